/*
 * Places widgets by coordinates in twips and finds them by name and index. The twips rectangle is
 * kept on each widget as a dynamic property and the pixel geometry is worked out from it, so
 * repeated moves do not add up rounding errors. LabelArray builds on this to copy a first label at
 * run time and to report clicks with the label's index, and ScrollPictureBox joins a sheet to its
 * own scroll bar.
 */
#include "platform/ui/control_array.h"
#include "platform/ui/wheel_scroll.h"

#include <QMouseEvent>
#include <QAbstractButton>
#include <QCheckBox>
#include <QRadioButton>
#include <QStyle>
#include <QScrollBar>
#include <stdexcept>

#include "platform/screen.h"
#include "platform/ui/device_frames.h"

namespace control_array {
namespace {
const char* const 位置名 = "twipsRect";
}

// Searches all levels below 親. A widget without an "index" property is skipped explicitly, because
// its invalid value would convert to 0 and pass for element 0.
QWidget* 要素(const QWidget* 親, const QString& 名前, int index) {
  for (QWidget* w : 親->findChildren<QWidget*>(名前))
    if (w->property("index").isValid() && w->property("index").toInt() == index) return w;
  return nullptr;
}

// Returns -1 for null or for a widget without an index, which keeps both apart from element 0.
int 番号(const QObject* w) {
  const QVariant v = w ? w->property("index") : QVariant();
  return v.isValid() ? v.toInt() : -1;
}

// Covers the widgets that exist at the time of the call, so call it after the window is built. Qt
// asks the filter installed last first, so 受け手 sees events before filters installed earlier.
void キー先取り(QWidget* 窓, QObject* 受け手) {
  窓->installEventFilter(受け手);
  for (QWidget* w : 窓->findChildren<QWidget*>()) w->installEventFilter(受け手);
}

namespace {
// Runs the action on the press itself, for whichever mouse button. The filter is a child of the
// button and is deleted with it.
class 押下フィルタ : public QObject {
 public:
  押下フィルタ(QAbstractButton* b, std::function<void(Qt::MouseButton)> f) : QObject(b), f_(std::move(f)) {}
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() == QEvent::MouseButtonPress) {
      auto* b = static_cast<QAbstractButton*>(o);
      if (b->isEnabled()) f_(static_cast<QMouseEvent*>(e)->button());
      // The press is swallowed even when the button is disabled, so the button never goes down and
      // its own clicked() does not follow from this press.
      return true;
    }
    return QObject::eventFilter(o, e);
  }

 private:
  std::function<void(Qt::MouseButton)> f_;
};
}  // namespace

void 押下で動作(QAbstractButton* b, std::function<void(Qt::MouseButton)> 動作, bool フォーカス不可) {
  // NoFocus also takes the button out of the Tab order, not only out of focus by click.
  if (フォーカス不可) b->setFocusPolicy(Qt::NoFocus);
  b->installEventFilter(new 押下フィルタ(b, std::move(動作)));
}

void 配置(QWidget* w, const QRectF& t) {
  // Stores the exact twips before rounding to pixels; 配置値 returns this value, and the setters
  // below start from it.
  w->setProperty(位置名, t);
  // Both edges converted, so neighbours meet without a gap or an overlap.
  const int x = screen::twipsToPixelsX(t.left()), y = screen::twipsToPixelsY(t.top());
  w->setGeometry(x, y, screen::twipsToPixelsX(t.left() + t.width()) - x,
                 screen::twipsToPixelsY(t.top() + t.height()) - y);
}

// Shrinks the mark of a check box or radio button that is as high as its line or higher; other
// buttons are left alone. The height is read once, so call it after the button has its size.
void 印を行に収める(QAbstractButton* b) {
  const bool 四角 = qobject_cast<QCheckBox*>(b) != nullptr;
  if (!四角 && !qobject_cast<QRadioButton*>(b)) return;
  const int 印 =
      b->style()->pixelMetric(四角 ? QStyle::PM_IndicatorHeight : QStyle::PM_ExclusiveIndicatorHeight, nullptr, b);
  if (印 < b->height()) return;
  // With a height of 13, a mark of 13 becomes 12, while one of 12 is left as it is. The lower
  // limit of 1 covers heights of 0 and 1.
  const int 径 = qMax(1, b->height() - 1);
  // Replaces any style sheet the button already had.
  b->setStyleSheet(QStringLiteral("%1::indicator { width: %2px; height: %2px; }")
                       .arg(四角 ? QStringLiteral("QCheckBox") : QStringLiteral("QRadioButton"))
                       .arg(径));
}

// A widget never placed through 配置 has no stored rectangle, so its pixel geometry is converted
// back instead.
QRectF 配置値(const QWidget* w) {
  const QVariant v = w->property(位置名);
  if (v.isValid()) return v.toRectF();
  const QRect g = w->geometry();
  return {screen::pixelsToTwipsX(g.x()), screen::pixelsToTwipsY(g.y()), screen::pixelsToTwipsX(g.width()),
          screen::pixelsToTwipsY(g.height())};
}

void 上端設定(QWidget* w, double 上) {
  QRectF r = 配置値(w);
  // moveTop shifts the whole rectangle; setTop would keep the bottom edge and change the height.
  r.moveTop(上);
  配置(w, r);
}

void 左上設定(QWidget* w, double 左, double 上) {
  QRectF r = 配置値(w);
  r.moveTopLeft({左, 上});
  配置(w, r);
}

void 幅設定(QWidget* w, double 幅) {
  QRectF r = 配置値(w);
  r.setWidth(幅);
  配置(w, r);
}

void 高さ設定(QWidget* w, double 高さ) {
  QRectF r = 配置値(w);
  r.setHeight(高さ);
  配置(w, r);
}

void 色設定(QWidget* w, QPalette::ColorRole role, const QColor& c) {
  QPalette p = w->palette();
  p.setColor(role, c);
  w->setPalette(p);
}

void 背景設定(QWidget* w, const QColor& c) {
  色設定(w, QPalette::Window, c);
  // A button (a check box too) fills its ground in the button colour, a box
  // in its base; only the control itself, so a window's buttons keep theirs.
  if (w->backgroundRole() != QPalette::Window) 色設定(w, w->backgroundRole(), c);
  // Without this a plain widget such as a label would not paint the new background colour.
  w->setAutoFillBackground(true);
  if (qobject_cast<QAbstractButton*>(w)) w->setProperty(device_frames::塗り地, true);
}

}  // namespace control_array

// The label passed in becomes element 0 and stays the property of its parent; it is the pattern
// that Load copies.
LabelArray::LabelArray(QLabel* 原型, QObject* parent) : QObject(parent) {
  原型->setProperty("index", 0);
  原型->installEventFilter(this);
  elements_.insert(0, 原型);
}

QLabel* LabelArray::operator[](int i) const { return elements_.value(i, nullptr); }

QLabel* LabelArray::Load(int i) {
  // Index 0 is taken by the pattern, so new elements start at 1; a duplicate throws before
  // anything is created.
  if (i < 1 || elements_.contains(i)) throw std::logic_error("control array element already loaded");
  const QLabel* t = elements_.value(0);
  auto* l = new QLabel(t->text(), t->parentWidget());
  l->setObjectName(t->objectName());
  l->setProperty("index", i);
  l->setFont(t->font());
  l->setPalette(t->palette());
  l->setAutoFillBackground(t->autoFillBackground());
  l->setAlignment(t->alignment());
  l->setFrameShape(t->frameShape());
  l->setFrameShadow(t->frameShadow());
  l->setLineWidth(t->lineWidth());
  l->setMargin(t->margin());
  l->setIndent(t->indent());
  l->setTextFormat(t->textFormat());
  // Copies the position in twips, so the new label lies exactly over element 0 until it is moved.
  control_array::配置(l, control_array::配置値(t));
  // An explicit hide keeps the label out of sight even when its parent is shown later; the caller
  // must show it.
  l->hide();
  l->installEventFilter(this);
  elements_.insert(i, l);
  return l;
}

void LabelArray::Unload(int i) {
  // Element 0 cannot be removed: Load copies from it, and UBound needs at least one entry.
  if (i < 1) return;
  if (QLabel* l = elements_.take(i)) delete l;
}

// The highest index, not the count: with 0, 1 and 5 loaded it is 5, and the gaps give nullptr from
// operator[].
int LabelArray::UBound() const { return elements_.lastKey(); }

bool LabelArray::eventFilter(QObject* o, QEvent* e) {
  if (e->type() == QEvent::MouseButtonRelease) {
    auto* m = static_cast<QMouseEvent*>(e);
    auto* l = static_cast<QLabel*>(o);
    // The position is relative to the label, so letting go outside its rectangle does not count as
    // a click.
    if (m->button() == Qt::LeftButton && l->rect().contains(m->position().toPoint())) {
      emit clicked(l->property("index").toInt());
      return true;
    }
  }
  return QObject::eventFilter(o, e);
}

ScrollPictureBox::ScrollPictureBox(QWidget* parent) : QWidget(parent) {
  sheet_ = new QWidget(this);
  bar_ = new QScrollBar(Qt::Vertical, this);
  // An empty range leaves nothing to scroll until the owner sets one to suit the height of its
  // sheet.
  bar_->setRange(0, 0);
  // The bar sits over the sheet's right edge.
  bar_->raise();
  wheel_scroll::棒に渡す(this, bar_);
}
