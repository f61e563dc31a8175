#pragma once
// Month areas and closing days: which month area a date belongs to, where a
// month area begins and ends, its fiscal year and the first month area of
// that year, from the rows of 各月度の締日税率年度. Nothing is cached; every
// call reads the table again, so a month area added or changed is seen at
// once.
//
// A month "yyyymm" is year = its first four characters and month = its last
// two. Closing rules (決算月日 "MMDD": closing month of the fiscal year,
// closing day of the month areas; 締切法):
//   0  month area M is the calendar month M
//   1  it runs from the day after closing day c of month M - 1 to day c of M
//   2  it runs from the day after closing day c of month M to day c of M + 1
// A closing day of 29 or more stands for the month end. Months before the
// first or after the latest month area take the rules of the nearest one.
// A month area that must exist and does not raises the no-current-row error.
#include <QDate>
#include <QString>

// The greatest and the smallest 処理年月; "0000" when the table is empty.
QString FUN最新処理年月();
QString FUN最初処理年月();

// 最新処理年月 (the global) as the book has it now. Another workstation may
// add or remove a month area at any time: the global is read again when a
// connection other than 共通接続 committed since it was last read (PRAGMA
// data_version moved) or 共通接続 was opened again. Within a transaction of
// 共通接続 the book as that transaction sees it is returned and the global is
// left alone (a month area it adds may yet be rolled back). Call it where
// months are offered or checked; 最新処理年月読込み reads the global at once,
// for the start-up.
QString 最新処理年月確認();
void 最新処理年月読込み();

// Closing month of the fiscal year, from the row of exactly that month.
int FUN決算月(const QString& 処理年月);
// Closing day of the month: the stored day, the month end (of 処理年月
// itself) when it is 29 or more.
int FUN締日(const QString& 処理年月);
// 締切法 of the month (0 when NULL).
int FUN締切法(const QString& 処理年月);

// Days of the calendar month, 28 to 31.
int FUN月末日(const QString& 処理年月);
QString FUN前月(const QString& 処理年月);
QString FUN翌月(const QString& 処理年月);
// The number of the previous calendar month; 12 for January.
int FUN前月数(const QString& 処理年月);

// First and last day of the month area.
void 月度期間取得(const QString& 処理年月, QDate& 開始日, QDate& 終了日);

// The month area that holds the date (Western or era text); the empty text
// for a closing method other than 0, 1 and 2. A text that is no date raises
// std::invalid_argument.
QString FUN日付の処理年月(const QString& 日付);

// "yyyy/mm/dd": day FUN締日 of the calendar month, the month end when that
// day is above 25.
QString FUN月度締日付(const QString& 処理年月);

// "yyyy/mm/dd": the date of the month area's last journal, no later than
// the month area's last day; its first day when it has no journal.
QString FUN月度最終日付(const QString& 処理年月);

// Fiscal-year label ("2024") by the setting 年度設定方式: "終了月の年" names a
// fiscal year by the year of its closing month, anything else by that year
// minus one. A month after the latest month area uses the latest closing month.
QString FUN処理年度(const QString& 処理年月);

// The smallest 処理年月 whose stored 処理年度 is FUN処理年度(処理年月).
QString FUN年度開始年月(const QString& 処理年月);

// The running-total period that ends with 処理年月: it begins in the month
// after 売上累計清算月 (区分 "売上") or 仕入累計清算月 (区分 "仕入").
void 累計清算期間取得(const QString& 処理年月, const QString& 区分, QString& 開始年月, QString& 終了年月);
