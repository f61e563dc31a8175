#pragma once
// The credit purchase inquiry and the owned-goods inquiry without their
// windows: the queries that build the work table TEMP_抽出済みデータ, the
// page counts, the screen rows of the owned-goods list and both printouts.
// Every typed or chosen value reaches SQL as a bound parameter.
#include <QString>
#include <QStringList>
#include <QVariant>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace printing {
class キャンバス;
}

namespace 問合せ {

// --- Credit purchases ------------------------------------------------------

// One customer (a 顧客ID) or "全員". One customer's list is ordered by
// 仕訳番号, the others by 訪問順 and 仕訳番号; both carry 仕訳番号. On a client
// workstation "全員" lists only this workstation's staff's customers.
void クレジット一覧作成(const QString& 対象);

struct クレジット条件 {
  std::array<QString, 3> 品種;      // 分類1ID codes, "" unused
  QString 品名;                     // as typed: a leading "*" means "contains"
  std::array<QString, 3> 支払方式;  // "" unused
  std::array<qint64, 2> 支払総額{0, 0};
  std::array<qint64, 2> 支払回数{0, 0};
  std::array<qint64, 2> 月々払い額{0, 0};
  std::array<qint64, 2> ボーナス額{0, 0};
  std::array<QString, 2> 開始年月;  // "yyyy/mm" or ""
  std::array<QString, 2> 終了年月;
};
// The conditions query of the all-customers list (no 仕訳番号 column). A
// bound given alone limits its own side only.
void クレジット条件抽出(const クレジット条件& 条件);

// A typed amount bound: commas removed, to the nearest whole number (halves
// to even); an empty or unreadable text is 0.
qint64 金額境界(const QString& 文字);

// Six contracts a page: 0 rows 0 pages, 1-6 one, 7 two.
int クレジット頁数(int 件数);

// The LIKE pattern of a typed goods name: "*abc" contains, "abc" begins with.
QString 品名パターン(const QString& 入力);
// The purchase records' pattern keeps what the user typed as wildcards: a
// leading "*" becomes "%", and "%" follows.
QString 購入品名パターン(const QString& 入力);

// Draws the contracts (their 割賦ID in the order given) under 題名, six a
// page. 印刷機 true: printer steps, each page a job of its own; false: the
// preview picture's steps, one heading. Returns the last page number.
int クレジット一覧描画(printing::キャンバス& 先, bool 印刷機, const QStringList& 割賦ID, const QString& 題名);

// --- Owned goods -----------------------------------------------------------

struct 保有条件 {
  std::array<QString, 3> 客層, 地区, 分類1, 分類2;
  QString 品名;
  std::array<QString, 2> 年月日;  // "yyyy/mm/dd" or ""
  std::array<qint64, 2> 金額{0, 0};
  bool 未登録除外 = false;
};
// "全顧客" or one 顧客ID. All customers leave out the walk-in customer and,
// unless 未登録除外, list a customer without goods once with empty goods
// columns; a goods condition leaves such customers out.
void 保有抽出(const QString& 対象, const 保有条件& 条件);
struct 一覧文;
class 頁読み;
// The query of 対象 and 条件, and the work table built from it.
一覧文 保有文(const QString& 対象, const 保有条件& 条件);
void 保有抽出(const 一覧文& 文);

// A row of the screen list.
struct 保有行 {
  std::array<QString, 8> セル;
  int 色 = 0;
  QString 区分;  // "客名", "商品" or "" (blank row)
};
inline constexpr int 保有客色 = 16711935;
inline constexpr int 保有行上限 = 63998;

struct 保有一覧 {
  std::vector<保有行> 行;  // the stored rows, row 1 first
  int 件数 = 0;            // rows of the work table (n)
  int 顧客数 = 0;          // distinct customers (c)
  bool 打切り = false;     // more than 保有行上限 rows
};
// The screen rows of the work table in the list's order (かな順 or visit).
保有一覧 保有一覧作成(bool かな順, const std::function<void(int)>& 進捗 = {});

// The screen list of 文 read page by page (the rows 保有一覧作成 makes of the
// work table built from 文), with its totals.
std::unique_ptr<頁読み> 保有頁読み作成(const 一覧文& 文, bool かな順);

// "約 " and the estimated pages: (n + c) / 73 + 1.
QString 保有頁見込み(int 件数, int 顧客数);
// The progress bar's maximum for n rows and c customers.
int 保有進捗最大(int 件数, int 顧客数);

// Prints the work table on the printer 先, each page a job. 題名 heads each
// page; 頁番号 counts on from the caller's value.
void 保有一覧印刷(printing::キャンバス& 先, bool かな順, const QString& 題名, int& 頁番号,
              const std::function<void(int)>& 進捗 = {});

// Whether the subject names one customer ("100000" up to "200000").
bool 一名(const QString& 対象);

}  // namespace 問合せ
