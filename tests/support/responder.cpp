#include "tests/support/responder.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTest>

#include "common/globals.h"

namespace testsupport {

BeepCounter::BeepCounter() : previous_(beep::置換([this] { ++count; })) {}
BeepCounter::~BeepCounter() { beep::置換(previous_); }

namespace {

bool 書込み中() { return 共通接続.isOpen() && 共通接続.transactionDepth() > 0; }

// Modal windows run by exec() anywhere: the layers' boxes and choices are
// checked where they are asked, a dialog a screen runs itself when it shows.
class 模態監視 : public QObject {
 public:
  explicit 模態監視(std::function<void(const QString&)> 報告) : 報告_(std::move(報告)) {}
  bool eventFilter(QObject* o, QEvent* e) override {
    // Read through the property: this support also serves tests without
    // Widgets. Modality is a window's; the question box is checked where it
    // asks.
    if (e->type() == QEvent::Show && o->isWidgetType() && o->property("modal").toBool() &&
        o->objectName() != QStringLiteral("メッセージボックス") && 書込み中())
      報告_("a modal window while the book's write lock is held: " + o->objectName());
    return false;
  }

 private:
  std::function<void(const QString&)> 報告_;
};

}  // namespace

書込み中表示点検::書込み中表示点検(報告先 報告)
    : 報告_(std::make_shared<報告先>(報告 ? std::move(報告) : 報告先([](const QString& 文) {
        QTest::qFail(qPrintable(文), __FILE__, __LINE__);
      }))) {
  previous_ = msgbox::表示前点検設定([報告 = 報告_](const msgbox::Request& r) {
    if (書込み中()) (*報告)("a message box while the book's write lock is held: " + r.本文.left(80));
  });
  if (auto* app = QCoreApplication::instance()) {
    模態監視_ = std::make_unique<模態監視>([報告 = 報告_](const QString& 文) { (*報告)(文); });
    app->installEventFilter(模態監視_.get());
  }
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
