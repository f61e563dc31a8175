#pragma once
// Screens keep their place: restore when they load, save when they unload.
#include <QRectF>
#include <QString>
#include <functional>

#include "common/ui/screen_place.h"

class QMdiArea;
class QMdiSubWindow;
class QScreen;
class QWidget;

// Twips geometry of a screen: for an MDI child within the main window's
// work area, for any other window on the display.
QRectF 画面矩形(QWidget* w);
void 画面矩形設定(QWidget* w, const QRectF& twips);
bool MDI子画面(QWidget* w);
using screen_place::主画面;  // the shell's main window, if any

// The one rule of every window that places itself: it opens on the monitor
// the main window mostly lies on, measured and kept within that one.
// The monitor (null without a main window, or while a display size is
// injected: the primary's then).
QScreen* 主のモニター();
// That monitor in twips of the desktop; the primary's is the display's
// size from 0, 0.
QRectF 主の画面();
// That monitor less its panels, in pixels.
QRect 主の作業領域();
// A place (twips of the desktop) for a window of that size, moved just
// enough that the window lies within that monitor.
QPointF 主の画面内(const QPointF& 位置, const QSizeF& 大きさ);
// A window's outer size in twips, its frame included: before the window
// manager has put one on, the main window's is taken for it.
QSizeF 外の大きさ(const QWidget* w);

// Puts a screen into the work area 域. A book window (property "MDI子") has
// restored its placement while it was built inside the main window, as the
// frame's: the frame takes that place, size and state over. A screen that
// closes itself (its 閉じる button) is deleted, which would leave its frame
// behind, empty and active, taking the keys meant for the menu screen: the
// frame closes after it, queued, as the frame may itself be going when it
// deletes the screen.
QMdiSubWindow* 作業域へ入れる(QMdiArea* 域, QWidget* w);

// The open screen of that name, else a new one, built inside the main window
// (with 親 while there is none): never inside the caller, whose own frame in
// the work area would hold it. A work-area window (property "MDI子") goes
// into a frame of the work area.
QWidget* 作業域画面(const QString& 名前, QWidget* 親);
// Shows a screen and brings it to the front, in the work area by its frame
// with the main window.
void 前面表示(QWidget* w);
// Told each time 前面表示 brings a work-area screen to the front from a
// window of its own: that window (元) and the screen's frame. The main
// window keeps such a window behind while the screen is open.
void 作業域前面の知らせ先(std::function<void(QWidget* 元, QMdiSubWindow* 枠)> 知らせ);

void フォーム位置復元(QWidget* フォーム, double 最小幅, double 最小高さ);
void フォーム位置保存(QWidget* フォーム);
void フォーム位置初期化();
