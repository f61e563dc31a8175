// Posting a 30-line credit sale on a book of 100,000 journals, a correction
// of it, and for scale one bare committed transaction on the same book and
// the same-pages floor: a bare committed transaction that writes as many
// pages as the sale does. The sale's products are stock-managed and, like
// the 2,000 products of the book, have a year of goods movements, so the
// sale changes the pages a sale on a shop's book changes. The sale stands
// beside two floors measured in the same run (aim: 2 × each): the pages a
// sale after the month's first writes, and the pages the sale itself writes
// in the run, which grow as its products' index pages fill and split.
#include <benchmark/benchmark.h>

#include <QFile>
#include <QGuiApplication>
#include <QSqlQuery>
#include <memory>

#include "big_book.h"
#include "books/fixed_accounts.h"
#include "books/posting.h"
#include "common/eras.h"
#include "common/globals.h"
#include "tests/support/fixture.h"
#include "bench_main.h"

namespace {

constexpr int 仕訳数 = 100000;
constexpr int 商品数 = 2000;
constexpr int 出納行数 = 300000;
std::unique_ptr<testsupport::TempBooks> 帳簿;
int 売上の頁数 = 0;

// The sale's products lie apart among the book's.
QString 商品ID(int i) { return QString::number(100001 + i); }
QString 売上の商品(int 行) { return 商品ID(行 * 67); }

// The book file's pages as they stand on disk.
QList<QByteArray> 頁一覧() {
  const int 頁 = db::scalar(共通接続, "PRAGMA page_size").toInt();
  QFile f(帳簿->bookFile());
  if (!f.open(QIODevice::ReadOnly)) throw std::runtime_error("book file unreadable");
  QList<QByteArray> out;
  while (!f.atEnd()) out << f.read(頁);
  return out;
}

// The pages a committed run of f changes or adds.
int 書いた頁数(const std::function<void()>& f) {
  const QList<QByteArray> 前 = 頁一覧();
  f();
  const QList<QByteArray> 後 = 頁一覧();
  int n = 0;
  for (qsizetype i = 0; i < 後.size(); ++i)
    if (i >= 前.size() || 前[i] != 後[i]) ++n;
  return n;
}

伝票記帳入力 三十行の売上() {
  伝票記帳入力 入力;
  入力.処理区分 = "売上";
  入力.月度 = "202604";
  入力.画面.年 = "2026";
  入力.画面.月 = "4";
  入力.画面.日 = "15";
  入力.画面.摘要文 = "掛売上";
  入力.相手ID = "100001";
  入力.画面.種別名[0] = "掛 売 上";
  入力.画面.金額欄[0] = "40,000";
  入力.画面.税金額欄[0] = "4,000";
  入力.画面.種別名[1] = "現金売上";
  入力.画面.金額欄[1] = "6,500";
  入力.画面.税金額欄[1] = "650";
  入力.支払合計額 = 46500;
  入力.原価合計 = 30000;
  for (int i = 0; i < 30; ++i) {
    入力.商品.商品ID[i] = 売上の商品(i);
    入力.商品.数量[i] = -1;
    入力.商品.税抜額[i] = 1000 + 100 * (i % 10);
    入力.商品.税込額[i] = 入力.商品.税抜額[i] * 1.1;
    入力.商品.課税率[i] = 10;
    入力.商品.貸借区分[i] = -1;
  }
  return 入力;
}

void 準備() {
  帳簿 = std::make_unique<testsupport::TempBooks>();
  大きな帳簿作成(仕訳数);
  const auto 実行 = 束ねて実行;
  db::Transaction t(共通接続);
  db::exec(共通接続, "INSERT INTO MT_顧客台帳 (顧客ID, 顧客かな名, 氏名) VALUES ('100001', 'ﾍﾞﾝﾁ', 'ベンチ')");
  QSqlQuery 品(共通接続.database()), 出納(共通接続.database());
  品.prepare("INSERT INTO MT_商品 (商品ID, 品名, 分類1ID, 分類2ID, 記録要不要, ポイント値, 仕入単価, 管理) "
             "VALUES (?, ?, '0001', '0001', 0, '1', ?, 1)");
  for (int i = 0; i < 商品数; ++i) 実行(品, {商品ID(i), QStringLiteral("品%1").arg(i), 500 + i % 500});
  // A year of movements, each product's months interleaved with the others'.
  出納.prepare("INSERT INTO 商品出納帳 (仕訳番号, 商品ID, 数量, 貸借区分, 仕客ID, 処理年月, 並順) VALUES (?, ?, ?, ?, '100000', ?, 1)");
  for (int i = 0; i < 出納行数; ++i) {
    const bool 仕入 = i % 4 == 0;
    実行(出納, {QString::number(10000000 + i / 3), 商品ID(int((qint64(i) * 7919) % 商品数)), 仕入 ? 4 : -1,
                仕入 ? 1 : -1, QDate(2025, 5, 1).addMonths(i * 12 / 出納行数).toString("yyyyMM")});
  }
  db::exec(共通接続, "CREATE TABLE ベンチ用 (値 INTEGER)");
  // One row a page: the floor rewrites as many pages as it updates rows.
  db::exec(共通接続, "CREATE TABLE ベンチ用頁 (id INTEGER PRIMARY KEY, n INTEGER, 埋め BLOB)");
  db::exec(共通接続,
           "WITH RECURSIVE k(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM k WHERE i < 500) "
           "INSERT INTO ベンチ用頁 SELECT i, 0, zeroblob(3000) FROM k");
  t.commit();
  db::exec(共通接続, "ANALYZE");
  年号表読込み();
  固定科目ID設定();
  // The first sale of a month writes more than the ones after it.
  伝票記帳(三十行の売上());
  売上の頁数 = 書いた頁数([] { 伝票記帳(三十行の売上()); });
}

void BM_素のトランザクション(benchmark::State& state) {
  for (auto _ : state) {
    db::Transaction t(共通接続);
    db::exec(共通接続, "INSERT INTO ベンチ用 (値) VALUES (1)");
    t.commit();
  }
}
BENCHMARK(BM_素のトランザクション)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// A bare committed transaction that writes 頁数 pages: page 1 and one row on
// each of the others.
void 頁の書込み(int 頁数) {
  db::Transaction t(共通接続);
  db::exec(共通接続, "UPDATE ベンチ用頁 SET n = n + 1 WHERE id < ?", {頁数});
  t.commit();
}

// As many pages as the sale writes.
void 同じ頁数の書込み() { 頁の書込み(売上の頁数); }

void BM_同じ頁数の素の書込み(benchmark::State& state) {
  for (auto _ : state) 同じ頁数の書込み();
  state.counters["pages"] = 売上の頁数;
}
BENCHMARK(BM_同じ頁数の素の書込み)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The sale and its floors take turns, each its best of the rounds: a synced
// commit's time moves with the disk and the machine's load, and a mean of
// the sales against the best of floors taken before them counted that
// against the sale alone.
void BM_三十行の売上記帳(benchmark::State& state) {
  const 伝票記帳入力 入力 = 三十行の売上();
  const auto 売上 = [&] { benchmark::DoNotOptimize(伝票記帳(入力)); };
  // The pages one more such sale writes now.
  const int 自頁 = 書いた頁数(売上);
  std::vector<double> t;
  for (auto _ : state) t = 交互最短({同じ頁数の書込み, 売上, [&] { 頁の書込み(自頁); }}, 15);
  交互の比を記す(state, t, 2, {"own_pages"});
  state.counters["pages"] = 自頁;
  state.counters["floor_pages"] = 書いた頁数(同じ頁数の書込み);
  state.counters["own_pages"] = 書いた頁数([&] { 頁の書込み(自頁); });
}
BENCHMARK(BM_三十行の売上記帳)->Unit(benchmark::kMillisecond)->Iterations(4)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_三十行の売上修正(benchmark::State& state) {
  伝票記帳入力 入力 = 三十行の売上();
  入力.入力モード = "修正入力1";
  入力.仕訳番号 = 伝票記帳(三十行の売上()).仕訳番号;
  for (auto _ : state) benchmark::DoNotOptimize(伝票記帳(入力));
}
BENCHMARK(BM_三十行の売上修正)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) {
  return ベンチ実行<QGuiApplication>(argc, argv, 準備, [] { 帳簿.reset(); });
}
