#pragma once
// Answers message boxes in turn and keeps what each one asked; catches the
// program's immediate end.
#include <QList>
#include <QObject>
#include <QString>
#include <functional>
#include <memory>

#include "platform/beep.h"
#include "platform/msgbox.h"
#include "platform/program_end.h"

namespace testsupport {

// The first button of a box, as a box beyond the given answers is answered.
int 既定の答え(const msgbox::Request& r);

// While it lives, a box, a choice, a question or a modal window shown while
// 共通接続 holds a write transaction fails the running test: every other
// workstation would wait on it.
class 書込み中表示点検 {
 public:
  // 報告, when given, hears of each one instead of the test failing.
  using 報告先 = std::function<void(const QString&)>;
  explicit 書込み中表示点検(報告先 報告 = {});
  ~書込み中表示点検();
  書込み中表示点検(const 書込み中表示点検&) = delete;
  書込み中表示点検& operator=(const 書込み中表示点検&) = delete;

 private:
  msgbox::点検 previous_;
  std::shared_ptr<報告先> 報告_;
  std::unique_ptr<QObject> 模態監視_;
};

class MsgResponder {
 public:
  MsgResponder();
  ~MsgResponder();
  MsgResponder(const MsgResponder&) = delete;
  MsgResponder& operator=(const MsgResponder&) = delete;

  // Answers for the coming boxes, in order; a box beyond them answers its
  // first button.
  MsgResponder& 答え(std::initializer_list<int> answers);
  const QList<msgbox::Request>& 記録() const { return asked_; }
  QStringList 本文一覧() const;
  int 件数() const { return int(asked_.size()); }
  void 消去() { asked_.clear(); }

 private:
  QList<int> answers_;
  QList<msgbox::Request> asked_;
  msgbox::Handler previous_;
  書込み中表示点検 点検_;
};

// Counts the beeps while it lives, in place of the sound.
class BeepCounter {
 public:
  BeepCounter();
  ~BeepCounter();
  BeepCounter(const BeepCounter&) = delete;
  BeepCounter& operator=(const BeepCounter&) = delete;
  int count = 0;

 private:
  std::function<void()> previous_;
};

// While it lives, endProgram() throws program_end::終了 instead of ending.
class EndCatcher {
 public:
  EndCatcher();
  ~EndCatcher();
  int 回数() const { return count_; }

 private:
  int count_ = 0;
  std::function<void(int)> previous_;
};

}  // namespace testsupport
