#include "masters/supplier_order.h"

#include "common/globals.h"
#include "common/text_helpers.h"
#include "masters/order_moves.h"
#include "platform/db.h"

namespace 仕入先並順 {

namespace {

const 並順移動::台帳 仕入先台帳{"MT_仕入先台帳", "仕先ID"};

}  // namespace

QString 一覧SQL() {
  return QStringLiteral(
      "SELECT 仕先ID, 訪問順 AS 並順, 会社名, 新住所, 郵便番号, 客層 AS クラス "
      "FROM MT_仕入先台帳 ORDER BY 訪問順, 仕先ID");
}

int32_t 位置値(const QString& セル) { return 並順移動::位置値(セル); }

void 顧客名で入替(const QString& 仕先ID, int32_t 元位置, int32_t& 先位置) {
  先位置 = 並順移動::一つ移動(仕入先台帳, 仕先ID, 元位置, 先位置);
}

void 郵便番号地区単位で入替(const QString& 郵便番号, int32_t 先位置) {
  並順移動::群で入替(仕入先台帳, QStringLiteral("trim(ifnull(郵便番号, '')) = ?"), 半角空白除去(郵便番号), 先位置);
}

void 客層で入替(const QString& 客層, int32_t 先位置) {
  db::Transaction tr(共通接続);
  並順移動::振り直し(仕入先台帳,
                     // A supplier without a class differs from none, so it keeps its
                     // place: behind the target, ahead of the moved class.
                     "CASE WHEN 訪問順 IS NULL THEN 0 WHEN 客層 IS NOT NULL AND trim(客層) = ? THEN 2 "
                     "WHEN 訪問順 <= ? OR 客層 IS NULL THEN 1 ELSE 3 END, 訪問順",
                     {半角空白除去(客層), 先位置});
  tr.commit();
}

void 表示順振り直し() {
  db::Transaction tr(共通接続);
  並順移動::振り直し(仕入先台帳, "訪問順", {});
  tr.commit();
}

}  // namespace 仕入先並順
