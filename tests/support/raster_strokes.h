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

// Dots of 印字 with ink where 見本 has none within a dot: ink added.
inline QList<QPoint> 余計な点(const QImage& 印字, const QImage& 見本) { return 欠けた点(見本, 印字); }

}  // namespace testsupport
