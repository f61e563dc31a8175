#pragma once
// 補_決算月締め日変更: the closing month, monthly closing day and closing
// method from the first month area of the newest fiscal year onward, with
// the chart of three month areas under the chosen method.
#include <QDialog>
#include <array>

#include "books/month_area_settings.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

// The chart's picture box.
class ClosingChart : public QWidget {
 public:
  explicit ClosingChart(QWidget* parent = nullptr) : QWidget(parent) {}
  void 設定(const 締切法図& 図);
  void 消去();
  const 締切法図& 図() const { return chart_; }

 protected:
  void paintEvent(QPaintEvent* e) override;

 private:
  締切法図 chart_;
};

class ClosingSettingsScreen : public QDialog {
  Q_OBJECT
 public:
  explicit ClosingSettingsScreen(QWidget* parent = nullptr);

  // The start button pressed, with or without Shift alone.
  void 登録(bool shift);
  // Draws the chart of the selected method, or refuses a mid-month method
  // while the day box holds 28 or more.
  void 図表示();
  QString 開始月() const { return start_; }

  QLabel* Lbl変更前決算月;
  QLineEdit* Txt月;
  QLabel* Lbl変更前締日;
  QLineEdit* Txt日;
  std::array<QRadioButton*, 3> Option締切法{};
  ClosingChart* PC1;
  QLabel* LBL変更対象月度;
  QPushButton* Com登録;
  QPushButton* Comキャンセル;

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void showEvent(QShowEvent* e) override;

 private:
  int 選択方式() const;
  void 月Enter();
  void 日Enter();
  QString start_;
  bool refusing_ = false;
  bool 開けた_ = true;  // false when the settings could not be read
};
using 補_決算月締め日変更 = ClosingSettingsScreen;
