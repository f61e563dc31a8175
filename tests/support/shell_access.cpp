/*
 * Forwards to the global function; without the leading :: it would recurse.
 */
#include "tests/support/shell_access.h"

#include "shell/ui/screens.h"

namespace testsupport {
shell_hooks::窓口 シェル窓口() { return ::シェル窓口(); }
}  // namespace testsupport
