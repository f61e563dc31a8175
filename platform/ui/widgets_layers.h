#pragma once
// Installs the Widgets implementations of the platform's interaction layers
// (message boxes, file and colour dialogs, beep, Enter on the focused
// button). Called once by main.
namespace widgets_layers {
void 導入();
}
