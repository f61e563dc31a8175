#pragma once
// The start's marks: this workstation's running mark in the program folder
// (an unclean end owes a full check of the journal tables at the next
// start), the data folder's mark on a folder that cannot lock (one
// workstation at a time), and that full check.
#include <QString>

#include "shell/startup.h"

namespace 起動時の印 {

// The running mark of the program folder: made, or taken over from a run
// that is gone (which owes the full check). One that cannot be read is said
// naming it and why, then replaced; another user's goes first where the
// folder allows, else it is said, naming its owner, and the book checked.
void 実行印点検();
// On a folder that cannot lock, the book is opened only by the process
// whose mark the data folder holds; a mark whose process is gone, or one
// the shop says is left, is cleared from the box (the book is then checked
// fully). Waits for a mark being made as 待ち says, and longer for a name a
// share still reports after its mark went; a mark that cannot be examined
// is said, with retry and the end.
void 一台占有(const 起動時画面& 画面, const 起動時使用中待ち& 待ち);
// A data folder with nothing in it but workstations' marks.
bool 空の領域();
// The journal tables checked page by page, once owed.
void 全点検(const 起動時画面& 画面);
// Removes this process's marks (the running mark stays while the full check
// is owed), as the end of the process does.
void 外す();
// The end of the program from the start, its marks removed first.
[[noreturn]] void 終える();

}  // namespace 起動時の印
