// The quote's name box on a register of 50,000 customers: the link of a
// typed name to the first customer of that name, beside a bare lookup of one
// customer by its key in the same run, and the same name lookup without the
// name index.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <memory>

#include "bench_main.h"
#include "common/globals.h"
#include "counter/quote_records.h"
#include "platform/db.h"
#include "tests/support/fixture.h"

namespace {

constexpr int 顧客数 = 50000;
std::unique_ptr<testsupport::TempBooks> 帳簿;

// Names repeat: one in ten is shared with another customer.
QString 氏名(int i) { return QStringLiteral("顧客%1 太郎").arg(i % 45000, 5, 10, QChar(u'0')); }
QString 顧客ID(int i) { return QString::number(100001 + i); }

void 準備() {
  帳簿 = std::make_unique<testsupport::TempBooks>();
  db::Transaction t(共通接続);
  for (int i = 0; i < 顧客数; ++i)
    db::exec(共通接続,
             "INSERT INTO MT_顧客台帳 (顧客ID, 顧客かな名, 氏名, 更新ランク, 電話番号, 郵便番号, 新住所) "
             "VALUES (?, ?, ?, 0, '0123456789', '1234567', '東京都千代田区一丁目')",
             {顧客ID(i), QStringLiteral("ｺｷｬｸ%1").arg(i), 氏名(i)});
  t.commit();
}

// The floor: one customer by its primary key, through the same layer.
void 顧客ID索引検索(int i) {
  const QString 名 = 氏名(i);  // the same text work as the name lookup
  db::Query q(共通接続, "SELECT 顧客ID FROM MT_顧客台帳 WHERE 顧客ID = ?", {顧客ID(i)});
  benchmark::DoNotOptimize(q.next() ? q.text(0) : 名);
}

// The floor per lookup, over the same customers as the lookups.
double 床() {
  int i = 0;
  return 最短一回([&] {
    顧客ID索引検索(i);
    i = (i + 7919) % 顧客数;
  }, 2000);
}

void 氏名から顧客ID(benchmark::State& state) {
  int i = 0;
  床と比べる(state, 床(), [&] {
    benchmark::DoNotOptimize(FUN顧客ID(氏名(i)));
    i = (i + 7919) % 顧客数;
  });
}

void BM_氏名から顧客ID(benchmark::State& state) { 氏名から顧客ID(state); }

void BM_顧客ID索引検索(benchmark::State& state) {
  int i = 0;
  for (auto _ : state) {
    顧客ID索引検索(i);
    i = (i + 7919) % 顧客数;
  }
}

// What the name index saves: the lookup as a scan of the register.
void BM_氏名から顧客ID_索引なし(benchmark::State& state) {
  db::exec(共通接続, "DROP INDEX IDX_MT_顧客台帳_氏名");
  氏名から顧客ID(state);
  db::exec(共通接続, "CREATE INDEX IDX_MT_顧客台帳_氏名 ON MT_顧客台帳 (氏名, 顧客ID)");
}

BENCHMARK(BM_氏名から顧客ID)->Unit(benchmark::kMicrosecond)->Repetitions(3)->ReportAggregatesOnly(true);
BENCHMARK(BM_顧客ID索引検索)->Unit(benchmark::kMicrosecond)->Repetitions(3)->ReportAggregatesOnly(true);
BENCHMARK(BM_氏名から顧客ID_索引なし)->Unit(benchmark::kMicrosecond)->Iterations(200);

}  // namespace

int main(int argc, char** argv) {
  return ベンチ実行(argc, argv, 準備, [] { 帳簿.reset(); });
}
