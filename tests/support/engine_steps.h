#pragma once
// The engine steps SQLite takes for f on 共通接続, counted in units of 刻み
// steps: the same for the same work on any machine, so a test can hold a
// read to the lines it must touch without timing it.
#include <sqlite3.h>

#include <functional>

#include "common/globals.h"
#include "platform/db.h"

namespace testsupport {

inline int 手数(const std::function<void()>& f, int 刻み = 100) {
  int n = 0;
  sqlite3_progress_handler(
      共通接続.handle(), 刻み, [](void* p) { return ++*static_cast<int*>(p), 0; }, &n);
  f();
  sqlite3_progress_handler(共通接続.handle(), 0, nullptr, nullptr);
  return n;
}

}  // namespace testsupport
