// Ulmaro: opens the USB cash drawer and reports its state, from its small
// window or from a command word ("OPEN", "SWITCH").
#include <QApplication>
#include <exception>

#include "drawer_usb/main_window.h"
#include "platform/msgbox.h"
#include "platform/printing.h"
#include "platform/ui/widgets_layers.h"

int main(int argc, char** argv) {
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
    // An error that reaches the top is shown, and the run ends normally.
    msgbox::MsgBox(QString::fromLocal8Bit(e.what()), msgbox::vbCritical);
    return 0;
  }
}
