#pragma once
// Where a flex grid's data cell lies on the table's viewport, so that tests
// press it as the user does (rows count from 1, as the grid's do).
#include <QTableView>
#include <QTest>

#include "platform/ui/grid.h"

namespace testsupport {

inline QPoint 升目位置(const FlexGrid* g, int row, int col) {
  QTableView* t = g->table();
  return t->visualRect(t->model()->index(row - 1, col)).center();
}

inline void 升目クリック(FlexGrid* g, int row, int col) {
  QTest::mouseClick(g->table()->viewport(), Qt::LeftButton, {}, 升目位置(g, row, col));
}

}  // namespace testsupport
