// The trial balance of a month and the statements' refresh on a book of
// 1,000,000 journal lines over ten years (120 month areas, calendar fiscal
// years), quoted against a bare indexed scan of one month's lines.
#include <benchmark/benchmark.h>

#include <QSqlError>
#include <QSqlQuery>
#include <memory>

#include "bench/bench_main.h"
#include "books/fixed_accounts.h"
#include "common/globals.h"
#include "platform/db.h"
#include "reports/statements.h"
#include "reports/trial_balance.h"
#include "tests/support/fixture.h"

namespace {

constexpr int 仕訳数 = 500000;  // two lines each
const QString 月 = QStringLiteral("203412");
std::unique_ptr<testsupport::TempBooks> 帳簿;

void 準備() {
  if (帳簿) return;
  帳簿 = std::make_unique<testsupport::TempBooks>();
  testsupport::月度設定("202501", "203412", "1231");
  勘定科目最大登録数 = 300;
  固定科目ID設定();
  const char* 組[][2] = {{"1111", "4111"}, {"5211", "2112"}, {"2112", "1112"}, {"5711", "1111"},
                         {"1121", "4112"}, {"1112", "1121"}, {"1399", "1111"}, {"5511", "1112"}};
  db::Transaction t(共通接続);
  QSqlQuery 行(共通接続.database());
  行.prepare("INSERT INTO 仕訳帳 (仕訳番号, 科目ID, 相手科目ID, 貸借区分, 金額, 処理年月) VALUES (?, ?, ?, ?, ?, ?)");
  auto 実行 = [&](const QVariantList& v) {
    for (int i = 0; i < v.size(); ++i) 行.bindValue(i, v[i]);
    if (!行.exec()) throw std::runtime_error(行.lastError().text().toStdString());
  };
  for (int i = 0; i < 仕訳数; ++i) {
    const int m = i * 120 / 仕訳数;
    const QString ym = QString("%1%2").arg(2025 + m / 12).arg(m % 12 + 1, 2, 10, QChar('0'));
    const QString n = QString::number(10000000 + i);
    const auto& p = 組[i % 8];
    const int 金額 = 100 + i % 9000;
    実行({n, p[0], p[1], 1, 金額, ym});
    実行({n, p[1], p[0], -1, 金額, ym});
  }
  t.commit();
  db::exec(共通接続, "ANALYZE");
}

void BM_一月の索引走査(benchmark::State& state) {
  準備();
  for (auto _ : state) {
    benchmark::DoNotOptimize(
        db::scalar(共通接続, "SELECT SUM(金額 * 貸借区分) FROM 仕訳帳 WHERE 処理年月 = ?", {月}).toDouble());
  }
}
BENCHMARK(BM_一月の索引走査)->Unit(benchmark::kMillisecond);

void BM_試算表(benchmark::State& state) {
  準備();
  for (auto _ : state) {
    試算表データ t;
    t.月設定(月);
    t.科目読込み();
    t.棚卸額と利益の算出();
    benchmark::DoNotOptimize(t.試算表出力(QStringLiteral("12-31-2034")).size());
  }
}
BENCHMARK(BM_試算表)->Unit(benchmark::kMillisecond);

void BM_決算データ作成(benchmark::State& state) {
  準備();
  決算データ d;
  d.月設定(月);
  d.科目読込み();
  for (auto _ : state) {
    d.決算データ作成();
    benchmark::DoNotOptimize(d.累計額配列.data());
  }
}
BENCHMARK(BM_決算データ作成)->Unit(benchmark::kMillisecond);

}  // namespace

TRELMONT_BENCH_MAIN()
