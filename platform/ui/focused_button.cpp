#include "platform/ui/focused_button.h"

#include <QApplication>
#include <QFocusEvent>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOption>

namespace focused_button {

namespace {

class 規則 : public QObject {
 public:
  using QObject::QObject;
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() != QEvent::KeyPress && e->type() != QEvent::FocusIn) return false;
    auto* b = qobject_cast<QPushButton*>(o);
    if (!b) return false;
    if (e->type() == QEvent::FocusIn) {
      const Qt::FocusReason r = static_cast<QFocusEvent*>(e)->reason();
      if (r == Qt::TabFocusReason || r == Qt::BacktabFocusReason || r == Qt::OtherFocusReason ||
          r == Qt::ShortcutFocusReason)
        b->window()->setAttribute(Qt::WA_KeyboardFocusChange);
      return false;
    }
    // A default button (or one in a dialog that becomes default on its
    // focus) takes Enter by itself; a button with a menu opens it.
    if (b->autoDefault() || b->isDefault() || b->menu()) return false;
    const auto* k = static_cast<QKeyEvent*>(e);
    const Qt::KeyboardModifiers m = k->modifiers() & ~Qt::KeypadModifier;
    if ((k->key() != Qt::Key_Return && k->key() != Qt::Key_Enter) || m != Qt::NoModifier) return false;
    if (!b->hasFocus() || !b->isVisible() || !b->isEnabled()) return false;
    e->accept();
    b->click();
    return true;
  }
};

// The style gives a focused push button the outline it gives the default
// button too, so the focus is lost from sight on a default button and in a
// dialog, where the focused button is the default one. The platform's dotted
// frame inside the face marks the focus on every push button.
class 焦点枠 : public QProxyStyle {
 public:
  using QProxyStyle::QProxyStyle;
  void drawControl(ControlElement e, const QStyleOption* o, QPainter* p, const QWidget* w) const override {
    QProxyStyle::drawControl(e, o, p, w);
    if (e != CE_PushButton || !o->state.testFlag(State_HasFocus) || !o->state.testFlag(State_KeyboardFocusChange))
      return;
    const QRect r = subElementRect(SE_PushButtonFocusRect, o, w).adjusted(1, 1, -2, -2);
    if (r.width() < 4 || r.height() < 4) return;
    p->save();
    QPen pen(o->palette.color(QPalette::ButtonText));
    pen.setStyle(Qt::DotLine);
    p->setPen(pen);
    p->setBrush(Qt::NoBrush);
    p->drawRect(r);
    p->restore();
  }
};

QPointer<QObject> 導入済み;

}  // namespace

void 全窓に導入() {
  auto* app = QCoreApplication::instance();
  if (!app || 導入済み) return;
  auto* r = new 規則(app);
  導入済み = r;
  app->installEventFilter(r);
  if (qobject_cast<QApplication*>(app))
    if (QStyle* base = QStyleFactory::create(QApplication::style()->name())) QApplication::setStyle(new 焦点枠(base));
}

}  // namespace focused_button
