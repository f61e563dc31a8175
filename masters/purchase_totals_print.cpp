/*
 * Lays the list out on a canvas line by line, each position being the line counter times a fixed
 * row height. 仕入累計描画 takes the orientation from the column widths, works out the left edges and
 * has 仕入累計ヘッター draw the heading at the start and after each page break. Both advance the same line
 * counter, so a line added to the heading moves the data below it.
 */
#include "masters/purchase_totals_print.h"

#include <cmath>

#include "common/byte_width.h"
#include "common/text_helpers.h"
#include "platform/format.h"
#include "platform/printing.h"

namespace {
constexpr double 行高 = 270;
constexpr double 最小列幅 = 90;  // columns this narrow or narrower are not printed
}  // namespace

QString FUN印刷向き(const QList<double>& 幅) {
  double W = 0;
  for (double w : 幅) W += w;
  if (W <= 9500) return QStringLiteral("縦");
  if (W < 14400) return QStringLiteral("横");
  return QStringLiteral("不可");
}

double FUNページ数確認(const QString& 向き, int データ行数) {
  if (向き == QStringLiteral("縦")) return データ行数 / 52.0 + 1;
  if (向き == QStringLiteral("横")) return データ行数 / 36.0 + 1;
  return 0;
}

// Upright, 26 rows give 1.5 and 78 give 2.5; both round to 2. Cells that wrap onto a second line
// are not reckoned in.
int 概算頁数(const QString& 向き, int データ行数) { return int(std::nearbyint(FUNページ数確認(向き, データ行数))); }

QString FUNデータ成型(const QString& 文字, const QString& 見出し) {
  // The amount column is recognised by its caption, so a renamed heading would pass through
  // unformatted.
  if (見出し != QStringLiteral("仕入額")) return 文字;
  QString t = 文字;
  const QString f = vb::Format(FUNコンマ除去数値(t), QStringLiteral("#,###"));
  return f.rightJustified(10, u' ');
}

void 仕入累計ヘッター(printing::キャンバス& 先, bool 印刷, int& 頁, int& 行, double h, const QString& 向き,
                   const QList<double>& 左端, const QStringList& 見出し, const QList<double>& 幅, const QString& 題名) {
  const bool 縦 = 向き == QStringLiteral("縦");
  if (印刷) {
    先.CurrentY = 0.5 * h;
    先.CurrentX = 0;
    先.Print(QStringLiteral("[ ") + 題名 + QStringLiteral(" ]"));
  }
  ++頁;
  先.CurrentY = 行 * h;
  先.CurrentX = 縦 ? 9500 : 14300;
  先.Print(QStringLiteral("P. ") + QString::number(頁));
  ++行;
  for (int j = 0; j < 見出し.size(); ++j) {
    if (幅[j] <= 最小列幅) continue;
    const double c = 幅[j] / 100;
    QString t = 見出し[j];
    // A hundredth of the width is the room in bytes, and the cut allows two bytes a character:
    // width 900 gives 9 bytes, hence 4 characters.
    if (FUNバイト長(t) > c) t = t.left(int(std::floor(c / 2)));
    先.CurrentY = 行 * h;
    先.CurrentX = 左端[j];
    先.Print(t);
  }
  ++行;
  先.CurrentY = 行 * h;
  先.CurrentX = 0;
  先.Print(QString(縦 ? 95 : 146, u'-'));
}

void 仕入累計描画(printing::キャンバス& 先, bool 印刷, const 仕入累計印刷表& 表, const QString& 題名) {
  // The widths summed here include column 0 and the narrow columns, though neither is drawn. A
  // result other than "縦", "不可" included, is laid out as landscape with 36 lines.
  const QString 向き = FUN印刷向き(表.幅);
  const int 頁行数 = 向き == QStringLiteral("縦") ? 52 : 36;
  if (印刷) {
    先.Orientation = 向き == QStringLiteral("縦") ? printing::縦向き : printing::横向き;
    先.FontName = QStringLiteral("ＭＳ 明朝");
    先.FontSize = 10;
  }
  // The printed columns: grid columns 1 to the last, side by side at their
  // screen widths (narrow ones keep their place in the sum).
  QStringList 見出し;
  QList<double> 幅, 左端;
  double x = 0;
  for (int c = 1; c < 表.見出し.size(); ++c) {
    見出し << 表.見出し[c];
    幅 << 表.幅.value(c);
    左端 << x;
    x += 表.幅.value(c);
  }
  int 行 = 1, 頁 = 0;
  仕入累計ヘッター(先, 印刷, 頁, 行, 行高, 向き, 左端, 見出し, 幅, 題名);
  for (int d = 1; d <= 表.データ行数; ++d) {
    ++行;
    bool 二行 = false;
    for (int j = 0; j < 見出し.size(); ++j) {
      if (幅[j] <= 最小列幅) continue;
      const QString t = FUNデータ成型(表.文字(d, j + 1).trimmed(), 見出し[j]);
      // A cell holds one byte per 110 twips, so 1100 twips take 10 bytes. With room for one byte
      // or less the text is not split but printed whole.
      const int m = int(std::nearbyint(幅[j] / 110));
      if (FUNバイト長(t) > m && m > 1) {
        int16_t w = int16_t(m);
        QString 前, 後;
        バイト幅分割(t, w, 前, 後);
        先.CurrentY = 行 * 行高;
        先.CurrentX = 左端[j];
        先.Print(前.trimmed());
        先.CurrentY = (行 + 1) * 行高 - 50;
        先.CurrentX = 左端[j];
        先.Print(後.trimmed());
        二行 = true;
      } else {
        先.CurrentY = 行 * 行高;
        先.CurrentX = 左端[j];
        先.Print(t);
      }
    }
    // One wrapped cell makes the whole row two lines high, so the next row does not print over it.
    if (二行) ++行;
    if (印刷) {
      if (行 > 頁行数) {
        先.NewPage();
        行 = 1;
        仕入累計ヘッター(先, 印刷, 頁, 行, 行高, 向き, 左端, 見出し, 幅, 題名);
      }
    } else if (行 > 200) {
      break;
    }
  }
  if (印刷) 先.EndDoc();
}
