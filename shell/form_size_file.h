#pragma once
// FORM_SIZE.dat: the main window's placement, record 1 of 50 bytes:
// Top, Left, Height, Width as 32-bit floats (twips), WindowState 16-bit.
#include <cstdint>

struct フォーム位置記録 {
  float Top = 0, Left = 0, Height = 0, Width = 0;
  int16_t WindowState = 0;  // 0 normal, 2 maximised
};

namespace form_size {
inline constexpr int 記録長 = 50;
フォーム位置記録 読込み();
void 書込み(const フォーム位置記録& r);
}  // namespace form_size
