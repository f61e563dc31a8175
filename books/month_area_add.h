#pragma once
// Adding and removing month areas. A save into a month without area adds
// it (自動月度追加); the month-area screen adds the month after the newest
// or removes the newest while it is empty. A new area copies the closing
// settings of the month before, gets its fiscal-year label, writes the
// year-end transfer when it opens a fiscal year, and runs the housekeeping
// of a new month, all in one transaction:
//  - products never used (no goods movement, quote or provisional-slip
//    line) registered before the month before the new one;
//  - appointments dated more than 24 months before today;
//  - in-store labels: of products whose stock is gone and registered before
//    the cut-off (setting バーコードラベル削除日数, default 365 days), sold
//    labels registered before it, and every label older than 730 days.
// Months left without area between the newest and the new month are filled
// in on the way, each with the settings of the month before it and its own
// year-end transfer.
#include <QDateTime>
#include <QString>
#include <functional>

#include "common/after_commit.h"

// The clock of the housekeeping; tests set it.
extern std::function<QDateTime()> 月度追加時計;

// Journals (主仕訳 rows) of the month.
int fun今月分仕訳数(const QString& 処理年月);
// 決算月日 and 締切法 (NULL as 0) of the month, or of the newest month area
// when the month is later than it.
void 決算月日_読込み(const QString& 処理年月, QString& 決算月日, int& 締切法);
// Adds the row when no row holds the month; 在庫額 stays empty.
void 次月の締め日と年度書込み(const QString& 処理年度, const QString& 処理年月, const QString& 決算月日, int 締切法);
void 不要商品の削除(const QString& 処理年月);
void 過去の予定データ削除();
void ラベルデータ削除(const QString& バーコード);
void バーコードラベルの最適化実行();

// Adds the month area (and any missing month before it back to the newest)
// with the new-month steps; sets 最新処理年月. Leaves 現在処理年月 and 処理日付.
// The area stands once committed: a failure of what follows is handed back.
確定後失敗 月度追加実行(const QString& 処理年月);
// Adds the month area when it is missing; nothing otherwise.
void 自動月度追加(const QString& 処理年月);

// For a save that adds its month inside its own transaction: the areas
// (true when the month had none) without the housekeeping, and the
// housekeeping, which the save runs after its own writes, so a product it
// has just moved is no unused product. The save sets 最新処理年月 after
// its commit.
bool 月度領域確保(const QString& 処理年月);
void 新月度の片付け(const QString& 処理年月);

// Removes the newest month area when it holds no journal and is not the
// only one; true when it was removed.
bool 最新月度領域削除();
// After an add or remove from the screen: newest and working month, working
// date (the last journal date of the newest area) and capacity limits.
void 月度変数更新();
