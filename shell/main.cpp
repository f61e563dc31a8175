// Trelmont: starts the shop-management program.
#include <QLocale>
#include <cstdio>

#include "common/globals.h"
#include "platform/printing.h"
#include "platform/ui/qprinter_target.h"
#include "platform/ui/widgets_layers.h"
#include "shell/ui/help.h"
#include "shell/ui/main_window.h"
#include "shell/ui/screens.h"
#include "version.h"

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") &&
      qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
    std::fprintf(stderr, "trelmont: no display (run it under xvfb-run for a look without a screen)\n");
    return 1;
  }
  TrelmontApplication app(argc, argv);
  // Dates are shown the Japanese way; a machine left on the C locale would
  // otherwise give "16 Dec 2026", which the schedule calendar cannot use.
  if (QLocale::system().language() == QLocale::C) QLocale::setDefault(QLocale(QLocale::Japanese, QLocale::Japan));
  QApplication::setApplicationName("Trelmont");
  QApplication::setApplicationVersion(TRELMONT_VERSION_TEXT);
  printing::フォント置換();
  printing_ui::導入();
  widgets_layers::導入();
  画面一覧登録();

  int rc = 0;
  {
    MainWindow main;
    main.show();
    rc = app.exec();
  }
  共通接続.close();
  return rc;
}
