#pragma once
// The book failing once a write is committed, while it lives: the work is
// stored, and every statement after it (the reload, a clean-up) fails as a
// read of a damaged disk would. Statements the connection keeps prepared
// fail too: the failure comes as they run, not as they are prepared.
#include <sqlite3.h>

#include "common/globals.h"
#include "platform/db.h"

namespace testsupport {

class 確定後は失敗 {
 public:
  確定後は失敗() {
    sqlite3_commit_hook(共通接続.handle(), &確定, this);
    sqlite3_trace_v2(共通接続.handle(), SQLITE_TRACE_STMT, &開始, this);
    sqlite3_progress_handler(共通接続.handle(), 1, &進行, this);
  }
  ~確定後は失敗() {
    sqlite3_progress_handler(共通接続.handle(), 0, nullptr, nullptr);
    sqlite3_trace_v2(共通接続.handle(), 0, nullptr, nullptr);
    sqlite3_commit_hook(共通接続.handle(), nullptr, nullptr);
  }
  確定後は失敗(const 確定後は失敗&) = delete;
  確定後は失敗& operator=(const 確定後は失敗&) = delete;
  bool 確定済み() const { return 確定済み_; }

 private:
  static int 確定(void* p) {
    static_cast<確定後は失敗*>(p)->確定済み_ = true;
    return 0;  // the commit goes through
  }
  // Only statements begun after the commit fail: the COMMIT itself, still
  // ending when the progress check runs, stands.
  static int 開始(unsigned, void* p, void*, void*) {
    auto* self = static_cast<確定後は失敗*>(p);
    if (self->確定済み_) self->失敗中_ = true;
    return 0;
  }
  static int 進行(void* p) { return static_cast<確定後は失敗*>(p)->失敗中_ ? 1 : 0; }
  bool 確定済み_ = false;
  bool 失敗中_ = false;
};

}  // namespace testsupport
