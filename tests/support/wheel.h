#pragma once
// The mouse wheel turned 段 notches over pos of w (its centre when pos is
// null), down for a positive 段, delivered as the window system delivers it:
// a child that does not take the wheel passes it on to its parents.
#include <QApplication>
#include <QScrollBar>
#include <QTest>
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

// The rows of a test of a list moved by the wheel and by pages: how it is
// moved (the wheel over the list, a click on the bar below its slider) and
// the move expected, in pages and wheel notches.
inline void 巻き方の表() {
  QTest::addColumn<QString>("how");
  QTest::addColumn<int>("pages");
  QTest::addColumn<int>("notches");
  QTest::newRow("wheel over the list") << QStringLiteral("wheel") << 0 << 2;
  QTest::newRow("page click in the bar") << QStringLiteral("click") << 1 << 0;
}

// Moves the list as a row of 巻き方の表 says; false for another way.
inline bool 巻く(const QString& how, QWidget* 上, QScrollBar* 棒, int notches) {
  if (how == QStringLiteral("wheel")) ホイール(上, notches);
  else if (how == QStringLiteral("click"))
    QTest::mouseClick(棒, Qt::LeftButton, {}, QPoint(棒->width() / 2, 棒->height() - 40));
  else
    return false;
  return true;
}

// Where the bar stands after that move from 0, a page being 頁 steps.
inline int 巻いた先(int pages, int notches, int 頁) { return pages * 頁 + notches * QApplication::wheelScrollLines(); }

}  // namespace testsupport
