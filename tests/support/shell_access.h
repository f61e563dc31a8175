#pragma once
// The shell's own hooks, for tests of an area whose work ends in the shell
// (a data-folder change reopens the books through the start-up sequence).
#include "common/shell_hooks.h"

namespace testsupport {
shell_hooks::窓口 シェル窓口();
}  // namespace testsupport
