#include "settings/ui/screens.h"

#include "common/ui/screen_registry.h"

void 設定画面登録() {}
