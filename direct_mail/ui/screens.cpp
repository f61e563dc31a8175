#include "direct_mail/ui/screens.h"

#include "common/ui/screen_registry.h"
#include "direct_mail/ui/dm_layout_editor.h"
#include "direct_mail/ui/dm_layout_lists.h"
#include "direct_mail/ui/dm_print_screen.h"
#include "direct_mail/ui/label_sheet_screen.h"

void DM画面登録() {
  using screen_registry::型手続き登録;
  // Modeless, one instance: the menus bring the open one to the front.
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
}
