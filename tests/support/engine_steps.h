#pragma once
// The engine steps SQLite takes for f on 共通接続, counted in units of 刻み
// steps: the same for the same work on any machine, so a test can hold a
// read to the lines it must touch without timing it.
#include <sqlite3.h>

#include <functional>

#include "common/globals.h"
#include "platform/db.h"

namespace testsupport {

namespace detail {
// The count SQLite's progress handler adds to while 手数 runs, none outside.
inline thread_local int* 数える先 = nullptr;
}  // namespace detail

// Whether a count runs now: a throw through 手数 leaves none behind.
inline bool 手数を数え中() { return detail::数える先 != nullptr; }

inline int 手数(const std::function<void()>& f, int 刻み = 100) {
  int n = 0;
  // The handler goes on every way out, so SQLite never counts into a gone frame.
  struct 戻し {
    ~戻し() {
      sqlite3_progress_handler(共通接続.handle(), 0, nullptr, nullptr);
      detail::数える先 = nullptr;
    }
  } 戻す;
  detail::数える先 = &n;
  sqlite3_progress_handler(
      共通接続.handle(), 刻み, [](void*) { return detail::数える先 ? ++*detail::数える先, 0 : 0; }, nullptr);
  f();
  return n;
}

}  // namespace testsupport
