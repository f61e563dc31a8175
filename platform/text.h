#pragma once
// Shift-JIS (code page 932) measures and conversion, shared by every width
// count and every fixed-record file.
#include <QByteArray>
#include <QString>
#include <QStringList>

namespace cp932 {

// The text with the characters Linux input methods type but CP932 lacks
// replaced by their CP932 counterparts (wave dash, minus, double bar, ...).
QString 正規化(const QString& s);

// Bytes of the text in CP932. A character CP932 cannot hold becomes the
// one-byte replacement "?".
QByteArray 符号化(const QString& s);

// The text without control characters (below U+0020, DEL and U+0080-U+009F):
// in a device's byte stream (a receipt printer, the customer display) they
// would be taken as its commands.
QString 制御文字除去(const QString& s);

// Text from CP932 bytes; stops at the first NUL.
QString 復号(const QByteArray& bytes);

// Byte length in CP932 (half-width 1, full-width 2, unmappable 1).
int バイト長(const QString& s);

// Byte length of each character (grapheme-safe for surrogate pairs): the
// value at index i belongs to the character starting at s[i]; 0 at the
// low half of a surrogate pair.
QList<int> 文字別バイト長(const QString& s);

}  // namespace cp932
