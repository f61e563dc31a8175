/*
 * Draws an EAN-13 symbol as filled boxes, one module at a time. JANバーコード描画 sets the shared width
 * 単位幅, then passes one running x by reference through the guard, digit and centre drawers, each of
 * which leaves it at its own right edge. The digits are printed last, from positions noted on the
 * way. The bar drawers use 単位幅 as the last symbol left it, so before the first symbol their bars
 * have no width.
 */
#include "stock/jan_barcode.h"

#include "common/check_digit.h"
#include "platform/printing.h"

namespace {

// Sets A (0-9), B (10-19) and C (20-29) of ISO/IEC 15420, "1" a dark module.
constexpr const char* 符号[30] = {
    "0001101", "0011001", "0010011", "0111101", "0100011", "0110001", "0101111", "0111011", "0110111", "0001011",
    "0100111", "0110011", "0011011", "0100001", "0011101", "0111001", "0000101", "0010001", "0001001", "0010111",
    "1110010", "1100110", "1101100", "1000010", "1011100", "1001110", "1010000", "1000100", "1001000", "1110100"};
constexpr const char* パリティ[10] = {"OOOOOO", "OOEOEE", "OOEEOE", "OOEEEO", "OEOOEE",
                                       "OEEOOE", "OEEEOO", "OEOEOE", "OEOEEO", "OEEOEO"};

// The module width of the symbol being drawn.
float 単位幅 = 0;

// A missing or non-digit character counts as 0, which keeps the index into 符号 within its 30
// entries even for a short code.
int 数値(const QString& s, int i) {
  const QChar c = i < s.size() ? s[i] : QChar(u'0');
  return c >= u'0' && c <= u'9' ? c.unicode() - u'0' : 0;
}

void 模様描画(printing::キャンバス& 先, int 番号, float& x, double 上, double 下) {
  for (const char* p = 符号[番号]; *p; ++p) (*p == '1' ? 黒バー描画 : 白バー描画)(先, x, 上, 下);
}

void バーコード数字印字(printing::キャンバス& 先, double 上, float 守開始, float 左開始, float 左終了, float 右開始,
                    const QString& 桁, double 大きさ, const QString& 書体, int 色) {
  先.FontSize = 大きさ;
  if (!書体.isEmpty()) 先.FontName = 書体;
  先.ForeColor = 色;
  const auto 印字 = [&](double x, const QString& s) {
    先.CurrentX = x;
    // Print moves CurrentY down a line, so it is set again for each digit to keep them on one row.
    先.CurrentY = 上;
    先.Print(s);
  };
  印字(守開始 - 先.TextWidth(QStringLiteral("A")), 桁.left(1));
  // A half is 42 modules wide, so the pitch is 42 / 6.5, about 6.46 modules. 組 adds p before it
  // prints, so its start 1.9 p to the left puts the first digit's blank 0.9 p left of the half.
  const double p = (double(左終了) - double(左開始)) / 6.5;
  // Each digit as the printer object prints a number: a blank for its sign.
  const auto 組 = [&](double x, int 最初) {
    for (int i = 最初; i < 最初 + 6; ++i) {
      x += p;
      印字(x, QStringLiteral(" ") + 桁.mid(i, 1));
    }
  };
  組(double(左開始) - 1.9 * p, 1);
  組(double(右開始) - 1.9 * p, 7);
}

}  // namespace

QString FUNパリティ表(const QString& コード) {
  // An empty code gives the null character, which lies below '0' and takes the same exit as a
  // letter.
  const QChar c = コード.isEmpty() ? QChar() : コード[0];
  if (c < u'0' || c > u'9') return {};
  return QString::fromLatin1(パリティ[c.unicode() - u'0']);
}

// The match is exact in single precision: 1.1f, or a 1.2 that is off by a rounding step, gives 0,
// and the symbol is then drawn without digits.
double バーコード数字サイズ(float 倍率) {
  if (倍率 == 0.8f) return 6;
  if (倍率 == 1.0f) return 7;
  if (倍率 == 1.2f) return 10;
  if (倍率 == 1.6f) return 13;
  if (倍率 == 2.0f) return 16;
  return 0;
}

void 黒バー描画(printing::キャンバス& 先, float& x, double 上, double 下) {
  先.Line(x, 上, double(x) + double(単位幅), 下, 0, printing::線種::塗り箱);
  x = float(double(x) + double(単位幅));
}

void 白バー描画(printing::キャンバス& 先, float& x, double 上, double 下) {
  先.Line(x, 上, double(x) + double(単位幅), 下, 0xFFFFFF, printing::線種::塗り箱);
  x = float(double(x) + double(単位幅));
}

void ガードバー描画(printing::キャンバス& 先, float& x, double 上, double 下) {
  const double 守下 = 下 + 0.1 * (下 - 上);
  黒バー描画(先, x, 上, 守下);
  白バー描画(先, x, 上, 守下);
  黒バー描画(先, x, 上, 守下);
  // This box has no width and x does not move, so whatever follows still starts exactly at the
  // guard's edge.
  先.Line(x, 上, x, 守下, 0xFFFFFF, printing::線種::塗り箱);
}

void センターバー描画(printing::キャンバス& 先, float& x, double 上, double 下) {
  const double 守下 = 下 + 0.1 * (下 - 上);
  白バー描画(先, x, 上, 守下);
  黒バー描画(先, x, 上, 守下);
  白バー描画(先, x, 上, 守下);
  黒バー描画(先, x, 上, 守下);
  白バー描画(先, x, 上, 守下);
}

void JANバーコード描画(printing::キャンバス& 先, const QString& コード, const float& x, double y, const float& 倍率,
                    const QString& 数字書体, int 数字色, const float& 縮尺) {
  const double 大きさ = バーコード数字サイズ(倍率);
  // With 13 digits given, the appended check digit is cut off again by left(13), so the code's own
  // last digit is drawn without being compared.
  const QString 桁 = (コード + FUNチェックデジット(コード)).left(13);
  const QString 偶奇 = FUNパリティ表(コード);
  単位幅 = float(0.6 * 0.033 * 567 * double(倍率) * double(縮尺));
  const float 高さ = float(0.25 * 2.286 * 567 * double(倍率) * double(縮尺));
  const double 下 = y + double(高さ);

  float 現在X = float(double(x) + 10 * double(単位幅));
  const float 守開始 = 現在X;
  ガードバー描画(先, 現在X, y, 下);
  const float 左開始 = 現在X;
  int 選択 = 0;  // set A of 0 until a parity letter chooses
  for (int i = 1; i <= 6; ++i) {
    const int d = 数値(桁, i);
    // The first digit has no bars; the parity of the next six tells it. A code starting 490 has
    // the letters OEOOEE, so 9 takes index 9 and 0 takes index 10. Without letters the choice
    // stays 0 and the whole left half is drawn as zeros.
    if (!偶奇.isEmpty()) 選択 = 偶奇[i - 1] == u'O' ? d : 10 + d;
    模様描画(先, 選択, 現在X, y, 下);
  }
  const float 左終了 = 現在X;
  センターバー描画(先, 現在X, y, 下);
  const float 右開始 = 現在X;
  for (int i = 7; i <= 12; ++i) 模様描画(先, 20 + 数値(桁, i), 現在X, y, 下);
  ガードバー描画(先, 現在X, y, 下);

  先.CurrentY = 下 + double(高さ) / 100;
  const double 数字上 = 先.CurrentY;
  // A magnification outside the table has no digit size: no digits then.
  if (大きさ <= 0) return;
  バーコード数字印字(先, 数字上, 守開始, 左開始, 左終了, 右開始, 桁, 大きさ * double(縮尺), 数字書体, 数字色);
}

void ラベル文字印字(printing::キャンバス& 先, const QString& 文字列, double x, double y, double 大きさ,
                   const QString& 書体, int 色, float 縮尺) {
  // An empty text counts as blanks only too, while a full-width blank does not and is printed.
  bool 空白のみ = true;
  for (QChar c : 文字列)
    if (c != u' ') 空白のみ = false;
  if (空白のみ) return;
  先.FontSize = 大きさ * double(縮尺);
  if (!書体.isEmpty()) 先.FontName = 書体;
  先.ForeColor = 色;
  先.CurrentX = x;
  先.CurrentY = y;
  先.Print(文字列);
}
