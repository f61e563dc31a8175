#pragma once
// 設定_保有登録低限金額: the least goods total of a sale for which the slip
// save offers to register the goods as the customer's owned goods; 0
// switches the offer off.
#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

class OwnedMinimumScreen : public QDialog {
  Q_OBJECT
 public:
  explicit OwnedMinimumScreen(QWidget* parent = nullptr);

  // The check of the box as it is left: a blank becomes "0"; false after
  // the refusal was shown (the focus goes back into the box).
  bool 金額点検();
  void 保存();

  QLabel* Label1;
  QLabel* Label2;
  QLineEdit* Text1;
  QPushButton* Com保存;
  QPushButton* Comキャンセル;

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  bool 点検中_ = false;
};
using 設定_保有登録低限金額 = OwnedMinimumScreen;
