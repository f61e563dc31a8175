#include "platform/ui/opening_window.h"

#include <QApplication>
#include <QWidget>

namespace opening_window {

namespace {

bool 持ち主になれる(const QWidget* w) {
  if (!w || !w->isVisible()) return false;
  switch (w->windowType()) {
    case Qt::Popup:
    case Qt::ToolTip:
    case Qt::SplashScreen:
    case Qt::Tool:
    case Qt::Desktop: return false;
    default: return true;
  }
}

}  // namespace

QWidget* 作業中の窓() {
  if (QWidget* w = QApplication::activeModalWidget(); 持ち主になれる(w)) return w;
  if (QWidget* w = QApplication::activeWindow(); 持ち主になれる(w)) return w;
  if (QWidget* f = QApplication::focusWidget(); f && 持ち主になれる(f->window())) return f->window();
  return nullptr;
}

}  // namespace opening_window
