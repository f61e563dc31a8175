#pragma once
// Checks of the start-up sequence that need no window: the working date the
// books suggest, whether the book file can be written, and whether the
// current era is in the era table.
#include <QString>
#include <cstdint>

#include "common/failure_text.h"
#include "platform/paths.h"
#include "shell/book_holder.h"

// "yyyy/mm/dd": the date of the journal with the greatest 仕訳番号, raised to
// no earlier than the day after the first month area's closing date (a month
// later still under closing method 2). With no journal at all, that floor.
QString FUN最終仕訳日付();

// Results of FUN書込み可否点検.
enum : int16_t {
  書込み可 = 0,
  書込み不可 = 1,  // read-only file or connection, or a folder that refuses the journal file
  書込み使用中 = 2,  // another connection holds the write lock past the busy timeout
};

// Rewrites the 設定値 of the row "RND" of 各種設定値 unchanged and commits,
// so that everything a write needs (the file, the folder's journal file, the
// lock) is tried. Other database errors reach the caller.
int16_t FUN書込み可否点検();

// The message the start-up shows for a result other than 書込み可: with
// 書込み不可 it asks OK (clear the read-only marks) or Cancel (end); with
// 書込み使用中 it is 帳簿使用中メッセージ.
QString 書込み可否点検メッセージ(int16_t 結果);

// The start-up's message for a book another workstation holds past the
// wait: Retry (open again) or Cancel (end).
QString 帳簿使用中メッセージ();

// When the book cannot be written, whether the data folder is what refuses:
// a folder without write access cannot take the journal file, and clearing
// the files' read-only marks does not mend it.
bool フォルダー書込み不可(const QString& フォルダー);
// The start-up's message for a data folder that cannot be written: OK (grant
// write access) or Cancel (end).
QString フォルダー書込み不可メッセージ();
// Gives the folder's owner write access. False with 理由 when it cannot: a
// read-only storage, a folder of another user.
bool フォルダー書込み許可(const QString& フォルダー, QString& 理由);

// Whether this user may read or write the file or folder, as the system
// checks file access (the owner's, group's and others' marks, root).
bool 利用者が読める(const QString& パス);
bool 利用者が書ける(const QString& パス);
// Whether this user may change the file's or folder's marks: its owner or root.
bool 印を変えられる(const QString& パス);
// The start-up's message for a book file (or the data folder, フォルダー)
// of another user that this user may not write: the owner and this user,
// what to do, and the end (OK).
QString 他人の持ち物メッセージ(const QString& パス, bool フォルダー);
// The start-up's message for a book file on a local folder this user may
// not read: the file, its owner, the folder, and the end (OK).
QString 読めない帳簿メッセージ(const QString& ファイル);
// The start-up's message for a disk's error on the book (an input/output
// error the folder shows no cause for) where a check found the book sound
// (健全) or could not read it: the file and its folder, and the end (OK).
QString ディスクの誤りメッセージ(const QString& ファイル, bool 健全);

// The start-up's message for a data folder whose disk refuses the write
// (no room left, a read-only device), which the program cannot mend: the
// cause and the folder, what to do, and the end (OK).
QString 書けない領域メッセージ(失敗説明::書込み原因 原因);

// The start-up's words for a data folder whose file system keeps its locks
// on this machine (判定 names it): the folder serves one workstation only, a
// shared book needs a share that locks. For a client, which shares the
// server's folder by its role, the role is refused: end, or stop being a
// client (OK/Cancel, as message B).
QString 施錠出来ない領域メッセージ(const paths::共有施錠& 判定, bool クライアント);

// Such a folder's book is held by the workstation its mark names. On this
// machine by a process that runs: retry or end (再試行/キャンセル); on
// another machine the shop may say it has ended: retry, clear the mark and
// open, or end (はい/いいえ/キャンセル).
QString 他端末使用中メッセージ(const 使用中印::印& 印);
// The mark of a process of this machine that is gone: clear it and open
// after a full check, or end (OK/キャンセル).
QString 残った印メッセージ(const 使用中印::印& 印);

// A mark that cannot be read (empty, or naming no workstation): maybe one
// being made, so in use: retry or end (再試行/キャンセル); one older than
// any making takes (古い) may be cleared: retry, clear it and open, or end
// (はい/いいえ/キャンセル). 原因, when given, says why it cannot be read.
QString 読めない印メッセージ(const QString& ファイル, bool 古い, const QString& 原因 = {});
// The running mark of the program folder cannot be read (原因 in the shop's
// words, naming it): the last end is not known, so the book is checked.
QString 読めない実行印メッセージ(const QString& 原因);
// The running mark of the program folder is another user's (a start with
// sudo left it) and this user may not replace it: the file, its owner, and
// that each start checks the book until it is removed. 原因, when given,
// says what could not be read, naming the file.
QString 置き換えられない実行印メッセージ(const QString& ファイル, const QString& 原因 = {});
// A mark the shop said to clear that this user cannot remove: the folder
// and the file, what to do, and the end (OK).
QString 消せない印メッセージ(const QString& ファイル);

// 1 when the era of today, as the platform calendar writes its letter, is
// missing from 年号表 (年号名1 compared trimmed), else 0.
int16_t FUN年号登録点検();
