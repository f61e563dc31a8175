#include "platform/ui/program_look.h"

#include <QApplication>
#include <QEvent>
#include <QLibraryInfo>
#include <QLocale>
#include <QPalette>
#include <QPointer>
#include <QStyleFactory>
#include <QTimer>
#include <QToolTip>
#include <QTranslator>

#include "platform/ui/device_frames.h"
#include "platform/ui/fonts.h"

namespace program_look {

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

// A tool tip is a child of the control it tells of, and Qt lets the
// control's style sheet reach it: a button given "background:#FFC080;" had
// its tips orange. Every tip carries a sheet of its own in the tool tips'
// colours and font, which wins over any it inherits; Qt sets an empty one
// on a tip it places over a control with a sheet, and it is put back.
QString 札の様式() {
  const QPalette p = QToolTip::palette();
  const QFont f = QToolTip::font();
  const QString 地 = p.color(QPalette::Inactive, QPalette::ToolTipBase).name();
  const QString 字 = p.color(QPalette::Inactive, QPalette::ToolTipText).name();
  const QString 大きさ =
      f.pointSizeF() > 0 ? QString::number(f.pointSizeF()) + "pt" : QString::number(f.pixelSize()) + "px";
  return QStringLiteral(
             "background:%1; color:%2; border:1px solid %2; margin:0px; padding:0px; "
             "font-family:\"%3\"; font-size:%4; font-weight:normal; font-style:normal; text-decoration:none;")
      .arg(地, 字, f.family(), 大きさ);
}

void 札を整える(QWidget* 札) {
  const QString 様式 = 札の様式();
  if (札->styleSheet() != 様式) 札->setStyleSheet(様式);
}

void 色と字を当てる() {
  当て中 = true;
  QApplication::setPalette(画面の色());
  QApplication::setFont(screen_font::既定());
  // A tool tip draws in a palette of its own, which a theme plugin sets
  // from the desktop's (qt6ct's dark tips).
  QToolTip::setPalette(画面の色());
  QToolTip::setFont(screen_font::既定());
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
    if ((e->type() == QEvent::Polish || e->type() == QEvent::StyleChange) && o->inherits("QTipLabel"))
      札を整える(static_cast<QWidget*>(o));
    if (o == qApp && !当て中 &&
        (e->type() == QEvent::ApplicationPaletteChange || e->type() == QEvent::ApplicationFontChange))
      QTimer::singleShot(0, this, 色と字を当てる);
    return false;
  }
};

}  // namespace

void 導入(QApplication& app) {
  // The program is Japanese whatever the desktop's language: names of days
  // and months, dates and numbers as a Japanese desktop shows them (the C
  // locale would give "16 Dec 2026", which the schedule calendar cannot use).
  QLocale::setDefault(QLocale(QLocale::Japanese, QLocale::Japan));
  // Qt's own dialogs (the file and folder chooser, the print dialog) speak
  // Japanese like every screen of the program, whatever the machine's locale.
  static QPointer<QTranslator> qt訳;
  if (!qt訳) {
    auto* t = new QTranslator(&app);
    if (t->load(QLocale(QLocale::Japanese, QLocale::Japan), "qtbase", "_", QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
      app.installTranslator(t);
      qt訳 = t;
    } else {
      delete t;
    }
  }
  // The desktop's own file dialog (GTK's under a GTK desktop) takes neither
  // the program's language nor its colours.
  QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs, true);
  // The screens are drawn in one style and the forms' colours, whatever the
  // desktop's theme: a control given a ground of its own and no text colour
  // takes the palette's dark text, which a dark theme would make light.
  // The screens are drawn for the forms' default font, not the desktop's.
  QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
  色と字を当てる();
  static QPointer<QObject> 保持;
  if (!保持) app.installEventFilter(保持 = new 見た目保持(&app));
  // Boxes on whole device pixels and the dialog buttons' order, over the
  // style just set.
  device_frames::導入();
}

}  // namespace program_look
