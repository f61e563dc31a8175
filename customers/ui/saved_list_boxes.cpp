/*
 * Empties the box before filling it, so a repeated call leaves no duplicates.
 */
#include "customers/ui/saved_list_boxes.h"

#include <QComboBox>
#include <QListWidget>

#include "customers/saved_lists.h"

void 抽出済みリスト設定(QComboBox* 箱) {
  箱->clear();
  箱->addItems(抽出済みリスト一覧());
}

void 抽出済みリスト設定(QListWidget* 箱) {
  箱->clear();
  箱->addItems(抽出済みリスト一覧());
}
