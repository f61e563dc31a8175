#pragma once
// 仕入先表示順並替え: a child window of the main window that changes the
// suppliers' display order by moving, behind a target supplier, one
// supplier, every supplier of one postal code (chosen through
// 既使用_郵便番号) or every supplier of one class (through 選択_仕客層).
// A client workstation gets the one-supplier way only.
#include <QWidget>
#include <cstdint>

class FlexGrid;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

class SupplierOrderScreen : public QWidget {
  Q_OBJECT
 public:
  explicit SupplierOrderScreen(QWidget* parent = nullptr);

  // Reads the suppliers into the grid in display order.
  void 顧客リスト表示();
  // 0 = go ahead, 1 = not confirmed.
  int16_t Fun了解MSG(const QString& 対象名, const QString& 移動対象);

  FlexGrid* MSFlexGrid1;
  QGroupBox* Frm_1;
  QLabel* Lbl対象MSG;
  QLabel* Lbl移動対照顧客No;
  QLabel* Lbl対象顧客名;
  QLabel* Lbl移動MSG;
  QPushButton* Com取り消し;
  QGroupBox* Frm並替え作業;
  QRadioButton* Option顧客名で;
  QRadioButton* Option郵便番号で;
  QRadioButton* Option客層で;
  QPushButton* Comキャンセル;
  QLineEdit* Txt_待ち下さい;

 protected:
  void showEvent(QShowEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;

 private:
  void 最初から();
  void 郵便番号選択();
  void 客層選択();
  void 行押下();
  void 移動(int 行);
  void 目印消去();
  void 大きさ合わせ();

  int32_t 移動元位置 = 0;
  int32_t 移動先位置 = 0;
  QString 移動仕先ID;
  QString 選択郵便番号, 選択地区;
  QString 選択客層;
  int 最終行 = 0;
  bool 配置済み = false;
};
using 仕入先表示順並替え = SupplierOrderScreen;
