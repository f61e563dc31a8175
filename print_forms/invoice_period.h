#pragma once
// Billing periods of the invoice run: each customer's first and last day
// from a month and a day choice, the closing days they come from, the
// checks of the period boxes and the items of their lists.
//
// A customer without a closing day of its own is billed on the shop's day
// (請求書締め日) exactly as if it were its own: each month's closing date is
// that day capped by the month's last day, and a period starts the day after
// the previous month's closing date, so consecutive periods meet.
// Closing days are compared as numbers: "5" and "05" are the same day, and
// NULL, "", "0" and "00" all mean none.
#include <QDate>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <stdexcept>

namespace 請求期間 {

// A stored or typed closing day as a number: the leading digits, 0 for none.
int 締日数値(const QString& 締日);
// A day text that reads as a whole number from 1 to 31; nullopt otherwise.
bool 日数字(const QString& 日, int* 値 = nullptr);

// The customer's own closing day; 0 for none and for an unknown customer.
int FUN顧客の締め日(const QString& 顧客ID);
// The shop's closing day as stored; callers cap it by the month it applies to.
int16_t FUN自店の請求締日();

// The first day of the books: the day after the first month area's closing date.
QDate 帳簿開始日();

// "yyyy/mm/dd" with a day past the month's end cut to its last day and a
// date before the first day of the books moved to that day.
QString FUN在り得ない日付の点検修正(QString& 日付);

QString FUN自動時の開始年月日(const QString& 顧客ID, const QString& 年, const QString& 月);
QString FUN自動以外の開始年月日(const QString& 日, const QString& 年, const QString& 月);
// A start before the first month area's closing date moves to the day after
// it; a start on that date stays.
QDate FUN開始年月と立上年月の逆転の点検と補正(QDate& 日付);

// The first day of the customer's period for a month text ("gee mm" or any
// form the date conversion reads) and a day text ("自動" or 1 to 31).
QDate FUN開始年月日(const QString& 顧客ID, const QString& 月文字, const QString& 日文字);
// The last day, "yyyy/mm/dd"; 月文字 is replaced with its "yyyy/mm" form.
// Empty for a day text that is neither "自動" nor a day from 1 to 31.
QString FUN終了年月日(const QString& 顧客ID, QString& 月文字, const QString& 日文字);
// The same for a closing day already known (0: the shop's).
QString 締日の終了年月日(int 締日, const QString& 年月);

// The month text of "yyyymm" as the period boxes show it ("gee mm").
QString 月表示(const QString& 処理年月);
// The month lists: the month areas after the first journal's month up to
// 最終月, in "gee mm"; the last month alone when there is none.
QStringList 処理月一覧(const QString& 最終月);
// A month text that is no month "yyyymm".
struct 年月誤り : std::invalid_argument {
  using std::invalid_argument::invalid_argument;
};
// The day list of a month "yyyymm": "01" to its last day, "自動" first when
// asked; 年月誤り for a text that is no month.
QStringList 日付一覧(const QString& 処理年月, bool 自動付き);
// "自動", "自由", each closing day of the register once in day order ("05"),
// "無設定者"; without customers "自動", "自由".
QStringList 締め日指定一覧();

// The checks of the period boxes; a result of 1 refuses, after its message
// (a message box with OK) where the check has one.
int FUN数字の確認(const QString& 日);
// 日 is replaced with its two-digit form; 切詰め receives the cut day when a
// day past the month's end was cut to the last day (for the day box).
int FUN設定年月日の点検(const QString& 月文字, QString& 日, QString* 切詰め = nullptr);
int FUN開始と終了の日付逆転点検(const QString& 開始月, const QString& 開始日, const QString& 終了月,
                              const QString& 終了日);
// The month check on leaving a month box: a month from 1980 to 2040.
bool 月点検(const QString& 月文字);

}  // namespace 請求期間
