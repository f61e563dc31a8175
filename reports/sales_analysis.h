#pragma once
// Sales, cost and margin per sales form, by month or by fiscal year, over a
// period of month areas: the per-connection tabulation view, the period
// query over it, the tables the screen shows, their printouts and the two
// workbooks.
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "reports/workbook_writing.h"

namespace printing {
class キャンバス;
}
namespace workbook {
struct 表源;
}

namespace sales_analysis {

inline const QString 月度別集計 = QStringLiteral("月度別集計");
inline const QString 年度別集計 = QStringLiteral("年度別集計");
inline const QString 売上データなし = QStringLiteral("売上データが有りません");
inline const QString 基本集計名 = QStringLiteral("TEMP_基本集計DATA");

// The sales forms as 売上科目一覧取得 lists them, kept only where the account
// ID is a 4-digit code (the view writes them into its definition); at most
// six. n is the last index, -1 when there is none.
void 売上形態取得(QStringList& 科目ID, int& n);

// Rebuilds the TEMP view TEMP_基本集計DATA of 共通接続 for forms 0..n. Throws
// std::invalid_argument for an account ID that is not a 4-digit code.
void 基本_集計用クエリー作成(const QStringList& 科目ID, int n);

// The period query over the view: "月別" per fiscal year and month, "年別" per
// fiscal year. Bound values: start month, end month, first journal month.
// Form columns are named by their account ID (quoted).
QString funSQL作成(const QString& 種類, const QStringList& 科目ID, int n);

// The least 処理年月 of 主仕訳, "0000" when there is none.
QString 初回仕訳月();

struct 期間行 {
  QString 年度;
  QString 月度;  // "yyyymm"; empty in the year form
  std::vector<double> 形態額;
  double 合計 = 0;
  double 原価2 = 0;
  double 差益 = 0;
  std::optional<double> 差益率;  // none when 合計 is 0
};
// Runs the period query (the view as the last build left it).
std::vector<期間行> 期間集計読込み(const QString& 種類, const QStringList& 科目ID, int n, const QString& 開始年月,
                                 const QString& 終了年月);

// Cell texts: "#,###" right-aligned in 14, a rate rounded half to even to two
// places as "###.00" right-aligned in 10 (empty when there is no rate).
QString 金額文字(double 値);
QString 率文字(std::optional<double> 率);
double 率丸め(double 率);  // two places, a half to the even neighbour

// The table the screen shows: row 0 the headings, column 0 the labels.
struct 集計表 {
  QString 種類;  // 月度別集計 or 年度別集計
  std::vector<QStringList> 行;
  std::vector<bool> 集計行;  // subtotal and grand-total rows
  int 列数() const { return 行.empty() ? 0 : int(行[0].size()); }
  int 行数() const { return int(行.size()); }
  QString 文字(int r, int c) const { return c < 行[r].size() ? 行[r][c] : QString(); }
};

// Builds the month or the year table; false when the period has no row.
bool 月度別表作成(const QStringList& 科目ID, int n, const QString& 開始年月, const QString& 終了年月, 集計表& 表);
bool 年度別表作成(const QStringList& 科目ID, int n, const QString& 開始年月, const QString& 終了年月, 集計表& 表);

// Prints the grid texts on landscape pages in fixed pitch; every column is
// printed, the pitch narrowed where the page would not hold them.
void 月度別集計印刷(const workbook::表源& 表, printing::キャンバス& 先);
void 年度別集計印刷(const workbook::表源& 表, printing::キャンバス& 先);

// 月度別集計.xls and 年度別集計.xls from the period query (values as numbers,
// no subtotal rows; a rate of a zero total as 0).
書込み結果 EXCEL_月度別集計_書込み(const QString& 保存先フォルダー, const QString& 開始年月, const QString& 終了年月);
書込み結果 EXCEL_年度別集計_書込み(const QString& 保存先フォルダー, const QString& 開始年月, const QString& 終了年月);

}  // namespace sales_analysis

namespace sales_analysis {
// Whether the books hold any sales line of a journal.
bool 売上データ有り();
}  // namespace sales_analysis
