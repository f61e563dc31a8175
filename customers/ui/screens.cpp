#include "customers/ui/screens.h"

#include "common/ui/screen_registry.h"
#include "customers/ui/extraction_screen.h"
#include "customers/ui/list_rename_screen.h"
#include "customers/ui/saved_list_viewer.h"
#include "customers/ui/schedule_calendar.h"
#include "customers/ui/schedule_notice.h"

void 顧客画面登録() {
  // Modeless, one instance: the menus bring the open one to the front.
  screen_registry::型登録<顧客_抽出>(QStringLiteral("顧客_抽出"));
  const QString 表示 = QStringLiteral("顧客_抽出済みデータ表示印刷");
  screen_registry::型登録<SavedListViewer>(表示);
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
  // Modal, opened by the schedule command; it has no procedures to call.
  screen_registry::型登録<予定カレンダー日々>(QStringLiteral("予定カレンダー日々"));
  // The reminder opens itself through 予定確認; listed so its road is known.
  screen_registry::型登録<予定お知らせ>(QStringLiteral("予定お知らせ"));
}
