/*
 * Ties each screen's name to its type in the registry; 設定_自社名欄デザイン is an alias of
 * NameBlockDesigner.
 */
#include "name_block/ui/screens.h"

#include "common/ui/screen_registry.h"
#include "name_block/ui/company_data_screen.h"
#include "name_block/ui/name_block_designer.h"

void 自社名欄画面登録() {
  using screen_registry::型登録;
  型登録<設定_葉書_決算書_自社名設定>(QStringLiteral("設定_葉書_決算書_自社名設定"));
  型登録<設定_自社名欄デザイン>(QStringLiteral("設定_自社名欄デザイン"));
}
