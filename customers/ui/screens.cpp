#include "customers/ui/screens.h"

#include "common/ui/screen_registry.h"
#include "customers/ui/extraction_screen.h"

void 顧客画面登録() {
  // Modeless, one instance: the menus bring the open one to the front.
  screen_registry::型登録<顧客_抽出>(QStringLiteral("顧客_抽出"));
}
