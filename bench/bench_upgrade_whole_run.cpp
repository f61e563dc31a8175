// The whole upgrade, every step, on a book of the oldest layout holding
// 100,000 journals. Its floor is the least that upgrade must do, measured
// after the run: the copy of the book file into the work folder, which the
// run works on so that the book stays as it was until the write back (the
// kernel's own copy, unsynced); every statement that changed the book, as
// SQLite ran it with its values, run bare on a copy of the old book in one
// transaction (the conversions of the old tables, the closed years'
// transfers, the month totals and the index builds); and the write back
// into the book of the pages it changed (their old content journaled, the
// pages written, each synced). Beside it that floor without the copy, the
// indexes alone built bare, one indexed scan of every journal line of the
// same book, one VACUUM INTO of it, and the synced copy of the book file. Each figure is the median of five runs, each from
// the same book made older.
#include <benchmark/benchmark.h>

#include <QFile>
#include <algorithm>
#include <chrono>
#include <vector>
#include <memory>

#include "common/globals.h"
#include "common/settings.h"
#include "maintenance/upgrade.h"
#include "platform/db.h"
#include "tests/support/fixture.h"
#include "tests/support/old_books.h"
#include "bare_file.h"
#include "big_book.h"
#include "bench_main.h"
#include "bench_upgrade_floors.h"

namespace {

constexpr int 仕訳数 = 100000;  // two lines each

std::unique_ptr<testsupport::TempBooks> 帳簿;

double 秒(const std::chrono::steady_clock::time_point& t0) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

void 準備() {
  帳簿 = std::make_unique<testsupport::TempBooks>();
  大きな帳簿作成(仕訳数);
}

void BM_最古形全段階(benchmark::State& state) {
  double 床 = 0, 写 = 0, 全 = 0, 素写 = 0, 素戻 = 0, 索引床 = 0, 書戻し床 = 0, 書込み床 = 0;
  int 索引数 = 0, 文数 = 0;
  qint64 変わった頁数 = 0;
  const QString 前 = データ領域パス + "前.MDB", 後 = データ領域パス + "後.MDB";
  // each figure the median of the runs: one run swings with the machine
  std::vector<double> 全々, 書込み床々, 書戻し床々, 素写々, 索引床々, 床々;
  // each run from the same current book, made older
  const QString 本 = 共通接続.file(), 元本 = データ領域パス + "元.MDB";
  QFile::remove(元本);
  素の複写(本, 元本, false);
  for (auto _ : state) {
    state.PauseTiming();
    共通接続.close();
    QFile::remove(本);
    素の複写(元本, 本, true);
    共通接続.open(本);
    testsupport::旧帳簿::最古形();
    auto t0 = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(
        db::scalar(共通接続, "SELECT sum(金額) FROM 仕訳帳 INDEXED BY IDX_仕訳帳_仕訳番号").toDouble());
    床 = 秒(t0);
    const QString 先 = データ領域パス + "写し.MDB";
    QFile::remove(先);
    t0 = std::chrono::steady_clock::now();
    db::exec(共通接続, "VACUUM INTO ?", {先});
    写 = 秒(t0);
    QFile::remove(先);
    const QString 素 = データ領域パス + "素の写し.MDB";
    QFile::remove(素);
    t0 = std::chrono::steady_clock::now();
    素の複写(共通接続.file(), 素, false);
    素写 = 秒(t0);
    同期(素);
    t0 = std::chrono::steady_clock::now();
    素の複写(共通接続.file(), 素, true);
    素戻 = 秒(t0);
    QFile::remove(素);
    QFile::remove(前);
    素の複写(共通接続.file(), 前, true);
    更新床::書込み文の記録 記録;
    更新障害点 = [&](const QString& 段階) {
      if (段階 == "作業写し") 記録.始める(共通接続.handle());
      if (段階 == "点検") 記録.止める();
    };
    state.ResumeTiming();
    t0 = std::chrono::steady_clock::now();
    更新実行("無し");
    全 = 秒(t0);
    state.PauseTiming();
    更新障害点 = nullptr;
    文数 = int(記録.文().size());
    書込み床 = 更新床::素の書込み(前, 記録.文(), データ領域パス + "素の書込み.MDB");
    const QString 帳簿ファイル = 共通接続.file();
    const auto 索引 = 更新床::作られた索引(前, 帳簿ファイル);
    索引数 = int(索引.size());
    索引床 = 更新床::素の索引作成(帳簿ファイル, 索引, データ領域パス + "素の索引.MDB");
    const int 頁 = db::scalar(共通接続, "PRAGMA page_size").toInt();
    qint64 頁数 = 0;
    const auto 変わった = 更新床::頁を比べる(前, 帳簿ファイル, 頁, 頁数);
    変わった頁数 = qint64(変わった.size());
    QFile::remove(後);
    素の複写(帳簿ファイル, 後, false);
    書戻し床 = 更新床::頁書戻し床(前, 後, 変わった, 頁);
    QFile::remove(前);
    QFile::remove(後);
    全々.push_back(全);
    書込み床々.push_back(書込み床);
    書戻し床々.push_back(書戻し床);
    素写々.push_back(素写);
    索引床々.push_back(索引床);
    床々.push_back(床);
    state.ResumeTiming();
  }
  QFile::remove(元本);
  const auto 中央 = [](std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0.0 : v[v.size() / 2];
  };
  全 = 中央(全々);
  書込み床 = 中央(書込み床々);
  書戻し床 = 中央(書戻し床々);
  素写 = 中央(素写々);
  索引床 = 中央(索引床々);
  床 = 中央(床々);
  state.counters["time_ms"] = 全 * 1000;
  // the only run of a process that reads the new book's layout from the
  // schema, as a shop's one run does
  state.counters["first_run_ms"] = 全々.empty() ? 0 : 全々.front() * 1000;
  床を記す(state, 全 * 1e9, (書込み床 + 書戻し床 + 素写) * 1e9);
  目標倍率を記す(state, 1.5);
  別の床を記す(state, "without_copy", 全 * 1e9, (書込み床 + 書戻し床) * 1e9);
  別の床を記す(state, "bare_writes", 全 * 1e9, 書込み床 * 1e9);
  別の床を記す(state, "bare_builds", 全 * 1e9, 索引床 * 1e9);
  別の床を記す(state, "writeback", 全 * 1e9, 書戻し床 * 1e9);
  別の床を記す(state, "line_scan", 全 * 1e9, 床 * 1e9);
  state.counters["indexes_made"] = 索引数;
  state.counters["statements"] = 文数;
  state.counters["changed_pages"] = double(変わった頁数);
  state.counters["vacuum_into_ms"] = 写 * 1000;
  別の床を記す(state, "work_copy", 全 * 1e9, 素写 * 1e9);
  state.counters["writeback_floor_ms"] = 素戻 * 1000;
}
BENCHMARK(BM_最古形全段階)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

int main(int argc, char** argv) { return ベンチ実行(argc, argv, 準備, [] { 帳簿.reset(); }); }
