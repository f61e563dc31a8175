#pragma once
// One user action of a settings screen that reaches the book, a settings
// file or the printer: a failure there becomes one message that says what
// failed, and the screen goes on with the stored settings. The writes of an
// action run in their own transaction, so by the time the message shows
// they are rolled back and nothing is half-written.
#include <QString>
#include <exception>
#include <functional>

#include "common/ui/fault_notice.h"

namespace 設定操作 {

// What failed in the user's words; the error's own text is the detail.
障害文面 失敗文(const std::exception_ptr& 例外);

// Runs 処理; true when it ran through. A failure runs 後始末 (a printer's
// job thrown away; its own failure is ignored), shows 失敗文 as a fault
// notice (OK button) and gives false. The program's end (a test
// intercepting it) passes.
bool 実行(const std::function<void()>& 処理, const std::function<void()>& 後始末 = {});

}  // namespace 設定操作
