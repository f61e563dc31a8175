// Trelmont: starts the shop-management program.
#include <cstdio>

#include "common/globals.h"
#include "shell/ui/help.h"
#include "shell/ui/main_window.h"
#include "shell/ui/program_start.h"

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") &&
      qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
    std::fprintf(stderr, "trelmont: no display (run it under xvfb-run for a look without a screen)\n");
    return 1;
  }
  TrelmontApplication app(argc, argv);
  起動準備(app);

  int rc = 0;
  {
    MainWindow main;
    main.show();
    rc = app.exec();
  }
  共通接続.close();
  return rc;
}
