#include "common/printer_select.h"

#include <QDir>
#include <QElapsedTimer>
#include <exception>
#include <utility>

#include "common/failure_text.h"
#include "common/globals.h"
#include "common/printer_file.h"
#include "platform/msgbox.h"
#include "platform/paths.h"
#include "platform/printing.h"
#include "platform/receipt_device.h"

namespace {

std::function<qint64()>& 時計() {
  static std::function<qint64()> f;
  return f;
}

qint64 今() {
  if (時計()) return 時計()();
  static QElapsedTimer t = [] {
    QElapsedTimer e;
    e.start();
    return e;
  }();
  return t.elapsed();
}

点検理由& 理由() {
  static 点検理由 r;
  return r;
}

const QString 主用途 = QStringLiteral("主");
const QString レシート用途 = QStringLiteral("レシート");

// The role as the printer settings screen names it.
QString 用途名(const QString& 用途) {
  return 用途 == 主用途 || 用途.isEmpty() ? QStringLiteral("通常のプリンター") : 用途 + QStringLiteral("のプリンター");
}

// The receipt printer's road: the receipt role's printer, a device file or a
// raw queue, all of which would print an A4 page as a strip of raster.
bool レシート用(const QString& 名前) {
  QString レシート;
  try {
    レシート = FUNプリンター名取得(レシート用途).trimmed();
  } catch (const std::exception&) {
    // an unreadable printer file names no receipt printer
  }
  return (!レシート.isEmpty() && 名前 == レシート) || receipt_device::ESCPOS直結(名前);
}

bool 導入済み(const QString& 名前) { return printing::導入済みプリンター().contains(名前); }

// A name no printer has: control characters or bytes that are no CP932 text.
bool 記録が壊れた名前(const QString& 名前) {
  for (const QChar c : 名前)
    if (c.unicode() < 0x20 || c.unicode() == 0x7F || c == QChar::ReplacementCharacter) return true;
  return false;
}

}  // namespace

void プリンター選択(const QString& プリンター名, const QString& 用途) {
  // The installed printers are walked in the system's order; the first of
  // exactly that name wins.
  const bool 主 = 用途 == 主用途 || 用途.isEmpty();
  if (導入済み(プリンター名) || receipt_device::装置ファイル有り(プリンター名)) {
    // A printer of ESC/POS commands would print the pages as raster on the
    // receipt roll.
    if (用途 != レシート用途 && receipt_device::ESCPOS直結(プリンター名)) {
      const QString 名 = 用途名(用途);
      printing::不在プリンター設定(プリンター名, 名 + QStringLiteral(" [ ") + プリンター名 +
                                               QStringLiteral(" ] は レシート用の プリンターです\r印刷設定で ") + 名 +
                                               QStringLiteral("を 選び直して下さい"));
      return;
    }
    printing::プリンター切替(プリンター名);
    return;
  }
  if (プリンター名.trimmed().isEmpty() && !主) {
    プリンター選択(主プリンター名, 主用途);
    return;
  }
  const QString 名 = 用途名(用途);
  if (プリンター名.trimmed().isEmpty()) {
    const QString 既定 = printing::既定プリンター名();
    if (!レシート用(既定)) {
      printing::プリンター切替(既定);
      return;
    }
    printing::不在プリンター設定(QString(), 名 + QStringLiteral("が 選ばれていません\r印刷設定で ") + 名 +
                                            QStringLiteral("を 選んで下さい"));
    return;
  }
  if (記録が壊れた名前(プリンター名)) {
    // no printer's name: bytes of a damaged 各プリンター.dat, never shown as a name
    const QString 場所 = QDir::toNativeSeparators(QDir::cleanPath(paths::プログラムフォルダ()));
    printing::不在プリンター設定(QString(), 名 + QStringLiteral("の 記録が 壊れています\r印刷設定で ") + 名 +
                                            QStringLiteral("を 選び直して下さい\r\rファイル [ 各プリンター.dat ]\rフォルダー [ ") +
                                            場所 + QStringLiteral(" ]"));
    return;
  }
  printing::不在プリンター設定(プリンター名, 名 + QStringLiteral(" [ ") + プリンター名 +
                                           QStringLiteral(" ] が 見付かりません\r印刷設定で ") + 名 +
                                           QStringLiteral("を 選び直して下さい"));
}

bool プリンター有り(const QString& プリンター名) {
  return 導入済み(プリンター名) || receipt_device::装置ファイル有り(プリンター名);
}

void 主プリンター設定() {
  プリンター選択(主プリンター名);
  printing::キャンバス& p = printing::Printer();
  p.FontSize = 12;
  p.FontName = QStringLiteral("ＭＳ 明朝");
  p.ScaleLeft = -1000;
}

int16_t FUNプリンター点検() {
  理由() = {};
  // A printer that was missing and is back (a print server restarted) is
  // taken up again; not one of ESC/POS commands, which stands refused for a
  // role that prints pages (the receipt's own selection finds it there).
  const QString 名前 = printing::Printer().DeviceName();
  if (!名前.isEmpty() && プリンター有り(名前) && !receipt_device::ESCPOS直結(名前)) printing::プリンター切替(名前);
  // A steady clock: a probe that spans midnight still measures its time.
  const qint64 始め = 今();
  // The printer is asked whether it would take a job; none is sent, so
  // nothing comes out of it.
  try {
    printing::Printer().点検();
  } catch (const printing::印刷エラー& e) {
    // the built-in PDF printer's folder or file, which the disk refused
    if (!e.案内有り() && !e.ファイル().isEmpty()) {
      const 失敗説明::書込み原因 c = 失敗説明::ファイルの原因(e.システム番号());
      理由() = {QStringLiteral("印刷内容を ファイルに 保存できませんでした\r\r") + 失敗説明::書けない文(c, e.ファイル()),
                e.text()};
      return 1;
    }
    理由() = {e.案内有り() ? e.案内()
                           : QStringLiteral("プリンター [ %1 ] が 印刷を 受け付けません").arg(名前),
              e.text()};
    return 1;
  } catch (const std::exception& e) {
    理由() = {QStringLiteral("プリンター [ %1 ] が 印刷を 受け付けません").arg(名前), QString::fromUtf8(e.what())};
    return 1;
  }
  const qint64 経過 = 今() - 始め;
  if (経過 <= 15000) return 0;
  理由() = {QStringLiteral("プリンター [ %1 ] の 応答に %2 秒 掛かりました").arg(名前).arg(経過 / 1000),
            QStringLiteral("probe took %1 ms").arg(経過)};
  return 1;
}

const 点検理由& 最終点検理由() { return 理由(); }

int 点検異常表示(const QString& 見出し, const QString& 続き, int 形式) {
  const 点検理由& r = 理由();
  QString 本文 = 見出し;
  if (!r.案内.isEmpty()) 本文 += QStringLiteral("\r\r") + r.案内;
  if (!続き.isEmpty()) 本文 += QStringLiteral("\r\r") + 続き;
  return msgbox::MsgBox(本文, 形式, {}, r.詳細);
}

QString 印刷エラーの案内(const printing::印刷エラー& e) {
  return e.案内有り() ? QStringLiteral("\r\r") + e.案内() : QString();
}

std::function<qint64()> 点検時計設定(std::function<qint64()> f) { return std::exchange(時計(), std::move(f)); }
