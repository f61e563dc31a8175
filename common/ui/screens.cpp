#include "common/ui/screens.h"

#include "common/ui/calculator_screen.h"
#include "common/ui/calendar_screen.h"
#include "common/ui/era_screen.h"
#include "common/ui/screen_registry.h"

void 共通画面登録() {
  screen_registry::型登録<年号の変更>(QStringLiteral("年号の変更"));
  screen_registry::型登録<カレンダー表示>(QStringLiteral("カレンダー表示"));
  // Shown through 単独表示 at the place its caller gives.
  screen_registry::型登録<電卓>(QStringLiteral("電卓"));
}
