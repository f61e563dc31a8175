#pragma once
// A screen's own answer to a failed action: the same words the last net at
// the event dispatch would use, shown by the screen itself, which then stays
// as it was and usable. The transaction objects have rolled back by the time
// the message shows, so no workstation waits on an open box.
#include <QMetaObject>
#include <QWidget>
#include <exception>
#include <utility>

#include "common/after_commit.h"
#include "platform/msgbox.h"
#include "platform/program_end.h"

// The screen (window) name a receiver belongs to, for a message.
QString 障害画面名(const QObject* receiver);

// A failure as a message: 本文 in the shop's words for the box; 詳細, the
// screen's name and the error's own text (the database's English, the
// statement), behind the box's detail button and in the log.
struct 障害文面 {
  QString 本文;
  QString 詳細;
};
障害文面 画面障害文(const std::exception_ptr& 例外, const QObject* receiver);
// The same, with the error's number and text behind the detail button in
// the form the screens once showed in the box ("エラーNO = n : エラー内訳 = ...").
障害文面 番号付き障害文(const std::exception_ptr& 例外, const QObject* receiver);

// Shows 文面 as a critical box, 前置き (when given) opening its text, and
// writes it to the log. A box's own words never carry the error's text:
// code without a screen tells its failures through 失敗説明::通知
// (common/failure_text.h), which this uses.
void 障害通知(const 障害文面& 文面, const QString& 前置き = {});

// Runs f; when it fails, the failure is shown naming the screen and false
// is returned. The end of the program is not a failure and goes on.
// 前置き, when given, opens the message: what is already done, so a failure
// after a commit never reads as if the work were lost.
//
// After a commit the steps that follow (clean-ups, settings files,
// compaction, reloads, printing) are reported as what they are: the
// message opens with what was saved and the step that did not follow
// (確定後前置き), never that the book is unchanged, and the screen then
// goes on as after a success: it hands back, reloads and closes as it
// would. The "unchanged" wording belongs only to failures before the commit.
template <class F>
bool 障害表示(const QObject* 画面, F&& f, const QString& 前置き = {}) {
  try {
    f();
    return true;
  } catch (const program_end::終了&) {
    throw;
  } catch (...) {
    障害通知(画面障害文(std::current_exception(), 画面), 前置き);
    return false;
  }
}

// The failure of a step after a commit (see above), opened by what was
// saved; true when there was one and it was shown. The caller goes on as
// after a success either way.
inline bool 確定後障害表示(const QObject* 画面, const QString& 保存済み, const 確定後失敗& 失敗) {
  if (!失敗) return false;
  障害表示(画面, [&] { std::rethrow_exception(失敗.例外); }, 確定後前置き(保存済み, 失敗.手順));
  return true;
}

// The common case: one step 手順 (f) after 保存済み was committed, its
// failure told as above; true when it failed.
template <class F>
bool 確定後の一手順(const QObject* 画面, const QString& 保存済み, const QString& 手順, F&& f) {
  確定後失敗 後;
  確定後手順(後, 手順, std::forward<F>(f));
  return 確定後障害表示(画面, 保存済み, 後);
}

// An input (a key, a click caught by an event filter) whose work failed is
// spent on the message: f's own answer, or true when it failed.
template <class F>
bool 障害時は処理済み(const QObject* 画面, F&& f) {
  bool 使用 = true;
  障害表示(画面, [&] { 使用 = f(); });
  return 使用;
}

// A window that could not read its books while opening has said so: it
// closes once the opening has returned, never showing half a page.
inline void 開けずに閉じる(QWidget* 画面) { QMetaObject::invokeMethod(画面, &QWidget::close, Qt::QueuedConnection); }
