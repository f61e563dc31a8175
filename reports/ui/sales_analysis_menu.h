#pragma once
// 各_売上分析メニュー: the entry to the sales analyses, four buttons (keys
// "1" to "4") that open each analysis modally, and Esc to close.
#include <QDialog>

class QGroupBox;
class QLabel;
class QPushButton;

class SalesAnalysisMenu : public QDialog {
  Q_OBJECT
 public:
  explicit SalesAnalysisMenu(QWidget* parent = nullptr);

  void Comクロス集計_Click();
  void Com月別集計_Click();
  void Com当月分売上集計_Click();
  void Com商品別集計_Click();

  QGroupBox* Frame1;
  QPushButton* Comクロス集計;
  QPushButton* Com月別集計;
  QPushButton* Com当月分売上集計;
  QPushButton* Com商品別集計;
  QPushButton* Com閉じる;
  QLabel* Label1;
  QLabel* Label2;
  QLabel* Label3;
  QLabel* Label4;
  QLabel* Label5;

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;
  void showEvent(QShowEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;

 private:
  void 開く(const QString& 名前);
  bool 配置済み_ = false;
};
using 各_売上分析メニュー = SalesAnalysisMenu;
