#pragma once
// The main of a benchmark program.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <functional>
#include <type_traits>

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
  benchmark::RunSpecifiedBenchmarks();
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
