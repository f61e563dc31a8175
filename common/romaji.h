#pragma once
// Romaji typed where no input method composes, read as the kana an input
// method's romaji table gives ("suzu" → "ｽｽﾞ", "kyo" → "ｷｮ", "kka" → "ｯｶ",
// "nn" and "n'" → "ﾝ", "-" → "ｰ"), in the half-width katakana the reading
// boxes store. Letters are read in either case: with no input method the
// program's Caps Lock gives capitals.
#include <QString>

struct ローマ字読み {
  QString かな;  // the kana read, with letters that make none left as typed
  QString 保留;  // the letters at the end that may still make a kana ("k", "ky", "n")
};

// Reads 綴り, made of letters, "'" and "-". With 確定 the text is finished
// (Enter, leaving the box): a pending "n" is "ﾝ", other pending letters stay
// letters in かな.
ローマ字読み ローマ字カナ変換(const QString& 綴り, bool 確定 = false);

// Whether a character is one that ローマ字カナ変換 reads.
bool ローマ字の文字か(QChar c);
