#include "common/ui/fault_notice.h"

#include <QMdiSubWindow>

#include "common/failure_text.h"

QString 障害画面名(const QObject* receiver) {
  // A screen is a window of its own or the one widget of a work-area frame.
  for (const QObject* o = receiver; o; o = o->parent())
    if (auto* w = qobject_cast<const QWidget*>(o);
        w && (w->isWindow() || qobject_cast<const QMdiSubWindow*>(w->parentWidget())) && !w->objectName().isEmpty())
      return w->objectName();
  for (const QObject* o = receiver; o; o = o->parent())
    if (!o->objectName().isEmpty()) return o->objectName();
  return QStringLiteral("-");
}

QString 画面障害文(const std::exception_ptr& 例外, const QObject* receiver) {
  const 失敗説明::説明 d = 失敗説明::説明を作る(例外);
  return d.何 + QStringLiteral("\r\r画面 [ ") + 障害画面名(receiver) + QStringLiteral(" ]\r\r") + d.内容;
}
