/*
 * Deletes a journal or its activity records, each in one transaction, and copies stored breakdown
 * lines into a scratch table for further entry.
 */
#include "books/journal_delete.h"

#include "books/breakdown_scratch.h"
#include "common/globals.h"

void 仕訳全削除(const QString& 仕訳番号) {
  db::Transaction t(共通接続);
  // The label row itself stays; only its link to the journal is blanked.
  db::exec(共通接続, "UPDATE バーコードラベル通常TBL SET 販売時仕訳ID = ' ' WHERE 販売時仕訳ID = ?", {仕訳番号});
  // Table names cannot be bound, so they come from this fixed list, while the number is bound.
  for (const char* 表 : {"クレジット欄", "売掛元帳", "買掛元帳", "商品出納帳", "仕訳帳", "主仕訳", "購入記録", "商品内訳メモ"})
    db::exec(共通接続, QStringLiteral("DELETE FROM %1 WHERE 仕訳番号 = ?").arg(QString::fromUtf8(表)), {仕訳番号});
  t.commit();
}

void 関連活動情報削除(const QString& 仕訳番号) {
  db::Transaction t(共通接続);
  db::exec(共通接続, "DELETE FROM 活動情報 WHERE 仕訳番号 = ?", {仕訳番号});
  db::exec(共通接続, "DELETE FROM 活動使用部品等 WHERE 仕訳番号 = ?", {仕訳番号});
  t.commit();
}

void 商品内訳メモ仮作成(const QString& 番号, const QString& 入力モード) {
  QString 元;
  if (入力モード == "見積入力") 元 = "SELECT 商品ID, 税込単価, 品種ID, コメント, 数量, 税抜価格, 税込価格 FROM 見積商品内訳メモ WHERE 見積ID = ?";
  else if (入力モード == "仮納品書入力") 元 = "SELECT 商品ID, 税込単価, 品種ID, コメント, 数量, 税抜価格, 税込価格 FROM 仮納品商品内訳メモ WHERE 見積ID = ?";
  else if (入力モード == "再使用入力" || 入力モード == "修正入力1") 元 = "SELECT 商品ID, 税込単価, 品種ID, コメント, 数量, 税抜価格, 税込価格 FROM 商品内訳メモ WHERE 仕訳番号 = ?";
  else return;
  商品内訳メモ仮準備();
  db::exec(共通接続,
           "INSERT INTO temp.商品内訳メモ仮 (商品ID, 税込単価, 品種ID, コメント, 数量, 税抜価格, 税込価格) " + 元 +
               " ORDER BY rowid",
           {番号});
}
