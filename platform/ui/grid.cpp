#include "platform/ui/grid.h"

#include <QEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QAbstractTableModel>
#include <QHash>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <exception>
#include <functional>
#include <initializer_list>
#include <numeric>
#include <stdexcept>
#include <vector>

#include "platform/colour.h"
#include "platform/db.h"
#include "platform/format.h"
#include "platform/japanese_order.h"
#include "platform/screen.h"

namespace {

const QColor 白(255, 255, 255);
const QColor 黒(0, 0, 0);

// A text of up to 15 digits alone, as codes and counts are, and its value:
// what IsNumeric gives it, without its pattern's match.
bool 数字だけ(const QString& t, double& v) {
  if (t.isEmpty() || t.size() > 15) return false;
  qint64 n = 0;
  for (const QChar c : t) {
    if (c < u'0' || c > u'9') return false;
    n = n * 10 + (c.unicode() - u'0');
  }
  v = double(n);
  return true;
}

// A double as the grid shows it: with the 15 digits VB writes them with.
QString 実数の文字(double d) {
  // A whole number (prices, counts) reads as the integer it is, which is
  // what 15 digits write, and much faster.
  if (d == std::trunc(d) && std::abs(d) < 1e15 && !(d == 0 && std::signbit(d))) return QString::number(qint64(d));
  return QString::number(d, 'g', 15);
}

// A value of a result as fill() read it, by its stored type, made the
// cell's text only when the cell is first read or painted: a long list
// costs the texts it shows, not every text it holds. 済: the text stands
// in the column's texts (or the cell was set since).
struct 読んだ値 {
  enum 型 : quint8 { 済, 空, 整数, 実数, 文字 };
  型 種類 = 済;
  quint32 長さ = 0;  // 文字: its UTF-8 bytes in the column's store
  union {
    qint64 整数値 = 0;
    double 実数値;
    qsizetype 位置;
  };
};

}  // namespace

// The cells. A column's texts are either none or one a data row, and so are
// its values as read by a fill, which stand for its texts until each is
// first read or painted; a column without either is blank. A filled
// column's texts are made room for only when its first is made. Colours
// are kept only for the cells a screen has coloured, by cell. What the grid
// draws by itself (the fixed columns' look, the columns' alignments) is
// worked out as it is asked for.
class FlexGrid::Model : public QAbstractTableModel {
 public:
  struct Look {
    QColor back, fore;  // invalid: the grid's own
    bool empty() const { return !back.isValid() && !fore.isValid(); }
  };
  struct Column {
    // empty, or rows_ of them; a cell still in 読み is made when first read
    mutable std::vector<QString> texts;
    bool blank() const { return texts.empty() && 読み.empty(); }
    mutable std::vector<読んだ値> 読み;  // empty, or rows_ of them
    QByteArray 文字;                    // the UTF-8 of 読み's texts
    QString heading;
    Look headingLook;
    void clearCells() {
      std::vector<QString>().swap(texts);
      std::vector<読んだ値>().swap(読み);
      QByteArray().swap(文字);
    }
  };
  // The rows of a fill, one column's: its values as read.
  struct ReadColumn {
    std::vector<読んだ値> 読み;
    QByteArray 文字;
  };

  explicit Model(FlexGrid* grid) : QAbstractTableModel(grid), grid_(grid) {}
  void release() { grid_ = nullptr; }

  int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : rows_; }
  int columnCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : int(cols_.size()); }
  Qt::ItemFlags flags(const QModelIndex& i) const override {
    return i.isValid() ? Qt::ItemIsEnabled | Qt::ItemNeverHasChildren : Qt::NoItemFlags;
  }
  QVariant data(const QModelIndex& i, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

  int rows() const { return rows_; }
  int cols() const { return int(cols_.size()); }

  const QString& text(int r, int c) const {
    static const QString blank;
    const Column& col = cols_[size_t(c)];
    if (!col.読み.empty() && col.読み[size_t(r)].種類 != 読んだ値::済) make(col, size_t(r));
    if (col.texts.empty()) return blank;
    return col.texts[size_t(r)];
  }
  // The value of a cell still as read, where its text would be the
  // number's digits: integers and whole doubles below 1e15 (not -0), texts
  // of digits alone.
  bool number(int r, int c, double& out) const {
    const Column& col = cols_[size_t(c)];
    if (col.読み.empty()) return false;
    const 読んだ値& v = col.読み[size_t(r)];
    switch (v.種類) {
      case 読んだ値::整数:
        if (v.整数値 <= -1000000000000000LL || v.整数値 >= 1000000000000000LL) return false;
        out = double(v.整数値);
        return true;
      case 読んだ値::実数:
        if (v.実数値 != std::trunc(v.実数値) || !(std::abs(v.実数値) < 1e15) || (v.実数値 == 0 && std::signbit(v.実数値)))
          return false;
        out = v.実数値;
        return true;
      case 読んだ値::文字: {
        QByteArrayView t(col.文字.constData() + v.位置, qsizetype(v.長さ));
        const bool 負 = t.startsWith('-');
        if (負) t = t.sliced(1);
        if (t.isEmpty() || t.size() > 15) return false;
        qint64 n = 0;
        for (const char ch : t) {
          if (ch < '0' || ch > '9') return false;
          n = n * 10 + (ch - '0');
        }
        if (負 && n == 0) return false;
        out = 負 ? -double(n) : double(n);
        return true;
      }
      default:
        return false;
    }
  }
  void setText(int r, int c, const QString& s) {
    Column& col = cols_[size_t(c)];
    if (col.texts.empty()) col.texts.resize(size_t(rows_));
    col.texts[size_t(r)] = s;
    if (!col.読み.empty()) col.読み[size_t(r)].種類 = 読んだ値::済;
    changed(r, c, {Qt::DisplayRole, Qt::EditRole});
  }
  // While the grid does not redraw, the cells' changes are told to the
  // views once, when it redraws again: a screen's loop over a long list
  // costs no signal per cell.
  void holdChanges(bool hold) {
    hold_ = hold;
    if (!hold && held_) {
      held_ = false;
      if (rows_ > 0 && cols() > 0) emit dataChanged(index(0, 0), index(rows_ - 1, cols() - 1));
    }
  }
  Look look(int r, int c) const { return looks_.value(key(r, c)); }
  void setLook(int r, int c, const Look& l) {
    if (l.empty())
      looks_.remove(key(r, c));
    else
      looks_.insert(key(r, c), l);
    changed(r, c, {Qt::BackgroundRole, Qt::ForegroundRole});
  }

  const Column& column(int c) const { return cols_[size_t(c)]; }
  void setHeading(int c, const QString& s) {
    cols_[size_t(c)].heading = s;
    emit headerDataChanged(Qt::Horizontal, c, c);
  }
  void setHeadingLook(int c, const Look& l) {
    cols_[size_t(c)].headingLook = l;
    emit headerDataChanged(Qt::Horizontal, c, c);
  }
  // Every heading at once, the views told once.
  void setHeadings(const std::function<QString(int)>& heading) {
    for (int c = 0; c < cols(); ++c) cols_[size_t(c)].heading = heading(c);
    if (cols() > 0) emit headerDataChanged(Qt::Horizontal, 0, cols() - 1);
  }

  void setRowCount(int n);
  void setColumnCount(int n);
  // The looks of the columns from c1 to c2 have changed, every row of them.
  void columnsChanged(int c1, int c2) {
    if (rows_ > 0 && c1 <= c2) emit dataChanged(index(0, c1), index(rows_ - 1, c2));
  }
  // Calls f on every coloured cell of the columns from c1 to c2; a look f
  // leaves empty goes.
  template <typename F>
  void editLooks(int c1, int c2, F f) {
    looks_.removeIf([&](QHash<quint64, Look>::iterator it) {
      const int c = colOf(it.key());
      if (c < c1 || c > c2) return false;
      f(c, it.value());
      return it.value().empty();
    });
  }
  // No data rows, every text and colour of the cells gone; the headings stay.
  void clearRows();
  // The rows of a fill into a grid without data rows: read[f] holds the
  // column firstCol + f, empty or `rows` long.
  void takeRows(int rows, std::vector<ReadColumn>& read, int firstCol);
  // The rows from base on take the order `order` gives (new position to
  // old), their texts and colours with them.
  void reorder(int base, const std::vector<int>& order);

 private:
  void changed(int r, int c, const QList<int>& roles) {
    if (hold_) {
      held_ = true;
      return;
    }
    const QModelIndex i = index(r, c);
    emit dataChanged(i, i, roles);
  }
  // The cell's text from its value as read.
  static void make(const Column& col, size_t r) {
    読んだ値& v = col.読み[r];
    if (col.texts.empty()) col.texts.resize(col.読み.size());
    QString& t = col.texts[r];
    switch (v.種類) {
      case 読んだ値::済: return;
      case 読んだ値::空: t = QString(); break;
      case 読んだ値::整数: t = QString::number(v.整数値); break;
      case 読んだ値::実数: t = 実数の文字(v.実数値); break;
      case 読んだ値::文字: t = QString::fromUtf8(col.文字.constData() + v.位置, qsizetype(v.長さ)); break;
    }
    v.種類 = 読んだ値::済;
  }
  static quint64 key(int r, int c) { return quint64(quint32(r)) << 32 | quint32(c); }
  static int rowOf(quint64 k) { return int(k >> 32); }
  static int colOf(quint64 k) { return int(quint32(k)); }

  FlexGrid* grid_;
  int rows_ = 0;
  std::vector<Column> cols_;
  QHash<quint64, Look> looks_;
  bool hold_ = false, held_ = false;
};

QVariant FlexGrid::Model::data(const QModelIndex& i, int role) const {
  if (!i.isValid()) return {};
  const int r = i.row(), c = i.column();
  switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
      return text(r, c);
    case Qt::BackgroundRole: {
      const auto it = looks_.constFind(key(r, c));
      if (it != looks_.cend() && it->back.isValid()) return QBrush(it->back);
      if (grid_ && c < grid_->fixedCols_) return grid_->palette().brush(QPalette::Button);
      return {};
    }
    case Qt::ForegroundRole: {
      const auto it = looks_.constFind(key(r, c));
      if (it != looks_.cend() && it->fore.isValid()) return QBrush(it->fore);
      return {};
    }
    case Qt::TextAlignmentRole:
      if (!grid_) return {};
      return int(c < grid_->fixedCols_ ? grid_->fixedAlignments_[c] : grid_->alignments_[c]);
    default:
      return {};
  }
}

QVariant FlexGrid::Model::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || section < 0 || section >= cols()) return {};
  const Column& col = cols_[size_t(section)];
  switch (role) {
    case Qt::DisplayRole:
      return col.heading;
    case Qt::BackgroundRole:
      return col.headingLook.back.isValid() ? QVariant(QBrush(col.headingLook.back)) : QVariant();
    case Qt::ForegroundRole:
      return col.headingLook.fore.isValid() ? QVariant(QBrush(col.headingLook.fore)) : QVariant();
    default:
      return {};
  }
}

void FlexGrid::Model::setRowCount(int n) {
  if (n == rows_) return;
  // New rows are blank; their values as read are none (済).
  const auto fit = [n](Column& c) {
    if (c.blank()) return;
    if (n == 0) {
      c.clearCells();
      return;
    }
    if (!c.texts.empty()) c.texts.resize(size_t(n));
    if (!c.読み.empty()) c.読み.resize(size_t(n));
  };
  if (n < rows_) {
    beginRemoveRows({}, n, rows_ - 1);
    for (Column& c : cols_) fit(c);
    looks_.removeIf([n](QHash<quint64, Look>::iterator it) { return rowOf(it.key()) >= n; });
    rows_ = n;
    endRemoveRows();
  } else {
    beginInsertRows({}, rows_, n - 1);
    for (Column& c : cols_) fit(c);
    rows_ = n;
    endInsertRows();
  }
}

void FlexGrid::Model::setColumnCount(int n) {
  if (n == cols()) return;
  if (n < cols()) {
    beginRemoveColumns({}, n, cols() - 1);
    cols_.resize(size_t(n));
    looks_.removeIf([n](QHash<quint64, Look>::iterator it) { return colOf(it.key()) >= n; });
    endRemoveColumns();
  } else {
    beginInsertColumns({}, cols(), n - 1);
    cols_.resize(size_t(n));
    endInsertColumns();
  }
}

void FlexGrid::Model::clearRows() {
  beginResetModel();
  rows_ = 0;
  for (Column& c : cols_) c.clearCells();
  looks_.clear();
  endResetModel();
}

void FlexGrid::Model::takeRows(int rows, std::vector<ReadColumn>& read, int firstCol) {
  if (rows <= 0) return;
  beginInsertRows({}, 0, rows - 1);
  rows_ = rows;
  for (size_t f = 0; f < read.size(); ++f) {
    Column& c = cols_[size_t(firstCol) + f];
    c.clearCells();
    if (read[f].読み.size() != size_t(rows)) continue;
    c.読み.swap(read[f].読み);
    c.文字.swap(read[f].文字);
  }
  endInsertRows();
}

void FlexGrid::Model::reorder(int base, const std::vector<int>& order) {
  const size_t n = order.size();
  std::vector<QString> moved(n);
  std::vector<読んだ値> movedRead;
  for (Column& c : cols_) {
    if (!c.texts.empty()) {
      for (size_t i = 0; i < n; ++i) moved[i] = std::move(c.texts[size_t(base + order[i])]);
      for (size_t i = 0; i < n; ++i) c.texts[size_t(base) + i] = std::move(moved[i]);
    }
    if (c.読み.empty()) continue;
    movedRead.resize(n);
    for (size_t i = 0; i < n; ++i) movedRead[i] = c.読み[size_t(base + order[i])];
    std::copy(movedRead.begin(), movedRead.end(), c.読み.begin() + base);
  }
  if (!looks_.isEmpty()) {
    std::vector<int> to(n);  // old position to new
    for (size_t i = 0; i < n; ++i) to[size_t(order[i])] = int(i);
    QHash<quint64, Look> looks;
    looks.reserve(looks_.size());
    for (auto it = looks_.cbegin(); it != looks_.cend(); ++it) {
      const int r = rowOf(it.key());
      const bool moves = r >= base && r < base + int(n);
      looks.insert(key(moves ? base + to[size_t(r - base)] : r, colOf(it.key())), it.value());
    }
    looks_.swap(looks);
  }
  if (cols() > 0) emit dataChanged(index(base, 0), index(base + int(n) - 1, cols() - 1));
}


// The table itself: the mouse and the keyboard as the flex grid has them.
class FlexGrid::Table : public QTableView {
 public:
  explicit Table(FlexGrid* grid) : QTableView(grid), grid_(grid) {}
  // The grid is going: the table hides and goes after it and calls it no more.
  void release() { grid_ = nullptr; }

  // A current cell in a free column is brought into view beside the fixed
  // columns, not under them; one in a fixed column scrolls only up or down.
  void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;

 protected:
  // The keyboard never enters the fixed column.
  QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override {
    const QModelIndex to = QTableView::moveCursor(action, modifiers);
    if (!grid_ || !to.isValid() || to.column() >= grid_->fixedCols_) return to;
    for (int c = grid_->fixedCols_; c < model()->columnCount(); ++c)
      if (!isColumnHidden(c)) return model()->index(to.row(), c);
    return currentIndex();
  }
  // Typing does not jump to a matching row.
  void keyboardSearch(const QString&) override {}

  void updateGeometries() override {
    QTableView::updateGeometries();
    if (grid_) grid_->placeFrozen();
  }
  void resizeEvent(QResizeEvent* e) override {
    QTableView::resizeEvent(e);
    if (grid_) grid_->placeFrozen();
  }

  void mousePressEvent(QMouseEvent* e) override {
    if (grid_) grid_->mousePress(e, e->position().toPoint());
  }
  void mouseReleaseEvent(QMouseEvent* e) override {
    if (grid_) grid_->mouseRelease(e, e->position().toPoint());
  }
  void mouseDoubleClickEvent(QMouseEvent* e) override {
    if (grid_) grid_->mouseDoubleClick(e, e->position().toPoint());
  }
  void mouseMoveEvent(QMouseEvent* e) override {
    if (grid_) grid_->mouseMove(e->position().toPoint());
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
  void release() { grid_ = nullptr; }
  // Takes the heading's height again after the table's has changed.
  void refit() { updateGeometries(); }

 protected:
  void mousePressEvent(QMouseEvent* e) override {
    if (grid_) grid_->mousePress(e, onMain(e));
  }
  void mouseReleaseEvent(QMouseEvent* e) override {
    if (grid_) grid_->mouseRelease(e, onMain(e));
  }
  void mouseDoubleClickEvent(QMouseEvent* e) override {
    if (grid_) grid_->mouseDoubleClick(e, onMain(e));
  }
  void mouseMoveEvent(QMouseEvent* e) override {
    if (grid_) grid_->mouseMove(onMain(e));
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
  QTableView::scrollTo(index, hint);
  if (!grid_ || !index.isValid() || isColumnHidden(index.column())) return;
  if (index.column() < grid_->fixedCols_) {
    bar->setValue(before);
    return;
  }
  const int covered = grid_->frozenOn_ ? grid_->frozen_->width() : 0;
  const int left = columnViewportPosition(index.column());
  if (left < covered) bar->setValue(bar->value() + left - covered);
}

FlexGrid::FlexGrid(QWidget* parent) : QWidget(parent), model_(new Model(this)), table_(new Table(this)) {
  table_->setModel(model_);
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
  connect(table_->selectionModel(), &QItemSelectionModel::currentChanged, this,
          [this](const QModelIndex& i, const QModelIndex&) { onCurrentChanged(i.row(), i.column()); });

  frozen_ = new Frozen(this, table_);
  frozen_->setObjectName(QStringLiteral("固定列"));
  frozen_->setHorizontalHeader(new FrozenHeader(head, frozen_));
  frozen_->setModel(model_);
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
  connect(model_, &QAbstractItemModel::columnsInserted, this, [this] { syncFrozenColumns(); });
  connect(model_, &QAbstractItemModel::columnsRemoved, this, [this] { syncFrozenColumns(); });

  // The flex grid starts with one heading row, one data row, one fixed
  // column and one free column.
  fixedCols_ = 1;
  setCols(2);
  setRows(2);
  applyRowHeight();
}

// QWidget's own destructor closes the window, hides the views and deletes
// them after this object has stopped being a FlexGrid; the model's, the
// views' and the signals' calls into the grid end here.
FlexGrid::~FlexGrid() {
  model_->release();
  table_->release();
  frozen_->release();
  for (const QObject* sender : std::initializer_list<const QObject*>{
           model_, table_->selectionModel(), table_->horizontalHeader(), table_->verticalHeader(),
           frozen_->verticalScrollBar()})
    disconnect(sender, nullptr, this, nullptr);
}

QTableView* FlexGrid::table() const { return table_; }
QTableView* FlexGrid::frozenTable() const { return frozen_; }

int FlexGrid::frozenWidth() const {
  int w = 0;
  for (int c = 0; c < fixedCols_ && c < model_->cols(); ++c)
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
  for (int c = 0; c < model_->cols(); ++c) syncFrozenColumn(c);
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

int FlexGrid::Rows() const { return model_->rows() + 1; }

void FlexGrid::setRows(int rows) {
  quiet_ = true;
  model_->setRowCount(std::max(rows, 1) - 1);
  quiet_ = false;
  resync();
}

int FlexGrid::Cols() const { return model_->cols(); }

void FlexGrid::setCols(int cols) {
  cols = std::max(cols, fixedCols_);
  const int before = model_->cols();
  while (widths_.size() < cols) widths_.append(-1);
  while (alignments_.size() < cols) alignments_.append(Qt::AlignLeft | Qt::AlignVCenter);
  while (fixedAlignments_.size() < cols) fixedAlignments_.append(Qt::AlignLeft | Qt::AlignVCenter);
  quiet_ = true;
  model_->setColumnCount(cols);
  quiet_ = false;
  for (int c = before; c < cols; ++c) applyWidth(c);
  resync();
}

void FlexGrid::setFixedCols(int cols) {
  cols = std::clamp(cols, 0, 7);
  if (cols == fixedCols_) return;
  const int before = fixedCols_;
  fixedCols_ = cols;
  if (model_->cols() < cols) setCols(cols);
  // The columns that change sides change their look; their texts stay.
  // Column 0 takes its side's own colour; a cell that leaves the fixed
  // columns in the button colour turns white; others keep theirs.
  const int c1 = std::min(before, cols), c2 = std::min(std::max(before, cols), model_->cols()) - 1;
  const QColor button = palette().color(QPalette::Button);
  model_->editLooks(c1, c2, [&](int c, Model::Look& l) {
    if (c == 0 || (c >= cols && l.back == button)) l.back = QColor();
  });
  model_->columnsChanged(c1, c2);
  syncFrozenColumns();
  // The current cell leaves the fixed columns.
  if (model_->rows() > 0 && col_ < fixedCols_ && firstFree() != col_) {
    quiet_ = true;
    moveTo(std::max(row_ - 1, 0), firstFree());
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
  model_->columnsChanged(col, col);
}

void FlexGrid::setColAlignmentFixed(int col, Qt::Alignment alignment) {
  check(0, col);
  fixedAlignments_[col] = alignment;
  if (col >= fixedCols_) return;
  model_->columnsChanged(col, col);
}

void FlexGrid::setRow(int row) { setCurrent(row, col_); }
void FlexGrid::setCol(int col) { setCurrent(row_, col); }

void FlexGrid::setCurrent(int row, int col) {
  check(row, col);
  if (row < 1) throw std::out_of_range("FlexGrid: the current cell is a data cell");
  moveTo(row - 1, col);
}

void FlexGrid::moveTo(int tableRow, int col) { table_->setCurrentIndex(model_->index(tableRow, col)); }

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

int FlexGrid::firstFree() const { return std::min(fixedCols_, std::max(model_->cols() - 1, 0)); }

void FlexGrid::resync() {
  quiet_ = true;
  if (model_->rows() > 0 && model_->cols() > 0 && !table_->currentIndex().isValid())
    moveTo(0, firstFree());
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

QString FlexGrid::TextMatrix(int row, int col) const {
  check(row, col);
  return row == 0 ? model_->column(col).heading : model_->text(row - 1, col);
}

bool FlexGrid::numberAsRead(int row, int col, double& value) const {
  check(row, col);
  return row > 0 && model_->number(row - 1, col, value);
}

void FlexGrid::setTextMatrix(int row, int col, const QString& text) {
  check(row, col);
  if (row == 0)
    model_->setHeading(col, text);
  else
    model_->setText(row - 1, col, text);
}

QColor FlexGrid::cellBackground(int row, int col) const {
  check(row, col);
  const QColor c = row == 0 ? model_->column(col).headingLook.back : model_->look(row - 1, col).back;
  if (c.isValid()) return c;
  return row == 0 || col < fixedCols_ ? palette().color(QPalette::Button) : 白;
}

void FlexGrid::setCellBackground(int row, int col, const QColor& c) {
  check(row, col);
  Model::Look l = row == 0 ? model_->column(col).headingLook : model_->look(row - 1, col);
  l.back = c;
  if (row == 0)
    model_->setHeadingLook(col, l);
  else
    model_->setLook(row - 1, col, l);
}

QColor FlexGrid::cellForeground(int row, int col) const {
  check(row, col);
  const QColor c = row == 0 ? model_->column(col).headingLook.fore : model_->look(row - 1, col).fore;
  return c.isValid() ? c : 黒;
}

void FlexGrid::setCellForeground(int row, int col, const QColor& c) {
  check(row, col);
  Model::Look l = row == 0 ? model_->column(col).headingLook : model_->look(row - 1, col);
  l.fore = c;
  if (row == 0)
    model_->setHeadingLook(col, l);
  else
    model_->setLook(row - 1, col, l);
}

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
  for (int c = 0; c < fixedCols_ && c < model_->cols(); ++c) {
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
        moveTo(at.tableRow, c);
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
void FlexGrid::setRedraw(bool on) {
  model_->holdChanges(!on);
  table_->setUpdatesEnabled(on);
}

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

void FlexGrid::reorderRows(const std::vector<int>& order) {
  const int rows = model_->rows();
  std::vector<char> seen(size_t(rows), 0);
  bool whole = int(order.size()) == rows;
  for (size_t i = 0; whole && i < order.size(); ++i) {
    const int r = order[i];
    whole = r >= 0 && r < rows && !seen[size_t(r)];
    if (whole) seen[size_t(r)] = 1;
  }
  if (!whole) throw std::invalid_argument("FlexGrid: a new order must hold every data row once");
  if (rows > 1) model_->reorder(0, order);
}

void FlexGrid::sortRows(SortMode mode, int fromCol, int toCol, int firstRow, int lastRow) {
  check(0, fromCol);
  check(0, toCol);
  check(lastRow, 0);
  const int base = firstRow - 1;  // table row of the first row sorted
  const int rows = lastRow - firstRow + 1;
  if (rows < 2) return;

  // Each text's Japanese sort key is made once, the sort comparing bytes.
  struct Key {
    QByteArray order;
    bool numeric = false;
    double number = 0;
  };
  const bool generic = mode == GenericAscending || mode == GenericDescending;
  const bool noCase = mode == StringNoCaseAscending || mode == StringNoCaseDescending;
  const size_t width = size_t(toCol - fromCol + 1);
  std::vector<Key> keys(size_t(rows) * width);  // row after row
  for (int r = 0; r < rows; ++r)
    for (int c = fromCol; c <= toCol; ++c) {
      Key& k = keys[size_t(r) * width + size_t(c - fromCol)];
      const QString& text = model_->text(base + r, c);
      if (generic) k.numeric = 数字だけ(text, k.number) || vb::IsNumeric(text, &k.number);
      if (!k.numeric) k.order = 日本語順::鍵(text, noCase ? Qt::CaseInsensitive : Qt::CaseSensitive);
    }

  auto compare = [&](const Key& a, const Key& b) -> int {
    if (generic) {
      if (a.numeric && b.numeric) return a.number < b.number ? -1 : a.number > b.number ? 1 : 0;
      if (a.numeric != b.numeric) return a.numeric ? -1 : 1;  // a number before a text
    }
    return a.order.compare(b.order);
  };
  const bool descending = mode == GenericDescending || mode == StringNoCaseDescending || mode == StringDescending;

  std::vector<int> order(static_cast<size_t>(rows));
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(), [&](int x, int y) {
    const Key* kx = &keys[size_t(x) * width];
    const Key* ky = &keys[size_t(y) * width];
    for (size_t i = 0; i < width; ++i) {
      const int d = compare(kx[i], ky[i]);
      if (d != 0) return descending ? d > 0 : d < 0;
    }
    return false;
  });

  // Whole rows move, colours and the fixed columns included; the current
  // cell stays where it is.
  keys.clear();
  model_->reorder(base, order);
}

int FlexGrid::fill(db::Query& query, const QStringList& headings, bool blankRowWhenEmpty,
                   const std::function<QByteArray(const db::Query&)>& orderKey, int shownColumns) {
  const int fields = shownColumns < 0 ? query.columnCount() : std::min(shownColumns, query.columnCount());
  // The last rows go before the new ones are read: their memory then serves
  // the new texts, which makes a refill of a long list as cheap as a first
  // fill. A read that fails leaves the grid as one that found nothing, and
  // the error goes on to the caller.
  const bool redraw = Redraw();
  setRedraw(false);
  quiet_ = true;
  model_->clearRows();
  quiet_ = false;
  // The values are kept as read; each cell becomes text when it is first
  // read or painted.
  std::vector<Model::ReadColumn> read(size_t(std::max(fields, 0)));  // a column each
  std::vector<db::Query::Cell> cells(read.size());
  // The rows' keys one after another in one store, each by its end there:
  // the sort compares neighbouring bytes, not a block of its own per row.
  QByteArray keyBytes;
  std::vector<qsizetype> keyEnds;
  int fetched = 0;
  std::exception_ptr failed;
  try {
    while (query.next()) {
      query.cells(cells.data(), fields);
      for (int i = 0; i < fields; ++i) {
        Model::ReadColumn& col = read[size_t(i)];
        const db::Query::Cell& cell = cells[size_t(i)];
        読んだ値 v;
        const auto keep = [&](QByteArrayView bytes) {
          v.種類 = 読んだ値::文字;
          v.位置 = col.文字.size();
          v.長さ = quint32(bytes.size());
          col.文字.append(bytes);
        };
        switch (cell.type) {
          case db::Query::Type::Null: v.種類 = 読んだ値::空; break;
          case db::Query::Type::Integer:
            v.種類 = 読んだ値::整数;
            v.整数値 = cell.integer;
            break;
          case db::Query::Type::Real:
            v.種類 = 読んだ値::実数;
            v.実数値 = cell.number;
            break;
          case db::Query::Type::Text: keep(cell.utf8); break;
          case db::Query::Type::Blob: keep(query.value(i).toString().toUtf8()); break;
        }
        col.読み.push_back(v);
      }
      if (orderKey) {
        keyBytes.append(orderKey(query));
        keyEnds.push_back(keyBytes.size());
      }
      ++fetched;
    }
  } catch (...) {
    failed = std::current_exception();
    read.assign(read.size(), {});
    fetched = 0;
  }
  const auto key = [&](size_t r) {
    const qsizetype from = r == 0 ? 0 : keyEnds[r - 1];
    return QByteArrayView(keyBytes.constData() + from, keyEnds[r] - from);
  };
  const auto before = [&](size_t a, size_t b) { return key(a).compare(key(b)) < 0; };
  bool inOrder = true;
  for (size_t r = 1; r < keyEnds.size() && inOrder; ++r) inOrder = !before(r, r - 1);
  if (orderKey && !failed && !inOrder) {
    std::vector<int> order(keyEnds.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return before(size_t(a), size_t(b)); });
    std::vector<読んだ値> sorted(order.size());
    for (Model::ReadColumn& col : read) {
      for (size_t r = 0; r < order.size(); ++r) sorted[r] = col.読み[size_t(order[r])];
      col.読み.swap(sorted);
    }
  }
  QByteArray().swap(keyBytes);
  std::vector<qsizetype>().swap(keyEnds);

  setCols(fixedCols_ + fields);
  model_->setHeadings([&](int c) {
    const int f = c - fixedCols_;
    return f < 0 ? QString() : f < headings.size() ? headings[f] : query.columnName(f);
  });
  const int shown = fetched == 0 ? (blankRowWhenEmpty ? 1 : 0) : fetched;
  quiet_ = true;
  model_->takeRows(shown, read, fixedCols_);
  if (shown > 0) moveTo(0, firstFree());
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
