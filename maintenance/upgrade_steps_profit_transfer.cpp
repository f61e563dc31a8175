#include <QDate>
#include <QStringList>
#include <cmath>
#include <limits>

#include "books/journal_numbers.h"
#include "common/globals.h"
#include "common/housekeeping.h"
#include "common/month_areas.h"
#include "common/settings.h"
#include "maintenance/upgrade_steps.h"
#include "maintenance/upgrade_steps_older_layouts.h"
#include "platform/db.h"

namespace 更新 {

namespace {

void 実行(const QString& sql, const QVariantList& p = {}) { db::exec(共通接続, sql, p); }

void 当期利益の振替済み仕訳データ削除() {
  const QString f = FUN最初処理年月();
  const struct {
    const char* 比較;
    const QString& 科目;
    const QString& 相手;
  } 削除[] = {
      {">", 先期繰越金科目ID, 先期利益科目ID}, {">", 先期利益科目ID, 先期繰越金科目ID},
      {">", 先期繰越金科目ID, 当期利益科目ID}, {">", 当期利益科目ID, 先期繰越金科目ID},
      {">=", 残高科目ID, 先期利益科目ID},      {">=", 先期利益科目ID, 残高科目ID},
  };
  for (const auto& d : 削除)
    実行(QStringLiteral("DELETE FROM 仕訳帳 WHERE 処理年月 %1 ? AND 科目ID = ? AND 相手科目ID = ?").arg(d.比較),
         {f, d.科目, d.相手});
}

void 各決算月の当期利益を前期繰越金に振替え() {
  状態("各決算月の当期利益を前期繰越金に振替え");
  QStringList 月{FUN最初処理年月()};
  {
    db::Query q(共通接続,
                "SELECT 処理年月 FROM 各月度の締日税率年度 WHERE SUBSTR(処理年月, -2) = SUBSTR(決算月日, 1, 2) "
                "ORDER BY 処理年月");
    while (q.next()) 月 << q.text(0);
  }
  const int n = int(月.size()) - 1;
  if (n == 0) return;
  if (文脈().進捗表示) 文脈().進捗表示(n, 0);
  double 前 = Fun指定期の最終利益算出_2(月[0]);
  for (int j = 1; j <= n; ++j) {
    if (文脈().進捗表示) 文脈().進捗表示(n, j);
    待機();
    const QString 番号 = FUN新仕訳番号();
    const double 今 = Fun指定期の最終利益算出_2(月[j]);
    const double 金額 = (今 - 前) * -1;
    前 = 今;
    const QString& k = 月[j];
    const QDate 締 = QDate(k.left(4).toInt(), k.right(2).toInt(), 1);
    const QDate 日 = QDate(締.year(), 締.month(), std::min(FUN締日(k), 締.daysInMonth())).addDays(1);
    const QString 翌 = FUN翌月(k);
    実行("INSERT INTO 主仕訳 (仕訳番号, 日付, 摘要文, 伝票番号, 処理年月) VALUES (?, ?, ?, '********', ?)",
         {番号, 日.toString("yyyy/MM/dd"), QStringLiteral("前期の純利益を先期繰越金に振替"), 翌});
    実行("INSERT INTO 仕訳帳 (仕訳番号, 科目ID, 相手科目ID, 貸借区分, 金額, 担当者, 原価, 処理年月) "
         "VALUES (?, ?, ?, -1, ?, 0, 0, ?)",
         {番号, 先期繰越金科目ID, 当期利益科目ID, 金額, 翌});
    実行("INSERT INTO 仕訳帳 (仕訳番号, 科目ID, 相手科目ID, 貸借区分, 金額, 担当者, 原価, 処理年月) "
         "VALUES (?, ?, ?, 1, ?, 0, 0, ?)",
         {番号, 当期利益科目ID, 先期繰越金科目ID, 金額, 翌});
  }
  状態({});
}

}  // namespace

int FUN対象月末棚卸額(const QString& 処理年月) {
  const double v = db::scalar(共通接続,
                              "SELECT TOTAL(p.仕入単価 * g.数量) FROM 商品出納帳 g JOIN MT_商品 p ON p.商品ID = g.商品ID "
                              "WHERE g.処理年月 <= ?",
                              {処理年月})
                       .toDouble();
  // Halves go to the even neighbour (the default rounding mode), as the
  // old conversion to a whole number did; SQL's round() would not.
  const double r = std::nearbyint(v);
  if (r > std::numeric_limits<int>::max() || r < std::numeric_limits<int>::min())
    throw std::overflow_error("棚卸額が範囲を超えています");
  return int(r);
}

double Fun指定期の最終利益算出_2(const QString& 処理年月) {
  const int 棚卸 = FUN対象月末棚卸額(処理年月);
  double S = 0;
  int 件数 = 0;
  {
    db::Query q(共通接続,
                "SELECT 科目ID, TOTAL(金額 * 貸借区分) FROM 仕訳帳 WHERE 処理年月 <= ? AND 科目ID <= ? GROUP BY 科目ID",
                {処理年月, 先期繰越金科目ID});
    while (q.next()) {
      ++件数;
      if (q.text(0).trimmed() != 商品科目ID) S += q.number(1);
      if (文脈().件数表示) 文脈().件数表示(QString::number(件数));
    }
  }
  if (件数 == 0) return 0;
  const double T = db::scalar(共通接続, "SELECT TOTAL(金額 * 貸借区分) FROM 仕訳帳 WHERE 処理年月 <= ? AND 科目ID = ?",
                              {処理年月, 当期利益科目ID})
                       .toDouble();
  if (処理年月 > FUN最初処理年月()) return (棚卸 + S + T) * -1;
  return 0;
}

void 各決算月の当期利益_振替仕訳処理() {
  const QString v = FUNバージョン数値化(FUN設定値読込み("バージョンNO"));
  if (v.toLongLong() >= 9022000) return;
  当期利益の振替済み仕訳データ削除();
  各決算月の当期利益を前期繰越金に振替え();
}

}  // namespace 更新
