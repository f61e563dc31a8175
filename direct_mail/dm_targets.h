#pragma once
// 顧客_DM印刷's engine: who a saved list prints for (the print targets), in
// which order, how many pages each mode makes, and the rows its grid shows.
// Everything runs on 共通接続; a list that cannot be read reaches the caller
// as db::DbError. A list name reaches SQL only resolved to its table and
// quoted.
#include <QString>
#include <QByteArray>
#include <QStringList>
#include <QVariantList>
#include <cstdint>
#include <vector>

namespace db {
class Query;
}

// One target: the trimmed fields of the screen's target table.
struct 印刷対象者 {
  QString 連番;
  QString 抽出値;
  QString ID2;
  QString 顧客ID;
  QString 氏名;  // "無し" where the printers take the customer's own name
};

enum class DM並び { 無し, 訪問順, アイウエオ順, 購入額順 };

// The table of a saved list (全顧客 included); throws db::DbError when the
// name is no catalogued list with a table.
QString DMリスト表(const QString& リスト名);

// The targets of the list in print order: every marked row (抽出個別 = 1),
// or with 宛名専用 every marked customer (抽出個人 = 1) once. Rows that tie
// in the order keep the list's order, customers that tie go by 顧客ID. On a
// client workstation only the customers of 本機担当ID. Held in a growing
// list: a list of any length is counted in full.
std::vector<印刷対象者> 印刷対象者算出(const QString& リスト名, bool 宛名専用, DM並び 並び);
// How many targets 印刷対象者算出 gives for the list and view, counted in
// one statement without reading them.
int32_t 印刷対象者数(const QString& リスト名, bool 宛名専用);

// Pages of n targets at 頁当たり a page: "1" for none.
int32_t DM総頁数(int64_t n, int64_t 頁当たり);
// Targets before page 頁 (0-based) of L a sheet: N + 1 past the last.
int32_t FUN次開始値算出(int32_t 頁, int32_t N, int32_t L);

// One grid load: header texts, column widths (twips, column 0 first),
// alignments (column → flex-grid alignment) and the rows' texts (without
// column 0, which the screen numbers).
struct DM格子 {
  QStringList 見出し;
  std::vector<double> 幅;
  std::vector<std::pair<int, int>> 揃え;
  std::vector<QStringList> 行;
  bool 購入額順可 = false;
};

enum class DM読込み { 宛名印刷用, 保有記録, 購入記録, お買上額, クレジット, 家族名, 基本抽出 };
// The loader for the view and the list's kind; false for a kind of none.
bool DM読込み選択(bool 宛名専用, const QString& 区分, DM読込み& 読込み);

// Runs the loader's statement. A list-view loader that cannot run its
// statement sets 不具合 to 1 and gives an empty grid; the address loader
// lets the error through. Dates are shown in era form.
DM格子 DM格子読込み(DM読込み 読込み, const QString& リスト名, DM並び 並び, int16_t& 不具合);
// The grid's statement for a loader whose cells show the values as read
// (the basic, family and address views), for a grid that reads them
// itself: 形 without rows, then the statement, whose first 列数 columns are
// DM格子読込み's and the rest the order's key, and the key of a row read
// (empty where the rows come in the list's order). False, with nothing
// made, for a loader that shows dates or amounts formatted. Throws
// db::DbError for a list without a table, 形 made.
struct DM格子文 {
  DM格子 形;
  QString SQL;
  QVariantList 値;
  int 列数 = 0;
  std::vector<std::pair<bool, bool>> 鍵;  // each key column: Japanese order, descending
  QByteArray 並び鍵(const db::Query& q) const;
};
bool DM格子文作成(DM読込み 読込み, const QString& リスト名, DM並び 並び, DM格子文& 文);

// The first column of the rows DM格子読込み gives, in its order, nothing
// else read; errors as DM格子読込み's. The address view's customers come
// once each here, however many rows the grid has for one.
std::vector<QString> DM格子の行順(DM読込み 読込み, const QString& リスト名, DM並び 並び, int16_t& 不具合);

// 宛名印刷用住所氏名取得: the register's name, address and postal code
// ("123-4567"); empty texts for a customer the register does not have, and
// an empty code where the customer has none.
void 宛名印刷用住所氏名取得(const QString& 顧客ID, QString& 氏名, QString& 住所, QString& 郵便番号);

// The mark a click toggles: the row's 抽出個別 (key ID2) in the list view,
// every row's 抽出個人 of the customer in the address view. 1 becomes 0,
// anything else 1. Gives the mark now stored (FUN抽出値).
int DM抽出切替(const QString& リスト名, bool 宛名専用, const QString& 顧客ID, const QString& 行キー);
// The mark stored for the row (list view) or the customer; 0 when none.
int FUN抽出値(const QString& リスト名, bool 宛名専用, const QString& 顧客ID, const QString& 行キー);
// Inverts the marks: 0 becomes 1, anything else 0. On a client only the
// rows of the customers it shows (those of 本機担当ID).
void DM対象者反転(const QString& リスト名, bool 宛名専用);
