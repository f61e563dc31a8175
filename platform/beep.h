#pragma once
// The system beep. Tests count beeps through a hook.
#include <functional>

namespace beep {

void 鳴らす();
// Installs a hook that replaces the sound (nullptr restores it); returns the previous hook.
std::function<void()> 置換(std::function<void()> hook);
// The sound itself, set by the screens library at start.
void 音設定(std::function<void()> sound);

}  // namespace beep
