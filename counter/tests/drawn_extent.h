#pragma once
// What a job covers on its page, read back from the recorded calls.
#include <QFontMetricsF>
#include <algorithm>

#include "platform/printing.h"

namespace 描画範囲 {

// The cell of a text: its advance wide, one em high.
inline QRectF 文字枠(const printing::記録& k) {
  const QFont f = k.書式.フォント();
  return QRectF(k.位置, QSizeF(QFontMetricsF(f).horizontalAdvance(k.文字列), f.pixelSize()));
}

// The far corner (right, bottom) of everything in the last job, in twips
// from the printable area's top left, pens of 画素 twips a dot.
inline QPointF 端(const QList<printing::記録>& 一覧, double 画素 = 2.4) {
  qsizetype i = 一覧.size();
  while (i > 0 && 一覧[i - 1].種類 != printing::記録::文書開始) --i;
  QPointF e(0, 0);
  auto 含める = [&](QPointF p) { e = QPointF(std::max(e.x(), p.x()), std::max(e.y(), p.y())); };
  for (; i < 一覧.size(); ++i) {
    const printing::記録& k = 一覧[i];
    const QPointF o = k.書式.原点;
    switch (k.種類) {
      case printing::記録::文字: 含める(文字枠(k).bottomRight() - o); break;
      case printing::記録::線:
      case printing::記録::箱:
      case printing::記録::塗り箱: {
        const double h = std::max(1, k.書式.線幅) * 画素 / 2;
        含める(QPointF(std::max(k.位置.x(), k.終点.x()) + h, std::max(k.位置.y(), k.終点.y()) + h) - o);
        break;
      }
      case printing::記録::画像: 含める(k.終点 - o); break;
      default: break;
    }
  }
  return e;
}

}  // namespace 描画範囲
