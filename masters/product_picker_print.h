#pragma once
// The product list as printed from the picker's grid: orientation by the
// total width, the print columns with their widths and x positions, the
// cell and heading texts, the page count and the drawing itself on the
// printer object (a document per page) or on the preview page.
#include <QList>
#include <QString>
#include <QStringList>

#include "platform/printing.h"

namespace product_picker {

// What the printout takes from the grid: every column's current width
// (the hidden fixed column 0 included), the headings of columns 1 .. n and
// the cells of each data row in columns 1 .. n.
struct 一覧表 {
  QList<double> 列幅;
  QStringList 見出し;
  QList<QStringList> 行;
};

struct 印刷列 {
  QString 見出し;
  double 幅 = 0;      // the grid's width
  double 印刷幅 = 0;  // width x 1.1, prices x 1.3 more, stock x 1.1 more
  double x = 0;       // running sum of the print widths before it, rounded
};

inline constexpr double 行高 = 270;
inline constexpr int 縦頁行数 = 52;
inline constexpr int 横頁行数 = 36;
inline constexpr int 画面行上限 = 200;

// "縦" up to 9500 twips in all, "横" below 13000, "不可" from 13000.
QString FUN印刷向き(const QList<double>& 列幅);
QList<印刷列> 印刷列一覧(const 一覧表& 表);

QString FUNデータ成型(const QString& 文字列, const QString& 見出し);
QString FUNヘッダーデータ成型(const QString& 見出し);

// Pages the printout takes (a last page with only its head included).
int 印刷頁数(const 一覧表& 表, const QString& 向き);

// The page head: page number, headings, rule. 頁 and 行 advance; 行 is
// left on the rule's line.
void ヘッター(printing::キャンバス& 先, int& 頁, int& 行, double 行高さ, const QString& 向き, const QList<印刷列>& 列);

// The whole list. On the printer (画面 false) each page is a document of
// its own; on the preview page drawing stops past line 200.
void 一覧印刷(printing::キャンバス& 先, const 一覧表& 表, bool 画面);

}  // namespace product_picker
