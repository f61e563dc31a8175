/*
 * Compares each summary table with the rows it sums and gives back the disagreements as lines of
 * text. Three of the checks hand 差分 two SELECTs with matching columns, and it takes the difference
 * both ways. The stock value check runs its own SQL, because it allows a tolerance that EXCEPT
 * cannot. The code only reads.
 */
#include "common/month_totals.h"

#include "platform/db.h"

namespace {

// Rows of 集計 missing from 月計 and the other way round, each side named.
QStringList 差分(db::Connection& c, const QString& 明細名, const QString& 集計, const QString& 月計名, const QString& 月計,
                 int 列数) {
  // EXCEPT compares whole rows and takes two NULLs as equal, so a row that differs in one column
  // appears once from each side. Sorting by column 4 needs at least three data columns.
  db::Query q(c, "SELECT '" + 明細名 + "', * FROM (" + 集計 + " EXCEPT " + 月計 + ") UNION ALL SELECT '" + 月計名 +
                     "', * FROM (" + 月計 + " EXCEPT " + 集計 + ") ORDER BY 2, 3, 4, 1");
  QStringList out;
  while (q.next()) {
    QStringList cells;
    // 列数 does not count the side's name in column 0, hence <=: with 5, columns 0 to 5 are read.
    for (int i = 0; i <= 列数; ++i) cells << q.value(i).toString();
    out << cells.join(u' ');
  }
  return out;
}

}  // namespace

QStringList 科目月計照合(db::Connection& c) {
  // The same rules as the triggers: lines without account or month left out,
  // an empty side or amount as 0.
  static const QString 集計 = QStringLiteral(
      "SELECT 科目ID, 処理年月, ifnull(貸借区分, 0), SUM(ifnull(金額, 0)), COUNT(*) FROM 仕訳帳 "
      "WHERE 科目ID IS NOT NULL AND 処理年月 IS NOT NULL GROUP BY 1, 2, 3");
  static const QString 月計 = QStringLiteral("SELECT 科目ID, 処理年月, 貸借区分, 金額, 件数 FROM 科目月計");
  return 差分(c, QStringLiteral("仕訳帳"), 集計, QStringLiteral("科目月計"), 月計, 5);
}

QStringList 商品月計照合(db::Connection& c) {
  // The triggers' rules: lines without product or month left out, an empty
  // quantity as 0.
  static const QString 集計 = QStringLiteral(
      "SELECT 商品ID, 処理年月, round(SUM(ifnull(数量, 0)), 6), COUNT(*) FROM 商品出納帳 "
      "WHERE 商品ID IS NOT NULL AND 処理年月 IS NOT NULL GROUP BY 1, 2");
  // Rounded like the sum above, since EXCEPT compares exactly.
  static const QString 月計 = QStringLiteral("SELECT 商品ID, 処理年月, round(数量, 6), 件数 FROM 商品月計");
  return 差分(c, QStringLiteral("商品出納帳"), 集計, QStringLiteral("商品月計"), 月計, 4);
}

QStringList 商品在庫計照合(db::Connection& c) {
  static const QString 集計 =
      QStringLiteral("SELECT 商品ID, round(SUM(数量), 6), COUNT(*) FROM 商品月計 GROUP BY 1");
  static const QString 計 = QStringLiteral("SELECT 商品ID, round(数量, 6), 件数 FROM 商品在庫計");
  return 差分(c, QStringLiteral("商品月計"), 集計, QStringLiteral("商品在庫計"), 計, 3);
}

QStringList 在庫額月計照合(db::Connection& c) {
  // Two LEFT JOINs, one from each side, also find a month that only one side has. The tolerance is
  // 0.0001 up to a value of 100,000,000 and grows beyond it: 0.01 at 10,000,000,000.
  static const QString sql = QStringLiteral(
      "WITH a AS (SELECT s.処理年月 AS 月, TOTAL(ifnull(p.仕入単価 * s.数量, 0)) AS 金額, COUNT(*) AS 件数 "
      "FROM 商品月計 s JOIN MT_商品 p ON p.商品ID = s.商品ID WHERE p.管理 = 1 GROUP BY s.処理年月), "
      "k AS (SELECT 処理年月 AS 月, 金額, 件数 FROM 在庫額月計) "
      "SELECT '商品月計', a.月, a.金額, a.件数 FROM a LEFT JOIN k ON k.月 = a.月 "
      "WHERE k.月 IS NULL OR k.件数 <> a.件数 OR abs(k.金額 - a.金額) > max(0.0001, abs(a.金額) * 1e-12) "
      "UNION ALL "
      "SELECT '在庫額月計', k.月, k.金額, k.件数 FROM k LEFT JOIN a ON a.月 = k.月 "
      "WHERE a.月 IS NULL OR k.件数 <> a.件数 OR abs(k.金額 - a.金額) > max(0.0001, abs(a.金額) * 1e-12) "
      "ORDER BY 2, 1");
  db::Query q(c, sql);
  QStringList out;
  while (q.next())
    out << QStringList{q.text(0), q.text(1), QString::number(q.value(2).toDouble(), 'g', 15), q.value(3).toString()}.join(u' ');
  return out;
}
