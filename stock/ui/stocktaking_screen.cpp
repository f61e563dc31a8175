/*
 * Runs two windows over one month's stock count: an adjustment sheet, where differences or real
 * counts are typed and then saved to the books, and a count sheet that is viewed and printed. The
 * adjustment sheet holds its lines in 表_, filled by 調整表作成 for the month 月_, and 表示 copies a slice
 * of them into a fixed grid. Leaving an entry box takes its text into 表_, records the count and
 * redraws; the save button later turns the differences into book entries and rebuilds the sheet.
 * The month has to be set first, by 棚卸手続き or by the first showing. Once something is committed, a
 * later failure is reported apart from it, and a sheet that cannot be redrawn closes.
 */
#include "stock/ui/stocktaking_screen.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QResizeEvent>
#include <QScrollBar>
#include <algorithm>
#include <cmath>

#include "books/journal_writer.h"
#include "books/retained_earnings.h"
#include "books/ui/old_month_guard_dialog.h"
#include "common/byte_width.h"
#include "common/dates.h"
#include "common/eras.h"
#include "common/globals.h"
#include "common/lookups.h"
#include "common/month_areas.h"
#include "common/product_search.h"
#include "common/ui/product_search_keys.h"
#include "common/ui/screen_registry.h"
#include "common/ui/wait_window.h"
#include "common/ui/window_placement_ui.h"
#include "masters/ui/product_master_screen.h"
#include "masters/ui/product_picker_screen.h"
#include "platform/beep.h"
#include "platform/db.h"
#include "platform/format.h"
#include "platform/msgbox.h"
#include "platform/printing.h"
#include "platform/screen.h"
#include "platform/ui/control_array.h"
#include "platform/ui/wheel_scroll.h"
#include "platform/ui/entry_select.h"
#include "common/ui/fault_notice.h"
#include "common/ui/input_mode.h"
#include "stock/ui/product_ledger_screen.h"

using namespace 棚卸し;
using control_array::配置;

// Held in a std::function, so another answer can be assigned in place of the message box.
// Com保存_Click goes on only when the result is 6, the value of Yes.
std::function<int(const QString& 本文)> StocktakingScreen::保存確認 = [](const QString& 本文) {
  beep::鳴らす();
  return msgbox::MsgBox(本文, msgbox::vbYesNo | msgbox::vbQuestion);
};

namespace {

// Both windows create this many grid rows once and refill them on scrolling. Rows count from 1, so
// index 0 of Lbl_ stays unused.
constexpr int 行数 = 60;
// The step after a stored change that redraws the sheet, as a message names it.
const QString 再表示手順 = QStringLiteral("調整表の 再表示");
constexpr double 桁 = 120, 行高 = 237;

// The parent p owns the button, and r is in twips relative to p.
QPushButton* ボタン(QWidget* p, const QString& 名, const QString& 題, const QString& 説明, QRectF r) {
  auto* b = new QPushButton(題, p);
  b->setObjectName(名);
  b->setToolTip(説明);
  配置(b, r);
  return b;
}

// The object name matters beyond styling: the constructor finds one of these labels again by it.
QLabel* 表示欄(QWidget* p, const QString& 名, QRectF r) {
  auto* l = new QLabel(p);
  l->setObjectName(名);
  配置(l, r);
  return l;
}

// Keeps only the first ten characters, the day, and drops a time behind them. An empty value gives
// an empty text without reaching the converter.
QString 和暦日(const QString& 日時) {
  QString e;
  return 日時.isEmpty() ? QString() : FUN日付変換(日時.left(10), "gee年 mm月 dd日", e);
}

}  // namespace

// ------------------------------------------------------------ 会計_在庫調整

StocktakingScreen::StocktakingScreen(QWidget* parent) : QWidget(parent, Qt::Window) {
  // The constructor builds every widget once and reads no sheet; the lines arrive later through
  // showEvent or 棚卸手続き. All positions are in twips.
  setObjectName("会計_在庫調整");
  setWindowTitle("棚卸し 作業");
  配置(this, {0, 0, 14400, 9000});
  auto* 題 = 表示欄(this, "Lbl題名", {120, 60, 3000, 400});
  題->setText("棚卸し 調整表");
  表示欄(this, "Lbl月度見出し", {3300, 60, 600, 300})->setText("月度");
  Lbl月度 = 表示欄(this, "Lbl月度", {3900, 60, 1800, 300});
  表示欄(this, "Lbl棚卸日時見出し", {5800, 60, 1100, 300})->setText("棚卸し日時");
  Lbl作成日付 = 表示欄(this, "Lbl作成日付", {6900, 60, 2200, 300});
  表示欄(this, "Lbl商品品目", {120, 420, 900, 300})->setText("商品品目");
  Lbl商品数 = 表示欄(this, "Lbl商品数", {1020, 420, 900, 300});
  表示欄(this, "Lbl違算品目", {2100, 420, 900, 300})->setText("違算品目");
  Lbl違算点数 = 表示欄(this, "Lbl違算点数", {3000, 420, 900, 300});
  表示欄(this, "Lbl違算額見出し", {4100, 420, 700, 300})->setText("違算額");
  Lbl違算額 = 表示欄(this, "Lbl違算額", {4800, 420, 1400, 300});
  Optionアイウエオ順 = new QRadioButton("アイウエオ順", this);
  Optionアイウエオ順->setObjectName("Optionアイウエオ順");
  Optionアイウエオ順->setToolTip("表を ｱｲｳｴｵ順に 表示します");
  Optionアイウエオ順->setChecked(true);
  配置(Optionアイウエオ順, {6400, 420, 1500, 300});
  Option仕入単価順 = new QRadioButton("仕入単価順", this);
  Option仕入単価順->setObjectName("Option仕入単価順");
  Option仕入単価順->setToolTip("表を 仕入単価順に 表示します");
  配置(Option仕入単価順, {7900, 420, 1500, 300});
  for (QRadioButton* o : {Optionアイウエオ順, Option仕入単価順})
    control_array::押下で動作(o, [this, o](Qt::MouseButton) {
      // Checked before the rebuild, because 調整表作成 reads the order from Optionアイウエオ順. The two
      // buttons share a parent, so Qt unchecks the other one.
      o->setChecked(true);
      調整表作成();
    }, false);

  QFont f("ＭＳ ゴシック");
  f.setPointSizeF(9);
  Picture3 = 表示欄(this, "Picture3", {0, 780, 12000, 260});
  Picture3->setFont(f);
  control_array::背景設定(Picture3, QColor(0xD0, 0xFF, 0xD0));
  Picture2 = new QWidget(this);
  Picture2->setObjectName("Picture2");
  配置(Picture2, {0, 1050, 11800, 行数 * 行高});
  VScroll1 = new QScrollBar(Qt::Vertical, this);
  VScroll1->setObjectName("VScroll1");
  配置(VScroll1, {11800, 1050, 250, 7000});
  // A starting range only; 最大値設定 replaces the maximum once the number of lines is known.
  VScroll1->setRange(0, 1000);
  VScroll1->setPageStep(10);
  VScroll1->setSingleStep(1);
  wheel_scroll::棒に渡す(Picture2, VScroll1);
  connect(VScroll1, &QScrollBar::valueChanged, this, [this](int v) { 障害表示(this, [&] { 表示(v); }); });
  ProgressBar1 = new QProgressBar(this);
  ProgressBar1->setObjectName("ProgressBar1");
  配置(ProgressBar1, {9500, 420, 2400, 250});

  // Columns: left and width in character cells.
  const double 左[8] = {0, 27.8, 37.6, 45.4, 56.2, 63.0, 69.8, 80.6};
  const double 幅[8] = {28, 10, 8, 11, 7, 7, 11, 0};
  for (int i = 1; i <= 行数; ++i)
    for (int k = 0; k < 8; ++k) {
      QWidget* w;
      const QString 名 = QString("Lbl_%1").arg(k);
      if (k == 4 || k == 5) {
        // Columns 4 (違算数) and 5 (実在数) are the entry boxes, and 箱 relies on exactly these two being
        // QLineEdit. The filter delivers their focus changes and the Return key to eventFilter.
        auto* e = control_array::要素作成<QLineEdit>(Picture2, 名, i);
        e->setAlignment(Qt::AlignRight);
        e->installEventFilter(this);
        entry_select::入ると全選択(e);
        w = e;
      } else {
        auto* l = control_array::要素作成<QLabel>(Picture2, 名, i);
        l->setAlignment(k == 0 ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignRight | Qt::AlignVCenter);
        l->setAutoFillBackground(true);
        // Of the labels only the name column is watched, since a click on a name opens the
        // product's ledger.
        if (k == 0) l->installEventFilter(this);
        w = l;
      }
      w->setFont(f);
      // The heights exceed the row step of 237, so a cell reaches 18 twips into the next row, and
      // 48 twips in columns 0 and 4. The stacking order set below decides which one is seen.
      配置(w, {左[k] * 桁, (i - 1) * 行高, 幅[k] * 桁, k == 0 || k == 4 ? 285.0 : 255.0});
      // The hidden column carries the line's 商品ID, which 商品出納帳出力 reads back from the clicked row.
      if (k == 7) w->hide();
      Lbl_[size_t(k)][size_t(i)] = w;
    }
  // Neighbouring cells overlap by 0.2 of a cell. A lower column lies in front
  // of the next one and a lower row in front of the row above it, so the
  // last digit of a right-aligned number is not covered by the next cell.
  for (int i = 行数; i >= 1; --i)
    for (int k = 0; k < 8; ++k) Lbl_[size_t(k)][size_t(i)]->lower();

  Frm操作枠 = new QWidget(this);
  Frm操作枠->setObjectName("Frm操作枠");
  配置(Frm操作枠, {12100, 0, 2300, 9000});
  Com保存 = ボタン(Frm操作枠, "Com保存", "保存", "表示されている 違算数と 違算金額を 総て 帳簿に 記録します",
                   {100, 200, 2000, 420});
  Com初期化 = ボタン(Frm操作枠, "Com初期化", "初期化", "入力した違算数、実在数を 共に クリアし 入力前の状態に戻します",
                     {100, 700, 2000, 420});
  Com棚卸表 = ボタン(Frm操作枠, "Com棚卸表", "棚卸表印刷", "棚卸表を印刷します", {100, 1200, 2000, 420});
  Com実在商品追加 = ボタン(Frm操作枠, "Com実在商品追加", "実在商品追加",
                           "実在するのに 帳簿上には 無い商品を 表に 追加します", {100, 1700, 2000, 420});
  表示欄(Frm操作枠, "Lbl伝票番号", {100, 2300, 2000, 260})->setText("伝票番号");
  Txt伝票番号 = new QLineEdit(Frm操作枠);
  Txt伝票番号->setObjectName("Txt伝票番号");
  Txt伝票番号->setToolTip("伝票の番号などを入力します。省いても差しつかえ有りません");
  Txt伝票番号->installEventFilter(this);
  配置(Txt伝票番号, {100, 2580, 2000, 300});
  Comキャンセル = ボタン(Frm操作枠, "Comキャンセル", "閉じる", {}, {100, 8000, 1500, 420});
  Comキャンセル->setShortcut(Qt::Key_Escape);
  表示欄(Frm操作枠, "LblESC", {1650, 8050, 500, 300})->setText("ESC");
  Picture1 = new QWidget(this);
  Picture1->setObjectName("Picture1");
  Picture1->hide();

  connect(Com保存, &QPushButton::clicked, this, [this] { 障害表示(this, [&] { Com保存_Click(); }); });
  connect(Comキャンセル, &QPushButton::clicked, this, [this] { close(); });
  connect(Com初期化, &QPushButton::clicked, this, [this] { 初期化(); });
  connect(Com実在商品追加, &QPushButton::clicked, this, [this] { 障害表示(this, [&] { Com実在商品追加_Click(); }); });
  // The clicked signal covers the left button, which prints; the filter catches the right button,
  // which shows the count sheet on screen instead.
  Com棚卸表->installEventFilter(this);
  connect(Com棚卸表, &QPushButton::clicked, this, [this] { 障害表示(this, [&] { Com棚卸表_Click(); }); });

  // The add panel.
  Picture4 = new QFrame(this);
  Picture4->setObjectName("Picture4");
  Picture4->setFrameShape(QFrame::Box);
  Picture4->setAutoFillBackground(true);
  配置(Picture4, {5000, 1500, 6800, 4200});
  表示欄(Picture4, "Lbl選択枠", {100, 60, 3000, 260})->setText("追加する商品選択");
  Txt追加商品 = new QLineEdit(Picture4);
  Txt追加商品->setObjectName("Txt追加商品");
  Txt追加商品->installEventFilter(this);
  配置(Txt追加商品, {100, 360, 3000, 300});
  Com商品参照 = ボタン(Picture4, "Com商品参照", "[F9]商品参照", "商品一覧を　表示します", {3200, 340, 1600, 340});
  Com商品の新規登録 = ボタン(Picture4, "Com商品の新規登録", "[F8] 新規登録", "新に 商品を 登録します", {4900, 340, 1700, 340});
  connect(Com商品参照, &QPushButton::clicked, this, [this] { 障害表示(this, [&] { Com商品参照_Click(); }); });
  control_array::押下で動作(Com商品の新規登録, [this](Qt::MouseButton) { 新規登録で選択(); });
  表示欄(Picture4, "Lbl対象枠", {100, 800, 3000, 260})->setText("追加対象商品");
  const char* 見出し[] = {"商品コード", "分類", "品名", "仕入単価", "数量"};
  for (int r = 0; r < 5; ++r) 表示欄(Picture4, QString("Lbl見出し%1").arg(r), {100, 1100.0 + r * 380, 1200, 300})->setText(見出し[r]);
  // Picks up the second heading from the loop above by its object name, because its text can be
  // replaced by 分類1見出し further down.
  Lbl品種見出し = Picture4->findChild<QLabel*>("Lbl見出し1");
  Lbl追加商品ID = 表示欄(Picture4, "Lbl追加商品ID", {1400, 1100, 2000, 300});
  Lbl品種 = 表示欄(Picture4, "Lbl品種", {1400, 1480, 3000, 300});
  Lbl品名 = 表示欄(Picture4, "Lbl品名", {1400, 1860, 5000, 300});
  Lbl仕入単価 = 表示欄(Picture4, "Lbl仕入単価", {1400, 2240, 2000, 300});
  Txt追加数 = new QLineEdit(Picture4);
  Txt追加数->setObjectName("Txt追加数");
  Txt追加数->installEventFilter(this);
  // Both boxes exist by now; Txt伝票番号 was made with the button frame, Txt追加数 just above.
  for (QLineEdit* e : {Txt伝票番号, Txt追加数}) 入力モード設定(e, 入力モード::オフ);
  entry_select::入ると全選択(Txt追加数);
  配置(Txt追加数, {1400, 2620, 1500, 300});
  Com追加商品確定 = ボタン(Picture4, "Com追加商品確定", "追加商品確定", "表示中の 商品を 表に 追加します", {3200, 3100, 1700, 420});
  Com追加キャンセル = ボタン(Picture4, "Com追加キャンセル", "キャンセル", {}, {5000, 3100, 1500, 420});
  表示欄(Picture4, "Lbl説明1", {100, 3100, 3000, 260})->setText("ここでは 実在するのに");
  表示欄(Picture4, "Lbl説明2", {100, 3400, 3000, 260})->setText("帳簿上には 無い商品を 表に 追加します");
  connect(Com追加商品確定, &QPushButton::clicked, this, [this] { 障害表示(this, [&] { Com追加商品確定_Click(); }); });
  connect(Com追加キャンセル, &QPushButton::clicked, this, [this] { 障害表示(this, [&] { Com追加キャンセル_Click(); }); });
  Picture4->hide();
  Lbl品種見出し->setText(分類1見出し.isEmpty() ? QStringLiteral("分類") : 分類1見出し);
  // As wide as the sheet and its scroll bar beside the button frame.
  フォーム位置復元(this, 14400, 0);
}

// Valid for columns 4 and 5 and rows 1 to 60 only: the cast is unchecked and the other columns
// hold labels.
QLineEdit* StocktakingScreen::箱(int 列, int i) const { return static_cast<QLineEdit*>(Lbl_[size_t(列)][size_t(i)]); }
// Reads the state left by the last 表示, which opens a box only where the line shown has 行種別 2.
bool StocktakingScreen::開いている(int 列, int i) const { return !箱(列, i)->isReadOnly(); }

// Loads the latest processing month on the first showing only. When 棚卸手続き has already chosen a
// month it has set the flag to 1, so this returns early and does not replace that month. After a
// failed load the flag is not set.
void StocktakingScreen::showEvent(QShowEvent* e) {
  QWidget::showEvent(e);
  if (初回表示済FLAG == 1) return;
  Comキャンセル->setFocus();
  待機中表示(0, "");
  const bool 読めた = 障害表示(this, [&] {
    月_ = FUN最新処理年月();
    Lbl月度->setText(FUN年月和暦表示(月_));
    調整表作成();
  });
  // Runs whether or not the load worked, so the wait message is gone before the window closes.
  待機終了();
  // A sheet that cannot be read now: the window says so and closes.
  if (!読めた) {
    開けずに閉じる(this);
    return;
  }
  初回表示済FLAG = 1;
}

void StocktakingScreen::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  // The rows area follows the window's height; the command frame and the
  // add panel keep to its right edge, so a window opened narrower than its
  // design still shows its buttons.
  const double 幅 = screen::pixelsToTwipsX(width()), 高 = screen::pixelsToTwipsY(height());
  // 1800 twips are kept for the parts above and below the rows. In a window no taller than that,
  // nothing would be left for them, so the old height stays.
  if (高 > 1800) {
    for (QWidget* w : {Picture2, static_cast<QWidget*>(VScroll1)}) {
      QRectF r = control_array::配置値(w);
      r.setHeight(高 - 1800);
      配置(w, r);
    }
    // The number of visible lines has changed with the height, and the scroll maximum depends on
    // it.
    最大値設定();
  }
  QRectF 枠 = control_array::配置値(Frm操作枠);
  配置(Frm操作枠, {幅 - 枠.width(), 枠.top(), 枠.width(), 高});
  // The sheet, its heading strip, its scroll bar and the progress bar stay
  // left of the button frame, so the buttons never cover them.
  const double 枠左 = 幅 - 枠.width() - 50;
  QRectF 棒 = control_array::配置値(VScroll1);
  QRectF 表 = control_array::配置値(Picture2);
  // With a width of 14400 the frame takes 2300, 枠左 is 12050 and the sheet keeps its full 11800.
  // With a width of 12000, 枠左 is 9650, the sheet shrinks to 9400 and the scroll bar of 250 ends
  // exactly at 9650.
  表.setWidth(std::min(11800.0, 枠左 - 棒.width()));
  配置(Picture2, 表);
  棒.moveLeft(表.right());
  配置(VScroll1, 棒);
  QRectF 見出し = control_array::配置値(Picture3);
  見出し.setWidth(std::min(12000.0, 枠左));
  配置(Picture3, 見出し);
  QRectF 進捗 = control_array::配置値(ProgressBar1);
  進捗.moveLeft(std::min(9500.0, 枠左 - 進捗.width()));
  配置(ProgressBar1, 進捗);
  QRectF 追加 = control_array::配置値(Picture4);
  追加.moveLeft(幅 - 追加.width() - 250);
  配置(Picture4, 追加);
}

// Clearing the flag makes the next plain showing load the latest month again instead of keeping
// the old sheet.
void StocktakingScreen::closeEvent(QCloseEvent* e) {
  フォーム位置保存(this);
  初回表示済FLAG = 0;
  QWidget::closeEvent(e);
}

// Opens the sheet for a given month. The flag is set before show(), since showEvent would
// otherwise load the latest month over this one. Data of months no longer needed are deleted
// before the sheet is built, and if either step fails the window closes without being shown.
void StocktakingScreen::棚卸手続き(const QString& 月) {
  初回表示済FLAG = 1;
  月_ = 月;
  Lbl月度->setText(FUN年月和暦表示(月));
  if (!障害表示(this, [&] {
        不用月度のデータ削除();
        調整表作成();
      })) {
    開けずに閉じる(this);
    return;
  }
  show();
  raise();
  activateWindow();
}

void StocktakingScreen::再表示(const QString&) {
  // Called by another screen after its own work is stored: a redraw that
  // fails is this screen's message, not the caller's failure. The sheet then
  // closes: showing the book from before that work, a save would store
  // differences the book no longer has.
  const bool 描けた = 障害表示(this, [&] {
    調整表作成();
    // The position was stored when a ledger was opened from here; the rebuilt sheet may have fewer
    // lines, so it is cut to the new maximum.
    if (VScroll1->maximum() < スクロール位置控え) スクロール位置控え = VScroll1->maximum();
    VScroll1->setValue(スクロール位置控え);
    // The slot on the scroll bar reports its own failures, so only this direct call lets a failed
    // drawing reach 描けた.
    表示(VScroll1->value());
  });
  if (!描けた) 開けずに閉じる(this);
}

void StocktakingScreen::最大値設定() {
  const double m = std::nearbyint(表_.表行数 - control_array::配置値(Picture2).height() / 240);
  VScroll1->setMaximum(m < 0 ? 0 : int(m));
  wheel_scroll::頁を合わせる(VScroll1, control_array::配置値(Picture2).height() / 240);
}

// Prepares the month's adjustment table, reads it into 表_ and draws from the top. Without a month
// it does nothing, so the order buttons have no effect before one is set. Errors pass to the
// caller.
void StocktakingScreen::調整表作成() {
  if (月_.isEmpty()) return;
  // 在庫調整テーブル新規作成 is also how 初期化 clears the entries, so a month that already has adjustment data
  // must take the other branch.
  if (FUN調整用データの有無(月_) == 0) 在庫調整テーブル新規作成(月_);
  else 在庫調整テーブル再作成(月_);
  ProgressBar1->setValue(0);
  Picture3->setText(桁揃え({{17, "品  名"}, {42, "単  価"}, {54, "帳簿数"}, {67, "金  額"},
                            {78, "違算数"}, {87, "実在数"}, {97, "違算金額"}}));
  const bool 有り = 調整表読込み(月_, Optionアイウエオ順->isChecked(), 表_, [this](int v, int m) {
    ProgressBar1->setMaximum(m);
    ProgressBar1->setValue(v);
  });
  if (!有り) {
    for (int i = 1; i <= 行数; ++i)
      for (int k = 0; k < 8; ++k) {
        // The cast gives null for the entry boxes of columns 4 and 5, which are cleared through 箱
        // instead.
        if (auto* l = qobject_cast<QLabel*>(Lbl_[size_t(k)][size_t(i)])) l->clear();
        else 箱(k, i)->clear();
      }
    return;
  }
  Lbl商品数->setText(表_.商品数);
  Lbl違算点数->setText(表_.違算点数);
  Lbl違算額->setText(表_.違算額);
  最大値設定();
  // Moving the bar can already trigger a drawing, and the raised flag keeps focus events during it
  // from being taken as entries.
  描画中_ = true;
  VScroll1->setValue(0);
  描画中_ = false;
  // Needed even after setValue(0): a bar that already stands at 0 emits no signal, and the new
  // lines would not appear.
  表示(0);
  Lbl作成日付->setText(和暦日(FUN棚卸日時(月_)));
}

void StocktakingScreen::表示(int32_t 先頭行) {
  // The former value is restored at the end rather than false, so a drawing started while a caller
  // holds the flag does not lower it too early.
  const bool 前 = 描画中_;
  描画中_ = true;
  for (int i = 1; i <= 行数; ++i) {
    const 調整表行& L = 表_.行参照(先頭行 + i);
    const QString 値[8] = {" " + L.表示名, L.単価, L.帳簿数, L.金額, L.違算数, L.実在数, vb::Format(L.違算金額, "#,#"), L.商品ID};
    QColor 色(208, 255, 208), 箱色 = 色;
    bool 開 = false;
    // Kind 1 is drawn pale red with a bold, indented name. Only kind 2 gets white boxes that
    // accept typing; every other kind leaves them read-only.
    if (L.行種別 == 1) 色 = 箱色 = QColor(255, 240, 240);
    else if (L.行種別 == 2) 色 = QColor(240, 255, 240), 箱色 = Qt::white, 開 = true;
    for (int k = 0; k < 8; ++k) {
      QWidget* w = Lbl_[size_t(k)][size_t(i)];
      if (auto* l = qobject_cast<QLabel*>(w)) {
        QString t = k == 0 ? 値[0] : 値[k].trimmed();
        if (k == 0 && L.行種別 == 1) t = "  " + L.表示名.trimmed();
        l->setText(t);
        QFont f = l->font();
        f.setBold(k == 0 && L.行種別 == 1);
        l->setFont(f);
        control_array::背景設定(l, 色);
        if (k == 0) control_array::色設定(l, QPalette::WindowText, L.商品行 == 1 ? QColor(0, 0, 255) : Qt::black);
      } else {
        auto* e = static_cast<QLineEdit*>(w);
        e->setText(値[k].trimmed());
        // The box being typed into shows its line's new value selected, so
        // the next keys replace it as on entering the box.
        if (e->hasFocus()) e->selectAll();
        // This is the state 開いている tests, so it steers where 到着 and Enter may put the focus.
        e->setReadOnly(!開);
        control_array::背景設定(e, 箱色);
        control_array::色設定(e, QPalette::Base, 箱色);
      }
    }
  }
  描画中_ = 前;
}

// Returning true swallows the event. Focus changes and clicks on a name are acted on and still
// passed on, so the widgets keep their normal behaviour.
bool StocktakingScreen::eventFilter(QObject* o, QEvent* e) {
  const int i = control_array::番号(o);
  const QString 名 = o->objectName();
  if (o == Com棚卸表 && e->type() == QEvent::MouseButtonPress &&
      static_cast<QMouseEvent*>(e)->button() == Qt::RightButton) {
    Com棚卸表_右();
    return true;
  }
  if (o == Txt伝票番号 && e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Return) {
    // Row 1 may be closed, for example on a line of kind 1; its FocusIn then runs 到着, which moves
    // on to an open box.
    箱(5, 1)->setFocus();
    return true;
  }
  if (o == Txt追加商品 && e->type() == QEvent::KeyPress) {
    auto* k = static_cast<QKeyEvent*>(e);
    if (k->key() == Qt::Key_F9) {
      Com商品参照_Click();
      return true;
    }
    if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
      検索文字で選択();
      return true;
    }
    if (k->key() >= Qt::Key_F1 && k->key() <= Qt::Key_F7 && k->modifiers() == Qt::ShiftModifier) {
      // Turns Qt's key number into a code that starts at 0x70 for F1: Shift+F3 gives 0x72.
      int16_t code = int16_t(0x70 + (k->key() - Qt::Key_F1));
      検索記号設定(Txt追加商品, code);
      return true;
    }
  }
  if (o == Txt追加数) {
    if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Return) {
      Com追加商品確定->setFocus();
      return true;
    }
  }
  if (i >= 1 && (名 == "Lbl_4" || 名 == "Lbl_5")) {
    const int 列 = 名 == "Lbl_4" ? 4 : 5;
    // Focus changes during a drawing are ignored, otherwise a half-filled grid could be read as
    // input.
    if (e->type() == QEvent::FocusIn && !描画中_) 到着(列, i);
    if (e->type() == QEvent::FocusOut && !描画中_) 離脱(列, i);
    if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Return) {
      // Moving the focus makes the old box lose it, which runs 離脱; that is how Return also stores
      // the quantity.
      Enter(列, i);
      return true;
    }
  }
  if (i >= 1 && 名 == "Lbl_0" && e->type() == QEvent::MouseButtonRelease) 商品出納帳出力(i);
  return QWidget::eventFilter(o, e);
}

// Sends the focus on when it lands on a closed box: first to the next open row below in the same
// column, then to the lowest open row of the other column. The new box gets its own FocusIn, finds
// itself open and stops there. With no open box found, the focus stays.
void StocktakingScreen::到着(int 列, int i) {
  if (開いている(列, i)) return;
  beep::鳴らす();
  for (int r = i + 1; r <= 行数; ++r)
    if (開いている(列, r)) return 箱(列, r)->setFocus();
  const int 他 = 列 == 4 ? 5 : 4;
  for (int r = 行数; r >= 1; --r)
    if (開いている(他, r)) return 箱(他, r)->setFocus();
}

// Searches like 到着 but without a beep, starting below the current row. From the last open row of
// column 4 it goes to the lowest open row of column 5, not to the top. It looks at the grid rows
// only and does not scroll.
void StocktakingScreen::Enter(int 列, int i) {
  for (int r = i + 1; r <= 行数; ++r)
    if (開いている(列, r)) {
      箱(列, r)->selectAll();
      return 箱(列, r)->setFocus();
    }
  const int 他 = 列 == 4 ? 5 : 4;
  for (int r = 行数; r >= 1; --r)
    if (開いている(他, r)) return 箱(他, r)->setFocus();
}

// Takes the typed text into 表_, where the flag 列 == 4 tells a difference from a real count, and
// records the resulting real count for the product.
void StocktakingScreen::離脱(int 列, int i) {
  const int L = VScroll1->value() + i;
  const 入力結果 r = 数量入力(表_, L, 列 == 4, 箱(列, i)->text());
  if (r.結果 == 入力結果::不正) {
    beep::鳴らす();
    // The text was not a usable quantity: the box is emptied and nothing is recorded.
    箱(列, i)->clear();
    return;
  }
  if (r.結果 == 入力結果::対象外) return;
  Lbl違算額->setText(表_.違算額);
  Lbl違算点数->setText(表_.違算点数);
  // Caught here because this runs inside a focus event with no 障害表示 around it, and an exception
  // must not pass through Qt's event handling. The entry stays in 表_ and on the sheet even when
  // recording it failed.
  try {
    棚卸表に記録(月_, r.商品ID, r.実在数量);
  } catch (const db::DbError&) {
    障害通知(画面障害文(std::current_exception(), this), QStringLiteral("実在数を 記録できませんでした"));
  }
  // Redraws every row from 表_, so the line's other box and its amount follow the entry.
  表示(VScroll1->value());
}

void StocktakingScreen::商品出納帳出力(int i) {
  const QString ID = static_cast<QLabel*>(Lbl_[7][size_t(i)])->text().trimmed();
  const QString 名 = static_cast<QLabel*>(Lbl_[0][size_t(i)])->text().trimmed();
  if (名.isEmpty() || 名.startsWith(u'小') || ID.isEmpty()) {
    beep::鳴らす();
    return;
  }
  // Kept for 再表示, which returns the sheet to this place.
  スクロール位置控え = VScroll1->value();
  QWidget* w = 作業域画面("商品出納帳", parentWidget());
  screen_registry::呼出し(w, "リンク先からの出納帳出力", {ID});
  前面表示(w);
}

void StocktakingScreen::初期化() {
  const QString 段 = "\r\r";
  if (msgbox::MsgBox("初期化をします" + 段 + "初期化を 実行すると" + 段 + Lbl作成日付->text() + " の 日付で 入力した" + 段 +
                         "棚卸し調整表の 違算数は 総て 削除されます" + 段 + "確認よろしいですか",
                     msgbox::vbYesNo | msgbox::vbInformation) == msgbox::vbNo)
    return;
  待機中表示(0, "");
  // The sheet is new once committed: a redraw that fails now is told after
  // it, and the window closes, its rows still holding the counts just
  // cleared.
  bool 描けた = true;
  // The redraw is tried only after the table was made anew. If that first step fails, 描けた stays
  // true and the window remains open with its rows.
  if (障害表示(this, [&] { 在庫調整テーブル新規作成(月_); }))
    描けた = 障害表示(this, [&] { 調整表作成(); }, 確定後前置き("棚卸し調整表は 初期化しました", 再表示手順));
  待機終了();
  if (!描けた) 開けずに閉じる(this);
}

// True means stop: there is nothing to save, or a month guard refused. False lets the save go on.
bool StocktakingScreen::FUN保存前点検() {
  if (違算行数(表_) == 0) {
    msgbox::MsgBox("在庫の 違算品目は 有りませんので\r\r保存の 必要は 有りません", msgbox::vbExclamation);
    return true;
  }
  // The vouchers stand in the sheet's month; that is the month guarded.
  const QPointF p = mapToGlobal(Lbl作成日付->geometry().bottomLeft());
  // Pixels to twips at 15 per pixel: 200 pixels become 3000. The guard dialogs get the point just
  // below the date label.
  const double 左 = p.x() * 15, 上 = p.y() * 15;
  // The second guard is asked only when the first has allowed the change.
  if (!MonthGuardDialog::FUN変更可否確認(月_, 編集可能月数, "", "保存", 左, 上) ||
      !MonthGuardDialog::FUN以前の月度のデータ変更か点検(月_, "", 左, 上)) {
    Com保存->setFocus();
    return true;
  }
  return false;
}

void StocktakingScreen::Com保存_Click() {
  if (FUN保存前点検()) return;
  if (保存確認(保存確認文(Lbl違算点数->text(), Lbl違算額->text(), Lbl月度->text(), Lbl作成日付->text())) != 6) return;
  保存実行();
}

// Stores the differences, then carries out the follow-up steps. A failure in 違算保存 is reported and
// ends the method with the sheet still open as it was; failures after that are gathered in 後 and
// told together.
void StocktakingScreen::保存実行() {
  待機中表示(0, "");
  const QString 日付 = FUN棚卸日時(月_);
  確定後失敗 後;
  try {
    後 = 違算保存(表_, 月_, 日付, Txt伝票番号->text()).後続;
  } catch (const db::DbError& e) {
    // These early returns skip the common end of the method, so each ends the wait message itself,
    // before its report.
    待機終了();
    記録異常報告({}, e.number(), "棚卸し違算保存中", e.text());
    return;
  } catch (const std::exception& e) {
    待機終了();
    記録異常報告({}, 0, "棚卸し違算保存中", QString::fromLocal8Bit(e.what()));
    return;
  }
  // The differences are stored: a reading, a transfer or a redraw that
  // fails now is told after them, the steps after it still run, and the wait
  // message goes all the same. A sheet that cannot be redrawn closes: still
  // showing the book from before the save, it would store the same
  // differences again on the next one.
  確定後手順(後, QStringLiteral("先期繰越金への 振替処理"), [&] { 繰越利益へ振替処理(月_, "", "表示"); });
  bool 描けた = false;
  確定後手順(後, 再表示手順, [&] {
    調整表作成();
    // Reached only when 調整表作成 did not throw, so a failed redraw leaves 描けた false and the window
    // closes below.
    描けた = true;
  });
  確定後障害表示(this, QStringLiteral("棚卸しの 違算は 保存しました"), 後);
  待機終了();
  if (!描けた) 開けずに閉じる(this);
}

void StocktakingScreen::Com棚卸表_Click() {
  if (msgbox::MsgBox("棚卸表を印刷します", msgbox::vbYesNo | msgbox::vbExclamation) == msgbox::vbNo) return;
  QWidget* w = screen_registry::表示中("会計_在庫棚卸表");
  // A count sheet that is already open is reused. Otherwise one is created and prints without
  // being shown, which is why raise() below first asks whether it is visible.
  if (!w) w = screen_registry::作成("会計_在庫棚卸表", parentWidget());
  if (auto* s = qobject_cast<CountSheetScreen*>(w))
    s->棚卸表印刷(月_, Optionアイウエオ順->isChecked() ? "五十音順" : "価格順");
  if (w->isVisible()) w->raise();
}

// Shows the count sheet for the same month and order without printing it.
void StocktakingScreen::Com棚卸表_右() {
  QWidget* w = screen_registry::表示中("会計_在庫棚卸表");
  if (!w) w = screen_registry::作成("会計_在庫棚卸表", parentWidget());
  if (auto* s = qobject_cast<CountSheetScreen*>(w)) s->棚卸表(月_, Optionアイウエオ順->isChecked() ? "五十音順" : "価格順");
}

void StocktakingScreen::Com実在商品追加_Click() {
  Picture4->show();
  Picture4->raise();
  // Clears the previous choice, because Com追加商品確定_Click takes its product from Lbl追加商品ID and not
  // from the search box.
  for (QLabel* l : {Lbl追加商品ID, Lbl品種, Lbl品名, Lbl仕入単価}) l->clear();
  Txt追加商品->clear();
  Txt追加数->clear();
  Txt追加商品->setFocus();
}

// Fills the panel for one product, whichever way it was chosen. A missing price is shown blank
// rather than as zero.
void StocktakingScreen::追加商品表示(const QString& 商品ID) {
  QString 分類1ID, 分類1名, 品名;
  QVariant 単価, 売価;
  商品情報取得(商品ID, 分類1ID, 分類1名, 品名, 単価, 売価);
  Lbl追加商品ID->setText(商品ID);
  Lbl品種->setText(分類1名);
  Lbl品名->setText(品名);
  Lbl仕入単価->setText(単価.isNull() ? QString() : vb::Format(単価.toDouble(), "#,# "));
  Txt追加数->setText("1");
  // Entering the box selects its text, so typing replaces the suggested 1.
  Txt追加数->setFocus();
}

void StocktakingScreen::Com商品参照_Click() {
  QString 空;
  const QString 条件 = 商品検索SQL作成(空);
  const QString ID = ProductPicker::選択("", 条件, "", "");
  // An empty ID means that nothing was picked, and the panel keeps what it shows.
  if (!ID.isEmpty()) 追加商品表示(ID);
}

void StocktakingScreen::検索文字で選択() {
  // A local copy goes into the search builder, while the picker is given the text as it stands in
  // the box.
  QString 文字 = Txt追加商品->text();
  const QString 条件 = 商品検索SQL作成(文字);
  QWidget* w = screen_registry::作成("商品選択_全", this);
  QString ID;
  if (auto* p = qobject_cast<ProductPicker*>(w)) ID = p->fun出納帳用選択(条件, Txt追加商品->text(), 現在処理年月);
  // This picker is made anew for each search and belongs to the window, so without this they would
  // pile up until the window is destroyed.
  if (w) w->deleteLater();
  if (!ID.isEmpty()) 追加商品表示(ID);
}

void StocktakingScreen::新規登録で選択() {
  const QString ID = ProductMasterScreen::fun商品新規登録(月_, FUN棚卸日時(月_).left(10));
  if (ID.isEmpty()) Txt追加商品->clear();
  else 追加商品表示(ID);
}

// Adds the displayed product to the month's sheet. Both checks come before anything is stored, and
// a refusal leaves the panel open for correction.
void StocktakingScreen::Com追加商品確定_Click() {
  const QString ID = Lbl追加商品ID->text();
  const QString 拒否 = FUN追加前点検文(月_, ID, Lbl品名->text());
  if (!拒否.isEmpty()) {
    msgbox::MsgBox(拒否, msgbox::vbCritical);
    return;
  }
  // No value means the text could not be read as a quantity.
  const std::optional<int32_t> 数 = 追加数読取り(Txt追加数->text());
  if (!数) {
    msgbox::MsgBox(追加数不正文, msgbox::vbCritical);
    Txt追加数->setFocus();
    return;
  }
  // If this throws, the connected handler reports it and the panel stays open, since the lines
  // below do not run.
  追加(月_, ID, *数);
  // Added once committed: the panel goes as after a success, so the same
  // goods are not added twice, and a sheet that cannot be redrawn closes.
  Picture4->hide();
  Com実在商品追加->setFocus();
  // The name label still holds its text here because the panel was only hidden, not cleared.
  if (!障害表示(this, [&] { 調整表作成(); },
                確定後前置き("商品 [ " + Lbl品名->text().trimmed() + " ] は 表に 追加しました", 再表示手順)))
    開けずに閉じる(this);
}

void StocktakingScreen::Com追加キャンセル_Click() {
  Picture4->hide();
  Com実在商品追加->setFocus();
}

// ------------------------------------------------------------ 会計_在庫棚卸表

CountSheetScreen::CountSheetScreen(QWidget* parent) : QWidget(parent, Qt::Window) {
  // The rows are read in 棚卸表画面作成; until 棚卸表 is called the grid has no data.
  setObjectName("会計_在庫棚卸表");
  setWindowTitle("棚卸表");
  配置(this, {0, 0, 12200, 9000});
  Lbl題名 = 表示欄(this, "Lbl題名", {120, 60, 2000, 450});
  Lbl題名->setText("棚卸表");
  QFont 太 = Lbl題名->font();
  太.setBold(true);
  太.setPointSize(18);
  Lbl題名->setFont(太);
  Lbl月度 = 表示欄(this, "Lbl月度", {2500, 120, 1800, 300});
  表示欄(this, "Lbl月度見出し", {4300, 120, 600, 300})->setText("月度");
  Lbl作成日付 = 表示欄(this, "Lbl作成日付", {6000, 120, 2200, 300});
  表示欄(this, "Lbl現在", {8200, 120, 600, 300})->setText("現在");
  QFont f("ＭＳ ゴシック");
  f.setPointSizeF(9);
  // Two pixels in from the window's edge, so the heading does not run into it.
  Picture3 = 表示欄(this, "Picture3", {30, 700, 9700, 260});
  Picture3->setFont(f);
  Picture3->setText(桁揃え({{21, "品  名"}, {60, "単  価"}, {69, "帳簿数"}, {80, "実在数"}, {96, "違算数"}}));
  Picture2 = new QWidget(this);
  Picture2->setObjectName("Picture2");
  配置(Picture2, {0, 1000, 9600, 7500});
  VScroll1 = new QScrollBar(Qt::Vertical, this);
  VScroll1->setObjectName("VScroll1");
  配置(VScroll1, {9600, 1000, 250, 7500});
  VScroll1->setRange(0, 1000);
  VScroll1->setPageStep(10);
  wheel_scroll::棒に渡す(Picture2, VScroll1);
  connect(VScroll1, &QScrollBar::valueChanged, this, [this](int v) { 障害表示(this, [&] { 表示(v); }); });
  // Columns 1 and 7 have width 0 and are hidden below, yet 表示 still gives them their texts.
  const double 左[8] = {0, 14, 14, 40, 49, 55, 67, 79}, 幅[8] = {14, 0, 26, 9, 6, 12, 12, 0};
  for (int i = 1; i <= 行数; ++i)
    for (int k = 0; k < 8; ++k) {
      auto* l = control_array::要素作成<QLabel>(Picture2, QString("Lbl_%1").arg(k), i);
      l->setFont(f);
      l->setAutoFillBackground(true);
      l->setAlignment((k == 0 || k == 2 ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter);
      // Rows are 240 twips high here, the same figure 棚卸表画面作成 divides by to count the visible
      // ones.
      配置(l, {左[k] * 桁, (i - 1) * 240.0, 幅[k] * 桁, 240});
      if (幅[k] == 0) l->hide();
      Lbl_[size_t(k)][size_t(i)] = l;
    }
  Frm操作枠 = new QWidget(this);
  Frm操作枠->setObjectName("Frm操作枠");
  配置(Frm操作枠, {10000, 0, 2200, 9000});
  Com印刷 = ボタン(Frm操作枠, "Com印刷", "印刷", "画面表示されている帳簿を印刷します", {100, 200, 1500, 420});
  表示欄(Frm操作枠, "LblP", {1650, 250, 400, 300})->setText("P");
  Comキャンセル = ボタン(Frm操作枠, "Comキャンセル", "閉じる", {}, {100, 8000, 1500, 420});
  Comキャンセル->setShortcut(Qt::Key_Escape);
  表示欄(Frm操作枠, "LblESC", {1650, 8050, 500, 300})->setText("ESC");
  Checkライン有無 = new QCheckBox("ライン有無", Frm操作枠);
  Checkライン有無->setObjectName("Checkライン有無");
  Checkライン有無->setToolTip("行毎のラインの印刷を設定します");
  配置(Checkライン有無, {100, 800, 1800, 300});
  ProgressBar1 = new QProgressBar(Frm操作枠);
  ProgressBar1->setObjectName("ProgressBar1");
  配置(ProgressBar1, {100, 1300, 1900, 250});
  connect(Com印刷, &QPushButton::clicked, this, [this] { 障害表示(this, [&] { Com印刷_Click(); }); });
  connect(Comキャンセル, &QPushButton::clicked, this, [this] { close(); });
  // As wide as the sheet and its scroll bar beside the button frame.
  フォーム位置復元(this, 14400, 0);
}

// However it closes, the next showing comes up where this one stood.
void CountSheetScreen::closeEvent(QCloseEvent* e) {
  フォーム位置保存(this);
  QWidget::closeEvent(e);
}

// Month and order are kept in fields, so the print button later prints the sheet last asked for.
void CountSheetScreen::棚卸表(const QString& 月度, const QString& 表示順) {
  棚卸表月度 = 月度;
  棚卸表表示順 = 表示順;
  棚卸表画面作成();
  show();
  raise();
  activateWindow();
}

void CountSheetScreen::棚卸表画面作成() {
  ProgressBar1->setValue(0);
  Lbl月度->setText(FUN年月和暦表示(棚卸表月度));
  Lbl作成日付->setText(和暦日(FUN棚卸日時(棚卸表月度)));
  行_ = 棚卸し::棚卸表画面作成(棚卸表月度, 棚卸表表示順, [this](int v, int m) {
    ProgressBar1->setMaximum(m);
    ProgressBar1->setValue(v);
  });
  // Element 0 of 行_ is never shown, so 50 lines make a size of 51. A height of 7500 holds 31 rows,
  // which gives a maximum of 51 + 1 - 31 = 21; there the last line stands in row 29 with two blank
  // rows under it.
  const int 最大 = int(行_.size()) + 1 - int(control_array::配置値(Picture2).height() / 240);
  VScroll1->setMaximum(最大 < 0 ? 0 : 最大);
  VScroll1->setValue(0);
  // Drawn directly, as the bar sends no signal when it already stood at 0.
  表示(0);
}

void CountSheetScreen::表示(int 開始行) {
  static const 棚卸表行 空;
  for (int r = 1; r <= 行数; ++r) {
    const size_t n = size_t(開始行 + r);
    // Rows past the last line use the shared blank line, which also wipes what an earlier drawing
    // left there.
    const 棚卸表行& L = n < 行_.size() ? 行_[n] : 空;
    QColor 先頭 = Qt::white, 他 = Qt::white;
    // Kind 1 tints only the first column; kinds 2 and 3 tint the whole row.
    if (L.行種別 == 1) 先頭 = QColor(255, 240, 240);
    if (L.行種別 == 2) 先頭 = 他 = QColor(240, 255, 240);
    if (L.行種別 == 3) 先頭 = 他 = QColor(255, 240, 240);
    for (int k = 0; k < 8; ++k) {
      QLabel* l = Lbl_[size_t(k)][size_t(r)];
      // Columns 0 and 2 are left-aligned text and keep their leading blanks; the right-aligned
      // ones are trimmed so that trailing blanks do not shift them.
      l->setText(k == 0 || k == 2 ? L.セル[size_t(k)] : L.セル[size_t(k)].trimmed());
      control_array::背景設定(l, k == 0 ? 先頭 : 他);
    }
  }
}

// Builds the printout from the month and order, not from the rows on screen, so it also works on a
// window that was never shown.
void CountSheetScreen::棚卸表印刷(const QString& 月度, const QString& 表示順) {
  棚卸表月度 = 月度;
  棚卸表表示順 = 表示順;
  printing::キャンバス& 先 = printing::Printer();
  try {
    棚卸し::棚卸表用紙印刷(先, 棚卸表月度, 棚卸表表示順, Checkライン有無->isChecked(), [this](int v, int m) {
      ProgressBar1->setMaximum(m);
      ProgressBar1->setValue(v);
    });
  } catch (const printing::印刷エラー& e) {
    // Discards the unfinished document before the message is shown.
    先.KillDoc();
    msgbox::MsgBox(e.案内(), msgbox::vbCritical, {}, e.text());
  }
}

void CountSheetScreen::Com印刷_Click() {
  if (msgbox::MsgBox("棚卸し表 を 印刷します", msgbox::vbExclamation | msgbox::vbYesNo) == msgbox::vbNo) return;
  printing::キャンバス& 先 = printing::Printer();
  const double 元 = 先.FontSize;
  // The size applies to this printout only. 棚卸表印刷 handles 印刷エラー itself, so the old size is put
  // back after such an error too.
  先.FontSize = 11;
  棚卸表印刷(棚卸表月度, 棚卸表表示順);
  先.FontSize = 元;
}
