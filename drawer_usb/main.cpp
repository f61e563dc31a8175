// Ulmaro: opens the USB cash drawer and reports its state, from its small
// window or from a command word ("OPEN", "SWITCH").
#include <QApplication>
#include <cstdio>
#include <exception>

#include "drawer_usb/main_window.h"
#include "platform/msgbox.h"
#include "platform/printing.h"
#include "platform/ui/widgets_layers.h"

namespace {

// The command words end before a window would show, so they also run where
// there is no display: the window system may fall back to none. Only the
// first argument counts, upper-cased as the start compares it.
bool 窓無しで終わる(int argc, char** argv) {
  if (argc < 2) return false;
  const QString 語 = QString::fromLocal8Bit(argv[1]).toUpper();
  return 語 == QLatin1String("SWITCH") || 語 == QLatin1String("OPEN");
}

void 画面無しでも可() {
  if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) return;
  QByteArray 候補 = !qEnvironmentVariableIsEmpty("DISPLAY")           ? "xcb;"
                    : !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ? "wayland;"
                                                                      : "";
  qputenv("QT_QPA_PLATFORM", 候補 + "offscreen");
}

}  // namespace

int main(int argc, char** argv) {
  if (窓無しで終わる(argc, argv)) 画面無しでも可();
  QApplication app(argc, argv);
  QApplication::setApplicationName(ulmaro::アプリ題名);
  printing::フォント置換();
  widgets_layers::導入();
  try {
    ulmaro::起動条件 条件;
    条件.プログラム = QCoreApplication::applicationFilePath();
    条件.引数 = QCoreApplication::arguments().mid(1);
    const ulmaro::プロファイル 設定(ulmaro::設定ファイルパス(条件.プログラム));
    ulmaro::デバイスファイルドロワー ライブラリ(設定.文字列(ulmaro::設定区分, ulmaro::デバイスキー));
    条件.ライブラリ = &ライブラリ;
    return ulmaro::実行(条件);
  } catch (const std::exception& e) {
    // An error that reaches the top is shown, and the run ends normally;
    // without a display no one could answer a box, so it goes to stderr.
    if (QGuiApplication::platformName() == QLatin1String("offscreen")) std::fprintf(stderr, "%s\n", e.what());
    else msgbox::MsgBox(QString::fromLocal8Bit(e.what()), msgbox::vbCritical);
    return 0;
  }
}
