#include "reports/ui/screens.h"

#include "common/ui/screen_registry.h"
#include "reports/ui/daily_report_screen.h"
#include "reports/ui/export_folder_dialog.h"
#include "reports/ui/sales_list_screen.h"

void レポート画面登録() {
  // Shown modally by FUN保存先フォルダー選択, which reads its answer.
  screen_registry::型登録<補_エクスポート先変更>(QStringLiteral("補_エクスポート先変更"), false);
  screen_registry::型登録<各_営業日報>(QStringLiteral("各_営業日報"));
  // Opened modally, without arguments, by the sales analysis menu.
  screen_registry::型登録<各_売上一覧_当月分>(QStringLiteral("各_売上一覧_当月分"));
}
