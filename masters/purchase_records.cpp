/*
 * Loads a customer's purchase rows into plain records and writes the edited set back. The 連番 kept
 * with each record decides its path at save: zero leads to an insert, any other value to an
 * update, or to a delete once 購入行有り finds the record blank. The writes share one transaction,
 * committed after the last record.
 */
#include "masters/purchase_records.h"

#include "common/globals.h"
#include "platform/db.h"

// Codes and price are compared as exact text, so a blank row must carry "0000", "0000" and "0"; an
// empty string in one of them counts as filled.
bool 購入行有り(const 購入行記録& r) {
  return r.分類1ID != "0000" || !r.品名.isEmpty() || !r.購入年月日.trimmed().isEmpty() || r.分類2ID != "0000" ||
         r.入出庫数 != 0 || r.購入価格 != "0";
}

bool 購入記録の読出し(const QString& 顧客ID, QString& 氏名, QVector<購入行記録>& 行) {
  {
    db::Query c(共通接続, "SELECT 氏名 FROM MT_顧客台帳 WHERE 顧客ID = ?", {顧客ID});
    if (!c.next()) return false;
    氏名 = c.text("氏名");
  }
  // Cleared only once the customer is found, so a false return leaves the caller's list as it was.
  行.clear();
  db::Query q(共通接続,
              "SELECT 連番, 分類1ID, 品名, 購入年月日, 分類2ID, 入出庫数, 購入価格 FROM 購入記録 h WHERE 顧客ID = ? "
              "AND EXISTS (SELECT 1 FROM MT_分類1 a WHERE a.分類1ID = h.分類1ID) "
              "AND EXISTS (SELECT 1 FROM MT_分類2 b WHERE b.分類2ID = h.分類2ID) ORDER BY 購入年月日, 連番",
              {顧客ID});
  while (q.next()) {
    購入行記録 r;
    r.連番 = q.value("連番").toLongLong();
    r.分類1ID = q.text("分類1ID");
    r.品名 = q.text("品名");
    r.購入年月日 = q.text("購入年月日");
    r.分類2ID = q.text("分類2ID");
    r.入出庫数 = q.value("入出庫数").toDouble();
    r.購入価格 = q.text("購入価格");
    行 << r;
  }
  return true;
}

void 購入記録簿に記録(const QString& 顧客ID, const QVector<購入行記録>& 行) {
  db::Transaction t(共通接続);
  auto 追加 = [&](const 購入行記録& r) {
    db::exec(共通接続,
             "INSERT INTO 購入記録 (顧客ID, 分類1ID, 品名, 購入年月日, 分類2ID, 入出庫数, 購入価格, メモ, 備考, 仕訳番号) "
             "VALUES (?, ?, ?, ?, ?, ?, ?, 1, '   ', ' ')",
             {顧客ID, r.分類1ID, r.品名, r.購入年月日, r.分類2ID, r.入出庫数, r.購入価格});
  };
  for (const 購入行記録& r : 行) {
    const bool 有り = 購入行有り(r);
    if (r.連番 == 0) {
      if (有り) 追加(r);
    } else if (!有り) {
      db::exec(共通接続, "DELETE FROM 購入記録 WHERE 連番 = ? AND 顧客ID = ?", {r.連番, 顧客ID});
    } else {
      // A row removed elsewhere since it was read (its journal deleted) stays removed.
      db::exec(共通接続,
               "UPDATE 購入記録 SET 分類1ID = ?, 品名 = ?, 購入年月日 = ?, 分類2ID = ?, 入出庫数 = ?, 購入価格 = ? WHERE 連番 = ? "
               "AND 顧客ID = ?",
               {r.分類1ID, r.品名, r.購入年月日, r.分類2ID, r.入出庫数, r.購入価格, r.連番, 顧客ID});
    }
  }
  t.commit();
}
