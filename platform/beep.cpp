#include "platform/beep.h"

#include <utility>

namespace beep {
namespace {
std::function<void()>& hook() {
  static std::function<void()> h;
  return h;
}
std::function<void()>& sound() {
  static std::function<void()> s;
  return s;
}
}  // namespace

void 鳴らす() {
  if (hook()) {
    hook()();
    return;
  }
  if (sound()) sound()();
}

std::function<void()> 置換(std::function<void()> h) { return std::exchange(hook(), std::move(h)); }

// The screens library sets the real sound (QApplication::beep) at start.
void 音設定(std::function<void()> s) { sound() = std::move(s); }

}  // namespace beep
