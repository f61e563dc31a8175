#pragma once
// The payment statement of the instalment window: the title with the
// customer, a framed table of the 19 terms with a shaded label column and,
// below it, the goods of the sale, on one page of the current printer.
#include <QStringList>
#include <vector>

#include "counter/instalment.h"
#include "platform/printing.h"

// 商品表 is the goods grid (row 0 the headings, columns 1 to 4 read); above
// nine goods it is sorted by price, largest first, in place. 商品欄表示 is
// false where the window offers no goods (the simulation).
void 割賦明細印刷(printing::キャンバス& p, const 割賦画面値& v, bool 商品欄表示, std::vector<QStringList>& 商品表);
