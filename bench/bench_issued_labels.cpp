// In-store labels on a shop of 50,000 products and 200,000 issued labels,
// 5,000 of them still in stock: saving 100 new labels (each code checked
// against the products' barcodes) and opening the list of issued labels,
// each beside the floor, a bare indexed scan of the in-stock labels in the
// same book (aim: within 20 × the floor for the save, 12 × for the list).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QSqlError>
#include <QSqlQuery>
#include <memory>

#include "bench/big_book.h"
#include "common/globals.h"
#include "platform/db.h"
#include "stock/label_records.h"
#include "stock/ui/issued_label_list_screen.h"
#include "tests/support/fixture.h"
#include "bench_main.h"

namespace {

constexpr int 商品数 = 50000;
constexpr int 発行数 = 200000;
constexpr int 在庫数 = 5000;
std::unique_ptr<testsupport::TempBooks> 帳簿;

void 準備() {
  帳簿 = std::make_unique<testsupport::TempBooks>();
  const auto 実行 = 束ねて実行;
  db::Transaction t(共通接続);
  db::exec(共通接続, "INSERT INTO MT_分類1 VALUES ('0001', 'ｶﾅ', '分類')");
  QSqlQuery 商品(共通接続.database()), 札(共通接続.database());
  商品.prepare("INSERT INTO MT_商品 (商品ID, 分類1ID, 品名, 仕入単価, 管理, 登録年月, Bコード) VALUES (?, '0001', ?, 100, 1, "
               "'202505', ?)");
  札.prepare("INSERT INTO バーコードラベル通常TBL (商品コード, 型式, 仕入単価, 売単価, 税込単価, 容量, 摘要1, 摘要2, 摘要3, "
             "バーコード, 管理, 販売時仕訳ID, 登録日付) VALUES (?, ?, 80, 100, 110, ' ', '青森', ' ', ' ', ?, 1, ?, "
             "'2026/04/01')");
  // Makers' codes: "49" and ten digits, none of them in-store.
  for (int i = 0; i < 商品数; ++i)
    実行(商品, {QString::number(100001 + i), QStringLiteral("商品%1").arg(i), QStringLiteral("49%1").arg(i, 11, 10, QChar(u'0'))});
  // Every 40th label is in stock, the others sold in a journal.
  for (int i = 1; i <= 発行数; ++i)
    実行(札, {QString::number(100001 + i % 商品数), QStringLiteral("商品%1").arg(i % 商品数), インストアコード(i),
              i % 40 == 0 ? QStringLiteral(" ") : QString::number(10000000 + i / 3)});
  db::exec(共通接続, "UPDATE 各種設定値 SET 設定値 = ? WHERE 設定項目 = 'バーコードMAX'", {QStringLiteral(" %1").arg(発行数)});
  t.commit();
  db::exec(共通接続, "ANALYZE");
}

// The floor: the in-stock labels' columns through the mark's index.
int 在庫ラベルの索引走査() {
  int n = 0;
  db::Query q(共通接続,
              "SELECT 型式, 税込単価, 売単価, 仕入単価, 容量, 摘要1, 摘要2, 摘要3, バーコード, 商品コード, 管理, 登録日付 "
              "FROM バーコードラベル通常TBL WHERE 販売時仕訳ID IS NULL OR 販売時仕訳ID < '!'");
  while (q.next()) ++n;
  return n;
}

double 床() {
  return 最短([] { benchmark::DoNotOptimize(在庫ラベルの索引走査()); });
}

void BM_在庫ラベルの索引走査(benchmark::State& state) {
  int n = 0;
  for (auto _ : state) n = 在庫ラベルの索引走査();
  state.counters["rows"] = n;
}

ラベル内容 りんご() {
  ラベル内容 v;
  v.商品ID = "100001";
  v.型式 = "りんご";
  v.売単価 = 100;
  v.税込単価 = 110;
  return v;
}

// 100 copies in one save (aim: 20 × the floor).
void BM_ラベル100枚保存(benchmark::State& state) {
  const double 床ns = 床();
  QElapsedTimer 計;
  qint64 ns = 0;
  for (auto _ : state) {
    計.start();
    benchmark::DoNotOptimize(ラベル新規保存(共通接続, りんご(), 100).作成数);
    ns += 計.nsecsElapsed();
    state.PauseTiming();
    db::exec(共通接続, "DELETE FROM バーコードラベル編集用TBL");
    state.ResumeTiming();
  }
  床を記す(state, double(ns) / double(state.iterations()), 床ns);
  目標倍率を記す(state, 20);
}

// The least the list's rows cost: the in-stock labels' columns read as
// texts in the list's order, into one list, nothing shown.
void 素の行() {
  QList<QString> 値;
  db::Query q(共通接続,
              "SELECT 型式, 税込単価, 売単価, 仕入単価, 容量, 摘要1, 摘要2, 摘要3, バーコード, 商品コード, 管理, 登録日付 "
              "FROM バーコードラベル通常TBL WHERE 販売時仕訳ID IS NULL OR 販売時仕訳ID < '!' ORDER BY +バーコード, rowid");
  while (q.next())
    for (int i = 0; i < 12; ++i) 値 << q.text(i);
  benchmark::DoNotOptimize(値.size());
}

// The list screen built and filled (aim: 12 × the floor), beside the bare
// read of its rows' texts (texts_ms). The floor, the texts and the screen
// take turns, each its best of five rounds, so that a spell of load from
// elsewhere falls on all alike.
void BM_作成済リストを開く(benchmark::State& state) {
  int n = 0;
  std::vector<double> t;
  for (auto _ : state)
    t = 交互最短({[] { benchmark::DoNotOptimize(在庫ラベルの索引走査()); },
                  [&] {
                    IssuedLabelList l;
                    n = l.行数();
                  },
                  素の行},
                 5);
  交互の比を記す(state, t, 12, {"texts"});
  state.counters["rows"] = n;
}

#define LABEL_BENCH(f) BENCHMARK(f)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true)
LABEL_BENCH(BM_在庫ラベルの索引走査);
LABEL_BENCH(BM_ラベル100枚保存);
BENCHMARK(BM_作成済リストを開く)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3)->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) {
  return ベンチ実行<QApplication>(argc, argv, 準備, [] { 帳簿.reset(); });
}
