// The activity list of every customer filtered by a word over 50,000
// records with 150,000 parts rows (5,000 customers), against a bare indexed
// scan of the records in the same run. The aim: at most 3 times the bare
// scan.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSqlQuery>
#include <memory>

#include "bench/bench_main.h"
#include "bench/big_book.h"
#include "common/globals.h"
#include "customers/activities.h"
#include "platform/db.h"
#include "tests/support/fixture.h"

namespace {

// Fills one temporary book, then times the word-filtered list of all customers against a plain
// read of the same table, both through 共通接続. Preparation has to run before either benchmark,
// because the queries expect its rows, and 帳簿 holds the book until the closing step resets it.
constexpr int 記録数 = 50000;
constexpr int 顧客数 = 5000;
std::unique_ptr<testsupport::TempBooks> 帳簿;

void 準備() {
  帳簿 = std::make_unique<testsupport::TempBooks>();
  db::Transaction t(共通接続);
  QSqlQuery 客(共通接続.database()), 記(共通接続.database()), 部(共通接続.database());
  客.prepare("INSERT INTO MT_顧客台帳 (顧客ID, 顧客かな名, 氏名, 担当ID) VALUES (?, 'ｺｷｬｸ', ?, '1')");
  記.prepare(
      "INSERT INTO 活動情報 (登録番号, 顧客ID, 仕訳番号, 日付, 区分, 品種, 品名, メーカー名, 作業内容, 色, 金額, "
      "担当者, 処理年月) VALUES (?, ?, ' ', ?, ?, '家電', ?, 'メーカー', ?, '白', '1000', '担当', '202604')");
  部.prepare("INSERT INTO 活動使用部品等 (登録番号, 仕訳番号, 使用部品技術料等, 価格, 商品ID, 数量) VALUES (?, ' ', ?, 100, ' ', 1)");
  const QStringList 区分{"修理", "訪問", "定期点検", "集金", "納品"};
  const QStringList 作業{"修理 部品交換", "点検のみ", "設置 配線", "定期修理 清掃", "説明"};
  for (int c = 0; c < 顧客数; ++c) 束ねて実行(客, {QString::number(100001 + c), "顧客" + QString::number(c)});
  // Customers take the records in rotation, ten each: records 0 and 5000 both go to 100001. As
  // 5000 is a multiple of 5, all records of one customer share one class and one work text.
  for (int i = 0; i < 記録数; ++i) {
    const QString 番号 = QString::number(10000001 + i);
    束ねて実行(記, {番号, QString::number(100001 + i % 顧客数), QString("2026/04/%1").arg(1 + i % 28, 2, 10, QChar('0')),
                区分[i % 5], "品名" + QString::number(i % 300), 作業[i % 5]});
    for (int p = 0; p < 3; ++p) 束ねて実行(部, {番号, "部品" + QString::number((i + p) % 100)});
  }
  t.commit();
  // Run once the rows are in, so that SQLite plans with statistics of the filled tables.
  db::exec(共通接続, "ANALYZE");
}

活動一覧条件 語句条件() {
  活動一覧条件 c;
  c.個別 = false;
  c.項目 = "作業内容";
  c.語句 = true;
  // Two of the five work texts contain this word, 修理 部品交換 and 定期修理 清掃: 20,000 of the 50,000
  // records.
  c.語句文字 = "修理";
  return c;
}

void 一覧(const 活動一覧条件& c) {
  QVariantList a;
  // Fills a with the values bound to the statement, so it must come before the query is built.
  const QString sql = 活動一覧SQL作成(c, a);
  db::Query q(共通接続, sql, a);
  qint64 n = 0;
  while (q.next()) n += q.text(6).size();
  benchmark::DoNotOptimize(n);
}

void 素の走査() {
  // The customer numbers start at 100001 and compare as text above '0', so the condition drops
  // none of the prepared records.
  db::Query q(共通接続, "SELECT 日付, 区分, 作業内容, 品名, 仕訳番号, 登録番号 FROM 活動情報 WHERE 顧客ID > '0'");
  qint64 n = 0;
  while (q.next()) n += q.text(5).size();
  benchmark::DoNotOptimize(n);
}

void BM_全顧客語句一覧(benchmark::State& state) {
  床と比べる(state, 最短(素の走査), [] { 一覧(語句条件()); });
  目標倍率を記す(state, 3);
}
BENCHMARK(BM_全顧客語句一覧)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);

void BM_活動情報走査(benchmark::State& state) {
  for (auto _ : state) 素の走査();
}
BENCHMARK(BM_活動情報走査)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) {
  return ベンチ実行(argc, argv, 準備, [] { 帳簿.reset(); });
}
