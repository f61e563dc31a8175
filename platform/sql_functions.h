#pragma once
// The VBA functions the queries use, as SQLite functions on a connection.
#include <QString>

struct sqlite3;

namespace sql_functions {

// VBA Val: the number at the start of a text ("  12 3ab" -> 123, "&H1F" -> 31).
double Val(const QString& s);

void 登録(sqlite3* handle);

}  // namespace sql_functions
