#pragma once
// What a failure of the book, a settings file, the printer or the receipt
// device means in the user's words: one wording for the screens that catch
// their own failures and for the guard under them all.
#include <QString>
#include <exception>

namespace 失敗説明 {

struct 説明 {
  QString 何;            // what failed, in the user's words
  QString 内容;          // the error's own text
  bool 書込み失敗 = false;  // the book or a settings file was not written
  int 番号 = 0;          // the error's own number, where it has one
};

説明 説明を作る(const std::exception_ptr& 例外);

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
