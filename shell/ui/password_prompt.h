#pragma once
// The start-up password prompt. It is shown only when a password is set and
// lets the start go on only with the right one; too many wrong entries, or
// cancelling, end the program.
#include <QDialog>
#include <cstdint>

#include "platform/ui/deferred_error.h"

class QLabel;
class QLineEdit;
class QPushButton;

class PasswordPromptScreen : public QDialog {
  Q_OBJECT
 public:
  // 親: the main window to centre on (found by name when null).
  explicit PasswordPromptScreen(QWidget* 親 = nullptr);

  // Returns when the right password was given or none is set; otherwise the
  // program ends inside it.
  void パスワード入力();

  QLineEdit* Txtパスワード;
  QPushButton* ComOK;
  QPushButton* Comキャンセル;
  QLabel* Label1;  // the wrong entries so far

 public slots:
  void reject() override;

 protected:
  void closeEvent(QCloseEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void showEvent(QShowEvent* e) override;

 private:
  void 閉じる要求();
  void Comキャンセル_Click();
  // Runs an event handler; an error or the program's end leaves the modal
  // loop and reaches the caller of パスワード入力.
  template <class F>
  void 保護(F f);

  int16_t 誤入力許可回数_ = 5;
  int 誤入力回数_ = 0;
  bool 正解_ = false;
  例外保留 保留_;
};
using パスワード入力 = PasswordPromptScreen;
