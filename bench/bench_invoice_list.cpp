// The "自動" receivable balance list of the invoice run for 2,000 customers
// on a book of 1,000,000 journal lines (500,000 journals, two in five on a
// customer's account: credit sales and receipts), quoted against bare
// indexed scans of the receivable lines: those of the working month, and
// all of them through its last journal date. The book is written through the
// triggers, so the lists read the customer and day totals as postings leave
// them; a list through one day ("自由") is measured beside it. Each list
// carries both scans, measured in the same run: the month's as its floor.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QHash>
#include <QSqlError>
#include <QSqlQuery>
#include <memory>

#include "bench/bench_main.h"
#include "bench/big_book.h"
#include "common/eras.h"
#include "common/globals.h"
#include "common/settings.h"
#include "print_forms/invoice_balance_list.h"
#include "tests/support/fixture.h"

namespace {

constexpr int 仕訳数 = 500000;  // two lines each
constexpr int 顧客数 = 2000;
const QString 月 = QStringLiteral("202604");
std::unique_ptr<testsupport::TempBooks> 帳簿;

void 準備() {
  帳簿 = std::make_unique<testsupport::TempBooks>();
  年号表読込み();
  大きな帳簿作成(0);  // the twelve month areas
  最新処理年月 = 月;
  現在処理年月 = 月;
  売掛金科目ID = "1121";
  消費税科目ID = "2115";
  掛売上科目ID = "4112";
  設定値書込み("請求書締め日", "25");
  const auto 実行 = 束ねて実行;
  db::Transaction t(共通接続);
  QSqlQuery 客(共通接続.database()), 主(共通接続.database()), 行(共通接続.database()), 売(共通接続.database());
  客.prepare("INSERT INTO MT_顧客台帳 (顧客ID, 氏名, 締日, 新住所, 訪問順) VALUES (?, ?, ?, '住所', ?)");
  主.prepare("INSERT INTO 主仕訳 (仕訳番号, 日付, 摘要文, 伝票番号, 処理年月) VALUES (?, ?, ?, ?, ?)");
  行.prepare(
      "INSERT INTO 仕訳帳 (仕訳番号, 科目ID, 相手科目ID, 貸借区分, 金額, 担当者, 部門1, 原価, 処理年月, 税対応科目ID) "
      "VALUES (?, ?, ?, ?, ?, 1, 1, 0, ?, ' ')");
  売.prepare("INSERT INTO 売掛元帳 (仕訳番号, 顧客ID, 摘要文, 処理年月) VALUES (?, ?, ?, ?)");
  const char* 締日[] = {"00", "05", "10", "15", "20", "25", "31", nullptr};
  for (int c = 0; c < 顧客数; ++c) {
    const char* d = 締日[c % 8];
    実行(客, {QString::number(110000 + c), "顧客" + QString::number(c), d ? QVariant(d) : QVariant(QMetaType(QMetaType::QString)),
             顧客数 - c});
  }
  const QDate 初日(2025, 5, 1);
  for (int i = 0; i < 仕訳数; ++i) {
    const QDate 日 = 初日.addDays(i * 365 / 仕訳数);
    const QString 番号 = QString::number(10000000 + i), 日付 = 日.toString("yyyy/MM/dd"), 月 = 日.toString("yyyyMM");
    const int 金額 = 100 + i % 9000;
    const QString 客ID = QString::number(110000 + (i / 5) % 顧客数);
    switch (i % 5) {
      case 0:  // a credit sale
        実行(主, {番号, 日付 + " 10:00:00", "掛売上", QString::number(i), 月});
        実行(行, {番号, "1121", "4112", 1, 金額, 月});
        実行(行, {番号, "4112", "1121", -1, 金額, 月});
        実行(売, {番号, 客ID, "掛売上", 月});
        break;
      case 1:  // a receipt of less than was sold
        実行(主, {番号, 日付 + " 11:00:00", "入金", QString::number(i), 月});
        実行(行, {番号, "1111", "1121", 1, 金額 / 2, 月});
        実行(行, {番号, "1121", "1111", -1, 金額 / 2, 月});
        実行(売, {番号, 客ID, "入金", 月});
        break;
      default:
        実行(主, {番号, 日付 + " 12:00:00", "現金売上", QString::number(i), 月});
        実行(行, {番号, "1111", "4111", 1, 金額, 月});
        実行(行, {番号, "4111", "1111", -1, 金額, 月});
    }
  }
  t.commit();
  db::exec(共通接続, "ANALYZE");
}

void 当月の売掛行() {
  benchmark::DoNotOptimize(
      db::scalar(共通接続, "SELECT SUM(金額 * 貸借区分) FROM 仕訳帳 WHERE 科目ID = ? AND 処理年月 = ?", {売掛金科目ID, 月})
          .toDouble());
}

void 全期間の売掛行() {
  benchmark::DoNotOptimize(
      db::scalar(共通接続, "SELECT SUM(金額 * 貸借区分) FROM 仕訳帳 WHERE 科目ID = ? AND 処理年月 <= ?", {売掛金科目ID, 月})
          .toDouble());
}

void BM_売掛行の索引走査_当月(benchmark::State& state) {
  for (auto _ : state) 当月の売掛行();
}
BENCHMARK(BM_売掛行の索引走査_当月)->Unit(benchmark::kMillisecond);

void BM_売掛行の索引走査_全期間(benchmark::State& state) {
  for (auto _ : state) 全期間の売掛行();
}
BENCHMARK(BM_売掛行の索引走査_全期間)->Unit(benchmark::kMillisecond);

// A list beside the month's scan and, as "whole", the scan through the month.
template <typename F>
void 両方の床と比べる(benchmark::State& state, F&& f) {
  const double 全期間 = 最短(全期間の売掛行);
  別の床を記す(state, "whole", 床と比べる(state, 最短(当月の売掛行), std::forward<F>(f)), 全期間);
}

void BM_自動締め残高一覧(benchmark::State& state) {
  両方の床と比べる(state, [&] {
    const 売掛残一覧::一覧 l = 売掛残一覧::自動(月);
    if (l.行.size() < 顧客数 / 2) state.SkipWithError("too few customers listed");
    benchmark::DoNotOptimize(l.合計);
  });
}
BENCHMARK(BM_自動締め残高一覧)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);

void BM_自由締め残高一覧(benchmark::State& state) {
  両方の床と比べる(state, [&] {
    const 売掛残一覧::一覧 l = 売掛残一覧::自由(10, "2026/04");
    if (l.行.size() < 顧客数 / 2) state.SkipWithError("too few customers listed");
    benchmark::DoNotOptimize(l.合計);
  });
}
BENCHMARK(BM_自由締め残高一覧)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) {
  return ベンチ実行(argc, argv, 準備, [] { 帳簿.reset(); });
}
