// The saved-list viewer on a 全顧客 of 20,000 customers: reading the list
// into the grid, and one toggle with its re-read, against a bare scan of the
// list's rows in the same run. The aim: each at most 3 times the scan, shown
// as the ratios at the end. Last, the making of 全顧客 itself.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QSqlQuery>
#include <functional>
#include <memory>

#include "bench/bench_main.h"
#include "bench/big_book.h"
#include "common/globals.h"
#include "customers/saved_list_view.h"
#include "customers/saved_lists.h"
#include "customers/ui/saved_list_viewer.h"
#include "tests/support/fixture.h"

namespace {

constexpr int 顧客数 = 20000;
std::unique_ptr<testsupport::TempBooks> 帳簿;
std::unique_ptr<SavedListViewer> 画面;

void 準備() {
  帳簿 = std::make_unique<testsupport::TempBooks>();
  {
    db::Transaction t(共通接続);
    QSqlQuery 客(共通接続.database());
    客.prepare(
        "INSERT INTO MT_顧客台帳 (顧客ID, 顧客かな名, 氏名, 電話番号2, 家族数, 客層, 新住所, 郵便番号, 地区ID, 訪問順) "
        "VALUES (?, 'ｺｷｬｸ', ?, '03-0000-0000', '3', 'A', '東京都千代田区', '1000001', '1', ?)");
    for (int c = 0; c < 顧客数; ++c) 束ねて実行(客, {QString::number(100001 + c), "顧客" + QString::number(c), 顧客数 - c});
    t.commit();
  }
  全顧客確保();
  画面 = std::make_unique<SavedListViewer>();
  画面->Comb抽出済2->setEditText("全顧客");
}

void 読込み() { 画面->Comb抽出済2_Click(); }

void 切替() {
  抽出済み::手動抽出チェック("全顧客", 抽出済み::方式::DM用, "1", "100001");
  画面->Comb抽出済2_Click();
  benchmark::DoNotOptimize(抽出済み::FUN対象者算出("全顧客", 抽出済み::方式::DM用));
  benchmark::DoNotOptimize(抽出済み::FUN抽出総数算出("全顧客"));
}

void 走査() {
  db::Query q(共通接続, "SELECT * FROM 全顧客 ORDER BY 訪問順");
  qint64 n = 0;
  while (q.next())
    for (int c = 0; c < q.columnCount(); ++c) n += q.text(c).size();
  benchmark::DoNotOptimize(n);
}

void BM_グリッド読込み(benchmark::State& state) {
  for (auto _ : state) 読込み();
  state.counters["floor_ms"] = 最短(走査) / 1e6;
  state.counters["aim_x"] = 3;
}
BENCHMARK(BM_グリッド読込み)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);

void BM_切替と再読込み(benchmark::State& state) {
  for (auto _ : state) 切替();
  state.counters["floor_ms"] = 最短(走査) / 1e6;
  state.counters["aim_x"] = 3;
}
BENCHMARK(BM_切替と再読込み)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);

void BM_名簿走査(benchmark::State& state) {
  for (auto _ : state) 走査();
}
BENCHMARK(BM_名簿走査)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);

// Both against the scan, taken in turn round by round.
void BM_読込みと切替_交互(benchmark::State& state) {
  std::vector<double> t;
  for (auto _ : state) t = 交互最短({走査, 読込み, 切替}, 5);
  交互の比を記す(state, t, 3);
  // the switch, a figure of its own against the same scan
  state.counters["switch_ms"] = t[2] / 1e6;
  state.counters["switch_x_floor"] = t[0] > 0 ? t[2] / t[0] : 0;
}
BENCHMARK(BM_読込みと切替_交互)->Unit(benchmark::kMillisecond)->Iterations(1);

// 全顧客 made afresh, as the DM screen's first open on a book makes it.
void BM_全顧客作成(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    db::exec(共通接続, "DROP TABLE 全顧客");
    state.ResumeTiming();
    全顧客確保();
  }
}
BENCHMARK(BM_全顧客作成)->Unit(benchmark::kMillisecond)->Iterations(10)->Repetitions(3)->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) {
  return ベンチ実行<QApplication>(argc, argv, 準備, [] {
    画面.reset();
    帳簿.reset();
  });
}
