#pragma once
// Placing dialogs: control rectangles given in twips, and
// centring a dialog on the main window as the screens do when they load.
#include <QRect>
#include <QString>

class QAction;
class QWidget;

namespace screen_place {

// A rectangle in twips as pixels of the display.
QRect twips(int left, int top, int width, int height);

// The main window `MDI親`, or nullptr while there is none.
QWidget* 親画面();

// The item of that name of 親 (the main window when null) itself, never one
// of a screen in its work area (those carry items of the same names): its
// own children first, then the rest outside every sub-window.
QAction* 主画面項目(const QString& 名前, QWidget* 親 = nullptr);

// Moves the window so that it stands centred on 親 (the main window when
// 親 is null; the screen when there is no main window either), raised by
// 上げtwips.
void 中央配置(QWidget* window, QWidget* 親 = nullptr, int 上げtwips = 0);

}  // namespace screen_place
