/*
 * Lets the user change the suppliers' display order by clicking rows of a grid. With one supplier
 * at a time, the first click handled by 移動 fixes the source and the second the target; by postal
 * code or class, a picker supplies the source and a single click gives the target. After
 * confirmation 仕入先並順 carries out the move, the grid is read again and 最初から returns to the starting
 * state. Between clicks the choice is held in the labels, the 選択 strings and 移動元位置.
 */
#include "masters/ui/supplier_order_screen.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QKeyEvent>

#include "common/globals.h"
#include "common/startup_loads.h"
#include "common/text_helpers.h"
#include "common/ui/fault_notice.h"
#include "common/ui/window_placement_ui.h"
#include "masters/supplier_order.h"
#include "masters/ui/postal_code_picker.h"
#include "masters/ui/tier_picker.h"
#include "platform/beep.h"
#include "platform/colour.h"
#include "platform/db.h"
#include "platform/msgbox.h"
#include "platform/screen.h"
#include "platform/sql_functions.h"
#include "platform/ui/control_array.h"
#include "platform/ui/fonts.h"
#include "platform/ui/grid.h"

using screen_font::字体;

using control_array::配置;
using control_array::配置値;

namespace {

constexpr double 初期幅 = 11900, 初期高 = 7400;
constexpr double 表上 = 120;

}  // namespace

SupplierOrderScreen::SupplierOrderScreen(QWidget* parent)
    : ReorderScreen(parent, QStringLiteral("仕入先表示順並替え"), QStringLiteral("仕入先の並替え"), 初期幅, 初期高, 初期幅) {
  Lbl対象MSG->setText(QStringLiteral("移動対象の仕入先"));
  Option顧客名で = 選択肢("Option顧客名で", QStringLiteral("１名ずつ"),
                         QStringLiteral("一社ずつ 仕入先を 指定し 並替える時 ﾁｪｯｸします"), 360);
  Option郵便番号で = 選択肢("Option郵便番号で", QStringLiteral("郵便番号で"),
                           QStringLiteral("郵便番号単位の地区名でまとめて並替える時ﾁｪｯｸします"), 900);
  Option客層で = 選択肢("Option客層で", QStringLiteral("クラスで"),
                       QStringLiteral("クラスでまとめて並替えるときﾁｪｯｸします"), 1440);

  仕上げ();

  connect(Option顧客名で, &QRadioButton::clicked, this, [this] { 障害表示(this, [&] { 最初から(); }); });
  // The pickers open on the press, as the option is pressed.
  connect(Option郵便番号で, &QRadioButton::pressed, this, [this] { 障害表示(this, [&] { 郵便番号選択(); }); });
  connect(Option客層で, &QRadioButton::pressed, this, [this] { 障害表示(this, [&] { 客層選択(); }); });
  connect(Com取り消し, &QPushButton::clicked, this, [this] {
    // 最終行 is 0 after a reload, so these bounds keep the cursor off the heading row and inside the
    // grid.
    if (最終行 >= 1 && 最終行 < MSFlexGrid1->Rows()) MSFlexGrid1->setCurrent(最終行, 1);
    目印消去();
    最初から();
  });

  // Opening.
  MSFlexGrid1->setCols(7);
  MSFlexGrid1->setFixedCols(1);
  Txt_待ち下さい->hide();
  Txt_待ち下さい->raise();
  Option顧客名で->setChecked(true);
  最初から();
  Lbl移動MSG->setText(QStringLiteral("移動したい 仕入先をクリックしてください。"));
  if (運用形態 == QStringLiteral("クライアント")) {
    Option客層で->setEnabled(false);
    Option郵便番号で->setEnabled(false);
  }
  最大数読込み();
  顧客リスト表示();
  大きさ合わせ();
}

void SupplierOrderScreen::顧客リスト表示() {
  db::Query q(共通接続, 仕入先並順::一覧SQL());
  MSFlexGrid1->fill(q);
  // The ID column is 100 twips wider than drawn so that a six-digit ID
  // shows whole in the program's font.
  const double 幅[] = {100, 800, 700, 2400, 3800, 900, 600};
  // 移動 reads the ID, display position and name from columns 1, 2 and 3 by number, so the column
  // order of 一覧SQL must not change without it.
  for (int c = 0; c < 7; ++c) MSFlexGrid1->setColWidth(c, 幅[c]);
  // After a reload the old row number may point at another supplier.
  最終行 = 0;
}

// Drops any source chosen so far and goes back to moving one supplier at a time. setChecked does
// not emit clicked, so the connection that calls this method is not triggered again from here.
void SupplierOrderScreen::最初から() {
  移動元位置 = 0;
  移動先位置 = 0;
  Option顧客名で->setChecked(true);
  Lbl対象MSG->setText(QStringLiteral("移動対象の仕入先名"));
  Lbl移動対照顧客No->clear();
  Lbl対象顧客名->clear();
  Lbl移動MSG->setText(QStringLiteral("移動したい仕入先をクリックしてください。"));
  Com取り消し->hide();
}

void SupplierOrderScreen::郵便番号選択() {
  // The picker takes the mouse before the button sees its release.
  Option郵便番号で->setDown(false);
  Option郵便番号で->setChecked(true);
  Lbl対象MSG->setText(QStringLiteral("移動対象の郵便番号"));
  Lbl対象顧客名->clear();
  Lbl移動対照顧客No->clear();
  Lbl移動MSG->setText(QStringLiteral("移動する地区名をクリックしてください。"));
  Com取り消し->hide();
  // The picker returns the code and fills 選択地区 with the district name used in the labels and the
  // confirmation. An empty code means nothing was chosen, and the screen starts over.
  選択郵便番号 = 半角空白除去(PostalCodePicker::Fun郵便番号_選択(QStringLiteral("仕入先"), 選択地区));
  if (選択郵便番号.isEmpty()) {
    最初から();
    return;
  }
  Lbl移動対照顧客No->setText(選択郵便番号);
  Lbl対象顧客名->setText(選択地区);
  Lbl移動MSG->setText(QStringLiteral("移動先をクリックしてください。"));
  Com取り消し->show();
}

void SupplierOrderScreen::客層選択() {
  Option客層で->setDown(false);
  Option客層で->setChecked(true);
  Lbl対象MSG->setText(QStringLiteral("移動対象の客層"));
  Lbl対象顧客名->clear();
  Lbl移動対照顧客No->clear();
  Lbl移動MSG->setText(QStringLiteral("移動先対象の客層をクリックしてください。"));
  Com取り消し->hide();
  // Top level with this window's inner area, right edge on the option frame's left.
  const QPoint 内 = mapToGlobal(QPoint(0, 0));
  const QPoint 枠 = Frm並替え作業->mapToGlobal(QPoint(0, 0));
  // The picker's own width is subtracted from the frame's left edge, so that it opens beside the
  // options and leaves them visible.
  const QPoint 左上(int(screen::pixelsToTwipsX(枠.x()) - TierPicker::幅()), int(screen::pixelsToTwipsY(内.y())));
  選択客層 = TierPicker::Fun仕客層の取得(QStringLiteral("仕入先"), 左上);
  if (半角空白除去(選択客層) == QStringLiteral("キャンセル")) {
    最初から();
    Com取り消し->hide();
    return;
  }
  Lbl対象顧客名->setText(選択客層);
  Lbl移動MSG->setText(QStringLiteral("移動先をクリックしてください。"));
  Com取り消し->show();
}

void SupplierOrderScreen::移動(int 行) {
  目印(行);
  const int32_t 並順 = 仕入先並順::位置値(MSFlexGrid1->TextMatrix(行, 2));
  const QString 名 = MSFlexGrid1->TextMatrix(行, 3);
  beep::鳴らす();

  if (Option顧客名で->isChecked()) {
    // The label tells the two clicks apart: while it is empty, Val gives 0 and this click picks
    // the source. Clicking position 30 writes "30", so the next click counts as the target. This
    // relies on display positions not being 0.
    if (sql_functions::Val(Lbl移動対照顧客No->text()) == 0) {
      移動元位置 = 並順;
      移動仕先ID = MSFlexGrid1->TextMatrix(行, 1);
      Lbl移動対照顧客No->setText(QString::number(移動元位置));
      Lbl対象MSG->setText(QStringLiteral("移動対象の仕入先名"));
      Lbl対象顧客名->setText(名);
      Lbl移動MSG->setText(QStringLiteral("移動先をクリックしてください。"));
      Com取り消し->show();
      return;
    }
    beep::鳴らす();
    移動先位置 = 並順;
    // Clicking the source itself changes nothing and keeps it selected, so another target can be
    // clicked at once.
    if (移動先位置 == 移動元位置) {
      beep::鳴らす();
      return;
    }
    if (Fun了解MSG(名, Lbl対象顧客名->text()) == 0) {
      仕入先並順::顧客名で入替(移動仕先ID, 移動元位置, 移動先位置);
      Txt_待ち下さい->hide();
    }
    // Reached after a move and after a refusal alike; both reload the grid and forget the source.
    顧客リスト表示();
    最初から();
    return;
  }

  // The source was already chosen in the picker, so this click is the target. In postal code mode
  // a click without a chosen code is ignored.
  const bool 郵便番号で = Option郵便番号で->isChecked();
  if (郵便番号で && 半角空白除去(選択郵便番号).isEmpty()) return;
  beep::鳴らす();
  移動先位置 = 並順;
  const QString 対象 = 郵便番号で ? 選択地区 + QStringLiteral("地区の仕入先") : 選択客層 + QStringLiteral("クラスの仕入先");
  if (Fun了解MSG(名, 対象) != 0) {
    顧客リスト表示();
    最初から();
    return;
  }
  if (郵便番号で) 仕入先並順::郵便番号地区単位で入替(選択郵便番号, 移動先位置);
  else 仕入先並順::客層で入替(選択客層, 移動先位置);
  Txt_待ち下さい->hide();
  msgbox::MsgBox(QStringLiteral("並べ替え終了"), msgbox::vbInformation);
  顧客リスト表示();
  最初から();
}

int16_t SupplierOrderScreen::Fun了解MSG(const QString& 対象名, const QString& 移動対象) {
  return 了解確認(対象名, 移動対象, QStringLiteral("仕入先台帳を 書き換えています。"));
}

// The frame's left edge comes back from the shared layout step, and the close button is aligned to
// it, 100 further in.
void SupplierOrderScreen::大きさ合わせ() {
  const double 枠左 = 表と対象枠(1650, 50);
  配置(Frm並替え作業, {枠左, 表上, 1900, 2000});
  配置(Comキャンセル, {枠左 + 100, 2400, 1700, 450});
}
