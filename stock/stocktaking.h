#pragma once
// The stocktaking sheet of a month area (在庫合せ用TBL) without windows: making
// and remaking it from the books, storing counts, the purge, the sheet's
// line store, the count entry's arithmetic, the posting of the differences
// and the found goods. Dates and times are texts "yyyy/mm/dd hh:nn:ss".
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "common/after_commit.h"

struct 書込み表示先;

namespace 棚卸し {

// The clock of the makers and the purge; tests set their own.
extern std::function<QDateTime()> 時計;
// Called where a long make lets the window event loop run once.
extern std::function<void()> 処理待ち;

QString 日時文字(const QDateTime& t);

// Rows of the month's sheet; 0 when it has none.
int32_t FUN調整用データの有無(const QString& 処理年月);
// Journals of the month.
int32_t FUN仕訳数(const QString& 処理年月);
// The count date and the creation time of the month's sheet ("" when none).
QString FUN棚卸日時(const QString& 処理年月);
QString FUN作成日時(const QString& 処理年月);
// The count date a new sheet of the month takes now.
QString 新規棚卸日時(const QString& 処理年月);

// A new sheet: every stock-managed product kept by the books, counts equal
// to the books. One transaction.
void 在庫調整テーブル新規作成(const QString& 処理年月);
// The book quantities again up to the end of the count day; the counts kept,
// counted goods that dropped out kept while their count is not 0. One
// transaction, so a failure keeps the sheet as it was.
void 在庫調整テーブル再作成(const QString& 処理年月);
// Stores one count, adding the month's row of the product when missing.
void 棚卸表に記録(const QString& 処理年月, const QString& 商品ID, int32_t 実在数量);
// Removes the sheets without any difference and every row made more than 30
// days ago. One transaction.
void 不用月度のデータ削除();

// One line of the sheet on screen.
struct 調整表行 {
  QString 表示名, 単価, 帳簿数, 金額, 違算数, 実在数, 違算金額, 商品ID;
  int16_t 行種別 = 0;  // 0 blank/total, 1 heading, 2 goods, 4 subtotal/plus-stock
  int16_t 商品行 = 0;
};

struct 調整表 {
  std::vector<調整表行> 行;  // line 0 unused; lines beyond the vector are blank
  int32_t 表行数 = 0;         // last line built + 1 (0 before any build)
  QString 商品数, 違算点数, 違算額;
  const 調整表行& 行参照(int32_t n) const;
  調整表行& 行変更(int32_t n);
};

using 進捗通知 = std::function<void(int 現在, int 最大)>;

// The month's lines by class, then name (アイウエオ順) or unit price. False
// when the month has no rows: 表 is then left as it was.
bool 調整表読込み(const QString& 処理年月, bool アイウエオ順, 調整表& 表, const 進捗通知& 進捗 = {});

// A typed text as a number (blanks around, an optional sign, digits,
// thousands separators, one decimal point); 0 for the empty text; nullopt
// for anything else.
std::optional<double> 入力数値(const QString& 文字列);

// What leaving a box of line L gives.
struct 入力結果 {
  enum 種類 { 不正, 対象外, 記録 } 結果 = 対象外;
  QString 商品ID;
  int32_t 実在数量 = 0;
};
// Applies the box text to line L (違算欄: the difference box, else the
// counted box), recounts the totals; 記録 gives what to store.
入力結果 数量入力(調整表& 表, int32_t L, bool 違算欄, const QString& 文字列);

// The goods rows with a difference (lines 1 to 表行数 - 2).
int 違算行数(const 調整表& 表);

// One voucher per 30 goods lines with a difference, all in one transaction
// with their numbers and 最新記録仕訳番号. 伝票番号 blank: the first voucher
// makes it and the others take it over. 日付 is the count day "yyyy/mm/dd".
struct 保存結果 {
  QStringList 仕訳番号;
  QString 伝票番号;
  std::vector<double> 金額;
  確定後失敗 後続;  // the reading of a month area it added, after the commit
};
constexpr int 伝票行数 = 30;
extern std::function<void(int 伝票)> 保存工程通知;  // before each voucher; tests fail there
保存結果 違算保存(const 調整表& 表, const QString& 処理年月, const QString& 日付, const QString& 伝票番号,
                  書込み表示先* 表示先 = nullptr);

// The save question.
QString 保存確認文(const QString& 違算点数, const QString& 違算額, const QString& 月度, const QString& 棚卸日付);

// ---------------------------------------------------------------- count sheet

struct 棚卸表行 {
  std::array<QString, 8> セル;
  int16_t 行種別 = 0;  // 0 empty, 1 heading, 2/3 goods
  int16_t 予備 = 0;
};
inline const QString 実在数枠 = QStringLiteral("[ 　　　　　  ]");
inline const QString 違算数枠 = QStringLiteral("[ 　　　　    ]");

struct 棚卸表行データ {
  QString 商品ID, 品名, 分類1ID;
  double 仕入単価 = 0, 帳簿数 = 0;
};
std::vector<棚卸表行データ> 棚卸表読込み(const QString& 処理年月, const QString& 表示順);
// Lines from 1 on (line 0 empty); just line 0 when the month has no rows.
std::vector<棚卸表行> 棚卸表画面作成(const QString& 処理年月, const QString& 表示順, const 進捗通知& 進捗 = {});

}  // namespace 棚卸し

namespace printing {
class キャンバス;
}

namespace 棚卸し {
// The paper sheet in the canvas's current font; each page a document of its
// own. Nothing at all for a month without rows.
void 棚卸表用紙印刷(printing::キャンバス& 先, const QString& 処理年月, const QString& 表示順, bool ライン有無,
                    const 進捗通知& 進捗 = {});

// ---------------------------------------------------------------- found goods

// The refusal's message, empty when the product may be added.
QString FUN追加前点検文(const QString& 処理年月, const QString& 商品ID, const QString& 品名表示);
// The count of the add panel; nullopt for an empty, non-numeric or
// out-of-range text. The range is the sheet's own (a count of 32 bits).
std::optional<int32_t> 追加数読取り(const QString& 文字列);
inline const QString 追加数不正文 =
    QStringLiteral("数量は -2147483647 から 2147483647 までの 数字で 入力して下さい");
// Appends the product with book quantity 0 and the count, with the dates of
// the month's sheet, or those a new sheet would take when it has no rows.
void 追加(const QString& 処理年月, const QString& 商品ID, int32_t 数量);
}  // namespace 棚卸し
