/*
 * Asks for a target month and moves one journal there. The static 処理月移転 builds the dialog, has 開く
 * fill in the journal's present month and the choices, and then runs it modally. 移転開始 goes through
 * the checks, the closed-year guard and the confirmation before it writes; a refusal or failure at
 * any of them leaves the dialog open, and success closes it.
 */
#include "books/ui/journal_browser_month_move.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "books/journal_month_move.h"
#include "books/posting.h"
#include "books/ui/old_month_guard_dialog.h"
#include "common/dates.h"
#include "common/eras.h"
#include "common/globals.h"
#include "common/ui/fault_notice.h"
#include "platform/beep.h"
#include "platform/db.h"
#include "platform/msgbox.h"
#include "common/ui/screen_place.h"
#include "platform/ui/control_array.h"

using control_array::配置;

JournalMonthMoveDialog::JournalMonthMoveDialog(QWidget* parent) : QDialog(parent) {
  setObjectName("補_仕訳データ処理月移転");
  setWindowTitle("仕訳データの処理月移転");
  setProperty("HelpContextID", 18);
  control_array::背景設定(this, QColor(0xC0, 0xFF, 0xC0));
  auto* l2 = new QLabel("移転元", this);
  配置(l2, {1050, 540, 630, 225});
  Lbl移転元 = new QLabel(this);
  Lbl移転元->setObjectName("Lbl移転元");
  Lbl移転元->setFrameShape(QFrame::Box);
  配置(Lbl移転元, {1650, 465, 1755, 360});
  control_array::背景設定(Lbl移転元, QColor(0xF0, 0xFF, 0xF0));
  auto* l1 = new QLabel("移転先", this);
  配置(l1, {1050, 1140, 600, 225});
  Combo移転先年月 = new QComboBox(this);
  Combo移転先年月->setObjectName("Combo移転先年月");
  Combo移転先年月->setEditable(true);
  // The box can be typed in, but typed text is not added to the list; 移転開始 therefore reads the
  // current text, not the index.
  Combo移転先年月->setInsertPolicy(QComboBox::NoInsert);
  配置(Combo移転先年月, {1650, 1050, 1755, 360});
  QFont f("ＭＳ Ｐゴシック");
  f.setPointSizeF(12);
  Lbl移転元->setFont(f);
  Combo移転先年月->setFont(f);
  Com開始 = new QPushButton("移転開始", this);
  Com開始->setObjectName("Com開始");
  配置(Com開始, {780, 1860, 1470, 435});
  Comキャンセル = new QPushButton("閉じる", this);
  Comキャンセル->setObjectName("Comキャンセル");
  配置(Comキャンセル, {2505, 1860, 945, 435});
  for (QPushButton* b : {Com開始, Comキャンセル}) control_array::背景設定(b, QColor(0xFF, 0xC0, 0x80));
  setTabOrder(Com開始, Combo移転先年月);
  setTabOrder(Combo移転先年月, Comキャンセル);
  setFixedSize(288, 189);  // 4320 x 2835 twips
  connect(Com開始, &QPushButton::clicked, this, [this] { 障害表示(this, [&] { 移転開始(); }); });
  connect(Comキャンセル, &QPushButton::clicked, this, &QDialog::reject);
  // activated fires on the user's choice and not on setCurrentIndex, so filling the box in 開く does
  // not move the focus.
  connect(Combo移転先年月, qOverload<int>(&QComboBox::activated), this, [this](int) { Comキャンセル->setFocus(); });
}

// The dialog lives on the stack, and exec holds this call until it closes, so everything must be
// filled in beforehand.
void JournalMonthMoveDialog::処理月移転(const QString& 仕訳番号, QWidget* parent) {
  JournalMonthMoveDialog d(parent);
  d.開く(仕訳番号);
  screen_place::中央配置(&d);
  d.exec();
}

void JournalMonthMoveDialog::開く(const QString& 仕訳番号) {
  仕訳番号_ = 仕訳番号;
  COMBOBOXへ処理月セット();
  Lbl移転元->setText(FUN移転元年月取得(仕訳番号));
  // Preselects the last month listed. An empty list gives index -1, no selection, and the edit
  // text is then cleared so that 移転開始 finds it empty.
  Combo移転先年月->setCurrentIndex(Combo移転先年月->count() - 1);
  if (Combo移転先年月->count() == 0) Combo移転先年月->setEditText({});
}

void JournalMonthMoveDialog::COMBOBOXへ処理月セット() {
  Combo移転先年月->clear();
  for (const QString& m : 移転先年月一覧()) Combo移転先年月->addItem(FUN年月和暦表示(m));
}

void JournalMonthMoveDialog::移転開始() {
  const QString 先表示 = Combo移転先年月->currentText();
  if (先表示.isEmpty()) {
    msgbox::MsgBox("移転先年月を設定してください", msgbox::vbOKOnly);
    return;
  }
  const QString 元 = FUN日付変換(Lbl移転元->text(), "yyyymm", 日付エラー文);
  const QString 先 = FUN日付変換(先表示, "yyyymm", 日付エラー文);
  // A result of 1 ends the attempt before anything is asked or written.
  if (FUN移転先点検(元, 先) == 1) return;
  // The move rewrites a closed year's figures and its transfer to retained
  // earnings: the old-month guard speaks first, as for a correction.
  if (繰越済み年度の移転(元, 先) && !移転月度監視(先, 仕訳番号_, this)) {
    Combo移転先年月->setFocus();
    return;
  }
  // Read just for the confirmation text; if the journal has no row, the text is empty.
  const QString 摘要 =
      db::scalar(共通接続, "SELECT 摘要文 FROM 主仕訳 WHERE 仕訳番号 = ?", {仕訳番号_}).toString();
  if (msgbox::MsgBox(移転確認文(仕訳番号_, 摘要, Lbl移転元->text(), 先表示), msgbox::vbYesNo + msgbox::vbQuestion) !=
      msgbox::vbYes)
    return;
  try {
    処理月移転実行(仕訳番号_, 元, 先);
  } catch (const std::exception&) {
    // std::current_exception needs the active handler, so the message is built inside the catch.
    // The dialog stays open for another try.
    障害通知(画面障害文(std::current_exception(), this), QStringLiteral("仕訳データの 処理月移転が 出来ませんでした"));
    return;
  }
  beep::鳴らす();
  accept();
}
