// Saving a 30-line quote on a large book (100,000 journals, 10,000 stored
// quotes) as new and as overwrite, against a bare committed transaction
// writing the same rows; drawing the number against a bare indexed MAX; and
// one list recalculation's 30 stock figures against the bare indexed sums of
// the same products' movements; each floor measured in the same run.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QSqlError>
#include <QSqlQuery>
#include <memory>
#include <stdexcept>

#include "bench/bench_main.h"
#include "bench/big_book.h"
#include "books/breakdown_scratch.h"
#include "common/eras.h"
#include "common/globals.h"
#include "counter/quote_records.h"
#include "platform/db.h"
#include "print_forms/quote_entry.h"
#include "tests/support/fixture.h"

namespace {

constexpr int 商品数 = 2000;
constexpr int 出納行数 = 300000;
constexpr int 見積数 = 10000;
std::unique_ptr<testsupport::TempBooks> 帳簿;

QString 商品ID(int i) { return QString::number(100001 + i); }
QString 行の商品(int 行) { return 商品ID(行 * 61 % 商品数); }

// 素の書込み30行 writes this same header as literals, R8/04/15 there being 2026/04/15. A change here has
// to be made there too, or the floor no longer stores the same rows.
見積見出し入力 見出し() {
  見積見出し入力 h;
  h.年 = "R8";
  h.月 = "04";
  h.日 = "15";
  h.見積件名 = "改装工事";
  h.担当者名 = "担当者1";
  h.顧客コード = "000000";
  h.氏名 = "山田";
  h.処理年月 = "202604";
  return h;
}

// The amounts follow the prices 準備 gives every product: 2 pieces at 200 make 400, and at 220 with
// tax 440. The floor repeats these figures as literals.
見積商品行 三十行() {
  見積商品行 r;
  for (size_t i = 0; i < 30; ++i) {
    r.商品ID[i] = 行の商品(int(i));
    r.数量[i] = -2;
    r.販売金額[i] = 400;
    r.税込金額[i] = 440;
    r.課税率[i] = 10;
    r.貸借区分[i] = -1;
  }
  return r;
}

void 準備() {
  帳簿 = std::make_unique<testsupport::TempBooks>();
  年号表読込み();
  大きな帳簿作成(100000);
  const auto 実行 = 束ねて実行;
  // One transaction holds all the inserts below, over 340,000 rows; SQLite would otherwise commit
  // each statement by itself.
  db::Transaction t(共通接続);
  db::exec(共通接続, "INSERT INTO MT_分類1 VALUES ('0001', 'ｼｮｸﾋﾝ', '食品')");
  QSqlQuery 商品(共通接続.database()), 出納(共通接続.database()), 頭(共通接続.database()), 行(共通接続.database());
  商品.prepare("INSERT INTO MT_商品 (商品ID, 分類1ID, 品名, 仕入単価, 売り価格, 税込売価, 管理) "
               "VALUES (?, '0001', ?, 100, 200, 220, 1)");
  for (int i = 0; i < 商品数; ++i) 実行(商品, {商品ID(i), QStringLiteral("商品%1").arg(i)});
  出納.prepare("INSERT INTO 商品出納帳 (仕訳番号, 商品ID, 数量, 処理年月) VALUES (?, ?, ?, ?)");
  // Three movements share a journal number, and 24 in a row share a product. Such a block has 12
  // rows in each month, 4 receipts of 5 and 8 issues of 1, so it adds 12 to each month's stock.
  for (int i = 0; i < 出納行数; ++i)
    実行(出納, {QString::number(10000000 + i / 3), 商品ID(i / 24 % 商品数), i % 3 == 0 ? 5.0 : -1.0,
                i % 2 ? "202603" : "202604"});
  頭.prepare("INSERT INTO 見積書TBL (見積ID, 日付, 顧客ID, 顧客名, 見積件名) VALUES (?, '2026/04/01', '000000', '客', '件')");
  行.prepare("INSERT INTO 見積書商品TBL (見積ID, 商品ID, 数量, 貸借区分, 並順) VALUES (?, ?, -1, -1, ?)");
  for (int i = 0; i < 見積数; ++i) {
    const QString n = QString::number(10000001 + i);
    実行(頭, {n});
    // Neighbouring quotes overlap in products, and the index wraps at the end of the master: i =
    // 1999 takes products 1999, 0 and 1.
    for (int k = 0; k < 3; ++k) 実行(行, {n, 商品ID((i + k) % 商品数), k});
  }
  // Some sales made from quotes.
  db::exec(共通接続, "UPDATE 主仕訳 SET 見積書ID = printf('%08d', 10000001 + (rowid % 10000)) WHERE rowid % 50 = 0");
  t.commit();
  // The planner's statistics are gathered only now, when the tables hold their rows.
  db::exec(共通接続, "ANALYZE");
  商品内訳コメント仮の初期化();
}

// The same rows in one committed transaction, without checks or the number.
void 素の書込み30行() {
  // Every run a new number, downwards: the saves draw theirs above the
  // highest, so the two never meet.
  static qint64 n = 90000000;
  // The count is lowered before use, so the first number is 89999999, with eight digits like the
  // stored quotes.
  const QString 番号 = QString::number(--n);
  db::Transaction t(共通接続);
  db::exec(共通接続,
           "INSERT INTO 見積書TBL (見積ID, 見積件名, 日付, 担当者ID, 顧客ID, 顧客名, かな名, 郵便番号, 電話番号, 住所, "
           "受渡期日, 受渡場所, 取引方法, 有効期限, 処理年月) VALUES (?, '改装工事', '2026/04/15', 1, '000000', '山田', "
           "' ', '  ', ' ', ' ', ' ', ' ', ' ', ' ', '202604')",
           {番号});
  for (int i = 0; i < 30; ++i)
    db::exec(共通接続,
             "INSERT INTO 見積書商品TBL (見積ID, 商品ID, 販売金額, 税込金額, 課税率, 数量, 貸借区分, 商品メモ, "
             "請求書用品名, 単位, 並順, 処理年月) VALUES (?, ?, 400, 440, 10, -2, -1, ' ', ' ', ' ', ?, '202604')",
             {番号, 行の商品(i), i});
  // The commit is part of the floor's time. The rows stay in the book, so the quote tables grow
  // with every run.
  t.commit();
}

void 素のMAX() { benchmark::DoNotOptimize(db::scalar(共通接続, "SELECT MAX(見積ID) FROM 見積書TBL")); }

void 素の索引合計30行() {
  double 計 = 0;
  for (int 行 = 0; 行 < 30; ++行) {
    const QString id = 行の商品(行);
    // Product 100001 has 7 blocks of movements from 準備, so this sum gives 84 and the next one 84
    // as well.
    計 += db::scalar(共通接続, "SELECT SUM(数量) FROM 商品出納帳 WHERE 商品ID = ? AND 処理年月 < ?", {id, "202604"}).toDouble();
    計 += db::scalar(共通接続, "SELECT SUM(数量) FROM 商品出納帳 WHERE 商品ID = ? AND 処理年月 = ?", {id, "202604"}).toDouble();
  }
  benchmark::DoNotOptimize(計);
}

void BM_見積保存_新規30行(benchmark::State& state) {
  const 見積見出し入力 h = 見出し();
  const 見積商品行 r = 三十行();
  床と比べる(state, 最短一回(素の書込み30行, 20), [&] {
    // 番号 is declared inside the measured body, so every save starts without a number. That alone
    // sets this run apart from the overwrite, as the other arguments are the same.
    QString 番号;
    見積保存("見積書", 番号, true, h, r);
    benchmark::DoNotOptimize(番号);
  });
}

void BM_見積保存_上書30行(benchmark::State& state) {
  const 見積見出し入力 h = 見出し();
  const 見積商品行 r = 三十行();
  QString 番号;
  // This first save is outside the measured body and leaves its number in 番号; the saves below then
  // hit that one stored quote.
  見積保存("見積書", 番号, true, h, r);
  床と比べる(state, 最短一回(素の書込み30行, 20), [&] {
    見積保存("見積書", 番号, true, h, r);
    benchmark::DoNotOptimize(番号);
  });
}

void BM_素の書込み30行(benchmark::State& state) {
  for (auto _ : state) 素の書込み30行();
}

void BM_番号採番(benchmark::State& state) {
  // The floor is an argument, so it is fully measured before 床と比べる starts on the number itself.
  床と比べる(state, 最短一回(素のMAX, 2000), [] { benchmark::DoNotOptimize(FUN最大新見積番号設定("見積書")); });
}

void BM_素のMAX(benchmark::State& state) {
  for (auto _ : state) 素のMAX();
}

void BM_再計算の前残30行(benchmark::State& state) {
  std::vector<QString> id;
  std::vector<double> q(30, 1);
  for (int i = 0; i < 30; ++i) id.push_back(行の商品(i));
  // The ids and quantities are built beforehand, so only the stock lookup is measured. The floor
  // makes 60 separate sums for the same 30 products.
  床と比べる(state, 最短一回(素の索引合計30行, 20), [&] { benchmark::DoNotOptimize(前残数一覧(id, q, "202604")); });
}

void BM_素の索引合計30行(benchmark::State& state) {
  for (auto _ : state) 素の索引合計30行();
}

// Benchmarks run in the order registered, on one shared book. The quotes left by the save runs are
// therefore still in the table when the number and the MAX are measured.
#define SAVE_BENCH(f) BENCHMARK(f)->Unit(benchmark::kMicrosecond)->Repetitions(3)->ReportAggregatesOnly(true)
SAVE_BENCH(BM_見積保存_新規30行);
SAVE_BENCH(BM_見積保存_上書30行);
SAVE_BENCH(BM_素の書込み30行);
SAVE_BENCH(BM_番号採番);
SAVE_BENCH(BM_素のMAX);
SAVE_BENCH(BM_再計算の前残30行);
SAVE_BENCH(BM_素の索引合計30行);

}  // namespace

int main(int argc, char** argv) {
  return ベンチ実行(argc, argv, 準備, [] { 帳簿.reset(); });
}
