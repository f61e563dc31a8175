#include "counter/cash_drawer.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>

#include "common/printer_file.h"
#include "common/receipt_control.h"
#include "common/settings.h"
#include "platform/msgbox.h"
#include "platform/printing.h"
#include "platform/receipt_device.h"

using namespace msgbox;

namespace ドロワーOPEN {

namespace {

起動関数& 起動() {
  static 起動関数 f;
  return f;
}
QString& 指定プログラム() {
  static QString p;
  return p;
}

// The system's own words (a print server's, strerror) go behind the detail
// button.
void 警告(const QString& 本文, const QString& 詳細 = {}) { MsgBox(本文, vbOKOnly | vbExclamation, {}, 詳細); }

// What Ulmaro's exit code tells of a drawer that did not open.
QString 開かない理由(int 終了) {
  switch (終了) {
    case 2: return QStringLiteral("\r\rドロワーの装置が 設定されていません");
    case 3: return QStringLiteral("\r\rドロワーの装置が 見付かりません");
    case 4: return QStringLiteral("\r\rドロワーへの 書込みに 失敗しました");
    case 5: return QStringLiteral("\r\rドロワーから 応答が 有りません");
    default: return {};
  }
}

constexpr int 未起動 = -1, 未終了 = -2;

// Runs the drawer program and gives its exit code, 未起動 or 未終了. A
// program still running after the wait goes on by itself; its process
// object goes when it ends.
int 実行して待つ(const QString& p, const QStringList& 引数) {
  auto* pr = new QProcess;
  pr->setProgram(p);
  pr->setArguments(引数);
  pr->setStandardOutputFile(QProcess::nullDevice());
  pr->setStandardErrorFile(QProcess::nullDevice());
  pr->start();
  if (!pr->waitForStarted(待ち時間ms)) {
    delete pr;
    return 未起動;
  }
  if (!pr->waitForFinished(待ち時間ms)) {
    QObject::connect(pr, &QProcess::finished, pr, &QObject::deleteLater);
    return 未終了;
  }
  // A crash opened nothing either.
  const int code = pr->exitStatus() == QProcess::NormalExit ? pr->exitCode() : 1;
  delete pr;
  return code;
}

}  // namespace

起動関数 起動設定(起動関数 新, const QString& プログラム) {
  起動関数 前 = std::move(起動());
  起動() = std::move(新);
  指定プログラム() = プログラム;
  return 前;
}

QString FUNドロワー制御プログラム() {
  if (!指定プログラム().isEmpty()) return 指定プログラム();
  return QCoreApplication::applicationDirPath() + QStringLiteral("/ulmaro");
}

bool ドロワーを開く() {
  if (FUN端末設定値読込み(QStringLiteral("ドロワー種")).trimmed() == QStringLiteral("DKD")) return プリンタードロワーを開く();
  return USBドロワーを開く();
}

bool プリンタードロワーを開く() {
  const QString 名前 = FUNプリンター名取得(QStringLiteral("レシート"));
  if (名前.trimmed().isEmpty()) {
    警告(QStringLiteral("ドロワーを開けません\r\rレシート用のプリンターが登録されてません"));
    return false;
  }
  // The pulse is an ESC/POS command of its own, so any receipt printer the
  // settings name takes it: an installed queue, or a device file that is there.
  const bool 有り = receipt_device::装置ファイル名(名前) ? receipt_device::装置ファイル有り(名前)
                                                          : printing::導入済みプリンター().contains(名前);
  if (!有り) {
    警告(QStringLiteral("ドロワーを開けません\r\rレシート用の プリンター[ ") + 名前 + QStringLiteral(" ]が 見付かりません"));
    return false;
  }
  // A driver queue that takes no raw jobs would print the pulse as a blank
  // page.
  if (!制御文字可(名前)) {
    警告(QStringLiteral("ドロワーを開けません\r\r") + 制御文字不可案内(名前));
    return false;
  }
  using namespace receipt_device;
  const int32_t h = BiOpenMonPrinter(種類_プリンター名, 名前);
  if (BiOpenDrawer(h, 1, 1) != 0) {
    // The device's own words say which printer refused and why.
    const 誤り e = 最後の誤り(h);
    // The monitor is closed all the same, so the next attempt starts clean.
    BiCloseMonPrinter(h);
    QString 本文 = QStringLiteral("ドロアのオープンに失敗しました。\r\r");
    本文 += e.案内.isEmpty() ? QStringLiteral("レシートプリンター[ %1 ]が 受け付けません").arg(名前) : e.案内;
    警告(本文, e.詳細);
    return false;
  }
  // The pulse went out; a monitor that will not close does not shut the drawer.
  if (BiCloseMonPrinter(h) != 0) 警告(QStringLiteral("監視プリンタのクローズに失敗しました。"));
  return true;
}

bool USBドロワーを開く() {
  const QString p = FUNドロワー制御プログラム();
  const QFileInfo fi(p);
  if (!fi.isFile() || !fi.isExecutable()) {
    警告(QStringLiteral("ドロワーを開けません\r\rドロワーの制御プログラム[ ") + p + QStringLiteral(" ]が 見付かりません"));
    return false;
  }
  const QStringList 引数{QStringLiteral("OPEN")};
  const int 結果 = 起動() ? (起動()(p, 引数) ? 0 : 未起動) : 実行して待つ(p, 引数);
  if (結果 == 未起動) {
    警告(QStringLiteral("ドロワーを開けません\r\rドロワーの制御プログラム[ ") + p + QStringLiteral(" ]を 起動できません"));
    return false;
  }
  if (結果 != 0 && 結果 != 未終了) {
    // Ulmaro ends with the drawer library's result: anything but 0 did not
    // open it, and its own codes say why.
    警告(QStringLiteral("ドロアのオープンに失敗しました。") + 開かない理由(結果));
    return false;
  }
  // One still running after the wait is taken at its word: it was started to open.
  return true;
}

}  // namespace ドロワーOPEN
