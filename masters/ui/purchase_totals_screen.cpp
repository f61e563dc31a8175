/*
 * Shows purchase totals by supplier for a span of months and amounts, and sorts, previews, prints
 * and exports them. The constructor reads the journal's month range, fills both month lists, sets
 * the default conditions and calls 表示, which puts the result of 仕入累計集計 into the grid. Conditions
 * changed in the frame reach the grid through Com設定完了_Click, which runs 表示 again. Preview and
 * printing both draw from 印刷表, which reads the grid itself, so they follow its present order and
 * column widths. 並替列_, プレビュー中_ and 月点検中_ carry the state between the handlers.
 */
#include "masters/ui/purchase_totals_screen.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFocusEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>

#include "common/dates.h"
#include "common/eras.h"
#include "common/globals.h"
#include "common/month_areas.h"
#include "common/shell_hooks.h"
#include "common/text_helpers.h"
#include "common/ui/fault_notice.h"
#include "common/ui/grid_number_format.h"
#include "common/ui/month_list_boxes.h"
#include "common/ui/screen_place.h"
#include "common/ui/purchase_book.h"
#include "common/ui/wait_window.h"
#include "common/ui/widget_parts.h"
#include "common/ui/window_placement_ui.h"
#include "common/ui/input_mode.h"
#include "masters/purchase_totals.h"
#include "platform/colour.h"
#include "platform/format.h"
#include "platform/keyboard.h"
#include "platform/msgbox.h"
#include "platform/printing.h"
#include "platform/screen.h"
#include "platform/ui/control_array.h"
#include "platform/ui/deferred_error.h"
#include "platform/ui/fonts.h"
#include "platform/ui/grid.h"

using screen_place::twips;

using 部品作り::部品;
using 部品作り::ボタン;
using 部品作り::ラベル;

namespace {

// This text and the next are both written as headings and compared with them to recognise a
// column, so heading and test must go on using the same constant.
const QString 仕入額 = QStringLiteral("仕入額");
const QString 会社名 = QStringLiteral("会社名");
constexpr int 青 = 0xFF0000;    // R 0, G 0, B 255 as a colour long
constexpr int 緑 = 0x00FF00;
constexpr int 薄黄 = 0xC0FFFF;  // the preview canvas

// Gives the month as yyyymm, whose fixed width makes a plain string comparison follow the
// calendar: "202404" < "202501". The error text of the conversion is dropped.
QString 年月値(const QString& 表示) {
  QString 誤り;
  return FUN日付変換(表示, QStringLiteral("yyyymm"), 誤り);
}

}  // namespace

PurchaseTotalsScreen::PurchaseTotalsScreen(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("仕入累計表示"));
  setWindowTitle(QStringLiteral("仕入累計表示"));
  setProperty("MDI子", true);
  setFont(screen_font::字体(9));
  // The grid and frames do not exist yet, but resizeEvent uses them. This works because Qt holds
  // back the resize event of a window that is not visible until it is shown.
  resize(twips(0, 0, 11600, 7800).size());

  Lblファイル名 = ラベル(this, "Lblファイル名", {}, twips(270, 60, 3210, 375));
  Lblファイル名->setFont(screen_font::字体(12));
  ラベル(this, nullptr, QStringLiteral("期　間"), twips(3735, 30, 700, 250));
  ラベル(this, nullptr, QStringLiteral("金　額"), twips(3735, 285, 700, 250));
  for (int i = 0; i < 2; ++i) {
    Lbl年月日[i] = ラベル(this, "Lbl年月日", {}, twips(4500 + i * 1800, 30, 1500, 250));
    Lbl年月日[i]->setProperty("index", i);
  }
  ラベル(this, nullptr, QStringLiteral("～"), twips(6050, 30, 200, 250));
  Lbl開始値 = ラベル(this, "Lbl開始値", {}, twips(4500, 285, 1500, 250));
  Lbl開始値->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  ラベル(this, nullptr, QStringLiteral("～"), twips(6050, 285, 200, 250));
  Lbl終了値 = ラベル(this, "Lbl終了値", {}, twips(6300, 285, 1500, 250));
  Lbl終了値->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

  Frame並順操作枠 = 部品(this, "Frame並順操作枠", new QGroupBox);
  Option昇順 = 部品(Frame並順操作枠, "Option昇順", new QRadioButton(QStringLiteral("並替昇順")));
  Option昇順->setGeometry(twips(60, 60, 1245, 220));
  Option昇順->setToolTip(QStringLiteral("指定された 行に基づいて 昇順に並び替えます"));
  Option昇順->setChecked(true);
  Option降順 = 部品(Frame並順操作枠, "Option降順", new QRadioButton(QStringLiteral("並替降順")));
  Option降順->setGeometry(twips(60, 300, 1245, 220));
  Option降順->setToolTip(QStringLiteral("指定された 行に基づいて 降順に並び替えます"));

  MSHFlexGrid1 = 部品(this, "MSHFlexGrid1", new FlexGrid);
  MSHFlexGrid1->setGeometry(twips(255, 585, 10920, 5400));

  Frame操作ボタン枠 = 部品(this, "Frame操作ボタン枠", new QWidget);
  // Size alone; resizeEvent hangs this bar, the total and the sort frame on the grid's edges.
  Frame操作ボタン枠->resize(twips(0, 0, 10920, 540).size());
  ラベル(Frame操作ボタン枠, nullptr, QStringLiteral("用紙向き"), twips(60, 60, 800, 220));
  Lbl向き = ラベル(Frame操作ボタン枠, "Lbl向き", {}, twips(900, 60, 1500, 220));
  ラベル(Frame操作ボタン枠, nullptr, QStringLiteral("頁数"), twips(60, 300, 800, 220));
  Lbl頁数 = ラベル(Frame操作ボタン枠, "Lbl頁数", {}, twips(900, 300, 1500, 220));
  Com抽出条件設定 = ボタン(Frame操作ボタン枠, "Com抽出条件設定", "抽出条件設定", twips(3900, 60, 1300, 420),
                         "抽出する 条件を 設定出来ます");
  Comプレビュー = ボタン(Frame操作ボタン枠, "Comプレビュー", "プレビュー", twips(5300, 60, 1300, 420),
                      "印刷時のイメージを表示します");
  Com印刷 = ボタン(Frame操作ボタン枠, "Com印刷", "印　刷", twips(6700, 60, 1300, 420));
  Comエクスポート = ボタン(Frame操作ボタン枠, "Comエクスポート", "EXCELへ", twips(8100, 60, 1300, 420),
                        "表示中のデータをエクセルのデータで保存できます");
  Com閉じる = ボタン(Frame操作ボタン枠, "Com閉じる", "閉じる", twips(9500, 60, 1300, 420));

  Frame1 = 部品(this, "Frame1", new QGroupBox);
  Frame1->resize(twips(0, 0, 3750, 555).size());
  // It covers the paper captions at the bar's left end until the preview
  // hides it: its own ground keeps them from showing through.
  Frame1->setAutoFillBackground(true);
  ラベル(Frame1, nullptr, QStringLiteral("合　計"), twips(120, 180, 800, 250));
  Lbl合計 = ラベル(Frame1, "Lbl合計", {}, twips(1000, 150, 2600, 300));
  Lbl合計->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

  Picture外 = 部品(this, "Picture外", new QWidget);
  Picture外->hide();
  Picture1 = 部品(Picture外, "Picture1", new QLabel);
  Picture1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  control_array::背景設定(Picture1, colour::fromVb(薄黄));

  ProgressBar1 = 部品(this, "ProgressBar1", new QProgressBar);
  ProgressBar1->hide();

  Frm条件設定ワク = 部品(this, "Frm条件設定ワク", new QGroupBox(QStringLiteral("抽出条件設定枠")));
  Frm条件設定ワク->resize(twips(0, 0, 8550, 5760).size());
  Frm条件設定ワク->hide();
  auto* f = Frm条件設定ワク;
  ラベル(f, nullptr, QStringLiteral("ファイル名"), twips(300, 600, 1100, 300));
  Txtファイル名 = 部品(f, "Txtファイル名", new QLineEdit);
  Txtファイル名->setGeometry(twips(1455, 600, 3495, 330));
  keyboard::入力どおり指定(Txtファイル名);
  Txtファイル名->setToolTip(QStringLiteral("印刷した時の 題名に なります"));
  ラベル(f, nullptr, QStringLiteral("条件１"), twips(1455, 1095, 1800, 300));
  ラベル(f, nullptr, QStringLiteral("条件２"), twips(3660, 1095, 1800, 300));
  ラベル(f, nullptr, QStringLiteral("条件３"), twips(5880, 1095, 1800, 300));
  ラベル(f, nullptr, QStringLiteral("金額"), twips(300, 1800, 1100, 300));
  Txt開始値 = 部品(f, "Txt開始値", new QLineEdit);
  Txt開始値->setGeometry(twips(1455, 1800, 1800, 300));
  Txt開始値->setAlignment(Qt::AlignRight);
  Txt開始値->setToolTip(QStringLiteral("抽出条件の 最低の値を 設定します"));
  Txt終了値 = 部品(f, "Txt終了値", new QLineEdit);
  Txt終了値->setGeometry(twips(3660, 1800, 1800, 300));
  Txt終了値->setAlignment(Qt::AlignRight);
  Txt終了値->setToolTip(QStringLiteral("抽出条件の 最高の値を 設定します"));
  for (QLineEdit* e : {Txt開始値, Txt終了値}) 入力モード設定(e, 入力モード::オフ);
  ラベル(f, nullptr, QStringLiteral("条件１  から   条件2 間"), twips(5880, 1800, 2500, 300));
  ラベル(f, nullptr, QStringLiteral("期間"), twips(300, 2100, 1100, 300));
  Combo開始年月 = 部品(f, "Combo開始年月", new QComboBox);
  Combo開始年月->setGeometry(twips(1455, 2100, 1800, 330));
  Combo開始年月->setToolTip(QStringLiteral("出力し始める年月を指定"));
  Combo終了年月 = 部品(f, "Combo終了年月", new QComboBox);
  Combo終了年月->setGeometry(twips(3660, 2100, 1800, 330));
  Combo終了年月->setToolTip(QStringLiteral("出力し終る年月を指定"));
  Comクリアー = ボタン(f, "Comクリアー", "クリアー", twips(4200, 4845, 1300, 420));
  Com設定完了 = ボタン(f, "Com設定完了", "設定完了", twips(5602, 4845, 1300, 420), "各条件を 設定したなら 集計します");
  Comキャンセル = ボタン(f, "Comキャンセル", "キャンセル", twips(6975, 4845, 1300, 420));

  for (QLineEdit* e : {Txt開始値, Txt終了値}) {
    e->installEventFilter(this);
    // Typing an amount makes the grid older than the conditions, so sorting, preview, printing and
    // export stop until the conditions are applied or cancelled. Code that writes to these boxes
    // blocks their signals to avoid this.
    connect(e, &QLineEdit::textChanged, this, [this] { 不要ボタン停止(); });
  }
  connect(Txt開始値, &QLineEdit::returnPressed, this, [this] { Txt終了値->setFocus(); });
  connect(Txt終了値, &QLineEdit::returnPressed, this, [this] { Com設定完了->setFocus(); });
  // activated comes from the user's choice alone, so the setCurrentText and setCurrentIndex calls
  // in this class do not start the month check.
  connect(Combo開始年月, &QComboBox::activated, this, [this] { 障害表示(this, [&] { Combo開始年月_Click(); }); });
  connect(Combo終了年月, &QComboBox::activated, this, [this] { 障害表示(this, [&] { Combo終了年月_Click(); }); });
  connect(Com抽出条件設定, &QPushButton::clicked, this, [this] { 障害表示(this, [&] { Com抽出条件設定_Click(); }); });
  connect(Comプレビュー, &QPushButton::clicked, this, [this] { 障害表示(this, [&] { Comプレビュー_Click(); }); });
  connect(Com印刷, &QPushButton::clicked, this, [this] { 障害表示(this, [&] { Com印刷_Click(); }); });
  connect(Comエクスポート, &QPushButton::clicked, this, [this] { 障害表示(this, [&] { Comエクスポート_Click(); }); });
  connect(Com閉じる, &QPushButton::clicked, this, [this] { close(); });
  connect(Comクリアー, &QPushButton::clicked, this, [this] { 障害表示(this, [&] { 条件初期化(); }); });
  connect(Com設定完了, &QPushButton::clicked, this, [this] { 障害表示(this, [&] { Com設定完了_Click(); }); });
  connect(Comキャンセル, &QPushButton::clicked, this, [this] { 障害表示(this, [&] { Comキャンセル_Click(); }); });
  for (QRadioButton* o : {Option昇順, Option降順}) {
    // clicked also comes when the button is already on, so the same order can be applied again
    // after another heading was picked.
    connect(o, &QRadioButton::clicked, this, [this, o] {
      障害表示(this, [&] {
        o->setChecked(true);
        並べ替え();
        MSHFlexGrid1->setFocus();
      });
    });
  }
  connect(MSHFlexGrid1, &FlexGrid::mouseDown, this,
          [this](Qt::MouseButton b, int 行, int 列) { 障害表示(this, [&] { 格子押下(b, 行, 列); }); });

  // Opening: the grid's shape, the journal months, the month lists, the
  // default conditions and their result.
  MSHFlexGrid1->setFixedCols(1);
  MSHFlexGrid1->setCols(6);
  const double 幅[] = {500, 800, 3000, 1500, 3500, 1300};
  for (int c = 0; c < 6; ++c) MSHFlexGrid1->setColWidth(c, 幅[c]);
  // Read before any heading is coloured, since 並べ替え and 格子押下 use it to take the green off again.
  見出し色_ = MSHFlexGrid1->CellBackColor(0, 0);
  // Books that cannot be read now: the window says so and closes.
  const bool 読めた = 障害表示(this, [this] {
    仕訳年月範囲(最初仕訳月_, 最後仕訳月_);
    // The newest month fills both lists and is also the default end of the period.
    最新月_ = 最新処理年月確認();
    処理年月リスト作成(最新月_, Combo開始年月);
    処理年月リスト作成(最新月_, Combo終了年月);
  });
  // The canvas is 1600 by 1200 pixels, given in twips. The target is kept in 画面先_ as well, because
  // the finished page is fetched from there and not from the canvas.
  画面先_ = std::make_shared<printing::プレビュー出力先>(
      QSizeF(screen::pixelsToTwipsX(1600), screen::pixelsToTwipsY(1200)));
  画面_ = std::make_unique<printing::キャンバス>(画面先_);
  画面_->BackColor = 薄黄;
  画面_->FontName = QStringLiteral("ＭＳ ゴシック");
  画面_->FontSize = 9;
  // If the months could not be read, the second part is not tried at all; a fault in either closes
  // the window.
  if (!読めた || !障害表示(this, [this] {
        条件初期化();
        表示();
      }))
    開けずに閉じる(this);
}

PurchaseTotalsScreen::~PurchaseTotalsScreen() = default;

void PurchaseTotalsScreen::条件初期化() {
  Txtファイル名->setText(QStringLiteral("仕入累計額"));
  Lblファイル名->setText(QStringLiteral("仕入累計額"));
  for (QLineEdit* e : {Txt開始値, Txt終了値}) {
    // Without the blocker, clearing would count as typing and switch off the sort, preview, print
    // and export buttons.
    const QSignalBlocker b(e);
    e->clear();
  }
  Lbl開始値->clear();
  Lbl終了値->clear();
  const QString S = 仕入累計既定開始年月();
  // On a list that cannot be typed into, setCurrentText picks the matching entry and changes
  // nothing if there is none. The label is set from the month itself and does not depend on the
  // list.
  Combo開始年月->setCurrentText(FUN年月和暦表示(S));
  Lbl年月日[0]->setText(FUN年月和暦表示(S));
  Combo終了年月->setCurrentText(FUN年月和暦表示(最新月_));
  Lbl年月日[1]->setText(FUN年月和暦表示(最新月_));
}

void PurchaseTotalsScreen::表示() {
  // The limits are worked out on copies, so the texts in the boxes stay as typed.
  QString 下 = Txt開始値->text(), 上 = Txt終了値->text();
  const std::int32_t L = 金額限度(下, 下限既定), H = 金額限度(上, 上限既定);
  const QString S = 年月値(Combo開始年月->currentText()), E = 年月値(Combo終了年月->currentText());
  // The totals are fetched before redrawing is switched off, so a fault here leaves the previous
  // grid as it was.
  const auto 行 = 仕入累計集計(S, E, L, H);
  FlexGrid* g = MSHFlexGrid1;
  g->setRedraw(false);
  // One row more for the headings: 12 suppliers make 13 rows, and supplier r stands in 行[r - 1].
  g->setRows(int(行.size()) + 1);
  const QStringList 見出し{QString(), QStringLiteral("仕先ID"), 会社名, 仕入額, QStringLiteral("住所"),
                          QStringLiteral("ｶﾅﾒｲ")};
  for (int c = 0; c < 6; ++c) g->setTextMatrix(0, c, 見出し[c]);
  g->setColAlignment(0, Qt::AlignRight | Qt::AlignVCenter);
  g->setColAlignment(3, Qt::AlignRight | Qt::AlignVCenter);
  double 合計 = 0;
  for (int r = 1; r <= 行.size(); ++r) {
    const auto& x = 行[r - 1];
    const QString 額 = 仕入額文字(x.仕入額);
    const QStringList 値{QString::number(r), x.仕先ID, x.会社名, 額, x.住所, x.カナ名};
    for (int c = 0; c < 6; ++c) g->setTextMatrix(r, c, 値[c]);
    // Blue marks the column that reacts to a click: 格子押下 opens the purchase book from it.
    g->setCellForeColor(r, 2, 青);
    QString t = 額;
    // The sum is built from the text shown, not from the raw value, so it agrees with the figures
    // in the column. An empty amount counts as 0.
    合計 += 額.isEmpty() ? 0 : FUNコンマ除去数値(t);
  }
  g->setRedraw(true);
  Lbl合計->setText(vb::Format(合計, QStringLiteral("#,#")));
  // Paper direction and page count belong to the earlier result, so they go blank until the next
  // preview.
  Lbl向き->clear();
  Lbl頁数->clear();
}

int16_t PurchaseTotalsScreen::FUN抽出前点検() {
  return ::FUN抽出前点検(Combo開始年月->currentText(), Combo終了年月->currentText());
}

int PurchaseTotalsScreen::データ行数() const { return MSHFlexGrid1->Rows() - 1; }

// Gives -1 when no heading matches, so the result must be tested before it is used as a column.
int PurchaseTotalsScreen::列番号(const QString& 見出し) const {
  for (int c = 0; c < MSHFlexGrid1->Cols(); ++c)
    if (MSHFlexGrid1->TextMatrix(0, c) == 見出し) return c;
  return -1;
}

void PurchaseTotalsScreen::桁区切りフォーマット(int 列, int 最終行) { 列を桁区切り(MSHFlexGrid1, 列, 最終行); }

void PurchaseTotalsScreen::桁区切りフォーマット解除(int 列, int 最終行) { 列の桁区切り解除(MSHFlexGrid1, 列, 最終行); }

void PurchaseTotalsScreen::並べ替え() {
  FlexGrid* g = MSHFlexGrid1;
  const int n = データ行数();
  if (n < 1) return;
  g->setRedraw(false);
  const bool 額列 = g->TextMatrix(0, 並替列_) == 仕入額;
  // The thousands separators come off for the sort and go back on afterwards. Compared as text,
  // "9,800" would come after "12,000".
  if (額列) 桁区切りフォーマット解除(並替列_, n);
  g->Sort(Option昇順->isChecked() ? FlexGrid::GenericAscending : FlexGrid::GenericDescending, 並替列_);
  if (額列) 桁区切りフォーマット(並替列_, n);
  // The heading loses its green once the sort is done, but 並替列_ stays, so the next click on an
  // order button sorts by the same column.
  g->setCellBackColor(0, 並替列_, 見出し色_);
  // The numbers in column 0 moved with their rows; they are written again to count from 1 in the
  // new order.
  for (int r = 1; r <= n; ++r) g->setTextMatrix(r, 0, QString::number(r));
  g->setRedraw(true);
}

void PurchaseTotalsScreen::不要ボタン停止() {
  for (QWidget* w : {static_cast<QWidget*>(Option昇順), static_cast<QWidget*>(Option降順),
                     static_cast<QWidget*>(Comプレビュー), static_cast<QWidget*>(Com印刷),
                     static_cast<QWidget*>(Comエクスポート)})
    w->setEnabled(false);
}

// Has to name the same widgets as 不要ボタン停止, or one of them would stay switched off.
void PurchaseTotalsScreen::不要ボタン解除() {
  for (QWidget* w : {static_cast<QWidget*>(Option昇順), static_cast<QWidget*>(Option降順),
                     static_cast<QWidget*>(Comプレビュー), static_cast<QWidget*>(Com印刷),
                     static_cast<QWidget*>(Comエクスポート)})
    w->setEnabled(true);
}

void PurchaseTotalsScreen::格子押下(Qt::MouseButton ボタン, int 行, int 列) {
  FlexGrid* g = MSHFlexGrid1;
  // A press on a heading just picks the sort column and colours it; the rows move when 並替昇順 or
  // 並替降順 is clicked.
  if (行 == 0 && 列 >= 0) {
    if (並替列_ != 列) g->setCellBackColor(0, 並替列_, 見出し色_);
    並替列_ = 列;
    g->setCellBackColor(0, 列, 緑);
    return;
  }
  // Below the headings, only cells under 会社名 react. The supplier's ID is then taken from column 1
  // of the same row.
  if (行 < 1 || 列 < 0 || g->TextMatrix(0, 列) != 会社名) return;
  const QString 仕先ID = g->TextMatrix(行, 1);
  const QString 開始 = Combo開始年月->currentText(), 終了 = Combo終了年月->currentText();
  if (ボタン == Qt::LeftButton) {
    purchase_book::各_仕入帳表示(仕先ID, 開始, 終了, QStringLiteral("仕入累計"), parentWidget());
    return;
  }
  // Any other button only hands the months over to the book.
  purchase_book::各_仕入帳月設定(開始, 終了, parentWidget());
}

void PurchaseTotalsScreen::Combo開始年月_Click() {
  // A message box runs an event loop of its own, so the other month list could call in while this
  // check is still open. The flag turns such a call away and has to be cleared on each way out,
  // the early return included.
  if (月点検中_) return;
  月点検中_ = true;
  const QString S = 年月値(Combo開始年月->currentText()), E = 年月値(Combo終了年月->currentText());
  switch (年月点検(S, E, 最初仕訳月_, 最後仕訳月_)) {
    case 年月点検結果::誤り:
      msgbox::MsgBox(QStringLiteral("年月が 設定が間違っています"), msgbox::vbQuestion);
      Combo開始年月->setCurrentIndex(Combo開始年月->count() - 1);
      月点検中_ = false;
      return;
    case 年月点検結果::小さ過ぎ:
      msgbox::MsgBox(QStringLiteral("年月の 設定区間が小さ過ぎます"), msgbox::vbQuestion);
      // A month below the range goes to the first entry of the list; one above it, or one that
      // cannot be read, goes to the last.
      Combo開始年月->setCurrentIndex(0);
      break;
    case 年月点検結果::大き過ぎ:
      msgbox::MsgBox(QStringLiteral("年月の 設定区間が大き過ぎます"), msgbox::vbQuestion);
      Combo開始年月->setCurrentIndex(Combo開始年月->count() - 1);
      break;
    case 年月点検結果::適正:
      break;
  }
  // An end before the start is moved to the start without a message: start 202405 with end 202403
  // becomes 202405 for both.
  if (E < S) Combo終了年月->setCurrentText(Combo開始年月->currentText());
  月点検中_ = false;
}

void PurchaseTotalsScreen::Combo終了年月_Click() {
  if (月点検中_) return;
  月点検中_ = true;
  const QString S = 年月値(Combo開始年月->currentText()), E = 年月値(Combo終了年月->currentText());
  // Same check as for the start month, with the two months swapped: the one just chosen comes
  // first.
  switch (年月点検(E, S, 最初仕訳月_, 最後仕訳月_)) {
    case 年月点検結果::誤り:
      msgbox::MsgBox(QStringLiteral("年月が 設定が間違っています"), msgbox::vbQuestion);
      Combo終了年月->setCurrentIndex(Combo終了年月->count() - 1);
      月点検中_ = false;
      return;
    case 年月点検結果::小さ過ぎ:
      msgbox::MsgBox(QStringLiteral("年月の 設定区間が小さ過ぎます"), msgbox::vbQuestion);
      Combo終了年月->setCurrentIndex(0);
      break;
    case 年月点検結果::大き過ぎ:
      msgbox::MsgBox(QStringLiteral("年月の 設定区間が大き過ぎます"), msgbox::vbQuestion);
      Combo終了年月->setCurrentIndex(Combo終了年月->count() - 1);
      break;
    case 年月点検結果::適正:
      break;
  }
  // The list is read again here because the cases above may have moved it. Unlike in the start
  // month's check, the user is told before the end month is changed.
  if (年月値(Combo終了年月->currentText()) < S) {
    msgbox::MsgBox(QStringLiteral("終了年月が 開始年月より 小さ過ぎます"), msgbox::vbQuestion);
    Combo終了年月->setCurrentText(Combo開始年月->currentText());
    Combo終了年月->setFocus();
  }
  月点検中_ = false;
}

void PurchaseTotalsScreen::Com抽出条件設定_Click() {
  // The preview covers the grid and has the order buttons switched off; lifting it first gives
  // back the normal screen behind the frame.
  if (プレビュー中_) プレビュー解除();
  // Centred at each opening, because the window may have been resized since the last one.
  Frm条件設定ワク->move((width() - Frm条件設定ワク->width()) / 2, (height() - Frm条件設定ワク->height()) / 2);
  Frm条件設定ワク->show();
  Frm条件設定ワク->raise();
}

void PurchaseTotalsScreen::Com設定完了_Click() {
  // A result of 1 means a faulty period: the frame stays open and the grid is not touched.
  if (FUN抽出前点検() == 1) {
    msgbox::MsgBox(QStringLiteral("期間の日付設定が間違っています"), msgbox::vbOKOnly);
    不要ボタン解除();
    return;
  }
  QString 誤り;
  const QString 形 = QStringLiteral("g ee年 mm月");
  Lbl年月日[0]->setText(FUN日付変換(Combo開始年月->currentText(), 形, 誤り));
  Lbl年月日[1]->setText(FUN日付変換(Combo終了年月->currentText(), 形, 誤り));
  // Has a 障害表示 of its own, so that a fault in the totals does not skip the steps below, which free
  // the buttons and hide the frame.
  障害表示(this, [this] { 表示(); });
  不要ボタン解除();
  Frm条件設定ワク->hide();
  // A title that was typed wins. With an empty box the present title stays, and the fixed text
  // serves only if that is blank too.
  const QString 題 = Txtファイル名->text().trimmed();
  if (!題.isEmpty()) Lblファイル名->setText(題);
  else if (Lblファイル名->text().trimmed().isEmpty()) Lblファイル名->setText(QStringLiteral("抽出集計データ"));
  Com閉じる->setFocus();
}

void PurchaseTotalsScreen::Comキャンセル_Click() {
  Frm条件設定ワク->hide();
  不要ボタン解除();
  Com閉じる->setFocus();
}

void PurchaseTotalsScreen::金額欄離脱(QLineEdit* 欄, QLabel* 表示) {
  double v = 0;
  // Writing the text back in its new form must not count as typing, which would switch off the
  // buttons.
  const QSignalBlocker b(欄);
  if (vb::IsNumeric(欄->text(), &v)) {
    QString t = 欄->text();
    // 1200000 becomes 1,200,000 in the box and in the label at the top. Text that is not a number
    // empties both.
    欄->setText(vb::Format(FUNコンマ除去数値(t), QStringLiteral("#,#")));
    表示->setText(欄->text());
  } else {
    欄->clear();
    表示->clear();
  }
}

bool PurchaseTotalsScreen::eventFilter(QObject* o, QEvent* e) {
  auto* 欄 = qobject_cast<QLineEdit*>(o);
  if (欄 && e->type() == QEvent::FocusIn) {
    欄->selectAll();
  } else if (欄 && e->type() == QEvent::FocusOut) {
    // The filter is installed on the two amount boxes alone, so a box that is not Txt開始値 must be
    // Txt終了値. A third box would need a case here. The event still goes on to the box, because the
    // base class does not swallow it.
    金額欄離脱(欄, 欄 == Txt開始値 ? Lbl開始値 : Lbl終了値);
  }
  return QWidget::eventFilter(o, e);
}

// --- printing, preview and export ---

仕入累計印刷表 PurchaseTotalsScreen::印刷表() const {
  仕入累計印刷表 t;
  FlexGrid* g = MSHFlexGrid1;
  for (int c = 0; c < g->Cols(); ++c) {
    t.見出し << g->TextMatrix(0, c);
    t.幅 << g->ColWidth(c);
  }
  t.データ行数 = データ行数();
  // Headings and widths are copied, but the cells are read through the grid pointer when they are
  // drawn. The table must therefore be used while the grid exists and before its rows change.
  t.文字 = [g](int r, int c) { return g->TextMatrix(r, c); };
  return t;
}

QString PurchaseTotalsScreen::FUN印刷向き() { return ::FUN印刷向き(印刷表().幅); }

double PurchaseTotalsScreen::FUNページ数確認(const QString& 向き) { return ::FUNページ数確認(向き, データ行数()); }

void PurchaseTotalsScreen::印刷プレビュー(const QString& 出力先) {
  const QString 向き = FUN印刷向き();
  Lbl頁数->setText(QStringLiteral("約 ") + QString::number(概算頁数(向き, データ行数())) + QStringLiteral(" 頁"));
  // The text 印刷 selects the printer; any other draws page images on the preview canvas.
  const bool 印刷 = 出力先 == QStringLiteral("印刷");
  if (印刷) {
    printing::キャンバス& p = printing::Printer();
    try {
      仕入累計描画(p, true, 印刷表(), Lblファイル名->text());
    } catch (...) {
      // A half-printed job is not sent.
      try {
        // A further fault while the job is being dropped is swallowed, so that the first one, the
        // reason for the failure, is what gets thrown on.
        p.KillDoc();
      } catch (const std::exception&) {
      }
      throw;
    }
    return;
  }
  Picture外->raise();
  // The canvas is used again for each preview, so the last drawing has to go first.
  画面_->Cls();
  仕入累計描画(*画面_, false, 印刷表(), Lblファイル名->text());
  // The preview shows the first page, however many the table fills.
  Picture1->setPixmap(QPixmap::fromImage(画面先_->ページ(1)));
  Picture1->resize(Picture1->pixmap().deviceIndependentSize().toSize());
}

QImage PurchaseTotalsScreen::プレビュー画像() const { return 画面先_->ページ(1); }

void PurchaseTotalsScreen::Comプレビュー_Click() {
  // The same button opens and closes the preview, which is why its caption changes below.
  if (プレビュー中_) {
    プレビュー解除();
    return;
  }
  プレビュー中_ = true;
  Comプレビュー->setText(QStringLiteral("プレビュー解除"));
  Picture外->setGeometry(MSHFlexGrid1->geometry());
  Picture外->show();
  MSHFlexGrid1->hide();
  印刷プレビュー(QStringLiteral("画面"));
  const QString 向き = FUN印刷向き();
  Lbl向き->setText(向き == QStringLiteral("不可") ? QStringLiteral("印刷不可(横幅過大)") : 向き + QStringLiteral("置き"));
  // The picture does not follow a later sort, so the order stays locked while the preview is up.
  Option昇順->setEnabled(false);
  Option降順->setEnabled(false);
  // The grid was hidden while the page was drawn. It comes back underneath, and raising the
  // picture again keeps it covered.
  MSHFlexGrid1->show();
  Picture外->raise();
  Frame1->hide();
}

void PurchaseTotalsScreen::プレビュー解除() {
  プレビュー中_ = false;
  Comプレビュー->setText(QStringLiteral("プレビュー"));
  Picture外->hide();
  Option昇順->setEnabled(true);
  Option降順->setEnabled(true);
  // Without data rows there is no row 1 to scroll to.
  if (データ行数() > 0) MSHFlexGrid1->setTopRow(1);
  Frame1->show();
}

void PurchaseTotalsScreen::Com印刷_Click() {
  if (データ行数() < 1) {
    msgbox::MsgBox(QStringLiteral("印刷する データが有りません"), msgbox::vbOKOnly);
    return;
  }
  const QString 向き = FUN印刷向き();
  const int 頁 = 概算頁数(向き, データ行数());
  // A table too wide for the paper ends here, before the user is asked; narrower columns change
  // the result, since it is worked out from the grid's widths.
  if (向き == QStringLiteral("不可")) {
    msgbox::MsgBox(QStringLiteral("横幅が多き過ぎます。\r\r列幅を調節して下さい"), msgbox::vbOKOnly);
    return;
  }
  if (msgbox::MsgBox(QStringLiteral("印刷を 開始します\r\r用紙向きは ") + 向き + QStringLiteral("置き です\r\r頁数は 約　") +
                         QString::number(頁) + QStringLiteral(" 頁 です"),
                     msgbox::vbYesNo + msgbox::vbExclamation) == msgbox::vbNo)
    return;
  MSHFlexGrid1->hide();
  printing::キャンバス& p = printing::Printer();
  // The printer canvas is shared, so its font size is put back after the job. 印刷プレビュー throws its
  // faults on; the 障害表示 around that call lets the restore and the show of the grid still happen.
  const double 元サイズ = p.FontSize;
  障害表示(this, [this] { 印刷プレビュー(QStringLiteral("印刷")); });
  p.FontSize = 元サイズ;
  MSHFlexGrid1->show();
}

void PurchaseTotalsScreen::Comエクスポート_Click() {
  if (データ行数() < 1) {
    msgbox::MsgBox(QStringLiteral("エクスポートする データが有りません"), msgbox::vbOKOnly);
    return;
  }
  const QString フォルダー = shell_hooks::FUN保存先フォルダー選択();
  // The folder choice reports a cancel through this text, not through an empty one.
  if (フォルダー == QStringLiteral("キャンセル")) return;
  if (msgbox::MsgBox(QStringLiteral("商品一覧表データを Excel へ エクスポートします。\r\r保存先フォルダー [  ") + フォルダー +
                         QStringLiteral("  ]"),
                     msgbox::vbYesNo) == msgbox::vbNo)
    return;
  // The bar takes the grid's place in the middle of the window and is never wider than the grid.
  const int 幅 = std::min(ProgressBar1->width(), MSHFlexGrid1->width());
  ProgressBar1->setGeometry((width() - 幅) / 2, MSHFlexGrid1->y() + MSHFlexGrid1->height() / 2, 幅,
                            ProgressBar1->height());
  ProgressBar1->show();
  MSHFlexGrid1->hide();
  待機中表示(0, QString());
  shell_hooks::EXCEL_グリッド_書込み(MSHFlexGrid1, ProgressBar1, フォルダー, QStringLiteral("仕入額集計"));
  ProgressBar1->hide();
  MSHFlexGrid1->show();
  待機終了();
}

void PurchaseTotalsScreen::showEvent(QShowEvent* e) {
  // The stored position is applied at the first show; hiding and showing the window later leaves
  // it where the user put it.
  if (!復元済み_) {
    復元済み_ = true;
    障害表示(this, [this] { フォーム位置復元(this, 11500, 0); });
  }
  QWidget::showEvent(e);
}

void PurchaseTotalsScreen::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  // 1700 twips of height and 600 of width are kept for the parts around the grid. In a window too
  // small for that, the grid keeps its last size in that direction.
  const int 高さ = height() - screen::twipsToPixelsY(1700), 幅 = width() - screen::twipsToPixelsX(600);
  if (高さ > 0) MSHFlexGrid1->resize(MSHFlexGrid1->width(), 高さ);
  if (幅 > 0) MSHFlexGrid1->resize(幅, MSHFlexGrid1->height());
  const QRect g = MSHFlexGrid1->geometry();
  // QRect::right() is left + width - 1, so 1 is added to reach the true edge: left 10 and width
  // 100 give 109, and the edge is 110.
  Frame操作ボタン枠->move(g.right() + 1 - Frame操作ボタン枠->width(), g.bottom() + 1 + twips(0, 0, 0, 50).height());
  Frame1->move(Frame操作ボタン枠->pos());
  Frame並順操作枠->setGeometry(g.right() + 1 - twips(0, 0, 1365, 0).width(), 0, twips(0, 0, 1365, 0).width(),
                             twips(0, 0, 0, 570).height());
  // The preview area follows the grid, so it still covers it after the window is resized.
  Picture外->setGeometry(g);
}

void PurchaseTotalsScreen::closeEvent(QCloseEvent* e) {
  障害表示(this, [this] { フォーム位置保存(this); });
  QWidget::closeEvent(e);
}

void PurchaseTotalsScreen::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_Escape) {
    close();
    return;
  }
  QWidget::keyPressEvent(e);
}
