/*
 * Hands ready-made item lists to the widgets and looks up a tool tip from a box's current text.
 */
#include "common/ui/month_list_boxes.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>

#include "common/month_lists.h"

void 処理年月リスト作成(const QString& 上限処理年月, QComboBox* リスト) {
  リスト->clear();
  リスト->addItems(処理年月リスト項目(上限処理年月));
}

void 処理年月リスト作成(const QString& 上限処理年月, QListWidget* リスト) {
  リスト->clear();
  リスト->addItems(処理年月リスト項目(上限処理年月));
}

void 処理年度リスト作成(QComboBox* リスト) { リスト->addItems(処理年度リスト項目()); }

void 入力欄説明設定(const QString& 処理区分, QWidget* 入力欄) {
  QString text;
  // QComboBox has no "text" property, hence its own branch; any other widget lacking one gives an
  // empty text.
  if (auto* e = qobject_cast<QLineEdit*>(入力欄)) text = e->text();
  else if (auto* c = qobject_cast<QComboBox*>(入力欄)) text = c->currentText();
  else text = 入力欄->property("text").toString();
  if (const auto tip = FUN入力欄説明(処理区分, text)) 入力欄->setToolTip(*tip);
}
