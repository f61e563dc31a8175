#pragma once
// The purchase-record inquiry and the purchase-totals list without their
// windows: the queries that build TEMP_抽出済みデータ, the screen rows and the
// printout of the records, the totals' page estimates and cell texts.
// Every typed or chosen value reaches SQL as a bound parameter.
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "customers/inquiry_common.h"
#include "customers/inquiries.h"

namespace printing {
class キャンバス;
}

namespace 問合せ {

// --- Purchase records --------------------------------------------------------

struct 購入条件 {
  std::array<QString, 3> 客層, 地区, 分類1, 分類2;
  QString 品名;                   // as typed: a leading "*" means "contains"; "%" and "_" are wildcards
  std::array<QString, 2> 年月日;  // "yyyy/mm/dd" or ""
  std::array<qint64, 2> 金額{0, 0};
  bool 未登録除外 = false;
};

// "全顧客" or one 顧客ID. All customers leave out the walk-in customer and,
// unless 未登録除外, list a customer without records once with empty record
// columns; one customer and 未登録除外 join inner, so records of a missing
// class are left out. A bound given alone limits its own side.
void 購入記録抽出(const QString& 対象, const 購入条件& 条件);
// The query of 対象 and 条件, and the work table built from it.
一覧文 購入記録文(const QString& 対象, const 購入条件& 条件);
void 購入記録抽出(const 一覧文& 文);

struct 購入表示 {
  bool かな順 = false;
  bool 税込 = false;      // Check税込価格表示
  bool メモ表示 = false;  // 商品メモ表示FLAG: the last column shows the memo
};

// The screen rows of the work table (保有行 has the same shape). Reading
// stops at the store's limit; 件数 and 顧客数 count what was read.
保有一覧 購入一覧作成(const 購入表示& 表示, const std::function<void(int)>& 進捗 = {});

// The screen list of 文 read page by page (the rows 購入一覧作成 makes of
// the work table built from 文), with its totals.
std::unique_ptr<頁読み> 購入頁読み作成(const 一覧文& 文, const 購入表示& 表示);

// The price cell: 購入価格, or with 税込 the tax-included text ("*" + price
// when none is known; "*0" is "0"), through "#,###".
QString 購入価格文字(const QString& 購入価格, const QString& 税込価格, bool 税込);

// Prints the work table on 先, each page a job of its own. 題名 heads each
// page; 頁番号 counts on from the caller's value.
void 購入一覧印刷(printing::キャンバス& 先, const 購入表示& 表示, const QString& 題名, int& 頁番号,
              const std::function<void(int)>& 進捗 = {});

// --- Purchase totals -----------------------------------------------------------

struct 集計条件 {
  bool ポイント = false;           // the range applies to the points
  QString 開始値, 終了値;          // as typed; blank or no number: no bound
  QString 開始日, 終了日;          // "yyyy/mm/dd", the end day counted whole
  std::array<QString, 3> 客層;     // as typed; the first four characters count
};

// Rebuilds the work table with one row per customer: 顧客ID, 氏名, お買上累計,
// ポイント数, 住所, 顧客かな名, 客層, 電話番号, 訪問順, in visit order.
void お買上集計(const 集計条件& 条件);

// "縦", "横" or "不可" by the sum of the column widths.
QString 印刷向き(double 幅合計);
// n / 52 + 1 in portrait, n / 36 + 1 in landscape, 0 when too wide.
double ページ数見込み(const QString& 向き, int 行数);
// The shown count: the estimate to the nearest whole number, halves to even.
int ページ数表示(double 見込み);
// The printed text of a cell under its heading.
QString FUNデータ成型(const QString& 値, const QString& 見出し);

}  // namespace 問合せ
