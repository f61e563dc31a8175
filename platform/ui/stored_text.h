#pragma once
// A box whose typed, pasted or committed text is held to a number of
// characters, while a longer text the book already holds (entered by an
// older version or another road) is shown and saved whole as long as nobody
// edits it: the first edit brings the limit back.
class QLineEdit;
class QString;

namespace stored_text {

void 入力上限設定(QLineEdit* 欄, int 上限);
// The stored text into a box set up so, whatever its length.
void 保存値表示(QLineEdit* 欄, const QString& 文);

}  // namespace stored_text
