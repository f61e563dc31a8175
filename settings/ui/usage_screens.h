#pragma once
// 設定_機器使用用途設定 (usage and operator of this workstation) and
// 設定_機器使用用途変更用パスワード設定 (the usage password). The password is
// kept only as a hash: no box ever shows it, and a new one needs the old.
#include <QDialog>

class QFrame;
class QLineEdit;
class QPushButton;
class QRadioButton;

class UsageScreen : public QDialog {
  Q_OBJECT
 public:
  explicit UsageScreen(QWidget* parent = nullptr);
  void 保存();
  void 担当者参照();
  bool 担当者確定();

  QLineEdit* Txt担当者;
  QPushButton* Com担当者参照;
  QRadioButton* Option本部側;
  QRadioButton* Option営業マン用;
  QFrame* Frameパスワード;
  QLineEdit* Txtパスワード;
  QPushButton* Com保存;
  QPushButton* Com閉じる;

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  void 次へ();
};
using 設定_機器使用用途設定 = UsageScreen;

class UsagePasswordScreen : public QDialog {
  Q_OBJECT
 public:
  explicit UsagePasswordScreen(QWidget* parent = nullptr);
  void 保存();

  QLineEdit* Txt旧パスワード;  // the password in force, asked before a new one
  QLineEdit* Text1;
  QPushButton* Com保存;
  QPushButton* Comキャンセル;
};
using 設定_機器使用用途変更用パスワード設定 = UsagePasswordScreen;
