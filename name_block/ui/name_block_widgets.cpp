/*
 * Paints the designer's swatches, preview and logo pictures from values that its callers set.
 * Colours arrive as longs and pass through colour::fromVb; frame and thumbnail rectangles stay in
 * twips until paintEvent divides them by 画素あたり. The setters store their values and call update(),
 * whereas the public fields of LineBox and LogoBox are plain data, so whoever changes one must ask
 * for the repaint.
 */
#include "name_block/ui/name_block_widgets.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>

#include "platform/colour.h"
#include "platform/printing.h"
#include "platform/screen.h"
#include "platform/ui/control_array.h"

namespace {
double 画素あたり() { return screen::pixelsToTwipsX(1000) / 1000.0; }
}  // namespace

ColourSwatch::ColourSwatch(QWidget* parent) : QWidget(parent) { setCursor(Qt::PointingHandCursor); }

void ColourSwatch::色設定(int 色) {
  色_ = 色;
  update();
}

void ColourSwatch::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), colour::fromVb(色_));
  p.setPen(Qt::gray);
  // A one-pixel outline reaches one pixel past its rectangle's width and height, so it is drawn
  // one smaller to stay inside.
  p.drawRect(rect().adjusted(0, 0, -1, -1));
}

void ColourSwatch::mouseReleaseEvent(QMouseEvent* e) {
  // Releasing outside the swatch cancels the click.
  if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint())) emit clicked();
}

PreviewArea::PreviewArea(QWidget* parent) : QWidget(parent) {
  setAutoFillBackground(true);
  control_array::背景設定(this, Qt::white);
}

void PreviewArea::枠設定(const QRectF& 枠, int 枠内色, int 枠色, int 線幅) {
  枠_ = 枠;
  枠内色_ = 枠内色;
  枠色_ = 枠色;
  線幅_ = 線幅;
  update();
}

void PreviewArea::paintEvent(QPaintEvent*) {
  if (枠_.isEmpty()) return;
  QPainter p(this);
  const double k = 1.0 / 画素あたり();
  // Subtracting the origin of -200 puts a frame at 0 200 twips in from the edge. The line width
  // below is not scaled: it is in pixels.
  const QRectF r((枠_.left() - 原点) * k, (枠_.top() - 原点) * k, 枠_.width() * k, 枠_.height() * k);
  p.fillRect(r, colour::fromVb(枠内色_));
  QPen pen(colour::fromVb(枠色_));
  pen.setWidth(線幅_);
  pen.setJoinStyle(Qt::MiterJoin);
  p.setPen(pen);
  p.drawRect(r);
}

LineBox::LineBox(QWidget* parent) : QWidget(parent) {}

void LineBox::書体設定(const QString& 名前) {
  // A name counts as present if it or its substitute is installed; the name asked for is what is
  // kept.
  const QString 実名 = QFontDatabase::hasFamily(名前) ? 名前 : QFont::substitute(名前);
  if (!QFontDatabase::hasFamily(実名)) return;
  書体_ = 名前;
}

QFont LineBox::フォント(double 画素) const {
  printing::描画書式 f;
  f.フォント名 = 書体_;
  f.フォントサイズ = サイズ;
  QFont font = f.フォント();
  // The font comes sized in twips: 220 at 15 twips a pixel gives 15. Qt needs a size above zero,
  // hence the floor of 1.
  font.setPixelSize(std::max(1, int(std::lround(font.pixelSize() / 画素))));
  return font;
}

QSizeF LineBox::文字寸法() const {
  printing::描画書式 f;
  f.フォント名 = 書体_;
  f.フォントサイズ = サイズ;
  const QFont font = f.フォント();
  // Measured at twips size, before rounding to pixels; the height is the font size, not the line
  // spacing.
  return {QFontMetricsF(font).horizontalAdvance(文字列), double(font.pixelSize())};
}

void LineBox::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), Qt::white);
  p.setFont(フォント(画素あたり()));
  p.setPen(colour::fromVb(文字色));
  p.drawText(QRectF(rect()), Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip, 文字列);
}

LogoBox::LogoBox(QWidget* parent) : QWidget(parent) {}

void LogoBox::paintEvent(QPaintEvent*) {
  QPainter p(this);
  if (画像.isNull()) {
    p.fillRect(rect(), Qt::white);
    return;
  }
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  p.drawImage(QRectF(rect()), 画像);
}

LogoThumbnail::LogoThumbnail(QWidget* parent) : QWidget(parent) {}

void LogoThumbnail::表示(const QImage& 画像, double w, double h, int 背景色) {
  画像_ = 画像;
  背景_ = 背景色;
  const QRectF 自 = control_array::配置値(this);
  double 左 = (自.width() - w) / 2;
  if (左 < 0) 左 = 0;
  const double 上 = (自.height() - h) / 2;
  if (w > 自.width()) {
    // The height must be scaled before w is overwritten: 3000 x 1000 in a width of 2000 becomes
    // 2000 x 667.
    h = 自.width() / w * h;
    w = 自.width();
  }
  描画枠_ = QRectF(左, 上, w, h);
  update();
}

void LogoThumbnail::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), colour::fromVb(背景_));
  if (画像_.isNull()) return;
  const double k = 1.0 / 画素あたり();
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  p.drawImage(QRectF(描画枠_.left() * k, 描画枠_.top() * k, 描画枠_.width() * k, 描画枠_.height() * k), 画像_);
}
