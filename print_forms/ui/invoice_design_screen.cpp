/*
 * Builds the dialog in which the invoice's frame colours, item font, foot comments, addressee
 * position and name block are set, with a live sample of the sheet above the editing panel. The
 * controls hold the working values: the load fills them, each change redraws the sample from them,
 * and 保存 writes them back. The sheet itself is painted through a canvas into an image, while the
 * addressee box and the three comment strips are child labels on top of it, so that they can be
 * dragged. Mouse, Enter and focus handling for these widgets runs through one event filter.
 * Positions are kept in twips and turned into pixels only when a widget is placed.
 */
#include "print_forms/ui/invoice_design_screen.h"

#include <QComboBox>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <cmath>

#include "common/dates.h"
#include "common/globals.h"
#include "common/month_lists.h"
#include "common/settings.h"
#include "common/ui/fault_notice.h"
#include "common/ui/screen_place.h"
#include "common/ui/screen_registry.h"
#include "common/ui/window_placement_ui.h"
#include "common/ui/input_mode.h"
#include "name_block/name_block_drawing.h"
#include "name_block/ui/name_block_widgets.h"
#include "platform/beep.h"
#include "platform/colour.h"
#include "platform/format.h"
#include "platform/msgbox.h"
#include "platform/printing.h"
#include "platform/screen.h"
#include "platform/ui/control_array.h"

using namespace 請求書デザイン;
using printing::行末;
using printing::線種;

namespace {

// 15 twips make one pixel, rounded to the nearest: the sheet's 10395 twips become 693 pixels.
// Rounding loses the fraction, so positions are kept in twips and not read back from widgets.
int px(double twips) { return int(std::lround(twips / 15.0)); }
double tw(double pixels) { return pixels * 15.0; }
QString 色(int r, int g, int b) { return QStringLiteral("rgb(%1,%2,%3)").arg(r).arg(g).arg(b); }
QString 一桁(double v) { return vb::Format(v, QStringLiteral("#,##0.0")); }

// A point x on the sheet lies at x + 原点 inside Picture1. Placing a label therefore adds 原点, and a
// mouse position has it subtracted before it is compared with sheet coordinates.
constexpr double 原点 = 200;  // the sheet's corner is (-200, -200)
constexpr double 見本幅 = 10395, 見本高 = 7245;
constexpr double 宛名幅 = 3210, 宛名高 = 1395;
const QString 明朝 = QStringLiteral("ＭＳ 明朝");

// The strips on the sample and the text measuring share this one font; a change here has to serve
// both.
QFont 帯書体() {
  printing::描画書式 f;
  f.フォント名 = 明朝;
  f.フォントサイズ = 9;
  return f.フォント();
}

}  // namespace

// Builds the widgets, connects them, then loads the settings and draws the first sample. The event
// filter is installed only after the load, and 読込み中_ is cleared after that, so filling the fields
// does not set off the handlers meant for the user's input.
InvoiceDesignScreen::InvoiceDesignScreen(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("設定_請求書デザイン"));
  setWindowTitle(QStringLiteral("請求書の枠線カラー_社名欄の設定"));
  setProperty("HelpContextID", 145);
  setModal(true);
  setStyleSheet(QStringLiteral("InvoiceDesignScreen{background:") + 色(192, 255, 192) + ";}");
  setAttribute(Qt::WA_StyledBackground);
  // Qt holds back the resize event of a hidden widget until it is shown, so resizeEvent first runs
  // when the panel and the sheet exist.
  resize(px(12135), px(11610));
  // Takes twips, like the layout figures below; only this step turns them into pixels.
  auto 置 = [](QWidget* w, double l, double t, double wd, double h) { w->setGeometry(px(l), px(t), px(wd), px(h)); };
  // Hands the pointer back with its own type, so naming can wrap the new expression. The names
  // also serve the style sheet selectors below.
  auto 名 = [](auto* w, const char* n) {
    w->setObjectName(QString::fromUtf8(n));
    return w;
  };
  auto ラベル = [&](const QString& 文, QWidget* p, double l, double t, double w, double h) {
    auto* x = new QLabel(文, p);
    置(x, l, t, w, h);
    return x;
  };
  auto ボタン = [&](const char* n, const QString& 題, QWidget* p, double l, double t, double w, double h,
                    const QString& 説明 = {}) {
    auto* b = 名(new QPushButton(題, p), n);
    // Push buttons in a QDialog are auto-default, and Enter would press one of them; here Enter
    // moves between the entry fields.
    b->setAutoDefault(false);
    置(b, l, t, w, h);
    control_array::背景設定(b, QColor(255, 192, 128));
    if (!説明.isEmpty()) b->setToolTip(説明);
    return b;
  };

  Picture外側 = 名(new QFrame(this), "Picture外側");
  // The selector names the object so that the colour stays on this frame and is not inherited by
  // the labels inside it.
  Picture外側->setStyleSheet("QFrame#Picture外側{background:" + 色(255, 255, 224) + ";}");
  置(Picture外側, 45, -15, 10470, 7470);
  Picture1 = 名(new QLabel(Picture外側), "Picture1");
  Picture1->setStyleSheet("background:white;");
  Picture1->setFont(QFont(QStringLiteral("ＭＳ ゴシック"), 9));
  置(Picture1, 15, -15, 見本幅, 見本高);
  // A child of Picture1, as are the strips below: they scroll with the sheet and are placed
  // relative to its corner.
  Picture顧客名欄 = 名(new QLabel(Picture1), "Picture顧客名欄");
  Picture顧客名欄->setStyleSheet("background:" + 色(224, 255, 255) + ";");
  Picture顧客名欄->setToolTip(QStringLiteral("マウスで移動できます"));
  Picture顧客名欄->resize(px(宛名幅), px(宛名高));
  for (int n = 0; n < 3; ++n) {
    auto* s = 名(new QLabel(Picture1), "Picture下段コメント");
    s->setProperty("Index", n);
    s->setFont(帯書体());
    s->setStyleSheet("background:" + 色(255, 255, 224) + ";");
    // Only a starting place. 請求書フッターメッセージ sets both coordinates again at every redraw, from the
    // field and the row height.
    置(s, 450 + 原点, 5745 + 300 * n + 原点, 9840, 270);
    Picture下段コメント[size_t(n)] = s;
  }
  VScroll1 = 名(new QScrollBar(Qt::Vertical, this), "VScroll1");
  VScroll1->setSingleStep(1);
  Com保存 = ボタン("Com保存", QStringLiteral("保存"), this, 10680, 855, 1155, 390);
  Comキャンセル = ボタン("Comキャンセル", QStringLiteral("キャンセル"), this, 10680, 1590, 1155, 390);

  Picture2 = 名(new QFrame(this), "Picture2");
  Picture2->setStyleSheet("QFrame#Picture2{background:" + 色(192, 255, 192) + ";}");
  置(Picture2, 0, 11610 - 4020, 12115, 4020);
  auto 切替 = [&](const char* n, const QString& 題, double l, double w, const QString& 説明) {
    QPushButton* b = ボタン(n, 題, Picture2, l, 135, w, 330, 説明);
    b->setCheckable(true);
    // Exclusive among the checkable buttons of the same parent, so checking one mode from code
    // also releases the other two.
    b->setAutoExclusive(true);
    return b;
  };
  Option枠カラー編集 = 切替("Option枠カラー編集", QStringLiteral("枠と固定文字の編集"), 4275, 1830,
                           QStringLiteral("枠の太さと色、項目枠内の色、項目文字の色、固定文字の色等を 設定出来ます"));
  Option宛名表示位置 = 切替("Option宛名表示位置", QStringLiteral("宛名表示位置の編集"), 6075, 1995,
                           QStringLiteral("顧客の 宛名印刷する位置や 請求書の 閉め日等を 設定出来ます"));
  Option下段コメント編集 = 切替("Option下段コメント編集", QStringLiteral("下段コメントの編集"), 8040, 1755,
                               QStringLiteral("請求書の 下段に 入れる 口座番号等の メッセージを 設定出来ます"));
  Com自社名欄の編集 = ボタン("Com自社名欄の編集", QStringLiteral("自社名欄の編集"), Picture2, 9795, 135, 1965, 330);

  // Colour mode.
  Frameカラー設定 = 名(new QFrame(Picture2), "Frameカラー設定");
  Frameカラー設定->setStyleSheet("QFrame#Frameカラー設定{background:" + 色(224, 255, 224) + ";}");
  置(Frameカラー設定, 195, 375, 11650, 3400);
  auto* 案内 = ラベル(QStringLiteral("色の設定は 着色ボックスをクリックすると ダイアログボックスが表示されて 希望の 色を "
                                   "設定できます"),
                     Frameカラー設定, 300, 120, 11000, 240);
  案内->setStyleSheet("color:blue;");
  ラベル(QStringLiteral("枠線の太さ"), Frameカラー設定, 300, 600, 1500, 240);
  Combo1 = 名(new QComboBox(Frameカラー設定), "Combo1");
  置(Combo1, 1800, 560, 1800, 300);
  const char* 色名[] = {"金額部枠の色", "項目枠内の色", "項目文字の色", "固定文字の色"};
  const char* 箱名[] = {"Picture枠", "Picture項目枠内", "Picture項目文字色", "Picture固定文字色"};
  // Filled in the order of 色名 and 箱名; the four members taken from it below rely on that order.
  std::array<ColourSwatch*, 4> 箱{};
  for (int i = 0; i < 4; ++i) {
    // A couple of pixels right of the boxes before them, not run into them.
    ラベル(QString::fromUtf8(色名[i]), Frameカラー設定, 3630, 600 + 420 * i, 1185, 240);
    箱[size_t(i)] = 名(new ColourSwatch(Frameカラー設定), 箱名[i]);
    置(箱[size_t(i)], 4815, 580 + 420 * i, 2430, 270);
  }
  Picture枠 = 箱[0];
  Picture項目枠内 = 箱[1];
  Picture項目文字色 = 箱[2];
  Picture固定文字色 = 箱[3];
  ラベル(QStringLiteral("項目の書体"), Frameカラー設定, 300, 1020, 1500, 240);
  Combo項目フォント名 = 名(new QComboBox(Frameカラー設定), "Combo項目フォント名");
  置(Combo項目フォント名, 1800, 980, 1800, 300);
  Comモノクロ標準 = ボタン("Comモノクロ標準", QStringLiteral("モノクロの標準"), Frameカラー設定, 8400, 600, 2000, 390);
  Comカラー標準 = ボタン("Comカラー標準", QStringLiteral("カラーの標準"), Frameカラー設定, 8400, 1200, 2000, 390);

  // Foot-comment mode.
  Frame下段コメント = 名(new QGroupBox(QStringLiteral("請求書の下段コメントの編集"), Picture2), "Frame下段コメント");
  ラベル(QStringLiteral("請求書下段のコメント文 入力ボックス"), Frame下段コメント, 255, 360, 5000, 240);
  ラベル(QStringLiteral("↓ ここに　コメントを　入力します"), Frame下段コメント, 255, 690, 5000, 240)
      ->setStyleSheet("color:red;");
  ラベル(QStringLiteral("位置"), Frame下段コメント, 10200, 690, 585, 240);
  ラベル(QStringLiteral("色"), Frame下段コメント, 10830, 690, 645, 240);
  for (int n = 0; n < 3; ++n) {
    const double t = 1020 + 412.5 * n;
    auto* e = 名(new QLineEdit(Frame下段コメント), "Text下段コメント");
    e->setProperty("Index", n);
    e->setFont(QFont(明朝, 9));
    置(e, 255, t, コメント域幅, 330);
    auto* x = 名(new QLineEdit(Frame下段コメント), "Text下段_X");
    x->setProperty("Index", n);
    置(x, 10200, t, 585, 330);
    auto* c = 名(new ColourSwatch(Frame下段コメント), "Picture下段コメント色");
    c->setProperty("Index", n);
    置(c, 10830, t, 645, 330);
    Text下段コメント[size_t(n)] = e;
    Text下段_X[size_t(n)] = x;
    Picture下段コメント色[size_t(n)] = c;
  }

  // Addressee mode.
  Frame宛名表示位置 = 名(new QGroupBox(QStringLiteral("宛名表示位置の編集"), Picture2), "Frame宛名表示位置");
  auto* 用紙 = 名(new QGroupBox(QStringLiteral("宛名余白設定"), Frame宛名表示位置), "Frame用紙設定");
  置(用紙, 300, 400, 4200, 1500);
  ラベル(QStringLiteral("宛名欄上下位置"), 用紙, 200, 400, 1800, 240);
  Txt宛名位置_Y = 名(new QLineEdit(用紙), "Txt宛名位置_Y");
  Txt宛名位置_Y->setToolTip(QStringLiteral("顧客宛名 印刷場所を 設定します (上からの余白)"));
  置(Txt宛名位置_Y, 2100, 360, 1000, 330);
  ラベル(QStringLiteral("宛名欄左右位置"), 用紙, 200, 900, 1800, 240);
  Txt宛名位置_X = 名(new QLineEdit(用紙), "Txt宛名位置_X");
  Txt宛名位置_X->setToolTip(QStringLiteral("顧客宛名 印刷場所を 設定します (左からの余白)"));
  置(Txt宛名位置_X, 2100, 860, 1000, 330);
  for (QLineEdit* e : {Txt宛名位置_Y, Txt宛名位置_X}) 入力モード設定(e, 入力モード::オフ);

  // 面_ draws and 先_ keeps the result as a page image. 見本描画 tells the screen from a printout by
  // comparing its canvas with 面_, so the screen sample has to go through this one.
  先_ = std::make_shared<printing::プレビュー出力先>(QSizeF(見本幅, 見本高));
  面_ = std::make_unique<printing::キャンバス>(先_);

  connect(Com保存, &QPushButton::clicked, this, [this] { 障害表示(this, [&] { 保存(); }); });
  connect(Comキャンセル, &QPushButton::clicked, this, [this] { reject(); });
  connect(Option枠カラー編集, &QPushButton::clicked, this, [this] { 枠カラー編集(); });
  connect(Option宛名表示位置, &QPushButton::clicked, this, [this] { 宛名表示位置編集(); });
  connect(Option下段コメント編集, &QPushButton::clicked, this, [this] { 下段コメント編集(); });
  connect(Com自社名欄の編集, &QPushButton::clicked, this, [this] { 障害表示(this, [&] { 自社名欄の編集(); }); });
  connect(Comモノクロ標準, &QPushButton::clicked, this, [this] { 障害表示(this, [&] { 標準色(false); }); });
  connect(Comカラー標準, &QPushButton::clicked, this, [this] { 障害表示(this, [&] { 標準色(true); }); });
  for (ColourSwatch* b : {Picture枠, Picture項目枠内, Picture項目文字色, Picture固定文字色, Picture下段コメント色[0],
                          Picture下段コメント色[1], Picture下段コメント色[2]})
    connect(b, &ColourSwatch::clicked, this, [this, b] { 障害表示(this, [&] { 色選択(b); }); });
  auto 一覧選択 = [this](QComboBox* c) {
    // activated comes only from a choice made by the user, not from setCurrentIndex, so loading
    // the settings causes no redraw here.
    connect(c, qOverload<int>(&QComboBox::activated), this, [this, c] {
      try {
        if (c == Combo項目フォント名) c->setFont(QFont(c->currentText()));
        請求書見本表示(120, 180);
        Com保存->setFocus();
      } catch (...) {
        // the sample is drawn again at the next change
      }
    });
  };
  一覧選択(Combo1);
  一覧選択(Combo項目フォント名);
  // The scroll bar counts in twips: a value of 870 moves the sheet up by 58 pixels.
  connect(VScroll1, &QScrollBar::valueChanged, this, [this](int v) { Picture1->move(Picture1->x(), px(-v)); });

  // Load.
  const bool 読めた = 障害表示(this, [&] {
    // The window size comes first, then the sheet's frame, and the scroll bar after it because it
    // stands at that frame's right edge.
    窓配置();
    Picture外側->setGeometry(0, 0, Picture外側->width(), Picture1->height());
    Picture1->move(0, 0);
    VScroll1->setGeometry(Picture外側->width(), 0, px(150), Picture外側->height());
    Picture2->move(0, Picture2->y());
    ロゴ_コントロール配列作成();
    // The lists have to be filled before the settings are read, since the read selects entries by
    // searching for their text.
    書体と太さの一覧作成();
    // The three editing frames share one place in the panel; the mode handlers show one and hide
    // the other two.
    Frame下段コメント->setGeometry(Frameカラー設定->geometry());
    Frame宛名表示位置->setGeometry(Frameカラー設定->geometry());
    // The mode buttons reach into the frames' top: they stay in front.
    for (QWidget* w : {static_cast<QWidget*>(Option枠カラー編集), static_cast<QWidget*>(Option宛名表示位置),
                       static_cast<QWidget*>(Option下段コメント編集), static_cast<QWidget*>(Com自社名欄の編集)})
      w->raise();
    // Set before the reads below, as reading the comments already draws the sample with this font.
    見本基本フォント名 = 明朝;
    見本基本文字サイズ = 9;
    各枠色_書体_太さ_読込み();
    請求書下段コメントデーター読込み();
    用紙サイズ_請求日_読込み();
    請求書見本表示(120, 180);
    for (int n = 0; n < 3; ++n) Picture下段コメント[size_t(n)]->setVisible(!Text下段コメント[size_t(n)]->text().isEmpty());
    // The read above only fills the two margin fields; this turns them into the box position.
    顧客名欄場所設定(設定値数値(Txt宛名位置_Y->text()), 設定値数値(Txt宛名位置_X->text()));
    // The addressee box goes above the strips, so that it can still be grabbed where they overlap.
    Picture顧客名欄->raise();
    Option枠カラー編集->setChecked(true);
    枠カラー編集();
  });
  for (QWidget* w : findChildren<QWidget*>()) w->installEventFilter(this);
  // Placing the box during the load does not count as a change; 保存 writes the position only after
  // the user has moved it.
  宛名変更_ = false;
  読込み中_ = false;
  // A reject() inside the constructor would be lost, as the dialog is not running yet. Queued, it
  // closes the window once the event loop turns.
  if (!読めた) QMetaObject::invokeMethod(this, [this] { reject(); }, Qt::QueuedConnection);
}

InvoiceDesignScreen::~InvoiceDesignScreen() = default;

// Sizes the window to hold the panel and, if there is room, the whole sheet, then centres it on
// the main window and pushes it back inside the work area. A maximised window leaves early and
// gets neither a minimum height nor a position.
void InvoiceDesignScreen::窓配置() {
  const QSize 画面 = screen::大きさ();
  if (画面.height() <= 9000) {
    setWindowState(Qt::WindowMaximized);
    return;
  }
  // Measured against the desktop less its panels, with the frame the window
  // will wear: the main window's, as the window manager adds one only when
  // it maps this window.
  QWidget* 親 = screen_place::主画面();
  const QMargins 枠 = screen_place::主画面の枠();
  // On the main window's monitor, less its panels.
  const QRect 域 = 主の作業領域();
  // The panel's 268 pixels and the sheet's 483 make 751. On a lower work area the window is cut to
  // fit, and the missing part of the sheet is reached by scrolling.
  int h = Picture2->height() + Picture1->height();
  h = std::min(h, 域.height() - 枠.top() - 枠.bottom());
  resize(Picture2->width(), h);
  if (!親) return;
  const QRect m = 親->frameGeometry();
  const int fw = width() + 枠.left() + 枠.right(), fh = height() + 枠.top() + 枠.bottom();
  int x = m.x() + (m.width() - fw) / 2, y = m.y() + (m.height() - fh) / 2 + screen::twipsToPixelsY(200);
  // QRect::bottom() is the last row inside the rectangle, hence the + 1. A window that would run
  // over the lower edge is lifted by a further 300 twips.
  if (y + fh > 域.bottom() + 1) y = 域.bottom() + 1 - fh - screen::twipsToPixelsY(300);
  // Applied after the lower edge, so that in a tight area the top of the window wins and the title
  // bar stays reachable. The left edge wins in the same way below.
  y = std::max(y, 域.top());
  if (x + fw > 域.right() + 1) x = 域.right() + 1 - fw;
  x = std::max(x, 域.left());
  move(x, y);
  // The frame guessed from the main window's may be thinner than the one the
  // window manager gives this window (a maximised main window wears less):
  // once the real frame is known, however late, the window is made as low
  // as it needs, never lower than its panel, and kept inside.
  setMinimumHeight(Picture2->height());
  screen_place::机上に合わせた(this);
  screen_place::表示時に作業領域内へ(this);
}

// Keeps the panel at the bottom and gives the rest to the sheet. With an inner height of 693
// pixels the panel starts at 425, the sheet's frame is 425 high, and the scroll range is (483 -
// 425) * 15 = 870 twips.
void InvoiceDesignScreen::resizeEvent(QResizeEvent*) {
  const int 内高 = height();
  // With no row left for the sheet, the window is set to the panel's height and the layout stays
  // as it was. If it already has that height, the resize changes nothing and raises no new event,
  // so this does not loop.
  if (内高 - Picture2->height() < 1) {
    resize(width(), Picture2->height());
    return;
  }
  Picture2->move(Picture2->x(), 内高 - Picture2->height());
  // The sheet's frame ends where the panel begins, not under it: the sheet
  // scrolls inside it.
  const int 高 = std::max(1, std::min(Picture2->y(), Picture1->height()));
  Picture外側->resize(Picture外側->width(), 高);
  VScroll1->resize(VScroll1->width(), 高);
  // 高 is at most the sheet's height, so the range cannot turn negative. When the window grows, the
  // smaller range also pulls the value down, and valueChanged moves the sheet with it.
  VScroll1->setRange(0, int(std::lround(tw(Picture1->height() - 高))));
  VScroll1->setPageStep(std::max(1, int(tw(VScroll1->height()))));
  VScroll1->raise();
  Com保存->raise();
  Comキャンセル->raise();
}

void InvoiceDesignScreen::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_F1) return;  // help opens through the shell's key handling
  // Escape goes this way too, and QDialog answers it by rejecting, which leaves the settings
  // unsaved.
  QDialog::keyPressEvent(e);
}

// ---- lists and fonts

void InvoiceDesignScreen::書体と太さの一覧作成() {
  // The Windows faces the layouts name are drawn in substitutes; they lead the list.
  QStringList 書体{明朝, QStringLiteral("ＭＳ Ｐ明朝"), QStringLiteral("ＭＳ ゴシック"), QStringLiteral("ＭＳ Ｐゴシック")};
  // Names beginning with @ are the faces for vertical writing and are left out; the contains test
  // keeps the leading four from appearing twice.
  for (const QString& f : QFontDatabase::families())
    if (!f.startsWith(u'@') && FUN日本語フォントチェック(f) == 1 && !書体.contains(f)) 書体 << f;
  Combo項目フォント名->addItems(書体);
  // This choice remains in force when the saved font is not found in the list.
  Combo項目フォント名->setCurrentIndex(Combo項目フォント名->findText(明朝));
  // The entries are the converter's own texts for 1 to 6. Reading finds the saved thickness by the
  // same text and writing converts it back, so the wording must come from this function alone.
  for (int i = 1; i <= 6; ++i) Combo1->addItem(FUN線の太さ文字に変換(i));
}

// The namespace has to be spelled out: the bare name would find this member first and call itself.
// The same holds for the load and write members below that share a name with a function there.
void InvoiceDesignScreen::フォントの有無点検(QString& フォント名) { 請求書デザイン::フォントの有無点検(フォント名); }

// ---- load and write

void InvoiceDesignScreen::各枠色_書体_太さ_読込み() {
  const 枠設定 v = 請求書デザイン::各枠色_書体_太さ_読込み();
  Combo1->setCurrentIndex(Combo1->findText(FUN線の太さ文字に変換(v.太さ)));
  Picture枠->色設定(v.枠色);
  Picture項目枠内->色設定(v.項目枠内色);
  Picture項目文字色->色設定(v.項目文字色);
  QString f = v.項目フォント名;
  // The check takes its argument by reference, so it has to run before the list is searched for
  // the name.
  フォントの有無点検(f);
  if (const int i = Combo項目フォント名->findText(f); i >= 0) Combo項目フォント名->setCurrentIndex(i);
  Picture固定文字色->色設定(v.固定文字色);
}

void InvoiceDesignScreen::各枠色_書体_太さ_書き込み() {
  枠設定 v;
  v.太さ = FUN線の太さ数字に変換(Combo1->currentText());
  v.枠色 = Picture枠->色();
  v.項目枠内色 = Picture項目枠内->色();
  v.項目文字色 = Picture項目文字色->色();
  v.項目フォント名 = Combo項目フォント名->currentText();
  v.固定文字色 = Picture固定文字色->色();
  請求書デザイン::各枠色_書体_太さ_書き込み(v);
}

// All three lines are filled before the first is placed, because each redraw goes over all three
// strips.
void InvoiceDesignScreen::請求書下段コメントデーター読込み() {
  const コメント設定 v = 請求書デザイン::請求書下段コメントデーター読込み();
  for (size_t n = 0; n < 3; ++n) {
    Text下段コメント[n]->setText(v.文[n]);
    Text下段_X[n]->setText(v.位置[n]);
    Picture下段コメント色[n]->色設定(v.色[n]);
  }
  for (int n = 0; n < 3; ++n) {
    帯置く(n);
    下段コメント横位置範囲はみ出し修正(n);
    請求書見本表示(120, 180);
  }
}

void InvoiceDesignScreen::請求書下段コメントデーター書込み() {
  コメント設定 v;
  for (size_t n = 0; n < 3; ++n) {
    v.文[n] = Text下段コメント[n]->text();
    v.位置[n] = Text下段_X[n]->text();
    v.色[n] = Picture下段コメント色[n]->色();
  }
  // The fields are taken as they stand. 保存 runs the text check on each line first, so that its
  // corrections are in what is written.
  請求書デザイン::請求書下段コメントデーター書込み(v);
}

double InvoiceDesignScreen::帯文字幅(const QString& 文) const {
  return QFontMetricsF(帯書体()).horizontalAdvance(文);
}

void InvoiceDesignScreen::帯置く(int n) {
  QLabel* s = Picture下段コメント[size_t(n)];
  const QString t = Text下段コメント[size_t(n)]->text();
  s->setText(t);
  s->resize(std::max(1, px(帯文字幅(t))), s->height());
  s->move(px(帯左_[size_t(n)] + 原点), s->y());
}

// The helper gives back the left edge for the strip and the text for the field together. Both are
// applied, so the strip and the number shown agree after an entry out of range.
void InvoiceDesignScreen::下段コメント横位置範囲はみ出し修正(int n) {
  const 横位置 r = 請求書デザイン::下段コメント横位置範囲はみ出し修正(Text下段_X[size_t(n)]->text(),
                                                                   帯文字幅(Text下段コメント[size_t(n)]->text()));
  帯左_[size_t(n)] = r.左;
  Picture下段コメント[size_t(n)]->move(px(r.左 + 原点), Picture下段コメント[size_t(n)]->y());
  Text下段_X[size_t(n)]->setText(r.位置);
}

void InvoiceDesignScreen::下段文字列幅点検修正(int n) {
  const QString t = 請求書デザイン::下段文字列幅点検修正(Text下段コメント[size_t(n)]->text(), 帯左_[size_t(n)],
                                                         [this](const QString& s) { return 帯文字幅(s); });
  // setText would reset the cursor and the undo history, so it is left out when the text is
  // unchanged.
  if (t != Text下段コメント[size_t(n)]->text()) Text下段コメント[size_t(n)]->setText(t);
}

void InvoiceDesignScreen::宛名置く() { Picture顧客名欄->move(px(箱左_ + 原点), px(箱上_ + 原点)); }

// Takes the top margin first, then the left one, both as field values, and keeps the box corner in
// sheet twips. 余白表示 is the way back, from the box to the fields.
void InvoiceDesignScreen::顧客名欄場所設定(double 上, double 左) {
  箱上_ = 余白から箱上(上);
  箱左_ = 余白から箱左(左);
  宛名置く();
}

void InvoiceDesignScreen::用紙サイズ_請求日_読込み() {
  Txt宛名位置_Y->setText(上余白表示(設定値数値(FUN設定値読込み(QStringLiteral("請求書客名欄TOP")))));
  Txt宛名位置_X->setText(左余白表示(設定値数値(FUN設定値読込み(QStringLiteral("請求書客名欄LEFT")))));
}

// Saves the box corner itself and not the field texts, which are only its display.
void InvoiceDesignScreen::請求書宛名位置保存() { 請求書デザイン::請求書宛名位置保存(箱上_, 箱左_); }

// ---- the sample

void InvoiceDesignScreen::請求書見本表示(double c, double r) {
  見本描画(*面_, c, r);
  Picture1->setPixmap(QPixmap::fromImage(先_->ページ(1)));
  請求書フッターメッセージ(r);
  宛名欄描画();
}

// The sheet as painted, without the comment strips and the addressee box, which are separate
// labels on the screen.
QImage InvoiceDesignScreen::見本画像() const { return 先_->ページ(1); }

void InvoiceDesignScreen::宛名欄描画() {
  QImage 画(QSize(Picture顧客名欄->width(), Picture顧客名欄->height()), QImage::Format_RGB32);
  画.fill(colour::fromVb(224 + 256 * 255 + 65536 * 255));
  auto 先 = std::make_shared<printing::プレビュー出力先>(QSizeF(宛名幅, 宛名高));
  printing::キャンバス p(先);
  // Colours here are numbers with red in the lowest byte, then green, then blue: red 224, green
  // 255 and blue 255 give 16777184, the label's own background.
  p.BackColor = 224 + 256 * 255 + 65536 * 255;
  p.Cls();
  p.FontName = 見本基本フォント名;
  p.FontSize = 見本基本文字サイズ;
  const double r = 180;
  p.CurrentX = 0;
  p.CurrentY = 0;
  p.Print(QStringLiteral("〒 123-4567"));
  p.CurrentX = 0;
  p.CurrentY = 2 * r;
  p.Print(QStringLiteral("東京都中央区見本町 1-2-3"));
  p.CurrentX = 0;
  p.CurrentY = 3 * r;
  p.Print(QString());
  p.CurrentX = 0;
  p.CurrentY = 6 * r;
  p.FontSize = 16;
  p.Print(QStringLiteral("見本 太郎  様"));
  p.FontSize = 見本基本文字サイズ;
  Picture顧客名欄->setPixmap(QPixmap::fromImage(先->ページ(1)));
}

// Paints the sample from the present state of the controls, either on 面_ or on a canvas handed in
// for a printout. The steps set font, colour and position as they need them and put the base
// values back for the next one.
void InvoiceDesignScreen::見本描画(printing::キャンバス& p, double c, double r) {
  const int w = FUN線の太さ数字に変換(Combo1->currentText());
  const int 枠色 = Picture枠->色(), 枠内色 = Picture項目枠内->色(), 文字色 = Picture項目文字色->色(),
            固定色 = Picture固定文字色->色();
  const QString 項目書体 = Combo項目フォント名->currentText();
  // Only the screen canvas is used again and again and has to be cleared; another canvas is left
  // as the caller prepared it.
  if (&p == 面_.get()) p.Cls();
  p.ScaleLeft = -原点;
  p.ScaleTop = -原点;
  p.FontName = 見本基本フォント名;
  p.FontSize = 見本基本文字サイズ;
  p.ForeColor = 0;
  // 1. the dotted edge of the sheet
  p.DrawWidth = 1;
  // The dotted edge ends at 9895 across and 6845 down. Dashes are 30 twips long with gaps of 30,
  // and the min stops the last one at the edge: the dash starting at 6840 ends at 6845, not at
  // 6870.
  const double 右 = 見本幅 - 500, 下 = 見本高 - 400;
  for (double x = 0; x < 右; x += 60) {
    p.Line(x, 0, std::min(x + 30, 右), 0, 0);
    p.Line(x, 下, std::min(x + 30, 右), 下, 0);
  }
  for (double y = 0; y < 下; y += 60) {
    p.Line(0, y, 0, std::min(y + 30, 下), 0);
    p.Line(右, y, 右, std::min(y + 30, 下), 0);
  }
  // 2. the title
  p.FontBold = true;
  p.FontSize = 18;
  p.ForeColor = 固定色;
  p.CurrentX = 54 * c;
  p.CurrentY = 0.5 * r;
  p.Print(QStringLiteral("請   求   書"), 行末::継続);
  p.FontBold = false;
  p.FontSize = 見本基本文字サイズ;
  p.ForeColor = 0;
  // 4. the shop's name block
  自社名欄::自社名欄印刷(自社名欄::請求書デザイン画面名, p, 自社名欄::印字先::画面, 1.0, 2.8, 46.5, c, r);
  // Set again so that the lines below do not depend on the font and colour the name block leaves
  // behind.
  p.FontName = 見本基本フォント名;
  p.ForeColor = 0;
  // 5. today's month
  const QString 今日 = QDate::currentDate().toString(QStringLiteral("yyyy/MM/dd"));
  p.FontSize = 11.5;
  p.CurrentX = c;
  p.CurrentY = 14 * r;
  p.Print(FUN日付変換(今日, QStringLiteral("ggg ee 年 mm 月"), 日付エラー文), 行末::継続);
  // 6. the hint
  p.DrawWidth = 1;
  p.FontSize = 8.5;
  p.ForeColor = 5263615;
  p.CurrentX = 18 * c;
  p.CurrentY = 14 * r;
  p.Print(QStringLiteral("宛名位置はマウスで移動させ設定出来ます"), 行末::継続);
  p.ForeColor = 0;
  p.FontSize = 見本基本文字サイズ;
  // 7. frames
  枠作成(p, c, r, w, 枠色, 枠内色, 文字色, 項目書体);
  // 8. the amount billed, each text centred between the box's rules: at 16
  // rows a 13-point face of our fonts runs into the rule under it.
  auto 箱中 = [&] { return 15.5 * r + (2 * r - p.TextHeight()) / 2; };
  // Size and face have to be set before 箱中() is called, as it measures with the current font. The
  // box runs from 2790 to 3150 twips; a text height of 260 gives 2790 + (360 - 260) / 2 = 2840.
  p.FontSize = 13;
  p.FontName = 項目書体;
  p.ForeColor = 文字色;
  p.CurrentX = 3 * c;
  p.CurrentY = 箱中();
  p.Print(QStringLiteral("ご請求額"), 行末::継続);
  p.FontName = 見本基本フォント名;
  p.ForeColor = 0;
  p.CurrentX = 22 * c;
  p.CurrentY = 箱中();
  // The inner format makes the digits, the outer one pads them on the left to twelve characters:
  // 83,500 gets six blanks. In a fixed-width face this lines the amounts up on the right.
  p.Print(vb::Format(vb::Format(83500, QStringLiteral("#,###")), QStringLiteral("@@@@@@@@@@@@")), 行末::継続);
  p.CurrentX = 42 * c;
  p.CurrentY = 箱中();
  p.Print(QStringLiteral("円"), 行末::継続);
  // 9.
  p.FontSize = 10;
  p.ForeColor = 固定色;
  p.CurrentX = 49 * c;
  p.CurrentY = 15.4 * r;
  p.Print(QStringLiteral("下記の通りご請求申し上げます。"), 行末::継続);
  p.ForeColor = 0;
  p.FontSize = 見本基本文字サイズ;
  // 10. the sample lines
  auto 額 = [&](double v, double x, double y) {
    p.CurrentX = x;
    p.CurrentY = y;
    // The 0 at the end of the number format makes a zero amount print as 0, which the paid-off
    // balance below needs; with #,### it would come out empty.
    p.Print(vb::Format(vb::Format(v, QStringLiteral("#,##0")), QStringLiteral("@@@@@@@@@@@")), 行末::継続);
  };
  auto 文 = [&](const QString& s, double x, double y) {
    p.CurrentX = x;
    p.CurrentY = y;
    p.Print(s, 行末::継続);
  };
  const QString 年月 = FUN日付変換(今日, QStringLiteral("ee mm"), 日付エラー文);
  文(QStringLiteral("前月残額"), 11 * c, 20 * r);
  額(45000, 70 * c, 20 * r);
  p.DrawWidth = int(std::lround(FUN_LINE線太さ調整(出力面::画面, w, 2)));
  p.Line(0, 21.5 * r, 82 * c, 21.5 * r, 枠色);
  // The dates stand under their heading, clear of the table's left rule.
  文(年月 + QStringLiteral(" 08"), c, 22 * r);
  文(QStringLiteral("現金入金"), 11 * c, 22 * r);
  額(45000, 59 * c, 22 * r);
  額(0, 70 * c, 22 * r);
  p.DrawWidth = int(std::lround(FUN_LINE線太さ調整(出力面::画面, w, 2)));
  p.Line(0, 23.5 * r, 82 * c, 23.5 * r, 枠色);
  文(年月 + QStringLiteral(" 12"), c, 24 * r);
  文(QStringLiteral("見本商品 ABC-100"), 11 * c, 24 * r);
  // The x positions follow the column limits in 枠作成: 47, 59 and 70 belong to the columns starting
  // at 46, 59 and 71. The amounts are fixed samples, and nothing is added up here.
  額(123500, 47 * c, 24 * r);
  額(123500, 70 * c, 24 * r);
  // 11.
  見本合計欄表示(p, c, r, 項目書体, 文字色, QStringLiteral("@@@@@@@@@@@"));
}

// Draws the amount box and the table frame. Fills come before the rules that cross them, and the
// heavy outline comes last; another order would paint over lines already drawn. The texts of the
// table are printed by the caller afterwards for the same reason.
void InvoiceDesignScreen::枠作成(printing::キャンバス& p, double c, double r, int 太さ, int 枠色, int 枠内色, int 文字色,
                                 const QString& フォント名) {
  auto 筆 = [&](double k) { p.DrawWidth = int(std::lround(FUN_LINE線太さ調整(出力面::画面, 太さ, k))); };
  // The mark below is printed to the right of the dotted edge, at 10080 against 9895, and the
  // caller's print position is then restored.
  const double x0 = p.CurrentX, y0 = p.CurrentY;
  p.CurrentX = 10080;
  p.CurrentY = 6240;
  p.Print(QStringLiteral("--"), 行末::継続);
  p.CurrentX = x0;
  p.CurrentY = y0;
  p.FontSize = 9;
  筆(4);
  p.Line(0, 15.5 * r, 18 * c, 17.5 * r, 枠内色, 線種::塗り箱);
  p.Line(0, 15.5 * r, 18 * c, 17.5 * r, 枠色, 線種::箱);
  p.Line(0, 15.5 * r, 46 * c, 17.5 * r, 枠色, 線種::箱);
  筆(1);
  // The totals row is filled before the loop because the column rules run down through it to 30.5
  // rows.
  p.Line(0, 28.5 * r, 82 * c, 30.5 * r, 枠内色, 線種::塗り箱);
  筆(2);
  p.Line(0, 28.5 * r, 82 * c, 30.5 * r, 枠色, 線種::箱);
  p.FontName = フォント名;
  // Limits in columns. Each right limit is the next left one, so a column is widened by changing
  // two entries, along with the amounts' x positions in 見本描画 and 見本合計欄表示.
  const struct {
    double 左, 右;
    const char* 題;
  } 列[] = {{0, 9, "年 月 日"}, {9, 40, "摘     要"}, {40, 46, "数量"}, {46, 59, "お買上げ額"}, {59, 71, "ご入金額"},
           {71, 82, "残金額"}};
  for (const auto& k : 列) {
    // Set in each pass, as the rule below it switches the pen back to 1.
    筆(1);
    p.Line(k.左 * c, 17.5 * r, k.右 * c, 19.5 * r, 枠内色, 線種::塗り箱);
    p.DrawWidth = 1;
    // Only the left rule of each column is drawn; the right side of the last one, at 82, is closed
    // by the outline at the end.
    p.Line(k.左 * c, 17.5 * r, k.左 * c, 30.5 * r, 枠色);
    p.ForeColor = 文字色;
    p.CurrentX = k.左 * c + c;
    p.CurrentY = 18 * r;
    p.Print(QString::fromUtf8(k.題), 行末::継続);
  }
  p.FontName = 見本基本フォント名;
  p.ForeColor = 0;
  筆(2);
  p.Line(0, 19.5 * r, 82 * c, 19.5 * r, 枠色);
  筆(4);
  p.Line(0, 17.5 * r, 82 * c, 30.5 * r, 枠色, 線種::箱);
}

void InvoiceDesignScreen::見本合計欄表示(printing::キャンバス& p, double c, double r, const QString& フォント名, int 文字色,
                                         const QString& 書式) {
  p.FontSize = 見本基本文字サイズ;
  p.ForeColor = 文字色;
  p.FontName = フォント名;
  p.CurrentX = 11 * c;
  p.CurrentY = 29 * r;
  p.Print(QStringLiteral("合     計"), 行末::継続);
  p.FontName = 見本基本フォント名;
  p.CurrentX = 70 * c;
  p.CurrentY = 29 * r;
  // The same column and, with the format passed in, the same eleven characters as the balances
  // above, so the total lines up under them.
  p.Print(vb::Format(vb::Format(83500, QStringLiteral("#,##0")), 書式), 行末::継続);
  p.ForeColor = 0;
  // A printout of the sample carries the comment lines and the addressee on the page.
  if (&p != 面_.get()) {
    // On the screen these lines and the addressee are labels over the sheet, and printing them
    // there too would show them twice. The rows 31 to 33 are the ones 請求書フッターメッセージ uses for the
    // strips.
    for (size_t n = 0; n < 3; ++n) {
      p.FontName = 明朝;
      p.FontSize = 9;
      p.ForeColor = Picture下段コメント色[n]->色();
      p.CurrentX = 設定値数値(Text下段_X[n]->text()) * 一ミリ;
      p.CurrentY = (31 + double(n)) * r;
      p.Print(Text下段コメント[n]->text(), 行末::継続);
    }
    p.ForeColor = 0;
    p.FontName = 見本基本フォント名;
    p.FontSize = 見本基本文字サイズ;
    // The fill comes first, as it would cover the address lines.
    p.Line(箱左_, 箱上_, 箱左_ + 宛名幅, 箱上_ + 宛名高, 224 + 256 * 255 + 65536 * 255, 線種::塗り箱);
    const std::pair<double, QString> 行[] = {{0, QStringLiteral("〒 123-4567")},
                                              {2 * r, QStringLiteral("東京都中央区見本町 1-2-3")}};
    for (const auto& [y, s] : 行) {
      p.CurrentX = 箱左_;
      p.CurrentY = 箱上_ + y;
      p.Print(s, 行末::継続);
    }
    p.FontSize = 16;
    p.CurrentX = 箱左_;
    p.CurrentY = 箱上_ + 6 * r;
    p.Print(QStringLiteral("見本 太郎  様"), 行末::継続);
    p.FontSize = 見本基本文字サイズ;
  }
}

void InvoiceDesignScreen::請求書フッターメッセージ(double r) {
  for (size_t n = 0; n < 3; ++n) {
    QLabel* s = Picture下段コメント[n];
    const QString t = Text下段コメント[n]->text();
    s->clear();
    s->resize(std::max(1, px(帯文字幅(t))), s->height());
    s->setStyleSheet(QStringLiteral("background:rgb(255,255,224);color:%1;")
                         .arg(colour::fromVb(Picture下段コメント色[n]->色()).name()));
    // The field decides, not the dragged position. A strip let go at 12.34 shows 12.3 in its
    // field, and the next redraw moves it to 12.3.
    帯左_[n] = 設定値数値(Text下段_X[n]->text()) * 一ミリ;
    s->move(px(帯左_[n] + 原点), px((31 + double(n)) * r + 原点));
    s->setText(t);
    Text下段コメント[n]->setStyleSheet(
        QStringLiteral("color:%1;").arg(colour::fromVb(Picture下段コメント色[n]->色()).name()));
  }
}

// ---- handlers

void InvoiceDesignScreen::枠カラー編集() {
  // Needed because a click on the sample also leads here, without the button having been pressed.
  Option枠カラー編集->setChecked(true);
  Frameカラー設定->show();
  Frame下段コメント->hide();
  Frame宛名表示位置->hide();
  Com保存->setFocus();
}

void InvoiceDesignScreen::宛名表示位置編集() {
  Option宛名表示位置->setChecked(true);
  Frame宛名表示位置->show();
  Frameカラー設定->hide();
  Frame下段コメント->hide();
  // Moving the focus takes it from the field that had it, and the event filter then commits that
  // field.
  Txt宛名位置_Y->setFocus();
}

void InvoiceDesignScreen::下段コメント編集(int 先) {
  Option下段コメント編集->setChecked(true);
  Frame下段コメント->show();
  Frameカラー設定->hide();
  Frame宛名表示位置->hide();
  Text下段コメント[size_t(std::clamp(先, 0, 2))]->setFocus();
}

// Takes sheet coordinates in twips. The name block's area is tested first; from 5500 down, just
// above the first strip at 5580, the comments open, and everywhere else the frame colours do.
void InvoiceDesignScreen::見本押下(double x, double y) {
  if (x > 5600 && x < 9850 && y > 500 && y < 2700) {
    beep::鳴らす();
    自社名欄の編集();
  } else if (y >= 5500) {
    下段コメント編集();
  } else {
    枠カラー編集();
  }
}

void InvoiceDesignScreen::自社名欄の編集() {
  // Held by a QPointer because the screen may delete itself while it runs; the test after exec()
  // then sees null.
  QPointer<QWidget> w = screen_registry::作成(QStringLiteral("設定_自社名欄デザイン"), window());
  if (!w) return;
  // Lines the lower edge of the new window up with this one's, which leaves the upper part of the
  // sample in view.
  w->move(w->x(), y() + height() - w->frameGeometry().height());
  if (auto* d = qobject_cast<QDialog*>(w.data())) d->exec();
  else w->show();
  // A screen still visible was opened with show() and goes on running, so only a closed one is
  // released.
  if (w && !w->isVisible()) w->deleteLater();
  請求書見本表示(120, 180);
}

void InvoiceDesignScreen::色選択(ColourSwatch* 箱) {
  const int 元 = 箱->色();
  const int c = FUN色選択(元);
  // A negative result means that no colour was chosen. 0 is black and a valid choice, so the test
  // has to include it.
  if (c >= 0) {
    箱->色設定(c);
    請求書見本表示(120, 180);
  } else {
    箱->色設定(元);
  }
}

// Changes the four swatches only; line thickness, item font and comment colours stay. Nothing is
// stored until 保存.
void InvoiceDesignScreen::標準色(bool カラー) {
  if (カラー) {
    Picture枠->色設定(8041728);
    Picture項目枠内->色設定(15531723);
    Picture項目文字色->色設定(8041728);
    Picture固定文字色->色設定(8041728);
  } else {
    Picture枠->色設定(0);
    Picture項目枠内->色設定(14737632);
    Picture項目文字色->色設定(0);
    Picture固定文字色->色設定(0);
  }
  請求書見本表示(120, 180);
  Com保存->setFocus();
}

void InvoiceDesignScreen::余白表示() {
  Txt宛名位置_Y->setText(箱上から余白(箱上_));
  Txt宛名位置_X->setText(箱左から余白(箱左_));
}

// Commits one margin field, chosen by 縦. Text that is not a number becomes 0, and a number is held
// between -5 and 23 for the top or 50 for the left: 30 typed as the top margin becomes 23.
void InvoiceDesignScreen::宛名余白確定(bool 縦) {
  QLineEdit* e = 縦 ? Txt宛名位置_Y : Txt宛名位置_X;
  const double 上限 = 縦 ? 23 : 50;
  double v = 0;
  if (!vb::IsNumeric(e->text().trimmed(), &v)) e->setText(QStringLiteral("0"));
  else if (v < -5) e->setText(QStringLiteral("-5"));
  else if (v > 上限) e->setText(QString::number(上限));
  // Compared with the position afterwards, so that merely passing through a field does not mark
  // the box as moved.
  const double 上 = 箱上_, 左 = 箱左_;
  顧客名欄場所設定(設定値数値(Txt宛名位置_Y->text()), 設定値数値(Txt宛名位置_X->text()));
  if (箱上_ != 上 || 箱左_ != 左) 宛名変更_ = true;
}

void InvoiceDesignScreen::下段コメント確定(int n) {
  Picture下段コメント[size_t(n)]->setVisible(!Text下段コメント[size_t(n)]->text().isEmpty());
  下段コメント横位置範囲はみ出し修正(n);
  請求書見本表示(120, 180);
}

void InvoiceDesignScreen::下段位置確定(int n) {
  下段コメント横位置範囲はみ出し修正(n);
  請求書見本表示(120, 180);
}

void InvoiceDesignScreen::宛名押下(QMouseEvent* e) {
  Picture顧客名欄->raise();
  宛名表示位置編集();
  // Where the box was grabbed, in twips from its own corner. The strips use the same member, which
  // works because only one label is dragged at a time.
  押下位置X = float(tw(e->position().x()));
  押下位置Y = float(tw(e->position().y()));
}

void InvoiceDesignScreen::宛名移動(QMouseEvent* e) {
  if (e->buttons() != Qt::LeftButton) return;
  // The mouse position is relative to the box, which moves along, so each difference counts from
  // the last placement. Grabbed at 150 and now at 210, the box moves by 60 twips, the pointer is
  // back at 150, and the grab point needs no update.
  const double dx = tw(e->position().x()) - 押下位置X, dy = tw(e->position().y()) - 押下位置Y;
  if (dx == 0 && dy == 0) return;
  箱左_ += dx;
  箱上_ += dy;
  宛名置く();
  宛名変更_ = true;
  余白表示();
}

// The limits are applied on release and not during the drag. A left edge of 5000 is 88.2 units of
// 56.7, over the limit of 80, and is set to 80 * 56.7 = 4536; the top works the same way in units
// of 47.
void InvoiceDesignScreen::宛名離す() {
  if (箱左_ / 56.7 < -5) 箱左_ = -283.5;
  else if (箱左_ / 56.7 > 80) 箱左_ = 4536;
  if (箱上_ / 47 > 23) 箱上_ = 1081;
  else if (箱上_ / 47 < -5) 箱上_ = -235;
  宛名置く();
  余白表示();
}

void InvoiceDesignScreen::帯押下(int n, QMouseEvent* e) {
  下段コメント編集(n);
  // Only x is kept, as the strips move sideways and their height on the sheet is fixed by the row.
  押下位置X = float(tw(e->position().x()));
}

void InvoiceDesignScreen::帯移動(int n, QMouseEvent* e) {
  if (e->buttons() != Qt::LeftButton) return;
  帯左_[size_t(n)] += tw(e->position().x()) - 押下位置X;
  Picture下段コメント[size_t(n)]->move(px(帯左_[size_t(n)] + 原点), Picture下段コメント[size_t(n)]->y());
  // The field has to follow the drag, because the correction and the redraw on release read the
  // position from there.
  Text下段_X[size_t(n)]->setText(一桁(帯左_[size_t(n)] / 一ミリ));
}

void InvoiceDesignScreen::帯離す(int n) {
  下段コメント横位置範囲はみ出し修正(n);
  請求書見本表示(120, 180);
}

// Any answer but Yes leaves the dialog open with its values. The text check runs before the
// comments are written, as they are read from the fields. An exception from a write skips
// accept(), but what was written before it stays written.
void InvoiceDesignScreen::保存() {
  if (msgbox::MsgBox(QStringLiteral("設定値を保存します"), msgbox::vbYesNo) != msgbox::vbYes) return;
  各枠色_書体_太さ_書き込み();
  for (int n = 0; n < 3; ++n) 下段文字列幅点検修正(n);
  請求書下段コメントデーター書込み();
  if (宛名変更_) 請求書宛名位置保存();
  accept();
}

// Installed on every child widget. Returning true ends the event here; whatever only needs a side
// effect falls through to the base class, so the widget still gets it.
bool InvoiceDesignScreen::eventFilter(QObject* o, QEvent* e) {
  if (読込み中_) return QDialog::eventFilter(o, e);
  const QEvent::Type t = e->type();
  const bool 押 = t == QEvent::MouseButtonPress, 動 = t == QEvent::MouseMove, 離 = t == QEvent::MouseButtonRelease;
  // Cast only once the type says it is a mouse event.
  auto* m = 押 || 動 || 離 ? static_cast<QMouseEvent*>(e) : nullptr;
  if (o == Picture1 && 押) {
    障害表示(this, [&] { 見本押下(tw(m->position().x()) - 原点, tw(m->position().y()) - 原点); });
    // Consumed so that the press does not travel on to the parent widgets.
    return true;
  }
  if (o == Picture顧客名欄 && (押 || 動 || 離)) {
    if (押) 宛名押下(m);
    else if (動) 宛名移動(m);
    else 宛名離す();
    return true;
  }
  for (int n = 0; n < 3; ++n) {
    if (o == Picture下段コメント[size_t(n)] && (押 || 動 || 離)) {
      障害表示(this, [&] {
        if (押) 帯押下(n, m);
        else if (動) 帯移動(n, m);
        else 帯離す(n);
      });
      return true;
    }
  }
  if (t == QEvent::MouseButtonPress && o == Option宛名表示位置) {
    // True when the box's lower edge lies above the view. With the box at 0 that edge is 200 +
    // 1395 = 1595 twips down the sheet, so scrolled by 110 pixels, or 1650 twips, it is out of
    // sight and the sheet goes back to the top. The press is not consumed, and the button still
    // switches the mode.
    if (箱上_ + 原点 + Picture顧客名欄->height() * 15.0 + Picture1->y() * 15.0 < 0) VScroll1->setValue(0);
  } else if (t == QEvent::MouseButtonPress && o == Option下段コメント編集) {
    // The strips stand at the foot of the sheet, so the view goes to its end.
    VScroll1->setValue(VScroll1->maximum());
  }
  if (t == QEvent::KeyPress) {
    auto* k = static_cast<QKeyEvent*>(e);
    if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
      // Enter moves down the same column and from the last line to 保存. The change of focus then
      // commits the line left behind through the FocusOut branch below.
      for (int n = 0; n < 3; ++n) {
        if (o == Text下段コメント[size_t(n)]) {
          (n < 2 ? static_cast<QWidget*>(Text下段コメント[size_t(n + 1)]) : Com保存)->setFocus();
          return true;
        }
        if (o == Text下段_X[size_t(n)]) {
          (n < 2 ? static_cast<QWidget*>(Text下段_X[size_t(n + 1)]) : Com保存)->setFocus();
          return true;
        }
      }
      if (o == Txt宛名位置_X || o == Txt宛名位置_Y) {
        // The margin fields commit on Enter and keep the focus, so the value can be adjusted step
        // by step while watching the box.
        障害表示(this, [&] { 宛名余白確定(o == Txt宛名位置_Y); });
        return true;
      }
    }
  }
  if (t == QEvent::FocusOut) {
    const Qt::FocusReason r = static_cast<QFocusEvent*>(e)->reason();
    // A context menu or a switch to another window also takes the focus, but the user has not
    // finished with the field, so its text must not be corrected yet.
    if (r == Qt::PopupFocusReason || r == Qt::ActiveWindowFocusReason) return QDialog::eventFilter(o, e);
    for (int n = 0; n < 3; ++n) {
      if (o == Text下段コメント[size_t(n)]) 障害表示(this, [&] { 下段コメント確定(n); });
      if (o == Text下段_X[size_t(n)]) 障害表示(this, [&] { 下段位置確定(n); });
    }
    if (o == Txt宛名位置_X || o == Txt宛名位置_Y) 障害表示(this, [&] { 宛名余白確定(o == Txt宛名位置_Y); });
  }
  // Focus events have to reach the field as well, or it would not learn that it has lost the
  // focus.
  return QDialog::eventFilter(o, e);
}
