/*
 * Fills a grid with each customer's purchase total or points for a period, a value range and up to
 * three customer classes, then sorts, previews, prints, saves or exports that list. Conditions
 * flow from the panel through 表示 into TEMP_抽出済みデータ and from there into the grid, which sorting, 描画
 * and the page estimate read. Other inquiry windows fill the same table, so steps that need its
 * rows call 自分の結果へ first. Editing a condition disables the output buttons until the panel is
 * completed or cancelled. Handlers run inside 障害表示, and 読込み完了FLAG keeps the opening sequence from
 * counting as user edits.
 */
#include "customers/ui/customer_sales_totals_screen.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <cmath>

#include "common/byte_width.h"
#include "common/dates.h"
#include "common/globals.h"
#include "common/month_areas.h"
#include "common/os_version.h"
#include "common/settings.h"
#include "common/text_helpers.h"
#include "common/ui/date_entry_dialog.h"
#include "common/ui/fault_notice.h"
#include "common/ui/grid_number_format.h"
#include "common/ui/screen_place.h"
#include "common/ui/screen_registry.h"
#include "common/ui/wait_window.h"
#include "common/ui/widget_parts.h"
#include "common/ui/window_placement_ui.h"
#include "common/ui/input_mode.h"
#include "customers/purchase_inquiries.h"
#include "customers/saved_lists.h"
#include "customers/ui/inquiry_common.h"
#include "platform/beep.h"
#include "platform/colour.h"
#include "platform/db.h"
#include "platform/format.h"
#include "platform/msgbox.h"
#include "platform/printing.h"
#include "platform/screen.h"
#include "platform/ui/grid.h"
#include "reports/ui/export_folder_dialog.h"
#include "reports/ui/workbook_writers.h"

using screen_place::twips;
using 部品作り::部品;
using 部品作り::ボタン;
using 部品作り::ラベル;
using namespace msgbox;

namespace {

// These two texts are both the entries of Combo1 and the keys compared against its current text,
// so entry and comparison must share the constant.
const QString 額項目 = QStringLiteral("お買上額");
const QString 点項目 = QStringLiteral("ポイント数");
// The caption of Comプレビュー doubles as the preview state: any other text on the button means the
// preview is open.
const QString プレビュー題 = QStringLiteral("プレビュー");
// Colour numbers hold red in the lowest byte and blue in the highest, so 青 is 255 * 65536 =
// 16711680.
constexpr int 薄緑 = 14745568;  // RGB(224, 255, 224)
constexpr int 緑 = 65280;       // RGB(0, 255, 0)
constexpr int 青 = 16711680;    // RGB(0, 0, 255)
constexpr double 行高 = 270;
// 描画 stops the preview once its row counter passes 200. The last record can then sit on row 201
// with a second line on 202, which 203 rows of height still hold.
constexpr double プレビュー幅 = 16000, プレビュー高 = 行高 * 203;

// The order must match the SELECT in 表示 and the fixed column numbers used below. Grid column 0
// holds the row number, so heading i belongs to column i + 1.
const QStringList 見出し{"顧客ID", "氏名", "お買上累計", "ポイント数", "住所", "顧客かな名", "客層", "電話番号", "訪問順"};

bool 値列(const QString& h) { return h == QStringLiteral("お買上累計") || h == QStringLiteral("ポイント数"); }

// Joins a yyyymm month and a day into a date text: 202404 and 5 give 2024/04/05.
QString 月日(const QString& 年月, int 日) {
  return 年月.left(4) + u'/' + 年月.mid(4, 2) + u'/' + QStringLiteral("%1").arg(日, 2, 10, QChar(u'0'));
}

}  // namespace

CustomerSalesTotalsScreen::CustomerSalesTotalsScreen(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName(QStringLiteral("顧客_お買上集計表"));
  setWindowTitle(QStringLiteral("お買上集計表"));
  setProperty("HelpContextID", 153);
  resize(twips(0, 0, 13000, 9000).size());

  ラベル(this, nullptr, "期　間", twips(120, 120, 800, 280));
  for (int i = 0; i < 2; ++i) Lbl年月日[i] = ラベル(this, "Lbl年月日", {}, twips(950 + i * 1900, 120, 1800, 280));
  Lbl金額2 = ラベル(this, "Lbl金額2", "金　額", twips(4900, 120, 900, 280));
  Lbl開始値 = ラベル(this, "Lbl開始値", {}, twips(5800, 120, 1500, 280));
  Lbl終了値 = ラベル(this, "Lbl終了値", {}, twips(7400, 120, 1500, 280));
  Lbl開始値->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  Lbl終了値->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  ラベル(this, nullptr, "ファイル名", twips(120, 480, 1000, 280));
  Txt題名 = 部品(this, "Txt題名", new QLineEdit);
  Txt題名->setGeometry(twips(1150, 450, 3000, 330));

  Frame並順操作枠 = 部品(this, "Frame並順操作枠", new QWidget);
  Frame並順操作枠->setGeometry(twips(9000, 420, 3000, 380));
  Option昇順 = 部品(Frame並順操作枠, "Option昇順", new QRadioButton(QStringLiteral("並替昇順")));
  Option昇順->setGeometry(twips(0, 0, 1400, 380));
  Option降順 = 部品(Frame並順操作枠, "Option降順", new QRadioButton(QStringLiteral("並替降順")));
  Option降順->setGeometry(twips(1500, 0, 1400, 380));
  Option昇順->setChecked(true);
  Option昇順->installEventFilter(this);
  Option降順->installEventFilter(this);

  MSHFlexGrid1 = 部品(this, "MSHFlexGrid1", new FlexGrid);
  MSHFlexGrid1->setGeometry(twips(120, 850, 12000, 6500));
  MSHFlexGrid1->setFixedCols(1);
  MSHFlexGrid1->setCols(10);
  MSHFlexGrid1->setRows(1);
  for (int c = 0; c < 見出し.size(); ++c) MSHFlexGrid1->setTextMatrix(0, c + 1, 見出し[c]);
  connect(MSHFlexGrid1, &FlexGrid::mouseDown, this, [this](Qt::MouseButton b, int r, int c) {
    障害表示(this, [&] { 表_MouseDown(b, r, c); });
  });
  // Leaving a heading cell takes away the green mark that 表_MouseDown put on it.
  connect(MSHFlexGrid1, &FlexGrid::leaveCell, this, [this](int r, int c) {
    if (r == 0) MSHFlexGrid1->setCellBackColor(0, c, 見出し地色);
  });

  Picture外 = 部品(this, "Picture外", new QScrollArea);
  // Created without a parent because setWidget hands the label to the scroll area, which then owns
  // it.
  Picture1 = 部品(nullptr, "Picture1", new QLabel);
  Picture1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  Picture外->setWidget(Picture1);
  Picture外->setBackgroundRole(QPalette::Base);
  Picture外->hide();
  // The target is shared: the canvas draws into it, and 印刷プレビュー reads the finished page image back
  // out of it.
  画面先_ = std::make_shared<printing::プレビュー出力先>(QSizeF(プレビュー幅, プレビュー高));
  画面_ = std::make_unique<printing::キャンバス>(画面先_);
  画面_->FontName = QStringLiteral("ＭＳ ゴシック");
  画面_->FontSize = 9;

  Frame操作ボタン枠 = 部品(this, "Frame操作ボタン枠", new QWidget);
  Frame操作ボタン枠->resize(screen::twipsToPixelsX(10400), screen::twipsToPixelsY(500));
  QWidget* B = Frame操作ボタン枠;
  ラベル(B, nullptr, "用紙向き", twips(0, 100, 750, 280));
  Lbl向き = ラベル(B, "Lbl向き", {}, twips(750, 100, 1200, 280));
  ラベル(B, nullptr, "頁数", twips(1950, 100, 450, 280));
  Lbl頁数 = ラベル(B, "Lbl頁数", {}, twips(2400, 100, 900, 280));
  Com条件設定 = ボタン(B, "Com条件設定", "抽出条件設定", twips(3300, 0, 1400, 450));
  Comプレビュー = ボタン(B, "Comプレビュー", "プレビュー", twips(4750, 0, 1300, 450));
  Com印刷 = ボタン(B, "Com印刷", "印　刷", twips(6100, 0, 1000, 450));
  ComDM印刷 = ボタン(B, "ComDM印刷", "宛名印刷", twips(7150, 0, 1000, 450));
  Comエクスポート = ボタン(B, "Comエクスポート", "EXCELへ", twips(8200, 0, 1000, 450));
  Comキャンセル = ボタン(B, "Comキャンセル", "閉じる", twips(9350, 0, 1050, 450));

  ProgressBar1 = 部品(this, "ProgressBar1", new QProgressBar);
  ProgressBar1->hide();

  // The conditions panel.
  Frm条件設定ワク = 部品(this, "Frm条件設定ワク", new QGroupBox(QStringLiteral("抽出条件設定枠")));
  Frm条件設定ワク->resize(screen::twipsToPixelsX(7600), screen::twipsToPixelsY(3600));
  Frm条件設定ワク->setAutoFillBackground(true);
  QWidget* F = Frm条件設定ワク;
  ラベル(F, nullptr, "抽出項目", twips(150, 350, 1100, 300));
  Combo1 = 部品(F, "Combo1", new QComboBox);
  Combo1->setGeometry(twips(1300, 320, 2000, 330));
  Lbl金額 = ラベル(F, "Lbl金額", "金額", twips(150, 800, 1100, 300));
  Txt開始値 = 部品(F, "Txt開始値", new QLineEdit);
  Txt開始値->setGeometry(twips(1300, 770, 2000, 330));
  Txt終了値 = 部品(F, "Txt終了値", new QLineEdit);
  Txt終了値->setGeometry(twips(3400, 770, 2000, 330));
  for (QLineEdit* e : {Txt開始値, Txt終了値}) {
    e->setAlignment(Qt::AlignRight);
    入力モード設定(e, 入力モード::オフ);
  }
  ラベル(F, nullptr, "条件１  から   条件2 間", twips(5500, 800, 2000, 300));
  ラベル(F, nullptr, "期間", twips(150, 1250, 1100, 300));
  for (int i = 0; i < 2; ++i) {
    Txt年月日[i] = 部品(F, "Txt年月日", new QLineEdit);
    Txt年月日[i]->setProperty("index", i);
    Txt年月日[i]->setGeometry(twips(1300 + i * 2100, 1220, 2000, 330));
    入力モード設定(Txt年月日[i], 入力モード::オフ);
  }
  ラベル(F, nullptr, "客層", twips(150, 2050, 1100, 300));
  for (int i = 0; i < 3; ++i) {
    ラベル(F, nullptr, i == 0 ? "条件１" : i == 1 ? "条件２" : "条件３", twips(1300 + i * 2100, 1700, 1500, 300));
    Comb客層[i] = 部品(F, "Comb客層", new QComboBox);
    Comb客層[i]->setProperty("index", i);
    Comb客層[i]->setEditable(true);
    Comb客層[i]->setGeometry(twips(1300 + i * 2100, 2020, 2000, 330));
  }
  Com日付入力 = ボタン(F, "Com日付入力", "日付入力", twips(0, 0, 800, 330));
  // The button is visible only while a date field has the focus. If it took the focus itself, the
  // field's FocusOut would hide it in the middle of the press.
  Com日付入力->setFocusPolicy(Qt::NoFocus);
  Com日付入力->hide();
  Com条件設定完了 = ボタン(F, "Com条件設定完了", "設定完了", twips(3400, 2800, 1800, 450));
  Com条件設定キャンセル = ボタン(F, "Com条件設定キャンセル", "キャンセル", twips(5400, 2800, 1800, 450));
  Frm条件設定ワク->hide();
  // Must stay after the last panel widget is created, since findChildren sees just those that
  // exist now. The filter drives the date button, the Enter order and the range formatting.
  for (QWidget* w : F->findChildren<QWidget*>()) w->installEventFilter(this);

  // Routes each click through 障害表示. Com日付入力 is not connected this way, because eventFilter needs
  // to know which mouse button was pressed.
  auto 押す = [this](QAbstractButton* b, void (CustomerSalesTotalsScreen::*f)()) {
    connect(b, &QAbstractButton::clicked, this, [this, f] { 障害表示(this, [&] { (this->*f)(); }); });
  };
  押す(Com条件設定, &CustomerSalesTotalsScreen::Com条件設定_Click);
  押す(Com条件設定完了, &CustomerSalesTotalsScreen::Com条件設定完了_Click);
  押す(Com条件設定キャンセル, &CustomerSalesTotalsScreen::Com条件設定キャンセル_Click);
  押す(Comプレビュー, &CustomerSalesTotalsScreen::Comプレビュー_Click);
  押す(Com印刷, &CustomerSalesTotalsScreen::Com印刷_Click);
  押す(ComDM印刷, &CustomerSalesTotalsScreen::ComDM印刷_Click);
  押す(Comエクスポート, &CustomerSalesTotalsScreen::Comエクスポート_Click);
  押す(Comキャンセル, &CustomerSalesTotalsScreen::Comキャンセル_Click);
  connect(Combo1, qOverload<int>(&QComboBox::activated), this, [this] { 障害表示(this, [&] { Combo1_Click(); }); });
  for (QLineEdit* e : {Txt開始値, Txt終了値})
    connect(e, &QLineEdit::textEdited, this, [this] { 不要ボタン停止(); });
  // textChanged also fires for setText, so a date chosen in the dialog counts as an edit. The flag
  // keeps the dates set during opening from disabling the buttons.
  for (QLineEdit* e : Txt年月日)
    connect(e, &QLineEdit::textChanged, this, [this] {
      if (読込み完了FLAG) 不要ボタン停止();
    });

  // Opening, Algorithm 1 (placement comes with the first show).
  障害表示(this, [this] {
    const bool 点 = FUN設定値読込み(QStringLiteral("ポイント利用有無")) == QStringLiteral("有");
    // Widths in twips for columns 0 to 6; the rest keep the grid's own width. Without point use
    // column 4 gets width 0, which hides it and also makes 描画 leave it out.
    const double 幅[] = {500, 800, 1600, 1300, 点 ? 1200.0 : 0.0, 3300, 1200};
    for (int c = 0; c < 7; ++c) MSHFlexGrid1->setColWidth(c, 幅[c]);
    MSHFlexGrid1->setColAlignment(0, Qt::AlignRight | Qt::AlignVCenter);
    MSHFlexGrid1->setColAlignment(3, Qt::AlignRight | Qt::AlignVCenter);
    MSHFlexGrid1->setColAlignment(4, Qt::AlignRight | Qt::AlignVCenter);
    for (int c = 0; c < MSHFlexGrid1->Cols(); ++c) MSHFlexGrid1->setCellBackColor(0, c, 薄緑);
    // Read back from the grid so that later resets of a heading use the same value the grid
    // reports.
    見出し地色 = MSHFlexGrid1->CellBackColor(0, 0);
    客層リスト作成();
    Combo1->addItem(額項目);
    if (点) Combo1->addItem(点項目);
    Combo1->setCurrentIndex(0);
    // Combo1_Click sets the title and empties the range, and 起動時の集計区間セット fills the dates. Both
    // must run before 表示, which reads these fields.
    Combo1_Click();
    Option昇順->setEnabled(true);
    Option降順->setEnabled(true);
    起動時の集計区間セット();
    表示();
  });
  // Set last: until now Combo1_Click must not move the focus and date changes must not disable
  // buttons.
  読込み完了FLAG = true;
}

CustomerSalesTotalsScreen::~CustomerSalesTotalsScreen() = default;

// --- Procedures ------------------------------------------------------------------

void CustomerSalesTotalsScreen::客層リスト作成() {
  QStringList 層;
  db::Query q(共通接続, QStringLiteral("SELECT DISTINCT 客層 FROM MT_顧客台帳 WHERE 客層 IS NOT NULL ORDER BY 客層"));
  while (q.next()) 層 << q.text(0);
  for (QComboBox* c : Comb客層) {
    c->clear();
    c->addItems(層);
    // Adding items to an empty combo box selects the first one, so the selection and the edit text
    // are cleared to start with no class condition.
    c->setCurrentIndex(-1);
    c->setEditText({});
  }
}

// Sets the opening period from the start of the business year to the closing day of the latest
// processed month. With year start 202404, latest month 202409 and closing day 20, it runs from
// 2024/04/21 to 2024/09/20. From closing day 27 upward the start falls on day 1.
void CustomerSalesTotalsScreen::起動時の集計区間セット() {
  QString F = FUN年度開始年月(最新処理年月確認());
  // When the business year starts in the very first processed month, the period begins one month
  // later.
  if (F == FUN最初処理年月()) F = FUN翌月(F);
  const int c = FUN締日(最新処理年月);
  const QString 始 = 月日(F, c + 1 < 28 ? c + 1 : 1), 終 = 月日(最新処理年月, c);
  const QString 日[2] = {始, 終};
  for (int i = 0; i < 2; ++i) {
    QString 誤り;
    const QString t = FUN日付変換(日[i], QStringLiteral("g ee mm dd"), 誤り);
    Txt年月日[i]->setText(t);
    Lbl年月日[i]->setText(t);
  }
}

// Reruns the stored query when the table's version differs from the one noted after our last run.
// The version is noted after the rerun, so the rebuild itself does not look like a foreign change.
void CustomerSalesTotalsScreen::自分の結果へ() {
  // Another inquiry window has replaced the shared table since: build ours again.
  if (最後の問合せ_ && 版_ != 抽出テーブル版()) {
    最後の問合せ_();
    版_ = 抽出テーブル版();
  }
}

void CustomerSalesTotalsScreen::表示() {
  問合せ::集計条件 c;
  c.ポイント = Combo1->currentText() == 点項目;
  c.開始値 = Txt開始値->text();
  c.終了値 = Txt終了値->text();
  // Systems of the 98 generation give two-digit years.
  const bool 古 = FUN_OSバージョン() <= QStringLiteral("1040010");
  const QString 形 = 古 ? QStringLiteral("yy/mm/dd") : QStringLiteral("yyyy/mm/dd");
  QString 誤り;
  c.開始日 = FUN日付変換(Txt年月日[0]->text(), 形, 誤り);
  c.終了日 = FUN日付変換(Txt年月日[1]->text(), 形, 誤り);
  // The short format yields 24/04/21, and the prefix turns it into 2024/04/21, the same shape as
  // the other branch.
  if (古) {
    c.開始日.prepend(QStringLiteral("20"));
    c.終了日.prepend(QStringLiteral("20"));
  }
  for (int i = 0; i < 3; ++i) c.客層[i] = Comb客層[i]->currentText();
  // The conditions are captured by value, so a later rebuild repeats the query of the list on
  // screen even if the panel has been edited since.
  最後の問合せ_ = [c] { 問合せ::お買上集計(c); };
  最後の問合せ_();
  版_ = 抽出テーブル版();

  FlexGrid* g = MSHFlexGrid1;
  g->hide();
  g->setRows(1);
  {
    db::Query q(共通接続, QStringLiteral("SELECT 顧客ID, 氏名, お買上累計, ポイント数, 住所, 顧客かな名, 客層, 電話番号, "
                                      "訪問順 FROM TEMP_抽出済みデータ ORDER BY ID2"));
    g->fill(q, 見出し, false);
  }
  const int n = g->Rows() - 1;
  // Numbers the rows and colours the name column blue, the column in which a click opens the
  // customer's purchase inquiry.
  for (int r = 1; r <= n; ++r) {
    g->setTextMatrix(r, 0, QString::number(r));
    g->setCellForeColor(r, 2, 青);
  }
  for (int c2 = 0; c2 < g->Cols(); ++c2) g->setCellBackColor(0, c2, 見出し地色);
  for (int k : {3, 4}) {
    for (int r = 1; r <= n; ++r) {
      QString t = g->TextMatrix(r, k);
      g->setTextMatrix(r, k, vb::Format(FUNコンマ除去数値(t), QStringLiteral("#,#")));
    }
  }
  g->show();
  // Orientation and page count describe the previous list and are filled again by the next preview
  // or print.
  Lbl向き->clear();
  Lbl頁数->clear();
}

// Returns 1 if either date is blank or converts to ER, otherwise 0. Com条件設定完了_Click runs no query
// on 1.
int CustomerSalesTotalsScreen::FUN抽出前点検() {
  for (QLineEdit* e : Txt年月日) {
    const QString t = e->text().trimmed();
    QString 誤り;
    if (t.isEmpty() || FUN日付変換(t, QStringLiteral("yyyy/mm/dd"), 誤り) == QStringLiteral("ER")) return 1;
  }
  return 0;
}

void CustomerSalesTotalsScreen::桁区切りフォーマット(int 列, int 最終行) { 列を桁区切り(MSHFlexGrid1, 列, 最終行); }

void CustomerSalesTotalsScreen::桁区切りフォーマット解除(int 列, int 最終行) { 列の桁区切り解除(MSHFlexGrid1, 列, 最終行); }

// Sorts the grid rows by the column last marked in the heading, in the direction of the checked
// radio button. The shared table keeps its order; printing follows the grid and so shows the
// sorted order.
void CustomerSalesTotalsScreen::並べ替え() {
  FlexGrid* g = MSHFlexGrid1;
  const int n = g->Rows() - 1;
  g->hide();
  const bool 値 = 並替列 > 0 && 値列(g->TextMatrix(0, 並替列));
  // Thousands separators are removed for the sort and put back afterwards, so amounts are compared
  // without commas.
  if (値) 桁区切りフォーマット解除(並替列, n);
  if (n > 0)
    g->Sort(Option昇順->isChecked() ? FlexGrid::GenericAscending : FlexGrid::GenericDescending, 並替列);
  if (値) 桁区切りフォーマット(並替列, n);
  // Only the green mark goes; 並替列 keeps its value, so pressing a direction button again sorts the
  // same column.
  g->setCellBackColor(0, 並替列, 見出し地色);
  // The numbers in column 0 belong to positions, not customers, and are rewritten after rows have
  // moved.
  for (int r = 1; r <= n; ++r) g->setTextMatrix(r, 0, QString::number(r));
  g->show();
}

// Called when a condition changes: the grid then no longer matches the panel, so sorting and
// output are held back. 不要ボタン解除 must enable the same six widgets.
void CustomerSalesTotalsScreen::不要ボタン停止() {
  for (QWidget* w : std::initializer_list<QWidget*>{Option昇順, Option降順, Comプレビュー, Com印刷, ComDM印刷, Comエクスポート})
    w->setEnabled(false);
}

void CustomerSalesTotalsScreen::不要ボタン解除() {
  for (QWidget* w : std::initializer_list<QWidget*>{Option昇順, Option降順, Comプレビュー, Com印刷, ComDM印刷, Comエクスポート})
    w->setEnabled(true);
}

int CustomerSalesTotalsScreen::FUNデータの有無確認() {
  // Comes before the count, which would otherwise count rows another window has put into the
  // shared table.
  自分の結果へ();
  if (db::scalar(共通接続, QStringLiteral("SELECT COUNT(*) FROM TEMP_抽出済みデータ")).toInt() == 0) {
    MsgBox(QStringLiteral("データは 有りません"), vbOKOnly);
    return 1;
  }
  return 0;
}

// --- Conditions --------------------------------------------------------------------

void CustomerSalesTotalsScreen::Com条件設定_Click() {
  if (Comプレビュー->text() != プレビュー題) プレビュー終了();
  Frm条件設定ワク->move((width() - Frm条件設定ワク->width()) / 2, (height() - Frm条件設定ワク->height()) / 2);
  Frm条件設定ワク->show();
  Frm条件設定ワク->raise();
}

// Limits entered for amounts have no meaning for points and the reverse, so switching the item
// empties both the fields and their labels, and replaces the title.
void CustomerSalesTotalsScreen::Combo1_Click() {
  const bool 点 = Combo1->currentText() == 点項目;
  const QString 名 = 点 ? QStringLiteral("ﾎﾟﾝﾝﾄ数") : QStringLiteral("金額");
  Lbl金額->setText(名);
  Lbl金額2->setText(名);
  Txt題名->setText(点 ? QStringLiteral("ポイント数の集計") : QStringLiteral("お買上額集計"));
  for (QLineEdit* e : {Txt開始値, Txt終了値}) {
    const QSignalBlocker b(e);
    e->clear();
  }
  Lbl開始値->clear();
  Lbl終了値->clear();
  if (読込み完了FLAG) Txt開始値->setFocus();
}

// Normalises one range field, 0 for the lower and 1 for the upper limit: 12000 becomes 12,000 in
// both field and label. Blank or non-numeric text empties both.
void CustomerSalesTotalsScreen::範囲確定(int i) {
  QLineEdit* e = i == 0 ? Txt開始値 : Txt終了値;
  QLabel* l = i == 0 ? Lbl開始値 : Lbl終了値;
  QString t = e->text().trimmed();
  const QSignalBlocker b(e);
  if (!t.isEmpty() && vb::IsNumeric(t)) {
    const QString f = vb::Format(FUNコンマ除去数値(t), QStringLiteral("#,#"));
    e->setText(f);
    l->setText(f);
  } else {
    e->clear();
    l->clear();
  }
}

void CustomerSalesTotalsScreen::日付Enter(int i) {
  QLineEdit* e = Txt年月日[i];
  // Noted before 日付確定 gets the field, so the test below concerns what the user had entered. A
  // blank entry leaves the heading label as it was.
  const bool 空 = e->text().trimmed().isEmpty();
  if (!問合せ画面::日付確定(e, 日付エラー文)) return;
  if (!空) Lbl年月日[i]->setText(e->text());
  (i == 0 ? static_cast<QWidget*>(Txt年月日[1]) : Com条件設定完了)->setFocus();
}

// Opens the date dialog at the lower left corner of the field that last had the focus. The
// argument is 1 for a left press, 2 for a right press and 0 for F9.
void CustomerSalesTotalsScreen::日付入力(int マウスボタン) {
  QLineEdit* e = Txt年月日[日付欄番号];
  const QPoint g = e->mapToGlobal(QPoint(0, e->height()));
  const QString r = DateEntryDialog::fun入力(QStringLiteral("日"), e->text(), screen::pixelsToTwipsX(g.x()),
                                           screen::pixelsToTwipsY(g.y()), マウスボタン);
  if (r == QStringLiteral("キャンセル")) {
    e->setFocus();
    return;
  }
  // Fires textChanged and so disables the output buttons until the conditions are completed or
  // cancelled.
  e->setText(r);
  Com日付入力->hide();
  Com条件設定完了->setFocus();
}

void CustomerSalesTotalsScreen::Com条件設定完了_Click() {
  if (FUN抽出前点検() == 1) {
    MsgBox(QStringLiteral("期間の日付設定が間違っています"), vbOKOnly);
    不要ボタン解除();
    return;
  }
  // Both limits must be settled before 表示, which reads the field texts directly.
  範囲確定(0);
  範囲確定(1);
  表示();
  不要ボタン解除();
  Frm条件設定ワク->hide();
  for (int i = 0; i < 2; ++i) Lbl年月日[i]->setText(Txt年月日[i]->text());
  Lbl開始値->setText(Txt開始値->text());
  Lbl終了値->setText(Txt終了値->text());
  const QString 題 = Txt題名->text().trimmed();
  Txt題名->setText(題.isEmpty() ? QStringLiteral("抽出集計データ") : 題);
  // Marks a result that Comキャンセル_Click should offer to save. The listing made at opening leaves
  // this flag alone.
  未保存結果FLAG = true;
  Comキャンセル->setFocus();
}

// No query runs; the grid still holds the last result, so its buttons become usable again.
void CustomerSalesTotalsScreen::Com条件設定キャンセル_Click() {
  Frm条件設定ワク->hide();
  不要ボタン解除();
  Comキャンセル->setFocus();
}

// --- The grid ------------------------------------------------------------------------

void CustomerSalesTotalsScreen::表_MouseDown(Qt::MouseButton b, int 行, int 列) {
  if (b != Qt::LeftButton) {
    beep::鳴らす();
    return;
  }
  FlexGrid* g = MSHFlexGrid1;
  // A heading press only selects and marks the sort column; the rows move when a direction button
  // is pressed.
  if (行 == 0) {
    if (列 < 0) return;
    if (並替列 != 列) g->setCellBackColor(0, 並替列, 見出し地色);
    並替列 = 列;
    g->setCellBackColor(0, 列, 緑);
    return;
  }
  // Only the name column of a real data row opens the inquiry; the customer is identified by the
  // ID in column 1 of that row.
  if (列 != 2 || 行 < 1 || 行 >= g->Rows()) return;
  const QString ID = g->TextMatrix(行, 1).trimmed();
  if (ID.isEmpty()) return;
  QWidget* w = screen_registry::表示中(QStringLiteral("顧客_購入記録調べ"));
  if (!w) w = screen_registry::作成(QStringLiteral("顧客_購入記録調べ"), screen_place::主画面());
  // The inquiry's date fields take this list's period before it runs.
  const auto 日付 = w->findChildren<QLineEdit*>(QStringLiteral("Txt年月日"));
  for (QLineEdit* e : 日付) {
    const int i = e->property("index").toInt();
    if (i == 0 || i == 1) e->setText(Txt年月日[i]->text());
  }
  // 一名出力 shows the window itself; shown before, it would first list
  // every customer.
  screen_registry::開く(w, QStringLiteral("一名出力"), {ID, QStringLiteral("画面")}, false);
  前面表示(w);
}

// Driven by the mouse press rather than a change of state, so pressing the direction already
// checked sorts again, for instance after choosing another column.
void CustomerSalesTotalsScreen::並順_MouseDown(bool 昇順) {
  (昇順 ? Option昇順 : Option降順)->setChecked(true);
  並べ替え();
  MSHFlexGrid1->setFocus();
}

// --- Printing and hand-off -----------------------------------------------------------

QString CustomerSalesTotalsScreen::FUN印刷向き() const {
  // Adds up the current column widths, row number column included, so changing a width can change
  // the orientation or make the list too wide to print.
  double w = 0;
  for (int c = 0; c < MSHFlexGrid1->Cols(); ++c) w += MSHFlexGrid1->ColWidth(c);
  return 問合せ::印刷向き(w);
}

double CustomerSalesTotalsScreen::FUNページ数確認(const QString& 向き) const {
  return 問合せ::ページ数見込み(向き, MSHFlexGrid1->Rows() - 1);
}

// Draws the grid for both printer and preview. The printer gets numbered pages, each with a
// heading; the preview is one long page, cut off after about 200 rows. An orientation of 不可 takes
// the landscape layout, which only the preview reaches because Com印刷_Click refuses it earlier.
void CustomerSalesTotalsScreen::描画(printing::キャンバス& p, bool 印刷機) {
  FlexGrid* g = MSHFlexGrid1;
  const QString 向き = FUN印刷向き();
  const bool 縦 = 向き == QStringLiteral("縦");
  const int 最終行 = 縦 ? 52 : 36;
  const double 頁X = 縦 ? 9500 : 14300;
  const int 罫 = 縦 ? 95 : 146;
  struct 列情報 {
    int 列;
    double x, 幅;
    QString 見出し;
  };
  std::vector<列情報> 列;
  double x = 0;
  for (int c = 1; c < g->Cols(); ++c) {
    const double w = g->ColWidth(c);
    // Hidden or very narrow columns are not drawn, but x still advances by their width, so the
    // others keep the spacing of the grid.
    if (w > 90) {
      QString h = g->TextMatrix(0, c);
      // A heading gets one byte per 100 twips. At width 800 anything over 8 bytes is cut to 800 /
      // 200 = 4 characters, which fits even when all are double-byte.
      if (FUNバイト長(h) > w / 100) h = h.left(int(w / 200));
      列.push_back({c, x, w, h});
    }
    x += w;
  }
  using printing::行末;
  auto 書く = [&](double x0, double y0, const QString& t) {
    p.CurrentX = p.ScaleLeft + x0;
    p.CurrentY = p.ScaleTop + y0;
    p.Print(t, 行末::継続);
  };
  int 頁 = 0, 行 = 1;
  // Restarts the row counter: page number on row 1, column headings on row 2, the rule on row 3.
  // The loop advances before drawing, so data starts on row 4.
  auto ヘッター = [&] {
    行 = 1;
    if (印刷機) 書く(0, 135, QStringLiteral("[ ") + Txt題名->text() + QStringLiteral(" ]"));
    ++頁;
    書く(頁X, 行 * 行高, QStringLiteral("P. ") + QString::number(頁));
    ++行;
    for (const 列情報& k : 列) 書く(k.x, 行 * 行高, k.見出し);
    ++行;
    書く(0, 行 * 行高, QString(罫, u'-'));
  };
  ヘッター();
  const int n = g->Rows() - 1;
  for (int r = 1; r <= n; ++r) {
    ++行;
    bool 二行 = false;
    for (const 列情報& k : 列) {
      const QString t = 問合せ::FUNデータ成型(g->TextMatrix(r, k.列), g->TextMatrix(0, k.列));
      // Bytes that fit on one line: an address column of 3300 twips takes 30, a name column of
      // 1600 takes 15.
      int16_t 限 = int16_t(std::nearbyint(k.幅 / 110));
      if (FUNバイト長(t) <= 限) {
        書く(k.x, 行 * 行高, t);
        continue;
      }
      QString 前, 後;
      バイト幅分割(t, 限, 前, 後);
      // A cell gets at most two lines. The second is limited to the character count of the first,
      // and text beyond that is not drawn.
      後 = 後.left(前.size());
      書く(k.x, 行 * 行高, 前);
      書く(k.x, (行 + 1) * 行高 - 50, 後);
      二行 = true;
    }
    // However many cells of a record wrapped, they share one extra row.
    if (二行) ++行;
    if (!印刷機 && 行 > 200) break;
    // Tested after drawing, so a portrait page without wrapped cells holds rows 4 to 53, or 50
    // records. The r < n condition prevents a last page with nothing but a heading.
    if (印刷機 && 行 > 最終行 && r < n) {
      p.NewPage();
      ヘッター();
    }
  }
  if (印刷機) p.EndDoc();
}

void CustomerSalesTotalsScreen::印刷プレビュー(const QString& 出力先) {
  const QString 向き = FUN印刷向き();
  Lbl頁数->setText(QStringLiteral("約 ") + QString::number(問合せ::ページ数表示(FUNページ数確認(向き))) +
                   QStringLiteral(" 頁"));
  if (出力先 == QStringLiteral("印刷")) {
    printing::キャンバス& p = printing::Printer();
    p.Orientation = 向き == QStringLiteral("縦") ? printing::縦向き : printing::横向き;
    p.FontName = QStringLiteral("ＭＳ 明朝");
    p.FontSize = 10;
    問合せ画面::印刷機へ(p, [&] { 描画(p, true); });
    return;
  }
  Picture外->raise();
  // Cleared first, because the canvas is kept between previews and would still carry the earlier
  // drawing.
  画面_->Cls();
  描画(*画面_, false);
  // The preview branch of 描画 starts no new page, so page 1 holds the whole picture.
  Picture1->setPixmap(QPixmap::fromImage(画面先_->ページ(1)));
  Picture1->adjustSize();
}

void CustomerSalesTotalsScreen::プレビュー終了() {
  Comプレビュー->setText(プレビュー題);
  Picture外->hide();
  Option昇順->setEnabled(true);
  Option降順->setEnabled(true);
  if (MSHFlexGrid1->Rows() > 1) MSHFlexGrid1->setRow(1);
}

void CustomerSalesTotalsScreen::Comプレビュー_Click() {
  if (FUNデータの有無確認() == 1) return;
  // The same button opens and closes the preview, depending on its caption.
  if (Comプレビュー->text() != プレビュー題) {
    プレビュー終了();
    return;
  }
  Comプレビュー->setText(QStringLiteral("プレビュー解除"));
  Picture外->setGeometry(MSHFlexGrid1->geometry());
  Picture外->show();
  Picture外->raise();
  MSHFlexGrid1->hide();
  印刷プレビュー(QStringLiteral("画面"));
  const QString 向き = FUN印刷向き();
  Lbl向き->setText(向き == QStringLiteral("不可") ? QStringLiteral("印刷不可(横幅過大)") : 向き + QStringLiteral("置き"));
  // The picture is a snapshot of the grid, so sorting stays disabled until プレビュー終了.
  Option昇順->setEnabled(false);
  Option降順->setEnabled(false);
  // The grid returns beneath the picture, which is raised again to cover it.
  MSHFlexGrid1->show();
  Picture外->raise();
}

void CustomerSalesTotalsScreen::Com印刷_Click() {
  if (FUNデータの有無確認() == 1) return;
  const QString 向き = FUN印刷向き();
  const int 頁 = 問合せ::ページ数表示(FUNページ数確認(向き));
  if (向き == QStringLiteral("不可")) {
    MsgBox(QStringLiteral("横幅が多き過ぎます。\r\r列幅を調節して下さい"), vbOKOnly);
    return;
  }
  if (MsgBox(QStringLiteral("印刷を 開始します\r\r用紙向きは ") + 向き + QStringLiteral("置き です\r\r頁数は 約　") +
                 QString::number(頁) + QStringLiteral(" 頁 です"),
             vbYesNo + vbExclamation) == vbNo)
    return;
  MSHFlexGrid1->hide();
  printing::キャンバス& p = printing::Printer();
  const double 元 = p.FontSize;
  // The destructor restores the printer's font size and shows the grid again on every way out,
  // including an exception during printing.
  struct 戻す {
    printing::キャンバス& p;
    double f;
    QWidget* g;
    ~戻す() {
      p.FontSize = f;
      g->show();
    }
  } 後{p, 元, MSHFlexGrid1};
  印刷プレビュー(QStringLiteral("印刷"));
}

void CustomerSalesTotalsScreen::ComDM印刷_Click() {
  if (FUNデータの有無確認() == 1) return;
  QString 名;
  // The callback rebuilds our rows in the shared table if another window has replaced them in the
  // meantime. The list goes to direct-mail printing by its saved name, so a save that returns
  // false ends here with the unsaved flag unchanged.
  if (!問合せ画面::結果保存(Txt題名, QStringLiteral("MT_顧客台帳"), QStringLiteral("お買上累計"), [this] { 自分の結果へ(); },
                         &名))
    return;
  問合せ画面::DM印刷へ渡す(名);
  未保存結果FLAG = false;
}

void CustomerSalesTotalsScreen::Comエクスポート_Click() {
  if (FUNデータの有無確認() == 1) return;
  const QString フォルダー = 問合せ画面::エクスポート先確認(QStringLiteral("商品一覧表データ"));
  if (フォルダー.isEmpty()) return;
  const int 幅 = std::min(ProgressBar1->width(), MSHFlexGrid1->width());
  ProgressBar1->setGeometry((width() - 幅) / 2, height() / 2, 幅, ProgressBar1->height());
  ProgressBar1->show();
  ProgressBar1->raise();
  MSHFlexGrid1->hide();
  待機中表示(0, QString());
  // Hides the progress bar, shows the grid and ends the wait display even when writing the
  // workbook throws.
  struct 戻す {
    CustomerSalesTotalsScreen* s;
    ~戻す() {
      s->ProgressBar1->hide();
      s->MSHFlexGrid1->show();
      待機終了();
    }
  } 後{this};
  EXCEL_グリッド_書込み(this, フォルダー, Txt題名->text());
}

void CustomerSalesTotalsScreen::Comキャンセル_Click() {
  const int n = db::scalar(共通接続, QStringLiteral("SELECT COUNT(*) FROM TEMP_抽出済みデータ")).toInt();
  // A save is offered only for an unsaved result with rows; a false return keeps the window open.
  if (!問合せ画面::閉じる前の保存(未保存結果FLAG && n > 0, Txt題名, QStringLiteral("MT_顧客台帳"),
                               QStringLiteral("お買上累計"), [this] { 自分の結果へ(); }))
    return;
  close();
}

// --- Events ---------------------------------------------------------------------------

bool CustomerSalesTotalsScreen::eventFilter(QObject* o, QEvent* e) {
  if ((o == Option昇順 || o == Option降順) && e->type() == QEvent::MouseButtonPress) {
    // Event filters see a mouse press before Qt discards it for a disabled widget, so the state
    // has to be tested here.
    if (!static_cast<QWidget*>(o)->isEnabled()) return true;
    障害表示(this, [&] { 並順_MouseDown(o == Option昇順); });
    return true;
  }
  if (o == Com日付入力 && e->type() == QEvent::MouseButtonPress) {
    const int b = static_cast<QMouseEvent*>(e)->button() == Qt::RightButton ? 2 : 1;
    障害表示(this, [&] { 日付入力(b); });
    return true;
  }
  auto* 箱 = qobject_cast<QLineEdit*>(o);
  // Position of the field within its pair, or -1 when the event concerns some other widget.
  const int 日 = 箱 && 箱 == Txt年月日[0] ? 0 : 箱 && 箱 == Txt年月日[1] ? 1 : -1;
  const int 範 = 箱 && 箱 == Txt開始値 ? 0 : 箱 && 箱 == Txt終了値 ? 1 : -1;
  // The item is remembered on entry and compared on leaving, so merely passing through the combo
  // box does not disable the buttons.
  if (o == Combo1 && e->type() == QEvent::FocusIn) 項目選択前値 = Combo1->currentText();
  if (o == Combo1 && e->type() == QEvent::FocusOut && 読込み完了FLAG && Combo1->currentText() != 項目選択前値)
    不要ボタン停止();
  if (日 >= 0 && e->type() == QEvent::FocusIn) {
    日付欄番号 = 日;
    // One button serves both date fields: it is moved to the right end of whichever has the focus.
    Com日付入力->setGeometry(箱->x() + 箱->width() - Com日付入力->width(), 箱->y(), Com日付入力->width(), 箱->height());
    Com日付入力->show();
    Com日付入力->raise();
  } else if (日 >= 0 && e->type() == QEvent::FocusOut) {
    Com日付入力->hide();
  }
  if (範 >= 0 && e->type() == QEvent::FocusIn)箱->selectAll();
  if (範 >= 0 && e->type() == QEvent::FocusOut) 範囲確定(範);
  if (e->type() != QEvent::KeyPress) return QWidget::eventFilter(o, e);
  auto* k = static_cast<QKeyEvent*>(e);
  const bool Enter = k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter;
  if (日 >= 0 && k->key() == Qt::Key_F9) {
    障害表示(this, [&] { 日付入力(0); });
    return true;
  }
  if (!Enter) return QWidget::eventFilter(o, e);
  if (日 >= 0) {
    障害表示(this, [&] { 日付Enter(日); });
    return true;
  }
  // Enter only moves the focus on; the FocusOut this causes then formats the value through 範囲確定.
  if (範 >= 0) {
    (範 == 0 ? static_cast<QWidget*>(Txt終了値) : Com条件設定完了)->setFocus();
    return true;
  }
  return QWidget::eventFilter(o, e);
}

void CustomerSalesTotalsScreen::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_Escape) {
    障害表示(this, [this] { Comキャンセル_Click(); });
    return;
  }
  QWidget::keyPressEvent(e);
}

void CustomerSalesTotalsScreen::showEvent(QShowEvent* e) {
  // The saved position is applied at the first show only, so hiding and showing the window later
  // keeps where the user put it.
  if (!復元済み_) {
    復元済み_ = true;
    障害表示(this, [this] { フォーム位置復元(this, 11500, 0); });
  }
  QWidget::showEvent(e);
}

void CustomerSalesTotalsScreen::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  FlexGrid* g = MSHFlexGrid1;
  // Leaves room for the controls above and below the grid. In a very small window these become
  // negative, and the checks below then keep the grid's previous size.
  const int h = height() - screen::twipsToPixelsY(1700), w = width() - screen::twipsToPixelsX(800);
  if (h > 0) g->resize(g->width(), h);
  if (w > 0) g->resize(w, g->height());
  // The button row and the sort frame align with the grid's right edge, so they move after the
  // grid has its new size.
  Frame操作ボタン枠->move(g->x() + g->width() - Frame操作ボタン枠->width(), g->y() + g->height() + screen::twipsToPixelsY(50));
  Frame並順操作枠->move(g->x() + g->width() - Frame並順操作枠->width(), Frame並順操作枠->y());
  Picture外->setGeometry(g->geometry());
}

void CustomerSalesTotalsScreen::closeEvent(QCloseEvent* e) {
  // From here on, date changes and focus changes during closing no longer count as edits.
  読込み完了FLAG = false;
  未保存結果FLAG = false;
  障害表示(this, [this] { フォーム位置保存(this); });
  QWidget::closeEvent(e);
}
