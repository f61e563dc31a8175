/*
 * Lets the user delete old data up to a month picked from a list. The constructor fills the list,
 * a click stores the month in 削除対象年月, and the run button asks twice before calling
 * old_data::古いデーター削除実行. The run works synchronously and reports through two callbacks that update
 * the labels and paint them. Meanwhile 実行中_ blocks closing. A failure brings the buttons back for
 * another try, while success closes the dialog.
 */
#include "maintenance/ui/old_data_screen.h"

#include <QApplication>
#include <QEventLoop>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/dates.h"
#include "common/eras.h"
#include "common/globals.h"
#include "common/failure_text.h"
#include "common/ui/date_boxes_ui.h"
#include "common/ui/fault_notice.h"
#include "common/ui/ledger_refresh.h"
#include "common/ui/screen_place.h"
#include "maintenance/old_data.h"
#include "platform/beep.h"
#include "platform/event_pump.h"
#include "platform/msgbox.h"
#include "platform/screen.h"

using namespace msgbox;

namespace {

QLabel* ラベル(const QString& text, const char* name, QWidget* parent) {
  auto* l = new QLabel(text, parent);
  l->setObjectName(QString::fromUtf8(name));
  return l;
}

}  // namespace

OldDataScreen::OldDataScreen(QWidget* 親) : QDialog(親) {
  setObjectName(QStringLiteral("補_古いデーター削除"));
  setWindowTitle(QStringLiteral("古いデーターの整理"));
  setModal(true);
  auto* body = new QVBoxLayout(this);
  Label1 = ラベル(QStringLiteral("古いデーターの削除"), "Label1", this);
  Label1->setStyleSheet("font-size: 16pt; font-weight: bold;");
  body->addWidget(Label1);

  auto* middle = new QHBoxLayout;
  auto* left = new QVBoxLayout;
  Label3 = ラベル(QStringLiteral("年月リスト"), "Label3", this);
  List1 = new QListWidget(this);
  List1->setObjectName(QStringLiteral("List1"));
  left->addWidget(Label3);
  left->addWidget(List1, 1);
  middle->addLayout(left, 1);
  auto* right = new QVBoxLayout;
  auto* ym = new QHBoxLayout;
  Lbl年 = ラベル(QString(), "Lbl年", this);
  Lbl年名 = ラベル(QStringLiteral("年"), "Lbl年名", this);
  Lbl月 = ラベル(QString(), "Lbl月", this);
  Lbl月名 = ラベル(QStringLiteral("月"), "Lbl月名", this);
  for (QLabel* l : {Lbl年, Lbl年名, Lbl月, Lbl月名}) ym->addWidget(l);
  for (QLabel* l : {Lbl年, Lbl月}) l->setStyleSheet("font-size: 14pt; font-weight: bold; color: #0000c0;");
  ym->addStretch(1);
  right->addLayout(ym);
  LblMSG = ラベル(QString(), "LblMSG", this);
  LblMSG->setWordWrap(true);
  right->addWidget(LblMSG);
  right->addStretch(1);

  Frm実行中 = new QFrame(this);
  Frm実行中->setObjectName(QStringLiteral("Frm実行中"));
  Frm実行中->setFrameShape(QFrame::StyledPanel);
  auto* run = new QVBoxLayout(Frm実行中);
  Lbl実行中 = ラベル(QStringLiteral("データー整理実行中"), "Lbl実行中", Frm実行中);
  Lbl実行中->setStyleSheet("color: #c00000; font-weight: bold;");
  Label2 = ラベル(QString(), "Label2", Frm実行中);
  ProgressBar1 = new QProgressBar(Frm実行中);
  ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
  // The same span of 0 to 10 is set again before a run; the stage numbers from the run go in
  // unscaled.
  ProgressBar1->setRange(0, 10);
  auto* counts = new QHBoxLayout;
  LblSIZE = ラベル(QString(), "LblSIZE", Frm実行中);
  LblCOUNT = ラベル(QString(), "LblCOUNT", Frm実行中);
  counts->addWidget(LblSIZE);
  counts->addWidget(LblCOUNT);
  run->addWidget(Lbl実行中);
  run->addWidget(Label2);
  run->addWidget(ProgressBar1);
  run->addLayout(counts);
  // This frame and Frm_COMAND take turns: buttons while idle, progress during a run.
  Frm実行中->hide();
  right->addWidget(Frm実行中);

  Frm_COMAND = new QFrame(this);
  Frm_COMAND->setObjectName(QStringLiteral("Frm_COMAND"));
  auto* cmd = new QHBoxLayout(Frm_COMAND);
  Com実行 = new QPushButton(QStringLiteral("実行"), Frm_COMAND);
  Com実行->setObjectName(QStringLiteral("Com実行"));
  Comキャンセル = new QPushButton(QStringLiteral("閉じる"), Frm_COMAND);
  Comキャンセル->setObjectName(QStringLiteral("Comキャンセル"));
  for (QPushButton* b : {Com実行, Comキャンセル}) {
    b->setAutoDefault(false);
    b->setMinimumHeight(32);
    cmd->addWidget(b);
  }
  right->addWidget(Frm_COMAND);
  middle->addLayout(right, 1);
  body->addLayout(middle, 1);
  Label4 = ラベル(QString(), "Label4", this);
  body->addWidget(Label4);
  resize(screen::twipsToPixelsX(8000), screen::twipsToPixelsY(6000));

  // itemClicked reports mouse clicks, not arrow keys, so the month to delete is the last one
  // clicked.
  connect(List1, &QListWidget::itemClicked, this, [this] { 保護([this] { List1_Click(); }); });
  connect(Com実行, &QPushButton::clicked, this, [this] { 保護([this] { Com実行_Click(); }); });
  connect(Comキャンセル, &QPushButton::clicked, this, &QDialog::reject);

  // Load
  screen_place::中央配置(this, nullptr, 100);
  // Guarded, so a failure to read the months is shown as a message and the dialog still opens.
  保護([this] { リストBOXへ処理月一覧表示(); });
  Label4->setText(QStringLiteral("削除対象年月を選択して下さい"));
  LblMSG->setText(QStringLiteral("削除対象年月を 左記リストより 選択して下さい"));
}

template <class F>
void OldDataScreen::保護(F&& f) {
  // The end of the program is no failure of this screen: it goes on to the guard.
  障害表示(this, std::forward<F>(f));
}

void OldDataScreen::リストBOXへ処理月一覧表示() {
  List1->clear();
  // List1 gets its rows in the order of 月一覧_, and List1_Click uses the row number as index into
  // it. Sorting or inserting in only one of them would delete up to the wrong month.
  月一覧_ = old_data::削除候補月();
  for (const QString& m : 月一覧_) List1->addItem(FUN年月和暦表示(m));
}

// The close button, Esc and the window's own close all end up here, so this one test keeps the
// dialog open until the run is over.
void OldDataScreen::reject() {
  if (!実行中_) QDialog::reject();
}

void OldDataScreen::プログレスバー移動表示(int 値) { ProgressBar1->setValue(値); }

void OldDataScreen::描画() {
  // Paints only: no key or click may reach the screen while the run goes on.
  repaint();
  事象::描画処理();
}

void OldDataScreen::List1_Click() {
  const int row = List1->currentRow();
  if (row < 0 || row >= 月一覧_.size()) return;
  QString e;
  const QString 行 = List1->item(row)->text();
  // The stored month is kept in its raw form for the deletion; the labels are converted from the
  // row's era text.
  削除対象年月 = 月一覧_.at(row);
  Lbl年->setText(FUN日付変換(行, QStringLiteral("gee"), e));
  Lbl月->setText(FUN日付変換(行, QStringLiteral("mm"), e));
  LblMSG->setText(QStringLiteral("上記以前のデーターを削除します"));
  beep::鳴らす();
}

void OldDataScreen::Com実行_Click() {
  // Empty until a row has been clicked. Nothing is changed before both questions are answered with
  // yes; a month "202303" is asked about as 2023 年 03月 with its era form.
  const QString M = 削除対象年月.trimmed();
  if (M.isEmpty()) {
    MsgBox(QStringLiteral("整理の対象年月を先に設定して下さい"));
    return;
  }
  const QString 和暦 = FUN年月和暦表示(M);
  if (MsgBox(M.left(4) + " 年 " + M.right(2) + "月 ( " + 和暦 + " ) 以前の" + "\r" + "データーを 削除します " + "\r" +
                 "よろしいですか",
             vbYesNo + vbInformation) == vbNo)
    return;
  if (MsgBox(QStringLiteral("本当に削除してよろしいですか ?"), vbYesNo + vbExclamation) == vbNo) return;

  Label4->clear();
  LblMSG->setText(QStringLiteral("上記以前のデーターを削除しています"));
  Frm実行中->show();
  Frm_COMAND->hide();
  ProgressBar1->setMaximum(10);
  List1->setEnabled(false);
  // Shows the new state before the run takes over this thread.
  描画();
  old_data::経過表示 表示;
  // Each callback paints for itself, since no normal event processing happens until the run
  // returns.
  表示.段階 = [this](int v, const QString& 見出し) {
    Label2->setText(見出し);
    プログレスバー移動表示(v);
    描画();
  };
  表示.件数 = [this](int n, int i) {
    LblSIZE->setText(QString::number(n));
    LblCOUNT->setText(QString::number(i));
    描画();
  };
  確定後失敗 後;
  try {
    // Override cursors are stacked, so each one set needs exactly one restore; both the normal
    // path and the catch do this.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    実行中_ = true;
    後 = old_data::古いデーター削除実行(M, 表示);
    実行中_ = false;
    QApplication::restoreOverrideCursor();
  } catch (...) {
    // Cleared before the message appears, so that the screen can be closed again afterwards.
    実行中_ = false;
    QApplication::restoreOverrideCursor();
    失敗説明::説明 d = 失敗説明::説明を作る(std::current_exception());
    // The holding copy's folder is gone by now and no place the shop knows:
    // the data folder it was taken of is named.
    if (const QString 作業 = 失敗説明::文中の作業フォルダ(d); !作業.isEmpty())
      失敗説明::作業場所を言い換え(d, 作業, データ領域パス);
    // Puts the idle look back. 削除対象年月 is left as it is, so the same month can be tried again
    // without a new click.
    Frm実行中->hide();
    Frm_COMAND->show();
    List1->setEnabled(true);
    LblMSG->setText(QStringLiteral("上記以前のデーターを削除します"));
    MsgBox("古いデーターの削除が 出来ませんでした" + QStringLiteral("\r\r") + d.何 + "\r\r帳簿は 元のままです",
           vbCritical, {}, d.内容);
    return;
  }
  // Committed: a step after it that failed is told after the deletion, and
  // the screen goes on as after a success.
  const QString 完了 = 和暦 + " 以前の" + "\r" + "データーを 削除完了しました ";
  beep::鳴らす();
  if (!確定後障害表示(this, 完了, 後)) MsgBox(完了);
  帳簿替え後に画面を閉じる(this);
  メニュー日付表示(処理日付);
  Frm実行中->hide();
  Frm_COMAND->show();
  削除対象年月.clear();
  // Calls accept, not reject, so that the caller can tell a finished deletion from a closed screen
  // by the result of the dialog.
  accept();
}
