#include "platform/ui/grid.h"

#include <QEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <numeric>
#include <stdexcept>

#include "platform/colour.h"
#include "platform/db.h"
#include "platform/format.h"
#include "platform/screen.h"

namespace {

const QColor 白(255, 255, 255);
const QColor 黒(0, 0, 0);

// A value of a result as the grid shows it; doubles with the 15 digits VB
// writes them with.
QString cellText(const QVariant& v) {
  if (v.isNull()) return QString();
  if (v.typeId() == QMetaType::Double) return QString::number(v.toDouble(), 'g', 15);
  return v.toString();
}

}  // namespace

// The table itself: the mouse and the keyboard as the flex grid has them.
class FlexGrid::Table : public QTableWidget {
 public:
  explicit Table(FlexGrid* grid) : QTableWidget(grid), grid_(grid) {}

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

  void mousePressEvent(QMouseEvent* e) override {
    const QPoint p = e->position().toPoint();
    const QModelIndex at = indexAt(p);
    const int row = at.isValid() ? at.row() + 1 : -1;
    const int col = columnAt(p.x());
    grid_->setMouse(row, col);
    if (e->button() == Qt::LeftButton) {
      grid_->pressed_ = true;
      if (focusPolicy() & Qt::ClickFocus) setFocus(Qt::MouseFocusReason);
      if (at.isValid()) {
        const int c = at.column() < grid_->fixedCols_ ? grid_->firstFree() : at.column();
        if (e->modifiers() & Qt::ShiftModifier) {
          grid_->rowSel_ = at.row() + 1;
          grid_->colSel_ = c;
        } else {
          setCurrentCell(at.row(), c);
        }
      }
    }
    e->accept();
    emit grid_->mouseDown(e->button(), row, col);
  }
  void mouseReleaseEvent(QMouseEvent* e) override {
    track(e);
    e->accept();
    if (e->button() == Qt::LeftButton && grid_->pressed_) {
      grid_->pressed_ = false;
      emit grid_->clicked();
    }
  }
  void mouseDoubleClickEvent(QMouseEvent* e) override {
    track(e);
    e->accept();
    if (e->button() == Qt::LeftButton) emit grid_->doubleClicked();
  }
  void mouseMoveEvent(QMouseEvent* e) override {
    track(e);
    e->accept();
  }

 private:
  void track(QMouseEvent* e) {
    const QPoint p = e->position().toPoint();
    const int r = rowAt(p.y());
    grid_->setMouse(r < 0 ? -1 : r + 1, columnAt(p.x()));
  }
  FlexGrid* grid_;
};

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
  connect(table_, &QTableWidget::currentCellChanged, this,
          [this](int r, int c, int, int) { onCurrentChanged(r, c); });

  // The flex grid starts with one heading row, one data row, one fixed
  // column and one free column.
  fixedCols_ = 1;
  setCols(2);
  setRows(2);
  applyRowHeight();
}

QTableWidget* FlexGrid::table() const { return table_; }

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
}

void FlexGrid::setColAlignment(int col, Qt::Alignment alignment) {
  check(0, col);
  alignments_[col] = alignment;
  if (col < fixedCols_) return;
  for (int r = 0; r < table_->rowCount(); ++r)
    if (QTableWidgetItem* it = table_->item(r, col)) it->setTextAlignment(alignment);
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
  QList<QStringList> rows;
  while (query.next()) {
    QStringList r;
    r.reserve(fields);
    for (int i = 0; i < fields; ++i) r << cellText(query.value(i));
    rows << r;
  }

  const bool redraw = Redraw();
  setRedraw(false);
  quiet_ = true;
  table_->setRowCount(0);
  quiet_ = false;
  setCols(fixedCols_ + fields);
  for (int c = 0; c < Cols(); ++c) {
    const int f = c - fixedCols_;
    cell(0, c)->setText(f < 0 ? QString() : f < headings.size() ? headings[f] : query.columnName(f));
  }
  const int shown = rows.isEmpty() ? (blankRowWhenEmpty ? 1 : 0) : int(rows.size());
  quiet_ = true;
  table_->setRowCount(shown);
  for (int r = 0; r < shown; ++r)
    for (int c = 0; c < Cols(); ++c) {
      QTableWidgetItem* it = makeItem(c);
      const int f = c - fixedCols_;
      if (f >= 0 && r < rows.size()) it->setText(rows[r][f]);
      table_->setItem(r, c, it);
    }
  if (shown > 0) table_->setCurrentCell(0, firstFree());
  quiet_ = false;
  resync();
  setRedraw(redraw);
  return int(rows.size());
}

bool FlexGrid::eventFilter(QObject* watched, QEvent* event) {
  if (watched == table_ && event->type() == QEvent::KeyPress) {
    const auto* k = static_cast<QKeyEvent*>(event);
    emit keyDown(k->key(), k->modifiers(), k->text());
    return false;
  }
  if (watched == table_->horizontalHeader()->viewport()) {
    // The heading is row 0 of the grid: presses there move nothing and the
    // user does not resize columns.
    switch (event->type()) {
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonRelease:
      case QEvent::MouseButtonDblClick:
      case QEvent::MouseMove: {
        const auto* m = static_cast<QMouseEvent*>(event);
        setMouse(0, table_->horizontalHeader()->logicalIndexAt(m->position().toPoint().x()));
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
  table_->verticalHeader()->setDefaultSectionSize(QFontMetrics(font()).height() + 4);
}
