#pragma once
// 各_売上分析年月別集計: sales per sales form by month or by fiscal year over
// a period, printed or written to a workbook as shown.
#include <QDialog>
#include <QStringList>

#include "reports/sales_analysis.h"

class FlexGrid;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

class SalesAnalysisScreen : public QDialog {
  Q_OBJECT
 public:
  explicit SalesAnalysisScreen(QWidget* parent = nullptr);

  // The public procedures of the screen.
  void 基本_集計用クエリー作成(const QStringList& 科目ID, int n);
  QString funSQL作成(const QString& 種類, const QStringList& 科目ID, int n);
  void 月度別集計印刷();
  void 年度別集計印刷();
  void EXCEL_月度別集計_書込み(const QString& 保存先フォルダー);
  void EXCEL_年度別集計_書込み(const QString& 保存先フォルダー);

  void Com月度別集計_Click();
  void Com年度別集計_Click();
  // A month chosen in the start box (開始) or in the end box.
  void 期間選択(bool 開始);
  void Com印刷_Click();
  void Comエクスポート_Click();

  // The period of the boxes as "yyyymm".
  QString 開始年月() const;
  QString 終了年月() const;

  QPushButton* Com月度別集計;
  QPushButton* Com年度別集計;
  QPushButton* Com印刷;
  QPushButton* Comエクスポート;
  QPushButton* Comキャンセル;
  QGroupBox* Frame1;
  QGroupBox* Frame2;
  QLabel* Label1;
  QLabel* Label2;
  QComboBox* Combo開始年月;
  QComboBox* Combo終了年月;
  QLabel* Lbl表種;
  QLineEdit* Txt_MSG;
  FlexGrid* MSHFlexGrid1;

 protected:
  void showEvent(QShowEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  void done(int r) override;
  void keyPressEvent(QKeyEvent* e) override;

 private:
  void 表作成(bool 月別);
  void 表示(const sales_analysis::集計表& 表);
  bool 表示済み_ = false;
  bool 開けた_ = true;  // its books were read while opening
};
using 各_売上分析年月別集計 = SalesAnalysisScreen;
