// Deleting the first two years of a book of 1,000,000 journal lines over
// three years, with the carry-forward and the product purge. The floor is a
// bare indexed scan of the deleted months' journal lines; the compaction
// that follows the deletion is measured apart, and so is the least any run
// must do on this book.
#include <benchmark/benchmark.h>

#include <QDate>
#include <QFile>
#include <QSqlError>
#include <QSqlQuery>
#include <chrono>
#include <memory>
#include <utility>
#include <vector>

#include "bench_main.h"
#include "big_book.h"
#include "books/fixed_accounts.h"
#include "common/globals.h"
#include "common/housekeeping.h"
#include "common/startup_loads.h"
#include "maintenance/old_data.h"
#include "maintenance/restore.h"
#include "tests/support/fixture.h"

namespace {

constexpr int 仕訳数 = 500000;  // two lines each
constexpr int 商品数 = 3000;
const QString 削除月 = QStringLiteral("202503");
std::unique_ptr<testsupport::TempBooks> 帳簿;
QString 原本;
double 床秒 = 0;
std::vector<std::pair<QString, double>> 段階秒;

// 36 month areas 202304..202603 (business years closing in March), sales
// spread over them, every fourth moving a product, every tenth on credit.
void 準備() {
  帳簿 = std::make_unique<testsupport::TempBooks>();
  固定科目ID設定();
  最大数読込み();
  {
    db::Transaction t(共通接続);
    db::exec(共通接続, "DELETE FROM 各月度の締日税率年度");
    db::exec(共通接続, "DELETE FROM 主仕訳");
    const QDate 初月(2023, 4, 1);
    for (int m = 0; m < 36; ++m) {
      const QDate d = 初月.addMonths(m);
      db::exec(共通接続,
               "INSERT INTO 各月度の締日税率年度 (処理年月, 処理年度, 決算月日, 締切法) VALUES (?, ?, '0331', 0)",
               {d.toString("yyyyMM"), 三月決算の年度(d)});
    }
    for (int c = 0; c < 200; ++c)
      db::exec(共通接続, "INSERT INTO MT_顧客台帳 (顧客ID, 氏名) VALUES (?, ?)",
               {QStringLiteral("%1").arg(c, 6, 10, QChar('0')), "客"});
    QSqlQuery 主(共通接続.database()), 行(共通接続.database()), 品(共通接続.database()), 出(共通接続.database()),
        売(共通接続.database());
    主.prepare("INSERT INTO 主仕訳 (仕訳番号, 日付, 摘要文, 伝票番号, 処理年月) VALUES (?, ?, '売上', ?, ?)");
    行.prepare(
        "INSERT INTO 仕訳帳 (仕訳番号, 科目ID, 相手科目ID, 貸借区分, 金額, 担当者, 部門1, 原価, 処理年月, 税対応科目ID) "
        "VALUES (?, ?, ?, ?, ?, 1, 1, 0, ?, ' ')");
    品.prepare("INSERT INTO MT_商品 (商品ID, 品名, 分類1ID, 仕入単価, 管理) VALUES (?, '品', '0001', 100, 1)");
    出.prepare("INSERT INTO 商品出納帳 (仕訳番号, 商品ID, 数量, 貸借区分, 処理年月) VALUES (?, ?, ?, ?, ?)");
    売.prepare("INSERT INTO 売掛元帳 (仕訳番号, 顧客ID, 摘要文, 処理年月) VALUES (?, ?, '', ?)");
    for (int p = 0; p < 商品数; ++p) 束ねて実行(品, {QStringLiteral("%1").arg(p, 6, 10, QChar('0'))});
    const QDate 初日(2023, 4, 1);
    const int 日数 = 初日.daysTo(QDate(2026, 3, 31)) + 1;
    for (int i = 0; i < 仕訳数; ++i) {
      const QDate 日 = 初日.addDays(qint64(i) * 日数 / 仕訳数);
      const QString 番号 = QString::number(10000000 + i), 月 = 日.toString("yyyyMM");
      const int 金額 = 100 + i % 9000;
      const bool 掛 = i % 10 == 0;
      束ねて実行(主, {番号, 日.toString("yyyy/MM/dd"), QString::number(i), 月});
      束ねて実行(行, {番号, 掛 ? 売掛金科目ID : 現金科目ID, "4111", 1, 金額, 月});
      束ねて実行(行, {番号, "4111", 掛 ? 売掛金科目ID : 現金科目ID, -1, 金額, 月});
      if (掛) 束ねて実行(売, {番号, QStringLiteral("%1").arg(i % 200, 6, 10, QChar('0')), 月});
      if (i % 4 == 0)
        束ねて実行(出, {番号, QStringLiteral("%1").arg(i % (商品数 - 500), 6, 10, QChar('0')), i % 8 == 0 ? 3 : -1,
                        i % 8 == 0 ? 1 : -1, 月});
    }
    t.commit();
  }
  原本 = 帳簿->root() + "/原本.MDB";
  db::オンライン複写(共通接続, 共通接続.file(), 原本, "quick_check");
}

void 原本に戻す() {
  共通接続.close();
  QFile::remove(帳簿->bookFile());
  QFile::copy(原本, 帳簿->bookFile());
  共通接続.open(帳簿->bookFile());
}

void BM_削除月の仕訳行走査(benchmark::State& state) {
  for (auto _ : state) {
    const auto t0 = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(
        db::scalar(共通接続, "SELECT count(*), sum(金額) FROM 仕訳帳 WHERE 処理年月 <= ?", {削除月}));
    const double 秒 = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    if (床秒 == 0 || 秒 < 床秒) 床秒 = 秒;  // the best run: the machine is shared
  }
  state.counters["lines"] = db::scalar(共通接続, "SELECT count(*) FROM 仕訳帳 WHERE 処理年月 <= ?", {削除月}).toDouble();
}
BENCHMARK(BM_削除月の仕訳行走査)->Unit(benchmark::kMillisecond)->Iterations(5);

// What the month-total triggers cost: the journal lines and goods movements
// of the deleted months deleted alone, then rolled back.
void BM_削除月の行削除(benchmark::State& state) {
  for (auto _ : state) {
    db::Transaction t(共通接続);
    db::exec(共通接続, "DELETE FROM 仕訳帳 WHERE 処理年月 <= ?", {削除月});
    db::exec(共通接続, "DELETE FROM 商品出納帳 WHERE 処理年月 <= ?", {削除月});
  }
  state.counters["floor_ms"] = 床秒 * 1000;
}
BENCHMARK(BM_削除月の行削除)->Unit(benchmark::kMillisecond)->Iterations(1);

// The same rows deleted with every trigger of their tables set aside: what
// the rows and their indexes cost alone, then rolled back.
void BM_削除月の行削除_引金なし(benchmark::State& state) {
  double 秒 = 0;
  for (auto _ : state) {
    const auto t0 = std::chrono::steady_clock::now();
    db::Transaction t(共通接続);
    QStringList 名;
    {
      db::Query q(共通接続, "SELECT name FROM sqlite_master WHERE type = 'trigger'");
      while (q.next()) 名 << q.text(0);
    }
    for (const QString& n : 名) db::exec(共通接続, "DROP TRIGGER " + db::識別子(n));
    for (const char* tab : {"商品出納帳", "売掛元帳", "仕訳帳", "主仕訳"})
      db::exec(共通接続, "DELETE FROM " + QString::fromUtf8(tab) + " WHERE 処理年月 <= ?", {削除月});
    秒 = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
  }
  state.counters["floor_ms"] = 床秒 * 1000;
  state.counters["x_floor"] = 床秒 > 0 ? 秒 / 床秒 : 0;
}
BENCHMARK(BM_削除月の行削除_引金なし)->Unit(benchmark::kMillisecond)->Iterations(1);

// The deletion, carry-forward and purge (holding copy included), without
// the compaction; then the compaction of what it left.
void BM_古いデーター削除(benchmark::State& state) {
  double 秒 = 0, 最適化秒 = 0;
  std::vector<std::pair<QString, double>> 最良の段階秒;
  for (auto _ : state) {
    state.PauseTiming();
    原本に戻す();
    state.ResumeTiming();
    const auto t0 = std::chrono::steady_clock::now();
    // each step's share, from the run's own step marks
    段階秒.clear();
    auto 前 = t0;
    QString 前の段階 = QStringLiteral("退避");
    old_data::障害点 = [&](const QString& 段階) {
      const auto now = std::chrono::steady_clock::now();
      段階秒.push_back({前の段階, std::chrono::duration<double>(now - 前).count()});
      前 = now;
      前の段階 = 段階;
    };
    if (const 確定後失敗 f = old_data::古いデーター削除実行(削除月, {}, false)) std::rethrow_exception(f.例外);
    old_data::障害点 = nullptr;
    const double この回 = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    段階秒.push_back({前の段階, std::chrono::duration<double>(std::chrono::steady_clock::now() - 前).count()});
    // the best round, and its steps: the machine is shared
    if (秒 == 0 || この回 < 秒) {
      秒 = この回;
      最良の段階秒 = 段階秒;
    }
    state.PauseTiming();
    const auto t1 = std::chrono::steady_clock::now();
    データベース最適化();
    const double 最適化 = std::chrono::duration<double>(std::chrono::steady_clock::now() - t1).count();
    if (最適化秒 == 0 || 最適化 < 最適化秒) 最適化秒 = 最適化;
    state.ResumeTiming();
  }
  state.counters["floor_ms"] = 床秒 * 1000;
  state.counters["x_floor"] = 床秒 > 0 ? 秒 / 床秒 : 0;
  state.counters["time_ms"] = 秒 * 1000;
  state.counters["compaction_ms"] = 最適化秒 * 1000;
  // a step marked more than once (once per table) sums its shares
  for (const auto& [段階, 段秒] : 最良の段階秒) state.counters[(段階 + "_ms").toStdString()] += 段秒 * 1000;
}
BENCHMARK(BM_古いデーター削除)->Unit(benchmark::kMillisecond)->Iterations(3);

// What any run on this book must do at the least, against the same floor:
// the holding copy with the book's check, which comes before any write;
// then in one transaction the totals' triggers set aside, the thinned
// tables' indexes dropped, their rows of the months deleted and the indexes
// made again (most rows of each go); and the commit. No totals kept, no
// carry-forward, no purge.
void BM_古いデーター削除_下限(benchmark::State& state) {
  double 秒 = 0, 退避秒 = 0, 書込秒 = 0, 確定秒 = 0;
  using clock = std::chrono::steady_clock;
  const auto 間 = [](clock::time_point a, clock::time_point b) { return std::chrono::duration<double>(b - a).count(); };
  const QStringList 表一覧 = {"商品出納帳", "売掛元帳", "仕訳帳", "主仕訳"};
  for (auto _ : state) {
    state.PauseTiming();
    原本に戻す();
    state.ResumeTiming();
    const auto t0 = clock::now();
    db::exec(共通接続, "PRAGMA cache_size=-262144");
    db::exec(共通接続, "PRAGMA secure_delete=FAST");
    db::Transaction t(共通接続);
    const QString 退避 = restore::データ領域退避(restore::退避の用途::読出し用);
    const auto t1 = clock::now();
    QString 条件;
    for (const QString& n : 表一覧) 条件 += (条件.isEmpty() ? "'" : ", '") + n + "'";
    QStringList 引金名, 引金SQL;
    {
      db::Query q(共通接続, "SELECT name, sql FROM sqlite_master WHERE type = 'trigger' AND tbl_name IN (" + 条件 + ")");
      while (q.next()) {
        引金名 << q.text(0);
        引金SQL << q.text(1);
      }
    }
    for (const QString& n : 引金名) db::exec(共通接続, "DROP TRIGGER " + db::識別子(n));
    for (const QString& 表 : 表一覧) {
      QStringList 名, 作成SQL;
      {
        db::Query q(共通接続, "SELECT name, sql FROM sqlite_master WHERE type = 'index' AND tbl_name = ? AND sql IS NOT NULL",
                    {表});
        while (q.next()) {
          名 << q.text(0);
          作成SQL << q.text(1);
        }
      }
      for (const QString& n : 名) db::exec(共通接続, "DROP INDEX " + db::識別子(n));
      db::exec(共通接続, "DELETE FROM " + db::識別子(表) + " WHERE 処理年月 <= ?", {削除月});
      for (const QString& sql : 作成SQL) db::exec(共通接続, sql);
    }
    for (const QString& sql : 引金SQL) db::exec(共通接続, sql);
    const auto t2 = clock::now();
    t.commit();
    const auto t3 = clock::now();
    restore::退避フォルダー削除(退避);
    if (秒 == 0 || 間(t0, t3) < 秒) {  // the best round
      秒 = 間(t0, t3);
      退避秒 = 間(t0, t1);
      書込秒 = 間(t1, t2);
      確定秒 = 間(t2, t3);
    }
  }
  db::exec(共通接続, "PRAGMA cache_size=-32768");
  state.counters["floor_ms"] = 床秒 * 1000;
  state.counters["x_floor"] = 床秒 > 0 ? 秒 / 床秒 : 0;
  state.counters["time_ms"] = 秒 * 1000;
  state.counters["hold_ms"] = 退避秒 * 1000;
  state.counters["writes_ms"] = 書込秒 * 1000;
  state.counters["commit_ms"] = 確定秒 * 1000;
}
BENCHMARK(BM_古いデーター削除_下限)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) { return ベンチ実行(argc, argv, 準備, [] { 帳簿.reset(); }); }
