#pragma once
// The EAN-13 (JAN) symbol drawn on the printer object or a preview canvas.
#include <QString>

namespace printing {
class キャンバス;
}

// Draws the symbol of the 12 digits and their check digit with its left
// edge 10 modules right of x and the bars' top at y (twips). One module is
// 0.198 mm × 倍率 × 縮尺; the bars are 5.715 mm × 倍率 × 縮尺 high, the guards
// a tenth longer. The 13 digits stand under the bars in 数字書体 and 数字色
// at 6, 7, 10, 13 or 16 points for 倍率 0.8, 1, 1.2, 1.6 or 2 (× 縮尺);
// CurrentY is left one line of the digit font below their top. A code of
// another length is drawn as it stands (missing digits count as 0).
void JANバーコード描画(printing::キャンバス& 先, const QString& コード, const float& x, double y, const float& 倍率,
                    const QString& 数字書体, int 数字色, const float& 縮尺);
