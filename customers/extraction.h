#pragma once
// The extraction run of 顧客_抽出: the items of each source, the one statement
// a condition makes, the purchase totals of a month range, and the run that
// makes a list table from it. The screen supplies what the user set; this
// needs no window.
#include <QDate>
#include <QString>
#include <functional>
#include <memory>
#include <QStringList>
#include <QVariantList>
#include <QVector>
#include <cstdint>

namespace 抽出 {

// How a value of the item is entered: 2 a range (numbers, dates, months,
// the telephone number as text), 3 text, 4 picked from a list.
struct 項目定義 {
  QString 見出し;  // the option's caption
  QString 列;      // the column the condition tests
  int 種類;
  QString 文数;  // "文", "数", "日", "月", "ID"
};

// The source tables in the screen's order, and the headline word of each.
inline const QStringList 抽出元一覧 = {QStringLiteral("MT_顧客台帳"), QStringLiteral("顧客家族"), QStringLiteral("保有商品"),
                                   QStringLiteral("購入記録"), QStringLiteral("クレジット欄")};
QString 見出し語(const QString& 抽出元);

// The items of the source (the classification captions as loaded now).
QVector<項目定義> 項目一覧(const QString& 抽出元);
// The four condition captions of a kind; "" for the options it hides.
QStringList 条件一覧(int 種類);

inline const QString 買上累計項目 = QStringLiteral("お買上累計");

struct 条件 {
  QString 抽出元;   // source table
  QString 項目;     // item caption
  QString 条件名;   // operator caption
  QString 文数;     // kind of value
  QStringList 値;   // up to three values, trimmed; "" when not given
  QString 開始年月, 終了年月;  // "yyyymm", お買上累計 only
  QString 重ね元;   // the list narrowed, "" for a new list
  QString 保存先;   // the new list's name
};

struct 文 {
  // The list's table as the condition makes it, ID2 left empty: the least
  // work of a run.
  QString sql;
  // The same table with ID2 numbered, made under a sql_functions::順位付け
  // that has read 訪問順一覧 (the 訪問順 of each of the rows).
  QString 番号付き;
  QString 訪問順一覧;
  QVariantList 値;
  // The statement as it is counted against the limit: the core SELECT with
  // the totals named as their query and each value written out in place.
  int 長さ = 0;
};

inline constexpr int 文字数上限 = 1000;

// The statement of the condition. Throws std::invalid_argument for a source
// or item it does not know.
文 抽出文作成(const 条件& c);

// The purchase totals of the months 開始年月 … 終了年月 ("yyyymm") per
// customer: each journal's sales lines count once for every customer its
// goods lines name, each goods line's points once. While it lives, a
// statement on 共通接続 reads a customer's お買上累計 as 参照値(顧客ID, 0)
// and its ポイント数 as 参照値(顧客ID, 1), NULL for a customer without such
// a line.
class 買上累計表 {
 public:
  買上累計表(const QString& 開始年月, const QString& 終了年月);
  ~買上累計表();
  買上累計表(const 買上累計表&) = delete;
  買上累計表& operator=(const 買上累計表&) = delete;
  // Rethrows what failed a statement while it answered.
  void 投げ直す() const;

 private:
  struct 中身;
  std::unique_ptr<中身> 中_;
};

// Makes the list: drops the earlier list of that name, creates the table
// with its rows numbered (ID2 1 … n in 訪問順) and catalogues it, in one
// transaction; a failure (db::DbError) keeps the earlier list and its row.
// 進捗 hears (0, n) before the first row is numbered and (i, n) after row
// i; (0, 0) for an empty list. Returns the number of rows. The caller has
// made its checks; a name that folds to a system table or to a table that
// is no list is refused.
int 抽出実行(const 条件& c, const std::function<void(int 済み, int 全体)>& 進捗 = {});

// The proposed name for a new list on 日付: "抽出データyyyy年mm月dd日" and the
// lowest free number after it.
QString FUN保存先ファイル名自動作成(const QDate& 日付 = QDate::currentDate());

// 0 acceptable, 1 a character not allowed at 位置 (1-based), 2 begins with a
// digit (2 wins). 名 gets its half-width blanks made full-width.
int16_t fun保存先テーブルの不適格文字の点検(QString& 名, int& 位置);

// The earlier list: 0 has rows, 1 no such list table, 2 empty.
int 重ね元状態(const QString& 名);
// True when the catalogued list was made with the item お買上累計.
bool 買上累計リスト(const QString& 名);
// The rows of the list table of that name (0 when there is none).
int リスト行数(const QString& 名);

}  // namespace 抽出
