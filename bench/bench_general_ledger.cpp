// One account's month of the general ledger to its first screen page, on a
// book of 1,000,000 journal lines over ten years (500,000 two-line journals
// against cash, spread over ten counter accounts), beside the least the
// ledger reads in the same run: the account's month of lines joined to
// their journals, every column the ledger shows read.
#include <QSqlError>
#include <QSqlQuery>
#include <memory>

#include "bench/big_book.h"
#include "bench/bench_main.h"
#include "books/fixed_accounts.h"
#include "common/eras.h"
#include "common/globals.h"
#include "platform/db.h"
#include "reports/general_ledger.h"
#include "tests/support/fixture.h"

namespace {

std::unique_ptr<testsupport::TempBooks> 帳簿;
const char* 相手[] = {"4111", "4112", "5211", "5511", "5711", "5712", "5713", "5714", "5716", "6112"};

void 準備() {
  if (帳簿) return;
  帳簿 = std::make_unique<testsupport::TempBooks>();
  testsupport::月度設定("201701", "202612", "1231");
  年号表読込み();
  固定科目ID設定();
  const auto 実行 = 束ねて実行;
  db::Transaction t(共通接続);
  QSqlQuery 主(共通接続.database()), 行(共通接続.database());
  主.prepare("INSERT INTO 主仕訳 (仕訳番号, 日付, 摘要文, 伝票番号, 処理年月) VALUES (?, ?, ?, ?, ?)");
  行.prepare("INSERT INTO 仕訳帳 (仕訳番号, 科目ID, 相手科目ID, 貸借区分, 金額, 処理年月) VALUES (?, ?, ?, ?, ?, ?)");
  const int 件数 = 500000;
  const QDate 初日(2017, 1, 1);
  for (int i = 0; i < 件数; ++i) {
    const QDate 日 = 初日.addDays(qint64(i) * 3652 / 件数);
    const QString 番号 = QString::number(10000000 + i), 月 = 日.toString("yyyyMM");
    const QString 他 = QString::fromUtf8(相手[i % 10]);
    const int 金額 = 100 + i % 9000, 側 = 他.startsWith('4') || 他.startsWith('6') ? 1 : -1;
    実行(主, {番号, 日.toString("yyyy/MM/dd"), "現金売上", QString::number(i), 月});
    実行(行, {番号, "1111", 他, 側, 金額, 月});
    実行(行, {番号, 他, "1111", -側, 金額, 月});
  }
  t.commit();
  db::exec(共通接続, "ANALYZE");
}

// The yardstick: the account's lines of the month off the account's index,
// each joined to its journal, their date, counter account, side, amount,
// memo and number read; in the order they come.
void 一月の索引走査(const QString& 科目 = QStringLiteral("1111")) {
  double sum = 0;
  db::Query q(共通接続,
              "SELECT 主仕訳.日付, 仕訳帳.相手科目ID, 仕訳帳.貸借区分, 仕訳帳.金額, 主仕訳.摘要文, 仕訳帳.仕訳番号 FROM 仕訳帳 "
              "JOIN 主仕訳 ON 主仕訳.仕訳番号 = 仕訳帳.仕訳番号 WHERE 仕訳帳.科目ID = ? AND 仕訳帳.処理年月 = ?",
              {科目, "202606"});
  while (q.next())
    sum += q.number(3) + double(q.integer(2) + q.text(0).size() + q.text(1).size() + q.text(4).size() + q.text(5).size());
  benchmark::DoNotOptimize(sum);
}
void 元帳一月(const QString& 科目) {
  general_ledger::画面元帳 g;
  g.開始(科目, "202606", "202606");
  benchmark::DoNotOptimize(g.行().size());
}
void BM_元帳一月_損益科目(benchmark::State& s) {
  準備();
  床と比べる(s, 最短([] { 一月の索引走査("5714"); }), [] { 元帳一月("5714"); });
}
void BM_元帳一月_現金(benchmark::State& s) {
  準備();
  床と比べる(s, 最短([] { 一月の索引走査(); }), [] { 元帳一月("1111"); });
}
// The page's own read: the month's lines of the account joined to their
// journals and put in date order, every column read, no rows built.
void 元帳の問合せ() {
  const QVector<general_ledger::元帳明細> v = general_ledger::元帳明細読込み("1111", "202606", "202606", true, {}, -1);
  benchmark::DoNotOptimize(v.size());
}
void BM_元帳の問合せ(benchmark::State& s) {
  準備();
  床と比べる(s, 最短([] { 一月の索引走査(); }), 元帳の問合せ);
}
void BM_一月の索引走査(benchmark::State& s) {
  準備();
  for (auto _ : s) 一月の索引走査();
}

}  // namespace

BENCHMARK(BM_元帳一月_損益科目)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_元帳一月_現金)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_元帳の問合せ)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_一月の索引走査)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
  return ベンチ実行(argc, argv, [] {}, [] { 帳簿.reset(); });
}
