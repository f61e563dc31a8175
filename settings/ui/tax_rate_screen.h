#pragma once
// 設定_消費税率の変更: adds, changes and deletes the rows of 消費税率TBL
// (settings/tax_rates.h holds the checks and the writes). Lbl税率ID tells the
// mode: "新規登録" for a new row, else the 税率ID of the row on show.
#include <QDialog>

#include "settings/tax_rates.h"

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

class TaxRateScreen : public QDialog {
  Q_OBJECT
 public:
  explicit TaxRateScreen(QWidget* parent = nullptr);

  void コンボボックスに課税区分データセット();
  税率入力 画面入力() const;
  int16_t 保存前の点検();
  void 参照();
  void 保存();
  void 削除();
  void クリアー();
  void 日付入力(int マウスボタン = 1);
  void 日付確定();

  QFrame* Frame1;
  QLabel* Lbl2;
  QLabel* Lbl税率ID;
  QComboBox* Combo課税区分名;
  QLineEdit* Txt課税率;
  QLineEdit* Txt施行年月日;
  QPushButton* Com日付入力;
  QPushButton* Com参照;
  QPushButton* Com保存;
  QPushButton* Com削除;
  QPushButton* Comクリアー;
  QPushButton* Com課税区分登録;
  QPushButton* Comキャンセル;

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;

 private:
  void 表示(const 税率入力& in);
};
using 設定_消費税率の変更 = TaxRateScreen;
