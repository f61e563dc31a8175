#pragma once
// Small picture files for tests: a placeable Windows metafile drawing one
// filled rectangle, and BMP / JPEG files written through Qt.
#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QString>
#include <QtEndian>

namespace testsupport {

// A 1000 x 1000 unit metafile (1440 units to the inch) filled with one colour.
inline QByteArray 試験メタファイル(QRgb 色 = qRgb(255, 0, 0)) {
  QByteArray r;
  auto w16 = [&r](quint16 v) { r.append(char(v & 0xFF)).append(char(v >> 8)); };
  auto w32 = [&](quint32 v) {
    w16(quint16(v & 0xFFFF));
    w16(quint16(v >> 16));
  };
  // Placeable header; its checksum is the XOR of its first ten words.
  const quint16 頭[10] = {0xCDD7, 0x9AC6, 0, 0, 0, 1000, 1000, 1440, 0, 0};
  quint16 sum = 0;
  for (quint16 v : 頭) {
    w16(v);
    sum ^= v;
  }
  w16(sum);
  QByteArray 記録;
  auto rec = [&記録](quint16 fn, std::initializer_list<quint16> 引数) {
    const quint32 size = 3 + quint32(引数.size());
    auto a16 = [&記録](quint16 v) { 記録.append(char(v & 0xFF)).append(char(v >> 8)); };
    a16(quint16(size & 0xFFFF));
    a16(quint16(size >> 16));
    a16(fn);
    for (quint16 v : 引数) a16(v);
  };
  rec(0x020B, {0, 0});        // SetWindowOrg
  rec(0x020C, {1000, 1000});  // SetWindowExt
  const quint32 cr = quint32(qRed(色)) | quint32(qGreen(色)) << 8 | quint32(qBlue(色)) << 16;
  rec(0x02FC, {0, quint16(cr & 0xFFFF), quint16(cr >> 16), 0});  // CreateBrushIndirect, solid
  rec(0x012D, {0});                                               // SelectObject
  rec(0x041B, {1000, 1000, 0, 0});                                // Rectangle
  rec(0x0000, {});                                                // EOF
  const quint32 words = quint32(9 + 記録.size() / 2);
  w16(1);
  w16(9);
  w16(0x0300);
  w32(words);
  w16(1);
  w32(7);
  w16(0);
  r.append(記録);
  return r;
}

inline bool 書出し(const QString& パス, const QByteArray& d) {
  QFile f(パス);
  return f.open(QIODevice::WriteOnly) && f.write(d) == d.size();
}

// A plain picture of one colour through Qt ("BMP", "JPG", "PNG").
inline bool 試験画像(const QString& パス, const char* 形式, QRgb 色 = qRgb(0, 0, 255), QSize 大きさ = {40, 20}) {
  QImage img(大きさ, QImage::Format_RGB32);
  img.fill(色);
  return img.save(パス, 形式);
}

}  // namespace testsupport
