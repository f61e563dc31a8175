#pragma once
// The drawing of the purchase totals list, shared by the printer and the
// on-screen preview: the grid's columns at their screen widths, long cells on
// two lines, a heading on every page.
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

namespace printing {
class キャンバス;
}

// The list as drawn: headings and screen widths (twips) of every grid column,
// column 0 (the row numbers) included, and the text of data cells (rows from 1).
struct 仕入累計印刷表 {
  QStringList 見出し;
  QList<double> 幅;
  int データ行数 = 0;
  std::function<QString(int 行, int 列)> 文字;
};

// "縦" up to 9500 twips of columns, "横" below 14400, "不可" from there.
QString FUN印刷向き(const QList<double>& 幅);
// The estimated page count (callers round it).
double FUNページ数確認(const QString& 向き, int データ行数);
// The estimate rounded to the nearest, halves to even.
int 概算頁数(const QString& 向き, int データ行数);
// A cell as printed: amounts "#,###" right-aligned in 10 characters.
QString FUNデータ成型(const QString& 文字, const QString& 見出し);

// Draws the page heading at the line counter and advances both counters.
void 仕入累計ヘッター(printing::キャンバス& 先, bool 印刷, int& 頁, int& 行, double 行高, const QString& 向き,
                   const QList<double>& 左端, const QStringList& 見出し, const QList<double>& 幅, const QString& 題名);

// Draws the whole list: on the printer with its pages (portrait or landscape,
// "ＭＳ 明朝" 10 points, ended as one job), or on a preview canvas without
// page breaks, stopping after line 200.
void 仕入累計描画(printing::キャンバス& 先, bool 印刷, const 仕入累計印刷表& 表, const QString& 題名);
