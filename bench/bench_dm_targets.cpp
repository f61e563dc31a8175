// The DM screen's print targets and page total of a saved list of 20,000
// rows (20,000 customers, each row marked), in the DM view (a target per
// marked row) and the address view (a target per marked customer), against
// a bare scan of the list's marked rows in the same run. The aim: at most
// 3 times the bare scan, shown as the ratios at the end. One mark click of
// the grid (the update, the read back, and the rebuild of the targets and
// the page total) has the same aim. The targets and the screen's grid in
// アイウエオ順 against their code-order reads, for 20,000 and 10,000
// customers.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCoreApplication>
#include <QPointer>
#include <QRadioButton>
#include <QElapsedTimer>
#include <QSqlQuery>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

#include "bench/bench_main.h"
#include "bench/big_book.h"
#include "bench/screen_open.h"
#include "common/eras.h"
#include "common/globals.h"
#include "common/ui/screen_registry.h"
#include "common/ui/wait_window.h"
#include "customers/ui/screens.h"
#include "customers/saved_lists.h"
#include "direct_mail/dm_targets.h"
#include "direct_mail/ui/dm_print_screen.h"
#include "direct_mail/ui/screens.h"
#include "platform/printing.h"
#include "platform/ui/grid.h"
#include "tests/support/fixture.h"

namespace {

int 行数 = 0;
std::unique_ptr<testsupport::TempBooks> 帳簿;

// A book of n customers, each on the list once, marked; made anew only when
// n changes.
void 用意(int n) {
  if (行数 == n) return;
  帳簿.reset();
  行数 = n;
  帳簿 = std::make_unique<testsupport::TempBooks>();
  db::Transaction t(共通接続);
  QSqlQuery 客(共通接続.database());
  客.prepare(
      "INSERT INTO MT_顧客台帳 (顧客ID, 顧客かな名, 氏名, 新住所, 郵便番号, 訪問順) "
      "VALUES (?, ?, ?, '東京都千代田区', '1000001', ?)");
  const auto 実行 = 束ねて実行;
  for (int c = 0; c < 行数; ++c) {
    const 名と読み n = 顧客の名(c);
    実行(客, {QString::number(100001 + c), n.読み, n.名, 行数 - c});
  }
  db::exec(共通接続,
           "CREATE TABLE 案内 AS SELECT 顧客ID, 顧客かな名, 氏名, 新住所 AS 住所, 1 AS 抽出個人, 1 AS 抽出個別, "
           "ROW_NUMBER() OVER (ORDER BY 訪問順) AS ID2 FROM MT_顧客台帳 WHERE 顧客ID > '100000'");
  抽出済み題名登録("MT_顧客台帳", "氏名", "", "案内");
  t.commit();
  db::exec(共通接続, "ANALYZE");
  if (n == 20000) 帳簿の控え();
}
void 準備() { 用意(20000); }

void 素の走査() {
  db::Query q(共通接続, "SELECT 顧客ID, ID2, 抽出個別 FROM 案内 WHERE 抽出個別 = 1");
  qint64 n = 0;
  while (q.next()) n += q.text(0).size() + q.text(1).size();
  benchmark::DoNotOptimize(n);
}

// The targets' reads alone: the register read once (IDs, visit orders and,
// for the address view, names) and the list's marked rows, their columns
// read, with nothing matched, sorted or built.
void 対象の読込み(bool 宛名専用) {
  qint64 n = 0;
  {
    db::Query t(共通接続, 宛名専用 ? "SELECT 顧客ID, 氏名, 訪問順 FROM MT_顧客台帳" : "SELECT 顧客ID, NULL, 訪問順 FROM MT_顧客台帳");
    while (t.next()) n += t.text(0).size() + t.text(1).size() + t.integer(2);
  }
  db::Query l(共通接続, 宛名専用 ? "SELECT 顧客ID FROM 案内 WHERE 抽出個人 = 1" : "SELECT 顧客ID, ID2 FROM 案内 WHERE 抽出個別 = 1");
  while (l.next()) n += l.utf8(0).size() + (宛名専用 ? 0 : l.integer(1));
  benchmark::DoNotOptimize(n);
}

void 対象と頁(bool 宛名専用) {
  const auto t = 印刷対象者算出("案内", 宛名専用, DM並び::訪問順);
  benchmark::DoNotOptimize(DM総頁数(int64_t(t.size()), 21));
}

// A click on one row's mark, which toggles it: every other click restores it.
void 印の押下() {
  static int 回 = 0;
  const QString 行 = QString::number(1 + (回++ / 2) % 行数);
  benchmark::DoNotOptimize(DM抽出切替("案内", false, {}, 行));
  対象と頁(false);
}

void BM_素の走査(benchmark::State& state) {
  for (auto _ : state) 素の走査();
}
BENCHMARK(BM_素の走査)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);

void BM_DM用リスト対象(benchmark::State& state) {
  for (auto _ : state) 対象と頁(false);
}
BENCHMARK(BM_DM用リスト対象)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);

void BM_宛名専用リスト対象(benchmark::State& state) {
  for (auto _ : state) 対象と頁(true);
}
BENCHMARK(BM_宛名専用リスト対象)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);

void BM_印の押下(benchmark::State& state) {
  for (auto _ : state) 印の押下();
}
BENCHMARK(BM_印の押下)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);


// Each against the scan, taken in turn round by round.
void BM_対象_交互(benchmark::State& state) {
  std::vector<double> t;
  for (auto _ : state)
    t = 交互最短({素の走査, [] { 対象と頁(false); }, [] { 対象と頁(true); }, 印の押下, [] { 対象の読込み(false); },
                  [] { 対象の読込み(true); }},
                 15);
  交互の比を記す(state, {t[0], t[1], t[4], t[5]}, 3, {"read_dm", "read_address_only"});
  // the address view and a mark click, each against the same scan
  state.counters["address_only_ms"] = t[2] / 1e6;
  state.counters["address_only_x_floor"] = t[2] / t[0];
  state.counters["marks_ms"] = t[3] / 1e6;
  state.counters["marks_x_floor"] = t[3] / t[0];
}
BENCHMARK(BM_対象_交互)->Unit(benchmark::kMillisecond)->Iterations(1);

// The targets in アイウエオ順 (the DM view and the address view) against
// their code-order read: the bare statement of the same targets sorted by
// the reading's code; and the bare statement sorted by ja_key and by
// COLLATE ja against the same. Each pair in turn round by round. Aim:
// within 2 times.
void 読みで並べた文(const char* 順) {
  db::Query q(共通接続, QString("SELECT T.顧客ID, L.ID2 FROM 案内 AS L, MT_顧客台帳 AS T WHERE L.抽出個別 = 1 AND "
                                "T.顧客ID = L.顧客ID ORDER BY ") + 順);
  qint64 n = 0;
  while (q.next()) n += q.text(0).size() + q.text(1).size();
  benchmark::DoNotOptimize(n);
}
void 対にして(benchmark::State& state, const std::function<void()>& 床, const std::function<void()>& 図) {
  state.counters["customers"] = 行数;
  std::vector<double> t;
  for (auto _ : state) t = 交互最短({床, 図}, 9);
  交互の比を記す(state, t, 2);
}
void BM_アイウエオ順_対符号順(benchmark::State& state, bool 宛名専用) {
  用意(int(state.range(0)));
  対にして(
      state, [] { 読みで並べた文("T.顧客かな名"); },
      [=] { benchmark::DoNotOptimize(印刷対象者算出("案内", 宛名専用, DM並び::アイウエオ順).size()); });
}
BENCHMARK_CAPTURE(BM_アイウエオ順_対符号順, DM, false)->Arg(20000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(BM_アイウエオ順_対符号順, 宛名, true)->Arg(20000)->Unit(benchmark::kMillisecond)->Iterations(1);

// The screen's grid in アイウエオ順 (the list's rows with the register's
// columns, as the DM view of a basic list shows them) beside the same rows
// read in the reading's code order, every column as text: within 2 times.
void 格子の符号順() {
  db::Query q(共通接続, "SELECT L.ID2, L.抽出個別, T.顧客ID, T.氏名, T.新住所, T.郵便番号, T.顧客かな名, T.訪問順 FROM 案内 "
                        "AS L, MT_顧客台帳 AS T WHERE T.顧客ID = L.顧客ID ORDER BY T.顧客かな名");
  std::vector<QStringList> 行;
  while (q.next()) {
    QStringList r;
    for (int c = 0; c < 8; ++c) r << q.text(c);
    行.push_back(std::move(r));
  }
  benchmark::DoNotOptimize(行.data());
}
void BM_格子_アイウエオ順_対符号順(benchmark::State& state) {
  用意(int(state.range(0)));
  対にして(state, 格子の符号順, [] {
    int16_t 不具合 = 0;
    benchmark::DoNotOptimize(DM格子読込み(DM読込み::基本抽出, "案内", DM並び::アイウエオ順, 不具合).行.size());
  });
}
BENCHMARK(BM_格子_アイウエオ順_対符号順)->Arg(20000)->Unit(benchmark::kMillisecond)->Iterations(1);
void BM_読み順の文_対符号順(benchmark::State& state, const char* 順) {
  用意(int(state.range(0)));
  対にして(state, [] { 読みで並べた文("T.顧客かな名"); }, [=] { 読みで並べた文(順); });
}
BENCHMARK_CAPTURE(BM_読み順の文_対符号順, ja_key, "ja_key(T.顧客かな名)")->Arg(20000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(BM_読み順の文_対符号順, COLLATE_ja, "T.顧客かな名 COLLATE ja")
    ->Arg(20000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

// The book of 行数 customers, the screens registered, the eras read and a
// recording printer as the system's, for the benches of the screen.
void 画面の用意(int 行数) {
  用意(行数);
  static const bool 登録済み = [] {
    顧客画面登録();
    DM画面登録();
    return true;
  }();
  (void)登録済み;
  年号表読込み();
  printing::システムプリンター設定(std::make_shared<printing::記録プリンター一覧>(QStringList{"記録"}, "記録"));
}

// The screen on the list: a change of order (visit order to アイウエオ順
// and back), from the option's click to the grid, the targets and the page
// total shown and painted, beside the grid's code-order read. Aim: 100 ms.
void BM_画面_並び替え(benchmark::State& state) {
  画面の用意(int(state.range(0)));
  QPointer<QWidget> w = screen_registry::作成("顧客_DM印刷");
  screen_registry::呼出し(w, "DM印刷入口", {"案内"});
  w->show();
  QCoreApplication::processEvents();
  auto* s = qobject_cast<DmPrintScreen*>(w.data());
  const auto 押して描く = [&](QRadioButton* b) {
    b->setChecked(true);
    s->repaint();
  };
  std::vector<double> t;
  for (auto _ : state)
    t = 交互最短({格子の符号順, [&] { 押して描く(s->Optionアイウエオ順); }, [&] { 押して描く(s->Option訪問順); }}, 7);
  state.counters["customers"] = 行数;
  state.counters["rows"] = s->MSHFlexGrid1->Rows() - 1;
  state.counters["time_ms"] = t[1] / 1e6;
  床を記す(state, t[1], t[0]);
  目標時間を記す(state, 100);
  state.counters["visit_ms"] = t[2] / 1e6;
  delete w.data();
  printing::システムプリンター設定(nullptr);
}
BENCHMARK(BM_画面_並び替え)->Arg(20000)->Unit(benchmark::kMillisecond)->Iterations(1);

// The screen as the menu opens it, from the wait window to the first
// paint: the wait window shown, the screen made and shown (its lists and
// faces set), the first list read on its first activation and painted, the
// wait window hidden; beside the grid's code-order read. The run's first
// open (the 全顧客 list made, faces and keys not yet met, as after a
// start) apart as first_ms. Aim: 100 ms.
void BM_画面_メニューから(benchmark::State& state) {
  画面の用意(int(state.range(0)));
  QWidget 主;
  主.resize(1000, 700);
  主.show();
  int 行 = 0;
  const auto 開く = [&] {
    メニューのように開く("顧客_DM印刷", &主,
                         [&](QWidget* w) { 行 = qobject_cast<DmPrintScreen*>(w)->MSHFlexGrid1->Rows() - 1; });
  };
  QElapsedTimer 計;
  計.start();
  開く();
  state.counters["first_ms"] = double(計.nsecsElapsed()) / 1e6;
  std::vector<double> t;
  for (auto _ : state) t = 交互最短({格子の符号順, 開く}, 7);
  state.counters["customers"] = 行数;
  state.counters["rows"] = 行;
  state.counters["time_ms"] = t[1] / 1e6;
  床を記す(state, t[1], t[0]);
  目標時間を記す(state, 100);
  printing::システムプリンター設定(nullptr);
}
BENCHMARK(BM_画面_メニューから)->Arg(20000)->Unit(benchmark::kMillisecond)->Iterations(1);

// The same for 10,000 customers, on a book of its own.
BENCHMARK_CAPTURE(BM_アイウエオ順_対符号順, DM, false)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(BM_アイウエオ順_対符号順, 宛名, true)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_格子_アイウエオ順_対符号順)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_画面_並び替え)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv) { return ベンチ実行<QApplication>(argc, argv, 準備, [] { 帳簿.reset(); }); }
