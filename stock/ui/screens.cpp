/*
 * Registers the stock screens under their names, so that other code can open a screen, call a
 * procedure or refresh it by string alone.
 */
#include "stock/ui/screens.h"

#include "common/ui/ledger_refresh.h"
#include "common/ui/screen_registry.h"
#include "stock/ui/issued_label_list_screen.h"
#include "stock/ui/product_ledger_screen.h"
#include "stock/ui/remark_text_screen.h"
#include "stock/ui/stock_books_screen.h"
#include "stock/ui/stocktaking_screen.h"
#include "stock/ui/unit_picker_screen.h"

void 在庫画面登録() {
  screen_registry::型登録<商品帳簿>(QStringLiteral("商品帳簿"));
  screen_registry::型登録<商品出納帳>(QStringLiteral("商品出納帳"));
  screen_registry::型登録<会計_在庫調整>(QStringLiteral("会計_在庫調整"));
  screen_registry::型登録<会計_在庫棚卸表>(QStringLiteral("会計_在庫棚卸表"));
  // A missing argument arrives as an empty string, since value(0) on an empty list gives a default
  // one.
  screen_registry::型手続き登録<商品出納帳>(
      QStringLiteral("商品出納帳"), "リンク先からの出納帳出力",
      [](商品出納帳& s, const QStringList& a) { s.リンク先からの出納帳出力(a.value(0)); });
  screen_registry::型手続き登録<会計_在庫調整>(QStringLiteral("会計_在庫調整"), "棚卸手続き",
                                               [](会計_在庫調整& s, const QStringList& a) { s.棚卸手続き(a.value(0)); });
  単位選択登録();
  摘要文登録画面登録();
  作成済リスト画面登録();
  // 会計_在庫棚卸表 is registered as a type above but gets no refresh here.
  for (const char* 名 : {"商品帳簿", "商品出納帳", "会計_在庫調整"}) 再表示手続き登録(QString::fromUtf8(名));
}
