/*
 * Moves a customer's owned goods between the table 保有商品 and a vector of screen rows whose place 0
 * is unused. 保有データ読込み blanks the places, then fills them and notes each row's 連番. 保有欄の保存 later
 * decides from that number and from fun顧客保有有無点検 whether a place is inserted, updated, deleted or
 * skipped. The remaining functions supply blank values, fixed widths and product names.
 */
#include "masters/owned_goods.h"

#include "common/globals.h"
#include "common/lookups.h"
#include "platform/db.h"

void 保有行消去(保有行記録& r) {
  r = 保有行記録{};
  r.商品ID = QStringLiteral("000000");
  r.分類1ID = r.分類2ID = QStringLiteral("0000");
  r.購入年月日 = QString(10, u' ');
  r.品名 = QString(20, u' ');
  r.メモ = QStringLiteral(" ");
}

// leftJustified alone does not cut, so left comes first: at width 4, "abcdef" gives "abcd" and
// "ab" gives "ab" with two blanks.
QString 保有固定幅(const QString& s, int 幅) { return s.left(幅).leftJustified(幅); }

int16_t fun顧客保有有無点検(const QString& 分類1ID, const QString& 分類2ID, const QString& 購入年月日,
                           const QString& 品名, const QString& メモ, double 購入価格) {
  // Trimming makes a blank-padded code count as empty, just like "0000".
  auto 符号有り = [](const QString& c) { return !c.trimmed().isEmpty() && c.trimmed() != "0000"; };
  if (符号有り(分類1ID) || 符号有り(分類2ID)) return 1;
  if (!購入年月日.trimmed().isEmpty() || !品名.trimmed().isEmpty() || !メモ.trimmed().isEmpty()) return 1;
  return 購入価格 != 0 ? 1 : 0;
}

QString FUN型式(const QString& 商品ID) {
  return db::scalar(共通接続, "SELECT ifnull(品名, '') FROM MT_商品 WHERE 商品ID = ?", {商品ID}).toString();
}

void 商品(const QString& 商品ID, QString& 品名, QString& 分類2名, QString& 分類1名) {
  // Cleared before the query, so an unknown product cannot leave the names of the previous one
  // standing.
  品名.clear();
  分類2名.clear();
  分類1名.clear();
  db::Query q(共通接続, "SELECT 品名, 分類1ID, 分類2ID FROM MT_商品 WHERE 商品ID = ?", {商品ID});
  if (!q.next()) return;
  品名 = q.text("品名");
  const QString 分類1 = q.text("分類1ID"), 分類2 = q.text("分類2ID");
  分類2名 = FUN分類2名取得(分類2);
  分類1名 = FUN分類1名取得(分類1);
}

bool 保有データ読込み(const QString& 顧客ID, int 行数, QString& 氏名, QVector<保有行記録>& 行) {
  行.resize(行数 + 1);
  for (保有行記録& r : 行) 保有行消去(r);
  {
    // An unregistered customer leaves 氏名 as the caller passed it; the rows are blank by then.
    db::Query c(共通接続, "SELECT 氏名 FROM MT_顧客台帳 WHERE 顧客ID = ?", {顧客ID});
    if (!c.next()) return false;
    氏名 = c.text("氏名");
  }
  // The masters hold no key, so a code kept twice there must not show a row twice.
  db::Query q(共通接続,
              "SELECT 連番, 商品ID, 分類1ID, 分類2ID, 品名, 購入年月日, メモ, 購入価格 FROM 保有商品 h WHERE 顧客ID = ? "
              "AND EXISTS (SELECT 1 FROM MT_分類1 a WHERE a.分類1ID = h.分類1ID) "
              "AND EXISTS (SELECT 1 FROM MT_分類2 b WHERE b.分類2ID = h.分類2ID) ORDER BY 分類1ID, 連番",
              {顧客ID});
  for (int k = 1; k <= 行数 && q.next(); ++k) {
    保有行記録& r = 行[k];
    r.連番 = q.value("連番").toLongLong();
    r.商品ID = q.value("商品ID").isNull() ? QStringLiteral("000000") : 保有固定幅(q.text("商品ID"), 6);
    r.分類1ID = 保有固定幅(q.text("分類1ID"), 4);
    r.分類2ID = 保有固定幅(q.text("分類2ID"), 4);
    r.購入年月日 = 保有固定幅(q.text("購入年月日"), 10);
    // Not padded or cut, unlike its neighbours, so that saving an untouched row writes the name
    // back as stored.
    r.品名 = q.text("品名");
    r.メモ = 保有固定幅(q.text("メモ"), 1);
    r.購入価格 = q.value("購入価格").toDouble();
  }
  return true;
}

// New rows do not get their 連番 back, since 行 is const. Read the rows again before another save, or
// the same places are inserted a second time.
void 保有欄の保存(const QString& 顧客ID, const QVector<保有行記録>& 行) {
  db::Transaction t(共通接続);
  auto 符号 = [](const QString& c) { return c.trimmed().isEmpty() ? QStringLiteral("0000") : c; };
  auto 追加 = [&](const 保有行記録& r) {
    db::exec(共通接続,
             "INSERT INTO 保有商品 (顧客ID, 分類1ID, 分類2ID, 購入年月日, 品名, メモ, 購入価格, 商品ID) VALUES (?, ?, ?, ?, ?, ?, "
             "?, ?)",
             {顧客ID, 符号(r.分類1ID), 符号(r.分類2ID), r.購入年月日, r.品名, r.メモ, r.購入価格, r.商品ID});
  };
  for (int k = 1; k < 行.size(); ++k) {
    const 保有行記録& r = 行[k];
    const bool 内容 = fun顧客保有有無点検(r.分類1ID, r.分類2ID, r.購入年月日, r.品名, r.メモ, r.購入価格) == 1;
    if (r.連番 == 0) {
      if (内容) 追加(r);
    } else if (!内容) {
      // The customer is part of the condition, so a number belonging to another customer's row
      // deletes nothing.
      db::exec(共通接続, "DELETE FROM 保有商品 WHERE 連番 = ? AND 顧客ID = ?", {r.連番, 顧客ID});
    } else {
      // A row removed elsewhere since it was read stays removed.
      db::exec(共通接続,
               "UPDATE 保有商品 SET 分類1ID = ?, 分類2ID = ?, 購入年月日 = ?, 品名 = ?, メモ = ?, 購入価格 = ?, 商品ID = ? "
               "WHERE 連番 = ? AND 顧客ID = ?",
               {符号(r.分類1ID), 符号(r.分類2ID), r.購入年月日, r.品名, r.メモ, r.購入価格, r.商品ID, r.連番, 顧客ID});
    }
  }
  t.commit();
}
