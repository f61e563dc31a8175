#pragma once
// Printing a text fitted to a box on the printer or on a preview picture:
// a smaller font on one line, or a break onto two lines, counted in bytes
// of code page 932.
#include <QString>
#include <cstdint>

#include "platform/printing.h"

// Prints the text at X on the current row of 印字先. Longer than
// 分割バイト幅 bytes: split there (the width comes back one less) onto this
// row and the one below at 0.8 of the font size, 分割区分 = 2. Longer than
// 縮小バイト幅: one line at 0.8 of the size, 分割区分 = 0. Otherwise one line
// as it is, 分割区分 untouched. The font size and CurrentY are the same
// afterwards; Y is not used.
void 枠内印字(const QString& 文字列, double X, double Y, int16_t& 分割区分, int16_t& 分割バイト幅,
              int16_t 縮小バイト幅, printing::キャンバス& 印字先);

// Prints the text split at バイト幅 (which comes back one less) on two lines
// from (X, Y); the position is left below the second line.
void 二行印字(const QString& 文字列, double X, double Y, int16_t& バイト幅, printing::キャンバス& 印字先);

// A text of at most バイト幅 bytes goes on the current row and the position
// stays after it (or, with 行末::据置, where it began). A longer one is split
// there onto two lines from the current point, with CurrentY put back on the
// first; the caller then owes one more line feed after the row. Returns
// whether it split.
bool 折返し印字(const QString& 文字列, int16_t バイト幅, printing::キャンバス& 印字先,
               printing::行末 末 = printing::行末::継続);

// Moves the current print position of the printer or of a preview picture
// to X, then Y (twips).
void 印字位置設定(printing::キャンバス& 印字先, int16_t X, int16_t Y);
