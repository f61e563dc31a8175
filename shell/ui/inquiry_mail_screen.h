#pragma once
// The inquiry screen of the help menu: the user writes to the support and
// sends it through the support's mail server, or opens the own mail program.
#include <QDialog>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

class InquiryMailScreen : public QDialog {
  Q_OBJECT
 public:
  explicit InquiryMailScreen(QWidget* 親 = nullptr);

  QLabel* Label1;
  QLabel* Label2;
  QLabel* Label3;
  QLabel* Label4;
  QLabel* Label5;
  QLabel* Label6;
  QLabel* Label7;
  QLabel* Label8;
  QLabel* LblMSG;
  QLineEdit* Text1;
  QLineEdit* Text2;
  QPlainTextEdit* Text4;
  QPlainTextEdit* Text5;
  QLineEdit* Text6;
  QPushButton* Com送信;
  QPushButton* Comキャンセル;
  QPushButton* Comメールソフト起動;

 protected:
  bool event(QEvent* e) override;

 private:
  bool モーダルで非活性_ = false;
};
using メール送信 = InquiryMailScreen;
