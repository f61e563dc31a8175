#pragma once
// 月度領域の追加: adds the month after the newest month area (start button,
// the key "1") or, with Shift held on the start button, removes the newest
// month area while it holds no journal; then the working month and date
// follow on the menu screen and in every open entry screen.
#include <QDialog>

class QLabel;
class QPushButton;

class MonthAreaScreen : public QDialog {
  Q_OBJECT
 public:
  explicit MonthAreaScreen(QWidget* parent = nullptr);

  void 帳簿領域の削除();
  // The start button: Shift removes, otherwise adds.
  void 開始(bool shift);

  QLabel* Lbl年2;
  QLabel* Lbl次月;
  QLabel* Lbl_MSG;
  QPushButton* Com帳簿領域追加開始;
  QPushButton* Comキャンセル;

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void showEvent(QShowEvent* e) override;

 private:
  void 次月表示();
  void 後処理();
};
using 月度領域の追加 = MonthAreaScreen;

// Shows the newest month 処理年月 and the date 日付 in the date and month
// boxes of every open entry screen.
void 毎日のデータ入力_日付と月度の表示替(const QString& 処理年月, const QString& 日付);
