/*
 * Reads and writes the rows of 金利表 over the shared connection 共通接続 and turns rates, payment counts
 * and positions into texts. A category is no record of its own: it is the 区分 text its rows share,
 * so it lasts as long as one row carries it. Deleting a row, moving one and renaming a category
 * all end up relying on 通し番号 for gap-free positions; it opens no transaction itself and leaves
 * that to its callers.
 */
#include "counter/instalment_rates.h"

#include <cmath>

#include "common/globals.h"
#include "platform/db.h"
#include "platform/format.h"

namespace {

QString メモ値(const QString& メモ) { return メモ.isEmpty() ? QStringLiteral(" ") : メモ; }

// Positions 2, 2, 7 become 1, 2, 3, equal ones in the order of their numeric ID. 区分 must come in
// already trimmed.
void 通し番号(const QString& 区分) {
  // The IDs are collected and the query closed before the first update, because the updates change
  // the column the query sorts by.
  std::vector<QString> ids;
  {
    db::Query q(共通接続, "SELECT ID番号 FROM 金利表 WHERE 区分 = ? ORDER BY 並順, CAST(ID番号 AS INTEGER)", {区分});
    while (q.next()) ids.push_back(q.text(0));
  }
  int n = 0;
  for (const QString& id : ids) db::exec(共通接続, "UPDATE 金利表 SET 並順 = ? WHERE ID番号 = ?", {++n, id});
}

}  // namespace

QStringList 金利区分一覧() {
  QStringList r;
  db::Query q(共通接続,
              "SELECT trim(区分) AS 名 FROM 金利表 GROUP BY trim(区分) ORDER BY MIN(CAST(ID番号 AS INTEGER)) LIMIT 40");
  while (q.next()) r << q.text(0);
  return r;
}

std::vector<金利行> 金利行一覧(const QString& 区分) {
  std::vector<金利行> r;
  db::Query q(共通接続,
              "SELECT ID番号, 並順, メモ, 利率, 回数 FROM 金利表 WHERE 区分 = ? ORDER BY 並順, CAST(ID番号 AS INTEGER)",
              {区分.trimmed()});
  while (q.next()) r.push_back({q.text(0), int(q.integer(1)), q.text(2), q.text(3), q.text(4)});
  return r;
}

int FUN区分名有無確認(const QString& 区分) {
  return db::scalar(共通接続, "SELECT COUNT(*) FROM 金利表 WHERE 区分 = ?", {区分.trimmed()}).toInt();
}

QString FUN最大番号設定() {
  // The IDs are compared as numbers: as texts, "9999" would sort above "10000".
  const QVariant m = db::scalar(共通接続, "SELECT MAX(CAST(ID番号 AS INTEGER)) FROM 金利表");
  const qint64 n = m.isNull() ? 10000 : m.toLongLong();
  return QString::number(n + 1);
}

int FUN最大並順番号設定(const QString& 区分) {
  const QVariant m = db::scalar(共通接続, "SELECT MAX(並順) FROM 金利表 WHERE 区分 = ?", {区分.trimmed()});
  return m.isNull() ? 1 : m.toInt() + 1;
}

// Trailing zeros drop out: 2.50 gives "2.5". 0.0625 becomes 62.5 thousandths, rounds to the even
// 62 and gives "0.062".
QString 金利利率保存文字(double 利率) { return QString::number(std::nearbyint(利率 * 1000) / 1000, 'g', 15); }

QString 金利利率表示文字(const QString& 利率) {
  double d = 0;
  // 2.5 becomes "2.50" and then gets three blanks in front; a text that is no number is padded as
  // it stands.
  const QString t = vb::IsNumeric(利率, &d) ? vb::Format(d, "###.00") : 利率;
  return vb::Format(t, "@@@@@@@");
}

QString 金利回数表示文字(const QString& 回数) { return vb::Format(vb::Format(回数, "#,###"), "@@@@"); }

QString 金利並順表示文字(int 並順) { return vb::Format(QString::number(並順), "@@@@ "); }

QString 金利追加保存(const QString& 区分, int 並順, const QString& メモ, const QString& 利率, const QString& 回数) {
  db::Transaction t(共通接続);
  // The ID is taken inside the transaction that inserts the row, so both belong to one unit of
  // work.
  const QString id = FUN最大番号設定();
  db::exec(共通接続, "INSERT INTO 金利表 (ID番号, 区分, 並順, メモ, 利率, 回数) VALUES (?, ?, ?, ?, ?, ?)",
           {id, 区分.trimmed(), 並順, メモ値(メモ), 利率.trimmed(), 回数.trimmed()});
  t.commit();
  return id;
}

void 金利書換保存(const QString& ID番号, int 並順, const QString& メモ, const QString& 利率, const QString& 回数) {
  db::Transaction t(共通接続);
  db::exec(共通接続, "UPDATE 金利表 SET 並順 = ?, メモ = ?, 利率 = ?, 回数 = ? WHERE ID番号 = ?",
           {並順, メモ値(メモ), 利率.trimmed(), 回数.trimmed(), ID番号});
  t.commit();
}

void 金利一行削除(const QString& ID番号, const QString& 区分) {
  db::Transaction t(共通接続);
  db::exec(共通接続, "DELETE FROM 金利表 WHERE ID番号 = ?", {ID番号});
  // 区分 has to be the deleted row's own category, as only that one is renumbered: without row 3,
  // rows 4 and 5 become 3 and 4.
  通し番号(区分.trimmed());
  t.commit();
}

void 並び順を通し番号に書き換(const QString& 区分) {
  db::Transaction t(共通接続);
  通し番号(区分.trimmed());
  t.commit();
}

void 金利並べ替え(const QString& 区分, int 元, int 先, const QString& ID番号) {
  const QString k = 区分.trimmed();
  db::Transaction t(共通接続);
  // 元 and 先 count in the gap-free numbering, so it is established before the range is shifted.
  通し番号(k);
  // Moving 2 to 4 turns rows 2, 3, 4 into 1, 2, 3; moving 4 to 2 turns them into 3, 4, 5. The
  // moved row shifts along and gets its real place from the last update.
  if (元 < 先)
    db::exec(共通接続, "UPDATE 金利表 SET 並順 = 並順 - 1 WHERE 区分 = ? AND 並順 BETWEEN ? AND ?", {k, 元, 先});
  else
    db::exec(共通接続, "UPDATE 金利表 SET 並順 = 並順 + 1 WHERE 区分 = ? AND 並順 BETWEEN ? AND ?", {k, 先, 元});
  db::exec(共通接続, "UPDATE 金利表 SET 並順 = ? WHERE 区分 = ? AND ID番号 = ?", {先, k, ID番号});
  t.commit();
}

void 金利区分名変更(const QString& 旧, const QString& 新) {
  db::Transaction t(共通接続);
  // Joined onto a name that has rows: the renamed rows follow them, and the
  // joined category is numbered 1..n again.
  if (新.trimmed() == 旧.trimmed()) return;
  // With 3 as the greatest position under the new name, renamed rows 1 and 2 become 4 and 5; an
  // unused name gives 0 and they keep their positions.
  const int 後 = db::scalar(共通接続, "SELECT ifnull(MAX(並順), 0) FROM 金利表 WHERE 区分 = ?", {新.trimmed()}).toInt();
  db::exec(共通接続, "UPDATE 金利表 SET 区分 = ?, 並順 = 並順 + ? WHERE 区分 = ?", {新.trimmed(), 後, 旧.trimmed()});
  通し番号(新.trimmed());
  t.commit();
}

void 金利区分削除(const QString& 区分) {
  db::Transaction t(共通接続);
  db::exec(共通接続, "DELETE FROM 金利表 WHERE 区分 = ?", {区分.trimmed()});
  t.commit();
}
