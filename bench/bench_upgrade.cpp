// The upgrade on a book of 1,000,000 journal lines. Its own work around the
// steps (the work copy, the integrity check and the write back into the
// book) is set against one indexed scan of every journal line; beside it,
// in the same run, the floor of the run's own file work: the bare copy of
// the book file into the work folder, the bare write back of the pages the
// run changed (both files read and compared to find them, their old content
// journaled and synced, the pages written and synced: what a write back
// that a break must not harm costs at least), and the check alone; each
// stage of the run is shown over its own.
//
// Then the upgrade from each older layout, on the book with goods lines,
// purchase records and owned goods as well: the book before today's goods
// and customer indexes, and the book before the month totals too, each as
// the start finds it (its version current: what it lacks is completed in
// place) and as the upgrade window finds it (stamped older: every step on a
// work copy). Each is set against the least that upgrade must do: the same
// index statements run bare on a copy of the upgraded book (SQLite's own
// defaults, as its shell runs them; the copy is scratch and unsynced), the
// month totals it made filled bare by the same statements, and the write
// back into the book of the pages the run changed (their old content
// journaled, the pages written, each synced). The window's run shows its
// bare work copy beside it too.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <chrono>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

#include "common/globals.h"
#include "common/schema_scripts.h"
#include "common/settings.h"
#include "maintenance/upgrade.h"
#include "maintenance/upgrade_steps.h"
#include "platform/db.h"
#include "tests/support/fixture.h"
#include "tests/support/old_books.h"
#include "bare_file.h"
#include "bench_upgrade_floors.h"
#include "big_book.h"
#include "bench_main.h"

namespace {

using namespace 更新床;

constexpr int 仕訳数 = 500000;  // two lines each
constexpr int 回数 = 3;         // runs of each; the best counts (the machine is shared)

std::unique_ptr<testsupport::TempBooks> 帳簿;
double 床秒 = 0;


// A goods line for every sale, purchase records for two sales in five and
// owned goods for a quarter of them, over 10,000 customers: the tables
// today's indexes cover, in the books of the older layouts.
void 品物と記録作成() {
  db::Transaction t(共通接続);
  db::exec(共通接続,
           "INSERT INTO 商品出納帳 (仕訳番号, 並順, 商品ID, 数量, 販売金額, 貸借区分, 仕客ID, 処理年月, ポイント数) "
           "SELECT 仕訳番号, 1, printf('%06d', 100001 + (CAST(仕訳番号 AS INTEGER) * 7919) % 16000), 1 + CAST(仕訳番号 AS "
           "INTEGER) % 3, 金額, -1, printf('%06d', 100001 + (CAST(仕訳番号 AS INTEGER) * 104729) % 10000), 処理年月, '0' "
           "FROM 仕訳帳 WHERE 科目ID = '4111'");
  db::exec(共通接続,
           "INSERT INTO 購入記録 (顧客ID, 商品ID, 分類1ID, 品名, 購入年月日, 入出庫数, 購入価格, 仕訳番号) "
           "SELECT 仕客ID, 商品ID, printf('%04d', CAST(商品ID AS INTEGER) % 20 + 1), '品物', substr(処理年月, 1, 4) || '/' || "
           "substr(処理年月, 5, 2) || '/15', 数量, CAST(販売金額 AS TEXT), 仕訳番号 FROM 商品出納帳 "
           "WHERE CAST(仕訳番号 AS INTEGER) % 5 < 2");
  db::exec(共通接続,
           "INSERT INTO 保有商品 (顧客ID, 商品ID, 分類1ID, 品名, 購入年月日, 購入価格) "
           "SELECT 顧客ID, 商品ID, 分類1ID, 品名, 購入年月日, 1000 FROM 購入記録 WHERE 連番 % 4 = 0");
  t.commit();
}

void 準備() {
  帳簿 = std::make_unique<testsupport::TempBooks>();
  大きな帳簿作成(仕訳数);
  帳簿の控え();
}

double 走査() {
  return db::scalar(共通接続, "SELECT sum(金額) FROM 仕訳帳 INDEXED BY IDX_仕訳帳_仕訳番号").toDouble();
}

void BM_仕訳行走査(benchmark::State& state) {
  for (auto _ : state) {
    const auto t0 = 時計::now();
    benchmark::DoNotOptimize(走査());
    const double s = 秒(t0);
    if (床秒 == 0 || s < 床秒) 床秒 = s;
  }
  state.counters["lines"] = 2.0 * 仕訳数;
}
BENCHMARK(BM_仕訳行走査)->Unit(benchmark::kMillisecond)->Iterations(5);

struct 床 {
  double 複写 = 0, 書戻し = 0, 点検 = 0;
  double 計() const { return 複写 + 書戻し + 点検; }
};

void 最短へ(double& 最, double s) {
  if (最 == 0 || s < 最) 最 = s;
}

// Measured afresh beside each run. The work copy is scratch (a break
// leaves the book untouched and the next run copies again) and needs no
// sync.
void 床測定(床& f) {
  const QString 帳簿ファイル = 共通接続.file();
  const QString 作業 = データ領域パス + "床/";
  QDir().mkpath(作業);
  const QString a = 作業 + "写し.MDB";
  QFile::remove(a);
  const auto t0 = 時計::now();
  素の複写(帳簿ファイル, a, false);
  最短へ(f.複写, 秒(t0));
  QDir(作業).removeRecursively();
  const auto t1 = 時計::now();
  benchmark::DoNotOptimize(db::scalar(共通接続, "PRAGMA quick_check"));
  最短へ(f.点検, 秒(t1));
}

// One run of the upgrade with the time up to each of its marks, and the
// pages of the book its steps changed (counted outside the times).
struct 記録 {
  double 全 = 0;
  std::vector<std::pair<QString, double>> 段階;
  qint64 頁数 = 0, 変わった頁 = 0;
  double 書戻し床 = 0;  // of the same pages, measured after the run
};


記録 一回() {
  記録 r;
  設定値書込み("バージョンNO", "12.0.0");
  const auto t0 = 時計::now();
  auto 前 = t0;
  auto& c = 更新::文脈();
  // The steps as one stage: from the first to the last.
  c.段階前 = [&](int n) {
    if (n != 1) return;
    r.段階.push_back({QStringLiteral("作業写し後"), std::chrono::duration<double>(時計::now() - 前).count()});
    前 = 時計::now();
  };
  double 外 = 0;
  const QString 旧写し = データ領域パス + "床_旧.MDB", 新写し = データ領域パス + "床_新.MDB";
  std::vector<qint64> 変わった;
  int 頁 = 0;
  更新障害点 = [&](const QString& 段階) {
    if (段階 == QStringLiteral("作業写し")) return;  // the copy ends at the first step
    const auto now = 時計::now();
    r.段階.push_back({段階, std::chrono::duration<double>(now - 前).count()});
    前 = now;
    if (段階 != QStringLiteral("書戻し")) return;
    // no one holds a lock on the book now: 共通接続 is on the work copy.
    // Both files kept for the floor of the write back, the old one synced
    // as the book stands.
    頁 = db::scalar(共通接続, "PRAGMA page_size").toInt();
    変わった = 頁を比べる(データ領域パス + 帳簿ファイル名, c.作業フォルダー + 帳簿ファイル名, 頁, r.頁数);
    r.変わった頁 = qint64(変わった.size());
    QFile::remove(旧写し);
    QFile::remove(新写し);
    素の複写(データ領域パス + 帳簿ファイル名, 旧写し, true);
    素の複写(c.作業フォルダー + 帳簿ファイル名, 新写し, false);
    外 += 秒(now);
    前 = 時計::now();
  };
  更新実行("有り");
  更新障害点 = nullptr;
  c.段階前 = nullptr;
  r.全 = 秒(t0) - 外;
  r.段階.push_back({QStringLiteral("後"), std::chrono::duration<double>(時計::now() - 前).count()});
  if (頁 > 0) r.書戻し床 = 頁書戻し床(旧写し, 新写し, 変わった, 頁);
  QFile::remove(旧写し);
  QFile::remove(新写し);
  return r;
}

void 報告(benchmark::State& state, const 記録& 最良, const 床& f) {
  for (const auto& [段階, s] : 最良.段階) state.counters[("until_" + 段階 + "_ms").toStdString()] = s * 1000;
  state.counters["pages"] = double(最良.頁数);
  state.counters["changed_pages"] = double(最良.変わった頁);
  state.counters["run_ms"] = 最良.全 * 1000;
  state.counters["floor_ms"] = 床秒 * 1000;
  state.counters["x_floor"] = 床秒 > 0 ? 最良.全 / 床秒 : 0;
  state.counters["aim_x"] = 15;
  auto 段階秒 = [&](const char* 名) {
    for (const auto& [段階, s] : 最良.段階)
      if (段階 == QString::fromUtf8(名)) return s;
    return 0.0;
  };
  別の床を記す(state, "copy_floor", 段階秒("作業写し後") * 1e9, f.複写 * 1e9);
  別の床を記す(state, "writeback_floor", 段階秒("書戻し後") * 1e9, f.書戻し * 1e9);
  別の床を記す(state, "check_floor", 段階秒("書戻し") * 1e9, f.点検 * 1e9);
  state.counters["file_floor_ms"] = f.計() * 1000;
  state.counters["x_file_floor"] = f.計() > 0 ? 最良.全 / f.計() : 0;
  state.counters["file_floor_x"] = 床秒 > 0 ? f.計() / 床秒 : 0;
}

void 測る(benchmark::State& state, bool 段階省略) {
  床 f;
  記録 最良;
  for (auto _ : state) {
    床測定(f);
    更新::文脈().段階省略 = 段階省略;
    const 記録 r = 一回();
    更新::文脈().段階省略 = false;
    最短へ(f.書戻し, r.書戻し床);
    if (最良.全 == 0 || r.全 < 最良.全) 最良 = r;
  }
  報告(state, 最良, f);
}

// The workflow with every step left out: copy, check, write back, reopen.
void BM_更新手順(benchmark::State& state) { 測る(state, true); }
BENCHMARK(BM_更新手順)->Unit(benchmark::kMillisecond)->Iterations(回数);

// Every step as well, on a book of the current layout stamped with an
// older version: the steps find next to nothing to do.
void BM_更新全段階(benchmark::State& state) { 測る(state, false); }
BENCHMARK(BM_更新全段階)->Unit(benchmark::kMillisecond)->Iterations(回数);

// --- the older layouts ---

// The book as it stood before the goods lines', the purchase records' and
// the owned goods' indexes of today: made once from the current book with
// those rows added, and compacted as a book the program kept for years is.
struct 旧形 {
  const char* 名;
  void (*作る)();
};
const 旧形 前回索引形{"前回索引形", testsupport::旧帳簿::前回索引形};

// Before the month totals as well: no totals tables, views or triggers (every
// trigger of the book keeps a total).
void 月計前の形() {
  testsupport::旧帳簿::前回索引形();
  db::Transaction t(共通接続);
  QStringList 引き金;
  {
    db::Query q(共通接続, "SELECT name FROM sqlite_master WHERE type = 'trigger'");
    while (q.next()) 引き金 << q.text(0);
  }
  for (const QString& g : 引き金) db::exec(共通接続, "DROP TRIGGER " + db::識別子(g));
  db::exec(共通接続, "DROP VIEW 売掛顧客計増減");
  for (const char* 表 : {"科目月計", "商品月計", "在庫額月計", "商品在庫計", "売掛顧客計", "売掛顧客日計"})
    db::exec(共通接続, "DROP TABLE " + db::識別子(QString::fromUtf8(表)));
  t.commit();
}
const 旧形 月計前形{"月計前形", 月計前の形};

// The book of today as 準備 made it, kept for the benches after these.
QString 今形ファイル() { return 帳簿->root() + "/今形.MDB"; }

QString 旧形ファイル(const 旧形& k) { return 帳簿->root() + "/" + QString::fromUtf8(k.名) + ".MDB"; }

void 旧形作成(const 旧形& k) {
  const QString f = 旧形ファイル(k);
  if (QFile::exists(f)) return;
  const QString 帳簿ファイル = 共通接続.file();
  if (!QFile::exists(今形ファイル())) {
    db::exec(共通接続, "VACUUM INTO ?", {今形ファイル()});
    同期(今形ファイル());
  }
  db::exec(共通接続, "VACUUM INTO ?", {f});
  共通接続.close();
  共通接続.open(f);
  品物と記録作成();
  k.作る();
  db::exec(共通接続, "VACUUM");
  共通接続.close();
  同期(f);
  共通接続.open(帳簿ファイル);
}

// The book file replaced by 元 while no connection is on it, synced: the
// run's syncs then carry its own writes only.
void 帳簿を置く(const QString& 元) {
  const QString 帳簿ファイル = データ領域パス + 帳簿ファイル名;
  共通接続.close();
  QFile::remove(帳簿ファイル);
  素の複写(元, 帳簿ファイル, true);
  共通接続.open(帳簿ファイル);
}


// The statements that fill the month totals among 表 from the lines.
QStringList 月計の充填(const std::vector<QString>& 表) {
  QStringList out;
  for (const 月計定義& m : 月計一覧())
    for (const QString& t : 表)
      if (帳簿スキーマ::スクリプト(m.スクリプト).contains("CREATE TABLE " + t + " ")) {
        out << m.充填;
        break;
      }
  return out;
}

struct 旧形記録 {
  double 全 = 0, 索引床 = 0, 書戻し床 = 0, 写し床 = 0;
  std::vector<std::pair<QString, double>> 段階;  // the time up to each mark of the window's run
  qint64 変わった頁 = 0;
  int 索引数 = 0, 表数 = 0;
  double 床() const { return 索引床 + 書戻し床; }
};

// One upgrade from the layout: in place as the start does it (起動), or
// the upgrade window's run on a book stamped older.
旧形記録 旧形一回(const 旧形& k, bool 起動) {
  旧形記録 r;
  帳簿を置く(旧形ファイル(k));
  if (!起動) 設定値書込み("バージョンNO", "13.4.00");
  // the book before the run, for the floors
  const QString 前 = 帳簿->root() + "/前.MDB", 後 = 帳簿->root() + "/後.MDB";
  QFile::remove(前);
  素の複写(データ領域パス + 帳簿ファイル名, 前, true);
  if (!起動) {
    // the window's run copies the book first, as a scratch copy
    QFile::remove(後);
    const auto c0 = 時計::now();
    素の複写(前, 後, false);
    r.写し床 = 秒(c0);
    QFile::remove(後);
  }
  const auto t0 = 時計::now();
  auto 前印 = t0;
  const auto 印 = [&](const QString& 段階) {
    const auto now = 時計::now();
    r.段階.push_back({段階, std::chrono::duration<double>(now - 前印).count()});
    前印 = now;
  };
  if (起動) {
    if (データバージョンアップ() != QStringLiteral("不要")) throw std::runtime_error("the start upgraded");
  } else {
    更新::文脈().段階前 = [&](int n) {
      if (n == 1) 印(QStringLiteral("作業写し後"));
    };
    更新障害点 = [&](const QString& 段階) {
      if (段階 != QStringLiteral("作業写し")) 印(段階);
    };
    更新実行("有り");
    更新障害点 = nullptr;
    更新::文脈().段階前 = nullptr;
    印(QStringLiteral("後"));
  }
  r.全 = 秒(t0);
  const QString 帳簿ファイル = データ領域パス + 帳簿ファイル名;
  const int 頁 = db::scalar(共通接続, "PRAGMA page_size").toInt();
  const auto 索引 = 作られた索引(前, 帳簿ファイル);
  const auto 表 = 作られた表(前, 帳簿ファイル);
  r.索引数 = int(索引.size());
  r.表数 = int(表.size());
  r.索引床 = 素の索引作成(帳簿ファイル, 索引, 帳簿->root() + "/素の索引.MDB", 表, 月計の充填(表));
  qint64 頁数 = 0;
  const std::vector<qint64> 変わった = 頁を比べる(前, 帳簿ファイル, 頁, 頁数);
  r.変わった頁 = qint64(変わった.size());
  QFile::remove(後);
  素の複写(帳簿ファイル, 後, false);
  r.書戻し床 = 頁書戻し床(前, 後, 変わった, 頁, !起動);
  QFile::remove(前);
  QFile::remove(後);
  return r;
}

void 旧形から(benchmark::State& state, const 旧形& k, bool 起動) {
  旧形作成(k);
  旧形記録 最良;
  double 索引床 = 0, 書戻し床 = 0, 写し床 = 0;
  for (auto _ : state) {
    const 旧形記録 r = 旧形一回(k, 起動);
    最短へ(写し床, r.写し床);
    最短へ(索引床, r.索引床);
    最短へ(書戻し床, r.書戻し床);
    if (最良.全 == 0 || r.全 < 最良.全) 最良 = r;
  }
  // the next bench finds the book it was made on again
  帳簿を置く(今形ファイル());
  const double 床 = 索引床 + 書戻し床;
  state.counters["time_ms"] = 最良.全 * 1000;
  床を記す(state, 最良.全 * 1e9, 床 * 1e9);
  目標倍率を記す(state, 1.5);
  別の床を記す(state, "bare_builds", 最良.全 * 1e9, 索引床 * 1e9);
  別の床を記す(state, "writeback", 最良.全 * 1e9, 書戻し床 * 1e9);
  別の床を記す(state, "line_scan", 最良.全 * 1e9, 床秒 * 1e9);
  if (!起動) 別の床を記す(state, "work_copy", 最良.全 * 1e9, 写し床 * 1e9);
  for (const auto& [段階, t] : 最良.段階) state.counters[("until_" + 段階 + "_ms").toStdString()] = t * 1000;
  state.counters["indexes_made"] = 最良.索引数;
  state.counters["tables_made"] = 最良.表数;
  state.counters["changed_pages"] = double(最良.変わった頁);
}

// The start on the book before today's indexes: the version is current,
// the indexes are completed in place.
void BM_前回索引形_起動(benchmark::State& s) { 旧形から(s, 前回索引形, true); }
BENCHMARK(BM_前回索引形_起動)->Unit(benchmark::kMillisecond)->Iterations(回数);
// The same book stamped by an older version: the upgrade window's run.
void BM_前回索引形_更新(benchmark::State& s) { 旧形から(s, 前回索引形, false); }
BENCHMARK(BM_前回索引形_更新)->Unit(benchmark::kMillisecond)->Iterations(回数);
// The book before the month totals: they are made and filled from the
// lines, at start or in the window.
void BM_月計前形_起動(benchmark::State& s) { 旧形から(s, 月計前形, true); }
BENCHMARK(BM_月計前形_起動)->Unit(benchmark::kMillisecond)->Iterations(回数);
void BM_月計前形_更新(benchmark::State& s) { 旧形から(s, 月計前形, false); }
BENCHMARK(BM_月計前形_更新)->Unit(benchmark::kMillisecond)->Iterations(回数);

}  // namespace

int main(int argc, char** argv) { return ベンチ実行(argc, argv, 準備, [] { 帳簿.reset(); }); }
