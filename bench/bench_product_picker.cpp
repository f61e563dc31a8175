// The product picker's searches on a shop of 20,000 products with 500,000
// goods movements over twelve months: each widening step on its own, as
// the picker runs it, rows read to the end as the grid takes them; and the
// recent list shown in the picker's grid; each beside the bare read of the
// products' rows in the same run. The two full lists again on a book whose
// movements are spread over ten years, which their time must not follow.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDate>
#include <QElapsedTimer>
#include <QSqlError>
#include <QSqlQuery>
#include <QTimer>
#include <algorithm>
#include <vector>
#include <memory>
#include <stdexcept>
#include <utility>

#include "bench/big_book.h"
#include "common/globals.h"
#include "common/ui/wait_window.h"
#include "masters/product_picker.h"
#include "masters/ui/product_picker_screen.h"
#include "platform/db.h"
#include "platform/ui/grid.h"
#include "tests/support/fixture.h"
#include "bench_main.h"

namespace {

using namespace product_picker;

constexpr int 商品数 = 20000;
constexpr int 出納行数 = 500000;
const QString 選択月 = QStringLiteral("202604");
std::unique_ptr<testsupport::TempBooks> 帳簿;
int 帳簿の年数 = 0;

// The book whose movements span 年数 years up to 202604; made anew only
// when the years change.
void 用意(int 年数) {
  if (帳簿 && 帳簿の年数 == 年数) return;
  帳簿.reset();
  帳簿 = std::make_unique<testsupport::TempBooks>();
  帳簿の年数 = 年数;
  分類1見出し = QStringLiteral("品種");
  分類2見出し = QStringLiteral("メーカー");
  分類3見出し = QStringLiteral("分類３");
  const auto 実行 = 束ねて実行;
  db::Transaction t(共通接続);
  for (int c = 1; c <= 20; ++c) {
    const QString code = QStringLiteral("%1").arg(c, 4, 10, QChar(u'0'));
    for (const char* 表 : {"MT_分類1", "MT_分類2", "MT_分類3"})
      db::exec(共通接続, QStringLiteral("INSERT INTO %1 VALUES (?, ?, ?)").arg(QString::fromUtf8(表)),
               {code, QStringLiteral("ｶﾅ%1").arg(c), QStringLiteral("分類%1").arg(c)});
  }
  QSqlQuery 商品(共通接続.database()), 出納(共通接続.database());
  商品.prepare(
      "INSERT INTO MT_商品 (商品ID, 分類1ID, 分類2ID, 分類3ID, 品名, かな名, 仕入単価, 売り価格, 備考, 管理, 登録年月, "
      "Bコード) VALUES (?, ?, ?, ?, ?, ?, ?, ?, '備考', ?, '202505', ' ')");
  出納.prepare("INSERT INTO 商品出納帳 (仕訳番号, 商品ID, 数量, 処理年月) VALUES (?, ?, ?, ?)");
  for (int i = 0; i < 商品数; ++i) {
    auto code = [](int n) { return QStringLiteral("%1").arg(n % 20 + 1, 4, 10, QChar(u'0')); };
    実行(商品, {QString::number(100001 + i), code(i), code(i / 20), code(i / 400),
               商品の名(i).名, 商品の名(i).読み,
               100 + i % 900, 200 + i % 1500, i % 5 == 0 ? 0 : 1});
  }
  const int 行 = 出納行数 / 商品数;
  for (int i = 0; i < 出納行数; ++i) {
    const int p = i / 行, k = i % 行;
    // Movements spread over the months up to 202604; every third product
    // sells out.
    const int 月数 = 12 * 年数, 前 = (k * 月数 / 行 + p) % 月数;
    const QString 年月 = QDate(2026, 4, 1).addMonths(前 - 月数 + 1).toString("yyyyMM");
    const double 数 = k % 2 == 0 ? 3 : (p % 3 == 0 ? -3 : -1);
    実行(出納, {QString::number(10000000 + i), QString::number(100001 + p), 数, 年月});
  }
  t.commit();
  // the ten-year book is the one the program is timed on
  if (年数 == 10) 帳簿の控え();
}

// The rows read to the end, every column as text, as the grid takes them:
// in the order of their keys where the list has one.
int 読み切る(const 検索文& s) {
  db::Query q(共通接続, s.SQL, s.引数);
  std::vector<QByteArray> 鍵;
  int rows = 0;
  while (q.next()) {
    for (int c = 0; c < q.columnCount(); ++c) benchmark::DoNotOptimize(q.text(c));
    if (!s.順.isEmpty()) 鍵.push_back(並び鍵(q));
    ++rows;
  }
  std::stable_sort(鍵.begin(), 鍵.end());
  return rows;
}

// The floor of the two full lists: the same products and columns read as
// they stand, without the stock sums, the rounding or the order.
const 検索文 素の商品一覧{QStringLiteral("SELECT P.分類1ID, A.分類1名, P.品名, P.仕入単価, P.売り価格, NULL, P.かな名, B.分類2名, "
                                         "C.分類3名, P.備考, P.登録年月, P.商品ID, P.Bコード, P.管理 FROM MT_商品 AS P "
                                         "JOIN MT_分類1 AS A ON A.分類1ID = P.分類1ID JOIN MT_分類2 AS B ON B.分類2ID = "
                                         "P.分類2ID LEFT JOIN MT_分類3 AS C ON C.分類3ID = P.分類3ID WHERE P.管理 = 1"),
                          {},
                          {}};

// Runs f as the benchmark's body; the bare read's best time in the same run
// and the ratio to it go beside the figure. Gives the bare read's time and
// the figure's, per iteration.
template <typename F>
std::pair<double, double> 床と共に(benchmark::State& state, F f) {
  state.counters["years"] = 帳簿の年数;
  const double 床 = 最短([] { 読み切る(素の商品一覧); });
  QElapsedTimer 計;
  qint64 ns = 0;
  int rows = 0;
  for (auto _ : state) {
    計.start();
    rows = f();
    ns += 計.nsecsElapsed();
  }
  const double 図 = double(ns) / double(state.iterations());
  state.counters["rows"] = rows;
  state.counters["floor_ms"] = 床 / 1e6;
  state.counters["x_floor"] = 図 / 床;
  return {床, 図};
}

void 読む(const 検索文& s, benchmark::State& state) {
  用意(1);
  床と共に(state, [&] { return 読み切る(s); });
}

抽出条件 条件なし() { return 条件文作成({}, {}); }

// The recent list beside a second floor, the least it reads: the bare read
// of the products' rows and, for each stock-managed product, its kept
// stock sought and added up into one row (rows_and_sums_ms, both best times
// of the same run).
const 検索文 月計の素の合計{QStringLiteral("SELECT total((SELECT T.数量 FROM 商品在庫計 AS T WHERE T.商品ID = P.商品ID)) "
                                        "FROM MT_商品 AS P WHERE P.管理 = 1"),
                         {},
                         {}};
void BM_最近月_条件なし(benchmark::State& s, int 年数) {
  用意(年数);
  const 検索文 文 = 最近月検索文(条件なし(), 1, 選択月);
  const double 合計床 = 最短([] { 読み切る(月計の素の合計); });
  const auto [床, 図] = 床と共に(s, [&] { return 読み切る(文); });
  別の床を記す(s, "rows_and_sums", 図, 床 + 合計床);
}
void BM_全期間_条件なし(benchmark::State& s, int 年数) {
  用意(年数);
  const 検索文 文 = 全期間検索文(条件なし(), 1);
  床と共に(s, [&] { return 読み切る(文); });
}
// A name nobody has: the five steps of a widening search that finds nothing.
void BM_拡大1_最近月品名(benchmark::State& s) { 読む(最近月検索文(条件文作成("品名", "該当無し"), 1, 選択月), s); }
void BM_拡大2_全期間品名(benchmark::State& s) { 読む(全期間検索文(条件文作成("品名", "該当無し"), 1), s); }
void BM_拡大3_全期間かな名(benchmark::State& s) { 読む(全期間検索文(条件文作成("かな名", "該当無し"), 1), s); }
void BM_拡大4_管理外品名(benchmark::State& s) { 読む(全期間検索文(条件文作成("品名", "該当無し"), 0), s); }
void BM_拡大5_管理外かな名(benchmark::State& s) { 読む(全期間検索文(条件文作成("かな名", "該当無し"), 0), s); }
void BM_最近月_品名前方一致(benchmark::State& s) { 読む(最近月検索文(条件文作成("品名", "液晶テレビ　大型"), 1, 選択月), s); }
void BM_最近月_分類1(benchmark::State& s) { 読む(最近月検索文(条件文作成("分類1ID", "0003"), 1, 選択月), s); }
void BM_全期間_在庫数範囲(benchmark::State& s) { 読む(全期間検索文(条件文作成("数量", "10/20"), 1), s); }

void BM_素の商品一覧(benchmark::State& s) { 読む(素の商品一覧, s); }

// The recent list into the grid as the picker shows it: a fixed column and
// the list's fourteen; beside it the bare read, the list's own read
// (BM_最近月_条件なし) as list_ms, and the grid's own floor as strings_ms:
// the same rows read into plain strings kept to the next read, each put in
// the place of the last read's string there as the grid's refill puts its
// texts in cells it keeps; x_strings is the grid's time over it.
void BM_升目表示_最近月(benchmark::State& state) {
  用意(1);
  FlexGrid g;
  g.setFixedCols(1);
  g.setCols(列数 + 1);
  const 検索文 s = 最近月検索文(条件なし(), 1, 選択月);
  state.counters["list_ms"] = 最短([&] { 読み切る(s); }) / 1e6;
  std::vector<QString> 文字;
  const double 文字床 = 最短([&] {
    db::Query q(共通接続, s.SQL, s.引数);
    const int 列 = q.columnCount();
    std::size_t i = 0;
    while (q.next())
      for (int c = 0; c < 列; ++c, ++i) {
        if (i == 文字.size()) 文字.emplace_back();
        文字[i] = q.text(c);
      }
  });
  benchmark::DoNotOptimize(文字.data());
  std::vector<QString>().swap(文字);
  state.counters["strings_ms"] = 文字床 / 1e6;
  QElapsedTimer 計;
  qint64 ns = 0;
  床と共に(state, [&] {
    計.start();
    db::Query q(共通接続, s.SQL, s.引数);
    const int n = g.fill(q, 見出し一覧(), true, 並び鍵);
    ns += 計.nsecsElapsed();
    return n;
  });
  state.counters["x_strings"] = double(ns) / double(state.iterations()) / 文字床;
}

// The recent list in the picker's order (by class, then the name in
// Japanese order, as the grid sorts it) beside the same list ordered by
// the name's code in SQL, in turn round by round: the Japanese order within
// 2 times the code order.
void BM_最近月_和順と符号順(benchmark::State& state) {
  用意(1);
  const 検索文 和 = 最近月検索文(条件なし(), 1, 選択月);
  検索文 符号 = 和;
  符号.SQL += 符号.順;
  符号.SQL.replace(QStringLiteral("ja_key(P.品名)"), QStringLiteral("P.品名"));
  符号.順.clear();
  if (!符号.SQL.contains(QStringLiteral("ORDER BY +P.分類1ID, P.品名"))) throw std::runtime_error("the list's order is not the name's");
  std::vector<double> t;
  for (auto _ : state) t = 交互最短({[&] { 読み切る(符号); }, [&] { 読み切る(和); }}, 7);
  交互の比を記す(state, t, 2);
}

// The picker from its call to its rows painted, as the menu's 商品確認
// opens it (every stock-managed product) and as a slip opens it for a typed
// name: the screen made, the widening search into its grid, shown and
// painted once, beside the bare read. Aim: 100 ms.
void 画面を開く(const QString& 区分, const QString& 値, int& 行数) {
  ProductPicker w;
  QTimer::singleShot(0, &w, [&] {
    w.repaint();
    行数 = w.findChild<FlexGrid*>(QStringLiteral("MSHFlexGrid1"))->Rows() - 1;
    w.reject();
  });
  w.fun選択(区分, 値, 選択月, QString());
}
void BM_画面(benchmark::State& state, const char* 区分, const char* 値) {
  用意(1);
  const auto [床, 図] = 床と共に(state, [&] {
    int n = 0;
    画面を開く(QString::fromUtf8(区分), QString::fromUtf8(値), n);
    return n;
  });
  (void)床;
  (void)図;
  目標時間を記す(state, 100);
}
// The menu's 商品確認 as it opens the picker, the wait window shown before
// and hidden after, on the ten-year book; the run's first open (keys and
// faces not yet met, as after a start) apart as first_ms. Aim: 100 ms.
void BM_画面_メニューから(benchmark::State& state) {
  用意(10);
  int n = 0;
  const auto 開く = [&] {
    待機中表示(0, QString());
    画面を開く(QStringLiteral("全品"), QString(), n);
    待機終了();
  };
  QElapsedTimer 計;
  計.start();
  開く();
  state.counters["first_ms"] = double(計.nsecsElapsed()) / 1e6;
  床と共に(state, [&] {
    開く();
    return n;
  });
  目標時間を記す(state, 100);
}
BENCHMARK(BM_画面_メニューから)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);

BENCHMARK_CAPTURE(BM_画面, 商品確認, "全品", "")->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(BM_画面, 品名, "品名", "エアコン")->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);

#define PICKER_BENCH(f) BENCHMARK(f)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true)
PICKER_BENCH(BM_素の商品一覧);
#define PICKER_YEARS(f, y) \
  BENCHMARK_CAPTURE(f, y##年, y)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true)
PICKER_YEARS(BM_最近月_条件なし, 1);
PICKER_YEARS(BM_全期間_条件なし, 1);
PICKER_BENCH(BM_升目表示_最近月);
BENCHMARK(BM_最近月_和順と符号順)->Unit(benchmark::kMillisecond)->Iterations(1);
PICKER_BENCH(BM_拡大1_最近月品名);
PICKER_BENCH(BM_拡大2_全期間品名);
PICKER_BENCH(BM_拡大3_全期間かな名);
PICKER_BENCH(BM_拡大4_管理外品名);
PICKER_BENCH(BM_拡大5_管理外かな名);
PICKER_BENCH(BM_最近月_品名前方一致);
PICKER_BENCH(BM_最近月_分類1);
PICKER_BENCH(BM_全期間_在庫数範囲);
PICKER_YEARS(BM_最近月_条件なし, 10);
PICKER_YEARS(BM_全期間_条件なし, 10);

}  // namespace

int main(int argc, char** argv) {
  return ベンチ実行<QApplication>(argc, argv, [] {}, [] { 帳簿.reset(); });
}
