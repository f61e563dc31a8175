#include "common/ui/scan_warning.h"

#include <QCoreApplication>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QPointer>

#include "common/text_helpers.h"

namespace {

class 走査警告 : public QObject {
 public:
  走査警告(QLineEdit* 欄, std::function<void()> 警告) : QObject(欄), 警告_(std::move(警告)) {}

  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() != QEvent::InputMethod) return false;
    if (!走査した番号か(static_cast<QInputMethodEvent*>(e)->commitString())) return false;
    // The box still shows the digits as composing: it is told the
    // composition ended with nothing committed.
    QInputMethodEvent 空;
    QCoreApplication::sendEvent(o, &空);
    QMetaObject::invokeMethod(this, [this] { 警告_(); }, Qt::QueuedConnection);
    return true;
  }

 private:
  std::function<void()> 警告_;
};

}  // namespace

void 走査警告設定(QLineEdit* 欄, std::function<void()> 警告) {
  欄->installEventFilter(new 走査警告(欄, std::move(警告)));
}
