#pragma once
// 月度の変更: the working month picked from the month areas after the first.
#include <QDialog>
#include <QStringList>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

class MonthChoiceDialog : public QDialog {
  Q_OBJECT
 public:
  explicit MonthChoiceDialog(QWidget* parent = nullptr);

  // Shows the window modally at (左, 上) twips; the chosen month, or 現在月
  // when the user cancels, closes it or the list is empty.
  static QString FUN年度と年月の変更(const QString& 現在月, double 左, double 上);
  void 開始(const QString& 現在月, double 左, double 上);
  QString 選択月() const { return chosen_; }

  void リスト作成();
  // The month after the first month area.
  static QString FUN開始月度算出();

  QListWidget* List1;
  QLabel* LblMSG;
  QLineEdit* Txt年;
  QLineEdit* Txt月;
  QPushButton* Com_OK;
  QPushButton* Comキャンセル;

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void closeEvent(QCloseEvent* e) override;

 private:
  void 表示(int 行);
  void 決定();
  QString given_, chosen_;
  QStringList months_;
};
using 月度の変更 = MonthChoiceDialog;
