#include "common/ui/box_events.h"

#include <QFocusEvent>

namespace box_events {

bool 窓切替(const QEvent* e) {
  if (e->type() != QEvent::FocusIn && e->type() != QEvent::FocusOut) return false;
  const Qt::FocusReason r = static_cast<const QFocusEvent*>(e)->reason();
  return r == Qt::ActiveWindowFocusReason || r == Qt::PopupFocusReason;
}

}  // namespace box_events
