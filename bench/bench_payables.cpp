// One supplier's payables ledger over twelve months and the payables balance
// list of a month on a book of 1,000,000 journal lines (500,000 journals,
// two in five on account with one of 200 suppliers), quoted against a bare
// indexed scan of one month's lines; the balance list also (as its floor)
// beside the bare sum of the same lines. Each floor is measured in the same
// run.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QSqlError>
#include <QSqlQuery>
#include <memory>

#include "bench/big_book.h"
#include "common/eras.h"
#include "common/globals.h"
#include "reports/payables_ledger.h"
#include "tests/support/fixture.h"
#include "bench_main.h"

namespace {

constexpr int 仕訳数 = 500000;  // two lines each
constexpr int 仕入先数 = 200;
const QString 月 = QStringLiteral("202510");
std::unique_ptr<testsupport::TempBooks> 帳簿;

void 準備() {
  帳簿 = std::make_unique<testsupport::TempBooks>();
  年号表読込み();
  大きな帳簿作成(0);  // the twelve month areas
  最新処理年月 = "202604";
  現在処理年月 = 月;
  買掛金科目ID = "2110";
  消費税科目ID = "1190";
  const auto 実行 = 束ねて実行;
  db::Transaction t(共通接続);
  QSqlQuery 先(共通接続.database()), 主(共通接続.database()), 行(共通接続.database()), 買(共通接続.database());
  先.prepare("INSERT INTO MT_仕入先台帳 (仕先ID, 会社名, 新住所, 訪問順) VALUES (?, ?, '住所', ?)");
  主.prepare("INSERT INTO 主仕訳 (仕訳番号, 日付, 摘要文, 伝票番号, 処理年月) VALUES (?, ?, ?, ?, ?)");
  行.prepare(
      "INSERT INTO 仕訳帳 (仕訳番号, 科目ID, 相手科目ID, 貸借区分, 金額, 担当者, 部門1, 原価, 処理年月, 税対応科目ID) "
      "VALUES (?, ?, ?, ?, ?, 1, 1, 0, ?, ' ')");
  買.prepare("INSERT INTO 買掛元帳 (仕訳番号, 仕先ID, 摘要文, 処理年月) VALUES (?, ?, ?, ?)");
  for (int s = 0; s < 仕入先数; ++s) 実行(先, {QString::number(300000 + s), "仕入先" + QString::number(s), 仕入先数 - s});
  const QDate 初日(2025, 5, 1);
  for (int i = 0; i < 仕訳数; ++i) {
    const QDate 日 = 初日.addDays(i * 365 / 仕訳数);
    const QString 番号 = QString::number(10000000 + i), 日付 = 日.toString("yyyy/MM/dd"), 月 = 日.toString("yyyyMM");
    const int 金額 = 100 + i % 9000;
    const QString 仕先 = QString::number(300000 + (i / 5) % 仕入先数);
    switch (i % 5) {
      case 0:  // a purchase on account
        実行(主, {番号, 日付 + " 10:00:00", "商品仕入", QString::number(i), 月});
        実行(行, {番号, "5211", "2110", 1, 金額, 月});
        実行(行, {番号, "2110", "5211", -1, 金額, 月});
        実行(買, {番号, 仕先, "商品仕入", 月});
        break;
      case 1:  // a payment of less than was bought
        実行(主, {番号, 日付 + " 11:00:00", "買掛金支払", QString::number(i), 月});
        実行(行, {番号, "2110", "1112", 1, 金額 / 2, 月});
        実行(行, {番号, "1112", "2110", -1, 金額 / 2, 月});
        実行(買, {番号, 仕先, "買掛金支払", 月});
        break;
      default:
        実行(主, {番号, 日付 + " 12:00:00", "現金売上", QString::number(i), 月});
        実行(行, {番号, "1111", "4111", 1, 金額, 月});
        実行(行, {番号, "4111", "1111", -1, 金額, 月});
    }
  }
  t.commit();
  db::exec(共通接続, "ANALYZE");
}

void 一月の索引走査() {
  benchmark::DoNotOptimize(db::scalar(共通接続, "SELECT SUM(金額 * 貸借区分) FROM 仕訳帳 WHERE 処理年月 = ?", {月}).toDouble());
}

void BM_一月の索引走査(benchmark::State& state) {
  for (auto _ : state) 一月の索引走査();
}
BENCHMARK(BM_一月の索引走査)->Unit(benchmark::kMillisecond);

void BM_買掛金帳_十二か月(benchmark::State& state) {
  買掛帳出力 o;
  o.開始年月 = "202505";
  o.終了年月 = "202604";
  o.終了年月表示 = "202604";
  床と比べる(state, 最短(一月の索引走査), [&] {
    o.行配列消去();
    o.出力行数 = 0;
    o.買掛帳出力開始("300007", "画面");
    benchmark::DoNotOptimize(o.出力行数);
  });
}
BENCHMARK(BM_買掛金帳_十二か月)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);

// The list's floor: the same account lines up to the month joined to their
// suppliers and summed, without the grouping, the names or the order.
void 買掛行の素の合計() {
  benchmark::DoNotOptimize(db::scalar(共通接続,
                                      "SELECT SUM(j.金額 * j.貸借区分) FROM 仕訳帳 j JOIN 買掛元帳 k ON k.仕訳番号 = "
                                      "j.仕訳番号 WHERE j.処理年月 <= ? AND j.科目ID = ?",
                                      {月, 買掛金科目ID})
                               .toDouble());
}

void BM_買掛残一覧(benchmark::State& state) {
  const double 床 = 最短(買掛行の素の合計);
  state.counters["floor_ms"] = 床 / 1e6;
  QElapsedTimer 計;
  qint64 ns = 0;
  for (auto _ : state) {
    計.start();
    benchmark::DoNotOptimize(買掛残一覧取得(月, true));
    benchmark::DoNotOptimize(買掛残総額(月));
    ns += 計.nsecsElapsed();
  }
  state.counters["x_floor"] = double(ns) / double(state.iterations()) / 床;
  別の床を記す(state, "month", double(ns) / double(state.iterations()), 最短(一月の索引走査));
}
BENCHMARK(BM_買掛残一覧)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) {
  return ベンチ実行(argc, argv, 準備, [] { 帳簿.reset(); });
}
