#pragma once
// The program's own waits inside a handler (a job followed, a pause, a wait
// window, a long run that repaints): the windows paint and timers run, but
// the user's clicks, keys and the window manager's closes stay queued until
// the handler is done, so nothing re-enters the screen that waits, closes it
// or starts a second print inside the first.
#include <QEvent>
#include <QEventLoop>

namespace 事象 {

inline constexpr QEventLoop::ProcessEventsFlags 入力保留 = QEventLoop::ExcludeUserInputEvents;

// One round of the events waiting, the user's input held back.
void 描画処理();

// Whether the event is the user's: a click, a key, the wheel, a touch, an
// input method's text, or the window manager's close.
bool 利用者の入力(const QEvent* e);

}  // namespace 事象
