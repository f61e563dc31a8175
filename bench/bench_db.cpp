// One-row reads through the db layer next to the same reads on a prepared
// SQLite statement: the layer's own cost per call is the difference. Each
// read through the layer also carries the bare read, measured in the same
// run, as its floor.
#include "bench/bench_main.h"

#include <QVariant>
#include <sqlite3.h>

#include "common/globals.h"
#include "common/lookups.h"
#include "common/settings.h"
#include "common/tax.h"
#include "tests/support/fixture.h"

namespace {

// The lookup SQLite does for one call, with nothing around it: bind the key,
// step, read the text, reset.
class 素の文 {
 public:
  explicit 素の文(const char* sql) {
    if (sqlite3_prepare_v2(共通接続.handle(), sql, -1, &stmt_, nullptr) != SQLITE_OK) std::abort();
  }
  ~素の文() { sqlite3_finalize(stmt_); }
  QString 読む(const QStringList& 鍵) {
    for (int i = 0; i < 鍵.size(); ++i)
      sqlite3_bind_text16(stmt_, i + 1, 鍵[i].utf16(), int(鍵[i].size() * 2), SQLITE_STATIC);
    QString v;
    if (sqlite3_step(stmt_) == SQLITE_ROW)
      v = QString(reinterpret_cast<const QChar*>(sqlite3_column_text16(stmt_, 0)), sqlite3_column_bytes16(stmt_, 0) / 2);
    sqlite3_reset(stmt_);
    return v;
  }

 private:
  sqlite3_stmt* stmt_ = nullptr;
};

const char* const 設定SQL = "SELECT 設定値 FROM 各種設定値 WHERE 設定項目 = ? ORDER BY rowid LIMIT 1";
const char* const 端末設定SQL = "SELECT 設定値 FROM 各種設定値 WHERE NO = ? AND 設定項目 = ? ORDER BY rowid LIMIT 1";
const char* const 科目名SQL = "SELECT 科目名 FROM MT_勘定科目 WHERE 科目ID = ? LIMIT 1";

// The bare read of 鍵 by sql per call, best of several runs of many.
double 素の床(const char* sql, const QStringList& 鍵) {
  素の文 q(sql);
  return 最短一回([&] { benchmark::DoNotOptimize(q.読む(鍵)); });
}

void BM_設定値読込み(benchmark::State& state) {
  testsupport::TempBooks books;
  床と比べる(state, 素の床(設定SQL, {QStringLiteral("バージョンNO")}),
             [] { benchmark::DoNotOptimize(FUN設定値読込み("バージョンNO")); });
}
BENCHMARK(BM_設定値読込み);

void BM_素_設定値(benchmark::State& state) {
  testsupport::TempBooks books;
  素の文 q(設定SQL);
  const QStringList 鍵{QStringLiteral("バージョンNO")};
  for (auto _ : state) benchmark::DoNotOptimize(q.読む(鍵));
}
BENCHMARK(BM_素_設定値);

// The same inside one read transaction: the file's shared lock is taken once,
// not at every read, so the difference to the above is the locking of a read
// outside a transaction (which lets every read see other workstations' commits).
void BM_素_設定値_読取り中(benchmark::State& state) {
  testsupport::TempBooks books;
  素の文 q(設定SQL);
  const QStringList 鍵{QStringLiteral("バージョンNO")};
  db::exec(共通接続, "BEGIN");
  db::scalar(共通接続, "SELECT count(*) FROM 各種設定値");
  for (auto _ : state) benchmark::DoNotOptimize(q.読む(鍵));
  db::exec(共通接続, "COMMIT");
}
BENCHMARK(BM_素_設定値_読取り中);

// The layer's own cost per read, without the locking.
void BM_設定値読込み_読取り中(benchmark::State& state) {
  testsupport::TempBooks books;
  db::exec(共通接続, "BEGIN");
  db::scalar(共通接続, "SELECT count(*) FROM 各種設定値");
  床と比べる(state, 素の床(設定SQL, {QStringLiteral("バージョンNO")}),
             [] { benchmark::DoNotOptimize(FUN設定値読込み("バージョンNO")); });
  db::exec(共通接続, "COMMIT");
}
BENCHMARK(BM_設定値読込み_読取り中);

void BM_端末設定値読込み(benchmark::State& state) {
  testsupport::TempBooks books;
  床と比べる(state, 素の床(端末設定SQL, {FUN端末NO(), QStringLiteral("売上処理繰返し")}),
             [] { benchmark::DoNotOptimize(FUN端末設定値読込み("売上処理繰返し")); });
}
BENCHMARK(BM_端末設定値読込み);

void BM_素_端末設定値(benchmark::State& state) {
  testsupport::TempBooks books;
  素の文 q(端末設定SQL);
  const QStringList 鍵{FUN端末NO(), QStringLiteral("売上処理繰返し")};
  for (auto _ : state) benchmark::DoNotOptimize(q.読む(鍵));
}
BENCHMARK(BM_素_端末設定値);

// The workstation number comes from the workstation's record file at every call.
void BM_端末NO(benchmark::State& state) {
  testsupport::TempBooks books;
  for (auto _ : state) benchmark::DoNotOptimize(FUN端末NO());
}
BENCHMARK(BM_端末NO);

void BM_科目名取得(benchmark::State& state) {
  testsupport::TempBooks books;
  床と比べる(state, 素の床(科目名SQL, {QStringLiteral("1111")}), [] { benchmark::DoNotOptimize(FUN科目名取得("1111")); });
}
BENCHMARK(BM_科目名取得);

void BM_素_科目名(benchmark::State& state) {
  testsupport::TempBooks books;
  素の文 q(科目名SQL);
  const QStringList 鍵{QStringLiteral("1111")};
  for (auto _ : state) benchmark::DoNotOptimize(q.読む(鍵));
}
BENCHMARK(BM_素_科目名);

// One read of the rounding setting per call, the arithmetic around it.
void BM_消費税額(benchmark::State& state) {
  testsupport::TempBooks books;
  const QVariant 金額(12345), 税率(10);
  床と比べる(state, 素の床(設定SQL, {QStringLiteral("消費税端数処理")}),
             [&] { benchmark::DoNotOptimize(FUN消費税額(金額, 税率)); });
}
BENCHMARK(BM_消費税額);

void BM_素_消費税端数処理(benchmark::State& state) {
  testsupport::TempBooks books;
  素の文 q(設定SQL);
  const QStringList 鍵{QStringLiteral("消費税端数処理")};
  for (auto _ : state) benchmark::DoNotOptimize(q.読む(鍵));
}
BENCHMARK(BM_素_消費税端数処理);

}  // namespace

TRELMONT_BENCH_MAIN()
