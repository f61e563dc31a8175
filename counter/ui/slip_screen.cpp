/*
 * Builds and drives the counter window in which a sale, a purchase or a stock adjustment is typed
 * in. One class serves the three and branches on the global 現在処理項目, which must be set before 新規入力
 * and is emptied when the window closes. The constructor creates the widgets; the first 新規入力 runs
 * 読込み, which applies the process's settings and lays out the goods rows. After that, keys and
 * focus changes arrive in eventFilter, which offers them to the window keys, date boxes, kind rows
 * and goods rows in turn. The slip's IDs, mode and completion flag live in s_, and layout figures
 * are in twips.
 */
#include "counter/ui/slip_screen.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSerialPort>
#include <algorithm>

#include "books/breakdown_scratch.h"
#include "books/ui/account_boxes.h"
#include "common/dates.h"
#include "common/globals.h"
#include "common/lookups.h"
#include "common/settings.h"
#include "common/shell_hooks.h"
#include "common/text_helpers.h"
#include "common/ui/named_box.h"
#include "common/ui/fault_notice.h"
#include "common/ui/input_mode.h"
#include "common/ui/month_list_boxes.h"
#include "common/ui/scan_warning.h"
#include "common/ui/code_table_entry.h"
#include "common/ui/screen_registry.h"
#include "common/ui/window_placement_ui.h"
#include "counter/cash_drawer.h"
#include "counter/customer_display.h"
#include "masters/ui/master_picker.h"
#include "masters/ui/new_customer_screen.h"
#include "masters/ui/scroll_pickers.h"
#include "masters/ui/supplier_card_screen.h"
#include "platform/beep.h"
#include "platform/event_pump.h"
#include "platform/format.h"
#include "platform/msgbox.h"
#include "platform/screen.h"
#include "platform/serial.h"
#include "platform/ui/control_array.h"
#include "platform/ui/stored_text.h"

using namespace control_array;
using msgbox::MsgBox;

namespace {

const QColor 白(255, 255, 255);
const QColor 行地色(221, 255, 255);
const QColor 番号色(192, 255, 255);
const QColor 番号列色(255, 255, 192);
const QColor 見出し地色(128, 255, 255);
const QColor 罫線色(224, 224, 224);
// Equal to 行地色, so a cleared ID or class cell blends into its row.
const QColor 商品ID地色(221, 255, 255);
const QColor 水色(0, 255, 255);
const QColor 淡赤(255, 192, 192);
const QColor 灰字(96, 96, 96);

// Creates a named child at a position given in twips. The parent owns the result, and the object
// name matters: 下部作成 later finds some captions again by it.
template <class T>
T* 作る(QWidget* parent, const char* 名前, const QRectF& 位置) {
  auto* w = new T(parent);
  w->setObjectName(QString::fromUtf8(名前));
  配置(w, 位置);
  return w;
}

QLabel* ラベル(QWidget* parent, const char* 名前, const QString& 表題, const QRectF& 位置) {
  auto* l = 作る<QLabel>(parent, 名前, 位置);
  l->setText(表題);
  return l;
}

QPushButton* ボタン(QWidget* parent, const char* 名前, const QString& 表題, const QRectF& 位置) {
  auto* b = 作る<QPushButton>(parent, 名前, 位置);
  b->setText(表題);
  return b;
}

QGroupBox* 枠(QWidget* parent, const char* 名前, const QString& 表題, const QRectF& 位置) {
  auto* g = 作る<QGroupBox>(parent, 名前, 位置);
  g->setTitle(表題);
  return g;
}

// A line edit paints its field from the palette's Base colour, so it is coloured there; other
// widgets get an ordinary background.
void 地色(QWidget* w, const QColor& c) {
  if (auto* e = qobject_cast<QLineEdit*>(w)) {
    色設定(e, QPalette::Base, c);
    return;
  }
  背景設定(w, c);
}

// Only the first ten characters are converted, so a time standing behind yyyy/mm/dd is cut off.
// The conversion's error text is dropped.
QString 年号年(const QString& 日付) {
  QString err;
  return FUN日付変換(日付.left(10), "gee", err);
}


void 文字サイズ(QWidget* w, int pt) {
  QFont f = w->font();
  f.setPointSize(pt);
  w->setFont(f);
}

}  // namespace

// The widgets are created first, because the wiring of the goods and kind fields and the key
// filter work on them.
SlipScreen::SlipScreen(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName(QStringLiteral("会計_仕入売上処理"));
  画面作成();
  商品欄接続();
  種別欄接続();
  MSComm1 = serial::作成(this);
  キー先取り(this, this);
}

SlipScreen::~SlipScreen() = default;

// ---------------------------------------------------------------- building

void SlipScreen::画面作成() {
  Frame_A = 作る<QWidget>(this, "Frame_A", {100, 0, 12150, 9000});
  Com電卓 = ボタン(this, "Com電卓", "電卓", {11000, 0, 900, 300});
  // Frame_A must exist by now, as the head, goods and bottom parts are built as its children.
  頭部作成();
  商品枠作成();
  下部作成();
}

void SlipScreen::頭部作成() {
  QWidget* p = Frame_A;
  Lblタイトル = ラベル(p, "Lblタイトル", "", {60, 60, 2400, 420});
  Lblタイトル->setAlignment(Qt::AlignCenter);
  QFont tf = Lblタイトル->font();
  tf.setPointSize(14);
  tf.setBold(true);
  Lblタイトル->setFont(tf);

  ラベル(p, "Label月度", "月度", {2600, 100, 450, 285});
  Txt月度 = 作る<QLineEdit>(p, "Txt月度", {3050, 80, 1000, 315});
  Txt月度->setToolTip("入力したデータは ここに 表示中の月度に 集計されます。");
  // Wide enough for the circle and its mark, one above the other without
  // covering each other.
  Option月度前月 = 作る<QRadioButton>(p, "Option月度前月", {4080, 0, 480, 180});
  Option月度前月->setText("▲");
  Option月度当月 = 作る<QRadioButton>(p, "Option月度当月", {4080, 180, 480, 180});
  Option月度当月->setText("●");
  Option月度次月 = 作る<QRadioButton>(p, "Option月度次月", {4080, 360, 480, 180});
  Option月度次月->setText("▼");
  for (QRadioButton* o : {Option月度前月, Option月度当月, Option月度次月}) {
    // Without this a click on one of the three marks would take the keyboard focus out of the box
    // being typed in.
    o->setFocusPolicy(Qt::NoFocus);
    印を行に収める(o);
    o->hide();
  }
  押下で動作(Option月度前月, [this](Qt::MouseButton) { 障害表示(this, [&] { 月度選択設定(月度選択::前月); }); });

  ラベル(p, "Label日付", "日付", {4600, 100, 450, 285});
  Txt年 = 作る<QLineEdit>(p, "Txt年", {5050, 80, 600, 315});
  // A couple of pixels clear of the year box.
  ラベル(p, "Label年", "年", {5680, 100, 210, 285});
  Txt月 = 作る<QLineEdit>(p, "Txt月", {5900, 80, 420, 315});
  ラベル(p, "Label月", "月", {6330, 100, 230, 285});
  Txt日 = 作る<QLineEdit>(p, "Txt日", {6570, 80, 420, 315});
  ラベル(p, "Label日", "日", {7000, 100, 230, 285});
  Com日付UP = ボタン(p, "Com日付UP", "▲", {7230, 0, 300, 220});
  Com日付DOWN = ボタン(p, "Com日付DOWN", "▼", {7230, 230, 300, 220});
  Com日付UP->hide();
  Com日付DOWN->hide();

  ラベル(p, "Label伝票番号", "伝票番号", {7650, 100, 800, 285});
  Txt伝票番号 = 作る<QLineEdit>(p, "Txt伝票番号", {8450, 80, 1300, 315});
  // ten characters, however they come (a key is also refused below)
  stored_text::入力上限設定(Txt伝票番号, 10);
  入力モード設定(Txt伝票番号, 入力モード::オフ);

  Lbl担当者名 = ラベル(p, "Lbl担当者名", "担当者", {60, 560, 700, 285});
  Txt担当者 = 作る<QLineEdit>(p, "Txt担当者", {760, 540, 1500, 315});
  Com担当者参照 = ボタン(p, "Com担当者参照", "参照", {2270, 540, 500, 315});
  Com担当者参照->hide();
  Label部門 = ラベル(p, "Label部門", "部門", {2800, 560, 500, 285});
  Txt部門 = 作る<QLineEdit>(p, "Txt部門", {3300, 540, 1500, 315});
  Com部門参照 = ボタン(p, "Com部門参照", "参照", {4810, 540, 500, 315});
  Com部門参照->hide();

  Lbl社氏名名 = ラベル(p, "Lbl社氏名名", "", {60, 960, 700, 285});
  Txtかな名 = 作る<QLineEdit>(p, "Txtかな名", {760, 940, 2200, 315});
  Txtかな名->setToolTip("カナ名 又は コード番号 又は　/+電話番号　で入力　　F9　= 参照   F8 = 新規登録");
  走査警告設定(Txtかな名, [this] { 障害表示(this, [&] { バーコード入力警告(); }); });
  Com仕客参照 = ボタン(p, "Com仕客参照", "[F9] 参照", {2970, 940, 900, 315});
  Com新規仕客登録 = ボタン(p, "Com新規仕客登録", "[F8] 新規登録", {3880, 940, 1200, 315});
  Com仕客参照->hide();
  Com新規仕客登録->hide();
  Lbl社氏名 = ラベル(p, "Lbl社氏名", "", {5100, 960, 3300, 285});
  Lbl社氏名コード = ラベル(p, "Lbl社氏名コード", "", {8450, 960, 800, 285});
  Lbl電話番号 = ラベル(p, "Lbl電話番号", "", {9300, 960, 1600, 285});
  Lbl住所 = ラベル(p, "Lbl住所", "", {5100, 1240, 5800, 285});
  Lbl客層 = ラベル(p, "Lbl客層", "", {5400, 560, 400, 285});
  Lbl掛率 = ラベル(p, "Lbl掛率", "", {5800, 560, 1100, 285});
  Check消費税計上 = 作る<QCheckBox>(p, "Check消費税計上", {9850, 80, 1400, 315});
  Check消費税計上->setText("消費税計上");
  Check売上連続処理 = 作る<QCheckBox>(p, "Check売上連続処理", {9850, 540, 900, 315});
  Check売上連続処理->setText("連続");
  Check売上連続処理->setToolTip("チェックを外すと 現金客入力の繰返しを 停止させる事が 出来ます");
  Check売上連続処理->hide();

  // Gives the shared date handling pointers to the boxes, to the re-entry flag 検証中_ that 欄出 also
  // tests, and to the previous values kept in s_. It therefore has to follow the creation of all
  // these widgets. The two callbacks let it compute and choose the month through this class.
  日付欄_ = {this, Txt年, Txt月, Txt日, Txt月度, Txt伝票番号, Com日付UP, Com日付DOWN,
             Option月度前月, Option月度当月, Option月度次月, &検証中_, &s_.年入力前値, &s_.月入力前値, &s_.日入力前値,
             [this](const QString& 日付) { return FUN該当月度算出(日付); },
             [this](int 選択) { 月度選択設定(月度選択(選択)); }};
  日付欄_.日付ボタン接続();
  押下で動作(Com担当者参照, [this](Qt::MouseButton) { 障害表示(this, [&] { 担当者参照(); }); });
  押下で動作(Com部門参照, [this](Qt::MouseButton) { 障害表示(this, [&] { 部門参照(); }); });
  // The button searches with an empty value, unlike Enter in the kana box, which passes the typed
  // text.
  押下で動作(Com仕客参照, [this](Qt::MouseButton) {
    障害表示(this, [&] {
      QString v;
      仕客呼出し(v);
    });
  });
  押下で動作(Com新規仕客登録, [this](Qt::MouseButton) { 障害表示(this, [&] { 新規仕客登録(); }); });
  for (QRadioButton* o : {Option月度当月, Option月度次月}) {
    const 月度選択 選択 = o == Option月度当月 ? 月度選択::当月 : 月度選択::次月;
    押下で動作(o, [this, 選択](Qt::MouseButton) { 障害表示(this, [&] { 月度選択設定(選択); }); });
  }
  // toggled also fires when code changes the tick, not just on a click. 新規入力 relies on this: its
  // setChecked(true) runs 連続処理_Click, which sets the repeat flag and clears the slip.
  connect(Check売上連続処理, &QCheckBox::toggled, this, [this] { 障害表示(this, [&] { 連続処理_Click(); }); });
  // Fires on setText too, so the methods that load a party's name block the box's signals while
  // they fill it.
  connect(Txtかな名, &QLineEdit::textChanged, this, [this] { かな名変更(); });
}

void SlipScreen::商品枠作成() {
  Frm在庫枠 = 枠(Frame_A, "Frm在庫枠", "商品の入力", {0, 1560, 11850, 3630});
  QWidget* f = Frm在庫枠;
  Pictureラベル欄 = 作る<QWidget>(f, "Pictureラベル欄", {0, 225, 11595, 580});
  背景設定(Pictureラベル欄, 見出し地色);
  QWidget* b = Pictureラベル欄;
  // The left edge and the width of 300 are provisional. The one-row and two-row designs set the
  // real widths and line the headings up.
  auto 見出し = [b](const char* 名, const QString& 表題, double 上, double 高) {
    QLabel* l = ラベル(b, 名, 表題, {0, 上, 300, 高});
    l->setFrameShape(QFrame::Box);
    l->setAlignment(Qt::AlignCenter);
    return l;
  };
  Lbl商品番号名 = 見出し("Lbl商品番号名", "No", 0, 275);
  Lbl商品ID名 = 見出し("Lbl商品ID名", "商品ID", -10, 300);
  Lbl品種名 = 見出し("Lbl品種名", 分類1見出し, -10, 300);
  Lbl型式名 = 見出し("Lbl型式名", "品     　  名", -15, 300);
  Lbl単価名 = 見出し("Lbl単価名", "仕入単価", 0, 300);
  Lbl売単価名 = 見出し("Lbl売単価名", "税込売単価", 0, 300);
  Lbl前残名 = 見出し("Lbl前残名", "現在残数", 0, 300);
  Lbl入出庫数名 = 見出し("Lbl入出庫数名", " 入出庫数 ", 0, 300);
  Lbl税抜額名 = 見出し("Lbl税抜額名", "税抜き 売価", 0, 300);
  Lbl税込額名 = 見出し("Lbl税込額名", "税込み売価", 0, 300);
  Lbl税率名 = 見出し("Lbl税率名", "税率", 0, 300);
  Lbl商品メモ = 見出し("Lbl商品メモ", "商    品    メ　　モ", 0, 300);
  Lbl請求書用の品名 = 見出し("Lbl請求書用の品名", "請 求 書 用 の  品 名", -15, 300);

  // The outer widget is a window onto the taller inner one. VScroll商品 slides the inner widget up
  // by giving it a negative top, and the outer one clips what sticks out.
  Picture商品外側 = 作る<QWidget>(f, "Picture商品外側", {0, 790, 11595, 2440});
  Picture商品内側 = 作る<QWidget>(Picture商品外側, "Picture商品内側", {0, 0, 11595, 16525});
  // A child of the inner widget, so the numbers scroll vertically with the rows. 水平位置設定 pushes it
  // back to the right by the amount the rows move left, which keeps it in view.
  Picture商品行番号 = 作る<QWidget>(Picture商品内側, "Picture商品行番号", {0, 0, 325, 16525});
  背景設定(Picture商品行番号, 番号列色);

  // Widgets are made for the whole array, although the slip uses just the first 商品行数 rows; the
  // surplus rows are hidden here and again whenever the rows are laid out.
  for (int i = 0; i < 配列要素数; ++i) {
    QWidget* a = 要素作成<QWidget>(Picture商品内側, "Picture一商品分", i);
    配置(a, {0, 0, 11595, 580});
    背景設定(a, 行地色);
    Picture一商品分[i] = a;
    QLabel* n = 要素作成<QLabel>(Picture商品行番号, "Lbl商品番号", i);
    n->setFrameShape(QFrame::Box);
    n->setAlignment(Qt::AlignCenter);
    背景設定(n, 番号色);
    Lbl商品番号[i] = n;
    auto 札 = [a, i](const char* 名) {
      QLabel* l = 要素作成<QLabel>(a, QString::fromUtf8(名), i);
      配置(l, {0, 0, 300, 285});
      return l;
    };
    auto 欄 = [a, i](const char* 名) {
      QLineEdit* e = 要素作成<QLineEdit>(a, QString::fromUtf8(名), i);
      配置(e, {0, 0, 300, 285});
      return e;
    };
    Lbl商品ID[i] = 札("Lbl商品ID");
    Lbl品種[i] = 札("Lbl品種");
    Txt型式[i] = 欄("Txt型式");
    // A product box opens without the input method, for a scanned code;
    // entering it sets the mode its search column wants.
    入力モード設定(Txt型式[i], 入力モード::直接);
    TXT単価[i] = 欄("TXT単価");
    Lbl売単価[i] = 札("Lbl売単価");
    Lbl前残[i] = 札("Lbl前残");
    背景設定(Lbl前残[i], 行地色);
    Txt入出庫数[i] = 欄("Txt入出庫数");
    Txt税抜額[i] = 欄("Txt税抜額");
    Txt税込額[i] = 欄("Txt税込額");
    Txt課税率[i] = 欄("Txt課税率");
    Txt商品メモ[i] = 欄("Txt商品メモ");
    Txt請求書用品名[i] = 欄("Txt請求書用品名");
    配置(Txt請求書用品名[i], {0, 0, 300, 300});
    Txt請求書用品名[i]->setToolTip("ここには 請求書に 表示する 品名を 記入します");
    for (QLabel* l : {Lbl商品ID[i], Lbl売単価[i], Lbl前残[i]}) l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The class's box begins where the ID's ends, the ID right-aligned to
    // it: the class stands a blank in, so the two never run together, and
    // the ID keeps its box's whole width.
    Lbl品種[i]->setIndent(QFontMetrics(Lbl品種[i]->font()).horizontalAdvance(u' '));
    for (QLineEdit* e : {TXT単価[i], Txt入出庫数[i], Txt税抜額[i], Txt税込額[i], Txt課税率[i]}) {
      e->setAlignment(Qt::AlignRight);
      入力モード設定(e, 入力モード::オフ);
    }
    QWidget* r = 要素作成<QWidget>(a, "Frame_LINE", i);
    配置(r, {320, 250, 11300, 25});
    背景設定(r, 罫線色);
    Frame_LINE[i] = r;
    Check管理[i] = 要素作成<QCheckBox>(a, "Check管理", i);
    Check管理[i]->hide();
    if (i >= 商品行数) {
      a->hide();
      n->hide();
    }
  }

  VScroll商品 = 作る<QScrollBar>(f, "VScroll商品", {11595, 790, 240, 2440});
  VScroll商品->setOrientation(Qt::Vertical);
  connect(VScroll商品, &QScrollBar::valueChanged, this, [this](int v) { 上端設定(Picture商品内側, -v); });
  HScroll1 = 作る<QScrollBar>(Frame_A, "HScroll1", {0, 5190, 11850, 240});
  HScroll1->setOrientation(Qt::Horizontal);
  // The bar has two positions: 0 shows the left end of the rows and 1 the right end. 水平位置設定 works
  // out the distance between them.
  HScroll1->setRange(0, 1);
  connect(HScroll1, &QScrollBar::valueChanged, this, [this](int v) { 水平位置設定(float(v)); });

  Com商品の検索 = ボタン(f, "Com商品の検索", "[F9] 参照", {120, 3270, 1000, 300});
  Com商品の新規登録 = ボタン(f, "Com商品の新規登録", "[F8] 新規登録", {1120, 3270, 1300, 300});
  Com品内訳メモ = ボタン(f, "Com品内訳メモ", "請求書用メモ", {2420, 3300, 1300, 300});
  // Without focus of their own, these buttons leave the cursor in the goods box when they are
  // clicked.
  for (QPushButton* x : {Com商品の検索, Com商品の新規登録, Com品内訳メモ}) x->setFocusPolicy(Qt::NoFocus);
  Lbl税抜き合計 = ラベル(f, "Lbl税抜き合計", "", {4205, 3240, 1230, 285});
  Lbl税込合計 = ラベル(f, "Lbl税込合計", "", {5420, 3240, 1290, 285});
  Lbl在庫合計名 = ラベル(f, "Lbl在庫合計名", "合  計", {3400, 3240, 800, 285});
  for (QLabel* l : {Lbl税抜き合計, Lbl税込合計}) {
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    l->setFrameShape(QFrame::Box);
  }
  Lbl商品行数 = ラベル(f, "Lbl商品行数", "", {9800, 0, 500, 225});
  Com行数変更 = ボタン(f, "Com行数変更", "行数変更", {10350, 0, 1000, 225});
  Com行数変更->setFocusPolicy(Qt::NoFocus);
  connect(Com行数変更, &QPushButton::clicked, this, [this] { 障害表示(this, [&] { 行数変更(); }); });
}

void SlipScreen::下部作成() {
  Frame_B = 作る<QWidget>(Frame_A, "Frame_B", {0, 5430, 11850, 3300});
  QWidget* p = Frame_B;
  Frame2 = 枠(p, "Frame2", "種別金額", {0, 0, 5600, 2250});
  for (int i = 0; i < 支払行数; ++i) {
    // Rows are 330 apart and the boxes 315 high, which leaves a gap of 15: the third row (i = 2)
    // starts at 250 + 660 = 910.
    const double top = 250 + i * 330;
    auto* k = 要素作成<QLineEdit>(Frame2, "Txt種別名", i);
    配置(k, {60, top, 1900, 315});
    auto* m = 要素作成<QLineEdit>(Frame2, "Txt金額欄", i);
    配置(m, {1980, top, 1300, 315});
    m->setAlignment(Qt::AlignRight);
    m->setToolTip("/+金額 = 税込み金額    *+金額 = 税抜き金額 　  Endキー 又は F12 = 金額欄入力終了");
    auto* t = 要素作成<QLineEdit>(Frame2, "Txt税金額欄", i);
    配置(t, {3300, top, 1000, 315});
    t->setAlignment(Qt::AlignRight);
    // Qt makes radio buttons with the same parent exclude each other. Each row needs its own
    // holder, or choosing 外 or 内 in one row would clear the choice in the others.
    QWidget* h = 要素作成<QWidget>(Frame2, "Frame税法", i);
    配置(h, {4320, top, 1200, 315});
    auto* out = 要素作成<QRadioButton>(h, "Option外税", i);
    配置(out, {0, 0, 600, 315});
    out->setText("外");
    auto* in = 要素作成<QRadioButton>(h, "Option内税", i);
    配置(in, {600, 0, 600, 315});
    in->setText("内");
    h->hide();
    auto* memo = 要素作成<QLabel>(Frame2, "Lbl金額メモ", i);
    memo->hide();
    Txt種別名[i] = k;
    Txt金額欄[i] = m;
    Txt税金額欄[i] = t;
    for (QLineEdit* e : {m, t}) 入力モード設定(e, 入力モード::オフ);
    Frame税法[i] = h;
    Option外税[i] = out;
    Option内税[i] = in;
    Lbl金額メモ[i] = memo;
  }
  // Makes a caption and its value box side by side but returns the value box alone.
  auto 合計 = [p](const char* 名, const char* 名名, const QString& 表題, double top) {
    ラベル(p, 名名, 表題, {5700, top, 1000, 285});
    QLabel* v = ラベル(p, 名, "", {6700, top, 1300, 285});
    v->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    v->setFrameShape(QFrame::Box);
    return v;
  };
  Lbl税抜売価の合計 = 合計("Lbl税抜売価の合計", "Lbl税抜売価の合計名", "売価合計", 100);
  Lbl仕入総額 = 合計("Lbl仕入総額", "Lbl仕入総額名", "仕入総額", 420);
  Lbl税込の合計 = 合計("Lbl税込の合計", "Lbl税込の合計名", "税込合計", 740);
  Lbl差益 = 合計("Lbl差益", "Lbl差益名", "差益", 1060);
  // The captions were made inside the helper above, so they are fetched by object name. They are
  // needed later to rename or hide them for each process.
  Lbl税抜売価の合計名 = p->findChild<QLabel*>("Lbl税抜売価の合計名");
  Lbl仕入総額名 = p->findChild<QLabel*>("Lbl仕入総額名");
  Lbl税込の合計名 = p->findChild<QLabel*>("Lbl税込の合計名");
  Lbl差益名 = p->findChild<QLabel*>("Lbl差益名");
  // This place is provisional: for a purchase, 各処理に合せた初期設定 moves the box onto the margin's
  // position.
  Lbl仕入税総額 = ラベル(p, "Lbl仕入税総額", "", {6700, 1380, 1300, 285});
  Lbl仕入税総額->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  Lbl仕入税総額->setFrameShape(QFrame::Box);

  Frm掛残金額 = 枠(p, "Frm掛残金額", "掛残金額", {8100, 0, 3700, 1150});
  ラベル(Frm掛残金額, "Label前回まで", "前回まで", {100, 250, 1000, 285});
  Lbl掛前回まで残 = ラベル(Frm掛残金額, "Lbl掛前回まで残", "", {1200, 250, 2300, 285});
  ラベル(Frm掛残金額, "Label今回分", "今回分", {100, 540, 1000, 285});
  Lbl掛今回分 = ラベル(Frm掛残金額, "Lbl掛今回分", "", {1200, 540, 2300, 285});
  ラベル(Frm掛残金額, "Label掛残合計", "合計", {100, 830, 1000, 285});
  Lbl掛残合計 = ラベル(Frm掛残金額, "Lbl掛残合計", "", {1200, 830, 2300, 285});
  for (QLabel* l : {Lbl掛前回まで残, Lbl掛今回分, Lbl掛残合計}) l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  Frm割賦ワク = 枠(p, "Frm割賦ワク", "クレジット欄", {8100, 1160, 3700, 1080});

  Frm摘要文 = 枠(p, "Frm摘要文", "摘要", {0, 2280, 5600, 650});
  Txt摘要文 = 作る<QLineEdit>(Frm摘要文, "Txt摘要文", {80, 260, 4200, 315});
  Combo1 = 作る<QComboBox>(Frm摘要文, "Combo1", {4300, 260, 300, 315});
  Com摘要文一覧_1 = ボタン(Frm摘要文, "Com摘要文一覧_1", "一覧", {4620, 260, 900, 315});
  Frm請求適用文 = 枠(p, "Frm請求適用文", "", {5700, 2280, 6100, 650});
  Lbl摘要文名_2 = ラベル(Frm請求適用文, "Lbl摘要文名_2", "", {80, 280, 1100, 285});
  Txt摘要文2 = 作る<QLineEdit>(Frm請求適用文, "Txt摘要文2", {1200, 260, 3600, 315});
  Combo2 = 作る<QComboBox>(Frm請求適用文, "Combo2", {4820, 260, 300, 315});
  Com摘要文一覧_2 = ボタン(Frm請求適用文, "Com摘要文一覧_2", "一覧", {5140, 260, 900, 315});

  Frame操作ボタン枠 = 作る<QWidget>(p, "Frame操作ボタン枠", {0, 2950, 11850, 350});
  QWidget* k = Frame操作ボタン枠;
  Com預り金入力 = ボタン(k, "Com預り金入力", "[F11] 預り金入力", {0, 0, 1700, 340});
  Comクレジット欄入力 = ボタン(k, "Comクレジット欄入力", "クレジット欄の入力", {1750, 0, 1700, 340});
  Comクレジット欄入力->hide();
  Com伝票削除 = ボタン(k, "Com伝票削除", "削　　除", {3500, 0, 1100, 340});
  Com伝票削除->setToolTip("表示中のデータを削除します");
  connect(Com伝票削除, &QPushButton::clicked, this, [this] { 障害表示(this, [&] { 伝票削除_Click(); }); });
  Checkレシート発行 = 作る<QCheckBox>(k, "Checkレシート発行", {4700, 0, 1400, 340});
  Checkレシート発行->setText("レシート発行");
  Checkレシート発行->setToolTip("F2キーで切換え出来ます。 ( 環境設定で 既定値を 変更出来ます。)");
  Check領収書発行 = 作る<QCheckBox>(k, "Check領収書発行", {6100, 0, 1300, 340});
  Check領収書発行->setText("領収書発行");
  Check領収書発行->setToolTip("F3キーで切換え出来ます");
  Check納品書発行 = 作る<QCheckBox>(k, "Check納品書発行", {7400, 0, 1300, 340});
  Check納品書発行->setText("納品書発行");
  Check納品書発行->setToolTip("F4キーで切換え出来ます。 (  環境設定で 既定値を 変更できます)");
  Comキャンセル = ボタン(k, "Comキャンセル", "閉じる", {8750, 0, 1400, 340});
  Com保存 = ボタン(k, "Com保存", "保　　存", {10250, 0, 1550, 340});
  Com保存->setToolTip("入力したデータを 各帳簿に 保存します");
  押下で動作(Comキャンセル, [this](Qt::MouseButton) { キャンセル(); }, false);
  connect(Comキャンセル, &QPushButton::clicked, this, [this] { キャンセル(); });
}

// ---------------------------------------------------------------- opening

void SlipScreen::新規入力(const QString& 処理項目, QString& 入力モード) {
  // Stored before 読込み, which decides by the mode whether to clear the fields and whether to offer
  // deletion.
  s_.入力モード = 入力モード;
  // The load runs once per window object. A later call on the same window refreshes the date,
  // month and party but does not lay out the rows again.
  if (!読込み済み_) 読込み();
  Txt年->setText(年号年(処理日付));
  // 処理日付 is cut by position as yyyy/mm/dd: from 2024/03/15, mid(5, 2) gives 03 and mid(8, 2) gives
  // 15.
  Txt月->setText(処理日付.mid(5, 2));
  Txt日->setText(処理日付.mid(8, 2));
  // Needs the date boxes filled, since the month is computed from the date on screen. It also
  // moves the focus to the month box, so the focus wanted at the start is set further down.
  月度選択設定(月度選択::当月);
  税率日付_ = 画面日付変換();
  s_.前残調整仕訳番号.clear();
  // A stock adjustment's party is the cash supplier its set-up showed.
  s_.伝票仕客ID = 処理項目 == "在庫調整" ? QStringLiteral("200000") : QString();
  show();
  // Only a sale on a workstation whose repeat setting is 1 goes on to the walk-in customer.
  // Everything else starts at the day box.
  if (処理項目 != "売上" || 設定値数値(FUN端末設定値読込み("売上処理繰返し")) != 1) {
    Txt日->setFocus();
    return;
  }
  Check売上連続処理->show();
  // The first time, the box is ticked for the clerk. The tick runs 連続処理_Click, which sets
  // 売上連続処理FLAG to 1, so the test below succeeds at once. Later windows follow whatever the flag
  // was left at.
  if (連続処理初回済み == 0) {
    Check売上連続処理->setChecked(true);
    連続処理初回済み = 1;
  }
  if (売上連続処理FLAG == 1) {
    // Ticking clears the slip, so the walk-in customer has to be set after it, not before.
    if (!Check売上連続処理->isChecked()) Check売上連続処理->setChecked(true);
    s_.伝票仕客ID = QStringLiteral("100000");
    QString id = s_.伝票仕客ID;
    売り先をフリー客にセット(id);
    商品行先頭へ();
  } else {
    // If this unticks the box, the handler sends the focus to the first product. The day box is
    // therefore focused afterwards.
    Check売上連続処理->setChecked(false);
    Txt日->setFocus();
  }
}

void SlipScreen::読込み() {
  読込み済み_ = true;
  s_.商品行配列確保();
  // The button (11000 to 11900) overlaps Frame_A (100 to 12250), which would cover it and take its
  // clicks if it stood on top.
  Com電卓->raise();
  フォーム位置復元(this, 12450, 9000);
  shell_hooks::入力中メニュー(false);
  setWindowTitle(現在処理項目 + "処理");
  摘要文1_OFF();
  摘要文2_OFF();
  Frm割賦ワク->hide();
  Frm請求適用文->hide();
  // The fields are emptied for a new slip only; in another mode they are left as they are.
  if (s_.入力モード == "通常入力") {
    伝票変数の初期化();
    社氏名枠クリアー();
    商品入出庫枠_クリアー();
    金額欄_クリアー();
  }
  Com伝票削除->setVisible(s_.入力モード == "修正入力1");
  各処理に合せた初期設定(現在処理項目);
  // Must follow the set-up above: the cash row is found by reading the kind names, and those boxes
  // are handed to 固定科目枠設定 there.
  s_.現金行位置 = FUN現金ポジション();
  // The stored value 新 stands for the two-line design; any other value, an empty one included,
  // gives the one-line design.
  if (FUN設定値読込み("仕入売上処理新旧FLAG") == "新") {
    Lbl商品行数->setText("２行");
    商品入出庫枠_デザイン2行(現在処理項目);
  } else {
    Lbl商品行数->setText("１行");
    商品入出庫枠_デザイン1行(現在処理項目);
  }
  const bool 売上 = 現在処理項目 == "売上";
  // Document presets and the customer display concern sales alone.
  if (売上) {
    書類既定値設定();
    カスタマディスプレイ歓迎表示(MSComm1);
  }
  for (QRadioButton* o : Option内税) o->setEnabled(売上);
}

void SlipScreen::setWalkInCustomer(const QString& customerId) {
  // Sets the stored ID together with the name shown. The copy is needed because 売り先をフリー客にセット takes
  // a reference it may write to.
  s_.伝票仕客ID = customerId;
  QString id = customerId;
  売り先をフリー客にセット(id);
}

// ---------------------------------------------------------------- set-up

void SlipScreen::各処理に合せた初期設定(const QString& 処理区分) {
  for (int i = 0; i < 商品行数; ++i) Txt課税率[i]->setToolTip("右クリックで税率リストが表示されます。(商品がある時のみ)");
  const bool 売上 = 処理区分 == "売上", 仕入 = 処理区分 == "仕入", 調整 = 処理区分 == "在庫調整";
  // An unknown process keeps the rate tooltips set above and nothing else.
  if (!売上 && !仕入 && !調整) return;
  const bool 修正 = s_.入力モード == "修正入力1";
  setProperty("HelpContextID", 売上 ? 4 : 仕入 ? 3 : 103);
  科目枠群 枠{Txt種別名, Txt金額欄, Txt税金額欄};
  ::固定科目枠設定(処理区分, 枠);

  // An adjustment carries no consumption tax: the box is hidden and unticked. For a sale or a
  // purchase the tick starts from that process's own setting, where just the value 1 ticks it.
  Check消費税計上->setVisible(!調整);
  if (調整)
    Check消費税計上->setChecked(false);
  else
    Check消費税計上->setChecked(FUN設定値読込み(売上 ? "売上の消費税計上既定値" : "仕入の消費税計上既定値").trimmed() == "1");

  if (売上) Lblタイトル->setText(修正 ? "売上げ の 修正" : "売上げ の 処理");
  if (仕入) Lblタイトル->setText(修正 ? "仕入 の 修正" : "仕入 の 処理");
  if (調整) Lblタイトル->setText(修正 ? "在庫調整の修正" : "在庫調整の処理");
  背景設定(Lblタイトル, 売上 ? 水色 : 淡赤);
  Lbl社氏名名->setText(売上 ? "氏 名" : 仕入 ? "社 名" : "　");
  if (!調整) Lbl摘要文名_2->setText(売上 ? "請求書ｺﾒﾝﾄ" : "買掛帳ｺﾒﾝﾄ");
  Lbl仕入総額名->setText(売上 ? "売上原価" : "仕入総額");

  // A purchase shows no margin. Its tax total takes over the margin's position, and the margin's
  // caption is reworded to match.
  Lbl仕入税総額->setVisible(仕入);
  if (仕入) {
    const QRectF d = 配置値(Lbl差益);
    左上設定(Lbl仕入税総額, d.left(), d.top());
    Lbl差益->hide();
    Lbl差益名->setText("税総額");
  }
  if (調整) {
    Lbl差益->hide();
    Lbl差益名->hide();
    Lbl税込の合計->hide();
    Lbl税込の合計名->hide();
  }
  if (!売上) {
    Lbl税抜売価の合計->hide();
    Lbl税抜売価の合計名->hide();
  }

  Lbl担当者名->setVisible(売上);
  Txt担当者->setVisible(売上);
  // The department appears only in a sale, and only if the department setting is not zero.
  // 担当者Enter and 担当者参照 look at this visibility to decide where the focus goes next.
  const bool 部門 = 売上 && 設定値数値(FUN設定値読込み("部門区分利用")) != 0;
  Label部門->setVisible(部門);
  Txt部門->setVisible(部門);
  if (!売上) Com部門参照->hide();

  if (売上) {
    Com仕客参照->setToolTip("顧客を参照し その中から選ぶ事が出来ます");
    Com新規仕客登録->setToolTip("顧客を新規に登録します");
  } else if (仕入) {
    Com仕客参照->setToolTip("仕入先を参照し その中から選ぶ事が出来ます");
    Com新規仕客登録->setToolTip("仕入先を新規に登録します");
  } else {
    // An adjustment has the fixed party 200000, so the name cannot be typed. 伝票番号Enter tests the
    // disabled state too and goes straight to the goods.
    Txtかな名->setEnabled(false);
    地色(Txtかな名, 水色);
    // The style's grey for disabled text all but vanishes on cyan.
    QPalette p = Txtかな名->palette();
    p.setColor(QPalette::Disabled, QPalette::Text, 灰字);
    Txtかな名->setPalette(p);
    Txtかな名->setText("ｻﾞｲｺﾁｮｳｾｲ");
    Lbl社氏名->setText("在庫過不足調整");
    Lbl社氏名コード->setText("200000");
    s_.伝票仕客ID = QStringLiteral("200000");
    s_.自動摘要文 = QStringLiteral("在庫の過不足を調整");
    Com摘要文一覧_1->setEnabled(false);
    Combo1->setEnabled(false);
  }
  if (売上 && s_.入力モード == "通常入力")
    Com商品の新規登録->setToolTip("先に 仕入れ処理で 商品登録が 出来ない場合だけ ここで 商品登録します");
  if (仕入) Com商品の新規登録->setToolTip("新に 商品を 登録します");
  if (!調整)
    for (QLineEdit* k : Txt種別名) 入力欄説明設定(処理区分, k);
}

void SlipScreen::レシート_領収書_納品書_発行可否判断() {
  // Visibility counts for more than looks here: F2, F3 and F4 toggle a box only while it is
  // visible. The receipt setting governs both レシート and 領収書, while 納品書 has its own.
  if (現在処理項目 != "売上") {
    Checkレシート発行->hide();
    Check領収書発行->hide();
    Check納品書発行->hide();
    return;
  }
  const bool レシート = int(設定値数値(FUN端末設定値読込み("レシート印刷有無"))) == 1;
  Checkレシート発行->setVisible(レシート);
  Check領収書発行->setVisible(レシート);
  Check納品書発行->setVisible(int(設定値数値(FUN端末設定値読込み("納品書の発行有無"))) == 1);
}

int16_t SlipScreen::FUN現金ポジション() const {
  // Finds the payment row whose kind name resolves to the cash account of the current process, and
  // returns its index from 0: cash in the third row gives 2. The result is -1 if no row matches,
  // and for a stock adjustment. Blank names are skipped without a lookup.
  QString 現金;
  if (現在処理項目 == "売上") 現金 = 現金売上科目ID;
  else if (現在処理項目 == "仕入") 現金 = 現金科目ID;
  else return -1;
  for (int i = 0; i < 支払行数; ++i) {
    const QString 名 = Txt種別名[i]->text().trimmed();
    if (!名.isEmpty() && FUN科目ID取得(名) == 現金) return int16_t(i);
  }
  return -1;
}

void SlipScreen::摘要文1_ON() {
  // 読込み starts with the memo's list controls off; they open once the kind rows have passed their
  // check in 種別欄入力終了処理.
  Com摘要文一覧_1->setEnabled(true);
  Combo1->setEnabled(true);
}
void SlipScreen::摘要文1_OFF() {
  Com摘要文一覧_1->setEnabled(false);
  Combo1->setEnabled(false);
}
void SlipScreen::摘要文2_OFF() {
  Com摘要文一覧_2->setEnabled(false);
  Combo2->setEnabled(false);
}

// ---------------------------------------------------------------- goods frame

void SlipScreen::見出し並べ(const std::vector<QLabel*>& 順) {
  // Sets each heading at the right end of the one before it, 15 twips back so that their border
  // lines fall together. The widths must be final by then; the tops are kept. With No at -10 and
  // 315 wide, the next heading starts at -10 + 315 - 15 = 290.
  for (size_t i = 1; i < 順.size(); ++i) {
    const QRectF p = 配置値(順[i - 1]);
    左上設定(順[i], p.left() + p.width() - 15, 配置値(順[i]).top());
  }
}

void SlipScreen::商品入出庫枠_デザイン2行(const QString& 処理項目) {
  // The rows stay hidden while they are rearranged and are shown again at the end, so the clerk
  // does not see them move.
  Picture商品外側->hide();
  事象::描画処理();
  HScroll1->hide();
  // If the rows were shifted, the changed value runs 水平位置設定 and brings them back to the left end
  // before the layout starts.
  HScroll1->setValue(0);
  for (QPushButton* x : {Com商品の検索, Com商品の新規登録, Com品内訳メモ}) x->raise();
  左上設定(Com商品の検索, 120, 配置値(Com商品の検索).top());
  左上設定(Com商品の新規登録, 120 + 配置値(Com商品の検索).width(), 配置値(Com商品の新規登録).top());
  左上設定(Com品内訳メモ, 配置値(Com商品の新規登録).left() + 配置値(Com商品の新規登録).width(),
           配置値(Com品内訳メモ).top());

  const double 帯上 = 配置値(Pictureラベル欄).top();
  高さ設定(Pictureラベル欄, 580);
  const double 枠高 = 配置値(Frm在庫枠).height();
  // The rows' view fills the frame between the heading strip and the button line. With the strip
  // at 225 and a frame height of 3630, it starts at 225 + 580 - 15 = 790 and is 3630 - (580 + 225
  // + 360) - 25 = 2440 high.
  const double 窓上 = 帯上 + 580 - 15, 窓高 = 枠高 - (580 + 帯上 + 360) - 25;
  上端設定(Picture商品外側, 窓上);
  高さ設定(Picture商品外側, 窓高);

  // The No heading spans both heading lines, hence the full 580.
  配置(Lbl商品番号名, {配置値(Lbl商品番号名).left(), -10, 315, 580});
  const std::vector<std::pair<QLabel*, double>> 幅 = {
      {Lbl商品ID名, 900},  {Lbl品種名, 1215},     {Lbl型式名, 4320},   {Lbl単価名, 1005}, {Lbl売単価名, 1215},
      {Lbl前残名, 900},    {Lbl入出庫数名, 840},  {Lbl税抜額名, 1230}, {Lbl税込額名, 1290}, {Lbl税率名, 465},
      {Lbl商品メモ, 4900}, {Lbl請求書用の品名, 4900}};
  for (auto [l, w] : 幅) {
    幅設定(l, w);
    if (l != Lbl請求書用の品名) 高さ設定(l, 300);
  }
  // Top of the second heading line: 300 - 25 = 275, a slight overlap with the first line.
  const double 二段 = 配置値(Lbl商品ID名).height() - 25;
  for (QLabel* l : {Lbl前残名, Lbl売単価名, Lbl単価名, Lbl入出庫数名, Lbl税抜額名, Lbl税込額名, Lbl商品メモ, Lbl税率名})
    上端設定(l, 二段);
  for (auto [l, w] : 幅)
    if (l != Lbl請求書用の品名) l->raise();
  左上設定(Lbl商品番号名, -10, 配置値(Lbl商品番号名).top());
  // Three chains: the upper line, the lower line from the number column, and the rate and memo
  // from the product name. The first must run before the third, which starts at the place the
  // first gives to Lbl型式名.
  見出し並べ({Lbl商品番号名, Lbl商品ID名, Lbl品種名, Lbl型式名, Lbl請求書用の品名});
  見出し並べ({Lbl商品番号名, Lbl前残名, Lbl売単価名, Lbl単価名, Lbl入出庫数名, Lbl税抜額名, Lbl税込額名});
  見出し並べ({Lbl型式名, Lbl税率名, Lbl商品メモ});

  // Adds up the lower line's headings and takes off 100 for their overlaps: 11695 - 100 = 11595
  // with the widths above. The rate is left out of the sum.
  double 帯幅 = -100;
  for (QLabel* l : {Lbl前残名, Lbl商品番号名, Lbl単価名, Lbl売単価名, Lbl入出庫数名, Lbl税抜額名, Lbl税込額名, Lbl商品メモ})
    帯幅 += 配置値(l).width();
  幅設定(Pictureラベル欄, 帯幅);
  幅設定(Picture商品外側, 帯幅);

  // The order matters twice. The rows copy the headings' places, so the headings must be final;
  // and placing the rows shows every column, so the columns a process does without are hidden
  // afterwards.
  商品入出庫枠_行配置();
  処理別商品枠設定(処理項目, true);
  // the remaining steps are shared with the one-row design
  const double 内高 = 配置値(Picture一商品分[0]).height() * 商品行数 - 900 + 25;
  配置(Picture商品内側, {配置値(Picture商品内側).left(), 0, 帯幅, 内高});
  配置(Picture商品行番号, {0, 0, 配置値(Lbl商品番号名).width() + 10, 内高});
  Picture商品行番号->raise();
  const QRectF 窓 = 配置値(Picture商品外側);
  配置(VScroll商品, {配置値(Frm在庫枠).width() - 240 - 15, 窓.top(), 240, 窓.height()});
  // The scroll range is the part of the rows that does not fit into the view, or 0 when all of
  // them fit.
  VScroll商品->setMaximum(int(std::lround(std::max(0.0, 内高 - 窓.height()))));
  VScroll商品->setPageStep(200);
  VScroll商品->setSingleStep(50);
  const double 合計上 = 窓.top() + 窓.height() + 10;
  // The totals lie in the frame, not in the strip. The 15 added lines them up with their headings.
  配置(Lbl税抜き合計, {配置値(Lbl税抜額名).left() + 15, 合計上, 配置値(Lbl税抜額名).width(), 配置値(Lbl税抜き合計).height()});
  配置(Lbl税込合計, {配置値(Lbl税込額名).left() + 15, 合計上, 配置値(Lbl税込額名).width(), 配置値(Lbl税込合計).height()});
  左上設定(Lbl在庫合計名, 配置値(Lbl税抜き合計).left() - 配置値(Lbl在庫合計名).width(), 合計上);
  s_.商品欄位置 = 0;
  Lbl品種名->setText(分類1見出し);
  raise();
  Picture商品外側->show();
  商品検索ボタン非表示();
}

void SlipScreen::商品入出庫枠_デザイン1行(const QString& 処理項目) {
  Picture商品外側->hide();
  事象::描画処理();
  // Shown for now; resizeEvent hides the bar again if the whole width fits.
  HScroll1->show();
  HScroll1->setMaximum(1);
  for (QPushButton* x : {Com商品の検索, Com商品の新規登録, Com品内訳メモ}) x->raise();
  左上設定(Com商品の検索, 2200, 配置値(Com商品の検索).top());
  左上設定(Com商品の新規登録, 2200 + 配置値(Com商品の検索).width(), 配置値(Com商品の新規登録).top());
  左上設定(Com品内訳メモ, 配置値(Com商品の新規登録).left() + 配置値(Com商品の新規登録).width(),
           配置値(Com品内訳メモ).top());

  幅設定(Lbl商品番号名, 315);
  高さ設定(Lbl商品番号名, 275);
  // One heading line holds all the columns, so most of them are narrower than in the two-line
  // design and the fonts are set smaller below.
  const std::vector<std::pair<QLabel*, double>> 幅 = {
      {Lbl商品ID名, 705},  {Lbl品種名, 1215},    {Lbl型式名, 3030},   {Lbl単価名, 900},  {Lbl売単価名, 990},
      {Lbl前残名, 700},    {Lbl入出庫数名, 750}, {Lbl税抜額名, 1245}, {Lbl税込額名, 1245}, {Lbl税率名, 390},
      {Lbl商品メモ, 2820}, {Lbl請求書用の品名, 2350}};
  for (auto [l, w] : 幅) {
    幅設定(l, w);
    if (l != Lbl請求書用の品名) {
      高さ設定(l, 275);
      上端設定(l, -15);
    }
  }
  for (QLabel* l : {Lbl前残名, Lbl入出庫数名}) 文字サイズ(l, 8);
  for (QLabel* l : {Lbl商品ID名, Lbl品種名, Lbl型式名, Lbl税率名, Lbl売単価名, Lbl単価名, Lbl税抜額名, Lbl税込額名, Lbl商品メモ})
    文字サイズ(l, 9);
  for (auto [l, w] : 幅)
    if (l != Lbl請求書用の品名) l->raise();
  左上設定(Lbl商品番号名, -10, 配置値(Lbl商品番号名).top());
  見出し並べ({Lbl商品番号名, Lbl商品ID名, Lbl品種名, Lbl型式名, Lbl単価名, Lbl売単価名, Lbl前残名, Lbl入出庫数名,
              Lbl税抜額名, Lbl税込額名, Lbl税率名, Lbl商品メモ, Lbl請求書用の品名});

  const double 帯上 = 配置値(Pictureラベル欄).top();
  高さ設定(Pictureラベル欄, 275);
  // With these widths the strip comes to 315 - 160 + 16340 = 16495 twips, wider than the goods
  // frame as created (11850). This is why the one-line design needs the horizontal bar.
  double 帯幅 = -150 - 10 + 配置値(Lbl商品番号名).width();
  for (auto [l, w] : 幅) 帯幅 += 配置値(l).width();
  幅設定(Pictureラベル欄, 帯幅);
  const double 枠高 = 配置値(Frm在庫枠).height();
  配置(Picture商品外側, {0, 帯上 + 275 - 15, 帯幅, 枠高 - (275 + 帯上 + 360) - 25});

  // As in the two-line design: after the headings are placed, and before the columns of other
  // processes are hidden.
  商品入出庫枠_行配置();
  処理別商品枠設定(処理項目, false);
  const double 内高 = 配置値(Picture一商品分[0]).height() * 商品行数 - 900 + 25;
  配置(Picture商品内側, {配置値(Picture商品内側).left(), 0, 帯幅, 内高});
  配置(Picture商品行番号, {配置値(Picture商品行番号).left(), 0, 配置値(Lbl商品番号名).width() + 10, 内高});
  Picture商品行番号->raise();
  const QRectF 窓 = 配置値(Picture商品外側);
  配置(VScroll商品, {配置値(Frm在庫枠).width() - 240 - 15, 窓.top(), 240, 窓.height()});
  VScroll商品->setMaximum(int(std::lround(std::max(0.0, 内高 - 窓.height()))));
  VScroll商品->setPageStep(200);
  VScroll商品->setSingleStep(50);
  const double 合計上 = 窓.top() + 窓.height() - 20;
  配置(Lbl税抜き合計, {配置値(Lbl税抜額名).left() + 15, 合計上, 配置値(Lbl税抜額名).width(), 配置値(Lbl税抜き合計).height()});
  配置(Lbl税込合計, {配置値(Lbl税込額名).left() + 15, 合計上, 配置値(Lbl税込額名).width(), 配置値(Lbl税込合計).height()});
  左上設定(Lbl在庫合計名, 配置値(Lbl税抜き合計).left() - 配置値(Lbl在庫合計名).width(), 合計上);
  幅設定(Lbl在庫合計名, 配置値(Lbl入出庫数名).width());
  s_.商品欄位置 = 0;
  Lbl品種名->setText(分類1見出し);
  raise();
  Picture商品外側->show();
  商品検索ボタン非表示();
}

void SlipScreen::商品入出庫枠_行配置() {
  const QRectF 帯 = 配置値(Pictureラベル欄);
  // The first row takes the heading strip's size, 580 or 275 high according to the design, and the
  // other rows copy it. The strip must have its final size before this is called.
  配置(Picture一商品分[0], {0, 0, 帯.width(), 帯.height()});
  const double 行高 = 帯.height();
  配置(Lbl商品番号[0], {0, 0, 配置値(Lbl商品番号名).width(), 行高 - 10});
  Lbl商品番号[0]->setText("1");
  for (int i = 1; i < 商品行数; ++i) {
    // Rows advance by their height less 30, so each covers the lower edge of the one above. At a
    // height of 580 they start at 0, 550, 1100; at 275 they start at 0, 245, 490.
    配置(Picture一商品分[i], {0, 配置値(Picture一商品分[i - 1]).top() + 行高 - 30, 帯.width(), 行高});
    Picture一商品分[i]->show();
    Picture一商品分[i]->raise();
    配置(Lbl商品番号[i], {0, 配置値(Picture一商品分[i]).top(), 配置値(Lbl商品番号[0]).width(), 配置値(Lbl商品番号[0]).height()});
    Lbl商品番号[i]->setFont(Lbl商品番号[0]->font());
    Lbl商品番号[i]->setText(QString::number(i + 1));
    Lbl商品番号[i]->raise();
  }
  // Pairs each heading with the column beneath it, so that one loop can place all twelve columns
  // in either design. A new column needs an entry here, or its boxes stay at their provisional
  // place.
  const std::vector<std::pair<QLabel*, QWidget* const*>> 列 = {
      {Lbl商品ID名, reinterpret_cast<QWidget* const*>(Lbl商品ID.data())},
      {Lbl品種名, reinterpret_cast<QWidget* const*>(Lbl品種.data())},
      {Lbl型式名, reinterpret_cast<QWidget* const*>(Txt型式.data())},
      {Lbl単価名, reinterpret_cast<QWidget* const*>(TXT単価.data())},
      {Lbl売単価名, reinterpret_cast<QWidget* const*>(Lbl売単価.data())},
      {Lbl前残名, reinterpret_cast<QWidget* const*>(Lbl前残.data())},
      {Lbl入出庫数名, reinterpret_cast<QWidget* const*>(Txt入出庫数.data())},
      {Lbl税抜額名, reinterpret_cast<QWidget* const*>(Txt税抜額.data())},
      {Lbl税込額名, reinterpret_cast<QWidget* const*>(Txt税込額.data())},
      {Lbl税率名, reinterpret_cast<QWidget* const*>(Txt課税率.data())},
      {Lbl商品メモ, reinterpret_cast<QWidget* const*>(Txt商品メモ.data())},
      {Lbl請求書用の品名, reinterpret_cast<QWidget* const*>(Txt請求書用品名.data())}};
  // The tab order is chained from the repeat box through the input boxes, row by row. The labels
  // take no part in it.
  QWidget* 前 = Check売上連続処理;
  for (int i = 0; i < 商品行数; ++i) {
    for (auto [見出, 要素] : 列) {
      QWidget* w = 要素[i];
      const QRectF h = 配置値(見出);
      // A box takes its left, top and width from its heading but keeps its own height. The
      // heading's top also puts it on the right line of a two-line row.
      配置(w, {h.left(), h.top(), h.width(), 配置値(w).height()});
      // Shown again because the previous layout may have hidden it for the process; 処理別商品枠設定 hides
      // it anew if need be.
      w->show();
    }
    for (QWidget* w : {static_cast<QWidget*>(Lbl商品ID[i]), static_cast<QWidget*>(Lbl品種[i]),
                       static_cast<QWidget*>(Lbl売単価[i]), static_cast<QWidget*>(Lbl前残[i]),
                       static_cast<QWidget*>(Txt税抜額[i])})
      w->raise();
    TXT単価[i]->setToolTip("同じ品名で 仕入単価が異なる 商品を 仕入た時に ここに異なる単価を入力します");
    Txt商品メモ[i]->setToolTip("ここでの メモは 商品出納帳と　購入記録調べの 各メモ欄に 表示されます");
    Txt請求書用品名[i]->setToolTip(Txt請求書用品名[0]->toolTip());
    配置(Frame_LINE[i], 配置値(Frame_LINE[0]));
    Frame_LINE[i]->raise();
    Frame_LINE[i]->show();
    左上設定(Check管理[i], 配置値(Check管理[0]).left(), 配置値(Check管理[0]).top());
    Check管理[i]->hide();
    for (QWidget* w : {static_cast<QWidget*>(Txt型式[i]), static_cast<QWidget*>(TXT単価[i]),
                       static_cast<QWidget*>(Txt入出庫数[i]), static_cast<QWidget*>(Txt税抜額[i]),
                       static_cast<QWidget*>(Txt税込額[i]), static_cast<QWidget*>(Txt課税率[i]),
                       static_cast<QWidget*>(Txt商品メモ[i]), static_cast<QWidget*>(Txt請求書用品名[i])}) {
      setTabOrder(前, w);
      前 = w;
    }
  }
  for (int i = 商品行数; i < 配列要素数; ++i) {
    Lbl商品番号[i]->hide();
    Picture一商品分[i]->hide();
  }
}

void SlipScreen::処理別商品枠設定(const QString& 処理項目, bool 二行) {
  const bool 売上 = 処理項目 == "売上", 仕入 = 処理項目 == "仕入", 調整 = 処理項目 == "在庫調整";
  for (int i = 0; i < 商品行数; ++i) {
    // In a sale the two amount boxes blend into the row; in a purchase or an adjustment they stand
    // out in white.
    地色(Txt税抜額[i], 売上 ? 行地色 : 白);
    地色(Txt税込額[i], 売上 ? 行地色 : 白);
  }
  if (!売上 && !仕入 && !調整) return;
  setWindowTitle(売上 ? "販売した商品を入力します" : 仕入 ? "仕入れた商品を入力します" : "在庫商品の過不足 調整します");
  Frm在庫枠->setTitle(売上 ? "販売した商品の入力" : 仕入 ? "仕入れた商品の入力" : "商品過不足分の入力");
  if (二行 && !調整) Frame2->setTitle(売上 ? "販売種別 と 金額" : "仕入種別 と 金額");
  Lbl税抜額名->setText(売上 ? "税抜き売価" : "仕入額");
  if (売上) {
    Lbl税込額名->show();
    Lbl税込額名->setText("税込み売価");
  } else if (仕入) {
    Lbl税込額名->setText("税込み額");
  } else if (二行) {
    Lbl税込額名->setText("");
  } else {
    Lbl税込額名->hide();
  }
  if (調整) {
    // On two lines the rate heading stays as a blank cell so that the strip has no hole; on one
    // line the column is hidden altogether.
    if (二行) {
      Lbl税率名->show();
      Lbl税率名->setText("");
    } else {
      Lbl税率名->hide();
    }
  }
  if (!売上) Lbl売単価名->hide();
  if (売上) Lbl税込合計->show();
  if (調整) Lbl税込合計->hide();
  Lbl請求書用の品名->setVisible(売上);
  for (int i = 0; i < 商品行数; ++i) {
    if (売上) Txt税抜額[i]->show();
    Txt請求書用品名[i]->setVisible(売上);
    if (!売上) Lbl売単価[i]->hide();
    if (調整) {
      Txt税込額[i]->hide();
      // Follows the heading: on two lines the rate box remains and is coloured like the row.
      if (二行)
        地色(Txt課税率[i], 行地色);
      else
        Txt課税率[i]->hide();
    }
  }
}

void SlipScreen::行数変更() {
  // The label's text tells which design is in use. The choice is stored as well, so the next
  // window opens with it.
  if (Lbl商品行数->text() != "２行") {
    設定値書込み("仕入売上処理新旧FLAG", "新");
    Lbl商品行数->setText("２行");
    商品入出庫枠_デザイン2行(現在処理項目);
  } else {
    設定値書込み("仕入売上処理新旧FLAG", "旧");
    Lbl商品行数->setText("１行");
    商品入出庫枠_デザイン1行(現在処理項目);
  }
  // The window's size has not changed, so Qt sends no resize event. The handler is called directly
  // to fit the frame, bars and buttons to the new row width.
  QResizeEvent e(size(), size());
  resizeEvent(&e);
}

void SlipScreen::水平位置設定(float 位置) {
  // s is how far the rows move left, in twips. It stays 0 for position 0, which puts everything
  // back.
  double s = 0;
  const double 窓幅 = screen::pixelsToTwipsX(width());
  if (位置 == 1) {
    // a hidden invoice name (not a sale) leaves the memo at the right end
    QLineEdit* 端 = 現在処理項目 == "売上" || Txt請求書用品名[0]->isHidden() ? Txt商品メモ[0] : Txt請求書用品名[0];
    // A sale in a window at least 14800 wide is not shifted at all.
    if (現在処理項目 != "売上" || 窓幅 < 14800) {
      const QRectF r = 配置値(端);
      // Brings the right end of the last column to the scroll bar. In a one-line sale the memo
      // ends at 14130, so with a frame 11850 wide s is 14130 + 240 - 11850 + 20 = 2540.
      s = r.width() + r.left() + 配置値(VScroll商品).width() - 配置値(Frm在庫枠).width() + 20;
    }
    // The product's name stays whole beside the line numbers, whatever is
    // then left out at the right.
    const double 品名左 = 配置値(Picture一商品分[0]).left() + 配置値(Txt型式[0]).left();
    // In the same example the name starts at 2180 and the number column is 325 wide, which allows
    // at most 2180 - 325 - 15 = 1840. The shift is thus cut from 2540 to 1840, and it never
    // becomes negative.
    s = std::max(0.0, std::min(s, 品名左 - 配置値(Picture商品行番号).width() - 15));
  }
  // The strip and the rows move left by s, while the number column and its heading, being children
  // of those two, move right by s and so seem to stand still.
  左上設定(Pictureラベル欄, -s, 配置値(Pictureラベル欄).top());
  左上設定(Picture商品内側, -s, 配置値(Picture商品内側).top());
  左上設定(Picture商品行番号, s, 配置値(Picture商品行番号).top());
  左上設定(Lbl商品番号名, s - 20, 配置値(Lbl商品番号名).top());
  Lbl商品番号名->raise();
  // The totals are not children of the strip, so the shift has to be subtracted by hand to keep
  // them under their columns.
  左上設定(Lbl税抜き合計, 配置値(Lbl税抜額名).left() - s + 15, 配置値(Lbl税抜き合計).top());
  左上設定(Lbl税込合計, 配置値(Lbl税込額名).left() - s + 15, 配置値(Lbl税込合計).top());
  左上設定(Lbl在庫合計名, 配置値(Lbl税抜き合計).left() - 配置値(Lbl在庫合計名).width(), 配置値(Lbl在庫合計名).top());
  見出し帯を切る();
}

// The heading strip stands above the rows and so is not covered by the
// scroll bar beside them: it ends where the rows' view ends, or the start of
// a further heading would show above the bar.
void SlipScreen::見出し帯を切る() {
  // The width is measured from the strip's own left edge, which is negative while the rows are
  // shifted. The mask must therefore be renewed after each shift and each resize.
  const int 見える幅 = VScroll商品->x() - Pictureラベル欄->x();
  if (VScroll商品->isHidden() || 見える幅 >= Pictureラベル欄->width())
    Pictureラベル欄->clearMask();
  else
    Pictureラベル欄->setMask(QRegion(0, 0, std::max(0, 見える幅), Pictureラベル欄->height()));
}

// ---------------------------------------------------------------- clears

void SlipScreen::伝票変数の初期化() {
  s_.変数初期化();
  for (QLabel* l : Lbl金額メモ) l->clear();
  商品内訳コメント仮の初期化();
}

void SlipScreen::社氏名枠クリアー() {
  // The date and month are not among the cleared boxes, so in repeated sales the next slip carries
  // on with them.
  for (QLineEdit* e : {Txtかな名, Txt伝票番号, Txt担当者, Txt部門}) e->clear();
  for (QLabel* l : {Lbl社氏名, Lbl住所, Lbl社氏名コード, Lbl電話番号, Lbl客層, Lbl掛率}) l->clear();
}

void SlipScreen::商品入出庫枠_クリアー() {
  // These two hold values per row, so they are emptied together with the boxes; otherwise a new
  // product would meet the last slip's figures.
  分類率_.fill(false);
  品価格_.fill({});
  for (int i = 0; i < 商品行数; ++i) {
    for (QLabel* l : {Lbl商品ID[i], Lbl品種[i], Lbl売単価[i], Lbl前残[i]}) l->clear();
    for (QLineEdit* e : {Txt型式[i], TXT単価[i], Txt入出庫数[i], Txt税抜額[i], Txt税込額[i], Txt課税率[i],
                         Txt商品メモ[i], Txt請求書用品名[i]})
      e->clear();
    背景設定(Lbl商品ID[i], 商品ID地色);
    背景設定(Lbl品種[i], 商品ID地色);
    地色(Txt型式[i], 白);
  }
}

void SlipScreen::金額欄_クリアー() {
  for (int i = 0; i < 支払行数; ++i) {
    // The kind names go as well, so the process's set-up has to run again after this, as both
    // callers do.
    Txt種別名[i]->clear();
    Txt金額欄[i]->clear();
    Txt税金額欄[i]->clear();
    Frame税法[i]->hide();
    Lbl金額メモ[i]->clear();
  }
  for (QLabel* l : {Lbl税抜売価の合計, Lbl税抜き合計, Lbl仕入総額, Lbl差益, Lbl税込の合計, Lbl税込合計, Lbl仕入税総額})
    l->clear();
}

void SlipScreen::摘要文枠クリアー() {
  Txt摘要文->clear();
  Txt摘要文2->clear();
  Frm請求適用文->hide();
}

void SlipScreen::掛残高明細クリアー() {
  for (QLabel* l : {Lbl掛前回まで残, Lbl掛今回分, Lbl掛残合計}) l->clear();
  Frm割賦ワク->hide();
}

// The documents of a new sale as the workstation presets them; the 領収書 box
// is not preset.
void SlipScreen::書類既定値設定() {
  Checkレシート発行->setChecked(int(設定値数値(FUN端末設定値読込み("レシートの発行既定値"))) != 0);
  Check納品書発行->setChecked(int(設定値数値(FUN端末設定値読込み("納品書の発行既定値"))) != 0);
}

void SlipScreen::売上処理の繰返し実行時の初期化() {
  // Everything is emptied before it is set up again. The design follows the label's current text,
  // not the stored setting.
  伝票変数の初期化();
  社氏名枠クリアー();
  商品入出庫枠_クリアー();
  金額欄_クリアー();
  摘要文枠クリアー();
  掛残高明細クリアー();
  if (Lbl商品行数->text() == "２行")
    商品入出庫枠_デザイン2行(現在処理項目);
  else
    商品入出庫枠_デザイン1行(現在処理項目);
  各処理に合せた初期設定(現在処理項目);
  // The next customer starts as a new slip does: with the documents the
  // workstation presets, and no instalment terms of the last sale.
  if (現在処理項目 == "売上") {
    書類既定値設定();
    Check領収書発行->setChecked(false);
  }
  Comクレジット欄入力->hide();
  // The cleared customer code makes this set the walk-in customer again, if the workstation
  // repeats sales and the slip is a new entry.
  顧客と摘要文の1自動挿入();
}

void SlipScreen::連続処理_Click() {
  // Ticking starts a fresh slip and discards what has been typed. Unticking just lowers the flag
  // and keeps the current slip.
  if (Check売上連続処理->isChecked()) {
    売上連続処理FLAG = 1;
    売上処理の繰返し実行時の初期化();
  } else {
    売上連続処理FLAG = 0;
  }
  商品行先頭へ();
}

void SlipScreen::商品行先頭へ() {
  // A box on a window not yet shown counts as not visible, yet Qt remembers the focus set on it
  // for when the window appears. Hence the second condition.
  if (Txt型式[0]->isVisible() || !isVisible()) Txt型式[0]->setFocus();
}

void SlipScreen::種別欄入力終了処理() {
  // A result of 1 means that the totals disagree: the clerk is sent back to the first amount, and
  // the slip does not count as completed.
  if (総額合計不一致チェック() == 1) {
    Txt金額欄[0]->setFocus();
    return;
  }
  // -1 reports an instalment entry among the kinds; its frame and button are then opened and its
  // input started straight away.
  if (Fun割賦仕訳_有無() == -1) {
    Frm割賦ワク->show();
    Comクレジット欄入力->show();
    Comクレジット欄入力_Click();
  }
  // From here on, 取消し確認 asks before the slip is given up.
  s_.入力完了FLAG = 1;
  beep::鳴らす();
  Comキャンセル->setEnabled(true);
  事象::描画処理();
  摘要文1_ON();
  Txt摘要文->setFocus();
  // Puts the cursor behind the text that is already there, so that typing adds to the memo.
  Txt摘要文->setCursorPosition(int(Txt摘要文->text().trimmed().size()));
}

bool SlipScreen::取消し確認() {
  // The question comes only when the slip is completed or cash has been taken; a half-typed slip
  // closes without one. Any answer but Yes keeps the window and moves to the save button.
  if ((s_.入力完了FLAG == 1 || s_.現金受取済み) &&
      MsgBox("保存(記録)終了してませんが\rキャンセルしてよろしいですか", msgbox::vbYesNo + msgbox::vbExclamation,
             "キャンセル") != msgbox::vbYes) {
    Com保存->setFocus();
    return false;
  }
  return true;
}

void SlipScreen::キャンセル() {
  if (!取消し確認()) return;
  // Tells closeEvent that the question has been answered, or the clerk would be asked twice. It is
  // lowered again so that a later close by the window's own box still asks.
  取消し確認済み_ = true;
  close();
  取消し確認済み_ = false;
}

// ---------------------------------------------------------------- window

bool SlipScreen::event(QEvent* e) {
  if (e->type() == QEvent::WindowActivate) {
    // Fills the date only if the day is blank, so coming back from another window does not
    // overwrite a date already typed.
    if (Txt日->text().trimmed().isEmpty()) {
      Txt年->setText(年号年(処理日付));
      Txt月->setText(処理日付.mid(5, 2));
      Txt日->setText(処理日付.mid(8, 2));
      税率日付_ = 画面日付変換();
    }
    // Read again on each activation, so a print setting changed in the meantime takes effect when
    // the clerk returns.
    レシート_領収書_納品書_発行可否判断();
  }
  return QWidget::event(e);
}

void SlipScreen::ドロワーを開く() { ドロワーOPEN::ドロワーを開く(); }

void SlipScreen::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  // A normal window smaller than the slip needs snaps back to that size.
  if (!(windowState() & (Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen))) {
    const int 最小幅 = screen::twipsToPixelsX(12450), 最小高 = screen::twipsToPixelsY(8625);
    if (width() < 最小幅 || height() < 最小高) {
      // The enlarged size brings a resize event of its own, and that one does the layout.
      resize(std::max(width(), 最小幅), std::max(height(), 最小高));
      return;
    }
  }
  const double 幅 = screen::pixelsToTwipsX(width()), 内高 = screen::pixelsToTwipsY(height());
  左上設定(Com電卓, 幅 - 配置値(Com電卓).width() - 100, 0);
  // At heights of about 7500 and below, the vertical layout is left as it stands. Above that the
  // goods frame gets all the extra height: a window height of 9000 gives it 3000, and the one-line
  // rows' view 3000 - 860 - 25 = 2115.
  if (内高 - 7500 > 1) {
    高さ設定(Frame_A, 内高);
    高さ設定(Frm在庫枠, 内高 - 6000);
    const QRectF 帯 = 配置値(Pictureラベル欄);
    高さ設定(Picture商品外側, 配置値(Frm在庫枠).height() - (帯.height() + 帯.top() + 360) - 25);
    const QRectF 窓 = 配置値(Picture商品外側);
    高さ設定(VScroll商品, 窓.height());
    VScroll商品->setMaximum(int(std::max(0.0, 配置値(Picture商品内側).height() - 窓.height())));
    // The bottom part is stacked downwards: frame, horizontal bar, then Frame_B. With a frame 3000
    // high starting at 1560, the bar stands at 4560 and Frame_B at 4800.
    const double 枠下 = 配置値(Frm在庫枠).top() + 配置値(Frm在庫枠).height();
    上端設定(HScroll1, 枠下);
    for (QLabel* l : {Lbl税抜き合計, Lbl税込合計, Lbl在庫合計名}) 上端設定(l, 窓.top() + 窓.height() + 10);
    上端設定(Com商品の検索, 窓.top() + 窓.height() + 40);
    上端設定(Com商品の新規登録, 窓.top() + 窓.height() + 40);
    上端設定(Com品内訳メモ, 窓.top() + 窓.height() + 70);
    上端設定(Frame_B, 枠下 + 配置値(HScroll1).height());
  }
  幅設定(Frame_A, 幅 - 300);
  // Decides whether the rows fit. Two-line rows need 11595 + 240 = 11835, which fits a Frame_A of
  // 12150 in the narrowest window; one-line rows need 16735 and get the horizontal bar.
  const double 必要 = 配置値(VScroll商品).width() + 配置値(Picture商品外側).width();
  if (必要 > 配置値(Frame_A).width()) {
    幅設定(Frm在庫枠, 配置値(Frame_A).width() - 100);
    左上設定(VScroll商品, 配置値(Frm在庫枠).width() - 配置値(VScroll商品).width(), 配置値(VScroll商品).top());
    HScroll1->show();
  } else {
    左上設定(VScroll商品, 配置値(Picture商品外側).width(), 配置値(VScroll商品).top());
    幅設定(Frm在庫枠, 必要);
    幅設定(Frame_A, 必要 + 50);
    HScroll1->hide();
    // Undoes a shift left over from a narrower window, since the clerk can no longer reach the
    // hidden bar.
    HScroll1->setValue(0);
  }
  幅設定(Frame_B, 配置値(Frm在庫枠).width());
  幅設定(HScroll1, 配置値(Frm在庫枠).width());
  // Clear of the frame's right line (two pixels), which would run down its side.
  左上設定(Com行数変更, 配置値(Frm在庫枠).width() - 配置値(Com行数変更).width() - 20 - screen::pixelsToTwipsX(2),
           配置値(Com行数変更).top());
  左上設定(Lbl商品行数, 配置値(Com行数変更).left() - 配置値(Lbl商品行数).width(), 配置値(Lbl商品行数).top());
  const QRectF b = 配置値(Frame_B), k = 配置値(Frame操作ボタン枠);
  左上設定(Frame操作ボタン枠, b.width() - k.width(), b.height() - k.height());
  // Centres the slip, a little to the left; the top is held at 0 so that a tall slip does not
  // slide out of the window.
  左上設定(Frame_A, (幅 - 配置値(Frame_A).width()) / 2 - 100, std::max(0.0, (内高 - 配置値(Frame_A).height()) / 2));
  // Comes last, because the cut depends on where the scroll bar has ended up.
  見出し帯を切る();
}

void SlipScreen::closeEvent(QCloseEvent* e) {
  // The close box is a cancel: a completed slip is not thrown away unasked.
  if (!取消し確認済み_ && !取消し確認()) {
    e->ignore();
    return;
  }
  // Reached only when the close goes ahead. Emptying 現在処理項目 must wait until then, since the open
  // slip depends on it for nearly every decision.
  shell_hooks::入力中メニュー(true);
  フォーム位置保存(this);
  現在処理項目.clear();
  QWidget::closeEvent(e);
}

// ---------------------------------------------------------------- keys and focus

bool SlipScreen::eventFilter(QObject* o, QEvent* e) {
  auto* w = qobject_cast<QWidget*>(o);
  // Events of objects that are not widgets pass through untouched.
  if (!w) return false;
  // the pause after a barcode message takes no input
  if (入力停止_) {
    // Only keys and mouse buttons are swallowed; painting and focus events still go through.
    switch (e->type()) {
      case QEvent::KeyPress:
      case QEvent::KeyRelease:
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonRelease:
      case QEvent::MouseButtonDblClick:
        return true;
      default:
        break;
    }
  }
  switch (e->type()) {
    case QEvent::MouseButtonPress:
      if (w == Txt摘要文 || w == Txt摘要文2) {
        auto* m = static_cast<QLineEdit*>(w);
        // Trailing blanks are removed before the click is passed on, so the cursor cannot land
        // among them.
        m->setText(m->text().trimmed());
        m->setFocus();
        return false;
      }
      return 障害時は処理済み(this, [&] { return 商品欄押下(w, static_cast<QMouseEvent*>(e)); });
    case QEvent::MouseButtonDblClick:
      return 障害時は処理済み(this, [&] { return 種別欄ダブルクリック(w); });
    case QEvent::KeyPress: {
      auto* k = static_cast<QKeyEvent*>(e);
      // The window's keys come before the field's. When w is the window itself, no field key is
      // tried: a key that a field ignored travels up to the window and must not be handled as a
      // field's a second time.
      return 障害時は処理済み(this, [&] { return 窓キー(k) || (w != this && 欄キー(w, k)); });
    }
    case QEvent::FocusIn:
      // Focus events are watched but not swallowed, so the widget still does its own focus
      // handling.
      欄入り(w);
      break;
    case QEvent::FocusOut:
      // Switching to another window or opening a popup does not count as leaving the field.
      // Otherwise a pick list or a menu would set off the leaving steps.
      if (static_cast<QFocusEvent*>(e)->reason() != Qt::ActiveWindowFocusReason &&
          static_cast<QFocusEvent*>(e)->reason() != Qt::PopupFocusReason)
        欄出(w);
      break;
    default:
      break;
  }
  return false;
}

bool SlipScreen::窓キー(QKeyEvent* k) {
  // Combinations are left alone: F4 toggles the delivery note, while Alt+F4 still reaches the
  // system as a close.
  const bool 無修飾 = (k->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)) == 0;
  // Reports the key as used even if the box is hidden, so the key does nothing instead of reaching
  // the field.
  auto 切替 = [](QCheckBox* c) {
    if (c->isVisible()) c->setChecked(!c->isChecked());
    return true;
  };
  switch (k->key()) {
    case Qt::Key_F2:
      return 無修飾 && 切替(Checkレシート発行);
    case Qt::Key_F3:
      return 無修飾 && 切替(Check領収書発行);
    case Qt::Key_F4:
      return 無修飾 && 切替(Check納品書発行);
    case Qt::Key_F10:
      if (現在処理項目 != "売上") return false;
      ドロワーを開く();
      return true;
    default:
      return false;
  }
}

bool SlipScreen::欄キー(QWidget* w, QKeyEvent* k) {
  const int key = k->key();
  // Where the end of the goods leaves a walk-in sale (the memo or the save
  // button), F11 still computes the change.
  if (key == Qt::Key_F11 && 現在処理項目 == "売上" && (w == Com保存 || w == Txt摘要文) &&
      !(k->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier))) {
    つり銭計算();
    return true;
  }
  // An empty result means that the widget is not one of the date boxes; otherwise the value tells
  // whether the key was used up.
  if (const std::optional<bool> 使用 = 日付欄_.キー(w, k)) return *使用;
  const bool Enter = key == Qt::Key_Return || key == Qt::Key_Enter;
  if (w == Txt伝票番号) {
    if (Enter) {
      伝票番号Enter();
      return true;
    }
    // ten characters at most; control keys still pass
    const QString t = k->text();
    // Text with a code of 13 or below, such as Backspace (8), still passes. So does a character
    // typed over a selection, because it replaces text and does not lengthen it.
    if (Txt伝票番号->text().size() >= 10 && !t.isEmpty() && t.at(0).unicode() > 13 &&
        !Txt伝票番号->hasSelectedText())
      return true;
    return false;
  }
  if (w == Txt担当者 || w == Txt部門) {
    if (key == Qt::Key_F9) {
      w == Txt担当者 ? 担当者参照() : 部門参照();
      return true;
    }
    if (Enter) {
      w == Txt担当者 ? 担当者Enter() : 部門Enter();
      return true;
    }
    return false;
  }
  if (w == Txtかな名) {
    if (key == Qt::Key_F9) {
      QString v;
      仕客呼出し(v);
      return true;
    }
    if (key == Qt::Key_F8) {
      新規仕客登録();
      return true;
    }
    if (Enter) {
      QString v = Txtかな名->text().trimmed();
      仕客呼出し(v);
      return true;
    }
    return false;
  }
  // The groups are asked in this order, and the first one to use the key ends the search.
  if (種別欄キー(w, k)) return true;
  if (摘要欄キー(w, k)) return true;
  return 商品欄キー(w, k);
}

void SlipScreen::欄入り(QWidget* w) {
  if (種別欄入り(w)) return;
  if (商品欄入り(w)) return;
  if (日付欄_.入り(w)) return;
  if (w == Txt担当者) {
    Com担当者参照->show();
  } else if (w == Txt部門) {
    Com部門参照->show();
  } else if (w == Txtかな名) {
    // Customers called up by barcode need the input method off, so that the scanned digits arrive
    // as digits. Otherwise the box takes half-width kana.
    const bool 切 = 現在処理項目 == "売上" && FUN設定値読込み("顧客呼出方式") == "バーコード";
    入力モード設定(Txtかな名, 切 ? 入力モード::オフ : 入力モード::半角カナ);
    // Queued, because this filter runs before the box handles the focus itself; a mouse click
    // would also set the cursor afterwards and drop the selection.
    QMetaObject::invokeMethod(Txtかな名, &QLineEdit::selectAll, Qt::QueuedConnection);
    Com仕客参照->show();
    Com新規仕客登録->show();
  }
}

void SlipScreen::欄出(QWidget* w) {
  // While a check is running, its own messages and focus moves also make boxes lose the focus.
  // Those must not start another check.
  if (検証中_) return;
  if (種別欄出(w)) return;
  if (商品欄出(w)) return;
  if (日付欄_.出(w)) {
    // Of the boxes handled there, just the year, month and day can change the date that the tax
    // rate depends on.
    if (w == Txt年 || w == Txt月 || w == Txt日) 日付移動で税率変更();
    return;
  }
  if (w == Txt担当者) {
    Com担当者参照->hide();
  } else if (w == Txt部門) {
    Com部門参照->hide();
  } else if (w == Txtかな名) {
    Com仕客参照->hide();
    // In a sale, leaving the name fills the memo from the customer; it uses the name label as it
    // stands at that moment.
    if (現在処理項目 == "売上") 顧客と摘要文の1自動挿入();
    Com新規仕客登録->hide();
    入力モード設定(Txtかな名, 入力モード::オフ);
  }
}

// ---------------------------------------------------------------- date and month

QString SlipScreen::画面日付() const { return 日付欄_.画面日付(); }

月度選択 SlipScreen::現月度選択() const { return 月度選択(日付欄_.現月度()); }

QString SlipScreen::FUN該当月度算出(const QString& 日付) const { return ::FUN該当月度算出(日付, 現月度選択()); }

void SlipScreen::月度選択設定(月度選択 選択) {
  (選択 == 月度選択::前月 ? Option月度前月 : 選択 == 月度選択::次月 ? Option月度次月 : Option月度当月)->setChecked(true);
  // The mark must be set first, because the computation reads the chosen month back from the three
  // buttons. Callers who want the focus elsewhere have to set it after this method.
  Txt月度->setText(FUN該当月度算出(画面日付()));
  Txt月度->setFocus();
}

QString SlipScreen::処理年月() const { return 日付欄_.処理年月(); }

// ---------------------------------------------------------------- slip number, staff, department

void SlipScreen::伝票番号Enter() {
  // A sale asks for the staff next. Otherwise an empty, enabled party box comes next; a filled
  // one, or the disabled one of an adjustment, leads straight to the goods.
  if (現在処理項目 == "売上")
    Txt担当者->setFocus();
  else if (Txtかな名->isEnabled() && Txtかな名->text().trimmed().isEmpty())
    Txtかな名->setFocus();
  else
    商品行先頭へ();
}

void SlipScreen::担当者Enter() {
  const std::optional<int16_t> id = 名指し欄を読む(Txt担当者, 名指し区分::担当者, [this] { 担当者参照(); });
  // Without an ID the stored one is kept and the focus is not moved here.
  if (!id) return;
  s_.担当者ID = *id;
  if (Txt部門->isVisible())
    Txt部門->setFocus();
  else if (Txtかな名->text().trimmed().isEmpty())
    Txtかな名->setFocus();
  else
    商品行先頭へ();
}

void SlipScreen::区分登録(const QString& 表名) { code_table_entry::登録(表名, this); }

void SlipScreen::担当者参照() {
  // -1 means that no staff member is registered. Yes opens the registration and then the pick list
  // again; any other answer ends the loop with -1 kept.
  for (;;) {
    // The list opens at the lower left corner of the box, converted from screen pixels to twips.
    const QPoint 左上 = screen::pixelsToTwips(Txt担当者->mapToGlobal(QPoint(0, Txt担当者->height())));
    s_.担当者ID = StaffPicker::Fun担当者選択(Txt担当者->text(), 左上);
    if (s_.担当者ID != -1) break;
    if (MsgBox("担当者が登録されてません。\r\r登録・変更フォームにて\r\r担当者を 登録して下さい。\r\r登録をしますか",
               msgbox::vbYesNo) != msgbox::vbYes)
      break;
    区分登録("担当者");
  }
  Txt担当者->setText(FUN担当者名取得(s_.担当者ID));
  if (Txt部門->isVisible())
    Txt部門->setFocus();
  else
    商品行先頭へ();
}

void SlipScreen::部門Enter() {
  const std::optional<int16_t> id = 名指し欄を読む(Txt部門, 名指し区分::部門, [this] { 部門参照(); });
  if (!id) return;
  s_.部門ID = *id;
  if (Txtかな名->text().trimmed().isEmpty())
    Txtかな名->setFocus();
  else
    商品行先頭へ();
}

void SlipScreen::部門参照() {
  for (;;) {
    const QPoint 左上 = screen::pixelsToTwips(Txt部門->mapToGlobal(QPoint(0, Txt部門->height())));
    s_.部門ID = DepartmentPicker::Fun部門選択(Txt部門->text(), 左上);
    if (s_.部門ID != -1) break;
    if (MsgBox("部門が登録されてません。\r\r登録フォームにて\r\r部門を 登録して下さい。\r\r登録をしますか",
               msgbox::vbYesNo) != msgbox::vbYes)
      break;
    区分登録("部門A");
  }
  // -1 leaves the box empty instead of looking up a name for it.
  Txt部門->setText(s_.部門ID == -1 ? QString() : FUN部門名取得(int(s_.部門ID)));
  商品行先頭へ();
}

// ---------------------------------------------------------------- party

void SlipScreen::仕客呼出し(QString& 入力値) {
  const bool 売上 = 現在処理項目 == "売上";
  // The party now in the kana box is resolved before anything changes, to fall back on if the
  // search is cancelled or the input is refused.
  const QString 前 = 売上 ? FUN顧客ID取得(Txtかな名->text()) : FUN仕先ID取得(Txtかな名->text());
  const QString 表 = 売上 ? "MT_顧客台帳" : "MT_仕入先台帳";
  // Exactly 13 characters, all of them digits 0 to 9, are treated as a scanned card and not as a
  // search text.
  bool 数字13 = 入力値.size() == 13;
  for (QChar c : 入力値) 数字13 = 数字13 && c >= '0' && c <= '9';
  if (数字13) {
    if (!売上) {
      MsgBox("バーコード入力は仕入先呼出しには利用出来ません", msgbox::vbOKOnly);
      s_.伝票仕客ID = 前;
    } else {
      // The customer ID is the seventh to twelfth digit: 2000001234565 gives 123456. The caller's
      // string is changed as well.
      入力値 = 入力値.mid(6, 6);
      s_.伝票仕客ID = 入力値;
    }
  } else {
    s_.伝票仕客ID = MasterPicker::fun_MT選択(表, 入力値);
  }
  // The pick list reports a cancel as this text, which must not be taken for an ID.
  if (s_.伝票仕客ID == "キャンセル") {
    s_.伝票仕客ID = 前;
    QApplication::restoreOverrideCursor();
  }
  const QString 月 = 処理年月();
  社氏名読込み表示_売上仕入(s_.伝票仕客ID);
  掛前残高算出表示(s_.伝票仕客ID, 月);
  // An empty name after loading means that no party was found, so the clerk stays in the box.
  if (Txtかな名->text().trimmed().isEmpty()) {
    Txtかな名->setFocus();
  } else {
    商品行先頭へ();
    // The kana box is left for the goods: its memo from the party is due now.
    // After a pick list the slip may get the keyboard back only later, and
    // then the box never sees itself left.
    if (売上) 顧客と摘要文の1自動挿入();
  }
  レシート_領収書_納品書_発行可否判断();
}

void SlipScreen::社氏名読込み表示_売上仕入(const QString& 相手ID) {
  s_.自動摘要文.clear();
  Lbl掛今回分->clear();
  Lbl掛残合計->clear();
  const 社氏名表示内容 r = 社氏名読込み(相手ID);
  s_.自動摘要文 = r.氏名;
  // With signals on, this text would run かな名変更, which clears labels when the name is empty and can
  // raise the barcode warning.
  Txtかな名->blockSignals(true);
  Txtかな名->setText(r.かな名);
  Txtかな名->blockSignals(false);
  Lbl電話番号->setText(r.電話番号);
  Lbl社氏名コード->setText(相手ID);
  Lbl住所->setText(r.住所);
  Lbl社氏名->setText(r.表示名);
  // The party's setting can switch the tax on but does not switch it off, so a tick already there
  // stays.
  if (r.消費税計上) Check消費税計上->setChecked(true);
  客層表示(相手ID);
}

void SlipScreen::掛前残高算出表示(const QString& 相手ID, const QString& 処理年月) {
  Lbl掛前回まで残->setText(掛前残高文字(相手ID, s_.修正仕訳番号, 処理年月));
}

void SlipScreen::客層表示(const QString& 相手ID) {
  const 客層表示内容 r = 客層読込み(相手ID);
  // Without a class for this party the two labels are left as they are.
  if (!r.該当) return;
  Lbl客層->setText(r.客層);
  Lbl掛率->setText(r.掛率);
}

void SlipScreen::売り先をフリー客にセット(QString& 顧客ID) {
  const フリー客表示内容 r = フリー客読込み(顧客ID);
  Txtかな名->blockSignals(true);
  Txtかな名->setText(r.かな名);
  Txtかな名->blockSignals(false);
  Lbl社氏名->setText(r.表示名);
  s_.自動摘要文 = 日時印付き(Lbl社氏名->text());
  Lbl社氏名コード->setText(顧客ID);
  Lbl担当者名->show();
  Txt担当者->show();
  // The workstation's own staff member is filled in only if the box is empty, so a name already
  // typed survives. The department below follows the same rule, with the first department as its
  // default.
  if (Txt担当者->text().trimmed().isEmpty()) {
    s_.担当者ID = 本機担当ID;
    Txt担当者->setText(FUN担当者名取得(int(本機担当ID)));
  }
  if (int(設定値数値(FUN設定値読込み("部門区分利用"))) == 1 && Txt部門->text().trimmed().isEmpty()) {
    s_.部門ID = 先頭部門ID();
    Txt部門->setText(FUN部門名取得(int(s_.部門ID)));
  }
}

void SlipScreen::顧客と摘要文の1自動挿入() {
  // The memo of a slip under correction is not overwritten.
  if (s_.入力モード != "通常入力") return;
  // Without repeated sales the memo takes the customer's name if the setting is 1, and is emptied
  // otherwise. Text typed there before is replaced in both cases.
  if (int(設定値数値(FUN端末設定値読込み("売上処理繰返し"))) != 1) {
    if (FUN設定値読込み("摘要文_仕訳文利用").trimmed() == "1")
      Txt摘要文->setText(Lbl社氏名->text());
    else
      Txt摘要文->clear();
    return;
  }
  // No customer chosen yet means a walk-in sale, so customer 100000 is set before the memo is
  // built from the name label.
  if (Lbl社氏名コード->text().trimmed().isEmpty()) {
    s_.伝票仕客ID = QStringLiteral("100000");
    QString id = s_.伝票仕客ID;
    売り先をフリー客にセット(id);
  }
  s_.自動摘要文 = 日時印付き(Lbl社氏名->text());
  Txt摘要文->setText(s_.自動摘要文);
}

void SlipScreen::かな名変更() {
  const QString t = Txtかな名->text();
  // A name and address must not remain beside an emptied box, as they would belong to a party no
  // longer entered.
  if (t.trimmed().isEmpty()) {
    Lbl社氏名->clear();
    Lbl住所->clear();
  }
  // The 0 key gives ﾜ in kana input, so a 13-digit code beginning with six zeros shows up like
  // this when scanned with the Japanese input mode on.
  if (t.size() == 13 && t.startsWith("ﾜﾜﾜﾜﾜﾜ")) バーコード入力警告();
}

void SlipScreen::バーコード入力警告() {
  MsgBox(現在処理項目 == "売上" ? "バーコード入力の場合は\r\r日本語入力モードを OFFにして下さい"
                                : "バーコード入力は仕入先呼出しには利用出来ません",
         msgbox::vbOKOnly);
  // Emptying the box triggers かな名変更 once more, which then clears the name and address.
  Txtかな名->clear();
}

void SlipScreen::新規仕客登録() {
  const bool 売上 = 現在処理項目 == "売上";
  // A stock adjustment has a fixed party, so there is nobody to register.
  if (!売上 && 現在処理項目 != "仕入") return;
  const QString 既存 = 売上 ? FUN顧客ID取得(Txtかな名->text()) : FUN仕先ID取得(Txtかな名->text());
  const QString 結果 = 売上 ? NewCustomerScreen::新規登録()
                             : SupplierCardScreen::Fun仕先新規登録(QStringLiteral("新規登録"), QStringLiteral("通常時"));
  // An empty result means that nothing was registered; the party that was in the box before is
  // then loaded again.
  s_.伝票仕客ID = 結果.isEmpty() ? 既存 : 結果;
  const QString 月 = 処理年月();
  社氏名読込み表示_売上仕入(s_.伝票仕客ID);
  掛前残高算出表示(s_.伝票仕客ID, 月);
  if (Txtかな名->text().trimmed().isEmpty())
    Txtかな名->setFocus();
  else
    商品行先頭へ();
  レシート_領収書_納品書_発行可否判断();
}
