// The barcode and stock-management introduction (upgrade step 38) on an
// older book of 1,000,000 goods lines and 100,000 non-product sales lines:
// new product and goods columns filled over every row, and the conversion
// of every legacy line into a goods movement. The floor is one indexed scan
// of every goods line in the same run; the aim is 100 floors.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <chrono>
#include <memory>

#include "books/fixed_accounts.h"
#include "common/globals.h"
#include "common/settings.h"
#include "maintenance/upgrade_steps.h"
#include "maintenance/upgrade_steps_barcode_tax.h"
#include "platform/db.h"
#include "tests/support/fixture.h"
#include "bench_main.h"

namespace {

constexpr int 商品出納帳行数 = 1000000;
constexpr int 商品外売上行数 = 100000;

std::unique_ptr<testsupport::TempBooks> 帳簿;
double 床秒 = 0;

void 実行(const QString& sql) { db::exec(共通接続, sql); }

void 旧形作成() {
  db::Transaction t(共通接続);
  // An older book has no month totals yet: their triggers go with them.
  QStringList 付属;
  {
    db::Query q(共通接続, "SELECT name FROM sqlite_master WHERE type = 'trigger'");
    while (q.next()) 付属 << q.text(0);
  }
  for (const QString& n : 付属) 実行("DROP TRIGGER " + db::識別子(n));
  for (const char* tb : {"バーコードラベル設定値", "BC摘要文", "単位TBL"}) 実行(QStringLiteral("DROP TABLE %1").arg(tb));
  for (const char* c : {"税込売価", "管理", "備考2", "Bコード", "表示"}) 更新::列削除("MT_商品", c);
  実行("ALTER TABLE MT_商品 ADD COLUMN 滞留月数 INTEGER");
  実行("ALTER TABLE MT_商品 ADD COLUMN 零更新回数 INTEGER");
  更新::列削除("商品出納帳", "税込金額");
  更新::列削除("商品出納帳", "S_Bコード");
  実行("ALTER TABLE 各月度の締日税率年度 ADD COLUMN 消費税率 REAL");
  実行("DELETE FROM 各月度の締日税率年度");
  実行("INSERT INTO 各月度の締日税率年度 (処理年月, 処理年度, 決算月日, 締切法, 消費税率) "
       "WITH RECURSIVE m(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM m WHERE i < 11) "
       "SELECT printf('2024%02d', i + 1), '2024', '0331', 0, 0.05 FROM m");
  for (const char* k : {"バーコードラベル規定値", "バーコード利用有無", "バーコードラベル削除日数", "バーコードMAX", "管理商品登録時優先値"})
    db::exec(共通接続, "DELETE FROM 各種設定値 WHERE 設定項目 = ?", {QString::fromUtf8(k)});
  設定値書込み("請求書〆日印字", "無");
  実行("CREATE TABLE 自動設定用科目 (処理 TEXT(20), 科目ID_0 TEXT(5), 科目ID_1 TEXT(5), 科目ID_2 TEXT(5), 科目ID_3 TEXT(5), "
       "科目ID_4 TEXT(5), 科目ID_5 TEXT(5))");
  実行("INSERT INTO 自動設定用科目 (処理, 科目ID_0) VALUES ('仕入', '5111')");
  実行("INSERT INTO MT_商品 (商品ID, 品名, 分類1ID, 売り価格) "
       "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 5000) "
       "SELECT 100000 + i, '品' || i, printf('%04d', i % 20 + 1), 100 + i FROM n");
  実行("INSERT INTO 商品出納帳 (仕訳番号, 商品ID, 数量, 販売金額, 貸借区分, 仕客ID, 処理年月) "
       "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < " +
       QString::number(商品出納帳行数 - 1) +
       ") SELECT 10000000 + i / 2, 100001 + i % 5000, 1 + i % 3, 100 + i % 997, CASE i % 2 WHEN 0 THEN -1 ELSE 1 END, "
       "CASE i % 2 WHEN 0 THEN '100001' ELSE '200001' END, printf('2024%02d', i % 12 + 1) FROM n");
  // Legacy lines: 8,000 descriptions over 20 classes, sales and purchases.
  実行("CREATE TABLE 商品外売上 (仕訳番号 TEXT(8), 品種 TEXT(4), コメント TEXT(40), 数量 INTEGER, 貸借区分 INTEGER, "
       "仕客ID TEXT(10), 記憶 INTEGER, 処理年月 TEXT(8), 金額 INTEGER)");
  実行("INSERT INTO 商品外売上 (仕訳番号, 品種, コメント, 数量, 貸借区分, 仕客ID, 処理年月, 金額) "
       "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < " +
       QString::number(商品外売上行数 - 1) +
       ") SELECT 20000000 + i, CASE i % 7 WHEN 0 THEN '0000' ELSE printf('%04d', i % 20 + 1) END, '修理部品' || (i % 8000), "
       "1 + i % 4, 1, CASE i % 3 WHEN 0 THEN '200001' ELSE '100001' END, printf('2024%02d', i % 12 + 1), 500 + i % 3000 FROM n");
  t.commit();
}

void 準備() {
  帳簿 = std::make_unique<testsupport::TempBooks>();
  旧形作成();
  固定科目ID設定();
}

void BM_商品出納帳走査(benchmark::State& state) {
  for (auto _ : state) {
    const auto t0 = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(
        db::scalar(共通接続, "SELECT sum(数量) FROM 商品出納帳 INDEXED BY IDX_商品出納帳_商品ID").toDouble());
    床秒 = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
  }
  state.counters["lines"] = 商品出納帳行数;
}
BENCHMARK(BM_商品出納帳走査)->Unit(benchmark::kMillisecond)->Iterations(3);

// The book is older only once: one iteration, in a transaction of its own
// as the run gives every step.
void BM_バーコード導入(benchmark::State& state) {
  double 秒 = 0;
  for (auto _ : state) {
    const auto t0 = std::chrono::steady_clock::now();
    db::Transaction t(共通接続);
    更新::バーコードラベル設定値_テーブル点検();
    t.commit();
    秒 = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
  }
  state.counters["floor_ms"] = 床秒 * 1000;
  state.counters["x_floor"] = 床秒 > 0 ? 秒 / 床秒 : 0;
  state.counters["aim_x"] = 100;
  state.counters["products_made"] = db::scalar(共通接続, "SELECT count(*) FROM MT_商品 WHERE 管理 = 0").toDouble();
}
BENCHMARK(BM_バーコード導入)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv) { return ベンチ実行(argc, argv, 準備, [] { 帳簿.reset(); }); }
