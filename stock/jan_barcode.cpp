#include "stock/jan_barcode.h"

#include <algorithm>
#include <cmath>

#include "platform/printing.h"
#include "stock/check_digit.h"

namespace {

constexpr double 一ミリ = 56.7;

// The seven modules of each digit in the left half's odd (L) set; the even
// (G) set is the right (R) set reversed, and R is L inverted.
constexpr const char* L符号[10] = {"0001101", "0011001", "0010011", "0111101", "0100011",
                                   "0110001", "0101111", "0111011", "0110111", "0001011"};
// Parities of digits 2 to 7 chosen by the first digit.
constexpr const char* 偶奇[10] = {"LLLLLL", "LLGLGG", "LLGGLG", "LLGGGL", "LGLLGG",
                                  "LGGLLG", "LGGGLL", "LGLGLG", "LGLGGL", "LGGLGL"};

QString R符号(int d) {
  QString s = QString::fromLatin1(L符号[d]);
  for (QChar& c : s) c = c == u'0' ? u'1' : u'0';
  return s;
}

QString G符号(int d) {
  QString r = R符号(d);
  std::reverse(r.begin(), r.end());
  return r;
}

int 桁(const QString& s, int i) {
  const QChar c = i < s.size() ? s[i] : QChar(u'0');
  return c >= u'0' && c <= u'9' ? c.unicode() - u'0' : 0;
}

double 数字サイズ(float 倍率) {
  if (倍率 <= 0.8f) return 6;
  if (倍率 <= 1.0f) return 7;
  if (倍率 <= 1.2f) return 10;
  if (倍率 <= 1.6f) return 13;
  return 16;
}

}  // namespace

void JANバーコード描画(printing::キャンバス& 先, const QString& コード, const float& x, double y, const float& 倍率,
                    const QString& 数字書体, int 数字色, const float& 縮尺) {
  const QString 全桁 = コード.left(12) + FUNチェックデジット(コード);
  const double 単位 = 0.6 * 0.33 * 一ミリ * 倍率 * 縮尺;
  const double 高さ = 0.25 * 22.86 * 一ミリ * 倍率 * 縮尺;
  const double 守高さ = 高さ * 1.1;
  // The module pattern with the guards marked, so they reach lower.
  QString 模様, 守;
  const auto 加 = [&](const QString& m, bool guard) {
    模様 += m;
    守 += QString(m.size(), guard ? u'1' : u'0');
  };
  加(QStringLiteral("101"), true);
  const QString p = QString::fromLatin1(偶奇[桁(全桁, 0)]);
  for (int i = 1; i <= 6; ++i) 加(p[i - 1] == u'L' ? QString::fromLatin1(L符号[桁(全桁, i)]) : G符号(桁(全桁, i)), false);
  加(QStringLiteral("01010"), true);
  for (int i = 7; i <= 12; ++i) 加(R符号(桁(全桁, i)), false);
  加(QStringLiteral("101"), true);

  const double 左 = x + 10 * 単位;
  for (qsizetype i = 0; i < 模様.size(); ++i) {
    const double a = 左 + double(i) * 単位;
    const bool 黒 = 模様[i] == u'1';
    const double h = 守[i] == u'1' ? 守高さ : 高さ;
    先.Line(a, y, a + 単位, y + h, 黒 ? 0 : 0xFFFFFF, printing::線種::塗り箱);
  }

  // Digits: the first left of the start guard, six under each half.
  先.FontName = 数字書体;
  先.FontSize = 数字サイズ(倍率) * 縮尺;
  先.ForeColor = 数字色;
  const double 上 = y + 高さ;
  const auto 数字 = [&](int i, double 中心) {
    const QString d = 全桁.mid(i, 1);
    先.CurrentX = 中心 - 先.TextWidth(d) / 2;
    先.CurrentY = 上;
    先.Print(d);
  };
  数字(0, 左 - 4 * 単位);
  for (int i = 1; i <= 6; ++i) 数字(i, 左 + (3 + 7 * (i - 1) + 3.5) * 単位);
  for (int i = 7; i <= 12; ++i) 数字(i, 左 + (3 + 42 + 5 + 7 * (i - 7) + 3.5) * 単位);
  先.ForeColor = 0;
}
