#pragma once
// The main of a benchmark program.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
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
