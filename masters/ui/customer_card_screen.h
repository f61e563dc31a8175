#pragma once
// 顧客入力問合: the customer card. One customer of MT_顧客台帳 is looked up by
// reading, code, telephone or card barcode, shown, entered, checked, saved
// and deleted; its buttons open the records kept around the customer. One
// modeless window for the whole run, opened through 顧客登録.
#include <QWidget>

#include "masters/customer_register.h"
#include "masters/ui/customer_fields.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

class CustomerCardScreen : public QWidget, public CustomerFields {
  Q_OBJECT
 public:
  explicit CustomerCardScreen(QWidget* parent = nullptr);

  // Opens the card (one instance for the run) with the caller kind
  // "通常時" or "立上時" and the month new customers are registered in.
  static CustomerCardScreen* 顧客登録(const QString& 呼出し区分, const QString& 登録年月);
  void 開始(const QString& 呼出し区分, const QString& 登録年月);

  void 起動時設定();

  void 顧客基本データー消去() { 顧客基本データー変数消去(顧客基本記録); }
  void 顧客基本データー読込み(const QString& 顧客ID);
  void 顧客データー画面表示(const QString& 顧客ID);
  void 画面上データー変数に取込み();
  int16_t FUN保存前点検(const QString& 顧客ID);
  // 0 when the linked screen may open for 顧客ID (a customer still being
  // entered is saved first), 1 when it must not.
  int16_t FUN表示対象客有無点検(QString& 顧客ID, const QString& 読み仮名, const QString& 氏名, const QString& 語);

  void Com新規登録_Click();
  void Com保存_Click();
  void Com削除_Click();
  void Com顧客参照_Click();
  void 顧客検索();
  void 関連画面(QPushButton* ボタン);
  void Com印刷_Click();

  QString 呼出し区分, 登録年月;
  QString 前回読み;

  QGroupBox* Frame_A;
  QLabel* Lbl顧客コード表示;
  QLabel* Lbl新規登録中;
  QLabel* Lbl問合;
  QLineEdit* Txtかな名;
  QGroupBox* Frameポイント表示枠;
  QLabel* Lblポイント数;
  QPushButton* Com顧客参照;
  QPushButton* Com新規登録;
  QGroupBox* Frm基本外ボタン枠;
  QPushButton* Com購入記録出力;
  QPushButton* Com顧客クレジット;
  QPushButton* Com顧客家族;
  QPushButton* Com顧客保有商品;
  QPushButton* Com活動情報;
  QPushButton* Com購入履歴登録;
  QPushButton* Com印刷;
  QPushButton* Com削除;
  QPushButton* Com保存;
  QPushButton* Comキャンセル;

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;
  void changeEvent(QEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  void closeEvent(QCloseEvent* e) override;

 private:
  bool キー(QLineEdit* w, QKeyEvent* k);
  bool 出た(QLineEdit* w);
  void 検索欄の入力方式();
  void 入った(QLineEdit* w);
  void 問合せ表示(bool 問合ラベル);
  void 新規登録表示();
  void 氏名変更();
  QLineEdit* 欄(const QString& 名前) const;
  bool 閉じる中_ = false;
  bool 活性中_ = false;
  bool モーダルで非活性_ = false;
};
using 顧客入力問合 = CustomerCardScreen;
