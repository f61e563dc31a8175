/*
 * Registers the customer-care screens under their names, along with the procedures that can be
 * called on them by name. Each procedure is a small lambda that unpacks a string list into the
 * method's own arguments and, where there is a result, hands it back. The type comes first and its
 * procedures follow under the same name, so the two strings have to match exactly.
 */
#include "customers/ui/screens.h"

#include "common/ui/screen_registry.h"
#include "customers/ui/activity_screen.h"
#include "customers/ui/credit_inquiry_screen.h"
#include "customers/ui/customer_sales_totals_screen.h"
#include "customers/ui/extraction_screen.h"
#include "customers/ui/list_rename_screen.h"
#include "customers/ui/owned_goods_inquiry_screen.h"
#include "customers/ui/purchase_record_inquiry_screen.h"
#include "customers/ui/saved_list_viewer.h"
#include "customers/ui/schedule_calendar.h"
#include "customers/ui/schedule_notice.h"

void 顧客画面登録() {
  using screen_registry::型手続き登録;
  // Modeless, one instance: the menus bring the open one to the front.
  screen_registry::型登録<顧客_抽出>(QStringLiteral("顧客_抽出"));
  // Modal: each entry shows the screen and returns when it closes.
  screen_registry::型登録<顧客_活動情報>(QStringLiteral("顧客_活動情報"));
  // QStringList::value gives an empty string for a position that is not there, so a short argument
  // list reaches the screen as empty text instead of reading out of bounds. The other procedures
  // here rely on this too.
  型手続き登録<顧客_活動情報>(QStringLiteral("顧客_活動情報"), "活動情報表示",
                             [](顧客_活動情報& s, const QStringList& a) { s.活動情報表示(a.value(0)); });
  型手続き登録<顧客_活動情報>(QStringLiteral("顧客_活動情報"), "新規活動情報登録",
                             [](顧客_活動情報& s, const QStringList& a) {
                               s.新規活動情報登録(a.value(0), a.value(1), a.value(2));
                             });
  screen_registry::型登録<顧客_活動情報_表示項目指定>(QStringLiteral("顧客_活動情報_表示項目指定"));
  型手続き登録<顧客_活動情報_表示項目指定>(QStringLiteral("顧客_活動情報_表示項目指定"), "Fun項目選択",
                                         [](顧客_活動情報_表示項目指定& s, const QStringList&) {
                                           // Fun項目選択 has two results, one returned and one written
                                           // through its reference argument. They travel back as a
                                           // list with the item first and its display name second;
                                           // callers depend on that order.
                                           QString 表示名;
                                           const QString 項目 = s.Fun項目選択(表示名);
                                           return QStringList{項目, 表示名};
                                         });
  const QString 表示 = QStringLiteral("顧客_抽出済みデータ表示印刷");
  screen_registry::型登録<SavedListViewer>(表示);
  // The result goes back to the caller by name, unlike the click procedure below, which returns
  // nothing.
  screen_registry::型手続き登録<SavedListViewer>(表示, "fun抽出済みデータ表示", [](SavedListViewer& s, const QStringList& a) {
    return s.fun抽出済みデータ表示(a.value(0));
  });
  screen_registry::型手続き登録<SavedListViewer>(表示, "Comb抽出済2_Click",
                                                 [](SavedListViewer& s, const QStringList&) { s.Comb抽出済2_Click(); });
  const QString 変更 = QStringLiteral("顧客_抽出済み名簿名の変更");
  screen_registry::型登録<ListRenameDialog>(変更);
  screen_registry::型手続き登録<ListRenameDialog>(変更, "funファイル名変更", [](ListRenameDialog& d, const QStringList& a) {
    return d.funファイル名変更(a.value(0), a.value(1));
  });
  screen_registry::型登録<顧客クレジット>(QStringLiteral("顧客クレジット"));
  screen_registry::型登録<顧客_保有調べ>(QStringLiteral("顧客_保有調べ"));
  screen_registry::型登録<顧客_購入記録調べ>(QStringLiteral("顧客_購入記録調べ"));
  screen_registry::型登録<顧客_お買上集計表>(QStringLiteral("顧客_お買上集計表"));
  // A local static is initialised once, so these two procedures are registered on the first call
  // only, while the registrations around them run again each time 顧客画面登録 is called.
  static const bool 登録済み = [] {
    screen_registry::型手続き登録<顧客クレジット>(QStringLiteral("顧客クレジット"), QStringLiteral("割賦表示"),
                                                  [](顧客クレジット& s, const QStringList& a) { s.割賦表示(a.value(0)); });
    screen_registry::型手続き登録<顧客_購入記録調べ>(QStringLiteral("顧客_購入記録調べ"), QStringLiteral("一名出力"),
                                                   [](顧客_購入記録調べ& s, const QStringList& a) {
                                                     s.一名出力(a.value(0), a.value(1));
                                                   });
    return true;
  }();
  (void)登録済み;
  // Modal, opened by the schedule command; it has no procedures to call.
  screen_registry::型登録<予定カレンダー日々>(QStringLiteral("予定カレンダー日々"));
  // The reminder opens itself through 予定確認; listed so its road is known.
  screen_registry::型登録<予定お知らせ>(QStringLiteral("予定お知らせ"));
}
