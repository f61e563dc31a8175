/*
 * Builds and runs one prefix or substring search over a header table, letting the first character
 * of the typed text choose the kind.
 */
#include "print_forms/quote_picker.h"

#include "common/globals.h"
#include "platform/db.h"

std::vector<見積一覧行> 見積一覧読込み(const QString& 表名, int& 列番号, const QString& 条件) {
  std::vector<見積一覧行> r;
  // The table name is spliced into the SQL text, so nothing but these two names may get past here.
  if (表名 != "見積書TBL" && 表名 != "仮納品書TBL") return r;
  QString P = 条件;
  if (P.startsWith("?") || P.startsWith(QStringLiteral("？"))) {
    P = P.mid(1);
  } else if (P.startsWith("*") || P.startsWith(QStringLiteral("＊"))) {
    // "*abc" ends up as the pattern "%abc%".
    P = "%" + P.mid(1);
  } else if (P.startsWith("/")) {
    P = "%" + P.mid(1);
    列番号 = 4;
  }
  const QString 列 = 列番号 == 2 ? "日付" : 列番号 == 3 ? "顧客名" : 列番号 == 4 ? "見積件名" : QString();
  QString sql = QStringLiteral("SELECT DISTINCT 見積ID, 日付, 顧客名, 見積件名, 売上完了済 FROM %1").arg(表名);
  QVariantList 値;
  if (!列.isEmpty()) {
    sql += QStringLiteral(" WHERE %1 LIKE ?").arg(列);
    値 << P + "%";
  }
  sql += " ORDER BY 見積ID";
  db::Query q(共通接続, sql, 値);
  while (q.next()) r.push_back({q.text(0), q.text(1), q.text(2), q.text(3), q.text(4)});
  return r;
}
