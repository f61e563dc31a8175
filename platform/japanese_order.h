#pragma once
// Japanese order of readings and names, as a Japanese dictionary has it:
// kana in gojūon order whatever their width or script, voiced and small
// kana and ー where a Japanese reader looks for them, kanji in JIS order.
// The one comparison of every 五十音順 list, in SQL and in memory.
#include <QByteArray>
#include <QByteArrayView>
#include <QStringView>
#include <Qt>

struct sqlite3;

namespace 日本語順 {

// The collation's name in SQL: "ORDER BY 顧客かな名 COLLATE ja".
inline constexpr char 照合名[] = "ja";
// The sort key in SQL: "ORDER BY ja_key(顧客かな名)" gives the same order,
// each row's key made once and the sort comparing bytes. A number or NULL
// stays as it is, so they sort before the texts as they do there.
inline constexpr char 鍵関数名[] = "ja_key";

// < 0, 0 or > 0. Half-width and full-width kana, hiragana and katakana of
// one reading compare equal; without case, so do a and A.
int 比較(QStringView a, QStringView b, Qt::CaseSensitivity 大小 = Qt::CaseSensitive);

inline bool 前か(QStringView a, QStringView b) { return 比較(a, b) < 0; }

// The text's sort key: two keys compare by their bytes as 比較 compares
// the texts. Made once per text where many comparisons follow.
QByteArray 鍵(QStringView s, Qt::CaseSensitivity 大小 = Qt::CaseSensitive);
QByteArray 鍵(QByteArrayView utf8, Qt::CaseSensitivity 大小 = Qt::CaseSensitive);

// The same key of a UTF-8 text (case sensitive) without a copy: valid to
// the thread's next key. Keys made once are kept, so a list read again
// finds its texts' keys.
QByteArrayView 鍵の控え(QByteArrayView utf8);

// Registers the collation and the key function on a handle.
void 登録(sqlite3* handle);

}  // namespace 日本語順
