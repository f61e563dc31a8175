/*
 * Holds one constant SELECT with no parameters to bind and no ORDER BY, so the row order is not
 * guaranteed.
 */
#include "masters/provisional_products.h"

QString 仮登録商品一覧文() {
  return QStringLiteral(
      "SELECT MT_商品.商品ID AS 商品ID, MT_商品.分類1ID AS 分類1ID, MT_分類1.分類1名 AS 分類1名, MT_商品.品名 AS 品名, "
      "MT_商品.仕入単価 AS 仕入単価, MT_商品.記録要不要 AS 記録要不要, MT_商品.登録年月 AS 登録年月, "
      "MT_商品.仮登録印 AS 仮登録印 FROM MT_商品 INNER JOIN MT_分類1 ON MT_分類1.分類1ID = MT_商品.分類1ID "
      "WHERE MT_商品.仮登録印 = '仮'");
}
