#pragma once
// Deleting old purchase records of the customers, after showing how many
// rows and customers the chosen conditions touch.
#include <QDialog>
#include <QString>
#include <cstdint>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

class PurchaseHistoryScreen : public QDialog {
  Q_OBJECT
 public:
  explicit PurchaseHistoryScreen(QWidget* 親 = nullptr);

  // 0 usable, 1 the date is missing or wrong, 2 the price is wrong; shows
  // the message itself.
  int16_t FUN実行前点検();
  void 削除対象状態表示();
  // The date limit "yyyy/mm/dd" and the price number (-1 none).
  void 古い履歴データーの削除(const QString& 日付, double 価格);
  qint64 FUN削除対象件数取得(const QString& 日付, const QString& 価格文);
  qint64 FUN該当者数(const QString& 日付, const QString& 価格文);

  QGroupBox* Frame1;
  QLineEdit* Txt年月日;
  QPushButton* Com日付入力;
  QLineEdit* Txt価格;
  QCheckBox* Check非主力商品;
  QPushButton* Com実行;
  QPushButton* Comキャンセル;
  QLabel* Label4;
  QLabel* Lbl年月日;
  QLabel* Lbl価格;
  QLabel* Lbl非主力商品;
  QLabel* Lbl削除対象件数;
  QLabel* Lbl該当者数;
  QLabel* LblMSG;
  QLabel* Label2;

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  template <class F>
  void 保護(F&& f);
  void 日付確定();
  void 日付入力(int マウスボタン);
  void Com実行_Click();
  QString 日付(const QString& 書式) const;
};
using 補_購入履歴削除 = PurchaseHistoryScreen;
