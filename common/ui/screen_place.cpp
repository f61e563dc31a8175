#include "common/ui/screen_place.h"

#include <QAction>
#include <QApplication>
#include <QMdiSubWindow>
#include <QScreen>
#include <QWidget>

#include "platform/screen.h"

namespace screen_place {

QRect twips(int left, int top, int width, int height) {
  const int x = screen::twipsToPixelsX(left);
  const int y = screen::twipsToPixelsY(top);
  // Right and bottom edges converted as well, so neighbours given in twips
  // meet without a one-pixel gap or overlap.
  return QRect(x, y, screen::twipsToPixelsX(left + width) - x, screen::twipsToPixelsY(top + height) - y);
}

QWidget* 親画面() {
  QWidget* hidden = nullptr;
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (w->objectName() != QStringLiteral("MDI親")) continue;
    if (w->isVisible()) return w;
    if (!hidden) hidden = w;
  }
  return hidden;
}

QAction* 主画面項目(const QString& 名前, QWidget* 親) {
  if (!親) 親 = 親画面();
  if (!親) return nullptr;
  if (auto* a = 親->findChild<QAction*>(名前, Qt::FindDirectChildrenOnly)) return a;
  for (QAction* a : 親->findChildren<QAction*>(名前)) {
    QObject* o = a->parent();
    while (o && o != 親 && !qobject_cast<QMdiSubWindow*>(o)) o = o->parent();
    if (o == 親) return a;
  }
  return nullptr;
}

void 中央配置(QWidget* window, QWidget* 親, int 上げtwips) {
  if (!親) 親 = 親画面();
  QRect ref;
  if (親) {
    ref = 親->frameGeometry();
  } else if (QScreen* s = window->screen() ? window->screen() : QGuiApplication::primaryScreen()) {
    ref = s->availableGeometry();
  } else {
    return;
  }
  const QSize size = window->frameGeometry().size();
  window->move(ref.x() + (ref.width() - size.width()) / 2,
               ref.y() + (ref.height() - size.height()) / 2 - screen::twipsToPixelsY(上げtwips));
}

}  // namespace screen_place
