#pragma once
// A pause that keeps the window alive (the screen repaints, timers run, the
// user's input waits for its end) for a number of milliseconds. Tests replace it to see the pause asked for
// without waiting for it.
#include <functional>

namespace 休止 {

using 停止関数 = std::function<void(int ミリ秒)>;

void 一時停止(int ミリ秒);

// Replaces the pause while it lives.
class 差替え {
 public:
  explicit 差替え(停止関数 f);
  ~差替え();
  差替え(const 差替え&) = delete;
  差替え& operator=(const 差替え&) = delete;

 private:
  停止関数 前_;
};

}  // namespace 休止
