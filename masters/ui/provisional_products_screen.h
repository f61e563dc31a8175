#pragma once
// 商品_仮登録分の修正: the provisional products in a list, the chosen one's
// details above it, and the product master opened on it so that it can be
// completed and its mark released. A window of its own, not modal.
#include <QWidget>
#include <cstdint>

class FlexGrid;
class QGroupBox;
class QLabel;
class QPushButton;

class ProvisionalProductsScreen : public QWidget {
  Q_OBJECT
 public:
  explicit ProvisionalProductsScreen(QWidget* parent = nullptr);

  // Reads the provisional products; with none left, grid and frame are emptied.
  void レコードセット作成();
  void 一行表示(int32_t 行);
  void 変更開始();
  void 並替え();
  const QString& 選択商品ID() const { return 選択商品ID_; }

  QGroupBox* Frame訂正対象;
  QLabel* Lbl商品ID名;
  QLabel* Lbl商品ID;
  QLabel* Label6;
  QLabel* Lbl分類1ID;
  QLabel* Label2;
  QLabel* Lbl商品種;
  QLabel* Label3;
  QLabel* Lbl型式;
  QLabel* Label4;
  QLabel* Lbl仕入単価;
  QLabel* Label5;
  QLabel* Lbl記録要非;
  QLabel* Lbl仮登録印名;
  QLabel* Lbl仮登録印;
  QPushButton* Com変更開始;
  QLabel* Label1;
  FlexGrid* HFlGr;
  QPushButton* Com並替え;
  QPushButton* Comキャンセル;
  QLabel* LblMSG;

 protected:
  void keyPressEvent(QKeyEvent* e) override;

 private:
  void 値消去();
  QString 選択商品ID_;
  int 最終行_ = 0;
  int 記憶列_ = 0;
  int 目印色_ = 255;
  int 通常色_ = 0;
};
using 商品_仮登録分の修正 = ProvisionalProductsScreen;
