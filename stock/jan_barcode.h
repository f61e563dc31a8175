#pragma once
// The EAN-13 (JAN) symbol drawn on the printer object or a preview canvas,
// and the single text items of a label. Sizes are twips.
#include <QString>

namespace printing {
class キャンバス;
}

// Draws the symbol of コード (12 data digits, whose check digit is added, or
// 13 digits drawn as given) with its 10-module quiet zone starting at x and
// the bars' top at y. One module is 11.2266 × 倍率 × 縮尺 twips, the bars
// 324.0405 × 倍率 × 縮尺 high, the guards a tenth longer downwards. The 13
// digits stand under the bars in 数字書体 and 数字色 at 6, 7, 10, 13 or 16
// points for 倍率 0.8, 1, 1.2, 1.6 or 2, times 縮尺; the bars are black on
// white. Positions accumulate module by module in single precision.
// CurrentY is left one line of the digit font below the digits' top.
void JANバーコード描画(printing::キャンバス& 先, const QString& コード, const float& x, double y, const float& 倍率,
                    const QString& 数字書体, int 数字色, const float& 縮尺);

// The six parity letters ("O" set A, "E" set B) of the left half for the
// code's first character; "" when it is no digit.
QString FUNパリティ表(const QString& コード);
// The digit size in points for a magnification of the table, 0 otherwise.
double バーコード数字サイズ(float 倍率);

// One module, dark or light, from the current x to x + the module width
// set by the last symbol; x advances by that width.
void 黒バー描画(printing::キャンバス& 先, float& 現在X, double 上, double 下);
void 白バー描画(printing::キャンバス& 先, float& 現在X, double 上, double 下);
// A side guard (with the white line at its right edge) and the centre
// guard; both reach a tenth of their height below 下.
void ガードバー描画(printing::キャンバス& 先, float& 現在X, double 上, double 下);
void センターバー描画(printing::キャンバス& 先, float& 現在X, double 上, double 下);

// One text item: its top left at (x, y), font size 大きさ × 縮尺. A text
// of half-width blanks only leaves the target untouched.
void ラベル文字印字(printing::キャンバス& 先, const QString& 文字列, double x, double y, double 大きさ,
                   const QString& 書体, int 色, float 縮尺);
