#pragma once
// Bringing a backup back into the data folder. The previous data is held in
// a fresh folder beside the data folder first; the backup's book is staged,
// checked and then written into the live book file through 共通接続 (never
// renamed over it, so every other open connection sees the new content).
// With no book open (the start-up found it damaged or missing) the checked
// copy takes the book file's place and the damaged file is kept beside it.
// Any failure puts the previous data back.
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>

namespace restore {

// The file of that name in the folder, its letter case ignored as the old
// platform's file names ignored it (the restore's layout check and the
// upgrade's reader go by this one rule); the plain path when there is none.
QString 大小無視ファイル(const QString& フォルダ, const QString& 名);

// The program's own pictures, never restored into ZUG.
const QStringList& プログラム画像();

// 1 for a backup of the current layout, 0 for a copy of an older version's
// data folder (a readable 社名ﾃﾞｰﾀ.dat with six comma-separated values).
int16_t FUN新旧データの確認点検(const QString& フォルダ);

// Every check of a restore source and the question: 0 go on, 1 not.
int16_t FUN復元_もと点検(const QString& 元);

// Replaces the data folder's data by the backup's. 0 after "復元 完了です",
// 共通接続 open on the restored book; 1 after a failure message, the
// previous data in place.
// 終了時 runs once the run has ended, before its last message.
int16_t 復元実行(const QString& 元, const std::function<void()>& 終了時 = {});

// At start, on 共通接続: a restore broken off after its book was written
// (the book records what was left) gets its files moved in and its
// folders removed.
void 未了復元完了();
// The holding and staging folders of runs that ended or were killed
// (no live program holds their lock) are removed; one kept after a failed
// put-back, which the user was told of, stays. A run killed on a damaged
// book before the restored book took its place (no book open) first has
// the damaged book's second name and moved journal put back.
void 放置フォルダー削除();

// What a holding copy is for. A restore writes its copy back when it
// fails, so the copy must be on the disk and is checked as a backup is. A
// run inside one transaction of its own, which its journal undoes, only
// reads its copy (the book as the transaction found it) and removes it
// after: the copy is left to the system, and the book is checked while it
// is copied, which the caller's write lock makes the same pages.
enum class 退避の用途 { 書戻し用, 読出し用 };

// The holding copy of the data folder (the book and the files of the kinds
// a backup writes) in a new folder beside the data folder; its path, ending
// with "/". Throws std::runtime_error when it cannot be made complete, and
// when the book fails its check. 写す間 runs on this thread while the book
// is copied (it may read the book, never write it).
QString データ領域退避(退避の用途 用途 = 退避の用途::書戻し用, const std::function<void()>& 写す間 = {});
// Removes a holding copy; every failure is ignored.
void 退避フォルダー削除(const QString& フォルダ);
// Removes the files of a holding copy, on any thread; 退避フォルダー削除
// still ends it.
void 退避の中身削除(const QString& フォルダ);

// Tests stop a run at a named stage ("退避", "準備", "書戻し", "書戻し後",
// "配置", "配置中" after each file moved in; on a damaged book "破損" once
// it is linked, "付随" once its journal moved, "改名" once the restored
// book is in place) by throwing from here.
extern std::function<void(const QString& 段階)> 障害点;

}  // namespace restore
