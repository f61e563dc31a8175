#include "name_block/name_block_drawing.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "name_block/name_block.h"

namespace 自社名欄 {

namespace {

struct 配色 {
  int 枠色, 枠内色, 比;
  bool 文字黒;
};

struct 位置 {
  double X, Y, 倍率;
  QPointF 点(float POSX, float POSY) const {
    return {X + (POSX * 換算 + 内側余白) * 倍率, Y + (POSY * 換算 + 内側余白) * 倍率};
  }
};

// One picture row onto element k. A missing or unreadable file hides the
// element and draws nothing.
void ロゴ描画(const ロゴ行& r, int k, printing::キャンバス& 先, 印字先 種類, const 位置& p, int 枠内色, 画面部品* 部品) {
  if (!r.画像有り()) return;
  if (r.表示有無 != 1) {
    if (部品) 部品->ロゴ非表示(k);
    return;
  }
  const QImage 画像 = 画像読込み(r.ファイル名);
  if (画像.isNull()) {
    if (部品) 部品->ロゴ非表示(k);
    return;
  }
  const QPointF 左上 = p.点(r.POSX, r.POSY);
  const QRectF 枠(左上, QSizeF(r.サイズX * p.倍率, r.サイズY * p.倍率));
  if (枠.width() <= 0 || 枠.height() <= 0) {
    if (部品) 部品->ロゴ非表示(k);
    return;
  }
  if (種類 == 印字先::画面) {
    if (部品) {
      部品->ロゴ表示(k, 枠, 画像, 枠内色);
      return;
    }
    先.Line(枠.left(), 枠.top(), 枠.right(), 枠.bottom(), 枠内色, printing::線種::塗り箱);
  }
  先.PaintPicture(画像, 枠.left(), 枠.top(), 枠.width(), 枠.height());
}

// A line wider than 空き twips is drawn smaller until it fits, down to half
// its size; what still runs past is cut off, as the receipt's own lines
// shrink to the roll. The target's size is left as drawn.
QString 枠内に収める(printing::キャンバス& 先, QString 文, double 空き) {
  if (空き <= 0 || 先.TextWidth(文) <= 空き) return 文;
  const double 元 = 先.FontSize, 下限 = 元 / 2;
  先.FontSize = std::max(下限, 元 * 空き / 先.TextWidth(文));
  // Type does not scale quite in proportion: a few steps more where needed.
  for (int n = 0; n < 8 && 先.FontSize > 下限 && 先.TextWidth(文) > 空き; ++n)
    先.FontSize = std::max(下限, 先.FontSize * 0.98);
  while (!文.isEmpty() && 先.TextWidth(文) > 空き) 文.chop(文.size() >= 2 && 文.back().isLowSurrogate() ? 2 : 1);
  return 文;
}

}  // namespace

void 枠線太さ設定(printing::キャンバス& 先, 印字先 種類, double 幅, double 比) {
  double v = 幅 * 比;
  if (種類 == 印字先::画面) v *= 0.2;
  if (v < 1) v = 1;
  先.DrawWidth = int(std::nearbyint(v));
}

void 自社名欄印刷(const QString& 画面名, printing::キャンバス& 先, 印字先 種類, double 倍率, double 行, double 桁,
            double 桁幅, double 行高, 画面部品* 部品) {
  const QString 元書体 = 先.FontName;
  const double 元サイズ = 先.FontSize;
  const int 元色 = 先.ForeColor;

  配色 c;
  if (画面名 == レシート画面名) {
    c = {0, 0xFFFFFF, 1, true};
  } else {
    const 枠設定 s = 枠設定読込み();
    c = {s.枠色, s.枠内色, s.太さ比, false};
  }
  const 位置 p{桁 * 桁幅, 行 * 行高, 倍率};
  const double 右 = p.X + 枠幅 * 倍率, 下 = p.Y + 枠高さ * 倍率;

  枠線太さ設定(先, 種類, c.比, 4);
  先.Line(p.X, p.Y, 右, 下, c.枠内色, printing::線種::塗り箱);
  先.Line(p.X, p.Y, 右, 下, c.枠色, printing::線種::箱);

  // Pictures 0 to 3, the highest ID first: element k is the row's place.
  const QList<ロゴ行> ロゴ = 自社ロゴ行読込み();
  for (int k = 0; k < ロゴ.size(); ++k) ロゴ描画(ロゴ[k], k, 先, 種類, p, c.枠内色, 部品);

  // On a printed page (not in the designer) a block designed with no text
  // still carries the shop's name.
  const QList<社名行> 行一覧 = 部品 ? 社名行読込み() : 印字社名行(画面名 == レシート画面名);
  for (int i = 行数 - 1; i >= 0; --i) {
    const bool 有り = i < 行一覧.size() && 行一覧[i].表示有無 == 1;
    if (!有り) {
      if (種類 == 印字先::画面 && 部品) 部品->社名非表示(i);
      continue;
    }
    const 社名行& l = 行一覧[i];
    先.ForeColor = c.文字黒 ? 0 : int(l.色);
    先.FontName = l.書体;
    先.FontSize = l.サイズ * 倍率;
    const QPointF 左上 = p.点(l.POSX, l.POSY);
    // A printed line keeps inside the frame (the designer shows it as laid
    // out, for the shop to mend).
    const QString 文 = 部品 ? l.コメント : 枠内に収める(先, l.コメント, 右 - 内側余白 * 倍率 - 左上.x());
    if (種類 == 印字先::画面) {
      const QRectF 枠(左上, QSizeF(先.TextWidth(文), 先.TextHeight(文)));
      if (部品) {
        部品->社名表示(i, 枠, 文, 先.書式(), c.枠内色);
        continue;
      }
      先.Line(枠.left(), 枠.top(), 枠.right(), 枠.bottom(), c.枠内色, printing::線種::塗り箱);
    }
    先.CurrentX = 左上.x();
    先.CurrentY = 左上.y();
    先.Print(文);
  }

  if (画面名 == 請求書画面名 || 画面名 == 請求書デザイン画面名) {
    if (const auto r4 = ロゴ4行読込み()) ロゴ描画(*r4, 4, 先, 種類, p, c.枠内色, 部品);
  }

  先.FontName = 元書体;
  先.FontSize = 元サイズ;
  先.ForeColor = 元色;
}

}  // namespace 自社名欄
