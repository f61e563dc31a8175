/*
 * Draws one stock label or an empty place, turning millimetres into twips with a position factor.
 * A label is built from back to front, because filled boxes cover what is already there:
 * background and frame, selection highlight, mark for unmanaged goods, then texts and barcode.
 * Texts go through 枠内文字, which shrinks or cuts them to the label's width; the barcode goes to
 * JANバーコード描画 without such fitting.
 */
#include "stock/label_drawing.h"

#include <algorithm>
#include <cmath>

#include "platform/format.h"
#include "platform/printing.h"
#include "stock/jan_barcode.h"

namespace {

void 箱(printing::キャンバス& 先, double x, double y, double w, double h, double 倍率, int 塗色, int 線色) {
  先.Line(x * 倍率, y * 倍率, (x + w) * 倍率, (y + h) * 倍率, 塗色, printing::線種::塗り箱);
  先.Line(x * 倍率, y * 倍率, (x + w) * 倍率, (y + h) * 倍率, 線色, printing::線種::箱);
}

void 外枠(printing::キャンバス& 先, double x, double y, double w, double h, double 倍率, int 線色) {
  先.Line(x * 倍率, y * 倍率, (x + w) * 倍率, (y + h) * 倍率, 線色, printing::線種::箱);
}

// A text item ends inside its label, 右端 being 1 mm short of its right
// edge: at the layout's size while it fits, else smaller, down to half that
// size, and past that cut where the label ends.
void 枠内文字(printing::キャンバス& 先, QString t, double 左, double 上, double 右端, const 項目配置& it, float 縮尺) {
  if (t.trimmed().isEmpty()) return;
  const double 幅 = 右端 - 左;
  if (幅 <= 0) return;
  const double 元 = double(it.FS) * double(縮尺);
  double 大 = 元;
  // Face and size must be set before TextWidth, which measures with the font the target holds.
  if (!it.FN.isEmpty()) 先.FontName = it.FN;
  先.FontSize = 大;
  double w = 先.TextWidth(t);
  if (w > 幅 && w > 0) {
    const double 下限 = 元 / 2;
    // The first guess is proportional, rounded down to a quarter point: 10 points measuring 1500
    // in a width of 1000 give 6.5, and never less than 5. The loop then steps down while the
    // measured text is still too wide.
    大 = std::max(下限, std::floor(元 * 幅 / w * 4) / 4);
    for (;;) {
      先.FontSize = 大;
      w = 先.TextWidth(t);
      if (w <= 幅 || 大 - 0.25 < 下限) break;
      大 -= 0.25;
    }
    while (w > 幅 && t.size() > 1) {
      // A low surrogate is the second half of a pair, so both units go together and no half
      // character is left.
      t.chop(t.size() >= 2 && t.back().isLowSurrogate() ? 2 : 1);
      w = 先.TextWidth(t);
    }
    if (w > 幅) return;
  }
  // 大 already contains 縮尺, so the scale passed on is 1; otherwise it would be applied twice.
  ラベル文字印字(先, t, 左, 上, 大, it.FN, int(it.FC), 1.0f);
}

}  // namespace

void バーコードラベル一片分表示(printing::キャンバス& 先, const ラベル表示値& v, const ラベル配置値& p, double& x,
                          double& y, double w, double h, bool 枠有, const ラベル描画状態& s) {
  const double m = s.位置倍率;
  先.DrawWidth = 1;
  if (s.印刷) {
    // x and y are the caller's own variables in mm, so 282 twips are about 4.97 mm here. A caller
    // that reuses them for another label without setting them again adds the shift twice.
    x -= 282 / 56.7;
    y -= 282 / 56.7;
    先.DrawWidth = 2;
  }
  if (枠有) {
    if (!s.印刷)
      先.Line(x * m, y * m, (x + w) * m, (y + h) * m, v.管理 == 1 ? 0xFFFFF0 : 0xD0FFFF, printing::線種::塗り箱);
    外枠(先, x, y, w, h, m, 0);
  }
  if (s.変更モード && v.バーコード >= s.選択開始 && v.バーコード <= s.選択終了) 箱(先, x, y, w, h, m, 0xFFF0FF, 0x0000FF);
  if (v.管理 == 0) {
    // Unmanaged goods: a mark at 8 points whatever the zoom.
    先.FontSize = 8;
    先.ForeColor = 0;
    先.CurrentX = (x + w - 3) * m;
    先.CurrentY = (y + 1) * m;
    先.Print(QStringLiteral("*"), printing::行末::継続);
  }
  const auto 文字 = [&](const QString& t, ラベル項目 i) {
    const 項目配置& it = p[i];
    枠内文字(先, t, (x + it.X) * m, (y + it.Y) * m, (x + w - 1) * m, it, s.表示倍率);
  };
  文字(v.品名, 品名項目);
  if (v.バーコード.size() == 13) {
    const 項目配置& b = p[BCord項目];
    const float bx = float((x + b.X) * m);
    JANバーコード描画(先, v.バーコード, bx, (y + b.Y) * m, b.FS, b.FN, int(b.FC), s.表示倍率);
  }
  // A price of 1234 prints as ¥1,234; at 0 or less the sign is left out as well.
  if (v.価格 > 0) 文字(価格記号 + vb::Format(v.価格, QStringLiteral("#,###")), 売価項目);
  文字(v.容量, 容量項目);
  if (p.摘要1有無 == 1) 文字(v.摘要1, 摘要1項目);
  if (p.摘要2有無 == 1) 文字(v.摘要2, 摘要2項目);
  if (p.摘要3有無 == 1) 文字(v.摘要3, 摘要3項目);
}

void 枠のみ表示(printing::キャンバス& 先, double x, double y, double w, double h, double 位置倍率) {
  先.DrawWidth = 1;
  箱(先, x, y, w, h, 位置倍率, 0xFAFAFA, 0xC0C0C0);
}

// On a sheet of 3 × 7, 列 = 2 and 段 = 1 draw one place in row 1 and then 15 in rows 2 to 6.
void 残り空白枠表示(printing::キャンバス& 先, int 列, int 段, const ラベル配置値& p, double 位置倍率) {
  const auto 場所 = [&](int c, int r) {
    枠のみ表示(先, p.左マージン + c * (p.ラベル幅 + p.横間隔), p.トップマージン + r * (p.ラベル高さ + p.縦間隔),
               p.ラベル幅, p.ラベル高さ, 位置倍率);
  };
  for (int c = 列; c < p.最大列数; ++c) 場所(c, 段);
  for (int r = 段 + 1; r < p.最大段数; ++r)
    for (int c = 0; c < p.最大列数; ++c) 場所(c, r);
}
