#pragma once
// 補_仕訳データ処理月移転: the modal dialog that moves one journal into
// another month area (books/journal_month_move.h does the work).
#include <QDialog>

class QComboBox;
class QLabel;
class QPushButton;

class JournalMonthMoveDialog : public QDialog {
  Q_OBJECT
 public:
  explicit JournalMonthMoveDialog(QWidget* parent = nullptr);

  // Opens modally on the journal; returns when the dialog has closed.
  static void 処理月移転(const QString& 仕訳番号, QWidget* parent = nullptr);
  void 開く(const QString& 仕訳番号);
  void COMBOBOXへ処理月セット();
  void 移転開始();

  QLabel* Lbl移転元;
  QComboBox* Combo移転先年月;
  QPushButton* Com開始;
  QPushButton* Comキャンセル;

 private:
  QString 仕訳番号_;
};
using 補_仕訳データ処理月移転 = JournalMonthMoveDialog;
