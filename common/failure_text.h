#pragma once
// What a failure of the book, a settings file, the printer or the receipt
// device means in the user's words: one wording for the screens that catch
// their own failures and for the guard under them all.
#include <QString>
#include <exception>
#include <stdexcept>

#include "platform/db.h"

namespace 失敗説明 {

struct 説明 {
  QString 何;            // what failed, in the user's words
  QString 内容;          // the error's own text
  bool 書込み失敗 = false;  // the book or a settings file was not written
  int 番号 = 0;          // the error's own number, where it has one
};

説明 説明を作る(const std::exception_ptr& 例外);

// A book that lacks a table or a column a statement named, in the shop's
// words with the table and the column.
QString 欠落文(const db::DbError& e);

// Why a file or the book could not be written where the disk or the folder
// is the cause: the shop can mend it and do the work again.
enum class 書込み原因 { 他, 空き不足, 読取り専用, フォルダ無し, 接続切れ };
// From the system's error number (errno).
書込み原因 ファイルの原因(int errno番号);
// From SQLite's result code on a file of that folder; a failure to open or
// to write is looked for in the folder itself.
書込み原因 帳簿の原因(int 番号, const QString& フォルダ);
// What keeps a folder from being written, as far as the folder itself
// shows it (missing, read-only, no room left).
書込み原因 フォルダの原因(const QString& フォルダ);
// The cause in the shop's words; empty for 他.
QString 原因文(書込み原因 原因);
// The cause, then the file and its folder that could not be written.
QString 書けない文(書込み原因 原因, const QString& ファイル);

// A database file of the program's own beside the book (an exchange file,
// its backup) that could not be read or written: told as that file, by its
// name and folder, never in the book's words.
struct 別ファイルの失敗 : std::runtime_error {
  QString ファイル;
  bool 書込み;
  db::DbError 元;
  別ファイルの失敗(const QString& ファイル, bool 書込み, const db::DbError& 元);
};

// Runs f, whose database work is on ファイル alone (no read or write of the
// book in it): its db::DbError comes out as 別ファイルの失敗.
template <class F>
decltype(auto) 別ファイルで(const QString& ファイル, bool 書込み, F&& f) {
  try {
    return f();
  } catch (const db::DbError& e) {
    throw 別ファイルの失敗(ファイル, 書込み, e);
  }
}

// A work folder of the program's own is no place the shop knows: in the
// words of 何 it becomes the folder it lies in, 表の場所.
void 作業場所を言い換え(説明& d, const QString& 作業フォルダ, const QString& 表の場所);
// The program's own work folder (".trelmont-…", beside or in the data
// folder) that the words of 何 name; empty when they name none.
QString 文中の作業フォルダ(const 説明& d);

// The error's number and text as the screens once showed them in the box
// ("エラーNO = n : エラー内訳 = text"), for behind the detail button.
QString 番号と内訳(const 説明& d);

// Shows 本文 as a critical box, 前置き (when given) opening it and 詳細
// behind its detail button, and writes both to the log. One notice at a
// time: what fails again while one is up is logged only.
void 通知(const QString& 本文, const QString& 詳細, const QString& 前置き = {}, const QString& 題名 = {});

// The failure in the shop's words (前置き first), 場所 and the error's own
// number and text behind the detail button: for the work that has no
// screen of its own to name.
void 通知(const std::exception_ptr& 例外, const QString& 前置き, const QString& 場所);

}  // namespace 失敗説明
