/*
 * Asks for a month-end inventory amount and gives it back to the caller, with -1 standing for a
 * cancelled dialog. 準備 must run before the dialog is shown, because it sets the month that 保存
 * writes to and fills in the calculated and the hand-set amounts. The amount box is checked as it
 * is left, then read again by whichever button is pressed. 仮設定 just returns the amount, while 保存
 * asks first and stores it for the month before returning it.
 */
#include "books/ui/month_end_inventory_dialog.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "books/month_end_inventory.h"
#include "common/eras.h"
#include "common/stock_value.h"
#include "common/ui/screen_place.h"
#include "platform/beep.h"
#include "platform/format.h"
#include "platform/msgbox.h"
#include "platform/screen.h"
#include "platform/ui/control_array.h"
#include "platform/ui/fonts.h"
#include "common/ui/fault_notice.h"
#include "common/ui/input_mode.h"

using namespace control_array;

namespace {
QLabel* ラベル(QWidget* 親, const QString& 文, const QRectF& g, const char* 名) {
  auto* l = new QLabel(文, 親);
  l->setObjectName(QString::fromUtf8(名));
  // Wrapping lets the longer explanations run onto a second line inside their fixed rectangles.
  l->setWordWrap(true);
  配置(l, g);
  return l;
}
QPushButton* ボタン(QWidget* 親, const QString& 文, const QRectF& g, const char* 名) {
  auto* b = new QPushButton(文, 親);
  b->setObjectName(QString::fromUtf8(名));
  b->setAutoDefault(false);
  配置(b, g);
  return b;
}
QString 月表示(const QString& m) { return FUN年月和暦表示(m); }
}  // namespace

int32_t MonthEndInventoryDialog::FUN棚卸し額設定(const QString& 処理年月) {
  MonthEndInventoryDialog d(screen_place::開く窓());
  d.準備(処理年月);
  d.exec();
  return d.結果();
}

MonthEndInventoryDialog::MonthEndInventoryDialog(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("各_決算書_棚卸し額設定"));
  setWindowTitle(QStringLiteral("手入力棚卸し額 設定"));
  setProperty("HelpContextID", 136);
  背景設定(this, QColor(192, 255, 255));
  resize(screen::twipsToPixelsX(7260), screen::twipsToPixelsY(5385));
  ラベル(this, QStringLiteral("ここで棚卸額を手動で設定できます。"), {1230, 195, 3930, 315}, "Label6");
  auto* 注 = ラベル(this, QStringLiteral("自動計算されますので 通常は ここでの 設定の必要は 有りません。"),
                    {210, 690, 6945, 315}, "Label7");
  色設定(注, QPalette::WindowText, Qt::red);
  注->setFont(screen_font::字体(9, true));
  ラベル(this, QStringLiteral("自動集計された棚卸額"), {1290, 1260, 1965, 255}, "Label1");
  Lbl在庫集計額 = ラベル(this, {}, {1200, 1515, 2025, 330}, "Lbl在庫集計額");
  Lbl在庫集計額->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  背景設定(Lbl在庫集計額, QColor(224, 255, 255));
  ラベル(this, QStringLiteral("手動で棚卸額を設定したい場合"), {1095, 2310, 2430, 240}, "Label3");
  ラベル(this, QStringLiteral("ここに棚卸額を入力します"), {1110, 2535, 2445, 225}, "Label2");
  Txt変更棚卸し額 = new QLineEdit(this);
  Txt変更棚卸し額->setObjectName(QStringLiteral("Txt変更棚卸し額"));
  Txt変更棚卸し額->setAlignment(Qt::AlignRight);
  入力モード設定(Txt変更棚卸し額, 入力モード::オフ);
  // A little below its caption, which would otherwise sit on its top edge.
  配置(Txt変更棚卸し額, {1200, 2790, 2025, 420});
  Txt変更棚卸し額->installEventFilter(this);
  Com仮設定 = ボタン(this, QStringLiteral("仮計算"), {4590, 1560, 1455, 360}, "Com仮設定");
  Com保存 = ボタン(this, QStringLiteral("設定額の保持"), {4590, 2160, 1455, 360}, "Com保存");
  Comキャンセル = ボタン(this, QStringLiteral("キャンセル"), {4590, 2760, 1455, 360}, "Comキャンセル");
  Label4 = ラベル(this, {}, {615, 3705, 5865, 435}, "Label4");
  // Two lines high in the program's font.
  ラベル(this, QStringLiteral("仮計算にした場合は 一時的に 手動設定した棚卸額で 決算書を 作成する事が 出来ます"),
         {585, 4335, 5985, 405}, "Label5");
  connect(Com仮設定, &QPushButton::clicked, this, [this] { 障害表示(this, [&] { 仮設定(); }); });
  connect(Com保存, &QPushButton::clicked, this, [this] { 障害表示(this, [&] { 保存(); }); });
  connect(Comキャンセル, &QPushButton::clicked, this, &QDialog::reject);
  // Cancel, Escape and closing the window all end in a rejection, so the caller gets -1 for each.
  // The two accepting buttons end with done(Accepted), which does not raise this signal and so
  // keeps their amount.
  connect(this, &QDialog::rejected, this, [this] { 結果_ = -1; });
}

void MonthEndInventoryDialog::準備(const QString& 処理年月) {
  月_ = 処理年月;
  screen_place::中央配置(this, parentWidget());
  Label4->setText("設定額を 保持すると 今後は 手動設定された 棚卸額が [ " + 月表示(月_) + " ]の 棚卸金額になります");
  Lbl在庫集計額->setText(vb::Format(double(FUN在庫集計額(月_)), QStringLiteral("#,###")));
  // The box holds grouped digits, 1234567 as 1,234,567, and the same text is read back later, so
  // 棚卸し額読取り has to accept the commas.
  Txt変更棚卸し額->setText(vb::Format(double(FUN今月度手動棚卸し額(月_)), QStringLiteral("#,###")));
  Txt変更棚卸し額->setFocus();
}

bool MonthEndInventoryDialog::eventFilter(QObject* o, QEvent* e) {
  if (o == Txt変更棚卸し額) {
    if (e->type() == QEvent::KeyPress) {
      const int k = static_cast<QKeyEvent*>(e)->key();
      if (k == Qt::Key_Return || k == Qt::Key_Enter) {
        // Moving the focus makes the box lose it, which runs the check below; a bad amount
        // therefore brings the cursor back instead of leaving it on the save button.
        Com保存->setFocus();
        return true;
      }
    } else if (e->type() == QEvent::FocusOut && !点検中_) {
      // Switching to another window or opening the context menu also takes the focus away, but the
      // user has not finished with the box then, so those two reasons are left out. Qt names the
      // new focus widget before it sends FocusOut, which is why the target can be asked for here.
      const auto r = static_cast<QFocusEvent*>(e)->reason();
      // Leaving the box for キャンセル checks nothing: the amount is dropped
      // anyway, and a refusal there would swallow the click.
      const bool 取消へ = QApplication::focusWidget() == Comキャンセル;
      if (r != Qt::ActiveWindowFocusReason && r != Qt::PopupFocusReason && !取消へ) {
        // The optional keeps unreadable text apart from a real 0. A readable amount is written
        // back with its commas.
        if (const auto v = 棚卸し額読取り(Txt変更棚卸し額->text())) {
          Txt変更棚卸し額->setText(vb::Format(double(*v), QStringLiteral("#,###")));
        } else {
          // While the message is up, a further loss of focus must not start the check again, or
          // one bad entry could bring up a second message.
          点検中_ = true;
          msgbox::MsgBox(QStringLiteral("数字で入力して下さい"), msgbox::vbOKOnly);
          点検中_ = false;
          // The flag is already down here, so the next attempt to leave the box is checked as
          // usual.
          Txt変更棚卸し額->setFocus(Qt::OtherFocusReason);
        }
      }
    }
  }
  return QDialog::eventFilter(o, e);
}

// Stores nothing. Text that cannot be read counts as 0 and not as -1, which the caller would take
// for a cancel.
void MonthEndInventoryDialog::仮設定() {
  const auto v = 棚卸し額読取り(Txt変更棚卸し額->text());
  結果_ = v.value_or(0);
  done(QDialog::Accepted);
}

void MonthEndInventoryDialog::保存() {
  // Read again because the check on leaving the box only warns and moves the focus; it does not
  // hold back a button.
  const auto v = 棚卸し額読取り(Txt変更棚卸し額->text());
  if (!v) {
    msgbox::MsgBox(QStringLiteral("数字で入力して下さい"), msgbox::vbOKOnly);
    Txt変更棚卸し額->setFocus();
    return;
  }
  const QString 月 = 月表示(月_);
  const QString 文 = "設定された棚卸金額を保存します\r\r\r今後は 設定された [ " + Txt変更棚卸し額->text() + "円 ]が [ " +
                     月 + "度 ]の 棚卸金額になり\r\r今後 " + 月 + "度で 商品の入出庫が有っても\r\r[ " + 月 +
                     "度 ]の 棚卸金額は 自動計算されなくなります";
  // A no returns to the open dialog with the typed amount still in the box, and nothing has been
  // stored.
  if (msgbox::MsgBox(文, msgbox::vbYesNo) != msgbox::vbYes) return;
  // Stored: a transfer after it that failed is told, and the dialog gives
  // the amount back all the same.
  確定後障害表示(this, QStringLiteral("棚卸金額は 保存しました"), 手動棚卸し額保存(月_, *v));
  beep::鳴らす();
  // Set only after the store. If storing throws, this line is not reached and 結果_ stays -1 while
  // the dialog remains open.
  結果_ = *v;
  done(QDialog::Accepted);
}
