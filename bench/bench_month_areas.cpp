// Adding a month area that opens a fiscal year, on a book of 100,000
// journals over six fiscal years (closing in March) of which five are
// closed: the new area's year-end transfer sums the whole book, and the
// housekeeping passes over products and labels. Also the rewrite of every
// transfer after a change in the first year.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDate>
#include <QSqlError>
#include <QSqlQuery>
#include <memory>

#include "books/fixed_accounts.h"
#include "books/month_area_add.h"
#include "books/retained_earnings.h"
#include "common/eras.h"
#include "common/globals.h"
#include "common/settings.h"
#include "tests/support/fixture.h"
#include "bench_main.h"

namespace {

constexpr int 仕訳数 = 100000;
constexpr int 商品数 = 2000;
std::unique_ptr<testsupport::TempBooks> 帳簿;

void 実行(QSqlQuery& q, const QVariantList& 値) {
  for (int i = 0; i < 値.size(); ++i) q.bindValue(i, 値[i]);
  if (!q.exec()) throw std::runtime_error(q.lastError().text().toStdString());
}

// Month areas 202004..202603, journals spread over them, products moved by
// every tenth journal, one label per product.
void 準備() {
  帳簿 = std::make_unique<testsupport::TempBooks>();
  設定値書込み("年度設定方式", "終了月の年");
  {
    db::Transaction t(共通接続);
    db::exec(共通接続, "DELETE FROM 各月度の締日税率年度");
    db::exec(共通接続, "DELETE FROM 主仕訳");
    const QDate 初月(2020, 4, 1);
    for (int m = 0; m < 72; ++m) {
      const QDate d = 初月.addMonths(m);
      db::exec(共通接続,
               "INSERT INTO 各月度の締日税率年度 (処理年月, 処理年度, 決算月日, 締切法) VALUES (?, ?, '0331', 0)",
               {d.toString("yyyyMM"), QString::number(d.month() > 3 ? d.year() + 1 : d.year())});
    }
    QSqlQuery 主(共通接続.database()), 行(共通接続.database()), 品(共通接続.database()), 出(共通接続.database()),
        札(共通接続.database());
    主.prepare("INSERT INTO 主仕訳 (仕訳番号, 日付, 摘要文, 伝票番号, 処理年月) VALUES (?, ?, '売上', ?, ?)");
    行.prepare(
        "INSERT INTO 仕訳帳 (仕訳番号, 科目ID, 相手科目ID, 貸借区分, 金額, 担当者, 部門1, 原価, 処理年月, 税対応科目ID) "
        "VALUES (?, ?, ?, ?, ?, 1, 1, 0, ?, ' ')");
    品.prepare("INSERT INTO MT_商品 (商品ID, 品名, 仕入単価, 管理, 登録年月) VALUES (?, '品', 100, 1, '202004')");
    出.prepare("INSERT INTO 商品出納帳 (仕訳番号, 商品ID, 数量, 処理年月) VALUES (?, ?, -1, ?)");
    札.prepare("INSERT INTO バーコードラベル通常TBL (バーコード, 商品コード, 登録日付, 販売時仕訳ID) VALUES (?, ?, '2026/01/01', ' ')");
    for (int p = 0; p < 商品数; ++p) {
      const QString id = QStringLiteral("%1").arg(p, 6, 10, QChar('0'));
      実行(品, {id});
      実行(札, {"L" + id, id});
    }
    const QDate 初日(2020, 4, 1);
    const int 日数 = int(初日.daysTo(QDate(2026, 3, 31)));
    for (int i = 0; i < 仕訳数; ++i) {
      const QDate 日 = 初日.addDays(qint64(i) * 日数 / 仕訳数);
      const QString 番号 = QString::number(10000000 + i), 月 = 日.toString("yyyyMM");
      const int 金額 = 100 + i % 9000;
      実行(主, {番号, 日.toString("yyyy/MM/dd") + " 10:00:00", QString::number(i), 月});
      実行(行, {番号, "1111", "4111", 1, 金額, 月});
      実行(行, {番号, "4111", "1111", -1, 金額, 月});
      if (i % 10 == 0) 実行(出, {番号, QStringLiteral("%1").arg(i % 商品数, 6, 10, QChar('0')), 月});
    }
    t.commit();
  }
  年号表読込み();
  固定科目ID設定();
  最新処理年月 = "202603";
  繰越利益へ振替処理("202004", "", "非表示");  // the five closed years' transfers
}

// The added area and its transfer go again before the next round.
void 取消し() {
  db::Transaction t(共通接続);
  db::exec(共通接続, "DELETE FROM 仕訳帳 WHERE 処理年月 = '202604'");
  db::exec(共通接続, "DELETE FROM 主仕訳 WHERE 処理年月 = '202604'");
  db::exec(共通接続, "DELETE FROM 各月度の締日税率年度 WHERE 処理年月 = '202604'");
  t.commit();
}

void BM_年度初めの月度追加(benchmark::State& state) {
  for (auto _ : state) {
    月度追加実行("202604");
    state.PauseTiming();
    取消し();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_年度初めの月度追加)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_五年度の振替再計算(benchmark::State& state) {
  for (auto _ : state) 繰越利益へ振替処理("202004", "", "非表示");
}
BENCHMARK(BM_五年度の振替再計算)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) {
  return ベンチ実行(argc, argv, 準備, [] { 帳簿.reset(); });
}
