/*
 * Classifies focus events by their reason, and objects by the type of window they stand in.
 */
#include "common/ui/box_events.h"

#include <QFocusEvent>
#include <QWidget>

namespace box_events {

bool 窓切替(const QEvent* e) {
  // The cast below holds only for focus events, so other types leave first.
  if (e->type() != QEvent::FocusIn && e->type() != QEvent::FocusOut) return false;
  const Qt::FocusReason r = static_cast<const QFocusEvent*>(e)->reason();
  return r == Qt::ActiveWindowFocusReason || r == Qt::PopupFocusReason;
}

bool 開いた一覧の中(const QObject* o) {
  const auto* w = qobject_cast<const QWidget*>(o);
  return w && w->window()->windowType() == Qt::Popup;
}

}  // namespace box_events
