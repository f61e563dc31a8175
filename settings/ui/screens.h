#pragma once
// The settings screens by name.
void 設定画面登録();
