#pragma once
// The data side of the sales cross tabulation: the two per-workstation work
// tables built once per opening of the screen, the period bounds, and the
// crosstab of an item axis against a time axis, pivoted here in code. The
// number texts of the finished grid and the page split of its printout live
// here too, so they are tested without a window.
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

namespace cross_tab {

// Texts of the screen's lists, used as the keys of every choice below.
inline const QString 販売金額 = QStringLiteral("販売金額");
inline const QString 数量 = QStringLiteral("数量");
QStringList 項目一覧(bool 部門あり);  // the item axes, in list order
QStringList 時間軸一覧();             // the time axes, in list order

struct 集計条件;

// Drops and rebuilds TEMP_商品統計用 and TEMP_販売額統計用 as TEMP tables of
// 共通接続 from the books as they stand now: the whole books, or with 期間
// only the journals its time axis and bounds reach (read through the
// journals' month or date index), which its tabulations read alike.
void 商品統計用基本クエリー作成();
void 商品統計用基本クエリー作成(const 集計条件& 期間);
// The journals a period's tables hold, as a key: periods of one key build
// the same tables.
QString 作業表の範囲(const 集計条件& 期間);

// The two work tables.
inline const QString 商品作業表 = QStringLiteral("TEMP_商品統計用");
inline const QString 販売作業表 = QStringLiteral("TEMP_販売額統計用");

// Whether the item axis reads the sales work table (販売形態, 担当者, 部門)
// rather than the goods one.
bool 販売額集計(const QString& 項目);
// The work table the item axis reads.
QString 項目の作業表(const QString& 項目);

// What one tabulation asks for. 開始 and 終了 are the bounds of
// 集計期間用の日付設定: "yyyy/mm/dd" for 時間 and 日間, "yyyymm" for 月度
// and 曜日, "yyyy" for 年度.
struct 集計条件 {
  QString 集計項目 = 販売金額;
  QString 項目;              // item axis
  QString 時間軸;            // time axis
  bool 縦方向 = false;        // the time axis down the rows
  QString 開始, 終了;
  QString 分類見出し;         // heading of the class-name column (分類1見出し)
};

// The result as it lands in the grid from column 1: headings, then rows of
// cell texts (an empty text for a cell without rows), header renaming done.
struct 集計結果 {
  QStringList 見出し;
  QList<QStringList> 行;
};

集計結果 集計実行(const 集計条件& 条件);

// Number at the start of a text as the grid's cells are read: "1,234" is 1,
// "" is 0.
double 先頭数値(const QString& 文字);

// A number cell with the time axis across: empty for 0, else up to three
// decimals (halves to even) with thousands separators on the whole part.
QString FUN書式文字(double 値);

// The margin rate of the totals row: "" when the sales total is 0, else the
// rate to one decimal (halves to even) as a plain number.
QString 合計差益率(double 販売額合計, double 差益合計);

// --- printing -------------------------------------------------------------

// The grid as the printout reads it.
struct 印刷表 {
  int 行数 = 0;                                  // grid rows, heading included
  int 列数 = 0;                                  // grid columns, numbering included
  std::function<double(int 列)> 列幅;            // on-screen width in twips
  std::function<QString(int 行, int 列)> 文字;   // cell text
};

struct 頁割り {
  QList<int> 縦区切り行{0};  // [k] = last grid row of vertical page k
  QList<int> 横区切り列{0};  // [k] = last grid column of horizontal page k
  QStringList 列見出し;        // [c] for c >= 1
  QList<double> 列幅;          // [c] print width in twips
  double 行高 = 270;
  int 縦頁数() const { return int(縦区切り行.size()) - 1; }
  int 横頁数() const { return int(横区切り列.size()) - 1; }
};

頁割り 縦横の頁数算出(const 印刷表& 表);

// Texts of body cells and headings as they are printed.
QString FUNデータ成型(const QString& 文字, const QString& 見出し, const QString& 分類見出し);
QString FUNヘッダーデータ成型(const QString& 見出し, const QString& 分類見出し);

}  // namespace cross_tab

namespace printing {
class キャンバス;
}

namespace cross_tab {

// Draws page (縦頁, 横頁) on the canvas from its current state: font and
// landscape are set by the caller (ヘッター turns the printer to landscape).
// 期間 is the text inside "集計期間 [ … ]". 頁表示 is told the page drawn.
void 一頁分描画(printing::キャンバス& 先, const 印刷表& 表, const 頁割り& 割, int 縦頁, int 横頁,
               const QString& 期間, const QString& 分類見出し);

}  // namespace cross_tab
