#include "shell/ui/fault_guard.h"

#include <QWidget>

#include "books/posting.h"
#include "common/failure_text.h"

QString 障害画面名(const QObject* receiver) {
  for (const QObject* o = receiver; o; o = o->parent())
    if (auto* w = qobject_cast<const QWidget*>(o); w && w->isWindow() && !w->objectName().isEmpty())
      return w->objectName();
  for (const QObject* o = receiver; o; o = o->parent())
    if (!o->objectName().isEmpty()) return o->objectName();
  return QStringLiteral("-");
}

QString 障害文(const std::exception_ptr& 例外, const QObject* receiver) {
  QString 何, 内容;
  try {
    std::rethrow_exception(例外);
  } catch (const 記帳エラー& e) {
    何 = QStringLiteral("帳簿に 記帳できませんでした (帳簿は 変わっていません)");
    内容 = e.場所 + " : " + e.内容;
  } catch (...) {
    const 失敗説明::説明 d = 失敗説明::説明を作る(std::current_exception());
    何 = d.何;
    内容 = d.内容;
  }
  return 何 + QStringLiteral("\r\r画面 [ ") + 障害画面名(receiver) + QStringLiteral(" ]\r\r") + 内容;
}
