#include "reports/ui/screens.h"

#include "common/ui/screen_registry.h"
#include "reports/ui/cross_tab_screen.h"
#include "reports/ui/export_folder_dialog.h"

void レポート画面登録() {
  // Shown modally by FUN保存先フォルダー選択, which reads its answer.
  screen_registry::型登録<補_エクスポート先変更>(QStringLiteral("補_エクスポート先変更"), false);
  screen_registry::型登録<各_売上分析クロス集計>(QStringLiteral("各_売上分析クロス集計"));
}
