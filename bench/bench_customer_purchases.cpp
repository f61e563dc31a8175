// The customer purchase inquiries on a book of 20,000 customers:
// - the purchase totals of twelve months over 1,000,000 goods lines against
//   a bare read of those lines from their month index (aim: under 300 ms,
//   at most 2 times the read);
// - the purchase records of all customers, 200,000 records, from the key to
//   the screen's first rows (the totals and the rows it shows, read from the
//   records themselves) against a bare indexed scan of the records (aim:
//   100 ms, half the scan);
// - the whole listing into the row store, as printing and export still
//   build its work table, against that scan (aim: at most 4), and apart its
//   two parts, the work table and the rows.
// Each floor is measured in the same run as its figure.
#include <benchmark/benchmark.h>

#include <QDate>
#include <QElapsedTimer>
#include <QSqlQuery>
#include <memory>
#include <vector>

#include <QApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QWidget>

#include "bench/bench_main.h"
#include "bench/big_book.h"
#include "bench/screen_open.h"
#include "common/globals.h"
#include "common/ui/screen_registry.h"
#include "common/ui/wait_window.h"
#include "customers/ui/screens.h"
#include "customers/inquiry_common.h"
#include "customers/purchase_inquiries.h"
#include "tests/support/fixture.h"
#include "tests/support/responder.h"

namespace {

constexpr int 顧客数 = 20000;
constexpr int 伝票数 = 250000;  // four goods lines each
constexpr int 記録数 = 200000;
std::unique_ptr<testsupport::TempBooks> 帳簿;

void 準備() {
  帳簿 = std::make_unique<testsupport::TempBooks>();
  db::Transaction t(共通接続);
  顧客と分類作成(顧客数);
  QSqlQuery 主(共通接続.database()), 行(共通接続.database()), 記(共通接続.database());
  主.prepare("INSERT INTO 主仕訳 (仕訳番号, 日付, 処理年月) VALUES (?, ?, ?)");
  行.prepare("INSERT INTO 商品出納帳 (仕訳番号, 商品ID, 数量, 販売金額, 貸借区分, 仕客ID, 処理年月, ポイント数) "
             "VALUES (?, ?, 1, ?, ?, ?, ?, ?)");
  記.prepare("INSERT INTO 購入記録 (顧客ID, 分類1ID, 分類2ID, 品名, 購入年月日, 入出庫数, 購入価格, 税込価格) "
             "VALUES (?, ?, '0001', ?, ?, 1, ?, ?)");
  const auto 実行 = 束ねて実行;
  const QDate 初日(2025, 1, 1);
  for (int i = 0; i < 伝票数; ++i) {
    const QDate 日 = 初日.addDays(i * 365 / 伝票数);
    const QString 番号 = QString::number(10000000 + i), 月 = 日.toString("yyyyMM");
    実行(主, {番号, 日.toString("yyyy/MM/dd") + " 10:00:00", 月});
    const QString 客ID = QString::number(100001 + (i * 7) % 顧客数);
    for (int k = 0; k < 4; ++k)
      実行(行, {番号, QString::number(k + 1), 100 + (i + k) % 9000, i % 20 == 0 ? 1 : -1, 客ID, 月,
               QString::number(k)});
  }
  for (int i = 0; i < 記録数; ++i)
    実行(記, {QString::number(100001 + (i * 13) % 顧客数), i % 2 ? "0001" : "0002", 商品の名(i).名,
             QStringLiteral("20%1/%2/15").arg(10 + i % 15).arg(1 + i % 12, 2, 10, QChar(u'0')),
             QString::number(1000 + i), QString::number(1100 + i)});
  t.commit();
  db::exec(共通接続, "ANALYZE");
  帳簿の控え();
}

void 集計() {
  問合せ::集計条件 c;
  c.開始日 = "2025/01/01";
  c.終了日 = "2025/12/31";
  問合せ::お買上集計(c);
  // What the grid then reads.
  db::Query q(共通接続, "SELECT 顧客ID, 氏名, お買上累計, ポイント数, 住所, 顧客かな名, 客層, 電話番号, 訪問順 "
                        "FROM TEMP_抽出済みデータ ORDER BY ID2");
  qint64 n = 0;
  while (q.next()) n += q.text(1).size();
  benchmark::DoNotOptimize(n);
}

// The twelve months' goods lines, each column the totals sum read once,
// in one statement from the month index: the least the totals must read.
void 明細走査() {
  benchmark::DoNotOptimize(db::scalar(共通接続,
                                      "SELECT count(仕客ID) + total(販売金額) + total(貸借区分) + count(ポイント数) "
                                      "FROM 商品出納帳 WHERE 処理年月 >= '202501' AND 処理年月 <= '202512'"));
}

void 記録一覧() {
  問合せ::購入記録抽出(QStringLiteral("全顧客"), {});
  benchmark::DoNotOptimize(問合せ::購入一覧作成({}).行.size());
}

void 記録走査() {
  db::Query q(共通接続, "SELECT 顧客ID, 分類1ID, 分類2ID, 品名, 購入年月日, 入出庫数, 購入価格, 税込価格, 商品メモ "
                        "FROM 購入記録 INDEXED BY IDX_購入記録_顧客ID WHERE 顧客ID >= ''");
  qint64 n = 0;
  while (q.next()) n += q.text(3).size() + q.text(4).size() + q.text(6).size();
  benchmark::DoNotOptimize(n);
}

void BM_お買上集計(benchmark::State& state) {
  床と比べる(state, 最短(明細走査, 3), 集計);
  目標倍率を記す(state, 2);
  目標時間を記す(state, 300);
}
BENCHMARK(BM_お買上集計)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);

void BM_商品明細走査(benchmark::State& state) {
  for (auto _ : state) 明細走査();
}
BENCHMARK(BM_商品明細走査)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);

void BM_購入記録一覧(benchmark::State& state) {
  床と比べる(state, 最短(記録走査, 3), 記録一覧);
  目標倍率を記す(state, 4);
}
BENCHMARK(BM_購入記録一覧)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);

// Where the listing's time goes: the work table, then the rows.
void BM_購入記録一覧_抽出(benchmark::State& state) {
  for (auto _ : state) 問合せ::購入記録抽出(QStringLiteral("全顧客"), {});
}
BENCHMARK(BM_購入記録一覧_抽出)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);

void BM_購入記録一覧_行(benchmark::State& state) {
  問合せ::購入記録抽出(QStringLiteral("全顧客"), {});
  for (auto _ : state) benchmark::DoNotOptimize(問合せ::購入一覧作成({}).行.size());
}
BENCHMARK(BM_購入記録一覧_行)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);

// The listing's query alone, every row and column read and no work table
// built: the join in the order the work table is filled, or with 並べる
// false the join alone.
void 記録問合せ走査(bool 並べる) {
  benchmark::DoNotOptimize(顧客一覧の結合走査(
      QStringLiteral("K.顧客ID, K.顧客かな名, K.氏名, K.新住所, K.地区ID, K.客層, H.分類1ID, B1.分類1名, H.分類2ID, B2.分類2名, "
                     "H.購入年月日, H.品名, H.購入価格, H.税込価格, H.入出庫数, H.商品メモ, H.備考, K.訪問順"),
      QStringLiteral("購入記録"), 並べる ? 問合せ::抽出並び句("H") : QString()));
}

// The listing against its scan, taken in turn round by round so that load
// from elsewhere falls on both alike; its parts and its query beside them.
void BM_購入記録一覧_交互(benchmark::State& state) {
  std::vector<double> t;
  for (auto _ : state)
    t = 交互最短({記録走査, 記録一覧, [] { 問合せ::購入記録抽出(QStringLiteral("全顧客"), {}); },
                  [] { benchmark::DoNotOptimize(問合せ::購入一覧作成({}).行.size()); }, [] { 記録問合せ走査(true); },
                  [] { 記録問合せ走査(false); }},
                 5);
  交互の比を記す(state, t, 4, {"work_table", "rows", "query", "join_unsorted"});
}
BENCHMARK(BM_購入記録一覧_交互)->Unit(benchmark::kMillisecond)->Iterations(1);

// What the screen does from the key to its first rows: the totals, then
// the rows the list area shows and a little beyond, from the records
// themselves; the rest is read as the list scrolls.
void 記録初頁() {
  問合せ::保有一覧 一覧;
  const auto 読み = 問合せ::購入頁読み作成(問合せ::購入記録文(QStringLiteral("全顧客"), {}), {});
  読み->読む(一覧, 260);
  benchmark::DoNotOptimize(一覧.行.size() + size_t(読み->合計().件数));
}

// The least the totals read: each customer's records counted from the
// customer index.
void 記録数え() {
  benchmark::DoNotOptimize(db::scalar(共通接続, "SELECT COUNT(*) FROM MT_顧客台帳 AS K LEFT JOIN 購入記録 AS R ON "
                                                "R.顧客ID = K.顧客ID WHERE K.顧客ID <> '100000'"));
}

// The first page against the record scan, aim 100 ms and half the scan,
// and beside it the bare count, taken in turn round by round.
void BM_購入記録一覧_初頁(benchmark::State& state) {
  std::vector<double> t;
  for (auto _ : state) t = 交互最短({記録走査, 記録初頁, 記録数え}, 7);
  交互の比を記す(state, t, 0.5, {"count"});
  目標時間を記す(state, 100);
}
BENCHMARK(BM_購入記録一覧_初頁)->Unit(benchmark::kMillisecond)->Iterations(1);

// The screen as the menu opens it, from the wait window to its too-many
// box: the wait window shown, the screen made and shown, its totals and
// first rows read, painted, the box answered, the wait window hidden;
// beside the record scan. The run's first open apart as first_ms. Aim:
// 100 ms.
void BM_画面_メニューから(benchmark::State& state) {
  static const bool 登録済み = [] {
    顧客画面登録();
    return true;
  }();
  (void)登録済み;
  testsupport::MsgResponder 答え;
  QWidget 主;
  主.resize(1000, 700);
  主.show();
  int 箱 = 0;
  const auto 開く = [&] {
    メニューのように開く("顧客_購入記録調べ", &主, [&](QWidget*) { 箱 = int(答え.記録().size()); });
  };
  QElapsedTimer 計;
  計.start();
  開く();
  state.counters["first_ms"] = double(計.nsecsElapsed()) / 1e6;
  std::vector<double> t;
  for (auto _ : state) t = 交互最短({記録走査, 開く}, 7);
  state.counters["boxes"] = 箱;
  state.counters["time_ms"] = t[1] / 1e6;
  床を記す(state, t[1], t[0]);
  目標時間を記す(state, 100);
}
BENCHMARK(BM_画面_メニューから)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_購入記録走査(benchmark::State& state) {
  for (auto _ : state) 記録走査();
}
BENCHMARK(BM_購入記録走査)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) {
  return ベンチ実行<QApplication>(argc, argv, 準備, [] { 帳簿.reset(); });
}
