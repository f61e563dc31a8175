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
};

説明 説明を作る(const std::exception_ptr& 例外);

}  // namespace 失敗説明
