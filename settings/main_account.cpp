#include "settings/main_account.h"

#include "common/globals.h"
#include "common/lookups.h"
#include "common/settings.h"

QStringList 主力口座候補() {
  QStringList names;
  db::Query q(共通接続, "SELECT 科目名 FROM MT_勘定科目 WHERE val(科目ID) > 1111 AND val(科目ID) < 1120");
  while (q.next()) names << q.text(0);
  return names;
}

bool 主力口座切替(const QString& 前, const QString& 新) {
  // Re-choosing the account in force would set and then clear the fixed
  // mark of one row and reclassify templates: a choice that changes nothing.
  if (新 == 前 || 新 == FUN設定値読込み("主力口座")) return false;
  db::Transaction t(共通接続);
  設定値書込み("主力口座", 新);
  db::exec(共通接続, "UPDATE MT_勘定科目 SET 固定科目 = '固定' WHERE 科目名 = ?", {新});
  db::exec(共通接続, "UPDATE MT_勘定科目 SET 固定科目 = '' WHERE 科目名 = ?", {前});

  const QString 旧ID = FUN科目ID取得(前);
  const QString 新ID = FUN科目ID取得(新);
  for (const char* c : {"売上", "仕入", "売掛入金", "売掛振替", "買掛支払", "買掛振替", "他入金", "他出金", "当座の入金",
                        "当座の出金", "口座の入金", "口座の出金", "在庫調整", "売上相手科目"}) {
    const QString col = QString::fromUtf8(c);
    db::exec(共通接続, "UPDATE 自動設定用_科目 SET " + col + " = ? WHERE " + col + " = ?", {新ID, 旧ID});
  }
  db::exec(共通接続, "UPDATE 自動設定用_科目 SET 口座の入金 = ''");
  db::exec(共通接続, "UPDATE 自動設定用_科目 SET 口座の出金 = ''");

  // The easy-journal templates of the two accounts change kind with them.
  const QString u = "UPDATE 簡単入力用仕訳データ SET 処理項目 = ? WHERE 処理項目 = ? AND ";
  db::exec(共通接続, u + "借方科目 = ?", {"その他振替", "口座の入金", 旧ID});
  db::exec(共通接続, u + "貸方科目 = ?", {"その他振替", "口座の出金", 旧ID});
  db::exec(共通接続, u + "借方科目 = ?", {"口座の入金", "その他振替", 新ID});
  db::exec(共通接続, u + "貸方科目 = ?", {"口座の出金", "その他振替", 新ID});
  t.commit();
  主力口座科目ID = 新ID;
  return true;
}
