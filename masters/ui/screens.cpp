#include "masters/ui/screens.h"

#include "common/ui/screen_registry.h"
#include "masters/ui/captions_dialog.h"
#include "masters/ui/customer_card_screen.h"
#include "masters/ui/main_classes_screen.h"
#include "masters/ui/master_maintenance_screen.h"
#include "masters/ui/product_master_screen.h"
#include "masters/ui/product_picker_screen.h"
#include "masters/ui/supplier_order_screen.h"
#include "masters/ui/supplier_register_screen.h"

void マスター画面登録() {
  using screen_registry::型登録;
  型登録<補_販売主力商品設定>(QStringLiteral("補_販売主力商品設定"));
  型登録<仕先_名簿>(QStringLiteral("仕先_名簿"));
  型登録<仕入先表示順並替え>(QStringLiteral("仕入先表示順並替え"));
  型登録<補_各マスター分類目的名設定>(QStringLiteral("補_各マスター分類目的名設定"));
  型登録<補_各マスター登録変更>(QStringLiteral("補_各マスター登録変更"));
  // Opened through its entry functions (fun商品新規登録 ...), which show it modally.
  型登録<商品_マスター登録>(QStringLiteral("商品_マスター登録"));
  // Shown by its own fun選択 / fun出納帳用選択, which return when it closes.
  型登録<商品選択_全>(QStringLiteral("商品選択_全"));
  // Opened through 顧客登録, which keeps the one card of the run.
  型登録<顧客入力問合>(QStringLiteral("顧客入力問合"));
}
