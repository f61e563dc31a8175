/*
 * Rethrows the stored exception to learn its type: posting errors are worded here, everything else
 * goes on to 画面障害文.
 */
#include "shell/ui/fault_guard.h"

#include "books/posting.h"

障害文面 障害文(const std::exception_ptr& 例外, const QObject* receiver) {
  try {
    std::rethrow_exception(例外);
  } catch (const 記帳エラー& e) {
    return {QStringLiteral("帳簿に 記帳できませんでした (帳簿は 変わっていません)"),
            QStringLiteral("画面 [ ") + 障害画面名(receiver) + QStringLiteral(" ]\r\r") + e.場所 + " : " + e.内容};
  } catch (...) {
    return 画面障害文(std::current_exception(), receiver);
  }
}
