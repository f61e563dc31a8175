#pragma once
// What main() does before the main window opens: the locale, the program's
// names, the font faces, the style and colours, the platform layers and the
// screens' registry. The acceptance suite starts the program through the
// same calls.
class QApplication;

// Before the application is made: the desktop theme's settings are not
// taken, so a theme plugin puts no palette or font of its own over the
// program's once the event loop runs. Its input method and scaling still
// apply.
void 起動前準備();

void 起動準備(QApplication& app);
