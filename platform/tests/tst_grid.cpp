/*
 * Checks FlexGrid through cells set one by one, lists filled from queries, and key and mouse
 * events sent to its inner widgets. The grid counts its heading as row 0 while the table's model
 * starts at the first data row, so a grid row r is model row r - 1 throughout. Sorting tests keep
 * the original row number in a column of its own and read it back as the resulting order. Tests of
 * the frozen columns share wideGrid, which shows the grid and scrolls it to the right end before
 * positions are compared.
 */
#include <QtTest>

#include <QApplication>
#include <QDialog>
#include <QPushButton>
#include <QHeaderView>
#include <QScrollBar>
#include <QTableView>

#include "platform/db.h"
#include "platform/screen.h"
#include "platform/ui/grid.h"
#include "tests/support/test_main.h"

namespace {

// Column 1 holds the keys, column 2 each row's original position, the fixed
// column 0 a mark that must travel with its row.
void put(FlexGrid& g, const QStringList& keys) {
  g.setCols(3);
  // One row more than there are keys, since row 0 is the heading.
  g.setRows(int(keys.size()) + 1);
  for (int i = 0; i < keys.size(); ++i) {
    g.setTextMatrix(i + 1, 0, QStringLiteral("r%1").arg(i));
    g.setTextMatrix(i + 1, 1, keys[i]);
    g.setTextMatrix(i + 1, 2, QString::number(i));
  }
}

// The number at place i is the original position of the data row now at grid row i + 1, the same
// form as the expected lists.
QList<int> order(const FlexGrid& g) {
  QList<int> out;
  for (int r = 1; r < g.Rows(); ++r) out << g.TextMatrix(r, 2).toInt();
  return out;
}

// The point is in the coordinates of the table's viewport, so mouse events for it must go there.
// The row must be 1 or more, as the heading is no row of the model.
QPoint centre(const FlexGrid& g, int row, int col) {
  return g.table()->visualRect(g.table()->model()->index(row - 1, col)).center();
}

// Uses the section's position in the viewport, so the result also holds when the table is scrolled
// sideways.
QPoint headingCentre(const FlexGrid& g, int col) {
  const QHeaderView* h = g.table()->horizontalHeader();
  return QPoint(h->sectionViewportPosition(col) + h->sectionSize(col) / 2, h->height() / 2);
}

// Twenty columns 900 twips wide, the first `fixed` of them fixed, every cell
// of row 2 in a colour of its own; shown and scrolled to the right end.
void wideGrid(FlexGrid& g, int fixed) {
  g.setCols(20);
  g.setRows(30);
  g.setFixedCols(fixed);
  for (int c = 0; c < 20; ++c) {
    // Twenty columns of 900 twips make 18000, which is 1200 pixels at 96 dpi, twice the width set
    // below; so there is something to scroll.
    g.setColWidth(c, 900);
    g.setTextMatrix(0, c, QStringLiteral("H%1").arg(c));
    // The green part is ten times the column number, 0 to 190, so a pixel's colour tells which
    // column was drawn there.
    g.setCellBackground(2, c, QColor(200, 10 * c, 100));
  }
  g.resize(600, 300);
  g.show();
  // A failing QVERIFY returns from this helper only, which is why the callers ask
  // currentTestFailed() before going on.
  QVERIFY(QTest::qWaitForWindowExposed(&g));
  QScrollBar* bar = g.table()->horizontalScrollBar();
  QVERIFY(bar->maximum() > 0);
  bar->setValue(bar->maximum());
}

// Where the cell (row, col) of the fixed columns' view lies on the grid.
QRect frozenCell(const FlexGrid& g, int row, int col) {
  // The rectangle is mapped from the frozen viewport to the grid, so it can be compared with a
  // picture grabbed from the grid.
  const QTableView* f = g.frozenTable();
  const QRect r = f->visualRect(f->model()->index(row - 1, col));
  return QRect(f->viewport()->mapTo(&g, r.topLeft()), r.size());
}

// Adds up the main table's widths, not the frozen view's, so that a frozen view of the wrong width
// is noticed.
int coveredWidth(const FlexGrid& g) {
  int w = 0;
  for (int c = 0; c < g.FixedCols(); ++c) w += g.table()->columnWidth(c);
  return w;
}

// Shared by the layout and the keyboard test. Zero means no frozen view at all, and seven is the
// most that setFixedCols accepts.
void fixedCounts() {
  QTest::addColumn<int>("fixed");
  QTest::newRow("none") << 0;
  QTest::newRow("five") << 5;
  QTest::newRow("seven") << 7;
}

}  // namespace

// Each test builds its own grid, so no cell, colour or selection passes from one test to the next.
class TestGrid : public QObject {
  Q_OBJECT
 private slots:
  void sort_data() {
    QTest::addColumn<int>("mode");
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QList<int>>("expected");
    // " 3" and "1,200" count as the numbers 3 and 1200, so ascending gives 2, 3, 9, 10, 1200, then
    // abc and Abc.
    const QStringList mixed{"10", "9", "abc", "2", "Abc", " 3", "1,200"};
    // Texts in Japanese order: a small letter before its capital.
    QTest::newRow("generic: numbers by value, before texts")
        << int(FlexGrid::GenericAscending) << mixed << QList<int>{3, 5, 1, 0, 6, 2, 4};
    QTest::newRow("generic descending: texts, then numbers from the greatest")
        << int(FlexGrid::GenericDescending) << mixed << QList<int>{4, 2, 6, 0, 1, 5, 3};
    // An empty cell is not taken as zero: it comes after the number 3, but before the text "a".
    QTest::newRow("generic: an empty cell is a text")
        << int(FlexGrid::GenericAscending) << QStringList{"", "3", "a"} << QList<int>{1, 0, 2};
    const QStringList ties{"5", "x", "5.0", "x"};
    QTest::newRow("generic stable") << int(FlexGrid::GenericAscending) << ties << QList<int>{0, 2, 1, 3};
    // Descending is not the ascending list turned round. Equal keys keep their first order, so the
    // result is 1, 3, 0, 2 and not 3, 1, 2, 0.
    QTest::newRow("generic descending stable") << int(FlexGrid::GenericDescending) << ties << QList<int>{1, 3, 0, 2};
    const QStringList cases{"b", "A", "a", "B"};
    // "A" and "a" are equal here and stay in the order 1, 2; respecting case below puts "a" first,
    // giving 2, 1.
    QTest::newRow("ignoring case, stable")
        << int(FlexGrid::StringNoCaseAscending) << cases << QList<int>{1, 2, 0, 3};
    QTest::newRow("ignoring case descending, stable")
        << int(FlexGrid::StringNoCaseDescending) << cases << QList<int>{0, 3, 1, 2};
    QTest::newRow("respecting case") << int(FlexGrid::StringAscending) << cases << QList<int>{2, 1, 0, 3};
    QTest::newRow("respecting case descending") << int(FlexGrid::StringDescending) << cases << QList<int>{3, 0, 1, 2};
    QTest::newRow("text order puts 10 before 9")
        << int(FlexGrid::StringAscending) << QStringList{"10", "9", "2"} << QList<int>{0, 2, 1};
    QTest::newRow("kana") << int(FlexGrid::StringNoCaseAscending) << QStringList{"ｻｲﾄｳ", "ｱｵｷ", "ｶﾄｳ"}
                          << QList<int>{1, 2, 0};
    // Gojūon order, which character codes do not give: ﾞ and ﾟ after every kana, kanji by radical.
    const QStringList 読み{"ｺﾊﾞﾔｼ", "ｺﾞﾄｳ", "ｺｲｹ", "ﾊﾞｯｸ", "ﾊﾟｿｺﾝ", "ﾊｯﾄ"};
    // Without their marks the readings after ｺ go on with ｲ, ﾄ, ﾊ, which gives rows 2, 1, 0; the
    // marks do not decide. Three modes must agree on this.
    for (int m : {FlexGrid::GenericAscending, FlexGrid::StringNoCaseAscending, FlexGrid::StringAscending})
      QTest::newRow(qPrintable(QStringLiteral("readings, sort %1").arg(m)))
          << m << 読み << QList<int>{2, 1, 0, 4, 3, 5};
    QTest::newRow("readings descending") << int(FlexGrid::GenericDescending) << 読み << QList<int>{5, 3, 4, 0, 1, 2};
    // The long vowel after ｺ is read as ｵ, so ｺｰﾋｰ follows ｺｳﾋｰ and precedes ｺｵﾘ, because ﾋ comes
    // before ﾘ.
    QTest::newRow("an empty text first, long vowels as their vowel")
        << int(FlexGrid::StringAscending) << QStringList{"ｺｵﾘ", "", "ｺｰﾋｰ", "ｺｳﾋｰ"} << QList<int>{1, 3, 2, 0};
    QTest::newRow("kanji names by reading")
        << int(FlexGrid::StringAscending) << QStringList{"鈴木", "伊藤", "小林", "阿部"} << QList<int>{3, 1, 2, 0};
  }
  void sort() {
    QFETCH(int, mode);
    QFETCH(QStringList, keys);
    QFETCH(QList<int>, expected);
    FlexGrid g;
    put(g, keys);
    g.Sort(FlexGrid::SortMode(mode), 1);
    QCOMPARE(order(g), expected);
    for (int r = 1; r < g.Rows(); ++r) {
      // The number in column 2 says where the row came from, so its key and its mark in the fixed
      // column can be compared with what put() wrote there.
      const int was = g.TextMatrix(r, 2).toInt();
      QCOMPARE(g.TextMatrix(r, 1), keys[was]);
      QCOMPARE(g.TextMatrix(r, 0), QStringLiteral("r%1").arg(was));
    }
  }

  void sortSelection_data() {
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("rowSel");
    QTest::addColumn<int>("col");
    QTest::addColumn<int>("colSel");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("order");
    // Keys: column 1 "3 1 x 2 10", column 2 "b a a c a"; column 3 the row's
    // original number.
    QTest::newRow("one cell sorts every row, numbers by value")
        << 2 << 2 << 1 << 1 << int(FlexGrid::GenericAscending) << "1 3 0 4 2";
    QTest::newRow("descending: the text first")
        << 4 << 4 << 1 << 1 << int(FlexGrid::GenericDescending) << "2 4 0 3 1";
    // Only 3, 1 and x are sorted, to 1, 3, x; rows 4 and 5 keep their places.
    QTest::newRow("rows of the selection only")
        << 1 << 3 << 1 << 1 << int(FlexGrid::GenericAscending) << "1 0 2 3 4";
    QTest::newRow("selection upwards") << 3 << 1 << 1 << 1 << int(FlexGrid::GenericAscending) << "1 0 2 3 4";
    // The three rows with "a" tie and keep their order 1, 2, 4; "b" and "c" follow.
    QTest::newRow("the selected column") << 5 << 5 << 2 << 2 << int(FlexGrid::GenericAscending) << "1 2 4 0 3";
    // The selection runs from column 2 back to column 1, yet the result is that of column 1, as in
    // the first row of this table.
    QTest::newRow("two columns: the left one decides")
        << 5 << 5 << 2 << 1 << int(FlexGrid::GenericAscending) << "1 3 0 4 2";
  }
  void sortSelection() {
    QFETCH(int, row);
    QFETCH(int, rowSel);
    QFETCH(int, col);
    QFETCH(int, colSel);
    QFETCH(int, mode);
    QFETCH(QString, order);
    FlexGrid g;
    g.setCols(4);
    g.setRows(6);
    const QStringList a{"3", "1", "x", "2", "10"}, b{"b", "a", "a", "c", "a"};
    for (int i = 0; i < 5; ++i) {
      g.setTextMatrix(i + 1, 1, a[i]);
      g.setTextMatrix(i + 1, 2, b[i]);
      g.setTextMatrix(i + 1, 3, QString::number(i));
    }
    g.setTextMatrix(0, 1, "heading");
    g.setCurrent(row, col);
    QCOMPARE(g.RowSel(), row);  // moving the current cell collapses the selection
    // The ends of the selection must be set after the current cell, since setCurrent would undo
    // them. Rows and columns may run backwards, as 3 to 1.
    g.setRowSel(rowSel);
    g.setColSel(colSel);
    g.SortSelection(FlexGrid::SortMode(mode));
    QStringList got;
    for (int r = 1; r < g.Rows(); ++r) got << g.TextMatrix(r, 3);
    QCOMPARE(got.join(' '), order);
    QCOMPARE(g.TextMatrix(0, 1), QStringLiteral("heading"));
  }

  void upToSevenFixedColumns() {
    FlexGrid g;
    g.setCols(9);
    g.setRows(3);
    // Colours are numbers with red in the lowest byte: 0xC0FFFF is red 255, green 255, blue 192.
    g.setCellBackColor(1, 3, 0xC0FFFF);  // coloured by the screen
    g.setCurrent(1, 2);
    // Nine is cut down to seven, so columns 0 to 6 are fixed and column 7 is the first free one,
    // where the current cell moves from column 2.
    g.setFixedCols(9);
    QCOMPARE(g.FixedCols(), 7);
    QCOMPARE(g.Col(), 7);  // the current cell leaves the fixed columns
    // A cell nobody coloured takes the look of a fixed one as long as its column is fixed; a
    // colour set by the screen outlasts both changes.
    QVERIFY(g.CellBackColor(2, 5) != 0xFFFFFF);
    QCOMPARE(g.CellBackColor(1, 3), 0xC0FFFF);
    QTest::keyClick(g.table(), Qt::Key_Left);
    QCOMPARE(g.Col(), 7);  // the keyboard does not enter them
    g.setFixedCols(0);
    QCOMPARE(g.CellBackColor(2, 5), 0xFFFFFF);
    QCOMPARE(g.CellBackColor(1, 3), 0xC0FFFF);
  }

  // A column keeps one alignment while free and another while fixed; the
  // fixed one is left unless set, and the frozen view draws it too.
  void alignmentFreeAndFixed() {
    FlexGrid g;
    g.setCols(4);
    g.setRows(3);
    g.setColAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
    g.setColAlignmentFixed(3, Qt::AlignRight | Qt::AlignVCenter);
    // Keeps only the horizontal part, so the vertical flag stored beside it does not disturb the
    // comparison.
    auto 寄せ = [](const QAbstractItemModel* m, int c) {
      return m->index(0, c).data(Qt::TextAlignmentRole).toInt() & Qt::AlignHorizontal_Mask;
    };
    const QAbstractItemModel* m = g.table()->model();
    QCOMPARE(寄せ(m, 2), int(Qt::AlignRight));
    QCOMPARE(寄せ(m, 3), int(Qt::AlignLeft));
    // All four columns become fixed, so the free setting of column 2 no longer counts and the
    // fixed setting of column 3 comes into use.
    g.setFixedCols(4);
    QCOMPARE(寄せ(m, 2), int(Qt::AlignLeft));
    QCOMPARE(寄せ(m, 3), int(Qt::AlignRight));
    QCOMPARE(寄せ(g.frozenTable()->model(), 3), int(Qt::AlignRight));
  }

  void sortByColumnsMovesWholeRows() {
    FlexGrid g;
    g.setCols(4);
    g.setRows(4);
    const QStringList a{"x", "y", "x"}, b{"2", "1", "1"};
    for (int i = 0; i < 3; ++i) {
      g.setTextMatrix(i + 1, 1, a[i]);
      g.setTextMatrix(i + 1, 2, b[i]);
      g.setTextMatrix(i + 1, 3, QString::number(i));
    }
    g.setCellBackColor(1, 3, 255);  // row 0 is painted red
    g.setCurrent(2, 2);
    // Sorts by column 1 and then column 2: x1, x2, y1, which are the original rows 2, 0, 1.
    g.Sort(FlexGrid::StringAscending, 1, 2);
    QCOMPARE(g.TextMatrix(1, 3), "2");
    QCOMPARE(g.TextMatrix(2, 3), "0");
    QCOMPARE(g.TextMatrix(3, 3), "1");
    // The painted row moved from grid row 1 to row 2 and took its colour along; the place it left
    // is white again.
    QCOMPARE(g.CellBackColor(2, 3), 255);
    QCOMPARE(g.CellBackColor(1, 3), 0xFFFFFF);
    // The current cell stays at its position and does not follow the row it stood on.
    QCOMPARE(g.Row(), 2);
    QCOMPARE(g.Col(), 2);
  }

  void reorderRowsMovesWholeRows() {
    FlexGrid g;
    put(g, {"a", "b", "c"});
    g.setCellBackColor(1, 2, 255);  // row 0 is painted red
    g.setCurrent(2, 1);
    // Entry i names the old data row, counted from 0, that goes to place i: {2, 0, 1} gives c, a,
    // b.
    g.reorderRows({2, 0, 1});
    QCOMPARE(order(g), QList<int>({2, 0, 1}));
    QCOMPARE(g.TextMatrix(2, 0), "r0");
    QCOMPARE(g.CellBackColor(2, 2), 255);
    QCOMPARE(g.CellBackColor(1, 2), 0xFFFFFF);
    QCOMPARE(g.Row(), 2);
    // Each row once, or nothing moves.
    for (const std::vector<int>& bad : {std::vector<int>{0, 1}, {0, 1, 1}, {0, 1, 3}})
      QVERIFY_THROWS_EXCEPTION(std::invalid_argument, g.reorderRows(bad));
    QCOMPARE(order(g), QList<int>({2, 0, 1}));
  }

  void fillFromQuery() {
    db::Connection c;
    c.create(QStringLiteral(":memory:"));
    // The REAL column stores 1200 as a double, and 0.1 + 0.2 is not exactly 0.3; both must still
    // be shown in their short form.
    db::execScript(c, QStringLiteral("CREATE TABLE t (code TEXT, name TEXT, price REAL);"
                                     "INSERT INTO t VALUES ('0001', 'ｱ', 1200);"
                                     "INSERT INTO t VALUES ('0002', NULL, 0.1 + 0.2);"));
    FlexGrid g;
    // Size and colour are set to something else first, to show that fill replaces them: heading
    // plus two rows, fixed column plus three.
    g.setCols(5);
    g.setRows(9);
    g.setCellBackColor(1, 1, 255);
    {
      db::Query q(c, QStringLiteral("SELECT code, name, price FROM t ORDER BY code"));
      // Only one heading is given, so the other columns take their names from the query.
      QCOMPARE(g.fill(q, {QStringLiteral("ｺｰﾄﾞ")}), 2);
    }
    QCOMPARE(g.Rows(), 3);
    QCOMPARE(g.Cols(), 4);
    QCOMPARE(g.TextMatrix(0, 0), QString());
    QCOMPARE(g.TextMatrix(0, 1), QStringLiteral("ｺｰﾄﾞ"));
    QCOMPARE(g.TextMatrix(0, 2), QStringLiteral("name"));
    QCOMPARE(g.TextMatrix(0, 3), QStringLiteral("price"));
    QCOMPARE(g.TextMatrix(1, 3), QStringLiteral("1200"));
    QCOMPARE(g.TextMatrix(2, 2), QString());
    QCOMPARE(g.TextMatrix(2, 3), QStringLiteral("0.3"));
    QCOMPARE(g.CellBackColor(1, 1), 0xFFFFFF);  // colours start afresh
    QCOMPARE(g.Row(), 1);
    QCOMPARE(g.Col(), 1);

    {
      db::Query q(c, QStringLiteral("SELECT code, name, price FROM t WHERE code = ?"), {QStringLiteral("9999")});
      // With no row found the grid keeps one blank row under the heading, so row 1 can still be
      // the current one.
      QCOMPARE(g.fill(q), 0);
    }
    QCOMPARE(g.Rows(), 2);
    QCOMPARE(g.Cols(), 4);
    for (int col = 0; col < 4; ++col) QCOMPARE(g.TextMatrix(1, col), QString());
    QCOMPARE(g.TextMatrix(0, 1), QStringLiteral("code"));
    QCOMPARE(g.Row(), 1);

    {
      db::Query q(c, QStringLiteral("SELECT code FROM t WHERE 0"));
      // False as the third argument leaves out that blank row; only the heading remains, and the
      // current row is 0.
      QCOMPARE(g.fill(q, {}, false), 0);
    }
    QCOMPARE(g.Rows(), 1);
    QCOMPARE(g.Cols(), 2);
    QCOMPARE(g.Row(), 0);
  }

  // A fill with an order key shows its rows in the keys' order, ties in
  // the order read, every column with its row; repeated texts of a column
  // (shared as they are read) stay each row's own. Cells set while the grid
  // does not redraw reach the view when it redraws.
  // Columns past the shown ones serve the key alone.
  void fillShowsTheFirstColumnsKeyedByTheRest() {
    db::Connection c;
    c.create(QStringLiteral(":memory:"));
    db::execScript(c, QStringLiteral("CREATE TABLE t (name TEXT, k INTEGER);"
                                     "INSERT INTO t VALUES ('ｳ', 3), ('ｱ', 1), ('ｲ', 2);"));
    FlexGrid g;
    g.setFixedCols(1);
    db::Query q(c, QStringLiteral("SELECT name, k FROM t"));
    // The last argument shows one query column only. Column k is still read for the order key, so
    // the grid has two columns, the fixed one included.
    QCOMPARE(g.fill(q, {QStringLiteral("名")}, true, [](const db::Query& r) { return QByteArray::number(r.integer(1)); }, 1),
             3);
    QCOMPARE(g.Cols(), 2);
    QCOMPARE(g.TextMatrix(0, 1), QStringLiteral("名"));
    QStringList 行;
    for (int r = 1; r < g.Rows(); ++r) 行 << g.TextMatrix(r, 1);
    QCOMPARE(行, (QStringList{"ｱ", "ｲ", "ｳ"}));
  }

  void fillInTheOrderOfItsKeys() {
    db::Connection c;
    c.create(QStringLiteral(":memory:"));
    db::execScript(c, QStringLiteral("CREATE TABLE t (k TEXT, name TEXT, n INTEGER);"
                                     "INSERT INTO t VALUES ('b', '同じ', 1), ('a', 'ｱ', 2), ('b', '同じ', 3), "
                                     "('c', NULL, 4), ('a', '同じ', 5);"));
    FlexGrid g;
    g.setFixedCols(1);
    db::Query q(c, QStringLiteral("SELECT k, name, n FROM t"));
    // The rows come as b1, a2, b3, c4, a5. Ordered by key they are a2, a5, b1, b3, c4, with equal
    // keys in the order read.
    QCOMPARE(g.fill(q, {}, true, [](const db::Query& r) { return r.utf8(0).toByteArray(); }), 5);
    QStringList 行;
    for (int r = 1; r < g.Rows(); ++r) 行 << g.TextMatrix(r, 1) + g.TextMatrix(r, 2) + g.TextMatrix(r, 3);
    QCOMPARE(行, (QStringList{"aｱ2", "a同じ5", "b同じ1", "b同じ3", "c4"}));
    // Rows 3 and 4 got the same text from the query, and changing one must not change the other.
    g.setTextMatrix(3, 2, QStringLiteral("別"));
    QCOMPARE(g.TextMatrix(4, 2), QStringLiteral("同じ"));
    QAbstractItemModel* m = g.table()->model();
    QSignalSpy 変化(m, &QAbstractItemModel::dataChanged);
    g.setRedraw(false);
    for (int r = 1; r < g.Rows(); ++r) g.setTextMatrix(r, 0, QString::number(r));
    g.setCellBackColor(2, 1, 255);
    // No signal leaves the model while redrawing is off, though five texts and a colour were set;
    // turning it on again sends one signal for all of them.
    QCOMPARE(変化.count(), 0);
    g.setRedraw(true);
    QCOMPARE(変化.count(), 1);
    // Model row 4 is grid row 5, so its fixed cell holds "5".
    QCOMPARE(m->data(m->index(4, 0)).toString(), QStringLiteral("5"));
    QCOMPARE(g.CellBackColor(2, 1), 255);
  }

  // A refill that fails after some rows: the grid is left as one that found
  // nothing, drawing again, and the error reaches the caller; the next fill
  // works as ever.
  void fillThatFailsMidway() {
    db::Connection c;
    c.create(QStringLiteral(":memory:"));
    db::execScript(c, QStringLiteral("CREATE TABLE t (n INTEGER);"
                                     "INSERT INTO t VALUES (1), (2), (3);"));
    FlexGrid g;
    {
      db::Query q(c, QStringLiteral("SELECT n FROM t ORDER BY n"));
      QCOMPARE(g.fill(q), 3);
    }
    // The grid holds three rows before the failing fill, so any old row left behind afterwards
    // would be noticed.
    QCOMPARE(g.Rows(), 4);
    {
      // json() refuses the third row's text only when that row is stepped to.
      db::Query q(c, QStringLiteral("SELECT CASE WHEN n < 3 THEN n ELSE json('{' || n) END AS n FROM t"));
      QVERIFY_THROWS_EXCEPTION(db::DbError, g.fill(q));
    }
    // The two rows read before the error are gone too: heading and one blank row remain, as after
    // a query that found nothing.
    QCOMPARE(g.Rows(), 2);
    QCOMPARE(g.Cols(), 2);
    QCOMPARE(g.TextMatrix(0, 1), QStringLiteral("n"));
    QCOMPARE(g.TextMatrix(1, 1), QString());
    QVERIFY(g.Redraw());
    {
      db::Query q(c, QStringLiteral("SELECT n FROM t ORDER BY n"));
      QCOMPARE(g.fill(q), 3);
    }
    QCOMPARE(g.TextMatrix(3, 1), QStringLiteral("3"));
  }

  // A long filled list: the colours a screen sets stay with their rows
  // through sorts (of a part of the rows too), the table draws what the
  // grid answers, and rows and columns that go take their texts and colours
  // with them.
  void coloursOfALongFilledList() {
    db::Connection c;
    c.create(QStringLiteral(":memory:"));
    FlexGrid g;
    {
      // Gives i from 1 to 500 and a key from i modulo 7, so 499 has k002; the keys repeat, while
      // the numbers in column 1 do not.
      db::Query q(c, QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 500) "
                                    "SELECT i, printf('k%03d', i % 7) AS k FROM n"));
      QCOMPARE(g.fill(q), 500);
    }
    g.setColAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
    // The four colours are set before the sort on rows known by their number: 500, 250 and 3 move,
    // the heading does not.
    g.setCellBackColor(500, 1, 255);
    g.setCellForeColor(250, 2, 0xFF0000);
    g.setCellBackColor(3, 0, 0x00FF00);  // a fixed cell
    g.setCellBackColor(0, 2, 0xC0FFFF);  // a heading
    g.Sort(FlexGrid::GenericDescending, 1);  // row r holds 501 - r
    QCOMPARE(g.TextMatrix(1, 1), QStringLiteral("500"));
    QCOMPARE(g.TextMatrix(498, 1), QStringLiteral("3"));
    QCOMPARE(g.CellBackColor(1, 1), 255);
    // Number 250 now stands in row 501 - 250 = 251, and its text colour with it.
    QCOMPARE(g.CellForeColor(251, 2), 0xFF0000);
    QCOMPARE(g.CellBackColor(498, 0), 0x00FF00);
    QCOMPARE(g.CellBackColor(0, 2), 0xC0FFFF);
    QCOMPARE(g.CellBackColor(500, 1), 0xFFFFFF);
    QCOMPARE(g.CellForeColor(250, 2), 0);

    const QAbstractItemModel* m = g.table()->model();
    const QColor button = g.palette().color(QPalette::Button);
    QCOMPARE(m->index(0, 1).data().toString(), QStringLiteral("500"));
    // The model gives colours as brushes: 255 is pure red, and 0xFF0000, used for the text further
    // down, is blue.
    QCOMPARE(m->index(0, 1).data(Qt::BackgroundRole).value<QBrush>().color(), QColor(255, 0, 0));
    QCOMPARE(m->index(0, 1).data(Qt::TextAlignmentRole).toInt(), int(Qt::AlignRight | Qt::AlignVCenter));
    QCOMPARE(m->index(0, 2).data(Qt::TextAlignmentRole).toInt(), int(Qt::AlignLeft | Qt::AlignVCenter));
    QCOMPARE(m->index(250, 2).data(Qt::ForegroundRole).value<QBrush>().color(), QColor(0, 0, 255));
    QCOMPARE(m->index(497, 0).data(Qt::BackgroundRole).value<QBrush>().color(), QColor(0, 255, 0));
    // A fixed cell without a colour of its own is drawn in the palette's button colour.
    QCOMPARE(m->index(1, 0).data(Qt::BackgroundRole).value<QBrush>().color(), button);
    QCOMPARE(m->headerData(2, Qt::Horizontal).toString(), QStringLiteral("k"));
    QCOMPARE(m->headerData(2, Qt::Horizontal, Qt::BackgroundRole).value<QBrush>().color(), QColor(255, 255, 192));

    // Rows 2 to 4 hold 499, 498, 497, keyed k002, k001, k000.
    g.setCellBackColor(2, 2, 255);
    g.setCurrent(2, 2);
    g.setRowSel(4);
    // The selection lies in column 2, so rows 2 to 4 are ordered by k: 497, 498, 499. The red cell
    // goes from row 2 to row 4, and colours outside the selection stay.
    g.SortSelection(FlexGrid::StringAscending);
    QCOMPARE(g.TextMatrix(2, 1), QStringLiteral("497"));
    QCOMPARE(g.TextMatrix(4, 1), QStringLiteral("499"));
    QCOMPARE(g.CellBackColor(4, 2), 255);
    QCOMPARE(g.CellBackColor(2, 2), 0xFFFFFF);
    QCOMPARE(g.CellBackColor(1, 1), 255);
    QCOMPARE(g.CellForeColor(251, 2), 0xFF0000);

    // Rows 100 to 500 are dropped and then added again; they must come back blank and without
    // colour, while row 99 still holds 501 - 99 = 402.
    g.setRows(100);
    g.setRows(501);
    QCOMPARE(g.TextMatrix(498, 1), QString());
    QCOMPARE(g.cellBackground(498, 0), button);
    QCOMPARE(g.CellForeColor(251, 2), 0);
    QCOMPARE(g.TextMatrix(99, 1), QStringLiteral("402"));
    // The same for a column: its heading, texts and colours are gone when it returns, and column 1
    // is untouched.
    g.setCols(2);
    g.setCols(3);
    QCOMPARE(g.TextMatrix(0, 2), QString());
    QCOMPARE(g.cellBackground(0, 2), button);
    QCOMPARE(g.TextMatrix(4, 2), QString());
    QCOMPARE(g.CellBackColor(4, 2), 0xFFFFFF);
    QCOMPARE(g.CellBackColor(1, 1), 255);
  }

  // A filled cell becomes text when it is first read: cells never read
  // follow their rows through a reorder and a sort of another column, a
  // cell set before it was read keeps what was set, and rows that go and
  // come back are blank.
  void unreadCellsFollowTheirRows() {
    db::Connection c;
    c.create(QStringLiteral(":memory:"));
    FlexGrid g;
    {
      db::Query q(c, QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 300) "
                                    "SELECT i, '名' || i, i / 4.0, CASE WHEN i % 5 = 0 THEN NULL ELSE i * 7 END "
                                    "FROM n"));
      QCOMPARE(g.fill(q), 300);
    }
    // Reading through TextMatrix is what turns a filled cell into text, so this must not be called
    // before the rows have been moved.
    const auto 行 = [&](int r) {
      return g.TextMatrix(r, 1) + "|" + g.TextMatrix(r, 2) + "|" + g.TextMatrix(r, 3) + "|" + g.TextMatrix(r, 4);
    };
    // Builds the expected row from its number alone: 10 gives 10|名10|2.5| with an empty last part,
    // as multiples of five are NULL.
    const auto 元 = [](int i) {
      return QString::number(i) + "|名" + QString::number(i) + "|" + QString::number(i / 4.0, 'g', 15) + "|" +
             (i % 5 == 0 ? QString() : QString::number(i * 7));
    };
    // Set before anything was read from this cell; the value waiting from the query must not
    // overwrite it later.
    g.setTextMatrix(10, 2, QStringLiteral("変えた"));
    std::vector<int> order(300);
    // Turns the list round: data row 9, grid row 10, goes to place 290, which is grid row 291.
    for (int i = 0; i < 300; ++i) order[size_t(i)] = 299 - i;
    g.reorderRows(order);
    QCOMPARE(g.TextMatrix(291, 2), QStringLiteral("変えた"));
    // Sorting the numbers in column 1 restores the first order, so row r must again show number r
    // in cells not read until now.
    g.Sort(FlexGrid::GenericAscending, 1);
    for (int r = 1; r <= 300; ++r)
      if (r != 10) QCOMPARE(行(r), 元(r));
    QCOMPARE(g.TextMatrix(10, 2), QStringLiteral("変えた"));
    g.setRows(51);
    g.setRows(301);
    QCOMPARE(行(50), 元(50));
    // Four empty texts joined by three bars: a row that was cut off does not get its query values
    // back.
    QCOMPARE(行(51), QStringLiteral("|||"));
    QCOMPARE(行(300), QStringLiteral("|||"));
  }

  // Each stored type as the grid writes it: doubles with 15 digits, whole
  // ones without a point, integers and texts as they are; the cells whose
  // text is a number's digits give that number before their text is made.
  void fillWritesEachValue_data() {
    QTest::addColumn<QString>("expr");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("asNumber");
    QTest::newRow("whole double") << "1200.0" << "1200" << true;
    QTest::newRow("negative whole") << "-35.0" << "-35" << true;
    QTest::newRow("zero") << "0.0" << "0" << true;
    // Shown as plain 0, but not offered as a number, since its sign does not appear in the digits.
    QTest::newRow("negative zero") << "-0.0" << "0" << false;
    QTest::newRow("fraction") << "0.1 + 0.2" << "0.3" << false;
    QTest::newRow("many digits") << "2.0 / 3" << "0.666666666666667" << false;
    QTest::newRow("fifteen digits whole") << "123456789012345.0" << "123456789012345" << true;
    // With 15 significant digits, 1e15 needs a sixteenth and is written with an exponent; the
    // fifteen-digit number above is not.
    QTest::newRow("large") << "1e15" << "1e+15" << false;
    QTest::newRow("small") << "1e-7" << "1e-07" << false;
    QTest::newRow("integer") << "-27" << "-27" << true;
    // This is 2^53 + 1, which a double cannot hold exactly, so the cell gives no number and keeps
    // its digits as text.
    QTest::newRow("long integer") << "9007199254740993" << "9007199254740993" << false;
    // The number read is 12, but the text keeps its leading zeros.
    QTest::newRow("text") << "'0012'" << "0012" << true;
    QTest::newRow("negative text") << "'-3'" << "-3" << true;
    QTest::newRow("text of a fraction") << "'12.5'" << "12.5" << false;
    QTest::newRow("text of a minus") << "'-'" << "-" << false;
    QTest::newRow("text of sixteen digits") << "'1234567890123456'" << "1234567890123456" << false;
    QTest::newRow("null") << "NULL" << "" << false;
    QTest::newRow("blob") << "CAST('ab' AS BLOB)" << "ab" << false;
  }
  void fillWritesEachValue() {
    QFETCH(QString, expr);
    QFETCH(QString, text);
    QFETCH(bool, asNumber);
    db::Connection c;
    c.create(QStringLiteral(":memory:"));
    FlexGrid g;
    db::Query q(c, QStringLiteral("SELECT ") + expr);
    QCOMPARE(g.fill(q), 1);
    double v = 0;
    // Must come before TextMatrix: once the text has been made, numberAsRead answers false, as the
    // last check shows.
    QCOMPARE(g.numberAsRead(1, 1, v), asNumber);
    if (asNumber) QCOMPARE(v, text.toDouble());
    QCOMPARE(g.TextMatrix(1, 1), text);
    QVERIFY(!g.numberAsRead(1, 1, v));
  }

  // A filled list shows the cells, and sorts them by every column in every
  // mode, as the same texts set cell by cell: Japanese names, readings,
  // codes, numbers, NULLs and texts of digits.
  void filledCellsShowAndSortAsSetCells() {
    db::Connection c;
    c.create(QStringLiteral(":memory:"));
    // The third name case of i modulo 4 has no branch, so it is NULL, and joining a number to it
    // stays NULL. The last column mixes whole numbers with texts such as x5.
    const QString sql = QStringLiteral(
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 120) "
        "SELECT printf('%04d', i % 9), CASE i % 4 WHEN 0 THEN 'ｺｰﾋｰ' WHEN 1 THEN 'コウヒー' WHEN 2 THEN '珈琲' END "
        "|| (i % 13), i % 17 * 1.5, CASE WHEN i % 6 = 0 THEN NULL ELSE CAST(i % 11 - 5 AS TEXT) END, i * 37 % 101, "
        "CASE WHEN i % 5 = 0 THEN 'x' || i ELSE i % 23 END FROM n");
    // Fills a fresh grid whose cells have not been read; a failing QCOMPARE in here leaves only
    // the lambda.
    const auto 満たす = [&](FlexGrid& g) {
      g.setFixedCols(1);
      db::Query q(c, sql);
      QCOMPARE(g.fill(q), 120);
    };
    // Supplies the texts for the grids set by hand. Its cells are read in doing so, which is why
    // it is never the one that is sorted.
    FlexGrid 参照;
    満たす(参照);
    const auto 設定する = [&](FlexGrid& g) {
      g.setFixedCols(1);
      g.setCols(参照.Cols());
      g.setRows(参照.Rows());
      for (int r = 0; r < 参照.Rows(); ++r)
        for (int col = 1; col < 参照.Cols(); ++col) g.setTextMatrix(r, col, 参照.TextMatrix(r, col));
    };
    const auto 表 = [](const FlexGrid& g) {
      QStringList t;
      for (int r = 1; r < g.Rows(); ++r) {
        QStringList 行;
        for (int col = 1; col < g.Cols(); ++col) 行 << g.TextMatrix(r, col);
        t << 行.join(u'|');
      }
      return t;
    };
    for (const FlexGrid::SortMode mode :
         {FlexGrid::GenericAscending, FlexGrid::GenericDescending, FlexGrid::StringNoCaseAscending,
          FlexGrid::StringNoCaseDescending, FlexGrid::StringAscending, FlexGrid::StringDescending})
      for (int col = 1; col < 参照.Cols(); ++col) {
        // New grids for each mode and column, 36 pairs in all, so the filled one is sorted while
        // its cells are still unread.
        FlexGrid g, 設定;
        満たす(g);
        設定する(設定);
        g.Sort(mode, col);
        設定.Sort(mode, col);
        QCOMPARE(表(g), 表(設定));
      }
    FlexGrid g;
    満たす(g);
    // The unsorted list once more: reading the cells afresh gives the same texts as in the first
    // grid.
    QCOMPARE(表(g), 表(参照));
  }

  void currentCellColours() {
    // The lists' pattern: the cell left turns white, the cell entered red.
    FlexGrid g;
    g.setCols(4);
    g.setRows(4);
    QCOMPARE(g.CellBackColor(1, 1), 0xFFFFFF);
    QCOMPARE(g.CellForeColor(1, 1), 0);
    QVERIFY(g.CellBackColor(1, 0) != 0xFFFFFF);  // fixed column
    QStringList log;
    // Sent while Row() and Col() still give the old cell, so a handler can repaint the cell being
    // left by its own position.
    connect(&g, &FlexGrid::leaveCell, &g, [&](int r, int c) {
      QCOMPARE(g.Row(), r);  // still the cell being left
      QCOMPARE(g.Col(), c);
      g.setCellBackColor(r, c, 0xFFFFFF);
      log << QStringLiteral("leave %1,%2").arg(r).arg(c);
    });
    connect(&g, &FlexGrid::enterCell, &g, [&](int r, int c) {
      g.setCellBackColor(r, c, 255);
      log << QStringLiteral("enter %1,%2").arg(r).arg(c);
    });
    // Leaves cell 1,1, where a new grid starts, and enters 2,2; both handlers run before
    // setCurrent returns.
    g.setCurrent(2, 2);
    QCOMPARE(g.cellBackground(2, 2), QColor(255, 0, 0));
    g.show();
    g.setFocus();
    QSignalSpy keys(&g, &FlexGrid::keyDown);
    QTest::keyClick(g.table(), Qt::Key_Down);
    QCOMPARE(keys.size(), 1);
    QCOMPARE(keys[0][0].toInt(), int(Qt::Key_Down));
    QCOMPARE(g.Row(), 3);
    QTest::keyClick(g.table(), Qt::Key_Left);
    QTest::keyClick(g.table(), Qt::Key_Left);  // the fixed column is not entered
    QCOMPARE(g.Col(), 1);
    // The second Left at column 1 adds nothing here: when the current cell does not move, neither
    // signal is sent.
    QCOMPARE(log, (QStringList{"leave 1,1", "enter 2,2", "leave 2,2", "enter 3,2", "leave 3,2", "enter 3,1"}));
    QCOMPARE(g.CellBackColor(2, 2), 0xFFFFFF);
    QCOMPARE(g.CellBackColor(3, 2), 0xFFFFFF);
    QCOMPARE(g.CellBackColor(3, 1), 255);
    g.setCellBackground(1, 3, QColor(128, 255, 128));
    // Red plus 256 times green plus 65536 times blue, for 128, 255 and 128, makes 8454016.
    QCOMPARE(g.CellBackColor(1, 3), 128 + 256 * 255 + 65536 * 128);
  }

  void keysReachTheScreen() {
    // Enter and Esc belong to the screen; typing does not jump to a row.
    QDialog d;
    auto* g = new FlexGrid(&d);
    put(*g, {"a", "b"});
    auto* ok = new QPushButton(QStringLiteral("決定"), &d);
    ok->setDefault(true);
    QObject::connect(ok, &QPushButton::clicked, &d, &QDialog::accept);
    d.show();
    g->setFocus();
    // Row 2 begins with "b", so a table that searches by typed letters would move there; the
    // current row must stay 1.
    QTest::keyClick(g->table(), Qt::Key_B);
    QCOMPARE(g->Row(), 1);
    // The key goes to the table, and the dialog accepts only if Enter travels on to its default
    // button.
    QTest::keyClick(g->table(), Qt::Key_Return);
    QCOMPARE(d.result(), int(QDialog::Accepted));
    d.show();
    g->setFocus();
    QTest::keyClick(g->table(), Qt::Key_Escape);
    QCOMPARE(d.result(), int(QDialog::Rejected));
  }

  void mouseMapping() {
    FlexGrid g;
    g.setCols(4);
    g.setRows(3);
    for (int c = 0; c < 4; ++c) g.setColWidth(c, 1000);
    g.resize(600, 300);
    g.show();
    QVERIFY(QTest::qWaitForWindowExposed(&g));
    QSignalSpy down(&g, &FlexGrid::mouseDown);
    QSignalSpy clicks(&g, &FlexGrid::clicked);
    QSignalSpy doubles(&g, &FlexGrid::doubleClicked);
    // Cells and headings are drawn in two separate viewports, and a mouse event has to be sent to
    // the one it is meant for.
    QWidget* cells = g.table()->viewport();
    QWidget* heading = g.table()->horizontalHeader()->viewport();

    QTest::mouseClick(cells, Qt::LeftButton, {}, centre(g, 2, 3));
    QCOMPARE(g.MouseRow(), 2);
    QCOMPARE(g.MouseCol(), 3);
    QCOMPARE(g.Row(), 2);
    QCOMPARE(g.Col(), 3);
    QCOMPARE(clicks.size(), 1);

    // Arrives with button, row and column in mouseDown, although it does not select the cell.
    QTest::mousePress(cells, Qt::RightButton, {}, centre(g, 1, 2));
    QCOMPARE(down.last()[0].value<Qt::MouseButton>(), Qt::RightButton);
    QCOMPARE(down.last()[1].toInt(), 1);
    QCOMPARE(down.last()[2].toInt(), 2);
    QCOMPARE(g.Row(), 2);  // only the left button moves the current cell
    QCOMPARE(g.Col(), 3);
    QTest::mouseRelease(cells, Qt::RightButton, {}, centre(g, 1, 2));

    QTest::mouseClick(heading, Qt::LeftButton, {}, headingCentre(g, 2));
    QCOMPARE(g.MouseRow(), 0);
    QCOMPARE(g.MouseCol(), 2);
    QCOMPARE(down.last()[1].toInt(), 0);
    // A click on the heading is reported as row 0 and counted as a click, but the current cell
    // stays where it was.
    QCOMPARE(g.Row(), 2);
    QCOMPARE(clicks.size(), 2);

    QTest::mouseClick(cells, Qt::LeftButton, {}, centre(g, 1, 0));
    QCOMPARE(g.MouseCol(), 0);
    QCOMPARE(g.Row(), 1);
    QCOMPARE(g.Col(), 1);  // the fixed column enters the first free one

    // Three row heights under the last row lies outside every row: MouseRow is -1, the column is
    // still known, and the current cell stays.
    const QPoint below = centre(g, 2, 1) + QPoint(0, 3 * g.table()->rowHeight(1));
    QTest::mousePress(cells, Qt::LeftButton, {}, below);
    QCOMPARE(g.MouseRow(), -1);
    QCOMPARE(g.MouseCol(), 1);
    QCOMPARE(g.Row(), 1);
    QTest::mouseRelease(cells, Qt::LeftButton, {}, below);

    // A double click is a press and release, then the double click itself.
    QTest::mouseClick(cells, Qt::LeftButton, {}, centre(g, 2, 2));
    QTest::mouseDClick(cells, Qt::LeftButton, {}, centre(g, 2, 2));
    QCOMPARE(doubles.size(), 1);
    QCOMPARE(g.Row(), 2);
  }

  void fixedColumnsStayAtTheLeft_data() { fixedCounts(); }
  void fixedColumnsStayAtTheLeft() {
    QFETCH(int, fixed);
    FlexGrid g;
    wideGrid(g, fixed);
    if (QTest::currentTestFailed()) return;
    const QTableView* f = g.frozenTable();
    const QImage shot = g.grab().toImage();
    if (fixed == 0) {
      // Without fixed columns the frozen view is hidden, and the table scrolls its first column
      // away like any other.
      QVERIFY(f->isHidden());
      QVERIFY(g.table()->columnAt(2) > 0);  // column 0 scrolled away
      return;
    }
    QVERIFY(f->isVisible());
    QCOMPARE(f->width(), coveredWidth(g));
    for (int c = 0; c < fixed; ++c) {
      const QRect r = frozenCell(g, 2, c);
      // Although the table is at its right end, fixed column c lies c column widths from the left
      // edge of the cells; all columns are equally wide here.
      QCOMPARE(r.left(), g.table()->viewport()->mapTo(&g, QPoint()).x() + c * g.table()->columnWidth(0));
      QCOMPARE(shot.pixelColor(r.center()), QColor(200, 10 * c, 100));
    }
    // The heading of the fixed columns lines up with the table's.
    const QHeaderView* head = g.table()->horizontalHeader();
    QCOMPARE(f->horizontalHeader()->height(), head->height());
    QCOMPARE(f->horizontalHeader()->mapTo(&g, QPoint()), head->mapTo(&g, QPoint()));
    // The table's own heading is scrolled, so the frozen position is compared with the section's
    // place from the start of the heading, not with where it is drawn now.
    QCOMPARE(f->horizontalHeader()->sectionViewportPosition(fixed - 1), head->sectionPosition(fixed - 1));
    QCOMPARE(f->height(), head->height() + g.table()->viewport()->height());
    // The first free column in view starts beside them, not under them.
    QVERIFY(g.table()->columnAt(f->width() + 2) >= fixed);

    // Up and down they go with the table, either way.
    g.setTopRow(10);
    QCOMPARE(f->rowAt(0), g.table()->rowAt(0));
    // Scrolling the frozen view moves the table as well. The bar counts data rows from 0 and
    // TopRow counts the heading too, so 3 becomes 4.
    f->verticalScrollBar()->setValue(3);
    QCOMPARE(g.TopRow(), 4);

    // So do a larger font's heading and rows.
    QFont big = g.font();
    big.setPointSize(big.pointSize() * 2);
    // A larger font makes heading and rows taller in the table; the frozen view must take over
    // both heights, or its rows would drift away from theirs.
    g.setFont(big);
    QCOMPARE(f->horizontalHeader()->height(), head->height());
    QCOMPARE(f->height(), head->height() + g.table()->viewport()->height());
    QCOMPARE(f->rowHeight(3), g.table()->rowHeight(3));
    QCOMPARE(f->rowViewportPosition(12), g.table()->rowViewportPosition(12));

    // A fixed column's width follows; fixed columns of width 0 cover nothing.
    g.setColWidth(1, 1800);
    QCOMPARE(f->columnWidth(1), g.table()->columnWidth(1));
    QCOMPARE(f->width(), coveredWidth(g));
    // Fixed columns remain, but with no width between them, so the view is hidden until one of
    // them is widened again.
    for (int c = 0; c < fixed; ++c) g.setColWidth(c, 0);
    QVERIFY(f->isHidden());
    g.setColWidth(0, 900);
    QVERIFY(f->isVisible());
    g.setFixedCols(0);
    QVERIFY(f->isHidden());
  }

  void mouseOnFixedColumns_data() {
    QTest::addColumn<int>("fixed");
    QTest::newRow("one") << 1;
    QTest::newRow("seven") << 7;
  }
  void mouseOnFixedColumns() {
    QFETCH(int, fixed);
    FlexGrid g;
    wideGrid(g, fixed);
    if (QTest::currentTestFailed()) return;
    QSignalSpy down(&g, &FlexGrid::mouseDown);
    QSignalSpy clicks(&g, &FlexGrid::clicked);
    QTableView* f = g.frozenTable();
    const QPoint at = f->visualRect(f->model()->index(1, fixed - 1)).center();

    // A move without a button, sent straight to the frozen viewport: it updates MouseRow and
    // MouseCol without a press.
    QMouseEvent move(QEvent::MouseMove, at, f->viewport()->mapToGlobal(at), Qt::NoButton, Qt::NoButton, {});
    QApplication::sendEvent(f->viewport(), &move);
    QCOMPARE(g.MouseRow(), 2);
    QCOMPARE(g.MouseCol(), fixed - 1);
    // Two pixels from the left is column 0, so with seven fixed columns MouseCol must change from
    // 6 to 0.
    QTest::mousePress(f->viewport(), Qt::LeftButton, {}, QPoint(2, at.y()));
    QCOMPARE(down.size(), 1);
    QCOMPARE(down[0][1].toInt(), 2);
    QCOMPARE(down[0][2].toInt(), 0);
    QCOMPARE(g.MouseCol(), 0);
    QCOMPARE(g.Row(), 2);
    QCOMPARE(g.Col(), fixed);  // the first free column, brought into view beside them
    // The grid was scrolled to its right end, so the first free column had to be brought back; it
    // now begins exactly where the frozen view ends.
    QCOMPARE(g.table()->columnViewportPosition(fixed), f->width());
    // The keyboard focus goes to the main table and not to the frozen view that was clicked.
    QVERIFY(g.table()->hasFocus());
    QTest::mouseRelease(f->viewport(), Qt::LeftButton, {}, QPoint(2, at.y()));
    QCOMPARE(clicks.size(), 1);

    QWidget* heading = f->horizontalHeader()->viewport();
    QTest::mouseClick(heading, Qt::LeftButton, {}, QPoint(2, heading->height() / 2));
    QCOMPARE(g.MouseRow(), 0);
    QCOMPARE(g.MouseCol(), 0);
    QCOMPARE(down.last()[1].toInt(), 0);
    QCOMPARE(g.Row(), 2);
  }

  void keyboardKeepsTheCellBesideFixedColumns_data() { fixedCounts(); }
  void keyboardKeepsTheCellBesideFixedColumns() {
    QFETCH(int, fixed);
    FlexGrid g;
    wideGrid(g, fixed);
    if (QTest::currentTestFailed()) return;
    // wideGrid leaves the table at its right end; the walk starts from the left.
    g.table()->horizontalScrollBar()->setValue(0);
    g.setCurrent(1, fixed);
    g.setFocus();
    const QTableView* t = g.table();
    const int covered = fixed == 0 ? 0 : g.frozenTable()->width();
    // The current column must be fully visible: not under the frozen view on the left, nor cut off
    // by the viewport's right edge.
    auto beside = [&] {
      const int left = t->columnViewportPosition(g.Col());
      return left >= covered && left + t->columnWidth(g.Col()) <= t->viewport()->width();
    };
    for (int c = fixed + 1; c < 20; ++c) {
      QTest::keyClick(g.table(), Qt::Key_Right);
      QCOMPARE(g.Col(), c);
      QVERIFY2(beside(), qPrintable(QStringLiteral("column %1").arg(c)));
    }
    // On the way back each newly entered column comes in from the left, where being scrolled
    // merely into the viewport would leave it under the fixed columns.
    for (int c = 18; c >= fixed; --c) {
      QTest::keyClick(g.table(), Qt::Key_Left);
      QCOMPARE(g.Col(), c);
      QVERIFY2(beside(), qPrintable(QStringLiteral("column %1").arg(c)));
    }
    // One Left more at the first free column: the current cell does not enter the fixed ones.
    QTest::keyClick(g.table(), Qt::Key_Left);
    QCOMPARE(g.Col(), fixed);
  }

  void widthsAndShape() {
    FlexGrid g;
    g.setCols(3);
    g.setRows(3);
    g.setTextMatrix(2, 1, QStringLiteral("keep"));
    // A width of 0 hides the column, and ColWidth still answers 0.
    g.setColWidth(0, 0);
    g.setColWidth(2, 1440);
    QVERIFY(g.table()->isColumnHidden(0));
    QCOMPARE(g.ColWidth(0), 0.0);
    QCOMPARE(g.ColWidth(2), 1440.0);
    QCOMPARE(g.table()->columnWidth(2), screen::twipsToPixelsX(1440));
    g.setCols(2);
    g.setCols(3);
    QCOMPARE(g.ColWidth(2), 1440.0);  // a column that comes back keeps its width
    g.setRows(5);
    QCOMPARE(g.TextMatrix(2, 1), QStringLiteral("keep"));
    QCOMPARE(g.TextMatrix(4, 1), QString());
    // With five rows the valid numbers are 0 to 4. Row 0 can be read as the heading, but it cannot
    // be made current here.
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, g.TextMatrix(5, 0));
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, g.setCurrent(0, 1));
  }
};

TRELMONT_TEST_MAIN(TestGrid)
#include "tst_grid.moc"
