#pragma once
// How well text reads on its ground: the contrast ratio of two colours by
// their relative luminance (1:1 for the same colour, 21:1 for black on
// white); 4.5:1 is the least a caption needs to be read easily.
#include <QColor>
#include <QImage>
#include <QRect>
#include <QHash>
#include <algorithm>
#include <cmath>

namespace testsupport {

inline double 輝度(const QColor& c) {
  const auto 線形 = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
  return 0.2126 * 線形(c.redF()) + 0.7152 * 線形(c.greenF()) + 0.0722 * 線形(c.blueF());
}

inline double 対比(const QColor& a, const QColor& b) {
  const double x = 輝度(a), y = 輝度(b);
  return (std::max(x, y) + 0.05) / (std::min(x, y) + 0.05);
}

constexpr double 読める対比 = 4.5;

// The text drawn in a box of a picture: its ground is the colour most of the
// box's pixels have, its ink the pixel that stands out most from that ground
// (a stroke's full colour, not its smoothed edge). 比 is 0 where the box holds
// one colour only, so no text was drawn.
struct 文字色 {
  QColor 地, 字;
  double 比 = 0;
};

inline 文字色 文字の色(const QImage& 絵, const QRect& 箱) {
  const QRect r = 箱.intersected(絵.rect());
  QHash<QRgb, int> 数;
  for (int y = r.top(); y <= r.bottom(); ++y)
    for (int x = r.left(); x <= r.right(); ++x) ++数[絵.pixel(x, y) | 0xff000000u];
  文字色 色;
  if (数.size() < 2) return 色;
  int 最多 = -1;
  for (auto i = 数.cbegin(); i != 数.cend(); ++i)
    if (i.value() > 最多) 最多 = i.value(), 色.地 = QColor(i.key());
  for (auto i = 数.cbegin(); i != 数.cend(); ++i)
    if (const double c = 対比(色.地, QColor(i.key())); c > 色.比) 色.比 = c, 色.字 = QColor(i.key());
  return 色;
}

}  // namespace testsupport
