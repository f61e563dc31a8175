#pragma once
// The family names of the face a font is drawn in, as its file gives them
// (the name table's family records: "IPAPGothic", "IPA Pゴシック").
// QFontInfo::family() is fontconfig's name in the desktop's language, the
// Japanese one under ja_JP, so a face is known by any of its names, not by
// one spelling. A face that is not there gives the names of the one drawn
// in its place.
#include <QFont>
#include <QRawFont>
#include <QStringList>

namespace testsupport {

inline QStringList 字体の族名(const QFont& f) {
  const QByteArray t = QRawFont::fromFont(f).fontTable("name");
  const auto u16 = [&t](qsizetype at) {
    return at >= 0 && at + 2 <= t.size() ? quint16((uchar(t[at]) << 8) | uchar(t[at + 1])) : quint16(0);
  };
  QStringList names;
  const int count = u16(2), strings = u16(4);
  for (int i = 0; i < count; ++i) {
    const qsizetype r = 6 + 12 * qsizetype(i);
    const int platform = u16(r), nameId = u16(r + 6), length = u16(r + 8), offset = u16(r + 10);
    // the family, in the Unicode and Windows records (UTF-16, big-endian)
    if (nameId != 1 || (platform != 0 && platform != 3)) continue;
    QString s;
    for (int k = 0; k + 1 < length; k += 2) s += QChar(u16(strings + offset + k));
    if (!s.isEmpty() && !names.contains(s)) names << s;
  }
  return names;
}

}  // namespace testsupport
