#pragma once

// Whether a box's four edges are drawn as the window shows it: at 125-200 %
// a one-pixel rule at a fractional device position can round away or be
// painted over by the neighbour that starts there.

#include <QImage>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <cmath>

namespace testsupport {

// The window as the screen shows it, in device pixels.
inline QImage 窓の絵(QWidget* w) { return w->window()->grab().toImage().convertToFormat(QImage::Format_RGB32); }

// The edges of w (left, top, right, bottom) that have no dark line along most
// of their length within a device pixel of where they fall, named for a
// message; empty when all four are whole. 絵 is 窓の絵 of w's window.
inline QStringList 欠けた辺(const QImage& 絵, QWidget* w, int 濃さ = 110) {
  const double r = 絵.devicePixelRatio();
  const QRect g(w->mapTo(w->window(), QPoint(0, 0)), w->size());
  // The device pixels the edge lines fall in.
  const int 左 = int(std::floor(g.left() * r)), 上 = int(std::floor(g.top() * r));
  const int 右 = int(std::ceil((g.right() + 1) * r)) - 1, 下 = int(std::ceil((g.bottom() + 1) * r)) - 1;
  auto 暗い = [&](int x, int y) {
    return x >= 0 && y >= 0 && x < 絵.width() && y < 絵.height() && qGray(絵.pixel(x, y)) < 濃さ;
  };
  // Share of the positions along the edge where the band across it has ink.
  auto 辺 = [&](bool 縦, int 位置, int 内向き) {
    const int 始 = 縦 ? 上 : 左, 終 = 縦 ? 下 : 右;
    const int 余 = std::max(2, (終 - 始) / 10);  // corners aside
    int 有 = 0, 全 = 0;
    for (int t = 始 + 余; t <= 終 - 余; ++t, ++全) {
      bool 墨 = false;
      for (int d = 0; d <= int(std::ceil(r)) && !墨; ++d) {
        const int u = 位置 + 内向き * d;
        墨 = 縦 ? 暗い(u, t) : 暗い(t, u);
      }
      有 += 墨;
    }
    return 全 == 0 || 有 * 10 >= 全 * 9;
  };
  QStringList 欠け;
  if (!辺(true, 左, 1)) 欠け << QStringLiteral("left");
  if (!辺(false, 上, 1)) 欠け << QStringLiteral("top");
  if (!辺(true, 右, -1)) 欠け << QStringLiteral("right");
  if (!辺(false, 下, -1)) 欠け << QStringLiteral("bottom");
  return 欠け;
}

}  // namespace testsupport
