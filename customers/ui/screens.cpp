#include "customers/ui/screens.h"

#include "common/ui/screen_registry.h"
#include "customers/ui/extraction_screen.h"
#include "customers/ui/schedule_calendar.h"
#include "customers/ui/schedule_notice.h"

void 顧客画面登録() {
  // Modeless, one instance: the menus bring the open one to the front.
  screen_registry::型登録<顧客_抽出>(QStringLiteral("顧客_抽出"));
  // Modal, opened by the schedule command; it has no procedures to call.
  screen_registry::型登録<予定カレンダー日々>(QStringLiteral("予定カレンダー日々"));
  // The reminder opens itself through 予定確認; listed so its road is known.
  screen_registry::型登録<予定お知らせ>(QStringLiteral("予定お知らせ"));
}
