/*
 * Reorders a register by rewriting its 訪問順 numbers in SQL. 一つ移動 shifts only the numbers between
 * source and target, while 群で入替 builds a sort expression from which 振り直し numbers the whole table.
 */
#include "masters/order_moves.h"

#include <cmath>
#include <limits>
#include <stdexcept>

#include "common/globals.h"
#include "platform/db.h"
#include "platform/sql_functions.h"

namespace 並順移動 {

namespace {

[[noreturn]] void 桁あふれ() { throw std::overflow_error("オーバーフローしました。"); }

}  // namespace

int32_t 位置値(const QString& セル) {
  const double v = std::nearbyint(sql_functions::Val(セル));
  // The negated range test also catches NaN, and it must precede the cast, which is undefined
  // outside the range.
  if (!(v >= std::numeric_limits<int32_t>::min() && v <= std::numeric_limits<int32_t>::max())) 桁あふれ();
  return int32_t(v);
}

// The groups are ranked in the ORDER BY instead of parking numbers at
// offsets of 50000 and 10000, which gives the same order only while the
// numbers stay below the offsets.
void 振り直し(const 台帳& t, const QString& 並び, const QVariantList& params) {
  const QString 表 = QString::fromUtf8(t.表), id = QString::fromUtf8(t.ID列);
  db::exec(共通接続,
           "UPDATE " + 表 + " SET 訪問順 = n.新 FROM (SELECT " + id + " AS id, row_number() OVER (ORDER BY " + 並び +
               ", " + id + ") AS 新 FROM " + 表 + ") AS n WHERE " + 表 + "." + id + " = n.id",
           params);
}

int32_t 一つ移動(const 台帳& t, const QString& id, int32_t 元位置, int32_t 先位置) {
  const QString 表 = QString::fromUtf8(t.表);
  int32_t 新位置 = 先位置;
  db::Transaction tr(共通接続);
  // Moving 2 behind 5 turns 2..5 into 1..4 and the row takes 5; moving 5 behind 2 turns 3 and 4
  // into 4 and 5 and the row takes 3. The row itself is written last and by its key, because the
  // shift may have changed its number.
  if (先位置 > 元位置) {
    if (元位置 == std::numeric_limits<int32_t>::min()) 桁あふれ();
    db::exec(共通接続, "UPDATE " + 表 + " SET 訪問順 = 訪問順 - 1 WHERE 訪問順 >= ? AND 訪問順 <= ?",
             {元位置, 先位置});
  } else {
    if (先位置 == std::numeric_limits<int32_t>::max()) 桁あふれ();
    新位置 = 先位置 + 1;
    db::exec(共通接続, "UPDATE " + 表 + " SET 訪問順 = 訪問順 + 1 WHERE 訪問順 >= ? AND 訪問順 < ?", {新位置, 元位置});
  }
  db::exec(共通接続, "UPDATE " + 表 + " SET 訪問順 = ? WHERE " + QString::fromUtf8(t.ID列) + " = ?", {新位置, id});
  tr.commit();
  return 新位置;
}

void 群で入替(const 台帳& t, const QString& 該当, const QString& 値, int32_t 先位置) {
  db::Transaction tr(共通接続);
  // With target 3 and group rows 2, 3 and 5 among 1..5, the order becomes 1, 3, 2, 5, 4. 該当
  // appears three times, so 値 is bound three times, in the order of the question marks.
  振り直し(t,
           "CASE WHEN 訪問順 IS NULL THEN 0 WHEN 訪問順 <= ? THEN (CASE WHEN " + 該当 + " THEN 2 ELSE 1 END) WHEN " +
               該当 + " THEN 3 ELSE 4 END, CASE WHEN 訪問順 <= ? AND " + 該当 + " THEN -訪問順 ELSE 訪問順 END",
           {先位置, 値, 値, 先位置, 値});
  tr.commit();
}

}  // namespace 並順移動
