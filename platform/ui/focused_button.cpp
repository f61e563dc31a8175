#include "platform/ui/focused_button.h"

#include <QApplication>
#include <QFocusEvent>
#include <QPainter>
#include <QPointer>
#include <QStyle>
#include <QStyleOption>

namespace focused_button {

namespace {

// Enter on the push button it watches. It watches each widget from the
// moment the widget gets its parent, before the window's own filters are
// put on it: a window that sees every key before its controls (one where
// Enter chooses the highlighted row wherever the focus is) keeps that key.
// It also draws the focus frame: the style gives a focused push button the
// outline it gives the default button too, so the focus is lost from sight
// on a default button and in a dialog, where the focused button is the
// default one. A dotted frame inside the face marks the focus on every push
// button.
class 押し手 : public QObject {
 public:
  using QObject::QObject;
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() == QEvent::Paint) return 枠を描く(o, e);
    if (e->type() != QEvent::KeyPress) return false;
    auto* b = qobject_cast<QPushButton*>(o);
    // A default button (or one in a dialog that becomes default on its
    // focus) takes Enter by itself; a button with a menu opens it.
    if (!b || b->autoDefault() || b->isDefault() || b->menu()) return false;
    const auto* k = static_cast<QKeyEvent*>(e);
    const Qt::KeyboardModifiers m = k->modifiers() & ~Qt::KeypadModifier;
    if ((k->key() != Qt::Key_Return && k->key() != Qt::Key_Enter) || m != Qt::NoModifier) return false;
    if (!b->hasFocus() || !b->isVisible() || !b->isEnabled()) return false;
    e->accept();
    b->click();
    return true;
  }

 private:
  bool 描画中_ = false;

  // The button paints itself first; the frame goes over its face.
  bool 枠を描く(QObject* o, QEvent* e) {
    auto* b = qobject_cast<QPushButton*>(o);
    if (描画中_ || !b || !b->hasFocus() || !b->window()->testAttribute(Qt::WA_KeyboardFocusChange)) return false;
    描画中_ = true;
    QCoreApplication::sendEvent(b, e);
    描画中_ = false;
    QStyleOptionButton opt;
    opt.initFrom(b);
    const QRect r = b->style()->subElementRect(QStyle::SE_PushButtonFocusRect, &opt, b).adjusted(1, 1, -2, -2);
    if (r.width() < 4 || r.height() < 4) return true;
    QPainter p(b);
    QPen pen(b->palette().color(QPalette::ButtonText));
    pen.setStyle(Qt::DotLine);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    p.drawRect(r);
    return true;
  }
};

// Puts 押し手 on every widget that gets a parent, and marks the focus of a
// push button reached by a key or by the program's own step.
class 見張り : public QObject {
 public:
  explicit 見張り(QObject* parent) : QObject(parent), 押し手_(new 押し手(this)) {}
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() == QEvent::ChildAdded) {
      // The child may be only partly made yet: its kind is looked at when
      // a key comes.
      QObject* c = static_cast<QChildEvent*>(e)->child();
      if (c && c->isWidgetType() && o->isWidgetType()) c->installEventFilter(押し手_);
      return false;
    }
    if (e->type() != QEvent::FocusIn) return false;
    auto* b = qobject_cast<QPushButton*>(o);
    if (!b) return false;
    const Qt::FocusReason r = static_cast<QFocusEvent*>(e)->reason();
    if (r == Qt::TabFocusReason || r == Qt::BacktabFocusReason || r == Qt::OtherFocusReason ||
        r == Qt::ShortcutFocusReason)
      b->window()->setAttribute(Qt::WA_KeyboardFocusChange);
    return false;
  }

 private:
  押し手* 押し手_;
};

QPointer<QObject> 導入済み;

}  // namespace

void 全窓に導入() {
  auto* app = QCoreApplication::instance();
  if (!app || 導入済み) return;
  auto* r = new 見張り(app);
  導入済み = r;
  app->installEventFilter(r);
}

}  // namespace focused_button
