// The stock lists of the newest month on a shop of 20,000 products with
// 1,000,000 goods lines over twelve months: the stock summary, the
// slow-moving list (work table and selection) and the stock value: the
// lists beside a bare read of the products' rows they show, the value
// beside a bare indexed scan of one month's lines, in the same book and
// run.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QSqlError>
#include <QSqlQuery>
#include <memory>
#include <stdexcept>

#include "bench/big_book.h"
#include "common/globals.h"
#include "common/stock_value.h"
#include "platform/db.h"
#include "stock/stock_books.h"
#include "tests/support/fixture.h"
#include "bench_main.h"

namespace {

constexpr int 商品数 = 20000;
constexpr int 出納行数 = 1000000;
const QString 選択月 = QStringLiteral("202604");
std::unique_ptr<testsupport::TempBooks> 帳簿;

void 準備() {
  帳簿 = std::make_unique<testsupport::TempBooks>();
  testsupport::月度設定("202505", "202604");
  const auto 実行 = 束ねて実行;
  db::Transaction t(共通接続);
  for (int c = 1; c <= 20; ++c)
    db::exec(共通接続, "INSERT INTO MT_分類1 VALUES (?, ?, ?)",
             {QStringLiteral("%1").arg(c, 4, 10, QChar(u'0')), QStringLiteral("ｶﾅ%1").arg(c), QStringLiteral("分類%1").arg(c)});
  QSqlQuery 商品(共通接続.database()), 出納(共通接続.database());
  商品.prepare("INSERT INTO MT_商品 (商品ID, 分類1ID, 品名, 仕入単価, 管理, 登録年月) VALUES (?, ?, ?, ?, ?, '202505')");
  出納.prepare("INSERT INTO 商品出納帳 (仕訳番号, 並順, 商品ID, 数量, 貸借区分, 仕客ID, 処理年月) VALUES (?, 1, ?, ?, ?, '100000', ?)");
  for (int i = 0; i < 商品数; ++i)
    実行(商品, {QString::number(100001 + i), QStringLiteral("%1").arg(i % 20 + 1, 4, 10, QChar(u'0')),
               QStringLiteral("商品名%1").arg(i, 5, 10, QChar(u'0')), 100 + i % 900, i % 5 == 0 ? 0 : 1});
  const int 行 = 出納行数 / 商品数;
  for (int i = 0; i < 出納行数; ++i) {
    const int p = i / 行, k = i % 行;
    // Each product's lines run over the twelve months; every third one
    // stops early, so the slow-moving list has products to show.
    const int 月 = p % 3 == 0 ? k * 8 / 行 : k * 12 / 行;
    const int 年月 = 月 < 8 ? 202505 + 月 : 202601 + (月 - 8);
    const double 数 = k % 2 == 0 ? 3 : -2;
    実行(出納, {QString::number(10000000 + i), QString::number(100001 + p), 数, 数 > 0 ? 1 : -1, QString::number(年月)});
  }
  t.commit();
}

void 一月の索引走査() {
  benchmark::DoNotOptimize(db::scalar(共通接続, "SELECT SUM(数量) FROM 商品出納帳 WHERE 処理年月 = ?", {選択月}).toDouble());
}

// The floor of the two lists: the stock-managed products' columns they
// show, read as they stand; the rows read.
size_t 素の商品行読取り() {
  db::Query q(共通接続, "SELECT 商品ID, 分類1ID, 品名, 仕入単価 FROM MT_商品 WHERE 管理 = 1");
  size_t n = 0;
  while (q.next()) {
    benchmark::DoNotOptimize(q.text(0));
    benchmark::DoNotOptimize(q.text(1));
    benchmark::DoNotOptimize(q.text(2));
    benchmark::DoNotOptimize(q.number(3));
    ++n;
  }
  return n;
}

double 商品行の床() {
  return 最短([] { benchmark::DoNotOptimize(素の商品行読取り()); });
}

void BM_一月の索引走査(benchmark::State& state) {
  for (auto _ : state) 一月の索引走査();
}

void BM_素の商品行読取り(benchmark::State& state) {
  size_t n = 0;
  for (auto _ : state) n = 素の商品行読取り();
  state.counters["rows"] = double(n);
}

void BM_在庫集計表(benchmark::State& state) {
  size_t n = 0;
  床と比べる(state, 商品行の床(), [&] { n = stock_books::在庫集計表読込み(選択月, stock_books::並び::アイウエオ順).size(); });
  state.counters["rows"] = double(n);
}

void BM_滞留品集計表(benchmark::State& state) {
  size_t n = 0;
  床と比べる(state, 商品行の床(), [&] {
    stock_books::滞留月算出実行(選択月);
    n = stock_books::滞留品読込み(選択月, stock_books::並び::アイウエオ順).size();
  });
  state.counters["rows"] = double(n);
}

void BM_在庫集計額(benchmark::State& state) {
  床と比べる(state, 最短(一月の索引走査), [] { benchmark::DoNotOptimize(FUN在庫集計額(選択月)); });
}

#define STOCK_BENCH(f) BENCHMARK(f)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true)
STOCK_BENCH(BM_一月の索引走査);
STOCK_BENCH(BM_素の商品行読取り);
STOCK_BENCH(BM_在庫集計表);
STOCK_BENCH(BM_滞留品集計表);
STOCK_BENCH(BM_在庫集計額);

}  // namespace

int main(int argc, char** argv) {
  return ベンチ実行(argc, argv, 準備, [] { 帳簿.reset(); });
}
