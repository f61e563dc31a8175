/*
 * Runs waiting Qt events while the user's input stays queued, and tells by an event's type whether
 * it came from the user.
 */
#include "platform/event_pump.h"

#include <QCoreApplication>

namespace 事象 {

void 描画処理() { QCoreApplication::processEvents(入力保留); }

bool 利用者の入力(const QEvent* e) {
  switch (e->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::InputMethod:
      return true;
    case QEvent::Close:
      // Spontaneous closes come from the window system; the program's own close() is not
      // spontaneous.
      return e->spontaneous();
    default:
      return false;
  }
}

}  // namespace 事象
