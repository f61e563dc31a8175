#pragma once
// Registers the counter's screens with the screen registry.
void 窓口画面登録();
