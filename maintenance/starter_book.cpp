#include "maintenance/starter_book.h"

#include <QDir>
#include <QFile>

#include "platform/db.h"

namespace 立上ブック {

QStringList スクリプト一覧() {
  QStringList names = QDir(":/schema").entryList({"*.sql"}, QDir::Files, QDir::Name);
  return names;
}

QString スクリプト(const QString& name) {
  QFile f(":/schema/" + name);
  if (!f.open(QIODevice::ReadOnly))
    throw db::DbError(db::ErrorKind::MissingFile, 0, "schema script missing: " + name);
  return QString::fromUtf8(f.readAll());
}

void 作成(const QString& file, const QString& 月度) {
  const QString work = file + ".part";
  QFile::remove(work);
  {
    db::Connection c;
    c.create(work);
    {
      db::Transaction t(c);
      for (const QString& name : スクリプト一覧()) db::execScript(c, スクリプト(name));
      // The one month area: a calendar fiscal year closing at month end.
      db::exec(c,
               "INSERT INTO 各月度の締日税率年度 (処理年月, 処理年度, 決算月日, 締切法) VALUES (?, ?, ?, 0)",
               {月度, 月度.left(4), QStringLiteral("1231")});
      t.commit();
    }
    c.close();
  }
  QFile::remove(file);
  if (!QFile::rename(work, file))
    throw db::DbError(db::ErrorKind::Other, 0, "cannot move the starter book into place: " + file);
}

}  // namespace 立上ブック
