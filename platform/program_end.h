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

// Installs a hook called instead of ending the process; returns the previous one.
std::function<void(int)> 設定(std::function<void(int)> hook);

}  // namespace program_end
