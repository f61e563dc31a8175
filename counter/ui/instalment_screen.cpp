/*
 * Runs the modal window in which an instalment contract is entered for a sale, tried out as a
 * simulation or shown from the database. The constructor builds the controls, and one of three
 * entry points then fills them, sets the locks and blocks in exec(). The boxes and the value set
 * v_ mirror each other: 画面から reads the boxes into v_, the calculation functions work on v_, and
 * 画面へ writes it back and moves the focus. One event filter sees the keys and focus changes and
 * sends them to 窓キー, 欄キー, 欄入り and 欄出. The flags 処理中_, 出済み_ and 閉じ済み_ keep a leaving check from
 * running twice or during closing.
 */
#include "counter/ui/instalment_screen.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <cmath>

#include "common/dates.h"
#include "common/ui/input_mode.h"
#include "common/globals.h"
#include "common/month_areas.h"
#include "common/lookups.h"
#include "common/product_search.h"
#include "common/tax.h"
#include "common/text_helpers.h"
#include "common/ui/calculator_screen.h"
#include "common/ui/fault_notice.h"
#include "common/ui/product_search_keys.h"
#include "common/ui/window_placement_ui.h"
#include "common/settings.h"
#include "counter/instalment_statement.h"
#include "counter/ui/instalment_rates_screen.h"
#include "masters/ui/master_picker.h"
#include "masters/ui/product_picker_screen.h"
#include "masters/ui/scroll_pickers.h"
#include "platform/beep.h"
#include "platform/colour.h"
#include "platform/db.h"
#include "platform/format.h"
#include "platform/msgbox.h"
#include "platform/printing.h"
#include "platform/screen.h"
#include "platform/ui/control_array.h"
#include "platform/ui/grid.h"

using control_array::押下で動作;
using control_array::配置;
using msgbox::MsgBox;

namespace {

// Blanks alone count as empty, the full-width space included, since trimmed() strips every Unicode
// space at both ends.
bool 空(const QString& s) { return s.trimmed().isEmpty(); }

// A name wider than the box shows its head, as when it is typed.
void 名を置く(QComboBox* c, const QString& 名) {
  // Setting the text leaves the cursor at its end, which scrolls a long name out of view, so the
  // cursor goes back to 0 afterwards. lineEdit() is null on a combo that is not editable.
  c->setEditText(名);
  if (c->lineEdit()) c->lineEdit()->setCursorPosition(0);
}

// The object name is more than a label: 画面から, 画面へ, 焦点へ and 次へ find the box by it, so a box renamed
// here also needs its new name in the field table and in the Enter chain.
QLineEdit* 箱作成(QWidget* p, const char* 名前, const QRectF& r, const char* 説明 = nullptr, bool 右寄せ = false) {
  auto* e = new QLineEdit(p);
  e->setObjectName(QString::fromUtf8(名前));
  配置(e, r);
  if (説明) e->setToolTip(QString::fromUtf8(説明));
  if (右寄せ) e->setAlignment(Qt::AlignRight);
  return e;
}

QLabel* 札(QWidget* p, const char* 名前, const QString& 文, const QRectF& r) {
  auto* l = new QLabel(文, p);
  if (名前) l->setObjectName(QString::fromUtf8(名前));
  配置(l, r);
  return l;
}

QPushButton* 釦(QWidget* p, const char* 名前, const QString& 文, const QRectF& r, const char* 説明 = nullptr) {
  auto* b = new QPushButton(文, p);
  b->setObjectName(QString::fromUtf8(名前));
  // Inside a dialog a push button is auto-default, and Enter in a line edit would press one. With
  // this off, Enter is left to 欄キー.
  b->setAutoDefault(false);
  配置(b, r);
  if (説明) b->setToolTip(QString::fromUtf8(説明));
  return b;
}

// Qt reports the main Enter key as Key_Return and the one on the number pad as Key_Enter.
bool Enterキー(const QKeyEvent* k) { return k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter; }

// The box whose text a control shows: a line edit, or an editable combo's.
QString 文字(QWidget* w) {
  if (auto* e = qobject_cast<QLineEdit*>(w)) return e->text();
  if (auto* c = qobject_cast<QComboBox*>(w)) return c->currentText();
  if (auto* m = qobject_cast<QPlainTextEdit*>(w)) return m->toPlainText();
  return {};
}

}  // namespace

// One table of calls shared by all instances of this window. The look-ups, the tax rate list, the
// calculator and the rate table are opened through it, so replacing an entry changes every window
// opened afterwards.
InstalmentScreen::窓口 InstalmentScreen::外部;

// Puts the real windows into the table; calling it again restores them after an entry has been
// replaced.
void InstalmentScreen::窓口初期化() {
  外部.一覧選択 = [](const QString& 表, const QString& 値) { return MasterPicker::fun_MT選択(表, 値); };
  外部.商品選択 = [](const QString& 欄, const QString& 文字, const QString& 年月) {
    return ProductPicker::選択(欄, 文字, 年月, QString());
  };
  外部.税率選択 = [](const QPoint& 左上) { return TaxRatePicker::Fun税率のID取得(左上); };
  外部.電卓 = [](QLineEdit* 欄, double 左, double 上, QString& 日付) {
    return CalculatorScreen::FUN計算値(欄, 左, 上, 日付);
  };
  外部.金利利率 = [](QString& 回数) { return RateTableScreen::利率選択(回数); };
}

namespace {
// The static object below fills the table before main() starts. It has to stay under the
// definition of 外部: statics of one source file are constructed in the order they are written, and
// an earlier one would assign to a table not yet constructed.
struct 窓口準備 {
  窓口準備() { InstalmentScreen::窓口初期化(); }
} 窓口準備済み;
}  // namespace

// 画面作成 must come first, because 読込み already writes to the controls it creates.
InstalmentScreen::InstalmentScreen(QWidget* parent) : QDialog(parent) {
  setObjectName("会計_割賦入力");
  setWindowTitle("割賦入力");
  画面作成();
  読込み();
}

InstalmentScreen::~InstalmentScreen() = default;

void InstalmentScreen::画面作成() {
  resize(screen::twipsToPixelsX(7400), screen::twipsToPixelsY(8050));
  Lblモード = 札(this, "Lblモード", "クレジット情報 登録中", {150, 100, 7000, 300});
  Frm割賦ワク = new QGroupBox("クレジット欄", this);
  Frm割賦ワク->setObjectName("Frm割賦ワク");
  配置(Frm割賦ワク, {120, 450, 7150, 6750});
  QWidget* f = Frm割賦ワク;
  const double L = 150, X = 1400, W = 1500, H = 300;
  // Rows are 320 apart and boxes 300 high, which leaves a gap of 20. Row 4 starts at 280 + 320 * 4
  // = 1560; row 18, the memo, starts at 6040 and ends at 6640, inside the frame's 6750.
  auto 行 = [](int i) { return 280.0 + 320.0 * i; };
  札(f, nullptr, "顧 客 名", {L, 行(0), 1200, H});
  Txt顧客名 = 箱作成(f, "Txt顧客名", {X, 行(0), 3000, H}, "顧客氏名などを入力します");
  Com顧客参照 = 釦(f, "Com顧客参照", "参照", {4450, 行(0), 600, H}, "顧客参照リストが 表示され 顧客を 選択できます");
  Lbl分類1名 = 札(f, "Lbl分類1名", "分    類", {L, 行(1), 1200, H});
  Txt分類1 = 箱作成(f, "Txt分類1", {X, 行(1), 2500, H}, "商品の分類名を設定します");
  Com参照品種 = 釦(f, "Com参照品種", "参照", {3950, 行(1), 600, H});
  札(f, nullptr, "品    名", {L, 行(2), 1200, H});
  Comb品名 = new QComboBox(f);
  Comb品名->setObjectName("Comb品名");
  Comb品名->setEditable(true);
  // An editable combo would otherwise add the typed text to its own list on Enter, and typed names
  // would mix with the goods of the sale.
  Comb品名->setInsertPolicy(QComboBox::NoInsert);
  配置(Comb品名, {X, 行(2), 3500, H});
  Com参照商品 = 釦(f, "Com参照商品", "参照", {4950, 行(2), 600, H});
  札(f, nullptr, "支払方式", {L, 行(3), 1200, H});
  Combo支払方式 = new QComboBox(f);
  Combo支払方式->setObjectName("Combo支払方式");
  Combo支払方式->setToolTip("支払方式を設定します");
  配置(Combo支払方式, {X, 行(3), W, H});
  札(f, nullptr, "元本金額", {L, 行(4), 1200, H});
  Txt商品価格 = 箱作成(f, "Txt商品価格", {X, 行(4), W, H}, "/ + 金額　= 税込み金額　　　* + 金額　= 税抜き金額", true);
  Option外税 = new QRadioButton("外税", f);
  Option外税->setObjectName("Option外税");
  配置(Option外税, {3000, 行(4), 700, H});
  Option内税 = new QRadioButton("内税", f);
  Option内税->setObjectName("Option内税");
  配置(Option内税, {3700, 行(4), 700, H});
  Txt税率 = 箱作成(f, "Txt税率", {4450, 行(4), 500, H}, nullptr, true);
  Com税率変更 = 釦(f, "Com税率変更", "▼", {4950, 行(4), 300, H});
  札(f, nullptr, "消費税", {L, 行(5), 1200, H});
  Txt消費税 = 箱作成(f, "Txt消費税", {X, 行(5), W, H}, "消費税額を入力します", true);
  札(f, nullptr, "頭　　金", {L, 行(6), 1200, H});
  Txt頭金 = 箱作成(f, "Txt頭金", {X, 行(6), W, H}, "頭金を入力します", true);
  札(f, nullptr, "利率", {3000, 行(6), 600, H});
  Txt利率 = 箱作成(f, "Txt利率", {3600, 行(6), 800, H},
                   "アドオン方式の 利率を パーセントで 入力します  ( F9=金利表参照 )", true);
  Label17 = 札(f, "Label17", "％", {4450, 行(6), 300, H});
  Com利率参照 = 釦(f, "Com利率参照", "利率参照", {4800, 行(6), 1000, H}, "金利表を参照　( アドオン方式 )");
  札(f, nullptr, "差引残高", {L, 行(7), 1200, H});
  Txt差引残高 = 箱作成(f, "Txt差引残高", {X, 行(7), W, H}, "元本金額 + 消費税額 - 頭金 から　計算自動入力されます", true);
  札(f, nullptr, "金利額", {L, 行(8), 1200, H});
  Txt金利額 = 箱作成(f, "Txt金利額", {X, 行(8), W, H},
                     "利率が　解らない時は　金利額を　直接入力できます(リボ払いを除く)", true);
  札(f, nullptr, "金利分消費税", {L, 行(9), 1250, H});
  Txt金利消費税 = 箱作成(f, "Txt金利消費税", {X, 行(9), W, H},
                         "一回払いなどの場合の 金利額に対しての 消費税額を 入力します", true);
  Com電卓 = 釦(f, "Com電卓", "電卓", {3000, 行(9), 700, H});
  札(f, nullptr, "支払い総額", {L, 行(10), 1200, H});
  Txt支払い総額 = 箱作成(f, "Txt支払い総額", {X, 行(10), W, H}, "集計が 自動的に 算出されます", true);
  札(f, nullptr, "支払回数", {L, 行(11), 1200, H});
  Txt支払回数 = 箱作成(f, "Txt支払回数", {X, 行(11), W, H},
                       "分割払いの時 支払回数を入力します　( 利率表から 利率を 導いた場合 利率表の 回数が 自動的に "
                       "設定されます )",
                       true);
  札(f, nullptr, "初回 支払額", {L, 行(12), 1200, H});
  Txt初回金 = 箱作成(f, "Txt初回金", {X, 行(12), W, H},
                     "第一回目の支払金額を入力します　( 計算ボタンを 押下して 計算した場合 自動的に 算出されます )",
                     true);
  札(f, nullptr, "月々支払額", {L, 行(13), 1200, H});
  Txt月々支払額 = 箱作成(f, "Txt月々支払額", {X, 行(13), W, H},
                         "２回目以降の 支払額を 入力します ( 計算ボタンを 押下して 計算した場合 自動的に 算出されます )",
                         true);
  札(f, nullptr, "ﾎﾞｰﾅｽ時払額", {L, 行(14), 1200, H});
  Txtボーナス額 = 箱作成(f, "Txtボーナス額", {X, 行(14), W, H}, "ボーナス時の 支払額を 入力します", true);
  Frame賞与回数 = new QGroupBox(f);
  Frame賞与回数->setObjectName("Frame賞与回数");
  配置(Frame賞与回数, {3000, 行(14) - 20, 2600, H + 40});
  札(Frame賞与回数, nullptr, "ボーナス回数", {60, 30, 1300, H});
  Txt賞与回数 = 箱作成(Frame賞与回数, "Txt賞与回数", {1400, 20, 700, H}, "計算ボタンを　押下した時、計算表示されます", true);
  Txt賞与回数->setReadOnly(true);
  札(f, nullptr, "開 始 月", {L, 行(15), 1200, H});
  Txt開始年 = 箱作成(f, "Txt開始年", {X, 行(15), 800, H}, "開始年を 和暦年で 入力します");
  札(f, nullptr, "年", {2250, 行(15), 250, H});
  Txt開始月 = 箱作成(f, "Txt開始月", {2500, 行(15), 500, H}, "開始月を 入力します", true);
  札(f, nullptr, "月", {3050, 行(15), 250, H});
  札(f, nullptr, "終 了 月", {L, 行(16), 1200, H});
  Txt終了年 = 箱作成(f, "Txt終了年", {X, 行(16), 800, H}, "終了年を 和暦年で 入力します");
  札(f, nullptr, "年", {2250, 行(16), 250, H});
  Txt終了月 = 箱作成(f, "Txt終了月", {2500, 行(16), 500, H}, "終了月を 入力します", true);
  札(f, nullptr, "月", {3050, 行(16), 250, H});
  札(f, nullptr, "ボーナス月", {L, 行(17), 1200, H});
  Txtボーナス月A = 箱作成(f, "Txtボーナス月A", {X, 行(17), 500, H}, "ボーナス支払月を 入力します", true);
  札(f, nullptr, "月", {1950, 行(17), 250, H});
  Txtボーナス月B = 箱作成(f, "Txtボーナス月B", {2250, 行(17), 500, H}, "ボーナス支払月を 入力します", true);
  札(f, nullptr, "月", {2800, 行(17), 250, H});
  札(f, nullptr, "メモ", {L, 行(18), 1200, H});
  Txtメモ = new QPlainTextEdit(f);
  Txtメモ->setObjectName("Txtメモ");
  配置(Txtメモ, {X, 行(18), 5500, 2 * H});
  // Without this, Tab would be typed into the memo and the keyboard could not leave the box by it.
  Txtメモ->setTabChangesFocus(true);
  Txtメモ->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  connect(Txtメモ, &QPlainTextEdit::textChanged, this, [this] {
    // At most 80 characters, as the stored memo holds.
    const QString t = Txtメモ->toPlainText();
    // Cutting the text fires textChanged again; that second call finds 80 characters and returns
    // here, so the recursion ends after one step. A paste of 95 characters keeps the first 80.
    if (t.size() <= 80) return;
    Txtメモ->setPlainText(t.left(80));
    // setPlainText puts the cursor at the start, so it is moved back to the end where typing goes
    // on.
    Txtメモ->moveCursor(QTextCursor::End);
  });

  Check商品確認 = new QCheckBox("商品確認", this);
  Check商品確認->setObjectName("Check商品確認");
  配置(Check商品確認, {150, 7300, 1200, 400});
  Com印刷 = 釦(this, "Com印刷", "印刷", {1450, 7300, 1100, 450}, "表示中のデータを 印刷します");
  Com計算 = 釦(this, "Com計算", "[F7]  計算", {2650, 7300, 1300, 450}, "所定の箇所にデータを入力してから押下すると計算します");
  Com入力完了 = 釦(this, "Com入力完了", "[F12]   OK    ", {4050, 7300, 1500, 450},
                   "全部入力が 終了したなら 押下して 次へ 進みます");
  Comキャンセル = 釦(this, "Comキャンセル", "キャンセル", {5650, 7300, 1400, 450});

  Framei商品確認 = new QGroupBox(this);
  Framei商品確認->setObjectName("Framei商品確認");
  配置(Framei商品確認, {120, 100, 7150, 3600});
  MSHFlexGrid1 = new FlexGrid(Framei商品確認);
  MSHFlexGrid1->setObjectName("MSHFlexGrid1");
  配置(MSHFlexGrid1, {60, 60, 7030, 3480});
  Framei商品確認->hide();

  // These start hidden. The look-up buttons and the calculator appear when their box gets the
  // focus (欄入り); the tax choices appear when the price changes (価格出) or goods are picked (商品表示).
  for (QWidget* w : {static_cast<QWidget*>(Com顧客参照), static_cast<QWidget*>(Com参照品種),
                     static_cast<QWidget*>(Com参照商品), static_cast<QWidget*>(Com利率参照),
                     static_cast<QWidget*>(Com電卓), static_cast<QWidget*>(Option外税),
                     static_cast<QWidget*>(Option内税), static_cast<QWidget*>(Txt税率),
                     static_cast<QWidget*>(Com税率変更)})
    w->hide();
  // Numbers and dates type with the input method off.
  for (QLineEdit* e : {Txt商品価格, Txt税率, Txt消費税, Txt頭金, Txt利率, Txt差引残高, Txt金利額, Txt金利消費税,
                       Txt支払い総額, Txt支払回数, Txt初回金, Txt月々支払額, Txtボーナス額, Txt賞与回数, Txt開始年,
                       Txt開始月, Txt終了年, Txt終了月, Txtボーナス月A, Txtボーナス月B})
    入力モード設定(e, 入力モード::オフ);

  // The tab order of the design.
  QList<QWidget*> 順{Txt顧客名, Com顧客参照, Txt分類1, Combo支払方式, Txt商品価格, Txt消費税, Txt頭金, Txt利率,
                     Txt差引残高, Txt金利額, Txt金利消費税, Txt支払い総額, Txt支払回数, Txt初回金, Txt月々支払額,
                     Txtボーナス額, Txt開始年, Txt開始月, Txt終了年, Txt終了月, Txtボーナス月A, Txtボーナス月B, Txtメモ,
                     Com印刷, Com計算, Com入力完了, Comキャンセル, Com利率参照, Com参照商品, Com参照品種, Option外税,
                     Option内税, Check商品確認, Comb品名, Com税率変更, Txt税率, Com電卓};
  // Each call links one pair, so the chain holds only when run from front to back. Hidden or
  // disabled controls stay in the list, as Qt steps over them while they cannot take the focus.
  for (int i = 1; i < 順.size(); ++i) setTabOrder(順[i - 1], 順[i]);

  // The name box's own line edit hands its keys and focus to the box.
  for (QWidget* o : findChildren<QWidget*>())
    if (o != Comb品名->lineEdit()) o->installEventFilter(this);
  Frm割賦ワク->installEventFilter(this);
  // Only for the lock: a locked name box's line edit must not step through the list either.
  Comb品名->lineEdit()->installEventFilter(this);

  押下で動作(Com顧客参照, [this](Qt::MouseButton) { 障害表示(this, [&] { 顧客参照(); }); });
  押下で動作(Com参照品種, [this](Qt::MouseButton) { 障害表示(this, [&] { 品種参照(); }); });
  押下で動作(Com参照商品, [this](Qt::MouseButton) { 障害表示(this, [&] { 商品参照(true); }); });
  押下で動作(Com税率変更, [this](Qt::MouseButton) { 障害表示(this, [&] { 税率一覧(); }); });
  押下で動作(Com利率参照, [this](Qt::MouseButton) { 障害表示(this, [&] { 利率参照(); }); });
  押下で動作(Com電卓, [this](Qt::MouseButton) { 障害表示(this, [&] { 電卓実行(); }); });
  押下で動作(Com入力完了, [this](Qt::MouseButton) { 障害表示(this, [&] { 完了(); }); }, false);
  // The press filter eats a mouse press, so this serves Space, Enter and a click from code.
  connect(Com入力完了, &QPushButton::clicked, this, [this] { 障害表示(this, [&] { 完了(); }); });
  // clicked and not toggled: 価格出, 税率出 and 税法クリック itself set these buttons with setChecked, which
  // fires toggled but not clicked. With toggled, each of those would start the tax calculation
  // again.
  connect(Option外税, &QRadioButton::clicked, this, [this] { 障害表示(this, [&] { 税法クリック(false); }); });
  connect(Option内税, &QRadioButton::clicked, this, [this] { 障害表示(this, [&] { 税法クリック(true); }); });
  connect(Com計算, &QPushButton::clicked, this, [this] { 障害表示(this, [&] { 計算(); }); });
  connect(Com印刷, &QPushButton::clicked, this, [this] { 障害表示(this, [&] { 印刷(); }); });
  // close() reaches closeEvent, so cancelling passes through 閉じる前 like the close box does.
  connect(Comキャンセル, &QPushButton::clicked, this, [this] { close(); });
  // toggled is needed here because the event filter also unchecks the box from code when the frame
  // is pressed. The goods panel covers the top of the frame, hence the raise().
  connect(Check商品確認, &QCheckBox::toggled, this, [this](bool on) {
    Framei商品確認->setVisible(on);
    if (on) Framei商品確認->raise();
  });
  // activated fires only for a choice made by the user, so filling the list in 商品一覧表示 does not
  // come through here.
  connect(Comb品名, &QComboBox::activated, this, [this](int i) { 障害表示(this, [&] { 品名リスト選択(i); }); });
}

// Sets the state common to all three entry points; they run later and add their own locks, texts
// and focus.
void InstalmentScreen::読込み() {
  フォーム位置復元(this, 7400, 8050);
  Combo支払方式->addItems({"分割払い", "リボ払い", "一括払い", "二括払い"});
  Combo支払方式->setCurrentIndex(0);
  Lbl分類1名->setText(分類1見出し.isEmpty() ? QStringLiteral("分    類") : 分類1見出し);
  // The category is not typed in any mode; its name arrives through a look-up, a picked product or
  // the stored contract.
  Txt分類1->setReadOnly(true);
  Option外税->setChecked(true);
  Frame賞与回数->hide();
  v_.色.clear();
}

// ---------------------------------------------------------------- the boxes and the values

QLineEdit* InstalmentScreen::箱(const QString& 名前) const { return findChild<QLineEdit*>(名前); }

// Walks the field table, which pairs an object name with a member of v_, and copies the text of
// each control found. A name without a control leaves its member as it was. Anything written only
// to v_ before this call is overwritten, so computed values must reach the boxes through 画面へ
// first.
void InstalmentScreen::画面から() {
  for (const 割賦欄& k : 割賦欄一覧()) {
    const QString n = QString::fromUtf8(k.名前);
    if (auto* w = findChild<QWidget*>(n)) v_.*(k.値) = 文字(w);
  }
  // isHidden() and not !isVisible(): the entry points call this before exec(), when nothing is
  // visible yet, and only isHidden() then tells whether the frame itself was hidden.
  v_.賞与回数枠表示 = !Frame賞与回数->isHidden();
  // Drops an old focus request, so that the next 画面へ moves the focus only if the calculation in
  // between asked for it.
  v_.焦点.clear();
}

// The reverse of 画面から. Text is written only where it differs, because setting it again would move
// the cursor and fire change signals for nothing. The colours are set on every call, and the focus
// is moved last, when the boxes are complete.
void InstalmentScreen::画面へ() {
  for (const 割賦欄& k : 割賦欄一覧()) {
    const QString n = QString::fromUtf8(k.名前);
    QWidget* w = findChild<QWidget*>(n);
    if (auto* e = qobject_cast<QLineEdit*>(w)) {
      if (e->text() != v_.*(k.値)) e->setText(v_.*(k.値));
    } else if (auto* m = qobject_cast<QPlainTextEdit*>(w)) {
      if (m->toPlainText() != v_.*(k.値)) m->setPlainText(v_.*(k.値));
    } else if (auto* c = qobject_cast<QComboBox*>(w)) {
      if (c->currentText() != v_.*(k.値)) {
        // An editable combo takes any text; the other kind can only select an entry of its list,
        // and a text not in the list changes nothing.
        if (c->isEditable()) 名を置く(c, v_.*(k.値));
        else c->setCurrentText(v_.*(k.値));
      }
    }
    if (w) control_array::色設定(w, QPalette::Base, colour::fromVb(v_.色取得(n)));
  }
  Frame賞与回数->setVisible(v_.賞与回数枠表示);
  // The request is copied and cleared before the move, because setFocus sends FocusOut at once;
  // that can run 欄出 and come back into 画面へ, which would otherwise find the same request again.
  const QString f = v_.焦点;
  v_.焦点.clear();
  if (!f.isEmpty()) 焦点へ(f);
}

void InstalmentScreen::焦点へ(const QString& 名前) {
  // A button reached by the window's own steps (OK after F7) shows its focus
  // mark, as after a Tab; boxes keep their text as it is.
  if (auto* w = findChild<QWidget*>(名前)) {
    if (qobject_cast<QAbstractButton*>(w)) setAttribute(Qt::WA_KeyboardFocusChange);
    w->setFocus();
  }
}

// ---------------------------------------------------------------- entry points

void InstalmentScreen::SUB入力(const QString& 顧客ID, const QString& 仕訳番号, 割賦条件& 条件, float& 利率,
                               const 割賦商品& 商品, const QString& 売上処理年月, const QString& 売上日付) {
  setProperty("ヘルプ番号", 119);
  売上日付_ = 売上日付;
  // Without a processing month from the caller, the latest one stands in; the product search uses
  // it later.
  v_.売上処理年月 = 空(売上処理年月) ? 最新処理年月確認() : 売上処理年月;
  // Tells showEvent where the focus starts: 1 is the payment method, 2 the print button, 3 the
  // customer or product name.
  表示開始区分_ = 1;
  v_.割賦入力モード = "入力";
  // The rate is held as a fraction and shown in percent. Ten digits hide binary noise: 0.07 * 100
  // comes out as 7.000000000000001 in double arithmetic and is shown as 7.
  Txt税率->setText(QString::number(FUN適用税率(売上日付_, "課税一般") * 100, 'g', 10));
  // The caller's terms are kept, to be handed back unchanged if the window closes without a
  // finish.
  元条件_ = 条件;
  元利率_ = 利率;
  // OK stays off until 計算 has accepted the figures.
  Com入力完了->setEnabled(false);
  入力時のロック();
  Lblモード->setText(空(仕訳番号) ? "クレジット販売情報を 入力して下さい" : "クレジット販売情報を 編集出来ます");
  // The order matters: the goods list fills the name box, 画面から then takes the control texts into
  // v_, 割賦表示 works on that v_, and 画面へ shows the outcome. A 画面から after 割賦表示 would write the old
  // box texts over its values.
  商品一覧表示(商品);
  画面から();
  割賦表示(v_, 顧客ID, 仕訳番号, 条件, 利率);
  画面へ();
  exec();
  // Only a finish after an accepted computation changes the slip's terms:
  // any other close leaves them as they came.
  if (完了済み_) {
    条件 = 画面条件_;
    利率 = 画面利率_;
  } else {
    条件 = 元条件_;
    利率 = 元利率_;
  }
}

// Trial calculation without a slip: nothing is handed back to the caller. Because the OK button is
// hidden, 計算 does not enable it and 完了 does not close the window, so F12 merely checks and
// computes here.
void InstalmentScreen::シミュレーション(const QString& 顧客ID, const QString& 売上処理年月, const QString& 売上日付) {
  setProperty("ヘルプ番号", 125);
  売上日付_ = 売上日付;
  v_.売上処理年月 = 空(売上処理年月) ? 最新処理年月確認() : 売上処理年月;
  表示開始区分_ = 3;
  v_.割賦入力モード = "模擬";
  Txt税率->setText(QString::number(FUN適用税率(売上日付_, "課税一般") * 100, 'g', 10));
  Check商品確認->hide();
  // An ID that is not a number is not looked up, and the name box is left for typing; showEvent
  // then starts in it.
  if (vb::IsNumeric(顧客ID)) Txt顧客名->setText(FUN顧客名取得(顧客ID));
  Lblモード->setText("クレジット支払いの シミュレーションが 出来ます");
  Com入力完了->hide();
  画面から();
  入力不要箇所着色(v_);
  画面へ();
  exec();
}

void InstalmentScreen::クレジット詳細表示(const QString& 割賦ID, const QString& 顧客ID, const QString& 売上処理年月) {
  setProperty("ヘルプ番号", 118);
  v_.売上処理年月 = 空(売上処理年月) ? 最新処理年月確認() : 売上処理年月;
  表示開始区分_ = 2;
  v_.割賦入力モード = "詳細表示";
  Txt税率->setText(QString::number(FUN適用税率(売上日付_, "課税一般") * 100, 'g', 10));
  Lblモード->setText("クレジット詳細の表示中 ( 編集不可 )");
  // The locks are set before the values arrive; a read-only box can still be filled from code.
  詳細時のロック();
  Txt顧客名->setText(FUN顧客名取得(顧客ID));
  画面から();
  bool 有り = false;
  {
    // The surrounding block ends the query before exec(), so that it does not stay open for as
    // long as the window does.
    db::Query q(共通接続,
                "SELECT 仕訳番号, 分類1ID, 品名, 支払方式, 商品価格, 消費税, 頭金, 差引残高, 金利, 金利税, 支払総額, "
                "支払回数, 初回金, 月々払い額, ボーナス額, 開始年月, 終了年月, ボーナス月A, ボーナス月B, メモ "
                "FROM クレジット欄 WHERE 割賦ID = ?",
                {割賦ID.trimmed().toLongLong()});
    if (q.next()) {
      有り = true;
      QString 仕訳番号 = q.text("仕訳番号");
      // A contract stored without a slip number is looked up as slip 0.
      if (仕訳番号.isEmpty()) 仕訳番号 = "0";
      割賦商品 商品;
      // With no goods found the check box is disabled, so the goods panel cannot be opened.
      if (販売商品取得(仕訳番号, 商品) == 0) Check商品確認->setEnabled(false);
      商品一覧表示(商品);
      auto 整 = [&](const char* c) { return 割賦金額文字(q.value(QString::fromUtf8(c)).toDouble()); };
      v_.分類1 = FUN分類1名取得(q.text("分類1ID"));
      v_.品名 = q.text("品名");
      v_.支払方式 = q.text("支払方式");
      v_.商品価格 = 整("商品価格");
      v_.消費税 = 整("消費税");
      v_.頭金 = 整("頭金");
      v_.差引残高 = 整("差引残高");
      v_.金利額 = 整("金利");
      v_.金利消費税 = 整("金利税");
      v_.支払総額 = 整("支払総額");
      v_.支払回数 = 整("支払回数");
      v_.初回金 = 整("初回金");
      v_.月々支払額 = 整("月々払い額");
      v_.ボーナス額 = 整("ボーナス額");
      QString e;
      // Stored months look like 2024/04. Seven characters get /01 added so that the year can be
      // converted as a full date, and the month is cut from position 5: 2024/04 gives 04. A
      // shorter text gives an empty month.
      auto 年月 = [&](const QString& ym, QString& 年, QString& 月) {
        const QString t = ym.trimmed();
        年 = FUN日付変換(t.size() == 7 ? t + "/01" : t, "g ee", e);
        月 = t.size() >= 7 ? t.mid(5, 2) : QString();
      };
      年月(q.text("開始年月"), v_.開始年, v_.開始月);
      年月(q.text("終了年月"), v_.終了年, v_.終了月);
      v_.ボーナス月A = q.text("ボーナス月A");
      v_.ボーナス月B = q.text("ボーナス月B");
      v_.メモ = q.text("メモ");
    }
  }
  if (!有り) {
    // No such contract: the boxes stay empty and the years show the
    // conversion's answer for an empty text.
    QString e;
    v_.開始年 = v_.終了年 = FUN日付変換(QString(), "g ee", e);
  }
  // Works on v_, so it has to follow the loading of the row and come before 画面へ.
  賞与回数算出(v_);
  画面へ();
  exec();
}

// For a sale, the customer, goods and price come from the slip and are locked. A read-only line
// edit does not stop the combo's own list, arrow keys or wheel; 品名固定_ covers those in eventFilter
// and 品名リスト選択.
void InstalmentScreen::入力時のロック() {
  Txt顧客名->setReadOnly(true);
  Txt分類1->setReadOnly(true);
  Comb品名->lineEdit()->setReadOnly(true);
  品名固定_ = true;
  Txt商品価格->setReadOnly(true);
}

// Read-only is used for the boxes instead of disabling them, so their text can still be selected
// and copied. The payment method has no such state and is disabled.
void InstalmentScreen::詳細時のロック() {
  Com計算->hide();
  Com入力完了->hide();
  Label17->hide();
  Txt利率->setReadOnly(true);
  Com利率参照->setEnabled(false);
  Comb品名->lineEdit()->setReadOnly(true);
  品名固定_ = true;
  Combo支払方式->setEnabled(false);
  for (QLineEdit* e : {Txt顧客名, Txt商品価格, Txt消費税, Txt頭金, Txt差引残高, Txt金利額, Txt金利消費税, Txt支払い総額,
                       Txt支払回数, Txt初回金, Txt月々支払額, Txtボーナス額, Txt開始年, Txt開始月, Txt終了年, Txt終了月,
                       Txtボーナス月A, Txtボーナス月B})
    e->setReadOnly(true);
  Txtメモ->setReadOnly(true);
}

// ---------------------------------------------------------------- goods

void InstalmentScreen::商品一覧表示(const 割賦商品& 商品) {
  // One list result feeds both the grid and the drop-down of the name box.
  const 割賦商品一覧 r = 販売商品一覧作成(商品);
  MSHFlexGrid1->setCols(6);
  const double 幅[] = {0, 1000, 3200, 600, 1200, 0};
  for (int c = 0; c < 6; ++c) MSHFlexGrid1->setColWidth(c, 幅[c]);
  MSHFlexGrid1->setRows(int(r.行.size()));
  for (int i = 0; i < int(r.行.size()); ++i)
    for (int c = 0; c < 6; ++c) MSHFlexGrid1->setTextMatrix(i, c, r.行[size_t(i)].value(c));
  // With no goods, only the notice in row 1 is coloured; the return comes before the drop-down is
  // filled, so the notice does not become a product name.
  if (r.無し) {
    MSHFlexGrid1->setCellForeColor(1, 2, 255);
    return;
  }
  MSHFlexGrid1->setColAlignment(2, Qt::AlignLeft | Qt::AlignVCenter);
  MSHFlexGrid1->setColAlignment(4, Qt::AlignRight | Qt::AlignBottom);
  Comb品名->addItems(r.品名リスト);
}

// Reads the grid back as plain rows, which is the form the printing takes.
std::vector<QStringList> InstalmentScreen::商品表() const {
  std::vector<QStringList> r;
  for (int i = 0; i < MSHFlexGrid1->Rows(); ++i) {
    QStringList row;
    for (int c = 0; c < MSHFlexGrid1->Cols(); ++c) row << MSHFlexGrid1->TextMatrix(i, c);
    r.push_back(row);
  }
  return r;
}

// Reacts to a pick from the drop-down. By then the combo has put the whole entry, code included,
// into its text, so both branches write the name again.
void InstalmentScreen::品名リスト選択(int 番号) {
  if (品名固定_) {
    // Locked: the list is there to look at; the sale's name and category stay.
    名を置く(Comb品名, 固定品名_);
    Txt分類1->setText(固定分類_);
    return;
  }
  const QString item = Comb品名->itemText(番号);
  // The first six characters of an entry are the category code, padded with blanks, and the name
  // follows. An entry of 12, four blanks and Table gives the code 12 and the name Table.
  QString code = item.left(6);
  Txt分類1->setText(FUN分類1名取得(FUN空白除去(code)));
  名を置く(Comb品名, item.mid(6));
}

// Fills category, name, price and tax from a picked product and shows the tax choices. The selling
// price is taken as the price before tax, so 外税 is selected with it.
void InstalmentScreen::商品表示(const QString& 商品ID) {
  QString 分類1ID, 分類1名, 品名;
  QVariant 仕入, 売り;
  商品情報取得(商品ID, 分類1ID, 分類1名, 品名, 仕入, 売り);
  // The conversion cuts the fraction off and does not round: 1980.7 becomes 1980.
  const double 売価 = double(int32_t(売り.toDouble()));
  const double 税 = FUN消費税額(売価, Txt税率->text());
  Txt分類1->setText(分類1名);
  名を置く(Comb品名, 品名);
  Txt商品価格->setText(割賦金額文字(売価));
  Txt消費税->setText(割賦金額文字(税));
  for (QWidget* w : {static_cast<QWidget*>(Option外税), static_cast<QWidget*>(Option内税),
                     static_cast<QWidget*>(Txt税率), static_cast<QWidget*>(Com税率変更)})
    w->show();
  Option外税->setChecked(true);
  内税_ = false;
  // Remembering the price as shown keeps a later visit to the box from looking like a change, and
  // gives 税法クリック its starting amount.
  v_.前回商品価格 = Txt商品価格->text().trimmed();
}

// ---------------------------------------------------------------- activation and closing

void InstalmentScreen::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  // Taken when the window is shown, after the entry point has filled the boxes; 品名リスト選択 puts these
  // two back while the name is locked.
  固定品名_ = Comb品名->currentText();
  固定分類_ = Txt分類1->text();
  switch (表示開始区分_) {
    case 1: Combo支払方式->setFocus(); break;
    case 2: Com印刷->setFocus(); break;
    case 3: (空(Txt顧客名->text()) ? static_cast<QWidget*>(Txt顧客名) : Comb品名)->setFocus(); break;
    default: break;
  }
  // Used once: a later show, for instance after minimising, must leave the focus where the user
  // had it.
  表示開始区分_ = 0;
}

// Saves the final box values and the window position. Several closing paths meet here, as
// QDialog::closeEvent itself calls reject(), so only the first call does the work.
void InstalmentScreen::閉じる前() {
  if (閉じ済み_) return;
  閉じ済み_ = true;
  画面から();
  表示データを変数に代入(v_, 画面条件_, 画面利率_);
  // The product ID is carried over from the caller's terms, whatever the line above put there.
  画面条件_.商品ID = 元条件_.商品ID;
  フォーム位置保存(this);
}

void InstalmentScreen::closeEvent(QCloseEvent* e) {
  閉じる前();
  QDialog::closeEvent(e);
}

void InstalmentScreen::reject() {
  閉じる前();
  QDialog::reject();
}

// ---------------------------------------------------------------- keys and focus

bool InstalmentScreen::eventFilter(QObject* o, QEvent* e) {
  // While the name is locked, the wheel and the stepping keys are swallowed because they would
  // change the selected product. With Alt they pass, so the list can still be opened. Page Down
  // and End are absent from the test because 窓キー uses them to finish.
  if (品名固定_ && (o == Comb品名 || o == Comb品名->lineEdit())) {
    if (e->type() == QEvent::Wheel) return true;
    if (e->type() == QEvent::KeyPress) {
      const int key = static_cast<QKeyEvent*>(e)->key();
      const bool 開く = static_cast<QKeyEvent*>(e)->modifiers() & Qt::AltModifier;
      if (!開く && (key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_PageUp || key == Qt::Key_Home))
        return true;
    }
  }
  if (o == Comb品名->lineEdit()) return false;
  auto* w = qobject_cast<QWidget*>(o);
  // Closing moves the focus too; once 閉じ済み_ is set, no check may run or open a message.
  if (!w || 閉じ済み_) return false;
  switch (e->type()) {
    case QEvent::KeyPress: {
      auto* k = static_cast<QKeyEvent*>(e);
      bool 使用 = false;
      // Window keys come first, and 欄キー sees the key only if 窓キー did not use it.
      障害表示(this, [&] { 使用 = 窓キー(w, k) || 欄キー(w, k); });
      return 使用;
    }
    case QEvent::FocusIn:
      障害表示(this, [&] { 欄入り(w); });
      break;
    case QEvent::FocusOut:
      // A FocusOut counts as leaving only when no check or calculation is running and the focus
      // did not merely go to another window or a popup. Otherwise a message box opened by a check
      // would start that check again.
      if (!処理中_ && static_cast<QFocusEvent*>(e)->reason() != Qt::ActiveWindowFocusReason &&
          static_cast<QFocusEvent*>(e)->reason() != Qt::PopupFocusReason) {
        // This box was already checked, so the one FocusOut that follows is let through and the
        // mark is used up.
        if (出済み_ == w) {
          出済み_ = nullptr;
          break;
        }
        障害表示(this, [&] { 欄出(w); });
      }
      break;
    case QEvent::MouseButtonPress:
      // A press on the frame's own area puts the goods panel away.
      if (w == Frm割賦ワク) Check商品確認->setChecked(false);
      break;
    default: break;
  }
  return false;
}

// Handles Escape, F7 and the three finishing keys F12, Page Down and End, for any control that has
// the focus. With Shift, Ctrl or Alt held they are left to the control.
bool InstalmentScreen::窓キー(QWidget* w, QKeyEvent* k) {
  if (k->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)) return false;
  const int key = k->key();
  if (key == Qt::Key_Escape) {
    close();
    return true;
  }
  if (key != Qt::Key_F12 && key != Qt::Key_PageDown && key != Qt::Key_End && key != Qt::Key_F7) return false;
  // The box with the focus is left first: its check may refuse.
  if (w != this) {
    // A refused check still uses up the key: the message has been shown, and neither 計算 nor 完了
    // runs.
    if (!欄出(w)) return true;
    // The calculation may move the focus; the mark keeps the coming FocusOut from repeating the
    // check just made.
    出済み_ = w;
  }
  if (key == Qt::Key_F7) 計算();
  else 完了();
  return true;
}

// Moves the focus along a fixed chain of object names. A control missing from the chain keeps the
// focus; boxes such as Txt利率, Txt金利額 and the years are dealt with in 欄キー before it gets here.
void InstalmentScreen::次へ(QWidget* w) {
  static const QHash<QString, QString> 鎖{
      {"Txt顧客名", "Txt分類1"},         {"Txt分類1", "Comb品名"},           {"Comb品名", "Combo支払方式"},
      {"Combo支払方式", "Txt商品価格"},  {"Txt商品価格", "Txt消費税"},       {"Txt税率", "Txt消費税"},
      {"Txt消費税", "Txt頭金"},          {"Txt頭金", "Txt利率"},             {"Txt利率", "Txt金利額"},
      {"Txt差引残高", "Txt金利額"},      {"Txt金利消費税", "Txt支払い総額"}, {"Txt支払い総額", "Txt支払回数"},
      {"Txt支払回数", "Txt初回金"},      {"Txt初回金", "Txt月々支払額"},     {"Txt月々支払額", "Txtボーナス額"},
      {"Txtボーナス額", "Txt開始年"},    {"Txt終了月", "Txtボーナス月A"},    {"Txtボーナス月A", "Txtボーナス月B"},
      {"Txtボーナス月B", "Txtメモ"}};
  const QString n = 鎖.value(w->objectName());
  if (!n.isEmpty()) 焦点へ(n);
}

bool InstalmentScreen::欄キー(QWidget* w, QKeyEvent* k) {
  const bool 模擬 = v_.割賦入力モード == "模擬";
  // F9 opens the look-up of the current box. It counts as used even where there is none, so it
  // goes no further.
  if (k->key() == Qt::Key_F9) {
    if (w == Txt顧客名 && 模擬) 顧客参照();
    else if (w == Txt分類1 && 模擬) 品種参照();
    else if (w == Comb品名 && 模擬) 商品参照(true);
    else if (w == Txt税率) 税率一覧();
    else if (w == Txt利率 && Com利率参照->isEnabled()) 利率参照();
    else if (w == Txt金利消費税) 電卓実行();
    return true;
  }
  if (w == Comb品名 && 模擬 && (k->modifiers() & Qt::ShiftModifier) && k->key() >= Qt::Key_F1 &&
      k->key() <= Qt::Key_F7) {
    int16_t code = 機能キーコード(k->key());
    検索記号設定(Comb品名, code);
    return true;
  }
  if (!Enterキー(k)) return false;
  // A focused button acts on Enter, as on a click.
  if (auto* b = qobject_cast<QPushButton*>(w)) {
    b->click();
    return true;
  }
  if (w == Comb品名) {
    商品参照(false);
    return true;
  }
  if (w == Txt開始年) {
    年Enter(Txt開始年, Txt開始月, Txt開始月, "入力間違い ");
    return true;
  }
  if (w == Txt終了年) {
    年Enter(Txt終了年, Txt終了月, Txt終了月, "入力間違い");
    return true;
  }
  if (w == Txt開始月) {
    月Enter(Txt開始年, Txt開始月, Txt終了年);
    return true;
  }
  if (w == Txt終了月) {
    月Enter(Txt終了年, Txt終了月, Txtボーナス月A);
    return true;
  }
  if (w == Txt金利額) {
    画面から();
    // The rate can only be worked back from the interest if there is a balance to relate it to. At
    // zero or below, a message appears and the focus goes to the price. Either way 画面へ makes the
    // move from v_.焦点.
    if (割賦額(v_.差引残高) > 0) {
      利率の逆算(v_);
      v_.焦点 = "Txt金利消費税";
    } else {
      MsgBox("元本金額が間違っています", msgbox::vbOKOnly);
      v_.焦点 = "Txt商品価格";
    }
    画面へ();
    return true;
  }
  if (w == Txt利率) {
    double d = 0;
    if (vb::IsNumeric(Txt利率->text(), &d)) {
      QString t = Txt利率->text();
      // Rewrites the rate as a plain number, so 2.50 becomes 2.5.
      Txt利率->setText(QString::number(FUNコンマ除去数値(t), 'g', 15));
    }
    // Moving the focus makes the filter run 利率出, so the interest is already worked out when its
    // box is entered.
    Txt金利額->setFocus();
    return true;
  }
  if (w == Txtメモ) {
    // OK takes the focus only while it is shown and enabled, which in a sale means after an
    // accepted calculation; otherwise the focus goes to cancel.
    if (Com入力完了->isVisible() && Com入力完了->isEnabled()) Com入力完了->setFocus();
    else Comキャンセル->setFocus();
    return true;
  }
  if (auto* e = qobject_cast<QLineEdit*>(w)) {
    static const QStringList 書式欄{"Txt消費税", "Txt頭金", "Txt差引残高", "Txt金利消費税", "Txt支払い総額",
                                   "Txt支払回数", "Txt初回金", "Txt月々支払額"};
    if (書式欄.contains(e->objectName())) {
      QString t = e->text();
      // Only these amounts are reformatted on Enter; the price and the bonus amount get their
      // format when they are left.
      e->setText(割賦金額文字(FUNコンマ除去数値(t)));
    }
  }
  次へ(w);
  return true;
}

void InstalmentScreen::欄入り(QWidget* w) {
  // The mark serves only a FocusOut that comes before the next entry; dropping it here keeps it
  // from skipping the check of a later visit.
  出済み_ = nullptr;
  const bool 模擬 = v_.割賦入力モード == "模擬";
  if (w == Txt顧客名) Com顧客参照->setVisible(模擬);
  else if (w == Txt分類1) {
    前回分類1名_ = Txt分類1->text();
    Com参照品種->setVisible(模擬);
  } else if (w == Comb品名) {
    const QString 既定 = FUN設定値読込み("商品検索既定フィールド");
    // A name may be Japanese and Qt cannot close an input method: both
    // search columns leave it open (the search reads a kana name typed in
    // hiragana as half-width katakana).
    if (既定 == "品名" || 既定 == "かな名") 入力モード設定(Comb品名, 入力モード::日本語);
    Com参照商品->setVisible(模擬);
  } else if (w == Txt商品価格) {
    v_.前回商品価格 = Txt商品価格->text().trimmed();
  } else if (w == Txt税率) {
    // 税率出 puts this back when the typed rate is refused.
    前回税率_ = Txt税率->text();
  } else if (w == Txt利率) {
    Com利率参照->show();
    Txt利率->selectAll();
  } else if (w == Txt金利消費税) {
    Com電卓->show();
  }
}

// Runs the check or recalculation that belongs to the box being left. False means the entry was
// refused and the focus sent back; 窓キー stops on it, while the FocusOut path ignores the value.
bool InstalmentScreen::欄出(QWidget* w) {
  処理中_ = true;
  // Resets the flag on every way out, early returns and exceptions included. If it stayed set, the
  // filter would treat no further FocusOut as a leaving.
  struct 戻し {
    bool& f;
    ~戻し() { f = false; }
  } 戻{処理中_};
  auto 月点検 = [&](QLineEdit* e) {
    if (月欄正常(e->text())) return true;
    MsgBox(月欄誤り文, msgbox::vbOKOnly);
    e->clear();
    e->setFocus();
    return false;
  };
  auto 上限点検 = [&](QLineEdit* e) {
    // 99,999,999 still passes and 100,000,000 is refused. Unlike a wrong month, the text is kept
    // so that it can be corrected.
    if (割賦額(e->text()) <= 99999999) return true;
    MsgBox("金額が大き過ぎます", msgbox::vbOKOnly);
    e->setFocus();
    return false;
  };
  if (w == Txt顧客名) Com顧客参照->hide();
  else if (w == Txt分類1) Com参照品種->hide();
  else if (w == Comb品名) Com参照商品->hide();
  else if (w == Combo支払方式) {
    画面から();
    入力不要箇所着色(v_);
    // Leaving the method box with リボ払い puts 1.2 into the rate each time, replacing what was there.
    if (v_.支払方式 == "リボ払い") v_.利率 = "1.2";
    画面へ();
  } else if (w == Txt商品価格) {
    return 価格出();
  } else if (w == Txt税率) {
    bool 正常 = true;
    税率出(正常);
    return 正常;
  } else if (w == Txt消費税 || w == Txt頭金 || w == Txt金利額) {
    // These amounts enter the balance and the total, so both are computed anew from the boxes.
    画面から();
    差引残高と支払総額の計算算出(v_);
    画面へ();
  } else if (w == Txt利率) {
    利率出();
  } else if (w == Txt金利消費税) {
    Com電卓->hide();
    画面から();
    差引残高と支払総額の計算算出(v_);
    画面へ();
  } else if (w == Txt開始月 || w == Txtボーナス月A || w == Txtボーナス月B) {
    return 月点検(static_cast<QLineEdit*>(w));
  } else if (w == Txt月々支払額) {
    return 上限点検(Txt月々支払額);
  } else if (w == Txtボーナス額) {
    if (!上限点検(Txtボーナス額)) return false;
    Txtボーナス額->setText(割賦金額文字(割賦額(Txtボーナス額->text())));
  }
  return true;
}

// ---------------------------------------------------------------- look-ups

void InstalmentScreen::顧客参照() {
  const QString r = 外部.一覧選択("MT_顧客台帳", "");
  // The picker reports a cancel as this text, so it has to be tested before the result is used as
  // an ID.
  if (r == "キャンセル") return;
  Txt顧客名->setText(FUN顧客名取得(r));
  Txt分類1->setFocus();
}

void InstalmentScreen::品種参照() {
  const QString r = 外部.一覧選択("MT_分類1", "");
  if (r == "キャンセル") {
    // A cancel brings back the name the box had on entry; an empty result changes nothing.
    Txt分類1->setText(前回分類1名_);
    Txt分類1->setFocus();
  } else if (!r.isEmpty()) {
    Txt分類1->setText(FUN分類1名取得(r));
    Comb品名->setFocus();
  }
}

// Called from the button or F9 (true), which search without a text, and from Enter in the name box
// (false), which searches for the typed name. Enter outside the simulation or on an empty name
// just goes on to the payment method.
void InstalmentScreen::商品参照(bool ボタン) {
  const bool 模擬 = v_.割賦入力モード == "模擬";
  if (!ボタン && (!模擬 || 空(Comb品名->currentText()))) {
    Combo支払方式->setFocus();
    return;
  }
  QString 文字列 = ボタン ? QString() : Comb品名->currentText().trimmed();
  const QString 表示文字 = 文字列;
  const QString 欄 = 商品検索SQL作成(文字列);
  Q_UNUSED(表示文字);
  const QString id = 外部.商品選択(欄, 文字列, v_.売上処理年月);
  if (id.isEmpty()) {
    // Coming back without a product clears the name after a button search; after Enter the typed
    // text stays for another try.
    if (ボタン) Comb品名->setEditText(QString());
    Comb品名->setFocus();
    return;
  }
  商品表示(id);
  Combo支払方式->setFocus();
}

// ---------------------------------------------------------------- price, tax, rate

bool InstalmentScreen::価格出() {
  // The typed text may begin with a mark: / for an amount including tax, * for one without. The
  // mark is dropped only for the size check; 消費税算出 still receives the text with it.
  const QString t = Txt商品価格->text().trimmed();
  if (t != v_.前回商品価格)
    for (QWidget* w : {static_cast<QWidget*>(Option外税), static_cast<QWidget*>(Option内税),
                       static_cast<QWidget*>(Txt税率), static_cast<QWidget*>(Com税率変更)})
      w->show();
  QString 額 = t;
  if (額.startsWith(u'*') || 額.startsWith(u'/')) 額 = 額.mid(1);
  // 999,999,999 is the largest price let through.
  if (割賦額(額) > 999999999) {
    MsgBox("金額が大き過ぎます", msgbox::vbOKOnly);
    Txt商品価格->setFocus();
    return false;
  }
  if (!t.isEmpty()) {
    // A price locked by a sale is not split again, so the slip's own price and tax stay as they
    // are.
    if (!Txt商品価格->isReadOnly()) {
      double 抜 = 0, 税 = 0;
      内税_ = Option内税->isChecked();
      消費税算出(t, 内税_, 割賦先頭数(Txt税率->text()), v_.前回商品価格, 抜, 税);
      (内税_ ? Option内税 : Option外税)->setChecked(true);
      Txt商品価格->setText(割賦金額文字(抜));
      Txt消費税->setText(割賦金額文字(税));
    }
    // What is remembered is the amount as typed, without commas (1,100 becomes 1100), and not the
    // price before tax now in the box. A later change of tax method or rate starts from it.
    v_.前回商品価格 = FUNコンマ除去(t);
  } else {
    Txt商品価格->clear();
    Txt消費税->clear();
  }
  // The remembered price is held in a local across 画面から and put back, so the refresh of v_ cannot
  // disturb it.
  const QString 前回 = v_.前回商品価格;
  画面から();
  v_.前回商品価格 = 前回;
  差引残高と支払総額の計算算出(v_);
  画面へ();
  return true;
}

// Splits the remembered price again under the chosen method. Starting from that amount and not
// from the box keeps repeated clicks from taking the tax off an already reduced price.
void InstalmentScreen::税法クリック(bool 内税) {
  内税_ = 内税;
  double 抜 = 0, 税 = 0;
  QString 前回 = v_.前回商品価格.trimmed();
  消費税算出(前回, 内税_, 割賦先頭数(Txt税率->text()), v_.前回商品価格, 抜, 税);
  (内税_ ? Option内税 : Option外税)->setChecked(true);
  Txt商品価格->setText(割賦金額文字(抜));
  Txt消費税->setText(割賦金額文字(税));
  const QString p = v_.前回商品価格;
  画面から();
  v_.前回商品価格 = p;
  差引残高と支払総額の計算算出(v_);
  画面へ();
  Txt消費税->setFocus();
}

// Accepts only a number that is a registered tax rate, then splits the remembered price with it.
// 正常 is written only on refusal, so the caller has to set it to true first.
void InstalmentScreen::税率出(bool& 正常) {
  double d = 0;
  const QString t = Txt税率->text();
  if (!vb::IsNumeric(t, &d)) {
    beep::鳴らす();
    Txt税率->setText(前回税率_);
    Txt税率->setFocus();
    正常 = false;
    return;
  }
  // The box holds percent and the table a fraction, so 10 is looked up as 0.1. The small tolerance
  // is there because such fractions are not exact in binary.
  const QVariant 有 = db::scalar(共通接続, "SELECT 税率ID FROM 消費税率TBL WHERE abs(税率 - ?) < 1e-9 LIMIT 1", {d / 100});
  if (!有.isValid()) {
    MsgBox("消費税率 [ " + t + "% ]の 税率は 登録されてません", msgbox::vbOKOnly);
    Txt税率->setText(前回税率_);
    Txt税率->setFocus();
    正常 = false;
    return;
  }
  double 抜 = 0, 税 = 0;
  内税_ = Option内税->isChecked();
  QString 前回 = v_.前回商品価格;
  消費税算出(前回, 内税_, d, v_.前回商品価格, 抜, 税);
  (内税_ ? Option内税 : Option外税)->setChecked(true);
  Txt商品価格->setText(vb::Format(抜, "#,#"));
  Txt消費税->setText(vb::Format(税, "#,#"));
}

void InstalmentScreen::税率一覧() {
  const QPoint 左下 = 欄の左下(Txt税率);
  const int16_t id = 外部.税率選択(左下);
  // An ID of 0 leaves rate and amounts alone; the focus goes on to the tax box in both cases.
  if (id != 0) {
    Txt税率->setText(QString::number(FUN税率取得(id) * 100, 'g', 10));
    double 抜 = 0, 税 = 0;
    内税_ = Option内税->isChecked();
    QString 前回 = v_.前回商品価格;
    消費税算出(前回, 内税_, 割賦先頭数(Txt税率->text()), v_.前回商品価格, 抜, 税);
    (内税_ ? Option内税 : Option外税)->setChecked(true);
    Txt商品価格->setText(vb::Format(抜, "#,#"));
    Txt消費税->setText(vb::Format(税, "#,#"));
  }
  // The rate comes from the list, so the check in 税率出 is skipped for this one leaving.
  出済み_ = Txt税率;
  Txt消費税->setFocus();
}

void InstalmentScreen::利率出() {
  Com利率参照->hide();
  double d = 0;
  if (!vb::IsNumeric(Txt利率->text(), &d)) {
    // An entry that is not a number is cleared, and the interest amount stays as it was.
    Txt利率->clear();
    return;
  }
  QString r = Txt利率->text();
  const double 利率 = FUNコンマ除去数値(r);
  // Add-on interest is the rate times the whole balance, whatever the number of payments: 5
  // percent on 100,000 gives 5,000. By default nearbyint rounds an exact half to the even
  // neighbour, so 12.5 becomes 12.
  Txt金利額->setText(割賦金額文字(std::nearbyint(利率 * 0.01 * 割賦額(Txt差引残高->text()))));
  画面から();
  差引残高と支払総額の計算算出(v_);
  画面へ();
}

void InstalmentScreen::利率参照() {
  QString 回数;
  const float r = 外部.金利利率(回数);
  // Only a rate above zero is a pick; the other results of the rate table leave rate and count
  // alone.
  if (r > 0) {
    // Seven digits suit a float: 1.2 widened to double is 1.2000000476837, which would show with
    // more digits.
    Txt利率->setText(QString::number(double(r), 'g', 7));
    // A count that is not a number empties the box, so no count of an earlier rate stays beside
    // the new one.
    Txt支払回数->setText(vb::IsNumeric(回数) ? 回数.trimmed() : QString());
  }
  Txt利率->setFocus();
  // The rate box keeps the focus: leaving it later computes the interest.
  if (QApplication::focusWidget() == Txt利率) Com利率参照->show();
}

void InstalmentScreen::電卓実行() {
  // The calculator is placed from the lower left corner of the box, converted from screen pixels
  // to twips and moved down another 350.
  const QPoint p = Txt金利消費税->mapToGlobal(QPoint(0, Txt金利消費税->height()));
  const double 結果 = 外部.電卓(Txt金利消費税, screen::pixelsToTwipsX(p.x()), screen::pixelsToTwipsY(p.y()) + 350,
                               売上日付_);
  Txt金利消費税->setText(割賦金額文字(結果));
  Txt金利消費税->setFocus();
}

// ---------------------------------------------------------------- years and months

void InstalmentScreen::年Enter(QLineEdit* 年, QLineEdit* 月, QLineEdit* 次, const QString& 誤り文) {
  QString t = 年->text();
  // A refused year is cleared and the focus stays, so the entry can be made again.
  if (Fun年度点検(t) == 1) {
    MsgBox(誤り文, msgbox::vbOKOnly | msgbox::vbCritical);
    年->clear();
    return;
  }
  QString e;
  // The conversion needs a full date, so year 6 with month 4 becomes 6/4/01, and a blank or a
  // month such as 13 is replaced by 01. The month counts because an era can change within a year:
  // April 2019 is 平成 31, May 2019 is 令和 1.
  const double m = 割賦先頭数(月->text());
  const bool 月有り = vb::IsNumeric(月->text()) && m >= 1 && m <= 12;
  年->setText(FUN日付変換(t + "/" + (月有り ? QString::number(int(m)) : QString("01")) + "/01", "g ee", e));
  次->setFocus();
}

void InstalmentScreen::月Enter(QLineEdit* 年, QLineEdit* 月, QLineEdit* 次) {
  QString e;
  // The year is rewritten only for a month it can hold; the leaving check
  // refuses any other.
  if (月欄正常(月->text()) && !空(月->text())) {
    const QString y = FUN日付変換(年->text() + "/" + 月->text().trimmed() + "/01", "g ee", e);
    // ER is the conversion's answer for a date it cannot read; the typed year then stays.
    if (y != "ER") 年->setText(y);
    // Pads to two digits: 4 becomes 04, while 12 becomes 012 and is cut back to 12.
    月->setText(("0" + 月->text().trimmed()).right(2));
  }
  次->setFocus();
}

// ---------------------------------------------------------------- computing, finishing, printing

void InstalmentScreen::計算() {
  // Messages shown during the calculation take the focus away; the flag keeps that from counting
  // as leaving a box.
  処理中_ = true;
  struct 戻し {
    bool& f;
    ~戻し() { f = false; }
  } 戻{処理中_};
  画面から();
  const bool 完了表示 = !Com入力完了->isHidden();
  const bool 受理 = 割賦計算実行(v_, 完了表示, &少額承認_);
  // An accepted result enables OK, but a refused one does not disable it here; 完了 relies on this
  // and turns it off beforehand.
  if (受理 && 完了表示) Com入力完了->setEnabled(true);
  // Cleared before 画面へ without waiting for the guard, so a focus move made there is handled as an
  // ordinary leaving.
  処理中_ = false;
  画面へ();
}

void InstalmentScreen::完了() {
  画面から();
  if (割賦完了点検(v_) == 1) {
    画面へ();
    return;
  }
  // Turned off so that its state after 計算 tells whether this very run was accepted. The figures
  // are thus always computed anew before finishing, even if OK was already enabled.
  Com入力完了->setEnabled(false);
  計算();
  if (Com入力完了->isEnabled() && !Com入力完了->isHidden()) {
    完了済み_ = true;
    // accept() does not pass through reject(), so the values are stored here; SUB入力 hands them
    // back because 完了済み_ is set.
    閉じる前();
    accept();
  }
}

void InstalmentScreen::印刷() {
  if (MsgBox("印刷しますか?", msgbox::vbYesNo | msgbox::vbExclamation) != msgbox::vbYes) return;
  画面から();
  // A copy of the grid is handed over, since the printing may reorder the rows; the loop below
  // writes them back.
  std::vector<QStringList> 表 = 商品表();
  // The goods flag depends on the check box being there at all, not on its being ticked; the
  // simulation hides it.
  割賦明細印刷(printing::Printer(), v_, !Check商品確認->isHidden(), 表);
  // A long list is left sorted by price, as printed.
  for (int i = 0; i < int(表.size()) && i < MSHFlexGrid1->Rows(); ++i)
    for (int c = 0; c < MSHFlexGrid1->Cols(); ++c) MSHFlexGrid1->setTextMatrix(i, c, 表[size_t(i)].value(c));
}
