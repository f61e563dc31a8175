#include "platform/ui/device_frames.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOptionButton>
#include <QStyleOptionFrame>
#include <cmath>

namespace device_frames {

namespace {

class 枠線様式 : public QProxyStyle {
 public:
  explicit 枠線様式(QStyle* 元) : QProxyStyle(元) {}

  void drawControl(ControlElement e, const QStyleOption* o, QPainter* p, const QWidget* w) const override {
    if (e == CE_ShapedFrame && 箱を描く(o, p)) return;
    QProxyStyle::drawControl(e, o, p, w);
  }

  void drawPrimitive(PrimitiveElement e, const QStyleOption* o, QPainter* p, const QWidget* w) const override {
    if (e == PE_PanelButtonCommand && w && w->property(塗り地).toBool() && 面を塗る(o, p)) return;
    QProxyStyle::drawPrimitive(e, o, p, w);
  }

  // A dialog's buttons stand in the program's order whatever the desktop
  // theme's layout (GTK's puts はい on the right of いいえ).
  int styleHint(StyleHint h, const QStyleOption* o, const QWidget* w, QStyleHintReturn* r) const override {
    if (h == SH_DialogButtonLayout) return QDialogButtonBox::WinLayout;
    return QProxyStyle::styleHint(h, o, w, r);
  }

 private:
  // Fusion lightens, desaturates and shades a button's colour; a coloured
  // button of the forms shows its colour itself, darker while pressed, in
  // Fusion's outline. A flat button at rest is left to the style.
  bool 面を塗る(const QStyleOption* o, QPainter* p) const {
    const bool 押下 = o->state & (State_Sunken | State_On);
    const auto* b = qstyleoption_cast<const QStyleOptionButton*>(o);
    if (b && (b->features & QStyleOptionButton::Flat) && !押下) return false;
    QColor 線 = o->palette.window().color().darker(140);
    if (o->state & State_HasFocus) 線 = o->palette.highlight().color().darker(125);
    p->save();
    p->setRenderHint(QPainter::Antialiasing, true);
    p->setPen(QPen(線, 1));
    p->setBrush(押下 ? o->palette.button().color().darker(110) : o->palette.button().color());
    p->drawRoundedRect(QRectF(o->rect).adjusted(0.5, 0.5, -0.5, -0.5), 2.0, 2.0);
    p->restore();
    return true;
  }

  // The line and its colour of a box the style would draw as one flat line
  // round the widget: a plain box in the text colour, or Fusion's styled
  // panel in its outline, the colour Fusion itself gives it (the ground
  // darkened to 140 % and lightened back by 108 %). False for any other.
  bool 平らな線(const QStyleOptionFrame* f, int& 太さ, QColor& 色) const {
    if (f->frameShape == QFrame::Box && !(f->state & (State_Sunken | State_Raised)) && f->lineWidth >= 1) {
      太さ = f->lineWidth;
      色 = f->palette.windowText().color();
      return true;
    }
    if (f->frameShape == QFrame::StyledPanel && baseStyle()->name().compare(QLatin1String("fusion"), Qt::CaseInsensitive) == 0 &&
        f->palette.window().style() != Qt::TexturePattern) {
      太さ = 1;
      色 = f->palette.window().color().darker(140).lighter(108);
      return true;
    }
    return false;
  }

  // A flat box at a fractional scale: lines of whole device pixels, the
  // outermost on the widget's own edge pixels. False leaves it to the style.
  bool 箱を描く(const QStyleOption* o, QPainter* p) const {
    const auto* f = qstyleoption_cast<const QStyleOptionFrame*>(o);
    int 太さ = 0;
    QColor 色;
    if (!f || !平らな線(f, 太さ, 色)) return false;
    const QTransform t = p->deviceTransform();
    if (t.type() > QTransform::TxScale) return false;
    const double s = t.m11();
    const QRectF d = t.mapRect(QRectF(f->rect));
    auto 整数 = [](double v) { return std::abs(v - std::round(v)) < 1e-6; };
    if (整数(s) && 整数(d.left()) && 整数(d.top())) return false;
    // The device pixels whose centres lie in the widget: those it clips its
    // painting to. A child one pixel in (a scroll area's viewport) takes the
    // next ones, and the line inside them stays clear of it.
    const auto 画素 = [](double v) { return int(std::floor(v + 0.5)); };
    const int L = 画素(d.left()), T = 画素(d.top()), R = 画素(d.right()), B = 画素(d.bottom());
    const int 幅 = std::max(1, int(std::lround(太さ * s)));
    if (R - L < 2 * 幅 || B - T < 2 * 幅) return false;
    const QTransform 戻す = t.inverted();
    p->save();
    p->setRenderHint(QPainter::Antialiasing, false);
    auto 塗る = [&](int x, int y, int w, int h) { p->fillRect(戻す.mapRect(QRectF(x, y, w, h)), 色); };
    塗る(L, T, R - L, 幅);
    塗る(L, B - 幅, R - L, 幅);
    塗る(L, T, 幅, B - T);
    塗る(R - 幅, T, 幅, B - T);
    p->restore();
    return true;
  }
};

QPointer<QStyle> 導入済み;

}  // namespace

void 導入() {
  if (!qobject_cast<QApplication*>(QCoreApplication::instance()) || 導入済み) return;
  // A proxy without a base takes the desktop's native style, not the one the
  // program set: it wraps a fresh copy of the application's.
  auto* s = new 枠線様式(QStyleFactory::create(QApplication::style()->name()));
  QApplication::setStyle(s);
  導入済み = s;
}

}  // namespace device_frames
