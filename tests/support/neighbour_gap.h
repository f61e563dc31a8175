#pragma once
// Room between neighbours on a screen: the pixels between two controls'
// boxes, and between a caption's letters and the edge of its own control.
#include <QAbstractButton>
#include <QCheckBox>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QWidget>

namespace testsupport {

// A control's box in the coordinates of the window.
inline QRect 窓での枠(const QWidget* w) { return QRect(w->mapTo(w->window(), QPoint(0, 0)), w->size()); }

// What of a control a neighbour's caption may run into: an option's circle
// and a check box's square (their boxes show nothing left of the mark),
// any other control's whole box.
inline QRect 見える枠(const QWidget* w) {
  const bool 印付き = qobject_cast<const QRadioButton*>(w) || qobject_cast<const QCheckBox*>(w);
  if (!印付き) return 窓での枠(w);
  auto* b = static_cast<const QAbstractButton*>(w);
  QStyleOptionButton o;
  o.initFrom(b);
  o.text = b->text();
  const bool 丸 = qobject_cast<const QRadioButton*>(w) != nullptr;
  return w->style()
      ->subElementRect(丸 ? QStyle::SE_RadioButtonIndicator : QStyle::SE_CheckBoxIndicator, &o, w)
      .translated(窓での枠(w).topLeft());
}

// Pixels between two boxes side by side or one above the other, whichever
// way they stand apart; negative where they overlap.
inline int 隙間(const QRect& a, const QRect& b) {
  const int 横 = std::max(b.left() - a.right() - 1, a.left() - b.right() - 1);
  const int 縦 = std::max(b.top() - a.bottom() - 1, a.top() - b.bottom() - 1);
  return std::max(横, 縦);
}
inline int 隙間(const QWidget* a, const QWidget* b) { return 隙間(窓での枠(a), 窓での枠(b)); }

// Where a caption's letters stand, in the window's coordinates: an option's
// and a check box's after their mark, a button's centred in its box, a
// label's by its alignment.
inline QRect 文字の枠(const QWidget* w) {
  QString 文;
  if (auto* b = qobject_cast<const QAbstractButton*>(w)) 文 = b->text();
  if (auto* l = qobject_cast<const QLabel*>(w)) 文 = l->text();
  文.remove('&');
  const QFontMetrics fm(w->font());
  const QRect 枠 = w->rect();
  QRect r;
  if (qobject_cast<const QRadioButton*>(w) || qobject_cast<const QCheckBox*>(w)) {
    QStyleOptionButton o;
    o.initFrom(w);
    o.text = 文;
    const bool 丸 = qobject_cast<const QRadioButton*>(w) != nullptr;
    const QRect 内容 =
        w->style()->subElementRect(丸 ? QStyle::SE_RadioButtonContents : QStyle::SE_CheckBoxContents, &o, w);
    r = QRect(内容.left(), 内容.top(), fm.horizontalAdvance(文), 内容.height());
  } else if (auto* l = qobject_cast<const QLabel*>(w)) {
    r = fm.boundingRect(l->contentsRect(), int(l->alignment()), 文);
  } else {
    r = fm.boundingRect(枠, Qt::AlignCenter, 文);
  }
  return r.translated(w->mapTo(w->window(), QPoint(0, 0)));
}

// Pixels a push button's caption leaves on its narrower side before the
// bevel, which the style draws inside the box's edge.
inline int 文字の余白(const QPushButton* b) {
  QStyleOptionButton o;
  o.initFrom(b);
  const int 縁 = b->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &o, b);
  const QRect 文字 = 文字の枠(b);
  const QRect 枠 = 窓での枠(b);
  return std::min(文字.left() - 枠.left(), 枠.right() - 文字.right()) - 縁;
}

}  // namespace testsupport
