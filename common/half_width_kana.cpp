#include "common/half_width_kana.h"

#include "common/text_helpers.h"

namespace {

constexpr char16_t 濁点 = u'\uFF9E', 半濁点 = u'\uFF9F';

// Full-width katakana U+30A1 (ァ) .. U+30F6 (ヶ) by position; 0 where the
// kana is written through its decomposition (the voiced ones).
constexpr char16_t 片仮名表[] = {
    u'ｧ', u'ｱ', u'ｨ', u'ｲ', u'ｩ', u'ｳ', u'ｪ', u'ｴ', u'ｫ', u'ｵ',  // ァ .. オ
    u'ｶ', 0,    u'ｷ', 0,    u'ｸ', 0,    u'ｹ', 0,    u'ｺ', 0,     // カ .. ゴ
    u'ｻ', 0,    u'ｼ', 0,    u'ｽ', 0,    u'ｾ', 0,    u'ｿ', 0,     // サ .. ゾ
    u'ﾀ', 0,    u'ﾁ', 0,    u'ｯ', u'ﾂ', 0,    u'ﾃ', 0,    u'ﾄ', 0,  // タ .. ド
    u'ﾅ', u'ﾆ', u'ﾇ', u'ﾈ', u'ﾉ',                                  // ナ .. ノ
    u'ﾊ', 0,    0,    u'ﾋ', 0,    0,    u'ﾌ', 0,    0,             // ハ .. プ
    u'ﾍ', 0,    0,    u'ﾎ', 0,    0,                               // ヘ .. ポ
    u'ﾏ', u'ﾐ', u'ﾑ', u'ﾒ', u'ﾓ',                                  // マ .. モ
    u'ｬ', u'ﾔ', u'ｭ', u'ﾕ', u'ｮ', u'ﾖ',                            // ャ .. ヨ
    u'ﾗ', u'ﾘ', u'ﾙ', u'ﾚ', u'ﾛ',                                  // ラ .. ロ
    u'ﾜ', u'ﾜ', u'ｲ', u'ｴ', u'ｦ', u'ﾝ', 0, u'ｶ', u'ｹ',             // ヮ .. ヶ
};
static_assert(sizeof(片仮名表) / sizeof(片仮名表[0]) == 0x30F6 - 0x30A1 + 1);

// The half-width form of one character without a mark of its own, or 0.
char16_t 単独変換(char16_t c) {
  if (c >= 0x3041 && c <= 0x3096) c = char16_t(c + 0x60);  // hiragana → katakana
  if (c >= 0x30A1 && c <= 0x30F6) return 片仮名表[c - 0x30A1];
  switch (c) {
    case u'ー': return u'ｰ';
    case u'・': return u'･';
    case u'。': return u'｡';
    case u'「': return u'｢';
    case u'」': return u'｣';
    case u'、': return u'､';
    case 0x3099:  // combining marks
    case 0x309B: return 濁点;
    case 0x309A:
    case 0x309C: return 半濁点;
  }
  return 0;
}

// Appends the half-width form of c; false when c has none.
bool 追加(QString& 結果, QChar c) {
  if (const char16_t h = 単独変換(c.unicode())) {
    結果 += QChar(h);
    return true;
  }
  // Voiced kana: base kana plus a combining mark, each converted. Only kana
  // are taken apart, so no other character changes form.
  const char16_t u = c.unicode();
  const bool 仮名 = (u >= 0x3041 && u <= 0x3096) || (u >= 0x30A1 && u <= 0x30FA);
  if (!仮名 || c.decompositionTag() != QChar::Canonical) return false;
  const QString 分解 = c.decomposition();
  if (分解.size() != 2) return false;
  const char16_t 基 = 単独変換(分解[0].unicode()), 印 = 単独変換(分解[1].unicode());
  if (!基 || !印) return false;
  結果 += QChar(基);
  結果 += QChar(印);
  return true;
}

bool 半角カナか(QChar c) { return c.unicode() >= 0xFF61 && c.unicode() <= 0xFF9F; }
bool 空白か(QChar c) { return c == u' ' || c == u'\u3000'; }

}  // namespace

QString FUN半角カナ変換(const QString& 文字列) {
  QString 結果;
  結果.reserve(文字列.size());
  for (QChar c : 文字列)
    if (!追加(結果, c)) 結果 += c;
  return 結果;
}

bool FUN仮名のみ(const QString& 文字列) {
  bool 仮名あり = false;
  QString 作業;
  for (QChar c : 文字列) {
    if (空白か(c)) continue;
    if (!半角カナか(c) && !追加(作業, c)) return false;
    仮名あり = true;
  }
  return 仮名あり;
}

QString FUN読み検索形(const QString& 文字列) { return FUN半角英数変換(FUN半角カナ変換(文字列)); }
