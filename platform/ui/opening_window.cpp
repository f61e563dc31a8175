#include "platform/ui/opening_window.h"

#include <QApplication>
#include <QList>
#include <QPointer>
#include <QWidget>
#include <QWindow>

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

// The last window of the program that had the keyboard, and the windows it
// belongs to, nearest first. Between a window's closing and the window
// manager's giving the keyboard to the next one no window is active; a box
// opened in that moment belongs to the window the user was in, or to the
// nearest window it belonged to that is still shown. The window itself is
// often gone by then (a card run on its caller's stack).
QList<QPointer<QWidget>> 最後の窓;
QPointer<QCoreApplication> 見ている;

void 覚える(QWidget* w) {
  最後の窓.clear();
  for (; w; w = w->parentWidget() ? w->parentWidget()->window() : nullptr) 最後の窓 << w;
}

QWidget* 最後の持ち主() {
  for (const QPointer<QWidget>& w : 最後の窓)
    if (持ち主になれる(w)) return w;
  return nullptr;
}

// 窓 belongs, directly or through other windows, to 元.
bool 下に属する(const QWidget* 窓, const QWidget* 元) {
  for (const QWidget* w = 窓->parentWidget(); w; w = w->parentWidget())
    if (w->window() == 元) return true;
  return false;
}

void 窓が替わった(QWindow* 窓) {
  QWidget* 新 = nullptr;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (窓 && w->windowHandle() == 窓 && 持ち主になれる(w)) 新 = w;
  if (窓 && !新) return;
  // The window that had the keyboard has closed, and the window manager gave
  // the keyboard to no window, or past the window it belonged to down to one
  // that window belongs to (a box and its card closing together: the slip
  // behind the main window). The keyboard goes back to the window the user
  // was in, unless a modal window other than that one stands in the way (a
  // box over a modal editor gives it back to the editor).
  const bool 閉じた = !最後の窓.isEmpty() && !持ち主になれる(最後の窓.first());
  QWidget* 戻り先 = 閉じた ? 最後の持ち主() : nullptr;
  QWidget* 手前 = QApplication::activeModalWidget();
  if (戻り先 && 戻り先 != 新 && (!手前 || 手前 == 戻り先) && (!新 || 下に属する(戻り先, 新))) {
    戻り先->activateWindow();
    return;
  }
  if (新) 覚える(新);
}

}  // namespace

void 見張り開始() {
  auto* app = qobject_cast<QApplication*>(QCoreApplication::instance());
  if (!app || 見ている == app) return;
  見ている = app;
  覚える(QApplication::activeWindow());
  // The signal comes before the application's active window follows it.
  QObject::connect(app, &QGuiApplication::focusWindowChanged, app, &窓が替わった);
}

QWidget* 作業中の窓() {
  if (QWidget* w = QApplication::activeModalWidget(); 持ち主になれる(w)) return w;
  if (QWidget* w = QApplication::activeWindow(); 持ち主になれる(w)) return w;
  if (QWidget* f = QApplication::focusWidget(); f && 持ち主になれる(f->window())) return f->window();
  return 最後の持ち主();
}

}  // namespace opening_window
