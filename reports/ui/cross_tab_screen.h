#pragma once
// 各_売上分析クロス集計: the sales cross tabulation. The item axis against
// the time axis, as amounts or quantities, in the result grid; sort mode,
// preview and print by pages, and the workbook of the grid.
#include <QDialog>
#include <QString>
#include <memory>

#include "reports/cross_tab.h"

class FlexGrid;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QScrollArea;

class CrossTabScreen : public QDialog {
  Q_OBJECT
 public:
  explicit CrossTabScreen(QWidget* parent = nullptr);
  ~CrossTabScreen() override;

  // Procedures of the screen.
  void COMBOBOXへデータセット();
  int FUN主力品種登録確認();
  int FUN集計期間の点検();
  void 集計期間用の日付設定(const QString& 時間軸, QString& 開始, QString& 終了);
  void 不要ボタンの停止();
  void 不要ボタンの停止解除();
  void 準備();  // the first activation: the work tables
  void 集計();
  void 桁区切りフォーマット();
  void 桁区切りフォーマット解除();
  void 並替操作();
  void 並べ替え(bool 昇順);
  void 印刷全頁();
  void 表示頁印刷();
  void プレビュー切替();
  void 次頁();
  void 前頁();
  void エクスポート();
  void 期間枠表示();
  void 日付入力(QLineEdit* 箱);

  bool 準備済み() const { return 準備済み_; }
  const cross_tab::頁割り& 頁() const { return 割_; }
  int 現在縦頁() const { return 縦頁_; }
  int 現在横頁() const { return 横頁_; }
  // The page shown in the preview.
  QImage プレビュー画像() const;

  QLabel* Label8;
  QComboBox* Combo集計項目;
  QLabel *Label縦横A, *Label縦横B;
  QComboBox *Combo軸A項目, *Combo軸B項目;
  QGroupBox* Frame2;
  QRadioButton *Option横方向, *Option縦方向;
  QGroupBox *Frm集計期間年月日, *Frm集計期間月度, *Frm集計期間年度;
  QLineEdit *Txt開始年月日, *Txt終了年月日;
  QPushButton* Com日付入力;
  QComboBox *Combo集計期間開始月度, *Combo集計期間終了月度;
  QComboBox *Combo集計期間開始年度, *Combo集計期間終了年度;
  QPushButton* Com集計;
  FlexGrid* MSHFlexGrid1;
  QLabel *Label3, *Lbl列, *Label2, *Lbl行;
  QPushButton* Comエクスポート;
  QLabel* PictureMSG;
  QProgressBar* ProgressBar1;
  QLabel* Lblカウンター;
  QPushButton* Comエクスポート中止;
  QPushButton* Com閉じる;
  QPushButton *Com印刷, *Comプレビュー;
  QGroupBox* Frame1;
  QPushButton* Com並替操作;
  QRadioButton *Option昇順, *Option降順;
  QGroupBox* Frame頁変更;
  QPushButton *Com表示頁印刷, *Com前頁, *Com次頁;
  QLabel *Lbl縦頁, *Lbl縦頁MAX, *Lbl横頁, *Lbl横頁MAX;
  QScrollArea* Picture2;
  QLabel* Picture1;

 protected:
  void showEvent(QShowEvent* e) override;
  void 露出後準備();
  void closeEvent(QCloseEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  void 結果表示(const cross_tab::集計結果& r);
  cross_tab::印刷表 印刷元() const;
  QString 期間文字() const;
  void 一頁分印刷(bool 印刷, int 縦, int 横);
  void 設定可否(bool 可);
  void 待ち表示(bool 表示);
  void 主力確認();
  cross_tab::集計条件 画面の条件();
  void 作業表作成(const cross_tab::集計条件& c);

  QString 当初処理年月_;
  bool 準備済み_ = false;
  int 露出待ち_ = -1;  // tries left waiting for the window on the display; -1 none
  bool 開けた_ = true;  // its books were read while opening
  bool 整形中_ = false;
  bool プレビュー中_ = false;
  QString 前項目_;
  QString 日付側_;
  QString 作業表_;
  QString 作業表の範囲_;  // the journals the work tables hold (作業表の範囲)
  cross_tab::頁割り 割_;
  int 縦頁_ = 1, 横頁_ = 0;
  std::unique_ptr<class プレビュー面> 面_;
};
using 各_売上分析クロス集計 = CrossTabScreen;
