#pragma once
// What main() does before the main window opens: the locale, the program's
// names, the font faces, the style and colours, the platform layers and the
// screens' registry. The acceptance suite starts the program through the
// same calls.
class QApplication;

void 起動準備(QApplication& app);
