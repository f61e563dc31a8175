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
// elsewhere never. One listener for the program: a second replaces the first.
void 変化を聞く(std::function<void(WId)> 知らせ);

}  // namespace frame_extents
