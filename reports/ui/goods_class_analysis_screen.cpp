/*
 * Tallies the goods sold in a span of months and shows them in a fixed grid of labels, either as a
 * summary by main goods class or as a list in date or goods order. Com集計_Click selects the
 * records, turns them into 表示行_ and sets the scroll range; 表示 then copies the rows at the scroll
 * position into the labels. Lbl表種 holds the name of the table on show and is empty when there is
 * none; printing and export read it to decide what to put out. Changing an option or a month
 * switches both off until the next tally. The first show runs a tally by itself.
 */
#include "reports/ui/goods_class_analysis_screen.h"

#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QDate>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <cmath>

#include "common/dates.h"
#include "common/eras.h"
#include "common/globals.h"
#include "common/month_areas.h"
#include "common/text_helpers.h"
#include "common/ui/fault_notice.h"
#include "common/ui/month_list_boxes.h"
#include "common/ui/screen_place.h"
#include "common/ui/screen_registry.h"
#include "common/ui/widget_parts.h"
#include "common/ui/window_placement_ui.h"
#include "platform/event_pump.h"
#include "platform/msgbox.h"
#include "platform/printing.h"
#include "platform/screen.h"
#include "platform/ui/control_array.h"
#include "platform/ui/deferred_error.h"
#include "platform/ui/wheel_scroll.h"
#include "reports/goods_class_analysis.h"
#include "reports/sold_goods_workbook.h"
#include "common/shell_hooks.h"

using screen_place::twips;
using namespace goods_class;

using 部品作り::部品;

namespace {

// Height of one grid row in twips. 配置 spaces the labels by it and 範囲設定 divides by it, so the two
// must share this value.
constexpr double 行高 = 255;

// Width in twips and alignment, true for right. A width of 0 hides the column, which is how the
// summary does without columns 7 and 8.
struct 列定義 {
  double 幅;
  bool 右;
};
// Widths (twips) and alignment of the nine columns: the summary, the lists.
const 列定義 集計列[9] = {{360, true}, {180, false}, {2250, false}, {450, true}, {1440, true},
                        {810, true}, {450, true},  {0, true},     {0, true}};
// The nine widths add up to 8640; from the left margin of 100 the last column ends at 8740, short
// of the scroll bar, which starts at 9145 from the table's edge at the initial width.
const 列定義 明細列[9] = {{450, true},  {180, false}, {1170, false}, {1350, false}, {2160, false},
                        {450, true},  {180, false}, {1440, false}, {1260, true}};

// Pads with blanks on the left up to w characters; a longer text is left whole. 見出し設定 takes the
// leading blanks as the sign for right alignment, so they carry meaning beyond spacing.
QString 右寄せ(const QString& s, int w) { return s.rightJustified(w, u' '); }

}  // namespace

GoodsClassAnalysisScreen::GoodsClassAnalysisScreen(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("各_売上商品別集計"));
  setWindowTitle(QStringLiteral("商品別集計"));
  setProperty("ヘルプ番号", 144);
  resize(screen::twipsToPixelsX(12000), screen::twipsToPixelsY(8200));

  Label1 = 部品(this, "Label1", new QLabel);
  Label1->setAlignment(Qt::AlignCenter);
  Label1->setGeometry(twips(100, 60, 9400, 330));
  QFont 題 = Label1->font();
  題.setPointSizeF(12);
  Label1->setFont(題);
  Label2 = 部品(this, "Label2", new QLabel);
  Label2->setAlignment(Qt::AlignCenter);
  Label2->setGeometry(twips(100, 390, 9400, 270));
  Picture頭 = 部品(this, "Picture頭", new QWidget);
  Picture頭->setGeometry(twips(100, 680, 9400, 280));
  表枠 = 部品(this, "表枠", new QWidget);
  control_array::背景設定(表枠, Qt::white);
  const QRectF 頭 = control_array::配置値(Picture頭);
  control_array::配置(表枠, QRectF(頭.left(), 頭.top() + 頭.height(), 9400, 6600));
  VScroll1 = 部品(this, "VScroll1", new QScrollBar(Qt::Vertical));
  control_array::配置(VScroll1, QRectF(頭.left() + 9400 - 255, 頭.top() + 頭.height(), 255, 6600));

  QFont 格子体(QStringLiteral("ＭＳ ゴシック"));
  格子体.setPointSizeF(9.75);
  QFont 価格体(QStringLiteral("ＭＳ Ｐゴシック"));
  価格体.setPointSizeF(9.75);
  格子_.resize(9);
  for (int k = 0; k < 9; ++k) {
    // A null entry fills row 0, so that grid rows count from 1 like the rows of 表示行_.
    格子_[std::size_t(k)].push_back(nullptr);
    for (int i = 1; i <= 格子行数; ++i) {
      auto* l = control_array::要素作成<QLabel>(表枠, QStringLiteral("Lbl_%1").arg(k), i);
      l->setFont(k == 8 ? 価格体 : 格子体);
      格子_[std::size_t(k)].push_back(l);
    }
  }

  Frm操作枠 = 部品(this, "Frm操作枠", new QGroupBox);
  Frm操作枠->setGeometry(twips(9600, 0, 2300, 8100));
  auto* 区間 = 部品(Frm操作枠, "Frame集計区間", new QGroupBox(QStringLiteral("集計区間")));
  区間->setGeometry(twips(100, 150, 2100, 1480));
  部品(区間, "Label開始", new QLabel(QStringLiteral("開始月度")))->setGeometry(twips(100, 250, 1000, 250));
  Combo開始年月 = 部品(区間, "Combo開始年月", new QComboBox);
  Combo開始年月->setToolTip(QStringLiteral("集計し始める年月を指定"));
  Combo開始年月->setGeometry(twips(100, 480, 1900, 320));
  部品(区間, "Label終了", new QLabel(QStringLiteral("終了月度")))->setGeometry(twips(100, 840, 1000, 250));
  Combo終了年月 = 部品(区間, "Combo終了年月", new QComboBox);
  Combo終了年月->setToolTip(QStringLiteral("集計し終る年月を指定"));
  Combo終了年月->setGeometry(twips(100, 1090, 1900, 320));
  Comエクスポート = 部品(Frm操作枠, "Comエクスポート", new QPushButton(QStringLiteral("EXCEL　へ")));
  Comエクスポート->setToolTip(QStringLiteral("集計されたデータを ＥＸＥＬで 見られるデータにして 保存します"));
  Comエクスポート->setGeometry(twips(150, 1650, 2000, 450));
  Option主力商品集計 = 部品(Frm操作枠, "Option主力商品集計", new QRadioButton(QStringLiteral("主力商品集計")));
  Option主力商品集計->setToolTip(QStringLiteral("主力商品毎に 集計する時に チェックして 置きます"));
  Option主力商品集計->setGeometry(twips(150, 2250, 2000, 300));
  // The two lists stand inside their heading's frame; the three options
  // still choose one table.
  auto* 内訳 = 部品(Frm操作枠, "Frame内訳", new QGroupBox(QStringLiteral("内訳")));
  内訳->setGeometry(twips(100, 2600, 2100, 900));
  Option日付順 = 部品(内訳, "Option日付順", new QRadioButton(QStringLiteral("日付順")));
  Option日付順->setToolTip(QStringLiteral("販売した商品を 日付順に 見たい時に チェックして 置きます"));
  Option日付順->setGeometry(twips(150, 250, 1800, 280));
  Option商品順 = 部品(内訳, "Option商品順", new QRadioButton(QStringLiteral("商品順")));
  Option商品順->setToolTip(QStringLiteral("販売した商品を 商品順に 並べて見たい時に チェックして 置きます"));
  Option商品順->setGeometry(twips(150, 550, 1800, 280));
  // Qt makes radio buttons exclusive only among children of one parent. Two of these sit in the
  // inner frame and one outside it, so without the group two could be checked at once.
  auto* 表の種類 = new QButtonGroup(this);
  for (QRadioButton* o : {Option主力商品集計, Option日付順, Option商品順}) 表の種類->addButton(o);
  Com集計 = 部品(Frm操作枠, "Com集計", new QPushButton(QStringLiteral("集    計")));
  Com集計->setToolTip(QStringLiteral("上部の 各設定値に 基づいた 集計データを 出力します"));
  Com集計->setGeometry(twips(150, 3700, 2000, 450));
  Comキャンセル = 部品(Frm操作枠, "Comキャンセル", new QPushButton(QStringLiteral("閉じる")));
  Comキャンセル->setGeometry(twips(150, 4250, 2000, 450));
  Com印刷 = 部品(Frm操作枠, "Com印刷", new QPushButton(QStringLiteral("印　刷")));
  Com印刷->setToolTip(QStringLiteral("表示中の 帳票を 印刷します"));
  Com印刷->setGeometry(twips(150, 4800, 2000, 450));
  ProgressBar1 = 部品(Frm操作枠, "ProgressBar1", new QProgressBar);
  ProgressBar1->setTextVisible(false);
  ProgressBar1->setGeometry(twips(150, 5400, 2000, 250));
  Lbl表種 = 部品(Frm操作枠, "Lbl表種", new QLabel);
  Lbl表種->setGeometry(twips(150, 5750, 2000, 300));
  // Push buttons in a QDialog are auto-default, and Enter in another control would press one of
  // them.
  for (QPushButton* b : {Comエクスポート, Com集計, Comキャンセル, Com印刷}) b->setAutoDefault(false);
  Txt_MSG = 部品(this, "Txt_MSG", new QLineEdit(QStringLiteral("少しお待ちください")));
  QFont 待 = QFont(QStringLiteral("ＭＳ ゴシック"));
  待.setPointSizeF(18);
  Txt_MSG->setFont(待);
  Txt_MSG->setReadOnly(true);
  Txt_MSG->setGeometry(twips(0, 0, 3600, 500));
  Txt_MSG->hide();

  フォーム位置復元(this, 12000, 0);
  // A count of zero makes the first Com集計_Click read the class list.
  主力分類数_ = 0;
  作業月_ = 現在処理年月;
  // Books that cannot be read now: the window says so and closes.
  開けた_ = 障害表示(this, [this] {
    処理年月リスト作成(最新処理年月確認(), Combo開始年月);
    処理年月リスト作成(最新処理年月確認(), Combo終了年月);
    Combo開始年月->setCurrentText(FUN年月和暦表示(作業月_));
    Combo終了年月->setCurrentText(FUN年月和暦表示(作業月_));
  });
  // Construction still runs to its end after a failure, and showEvent checks 開けた_ so that no tally
  // starts on a window that is about to close.
  if (!開けた_) 開けずに閉じる(this);
  配置(true);
  // setChecked does not emit clicked, so 選択変更 is called by hand to start with print and export
  // off.
  Option主力商品集計->setChecked(true);
  選択変更();

  for (QRadioButton* o : {Option主力商品集計, Option日付順, Option商品順})
    connect(o, &QRadioButton::clicked, this, [this] { 選択変更(); });
  // activated comes from a choice by the user, not from setCurrentText, so 期間選択 can set the other
  // box without being called again.
  connect(Combo開始年月, &QComboBox::activated, this, [this] { 障害表示(this, [this] { 期間選択(true); }); });
  connect(Combo終了年月, &QComboBox::activated, this, [this] { 障害表示(this, [this] { 期間選択(false); }); });
  wheel_scroll::棒に渡す(表枠, VScroll1);
  connect(VScroll1, &QScrollBar::valueChanged, this, [this](int v) { 表示(v); });
  connect(Com集計, &QPushButton::clicked, this, [this] { 障害表示(this, [this] { Com集計_Click(); }); });
  connect(Com印刷, &QPushButton::clicked, this, [this] { 障害表示(this, [this] { Com印刷_Click(); }); });
  connect(Comエクスポート, &QPushButton::clicked, this, [this] { 障害表示(this, [this] { Comエクスポート_Click(); }); });
  connect(Comキャンセル, &QPushButton::clicked, this, [this] { reject(); });
}

// 列 runs from 0 to 8 and 行 from 1 to 格子行数. Row 0 gives the null entry; an index past the end
// throws from at().
QLabel* GoodsClassAnalysisScreen::格子(int 列, int 行) const { return 格子_.at(std::size_t(列)).at(std::size_t(行)); }

bool GoodsClassAnalysisScreen::event(QEvent* e) {
  if (e->type() == QEvent::WindowActivate) 活性化();
  return QDialog::event(e);
}

void GoodsClassAnalysisScreen::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  活性化();
  if (開けた_ && !初回済_) {
    // Set before the tally, which can open dialogs and process events; a show event arriving
    // meanwhile must not start a second one.
    初回済_ = true;
    障害表示(this, [this] { Com集計_Click(); });
  }
}

// Runs on each show and each activation of the window, so coming back from another window puts the
// table at its first row again.
void GoodsClassAnalysisScreen::活性化() {
  printing::Printer().FontName = QStringLiteral("ＭＳ 明朝");
  VScroll1->setMinimum(0);
  VScroll1->setPageStep(5);
  VScroll1->setSingleStep(1);
  VScroll1->setValue(0);
}

// Fits the table between its left margin and the panel, which keeps its width. For a window of
// 12000 by 8200 twips the table gets 8200 - 1500 = 6700 high and 12000 - 2300 - 100 = 9600 wide;
// the panel then starts at 100 + 9600 = 9700 and ends at the window's edge.
void GoodsClassAnalysisScreen::resizeEvent(QResizeEvent* e) {
  QDialog::resizeEvent(e);
  const QRectF 枠 = control_array::配置値(表枠);
  const double h = screen::pixelsToTwipsY(height()) - 1500;
  // A window too small to leave room keeps the last usable height, as the width does below.
  if (h > 1) {
    control_array::高さ設定(表枠, h);
    control_array::高さ設定(VScroll1, h);
    VScroll1->show();
    範囲設定();
  }
  // The panel stands at the window's right edge: the table takes the width
  // left of it after its own left margin.
  const double パネル幅 = control_array::配置値(Frm操作枠).width();
  const double w = screen::pixelsToTwipsX(width()) - パネル幅 - 枠.left();
  if (w > 0) {
    control_array::幅設定(表枠, w);
    control_array::左上設定(VScroll1, 枠.left() + w - 255, control_array::配置値(VScroll1).top());
  }
  // Read again, because the width may have changed since 枠 was taken and the panel has to touch
  // the new right edge.
  const QRectF 新 = control_array::配置値(表枠);
  control_array::高さ設定(Frm操作枠, screen::pixelsToTwipsY(height()));
  control_array::左上設定(Frm操作枠, 新.left() + 新.width(), 0);
}

// reject() from the close button ends here too, so the position is saved before the dialog hides.
// Clearing 初回済_ makes a later show of the same window tally afresh.
void GoodsClassAnalysisScreen::done(int r) {
  フォーム位置保存(this);
  初回済_ = false;
  QDialog::done(r);
}

// Needs the row count and the table height, so it runs after a tally and after a resize. With 40
// rows and a height of 6600, 6600 / 255 is about 25.9 rows, and 40 - 25.9 rounds to a maximum of
// 14: at the end of the bar the grid starts with row 15. Fewer rows than fit would give a negative
// number, held at 0.
void GoodsClassAnalysisScreen::範囲設定() {
  const double 高さ = control_array::配置値(表枠).height();
  const int 最大 = int(std::lround(表示行数() - 高さ / 行高));
  VScroll1->setMaximum(std::max(0, 最大));
  wheel_scroll::頁を合わせる(VScroll1, 高さ / 行高);
}

// Printing takes the table's kind from Lbl表種 but the months from the boxes. After a change the two
// could disagree, so a new tally has to come first.
void GoodsClassAnalysisScreen::選択変更() {
  Comエクスポート->setEnabled(false);
  Com印刷->setEnabled(false);
}

// Turns the box's era text into yyyymm, a form that 期間選択 can compare as a number.
QString GoodsClassAnalysisScreen::開始年月() const {
  QString e;
  return FUN日付変換(Combo開始年月->currentText(), QStringLiteral("yyyymm"), e);
}
QString GoodsClassAnalysisScreen::終了年月() const {
  QString e;
  return FUN日付変換(Combo終了年月->currentText(), QStringLiteral("yyyymm"), e);
}

// Keeps the start no later than the end by moving the box the user did not touch: with an end of
// 202404, choosing 202406 as the start sets the end to 202406 as well. Both boxes are filled by
// the same call, so the text is found in the other list.
void GoodsClassAnalysisScreen::期間選択(bool 開始) {
  if (終了年月().toInt() < 開始年月().toInt()) {
    if (開始) Combo終了年月->setCurrentText(Combo開始年月->currentText());
    else Combo開始年月->setCurrentText(Combo終了年月->currentText());
  }
  選択変更();
  Com集計->setFocus();
}

QString GoodsClassAnalysisScreen::期間表示() const {
  QString a = Combo開始年月->currentText(), b = Combo終了年月->currentText();
  return FUN空白除去(a) + QStringLiteral(" ～ ") + FUN空白除去(b);
}

// Each column starts where the one before it ends: column 2 stands at 100 + 360 + 180 = 640 in the
// summary and at 100 + 450 + 180 = 730 in the lists.
void GoodsClassAnalysisScreen::配置(bool 集計) {
  const 列定義* 定義 = 集計 ? 集計列 : 明細列;
  for (int i = 1; i <= 格子行数; ++i) {
    double 左 = 100;
    for (int k = 0; k < 9; ++k) {
      QLabel* l = 格子(k, i);
      control_array::配置(l, QRectF(左, (i - 1) * 行高, 定義[k].幅, 行高));
      l->setAlignment((定義[k].右 ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
      l->setVisible(定義[k].幅 > 0);
      左 += 定義[k].幅;
    }
  }
}

// 列 gives the grid column for each heading and must be at least as long as 見出し. Positions come
// from the labels of grid row 1, so 配置 has to run first for the same table.
void GoodsClassAnalysisScreen::見出し設定(const QStringList& 見出し, const QList<int>& 列) {
  // The earlier headings are deleted at once; left in place, they would show under the new ones.
  qDeleteAll(Picture頭->findChildren<QLabel*>(Qt::FindDirectChildrenOnly));
  見出し_ = 見出し;
  QFont f(QStringLiteral("ＭＳ ゴシック"));
  f.setPointSizeF(9.75);
  const QFontMetricsF fm(f, Picture頭);
  for (int i = 0; i < 見出し.size(); ++i) {
    // A heading padded on the left stands right-aligned where its padded
    // text would end, so it covers no neighbour with its blanks.
    const QString 字 = 見出し[i].trimmed();
    auto* l = new QLabel(字, Picture頭);
    l->setFont(f);
    l->setAlignment((字 == 見出し[i] ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter);
    const QRectF g = control_array::配置値(格子(列[i], 1));
    // Measured on the padded text, not on the trimmed one, so the blanks push the right edge out
    // to where the heading should end.
    const double 幅 = screen::pixelsToTwipsX(int(std::ceil(fm.horizontalAdvance(見出し[i]))));
    control_array::配置(l, QRectF(g.left(), 0, 幅, 280));
    // A child added to a parent that is already visible stays hidden until it is shown.
    l->show();
  }
}

// p is the number of rows scrolled past: with p = 10, grid row 1 shows 表示行_[11]. Element 0 is
// never shown, and labels beyond the last row are blanked, which also clears the grid when 表示行_ is
// empty.
void GoodsClassAnalysisScreen::表示(int p) {
  for (int i = 1; i <= 格子行数; ++i) {
    const std::size_t r = std::size_t(p + i);
    for (int k = 0; k < 9; ++k)
      格子(k, i)->setText(r < 表示行_.size() ? 表示行_[r].value(k).trimmed() : QString());
  }
}

bool GoodsClassAnalysisScreen::主力読込み() {
  主力分類一覧読込み(主力分類ID_, 主力分類数_);
  return 主力分類数_ > 0;
}

void GoodsClassAnalysisScreen::Com集計_Click() {
  // The class list is read while the count is zero and reused by later tallies. If it is still
  // empty, the settings screen opens and the list is read once more.
  if (主力分類数_ == 0 && !主力読込み()) {
    msgbox::MsgBox(QStringLiteral("集計する主力商品を先に設定してください"));
    QWidget* w = screen_registry::作成(QStringLiteral("補_販売主力商品設定"), this);
    if (auto* d = qobject_cast<QDialog*>(w)) d->exec();
    else if (w) w->show();
    主力読込み();
    初回済_ = true;
  }
  const QRectF 枠 = control_array::配置値(表枠);
  const QRectF 待 = control_array::配置値(Txt_MSG);
  control_array::左上設定(Txt_MSG, (枠.left() + 枠.width() - 待.width()) / 2, (枠.top() + 枠.height() - 待.height()) / 2);
  Txt_MSG->show();
  Txt_MSG->raise();
  // Lets the waiting notice be painted now, since the selection below keeps the event loop from
  // running.
  事象::描画処理();
  QApplication::setOverrideCursor(Qt::WaitCursor);
  // The old rows go before the columns and headings change, so they do not stand in the new
  // table's layout during the selection.
  表示行_.clear();
  表示(0);
  事象::描画処理();
  const bool 集計 = Option主力商品集計->isChecked();
  配置(集計);
  const QString 種類 = 集計 ? 主力商品別集計表 : Option日付順->isChecked() ? 集計商品明細日付順 : 集計商品明細商品順;
  // Export exists for the two lists; Comエクスポート_Click writes nothing for the summary.
  Comエクスポート->setEnabled(!集計);
  Lbl表種->setText(種類);
  Label1->setText(集計 ? QStringLiteral("主力商品別集計")
                       : Option日付順->isChecked() ? QStringLiteral("日付順 販売商品") : QStringLiteral("商品順 販売商品"));
  Label2->setText(期間表示());
  if (集計)
    見出し設定({QStringLiteral("品種"), 右寄せ(QStringLiteral("数量"), 3), 右寄せ(QStringLiteral("売上金額"), 12),
                右寄せ(QStringLiteral("率"), 7)},
               {2, 3, 4, 5});
  else
    見出し設定({QStringLiteral("日付"), QStringLiteral("品種"), QStringLiteral("品名"), 右寄せ(QStringLiteral("数量"), 3),
                QStringLiteral("出庫先"), 右寄せ(QStringLiteral("販売価格"), 10)},
               {2, 3, 4, 5, 7, 8});
  std::vector<販売記録> 記録;
  const 選択結果 r = 販売記録選択(開始年月(), 終了年月(), 種類 == 集計商品明細日付順, 記録);
  QApplication::restoreOverrideCursor();
  if (r != 選択結果::有り) {
    // The empty name marks that no table is shown. The print button is switched on below even
    // without rows, and its handler relies on this mark to refuse.
    Lbl表種->setText(QString());
    Txt_MSG->hide();
    msgbox::MsgBox(r == 選択結果::多すぎ ? 多すぎ文 : 集計 ? 集計データなし文(Combo開始年月->currentText()) : 明細データなし文,
                   msgbox::vbExclamation);
  } else {
    ProgressBar1->setRange(0, int(記録.size()));
    ProgressBar1->setValue(int(記録.size()));
    表示行_ = 集計 ? 集計表示行(主力商品別集計(記録, 主力分類ID_, 主力分類数_))
                   : 明細表示行(集計商品明細(記録, 主力分類ID_, 主力分類数_));
    // One more than the limit, because element 0 takes a place without being shown.
    if (int(表示行_.size()) > 表示行上限 + 1) 表示行_.resize(表示行上限 + 1);
  }
  範囲設定();
  // Called directly because the bar emits valueChanged only when its value changes; a new table
  // with the bar still at 0 would otherwise not appear.
  表示(VScroll1->value());
  Com印刷->setEnabled(true);
  Txt_MSG->hide();
}

void GoodsClassAnalysisScreen::Com印刷_Click() {
  // The kind comes from the table on show and not from the options, and it also decides the sort
  // order of the repeated selection.
  const QString 種類 = Lbl表種->text();
  if (種類.isEmpty()) {
    msgbox::MsgBox(QStringLiteral("先に 印刷する表を 画面表示して置いて下さい"), msgbox::vbExclamation);
    return;
  }
  if (msgbox::MsgBox(種類 + QStringLiteral("を　印刷します"), msgbox::vbYesNo | msgbox::vbExclamation) != msgbox::vbYes)
    return;
  // The print repeats the selection, so it shows the data at this moment.
  std::vector<販売記録> 記録;
  const bool 集計 = 種類 == 主力商品別集計表;
  const 選択結果 r = 販売記録選択(開始年月(), 終了年月(), 種類 == 集計商品明細日付順, 記録);
  if (r != 選択結果::有り) {
    Lbl表種->setText(QString());
    msgbox::MsgBox(r == 選択結果::多すぎ ? 多すぎ文 : 集計 ? 集計データなし文(Combo開始年月->currentText()) : 明細データなし文,
                   msgbox::vbExclamation);
    return;
  }
  printing::キャンバス& p = printing::Printer();
  // The printer object is shared, so its font size is kept here and put back after the print.
  const double 大きさ = p.FontSize;
  p.FontSize = 11;
  if (集計)
    主力商品別集計表印刷(主力商品別集計(記録, 主力分類ID_, 主力分類数_), 期間表示(), p);
  else
    集計商品明細印刷(集計商品明細(記録, 主力分類ID_, 主力分類数_), 作業月_,
                     QDate::currentDate().toString(QStringLiteral("MM-dd-yyyy")), p);
  p.FontSize = 大きさ;
}

void GoodsClassAnalysisScreen::Comエクスポート_Click() {
  const QString 種類 = Lbl表種->text();
  if (種類.isEmpty()) {
    msgbox::MsgBox(QStringLiteral("先にエクスポートする表を 画面表示して置いて下さい"), msgbox::vbExclamation);
    return;
  }
  const QString フォルダー = shell_hooks::FUN保存先フォルダー選択();
  // The folder chooser reports a cancelled choice by this word instead of a path.
  if (フォルダー == QStringLiteral("キャンセル")) return;
  if (msgbox::MsgBox(種類 + QStringLiteral(" データを Excel へ エクスポートします。\r\r保存先フォルダー [  ") + フォルダー +
                         QStringLiteral("  ]"),
                     msgbox::vbYesNo) != msgbox::vbYes)
    return;
  Txt_MSG->show();
  Txt_MSG->raise();
  事象::描画処理();
  // Stays at this value if the kind is neither of the two lists, so no end message follows.
  書込み結果 r = 書込み結果::書込みなし;
  if (種類 == 集計商品明細商品順 || 種類 == 集計商品明細日付順)
    r = EXCEL_販売商品リスト_書込み(フォルダー, 開始年月(), 終了年月(), 種類);
  Txt_MSG->hide();
  if (r == 書込み結果::書込み済み) msgbox::MsgBox(workbook::エクスポート終了);
}
