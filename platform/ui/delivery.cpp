#include "platform/ui/delivery.h"

#include <QEvent>
#include <QList>
#include <QMdiSubWindow>
#include <QPointer>
#include <QWidget>
#include <utility>

namespace 配送 {

namespace {

int& 段() {
  static int n = 0;
  return n;
}

QList<QPointer<QObject>>& 待ち() {
  static QList<QPointer<QObject>> l;
  return l;
}

// A window of its own, a work-area frame, or the screen inside one: what a
// close frees and a handler may still be using.
bool 画面(const QObject* o) {
  const auto* w = qobject_cast<const QWidget*>(o);
  if (!w) return false;
  return w->isWindow() || qobject_cast<const QMdiSubWindow*>(w) ||
         qobject_cast<const QMdiSubWindow*>(w->parentWidget());
}

}  // namespace

配送中::配送中() { ++段(); }

配送中::~配送中() {
  if (--段() > 0 || 待ち().isEmpty()) return;
  // Asked again from the event loop, which frees them after this delivery.
  for (const QPointer<QObject>& o : std::exchange(待ち(), {}))
    if (o) o->deleteLater();
}

bool 保留(QObject* receiver, QEvent* e) {
  if (e->type() != QEvent::DeferredDelete || 段() == 0 || !画面(receiver)) return false;
  if (!待ち().contains(receiver)) 待ち().append(receiver);
  return true;
}

int 深さ() { return 段(); }

}  // namespace 配送
