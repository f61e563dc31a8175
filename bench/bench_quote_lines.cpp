// The quote entry screen's goods lines on a large book: a product with its
// stock figure for each of 30 lines, on 1,000,000 goods movements of 2,000
// products over 24 months, against the bare indexed sums of the same
// products' movements in the same run.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QSqlError>
#include <QSqlQuery>
#include <memory>
#include <stdexcept>

#include "bench/big_book.h"
#include "bench/bench_main.h"
#include "common/globals.h"
#include "counter/slip_goods.h"
#include "platform/db.h"
#include "tests/support/fixture.h"

namespace {

constexpr int 商品数 = 2000;
constexpr int 出納行数 = 1000000;
const QString 見積月 = QStringLiteral("202604");
std::unique_ptr<testsupport::TempBooks> 帳簿;

QString 商品ID(int i) { return QString::number(100001 + i); }
// The 30 lines' products, spread over the master.
QString 行の商品(int 行) { return 商品ID(行 * 61 % 商品数); }

void 準備() {
  帳簿 = std::make_unique<testsupport::TempBooks>();
  const auto 実行 = 束ねて実行;
  db::Transaction t(共通接続);
  db::exec(共通接続, "INSERT INTO MT_分類1 VALUES ('0001', 'ｼｮｸﾋﾝ', '食品')");
  QSqlQuery 商品(共通接続.database()), 出納(共通接続.database());
  商品.prepare(
      "INSERT INTO MT_商品 (商品ID, 分類1ID, 品名, かな名, 仕入単価, 売り価格, 税込売価, 管理) "
      "VALUES (?, '0001', ?, 'ｼｮｳﾋﾝ', 100, 200, 220, 1)");
  for (int i = 0; i < 商品数; ++i) 実行(商品, {商品ID(i), QStringLiteral("商品%1").arg(i)});
  出納.prepare("INSERT INTO 商品出納帳 (仕訳番号, 商品ID, 数量, 処理年月) VALUES (?, ?, ?, ?)");
  for (int i = 0; i < 出納行数; ++i) {
    // 24 months from 202405; receipts and issues.
    const int m = i % 24;
    const QString 年月 = QStringLiteral("%1%2").arg(2024 + (m + 4) / 12).arg((m + 4) % 12 + 1, 2, 10, QChar(u'0'));
    実行(出納, {QString::number(10000000 + i / 3), 商品ID(i / 24 % 商品数), i % 3 == 0 ? 5.0 : -1.0, 年月});
  }
  t.commit();
  db::exec(共通接続, "ANALYZE");
}

// The same products' movements as two bare indexed sums each.
void 素の索引合計_30行() {
  double 計 = 0;
  for (int 行 = 0; 行 < 30; ++行) {
    const QString id = 行の商品(行);
    計 += db::scalar(共通接続, "SELECT SUM(数量) FROM 商品出納帳 WHERE 商品ID = ? AND 処理年月 < ?", {id, 見積月}).toDouble();
    計 += db::scalar(共通接続, "SELECT SUM(数量) FROM 商品出納帳 WHERE 商品ID = ? AND 処理年月 = ?", {id, 見積月}).toDouble();
  }
  benchmark::DoNotOptimize(計);
}

// 商品行表示's read for every line: master, class and the two stock sums.
void BM_商品行表示_30行(benchmark::State& state) {
  double 計 = 0;
  床と比べる(state, 最短一回(素の索引合計_30行, 20), [&] {
    for (int 行 = 0; 行 < 30; ++行) {
      QString id = 行の商品(行);
      商品読出し d;
      商品の型式単価残数読み出し(見積月, id, d);
      計 += d.月首数 + d.当月数;
    }
    benchmark::DoNotOptimize(計);
  });
}

void BM_素の索引合計_30行(benchmark::State& state) {
  for (auto _ : state) 素の索引合計_30行();
}

#define QUOTE_BENCH(f) BENCHMARK(f)->Unit(benchmark::kMicrosecond)->Repetitions(3)->ReportAggregatesOnly(true)
QUOTE_BENCH(BM_商品行表示_30行);
QUOTE_BENCH(BM_素の索引合計_30行);

}  // namespace

int main(int argc, char** argv) {
  return ベンチ実行(argc, argv, 準備, [] { 帳簿.reset(); });
}
