#include "shell/ui/screens.h"

#include "shell/ui/screen_registry.h"

void 画面一覧登録() {
  // Screens register here as they are built; the rest open as placeholders.
}
