/*
 * Binds the settings dialogs to the names under which the screen registry finds them.
 * CodeTableScreen also gets a named procedure, since it must be told its table before it runs.
 */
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
  const QString 区分表 = QStringLiteral("設定_担当部門地区単位課税区分");
  型登録<CodeTableScreen>(区分表);
  screen_registry::型手続き登録<CodeTableScreen>(区分表, QStringLiteral("登録"),
                                                [](CodeTableScreen& s, const QStringList& a) {
                                                  // QStringList::value gives an empty string when the
                                                  // caller passed no argument, where an index would
                                                  // run out of range. 表設定 has to come before exec.
                                                  s.表設定(a.value(0));
                                                  s.exec();
                                                });
  型登録<設定_環境>(QStringLiteral("設定_環境"));
  型登録<設定_印刷設定>(QStringLiteral("設定_印刷設定"));
  型登録<初期設定メイン>(QStringLiteral("初期設定メイン"));
  型登録<設定_消費税率の変更>(QStringLiteral("設定_消費税率の変更"));
  型登録<設定_機器使用用途設定>(QStringLiteral("設定_機器使用用途設定"));
  型登録<設定_機器使用用途変更用パスワード設定>(QStringLiteral("設定_機器使用用途変更用パスワード設定"));
}
