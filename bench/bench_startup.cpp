// What the start-up reads from the books before the menu opens, on a book of
// 100,000 journals over twelve month areas.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QDate>
#include <QSqlError>
#include <QSqlQuery>
#include <memory>
#include <stdexcept>

#include "books/fixed_accounts.h"
#include "common/data_folder_file.h"
#include "common/globals.h"
#include "common/month_areas.h"
#include "common/startup_loads.h"
#include "platform/printing.h"
#include "shell/startup.h"
#include "shell/startup_checks.h"
#include "tests/support/fixture.h"

namespace {

constexpr int 仕訳数 = 100000;

std::unique_ptr<testsupport::TempBooks> 帳簿;

void 実行(QSqlQuery& q, const QVariantList& 値) {
  for (int i = 0; i < 値.size(); ++i) q.bindValue(i, 値[i]);
  if (!q.exec()) throw std::runtime_error(q.lastError().text().toStdString());
}

// Twelve month areas 202505..202604 and 仕訳数 journals of two lines each,
// written in one transaction.
void 大きな帳簿() {
  帳簿 = std::make_unique<testsupport::TempBooks>();
  db::Transaction t(共通接続);
  db::exec(共通接続, "DELETE FROM 各月度の締日税率年度");
  db::exec(共通接続, "DELETE FROM 主仕訳");
  const QDate 初日(2025, 5, 1);
  for (int m = 0; m < 12; ++m)
    db::exec(共通接続, "INSERT INTO 各月度の締日税率年度 (処理年月, 処理年度, 決算月日, 締切法) VALUES (?, ?, '0331', 0)",
             {初日.addMonths(m).toString("yyyyMM"), m < 11 ? "2025" : "2026"});
  QSqlQuery 主(共通接続.database()), 行(共通接続.database());
  主.prepare("INSERT INTO 主仕訳 (仕訳番号, 日付, 摘要文, 伝票番号, 処理年月) VALUES (?, ?, ?, ?, ?)");
  行.prepare(
      "INSERT INTO 仕訳帳 (仕訳番号, 科目ID, 相手科目ID, 貸借区分, 金額, 担当者, 部門1, 原価, 処理年月, 税対応科目ID) "
      "VALUES (?, ?, ?, ?, ?, 1, 1, 0, ?, ' ')");
  実行(主, {"09999999", "2025/05/01", "繰越", " ", "202505"});
  for (int i = 0; i < 仕訳数; ++i) {
    const QDate 日 = 初日.addDays(i * 365 / 仕訳数);
    const QString 番号 = QString::number(10000000 + i), 日付 = 日.toString("yyyy/MM/dd"), 月 = 日.toString("yyyyMM");
    const int 金額 = 100 + i % 9000;
    実行(主, {番号, 日付 + " 10:00:00", "現金売上", QString::number(i), 月});
    実行(行, {番号, "1111", "4111", 1, 金額, 月});
    実行(行, {番号, "4111", "1111", -1, 金額, 月});
  }
  t.commit();
}

void BM_最終仕訳日付(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(FUN最終仕訳日付());
}
BENCHMARK(BM_最終仕訳日付)->Unit(benchmark::kMicrosecond);

void BM_固定科目ID設定(benchmark::State& state) {
  for (auto _ : state) 固定科目ID設定();
}
BENCHMARK(BM_固定科目ID設定)->Unit(benchmark::kMicrosecond);

void BM_最新処理年月(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(FUN最新処理年月());
}
BENCHMARK(BM_最新処理年月)->Unit(benchmark::kMicrosecond);

void BM_書込み可否点検(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(FUN書込み可否点検());
}
BENCHMARK(BM_書込み可否点検)->Unit(benchmark::kMicrosecond);

// Everything the start-up reads or tries on the books, in its order: fixed
// accounts, write test, era check, working month and date, limits, captions.
void BM_起動時読込み一式(benchmark::State& state) {
  for (auto _ : state) {
    固定科目ID設定();
    benchmark::DoNotOptimize(FUN書込み可否点検());
    benchmark::DoNotOptimize(FUN年号登録点検());
    最新処理年月 = FUN最新処理年月();
    benchmark::DoNotOptimize(FUN最終仕訳日付());
    benchmark::DoNotOptimize(FUN月度最終日付(最新処理年月));
    最大数読込み();
    分類名読込み();
  }
}
BENCHMARK(BM_起動時読込み一式)->Unit(benchmark::kMillisecond);

// The whole start-up sequence on that book, from no open connection to the
// checked books with the working date and the main printer.
void BM_起動時処理(benchmark::State& state) {
  path_name::書込み(帳簿->programFolder(), 帳簿->dataFolder());
  auto printers = printing::システムプリンター設定(
      std::make_shared<printing::記録プリンター一覧>(QStringList{"試験機"}, "試験機"));
  for (auto _ : state) {
    共通接続.close();
    起動時処理("初回");
  }
  printing::システムプリンター設定(printers);
}
BENCHMARK(BM_起動時処理)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  大きな帳簿();
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  帳簿.reset();
  return 0;
}
