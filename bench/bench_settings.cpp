// Settings reads: every screen reads several settings as it opens.
#include "bench/bench_main.h"

#include <QCoreApplication>

#include "common/settings.h"
#include "tests/support/fixture.h"

static void BM_設定値読込み(benchmark::State& state) {
  testsupport::TempBooks books;
  for (auto _ : state) benchmark::DoNotOptimize(FUN設定値読込み("バージョンNO"));
}
BENCHMARK(BM_設定値読込み);

static void BM_端末設定値読込み(benchmark::State& state) {
  testsupport::TempBooks books;
  for (auto _ : state) benchmark::DoNotOptimize(FUN端末設定値読込み("売上処理繰返し"));
}
BENCHMARK(BM_端末設定値読込み);

TRELMONT_BENCH_MAIN()
