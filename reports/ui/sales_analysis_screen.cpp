/*
 * Builds a dialog that sums sales over a chosen period and shows them in a grid, by month or by
 * fiscal year. The calculation, print and workbook code sits in sales_analysis; the dialog
 * collects the period, passes it on and fills the grid with the result. The text of Lbl表種 is the
 * shared state: 表作成 sets it, and period change, print and export compare it to know which kind of
 * table is meant. Printing reads the cells back from the grid, while export starts again from the
 * two months.
 */
#include "reports/ui/sales_analysis_screen.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "common/dates.h"
#include "common/eras.h"
#include "common/globals.h"
#include "common/month_areas.h"
#include "common/os_version.h"
#include "common/ui/fault_notice.h"
#include "common/ui/month_list_boxes.h"
#include "common/ui/screen_place.h"
#include "common/ui/widget_parts.h"
#include "common/ui/window_placement_ui.h"
#include "platform/event_pump.h"
#include "platform/msgbox.h"
#include "platform/printing.h"
#include "platform/screen.h"
#include "platform/ui/control_array.h"
#include "platform/ui/deferred_error.h"
#include "platform/ui/grid.h"
#include "common/shell_hooks.h"

using screen_place::twips;
using namespace sales_analysis;

using 部品作り::部品;

namespace {

// Whatever the conversion puts into e is dropped; callers see just the returned text.
QString 年月(const QComboBox* b) {
  QString e;
  return FUN日付変換(b->currentText(), QStringLiteral("yyyymm"), e);
}

// The lambda keeps the grid pointer and reads a cell when it is asked for, so the grid must
// outlive the source and stay unchanged while it is in use.
workbook::表源 格子源(const FlexGrid* g) {
  return {g->Rows(), g->Cols(), [g](int r, int c) { return g->TextMatrix(r, c); }};
}

}  // namespace

SalesAnalysisScreen::SalesAnalysisScreen(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("各_売上分析年月別集計"));
  setWindowTitle(QStringLiteral("売上集計分析"));
  setProperty("ヘルプ番号", 143);
  resize(screen::twipsToPixelsX(12000), screen::twipsToPixelsY(6500));

  MSHFlexGrid1 = 部品(this, "MSHFlexGrid1", new FlexGrid);
  MSHFlexGrid1->setGeometry(twips(120, 120, 9600, 5600));
  MSHFlexGrid1->setFont(QFont(QStringLiteral("ＭＳ ゴシック"), 9.75));
  MSHFlexGrid1->setRows(1);
  MSHFlexGrid1->setCols(2);
  Frame2 = 部品(this, "Frame2", new QGroupBox);
  Frame2->setGeometry(twips(9820, 60, 2000, 5700));
  Com月度別集計 = 部品(Frame2, "Com月度別集計", new QPushButton(QStringLiteral("月度別集計")));
  Com月度別集計->setToolTip(QStringLiteral("月度毎に 集計した 一覧表を 出力します"));
  Com月度別集計->setGeometry(twips(120, 200, 1750, 450));
  Com年度別集計 = 部品(Frame2, "Com年度別集計", new QPushButton(QStringLiteral("年度別集計")));
  Com年度別集計->setToolTip(QStringLiteral("年度毎に 集計した 一覧表を 出力します"));
  Com年度別集計->setGeometry(twips(120, 700, 1750, 450));
  Frame1 = 部品(Frame2, "Frame1", new QGroupBox(QStringLiteral("集計期間")));
  Frame1->setGeometry(twips(60, 1250, 1880, 1550));
  Label1 = 部品(Frame1, "Label1", new QLabel(QStringLiteral("開始")));
  Label1->setGeometry(twips(100, 250, 900, 250));
  Combo開始年月 = 部品(Frame1, "Combo開始年月", new QComboBox);
  Combo開始年月->setToolTip(QStringLiteral("出力する 開始月を 指定します"));
  Combo開始年月->setGeometry(twips(100, 500, 1680, 320));
  Label2 = 部品(Frame1, "Label2", new QLabel(QStringLiteral("終了")));
  Label2->setGeometry(twips(100, 880, 900, 250));
  Combo終了年月 = 部品(Frame1, "Combo終了年月", new QComboBox);
  Combo終了年月->setToolTip(QStringLiteral("出力の 終了月を 指定します"));
  Combo終了年月->setGeometry(twips(100, 1130, 1680, 320));
  Lbl表種 = 部品(Frame2, "Lbl表種", new QLabel);
  Lbl表種->setAlignment(Qt::AlignCenter);
  Lbl表種->setGeometry(twips(120, 2900, 1750, 300));
  Com印刷 = 部品(Frame2, "Com印刷", new QPushButton(QStringLiteral("印　刷")));
  Com印刷->setToolTip(QStringLiteral("集計された表を 印刷します"));
  Com印刷->setGeometry(twips(120, 3350, 1750, 450));
  Comエクスポート = 部品(Frame2, "Comエクスポート", new QPushButton(QStringLiteral("EXCEL　へ")));
  Comエクスポート->setToolTip(QStringLiteral("集計されたデータを ＥＸＥＬで 見られるデータにして 保存します"));
  Comエクスポート->setGeometry(twips(120, 3900, 1750, 450));
  Comキャンセル = 部品(Frame2, "Comキャンセル", new QPushButton(QStringLiteral("閉じる")));
  Comキャンセル->setGeometry(twips(120, 5000, 1750, 450));
  // Push buttons in a QDialog are auto-default, so Enter would press one of them; with this off,
  // Enter starts none of these five.
  for (QPushButton* b : {Com月度別集計, Com年度別集計, Com印刷, Comエクスポート, Comキャンセル}) b->setAutoDefault(false);
  Txt_MSG = 部品(this, "Txt_MSG", new QLineEdit(QStringLiteral("少しお待ち下さい ")));
  Txt_MSG->setReadOnly(true);
  Txt_MSG->setGeometry(twips(3500, 2500, 3000, 500));
  Txt_MSG->hide();

  フォーム位置復元(this, 12000, 6500);
  // Books that cannot be read now: the window says so and closes.
  開けた_ = 障害表示(this, [this] {
    処理年月リスト作成(最新処理年月確認(), Combo開始年月);
    処理年月リスト作成(最新処理年月確認(), Combo終了年月);
    if (Combo開始年月->count() > 0) Combo開始年月->setCurrentIndex(0);
    // In a box that cannot be edited, setCurrentText selects an entry with exactly this text and
    // otherwise changes nothing. The month therefore has to be given in the same era form as the
    // list entries.
    Combo終了年月->setCurrentText(FUN年月和暦表示(現在処理年月));
  });
  if (!開けた_) 開けずに閉じる(this);

  // Qt does not support exceptions that leave a slot, so each job that reads the books, prints or
  // writes runs inside 障害表示. The boxes use activated, which fires on a user's choice and not on
  // setCurrentText, so filling or correcting them from code starts no calculation.
  connect(Com月度別集計, &QPushButton::clicked, this, [this] { 障害表示(this, [this] { Com月度別集計_Click(); }); });
  connect(Com年度別集計, &QPushButton::clicked, this, [this] { 障害表示(this, [this] { Com年度別集計_Click(); }); });
  connect(Combo開始年月, &QComboBox::activated, this, [this] { 障害表示(this, [this] { 期間選択(true); }); });
  connect(Combo終了年月, &QComboBox::activated, this, [this] { 障害表示(this, [this] { 期間選択(false); }); });
  connect(Com印刷, &QPushButton::clicked, this, [this] { 障害表示(this, [this] { Com印刷_Click(); }); });
  connect(Comエクスポート, &QPushButton::clicked, this, [this] { 障害表示(this, [this] { Comエクスポート_Click(); }); });
  connect(Comキャンセル, &QPushButton::clicked, this, [this] { reject(); });
}

// The first table is built when the window first appears, not in the constructor. The flag is set
// before the work, so a further show event, also one during a message box, does not build it
// again.
void SalesAnalysisScreen::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  if (開けた_ && !表示済み_) {
    表示済み_ = true;
    障害表示(this, [this] { Com月度別集計_Click(); });
  }
}

// Sizes are worked out in twips. A window 12000 wide gives the grid 12000 - 2300 = 9700; with the
// grid's left edge at 120, Frame2 moves to 120 + 9700 + 100 = 9920. In a window too small for a
// positive result the grid keeps its former size.
void SalesAnalysisScreen::resizeEvent(QResizeEvent* e) {
  QDialog::resizeEvent(e);
  const double h = screen::pixelsToTwipsY(height()) - 800;
  if (h > 1) control_array::高さ設定(MSHFlexGrid1, h);
  const double w = screen::pixelsToTwipsX(width()) - 2300;
  if (w > 0) {
    control_array::幅設定(MSHFlexGrid1, w);
    const QRectF g = control_array::配置値(MSHFlexGrid1);
    control_array::左上設定(Frame2, g.left() + g.width() + 100, control_array::配置値(Frame2).top());
  }
}

// The close button and the window's own close box both end here through reject. The orientation is
// put back because the printer object is shared with other code, and the placement is saved before
// QDialog::done hides the window.
void SalesAnalysisScreen::done(int r) {
  printing::Printer().Orientation = printing::縦向き;
  フォーム位置保存(this);
  QDialog::done(r);
}

QString SalesAnalysisScreen::開始年月() const { return 年月(Combo開始年月); }
QString SalesAnalysisScreen::終了年月() const { return 年月(Combo終了年月); }

// The sales_analysis:: prefix is needed here and in the other forwarding methods: without it the
// name would find the member itself, which would call itself without end.
void SalesAnalysisScreen::基本_集計用クエリー作成(const QStringList& 科目ID, int n) {
  sales_analysis::基本_集計用クエリー作成(科目ID, n);
}

QString SalesAnalysisScreen::funSQL作成(const QString& 種類, const QStringList& 科目ID, int n) {
  return sales_analysis::funSQL作成(種類, 科目ID, n);
}

void SalesAnalysisScreen::表作成(bool 月別) {
  QStringList ids;
  int n = -1;
  売上形態取得(ids, n);
  Lbl表種->setText(月別 ? 月度別集計 : 年度別集計);
  集計表 表;
  const bool 有り = 月別 ? 月度別表作成(ids, n, 開始年月(), 終了年月(), 表)
                         : 年度別表作成(ids, n, 開始年月(), 終了年月(), 表);
  if (!有り) {
    msgbox::MsgBox(売上データなし);
    return;
  }
  表示(表);
}

// Redrawing is off while the cells are filled. The rows are first cut to one because the loop
// below sets tints but never clears any. With five columns, columns 0 and 4 get width 1300 and
// columns 1 to 3 get 1600; summary rows are tinted except in the header row and first column.
void SalesAnalysisScreen::表示(const 集計表& 表) {
  FlexGrid* g = MSHFlexGrid1;
  g->setRedraw(false);
  g->setRows(1);
  g->setCols(表.列数());
  g->setFixedCols(1);
  const int m = 表.列数();
  for (int c = 0; c < m; ++c) g->setColWidth(c, c == 0 || c == m - 1 ? 1300 : 1600);
  g->setRows(表.行数());
  for (int r = 0; r < 表.行数(); ++r)
    for (int c = 0; c < m; ++c) {
      g->setTextMatrix(r, c, 表.文字(r, c));
      if (r > 0 && c > 0 && 表.集計行[std::size_t(r)]) g->setCellBackground(r, c, QColor(240, 255, 240));
    }
  g->setRedraw(true);
}

void SalesAnalysisScreen::Com月度別集計_Click() { 表作成(true); }
void SalesAnalysisScreen::Com年度別集計_Click() { 表作成(false); }

// The box just used wins and the other follows it. With start 202405 chosen and end 202403, the
// end becomes 202405; had the end been chosen, the start would become 202403. As "yyyymm" numbers
// the months compare in time order.
void SalesAnalysisScreen::期間選択(bool 開始) {
  if (開始年月().toInt() > 終了年月().toInt()) {
    if (開始) Combo終了年月->setCurrentText(Combo開始年月->currentText());
    else Combo開始年月->setCurrentText(Combo終了年月->currentText());
  }
  if (Lbl表種->text() == 月度別集計) 表作成(true);
  else if (Lbl表種->text() == 年度別集計) 表作成(false);
}

void SalesAnalysisScreen::月度別集計印刷() { sales_analysis::月度別集計印刷(格子源(MSHFlexGrid1), printing::Printer()); }
void SalesAnalysisScreen::年度別集計印刷() { sales_analysis::年度別集計印刷(格子源(MSHFlexGrid1), printing::Printer()); }

void SalesAnalysisScreen::Com印刷_Click() {
  if (FUN_OSバージョン() <= QStringLiteral("1040010")) {
    msgbox::MsgBox(QStringLiteral("Windows 98以前の OS では　印刷できません"));
    return;
  }
  // The constructor gives the grid two columns, so a grid that was never filled stops here.
  if (MSHFlexGrid1->Cols() <= 2) {
    msgbox::MsgBox(売上データなし);
    return;
  }
  if (msgbox::MsgBox(Lbl表種->text() + QStringLiteral(" を 印刷します"), msgbox::vbYesNo) != msgbox::vbYes) return;
  MSHFlexGrid1->hide();
  if (Lbl表種->text() == 月度別集計) 月度別集計印刷();
  else if (Lbl表種->text() == 年度別集計) 年度別集計印刷();
  MSHFlexGrid1->show();
}

void SalesAnalysisScreen::EXCEL_月度別集計_書込み(const QString& 保存先フォルダー) {
  sales_analysis::EXCEL_月度別集計_書込み(保存先フォルダー, 開始年月(), 終了年月());
}
void SalesAnalysisScreen::EXCEL_年度別集計_書込み(const QString& 保存先フォルダー) {
  sales_analysis::EXCEL_年度別集計_書込み(保存先フォルダー, 開始年月(), 終了年月());
}

void SalesAnalysisScreen::Comエクスポート_Click() {
  const QString フォルダー = shell_hooks::FUN保存先フォルダー選択();
  // Cancelling the folder choice comes back as this word, not as an empty string.
  if (フォルダー == QStringLiteral("キャンセル")) return;
  if (msgbox::MsgBox(Lbl表種->text() + QStringLiteral(" データを Excel へ エクスポートします。\r\r保存先フォルダー [  ") +
                         フォルダー + QStringLiteral("  ]"),
                     msgbox::vbYesNo) != msgbox::vbYes)
    return;
  Txt_MSG->show();
  Txt_MSG->raise();
  // The write below keeps the event loop busy, so the notice has to be painted now or it would not
  // appear in time.
  事象::描画処理();
  // Starts as "nothing written", so the closing message needs a writer that reports success.
  書込み結果 r = 書込み結果::書込みなし;
  if (Lbl表種->text() == 月度別集計)
    r = sales_analysis::EXCEL_月度別集計_書込み(フォルダー, 開始年月(), 終了年月());
  else if (Lbl表種->text() == 年度別集計)
    r = sales_analysis::EXCEL_年度別集計_書込み(フォルダー, 開始年月(), 終了年月());
  Txt_MSG->hide();
  if (r == 書込み結果::書込み済み) msgbox::MsgBox(workbook::エクスポート終了);
}

// Its "閉じる" is no Esc button: Esc leaves the table open.
void SalesAnalysisScreen::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier) {
    // Accepting the key ends its handling here; passed on, QDialog would take it as reject.
    e->accept();
    return;
  }
  QDialog::keyPressEvent(e);
}
