#pragma once
// Ending the program at once, without saving. Tests intercept it.
#include <functional>
#include <stdexcept>

namespace program_end {

// Thrown when an intercepting hook returns, so the caller never goes on.
struct 終了 : std::runtime_error {
  int code;
  explicit 終了(int c) : std::runtime_error("program ended"), code(c) {}
};

[[noreturn]] void endProgram(int code = 0);

// SIGTERM (what a shutdown or a logout sends) and SIGHUP: from the event
// loop, once no connection holds a write transaction, 終え方 runs; it ends
// the program as its menu's end does, without questions.
void 合図で終える(std::function<void()> 終え方);

// Installs a hook called instead of ending the process; returns the previous one.
std::function<void(int)> 設定(std::function<void(int)> hook);

}  // namespace program_end
