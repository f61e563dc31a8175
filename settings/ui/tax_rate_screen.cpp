/*
 * Runs the tax-rate dialog. The widgets themselves hold the form's state, with Lbl税率ID carrying
 * the row's identity; 画面入力 gathers them into one 税率入力 for the check, the save and the delete, and
 * 表示 puts such a value back after a lookup or a clear. Through eventFilter, Enter walks the focus
 * from category to rate to date and on to the save button, and F9 or a press of the date button
 * opens the date dialog.
 */
#include "settings/ui/tax_rate_screen.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QResizeEvent>

#include "common/dates.h"
#include "common/ui/code_table_entry.h"
#include "common/ui/date_entry_dialog.h"
#include "common/ui/screen_place.h"
#include "common/ui/input_mode.h"
#include "masters/ui/scroll_pickers.h"
#include "platform/era_calendar.h"
#include "platform/msgbox.h"
#include "platform/screen.h"
#include "settings/ui/action_fault.h"

using namespace msgbox;

namespace {

// Only the press counts, so releasing the same key does not move the focus again. Key_Return is
// the main key, Key_Enter the keypad one.
bool Enter(QEvent* e) {
  if (e->type() != QEvent::KeyPress) return false;
  const int k = static_cast<QKeyEvent*>(e)->key();
  return k == Qt::Key_Return || k == Qt::Key_Enter;
}

// Push buttons in a QDialog are auto-default unless told otherwise, and Enter could then click
// one; here Enter moves the focus between the boxes.
QPushButton* ボタン(const QString& 名前, const QString& 表題, QWidget* 親) {
  auto* b = new QPushButton(表題, 親);
  b->setObjectName(名前);
  b->setAutoDefault(false);
  return b;
}

}  // namespace

TaxRateScreen::TaxRateScreen(QWidget* parent) : QDialog(parent) {
  setObjectName("設定_消費税率の変更");
  setWindowTitle("消費税率の変更設定");
  setProperty("ヘルプ番号", 65);
  Frame1 = new QFrame(this);
  Frame1->setObjectName("Frame1");
  Frame1->setFrameShape(QFrame::StyledPanel);
  auto* g = new QGridLayout(Frame1);
  Lbl2 = new QLabel("消費税率の登録・変更", Frame1);
  Lbl2->setObjectName("Lbl2");
  QFont big = Lbl2->font();
  big.setPointSize(big.pointSize() + 4);
  big.setBold(true);
  Lbl2->setFont(big);
  g->addWidget(Lbl2, 0, 0, 1, 4, Qt::AlignHCenter);

  g->addWidget(new QLabel("税率 I D", Frame1), 1, 0);
  Lbl税率ID = new QLabel(新規登録表示, Frame1);
  Lbl税率ID->setObjectName("Lbl税率ID");
  Lbl税率ID->setFrameShape(QFrame::Panel);
  Lbl税率ID->setFrameShadow(QFrame::Sunken);
  g->addWidget(Lbl税率ID, 1, 1);
  Com参照 = ボタン("Com参照", "税率参照", Frame1);
  g->addWidget(Com参照, 1, 2);

  g->addWidget(new QLabel("課税区分", Frame1), 2, 0);
  Combo課税区分名 = new QComboBox(Frame1);
  Combo課税区分名->setObjectName("Combo課税区分名");
  Combo課税区分名->setEditable(true);
  Combo課税区分名->setInsertPolicy(QComboBox::NoInsert);
  g->addWidget(Combo課税区分名, 2, 1);
  Com課税区分登録 = ボタン("Com課税区分登録", "課税区分登録", Frame1);
  g->addWidget(Com課税区分登録, 2, 2);

  g->addWidget(new QLabel("課税率", Frame1), 3, 0);
  auto* rate = new QHBoxLayout;
  Txt課税率 = new QLineEdit(Frame1);
  Txt課税率->setObjectName("Txt課税率");
  rate->addWidget(Txt課税率);
  rate->addWidget(new QLabel("％", Frame1));
  g->addLayout(rate, 3, 1);

  g->addWidget(new QLabel("施行年月日", Frame1), 4, 0);
  Txt施行年月日 = new QLineEdit(Frame1);
  Txt施行年月日->setObjectName("Txt施行年月日");
  for (QLineEdit* e : {Txt課税率, Txt施行年月日}) 入力モード設定(e, 入力モード::オフ);
  g->addWidget(Txt施行年月日, 4, 1);
  Com日付入力 = ボタン("Com日付入力", "日付入力", Frame1);
  // The box keeps the focus while the button is pressed: the button shows
  // only while the box has it.
  Com日付入力->setFocusPolicy(Qt::NoFocus);
  Com日付入力->hide();
  g->addWidget(Com日付入力, 4, 2);

  auto* b = new QHBoxLayout;
  Com保存 = ボタン("Com保存", "保　存", Frame1);
  Com保存->setToolTip("新規入力した時 ここで 必ず 登録しておきます");
  Com削除 = ボタン("Com削除", "削除", Frame1);
  Comクリアー = ボタン("Comクリアー", "新規", Frame1);
  Comキャンセル = ボタン("Comキャンセル", "キャンセル", Frame1);
  for (QPushButton* x : {Com保存, Com削除, Comクリアー, Comキャンセル}) b->addWidget(x);
  g->addLayout(b, 5, 0, 1, 4);
  Frame1->adjustSize();
  // The 60 extra pixels leave 30 on each side of the frame. Of the 80 in height, resizeEvent
  // leaves 40 less 300 twips above it: at 15 twips to the pixel, 20 above and 60 below.
  resize(Frame1->sizeHint() + QSize(60, 80));

  // A failed save or delete keeps the screen's contents: the row is written
  // in one statement or one transaction, so the table is as it was.
  connect(Com参照, &QPushButton::clicked, this, [this] { 設定操作::実行([this] { 参照(); }); });
  connect(Com保存, &QPushButton::clicked, this, [this] { 設定操作::実行([this] { 保存(); }); });
  connect(Com削除, &QPushButton::clicked, this, [this] { 設定操作::実行([this] { 削除(); }); });
  connect(Comクリアー, &QPushButton::clicked, this, [this] { クリアー(); });
  connect(Com課税区分登録, &QPushButton::clicked, this, [this] {
    設定操作::実行([this] { code_table_entry::登録(QStringLiteral("課税区分TBL"), this); });
  });
  connect(Comキャンセル, &QPushButton::clicked, this, &QDialog::reject);
  // The filters go on after the widgets are made, because eventFilter calls through Combo課税区分名. An
  // editable combo box has an inner line edit, so both objects are watched for Enter.
  Combo課税区分名->installEventFilter(this);
  if (Combo課税区分名->lineEdit()) Combo課税区分名->lineEdit()->installEventFilter(this);
  Txt課税率->installEventFilter(this);
  Txt施行年月日->installEventFilter(this);
  Com日付入力->installEventFilter(this);

  screen_place::中央配置(this);
  コンボボックスに課税区分データセット();
}

void TaxRateScreen::コンボボックスに課税区分データセット() {
  Combo課税区分名->clear();
  Combo課税区分名->addItems(課税区分名一覧());
  // An empty list gives index -1 and a blank text; otherwise the first category is preselected.
  Combo課税区分名->setCurrentIndex(Combo課税区分名->count() > 0 ? 0 : -1);
  Combo課税区分名->setEditText(Combo課税区分名->count() > 0 ? Combo課税区分名->itemText(0) : QString());
}

// Takes the combo's text rather than its index, since the box is editable and may hold a name that
// is not in the list.
税率入力 TaxRateScreen::画面入力() const {
  税率入力 in;
  in.税率ID表示 = Lbl税率ID->text();
  in.区分名 = Combo課税区分名->currentText();
  in.税率 = Txt課税率->text();
  in.施行年月日 = Txt施行年月日->text();
  return in;
}

// The :: reaches the free function; without it the name would find this member, which takes no
// argument.
int16_t TaxRateScreen::保存前の点検() { return ::保存前の点検(画面入力()); }

void TaxRateScreen::表示(const 税率入力& in) {
  Lbl税率ID->setText(in.税率ID表示);
  Combo課税区分名->setEditText(in.区分名);
  Txt課税率->setText(in.税率);
  Txt施行年月日->setText(in.施行年月日);
}

void TaxRateScreen::参照() {
  const QPoint 左上(frameGeometry().left() + Frame1->x() + Com参照->x() + Com参照->width(), frameGeometry().top());
  const int16_t id = TaxRatePicker::Fun税率のID取得(左上);
  // 0 means that no row was picked: the form stays as it was.
  if (id == 0) return;
  表示(税率読込み(id));
}

void TaxRateScreen::保存() { 税率保存(画面入力()); }

// The form is emptied only when 税率削除 returns true; otherwise the row stays on show.
void TaxRateScreen::削除() {
  if (税率削除(画面入力())) クリアー();
}

void TaxRateScreen::クリアー() { 表示(税率入力{}); }

void TaxRateScreen::日付入力(int マウスボタン) {
  const QPoint p = Txt施行年月日->mapToGlobal(QPoint(0, Txt施行年月日->height()));
  const QString r = DateEntryDialog::fun入力(QStringLiteral("日"), Txt施行年月日->text(), screen::pixelsToTwipsX(p.x()),
                                              screen::pixelsToTwipsY(p.y()), マウスボタン);
  // The dialog reports a cancel as this word in place of a date. The box then keeps its text and
  // gets the focus back.
  if (r == QStringLiteral("キャンセル")) {
    Txt施行年月日->setFocus();
    return;
  }
  Txt施行年月日->setText(r);
  Com保存->setFocus();
}

// Refuses the text only when both readings fail: FUN日付変換 returns "ER" and the current era calendar
// does not take it as a date either. One success is enough to move on to the save button.
void TaxRateScreen::日付確定() {
  const QString t = Txt施行年月日->text();
  QString err;
  // The box keeps the text as typed; the save reads it again.
  if (FUN日付変換(t, QStringLiteral("g ee mm dd"), err) == QStringLiteral("ER") && !era_calendar::現在().日付か(t)) {
    MsgBox("施行年月日の入力間違い");
    Txt施行年月日->setFocus();
    return;
  }
  Com保存->setFocus();
}

bool TaxRateScreen::eventFilter(QObject* o, QEvent* e) {
  const bool combo = o == Combo課税区分名 || (Combo課税区分名->lineEdit() && o == Combo課税区分名->lineEdit());
  if (combo && Enter(e)) return Txt課税率->setFocus(), true;
  if (o == Txt課税率 && Enter(e)) return Txt施行年月日->setFocus(), true;
  if (o == Txt施行年月日) {
    if (Enter(e)) return 日付確定(), true;
    if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_F9) return 日付入力(), true;
    // The two focus events are not consumed: they go on to the base filter, so the box still
    // handles them itself.
    if (e->type() == QEvent::FocusIn) Com日付入力->show();
    if (e->type() == QEvent::FocusOut) Com日付入力->hide();
  }
  // Acts on the press instead of clicked, which tells nothing of the mouse button. The code passed
  // on is 1 for left, 2 for right and 4 for middle; F9 uses the default of 1.
  if (o == Com日付入力 && e->type() == QEvent::MouseButtonPress) {
    const auto b = static_cast<QMouseEvent*>(e)->button();
    日付入力(b == Qt::RightButton ? 2 : b == Qt::MiddleButton ? 4 : 1);
    return true;
  }
  return QDialog::eventFilter(o, e);
}

// Frame1 sits in no layout of the dialog, so it is sized and centred by hand here, raised by 300
// twips.
void TaxRateScreen::resizeEvent(QResizeEvent* e) {
  QDialog::resizeEvent(e);
  const QSize f = Frame1->sizeHint();
  Frame1->resize(f);
  Frame1->move((width() - f.width()) / 2, (height() - f.height()) / 2 - screen::twipsToPixelsY(300));
}
