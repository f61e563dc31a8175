#pragma once
// The read-only flex grid of the lists and pickers: a table view over the
// grid's own model, which keeps the texts column by column and only the
// colours a screen has set, so that a long list costs little more than its
// texts; a filled list's values become texts as they are read or shown.
//
// Indexing is the flex grid's: row 0 is the heading (fixed, drawn as the
// table's header), data rows are 1 .. Rows() - 1; columns are 0 .. Cols() - 1,
// of which the first FixedCols() (0 to 7) are fixed: drawn like the heading,
// never entered by the keyboard, a click there enters the first free column.
// The fixed columns stay at the left while the free ones scroll sideways
// under them: a second view over the left of the table shows them, on the
// same model and selection, scrolled up and down with the table.
// A cell coloured by the screen keeps its colour when its column becomes
// fixed or free (column 0 alone takes the fixed look either way).
// Row() and Col() name the current cell, always a data row; any cell,
// heading included, is read and painted through the (row, col) accessors.
// Out-of-range indexes throw std::out_of_range.
//
// Colours come as VB colour longs (R + 256 G + 65536 B) or as QColor. A data
// cell starts white on black; a fixed cell in the button colour. Cells keep
// their colours when rows are sorted. The grid draws no selection of its own:
// the screens paint the current cell.
//
// Widths are in twips; a width of 0 hides the column.
#include <QByteArray>
#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <vector>

class QMouseEvent;
class QTableView;

namespace db {
class Query;
}

class FlexGrid : public QWidget {
  Q_OBJECT
 public:
  // The flex grid's sort settings (their values are the flex grid's).
  enum SortMode : int {
    GenericAscending = 1,   // numbers by value before texts, texts as text
    GenericDescending = 2,  // the reverse: texts, then numbers from the greatest
    StringNoCaseAscending = 5,
    StringNoCaseDescending = 6,
    StringAscending = 7,
    StringDescending = 8,
  };

  explicit FlexGrid(QWidget* parent = nullptr);
  ~FlexGrid() override;

  int Rows() const;
  void setRows(int rows);  // heading included, at least 1
  int Cols() const;
  void setCols(int cols);
  int FixedCols() const { return fixedCols_; }
  void setFixedCols(int cols);  // 0 to 7

  double ColWidth(int col) const;  // twips; 0 for a hidden column
  void setColWidth(int col, double twips);
  void setColAlignment(int col, Qt::Alignment alignment);  // data cells of the column
  // The column's data cells while it is fixed (left unless set).
  void setColAlignmentFixed(int col, Qt::Alignment alignment);

  // The current cell. Setting it (also to a fixed column) emits leaveCell
  // and enterCell as the user's moves do. Without data rows Row() is 0.
  int Row() const { return row_; }
  int Col() const { return col_; }
  void setRow(int row);
  void setCol(int col);
  void setCurrent(int row, int col);

  QString TextMatrix(int row, int col) const;
  void setTextMatrix(int row, int col, const QString& text);
  // A data cell that a fill read as a number, or as a text of up to 15
  // digits with or without a leading minus, and whose text is not made yet:
  // its value, which its text reads back as, without making the text. False
  // for any other cell (its text tells).
  bool numberAsRead(int row, int col, double& value) const;

  int CellBackColor(int row, int col) const;
  void setCellBackColor(int row, int col, long long vbColour);
  int CellForeColor(int row, int col) const;
  void setCellForeColor(int row, int col, long long vbColour);
  QColor cellBackground(int row, int col) const;
  void setCellBackground(int row, int col, const QColor& c);
  QColor cellForeground(int row, int col) const;
  void setCellForeground(int row, int col, const QColor& c);

  // The cell under the mouse at its last press, release or move; -1 where
  // the mouse is over no row or column.
  int MouseRow() const { return mouseRow_; }
  int MouseCol() const { return mouseCol_; }

  int TopRow() const;  // first data row in view
  void setTopRow(int row);

  bool Redraw() const;
  void setRedraw(bool on);

  // Sorts the data rows by the columns from `fromCol` to `toCol` (the flex
  // grid's Col .. ColSel; toCol < fromCol means fromCol alone), the left one
  // deciding first. Stable: rows with equal keys keep their order, also
  // descending. The current cell keeps its row and column.
  void Sort(SortMode mode, int fromCol, int toCol = -1);

  // The data rows take the order given: order[i] is the data row (from 0)
  // that becomes row i + 1, its texts and colours with it. order must hold
  // each data row once (else std::invalid_argument). The current cell keeps
  // its row and column.
  void reorderRows(const std::vector<int>& order);

  // The selection: from the current cell (Row(), Col()) to (RowSel(),
  // ColSel()). Moving the current cell collapses it onto that cell; a
  // shift-click, or setting RowSel / ColSel, stretches it.
  int RowSel() const { return rowSel_; }
  int ColSel() const { return colSel_; }
  void setRowSel(int row);
  void setColSel(int col);
  // The flex grid's sort of the selection: the rows from the selection's
  // first to its last (every data row when it lies in one row), keyed by its
  // columns from left to right. The heading row does not move.
  void SortSelection(SortMode mode);

  // Shows the rows of a query, fetched to the end: its columns go to the
  // columns from FixedCols() on, Cols() becomes FixedCols() + the number of
  // result columns, the heading of each is headings[i], or the result's
  // column name where headings has none. Cell colours start afresh and the
  // current cell becomes (1, FixedCols()), without cell signals. An empty
  // result leaves one blank data row when blankRowWhenEmpty is set, else
  // the heading alone. Returns the number of rows fetched. With orderKey the
  // rows are shown in the order of their keys' bytes (ties as read), each
  // row's key taken as it is read. With shownColumns the result's first
  // shownColumns columns alone are shown; the rest serve the key.
  int fill(db::Query& query, const QStringList& headings = {}, bool blankRowWhenEmpty = true,
           const std::function<QByteArray(const db::Query&)>& orderKey = {}, int shownColumns = -1);

  // The table inside, for its look and for tests; its rows count from 0
  // without the heading.
  QTableView* table() const;
  // The view that shows the fixed columns over the left of table(); hidden
  // while there are none or they are all of width 0.
  QTableView* frozenTable() const;

 signals:
  // The current cell is about to move away from (row, col); Row() and Col()
  // still name it.
  void leaveCell(int row, int col);
  // The current cell has become (row, col).
  void enterCell(int row, int col);
  // A mouse button went down over the grid, at MouseRow() / MouseCol(). A
  // left press on a data cell has already made it current; other buttons
  // and presses on the heading move nothing.
  void mouseDown(Qt::MouseButton button, int row, int col);
  // The left button came up over the grid after a press on it.
  void clicked();
  void doubleClicked();
  // A key went down while the grid has the focus, before the grid moves;
  // text is what the key types (empty for arrows and function keys).
  void keyDown(int key, Qt::KeyboardModifiers modifiers, const QString& text);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  class Model;
  class Table;
  class Frozen;
  class FrozenHeader;
  friend class Model;
  friend class Table;
  friend class Frozen;

  void check(int row, int col) const;
  int firstFree() const;  // the column a click on the fixed column enters
  void resync();          // Row()/Col() after a change of shape, without signals
  void moveTo(int tableRow, int col);  // the table's current index
  void applyWidth(int col);
  void applyRowHeight();
  void onCurrentChanged(int tableRow, int col);
  void setMouse(int row, int col);
  // The mouse over the cells; p in the table's viewport.
  struct Hit {
    int tableRow = -1;
    int col = -1;
  };
  Hit hit(QPoint p) const;
  int fixedColumnAt(int x) const;  // -1 where x lies right of the fixed columns
  void mousePress(QMouseEvent* e, QPoint p);
  void mouseRelease(QMouseEvent* e, QPoint p);
  void mouseDoubleClick(QMouseEvent* e, QPoint p);
  void mouseMove(QPoint p);
  // The fixed columns' view follows the table.
  int frozenWidth() const;  // pixels the fixed columns cover at the left
  void syncFrozenColumn(int col);
  void syncFrozenColumns();
  void placeFrozen();
  void sortRows(SortMode mode, int fromCol, int toCol, int firstRow, int lastRow);

  Model* model_;
  Table* table_;
  Frozen* frozen_ = nullptr;
  bool frozenOn_ = false;
  int fixedCols_ = 0;
  int row_ = 0;
  int col_ = 0;
  int mouseRow_ = -1;
  int mouseCol_ = -1;
  int rowSel_ = 0;
  int colSel_ = 0;
  bool quiet_ = false;     // the grid is moving the current cell itself
  bool pressed_ = false;   // a left press on the grid awaits its release
  QList<double> widths_;   // twips; < 0: the default width
  QList<Qt::Alignment> alignments_;
  QList<Qt::Alignment> fixedAlignments_;
};
