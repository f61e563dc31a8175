#pragma once
// 各_売上商品別集計: the goods-class analysis of a period of month areas,
// the summary per main class or the goods sold by date or by class, in a
// pool of label rows over the display rows; printed or exported as shown.
#include <QDialog>
#include <QStringList>
#include <vector>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QScrollBar;

class GoodsClassAnalysisScreen : public QDialog {
  Q_OBJECT
 public:
  explicit GoodsClassAnalysisScreen(QWidget* parent = nullptr);

  static constexpr int 表示行上限 = 65000;
  static constexpr int 格子行数 = 70;

  void Com集計_Click();
  void Com印刷_Click();
  void Comエクスポート_Click();
  void 期間選択(bool 開始);
  void 表示(int p);
  void 活性化();

  // The display rows of the last tabulation (row 0 never filled).
  const std::vector<QStringList>& 表示行データ() const { return 表示行_; }
  int 表示行数() const { return int(表示行_.size()); }
  QLabel* 格子(int 列, int 行) const;  // element 行 (1..70) of Lbl_列
  QStringList 見出し() const { return 見出し_; }

  QLabel* Label1;
  QLabel* Label2;
  QWidget* Picture頭;
  QWidget* 表枠;
  QScrollBar* VScroll1;
  QGroupBox* Frm操作枠;
  QComboBox* Combo開始年月;
  QComboBox* Combo終了年月;
  QPushButton* Comエクスポート;
  QRadioButton* Option主力商品集計;
  QRadioButton* Option日付順;
  QRadioButton* Option商品順;
  QPushButton* Com集計;
  QPushButton* Comキャンセル;
  QPushButton* Com印刷;
  QProgressBar* ProgressBar1;
  QLabel* Lbl表種;
  QLineEdit* Txt_MSG;

 protected:
  bool event(QEvent* e) override;
  void showEvent(QShowEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  void done(int r) override;

 private:
  void 選択変更();
  void 配置(bool 集計);
  void 見出し設定(const QStringList& 見出し, const QList<int>& 列);
  void 範囲設定();
  bool 主力読込み();
  QString 期間表示() const;
  QString 開始年月() const;
  QString 終了年月() const;

  QStringList 主力分類ID_;
  int 主力分類数_ = 0;
  QString 作業月_;
  bool 初回済_ = false;
  bool 開けた_ = true;  // its books were read while opening
  std::vector<QStringList> 表示行_;
  QStringList 見出し_;
  std::vector<std::vector<QLabel*>> 格子_;
};
using 各_売上商品別集計 = GoodsClassAnalysisScreen;
