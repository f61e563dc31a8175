#include "shell/ui/program_start.h"

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QPalette>
#include <QPointer>
#include <QStyleFactory>
#include <QTimer>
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

namespace {

// The forms' colours: a light grey ground, white boxes and black text, which
// the colours the screens set on their controls are chosen against.
QPalette 画面の色() {
  const QColor 地(0xef, 0xef, 0xef), 白(Qt::white), 黒(Qt::black);
  QPalette p(黒, 地, 白, QColor(0x9f, 0x9f, 0x9f), QColor(0xb8, 0xb8, 0xb8), 黒, 白, 白, 地);
  p.setColor(QPalette::Midlight, QColor(0xca, 0xca, 0xca));
  p.setColor(QPalette::Shadow, QColor(0x76, 0x76, 0x76));
  p.setColor(QPalette::Highlight, QColor(0x30, 0x8c, 0xc6));
  p.setColor(QPalette::HighlightedText, 白);
  p.setColor(QPalette::Link, Qt::blue);
  p.setColor(QPalette::LinkVisited, Qt::magenta);
  p.setColor(QPalette::AlternateBase, QColor(0xf7, 0xf7, 0xf7));
  p.setColor(QPalette::ToolTipBase, QColor(0xff, 0xff, 0xdc));
  p.setColor(QPalette::ToolTipText, 黒);
  p.setColor(QPalette::PlaceholderText, QColor(0, 0, 0, 0x80));
  const QColor 薄字(0xbe, 0xbe, 0xbe);
  for (auto r : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::Dark})
    p.setColor(QPalette::Disabled, r, 薄字);
  p.setColor(QPalette::Disabled, QPalette::Base, 地);
  p.setColor(QPalette::Disabled, QPalette::Shadow, QColor(0xb1, 0xb1, 0xb1));
  p.setColor(QPalette::Disabled, QPalette::Highlight, QColor(0x91, 0x91, 0x91));
  return p;
}

bool 当て中 = false;

void 見た目を当てる() {
  当て中 = true;
  QApplication::setPalette(画面の色());
  QApplication::setFont(screen_font::既定());
  当て中 = false;
}

// A theme plugin may put its palette and font over the program's once the
// event loop runs, and again when the desktop's settings change (qt6ct
// does): they are set back. Not taking the desktop's settings at all would
// leave qt6ct's own settings unread and its hints undefined.
class 見た目保持 : public QObject {
 public:
  using QObject::QObject;
  bool eventFilter(QObject* o, QEvent* e) override {
    if (o == qApp && !当て中 &&
        (e->type() == QEvent::ApplicationPaletteChange || e->type() == QEvent::ApplicationFontChange))
      QTimer::singleShot(0, this, 見た目を当てる);
    return false;
  }
};

}  // namespace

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
  // The screens are drawn in one style and the forms' colours, whatever the
  // desktop's theme: a control given a ground of its own and no text colour
  // takes the palette's dark text, which a dark theme would make light.
  // The screens are drawn for the forms' default font, not the desktop's.
  QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
  見た目を当てる();
  static QPointer<QObject> 保持;
  if (!保持) app.installEventFilter(保持 = new 見た目保持(&app));
  // Boxes on whole device pixels, drawn over the style just set.
  device_frames::導入();
  printing_ui::導入();
  printing_ui::生待ち行列判定導入();
  widgets_layers::導入();
  画面一覧登録();
}
