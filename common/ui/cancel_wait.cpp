#include "common/ui/cancel_wait.h"

#include <QApplication>
#include <QEvent>

#include "platform/event_pump.h"

namespace {

中止待ち*& 現行() {
  static 中止待ち* p = nullptr;
  return p;
}

class 濾過器 : public QObject {
 public:
  explicit 濾過器(const 中止待ち* 待ち) : 待ち_(待ち) {}
  bool eventFilter(QObject* o, QEvent* e) override {
    if (!待ち_->止める(o, e)) return false;
    // A close that is not taken must say so, or the window still goes.
    e->ignore();
    return true;
  }

 private:
  const 中止待ち* 待ち_;
};

}  // namespace

中止待ち::中止待ち(QWidget* 中止) : 中止_(中止), 外_(std::exchange(現行(), this)), 濾過_(nullptr) {
  for (const QWidget* w : QApplication::topLevelWidgets()) 前から_.insert(w);
  if (qApp) {
    濾過_ = new 濾過器(this);
    qApp->installEventFilter(濾過_);
  }
}

中止待ち::~中止待ち() {
  delete 濾過_;
  現行() = 外_;
}

bool 中止待ち::止める(QObject* receiver, QEvent* e) const {
  if (!事象::利用者の入力(e)) return false;
  const auto* w = qobject_cast<const QWidget*>(receiver);
  // A shortcut reaches an action or a shortcut object, never the button.
  if (!w) return e->type() == QEvent::Shortcut;
  if (中止_ && (w == 中止_ || 中止_->isAncestorOf(w))) return false;
  return 前から_.contains(w->window());
}

void 中止待ち::処理() {
  if (現行()) QCoreApplication::processEvents();
  else 事象::描画処理();
}
