// Customer extraction on a book of 1,000,000 journal lines (500,000 sales
// journals over twelve months, each with one goods line of one of 20,000
// customers): the purchase totals of the twelve months against a bare
// indexed scan of those months' sales lines, and a register extraction of
// every customer against a bare scan of the register, each scan in the same
// run. The aims: at most 4 and 5 times the bare scans; the register
// extraction also against the work it cannot do without, its table made by
// the same statement and committed (aim 1.3 times that), and the purchase
// totals beside theirs.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSqlError>
#include <QSqlQuery>
#include <memory>

#include "bench/bench_main.h"
#include "bench/big_book.h"
#include "common/globals.h"
#include "customers/extraction.h"
#include "tests/support/fixture.h"

namespace {

constexpr int 仕訳数 = 500000;
constexpr int 顧客数 = 20000;
std::unique_ptr<testsupport::TempBooks> 帳簿;

void 準備() {
  帳簿 = std::make_unique<testsupport::TempBooks>();
  大きな帳簿作成(仕訳数);
  db::Transaction t(共通接続);
  QSqlQuery 客(共通接続.database()), 出(共通接続.database());
  客.prepare(
      "INSERT INTO MT_顧客台帳 (顧客ID, 顧客かな名, 氏名, 電話番号2, 家族数, 客層, 新住所, 郵便番号, 地区ID, 訪問順) "
      "VALUES (?, 'ｺｷｬｸ', ?, '03-0000-0000', '3', 'A', '東京都千代田区', '1000001', '1', ?)");
  出.prepare(
      "INSERT INTO 商品出納帳 (仕訳番号, 商品ID, 数量, 販売金額, 貸借区分, 仕客ID, 処理年月, ポイント数) "
      "SELECT 仕訳番号, '100001', -1, 1000, -1, ?, 処理年月, '10' FROM 主仕訳 WHERE 仕訳番号 = ?");
  const auto 実行 = 束ねて実行;
  for (int c = 0; c < 顧客数; ++c) 実行(客, {QString::number(100001 + c), "顧客" + QString::number(c), 顧客数 - c});
  for (int i = 0; i < 仕訳数; ++i) 実行(出, {QString::number(100001 + i % 顧客数), QString::number(10000000 + i)});
  t.commit();
  db::exec(共通接続, "ANALYZE");
  帳簿の控え();
}

抽出::条件 累計条件() {
  return {"MT_顧客台帳", 抽出::買上累計項目, "より大きい", "数", {"1", "", ""}, "202505", "202604", {}, "累計の名簿"};
}
抽出::条件 基本条件(const QString& 保存先 = QStringLiteral("基本の名簿")) {
  return {"MT_顧客台帳", "氏名", "が　含まれる", "文", {"顧客", "", ""}, {}, {}, {}, 保存先};
}

void 売上走査() {
  benchmark::DoNotOptimize(db::scalar(共通接続,
                                      "SELECT SUM(金額) FROM 仕訳帳 WHERE 科目ID >= '41' AND 科目ID < '42' "
                                      "AND 処理年月 >= ? AND 処理年月 <= ? AND 貸借区分 = -1",
                                      {"202505", "202604"}));
}
void 台帳走査() {
  db::Query q(共通接続, "SELECT * FROM MT_顧客台帳");
  qint64 n = 0;
  while (q.next()) n += q.text(2).size();
  benchmark::DoNotOptimize(n);
}

// The least work of a purchase totals extraction: the months' sales lines
// and goods lines each read once inside SQLite, every column the totals
// take, and the list made from the totals without its numbers and
// committed.
void 両走査() {
  benchmark::DoNotOptimize(db::scalar(共通接続,
                                      "SELECT total(金額) + count(仕訳番号) FROM 仕訳帳 WHERE 処理年月 >= ? AND 処理年月 <= ? "
                                      "AND 科目ID >= '41' AND 科目ID < '42' AND 貸借区分 = -1",
                                      {"202505", "202604"}));
  benchmark::DoNotOptimize(db::scalar(共通接続,
                                      "SELECT count(仕訳番号) + count(仕客ID) + count(ポイント数) FROM 商品出納帳 "
                                      "WHERE 処理年月 >= ? AND 処理年月 <= ?",
                                      {"202505", "202604"}));
}
void 名簿作成と確定(const 抽出::条件& c) {
  const 抽出::文 s = 抽出::抽出文作成(c);
  db::Transaction t(共通接続);
  db::exec(共通接続, "DROP TABLE IF EXISTS main." + db::識別子(c.保存先));
  db::exec(共通接続, s.sql, s.値);
  t.commit();
}

// The runs and their floors take turns, each its best of a few rounds: a
// synced commit's time moves with the disk, and a mean of the runs against
// the best of the floors counted that against the runs alone.
void BM_お買上累計抽出(benchmark::State& state) {
  // The list is made from totals such as a run holds.
  抽出::条件 c = 累計条件();
  c.保存先 = "床の累計名簿";
  const 抽出::買上累計表 累計(c.開始年月, c.終了年月);
  std::vector<double> t;
  for (auto _ : state)
    t = 交互最短({売上走査, [] { benchmark::DoNotOptimize(抽出::抽出実行(累計条件())); }, 両走査,
                  [&c] { 名簿作成と確定(c); }},
                 3);
  交互の比を記す(state, t, 4);
  別の床を記す(state, "least", t[1], t[2] + t[3]);
}
BENCHMARK(BM_お買上累計抽出)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3)->ReportAggregatesOnly(true);

void BM_売上行走査(benchmark::State& state) {
  for (auto _ : state) 売上走査();
}
BENCHMARK(BM_売上行走査)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);

// The least work of a register extraction: the list's table made by the
// same statement without its numbers, replacing the last one, and a synced
// commit. (A table of
// its own: one of the extraction's name is a list and has its catalogue row.)
void 作成と確定() { 名簿作成と確定(基本条件("床の名簿")); }

void BM_顧客基本抽出(benchmark::State& state) {
  std::vector<double> t;
  for (auto _ : state)
    t = 交互最短({作成と確定, [] { benchmark::DoNotOptimize(抽出::抽出実行(基本条件())); }, 台帳走査}, 5);
  交互の比を記す(state, t, 1.3);
  別の床を記す(state, "scan", t[1], t[2]);
}

void BM_作成と確定(benchmark::State& state) {
  for (auto _ : state) 作成と確定();
}
BENCHMARK(BM_作成と確定)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);
BENCHMARK(BM_顧客基本抽出)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3)->ReportAggregatesOnly(true);

void BM_顧客台帳走査(benchmark::State& state) {
  for (auto _ : state) 台帳走査();
}
BENCHMARK(BM_顧客台帳走査)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) {
  return ベンチ実行(argc, argv, 準備, [] { 帳簿.reset(); });
}
