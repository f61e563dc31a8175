#pragma once
// The VBA functions the queries use, as SQLite functions on a connection.
#include <QString>
#include <string_view>

struct sqlite3;

namespace sql_functions {

// VBA Val: the number at the start of a text ("  12 3ab" -> 123, "&H1F" -> 31).
double Val(const QString& s);

// VBA Weekday of a date text that begins "yyyy/mm/dd" (or "yyyy-mm-dd"):
// 1 for Sunday to 7 for Saturday; 0 when the text does not begin with a
// date. A day past the end of its month runs on into the next month, as
// SQLite's date functions count it. In SQL, Weekday(text) gives NULL for 0.
int Weekday(std::string_view text);

void 登録(sqlite3* handle);

}  // namespace sql_functions
