#pragma once
// Helpers the masters' screen tests share: typing into a box, clicking a
// list row, reading a list column, counting 1 .. n.
#include <QLineEdit>
#include <QList>
#include <QStringList>
#include <QStyle>
#include <QTableView>
#include <QtTest>

#include "platform/ui/grid.h"
#include "tests/support/grid_cells.h"

namespace masters_test {

// Focuses the box, puts t in and presses Enter unless told not to.
inline void 打つ(QLineEdit* e, const QString& t, bool 改行 = true) {
  e->setFocus();
  e->setText(t);
  if (改行) QTest::keyClick(e, Qt::Key_Return);
}

// A click on a list row (on its third column).
inline void 行クリック(FlexGrid* g, int row) { testsupport::升目クリック(g, row, 3); }

// Column c of the list's rows below the headings.
inline QStringList 列(FlexGrid* g, int c) {
  QStringList r;
  for (int i = 1; i < g->Rows(); ++i) r << g->TextMatrix(i, c);
  return r;
}

// Whether column c of the list is wide enough for text t in its font and
// its cells' margins.
inline bool 全部見える(FlexGrid* g, int c, const QString& t) {
  QTableView* v = g->table();
  const int 余白 = 2 * (v->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, v) + 1);
  return QFontMetrics(v->font()).horizontalAdvance(t) + 余白 <= v->columnWidth(c);
}

inline QList<int> 連番(int n) {
  QList<int> out;
  for (int i = 1; i <= n; ++i) out << i;
  return out;
}

}  // namespace masters_test
