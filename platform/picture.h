#pragma once
// Pictures from files: BMP, JPEG, PNG and the other formats Qt reads, and
// Windows metafiles (.WMF, placeable or not), which libwmf plays onto a
// raster. A file no reader takes gives a null image.
#include <QImage>
#include <QString>

namespace picture {

// Largest picture file read: a photograph or a scanned logo fits well.
constexpr qint64 最大バイト数 = 16 << 20;

// The file's picture; a null image when the file is missing or no reader
// takes it; file_read::読めない when something else than a regular file
// lies there, it is over the bound or it cannot be read.
QImage 読込み(const QString& パス);
// The same from bytes already read.
QImage 読込み(const QByteArray& データ);
// Whether the file holds a picture any reader takes (false for a file that
// cannot be read).
bool 利用可能(const QString& パス);

}  // namespace picture
