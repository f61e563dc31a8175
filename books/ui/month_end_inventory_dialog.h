#pragma once
// 各_決算書_棚卸し額設定: a hand-set month-end inventory, used once for the
// statements or stored with the month area for good.
#include <QDialog>
#include <cstdint>

class QLabel;
class QLineEdit;
class QPushButton;

class MonthEndInventoryDialog : public QDialog {
  Q_OBJECT
 public:
  // Shows the dialog modally for the month; the amount chosen, or -1.
  static int32_t FUN棚卸し額設定(const QString& 処理年月);

  explicit MonthEndInventoryDialog(QWidget* parent = nullptr);
  void 準備(const QString& 処理年月);
  int32_t 結果() const { return 結果_; }

  QLabel* Label4;
  QLabel* Lbl在庫集計額;
  QLineEdit* Txt変更棚卸し額;
  QPushButton* Com仮設定;
  QPushButton* Com保存;
  QPushButton* Comキャンセル;

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  void 仮設定();
  void 保存();
  QString 月_;
  int32_t 結果_ = -1;
  bool 点検中_ = false;
};
using 各_決算書_棚卸し額設定 = MonthEndInventoryDialog;
