/*
 * Ties screen names to their classes in screen_registry, so that other code can create a screen or
 * call a procedure on it by text alone. Arguments travel as a QStringList and are unpacked by
 * small lambdas, which turn positions into typed parameters. It also fills three hooks, through
 * which the goods registration, the transfer routine and product changes reach the books. 帳簿画面登録
 * has to run before a screen here is asked for by name or a hook is used.
 */
#include "books/ui/screens.h"

#include "books/retained_earnings.h"
#include "books/ui/account_class_picker.h"
#include "books/ui/account_editor_screen.h"
#include "books/ui/account_list_screen.h"
#include "books/ui/closing_settings_screen.h"
#include "books/ui/easy_journal_editor_screen.h"
#include "books/ui/easy_journal_exchange_screens.h"
#include "books/ui/easy_journal_list_screen.h"
#include "books/ui/journal_browser_screen.h"
#include "books/ui/journal_view_screen.h"
#include "books/ui/memo_phrase_screen.h"
#include "books/ui/month_area_screen.h"
#include "books/ui/month_choice_dialog.h"
#include "books/ui/month_end_inventory_dialog.h"
#include "books/ui/new_account_screen.h"
#include "books/ui/old_month_guard_dialog.h"
#include "books/ui/opening_balance_screen.h"
#include "books/ui/opening_party_balance_screen.h"
#include "books/ui/preset_accounts_screen.h"
#include "books/ui/retained_earnings_window.h"
#include "books/ui/slip_number_search.h"
#include "books/ui/voucher_account_screens.h"
#include "books/ui/voucher_transfer_screen.h"
#include "books/ui/voucher_frame.h"
#include "common/ui/ledger_refresh.h"
#include "common/ui/screen_place.h"
#include "common/ui/screen_registry.h"
#include "masters/products.h"
#include "masters/ui/initial_product_screen.h"

void 帳簿画面登録() {
  screen_registry::型登録<補_勘定科目編集>(QStringLiteral("補_勘定科目編集"));
  screen_registry::型登録<補_勘定科目新規登録>(QStringLiteral("補_勘定科目新規登録"));
  screen_registry::型登録<補_勘定科目一覧>(QStringLiteral("補_勘定科目一覧"));
  screen_registry::型登録<補_勘定科目区分表>(QStringLiteral("補_勘定科目区分表"));
  screen_registry::型登録<補_固定科目登録>(QStringLiteral("補_固定科目登録"));
  screen_registry::型登録<補_摘要文登録>(QStringLiteral("補_摘要文登録"));
  screen_registry::型登録<月度領域の追加>(QStringLiteral("月度領域の追加"));
  screen_registry::型登録<月度の変更>(QStringLiteral("月度の変更"), false);
  screen_registry::型登録<補_決算月締め日変更>(QStringLiteral("補_決算月締め日変更"));
  screen_registry::型登録<補_月度外のデータ変更監視>(QStringLiteral("補_月度外のデータ変更監視"), false);
  screen_registry::型登録<会計_売掛買掛処理>(QStringLiteral("会計_売掛買掛処理"));
  screen_registry::型登録<会計_他現金当座入出金>(QStringLiteral("会計_他現金当座入出金"));
  screen_registry::型登録<会計_振替入力>(QStringLiteral("会計_振替入力"));
  // Its caller reads the choice and deletes it.
  screen_registry::型登録<伝票番号抽出>(QStringLiteral("伝票番号抽出"), false);
  screen_registry::型登録<補_仕訳データー修正>(QStringLiteral("補_仕訳データー修正"));
  screen_registry::型登録<補_仕訳データ画面表示>(QStringLiteral("補_仕訳データ画面表示"));
  screen_registry::型登録<初期_財務残高入力>(QStringLiteral("初期_財務残高入力"));
  screen_registry::型登録<初期_掛金残高登録>(QStringLiteral("初期_掛金残高登録"));
  screen_registry::型登録<各_決算書_棚卸し額設定>(QStringLiteral("各_決算書_棚卸し額設定"), false);
  // Modal: opens itself for the month and hands back the amount, or -1.
  screen_registry::型手続き登録<各_決算書_棚卸し額設定>(
      QStringLiteral("各_決算書_棚卸し額設定"), "FUN棚卸し額設定", [](各_決算書_棚卸し額設定& d, const QStringList& a) {
        // 準備 takes the month before exec() blocks, and 結果 is read once the dialog has closed, so
        // these three steps can't be reordered. Without an argument the month is the empty text.
        d.準備(a.value(0));
        d.exec();
        return d.結果();
      });
  screen_registry::型登録<補_仕訳簡単入力>(QStringLiteral("補_仕訳簡単入力"));
  screen_registry::型登録<補_仕訳簡単設定登録>(QStringLiteral("補_仕訳簡単設定登録"));
  screen_registry::型登録<補_仕訳簡単データ送信>(QStringLiteral("補_仕訳簡単データ送信"));
  screen_registry::型登録<補_仕訳簡単データ受信>(QStringLiteral("補_仕訳簡単データ受信"));
  {
    using screen_registry::型手続き登録;
    const QString 一覧 = QStringLiteral("補_仕訳簡単入力"), 設定 = QStringLiteral("補_仕訳簡単設定登録");
    // The list procedures take no arguments; whatever the caller passes is ignored.
    型手続き登録<EasyJournalListScreen>(一覧, "入力", [](EasyJournalListScreen& s, const QStringList&) { s.入力(); });
    型手続き登録<EasyJournalListScreen>(一覧, "編集", [](EasyJournalListScreen& s, const QStringList&) { s.編集(); });
    型手続き登録<EasyJournalEditor>(設定, "登録編集_新規", [](EasyJournalEditor& s, const QStringList&) { s.登録編集_新規(); });
    // The argument arrives as text. A missing or non-numeric one becomes 0 through toInt().
    型手続き登録<EasyJournalEditor>(設定, "登録編集_修正",
                                    [](EasyJournalEditor& s, const QStringList& a) { s.登録編集_修正(a.value(0).toInt()); });
    型手続き登録<EasyJournalEditor>(設定, "登録編集_既存データ", [](EasyJournalEditor& s, const QStringList& a) {
      s.登録編集_既存データ(a.value(0), a.value(1));
    });
  }
  {
    using screen_registry::型手続き登録;
    // The three voucher screens are reached through their base VoucherFrame, so one pair of
    // lambdas serves them. The names are plain char literals and need fromUtf8 to become the
    // registry's keys.
    for (const char* 名 : {"会計_売掛買掛処理", "会計_他現金当座入出金", "会計_振替入力"}) {
      const QString 画面 = QString::fromUtf8(名);
      // 新規入力 gets モード from the second argument, whereas SUB修正 below gets it from the first; a
      // caller that mixes up the two orders still compiles.
      型手続き登録<VoucherFrame>(画面, "新規入力", [](VoucherFrame& v, const QStringList& a) {
        QString モード = a.value(1);
        v.新規入力(a.value(0), モード);
      });
      // Reopened into a shown voucher, as its rows take their sizes from it.
      型手続き登録<VoucherFrame>(画面, "SUB修正", [](VoucherFrame& v, const QStringList& a) {
        QString モード = a.value(0), 番号 = a.value(1);
        v.show();
        v.SUB修正(モード, 番号);
      });
    }
    型手続き登録<ReceivableVoucherScreen>(QStringLiteral("会計_売掛買掛処理"), "仕客呼出し",
                                          [](ReceivableVoucherScreen& v, const QStringList& a) {
                                            // 仕客呼出し takes a non-const reference and may shorten a
                                            // scanned 13-digit code in place, so it works on a
                                            // local copy. A missing argument reaches the master
                                            // picker as empty search text.
                                            QString id = a.value(0);
                                            v.仕客呼出し(id);
                                          });
    // Hands the chosen party ID back to the caller, with empty text standing for no choice.
    型手続き登録<SlipNumberSearch>(QStringLiteral("伝票番号抽出"), "Fun伝票番号選択",
                                   [](SlipNumberSearch& s, const QStringList& a) { return s.Fun伝票番号選択(a.value(0)); });
    const QString 閲覧 = QStringLiteral("補_仕訳データー修正");
    型手続き登録<JournalBrowserScreen>(閲覧, "修正", [](JournalBrowserScreen& s, const QStringList& a) { s.修正(a.value(0)); });
    再表示手続き登録(閲覧);
  }
  // The goods registration refreshes the open opening-balance grid.
  InitialProductScreen::財務残高画面再表示 = [] {
    // 表示中() gives null when no opening-balance grid is open, and then there is nothing to refresh.
    if (auto* w = OpeningBalanceScreen::表示中()) w->Form_Activate();
  };
  // Gives the transfer routine its progress window without making it depend on this UI code.
  繰越利益処理表示作成 = 繰越利益処理窓作成;
  // A changed product reopens the transfers from its first moved month.
  繰越利益へ振替処理フック = [](const QString& 月, const QString& 月2, const QString& 表示) {
    繰越利益へ振替処理(月, 月2, 表示);
  };
}
