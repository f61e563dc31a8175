#include "masters/ui/screens.h"

#include "common/ui/screen_registry.h"
#include "masters/ui/captions_dialog.h"
#include "masters/ui/customer_card_screen.h"
#include "masters/ui/initial_product_screen.h"
#include "masters/ui/customer_grid_screen.h"
#include "masters/ui/family_screen.h"
#include "masters/ui/main_classes_screen.h"
#include "masters/ui/master_maintenance_screen.h"
#include "masters/ui/new_customer_screen.h"
#include "masters/ui/owned_goods_screen.h"
#include "masters/ui/owned_minimum_screen.h"
#include "masters/ui/product_master_screen.h"
#include "masters/ui/provisional_products_screen.h"
#include "masters/ui/purchase_records_screen.h"
#include "masters/ui/purchase_totals_screen.h"
#include "masters/ui/supplier_card_screen.h"
#include "masters/ui/product_picker_screen.h"
#include "masters/ui/supplier_order_screen.h"
#include "masters/ui/supplier_register_screen.h"
#include "masters/ui/tier_rates_screen.h"
#include "masters/ui/visit_calendar_screen.h"
#include "masters/ui/visit_order_screen.h"

void マスター画面登録() {
  using screen_registry::型登録;
  型登録<補_販売主力商品設定>(QStringLiteral("補_販売主力商品設定"));
  型登録<仕先_名簿>(QStringLiteral("仕先_名簿"));
  型登録<仕入累計表示>(QStringLiteral("仕入累計表示"));
  型登録<仕入先表示順並替え>(QStringLiteral("仕入先表示順並替え"));
  型登録<補_各マスター分類目的名設定>(QStringLiteral("補_各マスター分類目的名設定"));
  型登録<顧客編集>(QStringLiteral("顧客編集"));
  型登録<顧客_訪問順並替>(QStringLiteral("顧客_訪問順並替"));
  型登録<設定_売価掛率設定>(QStringLiteral("設定_売価掛率設定"));
  型登録<補_各マスター登録変更>(QStringLiteral("補_各マスター登録変更"));
  // Opened through its entry functions (fun商品新規登録 ...), which show it modally.
  型登録<商品_マスター登録>(QStringLiteral("商品_マスター登録"));
  // Opened through 商品登録, which shows it modally.
  型登録<初期_商品新規登録>(QStringLiteral("初期_商品新規登録"));
  型登録<商品_仮登録分の修正>(QStringLiteral("商品_仮登録分の修正"));
  // Shown by its own fun選択 / fun出納帳用選択, which return when it closes.
  型登録<商品選択_全>(QStringLiteral("商品選択_全"));
  // Opened through 顧客登録, which keeps the one card of the run.
  型登録<顧客入力問合>(QStringLiteral("顧客入力問合"));
  // Modal; each opening is a new instance, shown by its public procedure
  // (家族表示, 保有表示 or 顧客保有欄登録, fun編集開始).
  型登録<顧客家族>(QStringLiteral("顧客家族"));
  型登録<顧客保有商品>(QStringLiteral("顧客保有商品"));
  型登録<設定_保有登録低限金額>(QStringLiteral("設定_保有登録低限金額"));
  型登録<顧客_購入記録登録>(QStringLiteral("顧客_購入記録登録"));
  // Opened through 仕入先登録 and Fun仕先新規登録, which show it modally.
  型登録<仕先入力問合>(QStringLiteral("仕先入力問合"));
  // Modal; its caller runs it (Fun顧客新規登録) and reads the ID it stored,
  // then lets it go.
  型登録<顧客_新規登録>(QStringLiteral("顧客_新規登録"), false);
  using screen_registry::型手続き登録;
  型手続き登録<顧客_新規登録>(QStringLiteral("顧客_新規登録"), "Fun顧客新規登録",
                              [](顧客_新規登録& s, const QStringList&) { return s.Fun顧客新規登録(); });
  型手続き登録<商品選択_全>(QStringLiteral("商品選択_全"), "fun選択", [](商品選択_全& s, const QStringList& a) {
    return s.fun選択(a.value(0), a.value(1), a.value(2), a.value(3));
  });
  // The customer card hands its customer to these.
  型手続き登録<顧客家族>(QStringLiteral("顧客家族"), "家族表示", [](顧客家族& s, const QStringList& a) { s.家族表示(a.value(0)); });
  型手続き登録<顧客保有商品>(QStringLiteral("顧客保有商品"), "保有表示",
                             [](顧客保有商品& s, const QStringList& a) { s.保有表示(a.value(0)); });
  型手続き登録<顧客_購入記録登録>(QStringLiteral("顧客_購入記録登録"), "fun編集開始",
                                  [](顧客_購入記録登録& s, const QStringList& a) { s.fun編集開始(a.value(0)); });
  // Modeless, from the menu screen.
  型登録<顧客_訪問カレンダー>(QStringLiteral("顧客_訪問カレンダー"));
}
