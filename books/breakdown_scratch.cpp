#include "books/breakdown_scratch.h"

#include "common/globals.h"

namespace {

// The scratch rows live in the connection's temp database only. A plain
// SAVEPOINT opens a deferred transaction that locks only what it touches, so
// replacing them never waits on another workstation's write lock on the book
// file, as BEGIN IMMEDIATE would; nested in a posting it is a savepoint of it.
class 仮表保存点 {
 public:
  explicit 仮表保存点(db::Connection& c) : c_(c) { db::exec(c_, QStringLiteral("SAVEPOINT 内訳仮")); }
  ~仮表保存点() {
    if (済み_) return;
    try {
      db::exec(c_, QStringLiteral("ROLLBACK TO 内訳仮"));
      db::exec(c_, QStringLiteral("RELEASE 内訳仮"));
    } catch (const db::DbError&) {
      // SQLite has rolled back itself after an I/O failure.
    }
  }
  仮表保存点(const 仮表保存点&) = delete;
  仮表保存点& operator=(const 仮表保存点&) = delete;
  void 確定() {
    db::exec(c_, QStringLiteral("RELEASE 内訳仮"));
    済み_ = true;
  }

 private:
  db::Connection& c_;
  bool 済み_ = false;
};

}  // namespace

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
  仮表保存点 t(共通接続);
  db::exec(共通接続, "DELETE FROM temp.商品内訳メモ仮 WHERE 商品ID = ? AND 税込単価 = ?", {商品ID, 税込単価});
  for (const 内訳行& r : 行) {
    if (r.コメント.isEmpty()) continue;
    db::exec(共通接続,
             "INSERT INTO temp.商品内訳メモ仮 (商品ID, 税込単価, コメント, 数量, 税抜価格, 税込価格, 記憶) "
             "VALUES (?, ?, ?, ?, ?, ?, 1)",
             {商品ID, 税込単価, r.コメント, r.数量, r.税抜価格, r.税込価格});
  }
  t.確定();
}
