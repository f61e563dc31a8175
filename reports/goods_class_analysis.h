#pragma once
// The goods-class analysis of a range of month areas: the goods lines going
// out of journals that hold a sales line, put into the main goods classes
// or the two residual classes split at 15,000 yen; the summary per class
// and the list of the goods sold, as display rows or printed.
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

namespace printing {
class キャンバス;
}

namespace goods_class {

inline const QString 主力商品別集計表 = QStringLiteral("主力商品別集計表");
inline constexpr int 記録上限 = 32000;
inline constexpr double 基準額 = 15000;
inline const QString 以上名 = QStringLiteral("15000以上");
inline const QString 未満名 = QStringLiteral("15000未満");

struct 販売記録 {
  QString 日付;  // 主仕訳.日付 as stored
  double 数量 = 0;
  int 貸借区分 = 0;
  double 販売金額 = 0;
  double 仕入単価 = 0;
  QString 分類1ID, 仕訳番号, 分類1名, 品名, 摘要文, 仕客ID;
};

enum class 選択結果 { 有り, なし, 多すぎ };

// Each goods line once, when its journal has a line on a sales account and
// its product a class of MT_分類1; 日付順 orders by date and journal, else by
// class and journal.
選択結果 販売記録選択(const QString& 開始年月, const QString& 終了年月, bool 日付順, std::vector<販売記録>& 記録);

// The messages of the selection.
QString 集計データなし文(const QString& 開始月表示);  // the summary, with the start box's text
inline const QString 明細データなし文 = QStringLiteral("まだ集計データーが　有りません");
inline const QString 多すぎ文 = QStringLiteral("データー数が　多すぎます");

// The position of a record: 1..n a main class, n + 1 "15000以上", n + 2
// "15000未満"; 0 for a line that is not going out.
int 分類位置(const 販売記録& r, const QStringList& 主力, int n);

struct 集計行 {
  int 番号 = 0;
  QString 名前;
  double 数量 = 0;
  double 金額 = 0;
  std::optional<double> 率;  // share in percent; none below 0.1 or without a total
};
struct 主力集計 {
  std::vector<集計行> 行;  // n + 2 rows
  double 全体合計 = 0;
  double 主力合計 = 0;
};
主力集計 主力商品別集計(const std::vector<販売記録>& 記録, const QStringList& 主力, int n);

struct 明細 {
  int 番号 = 0;
  QString 日付;  // "gee mm dd"
  QString 分類名, 品名, 出庫先;
  double 数量 = 0;  // the quantity going out, positive
  double 販売金額 = 0;
};
struct 明細一覧 {
  std::vector<明細> 行;
  double 合計 = 0;
};
明細一覧 集計商品明細(const std::vector<販売記録>& 記録, const QStringList& 主力, int n);

// The display rows (nine texts each, row 0 left empty) of the two tables.
using 表示行 = QStringList;
std::vector<表示行> 集計表示行(const 主力集計& 集計);
std::vector<表示行> 明細表示行(const 明細一覧& 一覧);

// Printing on the program's printer font (its size set to 11 by the caller).
// 期間 is the period heading; 作業月 the screen's working month; 今日 as
// "mm-dd-yyyy". The list ends a document after every page.
void 主力商品別集計表印刷(const 主力集計& 集計, const QString& 期間, printing::キャンバス& 先);
void 集計商品明細印刷(const 明細一覧& 一覧, const QString& 作業月, const QString& 今日, printing::キャンバス& 先);

}  // namespace goods_class
