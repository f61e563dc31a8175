#pragma once
// The initial-setup hub 初期設定メイン. Its own pages are not built yet; the
// screen opened here keeps the hub's road around them: the menus that must
// not run beside it are off while it is open, and closing it closes every
// other screen, reruns the start-up with "再回" and brings the menu screen
// back when it was open before.
#include <cstdint>

class QWidget;

// Shows the hub modeless. 区分 1: the menu screen was open and returns.
QWidget* 初期設定実行(int16_t 区分);
