// The month table of sales by sales form over twelve months, and the
// goods-class selection of one month, on a book of 1,000,000 journal lines
// over ten years (120 month areas, calendar fiscal years); the year table
// beside its floor measured in the same run.
#include <benchmark/benchmark.h>

#include <QSqlError>
#include <QSqlQuery>
#include <memory>

#include "bench/bench_main.h"
#include "common/eras.h"
#include "common/globals.h"
#include "platform/db.h"
#include "reports/goods_class_analysis.h"
#include "reports/sales_analysis.h"
#include "tests/support/fixture.h"

namespace {

constexpr int 仕訳数 = 500000;  // two lines each
std::unique_ptr<testsupport::TempBooks> 帳簿;

void 準備() {
  // Each benchmark calls this before its timed loop, and the library may enter a benchmark several
  // times; the book is filled only on the first call.
  if (帳簿) return;
  帳簿 = std::make_unique<testsupport::TempBooks>();
  testsupport::月度設定("202501", "203412", "1231");
  年号表読込み();
  // Each pair is the debit account, then the credit account. The first three credit a 411x
  // account; the fourth has none and gets no goods movement below.
  const char* 組[][2] = {{"1111", "4111"}, {"1121", "4112"}, {"1111", "4113"}, {"5711", "1111"}};
  db::Transaction t(共通接続);
  QSqlQuery 主(共通接続.database()), 行(共通接続.database()), 出(共通接続.database());
  主.prepare("INSERT INTO 主仕訳 (仕訳番号, 日付, 摘要文, 処理年月) VALUES (?, ?, '', ?)");
  行.prepare("INSERT INTO 仕訳帳 (仕訳番号, 科目ID, 相手科目ID, 貸借区分, 金額, 原価, 処理年月) VALUES (?, ?, ?, ?, ?, ?, ?)");
  出.prepare(
      "INSERT INTO 商品出納帳 (仕訳番号, 商品ID, 数量, 販売金額, 貸借区分, 仕客ID, 摘要文, 処理年月) "
      "VALUES (?, ?, -1, ?, -1, '100000', '店頭', ?)");
  // A failed insert throws, so no benchmark goes on to measure a book with rows missing.
  auto 実行 = [](QSqlQuery& q, const QVariantList& v) {
    for (int i = 0; i < v.size(); ++i) q.bindValue(i, v[i]);
    if (!q.exec()) throw std::runtime_error(q.lastError().text().toStdString());
  };
  db::exec(共通接続, "INSERT INTO MT_分類1 (分類1ID, 分類1名) VALUES ('0001', 'カメラ'), ('0002', '小物')");
  db::exec(共通接続, "INSERT INTO 販売主力商品リスト (分類1ID) VALUES ('0001')");
  // Only A belongs to class 0001, the one on the main goods list; B's class 0002 is not on it.
  db::exec(共通接続,
           "INSERT INTO MT_商品 (商品ID, 品名, 仕入単価, 分類1ID, 管理) VALUES ('A', '品A', 10, '0001', 1), "
           "('B', '品B', 10, '0002', 1)");
  for (int i = 0; i < 仕訳数; ++i) {
    // Multiplying first keeps the fraction, and the largest product, 59,999,880, still fits an
    // int. Journals run in month order, about 4,167 to a month: i = 4166 is still month 0, i =
    // 4167 is month 1, and i = 250000 is month 60, or 203001.
    const int m = i * 120 / 仕訳数;
    const QString ym = QString("%1%2").arg(2025 + m / 12).arg(m % 12 + 1, 2, 10, QChar('0'));
    const QString n = QString::number(10000000 + i);
    const auto& p = 組[i % 4];
    const int 金額 = 100 + i % 9000;
    実行(主, {n, ym.left(4) + "/" + ym.mid(4) + "/15 10:00:00", ym});
    実行(行, {n, p[0], p[1], 1, 金額, 0, ym});
    // Only the credit line carries a cost, half the amount rounded down: 101 gives 50.
    実行(行, {n, p[1], p[0], -1, 金額, 金額 / 2, ym});
    // Odd journals left after the skip sell A and even ones B, so B has two of every three goods
    // lines.
    if (i % 4 != 3) 実行(出, {n, i % 2 ? "A" : "B", 金額, ym});
  }
  t.commit();
  db::exec(共通接続, "ANALYZE");
}

void BM_月度別表_十二か月(benchmark::State& state) {
  準備();
  QStringList ids;
  int n = -1;
  sales_analysis::売上形態取得(ids, n);
  for (auto _ : state) {
    sales_analysis::集計表 t;
    // These are the last 12 of the 120 months, holding 50,000 of the 500,000 journals. The table
    // is made anew in each pass, so no pass adds to an earlier one's figures.
    sales_analysis::月度別表作成(ids, n, "203401", "203412", t);
    benchmark::DoNotOptimize(t.行数());
  }
}
BENCHMARK(BM_月度別表_十二か月)->Unit(benchmark::kMillisecond);

// The floor of the year table: one indexed pass summing the amounts and
// costs of every sales form line of the period.
void 売上形態行の索引走査(const QStringList& ids) {
  // The account ids are joined into the text as quoted literals, while the period is bound. TOTAL
  // yields 0.0 rather than NULL when no line matches. Only one value is returned, but the second
  // TOTAL makes the pass read the costs as well.
  const QString sql = "SELECT TOTAL(金額 * 貸借区分), TOTAL(原価 * 貸借区分) FROM 仕訳帳 WHERE 科目ID IN ('" +
                      ids.join("','") + "') AND 処理年月 >= ? AND 処理年月 <= ?";
  benchmark::DoNotOptimize(db::scalar(共通接続, sql, {"202501", "203412"}).toDouble());
}

void BM_年度別表_全期間(benchmark::State& state) {
  準備();
  QStringList ids;
  int n = -1;
  sales_analysis::売上形態取得(ids, n);
  // The floor runs first, over the same ids and the same 120 months as the table, so the two
  // figures cover the same lines.
  床と比べる(state, 最短([&] { 売上形態行の索引走査(ids); }), [&] {
    sales_analysis::集計表 t;
    sales_analysis::年度別表作成(ids, n, "202501", "203412", t);
    benchmark::DoNotOptimize(t.行数());
  });
}
BENCHMARK(BM_年度別表_全期間)->Unit(benchmark::kMillisecond);

void BM_売上形態行の索引走査(benchmark::State& state) {
  準備();
  QStringList ids;
  int n = -1;
  sales_analysis::売上形態取得(ids, n);
  for (auto _ : state) 売上形態行の索引走査(ids);
}
BENCHMARK(BM_売上形態行の索引走査)->Unit(benchmark::kMillisecond);

void BM_商品別集計_一か月(benchmark::State& state) {
  準備();
  // The class sits at position 1 behind a null entry at 0, and the 1 passed with the list below
  // matches that position.
  QStringList 主力{QString(), "0001"};
  for (auto _ : state) {
    std::vector<goods_class::販売記録> r;
    // December 2034 holds 4,166 journals, 3,124 of them with goods: 1,041 of A and 2,083 of B.
    // Both the selection and the grouping are timed.
    goods_class::販売記録選択("203412", "203412", false, r);
    benchmark::DoNotOptimize(goods_class::主力商品別集計(r, 主力, 1).全体合計);
  }
}
BENCHMARK(BM_商品別集計_一か月)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  // The setup callback is empty because the benchmarks call 準備 themselves; the last one releases
  // the book.
  return ベンチ実行(argc, argv, [] {}, [] { 帳簿.reset(); });
}
