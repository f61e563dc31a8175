/*
 * Shows one product's stock ledger in a grid of labels and sends it to the printer. Choosing a
 * product fills the heading labels and the unit-price list, and 選択() later reads the choice back
 * from those labels, so they are the screen's state and not mere display. A run copies the choice,
 * the months and the last column into 実行_, has 画面作成 fill 行_, sets the scroll range and lets 表示
 * paint the part in view. Scrolling only repaints from 行_, while a change of product, price, month
 * or last column builds the rows again. Printing skips 行_ and works from the labels.
 */
#include "stock/ui/product_ledger_screen.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyledItemDelegate>
#include <cmath>

#include "books/ui/journal_reopen.h"
#include "common/byte_width.h"
#include "common/dates.h"
#include "common/eras.h"
#include "common/globals.h"
#include "common/month_areas.h"
#include "common/lookups.h"
#include "common/product_search.h"
#include "common/ui/month_list_boxes.h"
#include "common/ui/product_search_keys.h"
#include "common/ui/screen_registry.h"
#include "common/ui/window_placement_ui.h"
#include "masters/ui/product_picker_screen.h"
#include "platform/beep.h"
#include "platform/event_pump.h"
#include "platform/format.h"
#include "platform/msgbox.h"
#include "platform/screen.h"
#include "platform/ui/control_array.h"
#include "platform/ui/wheel_scroll.h"
#include "common/ui/fault_notice.h"

using namespace product_ledger;
using control_array::配置;

// Asked by 日付クリック before a journal is opened: an answer of 1 stops it, and with no function set
// the click goes ahead.
std::function<int16_t(QString&)> ProductLedgerScreen::処理実行中点検;

namespace {

// The unit-price entries are blank-padded to line up in a fixed pitch; the
// box's proportional font shows them with the padding left out, so price
// and product code fit. The entries themselves keep their text.
class 単価欄表示 : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  QString displayText(const QVariant& value, const QLocale& locale) const override {
    // simplified() also squeezes runs of blanks inside the text to one. List1_Click cuts the
    // product code from the item's own text, which this leaves alone.
    return QStyledItemDelegate::displayText(value, locale).simplified();
  }
};

constexpr double 行高 = 240;
// Twips, like 行高. The first eight columns add up to 9270 and fit the 9330 of 一覧枠; the ninth is
// never made visible.
const double 列幅[9] = {1170, 2340, 720, 990, 1170, 1350, 360, 1170, 1170};

QColor 色(int r, int g, int b) { return QColor(r, g, b); }

QPushButton* ボタン(QWidget* 親, const char* 名, const QString& 文字, const QString& 説明, QRectF 位置) {
  auto* b = new QPushButton(文字, 親);
  b->setObjectName(QString::fromUtf8(名));
  b->setToolTip(説明);
  配置(b, 位置);
  return b;
}

}  // namespace

// How much lower than the form the headings' strip and the list stand:
// our face's 18-point letters are taller than the form's room above it.
constexpr double 題の下げ = 90;

// Builds the widgets and connects them first, then fills the month boxes and paints an empty grid.
// The month boxes report through activated, which Qt sends only for a user's choice, so setting
// their indexes here starts no run.
ProductLedgerScreen::ProductLedgerScreen(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("商品出納帳"));
  setWindowTitle(QStringLiteral("商品出納帳"));
  setProperty("MDI子", true);
  setProperty("help", 36);
  control_array::背景設定(this, 色(192, 255, 192));
  resize(screen::twipsToPixelsX(12450), screen::twipsToPixelsY(int(7800 + 題の下げ)));

  Lblタイトル名 = new QLabel(QStringLiteral("商品出納帳"), this);
  Lblタイトル名->setObjectName(QStringLiteral("Lblタイトル名"));
  QFont 題 = Lblタイトル名->font();
  題.setPointSize(18);
  題.setBold(true);
  Lblタイトル名->setFont(題);
  配置(Lblタイトル名, {195, 30, 2220, 360});
  {
    // Our heading face draws its bold letters a pixel above its ascent and
    // taller than the box drawn for them: the box starts with the tops of
    // the letters and is as tall as they are, a little below the window's
    // top; the strip and the list stand lower by as much, clear of it.
    const QFontMetrics fm(題);
    // The rectangle is measured from the baseline, so its top is negative. With a top of -25, an
    // ascent of 24 and a bottom of 2, 上 is 1 and the height is 1 + 24 + 2 + 1 = 28, just the pixel
    // rows from -25 to 2.
    const QRect 字 = fm.tightBoundingRect(Lblタイトル名->text());
    const int 上 = std::max(0, -字.top() - fm.ascent());
    Lblタイトル名->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Lblタイトル名->setContentsMargins(0, 上, 0, 0);
    Lblタイトル名->resize(Lblタイトル名->width(), 上 + fm.ascent() + 字.bottom() + 1);
  }
  auto 選択欄 = [this](const char* 名, QRectF r) {
    auto* l = new QLabel(this);
    l->setObjectName(QString::fromUtf8(名));
    配置(l, r);
    return l;
  };
  Lbl商品ID = 選択欄("Lbl商品ID", {2490, 30, 780, 300});
  Lbl品種名 = 選択欄("Lbl品種名", {3285, 30, 1230, 300});
  Lbl商品名 = 選択欄("Lbl商品名", {4500, 30, 3855, 300});
  Lbl管理有無 = 選択欄("Lbl管理有無", {8415, 75, 1350, 225});

  QFont 等幅(QStringLiteral("ＭＳ ゴシック"));
  等幅.setPointSize(9);
  Pictureトップ = new QLabel(this);
  Pictureトップ->setObjectName(QStringLiteral("Pictureトップ"));
  Pictureトップ->setFont(等幅);
  control_array::背景設定(Pictureトップ, 色(224, 255, 224));
  配置(Pictureトップ, {195, 345 + 題の下げ, 9330, 240});
  // The strip is created after the title and would be stacked over it; raising the title keeps its
  // letters whole where the two boxes meet.
  Lblタイトル名->raise();

  一覧枠 = new QWidget(this);
  一覧枠->setObjectName(QStringLiteral("一覧枠"));
  control_array::背景設定(一覧枠, 色(240, 255, 240));
  配置(一覧枠, {210, 585 + 題の下げ, 9330, 7155});
  VScroll1 = new QScrollBar(Qt::Vertical, this);
  VScroll1->setObjectName(QStringLiteral("VScroll1"));
  配置(VScroll1, {9510, 330 + 題の下げ, 255, 7410});

  // The 60 visible rows, nine label arrays; element 0 is the hidden template.
  double 左 = 0;
  for (int k = 0; k < 9; ++k) {
    auto* 原型 = new QLabel(一覧枠);
    原型->setObjectName(QStringLiteral("Lbl_%1").arg(k));
    原型->setFont(等幅);
    // Without this the Window colour that 表示 puts in the palette would not be painted, and the row
    // shading would be lost.
    原型->setAutoFillBackground(true);
    原型->setAlignment((k >= 2 && k <= 5 ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
    配置(原型, {左, 0, 列幅[k], 行高});
    原型->hide();
    Lbl_[k] = new LabelArray(原型, this);
    // Sixty rows of 240 twips are taller than the frame's 7155; as children of 一覧枠 the surplus
    // rows are clipped at its edge.
    for (int i = 1; i <= 60; ++i) {
      QLabel* l = Lbl_[k]->Load(i);
      control_array::上端設定(l, (i - 1) * 行高);
      // Column 8 holds the number behind the row. 表示 fills it like the others, but 日付クリック takes
      // the number from 行_, so the label can stay hidden.
      l->setVisible(k != 8);
    }
    左 += 列幅[k];
  }
  Lbl_[0]->operator[](1)->setToolTip(QStringLiteral("日付を クリックすると データ入力画面に 戻って 入力し直しが 出来ます"));
  // i is the label's place in the window, counted from 1, not the row of the ledger; 日付クリック adds
  // the scroll position.
  connect(Lbl_[0], &LabelArray::clicked, this, [this](int i) { 障害表示(this, [&] { 日付クリック(i); }); });

  Frm操作枠 = new QWidget(this);
  Frm操作枠->setObjectName(QStringLiteral("Frm操作枠"));
  配置(Frm操作枠, {9990, 30, 2355, 7605});
  auto* 検索枠 = new QGroupBox(QStringLiteral("商品選択"), Frm操作枠);
  商品選択枠 = 検索枠;
  配置(検索枠, {60, 150, 2025, 1290});
  TXT商品指定 = new QLineEdit(検索枠);
  TXT商品指定->setObjectName(QStringLiteral("TXT商品指定"));
  TXT商品指定->setToolTip(QStringLiteral("抽出する商品を入力 (操作記号　?  *  ^  \\  #  $  &  ! も　使えます)"));
  配置(TXT商品指定, {135, 285, 1695, 375});
  // The filter sees the keys before the edit box does, which lets eventFilter take Enter and the
  // function keys for the product search.
  TXT商品指定->installEventFilter(this);
  Com商品参照 = ボタン(検索枠, "Com商品参照", "商品参照", "商品一覧を　表示します", {135, 750, 1695, 390});

  Frame次頁 = new QWidget(Frm操作枠);
  Frame次頁->setObjectName(QStringLiteral("Frame次頁"));
  配置(Frame次頁, {60, 1395, 2025, 495});
  Com続き表示 = ボタン(Frame次頁, "Com続き表示", "▼", "一度に表示出来なかった時に次の頁を画面表示します",
                   {285, 150, 345, 285});
  auto* 次 = new QLabel(QStringLiteral("次ページ"), Frame次頁);
  配置(次, {700, 150, 1000, 285});
  Frame次頁->hide();

  auto* 表示枠 = new QGroupBox(QStringLiteral("表示指定"), Frm操作枠);
  配置(表示枠, {60, 2235, 2025, 3285});
  Combo開始年月 = new QComboBox(表示枠);
  Combo開始年月->setObjectName(QStringLiteral("Combo開始年月"));
  Combo開始年月->setEditable(true);
  Combo開始年月->setToolTip(QStringLiteral("出納帳の 開始月を 設定します"));
  // Wider than drawn: in our font the era month runs past 1350 twips and the
  // box would scroll its era letter half out of view.
  配置(Combo開始年月, {495, 195, 1470, 300});
  Combo終了年月 = new QComboBox(表示枠);
  Combo終了年月->setObjectName(QStringLiteral("Combo終了年月"));
  Combo終了年月->setEditable(true);
  Combo終了年月->setToolTip(QStringLiteral("出納帳の 終了月を 設定します"));
  配置(Combo終了年月, {495, 525, 1470, 300});
  for (auto [t, y] : {std::pair{"開始", 195}, std::pair{"終了", 525}}) {
    auto* l = new QLabel(QString::fromUtf8(t), 表示枠);
    配置(l, {60, double(y), 420, 300});
  }
  List1 = new QListWidget(表示枠);
  List1->setObjectName(QStringLiteral("List1"));
  List1->setToolTip(QStringLiteral("仕入単価が複数有る場合 単価を特定して 出納帳を 表示できます"));
  // as wide as the month boxes above it
  配置(List1, {495, 915, 1470, 1140});
  List1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  List1->setItemDelegate(new 単価欄表示(List1));
  // The list's own font is kept because 単価一覧設定 shrinks the font in use; each new list must start
  // again from the full size.
  単価欄字体_ = List1->font();
  auto 選択肢 = [&](const char* 名, const char* 文字, const char* 説明, double 上) {
    auto* o = new QRadioButton(QString::fromUtf8(文字), 表示枠);
    o->setObjectName(QString::fromUtf8(名));
    o->setToolTip(QString::fromUtf8(説明));
    配置(o, {195, 上, 1380, 225});
    return o;
  };
  Option販売価格 = 選択肢("Option販売価格", "　販売価格", "出納帳の 最右列が 販売価格で 表示されます", 2235);
  Option伝票番号 = 選択肢("Option伝票番号", "　伝票番号", "出納帳の 最右列が 伝票番号で 表示されます", 2572);
  Optionメモ = 選択肢("Optionメモ", "　メ  モ", "出納帳の 最右列に 商品メモを 表示します", 2910);
  Option販売価格->setChecked(true);

  Com印刷 = ボタン(Frm操作枠, "Com印刷", "印　　刷", "表示されている商品の 出納帳を  印刷します", {225, 5610, 1695, 435});
  Com全商品分印刷 = ボタン(Frm操作枠, "Com全商品分印刷", "全頁印刷 ( 今月分 )",
                      "今月 入出庫が有った商品の 出納帳を  印刷します", {225, 6090, 1695, 405});
  Checkライン表示 = new QCheckBox(QStringLiteral("ライン表示"), Frm操作枠);
  Checkライン表示->setObjectName(QStringLiteral("Checkライン表示"));
  Checkライン表示->setChecked(true);
  配置(Checkライン表示, {225, 6615, 1695, 255});
  Comキャンセル = ボタン(Frm操作枠, "Comキャンセル", "閉じる", {}, {225, 6990, 1695, 510});
  Comキャンセル->setShortcut(Qt::Key_Escape);

  connect(Com商品参照, &QPushButton::clicked, this, [this] { 障害表示(this, [&] { Com商品参照_Click(); }); });
  connect(Com続き表示, &QPushButton::clicked, this, [this] { 障害表示(this, [&] { Com続き表示_Click(); }); });
  connect(Com印刷, &QPushButton::clicked, this, [this] { 障害表示(this, [&] { Com印刷_Click(); }); });
  connect(Com全商品分印刷, &QPushButton::clicked, this, [this] { 障害表示(this, [&] { Com全商品分印刷_Click(); }); });
  connect(Comキャンセル, &QPushButton::clicked, this, [this] { close(); });
  connect(List1, &QListWidget::itemClicked, this, [this] { 障害表示(this, [&] { List1_Click(); }); });
  // The shading is chosen while painting, so a repaint from the same scroll position is enough and
  // the rows are not built again.
  connect(Checkライン表示, &QCheckBox::toggled, this, [this] { 障害表示(this, [&] { 表示(VScroll1->value()); }); });
  wheel_scroll::棒に渡す(一覧枠, VScroll1);
  // valueChanged comes only when the value really changes. Code that replaces 行_ must therefore
  // call 表示 itself, since the bar may already stand at the wanted place.
  connect(VScroll1, &QScrollBar::valueChanged, this, [this](int v) { 障害表示(this, [&] { 表示(v); }); });
  for (QRadioButton* o : {Option販売価格, Option伝票番号, Optionメモ})
    connect(o, &QRadioButton::clicked, this, [this] {
      if (!商品選択中()) return;
      // The last column is part of the built rows, so they are made anew. The scroll position is
      // noted first and put back, capped at the new maximum in case there are fewer rows.
      const int v = VScroll1->value();
      商品出納帳_出力実行スタート(年月(Combo開始年月), 年月(Combo終了年月), "画面");
      VScroll1->setValue(std::min(v, VScroll1->maximum()));
    });
  for (QComboBox* c : {Combo開始年月, Combo終了年月})
    connect(c, &QComboBox::activated, this, [this, c] {
      if (連動中_) return;
      範囲調整(c);
      if (商品選択中()) 先頭から実行();
    });

  // The printer keeps size 10 while the screen is open.
  元フォントサイズ_ = printing::Printer().FontSize;
  printing::Printer().FontSize = 10;
  // This month is kept as long as the screen lives: both kinds of printing use it, even after 再表示
  // has filled the month boxes again.
  開始時最新_ = 最新処理年月確認();
  処理年月リスト作成(最新処理年月, Combo開始年月);
  処理年月リスト作成(最新処理年月, Combo終了年月);
  // With no month in the list the latest one is entered by hand, so that the index settings below
  // have an entry to select.
  if (Combo開始年月->count() == 0) {
    Combo開始年月->addItem(FUN年月和暦表示(最新処理年月));
    Combo終了年月->addItem(FUN年月和暦表示(最新処理年月));
  }
  Combo開始年月->setCurrentIndex(0);
  Combo終了年月->setCurrentIndex(Combo終了年月->count() - 1);
  VScroll1->setRange(0, 0);
  見出し表示();
  // 行_ is still empty, so this clears all sixty rows to blank white labels.
  表示(0);
  // Never narrower than the area its buttons stand in.
  フォーム位置復元(this, 12450, 0);
}

ProductLedgerScreen::~ProductLedgerScreen() = default;

void ProductLedgerScreen::closeEvent(QCloseEvent* e) {
  // Undoes the size 10 set by the constructor, whichever way the window is closed; the close
  // button and Escape also arrive here through close().
  printing::Printer().FontSize = 元フォントサイズ_;
  フォーム位置保存(this);
  e->accept();
}

// Enter or F9 in the product box opens the product search, and Shift with F1 to F7 goes to 検索記号設定.
// Returning true keeps these keys from the edit box; other keys pass on as usual.
bool ProductLedgerScreen::eventFilter(QObject* o, QEvent* e) {
  if (o == TXT商品指定 && e->type() == QEvent::KeyPress) {
    auto* k = static_cast<QKeyEvent*>(e);
    if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter || k->key() == Qt::Key_F9) {
      Com商品参照_Click();
      return true;
    }
    // The range test relies on Qt numbering its function keys in unbroken order.
    if ((k->modifiers() & Qt::ShiftModifier) && k->key() >= Qt::Key_F1 && k->key() <= Qt::Key_F7) {
      int16_t code = 機能キーコード(k->key());
      検索記号設定(TXT商品指定, code);
      return true;
    }
  }
  return QWidget::eventFilter(o, e);
}

QString ProductLedgerScreen::年月(QComboBox* c) const { return FUN日付変換(c->currentText(), "yyyymm", 日付エラー文); }

// The name label decides, not the ID: Lbl商品ID may be blank while a product with several unit
// prices is shown.
bool ProductLedgerScreen::商品選択中() const { return !Lbl商品名->text().trimmed().isEmpty(); }

// Reads the choice back from the heading labels. The class ID is looked up from its displayed
// name, and the managed flag depends on the exact caption "管理商品", so a caption changed where it is
// written must be changed here too.
出納帳選択 ProductLedgerScreen::選択() const {
  return {Lbl商品ID->text(), FUN分類1ID取得(Lbl品種名->text()), Lbl商品名->text(),
          Lbl管理有無->text() == QStringLiteral("管理商品") ? 1 : 0};
}

最終列 ProductLedgerScreen::最終列選択() const {
  if (Option伝票番号->isChecked()) return 最終列::伝票番号;
  if (Optionメモ->isChecked()) return 最終列::メモ;
  return 最終列::販売価格;
}

void ProductLedgerScreen::見出し表示() {
  // The number beside each heading is its place for 桁揃え. The sale price heading goes to 94, the
  // two others to 90, so this must run again when the last column changes.
  const 最終列 列 = 最終列選択();
  Pictureトップ->setText(桁揃え({{3, "年 月 日"},
                                 {15, "摘     要"},
                                 {42, "入庫数"},
                                 {54, "出庫数"},
                                 {69, "残数"},
                                 {79, "仕入単価"},
                                 {列 == 最終列::販売価格 ? 94 : 90,
                                  列 == 最終列::販売価格   ? "販売価格"
                                  : 列 == 最終列::伝票番号 ? "伝票番号"
                                                           : " メ  モ "}}));
}

// The start month later than the end month moves the other one along.
void ProductLedgerScreen::範囲調整(QComboBox* 動いた) {
  // Months come as yyyymm text, which sorts in date order: "202312" is before "202401". A month
  // that cannot be read gives "ER" and leaves both boxes as they are.
  const QString s = 年月(Combo開始年月), e = 年月(Combo終了年月);
  if (s == "ER" || e == "ER" || s <= e) return;
  // The box just moved wins. With 202405 chosen as start and 202403 as end, the end becomes
  // 202405; had the end been moved, the start would become 202403.
  QComboBox* 他 = 動いた == Combo開始年月 ? Combo終了年月 : Combo開始年月;
  連動中_ = true;
  他->setCurrentText(動いた->currentText());
  連動中_ = false;
}

// Fills the headings and the price list for one product. An unknown ID beeps, returns false and
// leaves them untouched. Lbl商品ID is not set here: the callers do that afterwards, and one of them
// needs the new price list for it.
bool ProductLedgerScreen::商品読込み(const QString& 商品ID) {
  db::Query q(共通接続, "SELECT 商品ID, 品名, 分類1ID, 管理 FROM MT_商品 WHERE 商品ID = ?", {商品ID});
  if (!q.next()) {
    beep::鳴らす();
    return false;
  }
  const QString 品名 = q.text(1), 分類1ID = q.text(2);
  const int 管理 = q.value(3).toInt() == 1 ? 1 : 0;
  Lbl品種名->setText(FUN分類1名取得(分類1ID));
  Lbl商品名->setText(品名);
  Lbl管理有無->setText(管理 == 1 ? "管理商品" : "管理外の商品");
  単価一覧設定(仕入単価一覧(分類1ID, 品名, 管理));
  return true;
}

// Opens the ledger for a product named by another screen, up to the current processing month. The
// product search and the print-all button are hidden, and the ID is left blank so that the run
// goes by class, name and managed flag. An unknown product returns before show().
void ProductLedgerScreen::リンク先からの出納帳出力(const QString& 商品ID) {
  Combo開始年月->setCurrentIndex(0);
  Combo終了年月->setCurrentText(FUN年月和暦表示(現在処理年月));
  if (!商品読込み(商品ID)) return;
  Lbl商品ID->clear();
  商品選択枠->hide();
  Com全商品分印刷->hide();
  show();
  raise();
  activateWindow();
  先頭から実行();
}

void ProductLedgerScreen::一商品の出納帳出力(const QString& 商品ID) {
  Combo開始年月->setCurrentIndex(0);
  Combo終了年月->setCurrentIndex(Combo終了年月->count() - 1);
  if (!商品読込み(商品ID)) return;
  // With more than one unit price the ID stays blank and the ledger is not tied to one product
  // code; a click in List1 can narrow it. A single entry uses the ID itself.
  Lbl商品ID->setText(List1->count() > 1 ? QStringLiteral("  ") : 商品ID);
  先頭から実行();
}

void ProductLedgerScreen::再表示(const QString&) {
  事象::描画処理();
  // Filling the lists again can lose the selected months, so their texts are saved before and put
  // back after.
  const QString s = Combo開始年月->currentText(), e = Combo終了年月->currentText();
  処理年月リスト作成(最新処理年月確認(), Combo開始年月);
  処理年月リスト作成(最新処理年月確認(), Combo終了年月);
  Combo開始年月->setCurrentText(s);
  Combo終了年月->setCurrentText(e);
  if (商品選択中()) 先頭から実行();
}

void ProductLedgerScreen::先頭から実行() {
  // Done before the run, because the run paints from whatever position the bar then has.
  VScroll1->setValue(0);
  商品出納帳_出力実行スタート(年月(Combo開始年月), 年月(Combo終了年月), "画面");
}

void ProductLedgerScreen::商品出納帳_出力実行スタート(const QString& 開始年月, const QString& 終了年月,
                                                   const QString& 出力先) {
  if (出力先 == QStringLiteral("印刷")) {
    印刷実行(開始年月, 終了年月);
    return;
  }
  // A fresh 実行_ drops the continuation of the former run. The choice is stored in it so that
  // Com続き表示_Click can go on with the same product, months and column even if the boxes have been
  // changed since.
  実行_ = 画面実行{};
  実行_.選択 = 選択();
  実行_.開始年月 = 開始年月;
  実行_.終了年月 = 終了年月;
  実行_.列 = 最終列選択();
  行_ = 画面作成(実行_, false);
  見出し表示();
  // The range must fit the new rows before the bar's value is read for painting, as a shorter
  // ledger may pull the value back.
  巻取り設定();
  表示(VScroll1->value());
  Frame次頁->setVisible(実行_.続きあり);
}

void ProductLedgerScreen::Com続き表示_Click() {
  if (!実行_.続きあり) return;
  行_ = 画面作成(実行_, true);
  巻取り設定();
  // If the bar is already at 0 this sends no signal, so the next page is painted by the direct
  // call that follows.
  VScroll1->setValue(0);
  表示(0);
  Frame次頁->setVisible(実行_.続きあり);
}

void ProductLedgerScreen::巻取り設定() {
  const double 枠高 = control_array::配置値(一覧枠).height();
  // Row 0 of 行_ is never shown, so size() - 1 rows count. The frame holds 7155 / 240 = 29.8 rows:
  // 30 rows give 30 + 0.5 - 29.8 = 0.7, rounded to 1, so the cut-off last row can be scrolled into
  // full view; 29 rows give a negative value and stay at 0.
  const int 最大 = int(std::lround(double(行_.size() - 1) + 0.5 - 枠高 / 行高));
  VScroll1->setRange(0, std::max(0, 最大));
  wheel_scroll::頁を合わせる(VScroll1, 枠高 / 行高);
}

void ProductLedgerScreen::表示(int 先頭行) {
  const bool 網 = Checkライン表示->isChecked();
  for (int n = 1; n <= 60; ++n) {
    // At scroll position 0 the first label shows 行_[1]. Positions past the end get an empty row,
    // which wipes what the label showed before.
    const size_t 行 = size_t(先頭行 + n);
    const bool 有 = 行 < 行_.size();
    const 出納帳行 r = 有 ? 行_[行] : 出納帳行{};
    for (int k = 0; k < 9; ++k) {
      QLabel* l = (*Lbl_[k])[n];
      QString t = r.欄[k];
      // Columns 0, 7 and 8 keep their blanks as built; the others are trimmed because the label's
      // alignment places them. Column 2 is right-aligned and gets one blank back as a gap from the
      // next column.
      if (k != 0 && k != 7 && k != 8) t = t.trimmed();
      if (k == 2) t += u' ';
      l->setText(t);
      QPalette p = l->palette();
      // The blue is display only: whether a click opens a journal is decided by the number in
      // 欄[8], not by 日付区分.
      p.setColor(QPalette::WindowText, k == 0 && 有 && r.日付区分 == 0 ? QColor(Qt::blue) : QColor(Qt::black));
      p.setColor(QPalette::Window, 有 && r.網掛 == 0 && 網 ? QColor(224, 255, 224) : QColor(Qt::white));
      l->setPalette(p);
    }
  }
}

void ProductLedgerScreen::日付クリック(int n) {
  const size_t 行 = size_t(VScroll1->value() + n);
  const QString 番号 = 行 < 行_.size() ? 行_[行].欄[8].trimmed() : QString();
  double v = 0;
  // Blank, non-numeric and small numbers only beep. Of the rest, 1234567 is turned away by the
  // next test and 12345678 goes on to the entry screen.
  if (!vb::IsNumeric(番号, &v) || v < 10000) {
    beep::鳴らす();
    return;
  }
  // The opening journals of the first month area have no entry screen.
  if (v < 10000000) {
    beep::鳴らす();
    return;
  }
  QString 処理名 = QStringLiteral("商品の入出庫訂正");
  if (処理実行中点検 && 処理実行中点検(処理名) == 1) return;
  仕訳修正画面呼出し(番号, QStringLiteral("修正入力1"));
}

void ProductLedgerScreen::単価一覧設定(const QStringList& 一覧) {
  List1->clear();
  List1->setFont(単価欄字体_);
  List1->addItems(一覧);
  // The price and the product code of an entry both show: the font goes
  // down from the box's own, no smaller than 6 points, and the box never
  // scrolls sideways.
  const QAbstractItemView* v = List1;
  const int 枠 = 2 * List1->frameWidth();
  // Pixels here, unlike the file's own 行高 in twips. An empty list has no row to measure and Qt
  // answers -1, hence the floor of 1.
  const int 行高 = std::max(1, v->sizeHintForRow(0));
  // Whether a scroll bar will appear is worked out from the row count at full font size, and its
  // width is taken off the room for the text.
  const bool 縦棒 = List1->count() * 行高 > List1->height() - 枠;
  const int 幅 = List1->width() - 枠 - (縦棒 ? List1->style()->pixelMetric(QStyle::PM_ScrollBarExtent) : 0);
  QFont f = 単価欄字体_;
  // The width is measured through the delegate, so it is that of the text without padding. From 9
  // points the font goes 8.75, 8.5 and so on, and stops at 6 even if the text is still too wide.
  while (v->sizeHintForColumn(0) > 幅 && f.pointSizeF() - 0.25 >= 6) {
    f.setPointSizeF(f.pointSizeF() - 0.25);
    List1->setFont(f);
  }
}

void ProductLedgerScreen::List1_Click() {
  QListWidgetItem* it = List1->currentItem();
  if (!it || it->text().trimmed().isEmpty()) return;
  // The last six characters are taken as the product code: an entry ending in "000123" selects
  // that ID. If they are not numeric the ID becomes a blank and the ledger covers the product
  // without a single code.
  const QString 末尾 = it->text().right(6);
  Lbl商品ID->setText(vb::IsNumeric(末尾) ? 末尾 : QStringLiteral(" "));
  先頭から実行();
}

void ProductLedgerScreen::Com商品参照_Click() {
  QString 文字 = TXT商品指定->text();
  const QString 列 = 商品検索SQL作成(文字);
  QWidget* w = screen_registry::作成(QStringLiteral("商品選択_全"), this);
  QString ID;
  // If the created screen is not a ProductPicker the cast gives null, ID stays empty and the
  // ledger shown is left as it was, just as when the picker returns no ID.
  if (auto* p = qobject_cast<ProductPicker*>(w)) ID = p->fun出納帳用選択(列, 文字, 現在処理年月);
  if (!ID.isEmpty()) 一商品の出納帳出力(ID);
  TXT商品指定->setFocus();
  TXT商品指定->end(false);
}

void ProductLedgerScreen::印刷実行(const QString& 開始年月, const QString& 終了年月) {
  Frame次頁->hide();
  // Printing ends the paged display: with the flag cleared, Com続き表示_Click returns at once until a
  // new screen run sets it.
  実行_.続きあり = false;
  try {
    出納帳印刷(printing::Printer(), 選択(), 開始年月, 終了年月, 最終列選択(),
              {Lbl品種名->text(), Lbl管理有無->text(), 開始時最新_});
  } catch (const printing::印刷エラー& e) {
    // The unfinished document is dropped before the message is shown. As the error ends here,
    // Com全商品分印刷_Click carries on with its next group.
    printing::Printer().KillDoc();
    msgbox::MsgBox(e.案内(), msgbox::vbCritical, {}, e.text());
  }
}

void ProductLedgerScreen::Com印刷_Click() {
  if (Lbl商品名->text().trimmed().isEmpty()) {
    msgbox::MsgBox(QStringLiteral("先に商品を指定して下さい"), msgbox::vbExclamation);
    return;
  }
  if (msgbox::MsgBox(Lbl商品名->text().trimmed() + "の 出納帳を印刷します", msgbox::vbExclamation | msgbox::vbYesNo) ==
      msgbox::vbNo)
    return;
  印刷実行(年月(Combo開始年月), 年月(Combo終了年月));
}

void ProductLedgerScreen::Com全商品分印刷_Click() {
  const QString 月 = FUN年月和暦表示(開始時最新_);
  // The boxes are set before the question because its text quotes the start box.
  Combo開始年月->setCurrentText(月);
  Combo終了年月->setCurrentText(月);
  const auto 群 = 入出庫有り同名群(開始時最新_);
  if (msgbox::MsgBox("[ " + Combo開始年月->currentText() + " ]に入出庫が 有った\r\r商品出納帳を全頁印刷します\r\r頁数 [ 約 " +
                         QString::number(群.size()) + "頁 ] です",
                     msgbox::vbExclamation | msgbox::vbYesNo) == msgbox::vbNo)
    return;
  Frame次頁->hide();
  // Each group is written into the headings first, since 印刷実行 takes the product from them through
  // 選択(). A group of one product prints under its ID; a larger one gets blanks and is printed by
  // class, name and managed flag.
  for (const 同名群& g : 群) {
    単価一覧設定(仕入単価一覧(g.分類1ID, g.品名, g.管理));
    Lbl商品ID->setText(g.件数 == 1 ? g.商品ID : QStringLiteral("  "));
    Lbl品種名->setText(FUN分類1名取得(g.分類1ID));
    Lbl商品名->setText(g.品名);
    Lbl管理有無->setText(g.管理 == 1 ? "管理商品" : "管理外の商品");
    印刷実行(開始時最新_, 開始時最新_);
  }
}
