#pragma once
// Small helpers the masters' entry screens share: the input method of a
// box, the postal code as shown, whole numbers typed into a box, and where
// the customer's linked windows stand beside the card.
#include <QString>
#include <cstdint>

class QLineEdit;
class QWidget;

namespace entry_helpers {

// Input method of a box: on (kana, hiragana or its standing mode) or off.
void 入力方式(QWidget* w, bool 有効);

// A seven-digit postal code as "123-4567"; anything else as it is.
QString 郵便番号表示(const QString& 番号);

// The text as a 16-bit whole number (rounded); 0 when it is no number or
// out of range.
int16_t 整数(const QString& s);
// Whether the text is a number that rounds into 16 bits.
bool 範囲内整数(const QString& s);

// Enter in a customer's staff box: a numeric code of a known staff member.
// Otherwise the refusal is shown and false returned. 空白名は不在: a name of
// blanks only counts as no one.
bool 担当者欄点検(const QLineEdit* w, bool 空白名は不在);
// Enter in a customer's tier box: one letter, set upper-cased in the box.
// Otherwise the refusal is shown and false returned.
bool 客層欄点検(QLineEdit* w);

// The outer height of a window; one not shown yet gets its frame when it
// shows, taken to be as tall as 元's.
int 外高(QWidget* w, QWidget* 元);
// A linked window stands with its bottom edge level with 元's.
void 下端を揃える(QWidget* w, QWidget* 元);
// The owned-goods window: centred on the main window when it is at least as
// tall as 元, else level with 元's bottom; never closer than 100 twips to
// the top of the main window (of the screen without one).
void 保有画面配置(QWidget* w, QWidget* 元);

}  // namespace entry_helpers
