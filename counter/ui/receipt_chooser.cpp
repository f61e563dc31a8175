/*
 * Loads journals of one kind of receipt for a span of months into a row buffer and lets the user
 * pick one by mouse from a grid of 60 label rows. A change of kind, month or search text runs 抽出,
 * which clears the choice, loads the buffer through データ読込み and draws it. The scroll bar moves no
 * widgets: its value is the offset at which 表示 copies buffer rows into the fixed labels. The
 * choice lives in Lbl仕訳ID, filled by a click and read by 開始実行, which copies it to 選択仕訳番号 for the
 * caller.
 */
#include "counter/ui/receipt_chooser.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <cmath>

#include "common/dates.h"
#include "common/globals.h"
#include "common/month_areas.h"
#include "common/ui/fault_notice.h"
#include "common/ui/month_list_boxes.h"
#include "common/ui/screen_place.h"
#include "common/ui/widget_parts.h"
#include "common/ui/window_placement_ui.h"
#include "platform/beep.h"
#include "platform/format.h"
#include "platform/msgbox.h"
#include "platform/screen.h"
#include "platform/ui/control_array.h"
#include "platform/ui/fonts.h"
#include "platform/ui/modal_run.h"
#include "platform/ui/wheel_scroll.h"

using screen_place::twips;
using namespace 領収書選択;

using 部品作り::部品;

namespace {

// Widths and left edges are counted in cells of 横 twips, and 列左 is the running sum of 列幅, so the
// two must change together. Column 5 starts at 0+5+9+9+10+10 = 43 cells, or 5160 twips, and is 20
// cells, or 2400 twips, wide.
constexpr int 列幅[8] = {5, 9, 9, 10, 10, 20, 8, 8};
constexpr int 列左[8] = {0, 5, 14, 23, 33, 43, 63, 71};
constexpr double 横 = 120, 縦 = 240;   // one character cell of the list area
constexpr double 行高 = 0.97 * 縦;
const QColor 緑(224, 255, 224), 白(255, 255, 255), 選択色(255, 192, 255);

// The month as one integer, such as 202405, so that two months compare by plain < across a year's
// end. Text that does not convert to a number gives 0.
int32_t 年月値(const QString& 表示) {
  QString 誤り = 日付エラー文;
  return FUN日付変換(表示, QStringLiteral("yyyymm"), 誤り).toInt();
}

}  // namespace

// The order matters: the widgets come first, then the grid and the lists, then the signal
// connections, and the first extraction last. That extraction already runs here, so its message
// about missing data can appear before the window does.
ReceiptChooser::ReceiptChooser(QWidget* parent) : QDialog(parent), 表示データ_(std::make_unique<表示データ>()) {
  setObjectName(QStringLiteral("レシート領収書発行データ選択"));
  setFont(screen_font::字体(9));
  resize(twips(0, 0, 12015, 8430).size());

  Picture3 = 部品(this, "Picture3", new QWidget);
  control_array::配置(Picture3, QRectF(60, 0, 9465, 270));
  control_array::背景設定(Picture3, QColor(192, 255, 255));
  Picture2 = 部品(this, "Picture2", new QWidget);
  control_array::配置(Picture2, QRectF(30, 315, 9660 - 270, 一覧高さ_));
  control_array::背景設定(Picture2, QColor(255, 255, 240));
  VScroll1 = 部品(this, "VScroll1", new QScrollBar(Qt::Vertical));
  control_array::配置(VScroll1, QRectF(9420, 315, 225, 一覧高さ_));
  VScroll1->setMinimum(0);
  VScroll1->setMaximum(0);

  Frm操作枠 = 部品(this, "Frm操作枠", new QGroupBox);
  control_array::配置(Frm操作枠, QRectF(12015 - 2295, 0, 2295, 8430));
  auto* 抽出枠 = new QGroupBox(QStringLiteral("領収書用データ抽出"), Frm操作枠);
  control_array::配置(抽出枠, QRectF(60, 60, 2175, 3600));
  auto* L5 = 部品(抽出枠, "Label5", new QLabel(QStringLiteral("処理項目")));
  control_array::配置(L5, QRectF(90, 240, 1000, 240));
  Combo1 = 部品(抽出枠, "Combo1", new QComboBox);
  Combo1->setEditable(true);
  Combo1->setToolTip(QStringLiteral("リストに 表示する項目を 絞り込む事が 出来ます"));
  control_array::配置(Combo1, QRectF(90, 480, 1995, 315));
  auto* L1 = 部品(抽出枠, "Label1", new QLabel(QStringLiteral("開始年月")));
  control_array::配置(L1, QRectF(90, 840, 1000, 240));
  Combo開始年月 = 部品(抽出枠, "Combo開始年月", new QComboBox);
  Combo開始年月->setEditable(true);
  Combo開始年月->setToolTip(QStringLiteral("出力する 開始月を 指定します"));
  control_array::配置(Combo開始年月, QRectF(90, 1080, 1995, 315));
  auto* L2 = 部品(抽出枠, "Label2", new QLabel(QStringLiteral("終了年月")));
  control_array::配置(L2, QRectF(90, 1440, 1000, 240));
  Combo終了年月 = 部品(抽出枠, "Combo終了年月", new QComboBox);
  Combo終了年月->setEditable(true);
  Combo終了年月->setToolTip(QStringLiteral("出力する 終了月を 指定します。"));
  control_array::配置(Combo終了年月, QRectF(90, 1680, 1995, 315));
  auto* 語句枠 = new QGroupBox(QStringLiteral("抽出語句 (摘要文)"), 抽出枠);
  control_array::配置(語句枠, QRectF(90, 2070, 1995, 1000));
  Txt摘要文 = 部品(語句枠, "Txt摘要文", new QLineEdit);
  Txt摘要文->setToolTip(QStringLiteral("摘要文に含まれる文字で抽出します"));
  control_array::配置(Txt摘要文, QRectF(60, 240, 1875, 315));
  Com抽出開始 = 部品(語句枠, "Com抽出開始", new QPushButton(QStringLiteral("抽出開始")));
  Com抽出開始->setAutoDefault(false);
  control_array::配置(Com抽出開始, QRectF(60, 600, 1875, 330));
  auto* L4 = 部品(抽出枠, "Label4", new QLabel(QStringLiteral("仕訳行数")));
  control_array::配置(L4, QRectF(90, 3180, 900, 240));
  Lbl仕訳数 = 部品(抽出枠, "Lbl仕訳数", new QLabel);
  Lbl仕訳数->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  control_array::配置(Lbl仕訳数, QRectF(1000, 3180, 1085, 240));

  auto* 順枠 = new QGroupBox(QStringLiteral("データ並び順"), Frm操作枠);
  control_array::配置(順枠, QRectF(60, 3720, 2175, 1200));
  Option入力順 = 部品(順枠, "Option入力順", new QRadioButton(QStringLiteral("入力順")));
  Option入力順->setToolTip(QStringLiteral("入力した順番に表示します"));
  control_array::配置(Option入力順, QRectF(120, 240, 1900, 260));
  Option日付順 = 部品(順枠, "Option日付順", new QRadioButton(QStringLiteral("日付順")));
  Option日付順->setToolTip(QStringLiteral("日付の順番に表示します"));
  control_array::配置(Option日付順, QRectF(120, 540, 1900, 260));
  Option伝票順 = 部品(順枠, "Option伝票順", new QRadioButton(QStringLiteral("伝票順")));
  Option伝票順->setToolTip(QStringLiteral("伝票番号の順番に表示します"));
  control_array::配置(Option伝票順, QRectF(120, 840, 1900, 260));

  Lbl仕訳ID = 部品(Frm操作枠, "Lbl仕訳ID", new QLabel);
  control_array::配置(Lbl仕訳ID, QRectF(120, 5040, 2055, 300));
  Com決定 = 部品(Frm操作枠, "Com決定", new QPushButton(QStringLiteral("決　　定")));
  Com決定->setAutoDefault(false);
  control_array::配置(Com決定, QRectF(120, 5460, 2055, 450));
  Comキャンセル = 部品(Frm操作枠, "Comキャンセル", new QPushButton(QStringLiteral("キャンセル")));
  Comキャンセル->setAutoDefault(false);
  control_array::配置(Comキャンセル, QRectF(120, 6030, 2055, 450));

  Txt_MSG = 部品(this, "Txt_MSG", new QLineEdit(QStringLiteral("少しお待ち下さい")));
  Txt_MSG->setReadOnly(true);
  Txt_MSG->setFont(screen_font::字体(27.75));
  control_array::色設定(Txt_MSG, QPalette::Text, Qt::red);
  control_array::色設定(Txt_MSG, QPalette::Base, QColor(255, 255, 192));
  control_array::配置(Txt_MSG, QRectF(1500, 3000, 6000, 800));
  Txt_MSG->hide();

  // 1. Opening.
  フォーム位置復元(this, 12000, 9000);
  // Has to come before the first extraction, because 表示データ消去 and 表示 use the label pointers without
  // a check.
  コントロール配列作成();
  処理年月リスト作成(最新処理年月確認(), Combo開始年月);
  処理年月リスト作成(最新処理年月確認(), Combo終了年月);
  // Both boxes start on the last entry of the same list, so the first extraction covers a single
  // month.
  Combo開始年月->setCurrentIndex(Combo開始年月->count() - 1);
  Combo終了年月->setCurrentIndex(Combo終了年月->count() - 1);
  コンボボックスへ処理データセット();
  見出し作成();
  setWindowTitle(QStringLiteral("領収書の発行先選択"));
  Option入力順->setChecked(true);
  VScroll1->setValue(VScroll1->maximum());

  // Qt sends activated only for a choice made by the user. Setting a box from code, as 月選択 does
  // with the other month, therefore starts no second extraction.
  connect(Combo1, qOverload<int>(&QComboBox::activated), this, [this] { 障害表示(this, [&] { 種類選択(); }); });
  connect(Combo開始年月, qOverload<int>(&QComboBox::activated), this, [this] { 障害表示(this, [&] { 月選択(Combo開始年月); }); });
  connect(Combo終了年月, qOverload<int>(&QComboBox::activated), this, [this] { 障害表示(this, [&] { 月選択(Combo終了年月); }); });
  connect(Com抽出開始, &QPushButton::clicked, this, [this] { 障害表示(this, [&] { 抽出(); }); });
  connect(Txt摘要文, &QLineEdit::returnPressed, this, [this] { 障害表示(this, [&] { 抽出(); }); });
  for (QRadioButton* o : {Option入力順, Option日付順, Option伝票順})
    connect(o, &QRadioButton::clicked, this, [this] { 障害表示(this, [&] { 並順選択(); }); });
  wheel_scroll::棒に渡す(Picture2, VScroll1);
  connect(VScroll1, &QScrollBar::valueChanged, this, [this](int v) { 表示(v); });
  connect(Com決定, &QPushButton::clicked, this, [this] { 障害表示(this, [&] { 開始実行(); }); });
  connect(Comキャンセル, &QPushButton::clicked, this, [this] {
    選択仕訳番号.clear();
    reject();
  });
  connect(this, &QDialog::finished, this, [this] { フォーム位置保存(this); });

  種類選択();
  開いた_ = true;
}

ReceiptChooser::~ReceiptChooser() = default;

// The result is emptied before the window opens, so leaving by Escape, which touches no field
// here, also returns "". Nothing is reloaded: a second call on the same object starts with the
// rows and the choice left by the last one.
QString ReceiptChooser::FUN発効日選択() {
  選択仕訳番号.clear();
  modal_run::実行(this);
  return 選択仕訳番号;
}

void ReceiptChooser::見出し作成() {
  // Print columns of the 9-point face: one half-width character each.
  const QList<QPair<int, const char*>> 見出し{{1, "月 日"}, {15, "科   目"}, {46, "金   額"}, {59, "摘  要  文"},
                                             {84, "伝票No."}, {95, "仕訳 No."}};
  // Each title runs up to the next one, the last to the strip's end.
  for (qsizetype i = 0; i < 見出し.size(); ++i) {
    // Print columns count from 1 at 90 twips each: the title at column 15 starts at 14 × 90 = 1260
    // and ends where column 46 begins, at 4050.
    const double 左 = (見出し[i].first - 1) * 90.0;
    const double 右 = i + 1 < 見出し.size() ? (見出し[i + 1].first - 1) * 90.0 : 9465;
    auto* l = new QLabel(QString::fromUtf8(見出し[i].second), Picture3);
    l->setFont(screen_font::字体(9));
    control_array::配置(l, QRectF(左, 15, 右 - 左, 240));
  }
}

void ReceiptChooser::コンボボックスへ処理データセット() {
  Combo1->clear();
  Combo1->addItems({QStringLiteral("現金売上"), QStringLiteral("売掛入金"), QStringLiteral("その他の現金入金")});
  Combo1->setCurrentIndex(0);
}

// 抽出処理項目 must be set before 抽出, since データ読込み takes the kind from that field and not from the box.
void ReceiptChooser::種類選択() {
  抽出処理項目 = 処理項目(Combo1->currentText());
  抽出();
}

領収書選択::並順 ReceiptChooser::現在の並順() const {
  if (Option日付順->isChecked()) return 並順::日付順;
  if (Option伝票順->isChecked()) return 並順::伝票順;
  return 並順::入力順;
}

// The old choice and rows go first, so a number from an earlier extraction cannot be confirmed
// after this one. A count from 1 to 最大件数 is drawn, while zero and too many each end in a message;
// for zero the wording depends on whether a search text was given.
void ReceiptChooser::抽出() {
  Lbl仕訳ID->clear();
  表示データ消去();
  int 件数 = 0;
  データ読込み(件数);
  if (件数 >= 1 && 件数 <= 最大件数) {
    // Starts at the end of the list. An unchanged value sends no valueChanged, so the explicit
    // call to 表示 is needed to draw the new rows.
    VScroll1->setValue(VScroll1->maximum());
    表示(VScroll1->value());
    beep::鳴らす();
  } else if (件数 == 0) {
    if (Txt摘要文->text().trimmed().isEmpty())
      msgbox::MsgBox(Combo開始年月->currentText() + QStringLiteral("度　～ ") + Combo終了年月->currentText() +
                         QStringLiteral("度の 期間に\r\r記録されたデータは 在りません。"),
                     msgbox::vbExclamation);
    else
      msgbox::MsgBox(QStringLiteral("摘要文に [ ") + Txt摘要文->text() + QStringLiteral(" ] が 含まれる\r\rデータは有りません"),
                     msgbox::vbExclamation);
  } else {
    msgbox::MsgBox(QStringLiteral("収集データーが多過ぎます\r\r\r抽出する月数間を少なくするか\r\r"
                                  "摘要コメントの抽出条件データを変更して下さい"),
                   msgbox::vbCritical);
  }
}

// Fills the buffer and sets the scroll range but does not draw the rows itself; callers do that
// with 表示 once they have looked at 件数.
void ReceiptChooser::データ読込み(int& 件数) {
  Txt_MSG->show();
  Txt_MSG->raise();
  // Paints the notice at once, because the load below keeps control from the event loop until it
  // is done.
  Txt_MSG->repaint();
  const int32_t 始 = 年月値(Combo開始年月->currentText());
  const int32_t 終 = 年月値(Combo終了年月->currentText());
  int32_t 仕訳数 = 0;
  int 行数 = 0;
  件数 = 0;
  データ読込みSUB(抽出処理項目, Txt摘要文->text(), 現在の並順(), 件数, 仕訳数, 行数, 始, 終, *表示データ_);
  // One more than the rows loaded, which lets the list scroll one row further.
  表示行数 = 行数 + 1;
  スクロール範囲設定();
  Lbl仕訳数->setText(vb::Format(double(仕訳数), QStringLiteral("#,###")));
  Txt_MSG->hide();
}

// Empties the texts and the buffer only; the labels keep their colours until 表示 next sets them.
void ReceiptChooser::表示データ消去() {
  for (int k = 1; k <= 60; ++k)
    for (int c = 0; c < 8; ++c) grid_[size_t(c)][size_t(k)]->clear();
  表示データ_->消去();
}

// Reads the data again in the new order. Unlike 抽出 it keeps Lbl仕訳ID, so 表示 marks the chosen
// journal again wherever it now falls among the labels, and it gives no message about the count.
void ReceiptChooser::並順選択() {
  表示データ消去();
  int 件数 = 0;
  データ読込み(件数);
  表示(VScroll1->value());
}

// Keeps the start from lying after the end by moving the box the user did not touch. Choosing
// 202405 as the start while the end is 202403 makes the end 202405 too, and the extraction then
// covers that one month.
void ReceiptChooser::月選択(QComboBox* 選んだ箱) {
  const int32_t 始 = 年月値(Combo開始年月->currentText());
  const int32_t 終 = 年月値(Combo終了年月->currentText());
  if (終 < 始) {
    QComboBox* 他 = 選んだ箱 == Combo開始年月 ? Combo終了年月 : Combo開始年月;
    他->setEditText(選んだ箱->currentText());
    const int i = 他->findText(選んだ箱->currentText());
    if (i >= 0) 他->setCurrentIndex(i);
  }
  抽出();
  Com抽出開始->setFocus();
}

// Takes the number from Lbl仕訳ID, not from a row. A double click works because its first press has
// already run 仕訳番号検索 and filled the label. With no number the window stays open.
void ReceiptChooser::開始実行() {
  const QString 番号 = Lbl仕訳ID->text().trimmed();
  if (!番号.isEmpty()) {
    選択仕訳番号 = 番号;
    accept();
    return;
  }
  msgbox::MsgBox(QStringLiteral("先に 領収書を発行する 伝票(行)を指定して下さい"), msgbox::vbCritical);
}

void ReceiptChooser::コントロール配列作成() {
  const QString 名[8] = {"Lbl_0", "Lbl_1", "Lbl_2", "Lbl_3", "Lbl_4", "Lbl_5", "Lbl_6", "Lbl_7"};
  // Rows count from 1 to match the buffer, so slot 0 of each column stays unused. The 60 rows take
  // 60 × 232.8 = 13968 twips, well beyond the initial list height of 7785; Picture2 clips the
  // rest, and a taller window uncovers it.
  for (int k = 1; k <= 60; ++k) {
    for (int c = 0; c < 8; ++c) {
      auto* l = control_array::要素作成<QLabel>(Picture2, 名[c], k);
      l->setFont(screen_font::字体(9));
      l->setAutoFillBackground(true);
      l->installEventFilter(this);
      grid_[size_t(c)][size_t(k)] = l;
    }
    コントロール配列サイズ変更_2(false, k);
  }
}

// Resets a whole row: place, alignment, background and an empty text. 表示 must therefore write the
// texts and the selection colour after this call, which is also what removes an old mark.
void ReceiptChooser::コントロール配列サイズ変更_2(bool 色FLAG, int 行) {
  for (int c = 0; c < 8; ++c) {
    QLabel* l = grid_[size_t(c)][size_t(行)];
    control_array::配置(l, QRectF(列左[c] * 横, (行 - 1) * 行高, 列幅[c] * 横, 行高));
    l->setAlignment((c == 3 || c == 4 ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
    l->clear();
    control_array::背景設定(l, 色FLAG ? 緑 : 白);
    l->show();
  }
}

void ReceiptChooser::表示(int 先頭行) {
  const QString 選択 = Lbl仕訳ID->text().trimmed();
  for (int k = 1; k <= 60; ++k) {
    // Label k shows buffer row 先頭行 + k, so offset 0 puts row 1 at the top. The limit keeps the
    // index inside the buffer; labels beyond its end show its last row again.
    const size_t b = size_t(std::min(先頭行 + k, 最大行数));
    コントロール配列サイズ変更_2(表示データ_->行色FLAG[b], k);
    const 表示行データ& r = 表示データ_->行[b];
    for (int c = 0; c < 8; ++c) grid_[size_t(c)][size_t(k)]->setText(r.欄(c).trimmed());
    if (!選択.isEmpty() && grid_[7][size_t(k)]->text() == Lbl仕訳ID->text()) control_array::背景設定(grid_[0][size_t(k)], 選択色);
  }
}

// A row may carry no number of its own, so the search climbs to the nearest label above that has
// one: a click on row 12 with the number on row 10 looks at 12, 11 and 10. If it passes row 1
// without a number it beeps and leaves the earlier choice standing. A click on a wholly empty row
// drops the choice and the search text without extracting again.
void ReceiptChooser::仕訳番号検索(int 行) {
  bool 空 = true;
  for (int c = 0; c < 8; ++c) 空 &= grid_[size_t(c)][size_t(行)]->text().trimmed().isEmpty();
  if (空) {
    Lbl仕訳ID->clear();
    Txt摘要文->clear();
    // Column 1 never gets the selection colour, so its background gives back the row's own colour
    // for column 0.
    for (int k = 1; k <= 60; ++k)
      control_array::背景設定(grid_[0][size_t(k)], grid_[1][size_t(k)]->palette().color(QPalette::Window));
    beep::鳴らす();
    return;
  }
  for (int k = 行; k >= 1; --k) {
    const QString 番号 = grid_[7][size_t(k)]->text().trimmed();
    if (!番号.isEmpty()) {
      Lbl仕訳ID->setText(番号);
      表示(VScroll1->value());
      return;
    }
  }
  beep::鳴らす();
}

void ReceiptChooser::スクロール範囲設定() {
  // With 100 rows loaded 表示行数 is 101, and a height of 7785 gives 101 − 32.44 = 68.56, rounded to
  // 69. A list shorter than the window comes out negative and is held at 0.
  const int m = int(std::nearbyint(表示行数 - 一覧高さ_ / 240));
  // Lowering the maximum below the current value makes Qt move the value and send valueChanged,
  // which draws the rows. The buffer must therefore be filled before this runs, as データ読込み does.
  VScroll1->setMaximum(std::max(0, m));
}

// Handles presses on the grid labels, known by their name prefix and an index of at least 1: a
// single press selects and a double click decides. Other events go on to QDialog.
bool ReceiptChooser::eventFilter(QObject* o, QEvent* e) {
  if (e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseButtonDblClick) {
    const int k = control_array::番号(o);
    if (k >= 1 && o->objectName().startsWith(QStringLiteral("Lbl_"))) {
      if (e->type() == QEvent::MouseButtonPress)
        障害表示(this, [&] { 仕訳番号検索(k); });
      else
        障害表示(this, [this] { 開始実行(); });
      return true;
    }
  }
  return QDialog::eventFilter(o, e);
}

void ReceiptChooser::resizeEvent(QResizeEvent* e) {
  QDialog::resizeEvent(e);
  const double 高さ = screen::pixelsToTwipsY(height());
  // The list gets the window height less 800 twips; a window too low for that keeps the previous
  // list height.
  if (高さ - 800 > 1) {
    一覧高さ_ = 高さ - 800;
    QRectF r = control_array::配置値(Picture2);
    r.setHeight(一覧高さ_);
    control_array::配置(Picture2, r);
    QRectF s = control_array::配置値(VScroll1);
    s.setHeight(一覧高さ_);
    control_array::配置(VScroll1, s);
    // Held back until the constructor has finished, by which time the first load has set 表示行数.
    if (開いた_) スクロール範囲設定();
  }
  const double 幅 = screen::pixelsToTwipsX(width());
  control_array::配置(Frm操作枠, QRectF(幅 - 2295, 0, 2295, 高さ));
}

// Closing the window counts as cancelling, so the caller gets "".
void ReceiptChooser::closeEvent(QCloseEvent* e) {
  選択仕訳番号.clear();
  QDialog::closeEvent(e);
}
