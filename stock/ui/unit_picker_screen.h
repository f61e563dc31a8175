#pragma once
// The unit pick list: the units of 単位TBL by 並順, modal where the caller
// placed it. A click chooses; Esc and the close box cancel.
#include <QDialog>
#include <QString>

class QListWidget;

class UnitPicker : public QDialog {
  Q_OBJECT
 public:
  explicit UnitPicker(QWidget* parent = nullptr);
  // The unit clicked, as the list shows it (with its leading blank);
  // "キャンセル" when left without a choice.
  QString Fun単位名();

  QListWidget* List単位;
  QString 選択結果;

 protected:
  void keyPressEvent(QKeyEvent* e) override;
};
using 選択_バーコード単位 = UnitPicker;

void 単位選択登録();
