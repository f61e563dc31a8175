// Printing every listed customer's invoice (200 customers of five credit
// sales with three goods lines each) to a target that keeps nothing, and
// the edit view of one of them, on a book of 1,000,000 journal lines;
// quoted against the bare indexed read of one customer's journal and goods
// lines in the same run.
#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QSqlQuery>
#include <memory>
#include <vector>

#include "bench/bench_main.h"
#include "bench/invoice_book.h"
#include "common/globals.h"
#include "platform/printing.h"
#include "print_forms/invoice_drawing.h"
#include "print_forms/invoice_edit.h"
#include "tests/support/fixture.h"

namespace {

constexpr int 仕訳数 = 500000;  // two lines each
constexpr int 顧客数 = 200;
std::unique_ptr<testsupport::TempBooks> 帳簿;

QString 顧客(int i) { return QString::number(120000 + i); }

void 準備() {
  帳簿 = std::make_unique<testsupport::TempBooks>();
  請求帳簿準備(仕訳数);
  db::Transaction t(共通接続);
  請求の行::商品作成(3);
  請求の行 w;
  w.他の客(1);
  QSqlQuery 客(共通接続.database());
  客.prepare("INSERT INTO MT_顧客台帳 (顧客ID, 氏名, 締日, 新住所, 訪問順) VALUES (?, ?, '31', '住所', ?)");
  for (int c = 0; c < 顧客数; ++c) {
    束ねて実行(客, {顧客(c), QStringLiteral("請求 %1").arg(c), c + 1});
    for (int i = 0; i < 5; ++i) {
      const QString n = QString::number(20000000 + c * 10 + i), 日 = QStringLiteral("2026/04/%1").arg(1 + i * 5, 2, 10, QChar('0'));
      w.掛売上(n, 日, 顧客(c), 300, 30);
      for (int g = 1; g <= 3; ++g) 束ねて実行(w.品, {n, QStringLiteral("P%1").arg(g), "202604", g});
    }
  }
  t.commit();
  db::exec(共通接続, "ANALYZE");
}

// The floor: one customer's journal lines and goods lines of the month, read
// through the same indexes and nothing drawn; the count of journals read.
qsizetype 一顧客の行の索引読取り(int c) {
  double s = 0;
  db::Query j(共通接続,
              "SELECT j.金額, j.貸借区分, u.仕訳番号 FROM 売掛元帳 u JOIN 主仕訳 h ON h.仕訳番号 = u.仕訳番号 "
              "JOIN 仕訳帳 j ON j.仕訳番号 = u.仕訳番号 WHERE u.顧客ID = ? AND h.日付 >= ? AND h.日付 < ?",
              {顧客(c), "2026/04/01", "2026/05/01"});
  QStringList 番号;
  while (j.next()) {
    s += j.number(0);
    if (!番号.contains(j.text(2))) 番号 << j.text(2);
  }
  for (const QString& x : 番号) {
    db::Query g(共通接続, "SELECT 販売金額 FROM 商品出納帳 WHERE 仕訳番号 = ?", {x});
    while (g.next()) s += g.number(0);
  }
  benchmark::DoNotOptimize(s);
  return 番号.size();
}

// The floor per customer: every customer read once, best of three runs.
double 一顧客の床() {
  return 最短(
             [] {
               for (int c = 0; c < 顧客数; ++c) 一顧客の行の索引読取り(c);
             },
             3) /
         顧客数;
}

void BM_一顧客の行の索引読取り(benchmark::State& state) {
  int c = 0;
  for (auto _ : state) {
    if (一顧客の行の索引読取り(c) != 5) state.SkipWithError("the journals are not all read");
    c = (c + 1) % 顧客数;
  }
}
BENCHMARK(BM_一顧客の行の索引読取り)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);

// The same drawing calls made again on a target of their own.
void 再生(const QList<printing::記録>& 一覧, printing::出力先& 先) {
  using K = printing::記録;
  for (const K& k : 一覧) switch (k.種類) {
      case K::文書開始: 先.文書開始(k.用紙); break;
      case K::改頁: 先.改頁(k.用紙); break;
      case K::文書終了: 先.文書終了(); break;
      case K::文書破棄: 先.文書破棄(); break;
      case K::消去: 先.消去(0); break;
      case K::文字: 先.文字(k.位置, k.文字列, k.書式); break;
      case K::縦文字: 先.縦文字(k.位置, k.文字列, k.書式); break;
      case K::線: 先.線(k.位置, k.終点, k.書式); break;
      case K::箱: 先.箱(QRectF(k.位置, k.終点), false, k.書式); break;
      case K::塗り箱: 先.箱(QRectF(k.位置, k.終点), true, k.書式); break;
      case K::画像: 先.画像(QRectF(k.位置, k.終点), QImage(), k.書式); break;
    }
}

// Every customer's invoice, one print document each, as the print-all run
// draws them, onto 出力.
void 全員分(std::shared_ptr<printing::出力先> 出力, benchmark::State& state) {
  struct 先 : 請求書描画::頁先 {
    printing::キャンバス c;
    explicit 先(std::shared_ptr<printing::出力先> r) : c(std::move(r)) {}
    printing::キャンバス& 面() override { return c; }
    void 次頁(int) override { c.NewPage(); }
  } p(std::move(出力));
  // as the screen's run: its settings and name block read once
  const 請求書描画::一括印刷 控え;
  for (int i = 0; i < 顧客数; ++i) {
    請求書描画::入力 v;
    v.顧客番号 = 顧客(i);
    v.開始日 = QDate(2026, 4, 1);
    v.終了日 = QDate(2026, 4, 30);
    v.メッセージ.文 = i % 2 ? QStringLiteral("いつもありがとうございます") : QString();
    請求書描画::請求書描画 d(請求書描画::対象::印刷, p, v);
    if (d.実行().残高 != 1650) state.SkipWithError("wrong closing balance");
    p.c.EndDoc();
  }
}

// The run on a target that keeps nothing; the time per invoice stands
// beside the floor above, and beside the least a run can do: that read and
// the same pages' drawing calls made on a target that keeps nothing (aim:
// 1.5 × that). A printer's own work on the calls is the printer's: a
// recording target would cost the run and its floor alike, and more than
// the drawing itself. The calls are recorded once, outside the timing, for
// the replay. The read, the run and the replay take turns, each its best of
// three rounds.
void BM_全員分印刷(benchmark::State& state) {
  QList<printing::記録> 描いたもの;
  {
    const auto 記録 = std::make_shared<printing::記録出力先>();
    全員分(記録, state);
    描いたもの = 記録->一覧;
  }
  const auto 床読み = [] {
    for (int c = 0; c < 顧客数; ++c) 一顧客の行の索引読取り(c);
  };
  const auto 印刷 = [&] { 全員分(std::make_shared<捨てる先>(), state); };
  const auto 再生する = [&] {
    捨てる先 先;
    再生(描いたもの, 先);
  };
  std::vector<double> t;
  for (auto _ : state) t = 交互最短({床読み, 印刷, 再生する}, 3);
  for (double& x : t) x /= 顧客数;
  state.counters["time_ms"] = t[1] / 1e6;  // per invoice
  床を記す(state, t[1], t[0] + t[2]);
  目標倍率を記す(state, 1.5);
  別の床を記す(state, "read", t[1], t[0]);
  state.counters["calls"] = double(描いたもの.size());
}
BENCHMARK(BM_全員分印刷)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3)->ReportAggregatesOnly(true);

// The edit view's rows of one customer's month (aim: 3 × the floor).
void BM_編集画面一顧客(benchmark::State& state) {
  int c = 0;
  請求書編集::行表 t(16777184);
  床と比べる(state, 一顧客の床(), [&] {
    請求書編集::条件 k;
    k.顧客ID = 顧客(c);
    k.開始日 = QDate(2026, 4, 1);
    k.終了日 = QDate(2026, 4, 30);
    請求書編集::帯見出し h;
    if (請求書編集::行作成(k, t, h) != 1 + 5 * 5) state.SkipWithError("wrong rows");
    c = (c + 1) % 顧客数;
  });
  目標倍率を記す(state, 3);
}
BENCHMARK(BM_編集画面一顧客)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) {
  return ベンチ実行<QGuiApplication>(argc, argv, 準備, [] { 帳簿.reset(); });
}
