// Trelmont: starts the shop-management program.
#include <QApplication>
#include <QMessageBox>
#include <cstdio>

#include "common/globals.h"
#include "platform/paths.h"
#include "platform/printing.h"
#include "platform/ui/qprinter_target.h"
#include "version.h"

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") &&
      qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
    std::fprintf(stderr, "trelmont: no display (run it under xvfb-run for a look without a screen)\n");
    return 1;
  }
  QApplication app(argc, argv);
  QApplication::setApplicationName("Trelmont");
  QApplication::setApplicationVersion(TRELMONT_VERSION_TEXT);
  printing::フォント置換();
  printing_ui::導入();

  データ領域パス = paths::既定データ領域();
  QMessageBox box;
  box.setWindowTitle("総合管理システム");
  box.setText(QStringLiteral("Trelmont %1\nデータ領域: %2").arg(TRELMONT_VERSION_TEXT, データ領域パス));
  box.exec();
  共通接続.close();
  return 0;
}
