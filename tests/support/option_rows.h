#pragma once
// The marks of check boxes and options: a mark lies whole inside its control,
// and options stacked one above the other beside a neighbour keep clear of
// each other and of it.
#include <QList>

#include "tests/support/neighbour_gap.h"

namespace testsupport {

// The mark cut by the control's edges: what is wrong, or the empty text.
inline QString 印のはみ出し(const QAbstractButton* b, const QString& 名札) {
  const QRect 印 = 印枠(b);
  if (印.isNull() || b->rect().contains(印)) return {};
  return QStringLiteral("印:%1 %2x%3 in %4x%5").arg(名札).arg(印.width()).arg(印.height()).arg(b->width()).arg(b->height());
}

// The first fault of options stacked one above the other, or the empty text:
// a circle cut by its row, a circle covering the one above, a mark reaching
// the neighbour on the right.
inline QString 丸印の重なり(const QList<QRadioButton*>& 段, const QWidget* 隣) {
  QList<QRect> 丸;
  for (QRadioButton* o : 段) {
    if (const QString f = 印のはみ出し(o, o->objectName()); !f.isEmpty()) return f;
    const QWidget* 枠 = o->parentWidget();
    const QRect 枠内 = 印枠(o).translated(o->mapTo(枠, QPoint(0, 0)));
    for (const QRect& r : 丸)
      if (r.intersects(枠内)) return o->objectName() + QStringLiteral(" covers the circle above");
    丸 << 枠内;
    const int 右端 = o->mapTo(枠, 文字の場所(o).topRight()).x() + 1;
    if (右端 > 隣->mapTo(枠, QPoint(0, 0)).x()) return o->objectName() + QStringLiteral(" reaches ") + 隣->objectName();
  }
  return {};
}

}  // namespace testsupport
