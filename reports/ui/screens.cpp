#include "reports/ui/screens.h"

#include "common/ui/screen_registry.h"
#include "reports/ui/export_folder_dialog.h"
#include "reports/ui/statements_screen.h"
#include "reports/ui/trial_balance_screen.h"

void レポート画面登録() {
  // Shown modally by FUN保存先フォルダー選択, which reads its answer.
  screen_registry::型登録<補_エクスポート先変更>(QStringLiteral("補_エクスポート先変更"), false);
  screen_registry::型登録<各_試算表>(QStringLiteral("各_試算表"));
  screen_registry::型登録<各_決算書>(QStringLiteral("各_決算書"));
}
