#include "tests/support/responder.h"

#include <QTest>

#include "common/globals.h"

namespace testsupport {

BeepCounter::BeepCounter() : previous_(beep::置換([this] { ++count; })) {}
BeepCounter::~BeepCounter() { beep::置換(previous_); }

書込み中表示点検::書込み中表示点検() {
  previous_ = msgbox::表示前点検設定([](const msgbox::Request& r) {
    if (共通接続.isOpen() && 共通接続.transactionDepth() > 0)
      QTest::qFail(qPrintable("a message box while the book's write lock is held: " + r.本文.left(80)), __FILE__,
                   __LINE__);
  });
}
書込み中表示点検::~書込み中表示点検() { msgbox::表示前点検設定(previous_); }

int 既定の答え(const msgbox::Request& r) {
  switch (r.ボタン()) {
    case msgbox::vbOKCancel: return int(msgbox::vbOK);
    case msgbox::vbAbortRetryIgnore: return int(msgbox::vbAbort);
    case msgbox::vbYesNoCancel:
    case msgbox::vbYesNo: return int(msgbox::vbYes);
    case msgbox::vbRetryCancel: return int(msgbox::vbRetry);
    default: return int(msgbox::vbOK);
  }
}

MsgResponder::MsgResponder() {
  previous_ = msgbox::設定([this](const msgbox::Request& r) {
    asked_ << r;
    if (!answers_.isEmpty()) return answers_.takeFirst();
    return 既定の答え(r);
  });
}

MsgResponder::~MsgResponder() { msgbox::設定(previous_); }

MsgResponder& MsgResponder::答え(std::initializer_list<int> answers) {
  for (int a : answers) answers_ << a;
  return *this;
}

QStringList MsgResponder::本文一覧() const {
  QStringList out;
  for (const auto& r : asked_) out << r.本文;
  return out;
}

EndCatcher::EndCatcher() {
  previous_ = program_end::設定([this](int) { ++count_; });
}
EndCatcher::~EndCatcher() { program_end::設定(previous_); }

}  // namespace testsupport
