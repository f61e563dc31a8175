#include "common/ui/fault_notice.h"

#include <QDebug>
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

障害文面 画面障害文(const std::exception_ptr& 例外, const QObject* receiver) {
  const 失敗説明::説明 d = 失敗説明::説明を作る(例外);
  return {d.何, QStringLiteral("画面 [ ") + 障害画面名(receiver) + QStringLiteral(" ]\r\r") + d.内容};
}

void 障害通知(const 障害文面& 文面, const QString& 前置き) {
  const QString 本文 = 前置き.isEmpty() ? 文面.本文 : 前置き + QStringLiteral("\r\r") + 文面.本文;
  qWarning().noquote() << msgbox::表示用本文(本文).replace(u'\n', u' ') << "/"
                       << msgbox::表示用本文(文面.詳細).replace(u'\n', u' ');
  // What fails again while a notice is up (a box losing its focus to the
  // notice and saving, a timer, both run by the notice's own loop while the
  // book is still busy) has the same cause: one failure, one notice. A second
  // box over the first would take the click meant for the window.
  static bool 表示中 = false;
  if (表示中) return;
  struct 表示 {
    表示() { 表示中 = true; }
    ~表示() { 表示中 = false; }
  } 間;
  msgbox::MsgBox(本文, msgbox::vbOKOnly | msgbox::vbCritical, {}, 文面.詳細);
}
