/*
 * Copies trigger names and their CREATE statements from the book's schema table into two parallel
 * lists, so the triggers can be dropped by name and made again from the saved SQL.
 */
#include "maintenance/set_aside_triggers.h"

#include "common/globals.h"
#include "platform/db.h"

namespace {

// 列 is spliced into the SQL, so it must be a fixed column name; the values are bound, two of them
// giving "IN (?, ?)".
退避引金 読込み(const QString& 列, const QStringList& 値一覧) {
  退避引金 r;
  if (値一覧.isEmpty()) return r;
  QString 条件;
  QVariantList 値;
  for (const QString& v : 値一覧) {
    条件 += 条件.isEmpty() ? "?" : ", ?";
    値 << v;
  }
  db::Query q(共通接続,
              "SELECT name, sql FROM main.sqlite_master WHERE type = 'trigger' AND " + 列 + " IN (" + 条件 +
                  ") ORDER BY rowid",
              値);
  while (q.next()) {
    r.名 << q.text(0);
    r.作成SQL << q.text(1);
  }
  return r;
}

}  // namespace

退避引金 退避引金::名で(const QStringList& 名一覧) { return 読込み(QStringLiteral("name"), 名一覧); }
退避引金 退避引金::表で(const QStringList& 表一覧) { return 読込み(QStringLiteral("tbl_name"), 表一覧); }

// Both lists must lose the same index, or 戻す would try to create a trigger that 外す never dropped.
void 退避引金::除く(const QString& n) {
  const qsizetype i = 名.indexOf(n);
  if (i < 0) return;
  名.removeAt(i);
  作成SQL.removeAt(i);
}

void 退避引金::外す() const {
  for (const QString& n : 名) db::exec(共通接続, "DROP TRIGGER main." + db::識別子(n));
}

void 退避引金::戻す() const {
  for (const QString& sql : 作成SQL) db::exec(共通接続, sql);
}
