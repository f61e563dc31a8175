#pragma once
// Options stacked one above the other beside a neighbour: the first fault
// found, or the empty text. No circle runs out of its row or covers the one
// above, and no mark reaches the neighbour on the right.
#include <QLabel>
#include <QList>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>

namespace testsupport {

inline QString 丸印の重なり(const QList<QRadioButton*>& 段, const QWidget* 隣) {
  QList<QRect> 丸;
  for (QRadioButton* o : 段) {
    const QWidget* 枠 = o->parentWidget();
    QStyleOptionButton opt;
    opt.initFrom(o);
    opt.text = o->text();
    const QRect 印 = o->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &opt, o);
    const QRect 文字 = o->style()->subElementRect(QStyle::SE_RadioButtonContents, &opt, o);
    if (!o->rect().contains(印))
      return QStringLiteral("%1: a circle of %2 in a row of %3").arg(o->objectName()).arg(印.height()).arg(o->height());
    const QRect 枠内 = 印.translated(o->mapTo(枠, QPoint(0, 0)));
    for (const QRect& r : 丸)
      if (r.intersects(枠内)) return o->objectName() + QStringLiteral(" covers the circle above");
    丸 << 枠内;
    const int 右端 = o->mapTo(枠, 文字.topLeft()).x() + o->fontMetrics().horizontalAdvance(o->text());
    if (右端 > 隣->mapTo(枠, QPoint(0, 0)).x()) return o->objectName() + QStringLiteral(" reaches ") + 隣->objectName();
  }
  return {};
}

}  // namespace testsupport
