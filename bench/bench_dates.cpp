// Date conversion: lists and books convert every date they show. Each case
// beside its floor in the same run: the platform calendar reading the same
// text and writing the same format, with none of the checks and messages
// around it. The aim: at most 2 µs a conversion.
#include "bench/bench_main.h"

#include <QCoreApplication>
#include <memory>

#include "common/dates.h"
#include "common/eras.h"
#include "common/globals.h"
#include "platform/era_calendar.h"
#include "tests/support/fixture.h"

namespace {

std::unique_ptr<testsupport::TempBooks> 帳簿;

struct 例 {
  const char* 名;
  QString 日付, 書式;
  bool 表経由;  // 令和 written from the era table, as on a platform that does not know it yet
};

const 例 例一覧[] = {
    {"western_to_western", QStringLiteral("2010/12/10"), QStringLiteral("yyyy/mm/dd"), false},
    {"western_to_era", QStringLiteral("2010/12/10"), QStringLiteral("gee mm dd"), false},
    {"era_to_western", QStringLiteral("H22/12/10"), QStringLiteral("yyyy/mm/dd"), false},
    {"era_name_to_era_name", QStringLiteral("平成22年12月10日"), QStringLiteral("gggee年mm月dd日"), false},
    {"table_era_to_western", QStringLiteral("R02/05/01"), QStringLiteral("yyyy/mm/dd"), true},
    {"table_western_to_era", QStringLiteral("2020/05/01"), QStringLiteral("gggee年mm月dd日"), true},
};

QString 変換一回(const 例& e) {
  QString 理由;
  return FUN日付変換(e.日付, e.書式, 理由);
}

// The floor: read and write, nothing else. Where the program reads 令和
// from its era table, the platform calendar in use does not know it, so the
// floor reads and writes with the whole calendar: the same work, done by the
// platform.
const era_calendar::暦& 全暦() {
  static const era_calendar::暦 全 = era_calendar::現行の暦();
  return 全;
}
QString 素の読み書き(const 例& e) {
  const auto& 暦 = e.表経由 ? 全暦() : era_calendar::現在();
  const auto d = 暦.読取(e.日付);
  return d ? 暦.書式化(*d, e.書式).value_or(QString()) : QString();
}

struct 暦の用意 {
  std::unique_ptr<era_calendar::差替え> 平成まで;
  explicit 暦の用意(const 例& e) {
    if (e.表経由) 平成まで = std::make_unique<era_calendar::差替え>(era_calendar::現行の暦().先頭(4));
    年号表読込み();
  }
};

void 変換(benchmark::State& state, const 例* e) {
  const 暦の用意 g(*e);
  if (素の読み書き(*e).isEmpty()) state.SkipWithError("the floor read nothing");
  const double 床 = 最短一回([&] { benchmark::DoNotOptimize(素の読み書き(*e)); }, 20000);
  床と比べる(state, 床, [&] { benchmark::DoNotOptimize(変換一回(*e)); });
  目標時間を記す(state, 0.002);
  if (変換一回(*e) == "ER") state.SkipWithError("conversion failed");
}

void 素(benchmark::State& state, const 例* e) {
  const 暦の用意 g(*e);
  for (auto _ : state) benchmark::DoNotOptimize(素の読み書き(*e));
}

// A typed date with an unknown day. The floor: the platform calendar reading
// the same date with "01" for the unknown day and writing the same format
// with "00" in the day's place.
void BM_入力変換(benchmark::State& state) {
  年号表読込み();
  const auto& 暦 = era_calendar::現在();
  const QString 読む = QStringLiteral("S45 3 01"), 書く = QStringLiteral("g ee mm 00");
  const auto 素 = [&] {
    const auto d = 暦.読取(読む);
    return d ? 暦.書式化(*d, 書く).value_or(QString()) : QString();
  };
  const auto 入力変換 = [] {
    QString s = QStringLiteral("S45 3 00");
    return FUN日付入力変換(s, QStringLiteral("g ee mm dd"));
  };
  if (素() != 入力変換()) state.SkipWithError("the floor writes another text");
  const double 床 = 最短一回([&] { benchmark::DoNotOptimize(素()); }, 20000);
  床と比べる(state, 床, [&] { benchmark::DoNotOptimize(入力変換()); });
  目標時間を記す(state, 0.002);
}
BENCHMARK(BM_入力変換);

void 登録() {
  for (const 例& e : 例一覧) {
    benchmark::RegisterBenchmark((std::string("変換/") + e.名).c_str(), 変換, &e);
    benchmark::RegisterBenchmark((std::string("素/") + e.名).c_str(), 素, &e);
  }
}

}  // namespace

int main(int argc, char** argv) {
  登録();
  return ベンチ実行(
      argc, argv, [] { 帳簿 = std::make_unique<testsupport::TempBooks>(); }, [] { 帳簿.reset(); });
}
