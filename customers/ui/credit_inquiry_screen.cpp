/*
 * Lists credit purchases in a grid and lets the user narrow, sort, preview, print, export and save
 * that list. The data takes one path: a query builds the shared table TEMP_抽出済みデータ, 表示実行 copies it
 * into the grid, and preview and print then take their record IDs from the grid. 結果を記す wraps each
 * build and remembers both the query and the table version, so that 自分の結果へ can rebuild the table
 * once another window has replaced it. A build must therefore come before 表示実行, and the page count
 * label that 表示実行 sets decides whether the output buttons do anything. The conditions panel, its
 * date boxes and its Enter key moves are driven by eventFilter.
 */
#include "customers/ui/credit_inquiry_screen.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

#include "common/dates.h"
#include "common/globals.h"
#include "common/ui/date_entry_dialog.h"
#include "common/ui/fault_notice.h"
#include "common/ui/screen_place.h"
#include "common/ui/screen_registry.h"
#include "common/ui/wait_window.h"
#include "common/ui/widget_parts.h"
#include "common/ui/window_placement_ui.h"
#include "common/ui/input_mode.h"
#include "customers/inquiries.h"
#include "customers/saved_lists.h"
#include "customers/ui/inquiry_common.h"
#include "platform/beep.h"
#include "platform/db.h"
#include "platform/event_pump.h"
#include "platform/format.h"
#include "platform/msgbox.h"
#include "platform/printing.h"
#include "platform/screen.h"
#include "platform/ui/grid.h"
#include "platform/ui/wheel_scroll.h"
#include "reports/ui/export_folder_dialog.h"
#include "reports/ui/workbook_writers.h"

using screen_place::twips;
using 部品作り::部品;
using 部品作り::ボタン;
using 部品作り::ラベル;
using namespace msgbox;

using 問合せ画面::条件選択箱;

namespace {

// Stands in place of a customer ID when the list covers all customers; 未抽出テーブル作成 compares its
// argument with this text.
const QString 全員 = QStringLiteral("全員");
// Also serves as state: Comプレビュー_Click takes the preview as closed while the button carries
// exactly this caption, so the button must be created and reset with this constant.
const QString プレビュー題 = QStringLiteral("印刷プレビュー");
// Page height and width in twips. Picture1 gets them converted to pixels, while the preview target
// gets them unconverted.
constexpr double 頁高 = 15360;
constexpr double 頁幅 = 13500;

void 画面更新() { 事象::描画処理(); }

// Makes one input box at a rectangle given in pixels. The index property records its place in its
// row, and a null 説明 leaves the box without a tooltip.
QLineEdit* 箱(QWidget* 親, const char* 名, int i, const QRect& r, const char* 説明 = nullptr) {
  auto* e = 部品(親, 名, new QLineEdit);
  e->setProperty("index", i);
  e->setGeometry(r);
  if (説明) e->setToolTip(QString::fromUtf8(説明));
  return e;
}

}  // namespace

CreditInquiryScreen::CreditInquiryScreen(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName(QStringLiteral("顧客クレジット"));
  setWindowTitle(QStringLiteral("クレジット購入状況一覧"));
  resize(twips(0, 0, 14400, 9000).size());

  ラベル(this, "Lbl顧客コード名", "顧客ｺｰﾄﾞ", twips(120, 120, 900, 300));
  Lbl顧客コード = ラベル(this, "Lbl顧客コード", {}, twips(1020, 120, 1000, 300));
  ラベル(this, "Lbl氏名_名", "ファイル名", twips(2200, 120, 1000, 300));
  Txt題名 = 部品(this, "Txt題名", new QLineEdit);
  Txt題名->setGeometry(twips(3200, 90, 3600, 330));
  ラベル(this, "Label4", "件数", twips(7000, 120, 500, 300));
  Lbl総数 = ラベル(this, "Lbl総数", {}, twips(7500, 120, 800, 300));
  ラベル(this, "Label1", "頁数", twips(8400, 120, 500, 300));
  Lbl頁数 = ラベル(this, "Lbl頁数", {}, twips(8900, 120, 800, 300));

  MSHFlexGrid1 = 部品(this, "MSHFlexGrid1", new FlexGrid);
  MSHFlexGrid1->setGeometry(twips(120, 500, 14000, 7000));

  Frame1 = 部品(this, "Frame1", new QWidget);
  Frame1->setGeometry(twips(120, 7600, 11500, 500));
  Com条件設定 = ボタン(Frame1, "Com条件設定", "抽出条件設定", twips(0, 0, 1400, 450), "抽出する 条件を 設定出来ます");
  Comシミュレーション = ボタン(Frame1, "Comシミュレーション", "シミュレーション", twips(1500, 0, 1500, 450),
                         "クレジットでの 支払い額などを シミュレーション出来ます");
  Comプレビュー = ボタン(Frame1, "Comプレビュー", プレビュー題, twips(3100, 0, 1400, 450),
                    "一覧表を　印刷した時の　状態を　画面表示します");
  Com印刷 = ボタン(Frame1, "Com印刷", "印　　刷", twips(4600, 0, 1200, 450), "一覧表を 印刷します");
  ComDM印刷 = ボタン(Frame1, "ComDM印刷", "宛名印刷", twips(5900, 0, 1200, 450),
                  "表示中のリスト客へのダイレクトメールを作成印刷します");
  Comエクスポート = ボタン(Frame1, "Comエクスポート", "EXCELへ", twips(7200, 0, 1200, 450),
                     "表示中のデータをエクセルのデータで保存できます");
  Option昇順 = 部品(Frame1, "Option昇順", new QRadioButton(QStringLiteral("並替昇順")));
  Option昇順->setGeometry(twips(8600, 0, 1300, 220));
  Option昇順->setToolTip("一覧を 昇順に 並べ替えます ( 並替え対照の列を 先に 指定して 置いて下さい )");
  Option降順 = 部品(Frame1, "Option降順", new QRadioButton(QStringLiteral("並替降順")));
  Option降順->setGeometry(twips(8600, 230, 1300, 220));
  Option降順->setToolTip("一覧を 降順に 並べ替えます ( 並替え対照の列を 先に 指定して 置いて下さい )");
  Option昇順->setChecked(true);
  Com戻る = ボタン(Frame1, "Com戻る", "閉じる", twips(10100, 0, 1300, 450));

  ProgressBar1 = 部品(this, "ProgressBar1", new QProgressBar);
  ProgressBar1->setGeometry(twips(120, 3800, 8000, 300));
  ProgressBar1->hide();

  // The preview: a page picture inside a viewport, scrolled by VScroll1.
  Picture外 = 部品(this, "Picture外", new QWidget);
  Picture外->setGeometry(twips(120, 120, 13700, 7400));
  Picture外->setAutoFillBackground(true);
  Picture1 = 部品(Picture外, "Picture1", new QLabel);
  Picture1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  Picture1->setGeometry(0, 0, screen::twipsToPixelsX(頁幅), screen::twipsToPixelsY(頁高));
  VScroll1 = 部品(this, "VScroll1", new QScrollBar(Qt::Vertical));
  VScroll1->setPageStep(500);
  VScroll1->setSingleStep(50);
  VScroll1->hide();
  Picture_お待ち下さいMSG = ラベル(this, "Picture_お待ち下さいMSG", "少しお待ち下さい", twips(4000, 3000, 4000, 800));
  Picture_お待ち下さいMSG->setAlignment(Qt::AlignCenter);
  Picture_お待ち下さいMSG->setStyleSheet(QStringLiteral("background: white; border: 1px solid black; font-size: 18pt;"));
  Picture_お待ち下さいMSG->hide();
  Picture外->hide();
  wheel_scroll::棒に渡す(Picture外, VScroll1);
  // The scroll value is in twips, as is the maximum set in resizeEvent, so it is converted before
  // the picture is moved up by that amount.
  connect(VScroll1, &QScrollBar::valueChanged, this,
          [this](int v) { Picture1->move(0, -screen::twipsToPixelsY(v)); });
  // Held here as well as by the canvas, because 印刷 draws through the canvas but fetches the
  // finished page picture from this target.
  画面先_ = std::make_shared<printing::プレビュー出力先>(QSizeF(頁幅, 頁高));
  画面_ = std::make_unique<printing::キャンバス>(画面先_);
  画面_->FontName = QStringLiteral("ＭＳ ゴシック");
  画面_->FontSize = 9;

  // The conditions panel.
  Frm条件設定ワク = 部品(this, "Frm条件設定ワク", new QGroupBox(QStringLiteral("抽出条件設定枠")));
  Frm条件設定ワク->setGeometry(twips(1500, 800, 9600, 5600));
  Frm条件設定ワク->setAutoFillBackground(true);
  QWidget* F = Frm条件設定ワク;
  ラベル(F, "Lbl条件1名", "条件１", twips(1500, 250, 2000, 250));
  ラベル(F, "Lbl条件2名", "条件２", twips(3700, 250, 2000, 250));
  ラベル(F, "Lbl条件3名", "条件３", twips(5900, 250, 2000, 250));
  ラベル(F, "Lbl品種", "品  種", twips(120, 550, 1300, 300));
  ラベル(F, "Lbl型式", "品  名", twips(120, 950, 1300, 300));
  ラベル(F, "Lbl支払方式", "支払方式", twips(120, 1350, 1300, 300));
  ラベル(F, "LbL支払総額", "支払総額", twips(120, 1750, 1300, 300));
  ラベル(F, "Lbl支払回数", "支払回数", twips(120, 2150, 1300, 300));
  ラベル(F, "Lbl月々払い額", "月々払い額", twips(120, 2550, 1300, 300));
  ラベル(F, "Lblボーナス月払", "ボーナス額", twips(120, 2950, 1300, 300));
  ラベル(F, "Lbl開始年月", "開始年月", twips(120, 3350, 1300, 300));
  ラベル(F, "Lbl終了年月", "終了年月", twips(120, 3750, 1300, 300));
  // Three columns 2200 twips apart: indexes 0, 1 and 2 start at 1500, 3700 and 5900, under the
  // headings for conditions 1 to 3.
  for (int i = 0; i < 3; ++i) {
    Comb品種[i] = 条件選択箱(F, "Comb品種", i, twips(1500 + i * 2200, 520, 2100, 330));
    Combo支払方式[i] = 条件選択箱(F, "Combo支払方式", i, twips(1500 + i * 2200, 1320, 2100, 330));
  }
  Txt型式 = 箱(F, "Txt型式", 0, twips(1500, 920, 2100, 330), "* + 品名の 場合は 含まれる文字が 有れば 抽出されます");
  const char* 間 = "条件１ と 条件２の 間に 当てはまると 抽出されます";
  for (int i = 0; i < 2; ++i) {
    const int x = 1500 + i * 2200;
    Txt支払総額[i] = 箱(F, "Txt支払総額", i, twips(x, 1720, 2100, 330), 間);
    Txt支払回数[i] = 箱(F, "Txt支払回数", i, twips(x, 2120, 2100, 330), 間);
    Txt月々払額[i] = 箱(F, "Txt月々払額", i, twips(x, 2520, 2100, 330));
    Txtボーナス額[i] = 箱(F, "Txtボーナス額", i, twips(x, 2920, 2100, 330), 間);
    Txt開始年月[i] = 箱(F, "Txt開始年月", i, twips(x, 3320, 2100, 330), 間);
    Txt終了年月[i] = 箱(F, "Txt終了年月", i, twips(x, 3720, 2100, 330), 間);
    for (QLineEdit* e : {Txt支払総額[i], Txt支払回数[i], Txt月々払額[i], Txtボーナス額[i], Txt開始年月[i], Txt終了年月[i]})
      入力モード設定(e, 入力モード::オフ);
  }
  Com日付入力 = ボタン(F, "Com日付入力", "日付入力", twips(0, 0, 800, 330));
  // Clicking must not take the focus from the date box, since eventFilter hides this button as
  // soon as that box loses it.
  Com日付入力->setFocusPolicy(Qt::NoFocus);
  Com日付入力->hide();
  Com条件クリアー = ボタン(F, "Com条件クリアー", "条件ｸﾘｱｰ", twips(1500, 4600, 1500, 450), "全ての条件データを無くします");
  Com条件設定完了 = ボタン(F, "Com条件設定完了", "設定完了", twips(5000, 4600, 1500, 450),
                     "条件設定完了後 押下で 条件に 応じたデータが 抽出されます");
  Com条件設定キャンセル = ボタン(F, "Com条件設定キャンセル", "キャンセル", twips(6700, 4600, 1500, 450));
  Frm条件設定ワク->hide();

  // findChildren searches recursively, so the inner line edits of the editable combos get the
  // filter too; eventFilter relies on that for the Enter key. It has to run after the whole panel
  // is built, or later widgets would be missed.
  for (QWidget* w : F->findChildren<QWidget*>()) w->installEventFilter(this);
  Com日付入力->installEventFilter(this);
  MSHFlexGrid1->installEventFilter(this);

  // Connects a button to a click method and runs it inside 障害表示, which is why the click methods
  // carry no fault handling of their own.
  auto 押す = [this](QPushButton* b, void (CreditInquiryScreen::*f)()) {
    connect(b, &QPushButton::clicked, this, [this, f] { 障害表示(this, [&] { (this->*f)(); }); });
  };
  押す(Com条件設定, &CreditInquiryScreen::Com条件設定_Click);
  押す(Comシミュレーション, &CreditInquiryScreen::Comシミュレーション_Click);
  押す(Comプレビュー, &CreditInquiryScreen::Comプレビュー_Click);
  押す(Com印刷, &CreditInquiryScreen::Com印刷_Click);
  押す(ComDM印刷, &CreditInquiryScreen::ComDM印刷_Click);
  押す(Comエクスポート, &CreditInquiryScreen::Comエクスポート_Click);
  押す(Com戻る, &CreditInquiryScreen::Com戻る_Click);
  押す(Com条件クリアー, &CreditInquiryScreen::Com条件クリアー_Click);
  押す(Com条件設定完了, &CreditInquiryScreen::Com条件設定完了_Click);
  connect(Com条件設定キャンセル, &QPushButton::clicked, Frm条件設定ワク, &QWidget::hide);
  for (QRadioButton* o : {Option昇順, Option降順}) {
    // Acts on the press, when Qt has not yet checked the button. It is checked by hand first
    // because 並べ替え reads the direction from Option昇順; the sort column is the one last pressed in
    // the grid.
    connect(o, &QRadioButton::pressed, this, [this, o] {
      障害表示(this, [&] {
        MSHFlexGrid1->show();
        o->setChecked(true);
        並べ替え(並替列番号);
        MSHFlexGrid1->setFocus();
      });
    });
  }
  connect(MSHFlexGrid1, &FlexGrid::mouseDown, this,
          [this](Qt::MouseButton b, int 行, int 列) { 障害表示(this, [&] { 格子押下(b, 行, 列); }); });
  // Choosing a list item acts as Enter.
  for (int i = 0; i < 3; ++i) {
    connect(Comb品種[i], &QComboBox::activated, this,
            [this, i] { (i < 2 ? static_cast<QWidget*>(Comb品種[i + 1]) : Com条件設定完了)->setFocus(); });
    // Payment method box 0 leads to box 1, while boxes 1 and 2 both lead to the confirm button.
    // eventFilter follows the same order for Enter.
    connect(Combo支払方式[i], &QComboBox::activated, this,
            [this, i] { (i == 0 ? static_cast<QWidget*>(Combo支払方式[1]) : Com条件設定完了)->setFocus(); });
  }

  Txt題名->setText(QStringLiteral("クレジット一覧"));
  MSHFlexGrid1->setFixedCols(1);
  // Needs the combo boxes, so it runs after the panel is complete.
  障害表示(this, [this] { 条件選択肢作成(); });
  // Restored while it is built, so that a caller placing it (the customer
  // card) has the last word.
  障害表示(this, [this] { フォーム位置復元(this, 12000, 0); });
}

CreditInquiryScreen::~CreditInquiryScreen() = default;

// --- Listing ------------------------------------------------------------------

void CreditInquiryScreen::結果を記す(std::function<void()> 問合せ) {
  // The query runs first. If it throws, the version and the remembered query keep their earlier
  // values.
  問合せ();
  // Read after the build, so that it identifies the table this window has just made; any later
  // difference means that another build has taken place.
  版_ = 抽出テーブル版();
  最後の問合せ_ = std::move(問合せ);
}

// Does nothing before the first listing, when no query is remembered. Otherwise the query is
// passed on as a copy, which matters because 結果を記す assigns it back to the same member. Only the
// table is rebuilt; the grid is left as it is.
void CreditInquiryScreen::自分の結果へ() {
  // Another inquiry window has replaced the shared table since: build ours again.
  if (最後の問合せ_ && 版_ != 抽出テーブル版()) 結果を記す(最後の問合せ_);
}

void CreditInquiryScreen::割賦表示(const QString& 対象) {
  Lbl顧客コード->setText(対象);
  未抽出テーブル作成(対象);
  表示実行(QStringLiteral("画面"));
}

// For one customer the conditions button is hidden and the customer's name becomes the title. The
// way back to all customers is recognised by isHidden, which reports only an explicit hide; a
// visibility test would also be true before the window is first shown.
void CreditInquiryScreen::未抽出テーブル作成(const QString& 対象) {
  if (対象 != 全員) {
    Lbl顧客コード->setText(対象);
    Com条件設定->hide();
    const QVariant 名 =
        db::scalar(共通接続, QStringLiteral("SELECT 氏名 FROM MT_顧客台帳 WHERE 顧客ID = ?"), {対象});
    if (!名.isValid()) return;
    Txt題名->setText(名.toString());
  } else if (Com条件設定->isHidden()) {
    // Back from one customer's list: the all-customers list can be narrowed
    // and is saved under its own title again.
    Com条件設定->show();
    Txt題名->setText(QStringLiteral("クレジット一覧"));
  }
  // 対象 is captured by value because the function is kept and may run again long after this call
  // has returned.
  結果を記す([対象] { 問合せ::クレジット一覧作成(対象); });
}

// Fills the grid from the shared table as it stands; the unnamed argument has no effect.
void CreditInquiryScreen::表示実行(const QString&) {
  FlexGrid* g = MSHFlexGrid1;
  // Every column is taken in table order, and this class addresses several by position: 3, 4 and
  // 18 here, 16 and 17 for the IDs. A change to the table's column order has to be followed in all
  // of those places.
  db::Query q(共通接続, QStringLiteral("SELECT * FROM TEMP_抽出済みデータ ORDER BY 訪問順"));
  const int n = g->fill(q);
  g->setColWidth(0, 0);
  // Pairs of column number and width. A column the table does not have is skipped by the check
  // against Cols.
  const double 幅[][2] = {{1, 1300}, {2, 2500}, {4, 1800}, {18, 1500}};
  for (const auto& w : 幅)
    if (int(w[0]) < g->Cols()) g->setColWidth(int(w[0]), w[1]);
  // The fixed heading gives way to 分類1見出し, and 並べ替え recognises the column by that same text.
  if (g->Cols() > 3 && g->TextMatrix(0, 3) == QStringLiteral("品種")) g->setTextMatrix(0, 3, 分類1見出し);
  // Amounts on screen carry thousands separators, a zero shows as nothing;
  // the generic sort still reads them as numbers.
  static const QStringList 金額列{QStringLiteral("商品価格"), QStringLiteral("支払総額"), QStringLiteral("初回金"),
                                  QStringLiteral("月々払い額"), QStringLiteral("ボーナス額")};
  for (int c = 1; c < g->Cols(); ++c) {
    if (!金額列.contains(g->TextMatrix(0, c))) continue;
    // Row 0 holds the headings. Cells that are not numeric are left as they are.
    for (int r = 1; r <= n; ++r) {
      double v = 0;
      if (vb::IsNumeric(g->TextMatrix(r, c), &v)) g->setTextMatrix(r, c, vb::Format(v, QStringLiteral("#,###")));
    }
  }
  Lbl総数->setText(QString::number(n));
  // Preview, print, export and address printing read this label back and stop when it gives 0. An
  // empty label also converts to 0, so they stop before the first listing as well.
  Lbl頁数->setText(QString::number(問合せ::クレジット頁数(n)));
  for (int r = 1; r <= n && g->Cols() > 4; ++r) g->setCellForeColor(r, 4, 16711680);
  if (n == 0) {
    MsgBox(QStringLiteral("条件に合致する データは 有りませんでした。"), vbOKOnly);
    // Leaves the heading and one row with no record, so that row 1 can be current. 格子押下 and 割賦ID一覧
    // both skip rows whose ID is empty.
    g->setRows(2);
    g->setRow(1);
  }
}

// Sorts by one column and picks the comparison from its heading: category, name and the two month
// columns as text ignoring case, 品名 as text with case, all others with the generic sort, which
// suits the amounts. Column 0 and columns past the end are ignored.
void CreditInquiryScreen::並べ替え(int 列) {
  FlexGrid* g = MSHFlexGrid1;
  if (列 < 1 || 列 >= g->Cols()) return;
  const QString 見出し = g->TextMatrix(0, 列);
  const bool 昇 = Option昇順->isChecked();
  FlexGrid::SortMode m;
  if (見出し == 分類1見出し || 見出し == QStringLiteral("氏名") || 見出し == QStringLiteral("開始年月") ||
      見出し == QStringLiteral("終了年月"))
    m = 昇 ? FlexGrid::StringNoCaseAscending : FlexGrid::StringNoCaseDescending;
  else if (見出し == QStringLiteral("品名"))
    m = 昇 ? FlexGrid::StringAscending : FlexGrid::StringDescending;
  else
    m = 昇 ? FlexGrid::GenericAscending : FlexGrid::GenericDescending;
  g->Sort(m, 列);
  // Both callers pass 並替列番号 as 列, so the current cell lands in the first data row of the sorted
  // column.
  if (g->Rows() > 1) g->setCurrent(1, 並替列番号);
}

void CreditInquiryScreen::格子押下(Qt::MouseButton b, int 行, int 列) {
  // Remembered for a press anywhere, data rows included, because the sort buttons use the last
  // pressed column. A left press on a heading therefore only selects the column; a right press
  // sorts at once.
  並替列番号 = 列;
  FlexGrid* g = MSHFlexGrid1;
  if (行 != 0) {
    // Columns 16 and 17 are read below, so the grid must have at least 18 columns.
    if (b != Qt::LeftButton || g->Cols() <= 17) return;
    const QString 割賦ID = g->TextMatrix(g->Row(), 17), 顧客ID = g->TextMatrix(g->Row(), 16);
    if (割賦ID.isEmpty()) return;
    // The guarded pointer turns null if the screen is destroyed during the call, and the delete
    // below then does nothing.
    QPointer<QWidget> w = screen_registry::作成(QStringLiteral("会計_割賦入力"), this);
    screen_registry::呼出し(w, QStringLiteral("クレジット詳細表示"), {割賦ID, 顧客ID, QString()});
    delete w.data();
  } else if (b == Qt::RightButton) {
    並べ替え(並替列番号);
  }
}

// IDs are collected from top to bottom of the grid, so preview and print receive the records in
// the order sorted on screen. With fewer than 18 columns the list is empty.
QStringList CreditInquiryScreen::割賦ID一覧() const {
  QStringList r;
  FlexGrid* g = MSHFlexGrid1;
  if (g->Cols() <= 17) return r;
  for (int i = 1; i < g->Rows(); ++i) {
    const QString id = g->TextMatrix(i, 17);
    if (!id.isEmpty()) r << id;
  }
  return r;
}

// --- Buttons ------------------------------------------------------------------

void CreditInquiryScreen::Comシミュレーション_Click() {
  QPointer<QWidget> w = screen_registry::作成(QStringLiteral("会計_割賦入力"), this);
  screen_registry::呼出し(w, QStringLiteral("シミュレーション"), {Lbl顧客コード->text(), 現在処理年月, 処理日付});
  delete w.data();
}

void CreditInquiryScreen::ComDM印刷_Click() {
  if (Lbl頁数->text().toInt() == 0) {
    MsgBox(QStringLiteral("データは 有りません"), vbOKOnly);
    return;
  }
  if (!問合せ画面::宛名対象点検(Lbl顧客コード->text().trimmed(), 全員)) return;
  QString 名;
  // 自分の結果へ is handed over so that the list saved can be this window's own, even if another window
  // has rebuilt the shared table in the meantime.
  if (!問合せ画面::結果保存(Txt題名, QStringLiteral("クレジット欄"), QString(), [this] { 自分の結果へ(); }, &名)) return;
  問合せ画面::DM印刷へ渡す(名);
  // The list has been saved by now, so Com戻る_Click no longer sees an unsaved extraction.
  抽出実行FLAG = 0;
}

void CreditInquiryScreen::Comエクスポート_Click() {
  if (Lbl頁数->text().toInt() == 0) {
    MsgBox(QStringLiteral("データは 有りません"), vbOKOnly);
    return;
  }
  const QString フォルダー = 問合せ画面::エクスポート先確認(QStringLiteral("商品一覧表データ"));
  if (フォルダー.isEmpty()) return;
  // The bar is first cut to the grid's width if it is wider, then centred using the width it ends
  // up with.
  if (MSHFlexGrid1->width() < ProgressBar1->width()) ProgressBar1->resize(MSHFlexGrid1->width(), ProgressBar1->height());
  ProgressBar1->move((width() - ProgressBar1->width()) / 2, ProgressBar1->y());
  ProgressBar1->show();
  MSHFlexGrid1->hide();
  待機中表示(0, QString());
  // The destructor runs on every way out, an exception included, so the grid comes back and 待機中表示
  // is matched by 待機終了.
  struct 戻す {
    CreditInquiryScreen* s;
    ~戻す() {
      s->ProgressBar1->hide();
      s->MSHFlexGrid1->show();
      待機終了();
    }
  } 後始末{this};
  EXCEL_グリッド_書込み(this, フォルダー, Txt題名->text());
}

void CreditInquiryScreen::Com戻る_Click() {
  const int n = db::scalar(共通接続, QStringLiteral("SELECT COUNT(*) FROM TEMP_抽出済みデータ")).toInt();
  // A label that parses as a number means one customer's list, which is not offered for saving.
  // Example: with 全員 in the label, the flag at 1 and 5 rows in the table, the condition below is
  // true; with 1024 in the label it is false.
  bool 数値 = false;
  Lbl顧客コード->text().trimmed().toDouble(&数値);
  if (!問合せ画面::閉じる前の保存(!数値 && 抽出実行FLAG == 1 && n > 0, Txt題名, QStringLiteral("クレジット欄"), QString(),
                               [this] { 自分の結果へ(); }))
    return;
  close();
}

// --- Preview and print -----------------------------------------------------

void CreditInquiryScreen::プレビュー解除() {
  Picture外->hide();
  VScroll1->hide();
  // Putting the caption back is what marks the preview as closed. Called with no preview open,
  // this method simply leaves the grid showing.
  Comプレビュー->setText(プレビュー題);
  MSHFlexGrid1->show();
}

// One drawing routine serves both outputs: the shared printer canvas through 印刷機へ, or the preview
// canvas, of which only page 1 is put into Picture1.
void CreditInquiryScreen::印刷(bool 印刷機) {
  const QStringList ids = 割賦ID一覧();
  if (印刷機) {
    printing::キャンバス& p = printing::Printer();
    問合せ画面::印刷機へ(p, [&] { 問合せ::クレジット一覧描画(p, true, ids, Txt題名->text()); });
    return;
  }
  問合せ::クレジット一覧描画(*画面_, false, ids, Txt題名->text());
  Picture1->setPixmap(QPixmap::fromImage(画面先_->ページ(1)));
}

void CreditInquiryScreen::Comプレビュー_Click() {
  if (Lbl頁数->text().toInt() == 0) {
    MsgBox(QStringLiteral("印刷するデータは有りません"), vbOKOnly);
    return;
  }
  // The same button opens and closes the preview, and its caption tells which is due.
  if (Comプレビュー->text() != プレビュー題) {
    プレビュー解除();
    return;
  }
  MSHFlexGrid1->hide();
  画面更新();
  Comプレビュー->setText(QStringLiteral("プレビュー解除"));
  // Canvas and label are both emptied first, so the previous preview does not show while the new
  // one is drawn.
  画面_->Cls();
  Picture1->clear();
  Picture外->raise();
  Picture外->show();
  VScroll1->show();
  VScroll1->raise();
  画面更新();
  画面_->ScaleLeft = -100;
  // The message is a sibling of Picture外, which was raised a moment ago, so without its own raise
  // it would be covered.
  Picture_お待ち下さいMSG->raise();
  Picture_お待ち下さいMSG->show();
  // The drawing below keeps the event loop busy, so the message has to be painted now or it would
  // not be seen at all.
  画面更新();
  // Hides the message when the method ends, even if the drawing throws.
  struct 隠す {
    QLabel* l;
    ~隠す() { l->hide(); }
  } 後{Picture_お待ち下さいMSG};
  印刷(false);
}

void CreditInquiryScreen::Com印刷_Click() {
  const int 頁 = Lbl頁数->text().toInt();
  if (頁 == 0) {
    MsgBox(QStringLiteral("印刷するデータは有りません"), vbOKOnly);
    return;
  }
  if (MsgBox(QStringLiteral("クレジット購入一覧表を印刷します。\r\r頁数は　[ ") + QString::number(頁) +
                 QStringLiteral(" ]　頁です　"),
             vbYesNo) == vbNo)
    return;
  printing::キャンバス& p = printing::Printer();
  // 印刷 draws on the canvas from the same Printer call, so these settings reach it. They are put
  // back by the destructor below so that later print jobs do not inherit them.
  const double 元サイズ = p.FontSize, 元左 = p.ScaleLeft;
  p.FontSize = 11;
  p.ScaleLeft = -1000;
  struct 戻す {
    printing::キャンバス& p;
    double f, l;
    ~戻す() {
      p.FontSize = f;
      p.ScaleLeft = l;
    }
  } 後{p, 元サイズ, 元左};
  印刷(true);
  プレビュー解除();
}

// --- Conditions panel ------------------------------------------------------

void CreditInquiryScreen::条件選択肢作成() {
  QStringList 品種;
  // The ID comes first in each entry because 出力_準備 takes the first four characters as the code:
  // "0012 指輪" gives "0012".
  db::Query q(共通接続, QStringLiteral("SELECT 分類1ID, 分類1名 FROM MT_分類1 ORDER BY 分類1ID"));
  while (q.next()) 品種 << q.text(0) + QStringLiteral(" ") + q.text(1);
  for (QComboBox* c : Comb品種) {
    c->clear();
    c->addItems(品種);
    // Qt selects the first item when items are added to an empty combo. Without this reset and the
    // emptied text, each box would start with a condition already set.
    c->setCurrentIndex(-1);
    c->setEditText({});
  }
  for (QComboBox* c : Combo支払方式) {
    c->clear();
    c->addItems({"分割払い", "リボ払い", "一括払い", "二括払い"});
    c->setCurrentIndex(-1);
    c->setEditText({});
  }
}

void CreditInquiryScreen::Com条件設定_Click() {
  // Centred on every opening, since the window may have been resized since the last one.
  Frm条件設定ワク->move((width() - Frm条件設定ワク->width()) / 2, (height() - Frm条件設定ワク->height()) / 2);
  Frm条件設定ワク->show();
  Frm条件設定ワク->raise();
  プレビュー解除();
}

void CreditInquiryScreen::Com条件クリアー_Click() {
  // Emptying the text is enough, because 出力_準備 reads currentText, which in an editable combo is
  // the edit text. The grid and the table keep the last result until the conditions are confirmed
  // again.
  for (QComboBox* c : Comb品種) c->setEditText({});
  for (QComboBox* c : Combo支払方式) c->setEditText({});
  for (const auto* a : {&Txt支払総額, &Txt支払回数, &Txt月々払額, &Txtボーナス額, &Txt開始年月, &Txt終了年月})
    for (QLineEdit* e : *a) e->clear();
  Txt型式->clear();
  Txt題名->clear();
  beep::鳴らす();
}

void CreditInquiryScreen::出力_準備() {
  問合せ::クレジット条件 c;
  for (int i = 0; i < 3; ++i) {
    // Cuts the entry back to its code; trimming drops the separating blank when the code has three
    // characters.
    c.品種[i] = Comb品種[i]->currentText().left(4).trimmed();
    c.支払方式[i] = Combo支払方式[i]->currentText().trimmed();
  }
  c.品名 = Txt型式->text();
  // A blank box stays an empty bound. The ER result is not tested here because Com条件設定完了_Click has
  // already checked the same four boxes with the same conversion.
  auto 月 = [](QLineEdit* e) {
    if (e->text().trimmed().isEmpty()) return QString();
    QString 誤り;
    return FUN日付変換(e->text(), QStringLiteral("yyyy/mm"), 誤り);
  };
  for (int i = 0; i < 2; ++i) {
    c.支払総額[i] = 問合せ::金額境界(Txt支払総額[i]->text());
    c.支払回数[i] = 問合せ::金額境界(Txt支払回数[i]->text());
    c.月々払い額[i] = 問合せ::金額境界(Txt月々払額[i]->text());
    c.ボーナス額[i] = 問合せ::金額境界(Txtボーナス額[i]->text());
    c.開始年月[i] = 月(Txt開始年月[i]);
    c.終了年月[i] = 月(Txt終了年月[i]);
  }
  // The conditions are captured as a copy, so a later rebuild repeats this extraction even if the
  // panel has been changed or cleared since.
  結果を記す([c] { 問合せ::クレジット条件抽出(c); });
}

void CreditInquiryScreen::Com条件設定完了_Click() {
  // All four months are checked before anything is built, so a wrong date leaves the table, the
  // grid and the panel as they were. Blank boxes count as no condition.
  for (QLineEdit* e : {Txt開始年月[0], Txt開始年月[1], Txt終了年月[0], Txt終了年月[1]}) {
    if (e->text().trimmed().isEmpty()) continue;
    QString 誤り;
    if (FUN日付変換(e->text(), QStringLiteral("yyyy/mm"), 誤り) == QStringLiteral("ER")) {
      MsgBox(QStringLiteral("日付の設定間違い"), vbOKOnly);
      e->setFocus();
      return;
    }
  }
  出力_準備();
  表示実行(QStringLiteral("画面"));
  MSHFlexGrid1->show();
  Frm条件設定ワク->hide();
  // Set only after the list has been built and shown; Com戻る_Click reads it to decide whether the
  // result should be offered for saving.
  抽出実行FLAG = 1;
}

// The move after a date is picked in the dialog: start 0, start 1, end 0, end 1, then the confirm
// button. 日付Enter differs, going from either second box straight to the confirm button.
void CreditInquiryScreen::日付移動(QLineEdit* 箱) {
  QWidget* 次 = Com条件設定完了;
  if (箱 == Txt開始年月[0]) 次 = Txt開始年月[1];
  else if (箱 == Txt開始年月[1]) 次 = Txt終了年月[0];
  else if (箱 == Txt終了年月[0]) 次 = Txt終了年月[1];
  次->setFocus();
}

// Rewrites a typed month in the era format and moves on; a blank box just moves on. Input that
// cannot be converted is cleared and keeps the focus.
void CreditInquiryScreen::日付Enter(QLineEdit* 箱) {
  const QString t = 箱->text().trimmed();
  if (!t.isEmpty()) {
    const QString r = FUN日付変換(t, QStringLiteral("g ee mm"), 日付エラー文);
    if (r == QStringLiteral("ER")) {
      // An error text containing OR is replaced by a message with examples in both era and western
      // years; other texts are shown unchanged.
      if (日付エラー文.contains(QStringLiteral("OR")))
        MsgBox(QStringLiteral("入力間違い\r\r入力例　[ H20/12  ] OR [ H20 12  ]\r\r入力例　[ 2010/12 ] OR [ 2010 12 ]"),
               vbCritical);
      else
        MsgBox(日付エラー文, vbOKOnly);
      箱->clear();
      箱->setFocus();
      return;
    }
    箱->setText(r);
  }
  // Enter moves box 0 to box 1, box 1 to the confirm button.
  const bool 零 = 箱 == Txt開始年月[0] || 箱 == Txt終了年月[0];
  if (零) (箱 == Txt開始年月[0] ? Txt開始年月[1] : Txt終了年月[1])->setFocus();
  else Com条件設定完了->setFocus();
}

// マウスボタン is 0 when called by F9, 1 for the left button and 2 for the right. The dialog is given
// the box's lower left corner as screen coordinates in twips.
void CreditInquiryScreen::日付入力(int マウスボタン) {
  if (!日付入力先) return;
  QLineEdit* 箱 = 日付入力先;
  const QPoint g = 箱->mapToGlobal(QPoint(0, 箱->height()));
  const QString r = DateEntryDialog::fun入力(QStringLiteral("月"), 箱->text(), screen::pixelsToTwipsX(g.x()),
                                           screen::pixelsToTwipsY(g.y()), マウスボタン);
  // Cancelling is reported as this text in place of a date, so it must be caught before the result
  // is written into the box.
  if (r == QStringLiteral("キャンセル")) {
    箱->setFocus();
    return;
  }
  箱->setText(r);
  Com日付入力->hide();
  日付移動(箱);
}

bool CreditInquiryScreen::eventFilter(QObject* o, QEvent* e) {
  auto* 箱 = qobject_cast<QLineEdit*>(o);
  auto* 選 = qobject_cast<QComboBox*>(o);
  // In an editable combo the keys go to its inner line edit, so the combo is found through the
  // parent. 箱 then stays set too, but matches none of the panel's own boxes.
  if (!選 && 箱 && qobject_cast<QComboBox*>(箱->parentWidget())) 選 = qobject_cast<QComboBox*>(箱->parentWidget());
  const bool 日付 = 箱 && (箱 == Txt開始年月[0] || 箱 == Txt開始年月[1] || 箱 == Txt終了年月[0] || 箱 == Txt終了年月[1]);
  if (o == Com日付入力 && e->type() == QEvent::MouseButtonPress) {
    auto* m = static_cast<QMouseEvent*>(e);
    // Any button other than the right one counts as the left.
    const int b = m->button() == Qt::RightButton ? 2 : 1;
    障害表示(this, [&] { 日付入力(b); });
    // The press is consumed here, so the button never emits clicked.
    return true;
  }
  if (日付 && e->type() == QEvent::FocusIn) {
    日付入力先 = 箱;
    // Lays the button over the right end of the focused box. Both are children of the conditions
    // panel, so the box's coordinates can be used directly.
    Com日付入力->setGeometry(箱->x() + 箱->width() - Com日付入力->width(), 箱->y(), Com日付入力->width(), 箱->height());
    Com日付入力->show();
    Com日付入力->raise();
  } else if (日付 && e->type() == QEvent::FocusOut) {
    Com日付入力->hide();
  }
  // Focus events go on to the base class after the button has been shown or hidden, so the box
  // still handles its own focus.
  if (e->type() != QEvent::KeyPress) return QWidget::eventFilter(o, e);
  auto* k = static_cast<QKeyEvent*>(e);
  const bool Enter = k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter;
  if (日付 && k->key() == Qt::Key_F9) {
    障害表示(this, [&] { 日付入力(0); });
    return true;
  }
  if (!Enter) return QWidget::eventFilter(o, e);
  if (日付) {
    障害表示(this, [&] { 日付Enter(箱); });
    return true;
  }
  if (選) {
    for (int i = 0; i < 3; ++i) {
      if (選 == Comb品種[i]) {
        (i < 2 ? static_cast<QWidget*>(Comb品種[i + 1]) : Com条件設定完了)->setFocus();
        return true;
      }
      if (選 == Combo支払方式[i]) {
        (i == 0 ? static_cast<QWidget*>(Combo支払方式[1]) : Com条件設定完了)->setFocus();
        return true;
      }
    }
  }
  if (箱 == Txt型式) {
    Com条件設定完了->setFocus();
    return true;
  }
  // For the amount and count pairs, Enter goes from the lower bound to the upper one and from
  // there to the confirm button.
  for (const auto* a : {&Txt支払総額, &Txt支払回数, &Txt月々払額, &Txtボーナス額}) {
    if (箱 == (*a)[0]) {
      (*a)[1]->setFocus();
      return true;
    }
    if (箱 == (*a)[1]) {
      Com条件設定完了->setFocus();
      return true;
    }
  }
  return QWidget::eventFilter(o, e);
}

// --- Window ---------------------------------------------------------------------

void CreditInquiryScreen::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  const int h = height(), w = width();
  // Heights are adjusted only while something remains after the reserved 1750 twips, so the grid
  // never gets a negative height.
  if (h > screen::twipsToPixelsY(1750)) {
    MSHFlexGrid1->resize(MSHFlexGrid1->width(), h - screen::twipsToPixelsY(1750));
    const int 上 = Lbl顧客コード->y();
    Picture外->setGeometry(MSHFlexGrid1->x(), 上, MSHFlexGrid1->width(), h - screen::twipsToPixelsY(1300));
    Frame1->move(Frame1->x(), MSHFlexGrid1->y() + MSHFlexGrid1->height() + screen::twipsToPixelsY(100));
    VScroll1->setGeometry(Picture外->x() + Picture外->width(), 上, screen::twipsToPixelsX(250), Picture外->height());
    // The range is the part of the page that does not fit, plus 150 twips of margin. With a
    // viewport of 7400 twips it is 15360 - 7400 + 150 = 8110; a viewport taller than the page
    // gives 0.
    VScroll1->setMaximum(std::max(0, int(頁高 - screen::pixelsToTwipsY(Picture外->height()) + 150)));
    wheel_scroll::頁を合わせる(VScroll1, screen::pixelsToTwipsY(Picture外->height()));
  }
  if (w > screen::twipsToPixelsX(400)) {
    MSHFlexGrid1->resize(w - screen::twipsToPixelsX(400), MSHFlexGrid1->height());
    // Must follow the grid's resize, whose new width it uses. The 250 twips taken off are the
    // scroll bar's width, so viewport and bar together are as wide as the grid.
    Picture外->resize(MSHFlexGrid1->width() - screen::twipsToPixelsX(250), Picture外->height());
    VScroll1->move(Picture外->x() + Picture外->width(), VScroll1->y());
  }
}

void CreditInquiryScreen::closeEvent(QCloseEvent* e) {
  障害表示(this, [this] { フォーム位置保存(this); });
  // Cleared however the window is closed. Com戻る_Click has read the flag before it calls close, so
  // its question about saving is not affected.
  抽出実行FLAG = 0;
  QWidget::closeEvent(e);
}
