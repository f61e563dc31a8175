#include "maintenance/upgrade.h"

#include <QSet>

#include "common/globals.h"
#include "common/housekeeping.h"
#include "common/settings.h"
#include "maintenance/starter_book.h"
#include "platform/db.h"
#include "version.h"

QString 帳簿バージョン() {
  return QStringLiteral("%1.%2.%3")
      .arg(TRELMONT_VERSION_MAJOR)
      .arg(TRELMONT_VERSION_MINOR)
      .arg(TRELMONT_VERSION_PATCH, 2, 10, QChar('0'));
}

QList<設定既定値> 全体設定既定値() {
  // The defaults are the rows a new book file gets: build one in memory.
  db::Connection c;
  c.create(":memory:");
  for (const QString& name : 立上ブック::スクリプト一覧()) db::execScript(c, 立上ブック::スクリプト(name));
  QList<設定既定値> out;
  db::Query q(c, "SELECT NO, 設定項目, 設定値 FROM 各種設定値 WHERE NO NOT LIKE 'A%' ORDER BY rowid");
  while (q.next()) out.append({q.text(0), q.text(1), q.text(2)});
  return out;
}

QList<必要索引> 必要索引一覧() {
  return {
      {"IDX_各種設定値_項目", "CREATE INDEX IDX_各種設定値_項目 ON 各種設定値 (設定項目, NO)"},
      {"IDX_各種設定値_設定項目", "CREATE INDEX IDX_各種設定値_設定項目 ON 各種設定値 (設定項目)"},
  };
}

void 索引補完() {
  QList<必要索引> 不足;
  for (const 必要索引& i : 必要索引一覧())
    if (!db::scalar(共通接続, "SELECT 1 FROM sqlite_master WHERE type = 'index' AND name = ?", {i.名前}).isValid())
      不足 << i;
  if (不足.isEmpty()) return;
  try {
    db::Transaction t(共通接続);
    for (const 必要索引& i : 不足) db::exec(共通接続, i.定義);
    t.commit();
  } catch (const db::DbError& e) {
    if (e.kind() != db::ErrorKind::ReadOnly && e.kind() != db::ErrorKind::Busy) throw;
  }
}

void データバージョンアップ() {
  索引補完();
  const QString data = [] {
    try {
      return FUN設定値読込み("バージョンNO");
    } catch (const db::DbError& e) {
      if (e.kind() != db::ErrorKind::NoCurrentRow) throw;
      return QString();
    }
  }();
  const QString program = QStringLiteral("%1.%2.0").arg(TRELMONT_VERSION_MAJOR).arg(TRELMONT_VERSION_MINOR);
  if (!data.isEmpty() && FUNバージョン数値化(data).toLongLong() >= FUNバージョン数値化(program).toLongLong()) return;

  const QList<設定既定値> defaults = 全体設定既定値();
  db::Transaction t(共通接続);
  QSet<QString> present;
  {
    db::Query q(共通接続, "SELECT DISTINCT 設定項目 FROM 各種設定値 WHERE NO IS NULL OR NO NOT LIKE 'A%'");
    while (q.next()) present.insert(q.text(0));
  }
  for (const 設定既定値& d : defaults)
    if (!present.contains(d.設定項目)) 設定値追加(d.NO, d.設定項目, d.設定値);
  設定値書込み("バージョンNO", 帳簿バージョン());
  t.commit();
}
