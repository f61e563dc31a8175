#pragma once
// The window the user is working in, to own the dialog or message box opened
// now: closing a modal window activates its parent, so the window that opened
// it is active again afterwards.
class QWidget;

namespace opening_window {

// The active modal window, else the application's active window, else the
// window of the widget with the focus; nullptr when there is none. Popups,
// tool tips, splash and tool windows (the wait window) only inform and are
// passed over.
QWidget* 作業中の窓();

}  // namespace opening_window
