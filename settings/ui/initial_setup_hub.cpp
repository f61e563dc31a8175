#include "settings/ui/initial_setup_hub.h"

#include <QAction>
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QTimer>

#include "common/shell_hooks.h"
#include "common/ui/screen_place.h"
#include "common/ui/screen_registry.h"

namespace {

void 閉じた後(int16_t 区分) {
  QWidget* m = screen_place::親画面();
  shell_hooks::初期設定中メニュー(true);
  if (!m) return;
  if (auto* 作業域 = m->findChild<QMdiArea*>())
    for (QMdiSubWindow* sub : 作業域->subWindowList()) sub->close();
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w != m && w->isVisible() && w->parentWidget() == m) w->close();
  shell_hooks::起動時処理("再回");
  if (区分 == 1)
    if (auto* toggle = m->findChild<QAction*>("SUBmnuメニュー画面表示")) {
      toggle->setText("メニュー画面を表示する");
      toggle->trigger();
    }
}

}  // namespace

QWidget* 初期設定実行(int16_t 区分) {
  QWidget* m = screen_place::親画面();
  QWidget* hub = screen_registry::作成("初期設定メイン", m);
  if (auto* p = qobject_cast<PlaceholderScreen*>(hub)) p->呼出し("初期設定実行", {QString::number(区分)});
  shell_hooks::初期設定中メニュー(false);
  // Queued: the hub is gone before the other screens close and the books
  // reopen. Tied to the main window: a hub that goes with the window starts
  // nothing once the window is gone.
  QObject* 文脈 = m ? static_cast<QObject*>(m) : qApp;
  QObject::connect(hub, &QObject::destroyed, 文脈,
                   [区分, 文脈] { QTimer::singleShot(0, 文脈, [区分] { 閉じた後(区分); }); });
  hub->show();
  return hub;
}
