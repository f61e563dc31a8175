// Date conversion: lists and books convert every date they show.
#include "bench/bench_main.h"

#include <QCoreApplication>

#include "common/dates.h"
#include "common/eras.h"
#include "common/globals.h"
#include "platform/era_calendar.h"
#include "tests/support/fixture.h"

namespace {

void 変換(benchmark::State& state, const QString& 日付, const QString& 書式) {
  testsupport::TempBooks books;
  年号表読込み();
  QString 理由;
  for (auto _ : state) benchmark::DoNotOptimize(FUN日付変換(日付, 書式, 理由));
  if (FUN日付変換(日付, 書式, 理由) == "ER") state.SkipWithError("conversion failed");
}

// 令和 written from the era table, as on a platform that does not know it yet.
void 表経由変換(benchmark::State& state, const QString& 日付, const QString& 書式) {
  era_calendar::差替え 平成まで(era_calendar::現行の暦().先頭(4));
  変換(state, 日付, 書式);
}

void 入力変換(benchmark::State& state) {
  testsupport::TempBooks books;
  年号表読込み();
  for (auto _ : state) {
    QString s = QStringLiteral("S45 3 00");
    benchmark::DoNotOptimize(FUN日付入力変換(s, QStringLiteral("g ee mm dd")));
  }
}

}  // namespace

BENCHMARK_CAPTURE(変換, western_to_western, QStringLiteral("2010/12/10"), QStringLiteral("yyyy/mm/dd"));
BENCHMARK_CAPTURE(変換, western_to_era, QStringLiteral("2010/12/10"), QStringLiteral("gee mm dd"));
BENCHMARK_CAPTURE(変換, era_to_western, QStringLiteral("H22/12/10"), QStringLiteral("yyyy/mm/dd"));
BENCHMARK_CAPTURE(変換, era_name_to_era_name, QStringLiteral("平成22年12月10日"), QStringLiteral("gggee年mm月dd日"));
BENCHMARK_CAPTURE(表経由変換, table_era_to_western, QStringLiteral("R02/05/01"), QStringLiteral("yyyy/mm/dd"));
BENCHMARK_CAPTURE(表経由変換, table_western_to_era, QStringLiteral("2020/05/01"), QStringLiteral("gggee年mm月dd日"));
BENCHMARK(入力変換);

TRELMONT_BENCH_MAIN()
