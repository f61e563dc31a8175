#pragma once
// Each event the application delivers is counted while it is on the stack.
// A screen closed while some handler is still running (it waits on a job, a
// pause or a box, and a timer or a click let through closed the screen) is
// hidden at once but freed only when the outermost delivery has ended: no
// handler resumes on a screen already gone, as a form unloaded during the
// old platform's DoEvents kept running its code.
class QEvent;
class QObject;

namespace 配送 {

// Held for the length of one delivery by the application's notify.
class 配送中 {
 public:
  配送中();
  ~配送中();
  配送中(const 配送中&) = delete;
  配送中& operator=(const 配送中&) = delete;
};

// Whether the event is a screen's deletion that must wait for the
// deliveries on the stack: then it is kept, and asked again once they end.
bool 保留(QObject* receiver, QEvent* e);

// How many deliveries are on the stack.
int 深さ();

}  // namespace 配送
