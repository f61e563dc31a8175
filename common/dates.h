#pragma once
// Date conversion: every date typed, stored or shown passes through here.
// Western texts ("2010/12/10", "2010 12 10") and era texts ("H22/12/10",
// "H 22 12 10", "平成22年12月10日") are read, checked and written in the
// format the caller names ("yyyy/mm/dd", "yyyymm", "gee", "g ee mm dd",
// "gggee年mm月dd日", ...). Eras come from the era arrays of common/globals.h
// (loaded by 年号表読込み); dates up to the last era the platform calendar
// knows go through that calendar, later ones through the era table.
#include <QDate>
#include <QString>

// Reads 日付文字列 and writes it in 書式. Returns "ER" when the text is no
// acceptable date, with エラー文 replaced by the reason (a successful call
// leaves エラー文 unchanged); an empty text when 書式 begins with none of
// "y", "g", "e", "m", "d". Callers usually pass 日付エラー文.
QString FUN日付変換(QString 日付文字列, const QString& 書式, QString& エラー文);

// As FUN日付変換 for dates whose year, month or day may be unknown and typed
// as "00": the zero parts come back as "00" in the result. Returns "エラー"
// when the text cannot be read. 日付文字列 is replaced by its
// separator-normalised form. Only the inner FUN日付変換 sets 日付エラー文.
QString FUN日付入力変換(QString& 日付文字列, const QString& 書式);

// The hint text left in the error text for a text that is not shaped like a
// date (callers that show their own hint recognise it by its "OR").
QString 日付入力例文();

// The steps of the two conversions.

// Replaces the first 年, 月 and 日 each by "/", then drops one trailing "/".
QString FUN年月日区切り置換(const QString& 日付文字列);

// Trims; before the first digit drops every "/" and blank; turns the other
// blanks into "/" and collapses "//" to "/". "H 22 12 10" -> "H22/12/10".
QString FUN区切り正規化(const QString& 日付文字列);

// Completes an era text to three parts ("H22" -> "H22/01/01",
// "H22/12" -> "H22/12/01"), replaces a kanji prefix by its era letter and
// gives one-character parts a leading "0".
QString FUN年月日補完(const QString& 日付文字列);

// Checks a normalised text in mode "ゼロ不可" (zero year, month or day
// refused) or "ゼロ許可". Returns 0 when fine, 1 with 理由 set otherwise.
int FUN日付点検(const QString& 日付文字列, const QString& モード, QString& 理由);

// Reads an era or Western text and writes it in a Western format; "ER" with
// 理由 set when it is no valid date.
QString FUN和暦西暦書式(const QString& 日付文字列, const QString& 書式, QString& 理由);

// Writes a Western date text in an era-style format; "ER" with 理由 set when
// it is no valid date or its era year would reach 100.
QString FUN西暦和暦書式(const QString& 西暦日付, const QString& 書式, QString& 理由);

// End date of the era before the era that holds 日付 (from the era table);
// a null date when no era of the table holds it.
QDate FUN前年号終了日(const QDate& 日付);

// Splits a normalised text ("H22/05/00", "2010/05/00") into era prefix, year,
// month and day as typed.
void 年月日分解(const QString& 日付文字列, QString& 年号, QString& 年, QString& 月, QString& 日);
