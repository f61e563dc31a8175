#include "tests/support/responder.h"

namespace testsupport {

BeepCounter::BeepCounter() : previous_(beep::置換([this] { ++count; })) {}
BeepCounter::~BeepCounter() { beep::置換(previous_); }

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
