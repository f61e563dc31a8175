#include "counter/ui/screens.h"

#include "common/ui/screen_registry.h"
#include "counter/ui/slip_screen.h"

void 窓口画面登録() { screen_registry::型登録<会計_仕入売上処理>(QStringLiteral("会計_仕入売上処理")); }
