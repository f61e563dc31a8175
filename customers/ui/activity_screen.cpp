/*
 * Builds and runs the customer activity memo dialog: a filtered history list above, one record's
 * detail with its parts rows below, and a small picker for the column to filter by. The entry
 * methods set default date and month, fill the filter values, load the list through 一覧表表示 and
 * reset or fill the detail; a click on a grid row reads that record into the boxes, and 画面の記録
 * gathers the boxes again for saving. The mode label's text and the hidden state of Com新規登録 double
 * as state that other handlers test. 詳細表示初期化 wipes the detail's customer, so callers set the
 * customer after it.
 */
#include "customers/ui/activity_screen.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTimer>
#include <QWindow>

#include "books/account_rules.h"
#include "common/byte_width.h"
#include "common/dates.h"
#include "common/globals.h"
#include "common/lookups.h"
#include "common/month_areas.h"
#include "common/text_helpers.h"
#include "common/ui/box_events.h"
#include "common/ui/date_boxes_ui.h"
#include "common/ui/fault_notice.h"
#include "common/ui/window_placement_ui.h"
#include "common/ui/input_mode.h"
#include "customers/activity_print.h"
#include "masters/ui/master_picker.h"
#include "masters/ui/phrase_picker_screen.h"
#include "platform/beep.h"
#include "platform/db.h"
#include "platform/format.h"
#include "platform/msgbox.h"
#include "platform/printing.h"
#include "platform/screen.h"
#include "platform/ui/control_array.h"
#include "platform/ui/fonts.h"
#include "platform/ui/grid.h"
#include "platform/ui/modal_run.h"

using control_array::配置;
using control_array::配置値;
using msgbox::MsgBox;

namespace {

const QString 新規モード文 = QStringLiteral("新規登録モード (新規に登録出来ます)");
const QString 修正モード文 = QStringLiteral("修正モード (修正出来ます)");
constexpr double 部品行高 = 300;
// Row pitch is 300 - 43 = 257 twips, so neighbouring boxes overlap by 43; row index 2 starts at
// 514. The inner panel's height and the scroll range are both worked out from this value.
constexpr double 部品行間 = 部品行高 - 43;
constexpr double 外側高 = 2300;

// Makes a named child at a place given in twips. The parent owns the widget, so nothing here
// deletes it.
template <class W>
W* 部品(QWidget* 親, const char* 名前, const QRectF& r) {
  auto* w = new W(親);
  w->setObjectName(QString::fromUtf8(名前));
  配置(w, r);
  return w;
}

// With no width given, the label is as wide as its text in the current font plus 4 pixels,
// converted to twips. The measuring happens once, here, so the dialog's font has to be set before
// its headings are made.
QLabel* 見出し(QWidget* 親, const QString& 文, double 左, double 上, double 幅 = 0) {
  auto* l = new QLabel(文, 親);
  QFontMetrics fm(l->font());
  配置(l, {左, 上, 幅 > 0 ? 幅 : screen::pixelsToTwipsX(fm.horizontalAdvance(文) + 4), 240});
  return l;
}

QLabel* 表示欄(QWidget* 親, const char* 名前, const QRectF& r) {
  auto* l = 部品<QLabel>(親, 名前, r);
  l->setFrameShape(QFrame::Panel);
  l->setFrameShadow(QFrame::Sunken);
  return l;
}

QPushButton* ボタン(QWidget* 親, const char* 名前, const QString& 文, const QRectF& r, const QString& tip = {}) {
  auto* b = 部品<QPushButton>(親, 名前, r);
  b->setText(文);
  // In a QDialog a push button is auto-default unless told otherwise, and Enter in a box could
  // then press it. Enter is used here to step between boxes.
  b->setAutoDefault(false);
  if (!tip.isEmpty()) b->setToolTip(tip);
  return b;
}

QLineEdit* 欄(QWidget* 親, const char* 名前, const QRectF& r, int 幅 = 0) {
  auto* t = 部品<QLineEdit>(親, 名前, r);
  if (幅 > 0) t->setMaxLength(幅);
  return t;
}

QString 金額表示(double v) { return vb::Format(v, "#,###"); }
double 数値(QString t) { return FUNコンマ除去数値(t); }

}  // namespace

// ---------------------------------------------------------------- the picker

ActivityColumnPicker::ActivityColumnPicker(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("顧客_活動情報_表示項目指定"));
  setWindowTitle(QStringLiteral("抽出対象項目指定"));
  setProperty("HelpContextID", 106);
  setFont(screen_font::字体(9));
  resize(screen::twipsToPixelsX(3135), screen::twipsToPixelsY(6090));
  auto* 枠 = 部品<QGroupBox>(this, "Frame1", {120, 60, 2895, 5300});
  枠->setTitle(QStringLiteral("一覧表の表示項目指定"));
  const QStringList& 列 = 活動抽出項目一覧();
  for (int i = 0; i < 列.size(); ++i) {
    auto* o = control_array::要素作成<QRadioButton>(枠, QStringLiteral("Option項目"), i);
    配置(o, {240, 300.0 + i * 420, 2500, 300});
    o->setText(活動抽出項目表示名(列[i]));
    // Without auto-exclusion the buttons don't clear one another; the choice is carried by 選択項目名,
    // not by which button is checked.
    o->setAutoExclusive(false);
    Option項目 << o;
    connect(o, &QRadioButton::clicked, this, [this, i] {
      選択項目名 = 活動抽出項目一覧()[i];
      選択項目表示名 = Option項目[i]->text();
      accept();
    });
  }
  Comキャンセル = ボタン(this, "Comキャンセル", QStringLiteral("キャンセル"), {900, 5500, 1300, 420});
  connect(Comキャンセル, &QPushButton::clicked, this, &QDialog::reject);
}

// Clears the last choice before running, so that cancelling gives an empty result instead of the
// previous item. On cancel the caller's 表示名 is left as it was.
QString ActivityColumnPicker::Fun項目選択(QString& 表示名) {
  選択項目名.clear();
  選択項目表示名.clear();
  modal_run::実行(this);
  if (!選択項目名.isEmpty()) 表示名 = 選択項目表示名;
  return 選択項目名;
}

// ---------------------------------------------------------------- the screen

ActivityScreen::ActivityScreen(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("顧客_活動情報"));
  setWindowTitle(QStringLiteral("活動情報メモ帳"));
  setProperty("HelpContextID", 106);
  // The layout's twips were made for the form's 9-point face.
  setFont(screen_font::字体(9));
  resize(screen::twipsToPixelsX(12150), screen::twipsToPixelsY(8775));

  // Scope.
  Frame3 = 部品<QGroupBox>(this, "Frame3", {135, 60, 1875, 345});
  Option顧客個別 = 部品<QRadioButton>(Frame3, "Option顧客個別", {45, 60, 700, 255});
  Option顧客個別->setText(QStringLiteral("個別"));
  Option顧客個別->setToolTip(QStringLiteral("顧客 個々の 履歴一覧が 表示出来ます"));
  Option全顧客から = 部品<QRadioButton>(Frame3, "Option全顧客から", {795, 60, 1000, 255});
  Option全顧客から->setText(QStringLiteral("全顧客"));
  Option全顧客から->setToolTip(QStringLiteral("全顧客の 履歴一覧が 表示されます"));
  見出し(this, QStringLiteral("活動履歴一覧"), 2640, 135);
  見出し(this, QStringLiteral("行数"), 7380, 210);
  Lbl行数 = 部品<QLabel>(this, "Lbl行数", {7755, 195, 500, 240});

  MSHFlexGrid1 = 部品<FlexGrid>(this, "MSHFlexGrid1", {150, 420, 8130, 3150});
  MSHFlexGrid1->setCols(8);
  MSHFlexGrid1->setFixedCols(1);

  // Customer and filter column.
  Frm表示項目指定 = 部品<QGroupBox>(this, "Frm表示項目指定", {8340, 60, 3435, 1290});
  見出し(Frm表示項目指定, QStringLiteral("コード"), 120, 15);
  見出し(Frm表示項目指定, QStringLiteral("カナ名"), 960, 15);
  見出し(Frm表示項目指定, QStringLiteral("氏　　名"), 2190, 15);
  // The code's six digits take a little more than the form gives them; the
  // kana box gives it up.
  Lbl顧客ID = 表示欄(Frm表示項目指定, "Lbl顧客ID", {0, 255, 720, 300});
  Txtかな名 = 欄(Frm表示項目指定, "Txtかな名", {725, 255, 920, 300});
  Txtかな名->setToolTip(QStringLiteral("顧客カナ名を 入力して 顧客を 指定します"));
  Lbl氏名 = 表示欄(Frm表示項目指定, "Lbl氏名", {1650, 255, 1750, 300});
  // Shown over the name while the kana box has the focus; wide enough to
  // hide "全顧客" whole, not leave a piece of its last letter beside it.
  Com顧客参照 = ボタン(Frm表示項目指定, "Com顧客参照", QStringLiteral("参照"), {1695, 255, 570, 300},
                       QStringLiteral("顧客一覧表から 顧客を 選択できます"));
  Com顧客参照->hide();
  // The address a pixel higher and lower than the form's, so that the
  // heading below it has a pixel clear above and below its letters.
  Lbl住所 = 表示欄(Frm表示項目指定, "Lbl住所", {0, 570, 3345, 240});
  見出し(Frm表示項目指定, QStringLiteral("抽出項目"), 45, 825)->setFixedHeight(screen::twipsToPixelsY(180));
  Lbl項目 = 表示欄(Frm表示項目指定, "Lbl項目", {30, 1020, 1640, 240});
  // The two filter kinds stand left of the form's place, so that their
  // captions end a few pixels clear of the button beside them.
  Optionリスト = 部品<QRadioButton>(Frm表示項目指定, "Optionリスト", {1700, 870, 720, 210});
  Optionリスト->setText(QStringLiteral("リスト"));
  Optionリスト->setToolTip(QStringLiteral("抽出するデータを リストで 行えます"));
  Option語句 = 部品<QRadioButton>(Frm表示項目指定, "Option語句", {1700, 1065, 700, 210});
  Option語句->setText(QStringLiteral("語句"));
  Option語句->setToolTip(QStringLiteral("抽出するデータを 語句で 行います"));
  Com表示項目指定 = ボタン(Frm表示項目指定, "Com表示項目指定", QStringLiteral("項目変更"), {2505, 930, 870, 330},
                           QStringLiteral("抽出対象項目を 変更します"));

  List1 = 部品<QListWidget>(this, "List1", {8385, 1410, 3345, 2100});
  List1->setSelectionMode(QAbstractItemView::MultiSelection);
  Frm語句指定 = 部品<QGroupBox>(this, "Frm語句指定", {8385, 1335, 3330, 2115});
  Txt語句 = 欄(Frm語句指定, "Txt語句", {120, 300, 3090, 300});
  Check含まれる文字で = 部品<QCheckBox>(Frm語句指定, "Check含まれる文字で", {120, 720, 1900, 300});
  Check含まれる文字で->setText(QStringLiteral("含まれる文字で"));
  Com語句決定 = ボタン(Frm語句指定, "Com語句決定", QStringLiteral("決定"), {2250, 700, 900, 360});

  // Detail.
  Frame1 = 部品<QGroupBox>(this, "Frame1", {150, 3555, 11565, 3825});
  Frame1->setTitle(QStringLiteral("詳細"));
  Lbl新規モード = 部品<QLabel>(Frame1, "Lbl新規モード", {615, 180, 5500, 270});
  Lbl顧客ID2 = 表示欄(Frame1, "Lbl顧客ID2", {285, 525, 800, 300});
  Lbl氏名2 = 表示欄(Frame1, "Lbl氏名2", {1125, 525, 2400, 300});
  // The two numbers' boxes end a little above the form's, clear of the
  // staff heading below them.
  見出し(Frame1, QStringLiteral("登録番号"), 3705, 360);
  Lbl番号 = 表示欄(Frame1, "Lbl番号", {3705, 600, 1000, 255});
  見出し(Frame1, QStringLiteral("仕訳番号"), 5280, 360);
  Lbl仕訳番号 = 表示欄(Frame1, "Lbl仕訳番号", {5280, 600, 940, 255});
  // Eight digits in the room the parts frame leaves.
  Lbl仕訳番号->setFont(screen_font::字体(8));
  Lbl仕訳番号->setMargin(0);
  Txt年 = 欄(Frame1, "Txt年", {600, 1095, 540, 300}, 6);
  見出し(Frame1, QStringLiteral("年"), 1160, 1125);
  Txt月 = 欄(Frame1, "Txt月", {1380, 1095, 360, 300}, 2);
  見出し(Frame1, QStringLiteral("月"), 1760, 1125);
  Txt日 = 欄(Frame1, "Txt日", {1935, 1095, 360, 300}, 2);
  見出し(Frame1, QStringLiteral("日"), 2315, 1125);
  // One row of the table below. 先 points at the member that is to receive the new box, so a single
  // loop can create the boxes and fill the members; 桁 becomes the box's maximum length.
  struct 文欄 {
    QLineEdit** 先;
    const char *名前, *見出し;
    double 左, 上, 幅;
    int 桁;
  };
  const 文欄 文欄一覧[] = {
      {&Txt区分, "Txt区分", "区分", 2595, 1110, 1400, 50},
      {&Txt担当者, "Txt担当者", "担当者", 4065, 1095, 1800, 100},
      {&Txt作業内容, "Txt作業内容", "作業内容", 300, 1665, 5580, 100},
      {&Txt商品種, "Txt商品種", "品種", 300, 2235, 1050, 10},
      {&Txt型式, "Txt型式", "品名", 1410, 2235, 3060, 25},
      {&Txtメーカー名, "Txtメーカー名", "メーカー名", 4530, 2235, 1350, 20},
      {&Txt購入店, "Txt購入店", "購入店", 300, 2835, 1830, 20},
      {&Txt保証期間有無, "Txt保証期間有無", "保証期間有無", 2190, 2835, 1150, 50},
      {&Txt色, "Txt色", "色", 3405, 2835, 1200, 20},
      {&Txt見込度, "Txt見込度", "見込み度", 4665, 2835, 1200, 20},
      {&Txt備考, "Txt備考", "備考", 300, 3405, 5565, 100},
  };
  for (const 文欄& f : 文欄一覧) {
    *f.先 = 欄(Frame1, f.名前, {f.左, f.上, f.幅, 300}, f.桁);
    // Each caption stands 240 twips above its box: the box of 備考 is at 3405, its caption at 3165.
    見出し(Frame1, QString::fromUtf8(f.見出し), f.左, f.上 - 240);
  }

  Frame2 = 部品<QGroupBox>(Frame1, "Frame2", {6240, 225, 5220, 2850});
  Frame2->setTitle(QStringLiteral("使用部品等　内訳"));
  見出し(Frame2, QStringLiteral("使用部品　技術料　等"), 420, 240)->setObjectName("Lbl型式名");
  見出し(Frame2, QStringLiteral(" 数 "), 3300, 240)->setObjectName("Lbl入出庫数名");
  見出し(Frame2, QStringLiteral("金額"), 4200, 240)->setObjectName("Lbl税抜額名");
  // The outer panel is a fixed window that clips the taller inner panel; scrolling moves the inner
  // one up and down behind it. The part boxes are children of the inner panel and so move with it.
  Picture外側 = 部品<QWidget>(Frame2, "Picture外側", {60, 480, 4900, 外側高});
  Picture内側 = 部品<QWidget>(Picture外側, "Picture内側", {0, 0, 4900, 部品行間 * 活動部品行数 + 50});
  VScroll1 = 部品<QScrollBar>(Frame2, "VScroll1", {4960, 480, 240, 外側高});
  VScroll1->setOrientation(Qt::Vertical);
  Txt金額 = 欄(Frame1, "Txt金額", {9795, 3045, 1350, 300});
  Txt金額->setAlignment(Qt::AlignRight);
  for (QLineEdit* e : {Txt年, Txt月, Txt日, Txt金額}) 入力モード設定(e, 入力モード::オフ);
  // The parts frame ends at 225 + 2850 = 3075 while the total box starts at 3045, so the two
  // overlap by 30 twips. The box is raised last to stay whole on top of the frame's edge.
  Frame2->raise();
  Txt金額->raise();

  Com新規登録 = ボタン(Frame1, "Com新規登録", QStringLiteral("新規登録"), {8175, 3390, 1100, 375},
                       QStringLiteral("詳細欄がクリアーされ　新規登録出来るようにします。"));
  Com保存 = ボタン(Frame1, "Com保存", QStringLiteral("保存"), {9360, 3390, 1100, 375},
                   QStringLiteral("詳細欄に 記入されている データを 活動履歴として 保存します。"));
  Com削除 = ボタン(Frame1, "Com削除", QStringLiteral("削除"), {10635, 3375, 850, 375},
                   QStringLiteral("詳細欄に 表示されている データを 活動履歴から 削除します。"));

  Com前例語句参照 = ボタン(this, "Com前例語句参照", QStringLiteral("前例語参照"), {6555, 6975, 1100, 300},
                           QStringLiteral("以前に使った語句を 呼出し 再利用できます。"));

  Frm印刷 = 部品<QGroupBox>(this, "Frm印刷", {7335, 7320, 2595, 615});
  Option履歴一覧印刷 = 部品<QRadioButton>(Frm印刷, "Option履歴一覧印刷", {45, 120, 1350, 225});
  Option履歴一覧印刷->setText(QStringLiteral("履歴一覧"));
  Option履歴一覧印刷->setToolTip(QStringLiteral("活動履歴一覧表を 印刷します"));
  // The button a little right of the form's place, so that "全部" ends
  // clear of it.
  Option詳細印刷 = 部品<QRadioButton>(Frm印刷, "Option詳細印刷", {45, 375, 700, 240});
  Option詳細印刷->setText(QStringLiteral("詳細"));
  Option詳細印刷->setToolTip(QStringLiteral("詳細枠の データを 印刷します"));
  Check頁全数印刷 = 部品<QCheckBox>(Frm印刷, "Check頁全数印刷", {765, 345, 700, 240});
  Check頁全数印刷->setText(QStringLiteral("全部"));
  Check頁全数印刷->setToolTip(QStringLiteral("チェックで　活動履歴一覧に表示されている分の 詳細を　印刷します"));
  Check頁全数印刷->setEnabled(false);
  Com印刷 = ボタン(Frm印刷, "Com印刷", QStringLiteral("印  刷"), {1500, 165, 1005, 375});
  Comキャンセル = ボタン(this, "Comキャンセル", QStringLiteral("閉じる"), {10215, 7500, 1400, 435});

  // Load.
  フォーム位置復元(this, 12100, 8600);
  if (既定日付.trimmed().isEmpty()) 既定日付 = 処理日付;
  初回表示済み = 0;
  Com前例語句参照->hide();
  Optionリスト->setChecked(true);
  List1->show();
  Frm語句指定->hide();
  部品行作成();
  // The range is the part of the inner panel that doesn't fit. Ten rows, say, would give 10 * 257
  // + 50 - 2300 = 320 twips, and at that value the last row's end meets the window's lower edge.
  VScroll1->setMaximum(int(配置値(Picture内側).height() - 外側高));
  VScroll1->setSingleStep(50);
  VScroll1->setPageStep(400);
  Option顧客個別->setChecked(true);
  for (int c = 1; c <= 7; ++c) MSHFlexGrid1->setColWidth(c, QList<double>{1300, 1000, 1500, 2200, 1800, 800, 800}[c - 1]);
  MSHFlexGrid1->setColWidth(0, 0);
  区分リスト抽出表示(QStringLiteral("区分"), QStringLiteral("区分"));

  // Events.
  for (QLineEdit* w : {Txt年, Txt月, Txt日, Txt区分, Txt担当者, Txt作業内容, Txt商品種, Txt型式, Txtメーカー名,
                       Txt購入店, Txt保証期間有無, Txt色, Txt見込度, Txt備考, Txt金額, Txtかな名, Txt語句})
    w->installEventFilter(this);
  // Wraps a handler so that it runs inside 障害表示 with this dialog as parent. The handlers connected
  // without it just switch controls, move panels or mark cells, or make the call themselves.
  auto 守 = [this](auto f) { return [this, f] { 障害表示(this, f); }; };
  // The bar's value is how far the inner panel is pushed up, hence the minus sign.
  connect(VScroll1, &QScrollBar::valueChanged, this, [this](int v) { control_array::上端設定(Picture内側, -v); });
  // These controls act on the press, not on a finished click. The two reference buttons are hidden
  // when their box loses focus, which pressing them can itself cause, so a click that waits for
  // the release could find the button gone.
  control_array::押下で動作(Comキャンセル, [this](Qt::MouseButton) { reject(); });
  control_array::押下で動作(Option全顧客から, [this](Qt::MouseButton) { 障害表示(this, [&] { Option全顧客から_MouseDown(); }); });
  control_array::押下で動作(Option顧客個別, [this](Qt::MouseButton) { 障害表示(this, [&] { Option顧客個別_MouseDown(); }); });
  control_array::押下で動作(Com顧客参照, [this](Qt::MouseButton) { 障害表示(this, [&] { Com顧客参照_MouseDown(); }); });
  control_array::押下で動作(Com前例語句参照, [this](Qt::MouseButton) { 障害表示(this, [&] { Com前例語句参照_MouseDown(); }); });
  // Switching between list and phrase swaps the two panels, which share one place, but doesn't
  // reload the history. That happens when a list value is selected or the phrase is confirmed.
  connect(Optionリスト, &QRadioButton::clicked, this, [this] {
    Optionリスト->setChecked(true);
    List1->show();
    Frm語句指定->hide();
  });
  connect(Option語句, &QRadioButton::clicked, this, [this] {
    Option語句->setChecked(true);
    List1->hide();
    Frm語句指定->show();
  });
  // 全部 has a meaning just for detail printing, so choosing the list unchecks and disables it.
  connect(Option履歴一覧印刷, &QRadioButton::clicked, this, [this] {
    Check頁全数印刷->setChecked(false);
    Check頁全数印刷->setEnabled(false);
  });
  connect(Option詳細印刷, &QRadioButton::clicked, this, [this] { Check頁全数印刷->setEnabled(true); });
  connect(List1, &QListWidget::itemSelectionChanged, this, 守([this] { 選択値変更(); }));
  connect(Com語句決定, &QPushButton::clicked, this, 守([this] { Com語句決定_Click(); }));
  connect(Com表示項目指定, &QPushButton::clicked, this, 守([this] { Com表示項目指定_Click(); }));
  connect(Com新規登録, &QPushButton::clicked, this, 守([this] { Com新規登録_Click(); }));
  connect(Com保存, &QPushButton::clicked, this, 守([this] { Com保存_Click(); }));
  connect(Com削除, &QPushButton::clicked, this, 守([this] { Com削除_Click(); }));
  connect(Com印刷, &QPushButton::clicked, this, 守([this] { Com印刷_Click(); }));
  // Keeps the current cell in column 1, the one that 枠色 colours, wherever in the row the user
  // lands. Leaving the row paints that cell white again.
  connect(MSHFlexGrid1, &FlexGrid::enterCell, this, [this](int row, int) {
    if (MSHFlexGrid1->Col() != 1) MSHFlexGrid1->setCol(1);
    枠色(row, 0x0000FF);
  });
  connect(MSHFlexGrid1, &FlexGrid::leaveCell, this, [this](int row, int) {
    if (row > 0) 枠色(row, 0xFFFFFF);
  });
  connect(MSHFlexGrid1, &FlexGrid::mouseDown, this, [this](Qt::MouseButton, int row, int) {
    if (row < 1 || row >= MSHFlexGrid1->Rows()) return;
    // Column 7 is the registration number, the key for reading the record. It is blank on the
    // empty row that stands in for an empty list, and such a click is ignored.
    QString 番号 = MSHFlexGrid1->TextMatrix(row, 7).trimmed();
    if (番号.isEmpty()) return;
    // Marks that a record has been chosen; 一覧表表示 sets this back to true with each reload.
    見出し行_ = false;
    障害表示(this, [&] { 活動情報_詳細表示(番号); });
  });
}

// Ignores the heading row and rows out of range, so callers may pass the grid's current row
// without testing it first.
void ActivityScreen::枠色(int row, long long 色) {
  if (row < 1 || row >= MSHFlexGrid1->Rows() || MSHFlexGrid1->Cols() < 2) return;
  MSHFlexGrid1->setCellBackColor(row, 1, 色);
}

// Creates a fixed set of part rows. The four box lists are filled together and share one index, so
// index i means the same row in each; code elsewhere in the class relies on that.
void ActivityScreen::部品行作成() {
  for (int i = 0; i < 活動部品行数; ++i) {
    const double Y = i * 部品行間;
    auto* l = control_array::要素作成<QLabel>(Picture内側, QStringLiteral("Lbl品番号"), i);
    配置(l, {0, Y + 50, 330, 0.8 * 部品行高});
    l->setText(QString::number(i + 1));
    l->setAlignment(Qt::AlignRight | Qt::AlignTop);
    Lbl品番号 << l;
    auto 箱 = [&](const char* 名前, double 左, double 幅, const char* 書体) {
      auto* t = control_array::要素作成<QLineEdit>(Picture内側, QString::fromUtf8(名前), i);
      配置(t, {左, Y, 幅, 部品行高});
      QFont f = t->font();
      f.setFamily(QString::fromUtf8(書体));
      t->setFont(f);
      t->installEventFilter(this);
      return t;
    };
    // The product ID box has no width and is hidden. It carries the ID from the loaded record or
    // sale draft to 画面の記録, which writes it back on saving.
    Txt商品ID << 箱("Txt商品ID", 0, 0, "ＭＳ Ｐゴシック");
    Txt商品ID.last()->hide();
    Txt_部品名 << 箱("Txt_部品名", 360, 2800, "ＭＳ Ｐゴシック");
    Txt_部品名.last()->setMaxLength(50);
    Txt入出庫数 << 箱("Txt入出庫数", 3180, 700, "ＭＳ ゴシック");
    Txt税抜額 << 箱("Txt税抜額", 3900, 1000, "ＭＳ ゴシック");
    // Numbers stand right, padded or not (a sale's rows come unpadded).
    for (QLineEdit* t : {Txt入出庫数.last(), Txt税抜額.last()}) {
      t->setAlignment(Qt::AlignRight);
      入力モード設定(t, 入力モード::オフ);
    }
  }
}

// ---------------------------------------------------------------- entries

void ActivityScreen::活動情報表示準備(const QString& A) {
  既定日付 = 処理日付;
  既定処理年月 = FUN日付の処理年月(既定日付);
  区分リスト抽出表示(抽出項目_, 活動抽出項目表示名(抽出項目_));
  if (A == QStringLiteral("全顧客")) {
    // Checked before the list is loaded: 一覧表表示 takes its scope from the radio buttons, not from
    // the text it is given.
    Option全顧客から->setChecked(true);
    Com顧客参照->show();
    Lbl顧客ID2->clear();
    Lbl氏名2->clear();
  }
  一覧表表示(A);
  詳細表示初期化();
  // A comparison of text, not of numbers; for six-digit IDs both orders agree, so 100000 to 199999
  // pass and 全顧客 does not. The customer is written here because the reset just above cleared it.
  if (A >= QStringLiteral("100000") && A < QStringLiteral("200000")) {
    Lbl顧客ID2->setText(A);
    Lbl氏名2->setText(FUN顧客名取得(A));
    Lbl新規モード->setText(新規モード文);
  }
}

// Separate from the preparation, which fills the screen without blocking; exec returns when the
// dialog closes.
void ActivityScreen::活動情報表示(const QString& A) {
  活動情報表示準備(A);
  exec();
}

// Opens the screen for slip J with month M and date D. Three outcomes follow from the draft: other
// kinds of slip show just the history, a slip that already has a record opens that record, and a
// new sale or receipt gets a prefilled entry that isn't stored until 保存.
void ActivityScreen::新規活動情報登録準備(const QString& J, const QString& M, const QString& D) {
  既定処理年月 = M;
  既定日付 = D;
  区分リスト抽出表示(抽出項目_, 活動抽出項目表示名(抽出項目_));
  const 活動下書き d = 活動下書き読込み(J);
  現在処理項目 = d.処理区分;
  const QString P = d.相手ID;
  一覧表表示(P);
  詳細表示初期化();
  if (d.処理区分 != QStringLiteral("売上") && d.処理区分 != QStringLiteral("売掛入金")) {
    // The list only; the first record is current, unmarked.
    if (MSHFlexGrid1->Rows() > 1) 見出し行_ = false;
    枠色(MSHFlexGrid1->Row(), 0xFFFFFF);
    return;
  }
  if (!d.既存登録番号.isEmpty()) {
    // A copy, since 活動情報_詳細表示 takes the number by reference and writes to it, and the draft is
    // const.
    QString 番号 = d.既存登録番号;
    活動情報_詳細表示(番号);
    return;
  }
  伝票メモ用表示();
  QString 氏名, かな, 住所, 電話;
  if (!P.trimmed().isEmpty()) 相手先住所氏名読込み(P, 氏名, かな, 住所, 電話);
  // Filled after 詳細表示初期化, which empties the detail's labels. With a blank partner ID the lookup is
  // skipped and name and address stay empty.
  Lbl顧客ID->setText(P);
  Lbl顧客ID2->setText(P);
  Lbl氏名->setText(氏名);
  Lbl氏名2->setText(氏名);
  Lbl住所->setText(住所);
  Lbl仕訳番号->setText(J);
  if (d.処理区分 == QStringLiteral("売上")) 新規売上時詳細記入(氏名, d);
  else 新規売掛金入金時詳細記入(氏名, d.摘要文, d.入金額);
}

void ActivityScreen::新規活動情報登録(const QString& J, const QString& M, const QString& D) {
  新規活動情報登録準備(J, M, D);
  exec();
}

// Limits the screen to the one entry that belongs to the slip. The grid is disabled so that a
// click on a row can't replace the prefilled detail, and the hidden Com新規登録 later tells
// Com保存_Click to close the dialog.
void ActivityScreen::伝票メモ用表示() {
  for (QWidget* w : std::initializer_list<QWidget*>{Com新規登録, Com削除, Frm印刷, List1, Frm表示項目指定, Frame3})
    w->hide();
  Frm語句指定->hide();
  MSHFlexGrid1->setEnabled(false);
}

// Copies the sale's lines into the part rows and their sum into the total: lines of 1,000 and
// 2,500 give 3,500. Lines beyond the available rows are neither shown nor added.
void ActivityScreen::新規売上時詳細記入(const QString& 氏名, const 活動下書き& d) {
  Lbl新規モード->setText(氏名 + QStringLiteral(" の 情報登録します。(売上処理)"));
  Txt担当者->setText(FUN担当者名取得(d.担当者));
  double 合計 = 0;
  for (int i = 0; i < 活動部品行数 && i < int(d.商品ID.size()); ++i) {
    // A line without a product leaves its row blank instead of moving later lines up, so row and
    // draft line keep the same index.
    if (d.商品ID[i].trimmed().isEmpty()) continue;
    QString 分類1ID, 分類1名, 品名;
    QVariant 仕入, 売り;
    商品情報取得(d.商品ID[i], 分類1ID, 分類1名, 品名, 仕入, 売り);
    Txt商品ID[i]->setText(d.商品ID[i]);
    Txt_部品名[i]->setText(品名);
    // The draft's quantity has the opposite sign to the one shown: -3 appears as 3.
    Txt入出庫数[i]->setText(FUN数量文字2(d.数量[i] * -1));
    Txt税抜額[i]->setText(金額表示(d.販売金額[i]));
    合計 += d.販売金額[i];
  }
  Txt金額->setText(金額表示(合計));
}

// Presets the kind as 集金 and composes the work text; 5000 received gives "金額 5,000 円" followed by
// the slip's summary. The part rows and the total stay empty.
void ActivityScreen::新規売掛金入金時詳細記入(const QString& 氏名, const QString& 摘要文, double 金額) {
  Lbl新規モード->setText(氏名 + QStringLiteral(" の  情報登録します。(売掛金入金)"));
  Txt区分->setText(QStringLiteral("集金"));
  Txt作業内容->setText(QStringLiteral("金額 ") + 金額表示(金額) + QStringLiteral(" 円  ") + 摘要文);
}

// ---------------------------------------------------------------- the list

void ActivityScreen::一覧表表示(const QString& X) {
  if (X.trimmed().isEmpty()) {
    Lbl顧客ID->clear();
    Lbl氏名->clear();
    Lbl住所->clear();
  } else if (X == QStringLiteral("全顧客")) {
    Lbl顧客ID->clear();
    Txtかな名->clear();
    Lbl氏名->setText(QStringLiteral("全顧客"));
    Lbl住所->clear();
  } else {
    QString 氏名, かな, 住所, 電話;
    相手先住所氏名読込み(X, 氏名, かな, 住所, 電話);
    Lbl顧客ID->setText(X);
    Txtかな名->setText(かな);
    // The limit is 18 bytes, or nine characters at two bytes each, so a ten-character full-width
    // name shows its first nine. The detail's name label gets the full name.
    Lbl氏名->setText(FUNバイト長(氏名) > 18 ? 氏名.left(9) : 氏名);
    Lbl住所->setText(住所);
  }
  活動一覧条件 c;
  c.個別 = Option顧客個別->isChecked();
  c.顧客ID = X;
  c.項目 = 抽出項目_;
  c.語句 = Option語句->isChecked();
  for (QListWidgetItem* it : List1->selectedItems()) c.選択値 << it->text();
  c.語句文字 = Txt語句->text();
  c.含む = Check含まれる文字で->isChecked();
  c.クライアント = 運用形態 == QStringLiteral("クライアント");
  c.担当ID = 本機担当ID;
  QVariantList 引数;
  // The SQL text and the values for its parameters are made together and have to be used as a
  // pair.
  const QString sql = 活動一覧SQL作成(c, 引数);
  int n = 0;
  {
    db::Query q(共通接続, sql, 引数);
    // The column order is a contract: these become columns 1 to 7, and both the row click and
    // printing read the registration number from column 7. A new or moved column means changing
    // those places and the width list as well.
    n = MSHFlexGrid1->fill(q, {"日付", "区分", "氏名", "作業内容", "品名", "仕訳番号", "登録番号"}, true);
  }
  MSHFlexGrid1->setColWidth(0, 0);
  // The date a little wider than the form had it: the substituted face
  // draws its digits wider.
  const QList<double> 幅{1300, 1000, 1500, 2200, 1800, 800, 800};
  for (int col = 1; col <= 7 && col < MSHFlexGrid1->Cols(); ++col) MSHFlexGrid1->setColWidth(col, 幅[col - 1]);
  // With no records the grid still has row 1, which may carry the mark of an earlier selection, so
  // its cells are painted white.
  if (n == 0)
    for (int col = 1; col < MSHFlexGrid1->Cols(); ++col) MSHFlexGrid1->setCellBackColor(1, col, 0xFFFFFF);
  見出し行_ = true;
  Lbl行数->setText(QString::number(n));
}

// Makes K the current filter item and offers its values for the default month. It doesn't reload
// the history; callers do that when they need it.
void ActivityScreen::区分リスト抽出表示(const QString& K, const QString&) {
  抽出項目_ = K;
  // Clearing a list that has selected values would signal a selection change and start a reload
  // halfway through the switch.
  QSignalBlocker b(List1);
  List1->clear();
  Lbl項目->setText(K);
  List1->addItems(活動区分値一覧(K, 既定処理年月));
}

// Runs the list again for the current scope: the customer in the heading under 個別, otherwise 全顧客.
void ActivityScreen::選択値変更() { 一覧表表示(Option顧客個別->isChecked() ? Lbl顧客ID->text() : QStringLiteral("全顧客")); }
void ActivityScreen::Com語句決定_Click() { 選択値変更(); }

void ActivityScreen::Com表示項目指定_Click() {
  ActivityColumnPicker 指定(this);
  const QPoint 左上 = mapToGlobal(QPoint(0, 0));
  const QRectF f = 配置値(Frm表示項目指定), l = 配置値(Lbl項目);
  // Places the picker under the current item's label. With the frame at 60 and the label at 1020
  // and 240 high, the offset is 60 + 1020 + 240 + 500 = 1820 twips below the window's inner top.
  // The frame's left is read afresh because resizing moves it.
  指定.move(左上.x() + screen::twipsToPixelsX(f.left() + l.left()),
            左上.y() + screen::twipsToPixelsY(f.top() + l.top() + l.height() + 500));
  QString 表示名;
  const QString K = 指定.Fun項目選択(表示名);
  // A cancelled pick leaves item, panels and history as they were.
  if (K.isEmpty()) return;
  // Some items offer values to tick, others need a typed phrase; the answer sets both the radio
  // buttons and the visible panel. The query reads the radio state, so this comes before the
  // reload.
  const bool リスト = 活動リスト抽出項目(K);
  Optionリスト->setChecked(リスト);
  Option語句->setChecked(!リスト);
  List1->setVisible(リスト);
  Frm語句指定->setVisible(!リスト);
  区分リスト抽出表示(K, 表示名);
  if (!リスト) Txt語句->setFocus();
  一覧表表示(Lbl顧客ID->text());
}

// ---------------------------------------------------------------- choosing the customer

void ActivityScreen::顧客選択(const QString& X) {
  Option顧客個別->setChecked(true);
  詳細表示初期化();
  一覧表表示(X);
  Lbl顧客ID2->setText(X);
  Lbl氏名2->setText(FUN顧客名取得(X));
  Lbl新規モード->setText(新規モード文);
  Txt区分->setFocus();
}

void ActivityScreen::Txtかな名_Enter() {
  const QString t = Txtかな名->text().trimmed();
  if (t.isEmpty()) {
    beep::鳴らす();
    return;
  }
  const QString r = MasterPicker::fun_MT選択(QStringLiteral("MT_顧客台帳"), t);
  // An empty result and the text キャンセル both mean that nothing was chosen; the screen stays as it
  // is.
  if (r.isEmpty() || r == QStringLiteral("キャンセル")) return;
  顧客選択(r);
}

void ActivityScreen::Com顧客参照_MouseDown() {
  const QString r = MasterPicker::fun_MT選択(QStringLiteral("MT_顧客台帳"), {});
  if (r.isEmpty() || r == QStringLiteral("キャンセル")) return;
  Com顧客参照->hide();
  顧客選択(r);
}

void ActivityScreen::Option全顧客から_MouseDown() {
  Option全顧客から->setChecked(true);
  Com顧客参照->hide();
  Txtかな名->clear();
  詳細表示初期化();
  一覧表表示(QStringLiteral("全顧客"));
  Lbl新規モード->clear();
}

void ActivityScreen::Option顧客個別_MouseDown() {
  Option顧客個別->setChecked(true);
  Com顧客参照->show();
  // Read before the reset clears it. After a click on a record in the 全顧客 list this is that
  // record's customer, so switching to 個別 narrows the history to the same customer.
  const QString C = Lbl顧客ID2->text().trimmed();
  詳細表示初期化();
  一覧表表示(C);
  // Until the dialog has been shown once, the focus is left to showEvent.
  if (初回表示済み == 0) return;
  if (!C.isEmpty()) {
    Lbl顧客ID2->setText(C);
    Lbl氏名2->setText(FUN顧客名取得(C));
    Lbl新規モード->setText(新規モード文);
    Txt区分->setFocus();
  } else {
    Txtかな名->clear();
    Lbl氏名->clear();
    Txtかな名->setFocus();
  }
}

// ---------------------------------------------------------------- the detail

void ActivityScreen::活動情報_詳細表示(QString& 登録番号) {
  活動記録 r;
  if (!活動情報読込み(登録番号, r)) {
    詳細表示初期化();
    return;
  }
  登録番号 = r.登録番号;
  記録表示(r);
}

void ActivityScreen::記録表示(const 活動記録& r) {
  Lbl番号->setText(r.登録番号);
  Lbl仕訳番号->setText(r.仕訳番号);
  Lbl顧客ID2->setText(r.顧客ID);
  Lbl氏名2->setText(FUN顧客名取得(r.顧客ID));
  // The date is split over three boxes, the year as era letter and era year. 画面の記録 joins them
  // again with slashes, so the boxes must hold text that FUN日付変換 can read back.
  Txt年->setText(FUN日付変換(r.日付, "g ee", 日付エラー文));
  Txt月->setText(FUN日付変換(r.日付, "mm", 日付エラー文));
  Txt日->setText(FUN日付変換(r.日付, "dd", 日付エラー文));
  Txt商品種->setText(r.品種);
  Txt型式->setText(r.品名);
  Txtメーカー名->setText(r.メーカー名);
  Txt作業内容->setText(r.作業内容);
  Txt色->setText(r.色);
  Txt区分->setText(r.区分);
  Txt保証期間有無->setText(r.保証期間有無);
  Txt購入店->setText(r.購入店);
  Txt見込度->setText(r.見込度);
  Txt備考->setText(r.備考);
  Txt金額->setText(金額表示(数値(r.金額)));
  Txt担当者->setText(r.担当者);
  使用部品表示(r);
  // This label's text is compared elsewhere to tell a new entry from a loaded one, so it is set
  // from the shared constant.
  Lbl新規モード->setText(修正モード文);
}

// Fills the part rows; a default-made record blanks them. An empty quantity or amount stays empty
// text instead of turning into a number. The @ patterns pad to six and ten places: a quantity of
// 12 gets four leading spaces.
void ActivityScreen::使用部品表示(const 活動記録& r) {
  for (int i = 0; i < 活動部品行数; ++i) {
    const 活動部品行& p = r.部品[i];
    Txt商品ID[i]->setText(p.商品ID);
    Txt_部品名[i]->setText(p.名称);
    Txt入出庫数[i]->setText(p.数量.isEmpty() ? QString() : vb::Format(FUN数量文字2(p.数量.toDouble()), "@@@@@@"));
    Txt税抜額[i]->setText(vb::Format(p.金額.isEmpty() ? QString() : 金額表示(p.金額.toDouble()), "@@@@@@@@@@"));
  }
}

// Empties the detail but puts the default date in the date boxes. Customer, record number, slip
// number and mode text go too, so whoever starts an entry has to write the customer and mode
// again.
void ActivityScreen::詳細表示初期化() {
  for (QLabel* l : {Lbl顧客ID2, Lbl氏名2, Lbl番号, Lbl仕訳番号}) l->clear();
  Txt年->setText(FUN日付変換(既定日付, "g ee", 日付エラー文));
  Txt月->setText(FUN日付変換(既定日付, "mm", 日付エラー文));
  Txt日->setText(FUN日付変換(既定日付, "dd", 日付エラー文));
  for (QLineEdit* t : {Txt商品種, Txt型式, Txtメーカー名, Txt作業内容, Txt色, Txt区分, Txt保証期間有無, Txt購入店, Txt備考,
                       Txt金額, Txt担当者, Txt見込度})
    t->clear();
  使用部品表示(活動記録{});
  Lbl新規モード->clear();
}

// The reverse of 記録表示: reads the boxes as they stand, part rows included. The record number is
// blank for an entry that hasn't been saved, and the month is the screen's default, not one
// derived from the typed date.
活動記録 ActivityScreen::画面の記録() const {
  活動記録 r;
  r.登録番号 = Lbl番号->text().trimmed();
  r.顧客ID = Lbl顧客ID2->text();
  r.仕訳番号 = Lbl仕訳番号->text();
  // A conversion error is dropped here; Com保存_Click runs FUN保存前日付点検 on the same three boxes just
  // before.
  QString 誤り;
  r.日付 = FUN日付変換(Txt年->text() + "/" + Txt月->text() + "/" + Txt日->text(), "yyyy/mm/dd", 誤り);
  r.区分 = Txt区分->text();
  r.品種 = Txt商品種->text();
  r.品名 = Txt型式->text();
  r.メーカー名 = Txtメーカー名->text();
  r.作業内容 = Txt作業内容->text();
  r.色 = Txt色->text();
  r.保証期間有無 = Txt保証期間有無->text();
  r.購入店 = Txt購入店->text();
  r.見込度 = Txt見込度->text();
  r.備考 = Txt備考->text();
  r.担当者 = Txt担当者->text();
  r.金額 = Txt金額->text();
  r.処理年月 = 既定処理年月;
  for (int i = 0; i < 活動部品行数; ++i)
    r.部品[i] = {Txt商品ID[i]->text(), Txt_部品名[i]->text(), Txt入出庫数[i]->text(), Txt税抜額[i]->text()};
  return r;
}

// Joins year, month and day and tests them as one date, returning 0 when it can be read and 1
// after showing the message. The text ER is the converter's failure mark.
int ActivityScreen::FUN保存前日付点検() {
  const QString d = FUN日付変換(Txt年->text() + "/" + Txt月->text() + "/" + Txt日->text(), "yyyy/mm/dd", 日付エラー文);
  if (d == QStringLiteral("ER")) {
    MsgBox(日付エラー文);
    return 1;
  }
  return 0;
}

// ---------------------------------------------------------------- new, save, delete

void ActivityScreen::Com新規登録_Click() {
  QString ID = Lbl顧客ID2->text().trimmed(), 氏名 = Lbl氏名2->text();
  if (ID.isEmpty()) {
    ID = Lbl顧客ID->text().trimmed();
    氏名 = FUN顧客名取得(ID);
    if (ID.isEmpty()) {
      MsgBox(QStringLiteral("顧客が指定されてません"));
      Txtかな名->setFocus();
      return;
    }
  }
  // Asks first just when the detail is already in new-entry mode, where typed data may not be
  // saved yet. A loaded record is replaced without a question.
  if (Lbl新規モード->text() == 新規モード文 &&
      MsgBox(QStringLiteral("詳細欄の 現在記入されてるデータは 全てクリアーされます。"),
             msgbox::vbYesNo | msgbox::vbCritical) != msgbox::vbYes)
    return;
  枠色(MSHFlexGrid1->Row(), 0xFFFFFF);
  詳細表示初期化();
  Lbl顧客ID2->setText(ID);
  Lbl氏名2->setText(氏名);
  Lbl新規モード->setText(新規モード文);
  Txt区分->setFocus();
}

// Checks customer, kind, date and field lengths in turn, stopping at the first failure, then asks
// and saves. The screen changes after the save has succeeded, so a failed one leaves the typed
// data there for another try.
void ActivityScreen::Com保存_Click() {
  if (Lbl顧客ID2->text().isEmpty()) {
    MsgBox(QStringLiteral("顧客が指定されてません"));
    return;
  }
  if (Txt区分->text().trimmed().isEmpty()) {
    MsgBox(QStringLiteral("区分が設定されていません。\r\r区分は必ず設定して下さい。"));
    Txt区分->setFocus();
    return;
  }
  if (FUN保存前日付点検() != 0) {
    Txt年->setFocus();
    return;
  }
  活動記録 r = 画面の記録();
  if (const QString 項目 = 活動桁超過項目(r); !項目.isEmpty()) {
    MsgBox(項目 + QStringLiteral(" の 文字数が 多過ぎます"));
    return;
  }
  if (MsgBox(QStringLiteral("データを保存します。"), msgbox::vbYesNo | msgbox::vbExclamation) != msgbox::vbYes) return;
  if (!障害表示(this, [&] { 活動情報保存(r); },
                QStringLiteral("活動情報を 保存出来ませんでした。保存済みの データは 変わっていません。")))
    return;
  // The save has put the record number into r. Showing it turns the entry into an existing record,
  // which deletion and detail printing find through this label.
  Lbl番号->setText(r.登録番号);
  一覧表表示(Lbl顧客ID2->text());
  Lbl新規モード->setText(修正モード文);
  // A hidden new-entry button means the dialog was opened for a slip, whose single entry is now
  // done. isHidden tells an explicit hide apart from a window that is merely not on screen.
  if (Com新規登録->isHidden()) accept();
}

void ActivityScreen::Com削除_Click() {
  const QString 番号 = Lbl番号->text().trimmed();
  if (番号.isEmpty()) {
    MsgBox(QStringLiteral("削除するデーターが指定されてません"));
    return;
  }
  if (MsgBox(番号 + QStringLiteral("番のデーターを削除します"), msgbox::vbYesNo | msgbox::vbExclamation) != msgbox::vbYes)
    return;
  // Kept because the reset clears the label, while the list still has to be reloaded for this
  // customer.
  const QString 顧客 = Lbl顧客ID2->text();
  活動情報削除(番号);
  詳細表示初期化();
  一覧表表示(顧客);
  Lbl番号->clear();
}

// ---------------------------------------------------------------- printing

void ActivityScreen::Com印刷_Click() {
  const int n = MSHFlexGrid1->Rows() - 1;
  QStringList 番号;
  for (int i = 1; i <= n; ++i) 番号 << MSHFlexGrid1->TextMatrix(i, 7).trimmed();
  // The grid can hold a blank row when there are no records, so the row count alone doesn't show
  // that the list is empty. value(0) gives an empty text even when there are no rows.
  const bool 空 = n < 1 || 番号.value(0).isEmpty();
  QString 問い;
  if (!Option履歴一覧印刷->isChecked() && !Option詳細印刷->isChecked()) {
    MsgBox(QStringLiteral("印刷する 一覧表 又は　詳細を指定して下さい"));
    return;
  }
  if (Option履歴一覧印刷->isChecked()) {
    if (空) {
      MsgBox(QStringLiteral("データーが有りません"));
      return;
    }
    問い = QStringLiteral("一覧表を印刷します");
  } else if (Check頁全数印刷->isChecked()) {
    if (空) {
      MsgBox(QStringLiteral("データーが有りません"));
      return;
    }
    問い = QStringLiteral("詳細を [ ") + QString::number(n) + QStringLiteral(" ]頁分の全頁印刷します");
  } else {
    if (Lbl番号->text().isEmpty()) {
      MsgBox(QStringLiteral("印刷する詳細データーが表示されてません"));
      return;
    }
    問い = QStringLiteral("表示中の詳細を印刷します");
  }
  if (MsgBox(問い, msgbox::vbYesNo | msgbox::vbExclamation) != msgbox::vbYes) return;
  printing::キャンバス& P = printing::Printer();
  const double 元の大きさ = P.FontSize;
  // Brackets the print job so that several detail pages belong to one run. It is ended below on
  // both paths, after a break-off as well.
  printing::印刷一括 一括;
  try {
    if (Option履歴一覧印刷->isChecked()) {
      活動一覧表印刷(P, 番号);
    } else if (Check頁全数印刷->isChecked()) {
      for (int i = 1; i <= n; ++i) {
        // Moves the grid's current row along with the record being printed. Grid rows count from
        // 1, the number list from 0.
        MSHFlexGrid1->setRow(i);
        活動詳細印刷(P, 番号[i - 1]);
      }
    } else {
      活動詳細印刷(P, Lbl番号->text());
    }
  } catch (const printing::印刷エラー& e) {
    // The job goes, the printer keeps its settings.
    一括.中断();
    if (P.文書中()) P.KillDoc();
    P.FontSize = 元の大きさ;
    P.Orientation = printing::縦向き;
    MsgBox(QStringLiteral("印刷出来ませんでした。\r\r") + e.案内(), msgbox::vbOKOnly | msgbox::vbCritical, {}, e.text());
  }
  一括.終了();
}

// ---------------------------------------------------------------- phrases and keys

QString ActivityScreen::語句列名(QLineEdit* w) const {
  if (Txt_部品名.contains(w)) return QStringLiteral("使用部品技術料等");
  const QHash<const QLineEdit*, QString> 列{
      {Txt区分, "区分"},       {Txt担当者, "担当者"},         {Txt作業内容, "作業内容"}, {Txt商品種, "品種"},
      {Txt型式, "品名"},       {Txtメーカー名, "メーカー名"}, {Txt購入店, "購入店"},     {Txt保証期間有無, "保証期間有無"},
      {Txt色, "色"},           {Txt見込度, "見込度"},         {Txt備考, "備考"}};
  return 列.value(w);
}

// Defines the Enter order: along the text boxes, from 備考 to the first part name, and from a part
// name to the quantity in the same row. Boxes outside this order give nullptr.
QLineEdit* ActivityScreen::語句欄の次(QLineEdit* w) const {
  if (int i = Txt_部品名.indexOf(w); i >= 0) return Txt入出庫数[i];
  const QList<QLineEdit*> 順{Txt区分, Txt担当者, Txt作業内容, Txt商品種, Txt型式, Txtメーカー名,
                             Txt購入店, Txt保証期間有無, Txt色, Txt見込度, Txt備考};
  const int i = int(順.indexOf(w));
  if (i < 0) return nullptr;
  return i + 1 < 順.size() ? 順[i + 1] : Txt_部品名[0];
}

// Puts the phrase button under the focused box. The button belongs to the dialog and the box to a
// frame, so frame offsets are added: with Frame1 at 150, 3555, 備考 gives 450 and 3555 + 3405 + 300
// = 7260. For a part name the button goes to the parts frame's lower edge, because the rows
// scroll.
void ActivityScreen::ボタン位置移動(QLineEdit* F) {
  const QRectF f1 = 配置値(Frame1), f2 = 配置値(Frame2);
  QRectF b = 配置値(Com前例語句参照);
  if (Txt_部品名.contains(F)) {
    b.moveTopLeft({f2.left() + f1.left() + 配置値(F).left(), f2.top() + f1.top() + f2.height()});
  } else {
    const QRectF r = 配置値(F);
    b.moveTopLeft({f1.left() + r.left(), f1.top() + r.top() + r.height()});
  }
  配置(Com前例語句参照, b);
  Com前例語句参照->show();
  Com前例語句参照->raise();
  語句対象欄 = F;
}

// Offers earlier phrases for the box that last had the focus, relying on what eventFilter and
// ボタン位置移動 noted at that time. Part phrases come from a different table, and their box is found by
// the stored row number.
void ActivityScreen::Com前例語句参照_MouseDown() {
  if (!語句対象欄 || 語句対象項目.isEmpty()) return;
  QLineEdit* 欄 = 語句対象項目 == QStringLiteral("使用部品技術料等") ? Txt_部品名[部品行位置] : 語句対象欄;
  const QString 表 = 語句対象項目 == QStringLiteral("使用部品技術料等") ? QStringLiteral("活動使用部品等")
                                                                         : QStringLiteral("活動情報");
  // The leading % is the SQL wildcard, put before what has been typed so far; "abc" is passed as
  // "%abc".
  QString 条件 = "%" + 欄->text();
  const QString r = PhrasePicker::実体().fun語句選択(表, 語句対象項目, 条件);
  if (r.isEmpty()) {
    欄->setFocus();
    return;
  }
  欄->setText(r);
  if (QLineEdit* 次 = 語句欄の次(欄)) 次->setFocus();
}

void ActivityScreen::日付段階(QLineEdit* w, int 増減) {
  QString 月 = Txt月->text(), 日 = Txt日->text();
  const QString 単位 = w == Txt年 ? QStringLiteral("年") : w == Txt月 ? QStringLiteral("月") : QStringLiteral("日");
  入力日付増減(this, Txt年->text(), 月, 日, 単位, 増減);
}

// Accepts up to 99,999,999 and writes the amount back with commas. A larger one, such as
// 100,000,000, stays in the box with a message.
void ActivityScreen::金額欄確定(QLineEdit* w) {
  QString t = FUNコンマ除去(w->text().trimmed());
  const double v = FUNコンマ除去数値(t);
  if (v > 99999999) {
    MsgBox(QStringLiteral("金額が大き過ぎます"));
    // This runs while the box is losing focus, so the focus is asked back once that event has
    // finished.
    QTimer::singleShot(0, w, [w] { w->setFocus(); });
    return;
  }
  w->setText(金額表示(v));
}

// Central handling of focus and keys for the boxes. A return inside the lambda leaves just the
// lambda; 使用 carries the outcome out, and when it is true the key goes no further to the box or
// dialog.
bool ActivityScreen::eventFilter(QObject* o, QEvent* e) {
  auto* w = qobject_cast<QLineEdit*>(o);
  if (!w) return QDialog::eventFilter(o, e);
  bool 使用 = false;
  障害表示(this, [&] {
    // Focus changes that 窓切替 recognises are left out of both focus branches, so they neither
    // replace the remembered value nor reformat the box.
    const bool 切替 = box_events::窓切替(e);
    const QString 語句列 = 語句列名(w);
    if (e->type() == QEvent::FocusIn && !切替) {
      if (w == Txt年) {
        // Remembered so that an unreadable year can be put back on leaving; month and day keep
        // theirs for the Enter check.
        年入力前値 = w->text();
        // Delayed by a zero timer so that the selection is made after the focus event in progress
        // has been dealt with.
        QTimer::singleShot(0, w, &QLineEdit::selectAll);
      } else if (w == Txt月) {
        月入力前値 = w->text();
        QTimer::singleShot(0, w, &QLineEdit::selectAll);
      } else if (w == Txt日) {
        日入力前値 = w->text();
      } else if (w == Txtかな名) {
        QTimer::singleShot(0, w, &QLineEdit::selectAll);
        Com顧客参照->show();
        Com顧客参照->raise();
      } else if (!語句列.isEmpty()) {
        語句対象項目 = 語句列;
        if (int i = Txt_部品名.indexOf(w); i >= 0) 部品行位置 = i;
        ボタン位置移動(w);
      }
      return;
    }
    if (e->type() == QEvent::FocusOut && !切替) {
      if (w == Txt年) {
        // The year is tested alone by adding 1 January. A readable one is rewritten in the
        // standard form; otherwise the earlier value returns and the focus is called back.
        const QString r = FUN日付変換(w->text() + "/1/1", "gee", 日付エラー文);
        if (r != QStringLiteral("ER")) {
          w->setText(r);
        } else {
          MsgBox(日付エラー文);
          w->setText(年入力前値);
          QTimer::singleShot(0, w, [w] { w->setFocus(); });
        }
      } else if (w == Txt月 || w == Txt日) {
        // Pads to two digits: "5" becomes "005" and its last two are "05". An empty box becomes
        // "00".
        w->setText(("00" + w->text().trimmed()).right(2));
      } else if (w == Txtかな名) {
        Com顧客参照->hide();
      } else if (!語句列.isEmpty()) {
        Com前例語句参照->hide();
      } else if (w == Txt金額 || Txt税抜額.contains(w)) {
        金額欄確定(w);
      }
      return;
    }
    if (e->type() != QEvent::KeyPress) return;
    auto* k = static_cast<QKeyEvent*>(e);
    const bool Enter = k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter;
    if (w == Txt年 || w == Txt月 || w == Txt日) {
      if (k->key() == Qt::Key_Up || k->key() == Qt::Key_PageUp || k->key() == Qt::Key_Down ||
          k->key() == Qt::Key_PageDown) {
        // Up and Page Up pass -1, Down and Page Down pass 1. The focused box decides whether year,
        // month or day is stepped.
        日付段階(w, k->key() == Qt::Key_Up || k->key() == Qt::Key_PageUp ? -1 : 1);
        使用 = true;
        return;
      }
      if (!Enter) return;
      使用 = true;
      if (w == Txt年) {
        Txt月->setFocus();
        return;
      }
      bool ok = false;
      const int v = w->text().trimmed().toInt(&ok);
      // Only the box's own range is tested here, 1 to 12 or 1 to 31. Whether the day suits the
      // month is a question for the whole date, which is tested on saving. A bad value is replaced
      // by the earlier one and the focus stays.
      const int 上限 = w == Txt月 ? 12 : 31;
      if (ok && v >= 1 && v <= 上限) (w == Txt月 ? Txt日 : Txt区分)->setFocus();
      else w->setText(w == Txt月 ? 月入力前値 : 日入力前値);
      return;
    }
    if (w == Txtかな名) {
      if (k->key() == Qt::Key_F9) {
        使用 = true;
        Com顧客参照_MouseDown();
      } else if (Enter) {
        使用 = true;
        Txtかな名_Enter();
      }
      return;
    }
    if (w == Txt語句) {
      if (Enter) {
        使用 = true;
        Com語句決定_Click();
      }
      return;
    }
    if (!語句列.isEmpty()) {
      if (k->key() == Qt::Key_F9) {
        Com前例語句参照_MouseDown();
        使用 = true;
      } else if (Enter) {
        使用 = true;
        if (QLineEdit* 次 = 語句欄の次(w)) 次->setFocus();
      }
      return;
    }
    if (!Enter) return;
    使用 = true;
    // Enter runs along a part row, quantity to amount, then to the next row's name: from the
    // amount at index 3 to the name at index 4. From index 9 on it goes to the total and from
    // there to 保存.
    if (int i = Txt入出庫数.indexOf(w); i >= 0) {
      Txt税抜額[i]->setFocus();
    } else if (int j = Txt税抜額.indexOf(w); j >= 0) {
      (j < 9 ? Txt_部品名[j + 1] : Txt金額)->setFocus();
    } else if (w == Txt金額) {
      Com保存->setFocus();
    }
  });
  return 使用 || QDialog::eventFilter(o, e);
}

// ---------------------------------------------------------------- window

void ActivityScreen::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  // On the first showing without a customer, the kana box gets the focus so that one can be
  // entered. Setting the flag afterwards lets Option顧客個別_MouseDown move the focus from then on.
  if (Lbl顧客ID->text().trimmed().isEmpty() && 初回表示済み == 0) Txtかな名->setFocus();
  初回表示済み = 1;
}

void ActivityScreen::resizeEvent(QResizeEvent* e) {
  QDialog::resizeEvent(e);
  配置調整();
}

// Fits the layout to the window in twips: the grid takes the spare height and width, and the rest
// is placed from its edges. A size out of range is corrected by resize, which leads back here
// through resizeEvent, hence the returns.
void ActivityScreen::配置調整() {
  const double 高 = screen::pixelsToTwipsY(height()), 幅 = screen::pixelsToTwipsX(width());
  // The 15 twips of slack, one pixel at 96 dpi, keep rounding between pixels and twips from
  // triggering the correction again and again.
  if (高 < 8500 - 15) {
    resize(width(), screen::twipsToPixelsY(8500));
    return;
  }
  const QRectF 印 = 配置値(Frm印刷), 詳 = 配置値(Frame1);
  if (高 - (印.height() + 詳.height() + 1000) > 1) {
    QRectF g = 配置値(MSHFlexGrid1);
    // At a height of 8775 the grid gets 8775 - (615 + 3825 + 1000) = 3335. From its top at 420 it
    // ends at 3755, where the detail frame starts; the print frame follows at 7580, and the close
    // button shares that frame's lower edge.
    g.setHeight(高 - (印.height() + 詳.height() + 1000));
    配置(MSHFlexGrid1, g);
    control_array::上端設定(Frame1, g.bottom());
    control_array::上端設定(Frm印刷, g.bottom() + 詳.height());
    QRectF c = 配置値(Comキャンセル);
    control_array::上端設定(Comキャンセル, g.bottom() + 詳.height() + 印.height() - c.height());
  }
  // Width is held between 12150 and 13800 unless the window is maximized, where resizing would
  // work against that state.
  if (!isMaximized() && (幅 < 12150 - 15 || 幅 > 13800 + 15)) {
    resize(screen::twipsToPixelsX(幅 < 12150 ? 12150 : 13800), height());
    return;
  }
  if (幅 > 4000) {
    QRectF g = 配置値(MSHFlexGrid1);
    // At a width of 12150 the grid is 8150 wide and ends at 8300, so the right-hand panels start
    // at 8400. The list and phrase panels move together, though one of them is hidden, so that
    // switching needs no new layout.
    g.setWidth(幅 - 4000);
    配置(MSHFlexGrid1, g);
    for (QWidget* w : std::initializer_list<QWidget*>{Frm表示項目指定, List1, Frm語句指定}) {
      QRectF r = 配置値(w);
      r.moveLeft(g.right() + 100);
      配置(w, r);
    }
  }
}

// Accepting and rejecting both pass through here, which makes it the one place to store the
// window's position. The close goes on whatever 障害表示 returns.
void ActivityScreen::done(int r) {
  障害表示(this, [&] { フォーム位置保存(this); });
  QDialog::done(r);
}
