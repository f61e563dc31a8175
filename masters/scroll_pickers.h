#pragma once
// The small scrolling pick lists of staff, departments, districts, tax
// classes and tax rates: the rows they offer, read from the code tables, and
// the arithmetic that scrolls their sheet of rows inside its viewport. The
// windows themselves are in masters/ui/scroll_pickers.h.
#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <cstdint>
#include <optional>

namespace 選択表 {

// One entry as its row shows it: the ID cell and one or two text cells.
struct 行 {
  int16_t ID = 0;
  QString 文字;
  QString 文字2;  // the tax-rate window's class cell
};

// Staff and departments offer the rows whose 予備 is Null or "1", by 並順.
int16_t 担当者通常表示数();
QList<行> 担当者一覧();
// The 担当ID of the first row named exactly 名 (hidden rows too); 0 when none.
int16_t 担当者ID(const QString& 名);

int16_t 部門通常表示数();
QList<行> 部門一覧();
int16_t 部門ID(const QString& 名);

// Every district and tax class by 並順; the text cell is " " + the name.
int16_t 全地区数();
QList<行> 地区一覧();
int16_t 全課税区分数();
QList<行> 課税区分一覧();

// Every rate counts, but only rates whose class exists are listed: by the
// class's 並順, the newest 施行年月日 of a class first.
int16_t 税率数();
QList<行> 税率一覧();
// The rate cell: one blank, then the percentage as "#0.0" right-aligned in six.
QString 税率表示(double 税率);

}  // namespace 選択表

// The scrolling of the pick lists. Lengths are in the window's own scale:
// character cells (240 twips down) for staff and departments, twips for the
// others. The scroll value counts in that scale too.
namespace 巻取り計算 {

// To an integer, exact halves to the even neighbour.
int 偶数丸め(double v);

// The highlighted row brought into 1 … 行数; 0 for an empty list.
int 行範囲内(int 行, int 行数);

// The sheet holds one pitch more than its rows.
double シート高さ(int 件数, double ピッチ);
// Top of row i (from 1) on the sheet when the rows are built with the sheet
// standing at シート上端 inside the viewport: the template one pitch above it.
double 行上端(int i, double シート上端, double ピッチ);
// The sheet's top inside the viewport at a scroll value.
double シート位置(int 値);
// The scroll maximum for a sheet in a viewport; 0 when the sheet fits.
int 最大値(double シート高さ, double 窓高さ);

// Staff and departments: the scroll value that brings the highlighted row
// into view. A row above the viewport scrolls up one row; a row that would
// reach the viewport's bottom becomes the 12th visible row. The viewport's
// bottom is measured as its height less its top in the window.
int 行単位巻取り値(int 行, int 値, double 行上端, double 行高さ, double 窓高さ, double 窓上端);
// Districts, tax classes and tax rates: the scroll position in proportion to
// the row's place in the list; row 1 and a one-row list leave it as it is.
int 比例巻取り値(int 行, int 行数, int 値, int 最大値);
// Staff and departments show the scroll bar only when the last filled row
// ends below the viewport.
bool 巻取り棒表示(double 最終行上端, double ピッチ, double 窓高さ);

// The layout after a height change of the district, tax-class and tax-rate
// windows (twips); nothing changes when the outer height leaves 1 twip or less.
struct 高さ配置 {
  double 窓高さ;    // viewport and scroll bar
  double シート高さ;  // raised to the viewport, never lowered
  double 釦上端;
  double リスト高さ;
  int 最大値;
};
std::optional<高さ配置> 高さ変更(double 外高さ, double 窓上端, double シート高さ, int 行数, double ピッチ);

// Where a window (its frame, twips) stands once kept on a screen of 画面
// twips: first the left edge, then the right, then the top, then the bottom.
QPoint 画面内位置(const QRect& 枠, const QSize& 画面);

}  // namespace 巻取り計算
