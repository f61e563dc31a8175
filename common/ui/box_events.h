#pragma once
// The screens' event filters over their entry boxes: a box is entered and
// left when the focus moves within the window, not when another window (a
// message box, a menu, another program) takes the activation and gives it
// back.
#include <QEvent>
#include <QKeyEvent>
#include <functional>
#include <type_traits>

namespace box_events {

// Whether e is a focus event caused by another window or a popup coming
// forward or going away; false for every other event.
bool 窓切替(const QEvent* e);

// Whether o stands in an open popup, a box's own list among them: the keys
// pressed there are the list's (Esc closes the list, not the screen).
bool 開いた一覧の中(const QObject* o);

namespace detail {
template <class F, class... A>
bool 呼出し(F& f, A&&... a) {
  if constexpr (std::is_void_v<std::invoke_result_t<F&, A...>>) {
    std::invoke(f, std::forward<A>(a)...);
    return false;
  } else {
    return std::invoke(f, std::forward<A>(a)...);
  }
}
}  // namespace detail

// Hands the box's focus in to 入った(box), its focus out to 出た(box) (both
// unless 窓切替) and its key presses to キー(box, key event). Returns what the
// handler returned (a handler returning nothing uses no event), false for any
// other event.
template <class Box, class In, class Out, class Key>
bool 振分け(Box* box, QEvent* e, In&& 入った, Out&& 出た, Key&& キー) {
  switch (e->type()) {
    case QEvent::FocusIn:
      return !窓切替(e) && detail::呼出し(入った, box);
    case QEvent::FocusOut:
      return !窓切替(e) && detail::呼出し(出た, box);
    case QEvent::KeyPress:
      return detail::呼出し(キー, box, static_cast<QKeyEvent*>(e));
    default:
      return false;
  }
}

}  // namespace box_events
