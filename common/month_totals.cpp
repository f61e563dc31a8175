#include "common/month_totals.h"

#include "platform/db.h"

QStringList 科目月計照合(db::Connection& c) {
  // The same rules as the triggers: lines without account or month left out,
  // an empty side or amount as 0.
  static const QString 集計 = QStringLiteral(
      "SELECT 科目ID, 処理年月, ifnull(貸借区分, 0), SUM(ifnull(金額, 0)), COUNT(*) FROM 仕訳帳 "
      "WHERE 科目ID IS NOT NULL AND 処理年月 IS NOT NULL GROUP BY 1, 2, 3");
  static const QString 月計 = QStringLiteral("SELECT 科目ID, 処理年月, 貸借区分, 金額, 件数 FROM 科目月計");
  db::Query q(c,
              "SELECT '仕訳帳', * FROM (" + 集計 + " EXCEPT " + 月計 + ") UNION ALL SELECT '科目月計', * FROM (" +
                  月計 + " EXCEPT " + 集計 + ") ORDER BY 2, 3, 4, 1");
  QStringList out;
  while (q.next()) {
    QStringList cells;
    for (int i = 0; i < 6; ++i) cells << q.value(i).toString();
    out << cells.join(u' ');
  }
  return out;
}
