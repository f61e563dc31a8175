/*
 * One condition builder feeds both counts and the delete, so the figures shown beforehand and the
 * rows removed follow the same rule.
 */
#include "maintenance/purchase_history.h"

#include <QVariantList>

#include "common/globals.h"
#include "platform/db.h"
#include "platform/format.h"

namespace purchase_history {

namespace {

// Appends to 値 in the order the ? marks appear; the text needs 購入記録 aliased as k.
QString 条件(const QString& 日付, double 価格, bool 主力除く, QVariantList& 値) {
  QString w = QStringLiteral(" WHERE k.購入年月日 <= ?");
  値 << 日付;
  if (価格 >= 0) {
    w += QStringLiteral(" AND Val(trim(k.購入価格)) <= ?");
    値 << 価格;
  }
  // A row whose 分類1ID is NULL matches no main class, so it is still selected.
  if (主力除く) w += QStringLiteral(" AND NOT EXISTS (SELECT 1 FROM 販売主力商品リスト s WHERE s.分類1ID = k.分類1ID)");
  return w;
}

}  // namespace

std::optional<double> 価格数値(const QString& 価格文) {
  const QString t = 価格文.trimmed();
  // Blank gives none rather than 0, which would be a real price limit.
  if (t.isEmpty()) return std::nullopt;
  double v = 0;
  if (!vb::IsNumeric(t, &v)) return std::nullopt;
  return v;
}

qint64 FUN削除対象件数取得(const QString& 日付, double 価格, bool 主力除く) {
  QVariantList v;
  const QString w = 条件(日付, 価格, 主力除く, v);
  return db::scalar(共通接続, "SELECT count(*) FROM 購入記録 k" + w, v).toLongLong();
}

qint64 FUN該当者数(const QString& 日付, double 価格, bool 主力除く) {
  QVariantList v;
  const QString w = 条件(日付, 価格, 主力除く, v);
  // DISTINCT skips rows with a NULL 顧客ID, though the row count includes them.
  return db::scalar(共通接続, "SELECT count(DISTINCT k.顧客ID) FROM 購入記録 k" + w, v).toLongLong();
}

qint64 古い履歴データーの削除(const QString& 日付, double 価格, bool 主力除く) {
  QVariantList v;
  const QString w = 条件(日付, 価格, 主力除く, v);
  db::Transaction t(共通接続);
  const int n = db::exec(共通接続, "DELETE FROM 購入記録 WHERE rowid IN (SELECT k.rowid FROM 購入記録 k" + w + ")", v);
  t.commit();
  return n;
}

}  // namespace purchase_history
