#pragma once

// Whether a picture a screen shows stands in the window's picture pixel for
// pixel: drawn at the screen's device pixel ratio and not resampled, it is
// as sharp as the captions beside it.

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>
#include <cmath>

namespace testsupport {

// 元's pixels in 範囲 (device pixels of 元) against 絵's at 位置 (where 元's
// corner falls in 絵, in logical pixels, scaled by 絵's ratio), at a whole
// device pixel either way of it. Empty when one place matches every pixel;
// otherwise the count that differ at each place tried.
inline QString 画素の違い(const QImage& 絵, QPointF 位置, const QImage& 元, QRect 範囲) {
  const QImage a = 絵.convertToFormat(QImage::Format_RGB32), b = 元.convertToFormat(QImage::Format_RGB32);
  const double r = 絵.devicePixelRatio();
  範囲 &= b.rect();
  QString 違い;
  for (int dy = -1; dy <= 1; ++dy)
    for (int dx = -1; dx <= 1; ++dx) {
      const int x0 = int(std::floor(位置.x() * r)) + dx, y0 = int(std::floor(位置.y() * r)) + dy;
      if (!a.rect().contains(QRect(範囲.topLeft() + QPoint(x0, y0), 範囲.size()))) continue;
      int n = 0;
      for (int y = 範囲.top(); y <= 範囲.bottom(); ++y)
        for (int x = 範囲.left(); x <= 範囲.right(); ++x) n += a.pixel(x0 + x, y0 + y) != b.pixel(x, y);
      if (n == 0) return {};
      違い += QString(" %1,%2:%3").arg(dx).arg(dy).arg(n);
    }
  return 違い.isEmpty() ? QStringLiteral(" outside the picture") : 違い;
}

}  // namespace testsupport
