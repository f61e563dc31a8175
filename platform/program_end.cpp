#include "platform/program_end.h"

#include <cstdio>
#include <cstdlib>
#include <utility>

#include "platform/db_exit.h"
#include "platform/keyboard.h"

namespace program_end {
namespace {
std::function<void(int)>& hook() {
  static std::function<void(int)> h;
  return h;
}
}  // namespace

void endProgram(int code) {
  // The desktop has its own Caps Lock back on every road out.
  keyboard::机上へ返す();
  if (hook()) {
    hook()(code);
    throw 終了(code);
  }
  // The books close here, while Qt SQL still stands: the exit below runs the
  // destructors of static objects, the program-wide connection among them,
  // after Qt's own.
  db::全接続を閉じる();
  std::fflush(nullptr);
  std::exit(code);
}

std::function<void(int)> 設定(std::function<void(int)> h) { return std::exchange(hook(), std::move(h)); }

}  // namespace program_end
