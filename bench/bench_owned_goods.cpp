// The owned-goods inquiry on a book of 20,000 customers owning 60,000 goods:
// what the screen does from the key to its first rows (the totals and the
// rows it shows, read from the goods themselves) against a bare indexed
// scan of the owned goods, aim 100 ms and one scan; and the whole listing of all
// customers into the row store (the query into the work table, then the
// rows), as printing and export still build it, against the least it must
// do: the work table its statement makes, built bare, and read back bare,
// at most 1.3 times that least work (the work table alone costs nearly four
// scans).
#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QSqlError>
#include <QSqlQuery>
#include <functional>
#include <utility>
#include <memory>
#include <vector>

#include "bench/bench_main.h"
#include "bench/big_book.h"
#include "common/globals.h"
#include "customers/inquiries.h"
#include "customers/inquiry_common.h"
#include "tests/support/fixture.h"

namespace {

constexpr int 顧客数 = 20000;
constexpr int 保有数 = 60000;
std::unique_ptr<testsupport::TempBooks> 帳簿;

void 準備() {
  帳簿 = std::make_unique<testsupport::TempBooks>();
  db::Transaction t(共通接続);
  顧客と分類作成(顧客数);
  QSqlQuery 品(共通接続.database());
  品.prepare("INSERT INTO 保有商品 (顧客ID, 分類1ID, 分類2ID, 品名, 購入年月日, 購入価格) VALUES (?, ?, '0001', ?, ?, ?)");
  const auto 実行 = 束ねて実行;
  for (int i = 0; i < 保有数; ++i)
    実行(品, {QString::number(100001 + (i * 7) % 顧客数), i % 2 ? "0001" : "0002", 商品の名(i).名,
             QStringLiteral("20%1/%2/15").arg(10 + i % 15).arg(1 + i % 12, 2, 10, QChar(u'0')), 1000 + i});
  t.commit();
  db::exec(共通接続, "ANALYZE");
  帳簿の控え();
}

void 作業表作成() { 問合せ::保有抽出(QStringLiteral("全顧客"), {}); }
void 行作成() { benchmark::DoNotOptimize(問合せ::保有一覧作成(false).行.size()); }
void 一覧作成() {
  作業表作成();
  行作成();
}

// Every owned good through the customer index, its columns read.
void 保有走査() {
  db::Query q(共通接続, "SELECT 顧客ID, 分類1ID, 分類2ID, 品名, 購入年月日, 購入価格 FROM 保有商品 "
                        "INDEXED BY IDX_保有商品_顧客ID WHERE 顧客ID >= ''");
  qint64 n = 0;
  while (q.next()) n += q.text(3).size() + q.text(4).size();
  benchmark::DoNotOptimize(n);
}

const QString 一覧の列 = QStringLiteral(
    "K.顧客ID AS 顧客ID, K.顧客かな名 AS 顧客かな名, K.氏名, K.新住所 AS 住所, K.地区ID, K.客層, H.分類1ID AS 分類1ID, "
    "B1.分類1名, H.分類2ID, B2.分類2名, H.購入年月日 AS 購入年月日, H.品名, H.購入価格, H.メモ, H.備考, "
    "K.訪問順 AS 訪問順");

// The listing's query alone: its join in the list's order, with no work
// table and no rows built; every row and column read, or with 列も false the
// rows only; with 並べる false the join alone, in the order it comes.
void 問合せ走査(bool 列も = true, bool 並べる = true) {
  benchmark::DoNotOptimize(
      顧客一覧の結合走査(一覧の列, QStringLiteral("保有商品"), 並べる ? 問合せ::抽出並び句("H") : QString(), 列も));
}

// The least the list must do, bare: the same query made into a table as it
// stands, and that table's rows read back in its order with what the screen
// reads of them (the customer's name and tier once for the customer, the
// price as a number).
void 床表作成() {
  db::exec(共通接続, "DROP TABLE IF EXISTS temp.床表");
  db::exec(共通接続, "CREATE TEMP TABLE 床表 AS " +
                       顧客一覧の結合文(一覧の列 + ", 1 AS 抽出個人, 1 AS 抽出個別", QStringLiteral("保有商品"),
                                    問合せ::抽出並び句("H")));
}
void 床表読み() {
  db::Query q(共通接続, "SELECT 顧客ID, 氏名, 客層, 分類1名, 品名, 購入年月日, 購入価格, 分類2名 FROM temp.床表 ORDER BY rowid");
  qint64 n = 0;
  QString 前;
  while (q.next()) {
    QString id = q.text(0);
    if (id != 前) n += q.text(1).size() + q.text(2).size();
    n += q.text(3).size() + q.text(4).size() + q.text(5).size() + q.text(7).size() + qint64(q.number(6));
    前 = std::move(id);
  }
  benchmark::DoNotOptimize(n);
}

// What the screen does from the key to its first rows: the totals, then
// the rows the list area shows and a little beyond, from the goods
// themselves; the rest is read as the list scrolls.
void 初頁() {
  問合せ::保有一覧 一覧;
  const auto 読み = 問合せ::保有頁読み作成(問合せ::保有文(QStringLiteral("全顧客"), {}), false);
  読み->読む(一覧, 260);
  benchmark::DoNotOptimize(一覧.行.size() + size_t(読み->合計().件数));
}

// The least the totals read: each customer's goods counted from the
// customer index.
void 保有数え() {
  benchmark::DoNotOptimize(db::scalar(共通接続, "SELECT COUNT(*) FROM MT_顧客台帳 AS K LEFT JOIN 保有商品 AS H ON "
                                                "H.顧客ID = K.顧客ID WHERE K.顧客ID <> '100000'"));
}

// The first page against the scan of the goods, aim 100 ms and one scan
// (the totals count the 20,000 customers besides the goods), and beside it
// the bare count, taken in turn round by round.
void BM_保有一覧_初頁(benchmark::State& state) {
  std::vector<double> t;
  for (auto _ : state) t = 交互最短({保有走査, 初頁, 保有数え}, 9);
  交互の比を記す(state, t, 1, {"count"});
  目標時間を記す(state, 100);
}
BENCHMARK(BM_保有一覧_初頁)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_保有一覧作成(benchmark::State& state) {
  for (auto _ : state) 一覧作成();
  state.counters["floor_ms"] = 最短(保有走査) / 1e6;
}
BENCHMARK(BM_保有一覧作成)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);

void BM_一覧の問合せ(benchmark::State& state) {
  for (auto _ : state) 問合せ走査();
  state.counters["floor_ms"] = 最短(保有走査) / 1e6;
}
BENCHMARK(BM_一覧の問合せ)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);

void BM_保有商品走査(benchmark::State& state) {
  for (auto _ : state) 保有走査();
}
BENCHMARK(BM_保有商品走査)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);

// The list against the least it must do (its query made into a bare table
// and read back bare), taken in turn round by round so that load from
// elsewhere falls on both alike; the scan and the parts of the list beside
// them, each against that least work, and the list against the scan.
void BM_保有一覧作成_交互(benchmark::State& state) {
  std::vector<double> t;
  for (auto _ : state)
    t = 交互最短({[] {
                    床表作成();
                    床表読み();
                  },
                  一覧作成, 保有走査, 作業表作成, 行作成, [] { 問合せ走査(); }, [] { 問合せ走査(false); },
                  [] { 問合せ走査(true, false); }, 床表作成, 床表読み},
                 9);
  交互の比を記す(state, t, 1.3,
               {"scan", "work_table", "rows", "query", "query_no_columns", "join_unsorted", "bare_table", "bare_read"});
  別の床を記す(state, "scan", t[1], t[2]);
  state.counters["floor_x_scan"] = t[2] > 0 ? t[0] / t[2] : 0;
}
BENCHMARK(BM_保有一覧作成_交互)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv) { return ベンチ実行(argc, argv, 準備, [] { 帳簿.reset(); }); }
