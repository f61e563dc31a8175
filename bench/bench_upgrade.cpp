// The upgrade's own work around its steps on a book of 1,000,000 journal
// lines: the work copy, the integrity check and the write back into the
// book. The floor is one indexed scan of every journal line.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QFile>
#include <chrono>
#include <memory>
#include <utility>
#include <vector>

#include "common/globals.h"
#include "common/settings.h"
#include "maintenance/upgrade.h"
#include "maintenance/upgrade_steps.h"
#include "platform/db.h"
#include "tests/support/fixture.h"
#include "big_book.h"
#include "bench_main.h"

namespace {

constexpr int 仕訳数 = 500000;  // two lines each

std::unique_ptr<testsupport::TempBooks> 帳簿;
double 床秒 = 0;
std::vector<std::pair<QString, double>> 段階秒;

void 準備() {
  帳簿 = std::make_unique<testsupport::TempBooks>();
  大きな帳簿作成(仕訳数);
}

double 走査() {
  return db::scalar(共通接続, "SELECT sum(金額) FROM 仕訳帳 INDEXED BY IDX_仕訳帳_仕訳番号").toDouble();
}

void BM_仕訳行走査(benchmark::State& state) {
  for (auto _ : state) {
    const auto t0 = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(走査());
    const double 秒 = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    if (床秒 == 0 || 秒 < 床秒) 床秒 = 秒;  // the best run: the machine is shared
  }
  state.counters["lines"] = 2.0 * 仕訳数;
}
BENCHMARK(BM_仕訳行走査)->Unit(benchmark::kMillisecond)->Iterations(5);

// Its parts, to tell where the time goes.
void BM_作業複写(benchmark::State& state) {
  const QString 先 = データ領域パス + "写し.MDB";
  for (auto _ : state) {
    QFile::remove(先);
    db::オンライン複写(共通接続, 共通接続.file(), 先, "quick_check");
  }
  QFile::remove(先);
}
BENCHMARK(BM_作業複写)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_整合点検(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(db::scalar(共通接続, "PRAGMA integrity_check"));
}
BENCHMARK(BM_整合点検)->Unit(benchmark::kMillisecond)->Iterations(1);

// The workflow with every step left out: copy, check, write back, reopen.
void BM_更新手順(benchmark::State& state) {
  更新::文脈().段階省略 = true;
  double 秒 = 0;
  for (auto _ : state) {
    設定値書込み("バージョンNO", "12.0.0");
    const auto t0 = std::chrono::steady_clock::now();
    // each part's share, from the run's own marks: the copy, the steps, the
    // check, the write back and the reopening
    段階秒.clear();
    auto 前 = t0;
    更新障害点 = [&](const QString& 段階) {
      const auto now = std::chrono::steady_clock::now();
      段階秒.push_back({段階, std::chrono::duration<double>(now - 前).count()});
      前 = now;
    };
    更新実行("有り");
    更新障害点 = nullptr;
    const auto t1 = std::chrono::steady_clock::now();
    秒 = std::chrono::duration<double>(t1 - t0).count();
    段階秒.push_back({QStringLiteral("後"), std::chrono::duration<double>(t1 - 前).count()});
  }
  for (const auto& [段階, 段秒] : 段階秒) state.counters[("until_" + 段階 + "_ms").toStdString()] = 段秒 * 1000;
  更新::文脈().段階省略 = false;
  state.counters["floor_ms"] = 床秒 * 1000;
  state.counters["x_floor"] = 床秒 > 0 ? 秒 / 床秒 : 0;
  state.counters["aim_x"] = 15;
}
BENCHMARK(BM_更新手順)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace

int main(int argc, char** argv) { return ベンチ実行(argc, argv, 準備, [] { 帳簿.reset(); }); }
