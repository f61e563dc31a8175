#pragma once
// A kana search box a barcode scanner may type into. With an input method on
// the scanner's digits arrive composed and its Enter only commits them: they
// would stand in the box unsearched, scan after scan. Such a commit (a run of
// digits 走査した番号か says a scanner types) is dropped, and 警告 runs once
// the input method's event is done with, so its message box never opens
// inside it.
#include <functional>

class QLineEdit;

void 走査警告設定(QLineEdit* 欄, std::function<void()> 警告);
