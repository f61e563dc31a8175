#include "platform/ui/wheel_scroll.h"

#include <QAbstractScrollArea>
#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QScrollBar>
#include <cmath>

namespace {

class 渡し手 : public QObject {
 public:
  渡し手(QWidget* 面, QScrollBar* 棒) : QObject(面), 棒_(棒) {}

 protected:
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() != QEvent::Wheel || !棒_ || 渡し中_) return QObject::eventFilter(o, e);
    // The bar's own wheel event rises through its parents when it stands at
    // its end; the area may be one of them.
    渡し中_ = true;
    QCoreApplication::sendEvent(棒_, e);
    渡し中_ = false;
    return true;
  }

 private:
  QPointer<QScrollBar> 棒_;
  bool 渡し中_ = false;
};

}  // namespace

namespace wheel_scroll {

void 棒に渡す(QWidget* 面, QScrollBar* 棒) { 面->installEventFilter(new 渡し手(面, 棒)); }

void 頁を合わせる(QScrollBar* 棒, double 見える) { 棒->setPageStep(std::max(1, int(std::floor(見える)))); }

void 行で巻く(QAbstractScrollArea* 面, int 行間) {
  面->verticalScrollBar()->setSingleStep(std::max(1, 行間));
  棒に渡す(面->viewport(), 面->verticalScrollBar());
}

}  // namespace wheel_scroll
