#pragma once
// The shop's schedule: dated appointments (予定_日常) and appointments on a
// day of every month (予定_毎月), their keys and time texts, the calendar's
// business month and list, the monthly grid's rows, the reminder's lists
// and the day's activity report. No widgets here.
#include <QDate>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>
#include <array>
#include <functional>

namespace printing {
class キャンバス;
}

namespace 予定 {

inline const QString 日常 = QStringLiteral("予定_日常");
inline const QString 毎月 = QStringLiteral("予定_毎月");
inline const QString 新規ID = QStringLiteral("00000000");
inline const QString 編集中 = QStringLiteral("予定編集中");
inline const QString 無し = QStringLiteral("予定無し");

// Today's date for every schedule screen; tests set another.
extern std::function<QDate()> 今日;
QString 日付文字(const QDate& d);  // "yyyy/MM/dd"
// A "yyyy/mm/dd" text (a time after it is ignored); invalid when it is none.
QDate 日付読取り(const QString& 文字);
// The leading decimal number of a text, 0 when it begins with none.
int 先頭数値(const QString& 文字);

// Day key of a date, "31" on the last day of its month, else its two digits.
QString 毎月キー(const QDate& d);
// Its two-digit day, whatever the month.
QString 日キー(const QDate& d);

}  // namespace 予定

// The time-of-day text "hh:mm" the input stands for, or "" when it is none.
// Without 三桁形 three characters without a colon are no time.
QString FUN時刻点検(const QString& 入力, bool 三桁形 = true);
// The key after the greatest one (NULL or 0: "00000001").
QString 予定ID次(const QVariant& 最大);
// The next free key of the table (予定_日常 or 予定_毎月), read on 共通接続.
// A writer calls it inside the transaction that inserts the row.
QString FUN新規予定ID(const QString& 表);
namespace db {
class Connection;
}
QString FUN新規予定ID(db::Connection& c, const QString& 表);

// Inserts one row into the table with a key drawn inside the same
// BEGIN IMMEDIATE transaction, so two workstations never store one key.
// 列 names the columns besides 予定ID. Returns the key.
QString 予定挿入(const QString& 表, const QList<QPair<QString, QVariant>>& 列);
QString 予定挿入(db::Connection& c, const QString& 表, const QList<QPair<QString, QVariant>>& 列);
// Changes the row of that key in place; false when it is gone.
bool 予定変更(const QString& 表, const QString& 予定ID, const QList<QPair<QString, QVariant>>& 列);
void 予定削除(const QString& 表, const QString& 予定ID);
// An optional text as stored: trimmed, one blank when empty.
QString 任意文字(const QString& s);

// ---- the calendar ----

struct カレンダー月 {
  int 締切法 = 0, 初日 = 1, 締日 = 31;
  int 基準年 = 0, 基準月 = 0;  // the calendar month of the first day
  std::array<QString, 43> 日{};  // cells 1..42: "01".."31" or ""
};
// The day cells of business month (年, 月) for the closing day and method.
カレンダー月 カレンダー部計算(int 年, int 月, int 締日, int 締切法);
// The business month holding 今日: (year, month).
QPair<int, int> 開始営業月(const QDate& 今日, int 締切法, int 締日);
// The date a cell's day 日 (0: the first day) stands for in business month
// (年, 月).
QDate 一覧開始日(int 年, int 月, int 日, const カレンダー月& c);

struct 一覧行 {
  QDate 日付;
  QString 日付欄;        // the date, or "↑ " under the date's first row
  QString 行予定ID;      // 予定_日常 key, "-1" monthly, "00000000" empty date
  QString 行毎月予定ID;  // monthly rows' key
  int 担当者 = 0;
  QString 担当者名, 時刻, 用件, 相手先;
  bool 毎月行 = false;
  bool 空行 = false;
};
// The list from 開始日 on, exactly 行数 rows: each date's monthly rows (from
// 今日 on), its dated rows, or one empty row.
QVector<一覧行> 予定一覧作成(const QDate& 開始日, const QDate& 今日, int 行数 = 91);

// ---- the monthly grid ----

struct 定期行 {
  QString 日;  // two digits
  QString 予定ID = 予定::新規ID;
  QString 担当者名, 時刻, 用件, 相手先;
  bool 予定有り = false;
};
// The grid's last row number: rows − distinct days + 30.
int FUN定期行数();
// Rows 0..最終行番号 from the day after the closing day (day 1 for 28 or more).
QVector<定期行> 定期予定一覧作成(int 締日, int 最終行番号);

// ---- the reminder ----

struct お知らせ一覧 {
  QStringList 本日, 先日, 未処理;
  bool 本日有り = false, 先日有り = false, 未処理有り = false;
};
// The three lists for the day; on a client only this workstation's staff
// and all staff among the dated rows.
お知らせ一覧 予定お知らせ読込み(const QDate& 今日);
// Writes 今日 into 完了日時 of each key; keys no longer there are skipped.
void 予定完了記録(const QStringList& 予定IDs, const QDate& 今日);

// ---- the day's activity report ----

// Prints "営業活動報告書" on the canvas; each page break ends the document.
void 営業活動報告書印刷(printing::キャンバス& P, const QDate& 今日);
