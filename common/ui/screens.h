#pragma once
// Registers the common library's screens by their names.
void 共通画面登録();
