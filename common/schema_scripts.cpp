/*
 * Reads the SQL scripts embedded under :/schema; they are listed sorted by name, so a script's
 * file name decides when it runs.
 */
#include "common/schema_scripts.h"

#include <QDir>
#include <QFile>

#include "platform/db.h"

namespace 帳簿スキーマ {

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

}  // namespace 帳簿スキーマ
