#pragma once
// What the two reorder screens (customers' visit order, suppliers' display
// order) share: the list, the target frame under it, the frame of ways, the
// close button and the wait notice, and the click-target-then-confirm flow
// around a move. Each screen adds its ways and carries out its moves.
#include <QWidget>
#include <cstdint>

class FlexGrid;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

class ReorderScreen : public QWidget {
  Q_OBJECT
 public:
  FlexGrid* MSFlexGrid1;
  QGroupBox* Frm_1;
  QLabel* Lbl対象MSG;
  QLabel* Lbl移動対照顧客No;
  QLabel* Lbl対象顧客名;
  QLabel* Lbl移動MSG;
  QPushButton* Com取り消し;
  QGroupBox* Frm並替え作業;
  QPushButton* Comキャンセル = nullptr;
  QLineEdit* Txt_待ち下さい = nullptr;

  virtual void 顧客リスト表示() = 0;

 protected:
  // 初期幅 and 初期高 in twips; the window is restored no narrower than 最小幅.
  ReorderScreen(QWidget* parent, const QString& 名前, const QString& 表題, double 初期幅, double 初期高,
                double 最小幅);

  // One of the ways in the frame, at 上 twips.
  QRadioButton* 選択肢(const char* 名前, const QString& 表示, const QString& 案内, double 上);
  // The close button and the wait notice, after the screen's own controls
  // (they follow them in the tab order), and the list's clicks.
  void 仕上げ();

  // Back to picking one row to move.
  virtual void 最初から() = 0;
  // The clicked row of the list.
  virtual void 移動(int 行) = 0;
  // Controls placed for the window's size.
  virtual void 大きさ合わせ() = 0;

  // The confirmation before a move; 0 = go ahead (the wait notice shows
  // with 書換え中 below the list), 1 = not confirmed.
  int16_t 了解確認(const QString& 対象名, const QString& 移動対象, const QString& 書換え中);
  // The list at the top left, 下余白 twips of the window's height under it
  // for the target frame, which overlaps its foot by 重なり. Returns the
  // left edge of the column beside the list.
  double 表と対象枠(double 下余白, double 重なり);
  // Only the latest clicked row keeps its mark.
  void 目印消去();
  // Marks the clicked row.
  void 目印(int 行);

  void showEvent(QShowEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;

  int32_t 移動元位置 = 0;
  int32_t 移動先位置 = 0;
  QString 選択郵便番号, 選択地区;
  QString 選択客層;
  int 最終行 = 0;

 private:
  void 行押下();

  double 初期幅_, 初期高_, 最小幅_;
  bool 配置済み = false;
};
using 並替え画面 = ReorderScreen;
