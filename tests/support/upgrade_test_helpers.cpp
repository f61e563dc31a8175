/*
 * Strips tables, columns, triggers and settings from the book on 共通接続, runs chosen upgrade steps
 * on it and reads back the result, each removal passing over what is already gone.
 */
#include "tests/support/upgrade_test_helpers.h"

#include <QFile>

#include "common/globals.h"
#include "maintenance/upgrade.h"
#include "maintenance/upgrade_steps.h"
#include "platform/db.h"
#include "tests/support/fixture.h"

namespace testsupport::更新試験 {

void 実行(const QString& sql, const QVariantList& p) { db::exec(共通接続, sql, p); }
QVariant 値(const QString& sql, const QVariantList& p) { return db::scalar(共通接続, sql, p); }
int 件数(const QString& sql, const QVariantList& p) { return 値(sql, p).toInt(); }

void 落とす(const QString& 表, const QString& 列) {
  if (更新::列有無(表, 列)) 更新::列削除(表, 列);
}
void 表削除(const QString& 表) { 実行("DROP TABLE IF EXISTS " + db::識別子(表)); }
void 在庫額月計削除() {
  QStringList 名;
  {
    // Names are gathered first, so the block ends this read of sqlite_master before a trigger is
    // dropped. The escaped underscores match literally; a bare _ would match any character.
    db::Query q(共通接続, "SELECT name FROM sqlite_master WHERE type = 'trigger' AND name LIKE '%\\_在庫額\\_%' ESCAPE '\\'");
    while (q.next()) 名 << q.text(0);
  }
  for (const QString& n : 名) 実行("DROP TRIGGER " + db::識別子(n));
  表削除("在庫額月計");
}
void 鍵削除(const QStringList& 鍵) {
  for (const QString& k : 鍵) 実行("DELETE FROM 各種設定値 WHERE 設定項目 = ?", {k});
}

QString 設定(const QString& 鍵) {
  return 値("SELECT 設定値 FROM 各種設定値 WHERE 設定項目 = ? ORDER BY rowid", {鍵}).toString();
}
QStringList 設定行(const QString& 鍵) {
  return 行一覧("SELECT NO, 設定項目, 設定値, 初期値 FROM 各種設定値 WHERE 設定項目 = ? ORDER BY rowid", {鍵});
}
QStringList 列名(const QString& 表) { return 行一覧("SELECT name FROM pragma_table_info(?) ORDER BY cid", {表}); }

QByteArray 中身(const QString& file) {
  QFile f(file);
  if (!f.open(QIODevice::ReadOnly)) return {};
  return f.readAll();
}

// A number that is not listed, or a step without 実行, does nothing and reports nothing.
void 段階実行(int 番号) {
  for (const 更新::段階& s : 更新::段階一覧())
    if (s.番号 == 番号 && s.実行) {
      db::Transaction t(共通接続);
      s.実行();
      t.commit();
    }
}

void 段階と後処理実行(int 番号) {
  段階実行(番号);
  // These run after the step's commit, outside its transaction; clearing the shared list keeps the
  // next call from running them again.
  for (const auto& f : 更新::文脈().後処理) f();
  更新::文脈().後処理.clear();
}

}  // namespace testsupport::更新試験
