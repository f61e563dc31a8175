#include "counter/ui/screens.h"

#include "books/ui/voucher_frame.h"
#include "common/ui/screen_registry.h"
#include "counter/cash_drawer.h"
#include "counter/ui/receipt_settings.h"
#include "counter/ui/slip_screen.h"

void 窓口画面登録() {
  // The vouchers' F10 opens this workstation's drawer.
  伝票ドロワー処理 = [] { ドロワーOPEN::ドロワーを開く(); };
  screen_registry::型登録<会計_仕入売上処理>(QStringLiteral("会計_仕入売上処理"));
  screen_registry::型登録<設定_レシート発行>(QStringLiteral("設定_レシート発行"));
  screen_registry::型登録<設定_納品書発行>(QStringLiteral("設定_納品書発行"));
}
