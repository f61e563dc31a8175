// Initialising a book of 1,000,000 journal lines and 20,000 products, with
// every keep box unticked and with the product register kept. The yardstick
// is a bare scan of every journal line off the month index in the same run;
// the aim is at most 50 times that.
#include <benchmark/benchmark.h>

#include <QDate>
#include <QElapsedTimer>
#include <QFile>
#include <QSqlError>
#include <QSqlQuery>
#include <memory>

#include "common/eras.h"
#include "common/globals.h"
#include "maintenance/data_init.h"
#include "tests/support/fixture.h"
#include "bench_main.h"

namespace {

// Builds one book, sets a copy of it aside, and times the initialisation on a file restored from
// that copy each round, so that a run never starts from what an earlier one left. The scan time
// measured during preparation stays in 走査秒 and is the floor for both initialisation benchmarks, so
// preparation must come first. 共通接続 is closed before the book file is copied or replaced and
// reopened afterwards.
constexpr int 仕訳数 = 500000;  // two lines each
constexpr int 商品数 = 20000;
constexpr double 目標倍率 = 50;
std::unique_ptr<testsupport::TempBooks> 帳簿;
QString 原本;
double 走査秒 = 0;

// Binds by position, so the list must follow the order of the placeholders; a failed statement
// throws and ends the preparation.
void 実行(QSqlQuery& q, const QVariantList& 値) {
  for (int i = 0; i < 値.size(); ++i) q.bindValue(i, 値[i]);
  if (!q.exec()) throw std::runtime_error(q.lastError().text().toStdString());
}

double 走査() {
  QElapsedTimer t;
  t.start();
  qint64 n = 0;
  // INDEXED BY makes SQLite refuse the statement rather than fall back on another plan, and the
  // condition, true for any text month, gives that index a range to walk.
  db::Query q(共通接続, "SELECT 科目ID FROM 仕訳帳 INDEXED BY IDX_仕訳帳_処理年月 WHERE 処理年月 >= ''");
  while (q.next()) n += q.utf8(0).size();
  benchmark::DoNotOptimize(n);
  return t.nsecsElapsed() / 1e9;
}

// Month areas 202401..202512; every product with opening stock in the first
// month; journals spread over the months, every fifth moving a product.
void 準備() {
  帳簿 = std::make_unique<testsupport::TempBooks>();
  {
    db::Transaction t(共通接続);
    db::exec(共通接続, "DELETE FROM 各月度の締日税率年度");
    db::exec(共通接続, "DELETE FROM 主仕訳");
    const QDate 初月(2024, 1, 1);
    for (int m = 0; m < 24; ++m)
      db::exec(共通接続, "INSERT INTO 各月度の締日税率年度 (処理年月, 処理年度, 決算月日, 締切法) VALUES (?, ?, '1231', 0)",
               {初月.addMonths(m).toString("yyyyMM"), 初月.addMonths(m).toString("yyyy")});
    QSqlQuery 主(共通接続.database()), 行(共通接続.database()), 品(共通接続.database()), 出(共通接続.database());
    主.prepare("INSERT INTO 主仕訳 (仕訳番号, 日付, 摘要文, 伝票番号, 処理年月) VALUES (?, ?, '売上', ?, ?)");
    行.prepare(
        "INSERT INTO 仕訳帳 (仕訳番号, 科目ID, 相手科目ID, 貸借区分, 金額, 担当者, 部門1, 原価, 処理年月, 税対応科目ID) "
        "VALUES (?, ?, ?, ?, ?, 1, 1, 0, ?, ' ')");
    品.prepare("INSERT INTO MT_商品 (商品ID, 品名, 仕入単価, 管理, 登録年月, 分類1ID) VALUES (?, '品', 100, 1, '202401', '0001')");
    出.prepare("INSERT INTO 商品出納帳 (仕訳番号, 商品ID, 数量, 貸借区分, 処理年月) VALUES (?, ?, ?, ?, ?)");
    // The journal that carries the opening stock; its number sorts just below the first ordinary
    // one, 10000000.
    実行(主, {"09999999", "2024/01/31", "0", "202401"});
    for (int p = 0; p < 商品数; ++p) {
      const QString id = QStringLiteral("%1").arg(p, 6, 10, QChar('0'));
      実行(品, {id});
      実行(出, {"09999999", id, 10, 1, "202401"});
    }
    const QDate 初日(2024, 1, 1);
    for (int i = 0; i < 仕訳数; ++i) {
      // Spreads the journals evenly over 730 days: the last, i = 499,999, gets day 729, which is
      // 2025/12/30, still inside the 24 months entered above.
      const QDate 日 = 初日.addDays(qint64(i) * 730 / 仕訳数);
      const QString 番号 = QString::number(10000000 + i), 月 = 日.toString("yyyyMM");
      const int 金額 = 100 + i % 9000;
      実行(主, {番号, 日.toString("yyyy/MM/dd"), QString::number(i), 月});
      実行(行, {番号, "1111", "4111", 1, 金額, 月});
      実行(行, {番号, "4111", "1111", -1, 金額, 月});
      // Only multiples of 5 get here, so 4,000 of the 20,000 products move, 25 times each.
      if (i % 5 == 0) 実行(出, {番号, QStringLiteral("%1").arg(i % 商品数, 6, 10, QChar('0')), -1, -1, 月});
    }
    t.commit();
  }
  年号表読込み();
  走査秒 = 走査();
  // The smaller of two scans counts, so a slow first read does not raise the floor.
  走査秒 = std::min(走査秒, 走査());
  原本 = 帳簿->root() + "/原本.MDB";
  共通接続.close();
  QFile::copy(帳簿->bookFile(), 原本);
  共通接続.open(帳簿->bookFile());
}

void 初期化(benchmark::State& s, bool 商品台帳を残す) {
  for (auto _ : s) {
    s.PauseTiming();
    共通接続.close();
    // QFile::copy does not overwrite an existing file, so the used book has to go first.
    QFile::remove(帳簿->bookFile());
    QFile::copy(原本, 帳簿->bookFile());
    共通接続.open(帳簿->bookFile());
    最新処理年月 = "202512";
    data_init::実行入力 in;
    in.旧最初処理年月 = "202401";
    in.開始年 = 2026;
    in.開始月 = 2;
    in.決算月 = "12";
    in.決算日 = "31";
    in.締切法 = 0;
    in.年度方式 = 0;
    in.請求書締日 = "31";
    in.処理年度 = 2026;
    in.残す.商品台帳 = 商品台帳を残す;
    QElapsedTimer t;
    s.ResumeTiming();
    t.start();
    data_init::初期化実行(in);
    // The floor is kept in seconds and turned into nanoseconds to match the timer.
    床を記す(s, double(t.nsecsElapsed()), 走査秒 * 1e9);
    目標倍率を記す(s, 目標倍率);
  }
}

void BM_初期化_全消去(benchmark::State& s) { 初期化(s, false); }
void BM_初期化_商品台帳保持(benchmark::State& s) { 初期化(s, true); }
void BM_全仕訳行の索引走査(benchmark::State& s) {
  for (auto _ : s) benchmark::DoNotOptimize(走査());
}

}  // namespace

BENCHMARK(BM_全仕訳行の索引走査)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_初期化_全消去)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_初期化_商品台帳保持)->Unit(benchmark::kMillisecond)->Iterations(1);

int main(int argc, char** argv) {
  return ベンチ実行(argc, argv, 準備, [] { 帳簿.reset(); });
}
