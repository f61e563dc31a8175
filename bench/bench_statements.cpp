// The trial balance of the newest month and the statements' refresh, on a
// one-year and a ten-year book of one density: 4,167 journals of two lines a
// month (1,000,000 lines in ten years, calendar fiscal years), a quarter of
// them with a goods line, over 2,000 products of which four in five are
// stock-managed. Each is quoted against a bare indexed scan of the month's
// lines in the same book and run (the trial balance's aim: 2 ×). The month
// areas carry no hand-set inventory, so every stock value is worked out from
// the goods movements.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDate>
#include <QSqlError>
#include <QSqlQuery>
#include <memory>

#include "bench/bench_main.h"
#include "bench/big_book.h"
#include "books/fixed_accounts.h"
#include "common/globals.h"
#include "common/stock_value.h"
#include "platform/db.h"
#include "reports/statements.h"
#include "reports/trial_balance.h"
#include "tests/support/fixture.h"

namespace {

constexpr int 月の仕訳数 = 4167;
constexpr int 商品数 = 2000;
std::unique_ptr<testsupport::TempBooks> 帳簿;
int 帳簿の月数 = 0;

QString 最終月(int 月数) { return QDate(2025, 1, 1).addMonths(月数 - 1).toString("yyyyMM"); }

void 一月の索引走査() {
  benchmark::DoNotOptimize(
      db::scalar(共通接続, "SELECT SUM(金額 * 貸借区分) FROM 仕訳帳 WHERE 処理年月 = ?", {最終月(帳簿の月数)}).toDouble());
}

void 試算表() {
  試算表データ t;
  t.月設定(最終月(帳簿の月数));
  t.科目読込み();
  t.棚卸額と利益の算出();
  benchmark::DoNotOptimize(t.試算表出力(QStringLiteral("12-31-2034")).size());
}

void 決算() {
  決算データ d;
  d.月設定(最終月(帳簿の月数));
  d.科目読込み();
  d.決算データ作成();
  benchmark::DoNotOptimize(d.累計額配列.data());
}

void 帳簿作成(int 月数) {
  if (帳簿 && 帳簿の月数 == 月数) return;
  帳簿.reset();
  帳簿 = std::make_unique<testsupport::TempBooks>();
  帳簿の月数 = 月数;
  testsupport::月度設定("202501", 最終月(月数), "1231");
  勘定科目最大登録数 = 300;
  固定科目ID設定();
  const char* 組[][2] = {{"1111", "4111"}, {"5211", "2112"}, {"2112", "1112"}, {"5711", "1111"},
                         {"1121", "4112"}, {"1112", "1121"}, {"1399", "1111"}, {"5511", "1112"}};
  const auto 実行 = 束ねて実行;
  db::Transaction t(共通接続);
  QSqlQuery 品(共通接続.database()), 行(共通接続.database()), 出納(共通接続.database());
  品.prepare("INSERT INTO MT_商品 (商品ID, 品名, 仕入単価, 管理) VALUES (?, ?, ?, ?)");
  for (int i = 0; i < 商品数; ++i)
    実行(品, {QString::number(100001 + i), QStringLiteral("商品%1").arg(i), 100 + i % 900, i % 5 == 0 ? 0 : 1});
  行.prepare("INSERT INTO 仕訳帳 (仕訳番号, 科目ID, 相手科目ID, 貸借区分, 金額, 処理年月) VALUES (?, ?, ?, ?, ?, ?)");
  出納.prepare("INSERT INTO 商品出納帳 (仕訳番号, 商品ID, 数量, 貸借区分, 処理年月) VALUES (?, ?, ?, ?, ?)");
  for (int i = 0; i < 月数 * 月の仕訳数; ++i) {
    const int m = i / 月の仕訳数;
    const QString ym = QDate(2025, 1, 1).addMonths(m).toString("yyyyMM");
    const QString n = QString::number(10000000 + i);
    const auto& p = 組[i % 8];
    const int 金額 = 100 + i % 9000;
    実行(行, {n, p[0], p[1], 1, 金額, ym});
    実行(行, {n, p[1], p[0], -1, 金額, ym});
    // Sales of one piece, and now and then a purchase of five.
    if (i % 4 == 0) {
      const bool 仕入 = i % 16 == 0;
      実行(出納, {n, QString::number(100001 + (i / 4 * 7) % 商品数), 仕入 ? 5 : -1, 仕入 ? 1 : -1, ym});
    }
  }
  t.commit();
  db::exec(共通接続, "ANALYZE");
}

void BM_一月の索引走査(benchmark::State& state) {
  帳簿作成(int(state.range(0)));
  for (auto _ : state) 一月の索引走査();
}

void BM_試算表(benchmark::State& state) {
  帳簿作成(int(state.range(0)));
  床と比べる(state, 最短(一月の索引走査, 20), 試算表);
  目標倍率を記す(state, 2);
}

void BM_決算データ作成(benchmark::State& state) {
  帳簿作成(int(state.range(0)));
  床と比べる(state, 最短(一月の索引走査, 20), 決算);
}

// The month's stock value and the year's opening inventory alone.
void BM_在庫額二つ(benchmark::State& state) {
  帳簿作成(int(state.range(0)));
  const QString 月 = 最終月(帳簿の月数);
  for (auto _ : state) {
    benchmark::DoNotOptimize(FUN在庫集計額(月));
    benchmark::DoNotOptimize(FUN期首棚卸額(月));
  }
}

}  // namespace

int main(int argc, char** argv) {
  // The one-year book's benches first, so that each book is built once.
  for (const int 月数 : {12, 120}) {
    benchmark::RegisterBenchmark("BM_一月の索引走査", BM_一月の索引走査)->Arg(月数)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("BM_試算表", BM_試算表)->Arg(月数)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("BM_決算データ作成", BM_決算データ作成)->Arg(月数)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("BM_在庫額二つ", BM_在庫額二つ)->Arg(月数)->Unit(benchmark::kMillisecond);
  }
  return ベンチ実行(argc, argv, [] {}, [] { 帳簿.reset(); });
}
