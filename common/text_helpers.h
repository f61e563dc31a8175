#pragma once
// Small text operations of the entry screens: amounts typed with thousands
// separators, names with blanks, telephone and postal numbers with hyphens,
// readings in half-width katakana. A blank is U+0020 or U+3000.
#include <QString>
#include <cstdint>

// The text with every half-width "," removed (the full-width comma stays).
QString FUNコンマ除去(const QString& 文字列);

// The caller's text is trimmed and its commas removed in place; the number
// is read from the result as Val reads it ("12,345円" gives 12345, letters 0).
double FUNコンマ除去数値(QString& 文字列);

// Every half-width and full-width blank removed; the caller's variable gets
// the same text.
QString FUN空白除去(QString& 文字列);

// The trimmed text without "-"; two half-width blanks when nothing is left
// of it after trimming.
QString FUNハイフン除去(const QString& 文字列);

// 0 when every character is a half-width digit or "-" (the empty text too),
// 1 otherwise. Full-width digits do not pass: numbers are stored half-width.
int16_t FUN数字ハイフン点検(const QString& 文字列);

// 1 when the text is empty after trimming; 2 when a character is neither a
// half-width blank nor half-width katakana ("ｦ" to "ﾟ"); 0 otherwise.
int16_t FUN半角カナ点検(const QString& 文字列);

// The text without half-width blanks at either end (full-width blanks stay),
// as fixed names are padded with them.
QString 半角空白除去(const QString& 文字列);

// The first 幅 UTF-16 units of a text that goes into a column of that width,
// one fewer where the cut would split a surrogate pair (an emoji): the cut of
// every stored text, so no lone half of a character is stored.
QString 幅で切る(const QString& 文字列, qsizetype 幅);

// A typed text as a register stores it: without control characters (a
// pasted ESC would reach the receipt printer as a command), cut to 幅.
QString 保存文字(const QString& 文字列, qsizetype 幅);

// Typed text inside a LIKE pattern that ends in ESCAPE '\': "%", "_" and the
// escape character itself match only themselves.
QString LIKE文字(const QString& 文字列);
// The pattern for "begins with" a typed search text; a "%" in front, the
// search screens' own mark for "contains", stays a wildcard.
QString LIKE前方一致(const QString& 文字列);
// The longest typed search text a LIKE is built from; SQLite refuses a
// pattern beyond 50,000 bytes, and no name is near this.
inline constexpr int 検索文字上限 = 1000;

// The half-width forms of what a box for codes, numbers and dates may still
// receive in full width (pasted, or typed with an input method switched on
// by hand): the full-width ASCII forms U+FF01 to U+FF5E become ASCII (NFKC:
// "０３" → "03", "Ａ" → "A", "－" → "-"), the full-width blank a half-width
// one, the minus sign and the dashes "-", and the prolonged sound mark "ー"
// "-" where it stands next to a digit ("０３ー１２" → "03-12"; "ラーメン"
// keeps its mark). Every character maps to one, so a caret keeps its place;
// half-width katakana and everything else stay as they are.
QString FUN半角英数変換(const QString& 文字列);

// Whether a text is what a barcode scanner types: a run of 8 (EAN-8), 12
// (UPC-A) or 13 (EAN-13) digits, in either width, blanks around it aside.
bool 走査した番号か(const QString& 文字);
