#pragma once
// Room between neighbours on a screen: the pixels between two controls'
// boxes, and between a caption's letters and the edge of its own control.
// The one set of rules for where a control's caption and mark stand, which
// the unit tests and the screens' fit table both measure by.
#include <QAbstractButton>
#include <QCheckBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QWidget>

namespace testsupport {

// A control's box in the coordinates of the window.
inline QRect 窓での枠(const QWidget* w) { return QRect(w->mapTo(w->window(), QPoint(0, 0)), w->size()); }

// The square of a check box or the circle of an option, in its own
// coordinates; an empty rectangle for another button.
inline QRect 印枠(const QAbstractButton* b) {
  const bool 四角 = qobject_cast<const QCheckBox*>(b) != nullptr;
  if (!四角 && !qobject_cast<const QRadioButton*>(b)) return {};
  QStyleOptionButton o;
  o.initFrom(b);
  o.text = b->text();
  return b->style()->subElementRect(四角 ? QStyle::SE_CheckBoxIndicator : QStyle::SE_RadioButtonIndicator, &o, b);
}

// What of a control a neighbour's caption may run into: an option's circle
// and a check box's square (their boxes show nothing left of the mark),
// any other control's whole box.
inline QRect 見える枠(const QWidget* w) {
  auto* b = qobject_cast<const QAbstractButton*>(w);
  const QRect 印 = b ? 印枠(b) : QRect();
  return 印.isNull() ? 窓での枠(w) : 印.translated(窓での枠(w).topLeft());
}

// Pixels between two boxes side by side or one above the other, whichever
// way they stand apart; negative where they overlap.
inline int 隙間(const QRect& a, const QRect& b) {
  const int 横 = std::max(b.left() - a.right() - 1, a.left() - b.right() - 1);
  const int 縦 = std::max(b.top() - a.bottom() - 1, a.top() - b.bottom() - 1);
  return std::max(横, 縦);
}
inline int 隙間(const QWidget* a, const QWidget* b) { return 隙間(窓での枠(a), 窓での枠(b)); }

// Where a control draws its caption, in its own coordinates, and the
// caption as written (with its '&'): a label inside its margin, a button's
// contents, a frame's title line a little in from each end; empty for a
// rich-text label and for a control without a caption.
inline QRect 文字の箱(const QWidget* c, QString* 文) {
  if (auto* l = qobject_cast<const QLabel*>(c)) {
    if (l->textFormat() == Qt::RichText || (l->textFormat() == Qt::AutoText && Qt::mightBeRichText(l->text())))
      return {};
    *文 = l->text();
    return l->contentsRect().adjusted(l->margin(), l->margin(), -l->margin(), -l->margin());
  }
  if (auto* b = qobject_cast<const QAbstractButton*>(c)) {
    *文 = b->text();
    QStyleOptionButton o;
    o.initFrom(b);
    o.text = b->text();
    o.icon = b->icon();
    o.iconSize = b->iconSize();
    QStyle::SubElement e = QStyle::SE_PushButtonContents;
    if (qobject_cast<const QCheckBox*>(b))
      e = QStyle::SE_CheckBoxContents;
    else if (qobject_cast<const QRadioButton*>(b))
      e = QStyle::SE_RadioButtonContents;
    else if (!qobject_cast<const QPushButton*>(b))
      return b->contentsRect();
    return b->style()->subElementRect(e, &o, b);
  }
  if (auto* g = qobject_cast<const QGroupBox*>(c)) {
    *文 = g->title();
    return g->rect().adjusted(6, 0, -6, 0);
  }
  return {};
}

// Where a caption's letters are laid out in that box, in the control's own
// coordinates, and the caption so laid out: a label's by its alignment, an
// option's and a check box's after their mark without outer blanks, a
// button's centred.
inline QRect 文字の場所(const QWidget* c, QString* 文 = nullptr) {
  QString t;
  const QRect 箱 = 文字の箱(c, &t);
  if (文) 文->clear();
  if (箱.isNull()) return {};
  t.remove('&');
  const QFontMetrics fm(c->font());
  QRect r;
  if (auto* l = qobject_cast<const QLabel*>(c)) {
    r = fm.boundingRect(箱, int(l->alignment()) | (l->wordWrap() ? Qt::TextWordWrap : 0), t);
  } else if (qobject_cast<const QCheckBox*>(c) || qobject_cast<const QRadioButton*>(c)) {
    t = t.trimmed();
    r = fm.boundingRect(箱, int(Qt::AlignLeft | Qt::AlignVCenter), t);
  } else {
    r = fm.boundingRect(箱, Qt::AlignCenter, t);
  }
  if (文) *文 = t;
  return r;
}

// The letters' own ink inside the box a one-line caption is laid out in:
// the glyphs' side bearings are a gap a reader sees.
inline QRect 墨(const QFontMetrics& fm, const QRect& 箱, const QString& 文) {
  if (文.contains(QChar(10)) || 箱.isEmpty() || 箱.height() > fm.height() * 3 / 2) return 箱;
  const QRect t = fm.tightBoundingRect(文);
  return QRect(箱.left() + t.left(), 箱.top() + fm.ascent() + t.top(), t.width(), t.height());
}

// The ink of a control's caption inside the control, in its own
// coordinates; empty where it has none.
inline QRect 文字の墨(const QWidget* c) {
  QString 文;
  const QRect 場所 = 文字の場所(c, &文);
  if (文.trimmed().isEmpty()) return {};
  return 墨(QFontMetrics(c->font()), 場所, 文).intersected(c->rect());
}

// Where a caption's letters stand, in the window's coordinates.
inline QRect 文字の枠(const QWidget* w) { return 文字の場所(w).translated(w->mapTo(w->window(), QPoint(0, 0))); }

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
