#pragma once
// What the input method may do in an entry box. Qt can neither switch an
// input method off nor put it into hiragana or half-width katakana: a box
// only says whether it takes composed text (the ImEnabled query the
// platform asks when the box gets the focus), and takes what arrives.
//  - オフ (codes, amounts, quantities, dates, telephone and postal numbers):
//    the box answers the query with false, so keys arrive as plain Latin;
//    clearing WA_InputMethodEnabled alone does not stop a QLineEdit, which
//    answers true regardless. Full-width digits, letters and signs that still
//    reach it (pasted, or composed by an input method that asks nothing) are
//    read as half-width (FUN半角英数変換), never as 0. Of a commit the box
//    keeps only digits, signs and Latin letters; kana or kanji (a conversion
//    left open in another box and committed late into this one) are dropped
//    with a beep and replace nothing.
//    What the program itself writes into such a box is read the same way, so
//    only boxes that never show a name are set so.
//  - 直接 (a product box that takes a scanned barcode, a search box that
//    also shows the found product's name): no input method, as オフ, but
//    the text is kept as it comes; a commit, as in オフ, keeps its digits,
//    signs and Latin letters only, in the width they came.
//  - 日本語 (names, addresses, memos): the input method composes as the user
//    has it set.
//  - 半角カナ (readings and kana searches): the input method composes, and
//    the hiragana and full-width katakana it commits are kept as the
//    half-width katakana the books store, digits and blanks half-width.
//    Romaji typed as keys, where no input method composes, is read as kana
//    while typing, as the input method's half-width katakana mode would
//    give it; letters that may still make a kana stay letters until they do.
//    Any other key, a click or leaving the box ends the typing there: a
//    pending "n" is "ﾝ", letters that made no kana are dropped with a beep.
//    Backspace takes a voiced kana with its mark; a paste is read the same
//    way, romaji as kana, kanji left out.
class QWidget;

enum class 入力モード { オフ, 直接, 日本語, 半角カナ };

// Sets the mode of a QLineEdit or an editable QComboBox (its text part with
// it); takes effect at once when the box has the focus. The first call gives
// the box its filter and text conversion; later calls only switch them.
void 入力モード設定(QWidget* 欄, 入力モード モード);

// The box's mode; 日本語 for a box never set.
入力モード 入力モード取得(const QWidget* 欄);
