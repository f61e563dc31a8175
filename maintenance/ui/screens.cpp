#include "maintenance/ui/screens.h"

#include "common/ui/screen_registry.h"
#include "maintenance/ui/backup_screen.h"
#include "maintenance/ui/data_folder_change_screen.h"
#include "maintenance/ui/upgrade_window.h"

void 保守画面登録() {
  screen_registry::型登録<補_データ領域変更>(QStringLiteral("補_データ領域変更"));
  // Opened through バックアップor復元 with its mode.
  screen_registry::型登録<補_バックアップ>(QStringLiteral("補_バックアップ"));
  // The driver alone shows the upgrade window; no menu opens it.
  更新画面設定(更新画面を表示);
}
