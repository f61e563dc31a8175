#pragma once
// The main of a benchmark program, and what the benchmarks put beside
// their figures.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "tests/support/own_home.h"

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

// Runs the benchmarks on what 準備 builds; 後始末 drops it while the
// application (and with it Qt SQL) still exists. A book left to the
// program's end is closed after the application and ends it with a crash.
// Google Benchmark's CSV writer takes its columns from the first row and
// refuses a later row with a counter of its own; the rows of one program
// carry different counters. This writer keeps every row to the end and hands
// them over at once, so the columns are those of all rows. (The library
// marks its CSV writer as to be removed; it is still the one CSV asks for.)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
class 全行CSV : public benchmark::CSVReporter {
 public:
  void ReportRuns(const std::vector<Run>& rows) override { 行.insert(行.end(), rows.begin(), rows.end()); }
  void Finalize() override {
    if (!行.empty()) CSVReporter::ReportRuns(行);
    行.clear();
    CSVReporter::Finalize();
  }

 private:
  std::vector<Run> 行;
};
#pragma GCC diagnostic pop

// Whether the command line asks for CSV of the given flag.
inline bool CSV指定(int argc, char** argv, const std::string& 旗) {
  for (int i = 1; i < argc; ++i)
    if (std::string(argv[i]) == "--" + 旗 + "=csv") return true;
  return false;
}

template <typename App = QCoreApplication>
int ベンチ実行(int argc, char** argv, const std::function<void()>& 準備, const std::function<void()>& 後始末) {
  // A home of the bench's own: its books and the main window's default data
  // folder are never those of whoever runs it.
  const testsupport::試験ホーム home;
  if constexpr (std::is_base_of_v<QGuiApplication, App>)
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  App app(argc, argv);
  const bool 画面CSV = CSV指定(argc, argv, "benchmark_format");
  const bool ファイルCSV = CSV指定(argc, argv, "benchmark_out_format");
  benchmark::Initialize(&argc, argv);
  準備();
  計数再開();
  {
    全行CSV 画面用, ファイル用;
    if (画面CSV || ファイルCSV)
      benchmark::RunSpecifiedBenchmarks(画面CSV ? &画面用 : benchmark::CreateDefaultDisplayReporter(),
                                        ファイルCSV ? &ファイル用 : nullptr);
    else
      benchmark::RunSpecifiedBenchmarks();
  }
  計数停止();
  benchmark::Shutdown();
  後始末();
  return 0;
}

// For benches that keep no book of their own beyond a benchmark.
#define TRELMONT_BENCH_MAIN() \
  int main(int argc, char** argv) { return ベンチ実行(argc, argv, [] {}, [] {}); }

// The best of 回数 runs of f in nanoseconds: the machine is shared, and a
// floor taken at its best keeps a figure from looking better than it is.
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

// The same for a floor of a few microseconds: the best of 回数 runs of 回
// calls in a row, per call.
inline double 最短一回(const std::function<void()>& f, int 回 = 10000, int 回数 = 5) {
  return 最短(
             [&] {
               for (int i = 0; i < 回; ++i) f();
             },
             回数) /
         回;
}

// The counters a figure's row carries; scripts/bench prints them as one
// table at the end:
//   floor_ms             the figure's floor, a bare run of what it reads or
//                        writes, measured in the same run
//   x_floor              the figure over its floor
//   aim_x or aim_ms      its aim, in floors or in milliseconds
//   time_ms              the figure, where it is not the row's own time per
//                        iteration
//   <name>_ms, x_<name>  a further floor and the figure over it
inline void 床を記す(benchmark::State& s, double 図ns, double 床ns) {
  s.counters["floor_ms"] = 床ns / 1e6;
  s.counters["x_floor"] = 床ns > 0 ? 図ns / 床ns : 0;
}
inline void 別の床を記す(benchmark::State& s, const std::string& 名, double 図ns, double 床ns) {
  s.counters[名 + "_ms"] = 床ns / 1e6;
  s.counters["x_" + 名] = 床ns > 0 ? 図ns / 床ns : 0;
}
inline void 目標倍率を記す(benchmark::State& s, double 倍) { s.counters["aim_x"] = 倍; }
inline void 目標時間を記す(benchmark::State& s, double ms) { s.counters["aim_ms"] = ms; }

// Runs f as the benchmark's loop; its time per iteration in nanoseconds.
template <typename F>
double 測る(benchmark::State& s, F&& f) {
  QElapsedTimer t;
  t.start();
  for (auto _ : s) f();
  return s.iterations() > 0 ? double(t.nsecsElapsed()) / double(s.iterations()) : 0;
}

// Runs f as the benchmark's loop with its floor of 床ns beside it.
template <typename F>
double 床と比べる(benchmark::State& s, double 床ns, F&& f) {
  const double ns = 測る(s, std::forward<F>(f));
  床を記す(s, ns, 床ns);
  return ns;
}

// The figures of 交互最短: t[0] the floor, t[1] the figure with its aim,
// and each further one under its name as a further floor: its own time and
// the figure over it, as the table prints it ("figure / name").
inline void 交互の比を記す(benchmark::State& s, const std::vector<double>& t, double 目標,
                         const std::vector<std::string>& 他の名 = {}) {
  s.counters["time_ms"] = t[1] / 1e6;
  床を記す(s, t[1], t[0]);
  目標倍率を記す(s, 目標);
  for (std::size_t i = 0; i < 他の名.size(); ++i) 別の床を記す(s, 他の名[i], t[1], t[i + 2]);
}

// The best of 回数 rounds of each function in nanoseconds. The rounds take
// the functions in turn, so that a spell of load from elsewhere on the
// machine falls on the floor and the figures alike. 後 runs untimed after
// each function.
inline std::vector<double> 交互最短(const std::vector<std::function<void()>>& 一覧, int 回数,
                                  const std::function<void()>& 後 = {}) {
  std::vector<double> best(一覧.size(), -1);
  for (int r = 0; r < 回数; ++r)
    for (std::size_t i = 0; i < 一覧.size(); ++i) {
      QElapsedTimer t;
      t.start();
      一覧[i]();
      const double ns = double(t.nsecsElapsed());
      if (best[i] < 0 || ns < best[i]) best[i] = ns;
      if (後) 後();
    }
  return best;
}
