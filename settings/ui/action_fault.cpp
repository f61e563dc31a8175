/*
 * Runs one action of a screen and turns an exception from it into a notice, which 失敗文 words after
 * the clean-up has run.
 */
#include "settings/ui/action_fault.h"

#include "common/failure_text.h"
#include "platform/program_end.h"

namespace {
const QString 変更なし = QStringLiteral("\r\r設定は 変更されていません");
}  // namespace

namespace 設定操作 {

障害文面 失敗文(const std::exception_ptr& 例外) {
  const 失敗説明::説明 d = 失敗説明::説明を作る(例外);
  return {d.何 + (d.書込み失敗 ? 変更なし : QString()), d.内容};
}

bool 実行(const std::function<void()>& 処理, const std::function<void()>& 後始末) {
  std::exception_ptr 例外;
  try {
    処理();
    return true;
  } catch (const program_end::終了&) {
    throw;
  } catch (...) {
    // Held here so the notice still describes the first failure when 後始末 throws as well.
    例外 = std::current_exception();
  }
  if (後始末) try {
      後始末();
    } catch (const program_end::終了&) {
      throw;
    } catch (...) {
    }
  障害通知(失敗文(例外));
  return false;
}

}  // namespace 設定操作
