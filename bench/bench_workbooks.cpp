// The monthly sales list's workbooks for one month of a book of 1,000,000
// journal lines (500,000 journals over twelve months, a quarter of them with
// goods going out): the sales line list and the staff and department daily
// tables, each reading the month's sales lines and their costs; the line
// list beside its floor measured in the same run.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <memory>

#include "bench/big_book.h"
#include "common/globals.h"
#include "platform/excel.h"
#include "reports/sales_workbooks.h"
#include "tests/support/fixture.h"
#include "bench_main.h"

namespace {

constexpr int 仕訳数 = 500000;
constexpr int 商品数 = 2000;
const QString 月 = QStringLiteral("202510");
std::unique_ptr<testsupport::TempBooks> 帳簿;
std::unique_ptr<QTemporaryDir> 出力先;

void 準備() {
  帳簿 = std::make_unique<testsupport::TempBooks>();
  大きな帳簿作成(仕訳数);
  db::Transaction t(共通接続);
  QSqlQuery 品(共通接続.database()), 出(共通接続.database());
  品.prepare("INSERT INTO MT_商品 (商品ID, 品名, 仕入単価, 管理, 分類1ID) VALUES (?, '品', ?, 1, '0001')");
  出.prepare(
      "INSERT INTO 商品出納帳 (仕訳番号, 商品ID, 数量, 販売金額, 貸借区分, 仕客ID, 処理年月) "
      "SELECT 仕訳番号, ?, -1, 1000, -1, '100000', 処理年月 FROM 主仕訳 WHERE 仕訳番号 = ?");
  const auto 実行 = 束ねて実行;
  for (int p = 0; p < 商品数; ++p) 実行(品, {QString::number(100000 + p), 50 + p % 500});
  for (int i = 0; i < 仕訳数; i += 4) 実行(出, {QString::number(100000 + i % 商品数), QString::number(10000000 + i)});
  db::exec(共通接続, "UPDATE 仕訳帳 SET 担当者 = 1 + (rowid % 3), 部門1 = CASE WHEN rowid % 7 = 0 THEN 9999 ELSE 1 + rowid % 3 END");
  db::exec(共通接続, "INSERT INTO 担当者 VALUES (2, '担当者2', 2, '1'), (3, '担当者3', 3, NULL)");
  t.commit();
  db::exec(共通接続, "ANALYZE");
  出力先 = std::make_unique<QTemporaryDir>();
}

// The floor of the line list: a workbook of as many rows of the same six
// cells (a day, a memo, four amounts) written through the same writer,
// with nothing read from the book.
int 同じ大きさの行数() {
  return db::scalar(共通接続,
                    "SELECT count(*) FROM 主仕訳 h JOIN 仕訳帳 l ON l.仕訳番号 = h.仕訳番号 "
                    "WHERE h.処理年月 = ? AND l.科目ID >= '41' AND l.科目ID < '42'",
                    {月})
      .toInt();
}

bool 同じ大きさのブック書込み(int 行数) {
  static const QStringList 日 = [] {
    QStringList l;
    for (int d = 1; d <= 31; ++d) l << QStringLiteral("2025/10/%1").arg(d, 2, 10, QChar('0'));
    return l;
  }();
  excel::ブック b(出力先->path() + "/同じ大きさ.xls");
  excel::シート& s = b.シート追加("同じ大きさ");
  for (int i = 0; i < 行数; ++i) {
    const double 金額 = 100 + i % 9000, 原価 = (i % 7) * 37;
    s.文字列(3 + i, 2, 日[i * 31 / 行数]);
    s.文字列(3 + i, 3, QStringLiteral("現金売上"));
    s.数値(3 + i, 4, 金額);
    s.数値(3 + i, 5, 原価);
    s.数値(3 + i, 6, 金額 - 原価);
    s.数値(3 + i, 7, 1 - 原価 / 金額);
  }
  return b.保存().成功();
}

void BM_形態別売上一覧表(benchmark::State& state) {
  const int 行数 = 同じ大きさの行数();
  床と比べる(state, 最短([&] { 同じ大きさのブック書込み(行数); }, 3), [&] {
    if (EXCEL_形態別売上一覧表_書込み(月, 出力先->path() + "/") != 書込み結果::書込み済み) state.SkipWithError("failed");
  });
}
BENCHMARK(BM_形態別売上一覧表)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);

void BM_同じ大きさのブック書込み(benchmark::State& state) {
  const int 行数 = 同じ大きさの行数();
  for (auto _ : state)
    if (!同じ大きさのブック書込み(行数)) state.SkipWithError("failed");
  state.counters["rows"] = 行数;
}
BENCHMARK(BM_同じ大きさのブック書込み)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);

void BM_担当別売上日計表(benchmark::State& state) {
  for (auto _ : state)
    if (EXCEL_担当別売上日計表_書込み(月, 出力先->path() + "/") != 書込み結果::書込み済み) state.SkipWithError("failed");
}
BENCHMARK(BM_担当別売上日計表)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);

void BM_部門別売上日計表(benchmark::State& state) {
  for (auto _ : state)
    if (EXCEL_部門別売上日計表_書込み(月, 出力先->path() + "/") != 書込み結果::書込み済み) state.SkipWithError("failed");
}
BENCHMARK(BM_部門別売上日計表)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) {
  return ベンチ実行(argc, argv, 準備, [] { 出力先.reset(); 帳簿.reset(); });
}
