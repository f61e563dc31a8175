// Posting a 30-line credit sale on a book of 100,000 journals, a correction
// of it, and one bare committed transaction on the same book for scale.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <memory>

#include "big_book.h"
#include "books/fixed_accounts.h"
#include "books/posting.h"
#include "common/eras.h"
#include "common/globals.h"
#include "tests/support/fixture.h"
#include "bench_main.h"

namespace {

constexpr int 仕訳数 = 100000;
std::unique_ptr<testsupport::TempBooks> 帳簿;

void 準備() {
  帳簿 = std::make_unique<testsupport::TempBooks>();
  大きな帳簿作成(仕訳数);
  db::Transaction t(共通接続);
  db::exec(共通接続, "INSERT INTO MT_顧客台帳 (顧客ID, 顧客かな名, 氏名) VALUES ('100001', 'ﾍﾞﾝﾁ', 'ベンチ')");
  for (int i = 0; i < 30; ++i)
    db::exec(共通接続, "INSERT INTO MT_商品 (商品ID, 品名, 分類1ID, 分類2ID, 記録要不要, ポイント値) VALUES (?, ?, '0001', '0001', 0, '1')",
             {QStringLiteral("B%1").arg(i, 2, 10, QChar('0')), QStringLiteral("品%1").arg(i)});
  db::exec(共通接続, "CREATE TABLE ベンチ用 (値 INTEGER)");
  t.commit();
  年号表読込み();
  固定科目ID設定();
}

伝票記帳入力 三十行の売上() {
  伝票記帳入力 入力;
  入力.処理区分 = "売上";
  入力.月度 = "202604";
  入力.画面.年 = "2026";
  入力.画面.月 = "4";
  入力.画面.日 = "15";
  入力.画面.摘要文 = "掛売上";
  入力.相手ID = "100001";
  入力.画面.種別名[0] = "掛 売 上";
  入力.画面.金額欄[0] = "40,000";
  入力.画面.税金額欄[0] = "4,000";
  入力.画面.種別名[1] = "現金売上";
  入力.画面.金額欄[1] = "6,500";
  入力.画面.税金額欄[1] = "650";
  入力.支払合計額 = 46500;
  入力.原価合計 = 30000;
  for (int i = 0; i < 30; ++i) {
    入力.商品.商品ID[i] = QStringLiteral("B%1").arg(i, 2, 10, QChar('0'));
    入力.商品.数量[i] = -1;
    入力.商品.税抜額[i] = 1000 + 100 * (i % 10);
    入力.商品.税込額[i] = 入力.商品.税抜額[i] * 1.1;
    入力.商品.課税率[i] = 10;
    入力.商品.貸借区分[i] = -1;
  }
  return 入力;
}

void BM_素のトランザクション(benchmark::State& state) {
  for (auto _ : state) {
    db::Transaction t(共通接続);
    db::exec(共通接続, "INSERT INTO ベンチ用 (値) VALUES (1)");
    t.commit();
  }
}
BENCHMARK(BM_素のトランザクション)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_三十行の売上記帳(benchmark::State& state) {
  const 伝票記帳入力 入力 = 三十行の売上();
  for (auto _ : state) benchmark::DoNotOptimize(伝票記帳(入力));
}
BENCHMARK(BM_三十行の売上記帳)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_三十行の売上修正(benchmark::State& state) {
  伝票記帳入力 入力 = 三十行の売上();
  入力.入力モード = "修正入力1";
  入力.仕訳番号 = 伝票記帳(三十行の売上()).仕訳番号;
  for (auto _ : state) benchmark::DoNotOptimize(伝票記帳(入力));
}
BENCHMARK(BM_三十行の売上修正)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) {
  return ベンチ実行<QGuiApplication>(argc, argv, 準備, [] { 帳簿.reset(); });
}
