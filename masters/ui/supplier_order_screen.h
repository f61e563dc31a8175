#pragma once
// 仕入先表示順並替え: a child window of the main window that changes the
// suppliers' display order by moving, behind a target supplier, one
// supplier, every supplier of one postal code (chosen through
// 既使用_郵便番号) or every supplier of one class (through 選択_仕客層).
// A client workstation gets the one-supplier way only.
#include <cstdint>

#include "masters/ui/reorder_screen.h"

class SupplierOrderScreen : public ReorderScreen {
  Q_OBJECT
 public:
  explicit SupplierOrderScreen(QWidget* parent = nullptr);

  // Reads the suppliers into the grid in display order.
  void 顧客リスト表示() override;
  // 0 = go ahead, 1 = not confirmed.
  int16_t Fun了解MSG(const QString& 対象名, const QString& 移動対象);

  QRadioButton* Option顧客名で;
  QRadioButton* Option郵便番号で;
  QRadioButton* Option客層で;

 protected:
  void 最初から() override;
  void 移動(int 行) override;
  void 大きさ合わせ() override;

 private:
  void 郵便番号選択();
  void 客層選択();

  QString 移動仕先ID;
};
using 仕入先表示順並替え = SupplierOrderScreen;
