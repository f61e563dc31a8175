#pragma once
// The steps that follow a commit: clean-ups, settings files, compaction,
// reloads. What the commit saved stands whatever they do, so a failing step
// never undoes or hides it: its failure is kept, the steps after it still
// run, and the caller tells it after what was saved and goes on as after a
// success (the screens through 確定後障害表示 of common/ui/fault_notice.h).
#include <QString>
#include <exception>

#include "platform/program_end.h"

struct 確定後失敗 {
  QString 手順;             // the step that did not follow, in the user's words
  std::exception_ptr 例外;  // null when every step ran
  explicit operator bool() const { return bool(例外); }
};

// Runs f as the step 手順 after a commit; the first failure is kept in 失敗.
template <class F>
void 確定後手順(確定後失敗& 失敗, const QString& 手順, F&& f) {
  try {
    f();
  } catch (const program_end::終了&) {
    throw;
  } catch (...) {
    if (!失敗) 失敗 = {手順, std::current_exception()};
  }
}

// The opening of the message: what was saved, then the step that did not
// follow ("画像ファイルの 整理" reads "画像ファイルの 整理が 出来ませんでした").
inline QString 確定後前置き(const QString& 保存済み, const QString& 手順) {
  return 保存済み + QStringLiteral("\r\r") + 手順 + QStringLiteral("が 出来ませんでした");
}
