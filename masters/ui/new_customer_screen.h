#pragma once
// 顧客_新規登録: the modal screen on which one new customer is registered,
// from the main menu and from the slip screen's new-party key. Its fields,
// keys and lookups follow the customer card; the save hands the new ID back.
#include <QDialog>

#include "masters/customer_register.h"
#include "masters/ui/customer_fields.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

class NewCustomerScreen : public QDialog, public CustomerFields {
  Q_OBJECT
 public:
  explicit NewCustomerScreen(QWidget* parent = nullptr);

  // Shows the screen modally; the ID of the customer it stored, or "" when
  // it was closed before storing one.
  QString Fun顧客新規登録();
  // The same for callers that reach the screen through the registry by its
  // name only.
  Q_INVOKABLE QString registerCustomer() { return Fun顧客新規登録(); }
  // A new instance, shown through Fun顧客新規登録.
  static QString 新規登録();

  int16_t FUN保存前点検(const QString& 顧客ID);
  void 画面上データー変数に取込み();
  void 顧客基本データー保存(const QString& 顧客ID);
  // 0 when the family or owned-goods window may open for 顧客ID (the
  // customer is stored first), 1 when it must not.
  int16_t FUN表示対象客有無点検(QString& 顧客ID, const QString& 読み仮名, const QString& 氏名, QPushButton* ボタン);

  void Com保存_Click();
  void 関連画面(QPushButton* ボタン);

  QString 登録顧客ID;
  QString 直前フリガナ;

  QGroupBox* Frame1;
  QLabel* Lbl顧客コード表示;
  QLabel* Lbl新規登録中;
  QGroupBox* Frameポイント表示枠;
  QPushButton* Com顧客家族;
  QPushButton* Com顧客保有商品;
  QPushButton* Com保存;
  QPushButton* Comキャンセル;

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  void done(int r) override;

 private:
  bool キー(QLineEdit* w, QKeyEvent* k);
  bool 出た(QLineEdit* w);
  void 入った(QLineEdit* w);
  void 氏名変更();
  void 取消();
  bool 早期保存済み_ = false;
  bool 閉じる中_ = false;
};
using 顧客_新規登録 = NewCustomerScreen;
