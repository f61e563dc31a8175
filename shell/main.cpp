// Trelmont: starts the shop-management program.
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QTimer>
#include <cstdio>

#include "common/globals.h"
#include "platform/db_exit.h"
#include "platform/keyboard.h"
#include "platform/program_end.h"
#include "shell/ui/help.h"
#include "shell/ui/main_window.h"
#include "shell/ui/program_start.h"

namespace {

// Runs f from the event loop, not from the polling timer's own call: a modal
// window f opens must not hold the timer that takes the next step.
template <typename F>
void 後で(F f, QObject* context) {
  QMetaObject::invokeMethod(context, f, Qt::QueuedConnection);
}

// TRELMONT_STEPS="mnu終了,Com終了" drives a started program for the tests
// that run this binary: each name, once the start-up has shown the menu
// screen, is triggered as a menu action, clicked as a button or closed as a
// window, the way a user's click would; "@file" makes the file once the
// steps before it are taken. Nothing happens without it.
void 手順を仕掛ける() {
  QStringList steps = qEnvironmentVariable("TRELMONT_STEPS").split(',', Qt::SkipEmptyParts);
  if (steps.isEmpty()) return;
  auto* timer = new QTimer(qApp);
  QObject::connect(timer, &QTimer::timeout, [steps]() mutable {
    static bool started = false;
    // A modal window takes the step when one is up, as it takes the user's click.
    QWidgetList windows = QApplication::topLevelWidgets();
    if (QWidget* modal = QApplication::activeModalWidget()) windows = {modal};
    if (!started) {
      for (QWidget* w : windows)
        if (QWidget* menu = w->findChild<QWidget*>("メニューFORM"); menu && menu->isVisible()) started = true;
      if (!started) return;
    }
    if (steps.isEmpty()) return;
    const QString name = steps.first();
    // "@file": the program got here; the file tells the test so
    if (name.startsWith('@')) {
      QFile(name.mid(1)).open(QIODevice::WriteOnly);
      steps.removeFirst();
      return;
    }
    for (QWidget* w : windows) {
      if (!w->isVisible()) continue;
      if (w->objectName() == name) {
        steps.removeFirst();
        後で([w] { w->close(); }, w);
        return;
      }
      if (auto* a = w->findChild<QAction*>(name); a && a->isEnabled()) {
        steps.removeFirst();
        後で([a] { a->trigger(); }, a);
        return;
      }
      if (auto* b = w->findChild<QAbstractButton*>(name); b && b->isVisible() && b->isEnabled()) {
        steps.removeFirst();
        後で([b] { b->click(); }, b);
        return;
      }
    }
  });
  timer->start(200);
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") &&
      qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
    std::fprintf(stderr, "trelmont: no display (run it under xvfb-run for a look without a screen)\n");
    return 1;
  }
  TrelmontApplication app(argc, argv);
  起動準備(app);
  手順を仕掛ける();
  // A shutdown or a logout: the menu's end without its questions.
  program_end::合図で終える([] {
    if (MainWindow* m = 主ウィンドウ(); m && m->起動済み()) m->FORM状態保存(true);
    program_end::endProgram(0);
  });

  int rc = 0;
  {
    MainWindow main;
    main.show();
    rc = app.exec();
    // Before the windows go, so their last focus changes move no lock.
    keyboard::机上へ返す();
  }
  db::全接続を閉じる();
  return rc;
}
