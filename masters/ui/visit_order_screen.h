#pragma once
// 顧客_訪問順並替: a child window of the main window that rearranges the
// customers' visit order by moving, behind a clicked target customer, one
// picked customer, or every customer of one postal code (chosen through
// 既使用_郵便番号), one district (選択_地区) or one tier (選択_仕客層). On a
// client workstation the list holds the workstation staff's customers and
// the district and tier ways are off; "ABクラス" narrows the list to tiers
// A and B. Every move concerns the whole register.
#include <cstdint>

#include "masters/ui/reorder_screen.h"

class QCheckBox;

class VisitOrderScreen : public ReorderScreen {
  Q_OBJECT
 public:
  explicit VisitOrderScreen(QWidget* parent = nullptr);

  void 顧客リスト表示() override;
  // 0 = go ahead, 1 = not confirmed.
  int16_t Fun了解MSG(const QString& 対象名, const QString& 移動対象);
  void 顧客名で入替(const QString& 顧客ID, int32_t 元位置, int32_t 先位置);
  void 郵便番号地区単位で入替(const QString& 郵便番号, int32_t 先位置);
  void 地区名で入替(int16_t 地区ID, int32_t 先位置);
  void 客層で入替(const QString& 客層, int32_t 先位置);

  QRadioButton* Option顧客名で;
  QRadioButton* Option郵便番号で;
  QRadioButton* Option地区名で;
  QRadioButton* Option客層で;
  QCheckBox* Check客層;

 protected:
  void 最初から() override;
  void 移動(int 行) override;
  void 大きさ合わせ() override;

 private:
  void 郵便番号選択();
  void 地区選択();
  void 客層選択();
  void 群の開始(QRadioButton* o, const QString& 表題, const QString& 案内);
  void 群の選択済み();

  QString 移動顧客ID;
  int16_t 選択地区ID = 0;
  QString 選択地区名;
};
using 顧客_訪問順並替 = VisitOrderScreen;
