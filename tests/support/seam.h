#pragma once
// A test seam set for as long as the guard lives: what it found is put back
// on leaving, a failed check's early return included, so no test leaves a
// seam set for the next.
#include <QByteArray>
#include <functional>
#include <type_traits>
#include <utility>

namespace testsupport {

// An environment variable the program reads, named for 暫定.
struct 環境変数 {
  const char* 名;
};

class 暫定 {
 public:
  // 所 = 値: a static member or any variable the engine reads.
  template <class T, class U>
    requires(std::is_assignable_v<T&, U &&> && !std::is_invocable_v<T&, U &&>)
  暫定(T& 所, U&& 値) : 戻し_([&所, 前 = std::exchange(所, std::forward<U>(値))]() mutable { 所 = std::move(前); }) {}
  // 設定(値): a setter that gives back what it replaced.
  template <class F, class U>
    requires std::is_invocable_v<F&, U &&>
  暫定(F 設定, U&& 値)
      : 戻し_([設定, 前 = 設定(std::forward<U>(値))]() mutable { 設定(std::move(前)); }) {}
  // An environment variable set (removed, 値 null) while it lives.
  暫定(環境変数 v, const QByteArray& 値) {
    const char* 名 = v.名;
    const bool 有り = qEnvironmentVariableIsSet(名);
    戻し_ = [名, 有り, 前 = qgetenv(名)] {
      if (有り)
        qputenv(名, 前);
      else
        qunsetenv(名);
    };
    if (値.isNull())
      qunsetenv(名);
    else
      qputenv(名, 値);
  }
  ~暫定() {
    if (戻し_) 戻し_();
  }
  暫定(const 暫定&) = delete;
  暫定& operator=(const 暫定&) = delete;

 private:
  std::function<void()> 戻し_;
};

}  // namespace testsupport
