#pragma once
// 補_販売主力商品設定: ticks the classification-1 classes that count as the
// shop's main-selling goods and stores them in 販売主力商品リスト. Modal,
// opened from the menu; nothing passed in or out.
#include <QDialog>

#include "platform/ui/deferred_error.h"

class CheckList;
class QLabel;
class QPushButton;

class MainClassesScreen : public QDialog {
  Q_OBJECT
 public:
  explicit MainClassesScreen(QWidget* parent = nullptr);

  // A database failure of the save closes the screen and is raised here.
  int exec() override;

  // Fills the class list and ticks the stored classes.
  void リスト抽出表示();
  void Com保存_Click();

  QLabel* Label1;
  CheckList* List1;
  QLabel* Label2;
  QPushButton* Com保存;
  QPushButton* Comキャンセル;

 protected:
  void resizeEvent(QResizeEvent* e) override;

 private:
  void 配置();
  例外保留 保留_;
};
using 補_販売主力商品設定 = MainClassesScreen;
