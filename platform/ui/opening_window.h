#pragma once
// The window the user is working in, to own the dialog or message box opened
// now: closing a modal window activates its parent, so the window that opened
// it is active again afterwards.
class QWidget;

namespace opening_window {

// The active modal window, else the application's active window, else the
// window of the widget with the focus, else the window that last had the
// keyboard or, closed since, the nearest window it belonged to that is still
// shown; nullptr when there is none. Popups, tool tips, splash and tool
// windows (the wait window) only inform and are passed over.
QWidget* 作業中の窓();

// Starts following which window has the keyboard, for 作業中の窓's last
// resort; and when a closing window leaves the keyboard to no window or to
// a window below the one it belonged to, gives it back to that one. Called
// once the application object exists.
void 見張り開始();

}  // namespace opening_window
