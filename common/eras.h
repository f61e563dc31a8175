#pragma once
// The era table 年号表 and the era arrays of common/globals.h (年号名配列,
// 年号終了日配列, OS対応年号数, OS年号有効終了日). An unused slot holds empty
// texts and a null QDate; Qt orders a null date before every valid one, so
// an empty slot covers no date.
#include <QString>

// Loads 年号表 into the era arrays, eras in end-date order from index 1.
// OS対応年号数 counts the leading eras whose letter the platform calendar
// reads (letter + " 1/01/01"); OS年号有効終了日 is the end date of the last of
// them (null when the platform knows none). Raises std::out_of_range for a
// table of more than seven eras, after filling the first seven.
void 年号表読込み();

// "有対応" when 年号名 is the letter (one character below U+00FF), the
// abbreviation (one character above U+00FF) or the name (two characters or
// more) of an era of the table, compared exactly; else "未対応". 対象 names the
// scope; its one value "Sorvane" means every era of the table. An empty
// 年号名 raises std::invalid_argument.
QString FUN年号対応(const QString& 年号名, const QString& 対象);
// FUN年号対応(年号名, "Sorvane") == "有対応", on a view of a non-empty name.
bool 年号対応有り(QStringView 年号名);

// The era year of the month's first day as "gee" (200905 -> "H21"), or "ER"
// with the reason in 日付エラー文.
QString FUN年月和暦年(const QString& 処理年月);

// The month as "g ee年 mm月" (200905 -> "H 21年 05月"), or "ER" with the
// reason in 日付エラー文.
QString FUN年月和暦表示(const QString& 処理年月);
