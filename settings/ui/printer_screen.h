#pragma once
// 設定_印刷設定: the printer of each document role for this workstation
// (各プリンター.dat) and the postcard adjustment of the main printer, stored
// only after a confirmed save.
#include <QDialog>
#include <QHash>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

class PrinterScreen : public QDialog {
  Q_OBJECT
 public:
  explicit PrinterScreen(QWidget* parent = nullptr);
  void 各コンボボックスにデータセット();
  void プリンターをコンボボックスに表示(const QString& 用途);
  int16_t FUN通常プリンター余白点検();
  void 保存();

  QComboBox* Combo通常;
  QComboBox* Comboレシート;
  QComboBox* Combo請求書;
  QComboBox* Combo納品書;
  QComboBox* Combo見積書;
  QComboBox* Combo仮納品書;
  // What the chosen receipt printer does not take (its own commands).
  QLabel* Lblレシート注意;
  QLineEdit* Txt上余白;
  QLineEdit* Txt左余白;
  QPushButton* Com保存;
  QPushButton* Comキャンセル;

 private:
  void 余白表示();
  void レシート注意表示();
  // Why the box's printer cannot print that role's pages (a raw queue or a
  // device file), the role named; empty when it can.
  QString ページ不可案内(const QComboBox* c) const;
  // A printer chosen for a role that prints pages: refused with the reason,
  // the box back on its previous choice, or kept as that choice.
  bool 選択点検(QComboBox* c);
  QHash<const QComboBox*, int> 選択前;
};
using 設定_印刷設定 = PrinterScreen;
