#include "shell/ui/screens.h"

#include "common/shell_hooks.h"
#include "common/ui/date_entry_dialog.h"
#include "common/ui/screen_registry.h"
#include "common/ui/screens.h"
#include "maintenance/ui/screens.h"
#include "masters/ui/screens.h"
#include "settings/ui/screens.h"
#include "shell/data_folder.h"
#include "shell/startup.h"
#include "shell/ui/inquiry_mail_screen.h"
#include "shell/ui/menu_bar.h"
#include "shell/ui/menu_screen.h"
#include "shell/ui/server_error_dialog.h"

void 画面一覧登録() {
  // Each area registers the screens it has built; the rest open as placeholders.
  共通画面登録();
  マスター画面登録();
  保守画面登録();
  設定画面登録();
  screen_registry::型登録<メール送信>(QStringLiteral("メール送信"));
  screen_registry::型登録<メニューFORM>(QStringLiteral("メニューFORM"));
  // The menu screen's working-date button asks through the date-entry dialog.
  MenuScreen::日付入力 = [](const QString& 区分, const QString& 日付, double 左, double 上, int ボタン) {
    return DateEntryDialog::fun入力(区分, 日付, 左, 上, ボタン);
  };
  screen_registry::型登録<補_サーバーエラー>(QStringLiteral("補_サーバーエラー"), false);  // the caller reads its answer
  shell_hooks::設定(シェル窓口());
}

shell_hooks::窓口 シェル窓口() {
  shell_hooks::窓口 窓口;
  窓口.起動時処理 = [](const QString& 呼出し区分) { 起動時処理(呼出し区分); };
  窓口.初期設定中メニュー = [](bool 有効) { 有効 ? 初期設定中メニュー有効() : 初期設定中メニュー無効(); };
  窓口.立上用データ導入 = [] { return ::立上用データ導入(); };
  窓口.顧客問合ボタン状態設定 = [](QString& 呼出し区分) { ::顧客問合ボタン状態設定(呼出し区分); };
  return 窓口;
}
