/*
 * Runs the modal box that takes the tendered amount and works out its difference from the sale.
 * FUNつり銭確認 stores the sale and the port in members, resets the controls and blocks in exec(). Keys
 * arrive through eventFilter, which serves the shortcut keys first and Enter in the amount box
 * second. 終了 and 取消し each set 結果_ and 預り_, which FUNつり銭確認 reads once exec() returns.
 */
#include "counter/ui/change_dialog.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/settings.h"
#include "common/text_helpers.h"
#include "common/ui/fault_notice.h"
#include "common/ui/input_mode.h"
#include "counter/cash_drawer.h"
#include "counter/customer_display.h"
#include "counter/slip_state.h"
#include "platform/format.h"
#include "platform/ui/control_array.h"

namespace {

// Both formats end in a blank, which 整形 counts on when it places the caret. They differ at zero:
// the first shows no digit, the second prints 0.
const QString 入力書式 = QStringLiteral("#,# ");
const QString 表示書式 = QStringLiteral("#,#0 ");

QLabel* 札(QWidget* p, const char* 名前, const QString& 文字, const QString& 書体, int 大きさ) {
  auto* l = new QLabel(文字, p);
  l->setObjectName(QString::fromUtf8(名前));
  l->setFont(QFont(書体, 大きさ));
  return l;
}

double 数値(QString t) { return FUNコンマ除去数値(t); }

}  // namespace

ChangeDialog::ChangeDialog(QWidget* parent) : QDialog(parent) {
  setObjectName("会計_つり銭計算");
  setWindowTitle("つり銭の計算");
  setProperty("ヘルプ番号", 4);
  resize(366, 326);
  setStyleSheet("QDialog{background-color:rgb(192,224,255);}");
  const QString P = QStringLiteral("ＭＳ Ｐゴシック"), 明 = QStringLiteral("ＭＳ 明朝");
  Lbl売り形態 = 札(this, "Lbl売り形態", "Label4", P, 18);
  Label1 = 札(this, "Label1", "お預り額", P, 12);
  Txt預り額 = new QLineEdit(this);
  Txt預り額->setObjectName("Txt預り額");
  Txt預り額->setFont(QFont(明, 18));
  Txt預り額->setAlignment(Qt::AlignRight);
  Txt預り額->setToolTip("預り金入力し　RETUNキーを 押下して つり銭を 計算します");
  入力モード設定(Txt預り額, 入力モード::オフ);
  Label2 = 札(this, "Label2", "お買上額", P, 12);
  Lbl売上額 = 札(this, "Lbl売上額", "Label1", 明, 18);
  Label3 = 札(this, "Label3", "つり銭", P, 12);
  Lbl差額 = 札(this, "Lbl差額", "Label1", 明, 18);
  for (QLabel* l : {Lbl売上額, Lbl差額}) l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  Comレジ開く = new QPushButton("    レジを開く    (F10)", this);
  Comレジ開く->setObjectName("Comレジ開く");
  Comレジ開く->setToolTip("キャッシュドロワーを 手動で 開きます");
  ComOK = new QPushButton("      終了      (END)", this);
  ComOK->setObjectName("ComOK");
  ComOK->setToolTip("つり銭の処理後に 押下します ");
  Comキャンセル = new QPushButton("キャンセル (ESC)", this);
  Comキャンセル->setObjectName("Comキャンセル");
  for (QPushButton* b : {Comレジ開く, ComOK, Comキャンセル}) control_array::背景設定(b, QColor(255, 192, 128));

  auto* v = new QVBoxLayout(this);
  v->addWidget(Lbl売り形態);
  auto* g = new QGridLayout;
  g->addWidget(Label1, 0, 0);
  g->addWidget(Txt預り額, 0, 1);
  g->addWidget(Label2, 1, 0);
  g->addWidget(Lbl売上額, 1, 1);
  g->addWidget(Label3, 2, 0);
  g->addWidget(Lbl差額, 2, 1);
  v->addLayout(g);
  v->addWidget(Comレジ開く);
  auto* h = new QHBoxLayout;
  h->addWidget(ComOK);
  h->addWidget(Comキャンセル);
  v->addLayout(h);

  // Keys reach the dialog before its controls.
  for (QWidget* w : std::initializer_list<QWidget*>{Txt預り額, Comレジ開く, ComOK, Comキャンセル}) w->installEventFilter(this);
  connect(Txt預り額, &QLineEdit::textChanged, this, [this] { 整形(); });
  connect(Comレジ開く, &QPushButton::clicked, this, [this] { 障害表示(this, [&] { 手動で開く(); }); });
  connect(ComOK, &QPushButton::clicked, this, [this] { 障害表示(this, [&] { 終了(); }); });
  connect(Comキャンセル, &QPushButton::clicked, this, [this] { 取消し(); });
}

QString ChangeDialog::FUNつり銭確認(const QString& 支払形態, double 売上額, double& 預り額, QSerialPort* 通信) {
  売上額_ = 売上額;
  通信_ = 通信;
  // The cancel values go in before exec(), because the close box of the window ends the dialog
  // without passing through 取消し.
  結果_ = QStringLiteral("キャンセル");
  預り_ = 0;
  const bool 現金 = 支払形態 == QStringLiteral("現金売上");
  Lbl売り形態->setText(支払形態);
  Label1->setText(現金 ? "お預り額" : "入力額");
  Label2->setText(現金 ? "お買上額" : "売上額");
  Label3->setText(現金 ? "おつり" : "差額");
  // Besides hiding the button, this is how Txt預り額_KeyPress later knows a cash sale.
  Comレジ開く->setVisible(現金);
  Txt預り額->clear();
  Lbl売上額->setText(vb::Format(売上額, 表示書式));
  Lbl差額->setText(vb::Format(0.0, 表示書式));
  exec();
  預り額 = 預り_;
  return 結果_;
}

// Puts the commas back after every change of the text. setText emits textChanged again, so 整形中_
// stops the recursion. The caret goes just before the trailing blank: "1,234 " has six characters,
// so it lands at 5, ready for the next digit.
void ChangeDialog::整形() {
  if (整形中_) return;
  整形中_ = true;
  const QString t = vb::Format(double(std::llround(数値(Txt預り額->text()))), 入力書式);
  Txt預り額->setText(t);
  Txt預り額->setCursorPosition(int(t.size()) - 1);
  整形中_ = false;
}

// An empty box counts as exact payment and is filled with the sale amount. For a sale of 3,480,
// 5,000 shows 1,520 and 3,000 shows -480; a shortfall is shown, not refused.
void ChangeDialog::Txt預り額_KeyPress(int キー) {
  if (キー != 13) return;
  if (Txt預り額->text().trimmed().isEmpty()) Txt預り額->setText(vb::Format(売上額_, 表示書式));
  const QString 除去 = FUNコンマ除去(Txt預り額->text());
  double 預り = 0;
  if (!vb::IsNumeric(除去, &預り)) 預り = 0;
  Txt預り額->setText(vb::Format(預り, 表示書式));
  Lbl差額->setText(vb::Format(預り - 売上額_, 表示書式));
  カスタマディスプレイ預り釣銭表示(通信_, Txt預り額->text(), Lbl差額->text());
  // isHidden() reports the button's own setting even while the dialog is not on screen, where
  // isVisible() would be false.
  if (!Comレジ開く->isHidden() && 設定値数値(FUN端末設定値読込み(QStringLiteral("ドロワー開く"))) == 1 &&
      ドロワー開済み.isEmpty())
    開く();
  ComOK->setFocus();
}

// F10 and the button come here whatever ドロワー開済み holds, so the drawer can be opened again by hand;
// the Enter handling alone checks the mark first.
void ChangeDialog::開く() {
  // A drawer that did not open is left for the receipt to open.
  if (ドロワーOPEN::ドロワーを開く()) ドロワー開済み = QStringLiteral("開済み");
}

void ChangeDialog::手動で開く() {
  開く();
  ComOK->setFocus();
}

// Reads the box as it stands, so an amount ended with End or F12 is returned even if Enter never
// showed its change.
void ChangeDialog::終了() {
  結果_ = QStringLiteral("計算完了");
  QString t = Txt預り額->text();
  預り_ = FUNコンマ除去数値(t);
  accept();
}

void ChangeDialog::取消し() {
  結果_ = QStringLiteral("キャンセル");
  預り_ = 0;
  reject();
}

bool ChangeDialog::操作キー(int キー) {
  switch (キー) {
    case Qt::Key_F10: 開く(); return true;
    case Qt::Key_F12:
    case Qt::Key_End:
    case Qt::Key_PageDown: 終了(); return true;
    case Qt::Key_Escape: 取消し(); return true;
    default: return false;
  }
}

bool ChangeDialog::eventFilter(QObject* o, QEvent* e) {
  if (e->type() == QEvent::KeyPress) {
    auto* k = static_cast<QKeyEvent*>(e);
    // A key whose work could not reach the book or the drawer is spent on the message.
    bool 使用 = true;
    障害表示(this, [&] { 使用 = 操作キー(k->key()); });
    if (使用) return true;
    // Enter has to be consumed here. Passed on, it would reach QDialog, which answers it by
    // clicking a default button.
    if (o == Txt預り額 && (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter)) {
      障害表示(this, [this] { Txt預り額_KeyPress(13); });
      return true;
    }
  }
  return QDialog::eventFilter(o, e);
}

void ChangeDialog::keyPressEvent(QKeyEvent* e) {
  bool 使用 = true;
  障害表示(this, [&] { 使用 = 操作キー(e->key()); });
  if (!使用) QDialog::keyPressEvent(e);
}

// A run that ended after Enter left the focus on ComOK, so a dialog shown again must put it back
// in the amount box.
void ChangeDialog::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  Txt預り額->setFocus();
}
