/*
 * Connects the areas of the program at start. 画面一覧登録 runs each area's own registration, adds the
 * shell's screens, fills the static callbacks of a few classes, and ends by handing the table
 * built by シェル窓口 to shell_hooks. Through those callbacks the lower areas reach shell functions
 * without naming them. The lambdas capture nothing, so they hold no screen or other state and do
 * their work when called.
 */
#include "shell/ui/screens.h"

#include "books/ui/journal_browser_calls.h"
#include "books/ui/month_choice_dialog.h"
#include "books/ui/screens.h"
#include "common/shell_hooks.h"
#include "common/ui/date_entry_dialog.h"
#include "common/ui/screen_registry.h"
#include "common/ui/screens.h"
#include "counter/ui/screens.h"
#include "customers/ui/screens.h"
#include "direct_mail/ui/dm_layout_editor.h"
#include "direct_mail/ui/screens.h"
#include "maintenance/ui/screens.h"
#include "masters/ui/screens.h"
#include "name_block/ui/screens.h"
#include "print_forms/ui/screens.h"
#include "reports/ui/export_folder_dialog.h"
#include "reports/ui/screens.h"
#include "reports/ui/workbook_writers.h"
#include "settings/ui/screens.h"
#include "shell/data_folder.h"
#include "shell/startup.h"
#include "shell/ui/inquiry_mail_screen.h"
#include "shell/ui/menu_bar.h"
#include "shell/ui/menu_screen.h"
#include "shell/ui/password_setting.h"
#include "shell/ui/question_box.h"
#include "shell/ui/server_error_dialog.h"
#include "stock/ui/product_ledger_screen.h"
#include "stock/ui/screens.h"
#include "stock/ui/stocktaking_screen.h"

void 画面一覧登録() {
  // Each area registers the screens it has built; the rest open as placeholders.
  共通画面登録();
  マスター画面登録();
  帳簿画面登録();
  保守画面登録();
  レポート画面登録();
  自社名欄画面登録();
  窓口画面登録();
  帳票画面登録();
  設定画面登録();
  在庫画面登録();
  顧客画面登録();
  DM画面登録();
  // The ledger reopens a journal only while no entry is running.
  ProductLedgerScreen::処理実行中点検 = [](QString& 処理名) { return FUN処理実行中点検(処理名); };
  // The stocktaking save asks through the program's own question box.
  StocktakingScreen::保存確認 = [](const QString& 本文) { return int(QuestionBox::FUNMSGBOX_0(本文)); };
  // The box's code is passed on unchanged: 6 for 最前面へ, 7 for 最背面へ, 2 for cancel.
  DmLayoutEditor::前後確認 = [](const QString& 本文) { return int(QuestionBox::FUNMSGBOX_3(本文)); };
  screen_registry::型登録<メール送信>(QStringLiteral("メール送信"));
  screen_registry::型登録<パスワード設定>(QStringLiteral("パスワード設定"));
  screen_registry::型登録<メニューFORM>(QStringLiteral("メニューFORM"));
  // The journal browser's busy check of the entry screens.
  仕訳閲覧呼出し::処理実行中点検 = [](QString& 処理名) { return FUN処理実行中点検(処理名); };
  仕訳閲覧呼出し::入力画面有無 = [] { return FUN入力画面有無(); };
  screen_registry::型登録<補_サーバーエラー>(QStringLiteral("補_サーバーエラー"), false);  // the caller reads its answer
  // Lets the dialog's method be called by name with text arguments. QStringList::value gives an
  // empty string past the end, and toInt gives 0 for text that is no number, so a list holding
  // only the path calls it with 0 and "".
  screen_registry::型手続き登録<補_サーバーエラー>(
      QStringLiteral("補_サーバーエラー"), QStringLiteral("FUN_MRROR_MSG"), [](補_サーバーエラー& s, const QStringList& a) {
        return s.FUN_MRROR_MSG(a.value(0), a.value(1).toInt(), a.value(2));
      });
  shell_hooks::設定(シェル窓口());
}

// Each call fills a new table, so a new slot in it needs its lambda here.
shell_hooks::窓口 シェル窓口() {
  shell_hooks::窓口 窓口;
  窓口.起動時処理 = [](const QString& 呼出し区分) { 起動時処理(呼出し区分); };
  // One slot serves two functions: true calls the enabling one, false the disabling one. The next
  // slot works the same way.
  窓口.初期設定中メニュー = [](bool 有効) { 有効 ? 初期設定中メニュー有効() : 初期設定中メニュー無効(); };
  窓口.入力中メニュー = [](bool 有効) { 有効 ? 入力中メニュー有効() : 入力中メニュー無効(); };
  窓口.立上用データ導入 = [] { return ::立上用データ導入(); };
  窓口.顧客問合ボタン状態設定 = [](QString& 呼出し区分) { ::顧客問合ボタン状態設定(呼出し区分); };
  窓口.保存先フォルダー選択 = [] { return ::FUN保存先フォルダー選択(); };
  // The writer's result is narrowed to a bool: 書込み済み is true and every other outcome false, so the
  // caller cannot tell those apart. グリッド書込み does the same.
  窓口.在庫商品書込み = [](FlexGrid* 表, QProgressBar* 進捗, const QString& フォルダー) {
    return ::EXCEL_在庫商品_書込み(表, 進捗, フォルダー) == 書込み結果::書込み済み;
  };
  窓口.グリッド書込み = [](FlexGrid* 表, QProgressBar* 進捗, const QString& フォルダー, const QString& ファイル名) {
    return ::EXCEL_グリッド_書込み(表, 進捗, フォルダー, ファイル名) == 書込み結果::書込み済み;
  };
  窓口.仕入先問合ボタン状態設定 = [](QString& 呼出し区分) { ::仕入先問合ボタン状態設定(呼出し区分); };
  窓口.売上処理開始 = [] { ::売上処理開始(); };
  窓口.売掛入金処理開始 = [] { ::売掛入金処理開始(); };
  窓口.売掛振替処理開始 = [] { ::売掛振替処理開始(); };
  窓口.予定表編集 = [] { ::予定表編集表示(); };
  窓口.復元後画面 = [] { ::復元後画面表示(); };
  return 窓口;
}
