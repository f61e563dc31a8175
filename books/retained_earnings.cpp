/*
 * Carries the profit of closed fiscal years over to retained earnings, as a two-line journal in
 * the month after each closing month. 繰越利益へ振替処理 picks the earlier month, stops if its year needs
 * no transfer, and otherwise lists the closing months from that year on. 各年度の当期利益を振替る処理 then
 * replaces the journals one by one in ascending order, which matters because every result feeds
 * the next year's. An existing journal keeps its number, so running this again does not add a
 * second one.
 */
#include "books/retained_earnings.h"

#include <QCoreApplication>
#include <QDate>
#include <QStringList>

#include "books/journal_numbers.h"
#include "common/globals.h"
#include "common/month_areas.h"
#include "common/stock_value.h"
#include "platform/beep.h"
#include "platform/db.h"
#include "platform/event_pump.h"
#include "platform/sql_functions.h"

std::function<std::unique_ptr<繰越利益処理表示>()> 繰越利益処理表示作成;

namespace {

const QString 振替摘要 = QStringLiteral("前期の当期利益を先期繰越金に振替");

// The closing month area of fiscal year 年度, "無し" when it has none yet.
QString 決算月度(const QString& 年度) {
  // A month area closes the year when its month equals the month part of 決算月日: 202403 matches
  // 0331.
  db::Query q(共通接続,
              "SELECT 処理年月 FROM 各月度の締日税率年度 WHERE 処理年度 = ? AND substr(処理年月, 5, 2) = "
              "substr(決算月日, 1, 2) ORDER BY 処理年月 LIMIT 1",
              {年度});
  return q.next() ? q.text(0) : QStringLiteral("無し");
}

// The stored fiscal-year label of a month area; empty without its row.
QString 保存年度(const QString& 処理年月) {
  return db::scalar(共通接続, "SELECT 処理年度 FROM 各月度の締日税率年度 WHERE 処理年月 = ?", {処理年月}).toString();
}

}  // namespace

QString FUN繰越利益処理の必要性有無(const QString& 処理年月) {
  const QString 最新 = FUN最新処理年月();
  const QString q = 保存年度(処理年月);
  if (q.isEmpty()) return QStringLiteral("不要");
  const QString k = 決算月度(q);
  // A closing month that is still the newest area has no following area to hold the journal, so it
  // needs no transfer yet.
  return k != QStringLiteral("無し") && k != 最新 ? QStringLiteral("必要") : QStringLiteral("不要");
}

QString FUN仕訳番号_確認又は取得(const QString& 処理年月) {
  // The pair of accounts identifies the transfer among the month's journals; if several lines
  // match, the one with the lowest rowid gives the number.
  db::Query q(共通接続,
              "SELECT 仕訳番号 FROM 仕訳帳 WHERE 処理年月 = ? AND 科目ID = ? AND 相手科目ID = ? ORDER BY rowid LIMIT 1",
              {処理年月, 先期繰越金科目ID, 当期利益科目ID});
  if (q.next()) return q.text(0);
  return FUN新仕訳番号();
}

void 各年度の当期利益を振替る処理(const QString& 決算月度) {
  const double I = FUN月末棚卸額(決算月度);
  const double A = -FUN当期利益算出(決算月度, I);
  const QString n = FUN翌月(決算月度);
  const QString N = FUN仕訳番号_確認又は取得(n);
  // The number must be fetched before these deletes, because it is found through the very lines
  // they remove. Header and lines both go, so the inserts below can use the number again.
  db::exec(共通接続, "DELETE FROM 仕訳帳 WHERE 仕訳番号 = ?", {N});
  db::exec(共通接続, "DELETE FROM 主仕訳 WHERE 仕訳番号 = ?", {N});
  const int y = 決算月度.left(4).toInt(), m = 決算月度.right(2).toInt();
  // If FUN締日 gives 20 for 202403, 1 March plus 20 days is 21 March; if it gives 31, the date is 1
  // April.
  const QDate 日付 = QDate(y, m, 1).addDays(FUN締日(決算月度));  // the day after the closing day
  db::exec(共通接続, "INSERT INTO 主仕訳 (仕訳番号, 日付, 摘要文, 伝票番号, 処理年月) VALUES (?, ?, ?, '********', ?)",
           {N, 日付.toString(QStringLiteral("yyyy/MM/dd")), 振替摘要, n});
  const char* 行 =
      "INSERT INTO 仕訳帳 (仕訳番号, 科目ID, 相手科目ID, 貸借区分, 金額, 担当者, 原価, 処理年月) "
      "VALUES (?, ?, ?, ?, ?, 0, 0, ?)";
  // Both lines store the same signed A and differ in 貸借区分, so they cancel: A = 500 counts as -500
  // here and +500 on the next line.
  db::exec(共通接続, 行, {N, 先期繰越金科目ID, 当期利益科目ID, -1, A, n});
  db::exec(共通接続, 行, {N, 当期利益科目ID, 先期繰越金科目ID, 1, A, n});
}

void 繰越利益へ振替処理(const QString& 処理年月, const QString& 処理年月2, const QString& 表示) {
  QString m = 処理年月;
  // The earlier month wins because a change there affects every later transfer: 202405 with 202311
  // starts from 202311.
  if (!処理年月2.trimmed().isEmpty() && sql_functions::Val(処理年月2) < sql_functions::Val(m)) m = 処理年月2;
  if (FUN繰越利益処理の必要性有無(m) == QStringLiteral("不要")) return;

  // Stays null unless the window is asked for and a maker is set, so each use below tests it
  // first.
  std::unique_ptr<繰越利益処理表示> 窓;
  if (表示 == QStringLiteral("表示") && 繰越利益処理表示作成) {
    窓 = 繰越利益処理表示作成();
    事象::描画処理();
  }
  const QString q = 保存年度(m);
  QStringList 決算月度一覧;
  {
    db::Query r(共通接続,
                "SELECT 処理年月 FROM 各月度の締日税率年度 WHERE substr(処理年月, 5, 2) = substr(決算月日, 1, 2) "
                "AND 処理年度 >= ? ORDER BY 処理年月",
                {q});
    while (r.next()) 決算月度一覧 << r.text(0);
  }
  if (窓) 窓->最大値設定(int(決算月度一覧.size()));
  {
    // Each year's profit includes the transfers of the years before it.
    db::Transaction t(共通接続);
    for (int i = 0; i < 決算月度一覧.size(); ++i) {
      if (窓) 窓->進捗設定(i + 1);
      各年度の当期利益を振替る処理(決算月度一覧[i]);
    }
    t.commit();
  }
  beep::鳴らす();
}
