/*
 * Fills the screen registry with the maintenance screens, each under its name as text, and gives
 * the upgrade driver the function that shows its window.
 */
#include "maintenance/ui/screens.h"

#include "common/ui/screen_registry.h"
#include "maintenance/ui/backup_screen.h"
#include "maintenance/ui/data_folder_change_screen.h"
#include "maintenance/ui/data_init_screen.h"
#include "maintenance/ui/old_data_screen.h"
#include "maintenance/ui/purchase_history_screen.h"
#include "maintenance/ui/upgrade_window.h"

void 保守画面登録() {
  screen_registry::型登録<補_データ領域変更>(QStringLiteral("補_データ領域変更"));
  // Opened through バックアップor復元 with its mode.
  screen_registry::型登録<補_バックアップ>(QStringLiteral("補_バックアップ"));
  screen_registry::型登録<補_古いデーター削除>(QStringLiteral("補_古いデーター削除"));
  screen_registry::型登録<補_購入履歴削除>(QStringLiteral("補_購入履歴削除"));
  screen_registry::型登録<初期_データー初期化>(QStringLiteral("初期_データー初期化"));
  // QStringList::value gives an empty string for an argument the caller left out, so a short list
  // is not read out of range.
  screen_registry::型手続き登録<初期_データー初期化>(
      QStringLiteral("初期_データー初期化"), QStringLiteral("立上時データの初期化"),
      [](初期_データー初期化& s, const QStringList& a) { s.立上時データの初期化(a.value(0), a.value(1)); });
  // The driver alone shows the upgrade window; no menu opens it.
  更新画面設定(更新画面を表示);
}
