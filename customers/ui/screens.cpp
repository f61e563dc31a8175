#include "customers/ui/screens.h"

#include "common/ui/screen_registry.h"
#include "customers/ui/credit_inquiry_screen.h"
#include "customers/ui/extraction_screen.h"
#include "customers/ui/owned_goods_inquiry_screen.h"
#include "customers/ui/schedule_calendar.h"
#include "customers/ui/schedule_notice.h"

void 顧客画面登録() {
  // Modeless, one instance: the menus bring the open one to the front.
  screen_registry::型登録<顧客_抽出>(QStringLiteral("顧客_抽出"));
  screen_registry::型登録<顧客クレジット>(QStringLiteral("顧客クレジット"));
  screen_registry::型登録<顧客_保有調べ>(QStringLiteral("顧客_保有調べ"));
  static const bool 登録済み = [] {
    screen_registry::型手続き登録<顧客クレジット>(QStringLiteral("顧客クレジット"), QStringLiteral("割賦表示"),
                                                  [](顧客クレジット& s, const QStringList& a) { s.割賦表示(a.value(0)); });
    return true;
  }();
  (void)登録済み;
  // Modal, opened by the schedule command; it has no procedures to call.
  screen_registry::型登録<予定カレンダー日々>(QStringLiteral("予定カレンダー日々"));
  // The reminder opens itself through 予定確認; listed so its road is known.
  screen_registry::型登録<予定お知らせ>(QStringLiteral("予定お知らせ"));
}
