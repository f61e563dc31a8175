// Settings reads: every screen reads several settings as it opens. The
// workstation setting against the same lookup on a prepared SQLite statement
// with the workstation number known, in the same run; the aim: at most 1.5
// times.
#include "bench/bench_main.h"

#include <QCoreApplication>
#include <QThread>
#include <memory>
#include <sqlite3.h>

#include "common/globals.h"
#include "common/settings.h"
#include "tests/support/fixture.h"

namespace {

std::unique_ptr<testsupport::TempBooks> 帳簿;
sqlite3_stmt* 素の文 = nullptr;
QString 端末;

void 準備() {
  帳簿 = std::make_unique<testsupport::TempBooks>();
  端末 = FUN端末NO();
  // A workstation's record file was written long before; one written in the
  // last seconds is read at every call.
  QThread::sleep(4);
  if (sqlite3_prepare_v2(共通接続.handle(),
                         "SELECT 設定値 FROM 各種設定値 WHERE NO = ? AND 設定項目 = ? ORDER BY rowid LIMIT 1", -1,
                         &素の文, nullptr) != SQLITE_OK)
    std::abort();
}

// Bind, step, read the text, reset: the lookup itself.
QString 素の端末設定値(const QString& 項目) {
  sqlite3_bind_text16(素の文, 1, 端末.utf16(), int(端末.size() * 2), SQLITE_STATIC);
  sqlite3_bind_text16(素の文, 2, 項目.utf16(), int(項目.size() * 2), SQLITE_STATIC);
  QString v;
  if (sqlite3_step(素の文) == SQLITE_ROW)
    v = QString(reinterpret_cast<const QChar*>(sqlite3_column_text16(素の文, 0)), sqlite3_column_bytes16(素の文, 0) / 2);
  sqlite3_reset(素の文);
  return v;
}

const QString 項目 = QStringLiteral("売上処理繰返し");

void BM_設定値読込み(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(FUN設定値読込み("バージョンNO"));
}
BENCHMARK(BM_設定値読込み);

void BM_端末設定値読込み(benchmark::State& state) {
  床と比べる(state, 最短一回([] { benchmark::DoNotOptimize(素の端末設定値(項目)); }, 20000),
             [] { benchmark::DoNotOptimize(FUN端末設定値読込み(項目)); });
  目標倍率を記す(state, 1.5);
}
BENCHMARK(BM_端末設定値読込み);

void BM_素_端末設定値(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(素の端末設定値(項目));
}
BENCHMARK(BM_素_端末設定値);

}  // namespace

int main(int argc, char** argv) {
  return ベンチ実行(argc, argv, 準備, [] {
    sqlite3_finalize(素の文);
    帳簿.reset();
  });
}
