/*
 * Works out which working dates are allowed and moves the displayed month one step at a time. The
 * bounds are recomputed from the month areas on each call, so they follow a newly added month.
 * Month steps compare first days of months, and a step that would pass its bound returns the same
 * month with 境界 set.
 */
#include "shell/menu_date.h"

#include <stdexcept>

#include "common/dates.h"
#include "common/globals.h"
#include "common/month_areas.h"

namespace menu_date {
namespace {

const QString 形式 = QStringLiteral("yyyy/MM/dd");

QDate 日付(const QString& yyyymmdd) {
  const QDate d = QDate::fromString(yyyymmdd.left(10), 形式);
  if (!d.isValid()) throw std::invalid_argument("日付ではありません: " + yyyymmdd.toStdString());
  return d;
}

QString 書式(const QDate& d, const QString& f) { return FUN日付変換(d.toString(形式), f, 日付エラー文); }

// Takes the first four and last two characters, so "202403" and "2024/03" both give 2024/03/01.
QDate 月初(const QString& yyyymm) { return QDate(yyyymm.left(4).toInt(), yyyymm.right(2).toInt(), 1); }

// The first day of the month shown as "gee/mm".
QDate 表示月初(const QString& 表示年月) {
  const QString t = FUN日付変換(表示年月, QStringLiteral("yyyy/mm"), 日付エラー文);
  if (t == QLatin1String("ER")) throw std::invalid_argument("年月ではありません: " + 表示年月.toStdString());
  return QDate(t.left(4).toInt(), t.mid(5, 2).toInt(), 1);
}

}  // namespace

QDate 下限日() { return 日付(FUN月度締日付(FUN最初処理年月())); }

QDate 上限日() {
  const QString L = 最新処理年月確認();
  const QDate e = 日付(FUN月度締日付(L));
  switch (FUN締切法(L)) {
    case 1:
      return e.addMonths(1);
    case 2:
      return e.addMonths(2);
    default: {
      // The last day of the calendar month after the closing date: 2024/01/31 goes to 2024/03/31,
      // then 2024/03/01, less one day 2024/02/29.
      const QDate t = e.addMonths(2);
      return QDate(t.year(), t.month(), 1).addDays(-1);
    }
  }
}

点検 処理日付点検(const QString& 日付文字) {
  const QDate d = 日付(日付文字);
  const QDate u = 上限日();
  if (d > u)
    return {点検結果::上限超え, "入力した日付 [ " + 書式(d, "gee mm dd") + " ] は まだ 使えない日付です\r\r" +
                                   書式(u, "gee年 mm月 dd日") + " 以前の 日付でなければ いけません"};
  const QDate l = 下限日();
  // The lower bound itself is refused, unlike the upper one, so the message names the day after
  // it.
  if (d <= l)
    return {点検結果::下限以下, "入力した日付 [ " + 書式(d, "gee mm dd") + " ] は 使えません\r\r" +
                                   書式(l.addDays(1), "gee年 mm月 dd日") + " 以降の 日付でなければ いけません"};
  return {};
}

月度移動 前月度(const QString& 表示年月) {
  const QDate f = 月初(FUN最初処理年月()).addMonths(1);
  QDate s = 表示月初(表示年月);
  // With 202401 as the first month, f is 2024/02/01: a displayed 202403 steps back to 202402, and
  // 202402 stays.
  const bool 境界 = f >= s;
  if (!境界) s = s.addMonths(-1);
  return {s.toString("yyyyMM"), 境界};
}

月度移動 次月度(const QString& 表示年月) {
  const QDate n = 月初(最新処理年月確認());
  QDate s = 表示月初(表示年月);
  const bool 境界 = !(n > s);
  if (!境界) s = s.addMonths(1);
  return {s.toString("yyyyMM"), 境界};
}

QString 月度の処理日付(const QString& 年月) {
  QDate w = 日付(FUN月度最終日付(年月));
  const QDate first = 月初(年月);
  // A last date before the calendar month is raised: for 202403, 2024/02/25 becomes 2024/03/01.
  if (first > w) w = first;
  return w.toString(形式);
}

QString 年月の年号年(const QString& 年月) {
  return FUN日付変換(年月.left(4) + "/" + 年月.right(2), QStringLiteral("gee"), 日付エラー文);
}
QString 年月の月(const QString& 年月) { return 年月.right(2); }

}  // namespace menu_date
