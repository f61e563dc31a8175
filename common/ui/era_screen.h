#pragma once
// The era maintenance screen: registers a new era in 年号表 ahead of the
// platform calendar, corrects the current one or takes it back. It does not
// touch the era arrays; whoever opens it reloads them afterwards (表示).
#include <QDate>
#include <QDialog>
#include <QString>

#include "common/era_maintenance.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableWidget;

class EraScreen : public QDialog {
  Q_OBJECT
 public:
  explicit EraScreen(QWidget* parent = nullptr);

  // Shows the screen modally, then loads the era arrays again from the
  // table, as the menu item does.
  static void 表示(QWidget* 親 = nullptr);

  // Writes the era in the boxes as era NO.
  void 保存(int NO);
  // 0 when the era may be written, 1 with メッセージ otherwise.
  int FUN点検(int NO, const QString& 年号名, const QString& 記号, const QDate& 開始日, QString& メッセージ);
  // Lbl_NO and the five boxes for the selected mode.
  void ラベルのCaption設定();
  // The list of 年号表.
  void 表表示();

  void Com登録_Click();
  void Com削除_Click();

  QLabel* Lbl年号の変更;
  QTableWidget* MSHFlexGrid1;
  QRadioButton* Option新規;
  QRadioButton* Option訂正;
  QLabel* Lbl_NO;
  QLabel* Lbl年号名;
  QLabel* Label4;
  QLabel* Label5;
  QLineEdit* Txt年号名;
  QLineEdit* Txt記号名;
  QLabel* Lbl最終西暦年;
  QLabel* Label1;
  QLabel* Label2;
  QLabel* Label3;
  QLineEdit* Txt最終年;
  QLineEdit* Txt最終月;
  QLineEdit* Txt最終日;
  QLabel* Lbl_MSG;
  QPushButton* Com登録;
  QPushButton* Com削除;
  QPushButton* Comキャンセル;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  年号保守::区分 モード() const;
  void Option新規_Click();
  void Option訂正_Click();
  QLineEdit* 欄(年号保守::入力欄 欄) const;
  QString 入力説明(QObject* 箱) const;
};
using 年号の変更 = EraScreen;
