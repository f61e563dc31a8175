#include "platform/picture.h"

#include <QFile>
#include <cstdio>

#include "platform/file_read.h"

#include <libwmf/api.h>
#include <libwmf/gd.h>

namespace picture {

namespace {

// Largest raster a metafile is played onto, pixels a side.
constexpr unsigned int 最大辺 = 2400;

bool メタファイルらしい(const QByteArray& d) {
  if (d.size() < 18) return false;
  const auto b = [&](int i) { return uchar(d[i]); };
  // Placeable header key, or a standard header (type 1 or 2, header size 9 words).
  if (b(0) == 0xD7 && b(1) == 0xCD && b(2) == 0xC6 && b(3) == 0x9A) return true;
  return (b(0) == 1 || b(0) == 2) && b(1) == 0 && b(2) == 9 && b(3) == 0 && (b(4) == 0 && (b(5) == 1 || b(5) == 3));
}

// Plays the metafile through libwmf's gd layer, which writes a PNG; the
// PNG goes through a temporary file because that layer writes to a FILE*.
QImage メタファイル読込み(const QByteArray& d) {
  wmfAPI* api = nullptr;
  wmfAPI_Options opt{};
  opt.function = wmf_gd_function;
  const unsigned long flags = WMF_OPT_FUNCTION | WMF_OPT_IGNORE_NONFATAL;
  if (wmf_api_create(&api, flags, &opt) != wmf_E_None) {
    if (api) wmf_api_destroy(api);
    return {};
  }
  QImage 結果;
  FILE* f = nullptr;
  QByteArray 写し = d;  // libwmf reads from a mutable buffer
  do {
    if (wmf_mem_open(api, reinterpret_cast<unsigned char*>(写し.data()), long(写し.size())) != wmf_E_None) break;
    wmfD_Rect bbox{};
    if (wmf_scan(api, 0, &bbox) != wmf_E_None) break;
    unsigned int w = 0, h = 0;
    if (wmf_display_size(api, &w, &h, 96, 96) != wmf_E_None || w == 0 || h == 0) break;
    const unsigned int 辺 = std::max(w, h);
    if (辺 > 最大辺) {
      w = std::max(1u, unsigned(double(w) * 最大辺 / 辺));
      h = std::max(1u, unsigned(double(h) * 最大辺 / 辺));
    }
    f = std::tmpfile();
    if (!f) break;
    wmf_gd_t* dd = WMF_GD_GetData(api);
    if (!(dd->flags & WMF_GD_SUPPORTS_PNG)) break;
    dd->type = wmf_gd_png;
    dd->flags |= WMF_GD_OUTPUT_FILE;
    dd->file = f;
    dd->bbox = bbox;
    dd->width = w;
    dd->height = h;
    if (wmf_play(api, 0, &bbox) != wmf_E_None) break;
    wmf_mem_close(api);
    std::fflush(f);
    std::rewind(f);
    QByteArray png;
    char buf[8192];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) png.append(buf, qsizetype(n));
    結果 = QImage::fromData(png, "PNG");
  } while (false);
  wmf_api_destroy(api);
  if (f) std::fclose(f);
  return 結果;
}

}  // namespace

QImage 読込み(const QByteArray& データ) {
  if (データ.isEmpty()) return {};
  if (メタファイルらしい(データ)) return メタファイル読込み(データ);
  return QImage::fromData(データ);
}

QImage 読込み(const QString& パス) {
  if (パス.isEmpty()) return {};
  const std::optional<QByteArray> d = file_read::有れば読む(パス, 最大バイト数);
  return d ? 読込み(*d) : QImage();
}

bool 利用可能(const QString& パス) {
  try {
    return !読込み(パス).isNull();
  } catch (const file_read::読めない&) {
    return false;
  }
}

}  // namespace picture
