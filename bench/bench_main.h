#pragma once
// The main of a benchmark program.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <functional>
#include <type_traits>

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#define TRELMONT_CALLGRIND 1
#endif

// Under `valgrind --tool=callgrind --instr-atstart=no` only the benchmarks are
// counted, not the making of their books; elsewhere these do nothing.
inline void 計数再開() {
#ifdef TRELMONT_CALLGRIND
  CALLGRIND_START_INSTRUMENTATION;
#endif
}
inline void 計数停止() {
#ifdef TRELMONT_CALLGRIND
  CALLGRIND_STOP_INSTRUMENTATION;
#endif
}

#define TRELMONT_BENCH_MAIN()                 \
  int main(int argc, char** argv) {           \
    QCoreApplication app(argc, argv);         \
    benchmark::Initialize(&argc, argv);       \
    benchmark::RunSpecifiedBenchmarks();      \
    benchmark::Shutdown();                    \
    return 0;                                 \
  }

// Runs the benchmarks on what 準備 builds; 後始末 drops it while the
// application (and with it Qt SQL) still exists.
template <typename App = QCoreApplication>
int ベンチ実行(int argc, char** argv, const std::function<void()>& 準備, const std::function<void()>& 後始末) {
  if constexpr (std::is_base_of_v<QGuiApplication, App>)
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  App app(argc, argv);
  benchmark::Initialize(&argc, argv);
  準備();
  計数再開();
  benchmark::RunSpecifiedBenchmarks();
  計数停止();
  benchmark::Shutdown();
  後始末();
  return 0;
}

// The best of 回数 runs of f in nanoseconds, so that the ratios the benches
// print compare like with like.
inline double 最短(const std::function<void()>& f, int 回数 = 5) {
  qint64 best = -1;
  for (int i = 0; i < 回数; ++i) {
    QElapsedTimer t;
    t.start();
    f();
    const qint64 ns = t.nsecsElapsed();
    if (best < 0 || ns < best) best = ns;
  }
  return double(best);
}
