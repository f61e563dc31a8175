#pragma once
// Box frames whole at every desktop scaling. At 125 or 150 % a widget's
// edge falls between device pixels, and the toolkit's one-pixel box can land
// just past the pixels the widget paints, losing an edge. The program's
// style draws plain boxes and flat styled panels on the device pixels inside
// the widget instead. It also fixes the order of a dialog's buttons, as
// the platform's own boxes had them, whatever the desktop theme's layout.

namespace device_frames {

// Wraps the application's style once; later calls do nothing.
void 導入();

}  // namespace device_frames
