#include "stock/ui/screens.h"

#include "common/ui/screen_registry.h"
#include "stock/ui/product_ledger_screen.h"
#include "stock/ui/stock_books_screen.h"
#include "stock/ui/stocktaking_screen.h"

void 在庫画面登録() {
  screen_registry::型登録<商品帳簿>(QStringLiteral("商品帳簿"));
  screen_registry::型登録<商品出納帳>(QStringLiteral("商品出納帳"));
  screen_registry::型登録<会計_在庫調整>(QStringLiteral("会計_在庫調整"));
  screen_registry::型登録<会計_在庫棚卸表>(QStringLiteral("会計_在庫棚卸表"));
}
