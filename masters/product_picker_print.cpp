/*
 * Lays out the product list and draws it line by line on a canvas, either the printer or the
 * preview. 一覧印刷 takes the orientation from the total width, gets its columns from 印刷列一覧 and calls
 * ヘッター at the start of a page. 印刷頁数 repeats the same line counting without drawing, so a change to
 * the paging in one must be made in the other.
 */
#include "masters/product_picker_print.h"

#include <cmath>

#include "common/byte_width.h"
#include "common/globals.h"
#include "common/text_helpers.h"
#include "platform/format.h"

namespace product_picker {

namespace {

const QString 縦 = QStringLiteral("縦");
const QString 横 = QStringLiteral("横");
const QString 不可 = QStringLiteral("不可");

constexpr double 印刷最小幅 = 90;
// Lifts the second line of a split cell towards the first, so it sits 270 - 50 = 220 twips below
// it.
constexpr double 二行目上げ = 50;

// Whole twips and whole characters round as the layout always did: halves
// to the even neighbour.
double 丸め(double v) { return std::nearbyint(v); }

struct 升目 {
  QString 一行目, 二行目;
  bool 二行 = false;
};

// The cell as printed in its column: whole, or split at the column's byte
// width onto the row's line and the next.
升目 升目成型(const QString& 文字列, const 印刷列& c) {
  升目 m;
  m.一行目 = FUNデータ成型(文字列.trimmed(), c.見出し);
  // A byte takes 100 twips: a print width of 1650 gives 16.5, rounded to the even 16 bytes.
  const int 収まる幅 = int(丸め(c.印刷幅 / 100));
  if (FUNバイト長(m.一行目) > 収まる幅) {
    int16_t 幅 = int16_t(収まる幅);
    QString 前, 後;
    バイト幅分割(m.一行目, 幅, 前, 後);
    m.一行目 = 前.trimmed();
    m.二行目 = 後.trimmed();
    m.二行 = true;
  }
  return m;
}

bool 印刷する(const 印刷列& c) { return 丸め(c.印刷幅) > 印刷最小幅; }

bool 二行の行(const QStringList& 行, const QList<印刷列>& 列) {
  for (qsizetype i = 0; i < 列.size() && i < 行.size(); ++i)
    if (印刷する(列[i]) && 升目成型(行[i], 列[i]).二行) return true;
  return false;
}

void 書く(printing::キャンバス& 先, double x, double y, const QString& 文字列) {
  先.CurrentX = x;
  先.CurrentY = y;
  先.Print(文字列, printing::行末::継続);
}

}  // namespace

QString FUN印刷向き(const QList<double>& 列幅) {
  double 合計 = 0;
  for (double w : 列幅) 合計 += w;
  if (合計 <= 9500) return 縦;
  if (合計 < 13000) return 横;
  return 不可;
}

QList<印刷列> 印刷列一覧(const 一覧表& 表) {
  QList<印刷列> 列;
  double 累計 = 0;
  for (qsizetype i = 0; i < 表.見出し.size(); ++i) {
    印刷列 c;
    c.見出し = 表.見出し[i];
    // 列幅 starts with the hidden column 0, so heading i belongs to width i + 1. A missing width
    // counts as 0, which keeps the column off the paper.
    c.幅 = i + 1 < 表.列幅.size() ? 表.列幅[i + 1] : 0;
    c.印刷幅 = c.幅 * 1.1;
    if (c.見出し == QStringLiteral("仕入単価") || c.見出し == QStringLiteral("売り価格")) c.印刷幅 *= 1.3;
    else if (c.見出し == QStringLiteral("在庫数")) c.印刷幅 *= 1.1;
    // Only the position is rounded; the sum keeps its fractions, so rounding errors do not add up
    // across the columns.
    c.x = 丸め(累計);
    累計 += c.印刷幅;
    列 << c;
  }
  return 列;
}

QString FUNデータ成型(const QString& 文字列, const QString& 見出し) {
  // The inner format groups the digits and the outer one pads on the left to ten characters: 1500
  // becomes 1,500 after five blanks.
  if (見出し == QStringLiteral("仕入単価"))
    return vb::Format(vb::Format(文字列, QStringLiteral("#,###")), QStringLiteral("@@@@@@@@@@"));
  if (見出し == QStringLiteral("売り価格"))
    return vb::Format(vb::Format(文字列, QStringLiteral("#,###")), QStringLiteral("@@@@@@@@@@@"));
  if (見出し == QStringLiteral("在庫数")) {
    QString t = 文字列;
    return vb::Format(FUN数量文字2(FUNコンマ除去数値(t)), QStringLiteral("@@@@@@@@"));
  }
  return 文字列;
}

QString FUNヘッダーデータ成型(const QString& 見出し) {
  if (見出し == 分類1見出し + QStringLiteral("ID")) return QStringLiteral("ID");
  if (見出し == QStringLiteral("仕入単価")) return vb::Format(見出し, QStringLiteral("@@@@@@"));
  if (見出し == QStringLiteral("在庫数")) return vb::Format(見出し, QStringLiteral("@@@@"));
  if (見出し == QStringLiteral("売り価格")) return vb::Format(見出し, QStringLiteral("@@@@@@@"));
  return 見出し;
}

int 印刷頁数(const 一覧表& 表, const QString& 向き) {
  const int 上限 = 向き == 縦 ? 縦頁行数 : 横頁行数;
  const QList<印刷列> 列 = 印刷列一覧(表);
  int 頁 = 1, 行 = 3;
  for (const QStringList& r : 表.行) {
    const int 次 = 行 + (二行の行(r, 列) ? 2 : 1);
    if (次 > 上限) {
      ++頁;
      行 = 3;
    } else {
      行 = 次;
    }
  }
  return 頁;
}

void ヘッター(printing::キャンバス& 先, int& 頁, int& 行, double 行高さ, const QString& 向き,
            const QList<印刷列>& 列) {
  ++頁;
  先.Orientation = 向き == 縦 ? printing::縦向き : printing::横向き;
  書く(先, 向き == 縦 ? 9500 : 14300, 行 * 行高さ, QStringLiteral("P. ") + QString::number(頁));
  ++行;
  for (const 印刷列& c : 列) {
    if (c.幅 <= 印刷最小幅) continue;
    QString h = FUNヘッダーデータ成型(c.見出し);
    // A full-width character takes two bytes, hence 200 twips: a column of 600 keeps three
    // characters.
    if (FUNバイト長(h.trimmed()) > c.幅 / 100) h = h.left(int(c.幅 / 200));
    書く(先, c.x, 行 * 行高さ, h);
  }
  ++行;
  書く(先, 0, 行 * 行高さ, QString(向き == 縦 ? 95 : 146, u'-'));
}

void 一覧印刷(printing::キャンバス& 先, const 一覧表& 表, bool 画面) {
  const QString 向き = FUN印刷向き(表.列幅);
  int 上限 = 0;
  if (画面) {
    先.Cls();
    先.FontSize = 9;
  } else {
    先.FontName = QStringLiteral("ＭＳ 明朝");
    先.FontSize = 10;
    上限 = 向き == 縦 ? 縦頁行数 : 横頁行数;
  }
  const QList<印刷列> 列 = 印刷列一覧(表);
  printing::印刷一括 一括;  // a page a job
  int 頁 = 0, 行 = 1;
  ヘッター(先, 頁, 行, 行高, 向き, 列);
  for (const QStringList& r : 表.行) {
    ++行;
    bool 二行 = false;
    for (qsizetype i = 0; i < 列.size() && i < r.size(); ++i) {
      if (!印刷する(列[i])) continue;
      const 升目 m = 升目成型(r[i], 列[i]);
      書く(先, 列[i].x, 行 * 行高, m.一行目);
      if (m.二行) {
        書く(先, 列[i].x, (行 + 1) * 行高 - 二行目上げ, m.二行目);
        二行 = true;
      }
    }
    if (二行) ++行;
    if (画面) {
      if (行 > 画面行上限) break;
    } else if (行 > 上限) {
      先.EndDoc();
      行 = 1;
      ヘッター(先, 頁, 行, 行高, 向き, 列);
    }
  }
  // Closes the page in progress; an empty list still gives one page with its head.
  if (!画面) 先.EndDoc();
  一括.終了();
}

}  // namespace product_picker
