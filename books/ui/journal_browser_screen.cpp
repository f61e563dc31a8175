/*
 * Lists journals for a range of months and starts correction, copying, viewing, month moves or
 * printing from them. 修正 opens the window in a mode; データ読込み fills 一覧_ from the filter controls,
 * and 表示 copies a window of it into 60 fixed rows of labels at the scroll bar's value. The chosen
 * journal is held as the text of Lbl仕訳ID, which every action reads. Other windows may delete that
 * journal, so its existence is checked again before an action on the plain button press and when
 * this window is reactivated.
 */
#include "books/ui/journal_browser_screen.h"

#include <QApplication>
#include <QComboBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <cmath>

#include "books/journal_book.h"
#include "books/voucher.h"
#include "books/ui/journal_browser_calls.h"
#include "common/dates.h"
#include "common/eras.h"
#include "common/globals.h"
#include "common/month_areas.h"
#include "common/lookups.h"
#include "common/ui/fault_notice.h"
#include "common/ui/month_list_boxes.h"
#include "common/ui/window_placement_ui.h"
#include "platform/beep.h"
#include "platform/colour.h"
#include "platform/db.h"
#include "platform/event_pump.h"
#include "platform/format.h"
#include "platform/msgbox.h"
#include "platform/screen.h"
#include "platform/ui/control_array.h"
#include "platform/ui/wheel_scroll.h"

using control_array::配置;

namespace {

// Layout is in twips: a print column is 120 and a row 232.8. The eight widths add up to 79
// columns, or 9480 twips, which fits Picture2's 9660.
constexpr double 桁 = 120, 行高 = 240 * 0.97;
constexpr int 列幅[8] = {5, 9, 9, 10, 10, 20, 8, 8};
const QString 改行 = QStringLiteral("\r\n");

template <class T>
T* 部品(QWidget* p, const char* 名, QRectF r) {
  auto* w = new T(p);
  w->setObjectName(QString::fromUtf8(名));
  配置(w, r);
  return w;
}

// The header strip's titles at print columns of its font.
class HeaderStrip : public QWidget {
 public:
  using QWidget::QWidget;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    QFont f("ＭＳ ゴシック");
    f.setPointSizeF(9);
    p.setFont(f);
    const double w = p.fontMetrics().averageCharWidth();
    const std::pair<int, const char*> t[] = {{1, "月 日"},      {15, "科   目"}, {46, "金   額"},
                                             {59, "摘  要  文"}, {84, "伝票No."}, {95, "仕訳 No."}};
    // Columns count from 1, so column 15 starts 14 character widths in. drawText takes the
    // baseline, and the ascent brings the top of the text to the strip's top edge.
    for (const auto& [c, s] : t) p.drawText(QPointF((c - 1) * w, p.fontMetrics().ascent()), QString::fromUtf8(s));
  }
};

}  // namespace

// Builds and wires the controls but reads no books; 修正 does that, so a failed read can be reported
// there.
JournalBrowserScreen::JournalBrowserScreen(QWidget* parent) : QWidget(parent) {
  setObjectName("補_仕訳データー修正");
  setWindowTitle("入力済みデータの修正");
  setProperty("MDI子", true);
  control_array::背景設定(this, colour::fromVb(0xC0FFC0));

  Picture3 = new HeaderStrip(this);
  Picture3->setObjectName("Picture3");
  配置(Picture3, {135, 60, 9240, 270});
  Picture2 = 部品<QWidget>(this, "Picture2", {75, 330, 9660, 7395});
  control_array::背景設定(Picture2, colour::fromVb(0xF0FFFF));
  QFont gothic("ＭＳ ゴシック");
  gothic.setPointSizeF(9);
  // Rows run from 1 to 60 and slot 0 stays unused. eventFilter gets the row back from the label's
  // "index" property, so the numbering must agree with the array.
  for (int n = 1; n <= 60; ++n)
    for (int c = 0; c < 8; ++c) {
      auto* l = control_array::要素作成<QLabel>(Picture2, "Lbl_" + QString::number(c), n);
      if (c != 1) l->setFont(gothic);
      l->setAutoFillBackground(true);
      l->installEventFilter(this);
      Lbl[size_t(c)][size_t(n)] = l;
    }
  VScroll1 = 部品<QScrollBar>(this, "VScroll1", {9495, 330, 225, 7395});
  VScroll1->setOrientation(Qt::Vertical);
  // valueChanged fires only on a real change. Code that sets the bar to a value it may already
  // hold must call 表示 itself.
  connect(VScroll1, &QScrollBar::valueChanged, this, [this](int v) { 表示(v); });
  wheel_scroll::棒に渡す(Picture2, VScroll1);
  TextX = 部品<QLabel>(Picture2, "TextX", {1200, 1200, 6000, 2400});
  TextX->setAlignment(Qt::AlignCenter);
  TextX->setFrameShape(QFrame::Box);
  control_array::背景設定(TextX, Qt::white);
  TextX->hide();
  Txt_MSG = 部品<QLabel>(Picture2, "Txt_MSG", {3000, 3000, 3000, 500});
  Txt_MSG->setText("少しお待ち下さい");
  Txt_MSG->setAlignment(Qt::AlignCenter);
  control_array::背景設定(Txt_MSG, Qt::white);
  Txt_MSG->hide();

  Frm操作枠 = 部品<QGroupBox>(this, "Frm操作枠", {9800, 0, 2100, 8200});
  auto* 抽出枠 = 部品<QGroupBox>(Frm操作枠, "Frame2", {60, 60, 1980, 2900});
  抽出枠->setTitle("抽出条件");
  部品<QLabel>(抽出枠, "Label1", {100, 250, 900, 240})->setText("開始年月");
  Combo開始年月 = 部品<QComboBox>(抽出枠, "Combo開始年月", {100, 490, 1780, 330});
  Combo開始年月->setToolTip("出力する 開始月を 指定します");
  部品<QLabel>(抽出枠, "Label2", {100, 850, 900, 240})->setText("終了年月");
  Combo終了年月 = 部品<QComboBox>(抽出枠, "Combo終了年月", {100, 1090, 1780, 330});
  Combo終了年月->setToolTip("出力する 終了月を 指定します。");
  部品<QLabel>(抽出枠, "Label5", {100, 1450, 900, 240})->setText("処理項目");
  Combo1 = 部品<QComboBox>(抽出枠, "Combo1", {100, 1690, 1780, 330});
  Combo1->setToolTip("リストに 表示する項目を 絞り込む事が 出来ます");
  auto* 語句枠 = 部品<QGroupBox>(抽出枠, "Frame3", {60, 2080, 1860, 760});
  語句枠->setTitle("抽出語句 (摘要文)");
  Txt摘要文 = 部品<QLineEdit>(語句枠, "Txt摘要文", {60, 300, 1740, 360});
  Txt摘要文->setToolTip("摘要文に含まれる文字で抽出します");
  Com抽出開始 = 部品<QPushButton>(Frm操作枠, "Com抽出開始", {240, 3000, 1530, 400});
  Com抽出開始->setText("抽出開始");
  auto* 並び枠 = 部品<QGroupBox>(Frm操作枠, "Frame1", {60, 3480, 1980, 1100});
  並び枠->setTitle("リスト並び順");
  Option入力順 = 部品<QRadioButton>(並び枠, "Option入力順", {120, 250, 1700, 260});
  Option入力順->setText("入力順");
  Option入力順->setToolTip("入力した順番に表示します");
  Option日付順 = 部品<QRadioButton>(並び枠, "Option日付順", {120, 520, 1700, 260});
  Option日付順->setText("日付順");
  Option日付順->setToolTip("日付の順番に表示します");
  Option伝票順 = 部品<QRadioButton>(並び枠, "Option伝票順", {120, 790, 1700, 260});
  Option伝票順->setText("伝票順");
  Option伝票順->setToolTip("伝票番号の順番に表示します");
  Option入力順->setChecked(true);
  部品<QLabel>(Frm操作枠, "Label4", {120, 4700, 900, 240})->setText("仕訳行数");
  Lbl仕訳数 = 部品<QLabel>(Frm操作枠, "Lbl仕訳数", {1000, 4700, 900, 240});
  Frm修正枠 = 部品<QGroupBox>(Frm操作枠, "Frm修正枠", {60, 5000, 1980, 1700});
  Lbl仕訳ID = 部品<QLabel>(Frm修正枠, "Lbl仕訳ID", {180, 300, 1600, 300});
  Com開始 = 部品<QPushButton>(Frm修正枠, "Com開始", {180, 800, 1600, 600});
  Com開始->setToolTip("間違って 入力したデータを 修正出来ます");
  Com開始->installEventFilter(this);
  Com印刷 = 部品<QPushButton>(Frm操作枠, "Com印刷", {240, 6810, 1530, 285});
  Com印刷->setText("印刷");
  Com印刷->setToolTip("表示中のリストを印刷します");
  Com戻る = 部品<QPushButton>(Frm操作枠, "Com戻る", {240, 7300, 1530, 400});
  Com戻る->setText("戻る");
  for (QPushButton* b : {Com印刷, Com開始, Com抽出開始, Com戻る}) control_array::背景設定(b, colour::fromVb(0x80C0FF));

  connect(Com抽出開始, &QPushButton::clicked, this, [this] { 障害表示(this, [&] { 抽出開始(); }); });
  connect(Com戻る, &QPushButton::clicked, this, &QWidget::close);
  connect(Com印刷, &QPushButton::clicked, this, [this] { 障害表示(this, [&] { 印刷(); }); });
  connect(Txt摘要文, &QLineEdit::returnPressed, this, [this] { 障害表示(this, [&] { 抽出開始(); }); });
  // activated answers the user's choice alone, so the setCurrentText calls made while opening or
  // refreshing do not start an extraction.
  connect(Combo開始年月, qOverload<int>(&QComboBox::activated), this, [this](int) { 障害表示(this, [&] { 月選択(Combo開始年月); }); });
  connect(Combo終了年月, qOverload<int>(&QComboBox::activated), this, [this](int) { 障害表示(this, [&] { 月選択(Combo終了年月); }); });
  connect(Combo1, qOverload<int>(&QComboBox::activated), this, [this](int) {
    障害表示(this, [&] {
      // The query is rebuilt first because データ読込み does not pass the chosen item on; extracting
      // before this would not take account of the new choice.
      処理に応じたクエリー作成(FUN処理MODE(Combo1->currentText(), 主力口座名()));
      抽出開始();
      Com戻る->setFocus();
    });
  });
  // The order is applied while reading, so a new order needs a reread. The chosen journal and, as
  // far as the range allows, the scroll position stay.
  for (QRadioButton* o : {Option入力順, Option日付順, Option伝票順})
    connect(o, &QRadioButton::clicked, this, [this] {
      障害表示(this, [&] {
        表示データ消去();
        double n = 0;
        データ読込み(n);
        表示(VScroll1->value());
      });
    });
}

QString JournalBrowserScreen::主力口座名() const { return FUN科目名取得(主力口座科目ID); }

一覧並び JournalBrowserScreen::並び() const {
  if (Option入力順->isChecked()) return 一覧並び::入力順;
  if (Option日付順->isChecked()) return 一覧並び::日付順;
  if (Option伝票順->isChecked()) return 一覧並び::伝票順;
  return 一覧並び::無し;
}

QString JournalBrowserScreen::選択番号() const { return Lbl仕訳ID->text().trimmed(); }

// Gives the chosen number if the journal still exists, else an empty string after dropping the
// choice and rereading the list. Callers can treat both "never chosen" and "deleted since" as
// empty.
QString JournalBrowserScreen::現存選択番号() {
  const QString n = 選択番号();
  if (n.isEmpty() || db::scalar(共通接続, "SELECT 1 FROM 主仕訳 WHERE 仕訳番号 = ?", {n}).isValid()) return n;
  // Deleted since it was chosen: nothing is chosen any more.
  Lbl仕訳ID->clear();
  一覧読直し();
  return {};
}

void JournalBrowserScreen::月リスト作成() {
  処理年月リスト作成(最新処理年月確認(), Combo開始年月);
  処理年月リスト作成(最新処理年月確認(), Combo終了年月);
}

// The lists are filled before a month is set, because a combo box that cannot be edited takes only
// a text it already contains. 処理モード_ must be set before this call, as both the captions and the
// default month depend on it.
void JournalBrowserScreen::開く() {
  resize(800, 560);
  フォーム位置復元(this, 12000, 8200);
  月リスト作成();
  コンボボックスへ処理データセット();
  モード適用();
  const QString 既定 = 既定表示年月(処理モード_);
  if (!既定.isEmpty()) {
    Combo開始年月->setCurrentText(FUN年月和暦表示(既定));
    Combo終了年月->setCurrentText(FUN年月和暦表示(既定));
  }
  処理に応じたクエリー作成("全部");
  VScroll1->setValue(VScroll1->maximum());
}

// Sets title, help number and start caption for the mode. The caption is more than a label: 開始押下
// picks the action by comparing it, so the texts here and there must stay identical. A null
// tooltip keeps the one from the constructor.
void JournalBrowserScreen::モード適用() {
  struct 表 {
    const char *モード, *題, *開始, *説明;
    int 番号;
  };
  const 表 t[] = {{"修正", "入力済みデーターの修正・削除", "修正開始", "間違って 入力したデータの 修正や 削除が 出来ます", 18},
                  {"複写入力", "過去のデーターから複写入力", "複写入力開始", "過去に入力したデータから 複写入力を 開始します", 37},
                  {"確認", "入力済みデーターの確認", "確認開始", nullptr, 163}};
  for (const 表& e : t) {
    if (処理モード_ != QString::fromUtf8(e.モード)) continue;
    setWindowTitle(QString::fromUtf8(e.題));
    setProperty("HelpContextID", e.番号);
    Com開始->setText(QString::fromUtf8(e.開始));
    if (e.説明) Com開始->setToolTip(QString::fromUtf8(e.説明));
  }
  // The hook is optional; while it is unset, no entry screen counts as open and the button stays
  // enabled.
  if (処理モード_ == "修正" && 仕訳閲覧呼出し::入力画面有無 && 仕訳閲覧呼出し::入力画面有無()) Com開始->setEnabled(false);
  if (処理モード_ == "複写入力") Com印刷->hide();
}

void JournalBrowserScreen::修正(const QString& モード) {
  // Books that cannot be read now: the window says so and closes.
  if (!障害表示(this, [&] { 修正読込み(モード); })) 開けずに閉じる(this);
}

// The mode comes first, since 開く and the row colours use it. 新月度の仕訳数有無点検 may replace the default
// months, so it must run before the list is read.
void JournalBrowserScreen::修正読込み(const QString& モード) {
  処理モード_ = モード;
  開く();
  Combo1->setCurrentText("全部");
  新月度の仕訳数有無点検();
  表示データ消去();
  double n = 0;
  データ読込み(n);
  VScroll1->setValue(VScroll1->maximum());
  // Needed even after setValue: a short list has maximum 0, the bar does not move, and no signal
  // would draw the rows.
  表示(VScroll1->value());
  if (n == 0) {
    TextX->setText(期間該当無し文(Combo開始年月->currentText(), Combo終了年月->currentText()));
    TextX->show();
    beep::鳴らす();
  }
  if (モード == "複写入力") {
    control_array::背景設定(this, colour::fromVb(0xFFFFC0));
    control_array::背景設定(Picture3, colour::fromVb(0xFFFFC0));
    for (QWidget* w : findChildren<QGroupBox*>()) control_array::背景設定(w, colour::fromVb(0xFFFFC0));
    for (QWidget* w : {static_cast<QWidget*>(Lbl仕訳数), static_cast<QWidget*>(Lbl仕訳ID)})
      control_array::背景設定(w, colour::fromVb(0xFFFFE0));
  }
  Picture3->update();
  show();
  raise();
}

void JournalBrowserScreen::コンボボックスへ処理データセット() {
  Combo1->addItems(処理項目表示名一覧(主力口座名()));
  Combo1->setCurrentIndex(0);
}

// When a month is returned, it replaces both ends of the range: "202404" is split into "2024/04"
// and converted to the lists' display form. With no value the months from 開く stay.
void JournalBrowserScreen::新月度の仕訳数有無点検() {
  if (const auto N = 新月度表示年月()) {
    // A local copy takes any error text, so the shared 日付エラー文 is not changed here.
    QString e = 日付エラー文;
    const QString t = FUN日付変換(N->left(4) + "/" + N->right(2), "g ee年 mm月", e);
    Combo開始年月->setCurrentText(t);
    Combo終了年月->setCurrentText(t);
  }
}

// Keeps start no later than end by moving the box the user did not touch. With May to March,
// choosing the start makes both May, and choosing the end makes both March. The months are
// compared as numbers, since era texts do not sort by date.
void JournalBrowserScreen::開始月と終了月の逆転修正(QComboBox* 選択) {
  TextX->hide();
  if (月度数値(Combo開始年月->currentText()) <= 月度数値(Combo終了年月->currentText())) return;
  // The two texts differ whenever the range is reversed, so comparing texts is enough to tell
  // which box was chosen.
  if (選択->currentText() == Combo開始年月->currentText()) Combo終了年月->setCurrentText(Combo開始年月->currentText());
  else Combo開始年月->setCurrentText(Combo終了年月->currentText());
}

void JournalBrowserScreen::月選択(QComboBox* c) {
  開始月と終了月の逆転修正(c);
  if (c == Combo終了年月) TextX->hide();
  抽出開始();
  Com抽出開始->setFocus();
}

// Runs a fresh search and drops the earlier choice. No hits, or more than 仕訳一覧上限行数, brings up a
// message in TextX; otherwise the list is shown from its end.
void JournalBrowserScreen::抽出開始() {
  Lbl仕訳ID->clear();
  TextX->hide();
  表示データ消去();
  double n = 0;
  データ読込み(n);
  if (n == 0) {
    TextX->setText(該当無し文(Combo1->currentText(), Combo開始年月->currentText(), Combo終了年月->currentText(),
                              Txt摘要文->text()));
    TextX->show();
  } else if (n > 仕訳一覧上限行数) {
    TextX->setText(件数過多文());
    TextX->show();
  } else {
    VScroll1->setValue(VScroll1->maximum());
    表示(VScroll1->value());
  }
  beep::鳴らす();
}

// Sets the bar so that the last rows can be reached. A height of 7395 twips holds 30.8 rows of
// 240, so 100 rows give a maximum of 69; a list that fits gives 0. Lowering the maximum can move
// the bar and redraw through valueChanged, so 一覧_ must already hold the new rows.
void JournalBrowserScreen::スクロール範囲() {
  const double rows = control_array::配置値(Picture2).height() / 240.0;
  const double m = std::nearbyint(一覧_.表示行数 - rows);
  VScroll1->setMaximum(m < 0 ? 0 : int(m));
  wheel_scroll::頁を合わせる(VScroll1, rows);
}

// Reads the journals for the current months, text and order into 一覧_ and returns the number of
// hits through 該当行数. It leaves drawing to the caller, apart from what a moving scroll bar sets
// off.
void JournalBrowserScreen::データ読込み(double& 該当行数) {
  Txt_MSG->show();
  // Painted at once, because the read that follows keeps the event loop from doing it.
  Txt_MSG->repaint();
  int32_t 仕訳数 = 0, 最終行 = 0;
  該当行数 = 0;
  データ読込みSUB(該当行数, 仕訳数, 最終行, 月度数値(Combo開始年月->currentText()), 月度数値(Combo終了年月->currentText()),
                  Txt摘要文->text(), 並び(), 一覧_);
  // One more than the last row number, so the scroll range has room for a row beyond it. This must
  // be set before スクロール範囲 uses it.
  一覧_.表示行数 = 最終行 + 1;
  スクロール範囲();
  Lbl仕訳数->setText(vb::Format(double(仕訳数), "#,##0"));
  Txt_MSG->hide();
}

// Empties the labels and the list together, so that a redraw in between cannot bring old rows
// back.
void JournalBrowserScreen::表示データ消去() {
  for (auto& col : Lbl)
    for (int n = 1; n <= 60; ++n) col[size_t(n)]->clear();
  一覧_.消去();
}

// Places and blanks the eight labels of one row, adding up the widths from the left: column 3
// starts at (5 + 9 + 9) * 120 = 2760 twips. Resetting the background also removes the mark of an
// earlier choice. The two amount columns are right-aligned.
void JournalBrowserScreen::行配置(bool 帯, int n) {
  const int 帯色 = 処理モード_ == "複写入力" ? 0xE0FFE0 : 処理モード_ == "修正" ? 0xEFEFFF : 0xE0FFFF;
  double 左 = 0;
  for (int c = 0; c < 8; ++c) {
    QLabel* l = Lbl[size_t(c)][size_t(n)];
    配置(l, {左 * 桁, (n - 1) * 行高, 列幅[c] * 桁, 行高});
    左 += 列幅[c];
    l->setAlignment((c == 3 || c == 4 ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
    l->clear();
    control_array::背景設定(l, 帯 ? colour::fromVb(帯色) : Qt::white);
    l->show();
  }
}

// Draws list rows v + 1 to v + 60, so v = 10 shows rows 11 to 70. Row numbers may run past the end
// of the list, so 色帯 and 行 must accept them.
void JournalBrowserScreen::表示(int v) {
  const QString 選択 = 選択番号();
  for (int n = 1; n <= 60; ++n) {
    const int r = v + n;
    行配置(一覧_.色帯(r), n);
    const 仕訳一覧行& x = 一覧_.行(r);
    const QString* f[8] = {&x.月日, &x.借方科目名, &x.貸方科目名, &x.借方金額, &x.貸方金額, &x.摘要, &x.伝票番号, &x.仕訳番号};
    for (int c = 0; c < 8; ++c) Lbl[size_t(c)][size_t(n)]->setText(f[c]->trimmed());
    // Marks the date cell of the row bearing the chosen number. The comparison uses trimmed text
    // on both sides.
    if (!選択.isEmpty() && 選択 == Lbl[7][size_t(n)]->text()) control_array::背景設定(Lbl[0][size_t(n)], colour::fromVb(0xFFC0FF));
  }
}

// Turns a clicked row into a chosen journal. Rows without a number belong to the nearest numbered
// row above: with numbers in rows 5 and 9, a click on row 7 chooses the journal of row 5. An
// entirely blank row clears the choice and the search text without a new search.
void JournalBrowserScreen::仕訳番号検索(int 行) {
  bool 空 = true;
  for (int c = 0; c < 8; ++c) 空 = 空 && Lbl[size_t(c)][size_t(行)]->text().trimmed().isEmpty();
  if (空) {
    Lbl仕訳ID->clear();
    Txt摘要文->clear();
    for (int n = 1; n <= 60; ++n)
      control_array::背景設定(Lbl[0][size_t(n)], Lbl[1][size_t(n)]->palette().color(QPalette::Window));
    beep::鳴らす();
    return;
  }
  for (int n = 行; n >= 1; --n) {
    const QString t = Lbl[7][size_t(n)]->text().trimmed();
    if (!t.isEmpty()) {
      Lbl仕訳ID->setText(t);
      // 表示 reads the choice from Lbl仕訳ID, so the label is set before the redraw.
      表示(VScroll1->value());
      return;
    }
  }
  // No number up to the top row, as when the numbered row has been scrolled out of view: the
  // earlier choice stays.
  beep::鳴らす();
  表示(VScroll1->value());
}

void JournalBrowserScreen::開始実行() { 開始押下(Qt::NoModifier); }

void JournalBrowserScreen::開始押下(Qt::KeyboardModifiers m) {
  // Drops other modifier bits, such as the keypad's, so they cannot spoil the exact comparisons
  // below.
  m &= Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier;
  if (m == Qt::NoModifier) {
    const QString c = Com開始->text();
    if (c == "修正開始") 修正開始();
    else if (c == "複写入力開始") 複写入力開始();
    else if (c == "確認開始") 確認開始();
    return;
  }
  // Shift alone moves the journal to another month, except in copy mode. Ctrl, Alt and
  // combinations do nothing.
  if (m != Qt::ShiftModifier || Com開始->text() == "複写入力開始") return;
  const QString 番号 = 選択番号();
  if (番号.isEmpty()) {
    beep::鳴らす();
    return;
  }
  if (FUN削除可能確認(番号) == "不可") {
    msgbox::MsgBox("仕訳番号 [ " + 番号 + " ]番の 仕訳は \r\r当期利益の 振替処理を　自動処理したものです\r\r移転は出来ません",
                   msgbox::vbOKOnly);
    return;
  }
  // The dialog is modal, so the reread below already sees its result. It also runs after a
  // cancelled move.
  仕訳閲覧呼出し::処理月移転(番号, this);
  Lbl仕訳ID->clear();
  一覧読直し();
}

// Rereads with the current filters and keeps the scroll position where the new range allows. With
// no hits, the rows stay cleared.
void JournalBrowserScreen::一覧読直し() {
  表示データ消去();
  double n = 0;
  データ読込み(n);
  if (n > 0) 表示(VScroll1->value());
}

// Opens the chosen journal for correction after three hurdles: it still exists, no other process
// is reported busy, and the user accepts the warning for an automatic profit transfer. That
// warning defaults to No.
void JournalBrowserScreen::修正開始() {
  const QString 番号 = 現存選択番号();
  if (番号.isEmpty()) {
    msgbox::MsgBox("先に修正する 伝票(行)を指定して下さい", msgbox::vbOKOnly + msgbox::vbCritical);
    return;
  }
  // The hook takes its text by non-const reference, so a variable is needed here and not a
  // literal.
  QString 名 = "修正仕訳の";
  if (仕訳閲覧呼出し::処理実行中点検 && 仕訳閲覧呼出し::処理実行中点検(名) == 1) return;
  if (FUN削除可能確認(番号) == "不可" &&
      msgbox::MsgBox("仕訳番号 [ " + 番号 +
                         " ]番の 仕訳は\r\r当期利益の 振替処理を　自動処理したものです\r\r修正すると 決算データが "
                         "不正確になります\r\r\r通常は 修正してはなりません\r\r\r修正しますか",
                     msgbox::vbYesNo + msgbox::vbCritical + msgbox::vbDefaultButton2) != msgbox::vbYes)
    return;
  仕訳閲覧呼出し::修正画面呼出し(番号, "修正入力1", parentWidget());
}

void JournalBrowserScreen::複写入力開始() {
  const QString 番号 = 現存選択番号();
  QString 名 = "複写入力の";
  if (仕訳閲覧呼出し::処理実行中点検 && 仕訳閲覧呼出し::処理実行中点検(名) == 1) return;
  if (番号.isEmpty()) {
    msgbox::MsgBox("先に 複写入力対象の 伝票(行)を指定して下さい", msgbox::vbOKOnly + msgbox::vbCritical);
    return;
  }
  // Stricter than 修正開始: a journal that is not "可能" is refused outright, with no choice to go on.
  if (FUN削除可能確認(番号) == "可能") return 仕訳閲覧呼出し::修正画面呼出し(番号, "再使用入力", parentWidget());
  msgbox::MsgBox("仕訳番号 [ " + 番号 +
                     " ]番の 仕訳は\r\r複写して仕訳処理をすると 決算データが 不正確になります\r\r\r複写入力で 仕訳処理は 出来ません",
                 msgbox::vbOKOnly + msgbox::vbCritical);
}

// Makes neither the busy check nor the 削除可能 check; it just needs a journal that still exists.
void JournalBrowserScreen::確認開始() {
  const QString 番号 = 現存選択番号();
  if (番号.isEmpty()) {
    msgbox::MsgBox("先に確認する 伝票(行)を指定して下さい", msgbox::vbOKOnly + msgbox::vbCritical);
    return;
  }
  仕訳閲覧呼出し::画面表示(番号, this);
}

// Brings an open window up to date. The month lists are rebuilt so that newly added months appear;
// their texts are saved first because clear loses them, and are then set again before the reread.
void JournalBrowserScreen::再表示(const QString& モード) {
  事象::描画処理();
  処理モード_ = モード;
  const QString a = Combo開始年月->currentText(), b = Combo終了年月->currentText();
  Combo開始年月->clear();
  Combo終了年月->clear();
  月リスト作成();
  Combo開始年月->setCurrentText(a);
  Combo終了年月->setCurrentText(b);
  処理に応じたクエリー作成(FUN処理MODE(Combo1->currentText(), 主力口座名()));
  // The choice stays, unless the refresh follows its deletion.
  if (const QString n = 選択番号();
      !n.isEmpty() && !db::scalar(共通接続, "SELECT 1 FROM 主仕訳 WHERE 仕訳番号 = ?", {n}).isValid())
    Lbl仕訳ID->clear();
  表示データ消去();
  double n = 0;
  データ読込み(n);
  表示(VScroll1->value());
}

// Prints 一覧_ as last read, without a fresh search, so changes in the books since then are not
// picked up here.
void JournalBrowserScreen::印刷() { 仕訳帳印刷実行(一覧_, Combo開始年月->currentText()); }

bool JournalBrowserScreen::eventFilter(QObject* o, QEvent* e) {
  if (o == Com開始) {
    // The button acts on the mouse press only, with the keys held then.
    if (e->type() == QEvent::MouseButtonPress) {
      障害表示(this, [&] { 開始押下(static_cast<QMouseEvent*>(e)->modifiers()); });
      return true;
    }
    // The keys that would press it do nothing; Tab and the arrows still
    // move on, so the focus a click left here is not stuck.
    if (e->type() == QEvent::KeyPress || e->type() == QEvent::KeyRelease) {
      switch (static_cast<QKeyEvent*>(e)->key()) {
        case Qt::Key_Space:
        case Qt::Key_Select:
        case Qt::Key_Return:
        case Qt::Key_Enter: return true;
        default: return false;
      }
    }
    return false;
  }
  if (auto* l = qobject_cast<QLabel*>(o); l && l->objectName().startsWith("Lbl_")) {
    const int n = l->property("index").toInt();
    // Qt sends a press before a double-click, so the journal has been chosen by the time 開始実行
    // runs. Neither event is swallowed.
    if (e->type() == QEvent::MouseButtonPress) 障害表示(this, [&] { 仕訳番号検索(n); });
    else if (e->type() == QEvent::MouseButtonDblClick) 障害表示(this, [&] { 開始実行(); });
  }
  return QWidget::eventFilter(o, e);
}

bool JournalBrowserScreen::event(QEvent* e) {
  if (e->type() == QEvent::WindowActivate) {
    // The first activation follows the opening read, so there is nothing to recheck. Later ones
    // drop a choice whose journal is gone.
    if (!活性化済み_) {
      活性化済み_ = true;
    } else if (const QString n = 選択番号(); !n.isEmpty()) {
      // Back from another window that may have deleted the chosen journal.
      障害表示(this, [&] {
        // Leaves just the lambda; the event still reaches QWidget::event below.
        if (db::scalar(共通接続, "SELECT 1 FROM 主仕訳 WHERE 仕訳番号 = ?", {n}).isValid()) return;
        Lbl仕訳ID->clear();
        一覧読直し();
      });
    }
  }
  return QWidget::event(e);
}

void JournalBrowserScreen::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  const double h = screen::pixelsToTwipsY(height()), w = screen::pixelsToTwipsX(width());
  // Skipped for a very low window, where the list would get no usable height. The scroll range
  // follows the new height, since it decides how many rows fit.
  if (h - 800 > 1) {
    control_array::高さ設定(Picture2, h - 800);
    control_array::高さ設定(VScroll1, h - 800);
    スクロール範囲();
  }
  control_array::高さ設定(Frm操作枠, h);
  // Keeps the control panel at the right edge: a window 12000 twips wide puts the 2100-wide panel
  // at 9900.
  control_array::左上設定(Frm操作枠, w - control_array::配置値(Frm操作枠).width(), 0);
}

void JournalBrowserScreen::closeEvent(QCloseEvent* e) {
  フォーム位置保存(this);
  // Makes the next opening count as a first activation again.
  活性化済み_ = false;
  QWidget::closeEvent(e);
}
