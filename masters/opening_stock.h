#pragma once
// The stock a product has when the shop starts with the books: one goods row
// of the opening journal "09999999" per product and opening month. Everything
// else reads it as an ordinary goods row.
#include <QString>

inline const QString 繰越仕訳番号 = QStringLiteral("09999999");

// Writes the product's opening row of 導入年月: adds it when there is none
// (also for 0), removes the month's opening rows for 0, rewrites it
// otherwise. Goods rows of other journals are never touched.
void 数量の記録(const QString& 商品ID, double 数量, const QString& 導入年月);

// The sum of 数量 × 貸借区分 over the product's opening rows up to 導入年月;
// 0 when it has none.
double 導入時在庫数量(const QString& 商品ID, const QString& 導入年月);

// Removes every opening row of the product up to 導入年月.
void 導入時在庫削除(const QString& 商品ID, const QString& 導入年月);
