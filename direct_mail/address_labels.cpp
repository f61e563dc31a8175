/*
 * Draws address labels and a name-only list on a canvas, either the printer or a preview.
 * 宛名ラベル連続印刷 fills a sheet from left to right and then downward, handing each cell to 宛名ラベル一名分,
 * which looks up the name and address, shrinks the type until the text fits, and draws the chosen
 * layout. The fitting helpers take a starting size by reference and lower it in place. The canvas
 * keeps its font and size between calls, and some steps read them back, so the drawing order
 * matters. Both print runs take a page number counted from 1 and return the number of sheets
 * finished.
 */
#include "direct_mail/address_labels.h"

#include <cmath>

#include "common/byte_width.h"
#include "common/globals.h"
#include "common/text_helpers.h"
#include "masters/class_list_print.h"
#include "masters/list_table_names.h"
#include "platform/db.h"
#include "platform/line_break.h"
#include "platform/printing.h"
#include "stock/jan_barcode.h"

namespace {

using printing::キャンバス;

// VB's rounding of a Single: halves to the even neighbour.
long 丸め(double v) { return std::lrint(v); }

const QString ゴシック = QStringLiteral("ＭＳ ゴシック");

// One label's cell in canvas units: corner, size, the x where text starts, and the factor s from
// label measures to the canvas.
struct 升目 {
  double s, X0, Y0, W, H, tx;
};

升目 升目算出(bool 印刷, float 左, float 上, float 幅, float 高さ) {
  升目 m;
  m.s = 印刷 ? 56.7 : 39.4;
  const double e = 印刷 ? 282 : 0;
  m.X0 = 左 * m.s - e;
  m.Y0 = 上 * m.s - e;
  m.W = 幅 * m.s;
  m.H = 高さ * m.s;
  // The text inset is a tenth of the cell width, at most 282. On paper a width of 40 gives 2268
  // and an inset of 226.8; a width of 60 gives 3402 and is held at 282.
  m.tx = 0.1 * m.W < 282 ? m.X0 + 0.1 * m.W : m.X0 + 282;
  return m;
}

void 文字出力(キャンバス& c, double x, double y, const QString& s) {
  c.CurrentX = x;
  c.CurrentY = y;
  c.Print(s);
}

// Only a stored name of 無し falls back to the register's name; an empty one stays empty.
QString 印字名(const QString& 格納名, const QString& 台帳名) {
  return 格納名.trimmed() == QStringLiteral("無し") ? 台帳名 : 格納名.trimmed();
}

}  // namespace

// An unknown number returns the default settings unchanged. Text that does not read as a number
// looks up NO 0.
ラベル設定 宛名ラベル設定データー読込み(const QString& NO) {
  ラベル設定 r;
  db::Query q(共通接続,
              "SELECT トップマージン, ラベル高さ, 縦間隔, 最大段数, 左マージン, ラベル幅, 横間隔, 最大列数 FROM ラベル設定値 "
              "WHERE NO = ? ORDER BY NO",
              {QVariant(int(std::lround(NO.trimmed().toDouble())))});
  if (!q.next()) return r;
  r.上余白 = float(q.number(0));
  r.高さ = float(q.number(1));
  r.縦間隔 = float(q.number(2));
  r.段数 = int16_t(q.integer(3));
  r.左余白 = float(q.number(4));
  r.幅 = float(q.number(5));
  r.横間隔 = float(q.number(6));
  r.列数 = int16_t(q.integer(7));
  return r;
}

// The layout loop depends on these limits: with 0 columns its column counter would never match and
// never wrap to the next row.
bool ラベル枚数正常(const ラベル設定& 設定) { return 設定.列数 >= 1 && 設定.列数 <= 6 && 設定.段数 >= 1; }

// The width picks the sizes a (address) and n (name), then the height may lower them. Width 85
// gives 16 and 25; height 45 allows 18, so they stay, while height 35 allows only 12 and both drop
// to 12 and 18.
void ラベルに対応フォント設定(double 幅, double 高さ, double& a, double& n) {
  static const double 幅表[][3] = {{170, 34, 44}, {150, 30, 38}, {120, 28, 34}, {100, 24, 30}, {80, 16, 25},
                                   {70, 14, 20},  {60, 12, 18},  {50, 11, 14},  {40, 10, 14},  {35, 9, 12}};
  a = 7;
  n = 11;
  for (const auto& r : 幅表)
    if (幅 >= r[0]) {
      a = r[1];
      n = r[2];
      break;
    }
  // Height bands: {from, limit, address, name}.
  static const double 高さ表[][4] = {{70, 28, 28, 36}, {60, 26, 26, 30}, {50, 24, 24, 28}, {40, 18, 18, 22},
                                     {30, 12, 12, 18}, {25, 7, 9, 16},   {-1e9, 7, 7, 14}};
  if (高さ >= 80) return;
  for (const auto& r : 高さ表)
    if (高さ >= r[0]) {
      if (a > r[1]) {
        a = r[2];
        n = r[3];
      }
      return;
    }
}

// Counts two bytes as one full-width character and keeps one character of room in reserve. Ten
// such characters on a width of 50 bring size 20 down to 13, where 11 would fit.
void 文字列横サイズ調整(double 幅, const QString& 文字列, double& サイズ) {
  const double 字数 = FUNバイト長(文字列) / 2.0;
  for (int k = 0; k < 300; ++k) {
    const long r = 丸め(幅 / (サイズ / 2.83));
    if (字数 > double(r - 1)) サイズ -= 1;
    else break;
  }
}

// 高さ is in canvas units here, not the label's own measure, with 20 units to a point. A cell 1701
// high brings 120 down to 85.
void 氏名縦サイズ調整(double 高さ, double& サイズ) {
  for (int k = 0; k < 150; ++k) {
    if (20 * サイズ > 高さ) サイズ -= 1;
    else break;
  }
}

namespace {
// バイト幅分割 with its cut moved back to where a line may break: a house
// number ("1-2-3") or a word is never split across two lines.
void 語で分割(const QString& 文字列, int16_t& バイト幅, QString& 前半, QString& 後半) {
  バイト幅分割(文字列, バイト幅, 前半, 後半);
  if (後半.isEmpty()) return;
  const qsizetype k = line_break::切れ目(文字列, 前半.size());
  前半 = 文字列.left(k);
  後半 = 文字列.mid(k);
}
}  // namespace

// Uses 80% of the width and leaves the size alone if one line is enough: width 50 at size 11 holds
// 21 bytes. Otherwise the size is lowered until three lines hold the text, and 測定サイズ returns the
// size the caller must draw with.
void 住所の編集(const QString& 住所, QString& 一行, QString& 二行, QString& 三行, double 幅, double& 測定サイズ) {
  const float W = float(0.8 * 幅);
  const long n = 丸め(2 * double(W) / (測定サイズ / 2.83));
  QString v = 住所;
  FUN空白除去(v);
  二行.clear();
  三行.clear();
  if (FUNバイト長(v) <= n) {
    一行 = v;
    return;
  }
  文字列横サイズ調整(3 * double(W), v, 測定サイズ);
  // Lines broken between words are shorter than the width and leave more
  // to the third: a smaller size until that fits the label too.
  for (int k = 0; k < 300; ++k) {
    const int16_t 行幅 = int16_t(std::clamp(丸め(2 * double(W) / (測定サイズ / 2.83)), -32000L, 32000L));
    // The split takes its width by reference, so 行幅 keeps the plain value for the test at the end
    // of the round.
    int16_t d = 行幅;
    QString 残り;
    語で分割(v, d, 一行, 残り);
    二行 = 残り;
    三行.clear();
    if (FUNバイト長(二行) > d - 1) {
      QString 前, 後;
      語で分割(残り, d, 前, 後);
      二行 = 前;
      三行 = 後;
    }
    // At size 1 the loop gives up, and whatever is left over stays in the third line.
    if (FUNバイト長(三行) <= 行幅 || 測定サイズ <= 1) break;
    測定サイズ -= 1;
  }
}

// Each pass replaces the first find of each character. It ends because the replacement, U+2010, is
// not itself in the list.
void 縦不向き文字入換え(QString& 文字列) {
  static const char16_t 対象[] = {u'-', u'\uFF0D', u'\u30FC'};
  bool 変えた = true;
  while (変えた) {
    変えた = false;
    for (char16_t c : 対象) {
      const qsizetype i = 文字列.indexOf(QChar(c));
      if (i >= 0) {
        文字列[i] = QChar(u'\u2010');
        変えた = true;
      }
    }
  }
}

void 縦書き用郵便番号(const QString& 郵便番号, double x, double y, キャンバス& 先, double 縮尺) {
  const double c = 縮尺 * 先.FontSize / 2.83;
  for (int i = 1; i <= 8; ++i) {
    // Runs from the last character to the first: i = 1 takes index 7 and i = 8 takes index 0. A
    // code of seven characters leaves the first step empty. The spacing comes from the canvas's
    // FontSize, which must be set beforehand.
    const qsizetype at = 9 - i - 1;
    if (at >= 郵便番号.size()) continue;
    文字出力(先, x, y + i * c * 0.8, 郵便番号.mid(at, 1));
  }
}

ラベル種類 ラベル種類選択(bool バーコード, bool 住所無し, bool 縦書) {
  if (バーコード) return ラベル種類::バーコード;
  if (住所無し) return ラベル種類::氏名のみ;
  if (縦書) return ラベル種類::縦書き;
  return ラベル種類::横書き;
}

// The smaller of the width's and the height's factor wins: 45 by 22 gives 1.6 and 1.0, so 1.0.
// Above a height of 40 the width alone decides.
float バーコード倍率(double 幅, double 高さ) {
  float m = 幅 < 20 ? 0.8f : 幅 <= 30 ? 1.0f : 幅 <= 40 ? 1.2f : 幅 <= 50 ? 1.6f : 2.0f;
  const float 上限 = 高さ < 20 ? 0.8f : 高さ <= 25 ? 1.0f : 高さ <= 30 ? 1.2f : 高さ <= 40 ? 1.6f : 99.0f;
  return std::min(m, 上限);
}

void 氏名分割(const QString& 氏名, QString& 一行, QString& 二行) {
  if (氏名.size() <= 16) {
    一行 = 氏名;
    二行.clear();
    return;
  }
  // The first line takes the odd character: 17 split into 9 and 8. The second line already carries
  // its 様, whereas an unsplit name gets it from the caller.
  const qsizetype k = (氏名.size() + 1) / 2;
  一行 = 氏名.left(k);
  二行 = 氏名.mid(k) + QStringLiteral("　様");
}

void 宛名ラベル一名分(ラベル種類 種類, const QString& 顧客ID, キャンバス& c, float 左, float 上, float 幅, float 高さ,
                 const ラベル書式& 書式, const QString& 格納名) {
  QString 台帳名, 住所, 郵便番号;
  宛名印刷用住所氏名取得(顧客ID, 台帳名, 住所, 郵便番号);
  const QString 名 = 印字名(格納名, 台帳名);
  const 升目 m = 升目算出(書式.印刷, 左, 上, 幅, 高さ);
  const bool 画面 = !書式.印刷;
  if (書式.枠) c.Line(m.X0, m.Y0, m.X0 + m.W, m.Y0 + m.H, {}, printing::線種::箱);
  QString 一行, 二行;
  氏名分割(名, 一行, 二行);
  // On Windows a leading @ selects the font's variant with glyphs turned for vertical writing.
  const QString 縦面 = 書式.縦書 ? "@" + 書式.宛名書体 : 書式.宛名書体;

  // Name-only and barcode labels fit the name to the cell's height.
  const auto 高さ合わせ名 = [&](double y0, bool 中央, double 一行率, double 二行率) {
    c.FontName = 縦面;
    // Starts large and only shrinks, first to the width and then to the cell height; the preview
    // rate is applied to the fitted size.
    double sz = 120;
    if (二行.isEmpty()) {
      文字列横サイズ調整(0.95 * 幅, 一行 + " 様", sz);
      氏名縦サイズ調整(m.H, sz);
      c.FontSize = 画面 ? sz * 一行率 : sz;
      const double dy = 中央 ? (m.H - 20 * c.FontSize) / 2 : 0;
      文字出力(c, m.tx, y0 + dy, 一行 + " 様");
    } else {
      文字列横サイズ調整(0.9 * 幅, 一行 + " 様", sz);
      氏名縦サイズ調整(m.H, sz);
      c.FontSize = 画面 ? sz * 二行率 : sz;
      const double dy = 中央 ? (m.H - 20 * c.FontSize) / 2 : 0;
      文字出力(c, m.tx, y0 + dy, 一行);
      文字出力(c, m.tx, y0 + dy + 20 * c.FontSize, 二行);
    }
  };

  double a, n;
  ラベルに対応フォント設定(幅, 高さ, a, n);
  switch (種類) {
    case ラベル種類::横書き: {
      c.FontName = ゴシック;
      c.FontSize = 画面 ? a * 0.65 : a;
      文字出力(c, m.tx, m.Y0 + 0.10 * m.H, 郵便番号);
      c.FontName = 書式.宛名書体;
      double 測定 = a;
      QString l1, l2, l3;
      住所の編集(住所, l1, l2, l3, 幅, 測定);
      // Set only after 住所の編集, which may have lowered 測定.
      c.FontSize = 画面 ? 測定 * 0.65 : 測定;
      文字出力(c, m.tx, m.Y0 + 0.25 * m.H, l1);
      文字出力(c, m.tx, m.Y0 + 0.37 * m.H, l2);
      文字出力(c, m.tx, m.Y0 + 0.49 * m.H, l3);
      if (二行.isEmpty()) {
        double sz = n;
        文字列横サイズ調整(幅, 一行 + " 様", sz);
        c.FontSize = 画面 ? sz * 0.65 : sz;
        文字出力(c, m.tx, m.Y0 + 0.67 * m.H, 一行 + " 様");
      } else {
        // A split name starts from the size the address was just drawn in, not from n.
        double sz = c.FontSize;
        文字列横サイズ調整(幅, 二行 + " 様", sz);
        c.FontSize = 画面 ? sz * 0.75 : sz;
        文字出力(c, m.tx, m.Y0 + 0.67 * m.H, 一行);
        文字出力(c, m.tx, m.Y0 + 0.79 * m.H, 二行);
      }
      break;
    }
    case ラベル種類::氏名のみ: 高さ合わせ名(m.Y0, true, 0.7, 0.65); break;
    case ラベル種類::バーコード: {
      const float 縮尺 = 画面 ? 0.65f : 1.0f;
      const float 倍率 = バーコード倍率(幅, 高さ);
      // Twelve digits are cut from the right after padding: 00001234 becomes 000000001234. An ID
      // under six characters would come out too short.
      const QString コード = (QStringLiteral("000000") + 顧客ID.trimmed()).right(12);
      const float x = float(m.tx);
      JANバーコード描画(c, コード, x, m.Y0 + 0.10 * m.H, 倍率, ゴシック, 0, 縮尺);
      // The name is placed from where the barcode drawing left CurrentY, so nothing may move the
      // canvas position in between.
      高さ合わせ名(c.CurrentY + 0.10 * m.H, false, 0.65, 0.65);
      break;
    }
    case ラベル種類::縦書き: {
      QString 番号 = リスト名::全角形(郵便番号.toUpper());
      QString 宛先 = 住所;
      縦不向き文字入換え(宛先);
      宛先 = リスト名::全角形(宛先);
      c.FontName = QStringLiteral("@ＭＳ ゴシック");
      double 番号サイズ = 画面 ? a * 0.65 : a;
      // The postal number runs along the label's height, so it is fitted to that and not to the
      // width.
      文字列横サイズ調整(0.8 * 高さ, 番号, 番号サイズ);
      c.FontSize = 番号サイズ;
      縦書き用郵便番号(番号, m.tx, m.Y0, c, m.s);
      // The columns stand one and a half characters of size a in, on the
      // preview as on paper (its scale s is the preview's own).
      c.FontName = "@" + 書式.宛名書体;
      c.FontSize = a;
      const double o = 1.5 * m.s * a / 2.83;
      double 測定 = a;
      QString l1, l2, l3;
      住所の編集(宛先, l1, l2, l3, 0.9 * 幅, 測定);
      c.FontSize = 画面 ? 測定 * 0.65 : 測定;
      文字出力(c, m.tx + o, m.Y0 + 0.13 * m.H, l1);
      文字出力(c, m.tx + o, m.Y0 + 0.25 * m.H, l2);
      文字出力(c, m.tx + o, m.Y0 + 0.37 * m.H, l3);
      if (二行.isEmpty()) {
        double sz = n;
        文字列横サイズ調整(0.9 * 幅, 一行 + " 様", sz);
        c.FontSize = 画面 ? sz * 0.65 : sz;
        文字出力(c, m.tx + o, m.Y0 + 0.55 * m.H, 一行 + " 様");
      } else {
        double sz = c.FontSize;
        文字列横サイズ調整(0.75 * 幅, 二行, sz);
        c.FontSize = 画面 ? sz * 0.65 : sz;
        文字出力(c, m.tx + o, m.Y0 + 0.55 * m.H, 一行);
        文字出力(c, m.tx + o, m.Y0 + 0.67 * m.H, 二行);
      }
      break;
    }
  }
}

int 宛名ラベル連続印刷(キャンバス& c, const std::vector<印刷対象者>& 対象, const ラベル設定& 設定, ラベル種類 種類,
                   const ラベル書式& 書式0, int32_t 現在頁, bool 全部) {
  ラベル書式 書式 = 書式0;
  書式.枠 = !書式.印刷;
  if (!書式.印刷) c.Cls();
  if (!ラベル枚数正常(設定)) return 0;
  c.ScaleLeft = 0;
  const int32_t N = int32_t(std::min<size_t>(対象.size(), size_t(INT32_MAX - 1)));
  const int32_t L = int32_t(設定.段数) * 設定.列数;
  int32_t i = FUN次開始値算出(現在頁 - 1, N, L);
  int 列 = 0, 段 = 0, 枚 = 0;
  printing::印刷一括 一括;  // a sheet a job
  while (i < N) {
    ++i;
    const 印刷対象者& t = 対象[size_t(i - 1)];
    // Each column adds the label width plus the gap: margin 10, width 60 and gap 3 put the third
    // column at 136.
    const float 左 = 設定.左余白 + float(列) * (設定.幅 + 設定.横間隔);
    const float 上 = 設定.上余白 + float(段) * (設定.高さ + 設定.縦間隔);
    ++列;
    宛名ラベル一名分(種類, t.顧客ID, c, 左, 上, 設定.幅, 設定.高さ, 書式, t.氏名);
    if (列 == 設定.列数) {
      列 = 0;
      ++段;
    }
    if (段 == 設定.段数) {
      PLホーム(c);
      ++枚;
      // A preview stops after one sheet whatever 全部 says; paper goes on only when all are wanted.
      if (!全部 || !書式.印刷) {
        一括.終了();
        return 枚;
      }
      段 = 列 = 0;
    }
  }
  // Closes a partly filled last sheet. A full one has already reset both counters, so no blank
  // sheet follows.
  if (段 != 0 || 列 != 0) {
    PLホーム(c);
    ++枚;
  }
  一括.終了();
  return 枚;
}

QString 連番表示(int64_t n) { return QString::number(n).rightJustified(4, u' '); }

namespace {

void 氏名のみヘッター(int16_t& 頁, キャンバス& c, double a, double b, const QString& 月, const QString& 名) {
  // 頁 comes in as the number of the page before and leaves as the one printed.
  ++頁;
  文字出力(c, 0, b, 月 + QStringLiteral("度"));
  文字出力(c, 20 * a, b, "顧客リスト [ " + 名 + " ]");
  文字出力(c, 85 * a, b, "[  P. " + printing::数値印字文字(頁) + "  ]");
  文字出力(c, 0, 2 * b, QString(90, u'-'));
}

}  // namespace

int 氏名のみ一覧印刷(キャンバス& c, const std::vector<印刷対象者>& 対象, bool 印刷, int32_t 現在頁, bool 全部,
                 const QString& 見出し月, const QString& リスト名) {
  const double a = 印刷 ? 100 : 80, b = 印刷 ? 250 : 170;
  if (!印刷) c.Cls();
  c.FontName = ゴシック;
  c.FontSize = 印刷 ? 11 : 8;
  int16_t P = int16_t(std::clamp(現在頁 - 1, 0, 32766));
  // Page 3 makes P 2 and i 200, so its first entry is number 201.
  int64_t i = int64_t(P) * 100;
  const int64_t N = int64_t(対象.size());
  if (N == 0) return 0;
  int 頁数 = 0;
  printing::印刷一括 一括;  // a page a job
  氏名のみヘッター(P, c, a, b, 見出し月, リスト名);
  for (;;) {
    for (int j = 0; j < 100; ++j) {
      ++i;
      if (i > N) {
        PLホーム(c);
        一括.終了();
        return 頁数 + 1;
      }
      const 印刷対象者& t = 対象[size_t(i - 1)];
      QString 台帳名, 住所, 番号;
      宛名印刷用住所氏名取得(t.顧客ID, 台帳名, 住所, 番号);
      const QString 名 = 印字名(t.氏名, 台帳名).left(14);
      // Entries stand in blocks of ten, two side by side, with an empty row below each pair. For j
      // = 37 the block is the right one and the row is 11 + 7 + 3 = 21.
      const double 列 = (j / 10) % 2 == 0 ? 0 : 50;
      const double y = (11 * ((j / 20) % 5) + (j % 10) + 3) * b;
      文字出力(c, 列 * a, y, 連番表示(i));
      文字出力(c, (列 + 5.5) * a, y, t.顧客ID);
      文字出力(c, (列 + 14) * a, y, 名 + " 様");
    }
    PLホーム(c);
    ++頁数;
    // i >= N keeps a list of exactly 100 from adding a page with only a header. The test on P
    // stops before the header's increment would overflow 16 bits.
    if (!全部 || !印刷 || i >= N || P == 32767) {
      一括.終了();
      return 頁数;
    }
    氏名のみヘッター(P, c, a, b, 見出し月, リスト名);
  }
}
