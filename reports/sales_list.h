#pragma once
// The monthly sales list's figures and page layouts: the day table by sales
// form, the day columns of staff members and departments, the sales line
// list with buyers and margins, and the trend graph. The month's sales lines
// come from the workbooks' month reader; the lists write nothing.
#include <QDate>
#include <QPointF>
#include <QString>
#include <QStringList>
#include <array>
#include <cmath>
#include <vector>

#include "reports/print_lines.h"
#include "reports/sales_workbooks.h"

namespace printing {
class キャンバス;
}

// Margin rate in percent with one decimal (a half is dropped), 20000 when
// 売上 is 0.
double FUN差益率(double 売上, double 原価);
// Share in percent with one decimal, 20000 when 全体 is 0.
double FUN構成比率(double 部分, double 全体);

// The state the views share.
struct 売上一覧状態 {
  QString 対象処理年月;
  int 対象締日 = 0;
  QStringList 売上形態科目ID;
  int 売上形態数 = 0;
  double 売上低限額 = 0;
  // Filled by 集計形態別日計; slots by day of month 1-31.
  std::array<std::array<double, 6>, 32> 形態別日売上{};
  std::array<double, 6> 形態別原価{};
  std::array<double, 32> 日別原価{};

  // Sets the month area and reads its closing day and the sales forms.
  void 月度設定(const QString& 処理年月);
  // Whether the line passes the lower limit.
  bool 計上(double 金額) const { return std::abs(金額) >= 売上低限額; }
};

// Sales lines of the month area (journal month); the screen checks it before
// any view.
long FUN売上有無確認(const QString& 処理年月);

void 集計形態別日計(売上一覧状態& s);
// Every class-41 line booked in the month, without the lower limit.
double FUN全体売合計(const 売上一覧状態& s);

// The dates of the month area's period, in order: one day row each.
std::vector<QDate> 日計表日付(const QString& 処理年月);

// The day table by sales form (rows without the print heading).
印字頁 形態別売上日計表行(const 売上一覧状態& s);
int 形態別日計表幅(int 形態数);
// The print: heading, then the rows, one page; landscape above three forms.
void 形態別売上日計表_印刷(const 売上一覧状態& s, printing::キャンバス& p);

// Members of the staff and department views.
std::vector<int> 実行者一覧();
// Shown departments, then 9999 when the month has sales lines without one.
std::vector<int> 部門一覧(const QString& 処理年月);
inline constexpr int 未区分部門 = 9999;

struct 列日計 {
  std::array<double, 32> 日{};
  double 原価 = 0;
};
enum class 日計種別 { 担当者別, 部門別 };
列日計 集計列日計(const 売上一覧状態& s, const std::vector<workbook::売上行>& 行, 日計種別 種別, int ID);

// A text of a staff or department page: on row 行 (240 twips apart), at
// print column 列 when it is above 0, else at x twips.
struct 日計表文字 {
  int 行 = 0;
  int 列 = 0;
  double x = 0;
  QString 文字;
};
// One page of up to five member columns from index 先頭 (0-based) of 一覧;
// 頁 and the title are printed on paper only.
std::vector<日計表文字> 売上日計表頁(const 売上一覧状態& s, 日計種別 種別, const std::vector<int>& 一覧, int 先頭,
                                  int 頁, bool 印刷);
// The x position of a member's column (twips): 800 to 7200.
inline int 日計列位置(int 位置) {
  const int p = 位置 % 5 == 0 ? 5 : 位置 % 5;
  return 1600 * p - 800;
}
// Draws a page: the labels in print columns, member cells at their x.
void 売上日計表描画(printing::キャンバス& c, const 売上一覧状態& s, 日計種別 種別, const std::vector<int>& 一覧,
                  int 先頭, int 頁, bool 印刷);
// Every page a document of its own.
void 売上日計表_印刷(const 売上一覧状態& s, 日計種別 種別, const std::vector<int>& 一覧, printing::キャンバス& p);

// The sales line list: one entry per counted line. 二行 marks a buyer on two
// lines.
struct 売上一覧行 {
  印字行 行;
  bool 二行 = false;
  印字行 下段;
};
struct 売上一覧表 {
  印字行 列見出し;
  int 幅 = 0;
  std::vector<売上一覧行> 行;
  印字頁 合計行;
};
売上一覧表 形態別売上一覧表作成(const 売上一覧状態& s);
印字頁 形態別売上一覧表画面行(const 売上一覧表& t);
// Each page a print job of its own: 52 one-line rows portrait, 42 landscape.
std::vector<印字頁> 形態別売上一覧表頁(const 売上一覧状態& s, const 売上一覧表& t);
void 形態別売上一覧表_印刷(const 売上一覧状態& s, printing::キャンバス& p);

// The trend graph in its own units (x 0-32 a day, y 0-100 of full scale).
struct グラフ図形 {
  enum 種類 { 線, 点, 文字, 箱 } 種;
  QPointF 始点, 終点;
  int 色 = 0;  // &HBBGGRR
  int 線幅 = 0;  // 0: the output's own
  QString 文字列;
  double フォントサイズ = 0;  // 0: the output's own
  bool 画面座標 = false;      // 始点 in twips (the title)
};
double 推移グラフ満点(double 月合計);
std::vector<グラフ図形> 売上推移グラフ図形(const 売上一覧状態& s, bool 印刷);
// Draws on the screen area (幅 x 高さ twips) or on paper and ends the job.
void 売上推移グラフ_出力(const 売上一覧状態& s, printing::キャンバス& c, bool 印刷, double 幅 = 9800,
                      double 高さ = 7300);
