#include "customers/ui/screens.h"

#include "common/ui/screen_registry.h"
#include "customers/ui/activity_screen.h"
#include "customers/ui/credit_inquiry_screen.h"
#include "customers/ui/dm_layout_editor.h"
#include "customers/ui/dm_layout_lists.h"
#include "customers/ui/dm_print_screen.h"
#include "customers/ui/extraction_screen.h"
#include "customers/ui/label_sheet_screen.h"
#include "customers/ui/list_rename_screen.h"
#include "customers/ui/owned_goods_inquiry_screen.h"
#include "customers/ui/purchase_record_inquiry_screen.h"
#include "customers/ui/customer_sales_totals_screen.h"
#include "customers/ui/saved_list_viewer.h"
#include "customers/ui/schedule_calendar.h"
#include "customers/ui/schedule_notice.h"

void 顧客画面登録() {
  using screen_registry::型手続き登録;
  // Modeless, one instance: the menus bring the open one to the front.
  screen_registry::型登録<顧客_抽出>(QStringLiteral("顧客_抽出"));
  screen_registry::型登録<顧客_DM印刷>(QStringLiteral("顧客_DM印刷"));
  screen_registry::型手続き登録<顧客_DM印刷>(QStringLiteral("顧客_DM印刷"), QStringLiteral("DM印刷入口"),
                                          [](顧客_DM印刷& s, const QStringList& a) { s.DM印刷入口(a.value(0)); });
  // Needs nothing of the screen's state: the customer card calls it on an
  // instance it never shows.
  screen_registry::型手続き登録<顧客_DM印刷>(
      QStringLiteral("顧客_DM印刷"), QStringLiteral("台帳一名分出力"),
      [](顧客_DM印刷& s, const QStringList& a) { s.台帳一名分出力(a.value(0), a.value(1)); });
  // Modal: the sheet editor opens itself inside its procedure. Its first
  // argument is the number in use, the rest the targets' customer IDs; the
  // DM screen it draws on is the open one.
  screen_registry::型登録<ラベル用紙設定>(QStringLiteral("ラベル用紙設定"), false);
  screen_registry::型手続き登録<ラベル用紙設定>(
      QStringLiteral("ラベル用紙設定"), QStringLiteral("Funラベル番号設定"), [](ラベル用紙設定& s, const QStringList& a) {
        QWidget* 呼出し元 = s.parentWidget() && s.parentWidget()->objectName() == QStringLiteral("顧客_DM印刷")
                                ? s.parentWidget()
                                : screen_registry::表示中(QStringLiteral("顧客_DM印刷"));
        return s.Funラベル番号設定(a.value(0), 呼出し元, a.mid(1));
      });
  // Modal: 文面編集入口 runs it and hands back kind, name and paper as the
  // four arguments (mode, kind, name, paper) after it has closed.
  screen_registry::型登録<顧客_DM文面編集>(QStringLiteral("顧客_DM文面編集"));
  型手続き登録<顧客_DM文面編集>(QStringLiteral("顧客_DM文面編集"), "文面編集入口",
                               [](顧客_DM文面編集& s, const QStringList& a) {
                                 QString 編集 = a.value(0), 区分 = a.value(1), 名 = a.value(2), 用紙 = a.value(3);
                                 s.文面編集入口(編集, 区分, 名, 用紙);
                                 return QStringList{編集, 区分, 名, 用紙};
                               });
  // Modal: the menu's list of layouts, returning when it closes.
  screen_registry::型登録<顧客_DM文面データ編集リスト>(QStringLiteral("顧客_DM文面データ編集リスト"));
  型手続き登録<顧客_DM文面データ編集リスト>(QStringLiteral("顧客_DM文面データ編集リスト"), "文面選択",
                                         [](顧客_DM文面データ編集リスト& s, const QStringList&) { s.文面選択(); });
  // Modal: arguments (list name, layout shown, paper); gives back the chosen
  // name or "キャンセル" and the paper size.
  screen_registry::型登録<顧客_DM文面データ選択>(QStringLiteral("顧客_DM文面データ選択"), false);
  型手続き登録<顧客_DM文面データ選択>(QStringLiteral("顧客_DM文面データ選択"), "FUN文面選択",
                                    [](顧客_DM文面データ選択& s, const QStringList& a) {
                                      QString 用紙 = a.value(2);
                                      const QString 名 = s.FUN文面選択(a.value(0), a.value(1), 用紙);
                                      return QStringList{名, 用紙};
                                    });
  screen_registry::型登録<顧客_DM文面データ持出し>(QStringLiteral("顧客_DM文面データ持出し"));
  screen_registry::型登録<顧客_DM文面データ取込み>(QStringLiteral("顧客_DM文面データ取込み"));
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
  screen_registry::型登録<顧客クレジット>(QStringLiteral("顧客クレジット"));
  screen_registry::型登録<顧客_保有調べ>(QStringLiteral("顧客_保有調べ"));
  screen_registry::型登録<顧客_購入記録調べ>(QStringLiteral("顧客_購入記録調べ"));
  screen_registry::型登録<顧客_お買上集計表>(QStringLiteral("顧客_お買上集計表"));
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
