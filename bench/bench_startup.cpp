// What the start-up reads from the books before the menu opens, on a
// ten-year book (1,000,000 journal lines over 120 month areas, a quarter of
// the journals with a goods line) against the same start on a starter book
// in the same run; the best runs of the two compared.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QDate>
#include <QDir>
#include <QSqlError>
#include <QSqlQuery>
#include <QFileInfo>
#include <chrono>
#include <memory>
#include <stdexcept>

#include "books/fixed_accounts.h"
#include "common/data_folder_file.h"
#include "common/globals.h"
#include "common/month_areas.h"
#include "common/startup_loads.h"
#include "platform/db.h"
#include "platform/printing.h"
#include "shell/startup.h"
#include "shell/startup_checks.h"
#include "tests/support/fixture.h"
#include "big_book.h"
#include "bench_main.h"

namespace {

constexpr int 仕訳数 = 500000;  // two lines each
constexpr int 商品数 = 2000;
constexpr int 月数 = 120;

std::unique_ptr<testsupport::TempBooks> 帳簿;
QString 立上フォルダー;  // a data folder with the starter book alone
double 立上秒 = 0;

// Month areas 201605..202604 and 仕訳数 sales over them, every fourth
// moving a product.
void 十年帳簿作成() {
  const auto 実行 = 束ねて実行;
  db::Transaction t(共通接続);
  db::exec(共通接続, "DELETE FROM 各月度の締日税率年度");
  db::exec(共通接続, "DELETE FROM 主仕訳");
  const QDate 初日(2016, 5, 1);
  for (int m = 0; m < 月数; ++m) {
    const QDate d = 初日.addMonths(m);
    db::exec(共通接続, "INSERT INTO 各月度の締日税率年度 (処理年月, 処理年度, 決算月日, 締切法) VALUES (?, ?, '0331', 0)",
             {d.toString("yyyyMM"), 三月決算の年度(d)});
  }
  QSqlQuery 主(共通接続.database()), 行(共通接続.database()), 品(共通接続.database()), 出(共通接続.database());
  主.prepare("INSERT INTO 主仕訳 (仕訳番号, 日付, 摘要文, 伝票番号, 処理年月) VALUES (?, ?, ?, ?, ?)");
  行.prepare(
      "INSERT INTO 仕訳帳 (仕訳番号, 科目ID, 相手科目ID, 貸借区分, 金額, 担当者, 部門1, 原価, 処理年月, 税対応科目ID) "
      "VALUES (?, ?, ?, ?, ?, 1, 1, 0, ?, ' ')");
  品.prepare("INSERT INTO MT_商品 (商品ID, 品名, 分類1ID, 仕入単価, 管理) VALUES (?, '品', '0001', 100, 1)");
  出.prepare("INSERT INTO 商品出納帳 (仕訳番号, 商品ID, 数量, 貸借区分, 処理年月) VALUES (?, ?, -1, -1, ?)");
  for (int p = 0; p < 商品数; ++p) 実行(品, {QStringLiteral("%1").arg(p, 6, 10, QChar('0'))});
  実行(主, {"09999999", "2016/05/01", "繰越", " ", "201605"});
  const int 日数 = int(初日.daysTo(初日.addMonths(月数)));
  for (int i = 0; i < 仕訳数; ++i) {
    const QDate 日 = 初日.addDays(qint64(i) * 日数 / 仕訳数);
    const QString 番号 = QString::number(10000000 + i), 日付 = 日.toString("yyyy/MM/dd"), 月 = 日.toString("yyyyMM");
    const int 金額 = 100 + i % 9000;
    実行(主, {番号, 日付 + " 10:00:00", "現金売上", QString::number(i), 月});
    実行(行, {番号, "1111", "4111", 1, 金額, 月});
    実行(行, {番号, "4111", "1111", -1, 金額, 月});
    if (i % 4 == 0) 実行(出, {番号, QStringLiteral("%1").arg(i % 商品数, 6, 10, QChar('0')), 月});
  }
  t.commit();
}

// The starter book copied aside before the ten-year book is written over it.
void 準備() {
  帳簿 = std::make_unique<testsupport::TempBooks>();
  立上フォルダー = 帳簿->root() + "/立上/";
  QDir().mkpath(立上フォルダー);
  db::オンライン複写(共通接続, 帳簿->bookFile(), 立上フォルダー + "財務.MDB", "quick_check");
  十年帳簿作成();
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

// A full check of the ten-year book: quick_check reads every page of the file.
void BM_全頁点検(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(db::scalar(共通接続, "PRAGMA quick_check(1)"));
  state.counters["MB"] = QFileInfo(帳簿->bookFile()).size() / 1e6;
}
BENCHMARK(BM_全頁点検)->Unit(benchmark::kMillisecond);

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

// The whole start-up sequence on the book of a data folder, from no open
// connection to the checked books with the working date and the main
// printer; the best of the runs in seconds, the row's time_ms.
double 起動(const QString& データ領域, benchmark::State& state) {
  path_name::書込み(帳簿->programFolder(), データ領域);
  auto printers = printing::システムプリンター設定(
      std::make_shared<printing::記録プリンター一覧>(QStringList{"試験機"}, "試験機"));
  double 最短秒 = -1;
  for (auto _ : state) {
    共通接続.close();
    const auto t0 = std::chrono::steady_clock::now();
    起動時処理("初回");
    const double 秒 = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    if (最短秒 < 0 || 秒 < 最短秒) 最短秒 = 秒;
  }
  printing::システムプリンター設定(printers);
  return 最短秒;
}

void BM_起動時処理_立上帳簿(benchmark::State& state) {
  立上秒 = 起動(立上フォルダー, state);
  state.counters["time_ms"] = 立上秒 * 1000;
}
BENCHMARK(BM_起動時処理_立上帳簿)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_起動時処理_十年帳簿(benchmark::State& state) {
  const double 秒 = 起動(帳簿->dataFolder(), state);
  state.counters["time_ms"] = 秒 * 1000;
  床を記す(state, 秒 * 1e9, 立上秒 * 1e9);
  目標倍率を記す(state, 1.5);
}
BENCHMARK(BM_起動時処理_十年帳簿)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

int main(int argc, char** argv) {
  return ベンチ実行<QGuiApplication>(argc, argv, 準備, [] { 帳簿.reset(); });
}
