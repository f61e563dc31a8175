// The cross tabulation on a book of 1,000,000 journal lines over ten years
// (120 month areas): building its two work tables, and one crosstab of a
// year read from each, each against a bare indexed scan of one month's
// lines in the same run; the tables of twelve months against a read of
// those months' journals with their lines, alone and while three other
// workstations post.
// The classes, products and staff are many enough for realistic plans.
// TRELMONT_BENCH_KEEP=<file> keeps a copy of the book for EXPLAIN QUERY PLAN.
#include <benchmark/benchmark.h>

#include <QSqlError>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QSqlQuery>
#include <atomic>
#include <memory>
#include <thread>
#include <vector>

#include "bench/bench_main.h"
#include "bench/big_book.h"
#include "common/eras.h"
#include "common/globals.h"
#include "platform/db.h"
#include "reports/cross_tab.h"
#include "tests/support/fixture.h"

namespace {

constexpr int 仕訳数 = 500000;  // two lines each
constexpr int 分類数 = 300, 商品数 = 3000, 担当数 = 8;
std::unique_ptr<testsupport::TempBooks> 帳簿;

void 準備() {
  if (帳簿) return;
  帳簿 = std::make_unique<testsupport::TempBooks>();
  testsupport::月度設定("202501", "203412", "1231");
  年号表読込み();
  const char* 組[][2] = {{"1111", "4111"}, {"1121", "4112"}, {"1111", "4113"}, {"5711", "1111"}};
  auto 実行 = [](QSqlQuery& q, const QVariantList& v) {
    for (int i = 0; i < v.size(); ++i) q.bindValue(i, v[i]);
    if (!q.exec()) throw std::runtime_error(q.lastError().text().toStdString());
  };
  db::Transaction t(共通接続);
  QSqlQuery 分類(共通接続.database()), 商品(共通接続.database()), 担当(共通接続.database());
  分類.prepare("INSERT INTO MT_分類1 (分類1ID, 分類1名) VALUES (?, ?)");
  商品.prepare("INSERT INTO MT_商品 (商品ID, 品名, 仕入単価, 分類1ID, 管理) VALUES (?, ?, 10, ?, 1)");
  担当.prepare("INSERT INTO 担当者 VALUES (?, ?, ?, '1')");
  const auto 分類ID = [](int i) { return QString("%1").arg(i + 1, 4, 10, QChar('0')); };
  for (int i = 0; i < 分類数; ++i) 実行(分類, {分類ID(i), QString("分類%1").arg(i + 1)});
  for (int i = 0; i < 商品数; ++i)
    実行(商品, {QString("G%1").arg(i, 5, 10, QChar('0')), QString("品%1").arg(i), 分類ID(i % 分類数)});
  for (int i = 2; i <= 担当数; ++i) 実行(担当, {i, QString("担当者%1").arg(i), i});
  for (int i = 0; i < 分類数; i += 10) db::exec(共通接続, "INSERT INTO 販売主力商品リスト (分類1ID) VALUES (?)", {分類ID(i)});

  QSqlQuery 主(共通接続.database()), 行(共通接続.database()), 出(共通接続.database());
  主.prepare("INSERT INTO 主仕訳 (仕訳番号, 日付, 摘要文, 処理年月) VALUES (?, ?, '', ?)");
  行.prepare(
      "INSERT INTO 仕訳帳 (仕訳番号, 科目ID, 相手科目ID, 貸借区分, 金額, 担当者, 部門1, 原価, 処理年月) "
      "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)");
  出.prepare(
      "INSERT INTO 商品出納帳 (仕訳番号, 商品ID, 数量, 販売金額, 貸借区分, 仕客ID, 摘要文, 処理年月) "
      "VALUES (?, ?, -1, ?, -1, '100000', '店頭', ?)");
  for (int i = 0; i < 仕訳数; ++i) {
    const int m = i * 120 / 仕訳数;
    const QString ym = QString("%1%2").arg(2025 + m / 12).arg(m % 12 + 1, 2, 10, QChar('0'));
    const QString 日 = QString("%1/%2/%3 %4:00:00")
                          .arg(ym.left(4), ym.mid(4))
                          .arg(1 + i % 28, 2, 10, QChar('0'))
                          .arg(9 + i % 10, 2, 10, QChar('0'));
    const QString n = QString::number(10000000 + i);
    const auto& p = 組[i % 4];
    const int 金額 = 100 + i % 9000, 担当者 = 1 + i % 担当数;
    const QVariant 部門 = i % 7 == 0 ? QVariant(0) : QVariant(1 + i % 3);  // 0: not registered
    実行(主, {n, 日, ym});
    実行(行, {n, p[0], p[1], 1, 金額, 担当者, 部門, 0, ym});
    実行(行, {n, p[1], p[0], -1, 金額, 担当者, 部門, 金額 / 2, ym});
    if (i % 4 != 3) 実行(出, {n, QString("G%1").arg(i * 7 % 商品数, 5, 10, QChar('0')), 金額, ym});
  }
  t.commit();
  db::exec(共通接続, "ANALYZE");
  帳簿の控え();
}

cross_tab::集計条件 一年(const QString& 項目) {
  cross_tab::集計条件 c;
  c.項目 = 項目;
  c.時間軸 = "月度";
  c.開始 = "203401";
  c.終了 = "203412";
  c.分類見出し = "分類";
  return c;
}

// The yardstick: every line of one month through the month index.
void 一か月の行() {
  db::Query q(共通接続, "SELECT SUM(金額) FROM 仕訳帳 WHERE 処理年月 = '203412'");
  q.next();
  benchmark::DoNotOptimize(q.value(0).toDouble());
}

void BM_作業表作成(benchmark::State& state) {
  準備();
  床と比べる(state, 最短(一か月の行), [] { cross_tab::商品統計用基本クエリー作成(); });
}
// The sales table fills on a thread of its own: CPU time counts both.
BENCHMARK(BM_作業表作成)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

// The floor of a year's tables: its journals through their month index,
// each with its journal and goods lines.
void 十二か月の行() {
  db::Query q(共通接続,
              "SELECT (SELECT SUM(j.金額) FROM 主仕訳 h CROSS JOIN 仕訳帳 j ON j.仕訳番号 = h.仕訳番号 "
              "WHERE h.処理年月 >= '203401' AND h.処理年月 <= '203412'), "
              "(SELECT SUM(s.販売金額) FROM 主仕訳 h CROSS JOIN 商品出納帳 s ON s.仕訳番号 = h.仕訳番号 "
              "WHERE h.処理年月 >= '203401' AND h.処理年月 <= '203412')");
  q.next();
  benchmark::DoNotOptimize(q.value(0).toDouble());
}

void BM_作業表作成_十二か月(benchmark::State& state) {
  準備();
  const auto c = 一年("担当者");
  床と比べる(state, 最短(十二か月の行), [&] { cross_tab::商品統計用基本クエリー作成(c); });
  目標時間を記す(state, 200);
}
BENCHMARK(BM_作業表作成_十二か月)->Unit(benchmark::kMillisecond)->UseRealTime();

// Three workstations posting a sale each (a journal, its two lines and a
// goods line, committed) every 20 ms or so, far more than a shop's counters
// do. Each posts as the program posts, through a connection of its own on
// the book file opened as the program opens one: its transaction, its wait
// for a lock, its synced commit. (SQLite's own wait would sleep up to 100 ms
// a look while the posting holds the lock that keeps new readers out; no
// workstation of the shop waits that way.)
class 三台の記帳 {
 public:
  三台の記帳() {
    for (auto& c : 接続_) c.open(共通接続.file());
    for (int k = 0; k < 3; ++k)
      糸_.emplace_back([this, k] {
        db::Connection& c = 接続_[k];
        while (!止め_) {
          const QString 番号 = QString::number(80000000 + 回_++);
          QElapsedTimer t;
          t.start();
          try {
            db::Transaction tr(c);
            db::exec(c, "INSERT INTO 主仕訳 (仕訳番号, 日付, 摘要文, 処理年月) VALUES (?, '2034/12/20 10:00:00', '', '203412')",
                     {番号});
            db::exec(c,
                     "INSERT INTO 仕訳帳 (仕訳番号, 科目ID, 相手科目ID, 貸借区分, 金額, 担当者, 部門1, 原価, 処理年月) "
                     "VALUES (?1, '1111', '4111', 1, 500, 1, 1, 0, '203412'), (?1, '4111', '1111', -1, 500, 1, 1, 250, '203412')",
                     {番号});
            db::exec(c,
                     "INSERT INTO 商品出納帳 (仕訳番号, 商品ID, 数量, 販売金額, 貸借区分, 仕客ID, 摘要文, 処理年月) "
                     "VALUES (?, 'G00001', -1, 500, -1, '100000', '店頭', '203412')",
                     {番号});
            tr.commit();
            ++記帳数_;
            // the longest a posting held the book: the reader may wait that long
            const qint64 ns = t.nsecsElapsed();
            for (qint64 m = 最長ns_; ns > m && !最長ns_.compare_exchange_weak(m, ns);) {
            }
          } catch (const db::DbError&) {
          }
          std::this_thread::sleep_for(std::chrono::milliseconds(20 + k));
        }
      });
  }
  ~三台の記帳() {
    止め_ = true;
    for (auto& t : 糸_) t.join();
    for (auto& c : 接続_) c.close();
  }
  int 記帳数() const { return 記帳数_; }
  double 最長の記帳ms() const { return double(最長ns_) / 1e6; }

 private:
  db::Connection 接続_[3];
  std::vector<std::thread> 糸_;
  std::atomic<bool> 止め_ = false;
  std::atomic<int> 回_ = 0, 記帳数_ = 0;
  std::atomic<qint64> 最長ns_ = 0;
};

// The year's tables while three workstations post, against the same alone;
// a pause between the builds lets the postings that waited for one go in.
// The figure is the slowest build.
void BM_作業表作成_十二か月_三台記帳中(benchmark::State& state) {
  準備();
  const auto c = 一年("担当者");
  const double 単独 = 最短([&] { cross_tab::商品統計用基本クエリー作成(c); });
  double 最長 = 0;
  int 記帳 = 0;
  double 最長の記帳 = 0;
  {
    三台の記帳 他;
    for (auto _ : state) {
      QElapsedTimer t;
      t.start();
      cross_tab::商品統計用基本クエリー作成(c);
      最長 = std::max(最長, double(t.nsecsElapsed()));
      state.PauseTiming();
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
      state.ResumeTiming();
    }
    記帳 = 他.記帳数();
    最長の記帳 = 他.最長の記帳ms();
  }
  床を記す(state, 最長, 単独);
  目標倍率を記す(state, 2);
  state.counters["time_ms"] = 最長 / 1e6;
  state.counters["postings"] = 記帳;
  state.counters["posting_max_ms"] = 最長の記帳;
  db::exec(共通接続, "DELETE FROM 商品出納帳 WHERE 仕訳番号 >= '80000000'");
  db::exec(共通接続, "DELETE FROM 仕訳帳 WHERE 仕訳番号 >= '80000000'");
  db::exec(共通接続, "DELETE FROM 主仕訳 WHERE 仕訳番号 >= '80000000'");
}
BENCHMARK(BM_作業表作成_十二か月_三台記帳中)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);

void BM_集計_全品種_十二か月(benchmark::State& state) {
  準備();
  cross_tab::商品統計用基本クエリー作成();
  const auto c = 一年("全品種");
  床と比べる(state, 最短(一か月の行), [&] { benchmark::DoNotOptimize(cross_tab::集計実行(c).行.size()); });
}
BENCHMARK(BM_集計_全品種_十二か月)->Unit(benchmark::kMillisecond);

void BM_集計_担当者_十二か月(benchmark::State& state) {
  準備();
  cross_tab::商品統計用基本クエリー作成();
  const auto c = 一年("担当者");
  床と比べる(state, 最短(一か月の行), [&] { benchmark::DoNotOptimize(cross_tab::集計実行(c).行.size()); });
}
BENCHMARK(BM_集計_担当者_十二か月)->Unit(benchmark::kMillisecond);

void BM_索引走査_一か月の行(benchmark::State& state) {
  準備();
  for (auto _ : state) 一か月の行();
}
BENCHMARK(BM_索引走査_一か月の行)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  // The book lives in memory where the system offers it: the postings beside
  // the tables take the same locks there, but their syncs cost nothing. On
  // this machine's disk, shared with other builds, a sync stalls 100-500 ms at
  // times while the posting keeps every reader off the book: the figure would
  // be that disk's, not the program's.
  if (QFileInfo(QStringLiteral("/dev/shm")).isWritable()) qputenv("TMPDIR", "/dev/shm");
  return ベンチ実行(argc, argv, [] {}, [] { 帳簿.reset(); });
}
