#include "books/breakdown_scratch.h"

#include "common/globals.h"

void 商品内訳メモ仮準備() {
  db::exec(共通接続,
           "CREATE TEMP TABLE IF NOT EXISTS 商品内訳メモ仮 (仕訳番号 TEXT(8), 品種ID TEXT(5), 商品ID TEXT(10), "
           "税込単価 REAL, コメント TEXT(100), 数量 REAL, 税抜価格 REAL, 税込価格 REAL, メモ TEXT(50), 記憶 INTEGER)");
}

void 商品内訳コメント仮の初期化() {
  商品内訳メモ仮準備();
  db::exec(共通接続, "DELETE FROM temp.商品内訳メモ仮");
}

int FUN仮商品内訳メモ有無確認(const QString& 商品ID, double 税込単価) {
  商品内訳メモ仮準備();
  return db::scalar(共通接続, "SELECT EXISTS (SELECT 1 FROM temp.商品内訳メモ仮 WHERE 商品ID = ? AND 税込単価 = ?)",
                    {商品ID, 税込単価})
                 .toInt()
             ? 1
             : 0;
}

void 商品内訳メモ税込単価欄の書き換え(const QString& 商品ID, double 旧単価, double 新単価) {
  商品内訳メモ仮準備();
  db::exec(共通接続, "UPDATE temp.商品内訳メモ仮 SET 税込単価 = ? WHERE 商品ID = ? AND 税込単価 = ?",
           {新単価, 商品ID, 旧単価});
}

QList<内訳行> 仮商品内訳メモ読み込み(const QString& 商品ID, double 税込単価) {
  商品内訳メモ仮準備();
  QList<内訳行> 結果;
  db::Query q(共通接続,
              "SELECT コメント, 数量, 税抜価格, 税込価格 FROM temp.商品内訳メモ仮 WHERE 商品ID = ? AND 税込単価 = ? "
              "ORDER BY rowid",
              {商品ID, 税込単価});
  while (q.next())
    結果 << 内訳行{q.text(0), q.value(1).toDouble(), q.value(2).toDouble(), q.value(3).toDouble()};
  return 結果;
}

void 仮商品内訳メモ書込み(const QString& 商品ID, double 税込単価, const QList<内訳行>& 行) {
  商品内訳メモ仮準備();
  db::Transaction t(共通接続);
  db::exec(共通接続, "DELETE FROM temp.商品内訳メモ仮 WHERE 商品ID = ? AND 税込単価 = ?", {商品ID, 税込単価});
  for (const 内訳行& r : 行) {
    if (r.コメント.isEmpty()) continue;
    db::exec(共通接続,
             "INSERT INTO temp.商品内訳メモ仮 (商品ID, 税込単価, コメント, 数量, 税抜価格, 税込価格, 記憶) "
             "VALUES (?, ?, ?, ?, ?, ?, 1)",
             {商品ID, 税込単価, r.コメント, r.数量, r.税抜価格, r.税込価格});
  }
  t.commit();
}
