// The whole upgrade, every step, on a book of the oldest layout holding
// 100,000 journals. The floor is one indexed scan of every journal line of
// the same book; one VACUUM INTO of it is shown beside the figure, and the
// bare file work of the run: the copy of the book file and its synced write
// back over a copy of it.
#include <benchmark/benchmark.h>

#include <QFile>
#include <chrono>
#include <memory>

#include "common/globals.h"
#include "common/settings.h"
#include "maintenance/upgrade.h"
#include "platform/db.h"
#include "tests/support/fixture.h"
#include "tests/support/old_books.h"
#include "bare_file.h"
#include "big_book.h"
#include "bench_main.h"

namespace {

constexpr int 仕訳数 = 100000;  // two lines each

std::unique_ptr<testsupport::TempBooks> 帳簿;

double 秒(const std::chrono::steady_clock::time_point& t0) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

void 準備() {
  帳簿 = std::make_unique<testsupport::TempBooks>();
  大きな帳簿作成(仕訳数);
}

void BM_最古形全段階(benchmark::State& state) {
  double 床 = 0, 写 = 0, 全 = 0, 素写 = 0, 素戻 = 0;
  for (auto _ : state) {
    state.PauseTiming();
    testsupport::旧帳簿::最古形();
    auto t0 = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(
        db::scalar(共通接続, "SELECT sum(金額) FROM 仕訳帳 INDEXED BY IDX_仕訳帳_仕訳番号").toDouble());
    床 = 秒(t0);
    const QString 先 = データ領域パス + "写し.MDB";
    QFile::remove(先);
    t0 = std::chrono::steady_clock::now();
    db::exec(共通接続, "VACUUM INTO ?", {先});
    写 = 秒(t0);
    QFile::remove(先);
    const QString 素 = データ領域パス + "素の写し.MDB";
    QFile::remove(素);
    t0 = std::chrono::steady_clock::now();
    素の複写(共通接続.file(), 素, false);
    素写 = 秒(t0);
    同期(素);
    t0 = std::chrono::steady_clock::now();
    素の複写(共通接続.file(), 素, true);
    素戻 = 秒(t0);
    QFile::remove(素);
    state.ResumeTiming();
    t0 = std::chrono::steady_clock::now();
    更新実行("無し");
    全 = 秒(t0);
  }
  state.counters["run_ms"] = 全 * 1000;
  state.counters["floor_ms"] = 床 * 1000;
  state.counters["x_floor"] = 床 > 0 ? 全 / 床 : 0;
  state.counters["aim_x"] = 400;
  state.counters["vacuum_into_ms"] = 写 * 1000;
  state.counters["copy_floor_ms"] = 素写 * 1000;
  state.counters["writeback_floor_ms"] = 素戻 * 1000;
}
BENCHMARK(BM_最古形全段階)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv) { return ベンチ実行(argc, argv, 準備, [] { 帳簿.reset(); }); }
