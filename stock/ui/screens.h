#pragma once
// The stock area's screens in the screen registry.
void 在庫画面登録();
