#pragma once
// Another workstation on the same book: a second connection that takes the
// write lock and keeps it, and 共通接続 reopened with a short busy timeout
// so a write that meets the lock fails at once instead of after seconds.
#include <QString>

#include "common/globals.h"
#include "platform/db.h"

namespace 施錠試験 {

inline void 短い待ちで開き直す(const QString& 帳簿, int 待ち = 50) {
  共通接続.close();
  共通接続.open(帳簿, db::OpenMode::ReadWrite, 待ち);
}

class 他端末 {
 public:
  explicit 他端末(const QString& 帳簿) { 接続_.open(帳簿); }
  ~他端末() { 解除(); }
  他端末(const 他端末&) = delete;
  他端末& operator=(const 他端末&) = delete;
  void 施錠() {
    if (施錠中_) return;
    db::exec(接続_, "BEGIN IMMEDIATE");
    施錠中_ = true;
  }
  void 解除() {
    if (!施錠中_) return;
    db::exec(接続_, "ROLLBACK");
    施錠中_ = false;
  }

 private:
  db::Connection 接続_;
  bool 施錠中_ = false;
};

}  // namespace 施錠試験
