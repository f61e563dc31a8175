// The stocktaking sheet of the newest month on a shop of 20,000 products
// with 1,000,000 goods lines over twelve months, one journal each, numbered
// in date order as a shop posts them: making a new sheet, remaking it at the
// month's end, and remaking it with a count day in the middle of the month
// (the lines of the journals after it taken off), each beside a bare
// indexed scan of one month's lines in the same book (scan_ms). The
// mid-month remake again on the same lines with the journals numbered
// product by product (品番順), so that the late lines lie all over the
// journal-number index. The two remakes again on a ten-year book (500,000
// journals of two lines over 120 month areas in date order, every fourth
// moving one of 16,000 products). A remake's floor (floor_ms, x_floor) is
// what it cannot help reading, measured bare: every product's month totals
// up to the month (totals_ms) and the lines of the journals dated after the
// count day (late_ms). The remake and its floors are taken in turn, best
// of five rounds each, so that load from elsewhere falls on both alike.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QSqlError>
#include <QSqlQuery>
#include <algorithm>
#include <memory>
#include <numeric>
#include <stdexcept>
#include <vector>

#include "bench/big_book.h"
#include "common/globals.h"
#include "platform/db.h"
#include "stock/stocktaking.h"
#include "tests/support/fixture.h"
#include "bench_main.h"

namespace {

constexpr int 商品数 = 20000;
constexpr int 出納行数 = 1000000;
const QString 選択月 = QStringLiteral("202604");
std::unique_ptr<testsupport::TempBooks> 帳簿;
enum class 帳簿種類 { 無し, 一年, 一年品番順, 十年 };
帳簿種類 今の帳簿 = 帳簿種類::無し;

void 分類作成() {
  for (int c = 1; c <= 20; ++c)
    db::exec(共通接続, "INSERT INTO MT_分類1 VALUES (?, ?, ?)",
             {QStringLiteral("%1").arg(c, 4, 10, QChar(u'0')), QStringLiteral("ｶﾅ%1").arg(c), QStringLiteral("分類%1").arg(c)});
}

// 日付順: the journals numbered in date order, their lines written in that
// order, as a shop's postings come; else product by product, as the lines
// are made.
void 一年帳簿作成(bool 日付順) {
  testsupport::月度設定("202505", "202604");
  const auto 実行 = 束ねて実行;
  db::Transaction t(共通接続);
  分類作成();
  QSqlQuery 商品(共通接続.database()), 出納(共通接続.database()), 主(共通接続.database());
  商品.prepare("INSERT INTO MT_商品 (商品ID, 分類1ID, 品名, 仕入単価, 管理, 登録年月) VALUES (?, ?, ?, ?, ?, '202505')");
  出納.prepare("INSERT INTO 商品出納帳 (仕訳番号, 並順, 商品ID, 数量, 貸借区分, 仕客ID, 処理年月) VALUES (?, 1, ?, ?, ?, '100000', ?)");
  主.prepare("INSERT INTO 主仕訳 (仕訳番号, 日付, 摘要文, 伝票番号, 処理年月) VALUES (?, ?, '売上', ' ', ?)");
  for (int i = 0; i < 商品数; ++i)
    実行(商品, {QString::number(100001 + i), QStringLiteral("%1").arg(i % 20 + 1, 4, 10, QChar(u'0')),
               QStringLiteral("商品名%1").arg(i, 5, 10, QChar(u'0')), 100 + i % 900, i % 5 == 0 ? 0 : 1});
  const int 行 = 出納行数 / 商品数;
  // Line i of product i / 行: its month and day.
  const auto 年月 = [&](int i) {
    const int p = i / 行, k = i % 行;
    // Each product's lines run over the twelve months; every third one
    // stops early, so some drop off the sheet.
    const int 月 = p % 3 == 0 ? k * 8 / 行 : k * 12 / 行;
    return 月 < 8 ? 202505 + 月 : 202601 + (月 - 8);
  };
  const auto 日 = [&](int i) { return 1 + (i * 7 + i / 行) % 28; };
  std::vector<int> 順(出納行数);
  std::iota(順.begin(), 順.end(), 0);
  if (日付順)
    std::stable_sort(順.begin(), 順.end(),
                     [&](int a, int b) { return 年月(a) * 100 + 日(a) < 年月(b) * 100 + 日(b); });
  for (int n = 0; n < 出納行数; ++n) {
    const int i = 順[size_t(n)], p = i / 行, k = i % 行, m = 年月(i);
    const double 数 = k % 2 == 0 ? 3 : -2;
    const QString 番号 = QString::number(10000000 + n), 月文字 = QString::number(m);
    const QString 日付 = QStringLiteral("%1/%2/%3 10:00:00")
                             .arg(m / 100)
                             .arg(m % 100, 2, 10, QChar(u'0'))
                             .arg(日(i), 2, 10, QChar(u'0'));
    実行(主, {番号, 日付, 月文字});
    実行(出納, {番号, QString::number(100001 + p), 数, 数 > 0 ? 1 : -1, 月文字});
  }
  t.commit();
}

constexpr int 十年商品数 = 16000;
constexpr int 十年仕訳数 = 500000;  // two lines each
constexpr int 十年月数 = 120;

// Month areas 201605..202604; each product bought and sold over the years,
// so that some end at nothing and drop off the sheet.
void 十年帳簿作成() {
  testsupport::月度設定("201605", "202604");
  const auto 実行 = 束ねて実行;
  db::Transaction t(共通接続);
  分類作成();
  QSqlQuery 商品(共通接続.database()), 出納(共通接続.database()), 主(共通接続.database()), 行(共通接続.database());
  商品.prepare("INSERT INTO MT_商品 (商品ID, 分類1ID, 品名, 仕入単価, 管理, 登録年月) VALUES (?, ?, ?, ?, ?, '201605')");
  出納.prepare("INSERT INTO 商品出納帳 (仕訳番号, 並順, 商品ID, 数量, 貸借区分, 仕客ID, 処理年月) VALUES (?, 1, ?, ?, ?, '100000', ?)");
  主.prepare("INSERT INTO 主仕訳 (仕訳番号, 日付, 摘要文, 伝票番号, 処理年月) VALUES (?, ?, '売上', ' ', ?)");
  行.prepare(
      "INSERT INTO 仕訳帳 (仕訳番号, 科目ID, 相手科目ID, 貸借区分, 金額, 担当者, 部門1, 原価, 処理年月, 税対応科目ID) "
      "VALUES (?, ?, ?, ?, ?, 1, 1, 0, ?, ' ')");
  for (int i = 0; i < 十年商品数; ++i)
    実行(商品, {QString::number(100001 + i), QStringLiteral("%1").arg(i % 20 + 1, 4, 10, QChar(u'0')),
               QStringLiteral("商品名%1").arg(i, 5, 10, QChar(u'0')), 100 + i % 900, i % 5 == 0 ? 0 : 1});
  const QDate 初日(2016, 5, 1);
  const int 日数 = int(初日.daysTo(初日.addMonths(十年月数)));
  for (int i = 0; i < 十年仕訳数; ++i) {
    const QDate 日 = 初日.addDays(qint64(i) * 日数 / 十年仕訳数);
    const QString 番号 = QString::number(10000000 + i), 月 = 日.toString("yyyyMM");
    const int 金額 = 100 + i % 9000;
    実行(主, {番号, 日.toString("yyyy/MM/dd") + " 10:00:00", 月});
    実行(行, {番号, "1111", "4111", 1, 金額, 月});
    実行(行, {番号, "4111", "1111", -1, 金額, 月});
    if (i % 4 == 0) {
      const int g = i / 4, p = g % 十年商品数;
      const double 数 = (g / 十年商品数) % 2 == 0 ? 3 : (p % 3 == 0 ? -3 : -2);
      実行(出納, {番号, QString::number(100001 + p), 数, 数 > 0 ? 1 : -1, 月});
    }
  }
  t.commit();
}

// The book the next benchmark reads, made when it is not the one in place;
// its making is not counted.
void 帳簿用意(帳簿種類 種類) {
  if (今の帳簿 == 種類) return;
  計数停止();
  帳簿.reset();
  帳簿 = std::make_unique<testsupport::TempBooks>();
  棚卸し::時計 = [] { return QDateTime(QDate(2026, 5, 10), QTime(9, 0)); };
  棚卸し::処理待ち = [] {};
  if (種類 == 帳簿種類::十年)
    十年帳簿作成();
  else
    一年帳簿作成(種類 == 帳簿種類::一年);
  db::exec(共通接続, "ANALYZE");
  棚卸し::在庫調整テーブル新規作成(選択月);
  今の帳簿 = 種類;
  計数再開();
}

void 棚卸日設定(const QString& 日時) {
  db::exec(共通接続, "UPDATE 在庫合せ用TBL SET 棚卸日時 = ? WHERE 処理年月 = ?", {日時, 選択月});
}

void 一月の索引走査() {
  benchmark::DoNotOptimize(
      db::scalar(共通接続, "SELECT SUM(数量) FROM 商品出納帳 WHERE 処理年月 = ?", {選択月}).toDouble());
}

// What any sheet reads at least: every product-month total up to the month.
void 月計の素の合計() {
  benchmark::DoNotOptimize(
      db::scalar(共通接続, "SELECT SUM(数量) FROM 商品月計 WHERE 処理年月 <= ?", {選択月}).toDouble());
}

// What a remake with a count day inside the month reads besides: the goods
// lines of the journals dated after that day, sought by journal number.
void 後の行の素の合計(const QString& 日時) {
  benchmark::DoNotOptimize(db::scalar(共通接続,
                                      "SELECT SUM(s.数量) FROM 商品出納帳 s WHERE s.仕訳番号 IN "
                                      "(SELECT 仕訳番号 FROM 主仕訳 WHERE 処理年月 = ? AND 日付 > ?)",
                                      {選択月, 日時})
                               .toDouble());
}

// A remake with the count day 日時, beside the month scan of the same book,
// the bare sum of its month totals and the bare sum of the lines dated after
// the count day; the floor is those two sums together. The figure (time_ms)
// and its floors are the best of rounds taken in turn; the loop's own time
// stands beside them.
void 再作成(benchmark::State& state, 帳簿種類 種類, const QString& 日時) {
  帳簿用意(種類);
  棚卸日設定(日時);
  const auto 作成 = [] { 棚卸し::在庫調整テーブル再作成(選択月); };
  測る(state, 作成);
  const std::vector<double> t = 交互最短({作成, 一月の索引走査, 月計の素の合計, [&] { 後の行の素の合計(日時); }}, 5);
  state.counters["rows"] = double(棚卸し::FUN調整用データの有無(選択月));
  state.counters["time_ms"] = t[0] / 1e6;
  床を記す(state, t[0], t[2] + t[3]);
  別の床を記す(state, "totals", t[0], t[2]);
  別の床を記す(state, "late", t[0], t[3]);
  別の床を記す(state, "scan", t[0], t[1]);
  棚卸日設定("2026/04/30 23:59:59");
}

void BM_一月の索引走査(benchmark::State& state) {
  帳簿用意(帳簿種類::一年);
  for (auto _ : state) 一月の索引走査();
}

void BM_棚卸表新規作成(benchmark::State& state) {
  帳簿用意(帳簿種類::一年);
  for (auto _ : state) 棚卸し::在庫調整テーブル新規作成(選択月);
  state.counters["rows"] = double(棚卸し::FUN調整用データの有無(選択月));
  state.counters["floor_ms"] = 最短(一月の索引走査) / 1e6;
}

void BM_棚卸表再作成_月末(benchmark::State& state) { 再作成(state, 帳簿種類::一年, "2026/04/30 23:59:59"); }
void BM_棚卸表再作成_月半ば(benchmark::State& state) { 再作成(state, 帳簿種類::一年, "2026/04/15 23:59:59"); }
void BM_棚卸表再作成_月半ば_品番順(benchmark::State& state) {
  再作成(state, 帳簿種類::一年品番順, "2026/04/15 23:59:59");
}
void BM_十年_棚卸表再作成_月末(benchmark::State& state) { 再作成(state, 帳簿種類::十年, "2026/04/30 23:59:59"); }
void BM_十年_棚卸表再作成_月半ば(benchmark::State& state) { 再作成(state, 帳簿種類::十年, "2026/04/15 23:59:59"); }

#define STOCKTAKING_BENCH(f) BENCHMARK(f)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true)
STOCKTAKING_BENCH(BM_一月の索引走査);
STOCKTAKING_BENCH(BM_棚卸表新規作成);
STOCKTAKING_BENCH(BM_棚卸表再作成_月末);
STOCKTAKING_BENCH(BM_棚卸表再作成_月半ば);
STOCKTAKING_BENCH(BM_棚卸表再作成_月半ば_品番順);
STOCKTAKING_BENCH(BM_十年_棚卸表再作成_月末);
STOCKTAKING_BENCH(BM_十年_棚卸表再作成_月半ば);

}  // namespace

int main(int argc, char** argv) {
  return ベンチ実行(argc, argv, [] {}, [] { 帳簿.reset(); });
}
