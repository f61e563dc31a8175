#pragma once
// Setting the start-up password and the number of wrong entries allowed.
// The stored password is only a hash and cannot be shown: while one exists
// the box holds a fixed mask, and saving the mask untouched keeps it.
#include <QDialog>
#include <cstdint>

#include "platform/ui/deferred_error.h"

class QLineEdit;
class QPushButton;

class PasswordSettingScreen : public QDialog {
  Q_OBJECT
 public:
  // 親: the main window to centre on (found by name when null).
  explicit PasswordSettingScreen(QWidget* 親 = nullptr);

  // What the box shows for a stored password.
  static const QString 伏せ字;

  // As QDialog's; an error of the file on saving reaches the caller.
  int exec() override;

  QLineEdit* Txtパスワード;
  QLineEdit* Txt誤入力許可;
  QPushButton* Com保存;
  QPushButton* Comキャンセル;

 protected:
  void keyPressEvent(QKeyEvent* e) override;
  void showEvent(QShowEvent* e) override;

 private:
  void Com保存_Click();
  template <class F>
  void 保護(F f);

  bool 設定有り_ = false;
  例外保留 保留_;
};
using パスワード設定 = PasswordSettingScreen;
