// The journal browser opened on a book of 1,000,000 journal lines over ten
// years (500,000 two-line journals, 201701-202612: three in five sales, one
// a purchase on credit, one a payable paid) with "全部": the whole screen to
// its first page, and its engine's read of the month; then a kind picked on
// the open screen, and the engine's read of the month for each kind; each
// beside a bare indexed read of the month's lines joined to their journals
// and accounts (every row "全部" shows, more than a kind shows) in the same
// run. The aim: the screen and a pick within 100 ms, whatever the book's
// length.
//
// TRELMONT_BENCH_KEEP=<file> keeps a copy of the book, for timing the real
// program on it.
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <memory>

#include "bench/bench_main.h"
#include "bench/big_book.h"
#include "books/fixed_accounts.h"
#include "books/journal_browser.h"
#include "books/ui/journal_browser_screen.h"
#include "books/ui/screens.h"
#include "common/eras.h"
#include "common/globals.h"
#include "platform/db.h"
#include "tests/support/fixture.h"

namespace {

std::unique_ptr<testsupport::TempBooks> 帳簿;
const QString 月 = QStringLiteral("202612");

void 準備() {
  帳簿 = std::make_unique<testsupport::TempBooks>();
  大きな帳簿作成(500000, 120, QDate(2017, 1, 1));
  db::exec(共通接続,
           "UPDATE 仕訳帳 SET 科目ID = CASE CAST(仕訳番号 AS INTEGER) % 5 WHEN 0 THEN iif(貸借区分 = 1, '5211', '2112') "
           "ELSE iif(貸借区分 = 1, '2112', '1111') END, 相手科目ID = CASE CAST(仕訳番号 AS INTEGER) % 5 WHEN 0 THEN "
           "iif(貸借区分 = 1, '2112', '5211') ELSE iif(貸借区分 = 1, '1111', '2112') END "
           "WHERE CAST(仕訳番号 AS INTEGER) % 5 IN (0, 1)");
  db::exec(共通接続, "ANALYZE");
  最新処理年月 = 月;
  処理日付 = "2026/12/15";
  年号表読込み();
  固定科目ID設定();
  帳簿画面登録();
  帳簿の控え();
}

// The yardstick: the month's lines with their journals and account names,
// every column the list shows read, straight off the month index.
void 月の索引読込み() {
  qint64 n = 0;
  db::Query q(共通接続,
              "SELECT 主仕訳.日付, MT_勘定科目.科目名, 仕訳帳.貸借区分, 仕訳帳.金額, 主仕訳.摘要文, 主仕訳.伝票番号, "
              "仕訳帳.仕訳番号 FROM 主仕訳 JOIN 仕訳帳 ON 主仕訳.仕訳番号 = 仕訳帳.仕訳番号 JOIN MT_勘定科目 ON "
              "MT_勘定科目.科目ID = 仕訳帳.科目ID WHERE 主仕訳.処理年月 = ?",
              {月});
  while (q.next())
    for (int c = 0; c < 7; ++c) n += q.text(c).size();
  benchmark::DoNotOptimize(n);
}

// The engine's part of an open or a pick: the kind's views and the month's
// list.
void 一覧読込み(const QString& 種類) {
  処理に応じたクエリー作成(種類);
  double 該当 = 0;
  int32_t 仕訳数 = 0, 最終行 = 0;
  仕訳一覧 一覧;
  データ読込みSUB(該当, 仕訳数, 最終行, 月.toInt(), 月.toInt(), {}, 一覧並び::入力順, 一覧);
  if (該当 == 0) throw std::runtime_error("the month lists nothing");
  benchmark::DoNotOptimize(最終行);
}

// The menu's open: the screen built, read and shown at its last page.
void 画面を開く() {
  JournalBrowserScreen s;
  s.修正("修正");
  if (s.Lbl仕訳数->text() == "0") throw std::runtime_error("the screen lists nothing");
  QApplication::processEvents();
}

void BM_仕訳一覧_画面を開く(benchmark::State& s) {
  床と比べる(s, 最短(月の索引読込み), 画面を開く);
  目標時間を記す(s, 100);
}
void BM_仕訳一覧_一月の読込み(benchmark::State& s, const char* 種類) {
  床と比べる(s, 最短(月の索引読込み), [&] { 一覧読込み(QString::fromUtf8(種類)); });
}

// A kind picked in the open screen's list, to the month listed again.
void BM_仕訳一覧_種類の選択(benchmark::State& s, const char* 表示名) {
  JournalBrowserScreen 画面;
  画面.修正("修正");
  const int i = 画面.Combo1->findText(QString::fromUtf8(表示名));
  if (i < 0) throw std::runtime_error("no such kind");
  auto 選ぶ = [&] {
    画面.Combo1->setCurrentIndex(i);
    emit 画面.Combo1->activated(i);
    if (画面.Lbl仕訳数->text() == "0") throw std::runtime_error("the kind lists nothing");
    QApplication::processEvents();
  };
  床と比べる(s, 最短(月の索引読込み), 選ぶ);
  目標時間を記す(s, 100);
}
void BM_仕訳一覧_月の索引読込み(benchmark::State& s) {
  for (auto _ : s) 月の索引読込み();
}

}  // namespace

BENCHMARK(BM_仕訳一覧_画面を開く)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_仕訳一覧_種類の選択, 売上, "売上")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_仕訳一覧_種類の選択, 仕入, "仕入")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_仕訳一覧_一月の読込み, 全部, "全部")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_仕訳一覧_一月の読込み, 売上, "売上")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_仕訳一覧_一月の読込み, 仕入, "仕入")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_仕訳一覧_一月の読込み, 買掛支払, "買掛支払")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_仕訳一覧_月の索引読込み)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
  return ベンチ実行<QApplication>(argc, argv, 準備, [] { 帳簿.reset(); });
}
