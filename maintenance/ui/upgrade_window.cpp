/*
 * Shows the upgrade dialog, runs 更新実行 from its start button and turns a cancel or a failed run
 * into an end of the program. 文設定 must come before 開始, which passes on the table flag stored
 * there. An exception must not cross Qt's event loop, so a requested end is kept in 終了要求_ while
 * the dialog closes, and 更新画面を表示 throws it again once exec has returned. 実行中_ blocks cancel, Esc
 * and the close box during a run, and 実行結果 tells a finished run from a cancel.
 */
#include "maintenance/ui/upgrade_window.h"

#include <QDir>

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/globals.h"
#include "common/ui/fault_notice.h"
#include "common/ui/screen_place.h"
#include "maintenance/upgrade_steps.h"
#include "platform/beep.h"
#include "platform/msgbox.h"
#include "platform/program_end.h"

using namespace msgbox;

namespace {

void 色(QLabel* l, const QColor& c) {
  QPalette p = l->palette();
  p.setColor(QPalette::WindowText, c);
  l->setPalette(p);
}

const QColor 赤(255, 0, 0), 緑(0, 192, 0), 青(0, 0, 255);

}  // namespace

UpgradeWindow::UpgradeWindow(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("Formデータバージョンアップ"));
  setWindowTitle(QStringLiteral("データバージョンアップ"));
  setModal(true);
  auto* v = new QVBoxLayout(this);
  auto 札 = [&](const QString& t) {
    auto* l = new QLabel(t, this);
    l->setWordWrap(true);
    v->addWidget(l);
    return l;
  };
  Label1 = 札(QStringLiteral("Label1"));
  Label2 = 札(QStringLiteral("データのバージョンアップをします"));
  Label3 = 札(QStringLiteral("開始ボタンを クリックして下さい"));
  Label4 = 札(QString());
  Label5 = 札(QStringLiteral("Label5"));
  Lbl実行状態 = 札(QString());
  auto* 行 = new QHBoxLayout;
  Text1 = new QLineEdit(this);
  Text1->setReadOnly(true);
  Text1->setFocusPolicy(Qt::NoFocus);
  Text1->setMaximumWidth(120);
  ProgressBar1 = new QProgressBar(this);
  ProgressBar1->setTextVisible(false);
  ProgressBar1->setValue(0);
  行->addWidget(Text1);
  行->addWidget(ProgressBar1);
  v->addLayout(行);
  auto* ボタン = new QHBoxLayout;
  Com開始 = new QPushButton(QStringLiteral("開 始"), this);
  Comキャンセル = new QPushButton(QStringLiteral("キャンセル"), this);
  Com開始->setAutoDefault(false);
  Comキャンセル->setAutoDefault(false);
  ボタン->addStretch();
  ボタン->addWidget(Com開始);
  ボタン->addWidget(Comキャンセル);
  v->addLayout(ボタン);
  resize(600, 320);
  connect(Com開始, &QPushButton::clicked, this, [this] { 守って(&UpgradeWindow::開始); });
  connect(Comキャンセル, &QPushButton::clicked, this, [this] { 守って(&UpgradeWindow::キャンセル押下); });
  実行結果.clear();
}

// 終了済み_ is set before the close so that closeEvent lets it pass, and QDialog::done is called
// directly, past the override and its cancel message. Other exceptions go through to the caller.
void UpgradeWindow::守って(void (UpgradeWindow::*f)()) {
  try {
    (this->*f)();
  } catch (const program_end::終了&) {
    終了要求_ = std::current_exception();
    終了済み_ = true;
    QDialog::done(QDialog::Rejected);
  }
}

void UpgradeWindow::文設定(const 更新画面文& t) {
  設定値テーブル有無 = t.設定値テーブル有無;
  Label1->setText(t.Label1);
  Label2->setText(t.Label2);
  Label3->setText(t.Label3);
  Label4->setText(t.Label4);
  Label5->setText(t.Label5);
  Lbl実行状態->setText(t.Lbl実行状態);
  色(Label3, 赤);
  色(Label4, 赤);
}

void UpgradeWindow::開始() {
  if (実行中_ || 実行結果 == "完了") return;
  Label3->setText(QStringLiteral("バージョンアップ実行中です"));
  Label4->setText(QStringLiteral("実行中はキャンセルしないで下さい"));
  色(Label3, 緑);
  色(Label4, 緑);
  Lbl実行状態->clear();
  Com開始->setEnabled(false);
  Comキャンセル->setEnabled(false);
  実行中_ = true;
  作業フォルダー = データ領域パス + "TEMPFOLDER/";
  auto& c = 更新::文脈();
  // The callbacks capture this and sit in the context that 更新実行 also uses. 失敗終了 and the finished
  // run set them back to null, since a later call would reach a window that is gone.
  c.状態表示 = [this](const QString& s) { Lbl実行状態->setText(s); };
  c.件数表示 = [this](const QString& s) { Text1->setText(s); };
  // A negative argument leaves its side of the bar alone: (200, -1) sets only the maximum, (-1,
  // 50) only moves the bar.
  c.進捗表示 = [this](int 最大, int 値) {
    if (最大 >= 0) ProgressBar1->setMaximum(最大);
    if (値 >= 0) ProgressBar1->setValue(値);
  };
  更新::待機();
  // Every failure ends the run state first, so the window can be left.
  // The book's own text, where there is one, is behind the detail button.
  // The work copy of a run that did not write the book is as large as the
  // book, on the book's disk, which may be the full one: gone before the
  // message.
  auto 作業写し削除 = [&] {
    // While the shared connection still has the work copy open the folder stays, as removing it
    // would take the file from under an open database.
    if (共通接続.file() != 作業フォルダー + 帳簿ファイル名) QDir(作業フォルダー).removeRecursively();
  };
  auto 失敗終了 = [&](const QString& 文, const QString& 詳細) {
    c.状態表示 = nullptr;
    c.件数表示 = nullptr;
    c.進捗表示 = nullptr;
    実行中_ = false;
    Comキャンセル->setEnabled(true);
    障害通知({文 + "\r\rSorvaneを 終了します", 詳細});
    program_end::endProgram(1);
  };
  try {
    更新実行(設定値テーブル有無);
  } catch (const program_end::終了&) {
    実行中_ = false;
    throw;
  } catch (const 更新失敗& e) {
    if (e.書込み済み)
      失敗終了("データのバージョンアップは 完了しましたが 後の作業が 出来ませんでした\r\r" + e.名前 + "\r\r" + e.内容 +
                   "\r\r帳簿データは バージョンアップ済みです\r残りの作業は 次回の起動時に 行います",
               e.詳細);
    else {
      作業写し削除();
      失敗終了("データのバージョンアップを 中止しました\r\r段階 " + QString::number(e.段階) + "  " + e.名前 + "\r\r" +
                   e.内容 + "\r\r帳簿データは 変更していません",
               e.詳細);
    }
    return;
  } catch (const std::exception&) {
    const 障害文面 文面 = 画面障害文(std::current_exception(), this);
    作業写し削除();
    失敗終了("データのバージョンアップを 中止しました\r\r" + 文面.本文, 文面.詳細);
    return;
  }
  c.状態表示 = nullptr;
  c.件数表示 = nullptr;
  c.進捗表示 = nullptr;
  実行中_ = false;
  beep::鳴らす();
  Label1->setText(QStringLiteral("データのバージョンアップを完了しました"));
  Label2->setText(QStringLiteral("今後は 旧ﾊﾞジョンSorvaneでは読込まないで下さい"));
  色(Label2, 青);
  Label3->setText(QStringLiteral("テータが不正確になる可能性が有ります"));
  色(Label3, 青);
  Label4->setText(QStringLiteral("バーコードや レシート印刷などで 必要のない項目が有る場合は"));
  色(Label4, 赤);
  Lbl実行状態->setText(QStringLiteral("環境設定にて 自店に必要な項目を 設定し直して下さい"));
  色(Lbl実行状態, 赤);
  実行結果 = QStringLiteral("完了");
  // キャンセル押下 reads this caption, so the new text is also what makes the next press count as 完了 and
  // not as a cancel.
  Comキャンセル->setText(QStringLiteral("完了"));
  Comキャンセル->setEnabled(true);
  Comキャンセル->setFocus();
}

void UpgradeWindow::キャンセル押下() {
  if (実行中_) return;
  実行結果 = Comキャンセル->text() == "完了" ? QStringLiteral("完了") : QStringLiteral("中止");
  done(QDialog::Accepted);
}

void UpgradeWindow::reject() {
  // Esc and the close box: nothing during a run; before it, a cancel.
  if (実行中_) return;
  守って(&UpgradeWindow::キャンセル押下);
}

void UpgradeWindow::closeEvent(QCloseEvent* e) {
  // A close event that is not ignored stays accepted, which lets a dialog that is already ending
  // or hidden close.
  if (実行中_ || 終了済み_ || !isVisible()) {
    if (実行中_) e->ignore();
    return;
  }
  // The event is refused and the close goes through reject instead, so the close box sets 実行結果
  // just as the button does.
  e->ignore();
  reject();
}

void UpgradeWindow::done(int r) {
  if (実行中_) return;
  if (!終了済み_ && 実行結果 == "中止") {
    // Set first so that a nested call does not ask again. The end is caught here and not let out,
    // so QDialog::done below still closes the dialog and exec returns.
    終了済み_ = true;
    try {
      MsgBox("データのバージョンアップはしませんでした\r\rSorvaneを 終了します", vbOKOnly);
      program_end::endProgram(0);
    } catch (const program_end::終了&) {
      終了要求_ = std::current_exception();
    }
  }
  QDialog::done(r);
}

void 更新画面を表示(const 更新画面文& t) {
  // over the main window, whichever window the driver was called from
  UpgradeWindow w(screen_place::開く窓());
  w.文設定(t);
  screen_place::中央配置(&w, screen_place::主画面());
  w.exec();
  if (w.終了要求()) std::rethrow_exception(w.終了要求());
}
