/*
 * Turns a caught exception into the short text and the detail of a failure message, the detail
 * headed by the screen name found up the receiver's parent chain.
 */
#include "common/ui/fault_notice.h"

#include <QMdiSubWindow>

#include "common/failure_text.h"

QString 障害画面名(const QObject* receiver) {
  // A screen is a window of its own or the one widget of a work-area frame.
  for (const QObject* o = receiver; o; o = o->parent())
    if (auto* w = qobject_cast<const QWidget*>(o);
        w && (w->isWindow() || qobject_cast<const QMdiSubWindow*>(w->parentWidget())) && !w->objectName().isEmpty())
      return w->objectName();
  // With no named screen on the way up, the nearest named object serves, the receiver included; a
  // null receiver or a chain without names gives "-".
  for (const QObject* o = receiver; o; o = o->parent())
    if (!o->objectName().isEmpty()) return o->objectName();
  return QStringLiteral("-");
}

障害文面 画面障害文(const std::exception_ptr& 例外, const QObject* receiver) {
  const 失敗説明::説明 d = 失敗説明::説明を作る(例外);
  return {d.何, QStringLiteral("画面 [ ") + 障害画面名(receiver) + QStringLiteral(" ]\r\r") + d.内容};
}

障害文面 番号付き障害文(const std::exception_ptr& 例外, const QObject* receiver) {
  const 失敗説明::説明 d = 失敗説明::説明を作る(例外);
  return {d.何, QStringLiteral("画面 [ ") + 障害画面名(receiver) + QStringLiteral(" ]\r\r") + 失敗説明::番号と内訳(d)};
}

void 障害通知(const 障害文面& 文面, const QString& 前置き) { 失敗説明::通知(文面.本文, 文面.詳細, 前置き); }
