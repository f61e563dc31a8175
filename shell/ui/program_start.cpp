#include "shell/ui/program_start.h"

#include <QApplication>
#include <QDir>
#include <QIcon>

#include "platform/paths.h"
#include "platform/printing.h"
#include "platform/ui/program_look.h"
#include "platform/ui/qprinter_target.h"
#include "platform/ui/raw_queue.h"
#include "platform/ui/widgets_layers.h"
#include "shell/ui/screens.h"
#include "version.h"

void 起動準備(QApplication& app) {
  app.setApplicationName("Trelmont");
  // Every window without an icon of its own, the work area's screens too,
  // shows the program's rather than the toolkit's logo.
  app.setWindowIcon(QIcon(QStringLiteral(":/icons/trelmont.png")));
  // The program keeps its workstation files in its folder from the first
  // window on; a new user's home has no such folder yet.
  QDir().mkpath(paths::プログラムフォルダ());
  app.setApplicationVersion(TRELMONT_VERSION_TEXT);
  printing::フォント置換();
  // The style, colours, font and locale, over the font faces just set.
  program_look::導入(app);
  printing_ui::導入();
  printing_ui::生待ち行列判定導入();
  widgets_layers::導入();
  画面一覧登録();
}
