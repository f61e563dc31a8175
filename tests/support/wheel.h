#pragma once
// The mouse wheel turned 段 notches over pos of w (its centre when pos is
// null), down for a positive 段, delivered as the window system delivers it:
// a child that does not take the wheel passes it on to its parents.
#include <QApplication>
#include <QWheelEvent>
#include <QWidget>
#include <QtTest/qtestspontaneevent.h>

namespace testsupport {

inline void ホイール(QWidget* w, int 段, QPoint pos = {}) {
  const QPointF p = pos.isNull() ? QPointF(w->rect().center()) : QPointF(pos);
  QWheelEvent e(p, w->mapToGlobal(p), QPoint(), QPoint(0, -120 * 段), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                false);
  QSpontaneKeyEvent::setSpontaneous(&e);
  qApp->notify(w, &e);
}

}  // namespace testsupport
