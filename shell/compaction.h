#pragma once
// The menu's compaction of the book file: sizes before and after, the
// unused-product purge, and VACUUM.
#include <QString>
#include <functional>

// Bytes of the file in kilobytes, rounded to the nearest (halves to even).
qint64 ファイルサイズKB(const QString& ファイル);

// Asks, purges, compacts and reports. 待機 shows (true) and closes (false)
// the wait window. A failure is reported with its reason and the books stay
// as they were.
void データーの最適化(const std::function<void(bool)>& 待機 = {});
