#include "masters/visit_order.h"

#include <QStringList>

#include "common/globals.h"
#include "common/text_helpers.h"
#include "masters/order_moves.h"
#include "platform/db.h"

namespace 顧客並順 {

namespace {

const 並順移動::台帳 顧客台帳{"MT_顧客台帳", "顧客ID"};

}  // namespace

QString 一覧SQL(bool 担当者のみ, bool ABクラス) {
  QStringList 条件;
  if (担当者のみ) 条件 << QStringLiteral("担当ID = ?");
  if (ABクラス) 条件 << QStringLiteral("客層 IN ('A', 'B')");
  return QStringLiteral("SELECT 顧客ID, 訪問順 AS 並順, 氏名, 新住所, 郵便番号, 客層, 地区ID FROM MT_顧客台帳") +
         (条件.isEmpty() ? QString() : " WHERE " + 条件.join(" AND ")) + QStringLiteral(" ORDER BY 訪問順, 顧客ID");
}

int32_t 位置値(const QString& セル) { return 並順移動::位置値(セル); }

void 顧客名で入替(const QString& 顧客ID, int32_t 元位置, int32_t 先位置) {
  if (先位置 != 元位置) 並順移動::一つ移動(顧客台帳, 顧客ID, 元位置, 先位置);
}

void 郵便番号地区単位で入替(const QString& 郵便番号, int32_t 先位置) {
  並順移動::群で入替(顧客台帳, QStringLiteral("trim(ifnull(郵便番号, '')) = ?"), 半角空白除去(郵便番号), 先位置);
}

void 地区名で入替(int16_t 地区ID, int32_t 先位置) {
  並順移動::群で入替(顧客台帳, QStringLiteral("trim(ifnull(地区ID, '')) = ?"), QString::number(地区ID), 先位置);
}

// A customer without a tier is neither of the tier nor of another one: it
// keeps its number while the other tiers behind the target move back, and
// so stands between the target and the tier.
void 客層で入替(const QString& 客層, int32_t 先位置) {
  db::Transaction tr(共通接続);
  並順移動::振り直し(顧客台帳,
                     "CASE WHEN 訪問順 IS NULL THEN 0 WHEN 客層 IS NOT NULL AND trim(客層) = ? THEN 2 "
                     "WHEN 訪問順 <= ? OR 客層 IS NULL THEN 1 ELSE 3 END, 訪問順",
                     {半角空白除去(客層), 先位置});
  tr.commit();
}

}  // namespace 顧客並順
