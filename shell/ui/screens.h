#pragma once
// Registers every screen that is built, by its name.
void 画面一覧登録();
