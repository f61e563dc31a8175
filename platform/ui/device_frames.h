#pragma once
// Box frames whole at every desktop scaling. At 125 or 150 % a widget's
// edge falls between device pixels, and the toolkit's one-pixel box can land
// just past the pixels the widget paints, losing an edge. The program's
// style draws plain boxes and flat styled panels on the device pixels inside
// the widget instead. It also fixes the order of a dialog's buttons, as
// the platform's own boxes had them, whatever the desktop theme's layout,
// and paints a coloured button's face in its colour, flat, as the forms do.

namespace device_frames {

// Wraps the application's style once; later calls do nothing.
void 導入();

// A button carrying this property true has its face painted in its
// palette's button colour as it stands (the style would pale it).
inline constexpr char 塗り地[] = "塗り地";

}  // namespace device_frames
