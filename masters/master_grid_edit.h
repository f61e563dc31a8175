#pragma once
// The checks of the master grid edit (補_各マスター一覧表で修正) without its
// window: which rows may be edited and what a typed cell must satisfy. The
// grid shows a master's code, reading and name columns in that order.
#include <QString>
#include <optional>

namespace 一覧表修正 {

enum 列番号 { コード列 = 0, かな列 = 1, 漢字列 = 2 };

inline constexpr int コード桁数 = 4;

// Whether a row of that code may be edited: never the "0000" row.
bool 編集可能(const QString& 行のコード);
// Told when an edit of the "0000" row is tried.
void 編集不可通知();

// 0 for an acceptable reading: at most ten characters, each half-width
// katakana ("ｦ" to "ﾟ") or from "0" to "z"; 1 after the refusal's message.
// Nothing is converted.
int Fun読み仮名チェック(const QString& 読み仮名);

// 1 after the message when a row of the master, the edited one included,
// already has the name; 0 otherwise.
int Fun同名チェック(const QString& 表名, const QString& 名前);

// The check of a typed cell of grid column 列 whose stored value is 旧値:
// the value to store (the typed text without the blanks around it), or
// nothing after the refusal's message. A code must have four characters
// and, when changed, be none of the master's codes; readings and names must
// not be empty and pass their checks. The caller carries an accepted code
// change into the holders.
std::optional<QString> セル点検(const QString& 表名, int 列, const QString& 旧値, const QString& 入力値);

}  // namespace 一覧表修正
