// Stand-ins of the record operations the entry screen links against until
// the record operations themselves arrive.
#include "common/globals.h"
#include "platform/db.h"
#include "print_forms/quote_records.h"

// Only the exact text "見積書" selects the quote tables; every other 帳票区分, an empty one included,
// falls through to the 仮納品書 set.
見積表組 見積表組選択(const QString& 帳票区分) {
  if (帳票区分 == "見積書") return {"見積書TBL", "見積書商品TBL", "見積商品内訳メモ", "見積書ID"};
  return {"仮納品書TBL", "仮納品書商品TBL", "仮納品商品内訳メモ", "仮納品書ID"};
}

void 見積データ削除実行(const QString& 帳票区分, const QString& 番号) {
  const 見積表組 t = 見積表組選択(帳票区分);
  db::Transaction tx(共通接続);
  // A table name cannot be a bound parameter, so it is joined into the statement while 番号 is
  // bound. 見積ID is the key column in all three tables, for slips as for quotes.
  for (const QString& 表 : {t.見積表名, t.見積商品表名, t.見積内訳表名})
    db::exec(共通接続, "DELETE FROM " + 表 + " WHERE 見積ID = ?", {番号});
  tx.commit();
}

QString FUN最大新見積番号設定(const QString&) { return QStringLiteral("10000001"); }
void 商品以外の画面データを書込み(const QString&, const QString&, const 見積見出し入力&) {}
void 見積り商品帳へ書込み(const QString&, const QString&, const 見積商品行&, const QString&) {}
void 見積り商品内訳メモ仮仕分番号の確定値の書き込み(const QString&, const QString&, const 見積商品行&) {}
void 見積商品以外のデーターを変数に代入(const QString&, const QString&, 見積見出し&) {}
void 見積商品データーを変数に代入(const QString&, const QString&, 見積商品行&) {}
