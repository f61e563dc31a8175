/*
 * Draws the payment statement on a canvas with fixed coordinates: first the empty frame, then the
 * title and one label and value per row, then the goods block placed from the last row's index.
 * Texts are positioned absolutely, and those that may be too long are shrunk or cut to their
 * column. The canvas carries font and pen settings from one helper to the next, so the order of
 * the calls matters.
 */
#include "counter/instalment_statement.h"

#include <algorithm>
#include <cmath>

#include "common/text_helpers.h"
#include "platform/format.h"

namespace {

using printing::キャンバス;
using printing::行末;
using printing::線種;

// The grid in twips: X is the column step and Y the row step, so the table's right edge 20 * X
// lies at 8000.
constexpr double X = 400, Y = 600;

void 置く(キャンバス& p, double x, double y, const QString& 文) {
  p.CurrentX = x;
  p.CurrentY = y;
  p.Print(文, 行末::継続);
}

// A text that ends 100 twips before 右端: in a smaller font where it would
// not, down to half the size, and cut past that. The size is put back.
void 幅内に置く(キャンバス& p, double x, double y, QString 文, double 右端) {
  const double 元 = p.FontSize, 幅 = 右端 - 100 - x;
  if (p.TextWidth(文) > 幅) {
    // The first guess scales by the width ratio, rounded down to a quarter point: size 10 with
    // 3000 twips for a text of 4000 gives 7.5. Glyph widths need not scale evenly, so the text is
    // measured again and the size lowered in quarter steps before anything is cut. A surrogate
    // pair is removed whole.
    double 大 = std::max(元 / 2, std::floor(元 * 幅 / p.TextWidth(文) * 4) / 4);
    p.FontSize = 大;
    while (p.TextWidth(文) > 幅 && 大 - 0.25 >= 元 / 2) p.FontSize = 大 -= 0.25;
    while (p.TextWidth(文) > 幅 && 文.size() > 1) 文.chop(文.size() >= 2 && 文.back().isLowSurrogate() ? 2 : 1);
  }
  置く(p, x, y, 文);
  p.FontSize = 元;
}

void 文字印字(キャンバス& p, const QString& 見出し, const QString& 値, int r) {
  const double y = Y * (r + 0.3);
  置く(p, 2 * X, y, 見出し);
  // The fixed-pitch face makes the blank-padded numbers line up on the right. It stays set, so the
  // rows and goods that follow are drawn in it too.
  p.FontName = QStringLiteral("ＭＳ ゴシック");
  if (!値.isEmpty() && vb::IsNumeric(値))
    置く(p, 12 * X, y, vb::Format(値, "@@@@@@@@@@@"));
  else
    幅内に置く(p, 13 * X, y, 値, 20 * X);
}

// Each shaded box is drawn before the line on its top edge, and the outer frame and divider come
// last, because a fill would cover lines already there.
void 枠(キャンバス& p) {
  p.DrawWidth = 2;
  for (int r = 2; r <= 20; ++r) {
    p.Line(X, r * Y, 10 * X, (r + 1) * Y, 15790320, 線種::塗り箱);
    p.Line(X, r * Y, 20 * X, r * Y);
  }
  p.DrawWidth = 4;
  p.Line(X, 2 * Y, 20 * X, 21 * Y, {}, 線種::箱);
  p.DrawWidth = 1;
  p.Line(10 * X, 2 * Y, 10 * X, 21 * Y);
}

// A missing row or column reads as an empty text, so short grid rows need no check.
QString 欄(const std::vector<QStringList>& 表, size_t 行, int 列) {
  return 行 < 表.size() ? 表[行].value(列) : QString();
}

void 販売商品欄印刷(キャンバス& p, bool 表示, std::vector<QStringList>& 表, int& s) {
  // A list never built (no stored contract) has no goods to print either.
  if (!表示 || 表.size() < 2 || 欄(表, 1, 2) == 割賦商品無し文) return;
  const double 元の大きさ = p.FontSize;
  p.DrawWidth = 2;
  p.FontSize = 9;
  const double H = Y * 0.5;
  int n = int(表.size());
  // The ten rows are the headings and nine goods. The sort leaves row 0 in place and keeps equally
  // priced goods in their order.
  if (n > 10) {
    n = 10;
    std::stable_sort(表.begin() + 1, 表.end(), [](const QStringList& a, const QStringList& b) {
      return 割賦額(a.value(4)) > 割賦額(b.value(4));
    });
  }
  // Rows are half as high from here on. The last term row 20 gives 43, so the block starts at 43 *
  // 300 = 12900 twips, half a term row below the frame's end at 12600.
  s += 23;
  p.Line(X, s * H, 20 * X, (s + n) * H, {}, 線種::箱);
  for (double x : {5 * X, 15 * X, 17 * X}) p.Line(x, s * H, x, (s + n) * H);
  const double 左[] = {X + 100, 5 * X + 100, 15.5 * X, 17.5 * X};
  for (int c = 1; c <= 4; ++c) 置く(p, 左[c - 1], (s + 0.3) * H, 欄(表, 0, c));
  for (int i = 1; i < n; ++i) {
    const size_t k = size_t(i);
    p.Line(X, (s + i) * H, 20 * X, (s + i) * H);
    const double y = (s + i + 0.3) * H;
    幅内に置く(p, 左[0], y, 欄(表, k, 1), 5 * X);
    幅内に置く(p, 左[1], y, 欄(表, k, 2), 15 * X);
    置く(p, 左[2], y, vb::Format(欄(表, k, 3), "@@@@@"));
    置く(p, 左[3], y, vb::Format(欄(表, k, 4), "@@@@@@@@@@"));
  }
  p.FontSize = 元の大きさ;
}

}  // namespace

void 割賦明細印刷(キャンバス& p, const 割賦画面値& v, bool 商品欄表示, std::vector<QStringList>& 商品表) {
  try {
    枠(p);
    const QString 名 = v.顧客名.trimmed();
    置く(p, X, Y, 名.isEmpty() ? QStringLiteral("クレジット支払明細") : "クレジット支払明細  [ " + 名 + " 様 ]");
    // The order here is the order on paper. The 19 entries fill rows 2 to 20 of the frame; r stops
    // at 20, so a further entry would need a taller frame as well.
    const std::vector<std::pair<const char*, QString>> 行{
        {"品種", v.分類1},
        {"品名", v.品名},
        {"支払方式", v.支払方式},
        {"元本金額", v.商品価格},
        {"消費税", v.消費税},
        {"頭金", v.頭金},
        {"差引残高", v.差引残高},
        {"利率", v.利率},
        {"金利額", v.金利額},
        {"金利分消費税", v.金利消費税},
        {"支払い総額", v.支払総額},
        {"支払回数", v.支払回数},
        {"第一回目支払額", v.初回金},
        {"月々支払額", v.月々支払額},
        {"ボーナス額", v.ボーナス額},
        {"ボーナス回数", v.賞与回数},
        {"開始月", v.開始年 + "年 " + v.開始月 + "月"},
        {"終了月", v.終了年 + "年 " + v.終了月 + "月"},
        {"ボーナス月", vb::Format(v.ボーナス月A, "0#月  ") + vb::Format(v.ボーナス月B, "0#月")},
    };
    int r = 2;
    for (const auto& [見出し, 値] : 行) {
      文字印字(p, QString::fromUtf8(見出し), 値, r);
      if (r < 20) ++r;
    }
    販売商品欄印刷(p, 商品欄表示, 商品表, r);
    p.EndDoc();
  } catch (...) {
    // Nothing half printed goes out.
    if (p.文書中()) p.KillDoc();
    throw;
  }
}
