// The monthly sales list's day table by sales form and the daily business
// report of one month on a book of 500,000 journals a year (1,000,000
// journal lines, a quarter of them with goods going out), of one year and
// of ten (5,000,000 journals), so that a month's cost is seen not to grow
// with the book:
// the table reads the month's sales lines and their costs; the report reads
// the journals of its month once and composes its three day books, before
// any update and on the day after one. Each beside the floor, a scan of
// the month's lines, in the same run; the report's aim is 100 ms.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QSqlError>
#include <QSqlQuery>
#include <memory>

#include "bench/big_book.h"
#include "common/globals.h"
#include "reports/daily_report.h"
#include "reports/sales_list.h"
#include "tests/support/fixture.h"
#include "bench_main.h"

namespace {

constexpr int 一年の仕訳数 = 500000;
constexpr int 商品数 = 2000;
const QString 月 = QStringLiteral("202510");
std::unique_ptr<testsupport::TempBooks> 帳簿;
int 帳簿の年数 = 0;

// The book of 年数 years; made anew only when the years change, and the
// benchmarks are registered one book after the other.
void 用意(int 年数) {
  if (帳簿 && 帳簿の年数 == 年数) return;
  帳簿.reset();
  帳簿 = std::make_unique<testsupport::TempBooks>();
  帳簿の年数 = 年数;
  const int 仕訳数 = 一年の仕訳数 * 年数;
  大きな帳簿作成(仕訳数, 12 * 年数);
  db::Transaction t(共通接続);
  QSqlQuery 品(共通接続.database()), 出(共通接続.database());
  品.prepare("INSERT INTO MT_商品 (商品ID, 品名, 仕入単価, 管理, 分類1ID) VALUES (?, '品', ?, 1, '0001')");
  出.prepare(
      "INSERT INTO 商品出納帳 (仕訳番号, 商品ID, 数量, 販売金額, 貸借区分, 仕客ID, 処理年月) "
      "SELECT 仕訳番号, ?, -1, 1000, -1, '100000', 処理年月 FROM 主仕訳 WHERE 仕訳番号 = ?");
  const auto 実行 = 束ねて実行;
  for (int p = 0; p < 商品数; ++p) 実行(品, {QString::number(100000 + p), 50 + p % 500});
  for (int i = 0; i < 仕訳数; i += 4) 実行(出, {QString::number(100000 + i % 商品数), QString::number(10000000 + i)});
  t.commit();
  db::exec(共通接続, "ANALYZE");
}

// The floor: the month's journal lines through the month index, the columns
// both books read from every line.
void 一月の走査() {
  db::Query q(共通接続, "SELECT 仕訳番号, 科目ID, 相手科目ID, 貸借区分, 金額 FROM 仕訳帳 WHERE 処理年月 = ?", {月});
  qint64 n = 0;
  while (q.next()) n += q.text(0).size() + q.text(1).size() + q.value(4).toLongLong();
  benchmark::DoNotOptimize(n);
}

void BM_一月の走査(benchmark::State& state, int 年数) {
  用意(年数);
  for (auto _ : state) 一月の走査();
}

void 形態別売上日計表() {
  売上一覧状態 s;
  s.月度設定(月);
  集計形態別日計(s);
  benchmark::DoNotOptimize(形態別売上日計表行(s));
}

void BM_形態別売上日計表(benchmark::State& state, int 年数) {
  用意(年数);
  床と比べる(state, 最短(一月の走査), 形態別売上日計表);
}

// The three books from one read of the month's journals, as the print
// makes them; with no update yet every journal of the month is today's.
void 営業日報一回() {
  日報状態 s;
  s.日報月度 = 月;
  s.売上科目読込み();
  const 日報仕訳 仕訳(s);
  benchmark::DoNotOptimize(売上日報出力(s, false, &仕訳));
  benchmark::DoNotOptimize(現金日計表出力(s, false, &仕訳));
  benchmark::DoNotOptimize(振替伝票出力(s, false, &仕訳));
}

void 営業日報(benchmark::State& state) {
  床と比べる(state, 最短(一月の走査), 営業日報一回);
  目標時間を記す(state, 100);
}
void BM_営業日報(benchmark::State& state, int 年数) {
  用意(年数);
  営業日報(state);
}

// The next day after an update: the month's last day is today's, the
// previous days enter as carried sums.
void BM_営業日報_更新翌日(benchmark::State& state, int 年数) {
  用意(年数);
  db::exec(共通接続,
           "INSERT INTO 日報メモ (処理年月, 前日, 前前日) SELECT 処理年月, MAX(CAST(仕訳番号 AS INTEGER)), 0 FROM 主仕訳 "
           "WHERE 処理年月 = ? AND 日付 < (SELECT MAX(日付) FROM 主仕訳 WHERE 処理年月 = ?) GROUP BY 処理年月",
           {月, 月});
  営業日報(state);
  db::exec(共通接続, "DELETE FROM 日報メモ");
}

void 登録() {
  for (const int 年数 : {1, 10}) {
    const std::string 後 = "/" + std::to_string(年数) + "年";
    const auto 登 = [&](const char* 名, void (*f)(benchmark::State&, int)) {
      benchmark::RegisterBenchmark((名 + 後).c_str(), f, 年数)
          ->Unit(benchmark::kMillisecond)
          ->Repetitions(3)
          ->ReportAggregatesOnly(true);
    };
    登("BM_一月の走査", BM_一月の走査);
    登("BM_形態別売上日計表", BM_形態別売上日計表);
    登("BM_営業日報", BM_営業日報);
    登("BM_営業日報_更新翌日", BM_営業日報_更新翌日);
  }
}

}  // namespace

int main(int argc, char** argv) {
  登録();
  return ベンチ実行(argc, argv, [] {}, [] { 帳簿.reset(); });
}
