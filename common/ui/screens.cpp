#include "common/ui/screens.h"

#include "common/ui/calendar_screen.h"
#include "common/ui/era_screen.h"
#include "common/ui/screen_registry.h"

void 共通画面登録() {
  screen_registry::型登録<年号の変更>(QStringLiteral("年号の変更"));
  screen_registry::型登録<カレンダー表示>(QStringLiteral("カレンダー表示"));
}
