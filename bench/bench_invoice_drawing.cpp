// One customer's invoice of a month (30 credit sales, 300 goods lines, each
// with a breakdown comment) drawn to the recording target on a book of
// 1,000,000 journal lines, other customers' receivables and goods lines
// among them; quoted against the bare indexed read of that customer's
// journal lines, goods lines and comments in the same run.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QSqlError>
#include <QSqlQuery>
#include <memory>

#include "bench/bench_main.h"
#include "bench/invoice_book.h"
#include "common/globals.h"
#include "platform/printing.h"
#include "print_forms/invoice_drawing.h"
#include "tests/support/fixture.h"

namespace {

constexpr int 仕訳数 = 500000;  // two lines each
const QString 顧客 = QStringLiteral("120000");
std::unique_ptr<testsupport::TempBooks> 帳簿;

void 準備() {
  帳簿 = std::make_unique<testsupport::TempBooks>();
  請求帳簿準備(仕訳数);
  db::Transaction t(共通接続);
  請求の行::商品作成(10);
  db::exec(共通接続, "INSERT INTO MT_顧客台帳 (顧客ID, 氏名, 締日, 新住所, 訪問順) VALUES (?, '請求 太郎', '31', '住所', 1)",
           {顧客});
  請求の行 w;
  QSqlQuery 訳(共通接続.database());
  訳.prepare("INSERT INTO 商品内訳メモ (仕訳番号, 商品ID, 税込単価, コメント, 数量, 税抜価格, 税込価格) "
             "VALUES (?, ?, 110, '内訳', 1, 100, 110)");
  w.他の客(2);
  // The customer's month: 30 sales of ten goods lines of 110 with tax, each
  // of its own product and with its own comment.
  for (int i = 0; i < 30; ++i) {
    const QString n = QString::number(20000000 + i), 日 = QStringLiteral("2026/04/%1").arg(1 + i % 28, 2, 10, QChar('0'));
    w.掛売上(n, 日, 顧客, 1000, 100);
    for (int g = 1; g <= 10; ++g) {
      const QString 品ID = QStringLiteral("P%1").arg(g);
      束ねて実行(w.品, {n, 品ID, "202604", g});
      束ねて実行(訳, {n, 品ID});
    }
  }
  t.commit();
  db::exec(共通接続, "ANALYZE");
}

請求書描画::入力 入力値() {
  請求書描画::入力 v;
  v.顧客番号 = 顧客;
  v.開始日 = QDate(2026, 4, 1);
  v.終了日 = QDate(2026, 4, 30);
  v.氏名 = "請求 太郎";
  return v;
}

// The customer's journal lines, goods lines and comments of the month, read
// through the same indexes and nothing drawn; the count of comments read.
int 顧客の行の索引読取り() {
  double s = 0;
  int n = 0;
  db::Query j(共通接続,
              "SELECT j.金額, j.貸借区分, u.仕訳番号 FROM 売掛元帳 u JOIN 主仕訳 h ON h.仕訳番号 = u.仕訳番号 "
              "JOIN 仕訳帳 j ON j.仕訳番号 = u.仕訳番号 WHERE u.顧客ID = ? AND h.日付 >= ? AND h.日付 < ?",
              {顧客, "2026/04/01", "2026/05/01"});
  QStringList 番号;
  while (j.next()) {
    s += j.number(0);
    if (!番号.contains(j.text(2))) 番号 << j.text(2);
  }
  for (const QString& x : 番号) {
    db::Query g(共通接続, "SELECT 販売金額 FROM 商品出納帳 WHERE 仕訳番号 = ?", {x});
    while (g.next()) s += g.number(0);
    db::Query c(共通接続, "SELECT コメント FROM 商品内訳メモ WHERE 仕訳番号 = ?", {x});
    while (c.next()) ++n;
  }
  benchmark::DoNotOptimize(s);
  return n;
}

double 床() {
  return 最短([] { benchmark::DoNotOptimize(顧客の行の索引読取り()); });
}

void BM_顧客の行の索引読取り(benchmark::State& state) {
  for (auto _ : state)
    if (顧客の行の索引読取り() != 300) state.SkipWithError("the comments are not all read");
}
BENCHMARK(BM_顧客の行の索引読取り)->Unit(benchmark::kMillisecond);

void BM_一顧客の請求書描画(benchmark::State& state) {
  qsizetype 記録数 = 0, 頁数 = 0;
  床と比べる(state, 床(), [&] {
    struct 先 : 請求書描画::頁先 {
      std::shared_ptr<printing::記録出力先> r = std::make_shared<printing::記録出力先>();
      printing::キャンバス c{r};
      printing::キャンバス& 面() override { return c; }
      void 次頁(int) override { c.NewPage(); }
    } p;
    請求書描画::請求書描画 d(請求書描画::対象::印刷, p, 入力値());
    const 請求書描画::結果 z = d.実行();
    if (z.残高 != 33000) state.SkipWithError("wrong closing balance");
    記録数 = p.r->一覧.size();
    頁数 = z.頁番号;
  });
  // What was drawn: the calls the target kept, and the pages.
  state.counters["calls"] = double(記録数);
  state.counters["pages"] = double(頁数);
}
BENCHMARK(BM_一顧客の請求書描画)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);

// The same run on a target that keeps nothing (捨てる先): the reads, the
// layout and the text measuring without the recording.
void BM_一顧客の請求書描画_記録なし(benchmark::State& state) {
  床と比べる(state, 床(), [] {
    struct 先 : 請求書描画::頁先 {
      printing::キャンバス c{std::make_shared<捨てる先>()};
      printing::キャンバス& 面() override { return c; }
      void 次頁(int) override { c.NewPage(); }
    } p;
    請求書描画::請求書描画 d(請求書描画::対象::印刷, p, 入力値());
    benchmark::DoNotOptimize(d.実行().頁番号);
  });
}
BENCHMARK(BM_一顧客の請求書描画_記録なし)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) {
  return ベンチ実行<QGuiApplication>(argc, argv, 準備, [] { 帳簿.reset(); });
}
