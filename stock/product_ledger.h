#pragma once
// The product ledger without windows: the in, out and running balance of
// one product or of a same-name group over a month range, for the screen
// (runs of at most 30000 lines, continued after the last sort key written)
// and for paper (pages of 70 counted lines, each its own print document).
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/printing.h"

namespace product_ledger {

// ".5 ", ".25": the one or two digits of the fraction after rounding to two
// decimals, without sign, padded to three characters.
QString FUN少数部(double 値);
// A quantity or balance lined up on its last whole digit; zero gives
// "0   " with ゼロ文字 "0", else four blanks.
QString FUN書式文字列(double 値, const QString& ゼロ文字);

// One product ID (numeric 商品ID) or the whole same-name group.
struct 出納帳選択 {
  QString 商品ID, 分類1ID, 品名;
  int 管理 = 0;
  bool 単品() const;
};

// Stock before the start month, by the movement lines' own month area.
double FUN前月まで残数算出(const 出納帳選択& 選択, const QString& 開始年月);

// The lowest and highest 仕入単価 of the group.
void 最低単価_最高単価_検出(const QString& 分類1ID, const QString& 品名, double& 最低, double& 最高, int 管理);

// The entries of the unit-price list: "全単価" first when the group has more
// than one product, then one per product in ID order.
QStringList 仕入単価一覧(const QString& 分類1ID, const QString& 品名, int 管理);

enum class 最終列 { 販売価格, 伝票番号, メモ };

// Where a screen run stopped: the sort key of the last line written.
struct 続き位置 {
  QString 日, 仕訳番号;
  int 並順 = 0;
  qint64 行番号 = 0;  // rowid, tells apart two lines of equal order
};

struct 出納帳データ {
  QString 日, 日付, 仕訳番号, 摘要文, 仕客ID, 伝票番号, 商品メモ;
  double 数量 = 0, 仕入単価 = 0, 販売金額 = 0;
  int 並順 = 0;
  qint64 行番号 = 0;
  続き位置 位置() const { return {日, 仕訳番号, 並順, 行番号}; }
};

// The movements of the selection whose journal lies in 開始..終了, by day,
// journal, order; after 後 when given; at most 上限 rows (0: all).
std::vector<出納帳データ> 出納帳読込み(const 出納帳選択& 選択, const QString& 開始年月, const QString& 終了年月,
                                     const std::optional<続き位置>& 後 = {}, int 上限 = 0);

// The texts of one ledger entry; 二行 when the counterpart or the memo
// takes a second line.
struct 出納帳記入 {
  QString 日付, 相手1, 相手2, 入, 出, 残, 単価, 最終1, 最終2, 番号;
  bool 二行 = false;
};
QString 相手先文字(const 出納帳データ& d);
出納帳記入 記入作成(const 出納帳データ& d, double 残高, 最終列 列);

// One row of the screen list: date, summary, in, out, balance, unit price,
// spare, last column, journal number; shade flag 0 shaded, -1 always white;
// date flag 0 on movement lines (blue, clickable).
struct 出納帳行 {
  std::array<QString, 9> 欄;
  int16_t 網掛 = -1;
  int16_t 日付区分 = -1;
};

inline constexpr int 画面行上限 = 30000;

// A screen run and its continuation. Nothing stays open between runs: a
// continuation reads again after the last key written.
struct 画面実行 {
  出納帳選択 選択;
  QString 開始年月, 終了年月;
  最終列 列 = 最終列::販売価格;
  int 頁 = 0;
  double 残高 = 0;
  std::optional<続き位置> 位置;
  bool 続きあり = false;
};
// The rows of the next run (index 0 unused). 続き false starts the ledger
// from its opening balance.
std::vector<出納帳行> 画面作成(画面実行& 実行, bool 続き);

// Values of the printed heading.
struct 印刷見出し {
  QString 分類1名, 管理有無, 最新処理年月;
};
inline constexpr int 頁行数 = 70;
void 出納帳印刷(printing::キャンバス& 先, const 出納帳選択& 選択, const QString& 開始年月, const QString& 終了年月,
               最終列 列, const 印刷見出し& 見出し);

// The same-name groups with movements in the month, by class then name:
// the group's first product ID and its size.
struct 同名群 {
  QString 商品ID, 分類1ID, 品名;
  int 管理 = 0, 件数 = 0;
};
std::vector<同名群> 入出庫有り同名群(const QString& 処理年月);

}  // namespace product_ledger
