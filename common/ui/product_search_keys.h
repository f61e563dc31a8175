#pragma once
// The function keys of the product search box: F1 to F7 put the mark of a
// column into the box (common/product_search.h reads it) and set the input
// method to suit that column.
#include <cstdint>

class QWidget;

// The key code a key-down handler passes: F1 = 112 ... F12 = 123 as the
// classic key codes number them; 0 for any other Qt key.
int16_t 機能キーコード(int qtキー);

// Called from the key-down event of the search box (a QLineEdit or an
// editable QComboBox). F3 "$", F5 "^", F6 "\", F7 "?" switch the input
// method off (入力モード::直接: the keys arrive as typed); F1 "!", F2 "#" and
// F4 "&" leave it open for a name, remarks or a kana name.
// The box then holds the mark alone with the caret after it. For any other
// key the caret only goes to the end of the text. The key is not consumed:
// the box handles it as usual afterwards.
void 検索記号設定(QWidget* 検索欄, int16_t& キーコード);
