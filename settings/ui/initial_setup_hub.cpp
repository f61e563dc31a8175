#include "settings/ui/initial_setup_hub.h"

#include <QAction>
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QTimer>

#include "common/ui/screen_registry.h"
#include "shell/startup.h"
#include "shell/ui/main_window.h"
#include "shell/ui/menu_bar.h"

namespace {

void 閉じた後(int16_t 区分) {
  MainWindow* m = 主ウィンドウ();
  初期設定中メニュー有効();
  if (!m) return;
  for (QMdiSubWindow* sub : m->作業域()->subWindowList()) sub->close();
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w != m && w->isVisible() && w->parentWidget() == m) w->close();
  起動時処理("再回");
  if (区分 == 1)
    if (auto* toggle = m->findChild<QAction*>("SUBmnuメニュー画面表示")) {
      toggle->setText("メニュー画面を表示する");
      toggle->trigger();
    }
}

}  // namespace

QWidget* 初期設定実行(int16_t 区分) {
  MainWindow* m = 主ウィンドウ();
  QWidget* hub = screen_registry::作成("初期設定メイン", m);
  if (auto* p = qobject_cast<PlaceholderScreen*>(hub)) p->呼出し("初期設定実行", {QString::number(区分)});
  初期設定中メニュー無効();
  // Queued: the hub is gone before the other screens close and the books reopen.
  QObject::connect(hub, &QObject::destroyed, m, [区分] { QTimer::singleShot(0, [区分] { 閉じた後(区分); }); });
  hub->show();
  return hub;
}
