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
