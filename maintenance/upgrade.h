#pragma once
// The data-version upgrade run at every start.
#include <QList>
#include <QString>
#include <functional>

struct 設定既定値 {
  QString NO, 設定項目, 設定値;
};

// Every global settings key of a new book file with its default.
QList<設定既定値> 全体設定既定値();

// The indexes the frequent lookups need, as a book file must have them.
struct 必要索引 {
  QString 名前, 定義;
  // Run in the same transaction before the index is made: what the rows
  // must have mended first (a unique key over older data).
  std::function<void()> 前処理 = {};
};
QList<必要索引> 必要索引一覧();

// Creates those of the list the book file lacks or has to an older
// definition. They only make reads faster: a book file that cannot be
// written now gets them another time.
void 索引補完();

// A book file made before the month totals per account and per product gets
// their tables and triggers and is filled from its lines, in one
// transaction; a book that cannot be written now gets them another time.
void 月計補完();

// Completes the month totals and the indexes; then returns when the book file's version is not
// older than the program's; otherwise adds every missing global settings key
// with its default and stamps the current version, in one transaction.
void データバージョンアップ();

// The version stored in every book file this program writes.
QString 帳簿バージョン();
