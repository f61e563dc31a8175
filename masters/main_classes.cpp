/*
 * Offers the first-level classes to choose from, and reads and replaces the stored choice of
 * main-selling ones.
 */
#include "masters/main_classes.h"

#include "common/globals.h"
#include "masters/classifications.h"

QList<主力分類候補> 主力分類候補一覧() {
  QList<主力分類候補> 一覧;
  db::Query q(共通接続, "SELECT 分類1ID, 分類1名 FROM MT_分類1 WHERE 分類1ID <> ? ORDER BY 分類1ID", {無し行ID});
  while (q.next()) 一覧.append({q.text(0), q.text(0) + QStringLiteral("  ") + q.text(1)});
  return 一覧;
}

QStringList 主力商品コード読込み() {
  QStringList codes;
  db::Query q(共通接続, "SELECT 分類1ID FROM 販売主力商品リスト ORDER BY 分類1ID");
  while (q.next()) codes.append(q.text(0));
  return codes;
}

void 主力商品リスト書込み(const QStringList& 分類1ID一覧) {
  db::Transaction t(共通接続);
  // The old set is cleared first, so an empty list passed in leaves no main-selling class stored.
  db::exec(共通接続, "DELETE FROM 販売主力商品リスト");
  for (const QString& id : 分類1ID一覧) db::exec(共通接続, "INSERT INTO 販売主力商品リスト (分類1ID) VALUES (?)", {id});
  t.commit();
}
