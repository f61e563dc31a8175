// Settings reads: every screen reads several settings as it opens. The
// workstation setting against the least it must do, in the same run: a look
// at the workstation's record file (its times, to see it unchanged) and the
// same lookup on a prepared SQLite statement with the workstation number
// known; and again right after the record file was written, when the number
// must be read from the file at every call, against the same floor, with
// the bare open and read of the record (record_read) and the bare lookup
// alone (lookup) beside it. The aim: at most 1.5 times, each.
#include "bench/bench_main.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QFile>
#include <QThread>
#include <memory>

#include "common/globals.h"
#include "common/settings.h"
#include "common/workstation_file.h"
#include "tests/support/fixture.h"

namespace {

std::unique_ptr<testsupport::TempBooks> 帳簿;
sqlite3_stmt* 素の文 = nullptr;
QString 端末;
QByteArray 記録ファイル;

void 準備() {
  帳簿 = std::make_unique<testsupport::TempBooks>();
  端末 = FUN端末NO();
  記録ファイル = QFile::encodeName(dbps::ファイルパス());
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

// The record file's times, as a read must look at them.
void 記録を見る() {
  struct stat st {};
  benchmark::DoNotOptimize(::stat(記録ファイル.constData(), &st));
}
// Record 3 read bare: open, one positioned read, close.
void 記録を読む() {
  char rec[dbps::記録長];
  const int fd = ::open(記録ファイル.constData(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) std::abort();
  benchmark::DoNotOptimize(::pread(fd, rec, sizeof rec, 2 * dbps::記録長));
  ::close(fd);
}

void BM_設定値読込み(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(FUN設定値読込み("バージョンNO"));
}
BENCHMARK(BM_設定値読込み);

void BM_端末設定値読込み(benchmark::State& state) {
  床と比べる(state, 最短一回([] {
               記録を見る();
               benchmark::DoNotOptimize(素の端末設定値(項目));
             }, 20000),
             [] { benchmark::DoNotOptimize(FUN端末設定値読込み(項目)); });
  目標倍率を記す(state, 1.5);
}
BENCHMARK(BM_端末設定値読込み);

// Right after the record file was written: the clock held at the moment of
// the write, so the file never settles while the bench runs.
void BM_端末設定値読込み_書込み直後(benchmark::State& state) {
  dbps::書込み(3, dbps::読込み(3));
  struct stat st {};
  ::stat(記録ファイル.constData(), &st);
  const qint64 書いた時 = qint64(st.st_mtim.tv_sec);
  dbps::時計設定([書いた時] { return 書いた時; });
  const double 読む床 = 最短一回([] {
    記録を見る();
    記録を読む();
    benchmark::DoNotOptimize(素の端末設定値(項目));
  }, 20000);
  const double ns = 床と比べる(state, 最短一回([] {
                                記録を見る();
                                benchmark::DoNotOptimize(素の端末設定値(項目));
                              }, 20000),
                              [] { benchmark::DoNotOptimize(FUN端末設定値読込み(項目)); });
  別の床を記す(state, "record_read", ns, 読む床);
  別の床を記す(state, "lookup", ns, 最短一回([] { benchmark::DoNotOptimize(素の端末設定値(項目)); }, 20000));
  目標倍率を記す(state, 1.5);
  dbps::時計設定({});
}
BENCHMARK(BM_端末設定値読込み_書込み直後);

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
