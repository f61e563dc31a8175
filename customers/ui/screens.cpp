#include "customers/ui/screens.h"

#include "common/ui/screen_registry.h"
#include "customers/ui/activity_screen.h"
#include "customers/ui/extraction_screen.h"
#include "customers/ui/schedule_calendar.h"
#include "customers/ui/schedule_notice.h"

void 顧客画面登録() {
  using screen_registry::型手続き登録;
  // Modeless, one instance: the menus bring the open one to the front.
  screen_registry::型登録<顧客_抽出>(QStringLiteral("顧客_抽出"));
  // Modal: each entry shows the screen and returns when it closes.
  screen_registry::型登録<顧客_活動情報>(QStringLiteral("顧客_活動情報"));
  型手続き登録<顧客_活動情報>(QStringLiteral("顧客_活動情報"), "活動情報表示",
                             [](顧客_活動情報& s, const QStringList& a) { s.活動情報表示(a.value(0)); });
  型手続き登録<顧客_活動情報>(QStringLiteral("顧客_活動情報"), "新規活動情報登録",
                             [](顧客_活動情報& s, const QStringList& a) {
                               s.新規活動情報登録(a.value(0), a.value(1), a.value(2));
                             });
  screen_registry::型登録<顧客_活動情報_表示項目指定>(QStringLiteral("顧客_活動情報_表示項目指定"));
  型手続き登録<顧客_活動情報_表示項目指定>(QStringLiteral("顧客_活動情報_表示項目指定"), "Fun項目選択",
                                         [](顧客_活動情報_表示項目指定& s, const QStringList&) {
                                           QString 表示名;
                                           const QString 項目 = s.Fun項目選択(表示名);
                                           return QStringList{項目, 表示名};
                                         });
  // Modal, opened by the schedule command; it has no procedures to call.
  screen_registry::型登録<予定カレンダー日々>(QStringLiteral("予定カレンダー日々"));
  // The reminder opens itself through 予定確認; listed so its road is known.
  screen_registry::型登録<予定お知らせ>(QStringLiteral("予定お知らせ"));
}
