/*
 * Keeps a product's opening stock as rows of 商品出納帳 that only the journal number 繰越仕訳番号 sets apart.
 * 数量の記録 writes a single month, choosing between insert, delete and rewrite after a lookup in the
 * same transaction. The reader and the remover both take the months up to the given one, so they
 * cover the same rows.
 */
#include "masters/opening_stock.h"

#include "common/globals.h"
#include "platform/db.h"

namespace {
const QString 繰越摘要 = QStringLiteral("繰越し額");
const QString 一般客ID = QStringLiteral("100000");
}  // namespace

void 数量の記録(const QString& 商品ID, double 数量, const QString& 導入年月) {
  db::Transaction t(共通接続);
  const QVariant 行 = db::scalar(
      共通接続,
      QStringLiteral("SELECT rowid FROM 商品出納帳 WHERE 商品ID = ? AND 処理年月 = ? AND 仕訳番号 = ? LIMIT 1"),
      {商品ID, 導入年月, 繰越仕訳番号});
  // A first entry of 0 is stored as a row; a 0 deletes only when a row is already there.
  if (!行.isValid()) {
    db::exec(共通接続,
             QStringLiteral("INSERT INTO 商品出納帳 (仕訳番号, 商品ID, 数量, 貸借区分, 販売金額, 摘要文, 仕客ID, 処理年月) "
                            "VALUES (?, ?, ?, 1, 0, ?, ?, ?)"),
             {繰越仕訳番号, 商品ID, 数量, 繰越摘要, 一般客ID, 導入年月});
  } else if (数量 == 0) {
    db::exec(共通接続, QStringLiteral("DELETE FROM 商品出納帳 WHERE 商品ID = ? AND 処理年月 = ? AND 仕訳番号 = ?"),
             {商品ID, 導入年月, 繰越仕訳番号});
  } else {
    db::exec(共通接続,
             QStringLiteral("UPDATE 商品出納帳 SET 仕訳番号 = ?, 商品ID = ?, 数量 = ?, 貸借区分 = 1, 販売金額 = 0, "
                            "摘要文 = ?, 仕客ID = ?, 処理年月 = ? WHERE rowid = ?"),
             {繰越仕訳番号, 商品ID, 数量, 繰越摘要, 一般客ID, 導入年月, 行});
  }
  t.commit();
}

double 導入時在庫数量(const QString& 商品ID, const QString& 導入年月) {
  const QVariant v = db::scalar(共通接続,
                                QStringLiteral("SELECT sum(数量 * 貸借区分) FROM 商品出納帳 WHERE 商品ID = ? AND "
                                               "処理年月 <= ? AND 仕訳番号 = ?"),
                                {商品ID, 導入年月, 繰越仕訳番号});
  // sum() over no rows gives NULL rather than 0, which is caught here.
  return v.isValid() && !v.isNull() ? v.toDouble() : 0;
}

void 導入時在庫削除(const QString& 商品ID, const QString& 導入年月) {
  db::exec(共通接続, QStringLiteral("DELETE FROM 商品出納帳 WHERE 商品ID = ? AND 処理年月 <= ? AND 仕訳番号 = ?"),
           {商品ID, 導入年月, 繰越仕訳番号});
}
