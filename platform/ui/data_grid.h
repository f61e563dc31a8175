#pragma once
// The editable data grid: every row of one table in a QTableView, each row
// kept with its SQLite rowid, since the tables it serves have no key of
// their own. The row set is static: it is read once by 読込み and changes
// only through the grid's own writes.
//
// The screen decides through hooks:
// - 編集可否 (before an edit starts): the model's flags() ask it, so a
//   refused cell never opens an editor; when the user tries to edit one
//   (typing, F2, a double click), the grid calls 編集拒否.
// - 更新前 (before a typed value is stored): refuses, or gives the value to
//   store. A refused cell shows its old value again.
// - 書込み時 (the value is being stored): runs inside the write's
//   transaction after the row is written, so what it writes commits or
//   rolls back with the cell.
//
// Optimistic locking: a write first reads its row again. When the row no
// longer holds the values read at load (or written here since), or is gone,
// nothing is written, the user is told, and the grid shows the row as the
// table holds it now (or drops it).
//
// A database error is not raised through Qt's event handling: the model
// keeps it (保留エラー) and emits failed(); the screen decides what to do.
#include <QAbstractTableModel>
#include <QStringList>
#include <QTableView>
#include <QVariant>
#include <QVector>
#include <exception>
#include <functional>
#include <optional>

namespace db {
class Connection;
}

class DataGridModel : public QAbstractTableModel {
  Q_OBJECT
 public:
  explicit DataGridModel(db::Connection& c, QObject* parent = nullptr);

  // Reads every row of 表 with the columns 列 in that order, sorted by
  // 並び列 (texts in Japanese order; descending with 降順; equal values in
  // table order). The names come from the caller's fixed sets; they are
  // quoted. 条件, when given, is
  // the caller's own WHERE condition over 表 with its values bound from 条件値.
  void 読込み(const QString& 表, const QStringList& 列, const QString& 並び列, bool 降順 = false,
              const QString& 条件 = {}, const QVariantList& 条件値 = {});

  // The value of a cell as read at load or last written here.
  QVariant 値(int row, int col) const;
  qint64 行ID(int row) const;

  std::function<bool(int row, int col)> 編集可否;
  std::function<std::optional<QVariant>(int row, int col, const QVariant& 旧値, const QVariant& 入力値)> 更新前;
  std::function<void(int row, int col, const QVariant& 旧値, const QVariant& 新値)> 書込み時;

  // The error of the last failed write, taken out once.
  std::exception_ptr 保留エラー();

  // What the user is told when a write finds its row changed or gone.
  static const QString 変更済み文;
  static const QString 削除済み文;

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;
  bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

 signals:
  void failed();

 private:
  struct 行 {
    qint64 rowid;
    QVector<QVariant> 値;
  };
  enum class 結果 { 書込み済み, 変更済み, 削除済み };
  結果 書込み(int row, int col, const QVariant& 旧値, const QVariant& 新値, QVector<QVariant>& 今の値);
  QString 列一覧() const;

  db::Connection& c_;
  QString 表_;
  QStringList 列_;
  QVector<行> 行_;
  std::exception_ptr 保留_;
};

class DataGrid : public QTableView {
  Q_OBJECT
 public:
  explicit DataGrid(db::Connection& c, QWidget* parent = nullptr);

  DataGridModel* 行集合() const { return model_; }
  void setColWidth(int col, double twips);
  // A cell editor is open.
  bool 編集中() const { return state() == EditingState; }

  // The user tried to edit a cell that 編集可否 refuses.
  std::function<void(int row, int col)> 編集拒否;

 protected:
  bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;

 private:
  DataGridModel* model_;
};
