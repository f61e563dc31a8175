#include "masters/visit_order.h"

#include <cmath>
#include <limits>
#include <stdexcept>

#include "common/globals.h"
#include "common/text_helpers.h"
#include "platform/db.h"
#include "platform/sql_functions.h"

namespace 顧客並順 {

namespace {

[[noreturn]] void 桁あふれ() { throw std::overflow_error("オーバーフローしました。"); }

// Gives every customer 1 .. n in the order of 並び (an ORDER BY over the
// register's columns) in one statement.
//
// The groups are ranked in the ORDER BY instead of parking numbers at
// offsets of 50000 and 10000, which gives the same order only while the
// numbers stay below the offsets.
void 振り直し(const QString& 並び, const QVariantList& params) {
  db::exec(共通接続,
           "UPDATE MT_顧客台帳 SET 訪問順 = n.新 FROM "
           "(SELECT 顧客ID AS id, row_number() OVER (ORDER BY " +
               並び +
               ") AS 新 FROM MT_顧客台帳) AS n "
               "WHERE MT_顧客台帳.顧客ID = n.id",
           params);
}

void 群で入替(const QString& 該当, const QString& 値, int32_t 先位置) {
  db::Transaction tr(共通接続);
  振り直し("CASE WHEN 訪問順 IS NULL THEN 0 WHEN 訪問順 <= ? THEN (CASE WHEN " + 該当 +
               " THEN 2 ELSE 1 END) WHEN " + 該当 +
               " THEN 3 ELSE 4 END, "
               "CASE WHEN 訪問順 <= ? AND " +
               該当 + " THEN -訪問順 ELSE 訪問順 END, 顧客ID",
           {先位置, 値, 値, 先位置, 値});
  tr.commit();
}

}  // namespace

QString 一覧SQL(bool 担当者のみ, bool ABクラス) {
  QStringList 条件;
  if (担当者のみ) 条件 << QStringLiteral("担当ID = ?");
  if (ABクラス) 条件 << QStringLiteral("客層 IN ('A', 'B')");
  return QStringLiteral("SELECT 顧客ID, 訪問順 AS 並順, 氏名, 新住所, 郵便番号, 客層, 地区ID FROM MT_顧客台帳") +
         (条件.isEmpty() ? QString() : " WHERE " + 条件.join(" AND ")) + QStringLiteral(" ORDER BY 訪問順, 顧客ID");
}

int32_t 位置値(const QString& セル) {
  const double v = std::nearbyint(sql_functions::Val(セル));
  if (!(v >= std::numeric_limits<int32_t>::min() && v <= std::numeric_limits<int32_t>::max())) 桁あふれ();
  return int32_t(v);
}

void 顧客名で入替(const QString& 顧客ID, int32_t 元位置, int32_t 先位置) {
  const int32_t s = 元位置, t = 先位置;
  if (t == s) return;
  int32_t 新位置 = t;
  db::Transaction tr(共通接続);
  if (t > s) {
    if (s == std::numeric_limits<int32_t>::min()) 桁あふれ();
    db::exec(共通接続, "UPDATE MT_顧客台帳 SET 訪問順 = 訪問順 - 1 WHERE 訪問順 >= ? AND 訪問順 <= ?", {s, t});
  } else {
    if (t == std::numeric_limits<int32_t>::max()) 桁あふれ();
    新位置 = t + 1;
    db::exec(共通接続, "UPDATE MT_顧客台帳 SET 訪問順 = 訪問順 + 1 WHERE 訪問順 >= ? AND 訪問順 <= ?",
             {新位置, s - 1});
  }
  db::exec(共通接続, "UPDATE MT_顧客台帳 SET 訪問順 = ? WHERE 顧客ID = ?", {新位置, 顧客ID});
  tr.commit();
}

void 郵便番号地区単位で入替(const QString& 郵便番号, int32_t 先位置) {
  群で入替(QStringLiteral("trim(ifnull(郵便番号, '')) = ?"), 半角空白除去(郵便番号), 先位置);
}

void 地区名で入替(int16_t 地区ID, int32_t 先位置) {
  群で入替(QStringLiteral("trim(ifnull(地区ID, '')) = ?"), QString::number(地区ID), 先位置);
}

// A customer without a tier is neither of the tier nor of another one: it
// keeps its number while the other tiers behind the target move back, and
// so stands between the target and the tier.
void 客層で入替(const QString& 客層, int32_t 先位置) {
  db::Transaction tr(共通接続);
  振り直し(
      "CASE WHEN 訪問順 IS NULL THEN 0 WHEN 客層 IS NOT NULL AND trim(客層) = ? THEN 2 "
      "WHEN 訪問順 <= ? OR 客層 IS NULL THEN 1 ELSE 3 END, 訪問順, 顧客ID",
      {半角空白除去(客層), 先位置});
  tr.commit();
}

}  // namespace 顧客並順
