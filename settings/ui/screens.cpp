#include "settings/ui/screens.h"

#include "common/ui/code_table_entry.h"
#include "common/ui/screen_registry.h"
#include "settings/ui/code_table_screen.h"
#include "settings/ui/environment_screen.h"
#include "settings/ui/initial_setup_hub.h"
#include "settings/ui/printer_screen.h"
#include "settings/ui/tax_rate_screen.h"
#include "settings/ui/usage_screens.h"

void 設定画面登録() {
  using screen_registry::型登録;
  // The code-table editor is opened through 登録 with its table's name.
  code_table_entry::登録手続き() = [](const QString& 表名, QWidget* 親) { CodeTableScreen::登録(表名, 親); };
  型登録<設定_環境>(QStringLiteral("設定_環境"));
  型登録<設定_印刷設定>(QStringLiteral("設定_印刷設定"));
  型登録<初期設定メイン>(QStringLiteral("初期設定メイン"));
  型登録<設定_消費税率の変更>(QStringLiteral("設定_消費税率の変更"));
  型登録<設定_機器使用用途設定>(QStringLiteral("設定_機器使用用途設定"));
  型登録<設定_機器使用用途変更用パスワード設定>(QStringLiteral("設定_機器使用用途変更用パスワード設定"));
}
