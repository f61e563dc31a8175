#pragma once
#include "common/shell_hooks.h"

// Registers every screen that is built, by its name, and sets what the areas
// below the shell ask of it.
void 画面一覧登録();

// What the shell offers the areas below it.
shell_hooks::窓口 シェル窓口();
