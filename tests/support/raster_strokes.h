#pragma once
// The receipt printer's one-bit raster against the same drawing made
// without anti-aliasing: every stroke of that drawing must be in the
// raster, and the raster must carry no ink far from it. A dot off by one
// either way is the same stroke.
#include <QFontMetricsF>
#include <QImage>
#include <QList>
#include <QPainter>
#include <QPoint>

#include <cmath>

#include "platform/printing.h"

namespace testsupport {

// The image target drawing without anti-aliasing (text included): every
// dot fully in or out, as the receipt printer's raster has them.
class 無補間出力先 : public printing::プレビュー出力先 {
 public:
  using プレビュー出力先::プレビュー出力先;

 protected:
  QPainter& 描画器() override {
    QPainter& p = プレビュー出力先::描画器();
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing, false);
    return p;
  }
};

// Text drawn on 画像 as a one-bit printer would: at 位置 (twips of the
// cell's top left, 画素 twips a dot), every dot fully in or out.
inline void 無補間文字(QImage& 画像, QPointF 位置, const QString& 文字列, const printing::描画書式& 書式, double 画素) {
  QFont f = 書式.フォント();
  f.setStyleStrategy(QFont::NoAntialias);
  QPainter p(&画像);
  p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing, false);
  p.scale(1 / 画素, 1 / 画素);
  p.setFont(f);
  p.setPen(Qt::black);
  p.drawText(QPointF(位置.x(), 位置.y() + QFontMetricsF(f).ascent()), 文字列);
}

namespace detail {
inline bool 黒(const QImage& i, int x, int y) {
  if (x < 0 || y < 0 || x >= i.width() || y >= i.height()) return false;
  return qGray(i.pixel(x, y)) < 128;
}
inline bool 近くに黒(const QImage& i, int x, int y) {
  for (int dy = -1; dy <= 1; ++dy)
    for (int dx = -1; dx <= 1; ++dx)
      if (黒(i, x + dx, y + dy)) return true;
  return false;
}
}  // namespace detail

// Dots of 見本 with ink where 印字 has none within a dot: strokes lost.
inline QList<QPoint> 欠けた点(const QImage& 印字, const QImage& 見本) {
  QList<QPoint> r;
  for (int y = 0; y < 見本.height(); ++y)
    for (int x = 0; x < 見本.width(); ++x)
      if (detail::黒(見本, x, y) && !detail::近くに黒(印字, x, y)) r << QPoint(x, y);
  return r;
}

// Dots where the text's own shape (its outline drawn eight times finer,
// anti-aliased) covers a third of the dot or more and 印字 has no ink
// within a dot: a stroke of the character the printer lost, such as the
// flag of a "1" that then reads as "l". 位置 as for 無補間文字; the printer
// places a glyph on whole dots, a few dots along a line from where the
// outline puts it, so the shape is laid where it fits 印字 best, up to
// 寄せ dots across and one down or up.
inline QList<QPoint> 形の欠け(const QImage& 印字, QPointF 位置, const QString& 文字列, const printing::描画書式& 書式,
                             double 画素, int 寄せ = 0) {
  constexpr int 細 = 8;
  const QFont f = 書式.フォント();
  const QFontMetricsF m(f);
  const int x0 = int(std::floor(位置.x() / 画素)) - 2, y0 = int(std::floor(位置.y() / 画素)) - 2;
  const int w = int(std::ceil(m.horizontalAdvance(文字列) / 画素)) + 4, h = int(std::ceil(m.height() / 画素)) + 4;
  QImage 形(w * 細, h * 細, QImage::Format_Grayscale8);
  形.fill(255);
  {
    QPainter p(&形);
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    p.scale(double(細) / 画素, double(細) / 画素);
    p.translate(-x0 * 画素, -y0 * 画素);
    p.setFont(f);
    p.setPen(Qt::black);
    p.drawText(QPointF(位置.x(), 位置.y() + m.ascent()), 文字列);
  }
  QList<QPoint> 墨点;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      int 墨 = 0;
      for (int j = 0; j < 細; ++j) {
        const uchar* row = 形.constScanLine(y * 細 + j) + x * 細;
        for (int i = 0; i < 細; ++i) 墨 += 255 - row[i];
      }
      if (墨 * 3 >= 255 * 細 * 細) 墨点 << QPoint(x0 + x, y0 + y);
    }
  QList<QPoint> 最少;
  bool 初 = true;
  for (int dy = 寄せ ? -1 : 0; dy <= (寄せ ? 1 : 0); ++dy)
    for (int dx = -寄せ; dx <= 寄せ; ++dx) {
      QList<QPoint> r;
      for (const QPoint& q : std::as_const(墨点))
        if (!detail::近くに黒(印字, q.x() + dx, q.y() + dy)) r << q + QPoint(dx, dy);
      if (初 || r.size() < 最少.size()) 最少 = r;
      初 = false;
    }
  return 最少;
}

// Whether the ink of 印字 between the columns x0 and x1 (a "1" alone) has
// the flag of a "1": ink left of its stem (the leftmost column inked for
// most of the glyph's height) in its top third. An "l", or a "1" whose
// flag fell between the dots, has none.
inline bool 旗あり(const QImage& 印字, int x0, int x1) {
  int 上 = -1, 下 = -1;
  QList<int> 列(std::max(0, x1 - x0), 0);
  for (int y = 0; y < 印字.height(); ++y)
    for (int x = x0; x < x1; ++x)
      if (detail::黒(印字, x, y)) {
        ++列[x - x0];
        if (上 < 0) 上 = y;
        下 = y;
      }
  if (上 < 0) return false;
  const int 高さ = 下 - 上 + 1;
  int 幹 = -1;
  for (int c = 0; c < 列.size() && 幹 < 0; ++c)
    if (列[c] * 10 >= 高さ * 6) 幹 = c;
  if (幹 < 0) return false;
  for (int y = 上; y <= 上 + 高さ / 3; ++y)
    for (int x = x0; x < x0 + 幹; ++x)
      if (detail::黒(印字, x, y)) return true;
  return false;
}

// Dots of 印字 with ink where 見本 has none within a dot: ink added.
inline QList<QPoint> 余計な点(const QImage& 印字, const QImage& 見本) { return 欠けた点(見本, 印字); }

}  // namespace testsupport
