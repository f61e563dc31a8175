#include "shell/ui/program_start.h"

#include <QApplication>
#include <QDir>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include "platform/paths.h"
#include "platform/printing.h"
#include "platform/ui/fonts.h"
#include "platform/ui/qprinter_target.h"
#include "platform/ui/raw_queue.h"
#include "platform/ui/device_frames.h"
#include "platform/ui/widgets_layers.h"
#include "shell/ui/screens.h"
#include "version.h"

void 起動準備(QApplication& app) {
  // The program is Japanese whatever the desktop's language: names of days
  // and months, dates and numbers as a Japanese desktop shows them (the C
  // locale would give "16 Dec 2026", which the schedule calendar cannot use).
  QLocale::setDefault(QLocale(QLocale::Japanese, QLocale::Japan));
  // Qt's own dialogs (the folder chooser, the print dialog) speak Japanese
  // like every screen of the program, whatever the machine's locale.
  auto* qt訳 = new QTranslator(&app);
  if (qt訳->load(QLocale(QLocale::Japanese, QLocale::Japan), "qtbase", "_", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    app.installTranslator(qt訳);
  app.setApplicationName("Trelmont");
  // Every window without an icon of its own, the work area's screens too,
  // shows the program's rather than the toolkit's logo.
  app.setWindowIcon(QIcon(QStringLiteral(":/icons/trelmont.png")));
  // The program keeps its workstation files in its folder from the first
  // window on; a new user's home has no such folder yet.
  QDir().mkpath(paths::プログラムフォルダ());
  app.setApplicationVersion(TRELMONT_VERSION_TEXT);
  printing::フォント置換();
  // The screens are drawn for the forms' default font, not the desktop's.
  QApplication::setFont(screen_font::既定());
  device_frames::導入();
  printing_ui::導入();
  printing_ui::生待ち行列判定導入();
  widgets_layers::導入();
  画面一覧登録();
}
