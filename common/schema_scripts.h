#pragma once
// The book file's schema as the SQL scripts that travel inside the program:
// what the starter book is made of, what the upgrade completes an older book
// with, and the names of the system's own tables.
#include <QString>
#include <QStringList>

namespace 帳簿スキーマ {

// Names of the schema scripts in the order they run.
QStringList スクリプト一覧();
// The text of one schema script.
QString スクリプト(const QString& name);

}  // namespace 帳簿スキーマ
