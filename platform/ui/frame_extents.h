#pragma once
// The window manager's word that it changed a window's frame. Under X11 it
// may swap a frame without moving or resizing the window (a maximised
// window's thinner frame for the full one, late on a loaded machine), and
// says so by the window's _NET_FRAME_EXTENTS alone, which Qt passes on as
// no event of its own.
#include <functional>

#include <QtGui/qwindowdefs.h>

namespace frame_extents {

// 知らせ is called with the native window whose frame changed, under X11;
// elsewhere only through 変わった. One listener for the program: a second
// replaces the first.
void 変化を聞く(std::function<void(WId)> 知らせ);

// Tells the listener that the window's frame changed, as the window
// manager's word does (tests play a window manager that swaps a frame late).
void 変わった(WId 窓番号);

}  // namespace frame_extents
