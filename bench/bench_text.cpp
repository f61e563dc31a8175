// Byte widths: every printed list measures each field of each row.
#include "bench/bench_main.h"

#include <QCoreApplication>

#include "common/byte_width.h"

namespace {

// A typical product line: kanji, kana, half-width kana, digits, blanks.
const QString 混在40文字 = QStringLiteral("液晶テレビ 32型 ﾌﾙﾊｲﾋﾞｼﾞｮﾝ 壁掛け金具付 保証3年 TV-3200");

}  // namespace

static void BM_バイト長(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(FUNバイト長(混在40文字));
  state.SetLabel(QString::number(混在40文字.size()).toStdString() + " characters");
}
BENCHMARK(BM_バイト長);

static void BM_バイト幅分割(benchmark::State& state) {
  QString 前半, 後半;
  for (auto _ : state) {
    int16_t 幅 = 30;
    バイト幅分割(混在40文字, 幅, 前半, 後半);
    benchmark::DoNotOptimize(前半);
  }
}
BENCHMARK(BM_バイト幅分割);

TRELMONT_BENCH_MAIN()
