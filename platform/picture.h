#pragma once
// Pictures from files: BMP, JPEG, PNG and the other formats Qt reads, and
// Windows metafiles (.WMF, placeable or not), which libwmf plays onto a
// raster. A file no reader takes gives a null image.
#include <QImage>
#include <QString>

namespace picture {

// The file's picture; a null image when no reader takes it.
QImage 読込み(const QString& パス);
// The same from bytes already read.
QImage 読込み(const QByteArray& データ);
// Whether the file holds a picture any reader takes.
bool 利用可能(const QString& パス);

}  // namespace picture
