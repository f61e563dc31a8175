#pragma once
// The master pick list: the rows of a classification, relation, phrase,
// account, customer or supplier master in a grid, narrowed by the reading
// typed in the caller's field, by the search condition dialog and by the
// A/B class box; Enter, 決定, a double click or a left press on a row
// chooses, Esc and the close box cancel.
#include <QDialog>

#include "masters/master_pick.h"

class FlexGrid;
class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

class MasterPicker : public QDialog {
  Q_OBJECT
 public:
  // The one entry point for callers: the key of the row settled from the
  // typed text or chosen in the list, or "キャンセル".
  static QString fun_MT選択(const QString& マスター表名, const QString& 入力値);

  explicit MasterPicker(QWidget* parent = nullptr);

  // Prepares the window for the master and the typed text before it is shown.
  void 読込み(const QString& マスター表名, const QString& 入力値);
  // Fills the grid with the list for a condition; the current cell becomes
  // row 1, column 1.
  void 選択用一覧表作成(const QString& マスター表名, int 条件NO, const QString& 条件文字);
  // Sorts the rows by a column, by the direction option chosen.
  void 並べ替え(int 列);

  const QString& 選択結果() const { return 選択結果_; }
  int 現在行() const { return 現在行_; }
  int 現在列() const { return 現在列_; }
  double 文字サイズ() const { return 文字サイズ_; }

  FlexGrid* MSFlexGrid6;
  QPushButton* Com決定;
  QPushButton* Comキャンセル;
  QPushButton* Com条件設定;
  QPushButton* Com全部表示;
  QRadioButton* Option昇順;
  QRadioButton* Option降順;
  QPushButton* Comアップ;
  QPushButton* Comダウン;
  QLabel* Label2;
  QGroupBox* FrmABクラス;
  QCheckBox* Check_ABクラス;
  QLabel* Label1;
  QLabel* Lbl条件NO;
  QLabel* Lbl条件文字;
  QLabel* Lbl総数名;
  QLabel* Lbl商品総数;
  QLabel* LblMSG;

 public:
  void done(int r) override;

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;

 private:
  bool キー(int key);
  bool 守られたキー(int key);
  void 決定();
  void キャンセル();
  void 条件設定(int 列);
  void 全部表示();
  void ABクラス_Click(bool 選択);
  void 文字サイズ設定(double pt);
  void 塗る(int 行, int 列, bool 現在);
  void 配置し直す();

  const マスター選択::定義* 定義_ = nullptr;
  QString マスター表名_;
  QString 入力値_;
  QString 選択結果_;
  int 現在行_ = 1;
  int 現在列_ = 1;
  double 文字サイズ_ = 9;
};
using 選択_マスター = MasterPicker;
