/*
 * Shows the pages of one quote as pictures in a modal window and prints the same document on
 * request. 処理 does the drawing and reaches the window through three hooks set in the constructor:
 * one hands out a canvas per page, one brings up a page, one sets the scroll range. プレビュー stores
 * the document's number and kind in 処理, draws, then blocks in exec(); the print button reads those
 * stored values later. 処理.表示ページ is the shared index that paging and scrolling follow. done() and
 * closeEvent() both end in 閉じる処理.
 */
#include "print_forms/ui/quote_print_screen.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>

#include "common/printer_select.h"
#include "common/ui/window_placement_ui.h"
#include "platform/beep.h"
#include "platform/colour.h"
#include "platform/event_pump.h"
#include "platform/msgbox.h"
#include "platform/screen.h"
#include "platform/ui/control_array.h"
#include "platform/ui/fonts.h"

using control_array::配置;
using control_array::配置値;
using screen_font::字体;

namespace {

// Lengths here are in twips, 1440 to the inch, as in the rectangles given to 配置.
constexpr double 左 = 120, 上 = 120;
constexpr double 縦棒幅 = 255;
constexpr double 枠幅 = 1400, 枠高さ = 3900;

// At 15 twips to the pixel, a screen 600 pixels high is exactly 9000 twips and still counts as
// small; it has to be higher than that.
bool 大画面() { return screen::大きさ().height() > 9000; }
// Twips per pixel: at 96 pixels to the inch, 1440 / 96 gives 15.
double 画素寸法() { return 1440.0 / screen::twipsToPixelsX(1440); }

void 処理待ち() { 事象::描画処理(); }

}  // namespace

QuotePagePicture::QuotePagePicture(QWidget* parent) : QWidget(parent) {
  // Qt does not clear the background under this attribute, so paintEvent has to fill the whole
  // rectangle itself, even before a canvas is set.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void QuotePagePicture::paintEvent(QPaintEvent*) {
  QPainter p(this);
  if (!先) {
    p.fillRect(rect(), Qt::white);
    return;
  }
  p.fillRect(rect(), Qt::white);
  // Each picture owns a canvas of its own, so the image wanted is page 1 whatever the picture's
  // index in Picture1.
  p.drawImage(QPoint(0, 0), 先->ページ(1));
}

QuotePrintScreen::QuotePrintScreen(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("見積書印刷"));
  setWindowTitle(QStringLiteral("見積書発行"));
  setProperty("HelpContextID", 161);
  setModal(true);
  setWindowFlag(Qt::WindowMaximizeButtonHint, true);
  setWindowFlag(Qt::WindowMinimizeButtonHint, true);
  control_array::背景設定(this, colour::fromVb(0x00E0E0E0));
  resize(screen::twipsToPixelsX(12800), screen::twipsToPixelsY(9000));

  const double 幅2 = 大画面() ? 10600 : 9600;
  Picture2 = new QWidget(this);
  Picture2->setObjectName(QStringLiteral("Picture2"));
  control_array::背景設定(Picture2, Qt::white);
  配置(Picture2, QRectF(左, 上, 幅2, 9000 - 700));

  VScroll1 = new QScrollBar(Qt::Vertical, Picture2);
  VScroll1->setObjectName(QStringLiteral("VScroll1"));
  VScroll1->setRange(0, 0);
  VScroll1->setSingleStep(100);
  VScroll1->setPageStep(500);
  // スクロール適用 reads the bar's value itself, so both signals and the direct calls after a page change
  // can share it.
  connect(VScroll1, &QScrollBar::valueChanged, this, [this] { スクロール適用(); });
  connect(VScroll1, &QScrollBar::sliderMoved, this, [this] { スクロール適用(); });

  Frame操作枠 = new QWidget(this);
  Frame操作枠->setObjectName(QStringLiteral("Frame操作枠"));
  auto 釦 = [this](const QString& 名, const QString& 文, const QRectF& r) {
    auto* b = new QPushButton(文, Frame操作枠);
    b->setObjectName(名);
    b->setFont(字体(11));
    配置(b, r);
    return b;
  };
  auto 札 = [this](const QString& 名, const QString& 文, const QRectF& r) {
    auto* l = new QLabel(文, Frame操作枠);
    l->setObjectName(名);
    l->setFont(字体(10));
    配置(l, r);
    return l;
  };
  Com前頁 = 釦(QStringLiteral("Com前頁"), QStringLiteral("△"), QRectF(100, 100, 700, 600));
  Label1 = 札(QStringLiteral("Label1"), QStringLiteral("前頁"), QRectF(850, 250, 500, 300));
  Com次頁 = 釦(QStringLiteral("Com次頁"), QStringLiteral("▽"), QRectF(100, 800, 700, 600));
  Label2 = 札(QStringLiteral("Label2"), QStringLiteral("次頁"), QRectF(850, 950, 500, 300));
  Com印刷 = 釦(QStringLiteral("Com印刷"), QStringLiteral("印刷"), QRectF(100, 1800, 1200, 700));
  Comキャンセル = 釦(QStringLiteral("Comキャンセル"), QStringLiteral("キャンセル"), QRectF(100, 2800, 1200, 700));
  connect(Com前頁, &QPushButton::clicked, this, [this] { 前頁_Click(); });
  connect(Com次頁, &QPushButton::clicked, this, [this] { 次頁_Click(); });
  connect(Com印刷, &QPushButton::clicked, this, [this] { 印刷_Click(); });
  connect(Comキャンセル, &QPushButton::clicked, this, [this] { close(); });
  Com前頁->setEnabled(false);
  Com次頁->setEnabled(false);

  Picture_メッセージ = new QLabel(this);
  Picture_メッセージ->setObjectName(QStringLiteral("Picture_メッセージ"));
  Picture_メッセージ->setFont(字体(14));
  Picture_メッセージ->setFrameShape(QFrame::Box);
  Picture_メッセージ->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  Picture_メッセージ->setIndent(screen::twipsToPixelsX(500));
  control_array::背景設定(Picture_メッセージ, colour::fromVb(0x00C0FFFF));
  配置(Picture_メッセージ, QRectF(0, 0, 6000, 700));
  Picture_メッセージ->hide();

  Lbl請求書印刷 = new QLabel(QStringLiteral("請求書印刷"), this);
  Lbl請求書印刷->setObjectName(QStringLiteral("Lbl請求書印刷"));
  Lbl請求書印刷->setFont(字体(10));
  Lbl請求書印刷->setAlignment(Qt::AlignCenter);
  control_array::背景設定(Lbl請求書印刷, QColor(128, 255, 128));
  配置(Lbl請求書印刷, QRectF(11025, 420, 1365, 285));
  Lbl請求書印刷->hide();

  // Page pictures 0 to 2 exist from the start; later ones when a run needs them.
  for (int i = 0; i < 3; ++i) 頁作成(i);
  // The loop fills gaps too: with three pictures present, a request for index 5 makes 3, 4 and 5,
  // which keeps each picture's index equal to its place in the vector. The canvas is shared with
  // the picture that shows it.
  処理.頁出力先作成 = [this](int i) -> std::shared_ptr<printing::出力先> {
    while (int(Picture1.size()) <= i) 頁作成(int(Picture1.size()));
    return Picture1[size_t(i)]->先;
  };
  処理.頁表示 = [this](int i) {
    // The bar goes back to the top before the page is placed at 0, so the bar and the page's
    // offset agree.
    VScroll1->setValue(0);
    Picture1[size_t(i)]->show();
    配置(Picture1[size_t(i)], QRectF(0, 0, 配置値(Picture1[size_t(i)]).width(), 配置値(Picture1[size_t(i)]).height()));
  };
  処理.描画高さ変更 = [this](double h) {
    const double 内 = 配置値(Picture2).height();
    // The range is the part that does not fit: 16000 twips drawn in a 8300 twip view scrolls up to
    // 7700, and a page that fits gives 0.
    VScroll1->setMaximum(h - 内 > 0 ? int(h - 内) : 0);
  };

  フォーム位置復元(this, 12800, 9000);
  if (!大画面()) setWindowState(windowState() | Qt::WindowMaximized);
  VScroll1->raise();
}

// The caller checks the printer on one instance and prints on the next:
// an instance that goes unshown leaves the printer as it is.
QuotePrintScreen::~QuotePrintScreen() = default;

double QuotePrintScreen::幅() const { return 配置値(Picture2).width(); }

// i must equal Picture1.size() at the call, because the new picture is appended and is later found
// by that index.
QuotePagePicture* QuotePrintScreen::頁作成(int i) {
  auto* p = control_array::要素作成<QuotePagePicture>(Picture2, QStringLiteral("Picture1"), i);
  // Room is left for the scroll bar: a Picture2 width of 9600 leaves 9600 - 255 - 20 = 9325 for
  // the page.
  const double w = 幅() - 縦棒幅 - 20;
  const double h = i == 0 ? 16000 : 3 * 配置値(Picture2).height();
  p->先 = std::make_shared<printing::プレビュー出力先>(QSizeF(w, h), 画素寸法());
  配置(p, QRectF(0, 0, w, h));
  p->show();
  Picture1.push_back(p);
  // A new child widget lies above its older siblings, so the scroll bar is raised again or the
  // page would cover its edge.
  VScroll1->raise();
  処理待ち();
  return p;
}

// Moves the shown page up by the bar's value and keeps its other measures. The index check matters
// because the bar can signal while no page with that index exists.
void QuotePrintScreen::スクロール適用() {
  const int i = 処理.表示ページ;
  if (i < 0 || i >= int(Picture1.size())) return;
  const QRectF r = 配置値(Picture1[size_t(i)]);
  配置(Picture1[size_t(i)], QRectF(r.left(), -VScroll1->value(), r.width(), r.height()));
}

void QuotePrintScreen::頁前面(int i) {
  Picture1[size_t(i)]->show();
  Picture1[size_t(i)]->raise();
  VScroll1->raise();
}

// Redraws the whole document from 処理.印刷見積ID, so that must be set first. It is used for the first
// showing and again after each switch between quote and invoice, and returns to the first page.
void QuotePrintScreen::画面描画() {
  処理.大画面 = 大画面();
  // isHidden() tells only whether the label itself was hidden. isVisible() would also be false
  // while the window is not yet shown, which is the case when プレビュー draws before exec().
  処理.請求書印刷 = !Lbl請求書印刷->isHidden();
  処理.見積書出力実行_画面(処理.印刷見積ID, 0);
  // Drawing goes into the canvases' images and not to the widgets, so each picture is asked to
  // repaint.
  for (QuotePagePicture* p : Picture1) p->update();
  // The first page is the one shown, above those drawn after it.
  頁前面(0);
  VScroll1->setValue(0);
  スクロール適用();
  Com前頁->setEnabled(false);
  Com次頁->setEnabled(処理.最終ページ != 0);
}

void QuotePrintScreen::プレビュー(const QString& 見積ID, const QString& 区分) {
  処理.印刷見積ID = 見積ID;
  処理.帳票区分 = 区分;
  画面描画();
  処理待ち();
  exec();
}

void QuotePrintScreen::前頁_Click() {
  if (処理.表示ページ > 0) {
    --処理.表示ページ;
    頁前面(処理.表示ページ);
    VScroll1->setValue(0);
    // setValue(0) sends no signal when the bar already stands at 0, so the page is placed
    // explicitly; otherwise it could keep the offset from an earlier view.
    スクロール適用();
  }
  Com次頁->setEnabled(true);
  if (処理.表示ページ == 0) {
    // Com次頁 was enabled just above because a disabled button cannot take the focus. The focus
    // moves before Com前頁 is disabled, so that it does not leave with that button.
    Com次頁->setFocus();
    Com前頁->setEnabled(false);
  }
}

void QuotePrintScreen::次頁_Click() {
  if (処理.表示ページ < 処理.最終ページ) {
    ++処理.表示ページ;
    頁前面(処理.表示ページ);
    VScroll1->setValue(0);
    スクロール適用();
  }
  // Enabled before the last-page branch, which may hand this button the focus.
  Com前頁->setEnabled(処理.表示ページ != 0);
  if (処理.表示ページ >= 処理.最終ページ) {
    Com前頁->setFocus();
    Com次頁->setEnabled(false);
  }
}

void QuotePrintScreen::印刷_Click() {
  beep::鳴らす();
  if (msgbox::MsgBox(QStringLiteral("印刷します"), msgbox::vbYesNo) != msgbox::vbYes) return;
  処理.請求書印刷 = !Lbl請求書印刷->isHidden();
  // Repeats the printer check until it passes or the user gives up. Only a result of 1 counts as a
  // failure; with any other the document is printed once and the loop ends.
  for (;;) {
    Picture_メッセージ->setText(QStringLiteral("プリンター点検中 少しお待ち下さい"));
    const QRectF 窓(0, 0, screen::pixelsToTwipsX(width()), screen::pixelsToTwipsY(height()));
    const QRectF 二 = 配置値(Picture2), 札 = 配置値(Picture_メッセージ);
    // Centres the notice, shifted by half of Picture2's left edge: a 12800 window, left 120 and a
    // notice of 6000 give (12800 + 120 - 6000) / 2 = 3460.
    control_array::左上設定(Picture_メッセージ, (窓.width() + 二.left() - 札.width()) / 2,
                             (窓.height() + 二.top() - 札.height()) / 2);
    Picture_メッセージ->show();
    Picture_メッセージ->raise();
    // Lets the notice be painted before the check begins, since the check runs in this same call.
    処理待ち();
    const int 結果 = 処理.FUNプリンターのセットと点検(処理.帳票区分);
    Picture_メッセージ->hide();
    処理待ち();
    if (結果 != 1) {
      処理.見積書印刷メイン(処理.印刷見積ID, 処理.帳票区分);
      break;
    }
    beep::鳴らす();
    if (点検異常表示(QStringLiteral("プリンターが異常です 点検して下さい"),
                     QStringLiteral("点検OKなら はいを 押して下さい\r\r印刷中止なら いいえを 押して下さい"),
                     msgbox::vbYesNo) != msgbox::vbYes)
      break;
  }
  // Reached after printing and after giving up alike, so the main printer is set again in both
  // cases. Answering no to the first question returns earlier, before a printer was chosen.
  主プリンター設定();
}

void QuotePrintScreen::mousePressEvent(QMouseEvent* e) {
  // Shift alone on the window's own background switches to the invoice.
  if (e->modifiers() == Qt::ShiftModifier && !childAt(e->position().toPoint())) {
    // Works as a toggle: a second press hides the label and draws the quote again. The label's
    // state is itself the switch that 画面描画 and 印刷_Click read.
    Lbl請求書印刷->setVisible(Lbl請求書印刷->isHidden());
    画面描画();
  }
  QDialog::mousePressEvent(e);
}

void QuotePrintScreen::resizeEvent(QResizeEvent* e) {
  QDialog::resizeEvent(e);
  const double 高 = screen::pixelsToTwipsY(height());
  // Keeps the heights below positive when the window is very low.
  if (高 <= 1350) return;
  QRectF r = 配置値(Picture2);
  r.setHeight(高 - 700);
  配置(Picture2, r);
  配置(VScroll1, QRectF(r.width() - 縦棒幅 - 50, 0, 縦棒幅, r.height() - 50));
  VScroll1->setMaximum(処理.描画高さ - r.height() > 0 ? int(処理.描画高さ - r.height()) : 0);
  // The button frame stays 500 right of the page area and ends 200 above its bottom edge: with a
  // top of 120 and a height of 8300 it starts at 120 + 8300 - 3900 - 200 = 4320.
  配置(Frame操作枠, QRectF(r.left() + r.width() + 500, r.top() + r.height() - 枠高さ - 200, 枠幅, 枠高さ));
}

void QuotePrintScreen::閉じる処理() {
  // Closing a visible dialog runs closeEvent, which in QDialog leads through reject() to done(),
  // so this is entered twice. The flag lets the work run once per instance.
  if (閉じた_) return;
  閉じた_ = true;
  try {
    printing::Printer().ScaleLeft = -1000;
  } catch (const std::exception&) {
  }
  主プリンター設定();
  フォーム位置保存(this);
}

void QuotePrintScreen::done(int r) {
  閉じる処理();
  QDialog::done(r);
}

void QuotePrintScreen::closeEvent(QCloseEvent* e) {
  閉じる処理();
  QDialog::closeEvent(e);
}

// Its キャンセル is no Esc button: Esc leaves the preview open.
void QuotePrintScreen::keyPressEvent(QKeyEvent* e) {
  // QDialog would turn a plain Esc into reject(), so the key is taken before it gets there.
  if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier) {
    e->accept();
    return;
  }
  QDialog::keyPressEvent(e);
}
