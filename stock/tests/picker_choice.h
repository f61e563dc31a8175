#pragma once
// The product picker a stock screen opens, answered as the user does: the
// row of one product clicked, then 決定.
#include <QPushButton>
#include <QTest>

#include "masters/product_picker.h"
#include "masters/ui/product_picker_screen.h"
#include "tests/support/grid_cells.h"
#include "tests/support/modal.h"

namespace stock_test {

// For the next picker that comes up; the test fails when 商品ID is not in
// its list or the picker stays open.
inline void 商品を選ぶ(const QString& 商品ID) {
  testsupport::開いたら残りは失敗<ProductPicker>([商品ID](ProductPicker* p) {
    FlexGrid* g = p->MSHFlexGrid1;
    int 行 = 0;
    for (int r = 1; r < g->Rows() && !行; ++r)
      if (g->TextMatrix(r, product_picker::商品ID列) == 商品ID) 行 = r;
    QVERIFY2(行, qPrintable(商品ID));
    testsupport::升目クリック(g, 行, 3);
    QTest::mouseClick(p->Com決定, Qt::LeftButton);
  });
}

}  // namespace stock_test
