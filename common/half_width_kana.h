#pragma once
// Readings as the kana boxes store them: half-width katakana (JIS X 0201).
#include <QString>

// Hiragana and full-width katakana become half-width katakana; a voiced or
// semi-voiced kana becomes its base kana followed by the separate mark "ﾞ"
// or "ﾟ" ("が" → "ｶﾞ", "ヴ" → "ｳﾞ", "ぱ" → "ﾊﾟ"). The prolonged sound mark
// and the kana punctuation "。「」、・" become their half-width forms; kana
// without a half-width form take the nearest one ("ゎ" → "ﾜ", "ヰ" → "ｲ",
// "ヵ" → "ｶ"). Every other character, half-width katakana included, stays.
QString FUN半角カナ変換(const QString& 文字列);

// True when the text holds at least one kana and nothing but kana (in any
// of the forms above) and blanks: a reading, not a converted name.
bool FUN仮名のみ(const QString& 文字列);

// A typed reading as a search compares it with the stored ones: the kana as
// FUN半角カナ変換 gives them, full-width digits, letters and signs half-width
// as FUN半角英数変換 reads them. An input method types "りんご" or "リンゴ";
// the column holds "ﾘﾝｺﾞ".
QString FUN読み検索形(const QString& 文字列);
