#pragma once
// 顧客家族: up to ten family members of a customer (relation, name, birth
// date, occupation, workplace, remarks). Modal, opened through 家族表示 from
// the customer card and the new-customer screen.
#include <QDialog>
#include <QVector>

#include "masters/family.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

class FamilyScreen : public QDialog {
  Q_OBJECT
 public:
  explicit FamilyScreen(QWidget* parent = nullptr);

  // Shows the customer's family modally; returns when the screen closes.
  void 家族表示(const QString& 顧客ID);
  // The same without the modal run (tests show the screen themselves).
  void 表示準備(const QString& 顧客ID);

  void 家族データー読込み(const QString& 顧客ID);
  void 画面上データー変数に取込み();
  void 家族欄の保存(const QString& 顧客ID);

  void Com保存_Click();
  void 続柄参照();
  void 日付ボタン(Qt::MouseButton ボタン);

  QVector<家族欄記録> 家族欄データ;

  QLabel* Lbl顧客コード;
  QLabel* Lbl氏名;
  QGroupBox* Frm家族欄;
  QPushButton* Com保存;
  QPushButton* Com戻る;
  QPushButton* Com日付入力;
  QPushButton* Com熟語選択;
  // Element 0 of each column is the hidden template.
  QVector<QLineEdit*> Txt続柄, Txt名前, Txt生年月日, Txt職業, Txt勤務先, Txt備考;

 public:
  void done(int r) override;

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;

 private:
  void 家族欄画面表示();
  void 家族欄初期化();
  bool キー(QLineEdit* w, int 行, QKeyEvent* k);
  int 入力中行_ = 0;
  QString 入力前の値_;
  const QString マスター名_ = QStringLiteral("MT_続柄");
  QVector<qint64> 読込み連番_;
};
using 顧客家族 = FamilyScreen;
