#pragma once
// 商品の同名で登録済を点検: before a product is saved, shows the products it
// would duplicate and asks whether to go on ("続行") or back ("戻る");
// "通過" without a window when there are none. The answer and the running
// flag belong to the dialog object and outlive its showings.
#include <QDialog>

#include "masters/products.h"

class FlexGrid;
class QPlainTextEdit;
class QPushButton;

class DuplicateProductDialog : public QDialog {
  Q_OBJECT
 public:
  static QString FUN同名の品名が無いか点検(const QString& 商品ID, const QString& 品名);
  static QString FUN型式と品種と仕入単価で確認(const QString& 商品ID, const QString& 品名, const QString& 分類1ID,
                                        double 仕入単価, int16_t 管理);
  static QString FUN既に登録済みの品名_品種_仕入単価の同じ商品点検(const QString& 商品ID, const QString& 旧品名,
                                                       const QString& 新品名, double 旧仕入単価, double 新仕入単価,
                                                       const QString& 旧分類1ID, const QString& 新分類1ID,
                                                       int16_t 管理);
  // The help topic the next showing takes (the product screen's own).
  static int ヘルプ番号;
  static QString 点検結果;
  static int16_t 点検中フラグ;

  explicit DuplicateProductDialog(QWidget* parent = nullptr);

  FlexGrid* HFlGr;
  QPlainTextEdit* TextBox1;
  QPushButton* COM_登録続行する;
  QPushButton* COM_戻る;

 protected:
  void closeEvent(QCloseEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;

 private:
  // The common frame: search, dialog when something is found, answer.
  static QString 点検(const 重複検索& s, const QString& 説明, bool 続行可);
};
using 商品の同名で登録済を点検 = DuplicateProductDialog;
