#pragma once
// The product picker's list without its screen: the search query over
// MT_商品 with classification names and stock, the conditions a user
// narrows it by, and the stock value of a listed page. Every value typed
// by the user travels as a bound parameter beside a fixed SQL fragment.
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>

namespace db {
class Query;
}

namespace product_picker {

// The list's columns, by grid column (1 .. 14); the result columns of the
// query carry these fixed aliases in the same order.
enum 列 : int {
  分類1ID列 = 1,
  分類1名列,
  品名列,
  仕入単価列,
  売り価格列,
  在庫数列,
  かな名列,
  分類2名列,
  分類3名列,
  備考列,
  登録年月列,
  商品ID列,
  Bコード列,
  管理列,
  列数 = 管理列,
};

// The headings of grid columns 1 .. 14 from the current captions.
QStringList 見出し一覧();

// The widths at opening, twips, of grid columns 0 .. 14; -1 leaves the
// grid's default width ("商品ID").
QList<double> 初期列幅();

// A condition of the list: an SQL fragment with its bound values, and the
// texts the two condition labels show. An empty fragment means none.
struct 抽出条件 {
  QString 種類;  // the entry that matched: "分類1ID", "分類1名", "品名", ..., "" for none
  QString 文;    // over the base query's product row (P., A., B., C.) or 在庫合計
  QVariantList 値;
  bool 集計後 = false;  // compares the stock sum, so it applies after the sums
  QString 列表示;       // Lb抽出列
  QString 値表示;       // Lbl_条件MSG: the value as passed

  bool 有り() const { return !文.isEmpty(); }
  bool 品名条件() const { return 種類 == QStringLiteral("品名"); }
};

// The condition for a column and value: the column is matched against
// the fixed list (classification captions included) in order; anything
// else gives no condition and the label " ".
抽出条件 条件文作成(const QString& 列名, const QString& 値);

// Low and high of a range value "100/200"; a plain value is both.
void 範囲値(const QString& 値, double& 下限, double& 上限);

// A list's statement without its order, which 順 gives: the grid sorts
// the rows by 並び鍵, cheaper than SQLite's sort of whole rows.
struct 検索文 {
  QString SQL;
  QVariantList 引数;
  QString 順;  // " ORDER BY ...", the order 並び鍵 gives
  QString 並べた文() const { return SQL + 順; }
};

// The key of a row of the lists for their order (分類1ID, then the name in
// Japanese order, then 商品ID): keys compare by their bytes as 順 orders.
QByteArray 並び鍵(const db::Query& q);

// The base query of one management kind (管理 1 or 0). 区分 "月指定" counts
// only movements up to 選択月 and drops products without one; any other
// 区分 counts all movements and lists every product. The searches add
// their conditions with 条件追加.
struct 基本検索 {
  QString 区分;
  int 管理 = 1;
  QString 選択月;
  QStringList 商品条件;  // on the product row
  QVariantList 商品引数;
  QStringList 集計条件;  // on 在庫合計, the unrounded sum, and P.商品ID
  QVariantList 集計引数;
  bool 分類名で絞る = false;   // a condition on a classification's name
  bool 分類1名で絞る = false;  // on class 1's name: its class may lead the read

  void 条件追加(const 抽出条件& c);
  検索文 文() const;
};
基本検索 FUN基本SQL文設定(const QString& 区分, int 管理, const QString& 選択月);

// The recent-months query: movements up to the month, and for stock-managed
// products a stock sum that is not 0 or a movement in the month or the one
// before; for the others a movement in those two months.
検索文 最近月検索文(const 抽出条件& c, int 管理, const QString& 選択月);
// The all-periods query: every product of the kind, all movements.
検索文 全期間検索文(const 抽出条件& c, int 管理);

// The stock value of listed rows: purchase price times stock text, each
// read as a number (単価の値, 在庫の値), summed in the rows' order.
double 在庫集計額(const QList<QPair<QString, QString>>& 単価と在庫);
double 在庫集計額(const QList<QPair<double, double>>& 単価と在庫数);
double 単価の値(const QString& 単価);
double 在庫の値(const QString& 在庫);  // a blank stock counts 0

// "yyyy年 mm月 現在" of a month "yyyymm".
QString 期間表示(const QString& 年月);

// The condition column proposed for a right click on a heading; empty when
// the heading proposes none.
QString 右釦提案列(const QString& 見出し);

}  // namespace product_picker
