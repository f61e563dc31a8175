#pragma once
// Label sheet layouts, the rows of バーコードラベル設定値 by number 1-99:
// the sheet's geometry in millimetres and where and how each of the seven
// printed items sits on one label.
#include <QList>
#include <QString>
#include <array>

namespace db {
class Connection;
}

// One printed item: its top-left corner from the label's (mm), its size in
// points (the magnification for the barcode), colour long and font.
struct 項目配置 {
  float X = 0;
  float Y = 0;
  float FS = 0;
  double FC = 0;
  QString FN;
};

// The seven items, always in this order.
enum ラベル項目 { 品名項目, BCord項目, 売価項目, 容量項目, 摘要1項目, 摘要2項目, 摘要3項目, 項目数 };
// Their column prefixes: 品名, BCord, 売価, 容量, 摘要1, 摘要2, 摘要3.
QString 項目名(int 項目);

struct ラベル配置値 {
  qint16 最大列数 = 0;
  qint16 最大段数 = 0;
  float トップマージン = 0;
  float 左マージン = 0;
  float 横間隔 = 0;
  float 縦間隔 = 0;
  float ラベル高さ = 0;
  float ラベル幅 = 0;
  std::array<項目配置, 項目数> 項目{};
  qint16 摘要1有無 = 0;
  qint16 摘要2有無 = 0;
  qint16 摘要3有無 = 0;

  項目配置& 品名() { return 項目[品名項目]; }
  項目配置& BCord() { return 項目[BCord項目]; }
  const 項目配置& operator[](int i) const { return 項目[i]; }
  // The show mark of remark line n (1-3).
  qint16 摘要有無(int n) const { return n == 1 ? 摘要1有無 : n == 2 ? 摘要2有無 : 摘要3有無; }
};

// The font a layout row without one reads as.
inline const QString 既定ラベル書体 = QStringLiteral("ＭＳ ゴシック");

// Reads layout 番号 (a number text such as "01" compares as its value) into
// 配置: a NULL FN reads as "ＭＳ ゴシック", a NULL FC as black. With no row,
// only the sheet fields change, to 3 × 7 labels of 70 × 42.3 mm with no
// margins and gaps; false then.
bool ラベル配置読込み(db::Connection& c, const QString& 番号, ラベル配置値& 配置);

// Whether the layout's counts are ones the designer saves: 1 to 6 labels
// across, 1 to 297 rows down (a row at least a millimetre high on A4). A
// stored count beyond 16 bits reads as 0, never narrowed to another.
bool ラベル配置正常(const ラベル配置値& 配置);
// The refusal of a damaged layout 番号.
QString ラベル配置破損文(const QString& 番号);

struct ラベル種類行 {
  int NO = 0;
  QString ラベル種類;
};
// Every layout by number, as the layout picker lists them.
QList<ラベル種類行> ラベル種類一覧(db::Connection& c);
int ラベル配置数(db::Connection& c);
// Rows of that number (0: the number is free).
int ラベル番号行数(db::Connection& c, int 番号);
// The first number that breaks the run 1, 2, 3 ... of the stored numbers;
// above 99 the table is full.
int 空きラベル番号(db::Connection& c);
// " [ 幅:53.34 * 高:38.1 ]   3行 * 6段": lengths in their shortest form.
QString ラベル種類文(const ラベル配置値& 配置);
// Adds the layout under 番号 or rewrites that row (all but NO and
// バーコードサイズ), in one transaction; a fraction rounds halves to even.
void ラベル配置保存(db::Connection& c, double 番号, const ラベル配置値& 配置);
// Removes the rows of that number; the default layout (setting
// バーコードラベル規定値, compared by value) is refused with false.
bool ラベル配置削除(db::Connection& c, int 番号);
// The default layout's number as the setting holds it ("01").
QString 既定ラベル番号(db::Connection& c);
