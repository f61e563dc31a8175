#pragma once
// Texts that a printed page's rules run through, read back from the
// recorded calls.
#include <QLineF>
#include <QRectF>
#include <QRegularExpression>
#include <QStringList>
#include <algorithm>

#include "platform/printing.h"

namespace testsupport {

// The texts a rule runs through, on the page: each run of a text's ink
// between blanks, one line high, against every line and box edge drawn
// (the calls of one page).
inline QStringList 切られた文字(const printing::記録出力先& r) {
  QList<QLineF> 線々;
  for (const printing::記録& x : r.一覧) {
    const QPointF a = x.位置 - x.書式.原点, b = x.終点 - x.書式.原点;
    if (x.種類 == printing::記録::線) 線々 << QLineF(a, b);
    if (x.種類 == printing::記録::箱)
      線々 << QLineF(a.x(), a.y(), b.x(), a.y()) << QLineF(a.x(), b.y(), b.x(), b.y()) << QLineF(a.x(), a.y(), a.x(), b.y())
          << QLineF(b.x(), a.y(), b.x(), b.y());
  }
  QStringList out;
  // each run of characters between blanks (a rule may pass through a gap)
  static const QRegularExpression 字の塊(QStringLiteral("[^ ]+"));
  for (const printing::記録& t : r.文字一覧()) {
    for (auto it = 字の塊.globalMatch(t.文字列); it.hasNext();) {
      const QRegularExpressionMatch m = it.next();
      const QString 字 = m.captured();
      const double x = t.位置.x() - t.書式.原点.x() + printing::文字列幅(t.書式, t.文字列.left(m.capturedStart()));
      const QRectF 墨(x + 1, t.位置.y() - t.書式.原点.y() + 1, printing::文字列幅(t.書式, 字) - 2,
                      t.書式.フォントサイズ * 20 - 2);
      for (const QLineF& l : 線々) {
        const bool 縦 = qAbs(l.dx()) < 0.5, 横 = qAbs(l.dy()) < 0.5;
        const double lo = 縦 ? std::min(l.y1(), l.y2()) : std::min(l.x1(), l.x2());
        const double hi = 縦 ? std::max(l.y1(), l.y2()) : std::max(l.x1(), l.x2());
        if ((縦 && l.x1() > 墨.left() && l.x1() < 墨.right() && hi > 墨.top() && lo < 墨.bottom()) ||
            (横 && l.y1() > 墨.top() && l.y1() < 墨.bottom() && hi > 墨.left() && lo < 墨.right())) {
          out << QString("%1 at %2,%3 by %4,%5-%6,%7")
                     .arg(字)
                     .arg(墨.x())
                     .arg(墨.y())
                     .arg(l.x1())
                     .arg(l.y1())
                     .arg(l.x2())
                     .arg(l.y2());
          break;
        }
      }
    }
  }
  return out;
}

}  // namespace testsupport
