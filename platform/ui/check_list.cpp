/*
 * Keeps no state of its own: the text, the tick and the caller's value all live in the QListWidget
 * items, the value under Qt::UserRole. For an index without a line the getters return an empty
 * string, an invalid QVariant or false, and the setters do nothing.
 */
#include "platform/ui/check_list.h"

#include <QScrollBar>

CheckList::CheckList(QWidget* parent) : QListWidget(parent) {
  setSelectionMode(QAbstractItemView::SingleSelection);
  setUniformItemSizes(true);
  // Scrolling by whole lines: the scroll value is the first line in view.
  setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
}

void CheckList::項目追加(const QString& 文字, const QVariant& データ) {
  // Giving the list as parent appends the item and hands over its ownership, so it is neither
  // inserted nor deleted here.
  auto* item = new QListWidgetItem(文字, this);
  item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
  item->setCheckState(Qt::Unchecked);
  item->setData(Qt::UserRole, データ);
}

QString CheckList::文字(int i) const {
  const QListWidgetItem* it = item(i);
  return it ? it->text() : QString();
}

QVariant CheckList::項目データ(int i) const {
  const QListWidgetItem* it = item(i);
  return it ? it->data(Qt::UserRole) : QVariant();
}

bool CheckList::選択(int i) const {
  const QListWidgetItem* it = item(i);
  return it && it->checkState() == Qt::Checked;
}

void CheckList::選択設定(int i, bool 付ける) {
  if (QListWidgetItem* it = item(i)) it->setCheckState(付ける ? Qt::Checked : Qt::Unchecked);
}

int CheckList::先頭位置() const { return verticalScrollBar()->value(); }

void CheckList::先頭位置設定(int i) {
  QListWidgetItem* it = item(i);
  if (!it) return;
  executeDelayedItemsLayout();  // lines added since the last paint have no place yet
  scrollToItem(it, QAbstractItemView::PositionAtTop);
}
