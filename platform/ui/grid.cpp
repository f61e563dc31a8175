#include "platform/ui/grid.h"

#include <QEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <exception>
#include <memory>
#include <numeric>
#include <stdexcept>
#include <vector>

#include "platform/colour.h"
#include "platform/db.h"
#include "platform/format.h"
#include "platform/screen.h"

namespace {

const QColor 白(255, 255, 255);
const QColor 黒(0, 0, 0);

// A value of a result as the grid shows it, read by its stored type without
// a QVariant on the way; doubles with the 15 digits VB writes them with.
QString cellText(const db::Query& q, int i) {
  switch (q.type(i)) {
    case db::Query::Type::Null: return QString();
    case db::Query::Type::Integer: return QString::number(q.integer(i));
    case db::Query::Type::Real: {
      // A whole number (prices, counts) reads as the integer it is, which is
      // what 15 digits write, and much faster.
      const double d = q.number(i);
      if (d == std::trunc(d) && std::abs(d) < 1e15 && !(d == 0 && std::signbit(d)))
        return QString::number(qint64(d));
      return QString::number(d, 'g', 15);
    }
    case db::Query::Type::Text: return q.text(i);
    case db::Query::Type::Blob: break;
  }
  return q.value(i).toString();
}

// A cell a query filled: it holds its text beside the item's other roles
// until something sets the text, which spares a copy of the column's roles
// and a QVariant per cell.
class FilledItem : public QTableWidgetItem {
 public:
  FilledItem(const QTableWidgetItem& look, const QString& text) : QTableWidgetItem(look), text_(text) {}
  QTableWidgetItem* clone() const override { return new FilledItem(*this); }
  QVariant data(int role) const override {
    if (!set_ && (role == Qt::DisplayRole || role == Qt::EditRole)) return text_;
    return QTableWidgetItem::data(role);
  }
  void setData(int role, const QVariant& value) override {
    if (role == Qt::DisplayRole || role == Qt::EditRole) {
      set_ = true;
      text_ = QString();
    }
    QTableWidgetItem::setData(role, value);
  }

 private:
  QString text_;
  bool set_ = false;
};

}  // namespace

// The table itself: the mouse and the keyboard as the flex grid has them.
class FlexGrid::Table : public QTableWidget {
 public:
  explicit Table(FlexGrid* grid) : QTableWidget(grid), grid_(grid) {}

  // A current cell in a free column is brought into view beside the fixed
  // columns, not under them; one in a fixed column scrolls only up or down.
  void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;

 protected:
  // The keyboard never enters the fixed column.
  QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override {
    const QModelIndex to = QTableWidget::moveCursor(action, modifiers);
    if (!to.isValid() || to.column() >= grid_->fixedCols_) return to;
    for (int c = grid_->fixedCols_; c < columnCount(); ++c)
      if (!isColumnHidden(c)) return model()->index(to.row(), c);
    return currentIndex();
  }
  // Typing does not jump to a matching row.
  void keyboardSearch(const QString&) override {}

  void updateGeometries() override {
    QTableWidget::updateGeometries();
    grid_->placeFrozen();
  }
  void resizeEvent(QResizeEvent* e) override {
    QTableWidget::resizeEvent(e);
    grid_->placeFrozen();
  }

  void mousePressEvent(QMouseEvent* e) override { grid_->mousePress(e, e->position().toPoint()); }
  void mouseReleaseEvent(QMouseEvent* e) override { grid_->mouseRelease(e, e->position().toPoint()); }
  void mouseDoubleClickEvent(QMouseEvent* e) override { grid_->mouseDoubleClick(e, e->position().toPoint()); }
  void mouseMoveEvent(QMouseEvent* e) override {
    grid_->mouseMove(e->position().toPoint());
    e->accept();
  }

 private:
  FlexGrid* grid_;
};

// The heading of the fixed columns is as high as the table's, whatever the
// headings of the free columns hold.
class FlexGrid::FrozenHeader : public QHeaderView {
 public:
  FrozenHeader(QHeaderView* main, QWidget* parent) : QHeaderView(Qt::Horizontal, parent), main_(main) {}
  QSize sizeHint() const override { return QSize(QHeaderView::sizeHint().width(), main_->sizeHint().height()); }

 private:
  QHeaderView* main_;
};

// The fixed columns drawn over the left of the table. It never takes the
// focus; the mouse over it acts as over the same cell of the table.
class FlexGrid::Frozen : public QTableView {
 public:
  Frozen(FlexGrid* grid, Table* main) : QTableView(main), grid_(grid), main_(main) {}
  // Takes the heading's height again after the table's has changed.
  void refit() { updateGeometries(); }

 protected:
  void mousePressEvent(QMouseEvent* e) override { grid_->mousePress(e, onMain(e)); }
  void mouseReleaseEvent(QMouseEvent* e) override { grid_->mouseRelease(e, onMain(e)); }
  void mouseDoubleClickEvent(QMouseEvent* e) override { grid_->mouseDoubleClick(e, onMain(e)); }
  void mouseMoveEvent(QMouseEvent* e) override {
    grid_->mouseMove(onMain(e));
    e->accept();
  }
  // The wheel scrolls the table, which this view follows.
  void wheelEvent(QWheelEvent* e) override { QCoreApplication::sendEvent(main_->viewport(), e); }

 private:
  QPoint onMain(const QMouseEvent* e) const {
    return viewport()->mapTo(main_, e->position().toPoint()) - main_->viewport()->pos();
  }
  FlexGrid* grid_;
  Table* main_;
};

void FlexGrid::Table::scrollTo(const QModelIndex& index, ScrollHint hint) {
  QScrollBar* bar = horizontalScrollBar();
  const int before = bar->value();
  QTableWidget::scrollTo(index, hint);
  if (!index.isValid() || isColumnHidden(index.column())) return;
  if (index.column() < grid_->fixedCols_) {
    bar->setValue(before);
    return;
  }
  const int covered = grid_->frozenOn_ ? grid_->frozen_->width() : 0;
  const int left = columnViewportPosition(index.column());
  if (left < covered) bar->setValue(bar->value() + left - covered);
}

FlexGrid::FlexGrid(QWidget* parent) : QWidget(parent), table_(new Table(this)) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(table_);
  setFocusProxy(table_);
  setFocusPolicy(Qt::StrongFocus);

  QPalette pal = table_->palette();
  pal.setColor(QPalette::Base, 白);
  pal.setColor(QPalette::Text, 黒);
  table_->setPalette(pal);
  table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table_->setSelectionMode(QAbstractItemView::NoSelection);
  table_->setTabKeyNavigation(false);
  table_->setDragEnabled(false);
  table_->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
  table_->setWordWrap(false);
  table_->verticalHeader()->hide();
  table_->verticalHeader()->setMinimumSectionSize(1);
  table_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  QHeaderView* head = table_->horizontalHeader();
  head->setSectionsClickable(false);
  head->setSectionsMovable(false);
  head->setHighlightSections(false);
  head->setMinimumSectionSize(1);
  head->setSectionResizeMode(QHeaderView::Fixed);
  head->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  head->viewport()->setMouseTracking(true);
  head->viewport()->installEventFilter(this);
  table_->viewport()->setMouseTracking(true);
  table_->installEventFilter(this);
  // Sideways by pixels: the fixed columns' view covers the left of the table.
  table_->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
  connect(table_, &QTableWidget::currentCellChanged, this,
          [this](int r, int c, int, int) { onCurrentChanged(r, c); });

  frozen_ = new Frozen(this, table_);
  frozen_->setObjectName(QStringLiteral("固定列"));
  frozen_->setHorizontalHeader(new FrozenHeader(head, frozen_));
  frozen_->setModel(table_->model());
  frozen_->setSelectionModel(table_->selectionModel());
  frozen_->setFocusPolicy(Qt::NoFocus);
  frozen_->setFrameShape(QFrame::NoFrame);
  frozen_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  frozen_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  frozen_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  frozen_->setSelectionMode(QAbstractItemView::NoSelection);
  frozen_->setTabKeyNavigation(false);
  frozen_->setAutoScroll(false);  // the table scrolls, this view follows
  frozen_->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
  frozen_->setWordWrap(false);
  frozen_->verticalHeader()->hide();
  frozen_->verticalHeader()->setMinimumSectionSize(1);
  frozen_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  QHeaderView* frozenHead = frozen_->horizontalHeader();
  frozenHead->setSectionsClickable(false);
  frozenHead->setSectionsMovable(false);
  frozenHead->setHighlightSections(false);
  frozenHead->setMinimumSectionSize(1);
  frozenHead->setSectionResizeMode(QHeaderView::Fixed);
  frozenHead->setDefaultAlignment(head->defaultAlignment());
  frozenHead->viewport()->setMouseTracking(true);
  frozenHead->viewport()->installEventFilter(this);
  frozen_->viewport()->setMouseTracking(true);
  frozen_->hide();
  QScrollBar* mainBar = table_->verticalScrollBar();
  QScrollBar* frozenBar = frozen_->verticalScrollBar();
  connect(mainBar, &QScrollBar::valueChanged, frozenBar, &QScrollBar::setValue);
  connect(frozenBar, &QScrollBar::valueChanged, mainBar, &QScrollBar::setValue);
  connect(frozenBar, &QScrollBar::rangeChanged, this, [this] {
    frozen_->verticalScrollBar()->setValue(table_->verticalScrollBar()->value());
  });
  connect(head, &QHeaderView::sectionResized, this, [this](int c, int, int) {
    if (c >= fixedCols_) return;
    syncFrozenColumn(c);
    placeFrozen();
  });
  connect(table_->verticalHeader(), &QHeaderView::sectionResized, this,
          [this](int r, int, int size) { frozen_->setRowHeight(r, size); });
  connect(table_->model(), &QAbstractItemModel::columnsInserted, this, [this] { syncFrozenColumns(); });
  connect(table_->model(), &QAbstractItemModel::columnsRemoved, this, [this] { syncFrozenColumns(); });

  // The flex grid starts with one heading row, one data row, one fixed
  // column and one free column.
  fixedCols_ = 1;
  setCols(2);
  setRows(2);
  applyRowHeight();
}

QTableWidget* FlexGrid::table() const { return table_; }
QTableView* FlexGrid::frozenTable() const { return frozen_; }

int FlexGrid::frozenWidth() const {
  int w = 0;
  for (int c = 0; c < fixedCols_ && c < table_->columnCount(); ++c)
    if (!table_->isColumnHidden(c)) w += table_->columnWidth(c);
  return w;
}

void FlexGrid::syncFrozenColumn(int col) {
  const bool shown = col < fixedCols_ && !table_->isColumnHidden(col);
  frozen_->setColumnHidden(col, !shown);
  if (shown) frozen_->setColumnWidth(col, table_->columnWidth(col));
}

void FlexGrid::syncFrozenColumns() {
  if (!frozen_) return;
  for (int c = 0; c < table_->columnCount(); ++c) syncFrozenColumn(c);
  placeFrozen();
}

void FlexGrid::placeFrozen() {
  if (!frozen_) return;
  const QRect cells = table_->viewport()->geometry();
  const int width = std::min(frozenWidth(), cells.width());
  frozenOn_ = fixedCols_ > 0 && width > 0;
  if (!frozenOn_) {
    frozen_->hide();
    return;
  }
  const int headHeight = table_->horizontalHeader()->height();
  frozen_->setGeometry(cells.x(), cells.y() - headHeight, width, cells.height() + headHeight);
  if (frozen_->horizontalHeader()->height() != headHeight) frozen_->refit();
  frozen_->show();
  frozen_->raise();
}

int FlexGrid::Rows() const { return table_->rowCount() + 1; }

void FlexGrid::setRows(int rows) {
  quiet_ = true;
  table_->setRowCount(std::max(rows, 1) - 1);
  quiet_ = false;
  resync();
}

int FlexGrid::Cols() const { return table_->columnCount(); }

void FlexGrid::setCols(int cols) {
  cols = std::max(cols, fixedCols_);
  const int before = table_->columnCount();
  quiet_ = true;
  table_->setColumnCount(cols);
  quiet_ = false;
  while (widths_.size() < cols) widths_.append(-1);
  while (alignments_.size() < cols) alignments_.append(Qt::AlignLeft | Qt::AlignVCenter);
  for (int c = before; c < cols; ++c) applyWidth(c);
  resync();
}

void FlexGrid::setFixedCols(int cols) {
  cols = std::clamp(cols, 0, 7);
  if (cols == fixedCols_) return;
  const int before = fixedCols_;
  fixedCols_ = cols;
  if (table_->columnCount() < cols) setCols(cols);
  // The columns that change sides change their look; their texts stay.
  const QColor button = palette().color(QPalette::Button);
  for (int c = std::min(before, cols); c < std::max(before, cols) && c < table_->columnCount(); ++c) {
    const bool fixed = c < cols;
    for (int r = 0; r < table_->rowCount(); ++r) {
      QTableWidgetItem* it = table_->item(r, c);
      if (!it) continue;
      const QBrush b = it->background();
      if (c == 0 || (fixed ? b.style() == Qt::NoBrush : b.color() == button))
        it->setData(Qt::BackgroundRole, fixed ? QVariant(palette().brush(QPalette::Button)) : QVariant());
      it->setTextAlignment(fixed ? Qt::AlignLeft | Qt::AlignVCenter : alignments_[c]);
    }
  }
  syncFrozenColumns();
  // The current cell leaves the fixed columns.
  if (table_->rowCount() > 0 && col_ < fixedCols_ && firstFree() != col_) {
    quiet_ = true;
    table_->setCurrentCell(std::max(row_ - 1, 0), firstFree());
    quiet_ = false;
    resync();
  }
}

double FlexGrid::ColWidth(int col) const {
  check(0, col);
  if (widths_[col] >= 0) return widths_[col];
  return screen::pixelsToTwipsX(table_->columnWidth(col));
}

void FlexGrid::setColWidth(int col, double twips) {
  check(0, col);
  widths_[col] = std::max(twips, 0.0);
  applyWidth(col);
}

void FlexGrid::applyWidth(int col) {
  QHeaderView* head = table_->horizontalHeader();
  const double w = widths_[col];
  const int px = w < 0 ? head->defaultSectionSize() : screen::twipsToPixelsX(w);
  if (px <= 0) {
    table_->setColumnHidden(col, true);
  } else {
    table_->setColumnHidden(col, false);
    table_->setColumnWidth(col, px);
  }
  if (col < fixedCols_) {
    syncFrozenColumn(col);
    placeFrozen();
  }
}

void FlexGrid::setColAlignment(int col, Qt::Alignment alignment) {
  check(0, col);
  alignments_[col] = alignment;
  if (col < fixedCols_) return;
  // The views hear of the column once, not once a cell.
  QAbstractItemModel* model = table_->model();
  const bool blocked = model->blockSignals(true);
  for (int r = 0; r < table_->rowCount(); ++r)
    if (QTableWidgetItem* it = table_->item(r, col)) it->setTextAlignment(alignment);
  model->blockSignals(blocked);
  if (table_->rowCount() > 0) emit model->dataChanged(model->index(0, col), model->index(table_->rowCount() - 1, col));
}

void FlexGrid::setRow(int row) { setCurrent(row, col_); }
void FlexGrid::setCol(int col) { setCurrent(row_, col); }

void FlexGrid::setCurrent(int row, int col) {
  check(row, col);
  if (row < 1) throw std::out_of_range("FlexGrid: the current cell is a data cell");
  table_->setCurrentCell(row - 1, col);
}

void FlexGrid::onCurrentChanged(int tableRow, int col) {
  if (quiet_) return;
  if (tableRow < 0 || col < 0) {
    resync();
    return;
  }
  rowSel_ = tableRow + 1;
  colSel_ = col;
  if (tableRow + 1 == row_ && col == col_) return;
  if (row_ >= 1) emit leaveCell(row_, col_);
  row_ = tableRow + 1;
  col_ = col;
  emit enterCell(row_, col_);
}

int FlexGrid::firstFree() const { return std::min(fixedCols_, std::max(table_->columnCount() - 1, 0)); }

void FlexGrid::resync() {
  quiet_ = true;
  if (table_->rowCount() > 0 && table_->columnCount() > 0 && !table_->currentIndex().isValid())
    table_->setCurrentCell(0, firstFree());
  quiet_ = false;
  const QModelIndex i = table_->currentIndex();
  row_ = i.isValid() ? i.row() + 1 : 0;
  if (i.isValid()) col_ = i.column();
  rowSel_ = std::clamp(rowSel_, 0, std::max(Rows() - 1, 0));
  colSel_ = std::clamp(colSel_, 0, std::max(Cols() - 1, 0));
  if (rowSel_ == 0) rowSel_ = row_;
}

void FlexGrid::check(int row, int col) const {
  if (row < 0 || row >= Rows() || col < 0 || col >= Cols())
    throw std::out_of_range(QStringLiteral("FlexGrid: no cell (%1, %2) in %3 x %4")
                                .arg(row)
                                .arg(col)
                                .arg(Rows())
                                .arg(Cols())
                                .toStdString());
}

QTableWidgetItem* FlexGrid::makeItem(int col) const {
  auto* it = new QTableWidgetItem();
  it->setFlags(Qt::ItemIsEnabled);
  if (col < fixedCols_) {
    it->setBackground(palette().brush(QPalette::Button));
    it->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  } else {
    it->setTextAlignment(alignments_[col]);
  }
  return it;
}

QTableWidgetItem* FlexGrid::cell(int row, int col) const {
  check(row, col);
  if (row == 0) {
    QTableWidgetItem* it = table_->horizontalHeaderItem(col);
    if (!it) {
      it = new QTableWidgetItem();
      table_->setHorizontalHeaderItem(col, it);
    }
    return it;
  }
  QTableWidgetItem* it = table_->item(row - 1, col);
  if (!it) {
    it = makeItem(col);
    table_->setItem(row - 1, col, it);
  }
  return it;
}

QString FlexGrid::TextMatrix(int row, int col) const {
  check(row, col);
  const QTableWidgetItem* it = row == 0 ? table_->horizontalHeaderItem(col) : table_->item(row - 1, col);
  return it ? it->text() : QString();
}

void FlexGrid::setTextMatrix(int row, int col, const QString& text) { cell(row, col)->setText(text); }

QColor FlexGrid::cellBackground(int row, int col) const {
  check(row, col);
  const QTableWidgetItem* it = row == 0 ? table_->horizontalHeaderItem(col) : table_->item(row - 1, col);
  if (it && it->background().style() != Qt::NoBrush) return it->background().color();
  return row == 0 || col < fixedCols_ ? palette().color(QPalette::Button) : 白;
}

void FlexGrid::setCellBackground(int row, int col, const QColor& c) { cell(row, col)->setBackground(c); }

QColor FlexGrid::cellForeground(int row, int col) const {
  check(row, col);
  const QTableWidgetItem* it = row == 0 ? table_->horizontalHeaderItem(col) : table_->item(row - 1, col);
  if (it && it->foreground().style() != Qt::NoBrush) return it->foreground().color();
  return 黒;
}

void FlexGrid::setCellForeground(int row, int col, const QColor& c) { cell(row, col)->setForeground(c); }

int FlexGrid::CellBackColor(int row, int col) const { return colour::toVb(cellBackground(row, col)); }
void FlexGrid::setCellBackColor(int row, int col, long long vbColour) {
  setCellBackground(row, col, colour::fromVb(vbColour));
}
int FlexGrid::CellForeColor(int row, int col) const { return colour::toVb(cellForeground(row, col)); }
void FlexGrid::setCellForeColor(int row, int col, long long vbColour) {
  setCellForeground(row, col, colour::fromVb(vbColour));
}

void FlexGrid::setMouse(int row, int col) {
  mouseRow_ = row;
  mouseCol_ = col;
}

int FlexGrid::fixedColumnAt(int x) const {
  if (!frozenOn_ || x < 0) return -1;
  const QHeaderView* head = table_->horizontalHeader();
  for (int c = 0; c < fixedCols_ && c < table_->columnCount(); ++c) {
    if (table_->isColumnHidden(c)) continue;
    const int left = head->sectionPosition(c);
    if (x >= left && x < left + head->sectionSize(c)) return c;
  }
  return -1;
}

// Left of the fixed columns' right edge the mouse is over a fixed column,
// wherever the table has scrolled to.
FlexGrid::Hit FlexGrid::hit(QPoint p) const {
  Hit h;
  h.tableRow = table_->rowAt(p.y());
  h.col = frozenOn_ && p.x() >= 0 && p.x() < frozen_->width() ? fixedColumnAt(p.x()) : table_->columnAt(p.x());
  return h;
}

void FlexGrid::mousePress(QMouseEvent* e, QPoint p) {
  const Hit at = hit(p);
  const bool onCell = at.tableRow >= 0 && at.col >= 0;
  const int row = onCell ? at.tableRow + 1 : -1;
  setMouse(row, at.col);
  if (e->button() == Qt::LeftButton) {
    pressed_ = true;
    if (table_->focusPolicy() & Qt::ClickFocus) table_->setFocus(Qt::MouseFocusReason);
    if (onCell) {
      const int c = at.col < fixedCols_ ? firstFree() : at.col;
      if (e->modifiers() & Qt::ShiftModifier) {
        rowSel_ = row;
        colSel_ = c;
      } else {
        table_->setCurrentCell(at.tableRow, c);
      }
    }
  }
  e->accept();
  emit mouseDown(e->button(), row, at.col);
}

void FlexGrid::mouseRelease(QMouseEvent* e, QPoint p) {
  mouseMove(p);
  e->accept();
  if (e->button() == Qt::LeftButton && pressed_) {
    pressed_ = false;
    emit clicked();
  }
}

void FlexGrid::mouseDoubleClick(QMouseEvent* e, QPoint p) {
  mouseMove(p);
  e->accept();
  if (e->button() == Qt::LeftButton) emit doubleClicked();
}

void FlexGrid::mouseMove(QPoint p) {
  const Hit at = hit(p);
  setMouse(at.tableRow < 0 ? -1 : at.tableRow + 1, at.col);
}

int FlexGrid::TopRow() const {
  const int r = table_->rowAt(0);
  return r < 0 ? 1 : r + 1;
}

void FlexGrid::setTopRow(int row) {
  check(row, 0);
  if (row < 1) throw std::out_of_range("FlexGrid: the top row is a data row");
  table_->verticalScrollBar()->setValue(row - 1);
}

bool FlexGrid::Redraw() const { return table_->updatesEnabled(); }
void FlexGrid::setRedraw(bool on) { table_->setUpdatesEnabled(on); }

void FlexGrid::setRowSel(int row) {
  check(row, 0);
  rowSel_ = row;
}

void FlexGrid::setColSel(int col) {
  check(0, col);
  colSel_ = col;
}

void FlexGrid::SortSelection(SortMode mode) {
  if (Rows() < 2) return;
  const int r1 = std::min(row_, rowSel_), r2 = std::max(row_, rowSel_);
  const int c1 = std::min(col_, colSel_), c2 = std::max(col_, colSel_);
  if (r1 == r2)
    sortRows(mode, c1, c2, 1, Rows() - 1);
  else
    sortRows(mode, c1, c2, std::max(r1, 1), r2);
}

void FlexGrid::Sort(SortMode mode, int fromCol, int toCol) {
  if (toCol < fromCol) toCol = fromCol;
  sortRows(mode, fromCol, toCol, 1, Rows() - 1);
}

void FlexGrid::sortRows(SortMode mode, int fromCol, int toCol, int firstRow, int lastRow) {
  check(0, fromCol);
  check(0, toCol);
  check(lastRow, 0);
  const int base = firstRow - 1;  // table row of the first row sorted
  const int rows = lastRow - firstRow + 1;
  const int cols = table_->columnCount();
  if (rows < 2) return;

  struct Key {
    QString text;
    bool numeric = false;
    double number = 0;
  };
  const bool generic = mode == GenericAscending || mode == GenericDescending;
  std::vector<std::vector<Key>> keys(static_cast<size_t>(rows));
  for (int r = 0; r < rows; ++r)
    for (int c = fromCol; c <= toCol; ++c) {
      Key k;
      if (const QTableWidgetItem* it = table_->item(base + r, c)) k.text = it->text();
      if (generic) k.numeric = vb::IsNumeric(k.text, &k.number);
      keys[size_t(r)].push_back(k);
    }

  auto compare = [&](const Key& a, const Key& b) -> int {
    switch (mode) {
      case GenericAscending:
      case GenericDescending:
        if (a.numeric && b.numeric) return a.number < b.number ? -1 : a.number > b.number ? 1 : 0;
        if (a.numeric != b.numeric) return a.numeric ? -1 : 1;  // a number before a text
        return a.text.compare(b.text, Qt::CaseSensitive);
      case StringNoCaseAscending:
      case StringNoCaseDescending:
        return a.text.compare(b.text, Qt::CaseInsensitive);
      case StringAscending:
      case StringDescending:
        return a.text.compare(b.text, Qt::CaseSensitive);
    }
    return 0;
  };
  const bool descending = mode == GenericDescending || mode == StringNoCaseDescending || mode == StringDescending;

  std::vector<int> order(static_cast<size_t>(rows));
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(), [&](int x, int y) {
    const auto& kx = keys[size_t(x)];
    const auto& ky = keys[size_t(y)];
    for (size_t i = 0; i < kx.size(); ++i) {
      const int d = compare(kx[i], ky[i]);
      if (d != 0) return descending ? d > 0 : d < 0;
    }
    return false;
  });

  // Whole rows move, colours and the fixed column included; the current
  // cell stays where it is.
  const bool redraw = Redraw();
  setRedraw(false);
  std::vector<std::vector<QTableWidgetItem*>> taken(static_cast<size_t>(rows));
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < cols; ++c) taken[size_t(r)].push_back(table_->takeItem(base + r, c));
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < cols; ++c)
      if (QTableWidgetItem* it = taken[size_t(order[size_t(r)])][size_t(c)]) table_->setItem(base + r, c, it);
  setRedraw(redraw);
}

int FlexGrid::fill(db::Query& query, const QStringList& headings, bool blankRowWhenEmpty) {
  const int fields = query.columnCount();
  // The last rows go before the new ones are read: their memory then serves
  // the new texts and items, which makes a refill of a long list as cheap as
  // a first fill. A read that fails leaves the grid as one that found
  // nothing, and the error goes on to the caller.
  const bool redraw = Redraw();
  setRedraw(false);
  quiet_ = true;
  table_->setRowCount(0);
  quiet_ = false;
  std::vector<QString> texts;  // row after row, fields each
  int fetched = 0;
  std::exception_ptr failed;
  try {
    while (query.next()) {
      for (int i = 0; i < fields; ++i) texts.push_back(cellText(query, i));
      ++fetched;
    }
  } catch (...) {
    failed = std::current_exception();
    texts.clear();
    fetched = 0;
  }

  setCols(fixedCols_ + fields);
  const int cols = Cols();
  for (int c = 0; c < cols; ++c) {
    const int f = c - fixedCols_;
    cell(0, c)->setText(f < 0 ? QString() : f < headings.size() ? headings[f] : query.columnName(f));
  }
  const int shown = fetched == 0 ? (blankRowWhenEmpty ? 1 : 0) : fetched;
  quiet_ = true;
  table_->setRowCount(shown);
  // Each cell takes the look of its column's first item, and the model tells
  // the views once for all of them instead of once a cell.
  std::vector<std::unique_ptr<QTableWidgetItem>> look;
  for (int c = 0; c < cols; ++c) look.emplace_back(makeItem(c));
  QAbstractItemModel* model = table_->model();
  const bool blocked = model->blockSignals(true);
  for (int r = 0; r < shown; ++r)
    for (int c = 0; c < cols; ++c) {
      const int f = c - fixedCols_;
      QTableWidgetItem* it = f >= 0 && r < fetched
                                 ? new FilledItem(*look[size_t(c)], texts[size_t(r) * size_t(fields) + size_t(f)])
                                 : look[size_t(c)]->clone();
      table_->setItem(r, c, it);
    }
  model->blockSignals(blocked);
  if (shown > 0 && cols > 0) emit model->dataChanged(model->index(0, 0), model->index(shown - 1, cols - 1));
  if (shown > 0) table_->setCurrentCell(0, firstFree());
  quiet_ = false;
  resync();
  setRedraw(redraw);
  if (failed) std::rethrow_exception(failed);
  return fetched;
}

bool FlexGrid::eventFilter(QObject* watched, QEvent* event) {
  if (watched == table_ && event->type() == QEvent::KeyPress) {
    const auto* k = static_cast<QKeyEvent*>(event);
    emit keyDown(k->key(), k->modifiers(), k->text());
    return false;
  }
  if (watched == table_->horizontalHeader()->viewport() ||
      (frozen_ && watched == frozen_->horizontalHeader()->viewport())) {
    // The heading is row 0 of the grid: presses there move nothing and the
    // user does not resize columns.
    switch (event->type()) {
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonRelease:
      case QEvent::MouseButtonDblClick:
      case QEvent::MouseMove: {
        const auto* m = static_cast<QMouseEvent*>(event);
        // Both headings start at the left of the cells.
        const int x = static_cast<QWidget*>(watched)->mapTo(table_, m->position().toPoint()).x() -
                      table_->viewport()->x();
        const int fixed = frozenOn_ && x < frozen_->width() ? fixedColumnAt(x) : -1;
        setMouse(0, fixed >= 0 ? fixed : table_->horizontalHeader()->logicalIndexAt(x));
        if (event->type() == QEvent::MouseButtonPress) {
          if (m->button() == Qt::LeftButton) pressed_ = true;
          emit mouseDown(m->button(), mouseRow_, mouseCol_);
        } else if (event->type() == QEvent::MouseButtonRelease) {
          if (m->button() == Qt::LeftButton && pressed_) {
            pressed_ = false;
            emit clicked();
          }
        } else if (event->type() == QEvent::MouseButtonDblClick) {
          if (m->button() == Qt::LeftButton) emit doubleClicked();
        }
        return true;
      }
      default:
        break;
    }
  }
  return QWidget::eventFilter(watched, event);
}

void FlexGrid::changeEvent(QEvent* event) {
  if (event->type() == QEvent::FontChange) applyRowHeight();
  QWidget::changeEvent(event);
}

void FlexGrid::applyRowHeight() {
  const int height = QFontMetrics(font()).height() + 4;
  table_->verticalHeader()->setDefaultSectionSize(height);
  frozen_->verticalHeader()->setDefaultSectionSize(height);
}
