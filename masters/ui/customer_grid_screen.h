#pragma once
// 顧客編集: the customer register in one editable grid, one customer per
// line, for quick corrections of readings, names, telephone numbers,
// tiers, districts, family counts, memos and staff. Each typed cell passes
// its column's checks before it is written; ID, address, postal code and
// visit order cannot be changed here. A heading click or a move to a column
// names the sort column in Lbl_GRHEAD; pressing an order option sorts by it,
// keeping the column widths the user set.
#include <QWidget>

class DataGrid;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

class CustomerGridScreen : public QWidget {
  Q_OBJECT
 public:
  explicit CustomerGridScreen(QWidget* parent = nullptr);

  // Rows ordered by the column named 並び項目, as the order options say.
  void 表示(const QString& 並び項目);
  int Fun読み仮名チェック(const QString& 読み仮名);
  int fun電話番号の点検(const QString& 電話番号);

  DataGrid* DataGrid1;
  QLabel* Lbl_GRHEAD;
  QGroupBox* Fram操作枠;
  QRadioButton* Option昇順;
  QRadioButton* Option降順;
  QPushButton* Comキャンセル;

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;
  void showEvent(QShowEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;

 private:
  void 並び替え(QRadioButton* o);
  void 大きさ合わせ();

  QString 入力電話番号;
  bool 配置済み = false;
};
using 顧客編集 = CustomerGridScreen;
