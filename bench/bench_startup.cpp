// What the start-up reads from the books before the menu opens, on a book of
// 100,000 journals over twelve month areas.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QDate>
#include <QSqlError>
#include <QSqlQuery>
#include <memory>
#include <stdexcept>

#include "books/fixed_accounts.h"
#include "common/data_folder_file.h"
#include "common/globals.h"
#include "common/month_areas.h"
#include "common/startup_loads.h"
#include "platform/db.h"
#include "platform/printing.h"
#include "shell/startup.h"
#include "shell/startup_checks.h"
#include "tests/support/fixture.h"
#include "big_book.h"
#include "bench_main.h"

namespace {

constexpr int 仕訳数 = 100000;

std::unique_ptr<testsupport::TempBooks> 帳簿;

// Twelve month areas 202505..202604 and 仕訳数 journals of two lines each.
void 大きな帳簿() {
  帳簿 = std::make_unique<testsupport::TempBooks>();
  大きな帳簿作成(仕訳数);
}

void BM_最終仕訳日付(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(FUN最終仕訳日付());
}
BENCHMARK(BM_最終仕訳日付)->Unit(benchmark::kMicrosecond);

void BM_固定科目ID設定(benchmark::State& state) {
  for (auto _ : state) 固定科目ID設定();
}
BENCHMARK(BM_固定科目ID設定)->Unit(benchmark::kMicrosecond);

void BM_最新処理年月(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(FUN最新処理年月());
}
BENCHMARK(BM_最新処理年月)->Unit(benchmark::kMicrosecond);

void BM_書込み可否点検(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(FUN書込み可否点検());
}
BENCHMARK(BM_書込み可否点検)->Unit(benchmark::kMicrosecond);

// The check the start-up makes of the book it opens: quick_check reads every
// page of the file.
void BM_帳簿点検(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(db::scalar(共通接続, "PRAGMA quick_check(1)"));
}
BENCHMARK(BM_帳簿点検)->Unit(benchmark::kMillisecond);

// Everything the start-up reads or tries on the books, in its order: fixed
// accounts, write test, era check, working month and date, limits, captions.
void BM_起動時読込み一式(benchmark::State& state) {
  for (auto _ : state) {
    固定科目ID設定();
    benchmark::DoNotOptimize(FUN書込み可否点検());
    benchmark::DoNotOptimize(FUN年号登録点検());
    最新処理年月 = FUN最新処理年月();
    benchmark::DoNotOptimize(FUN最終仕訳日付());
    benchmark::DoNotOptimize(FUN月度最終日付(最新処理年月));
    最大数読込み();
    分類名読込み();
  }
}
BENCHMARK(BM_起動時読込み一式)->Unit(benchmark::kMillisecond);

// The whole start-up sequence on that book, from no open connection to the
// checked books with the working date and the main printer.
void BM_起動時処理(benchmark::State& state) {
  path_name::書込み(帳簿->programFolder(), 帳簿->dataFolder());
  auto printers = printing::システムプリンター設定(
      std::make_shared<printing::記録プリンター一覧>(QStringList{"試験機"}, "試験機"));
  for (auto _ : state) {
    共通接続.close();
    起動時処理("初回");
  }
  printing::システムプリンター設定(printers);
}
BENCHMARK(BM_起動時処理)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  return ベンチ実行<QGuiApplication>(argc, argv, 大きな帳簿, [] { 帳簿.reset(); });
}
