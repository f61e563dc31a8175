#pragma once
// The data-version upgrade run at every start.
#include <QList>
#include <QString>

struct 設定既定値 {
  QString NO, 設定項目, 設定値;
};

// Every global settings key of a new book file with its default.
QList<設定既定値> 全体設定既定値();

// Returns at once when the book file's version is not older than the
// program's; otherwise adds every missing global settings key with its
// default and stamps the current version, in one transaction.
void データバージョンアップ();

// The version stored in every book file this program writes.
QString 帳簿バージョン();
