// The three upgrade steps whose cost grows with the books, on an older book
// of 100,000 journals and 20,000 customer rows: the product IDs of customer
// rows (26), the profit transfer of closed years (33) and the old dates of
// customer detail tables (100). The floor is one indexed scan of every
// journal line in the same run.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <chrono>
#include <memory>

#include "books/fixed_accounts.h"
#include "common/globals.h"
#include "common/settings.h"
#include "maintenance/upgrade_steps.h"
#include "maintenance/upgrade_steps_older_layouts.h"
#include "platform/db.h"
#include "tests/support/fixture.h"
#include "big_book.h"
#include "bench_main.h"

namespace {

// Journal i gets the number 10000000 + i, the numbering 大きな帳簿作成 uses, so the inserts below can
// find each journal by it.
constexpr int 仕訳数 = 100000;
// A quarter of this is the number of customers: 5,000, each with one row in each of the four
// tables.
constexpr int 顧客行数 = 20000;  // over the four customer detail tables

std::unique_ptr<testsupport::TempBooks> 帳簿;
// The last pass of BM_仕訳行走査 leaves its seconds here for the benchmarks after it. Where that one
// has not run, this stays 0 and x_floor is reported as 0.
double 床秒 = 0;
// 段階 adds each step's seconds here, so the total covers just the steps run before it is read.
double 合計秒 = 0;

void 旧形作成() {
  // One transaction takes the layout changes and well over 100,000 inserts, so they share a single
  // commit.
  db::Transaction t(共通接続);
  for (const char* c : {"保有商品", "購入記録", "クレジット欄"}) 更新::列削除(c, "商品ID");
  更新::列削除("商品出納帳", "製造番号");
  更新::列削除("購入記録", "製造番号");
  for (const char* tb : {"保有商品", "購入記録"}) {
    db::exec(共通接続, QStringLiteral("DROP TABLE %1").arg(tb));
    db::exec(共通接続, QStringLiteral("CREATE TABLE %1 (顧客ID TEXT, 分類1ID TEXT(5), 分類2ID TEXT(5), 品名 TEXT(40), "
                                      "購入年月日 TEXT(7), 購入価格 REAL)")
                           .arg(tb));
  }
  db::exec(共通接続, "DROP TABLE 顧客家族");
  db::exec(共通接続, "CREATE TABLE 顧客家族 (顧客ID TEXT, 続柄ID TEXT(4), 名前 TEXT, 生年月日 TEXT(7))");
  更新::列再定義("クレジット欄", "開始年月", "TEXT(5)", "開始年月");
  更新::列再定義("クレジット欄", "終了年月", "TEXT(5)", "終了年月");
  // Names repeat after 700 goods and classes after 20, so goods p and p + 700 share both: 000001
  // and 000701 are both 品0 of class 0001, at 100 and 800.
  for (int p = 0; p < 1000; ++p)
    db::exec(共通接続, "INSERT INTO MT_商品 (商品ID, 品名, 分類1ID, 仕入単価) VALUES (?, ?, ?, ?)",
             {QStringLiteral("%1").arg(p + 1, 6, 10, QChar('0')), QStringLiteral("品%1").arg(p % 700),
              QStringLiteral("%1").arg(p % 20 + 1, 4, 10, QChar('0')), 100 + p});
  {
    QSqlQuery g(共通接続.database());
    // Each journal has a debit and a credit line; 貸借区分 = 1 picks one of them, so a journal gives
    // one goods row, not two.
    g.prepare("INSERT INTO 商品出納帳 (仕訳番号, 商品ID, 数量, 販売金額, 貸借区分, 処理年月) "
              "SELECT 仕訳番号, ?, -1, 金額, -1, 処理年月 FROM 仕訳帳 WHERE 仕訳番号 = ? AND 貸借区分 = 1");
    for (int i = 0; i < 仕訳数; ++i)
      束ねて実行(g, {QStringLiteral("%1").arg(i % 1000 + 1, 6, 10, QChar('0')), QString::number(10000000 + i)});
  }
  QSqlQuery 保(共通接続.database()), 購(共通接続.database()), 家(共通接続.database()), 信(共通接続.database());
  保.prepare("INSERT INTO 保有商品 (顧客ID, 分類1ID, 品名, 購入年月日) VALUES (?, ?, ?, ?)");
  購.prepare("INSERT INTO 購入記録 (顧客ID, 分類1ID, 品名, 購入年月日) VALUES (?, ?, ?, ?)");
  家.prepare("INSERT INTO 顧客家族 (顧客ID, 続柄ID, 名前, 生年月日) VALUES (?, '0001', '家族', ?)");
  信.prepare("INSERT INTO クレジット欄 (顧客ID, 分類1ID, 品名, 開始年月, 終了年月) VALUES (?, ?, ?, '40504', '40703')");
  for (int i = 0; i < 顧客行数 / 4; ++i) {
    // Names run to 品899 but goods only to 品699, so some rows match two goods, some one and some
    // none. The day stays within 28, which every month has: i = 31 gives 4020804.
    const QString 客 = QString::number(100000 + i), 分類 = QStringLiteral("%1").arg(i % 20 + 1, 4, 10, QChar('0')),
                  品 = QStringLiteral("品%1").arg(i % 900), 日 = QStringLiteral("4%1%2%3")
                                                                   .arg(i % 30 + 1, 2, 10, QChar('0'))
                                                                   .arg(i % 12 + 1, 2, 10, QChar('0'))
                                                                   .arg(i % 28 + 1, 2, 10, QChar('0'));
    束ねて実行(保, {客, 分類, 品, 日});
    束ねて実行(購, {客, 分類, 品, 日});
    束ねて実行(家, {客, 日});
    束ねて実行(信, {客, 分類, 品});
  }
  設定値書込み("バージョンNO", "9.10.00");
  t.commit();
}

void 準備() {
  帳簿 = std::make_unique<testsupport::TempBooks>();
  // The journals must exist before 旧形作成, whose goods rows are selected from them.
  大きな帳簿作成(仕訳数);
  旧形作成();
  固定科目ID設定();
}

double 走査() {
  // With INDEXED BY, SQLite fails the statement if it cannot use this index, so the floor cannot
  // silently become another plan.
  return db::scalar(共通接続, "SELECT sum(金額) FROM 仕訳帳 INDEXED BY IDX_仕訳帳_仕訳番号").toDouble();
}

void BM_仕訳行走査(benchmark::State& state) {
  for (auto _ : state) {
    const auto t0 = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(走査());
    床秒 = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
  }
  state.counters["lines"] = 2.0 * 仕訳数;
}
BENCHMARK(BM_仕訳行走査)->Unit(benchmark::kMillisecond)->Iterations(3);

// Each step once, in a transaction of its own as the run gives it; the
// book is older only once, so one iteration each.
void 段階(benchmark::State& state, void (*実行)()) {
  double 秒 = 0;
  for (auto _ : state) {
    // The clock starts before the transaction opens and stops after the commit, so the cost of
    // committing counts towards the step.
    const auto t0 = std::chrono::steady_clock::now();
    db::Transaction t(共通接続);
    実行();
    t.commit();
    秒 = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
  }
  合計秒 += 秒;
  state.counters["floor_ms"] = 床秒 * 1000;
  state.counters["x_floor"] = 床秒 > 0 ? 秒 / 床秒 : 0;
}
void BM_商品ID設定(benchmark::State& s) { 段階(s, 更新::保有商品欄_購入記録欄_クレジット欄_商品ID用フィールド点検); }
void BM_当期利益振替(benchmark::State& s) { 段階(s, 更新::各決算月の当期利益_振替仕訳処理); }
void BM_旧日付変換(benchmark::State& s) { 段階(s, 更新::保有家族日付変換); }
// These stay between the scan and the total, as benchmarks run in the order they are registered
// and pass their figures on through 床秒 and 合計秒.
BENCHMARK(BM_商品ID設定)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_当期利益振替)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_旧日付変換)->Unit(benchmark::kMillisecond)->Iterations(1);

// The three together against the aim of 80 floors.
void BM_三段階合計(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(合計秒);
  // The loop does no work worth timing; floor_table takes time_ms before the measured time, so the
  // sum is what it shows.
  state.counters["time_ms"] = 合計秒 * 1000;
  state.counters["floor_ms"] = 床秒 * 1000;
  state.counters["x_floor"] = 床秒 > 0 ? 合計秒 / 床秒 : 0;
  state.counters["aim_x"] = 80;
}
BENCHMARK(BM_三段階合計)->Iterations(1);

}  // namespace

int main(int argc, char** argv) { return ベンチ実行(argc, argv, 準備, [] { 帳簿.reset(); }); }
