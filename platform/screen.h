#pragma once
// The display's size in twips (1440 per inch), which several screens test
// against 9000 twips. Tests inject a size to take both branches.
#include <QRect>
#include <QSize>
#include <optional>

class QScreen;

namespace screen {

inline constexpr int twipsPerInch = 1440;

// Width and height of the whole screen in twips.
QSize 大きさ();
// Injects a size (std::nullopt returns to the real display).
void 設定(std::optional<QSize> twips);

// The desktop windows may cover, in pixels: the screen less its panels (the
// primary screen when none is given); the whole injected size while one is
// injected.
QRect 作業領域(const QScreen* s = nullptr);

// The screen a rectangle of the desktop (pixels) mostly lies on; the primary
// when it lies on none (a monitor no longer there). Null while a size is
// injected: 作業領域 then measures the injected screen.
QScreen* 載る画面(const QRect& px);
// The whole of that screen in pixels, panels included.
QRect 画面領域(const QScreen* s = nullptr);

// Pixels of the primary screen and twips converted at its logical dpi.
int twipsToPixelsX(double twips);
int twipsToPixelsY(double twips);
double pixelsToTwipsX(int px);
double pixelsToTwipsY(int px);
// A place on the desktop in twips, as the pickers take it.
inline QPoint pixelsToTwips(const QPoint& px) {
  return QPoint(int(pixelsToTwipsX(px.x())), int(pixelsToTwipsY(px.y())));
}

}  // namespace screen
