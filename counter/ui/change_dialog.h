#pragma once
// 会計_つり銭計算 ("つり銭の計算"): the cashier types what the customer hands
// over; Enter shows the change, puts both amounts on the customer display
// and, for a cash sale, opens the drawer once per sale when the workstation
// asks for it.
#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
class QSerialPort;

class ChangeDialog : public QDialog {
  Q_OBJECT
 public:
  explicit ChangeDialog(QWidget* parent = nullptr);

  // "計算完了" with the typed amount in 預り額, or "キャンセル" with 0: any
  // way of closing other than the finish button and its keys is a cancel.
  // 通信 is the slip's port of the customer display (none: nothing shown).
  QString FUNつり銭確認(const QString& 支払形態, double 売上額, double& 預り額, QSerialPort* 通信 = nullptr);
  // The Enter handling of the tendered box.
  void Txt預り額_KeyPress(int キー);

  QLabel* Lbl売り形態;
  QLabel* Label1;
  QLineEdit* Txt預り額;
  QLabel* Label2;
  QLabel* Lbl売上額;
  QLabel* Label3;
  QLabel* Lbl差額;
  QPushButton* Comレジ開く;
  QPushButton* ComOK;
  QPushButton* Comキャンセル;

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void showEvent(QShowEvent* e) override;

 private:
  bool 操作キー(int キー);
  void 整形();
  void 開く();
  void 手動で開く();
  void 終了();
  void 取消し();

  double 売上額_ = 0;
  QString 結果_;
  double 預り_ = 0;
  QSerialPort* 通信_ = nullptr;
  bool 整形中_ = false;
};
using 会計_つり銭計算 = ChangeDialog;
