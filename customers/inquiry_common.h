#pragma once
// What the owned-goods and purchase-record inquiries share: the customer side
// of their extraction, the customer row of their lists and printouts.
#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <array>
#include <functional>
#include <initializer_list>
#include <optional>
#include <utility>
#include <vector>

#include "customers/inquiries.h"

namespace db {
class Query;
}

namespace printing {
class キャンバス;
}

namespace 問合せ {

// True on a client terminal, which sees only its own staff's customers.
bool クライアント運用();

// "col IN (?, ?)" over the non-empty codes, or nothing.
void 群条件(QStringList& 条件, QVariantList& 値, const QString& 列, const std::array<QString, 3>& 群);

// The customer and goods conditions over 別名's goods columns: one customer,
// or all but the walk-in customer; on a client only its staff's customers;
// the layer, district, class and maker groups; the goods name LIKE 品名型
// (none when empty), whose "\\" escapes a wildcard where 逃がし有り.
void 顧客商品条件(QStringList& 条件, QVariantList& 値, const QString& 対象, const QString& 別名,
               const std::array<QString, 3>& 客層, const std::array<QString, 3>& 地区,
               const std::array<QString, 3>& 分類1, const std::array<QString, 3>& 分類2, const QString& 品名型,
               bool 逃がし有り);

// The query of a per-customer list: the goods table 表 (alias 別名) joined
// to the register (K) and the two class masters (B1, B2), inner or outer,
// with its conditions and their values. The work table is built from it,
// and the screen reads it page by page.
struct 一覧文 {
  QString 表, 別名;
  bool 内結合 = false;
  QStringList 条件;
  QVariantList 値;
};

// FROM and the joins of 文 after the customer source 頭 (whose rows are K);
// without the class masters when 分類も is false.
QString 一覧元(const 一覧文& 文, const QString& 頭 = QStringLiteral("MT_顧客台帳 AS K"), bool 分類も = true);
// " WHERE …" of 文's conditions, or nothing.
QString 一覧条件(const 一覧文& 文);

// The order the owned-goods and purchase-record lists fill their work table
// in: visit order, the customer, then 別名's class, date and entry. The
// register's visit-order index is named to its end (the customer ID is
// unique, so the columns after it change nothing): SQLite then sees one row
// per customer in that order and takes each customer's rows in the order of
// the goods table's customer index, with no sort.
QString 抽出並び句(const QString& 別名);

// The name column: a name past 40 bytes is cut to 20 characters.
QString 名前欄(const QString& 氏名);

// A customer's heading row in the shown list.
保有行 客名行(const QString& 顧客ID, const QString& 氏名, const QString& 客層);

// Adds one customer's rows (組, its source rows) to 結果: the heading row,
// then with 件数 goods a row of each (商品行 fills its cells) and a blank row
// after the last, or without goods one row saying 無し文. Past 保有行上限
// rows 結果 is marked cut off and the rest left out.
template <class 元行, class 商品行F>
void 顧客の行を出す(保有一覧& 結果, const std::vector<元行>& 組, int 件数, const QString& 無し文, 商品行F&& 商品行,
                const std::function<void(int)>& 進捗) {
  if (組.empty() || 結果.打切り) return;
  int 残り = 件数;
  for (std::size_t i = 0; i < 組.size(); ++i) {
    const 元行& x = 組[i];
    if (i == 0) 結果.行.push_back(客名行(x.顧客ID, x.氏名, x.客層));
    if (件数 == 0) {
      保有行 k;
      k.セル[1] = 無し文;
      k.区分 = QStringLiteral("商品");
      結果.行.push_back(std::move(k));
    } else {
      --残り;
      if (進捗) 進捗(int(結果.行.size()));
      保有行 k;
      商品行(x, k);
      k.区分 = QStringLiteral("商品");
      結果.行.push_back(std::move(k));
      if (残り == 0) 結果.行.push_back(保有行{});
    }
    if (int(結果.行.size()) > 保有行上限) {
      結果.打切り = true;
      return;
    }
  }
}

// The totals of a list as its screen shows them before its rows.
struct 一覧合計 {
  int 件数 = 0;     // rows of the query (n)
  int 顧客数 = 0;   // distinct customers (c)
  int 行数 = 0;     // rows of the whole screen list; with 打切り the limit
  bool 打切り = false;  // the screen list stops at 保有行上限
};

// A per-customer list read as its screen shows it: the totals from one
// aggregate, which also puts the list's customers in their order into a
// TEMP table 順表, then the rows customer by customer, as far as they are
// asked for. Each read is a statement of its own that starts after the last
// customer read, so no read lock is held while the user looks.
class 頁読み {
 public:
  virtual ~頁読み() = default;
  頁読み(const 頁読み&) = delete;
  頁読み& operator=(const 頁読み&) = delete;
  const 一覧合計& 合計() const { return 合計_; }
  // Adds whole customers to 結果 until it holds 行数 rows, or the list ends.
  void 読む(保有一覧& 結果, int 行数);
  bool 終わり() const { return 終わり_; }

 protected:
  // 列: the goods row's columns the reader takes (the customer's position
  // follows them); 内の並び: a customer's rows in their order; 有り式: true
  // for a row that carries goods (in SQL, where 参照値 answers 数で有り for
  // a row whose texts are all empty).
  頁読み(const 一覧文& 文, bool かな順, const QString& 順表, const QString& 列, const QString& 内の並び,
       const QString& 有り式, std::function<bool(const QVariantList&)> 数で有り);
  // One row of the customer being read, and the customer's rows read so far
  // put out into 結果 (then forgotten).
  virtual void 行を取る(db::Query& q) = 0;
  virtual void 客を出す(保有一覧& 結果) = 0;

 private:
  void 集計(const QString& 有り式, const std::function<bool(const QVariantList&)>& 数で有り);
  一覧文 文_;
  bool かな順_;
  QString 順表_, 列_, 内の並び_;
  int 列数_;
  一覧合計 合計_;
  qint64 最後_ = 0;  // the position of the last customer put out
  bool 終わり_ = false;
};

// The list's era dates: a stored "yyyy/mm/dd" in the era form ("" when it is
// no date), each day converted once.
class 和暦日付表 {
 public:
  QString operator()(const QString& 元);

 private:
  QHash<QString, QString> 済み_;
};

// A printout's page heading: "<表題>  [ 題名 ]" and the page number (頁番号
// counted on), each caption at its column, then a rule.
void 一覧頁見出し(printing::キャンバス& p, const QString& 表題, const QString& 題名, int& 頁番号,
              std::initializer_list<std::pair<int, QString>> 列);

// A printed goods line: class, name and date, the count when there is one,
// the price text and the last column, fitted in 末幅 bytes. True when a long
// text took a second line.
bool 商品行印字(printing::キャンバス& p, const QString& 分類1名, const QString& 品名, const QString& 日付,
             const std::optional<QString>& 数, const QString& 価格, const QString& 末欄, int16_t 末幅);

// The printed line a printout is on.
int 行位置(const printing::キャンバス& p);

// The printed customer line: code (or arrows when the customer runs on from
// the last page), a long name in two smaller lines, the layer; the print
// position goes back to just after the name.
void 客名行出力(printing::キャンバス& p, const QString& 顧客ID, const QString& 氏名, const QString& 客層, bool 継続);

}  // namespace 問合せ
