/*
 * Builds the menu screen as one start page and six task pages stacked in the same window, with one
 * visible at a time. The constructor creates the widgets, applies the settings and then filters
 * the events of its children, so mouse presses and keys are handled here before the controls see
 * them. Keys are looked up in a list kept per page, and most buttons trigger the main window's
 * menu action of a given name. The dates and months shown are written back to program-wide
 * variables such as 処理日付 and 現在処理年月.
 */
#include "shell/ui/menu_screen.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDateTime>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>

#include "books/retained_earnings.h"
#include "books/ui/month_choice_dialog.h"
#include "common/dates.h"
#include "common/globals.h"
#include "common/lookups.h"
#include "common/month_areas.h"
#include "common/settings.h"
#include "common/ui/date_boxes_ui.h"
#include "common/ui/date_entry_dialog.h"
#include "common/ui/screen_place.h"
#include "common/ui/screen_registry.h"
#include "common/ui/wait_window.h"
#include "common/ui/window_placement_ui.h"
#include "counter/cash_drawer.h"
#include "maintenance/ui/backup_screen.h"
#include "platform/beep.h"
#include "platform/msgbox.h"
#include "platform/program_end.h"
#include "platform/screen.h"
#include "platform/ui/control_array.h"
#include "platform/ui/wrap_button.h"
#include "shell/menu_date.h"
#include "shell/ui/main_window.h"

namespace {

// Sizes and positions in this file are written in twips and turned into pixels where a widget is
// placed. Mixing the two units in one expression gives wrong places without any compile error.
int px(double twips) { return screen::twipsToPixelsX(twips); }
int py(double twips) { return screen::twipsToPixelsY(twips); }
double tx(int p) { return screen::pixelsToTwipsX(p); }
double ty(int p) { return screen::pixelsToTwipsY(p); }

// The colour constants hold red in the lowest byte, so 0x80C0FF gives red 0xFF, green 0xC0, blue
// 0x80: an orange, not a light blue.
QColor vb色(unsigned bgr) { return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF); }

// A page's colour reaches the buttons on it that have none of their own.
void 背景色(QWidget* w, const QColor& c) {
  control_array::背景設定(w, c);
  control_array::色設定(w, QPalette::Button, c);
}

bool クライアント() { return 運用形態 == QStringLiteral("クライアント"); }

// The vertical lines of the background: white in the middle band of 3000
// twips, shading to blue towards both sides.
void 背景描画(QPainter& g, double W, double H) {
  // For W = 11500 the centre C is 5750, d is 4250 and S is 0.06. The first line beside the band
  // gets 255 - 3 = 252, and the 86th, at x = 11500, would get -3, which is why the value is held
  // at 0 or above. When d is 0 the fixed value avoids a division by zero. Below 3000 twips neither
  // loop runs and the background stays as filled.
  const double C = W / 2;
  const double d = W - (C + 1500);
  const double S = d == 0 ? 255 : 255 / d;
  auto 線 = [&](double x, int k) {
    const int v = std::max(0, int(255 - 50 * k * S));
    g.setPen(QPen(QColor(v, v, 255), 1));
    g.drawLine(px(x), 0, px(x), py(H));
  };
  // k counts lines outward from the band and must start again at 1 for the left side, or the left
  // half would carry on from the darkest shade of the right.
  int k = 1;
  for (double x = C + 1500; x <= W; x += 50) 線(x, k++);
  k = 1;
  for (double x = C - 1500; x >= 0; x -= 50) 線(x, k++);
}

// The start page covers the whole client area of the screen and would hide the background painted
// there, so it paints the same one itself.
class StartPage : public QWidget {
 public:
  using QWidget::QWidget;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter g(this);
    g.fillRect(rect(), Qt::white);
    背景描画(g, tx(width()), ty(height()));
  }
};

// A screen of the registry, shown the way its button wants it.
struct 開き方 {
  // Callers fill these fields by position: {false, true, true} means not modal, with the wait
  // window, restored when minimised. Changing the order of the fields changes the meaning of those
  // calls without an error.
  bool モーダル = false;
  bool 待機 = false;
  bool 元に戻す = false;  // restore when minimised
};
// Opens a screen by its registry name. A screen that is already showing is reused and only has 手続き
// called on it again, while a modal one is created anew each time. The result is the screen, or
// null after a modal opening.
QWidget* 画面を開く(const QString& 名前, const QString& 手続き, const QStringList& 引数, 開き方 f) {
  if (f.待機) 待機中表示(0, QString());
  QWidget* w = f.モーダル ? nullptr : screen_registry::表示中(名前);
  if (!w) w = screen_registry::作成(名前, 主ウィンドウ());
  if (f.モーダル) {
    // The wait window goes away before the modal screen opens, since closing it afterwards would
    // leave it up while the user works in that screen.
    if (f.待機) 待機終了();
    screen_registry::開く(w, 手続き, 引数, true);
    return nullptr;
  }
  screen_registry::呼出し(w, 手続き, 引数);
  // show() alone leaves a minimised window minimised, so it has to be restored explicitly first.
  if (f.元に戻す && w->isMinimized()) w->showNormal();
  w->show();
  w->raise();
  w->activateWindow();
  if (f.待機) 待機終了();
  return w;
}

// Elements of a control array share the objectName and carry their index.
QWidget* 配列要素(QWidget* 親, const QString& 名前, int index) {
  // findChild would return just the first of the elements sharing a name, so all are searched for
  // the index. A widget without the property counts as index 0, because an unset property converts
  // to 0.
  for (QWidget* w : 親->findChildren<QWidget*>(名前))
    if (w->property("index").toInt() == index) return w;
  return nullptr;
}

// Gives null when there is no main window, so callers test the result before using it.
QAction* 主メニュー項目(const QString& 名前) {
  MainWindow* m = 主ウィンドウ();
  return m ? screen_place::主画面項目(名前, m) : nullptr;
}
void 主メニュー無効(const QString& 名前) {
  if (QAction* a = 主メニュー項目(名前)) a->setEnabled(false);
}

bool 終了確認() {
  if (msgbox::MsgBox(QStringLiteral("終了します"), msgbox::vbYesNo) == msgbox::vbYes) program_end::endProgram();
  return false;
}

}  // namespace

// The date entry and the month choice are called through these static members, so assigning
// another function changes them for all menu screens at once.
MenuScreen::日付入力関数 MenuScreen::日付入力 = DateEntryDialog::fun入力;
MenuScreen::月度選択関数 MenuScreen::月度選択 = MonthChoiceDialog::FUN年度と年月の変更;

// The event filters come last because findChildren finds just the widgets that exist by then. A
// control added after this point would get neither the page keys nor the special mouse presses
// unless the filter is installed on it too.
MenuScreen::MenuScreen(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("メニューFORM"));
  setWindowTitle(QStringLiteral("メニュー"));
  画面作成();
  読込み処理();
  installEventFilter(this);
  for (QWidget* w : findChildren<QWidget*>()) w->installEventFilter(this);
}

// Puts back the menu item text that 読込み処理 changed, so the item offers to show the screen again
// once it is gone. toggle_ is null if the main menu had no such item.
MenuScreen::~MenuScreen() {
  if (toggle_) toggle_->setText(QStringLiteral("メニュー画面を表示する"));
}

// The page passed in becomes the Qt parent and so deletes the button with itself. The object name
// matters beyond looks, because the event handling and the settings code find the button by it.
QPushButton* MenuScreen::ボタン(QWidget* ページ, const QString& 名前, const QString& 表題, const QString& 説明,
                                bool 折返し) {
  auto* b = 折返し ? new 折返し釦(表題, ページ) : new QPushButton(表題, ページ);
  b->setObjectName(名前);
  b->setToolTip(説明);
  背景色(b, vb色(0x80C0FF));
  return b;
}

// Returns null for an unknown name. メニュー画面セット ignores a null page, so a misspelt name leaves the
// current page up instead of failing visibly.
QWidget* MenuScreen::ページ(const QString& 名前) const {
  for (QWidget* p : pages_)
    if (p->objectName() == 名前) return p;
  return nullptr;
}

// The index follows the order in which the task pages are created: 0 is the daily entry, 2 the
// customers, 5 the second settings page. The start page has no such button, and an index out of
// range gives null.
QPushButton* MenuScreen::スタートへ(int index) const {
  return index >= 0 && index < toStart_.size() ? toStart_[index] : nullptr;
}

// Creates the pages before the rows on them, since the later parts fetch their page by name and
// use it unchecked. Other methods look up the controls by the object names given here, mostly
// without a null check, so a name must be changed in all those places together.
void MenuScreen::画面作成() {
  // Start page
  start_ = new StartPage(this);
  start_->setObjectName(QStringLiteral("Frm_スタート"));
  pages_ << start_;
  titles_[start_] = {0, QStringLiteral("スタート")};
  // Still in twips at this point; 初期位置読込み converts it to pixels later.
  startDesign_ = QSize(11380, 7080);
  auto* title = new QLabel(QStringLiteral("総合管理システム"), start_);
  title->setObjectName(QStringLiteral("Lbl総合管理システム"));
  title->setGeometry(px(1500), py(700), px(5600), py(900));
  QFont tf = title->font();
  tf.setPointSizeF(26);
  tf.setBold(true);
  title->setFont(tf);
  auto* logo = new QLabel(QStringLiteral("Sorvane"), start_);
  logo->setObjectName(QStringLiteral("Image1"));
  logo->setAlignment(Qt::AlignCenter);
  logo->setGeometry(px(7470), py(700), px(2640), py(1500));
  QFont lf = logo->font();
  lf.setPointSizeF(22);
  lf.setItalic(true);
  logo->setFont(lf);
  struct 頁ボタン {
    const char* 名;
    const char* 表題;
    const char* 説明;
    int 左, 上, 幅, 高;
  };
  const 頁ボタン 頁[] = {
      {"Com毎日のデーター入力", "毎日のデーター入力", "毎日のデーター入力・入力済みのデーターの修正を　します", 1500, 2475, 2640, 1785},
      {"Com各種帳簿作成", "帳簿を 見る・印刷する", "各種の 帳簿を 見たり 印刷が 出来ます", 4485, 2475, 2640, 1785},
      {"Com仕入先管理", "仕入先の管理", "仕入先の登録・編集や　仕入れ累計を 算出したり 出来ます", 4485, 4560, 2640, 1785},
      {"Com顧客管理", "顧客の管理", "顧客の登録・編集や　各種の条件で抽出し　宛名印刷や 名簿の印刷が 出来ます", 1530, 4560, 2640, 1785},
      {"Com補助処理", "各種の登録・変更", "マスター登録や 勘定科目追加など ふだん あまり使わない 作業を　します", 7470, 2490, 2640, 1785},
      {"Com予定表編集", "予定表", "予定を 編集したり 見たり 出来ます", 7470, 5235, 2640, 405},
      {"Com終了", "終　了", "総合管理システム Sorvaneを 終了します　", 7470, 5820, 2640, 525},
  };
  // Used just for the connections below. Looking up a name that is not in the hash yields a null
  // button, so a spelling mistake shows up when the program runs, not when it is compiled.
  QHash<QString, QPushButton*> pb;
  // startItems_ lists what moves when the window is resized. The key badges are left out because
  // they are placed from their buttons afterwards.
  startItems_ << title << logo;
  for (const auto& b : 頁) {
    auto* w = ボタン(start_, QString::fromUtf8(b.名), QString::fromUtf8(b.表題), QString::fromUtf8(b.説明));
    w->setGeometry(px(b.左), py(b.上), px(b.幅), py(b.高));
    pb[w->objectName()] = w;
    startItems_ << w;
  }
  // The setup button sits inside this frame, so hiding or moving the frame takes the button along.
  auto* back = new QFrame(start_);
  back->setObjectName(QStringLiteral("Frameバック"));
  auto* setup = ボタン(back, QStringLiteral("Com初期設定"), QStringLiteral("導入時の 設定"),
                       QStringLiteral("Sorvaneを 始めて使う時の  設定 と 各データーを 登録します。"));
  setup->resize(px(2640), py(700));
  back->move(px(1500), py(6450));
  startItems_ << back;
  const char* texts[] = {"Sorvaneを 使い始める前の 設定をします。", "導入から 3ヶ月経過すると このボタンは 消えます。",
                         "F1キーを 押すと 画面に応じた 説明が 表示されます"};
  for (int i = 0; i < 3; ++i) {
    auto* l = new QLabel(QString::fromUtf8(texts[i]), start_);
    l->setObjectName(QStringLiteral("Label%1").arg(i + 1));
    l->setGeometry(px(4300), py(6350 + 260 * i), px(5900), py(260));
    startItems_ << l;
  }
  const char* keys[] = {"1", "2", "3", "4", "5", "A", "End"};
  // The order must match the array of button names in 初期画面作成, which puts badge i on button i. The
  // badges refuse the focus so that they do not take it from the real controls.
  for (int i = 0; i < 7; ++i) {
    auto* t = new QLineEdit(QString::fromUtf8(keys[i]), start_);
    t->setObjectName(QStringLiteral("TxtNO"));
    t->setProperty("index", i);
    t->setReadOnly(true);
    t->setFocusPolicy(Qt::NoFocus);
    t->setFixedSize(px(500), py(300));
    QPalette p = t->palette();
    p.setColor(QPalette::Base, vb色(0x80C0FF));
    p.setColor(QPalette::Text, vb色(0x0080FF));
    t->setPalette(p);
    badges_ << t;
  }
  // The task pages do not exist yet when these connections are made. It works because each lambda
  // looks its page up at the moment of the click.
  connect(pb["Com毎日のデーター入力"], &QPushButton::clicked, this, [this] { 毎日データ入力表示(); });
  connect(pb["Com各種帳簿作成"], &QPushButton::clicked, this, [this] { 各種帳簿表示(); });
  connect(pb["Com顧客管理"], &QPushButton::clicked, this, [this] { メニュー画面セット(ページ("Frm_顧客管理")); });
  connect(pb["Com仕入先管理"], &QPushButton::clicked, this, [this] { メニュー画面セット(ページ("Frm_仕入先管理")); });
  connect(pb["Com補助処理"], &QPushButton::clicked, this, [this] { 補助処理表示(); });
  connect(pb["Com予定表編集"], &QPushButton::clicked, this, [this] { メニュー実行("mnu予定表編集"); });
  connect(pb["Com終了"], &QPushButton::clicked, this, [this] { 終了処理(); });
  connect(setup, &QPushButton::clicked, this, [this] { メニュー実行("mnu初期登録"); });
  // The key texts have to be spelled exactly as eventFilter produces them: single capitals and
  // digits, or names such as End, Esc and PgUp.
  keys_[start_] = {{"1", [this] { 毎日データ入力表示(); }},
                   {"2", [this] { 各種帳簿表示(); }},
                   {"3", [this] { メニュー画面セット(ページ("Frm_顧客管理")); }},
                   {"4", [this] { メニュー画面セット(ページ("Frm_仕入先管理")); }},
                   {"5", [this] { 補助処理表示(); }},
                   {"A", [this] { メニュー実行("mnu予定表編集"); }},
                   {"End", [this] { 終了処理(); }}};

  // Task pages
  struct 頁定義 {
    const char* 名;
    const char* 表題;
    unsigned 色;
    int 幅, 高, ヘルプ;
    const char* 題名;
  };
  // Sizes are in twips. The help number and the last text are stored in titles_ and become help_
  // and the window title when the page is shown; the two settings pages share both.
  const 頁定義 頁々[] = {
      {"Frm_毎日データ入力", "毎日のデーター入力", 0xFFFF80, 8655, 6690, 2, "メニュー (毎日のデータ入力)"},
      {"Frm_各種帳簿", "帳簿の閲覧・印刷", 0xC0FFC0, 8655, 6240, 30, "メニュー (帳簿を 見る・印刷する)"},
      {"Frm_顧客管理", "顧客管理", 0xFFFFC0, 8655, 6405, 43, "メニュー (顧客の管理)"},
      {"Frm_仕入先管理", "仕入先管理", 0xFFFFC0, 8655, 6240, 88, "メニュー (仕入先の管理)"},
      {"Frm_各種設定", "各種の登録・変更・削除", 0xFFFFC0, 8655, 6390, 59, "メニュー (各種の登録や変更)"},
      {"Frm_各種設定の2", "各種の登録・変更・削除　の　２", 0xFFFFC0, 8655, 6390, 59, "メニュー (各種の登録や変更)"},
  };
  int index = 0;
  for (const auto& d : 頁々) {
    auto* g = new QGroupBox(QString::fromUtf8(d.表題), this);
    g->setObjectName(QString::fromUtf8(d.名));
    g->resize(px(d.幅), py(d.高));
    背景色(g, vb色(d.色));
    titles_[g] = {d.ヘルプ, QString::fromUtf8(d.題名)};
    pages_ << g;
    auto* s = ボタン(g, QStringLiteral("Comスタートへ"), QStringLiteral("スタート画面へ"));
    s->setProperty("index", index++);
    // Measured from the lower right corner. On the daily page, 8655 by 6690, the button starts at
    // 6155, 6090 and leaves 500 twips to its right and 180 below.
    s->setGeometry(px(d.幅 - 2500), py(d.高 - 600), px(2000), py(420));
    auto* esc = new QLabel(QStringLiteral("ESC"), g);
    esc->setGeometry(px(d.幅 - 3100), py(d.高 - 560), px(550), py(360));
    // On a client this button asks about ending the program instead, since the client does not
    // return to the start page from here.
    connect(s, &QPushButton::clicked, this, [this] {
      if (クライアント()) 終了確認();
      else 開始ページへ();
    });
    toStart_ << s;
    // This assignment starts the page's key list, and the rows are appended to it later, so it has
    // to come before any call of 列 for the page. Going through the button gives Esc the same
    // client branch as a click.
    keys_[g] = {{"Esc", [s] { s->click(); }}};
    g->hide();
  }
  start_->hide();

  // Rows of task buttons: key, button, caption, tool tip, what a click does.
  struct 行定義 {
    QString キー, ラベル名, 名, 表題, 説明;
    std::function<void()> 動作;
  };
  // One column of rows inside 親 (the page or a frame on it), from x, y in
  // twips of 親, 行間 apart; their keys act on page g.
  auto 列 = [this](QWidget* g, QWidget* 親, int x, int y, int 行間, const QList<行定義>& rows) {
    for (int i = 0; i < rows.size(); ++i) {
      const auto& r = rows[i];
      // With 上 = 1800 and a spacing of 570, the third row (i = 2) starts at 2940.
      const int top = y + i * 行間;
      auto* key = new QLabel(r.キー, 親);
      // A row gets an explicit label name where other code must find the key label, as with
      // Label10 or LabelD; otherwise the name is derived from the button.
      key->setObjectName(r.ラベル名.isEmpty() ? "Lblキー_" + r.名 : r.ラベル名);
      QFont f = key->font();
      f.setPointSize(15);
      f.setBold(true);
      key->setFont(f);
      key->setGeometry(px(x), py(top), px(450), py(480));
      // A caption longer than its button goes on two lines.
      auto* b = ボタン(親, r.名, r.表題, r.説明, true);
      b->setGeometry(px(x + 480), py(top), px(3400), py(480));
      connect(b, &QPushButton::clicked, this, r.動作);
      // click() does nothing on a disabled button but does work on a hidden one, so the hidden
      // test is what stops the key of a removed task. The key still counts as known, so there is
      // no beep.
      keys_[g].append({r.キー, [b] {
                         if (!b->isHidden() && b->isEnabled()) b->click();
                       }});
    }
  };
  // Two columns on the page, the first half of the rows on the left.
  auto 並べる = [列](QWidget* g, int 上, const QList<行定義>& rows) {
    // Rounded up, so an odd row goes to the left: 7 rows give 4 and 3, and 13 give 7 and 6.
    const int 行数 = int((rows.size() + 1) / 2);
    列(g, g, 300, 上, 570, rows.mid(0, 行数));
    列(g, g, 4500, 上, 570, rows.mid(行数));
  };
  // A frame grouping buttons; an empty caption draws the line alone.
  auto 枠 = [](QWidget* g, const char* 名, const QString& 表題, int x, int y, int w, int h) {
    auto* f = new QGroupBox(表題, g);
    f->setObjectName(QString::fromUtf8(名));
    f->setGeometry(px(x), py(y), px(w), py(h));
    return f;
  };
  // Rows inside a frame: below its caption, or from its top when it has none.
  constexpr int 枠内上 = 300, 枠内行間 = 540;
  // The 480 is the height of a button in 列. Five rows with a caption need 300 + 4 * 540 + 480 + 80
  // = 3020, and one row without a caption 90 + 480 + 80 = 650. The frames below are placed at
  // fixed positions, so more rows also mean moving those.
  auto 枠高 = [](int 行数, bool 表題) { return (表題 ? 枠内上 : 90) + (行数 - 1) * 枠内行間 + 480 + 80; };
  // Builds the click action for a menu item. The name is copied into the closure and the action is
  // looked up at each click.
  auto 項目 = [this](const char* name) { return [this, n = QString::fromUtf8(name)] { メニュー実行(n); }; };

  // Daily entry: the date frame, the month panel, the vouchers.
  QWidget* daily = ページ("Frm_毎日データ入力");
  auto* date = new QGroupBox(QStringLiteral("日付 ( H = 変更 )"), daily);
  date->setObjectName(QStringLiteral("Frame会計1"));
  date->setGeometry(px(2925), py(195), px(3435), py(870));
  // Each pair is the label for the value and the label for its unit. They are direct children of
  // the date frame, which is how 押下処理 recognises a press on any of them.
  const char* dl[][2] = {{"Lbl年_毎日データ入力", "Label会計年"}, {"Lbl月_毎日データ入力", "Label会計月"},
                         {"Lbl日_毎日データ入力", "Label会計日"}};
  const char* unit[] = {"年", "月", "日"};
  for (int i = 0; i < 3; ++i) {
    auto* v = new QLabel(date);
    v->setObjectName(QString::fromUtf8(dl[i][0]));
    v->setAlignment(Qt::AlignCenter);
    v->setStyleSheet("background: white; color: #ff0000;");
    QFont f = v->font();
    f.setPointSizeF(21.75);
    v->setFont(f);
    v->setGeometry(px(60 + 1120 * i), py(280), px(i == 0 ? 860 : 750), py(500));
    auto* u = new QLabel(QString::fromUtf8(unit[i]), date);
    u->setObjectName(QString::fromUtf8(dl[i][1]));
    u->setGeometry(px(940 + 1120 * i), py(420), px(250), py(300));
  }
  // 読込み処理 hides this panel; a press on the bare page at this spot brings it up (see 押下処理).
  auto* panel = new QGroupBox(QStringLiteral("月度 "), daily);
  panel->setObjectName(QStringLiteral("Frame月度枠"));
  panel->setGeometry(px(675), py(300), px(2085), py(765));
  const char* pl[][2] = {{"Lbl年度", "Label21"}, {"Lbl月度", "Label22"}};
  const char* pu[] = {"年", "月度"};
  for (int i = 0; i < 2; ++i) {
    auto* v = new QLabel(panel);
    v->setObjectName(QString::fromUtf8(pl[i][0]));
    v->setStyleSheet("color: #ff0000;");
    QFont f = v->font();
    f.setPointSizeF(15.75);
    f.setBold(true);
    v->setFont(f);
    v->setGeometry(px(60 + 800 * i), py(280), px(560), py(400));
    auto* u = new QLabel(QString::fromUtf8(pu[i]), panel);
    u->setObjectName(QString::fromUtf8(pl[i][1]));
    u->setGeometry(px(600 + 800 * i), py(380), px(400), py(300));
  }
  // The month arrows have no clicked connection. 押下処理 acts on the mouse press and swallows it, so
  // a connection added here would not fire for a mouse click.
  auto* up3 = new QPushButton(QStringLiteral("▲"), panel);
  up3->setObjectName(QStringLiteral("Com月度UP3"));
  up3->setToolTip(QStringLiteral("PageUpキー = 月度変更"));
  up3->setGeometry(px(1700), py(180), px(330), py(270));
  auto* down3 = new QPushButton(QStringLiteral("▼"), panel);
  down3->setObjectName(QStringLiteral("Com月度DOWN3"));
  down3->setToolTip(QStringLiteral("PageDownキー = 月度変更"));
  down3->setGeometry(px(1700), py(460), px(330), py(270));
  // The ten vouchers in their frame, 1 to 5 on the left; the easy journal
  // and its copy in a frame of their own; the other tasks below.
  auto* 入力枠 = 枠(daily, "Frameデータ入力", QStringLiteral("データ入力"), 150, 1130, 8355, 枠高(5, true));
  列(daily, 入力枠, 150, 枠内上, 枠内行間,
     {{"1", {}, "Com仕入処理", "仕　入", {}, 項目("mnu仕入処理")},
          {"2", {}, "Com売上処理", "売　上", {}, 項目("mnu売上処理")},
          {"3", {}, "Com売掛入金処理", "売掛入金", {}, [this] {
             // The caption of the button is the state: 売掛ボタン切替 swaps it, and the click runs the
             // entry it currently names. Changing the wording means changing it in both places.
             auto* b = findChild<QPushButton*>("Com売掛入金処理");
             メニュー実行(b->text() == "売掛入金" ? "mnu売掛入金処理" : "mnu売掛金へ振替");
           }},
          {"4", {}, "Com買掛金支払", "買掛金支払 相殺", {}, 項目("mnu買掛金支払相殺")},
          {"5", {}, "Com買掛金へ振替", " 買掛金へ振替", {}, 項目("mnu買掛金へ振替")}});
  列(daily, 入力枠, 4350, 枠内上, 枠内行間,
     {{"6", {}, "Com他現金入金", "その他の現金入金", {}, 項目("mnuその他現金入金")},
          {"7", {}, "Com他現金出金", "その他の現金出金", {}, 項目("mnuその他現金出金")},
          {"8", {}, "Com他当座入金", "その他の口座入金", {}, 項目("mnuその他当座入金")},
          {"9", {}, "Com他当座出金", "その他の口座出金", {}, 項目("mnuその他当座出金")},
          {"0", {}, "Comその他振替", "その他の振替", {}, 項目("mnuその他の振替")}});
  auto* 簡単枠 = 枠(daily, "Frame簡単仕訳", QString(), 150, 4210, 8355, 枠高(1, false));
  列(daily, 簡単枠, 150, 90, 0, {{"A", {}, "Com簡単仕訳入力", "簡単仕訳入力", {}, 項目("mnu簡単仕訳入力")}});
  列(daily, 簡単枠, 4350, 90, 0, {{"B", {}, "Com仕訳帳", "過去のデータから複写入力", "過去に登録した仕訳データから複写入力する事が出来ます",
           項目("mnu過去のデータ複写入力")}});
  列(daily, daily, 300, 4920, 540,
     {{"C", {}, "Com仕訳データ修正", "入力済データの訂正・削除", "入力済みデーターの 修正や　確認が 出来ます",
           項目("mnu入力済データー修正")},
          {"D", {}, "Com営業日報", "営業日報", "その日に入力した データの 日報を 出力します", 項目("mnu営業日報")}});
  列(daily, daily, 4500, 4920, 540,
     {{"E", {}, "Com見積書作成", "見積書作成", "見積書を作成したり 既存の見積書を 再表示 出来ます",
           項目("mnu見積書の作成")},
          {"F", {}, "Com仮納品書作成", "仮納品書作成", "仮納品書を作成したり 既存の仮納品書を 再表示 出来ます",
           項目("mnu仮納品積書の作成")}});
  for (const char* n : {"Com簡単仕訳入力", "Com仕訳帳"}) 背景色(findChild<QPushButton*>(n), vb色(0xC0E0FF));
  // The key passes 1, the same value a press of the left mouse button passes.
  keys_[daily].append({"H", [this] { 処理日付変更(1); }});
  keys_[daily].append({"PgUp", [this] { 月度変更("前月"); }});
  keys_[daily].append({"PgDn", [this] { 月度変更("次月"); }});

  // Books
  QWidget* books = ページ("Frm_各種帳簿");
  auto* bf = new QGroupBox(QStringLiteral("月度"), books);
  bf->setObjectName(QStringLiteral("Frame帳簿1"));
  bf->setGeometry(px(2850), py(420), px(3315), py(975));
  背景色(bf, vb色(0xE0FFE0));
  const char* bl[][2] = {{"Lbl年_各種帳簿", "Label帳簿17"}, {"Lbl月_各種帳簿", "Label帳簿19"}};
  const char* bu[] = {"年", "月度"};
  for (int i = 0; i < 2; ++i) {
    auto* v = new QLabel(bf);
    v->setObjectName(QString::fromUtf8(bl[i][0]));
    v->setAlignment(Qt::AlignCenter);
    v->setStyleSheet(i == 0 ? "color: #ff0000; border: 1px solid gray; background: palette(base);" : "");
    QFont f = v->font();
    f.setPointSizeF(i == 0 ? 21.75 : 26.25);
    f.setBold(true);
    v->setFont(f);
    v->setGeometry(px(150 + 1500 * i), py(300), px(1000), py(560));
    auto* u = new QLabel(QString::fromUtf8(bu[i]), bf);
    u->setObjectName(QString::fromUtf8(bl[i][1]));
    u->setGeometry(px(1180 + 1500 * i), py(450), px(500), py(300));
  }
  // As with the arrows of the daily page, the press is handled in 押下処理, which also checks that the
  // arrow is enabled.
  auto* up = new QPushButton(QStringLiteral("▲"), books);
  up->setObjectName(QStringLiteral("Com月度UP"));
  up->setToolTip(QStringLiteral("PageUpキー = 月度変更"));
  up->setGeometry(px(6250), py(470), px(450), py(420));
  auto* down = new QPushButton(QStringLiteral("▼"), books);
  down->setObjectName(QStringLiteral("Com月度DOWN"));
  down->setToolTip(QStringLiteral("PageDownキー = 月度変更"));
  down->setGeometry(px(6250), py(930), px(450), py(420));
  並べる(books, 1800,
         {{"1", {}, "Com請求書", "請求書         売掛金一覧", "請求書　及び　売掛一覧表を　出力します", 項目("mnu請求書売掛一覧")},
          {"2", {}, "Com仕入帳", "仕入れ帳", "各仕入先ごとの　仕入帳を　出力します", 項目("mnu仕入帳")},
          {"3", {}, "Com買掛帳", "買掛帳           買掛金一覧", "各仕入先ごとの買掛金帳　及び　買掛金一覧表を　出力します",
           項目("mnu買掛帳買掛一覧")},
          {"4", {}, "Com商品帳簿", "商品関係帳簿", "在庫集計表・棚卸表・商品出納帳 等を 出力します", 項目("mnu商品関係帳簿")},
          {"A", {}, "Com総勘定元帳", "総勘定元帳", "各勘定科目の元帳を出力します", 項目("mnu総勘定元帳")},
          {"B", {}, "Com決算書", "決算書", "貸借対照表・損益計算表・経費明細票を出力します", 項目("mnu決算書")},
          {"C", {}, "Com売上分析", "売上分析", "売上種類別・商品別・曜日別・部門別など　各種の集計分析を 出力します",
           項目("mnu売上分析")}});
  keys_[books].append({"PgUp", [this] { 帳簿月度移動(true); }});
  keys_[books].append({"PgDn", [this] { 帳簿月度移動(false); }});

  // Customers
  QWidget* cust = ページ("Frm_顧客管理");
  // Left the inquiry and the lists of what customers bought, right what goes
  // out to them; the detailed extraction and the schedule stand alone.
  auto* 問合せ枠 = 枠(cust, "Frame顧客問合せ", QStringLiteral(" 問合せ・登録・修正"), 150, 250, 4130, 枠高(2, true));
  列(cust, 問合せ枠, 150, 枠内上, 枠内行間,
     {{"1", {}, "Com顧客問合せ", "          問　合　せ    　　　　 (問合せ・登録・削除) ",
           "顧客の問合せや登録・削除する事が出来ます", 項目("MNU顧客問合せ")},
      {"2", {}, "Com顧客並替へ", "顧客の並替え", "顧客訪問の順番を設定します", 項目("mnu顧客訪問順の並べ替え")}});
  // Rows whose task opens a screen of the registry directly do not pass through a main menu
  // action, so disabling a menu item has no effect on them.
  auto* 抽出枠 = 枠(cust, "Frame顧客抽出", QStringLiteral("抽出"), 150, 1710, 4130, 枠高(4, true));
  列(cust, 抽出枠, 150, 枠内上, 枠内行間,
     {{"3", {}, "Comお買上集計表", "お買上額　集計", "顧客の お買上累計や ポイント数を　期間を設定して 集計する事が出来ます",
           [] { 画面を開く("顧客_お買上集計表", {}, {}, {false, true, true}); }},
      {"4", {}, "Com購入記録調べ", "購入記録調べ", "顧客の購入記録を見る事が出来ます　(検索表示する事も出来ます)",
           項目("mnu購入記録調べ")},
      {"5", {}, "Comクレジット", "クレジット販売一覧",
           "顧客のクレジット購入記録を見る事が出来ます　(検索表示する事も出来ます)",
           [] { 画面を開く("顧客クレジット", "割賦表示", {"全員"}, {false, true, false}); }},
      {"6", "Lbl顧客7", "Com顧客保有調べ", "顧客保有調べ", {},
           [] { 画面を開く("顧客_保有調べ", {}, {}, {false, true, true}); }}});
  列(cust, cust, 300, 4270, 0, {{"7", {}, "Com顧客抽出", "詳細抽出", "各種の条件を設定し 顧客を 抽出できます。",
           [] { 画面を開く("顧客_抽出", {}, {}, {}); }}});
  auto* 出力枠 = 枠(cust, "Frame顧客データ出力", QStringLiteral("顧客ﾃﾞｰﾀ 出力"), 4400, 250, 4130, 枠高(2, true));
  列(cust, 出力枠, 100, 枠内上, 枠内行間,
     {{"D", {}, "Com抽出済データ表示", "抽出済データの表示・削除", "抽出済みのデータを表示したり、削除したりします",
           [] { 画面を開く("顧客_抽出済みデータ表示印刷", "fun抽出済みデータ表示", {""}, {}); }},
      {"P", {}, "Com宛名印刷", "宛名・葉書・DM　印刷", "宛名印刷や ダイレクトメール印刷をします",
           [] { 画面を開く("顧客_DM印刷", {}, {}, {false, true, false}); }}});
  auto* DM枠 = 枠(cust, "FrameDM編集", QStringLiteral("DM編集"), 4400, 1710, 4130, 枠高(1, true));
  列(cust, DM枠, 100, 枠内上, 0, {{"H", {}, "Com文面選択", "DM文面 作成・編集",
           "文面を新規に作成したり、作成済みの文面の 再編集や 削除が 出来ます",
           [] { 画面を開く("顧客_DM文面データ編集リスト", "文面選択", {}, {true, false, false}); }}});
  // 読込み処理 shows this button and its key label on a client and hides both elsewhere; the key then
  // does nothing, because the button is hidden.
  列(cust, cust, 4500, 2650, 0, {{"A", "Label_Y", "Com予定編集", "予定編集", {}, 項目("mnu予定表編集")}});
  // A plain label that works as a button: 押下処理 opens the calendar when it is pressed.
  auto* cal = new QLabel(QStringLiteral("顧客_訪問カレンダー"), cust);
  cal->setObjectName(QStringLiteral("Lbl顧客_訪問カレンダー"));
  cal->setGeometry(px(300), py(5500), px(2400), py(300));
  auto* staff = new QGroupBox(QStringLiteral("担当者"), cust);
  staff->setObjectName(QStringLiteral("Frame担当者名"));
  staff->setGeometry(px(3000), py(5300), px(2500), py(700));
  auto* staffName = new QLabel(staff);
  staffName->setObjectName(QStringLiteral("Lbl担当者"));
  staffName->setGeometry(px(150), py(280), px(2200), py(350));

  // Suppliers
  QWidget* sup = ページ("Frm_仕入先管理");
  auto* 仕入先枠 = 枠(sup, "Frame仕入先問合せ", QStringLiteral(" 問合せ・登録・修正 "), 150, 400, 4130, 枠高(3, true));
  列(sup, 仕入先枠, 150, 枠内上, 枠内行間,
     {{"1", {}, "Com仕入先新規登録", "新規登録", "新規に仕入先を登録します", 項目("mnu仕入先新登録")},
      {"2", {}, "Com仕入先問合", "仕入先問合せ", "仕入先を呼出して修正・削除する事が出来ます", 項目("mnu仕入先問合せ")},
      {"3", {}, "Com仕入先並替え", "仕入先の並替", "仕入先参照一覧等が 表示された時の 表示順を 設定します",
           項目("MNU仕入先の並替え")}});
  auto* 仕入先出力枠 =
      枠(sup, "Frame仕入先データ出力", QStringLiteral("  仕入先ﾃﾞｰﾀｰ出力    "), 4400, 400, 4130, 枠高(2, true));
  列(sup, 仕入先出力枠, 100, 枠内上, 枠内行間,
     {{"4", {}, "Com仕入先名簿", "仕入先名簿", "全仕入先の　リストを出力出来ます", 項目("mnu仕入先名簿")},
      {"5", {}, "Com仕入累計", "仕入累計一覧表", "各仕入先の 仕入累計を 出力します", 項目("mnu仕入累計表示")}});

  // Settings, first page
  QWidget* set1 = ページ("Frm_各種設定");
  並べる(set1, 400,
         {{"1", {}, "Comデータバックアップ", "ﾃﾞｰﾀ の ﾊﾞｯｸｱｯﾌﾟor復元", "記録された 全てのデーターの 控えを作成 又は 復元します",
           [this] {
             QString a = "選択", b = "通常";
             // The cast gives both branches of the conditional one pointer type; MainWindow and
             // MenuScreen have no conversion between them, so it would not compile without it.
             バックアップor復元(a, b, 主ウィンドウ() ? static_cast<QWidget*>(主ウィンドウ()) : this);
           }},
          {"2", {}, "Comデータ領域の変更", "帳簿データの 置き場所変更", "毎日使う 帳簿データを 置いておくフォルダーを設定します",
           項目("mnuデータ領域変更")},
          {"3", {}, "Com摘要文登録", "摘要文の  登録 変更", "頻繁に使う 摘要コメントを 登録 又は 変更します", 項目("mnu摘要文登録")},
          {"4", {}, "Com担当者名登録", "担当者名の登録 変更", "販売した時の 担当者名を 登録 又は 変更します", 項目("mnu担当者名登録")},
          {"5", {}, "Comm葉書決算書の自社名設定", "自社名情報 設定",
           "葉書 及び 決算書の自社名と　レシートの簡易自社名を 登録します", 項目("MNU葉書_決算書_自社名設定")},
          {"6", {}, "Com請求書社名用紙変更", "請求書の社名欄デザイン",
           "請求書の 自社名欄や 枠の色、下段のメッセージなどを 編集登録します", [this] {
             // The wait window is shown around the action here, since メニュー実行 just triggers the
             // item.
             待機中表示(0, QString());
             メニュー実行("mnu請求書デザイン変更");
             待機終了();
           }},
          {"7", {}, "Com勘定科目追加訂正", "勘定科目の登録 変更", "勘定科目の 登録変更をします", 項目("mnu勘定科目の追加訂正")},
          {"8", {}, "Com環境設定", "環境設定",
           "自店に合った設定を する事で 入力操作を 簡単にしたり　不要な操作を 省いたり出来ます", 項目("MNU環境設定")},
          {"9", {}, "Com印刷設定", "印刷設定", "各　通常の印刷・レシート印刷のプリンターの設定をします", 項目("MNU印刷設定2")},
          {"0", {}, "Com各マスター修正", "各_マスター 登録 変更", "商品分類用マスター・続柄マスターを 登録 又は 変更します",
           項目("mnu各マスターの登録変更")},
          {"A", {}, "Com簡単入力編集", "　　　簡単仕訳入力用　　　データ編集", "簡単仕訳入力用の データを 登録したり 編集が 出来ます",
           [] { 画面を開く("補_仕訳簡単入力", "編集", {}, {}); }},
          {"B", {}, "Com割賦金利表編集", "クレジットの金利表 編集", "クレジットの金利の利率表を 作成登録します",
           項目("mnuクレジット金利表編集")},
          {"C", "Label補助C", "Comバーコードセット", "バーコードラベル作成",
           "インストアコード(自店独自)のバーコードラベルを作成、編集、印刷できます", 項目("MNUバーコードラベル印刷")},
          {"D", "Label補助D", "Comバーコード摘要文登録", "　  バーコードラベル用の     コメント文 登録",
           "インストアコード(自店独自)のバーコードラベルで 使われる摘要文を 登録します", 項目("MNUバーコード用コメント文登録")}});
  auto* next = ボタン(set1, QStringLiteral("Com次ページヘ"), QStringLiteral("次ページ へ"));
  next->setGeometry(px(700), py(5800), px(2000), py(420));
  auto* pd = new QLabel(QStringLiteral("P_Down"), set1);
  // The hint runs from the page's left edge up to its button.
  pd->setGeometry(0, py(5850), px(700), py(300));
  connect(next, &QPushButton::clicked, this, [this] { メニュー画面セット(ページ("Frm_各種設定の2")); });
  keys_[set1].append({"PgDn", [next] { next->click(); }});

  // Settings, second page
  QWidget* set2 = ページ("Frm_各種設定の2");
  並べる(set2, 400,
         {{"1", {}, "Com決算日締日の変更", "決算日・締日の変更", "決算日、締切日を変更する時 設定します", 項目("mnu決算日締め日の変更")},
          {"2", {}, "Comパスワードの設定", "     パスワードの設定        (Sorvane起動用)",
           "帳簿データを 他人に 見られるのを 防止するために 設定します", 項目("mnuパスワード設定")},
          {"3", {}, "Com機器の使用用途と担当者の設定", "     機器の使用用途と        担当者の設定",
           "ネットワークで使用する場合、本部用にするか 営業マン用にするか　そして担当者の設定をします",
           項目("mnu機器使用用途の設定")},
          {"4", "Label10", "Com機器の使用用途のパスワード設定", "     機器の使用用途の        パスワード設定",
           "営業マン用のパソコンの 設定を 勝手に 用途変更出来ないように パスワードを 設定します",
           項目("mnu機器使用用途パスワード設定")},
          {"5", {}, "Com年号の変更", "年号の追加", "年号が変わった時に設定します", 項目("mnu年号の変更")},
          {"6", "Label12", "Com古いデータの削除", "古いデータの削除", "過去の古くなったデータを削除出来ます",
           項目("mnu古いデーター削除")},
          {"7", {}, "Comデータの最適化", "データの最適化",
           "データーベースのサイズが小さくなり 且つ 実行速度の向上に効果があります", 項目("mnuデーターの最適化")},
          {"8", {}, "Com消費税率の変更", "消費税率の登録", "消費税率の設定をします", 項目("mnu消費税率の変更")},
          {"9", {}, "Com多頻度使用科目の登録", "　　　固定科目のセット　　　(毎日のデータ入力時)",
           "毎日のデータ入力で 頻繁に使用する勘定科目を 予めセットして置く事が 出来ます", 項目("mnu多頻度使用科目登録")},
          {"0", {}, "Com販売主力商品設定", "売上集計主力商品設定",
           "売上一覧表にて 商品別集計で 集計するための 対象商品を 決めます", 項目("mnu販売主力商品設定")},
          {"A", {}, "Com仮登録中商品の一覧と修正", "      仮登録中商品の    一覧と修正", "通常はここでのセットは必要有りません",
           項目("mnu仮登商品_の修正")},
          {"B", {}, "Com登録済み商品変更", "登録済み商品の変更・修正", "入出庫の記録状況によっては 変更出来ない部分も 有ります",
           項目("mnu登録済み商品変更")},
          {"C", "LabelD", "Com顧客売価掛率設定", "客層による売価掛率 設定",
           "客層によって売価の掛率を設定する場合の掛率を設定します",
           [] { 画面を開く("設定_売価掛率設定", {}, {}, {true, false, false}); }}});
  // Key 6 beeps on a network data folder; C acts only while LabelD shows.
  for (auto& r : keys_[set2]) {
    // Replaces the action set by 列, which stays silent on a disabled button, so that this key
    // gives an audible refusal.
    if (r.キー == "6")
      r.動作 = [this] {
        auto* b = findChild<QPushButton*>("Com古いデータの削除");
        if (b->isEnabled()) b->click();
        else beep::鳴らす();
      };
    if (r.キー == "C")
      r.動作 = [this] {
        if (!findChild<QLabel*>("LabelD")->isHidden()) findChild<QPushButton*>("Com顧客売価掛率設定")->click();
      };
  }
  // Unlike key C this ignores LabelD: click() also works while the button is hidden, so the
  // shortcut opens the screen with the button out of sight.
  keys_[set2].append({"Shift+F9", [this] { findChild<QPushButton*>("Com顧客売価掛率設定")->click(); }});
  auto* prev = ボタン(set2, QStringLiteral("Com前ページヘ"), QStringLiteral("前ページ へ"));
  prev->setGeometry(px(700), py(5800), px(2000), py(420));
  auto* pu2 = new QLabel(QStringLiteral("P_Up"), set2);
  pu2->setGeometry(px(100), py(5850), px(600), py(300));
  connect(prev, &QPushButton::clicked, this, [this] { メニュー画面セット(ページ("Frm_各種設定")); });
  keys_[set2].append({"PgUp", [prev] { prev->click(); }});
  findChild<QPushButton*>("Com顧客売価掛率設定")->hide();
  findChild<QLabel*>("LabelD")->hide();
}

// Runs once, after the widgets exist. It records the design positions, shows the first page and
// then takes away what the settings or the kind of installation do not allow.
void MenuScreen::読込み処理() {
  findChild<QWidget*>("Frame月度枠")->hide();
  auto* back = findChild<QFrame*>("Frameバック");
  auto* setup = findChild<QPushButton*>("Com初期設定");
  back->resize(setup->size());
  setup->move(0, 0);
  // While ready_ is false, resizeEvent does no layout. The start positions have to be recorded
  // first, and current_ gets its page just below.
  ready_ = false;
  初期位置読込み();
  resize(px(11500), py(7500));
  ready_ = true;
  current_ = start_;
  メニュー画面セット(start_);
  findChild<QLabel*>("Lbl総合管理システム")->setText(QStringLiteral("帳簿システム "));
  毎日データ入力_ToolTipText_設定();

  // Anything but "1" turns the barcode tasks off, including a missing value. The two settings
  // below work the other way round: they remove something just for "0".
  if (FUN設定値読込み("バーコード利用有無") != "1") {
    for (const char* n : {"Label補助C", "Comバーコードセット", "Label補助D", "Comバーコード摘要文登録"})
      findChild<QWidget*>(QString::fromUtf8(n))->setEnabled(false);
    for (const char* n : {"MNUバーコードラベル印刷", "MNUバーコード用コメント文登録", "MNUレシート発行設定"})
      主メニュー無効(QString::fromUtf8(n));
  }
  if (FUN設定値読込み("部門区分利用") == "0") 主メニュー無効("mnu部門登録");
  if (FUN設定値読込み("顧客保有商品欄利用") == "0") {
    findChild<QWidget*>("Com顧客保有調べ")->hide();
    findChild<QWidget*>("Lbl顧客7")->hide();
  }
  // Kept for the destructor, which restores the text.
  toggle_ = 主メニュー項目("SUBmnuメニュー画面表示");
  if (toggle_) toggle_->setText(QStringLiteral("メニュー画面を表示しない"));
  // Tests for a network path written with two leading slashes of either kind. A share mapped to a
  // drive letter, such as Z:, does not count as a network folder here.
  if (データ領域パス.startsWith("\\\\") || データ領域パス.startsWith("//")) {
    for (const char* n : {"Com機器の使用用途のパスワード設定", "Label10", "Com古いデータの削除", "Label12"})
      findChild<QWidget*>(QString::fromUtf8(n))->setEnabled(false);
    主メニュー無効("mnu機器使用用途パスワード設定");
    主メニュー無効("mnu古いデーター削除");
  }
  auto* plan = findChild<QWidget*>("Com予定編集");
  auto* planKey = findChild<QWidget*>("Label_Y");
  auto* staff = findChild<QWidget*>("Frame担当者名");
  auto* staffName = findChild<QLabel*>("Lbl担当者");
  if (!クライアント()) {
    plan->hide();
    planKey->hide();
    staff->hide();
    staffName->clear();
  } else {
    // Index 2 is the customer page, which a client gets as its first page at the end of this
    // branch. Its button ends the program there, so the caption says so.
    toStart_[2]->setText(QStringLiteral("終了"));
    plan->show();
    planKey->show();
    back->hide();
    for (const char* n : {"Label1", "Label2", "Label3"}) findChild<QWidget*>(QString::fromUtf8(n))->hide();
    findChild<QWidget*>("Image1")->show();
    staff->show();
    staffName->setText(FUN担当者名取得(QVariant(本機担当ID)));
    メニュー画面セット(ページ("Frm_顧客管理"));
  }
}

// The same size that 読込み処理 sets; the two should be changed together.
QSize MenuScreen::sizeHint() const { return QSize(px(11500), py(7500)); }

// Placement needs the MDI frame, which exists only once the screen is shown.
void MenuScreen::showEvent(QShowEvent* e) {
  QWidget::showEvent(e);
  // The screen takes key presses before its controls, also while its MDI
  // frame holds the focus (as after the main window's activation).
  if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget())) sub->installEventFilter(this);
  // Placement happens at the first showing, so a later hide and show keeps the place the user
  // chose. The filter above is set again at each showing, which does no harm: Qt keeps a filter
  // object just once per watched object.
  if (placed_) return;
  placed_ = true;
  MainWindow* m = 主ウィンドウ();
  if (!m) return;
  QWidget* frame = qobject_cast<QMdiSubWindow*>(parentWidget()) ? parentWidget() : this;
  const QRectF main = 画面矩形(m);
  // A main window this low has no room for the normal size, so the screen is maximised and the
  // item that resets window places is disabled.
  if (main.height() <= 9000) {
    frame->showMaximized();
    主メニュー無効("MNUフォーム表示を既定値に戻す");
  } else if (!frame->isMaximized()) {
    const QRectF own = 画面矩形(frame);
    // Centred, then shifted 100 left and 400 up. With a main width of 15000 and an own width of
    // 11500 the left edge is 3500 / 2 - 100 = 1650.
    画面矩形設定(frame, {(main.width() - own.width()) / 2 - 100, (main.height() - own.height()) / 2 - 400, own.width(),
                         own.height()});
  }
}

// Must run once: startDesign_ is converted from twips to pixels in place, and a second call would
// convert it again and take moved positions for the design ones.
void MenuScreen::初期位置読込み() {
  startPlaces_.clear();
  for (QWidget* w : startItems_) startPlaces_ << w->pos();
  startDesign_ = QSize(px(startDesign_.width()), py(startDesign_.height()));
}

// Moves each item by half the difference between the present and the design size. A page 200
// pixels wider than designed shifts everything 100 to the right. The recorded positions are the
// base each time, so repeated resizing adds up no rounding errors.
void MenuScreen::初期画面作成() {
  start_->setGeometry(0, 0, width(), height());
  update();
  const QSize now = start_->size();
  for (int i = 0; i < startItems_.size(); ++i)
    startItems_[i]->move(startPlaces_[i].x() - (startDesign_.width() - now.width()) / 2,
                         startPlaces_[i].y() - (startDesign_.height() - now.height()) / 2);
  const char* under[] = {"Com毎日のデーター入力", "Com各種帳簿作成", "Com顧客管理", "Com仕入先管理", "Com補助処理",
                         "Com予定表編集", "Com終了"};
  for (int i = 0; i < 7; ++i) {
    const QWidget* b = findChild<QWidget*>(QString::fromUtf8(under[i]));
    // The drop differs because the buttons do. A badge is 300 high, so 60 fits it into the
    // schedule button of 405 and 150 into the exit button of 525.
    const int dy = i < 5 ? 100 : i == 5 ? 60 : 150;
    badges_[i]->move(b->x() + px(150), b->y() + py(dy));
    badges_[i]->raise();
  }
}

// Visible around the task pages, which are smaller than the window.
void MenuScreen::paintEvent(QPaintEvent*) {
  QPainter g(this);
  g.fillRect(rect(), Qt::white);
  背景描画(g, tx(width()), ty(height()));
}

// Returns early until startPlaces_ is filled, since 初期画面作成 reads an entry for each item. The start
// page is hidden while its items move, and showing current_ again recentres a task page.
void MenuScreen::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  if (!ready_) return;
  const bool startShown = !start_->isHidden();
  if (startShown) start_->hide();
  初期画面作成();
  メニュー画面セット(current_);
  if (startShown) start_->show();
}

// Fills in the tips that the rows of the daily page left empty. The name of the main account is
// put into the two tips for account receipts and payments. Each name listed must exist, as the
// result of the search is used unchecked.
void MenuScreen::毎日データ入力_ToolTipText_設定() {
  const QString N = FUN科目名取得(主力口座科目ID);
  const QList<QPair<const char*, QString>> tips = {
      {"Com仕入処理", "商品を仕入れた時の処理をします"},
      {"Com売上処理", "売上のあった時の処理をします"},
      {"Com売掛入金処理", "売掛金の入金処理をします、値引等もここで処理出来ます (右クリックで「売掛金へ振替」に入替ります)"},
      {"Com買掛金支払", "買掛金の支払 又は  受取リベート等による相殺した時の処理をします"},
      {"Com買掛金へ振替", "商品以外の代金を 商品代金と一緒に支払う時の処理します"},
      {"Com他現金入金", "上の１から５までに当てはまらない 現金の入金を 入力します"},
      {"Com他現金出金", "上の１から５までに当てはまらない 現金の出金を 入力します"},
      {"Com他当座入金", "上の１から７までに当てはまらない " + N + "の入金を 入力します"},
      {"Com他当座出金", "上の１から７までに当てはまらない " + N + "の出金を 入力します"},
      {"Comその他振替", "上の１から９までに当てはまらない 仕訳を 入力します"},
      {"Com簡単仕訳入力", "データ入力の３から０までの　仕訳入力が仕訳例を使って簡単に入力出来ます"}};
  for (const auto& [name, tip] : tips) findChild<QWidget*>(QString::fromUtf8(name))->setToolTip(tip);
}

// The page changes on this screen go through here. Hiding all pages before showing one keeps a
// single page visible, which eventFilter relies on to decide whose keys apply. A null page changes
// nothing.
void MenuScreen::メニュー画面セット(QWidget* ページ) {
  if (!ページ) return;
  for (QWidget* p : pages_) p->hide();
  const auto t = titles_.value(ページ);
  help_ = t.first;
  setWindowTitle(t.second);
  current_ = ページ;
  ページ->show();
  // The start page is left out because it fills the window from the corner.
  if (ページ != start_) ページ->move((width() - ページ->width()) / 2, (height() - ページ->height()) / 2);
}

void MenuScreen::開始ページへ() { メニュー画面セット(start_); }

// 処理日付変更 reads these three texts back and joins them for the date dialog, so the formats used here
// also decide what that dialog receives.
void MenuScreen::日付ラベル表示(const QString& 日付) {
  findChild<QLabel*>("Lbl年_毎日データ入力")->setText(FUN日付変換(日付, "gee", 日付エラー文));
  findChild<QLabel*>("Lbl月_毎日データ入力")->setText(FUN日付変換(日付, "mm", 日付エラー文));
  findChild<QLabel*>("Lbl日_毎日データ入力")->setText(FUN日付変換(日付, "dd", 日付エラー文));
}

void MenuScreen::毎日データ入力表示() {
  メニュー画面セット(ページ("Frm_毎日データ入力"));
  日付ラベル表示(処理日付);
  // The processing month is computed from the date by its own function and not cut out of the date
  // text. The labels are filled at each opening, because 処理日付 may have changed elsewhere in the
  // meantime.
  const QString P = FUN日付の処理年月(処理日付);
  findChild<QLabel*>("Lbl年度")->setText(menu_date::年月の年号年(P));
  findChild<QLabel*>("Lbl月度")->setText(menu_date::年月の月(P));
  const QString N = FUN科目名取得(主力口座科目ID);
  findChild<QPushButton*>("Com他当座入金")->setText("その他 " + N + "へ 入金");
  findChild<QPushButton*>("Com他当座出金")->setText("その他 " + N + "の 出金");
}

void MenuScreen::各種帳簿表示() {
  メニュー画面セット(ページ("Frm_各種帳簿"));
  findChild<QLabel*>("Lbl年_各種帳簿")->setText(menu_date::年月の年号年(現在処理年月));
  findChild<QLabel*>("Lbl月_各種帳簿")->setText(menu_date::年月の月(現在処理年月));
  // A month limit reached on an earlier visit may have left one arrow disabled.
  findChild<QWidget*>("Com月度UP")->setEnabled(true);
  findChild<QWidget*>("Com月度DOWN")->setEnabled(true);
}

// A disabled button sends no click, so on the start page the beep is the answer to key 5.
void MenuScreen::補助処理表示() {
  if (findChild<QWidget*>("Com補助処理")->isEnabled()) メニュー画面セット(ページ("Frm_各種設定"));
  else beep::鳴らす();
}

// Does nothing, without a message, when the main menu has no item of that name.
void MenuScreen::メニュー実行(const QString& 項目名) {
  if (QAction* a = 主メニュー項目(項目名)) a->trigger();
}

// Outside a client the backup screen takes over, told by its second argument that the program is
// closing, and this method returns without ending anything itself. A client is asked, then the
// window state is saved before the end, because nothing after endProgram can be relied on to run.
void MenuScreen::終了処理() {
  if (!クライアント()) {
    QString a = "バックアップ", b = "Sorvane終了";
    バックアップor復元(a, b, 主ウィンドウ() ? static_cast<QWidget*>(主ウィンドウ()) : this);
    return;
  }
  if (msgbox::MsgBox(QStringLiteral("終了しますか?"), msgbox::vbYesNo) != msgbox::vbYes) return;
  if (MainWindow* m = 主ウィンドウ()) m->FORM状態保存();
  program_end::endProgram();
}

// Both arrows are enabled first, since a step back from the latest month makes the other direction
// possible again. At the limit it beeps and disables the up arrow. The caller uses the returned
// month in either case. The daily page and the books page share this, each passing its own arrows.
QString MenuScreen::FUN毎日のデータ入力の前月度(const QString& 表示年月, QPushButton* 上ボタン, QPushButton* 下ボタン) {
  上ボタン->setEnabled(true);
  下ボタン->setEnabled(true);
  const auto r = menu_date::前月度(表示年月);
  if (r.境界) {
    beep::鳴らす();
    上ボタン->setEnabled(false);
  }
  return r.年月;
}

// The mirror of the method above: at the limit the down arrow is the one disabled.
QString MenuScreen::FUN毎日のデータ入力の次月度(const QString& 表示年月, QPushButton* 上ボタン, QPushButton* 下ボタン) {
  上ボタン->setEnabled(true);
  下ボタン->setEnabled(true);
  const auto r = menu_date::次月度(表示年月);
  if (r.境界) {
    beep::鳴らす();
    下ボタン->setEnabled(false);
  }
  return r.年月;
}

// Starts from the month shown in the labels, not from a stored value. Any 区分 other than 前月 moves
// forward. The working date is replaced as well, by the date menu_date gives for the new month.
void MenuScreen::月度変更(const QString& 区分) {
  auto* 年度 = findChild<QLabel*>("Lbl年度");
  auto* 月度 = findChild<QLabel*>("Lbl月度");
  const QString T = 年度->text() + "/" + 月度->text();
  auto* up = findChild<QPushButton*>("Com月度UP3");
  auto* down = findChild<QPushButton*>("Com月度DOWN3");
  const QString M = 区分 == "前月" ? FUN毎日のデータ入力の前月度(T, up, down) : FUN毎日のデータ入力の次月度(T, up, down);
  年度->setText(menu_date::年月の年号年(M));
  月度->setText(menu_date::年月の月(M));
  const QString W = menu_date::月度の処理日付(M);
  日付ラベル表示(W);
  処理日付 = W;
}

// Works like 月度変更 but on the month of the books, 現在処理年月; the working date stays as it is.
void MenuScreen::帳簿月度移動(bool 前) {
  const QString T = findChild<QLabel*>("Lbl年_各種帳簿")->text() + "/" + findChild<QLabel*>("Lbl月_各種帳簿")->text();
  auto* up = findChild<QPushButton*>("Com月度UP");
  auto* down = findChild<QPushButton*>("Com月度DOWN");
  現在処理年月 = 前 ? FUN毎日のデータ入力の前月度(T, up, down) : FUN毎日のデータ入力の次月度(T, up, down);
  findChild<QLabel*>("Lbl年_各種帳簿")->setText(menu_date::年月の年号年(現在処理年月));
  findChild<QLabel*>("Lbl月_各種帳簿")->setText(menu_date::年月の月(現在処理年月));
}

void MenuScreen::帳簿月度選択() {
  auto* f = findChild<QWidget*>("Frame帳簿1");
  // The lower left corner of the frame in screen coordinates, so that the choice opens below it.
  const QPoint g = f->mapToGlobal(QPoint(0, f->height()));
  // The result is stored without a check, so 月度選択 has to return a usable month even if the user
  // chooses nothing.
  現在処理年月 = 月度選択(現在処理年月, tx(g.x()), ty(g.y()));
  findChild<QLabel*>("Lbl年_各種帳簿")->setText(menu_date::年月の年号年(現在処理年月));
  findChild<QLabel*>("Lbl月_各種帳簿")->setText(menu_date::年月の月(現在処理年月));
}

// Asks for a new working date below the date frame. 処理日付 changes just in the last branch, after
// the entry, the conversion and the check have all succeeded; each way out gives the focus to the
// page's start button.
void MenuScreen::処理日付変更(int マウスボタン) {
  auto* f = findChild<QWidget*>("Frame会計1");
  const QPoint g = f->mapToGlobal(QPoint(0, f->height()));
  auto* 年 = findChild<QLabel*>("Lbl年_毎日データ入力");
  auto* 月 = findChild<QLabel*>("Lbl月_毎日データ入力");
  auto* 日 = findChild<QLabel*>("Lbl日_毎日データ入力");
  const QString r = 日付入力("日", 年->text() + 月->text() + 日->text(), tx(g.x()) + 200, ty(g.y()) - 150, マウスボタン);
  if (r == "ER" || r == "キャンセル") {
    toStart_[0]->setFocus();
    return;
  }
  // The new date is shown before it is checked, so the refusal message appears with the rejected
  // date in view. These copies then restore the old one.
  const QString 元[] = {年->text(), 月->text(), 日->text()};
  const QString D = FUN日付変換(r, "yyyy/mm/dd", 日付エラー文);
  if (D == "ER") {
    toStart_[0]->setFocus();
    return;
  }
  日付ラベル表示(D);
  const auto c = menu_date::処理日付点検(D);
  if (c.結果 != menu_date::点検結果::可) {
    beep::鳴らす();
    msgbox::MsgBox(c.文, msgbox::vbOKOnly);
    年->setText(元[0]);
    月->setText(元[1]);
    日->setText(元[2]);
  } else {
    処理日付 = D;
    メニュー日付表示(処理日付);
  }
  toStart_[0]->setFocus();
}

// Swaps the caption between the two entries, and with it what a click or key 3 opens. No other
// variable holds the state.
void MenuScreen::売掛ボタン切替() {
  auto* b = findChild<QPushButton*>("Com売掛入金処理");
  if (b->text() == "売掛入金") {
    b->setText(QStringLiteral("売掛金へ振替"));
    b->setToolTip(QStringLiteral("商品以外の代金を 商品代金と共に 請求する場合に 処理します (右クリックで「売掛入金」に入替ります)"));
  } else {
    b->setText(QStringLiteral("売掛入金"));
    b->setToolTip(QStringLiteral("売掛金の入金は もちろん 値引等もここで処理出来ます (右クリックで「売掛金へ振替」に入替ります)"));
  }
}

// Opens a sale by pressing the normal sale button, so the same checks apply, and then fills it in
// for a walk-in customer. It works from any page, because click() does not need the button to be
// visible.
void MenuScreen::簡単売上() {
  const QString 名 = QStringLiteral("会計_仕入売上処理");
  QWidget* before = screen_registry::表示中(名);
  findChild<QPushButton*>("Com売上処理")->click();
  // Comparing the screen before and after the click is how a refusal is noticed, as the click
  // itself returns nothing.
  QWidget* s = screen_registry::表示中(名);
  // The busy check refused (another entry, or a sale already open): nothing changes.
  if (!s || s == before) return;
  const QString memo = "フリー客 : " + QDateTime::currentDateTime().toString("MM/dd hh:mm");
  const bool receipt = 設定値数値(FUN端末設定値読込み("レシート印刷有無")) == 1;
  screen_registry::呼出し(s, "売り先をフリー客にセット", {"100000"});
  if (auto* t = s->findChild<QLineEdit*>("Txt摘要文")) t->setText(memo);
  if (QWidget* m = 配列要素(s, "Txt型式", 0)) m->setFocus();
  // The box is ticked when the terminal setting is 1; otherwise it keeps the state the sale screen
  // gave it.
  if (receipt)
    if (auto* c = s->findChild<QCheckBox*>("Checkレシート発行")) c->setChecked(true);
}

void MenuScreen::キー処理(QWidget* ページ, const QString& キー, bool shift) {
  // Pressing Shift switches the receivable button; the key pressed with it
  // then opens the entry the button shows (Shift + 3: the other entry).
  if (キー == "Shift") {
    if (ページ->objectName() == "Frm_毎日データ入力") 売掛ボタン切替();
    return;
  }
  const QString 探す = (キー == "F9" && shift && ページ->objectName() == "Frm_各種設定の2") ? "Shift+F9" : キー;
  // value() returns a copy of the list that lives for the whole loop, so an action is free to
  // change pages. The first matching entry wins, and a key without an entry beeps.
  for (const 行& r : keys_.value(ページ))
    if (r.キー == 探す) {
      r.動作();
      return;
    }
  beep::鳴らす();
}

// Handles presses with a special meaning. Returning true swallows the press, so the button's
// normal click does not follow; false lets it through. The order matters: Shift with the right
// button on the daily entry button reaches the Shift case before the popup menus.
bool MenuScreen::押下処理(QObject* o, QMouseEvent* m) {
  const QString n = o->objectName();
  const bool shift = m->modifiers() & Qt::ShiftModifier;
  const bool right = m->button() == Qt::RightButton;
  if (n == "Com毎日のデーター入力" && shift) {
    beep::鳴らす();
    if (msgbox::MsgBox(QStringLiteral("１２ヶ月以上 前の月度の データの編集を 可能にします"),
                       msgbox::vbOKCancel | msgbox::vbExclamation) == msgbox::vbOK) {
      // 100000 months is over 8000 years, in effect no limit. Answering with anything but OK sets
      // the normal 12 months again, so the same gesture also turns the permission off.
      編集可能月数 = 100000;
      msgbox::MsgBox(QStringLiteral("１２ヶ月以上 前の月度の データの変更が 可能になりました"), msgbox::vbOKOnly);
    } else {
      編集可能月数 = 12;
    }
    return true;
  }
  static const QHash<QString, QString> popups = {{"Com毎日のデーター入力", "mnu毎日のデーター入力"},
                                                 {"Com各種帳簿作成", "mnu各種の帳簿作成"},
                                                 {"Com顧客管理", "mnu顧客管理"},
                                                 {"Com仕入先管理", "mnu仕入先管理"},
                                                 {"Com補助処理", "mnu各種の登録変更削除"}};
  if (right && popups.contains(n)) {
    QMenu* menu = nullptr;
    if (MainWindow* w = 主ウィンドウ()) {
      // The name may belong to the menu itself or to the action that carries it, so both are
      // tried. The press is swallowed even when neither is found.
      menu = w->findChild<QMenu*>(popups[n]);
      if (!menu)
        if (QAction* a = w->findChild<QAction*>(popups[n])) menu = a->menu();
    }
    if (menu) menu->popup(m->globalPosition().toPoint());
    return true;
  }
  // Brings back the setup frame where it was hidden, as on a client, and lifts the month limit
  // without asking.
  if (n == "Image1" && shift) {
    findChild<QWidget*>("Frameバック")->show();
    編集可能月数 = 100000;
    return true;
  }
  if (n == "Com売掛入金処理" && right) {
    売掛ボタン切替();
    return true;
  }
  if (n == "Com決算書" && shift) {
    const QString M = FUN最初処理年月();
    // Takes the first four and the last two characters, so 202404 and 2024/04 both give 2024/04.
    const QString q = FUN日付変換(M.left(4) + "/" + M.right(2), "g ee年 mm月", 日付エラー文) +
                      "度 以降の 先期繰越金の 整理をします\r\rよろしいですか";
    if (msgbox::MsgBox(q, msgbox::vbYesNo) == msgbox::vbYes) {
      繰越利益へ振替処理(M, "", "表示");
      msgbox::MsgBox(QStringLiteral("終了"), msgbox::vbOKOnly);
    }
    return true;
  }
  if (n == "Com終了" && right && shift) {
    if (msgbox::MsgBox(QStringLiteral("バージョンを初期化します"), msgbox::vbYesNo | msgbox::vbInformation) ==
        msgbox::vbYes) {
      // The stored number has to be written before the program ends, because the message promises
      // the data upgrade for the next start.
      設定値書込み("バージョンNO", "12.0.0");
      msgbox::MsgBox(QStringLiteral("次回 起動時に データのバージョンアップが 行なわれます"), msgbox::vbOKOnly);
      program_end::endProgram();
    }
    return true;
  }
  // The date frame and its labels: the working date.
  QWidget* w = qobject_cast<QWidget*>(o);
  auto* dateFrame = findChild<QWidget*>("Frame会計1");
  if (w && (w == dateFrame || w->parentWidget() == dateFrame)) {
    // Left is 1, right 2 and any other button 4; the value is handed on to the date dialog.
    const int b = m->button() == Qt::LeftButton ? 1 : right ? 2 : 4;
    処理日付変更(b);
    return true;
  }
  auto* daily = ページ("Frm_毎日データ入力");
  if (w == daily) {
    const double x = tx(int(m->position().x())), y = ty(int(m->position().y()));
    // The area, in twips of the page, lies roughly where the hidden month panel is. While the
    // panel is hidden the press lands on the page itself. It is passed on afterwards, since
    // showing the panel replaces no other action.
    if (x > 700 && x < 2800 && y > 400 && y < 1000) findChild<QWidget*>("Frame月度枠")->show();
    return false;
  }
  if (n == "Com月度UP3" || n == "Com月度DOWN3") {
    if (!findChild<QWidget*>("Frame月度枠")->isHidden()) 月度変更(n == "Com月度UP3" ? "前月" : "次月");
    return true;
  }
  if (n == "Com月度UP" || n == "Com月度DOWN") {
    // An event filter sees the press even on a disabled widget, so the arrow at its limit has to
    // be tested here.
    if (w->isEnabled()) 帳簿月度移動(n == "Com月度UP");
    return true;
  }
  auto* bookFrame = findChild<QWidget*>("Frame帳簿1");
  if (w && (w == bookFrame || w->parentWidget() == bookFrame) && m->button() == Qt::LeftButton) {
    帳簿月度選択();
    return true;
  }
  if (n == "Lbl顧客_訪問カレンダー") {
    画面を開く("顧客_訪問カレンダー", {}, {}, {});
    return true;
  }
  return false;
}

// Sees the events of the screen, its children and the MDI frame. A key that has a code is
// swallowed even if the page has no use for it, so a focused control does not act on it as well.
bool MenuScreen::eventFilter(QObject* o, QEvent* e) {
  // Of the MDI frame only the keys are the screen's.
  if (o == parentWidget() && e->type() != QEvent::KeyPress) return QWidget::eventFilter(o, e);
  if (e->type() == QEvent::MouseButtonPress) return 押下処理(o, static_cast<QMouseEvent*>(e));
  if (e->type() != QEvent::KeyPress) return QWidget::eventFilter(o, e);
  auto* k = static_cast<QKeyEvent*>(e);
  const int key = k->key();
  const bool shift = k->modifiers() & Qt::ShiftModifier;
  QString code;
  // The Qt values of these keys equal the character codes of the digits and capitals, so a small a
  // also arrives as A.
  if ((key >= Qt::Key_0 && key <= Qt::Key_9) || (key >= Qt::Key_A && key <= Qt::Key_Z)) code = QChar(key);
  else if (key == Qt::Key_F9) code = "F9";
  else if (key == Qt::Key_Shift) code = "Shift";
  else if (key == Qt::Key_PageUp) code = "PgUp";
  else if (key == Qt::Key_PageDown) code = "PgDn";
  else if (key == Qt::Key_End) code = "End";
  else if (key == Qt::Key_Escape) code = "Esc";
  if (!code.isEmpty()) {
    for (QWidget* p : pages_)
      if (!p->isHidden()) {
        キー処理(p, code, shift);
        // Leaving the loop is essential, as the action may have shown a later page: key 1 on the
        // start page opens the daily page, and going on would apply the same 1 there and open the
        // purchase entry.
        break;
      }
    return true;
  }
  if (key == Qt::Key_F10) {
    ドロワーOPEN::ドロワーを開く();
    return true;
  }
  if (key == Qt::Key_F11) {
    簡単売上();
    return true;
  }
  // Help, Caps Lock and the input method keys pass without a beep.
  static const QList<int> 素通し = {Qt::Key_F1, Qt::Key_CapsLock, Qt::Key_Kanji, Qt::Key_Henkan, Qt::Key_Muhenkan,
                                   Qt::Key_Zenkaku_Hankaku, Qt::Key_Hiragana_Katakana, Qt::Key_Eisu_toggle};
  // An unused key travels from the focused control up through its parents, and this filter sees
  // the same event object at each of them. Remembering it limits the beep to one. The pointer is
  // just compared, not followed, so it may outlive the event. Keys such as Tab beep but still
  // reach the control.
  if (!素通し.contains(key) && e != lastBeep_) {
    lastBeep_ = e;
    beep::鳴らす();
  }
  return false;
}
