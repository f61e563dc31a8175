#include "platform/ui/data_grid.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QStyledItemDelegate>
#include <utility>

#include "platform/db.h"
#include "platform/japanese_order.h"
#include "platform/msgbox.h"
#include "platform/screen.h"

const QString DataGridModel::変更済み文 =
    QStringLiteral("この行は 他で 変更されています\r\r入力は 保存されませんでした。今の内容を 表示します");
const QString DataGridModel::削除済み文 = QStringLiteral("この行は 他で 削除されています\r\r入力は 保存されませんでした");

namespace {

// Values as the driver gives them both times, so equal stored values
// compare equal; NULL equals only NULL.
bool 同値(const QVariant& a, const QVariant& b) {
  if (a.isNull() || b.isNull()) return a.isNull() && b.isNull();
  return a == b;
}

// Stores only what the user typed: an editor closed unchanged is no edit,
// so the screen's checks do not run for it.
class Delegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override {
    if (auto* le = qobject_cast<QLineEdit*>(editor)) {
      if (!le->isModified()) return;
      le->setModified(false);
    }
    QStyledItemDelegate::setModelData(editor, model, index);
  }
};

}  // namespace

DataGridModel::DataGridModel(db::Connection& c, QObject* parent) : QAbstractTableModel(parent), c_(c) {}

QString DataGridModel::列一覧() const {
  QStringList q;
  for (const QString& n : 列_) q << db::識別子(n);
  return q.join(QStringLiteral(", "));
}

void DataGridModel::読込み(const QString& 表, const QStringList& 列, const QString& 並び列, bool 降順,
                          const QString& 条件, const QVariantList& 条件値) {
  beginResetModel();
  表_ = 表;
  列_ = 列;
  行_.clear();
  {
    db::Query q(c_,
                "SELECT rowid, " + 列一覧() + " FROM " + db::識別子(表) +
                    (条件.isEmpty() ? QString() : " WHERE " + 条件) + " ORDER BY " +
                    QString::fromLatin1(日本語順::鍵関数名) + "(" + db::識別子(並び列) + ")" + (降順 ? " DESC" : "") +
                    ", rowid",
                条件値);
    while (q.next()) {
      行 r{q.value(0).toLongLong(), {}};
      for (int i = 0; i < 列.size(); ++i) r.値.append(q.value(i + 1));
      行_.append(std::move(r));
    }
  }
  endResetModel();
}

QVariant DataGridModel::値(int row, int col) const { return 行_.at(row).値.at(col); }
qint64 DataGridModel::行ID(int row) const { return 行_.at(row).rowid; }

std::exception_ptr DataGridModel::保留エラー() { return std::exchange(保留_, nullptr); }

int DataGridModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(行_.size()); }
int DataGridModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(列_.size()); }

QVariant DataGridModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole)) return {};
  return 値(index.row(), index.column()).toString();
}

QVariant DataGridModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (role != Qt::DisplayRole) return {};
  if (orientation == Qt::Horizontal) return section >= 0 && section < 列_.size() ? 列_.at(section) : QVariant();
  return {};
}

Qt::ItemFlags DataGridModel::flags(const QModelIndex& index) const {
  if (!index.isValid()) return Qt::NoItemFlags;
  Qt::ItemFlags f = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
  if (!編集可否 || 編集可否(index.row(), index.column())) f |= Qt::ItemIsEditable;
  return f;
}

DataGridModel::結果 DataGridModel::書込み(int row, int col, const QVariant& 旧値, const QVariant& 新値,
                                           QVector<QVariant>& 今の値) {
  const 行& r = 行_.at(row);
  db::Transaction t(c_);
  {
    db::Query q(c_, "SELECT " + 列一覧() + " FROM " + db::識別子(表_) + " WHERE rowid = ?", {r.rowid});
    if (!q.next()) return 結果::削除済み;
    for (int i = 0; i < 列_.size(); ++i) 今の値.append(q.value(i));
  }
  for (int i = 0; i < 列_.size(); ++i)
    if (!同値(今の値[i], r.値[i])) return 結果::変更済み;
  db::exec(c_, "UPDATE " + db::識別子(表_) + " SET " + db::識別子(列_.at(col)) + " = ? WHERE rowid = ?",
           {新値, r.rowid});
  if (書込み時) 書込み時(row, col, 旧値, 新値);
  t.commit();
  return 結果::書込み済み;
}

bool DataGridModel::setData(const QModelIndex& index, const QVariant& value, int role) {
  if (!index.isValid() || role != Qt::EditRole || !(flags(index) & Qt::ItemIsEditable)) return false;
  const int row = index.row(), col = index.column();
  const QVariant 旧値 = 値(row, col);
  QVariant 新値 = value;
  if (更新前) {
    const std::optional<QVariant> v = 更新前(row, col, 旧値, value);
    if (!v) {
      emit dataChanged(index, index);
      return false;
    }
    新値 = *v;
  }

  QVector<QVariant> 今の値;
  結果 r;
  try {
    r = 書込み(row, col, 旧値, 新値, 今の値);
  } catch (...) {
    保留_ = std::current_exception();
    emit dataChanged(index, index);
    emit failed();
    return false;
  }

  switch (r) {
    case 結果::書込み済み:
      行_[row].値[col] = 新値;
      emit dataChanged(index, index);
      return true;
    case 結果::変更済み:
      msgbox::MsgBox(変更済み文, msgbox::vbOKOnly + msgbox::vbExclamation);
      行_[row].値 = 今の値;
      emit dataChanged(this->index(row, 0), this->index(row, columnCount() - 1));
      return false;
    case 結果::削除済み: {
      msgbox::MsgBox(削除済み文, msgbox::vbOKOnly + msgbox::vbExclamation);
      // After the editor has gone: the view is still committing it.
      const qint64 id = 行_[row].rowid;
      QMetaObject::invokeMethod(
          this,
          [this, id] {
            for (int i = 0; i < 行_.size(); ++i)
              if (行_[i].rowid == id) {
                beginRemoveRows({}, i, i);
                行_.remove(i);
                endRemoveRows();
                return;
              }
          },
          Qt::QueuedConnection);
      return false;
    }
  }
  return false;
}

DataGrid::DataGrid(db::Connection& c, QWidget* parent) : QTableView(parent), model_(new DataGridModel(c, this)) {
  setModel(model_);
  setItemDelegate(new Delegate(this));
  setSelectionMode(QAbstractItemView::SingleSelection);
  setSelectionBehavior(QAbstractItemView::SelectItems);
  setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                  QAbstractItemView::AnyKeyPressed);
  verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
}

void DataGrid::setColWidth(int col, double twips) { setColumnWidth(col, screen::twipsToPixelsX(twips)); }

bool DataGrid::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) {
  bool 試み = trigger == AllEditTriggers || (trigger != NoEditTriggers && editTriggers().testFlag(trigger));
  // Keys that type nothing (Escape, Tab) only pass through AnyKeyPressed.
  if (試み && trigger == AnyKeyPressed && event && event->type() == QEvent::KeyPress) {
    const QString t = static_cast<QKeyEvent*>(event)->text();
    試み = !t.isEmpty() && t.at(0).isPrint();
  }
  if (試み && index.isValid() && state() != EditingState && !(model_->flags(index) & Qt::ItemIsEditable)) {
    if (編集拒否) 編集拒否(index.row(), index.column());
    return false;
  }
  return QTableView::edit(index, trigger, event);
}
