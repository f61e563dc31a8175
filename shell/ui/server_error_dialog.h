#pragma once
// The server-error dialog: a book file on a network folder did not open. It
// lists what to check and lets the user retry, change the data folder or end.
#include <QDialog>
#include <QString>

class QGroupBox;
class QLabel;
class QPushButton;

class ServerErrorDialog : public QDialog {
  Q_OBJECT
 public:
  explicit ServerErrorDialog(QWidget* 親 = nullptr);

  // Shows the dialog modal, worded after the failure; "再度", "変更", "終了",
  // or "" when it was closed without a button. For a damaged book the retry
  // becomes a restore ("復元") when a backup exists, and is not offered
  // otherwise.
  QString FUN_MRROR_MSG(const QString& データ領域パス, int 番号, const QString& 内容);

  QLabel* Label1;
  QGroupBox* Frame1;
  QLabel* Label2;
  QLabel* Label3;
  QLabel* Label4;
  QLabel* Label5;
  QLabel* Label6;
  QLabel* Label8;
  QPushButton* Com再度;
  QPushButton* Com領域変更;
  QPushButton* Com終了;

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  void 選択(const QString& 結果);

  QString 結果_;
  bool 破損_ = false;
};
using 補_サーバーエラー = ServerErrorDialog;
