#include "masters/supplier_order.h"

#include <cmath>
#include <limits>
#include <stdexcept>

#include "common/globals.h"
#include "common/text_helpers.h"
#include "platform/db.h"
#include "platform/sql_functions.h"

namespace 仕入先並順 {

namespace {

[[noreturn]] void 桁あふれ() { throw std::overflow_error("オーバーフローしました。"); }

// Gives every supplier 1 .. n in the order of 並び (an ORDER BY over the
// register's columns) in one statement; rows already at their number are
// written too, which costs nothing worth avoiding.
void 振り直し(const QString& 並び, const QVariantList& params) {
  db::exec(共通接続,
           "UPDATE MT_仕入先台帳 SET 訪問順 = n.新 FROM "
           "(SELECT 仕先ID AS id, row_number() OVER (ORDER BY " +
               並び +
               ") AS 新 FROM MT_仕入先台帳) AS n "
               "WHERE MT_仕入先台帳.仕先ID = n.id",
           params);
}

}  // namespace

QString 一覧SQL() {
  return QStringLiteral(
      "SELECT 仕先ID, 訪問順 AS 並順, 会社名, 新住所, 郵便番号, 客層 AS クラス "
      "FROM MT_仕入先台帳 ORDER BY 訪問順, 仕先ID");
}

int32_t 位置値(const QString& セル) {
  const double v = std::nearbyint(sql_functions::Val(セル));
  if (!(v >= std::numeric_limits<int32_t>::min() && v <= std::numeric_limits<int32_t>::max())) 桁あふれ();
  return int32_t(v);
}

void 顧客名で入替(const QString& 仕先ID, int32_t 元位置, int32_t& 先位置) {
  const int32_t s = 元位置;
  db::Transaction tr(共通接続);
  if (先位置 > s) {
    if (s == std::numeric_limits<int32_t>::min()) 桁あふれ();
    db::exec(共通接続, "UPDATE MT_仕入先台帳 SET 訪問順 = 訪問順 - 1 WHERE 訪問順 >= ? AND 訪問順 <= ?",
             {s, 先位置});
  } else {
    if (先位置 == std::numeric_limits<int32_t>::max()) 桁あふれ();
    先位置 += 1;
    db::exec(共通接続, "UPDATE MT_仕入先台帳 SET 訪問順 = 訪問順 + 1 WHERE 訪問順 >= ? AND 訪問順 < ?",
             {先位置, s});
  }
  db::exec(共通接続, "UPDATE MT_仕入先台帳 SET 訪問順 = ? WHERE 仕先ID = ?", {先位置, 仕先ID});
  tr.commit();
}

// The groups are ranked in one ORDER BY instead of parking numbers at
// offsets of 50000 and 10000, which only holds while the numbers stay
// below 10000.
void 郵便番号地区単位で入替(const QString& 郵便番号, int32_t 先位置) {
  const QString 該当 = QStringLiteral("trim(ifnull(郵便番号, '')) = ?");
  const QString p = 半角空白除去(郵便番号);
  db::Transaction tr(共通接続);
  振り直し("CASE WHEN 訪問順 IS NULL THEN 0 WHEN 訪問順 <= ? THEN (CASE WHEN " + 該当 +
               " THEN 2 ELSE 1 END) WHEN " + 該当 +
               " THEN 3 ELSE 4 END, "
               "CASE WHEN 訪問順 <= ? AND " +
               該当 + " THEN -訪問順 ELSE 訪問順 END, 仕先ID",
           {先位置, p, p, 先位置, p});
  tr.commit();
}

void 客層で入替(const QString& 客層, int32_t 先位置) {
  db::Transaction tr(共通接続);
  振り直し(
      "CASE WHEN 訪問順 IS NULL THEN 0 WHEN trim(ifnull(客層, '')) = ? THEN 2 "
      "WHEN 訪問順 <= ? THEN 1 ELSE 3 END, 訪問順, 仕先ID",
      {半角空白除去(客層), 先位置});
  tr.commit();
}

void 表示順振り直し() {
  db::Transaction tr(共通接続);
  振り直し("訪問順, 仕先ID", {});
  tr.commit();
}

}  // namespace 仕入先並順
