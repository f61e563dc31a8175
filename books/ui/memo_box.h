#pragma once
// The memo boxes of the entry screens: Home empties, F9 appends a stored
// phrase, Enter ends the input, leaving checks the length (70 bytes) and
// remembers the text, and a narrow combo beside the box lists the recent
// memos.
#include <QString>
#include <functional>

class QComboBox;
class QLineEdit;

// The text trimmed, the box focused.
void 摘要文枠整形(QLineEdit* 欄);
// キー is a Qt key; it becomes 0 when the key was swallowed. 結果 becomes
// "終了" after Enter. 選択 is the phrase pick list (a number or
// "キャンセル"); by default the master picker on "摘要文".
void 摘要文枠キー処理(int& キー, QLineEdit* 欄, QString& 結果, const std::function<QString()>& 選択 = {});
// A text beyond 70 bytes offers to cut it (kept in the box, history
// unchanged); a text within enters the history.
void 摘要文長さ点検(QLineEdit* 欄);
void 摘要文履歴一覧表示(QComboBox* 一覧);
void 摘要文履歴選択(QLineEdit* 欄, QComboBox* 一覧);
void 摘要文履歴一覧縮小(QComboBox* 一覧);
// Widens and fills the list when it is pressed, narrows it when it loses
// the focus.
void 履歴一覧接続(QComboBox* 一覧);
