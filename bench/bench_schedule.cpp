// The schedule on a book of 100,000 dated and 500 monthly appointments over
// five years: the calendar's list of one month (42 days), the reminder's
// lists and the purge of the rows older than 24 months, each beside a bare
// indexed scan of the rows it reads or purges, measured in the same run.
#include <benchmark/benchmark.h>

#include <QDate>
#include <QElapsedTimer>
#include <QSqlQuery>
#include <memory>

#include "bench/big_book.h"
#include "books/month_area_add.h"
#include "common/globals.h"
#include "customers/schedule.h"
#include "tests/support/fixture.h"
#include "bench_main.h"

namespace {

constexpr int 日常数 = 100000, 毎月数 = 500;
const QDate 初日(2021, 6, 1), 今日(2026, 5, 14);
std::unique_ptr<testsupport::TempBooks> 帳簿;

void 準備() {
  帳簿 = std::make_unique<testsupport::TempBooks>();
  db::Transaction t(共通接続);
  QSqlQuery 日(共通接続.database()), 月(共通接続.database());
  日.prepare("INSERT INTO 予定_日常 (予定ID, 年月日, 開始時刻, 終了時刻, 担当者, 用件内訳, 相手先, 完了日時) "
            "VALUES (?, ?, ?, ?, ?, '訪問', '相手', ?)");
  月.prepare("INSERT INTO 予定_毎月 (予定ID, 日, 開始時刻, 終了時刻, 担当者, 用件内訳, 相手先) "
            "VALUES (?, ?, ?, ?, '1', '集金', ' ')");
  const int 日数 = int(初日.daysTo(今日.addDays(60)));
  for (int i = 0; i < 日常数; ++i) {
    const QDate d = 初日.addDays(qint64(i) * 日数 / 日常数);
    const QString 時 = QStringLiteral("%1:%2").arg(8 + i % 10, 2, 10, QChar('0')).arg(i % 2 ? "30" : "00");
    束ねて実行(日, {QStringLiteral("%1").arg(i + 1, 8, 10, QChar('0')), d.toString("yyyy/MM/dd"), 時, 時,
                   QString::number(i % 3), i % 5 ? d.addDays(1).toString("yyyy/MM/dd") : QString()});
  }
  for (int i = 0; i < 毎月数; ++i) {
    const QString 時 = QStringLiteral("%1:00").arg(8 + i % 10, 2, 10, QChar('0'));
    const int 日付 = i % 28 + 1;
    束ねて実行(月, {QStringLiteral("%1").arg(i + 1, 8, 10, QChar('0')),
                   日付 >= 28 ? QString("31") : QStringLiteral("%1").arg(日付, 2, 10, QChar('0')), 時, 時});
  }
  t.commit();
  予定::今日 = [] { return 今日; };
  月度追加時計 = [] { return QDateTime(今日, QTime(9, 0)); };
}

int 月の行数() {
  return db::scalar(共通接続, "SELECT COUNT(*) FROM 予定_日常 WHERE 年月日 >= ? AND 年月日 < ?",
                    {"2026/05/01", QDate(2026, 5, 1).addDays(42).toString("yyyy/MM/dd")})
             .toInt();
}

// The yardstick: the same 42 days' dated rows through the date index.
const QString 四十二日後 = QDate(2026, 5, 1).addDays(42).toString("yyyy/MM/dd");
void 四十二日の行() {
  int k = 0;
  db::Query q(共通接続,
              "SELECT 開始時刻, 用件内訳, 相手先, 予定ID, 担当者 FROM 予定_日常 WHERE 年月日 >= ? AND 年月日 < ? "
              "ORDER BY 年月日, 開始時刻",
              {"2026/05/01", 四十二日後});
  while (q.next()) k += int(q.text(1).size());
  benchmark::DoNotOptimize(k);
}

// The yardstick: the reminder's rows (all before today and the next three
// days) through the date index.
void お知らせの行() {
  int k = 0;
  db::Query q(共通接続,
              "SELECT 予定ID, 年月日, 用件内訳, 完了日時 FROM 予定_日常 WHERE 年月日 > '' AND 年月日 <= ? "
              "ORDER BY 年月日, 開始時刻",
              {今日.addDays(3).toString("yyyy/MM/dd")});
  while (q.next()) k += int(q.text(2).size());
  benchmark::DoNotOptimize(k);
}

// The yardstick: the purged rows through the date index.
const QString 削除の境 = 今日.addMonths(-24).toString("yyyy/MM/dd");
void 削除される行() {
  int k = 0;
  db::Query q(共通接続, "SELECT 予定ID FROM 予定_日常 WHERE 年月日 < ?", {削除の境});
  while (q.next()) k += int(q.text(0).size());
  benchmark::DoNotOptimize(k);
}

// The calendar's list rebuilt for the 42 days of a month's cells.
void BM_カレンダー一か月(benchmark::State& state) {
  const int n = 月の行数() + 42 * 20;
  床と比べる(state, 最短(四十二日の行), [&] {
    const カレンダー月 c = カレンダー部計算(2026, 5, 31, 0);
    benchmark::DoNotOptimize(予定一覧作成(一覧開始日(2026, 5, 0, c), 今日, n).size());
  });
}
BENCHMARK(BM_カレンダー一か月)->Unit(benchmark::kMillisecond);

void BM_索引走査_四十二日の行(benchmark::State& state) {
  for (auto _ : state) 四十二日の行();
}
BENCHMARK(BM_索引走査_四十二日の行)->Unit(benchmark::kMillisecond);

void BM_お知らせ一覧(benchmark::State& state) {
  床と比べる(state, 最短(お知らせの行), [] { benchmark::DoNotOptimize(予定お知らせ読込み(今日).未処理.size()); });
}
BENCHMARK(BM_お知らせ一覧)->Unit(benchmark::kMillisecond);

void BM_索引走査_お知らせの行(benchmark::State& state) {
  for (auto _ : state) お知らせの行();
}
BENCHMARK(BM_索引走査_お知らせの行)->Unit(benchmark::kMillisecond);

// The purge, rolled back after each run.
void BM_二十四か月前の削除(benchmark::State& state) {
  const double 床 = 最短(削除される行);
  QElapsedTimer 計;
  qint64 ns = 0;
  for (auto _ : state) {
    計.start();
    auto t = std::make_unique<db::Transaction>(共通接続);
    過去の予定データ削除();
    ns += 計.nsecsElapsed();
    state.PauseTiming();
    t.reset();
    state.ResumeTiming();
  }
  床を記す(state, double(ns) / double(state.iterations()), 床);
}
BENCHMARK(BM_二十四か月前の削除)->Unit(benchmark::kMillisecond);

void BM_索引走査_削除される行(benchmark::State& state) {
  for (auto _ : state) 削除される行();
}
BENCHMARK(BM_索引走査_削除される行)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return ベンチ実行(argc, argv, 準備, [] { 帳簿.reset(); }); }
