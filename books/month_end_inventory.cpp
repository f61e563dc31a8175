/*
 * Chooses between the stored and the computed month-end stock, saves a hand-set amount and parses
 * the box it is typed in. The save commits the amount in its own transaction and runs the profit
 * transfer afterwards as a separate step, so the transfer works on committed data.
 */
#include "books/month_end_inventory.h"

#include <cmath>
#include <limits>

#include "books/retained_earnings.h"
#include "books/side_tables.h"
#include "common/globals.h"
#include "common/stock_value.h"
#include "common/text_helpers.h"
#include "platform/db.h"
#include "platform/format.h"

int32_t FUN今月度手動棚卸し額(const QString& 処理年月) {
  const QVariant v =
      db::scalar(共通接続, "SELECT 在庫額 FROM 各月度の締日税率年度 WHERE 処理年月 = ?", {処理年月});
  if (v.isValid() && !v.isNull() && !v.toString().trimmed().isEmpty()) return int32_t(v.toLongLong());
  return FUN在庫集計額(処理年月);
}

確定後失敗 手動棚卸し額保存(const QString& 処理年月, int32_t 金額) {
  {
    db::Transaction t(共通接続);
    db::exec(共通接続, "UPDATE 各月度の締日税率年度 SET 在庫額 = ? WHERE 処理年月 = ?", {金額, 処理年月});
    t.commit();
  }
  // The inventory of a closing month is part of that year's profit: a year
  // already transferred gets its transfer rewritten.
  確定後失敗 後;
  確定後手順(後, 振替手順, [&] { 繰越利益へ振替処理(処理年月, QString(), QStringLiteral("表示")); });
  return 後;
}

std::optional<int32_t> 棚卸し額読取り(const QString& 文字列) {
  QString t = 文字列;
  const double v = 偶数丸め(FUNコンマ除去数値(t));
  if (t.isEmpty() || !vb::IsNumeric(t)) return std::nullopt;
  // The range is tested before the cast, since converting a double outside int32_t is undefined:
  // 2147483648 gives no amount.
  if (!std::isfinite(v) || v > std::numeric_limits<int32_t>::max() || v < std::numeric_limits<int32_t>::min())
    return std::nullopt;
  return int32_t(v);
}
