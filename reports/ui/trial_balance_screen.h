#pragma once
// 各_試算表: the balance trial balance of a month on a scrolling drawing
// area, another month from the list, and the same lines on the printer.
#include <QWidget>
#include <memory>

#include "reports/trial_balance.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QScrollBar;

class TrialBalanceScreen : public QWidget {
  Q_OBJECT
 public:
  explicit TrialBalanceScreen(QWidget* parent = nullptr);
  ~TrialBalanceScreen() override;

  void 活性化();
  void 試算表画面表示();
  void 月選択();
  void Com出力印刷_Click();
  // The figures and lines of the last drawing.
  const 試算表データ& データ() const { return t_; }
  const QList<試算表行>& 画面行() const { return 行_; }
  QImage 画面画像() const;

  QWidget* Picture2;
  QLabel* Picture1;
  QScrollBar* VScroll1;
  QGroupBox* Frame1;
  QComboBox* Combo1;
  QPushButton* Com出力印刷;
  QPushButton* Comキャンセル;

 protected:
  bool event(QEvent* e) override;
  void showEvent(QShowEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void closeEvent(QCloseEvent* e) override;

 private:
  void 活性化して表示();
  QString 今日() const;
  QList<試算表行> 読出し();
  試算表データ t_;
  QList<試算表行> 行_;
  QImage 画像_;
  bool 表示済み_ = false;
  bool 描画中_ = false;
  bool 開けた_ = true;  // false once the books could not be read
};
using 各_試算表 = TrialBalanceScreen;
