#pragma once
// The program's look, whatever the desktop's theme: its style (which also
// fixes the order of a dialog's buttons, はい before いいえ), the forms'
// colours, tool tips in them, the forms' default font, the Japanese locale
// and Qt's own texts in Japanese, and Qt's own file dialog rather than the
// desktop's. Called by the start and by the unit tests' harness, so a
// screen drawn in a test is drawn as the shop sees it.
class QApplication;

namespace program_look {

// Sets it all; again after a theme plugin puts its palette or font over it.
// Calling it again sets it again.
void 導入(QApplication& app);

}  // namespace program_look
