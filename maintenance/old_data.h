#pragma once
// Thinning the books: every journal of a month M and the months before it
// goes, and M receives a carry-forward of what went (account balances, the
// opening inventory, stock per product, one journal per party with an open
// balance); products left without use are purged. The balances are read
// from a holding copy taken first, under the run's write lock; the changes
// are one transaction.
#include <QString>
#include <QStringList>
#include <functional>

#include "common/after_commit.h"

namespace old_data {

// The months that can be picked: those holding journals after the oldest.
QStringList 削除候補月();

// The date of the carry-forward journals: day FUN締日 of M, the calendar
// month's end (February 28 always) from the 26th on.
QString FUN繰越し時の日付設定(const QString& M);

// The next carry-forward number below the smallest journal number (at
// most "09999999").
QString FUN最小仕訳番号();

struct 経過表示 {
  // Progress 2..10 with the step's caption.
  std::function<void(int 値, const QString& 見出し)> 段階;
  // The purge's counters: candidates and the one in hand.
  std::function<void(int 件数, int 位置)> 件数;
};

// The whole run for M (after the questions). Throws on a failure before
// the commit with the books as they were; the holding copy is removed
// either way. After the commit the compaction and the reload of the
// program-wide months follow; their failure leaves the deletion standing
// and is given back for the screen to tell.
[[nodiscard]] 確定後失敗 古いデーター削除実行(const QString& M, const 経過表示& 表示 = {});
// The same, the compaction after the commit left out when 最適化 is false.
[[nodiscard]] 確定後失敗 古いデーター削除実行(const QString& M, const 経過表示& 表示, bool 最適化);

// Tests stop a run at a named step ("繰越日付" with the holding copy made;
// "削除"; "行削除" before a table's indexes are dropped and its rows
// deleted, "索引" after; "主仕訳", "元帳", "商品出納帳", "買掛元帳",
// "売掛元帳", "商品削除", "月度", "確定" before the commit; after the commit
// "最適化") by throwing from here.
extern std::function<void(const QString& 段階)> 障害点;

}  // namespace old_data
