/*
 * Rearranges the customers' visit order by clicks in a grid. An option chooses what is moved: one
 * customer, picked by a first click in the list, or a postal code, district or tier, picked in a
 * window that opens at once. The pick is kept in member fields and shown in the labels; 移動 then
 * takes the clicked row as the target, asks for confirmation and hands the change to the 顧客並順
 * functions. After the answer the list is read again and 最初から returns the screen to
 * single-customer mode.
 */
#include "masters/ui/visit_order_screen.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>

#include "common/globals.h"
#include "common/lookups.h"
#include "common/startup_loads.h"
#include "common/text_helpers.h"
#include "common/ui/fault_notice.h"
#include "common/ui/window_placement_ui.h"
#include "masters/ui/postal_code_picker.h"
#include "masters/ui/scroll_pickers.h"
#include "masters/ui/tier_picker.h"
#include "masters/visit_order.h"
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

constexpr double 初期幅 = 11910, 初期高 = 7845;
constexpr double 最小幅 = 12000;
constexpr double 表上 = 120;
// The ID column is 100 twips wider than drawn so that a six-digit ID shows
// whole in the program's font.
constexpr double 列幅[] = {100, 800, 700, 1900, 3800, 1000, 500, 650};

const QString 一名案内 = QStringLiteral("移動したい顧客をクリックしてください。");
const QString 移動先案内 = QStringLiteral("移動先をクリックしてください。");

}  // namespace

VisitOrderScreen::VisitOrderScreen(QWidget* parent)
    : ReorderScreen(parent, QStringLiteral("顧客_訪問順並替"), QStringLiteral("顧客の並替え"), 初期幅, 初期高, 最小幅) {
  Option顧客名で = 選択肢("Option顧客名で", QStringLiteral("１名ずつ"),
                         QStringLiteral("一名ずつ 顧客を 指定して 並替える時 ﾁｪｯｸします"), 360);
  Option郵便番号で = 選択肢("Option郵便番号で", QStringLiteral("郵便番号で"),
                           QStringLiteral("郵便番号の単位でまとめて並替える時ﾁｪｯｸします"), 840);
  Option地区名で = 選択肢("Option地区名で", QStringLiteral("地区名で"),
                         QStringLiteral("地区名単位でまとめて並替える時ﾁｪｯｸします"), 1320);
  Option客層で = 選択肢("Option客層で", QStringLiteral("客層で"),
                       QStringLiteral("客層でまとめて並替えるときﾁｪｯｸします"), 1800);

  Check客層 = new QCheckBox(QStringLiteral("ABクラス"), this);
  Check客層->setObjectName(QStringLiteral("Check客層"));
  Check客層->setToolTip(QStringLiteral("リストが多過ぎる場合　A・B客だけのリストに絞り込みます"));
  Check客層->setFont(字体(11));

  仕上げ();

  connect(Option顧客名で, &QRadioButton::clicked, this, [this] { 障害表示(this, [&] { 最初から(); }); });
  // The pickers open on the press, as the option is pressed.
  connect(Option郵便番号で, &QRadioButton::pressed, this, [this] { 障害表示(this, [&] { 郵便番号選択(); }); });
  connect(Option地区名で, &QRadioButton::pressed, this, [this] { 障害表示(this, [&] { 地区選択(); }); });
  connect(Option客層で, &QRadioButton::pressed, this, [this] { 障害表示(this, [&] { 客層選択(); }); });
  connect(Check客層, &QCheckBox::clicked, this, [this] { 障害表示(this, [&] { 顧客リスト表示(); }); });
  connect(Com取り消し, &QPushButton::clicked, this, [this] {
    最初から();
    目印消去();
  });

  // Opening.
  MSFlexGrid1->setCols(8);
  MSFlexGrid1->setFixedCols(1);
  Txt_待ち下さい->hide();
  Txt_待ち下さい->raise();
  最初から();
  if (運用形態 == QStringLiteral("クライアント")) {
    Option地区名で->setEnabled(false);
    Option客層で->setEnabled(false);
  }
  最大数読込み();
  顧客リスト表示();
  大きさ合わせ();
}

// The staff ID is bound only together with the staff condition, since the SQL holds its
// placeholder only then. Grid column 0 is the fixed one and the query's fields follow from column
// 1, so 移動 finds ID, order number and name in columns 1, 2 and 3.
void VisitOrderScreen::顧客リスト表示() {
  const bool 担当者のみ = 運用形態 == QStringLiteral("クライアント");
  QVariantList 値;
  if (担当者のみ) 値 << QString::number(本機担当ID);
  db::Query q(共通接続, 顧客並順::一覧SQL(担当者のみ, Check客層->isChecked()), 値);
  MSFlexGrid1->fill(q);
  for (int c = 0; c < 8; ++c) MSFlexGrid1->setColWidth(c, 列幅[c]);
  最終行 = 0;
}

// Lbl移動対照顧客No does more than show a number: while it is empty, 移動 takes the next click in single
// mode as the customer to move, not as the target.
void VisitOrderScreen::最初から() {
  移動元位置 = 0;
  移動先位置 = 0;
  移動顧客ID.clear();
  Option顧客名で->setChecked(true);
  Lbl対象MSG->setText(QStringLiteral("移動対象の顧客名"));
  Lbl移動対照顧客No->clear();
  Lbl対象顧客名->clear();
  Lbl移動MSG->setText(一名案内);
  Com取り消し->hide();
}

void VisitOrderScreen::群の開始(QRadioButton* o, const QString& 表題, const QString& 案内) {
  // The picker takes the mouse before the button sees its release.
  o->setDown(false);
  // The press signal comes before the button checks itself, so the option is checked by hand; 移動
  // reads the options to choose the kind of move.
  o->setChecked(true);
  Lbl対象MSG->setText(表題);
  Lbl移動対照顧客No->clear();
  Lbl対象顧客名->clear();
  Lbl移動MSG->setText(案内);
  Com取り消し->hide();
}

void VisitOrderScreen::群の選択済み() {
  Lbl移動MSG->setText(移動先案内);
  Com取り消し->show();
}

void VisitOrderScreen::郵便番号選択() {
  群の開始(Option郵便番号で, QStringLiteral("移動対象の郵便番号"), QStringLiteral("移動する地区名をクリックしてください。"));
  選択郵便番号 = 半角空白除去(PostalCodePicker::Fun郵便番号_選択(QStringLiteral("顧客"), 選択地区));
  if (選択郵便番号.isEmpty()) {
    最初から();
    return;
  }
  Lbl移動対照顧客No->setText(選択郵便番号);
  Lbl対象顧客名->setText(選択地区);
  群の選択済み();
}

void VisitOrderScreen::地区選択() {
  群の開始(Option地区名で, QStringLiteral("移動対象の地区名"), QStringLiteral("移動する地区名をクリックしてください。"));
  // Beside the mode frame, its top-left on the frame's top-right corner.
  const QPoint 枠 = Frm並替え作業->mapToGlobal(QPoint(Frm並替え作業->width(), 0));
  選択地区ID = DistrictPicker::Fun地区のID取得(
      QPoint(int(screen::pixelsToTwipsX(枠.x())), int(screen::pixelsToTwipsY(枠.y()))));
  if (選択地区ID == 0) {
    最初から();
    return;
  }
  選択地区名 = FUN地区名取得(選択地区ID);
  Lbl対象顧客名->setText(選択地区名);
  群の選択済み();
}

void VisitOrderScreen::客層選択() {
  群の開始(Option客層で, QStringLiteral("移動対象の客層"), QStringLiteral("移動先対象の客層をクリックしてください。"));
  // Top level with this window's inner area, right edge on the option frame's left.
  const QPoint 内 = mapToGlobal(QPoint(0, 0));
  const QPoint 枠 = Frm並替え作業->mapToGlobal(QPoint(0, 0));
  const QPoint 左上(int(screen::pixelsToTwipsX(枠.x()) - TierPicker::幅()), int(screen::pixelsToTwipsY(内.y())));
  const QString 答え = TierPicker::Fun仕客層の取得(QStringLiteral("顧客"), 左上);
  // Giving up comes back here as the word キャンセル, not as an empty text as with postal codes or as 0
  // as with districts.
  if (半角空白除去(答え) == QStringLiteral("キャンセル")) {
    最初から();
    return;
  }
  選択客層 = 半角空白除去(答え);
  Lbl対象顧客名->setText(選択客層);
  群の選択済み();
}

// In single mode two calls make one move. Clicking the customer numbered 5 stores 5 and the ID and
// returns; clicking the one numbered 12 then asks, and on consent the customer takes 12 while 6 to
// 12 step back by one. In the group modes the group is already picked, so one call is enough.
void VisitOrderScreen::移動(int 行) {
  // The blank row of an empty list is no customer.
  if (MSFlexGrid1->TextMatrix(行, 1).trimmed().isEmpty()) return;
  目印(行);
  const int32_t 並順 = 顧客並順::位置値(MSFlexGrid1->TextMatrix(行, 2));
  const QString 名 = MSFlexGrid1->TextMatrix(行, 3);
  beep::鳴らす();

  if (Option顧客名で->isChecked()) {
    if (sql_functions::Val(Lbl移動対照顧客No->text()) == 0) {
      移動元位置 = 並順;
      移動顧客ID = MSFlexGrid1->TextMatrix(行, 1);
      Lbl移動対照顧客No->setText(QString::number(移動元位置));
      Lbl対象顧客名->setText(名);
      Lbl対象MSG->setText(QStringLiteral("移動対象の顧客名"));
      Lbl移動MSG->setText(移動先案内);
      Com取り消し->show();
      return;
    }
    beep::鳴らす();
    移動先位置 = 並順;
    // Clicking the picked customer's own number changes nothing and keeps the pick, so another
    // target can be clicked. The beeps differ: one for the pick, two for a target, three here.
    if (移動先位置 == 移動元位置) {
      beep::鳴らす();
      return;
    }
    if (Fun了解MSG(名, Lbl対象顧客名->text()) == 0) {
      顧客名で入替(移動顧客ID, 移動元位置, 移動先位置);
      Txt_待ち下さい->hide();
    }
    // Runs after a refusal too: the list is read again and the pick starts over.
    顧客リスト表示();
    最初から();
    return;
  }

  beep::鳴らす();
  // The target is the order number, not the grid row, so a narrowed list leads to the same move.
  移動先位置 = 並順;
  QString 対象;
  if (Option郵便番号で->isChecked()) 対象 = 選択地区 + QStringLiteral("地区の顧客");
  else if (Option地区名で->isChecked()) 対象 = 選択地区名 + QStringLiteral("地区の顧客");
  else 対象 = 選択客層 + QStringLiteral("客層の顧客");
  if (Fun了解MSG(名, 対象) == 0) {
    if (Option郵便番号で->isChecked()) 郵便番号地区単位で入替(選択郵便番号, 移動先位置);
    else if (Option地区名で->isChecked()) 地区名で入替(選択地区ID, 移動先位置);
    else 客層で入替(選択客層, 移動先位置);
    Txt_待ち下さい->hide();
    msgbox::MsgBox(QStringLiteral("並べ替え終了"), msgbox::vbInformation);
  }
  顧客リスト表示();
  最初から();
}

int16_t VisitOrderScreen::Fun了解MSG(const QString& 対象名, const QString& 移動対象) {
  return 了解確認(対象名, 移動対象, QStringLiteral("顧客台帳の書き換え  中"));
}

// The namespace prefix is needed here and in the three methods below: without it the call would
// find the method itself and recurse without end.
void VisitOrderScreen::顧客名で入替(const QString& 顧客ID, int32_t 元位置, int32_t 先位置) {
  顧客並順::顧客名で入替(顧客ID, 元位置, 先位置);
}

void VisitOrderScreen::郵便番号地区単位で入替(const QString& 郵便番号, int32_t 先位置) {
  顧客並順::郵便番号地区単位で入替(郵便番号, 先位置);
}

void VisitOrderScreen::地区名で入替(int16_t 地区ID, int32_t 先位置) { 顧客並順::地区名で入替(地区ID, 先位置); }

void VisitOrderScreen::客層で入替(const QString& 客層, int32_t 先位置) { 顧客並順::客層で入替(客層, 先位置); }

void VisitOrderScreen::大きさ合わせ() {
  // The controls stand in one column measured from the frame's left edge. The frame ends at 120 +
  // 2400 = 2520, the check box runs from 2720 to 3080 and the button starts at 3320, so a taller
  // frame means moving both.
  const double 枠左 = 表と対象枠(1550, 100);
  配置(Frm並替え作業, {枠左, 表上, 1900, 2400});
  配置(Check客層, {枠左 + 200, 表上 + 2600, 1700, 360});
  配置(Comキャンセル, {枠左, 表上 + 3200, 1700, 450});
}
