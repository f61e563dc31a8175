/*
 * Turns year and month texts into a day grid and titles, checks typed numbers and steps months
 * across the year's end.
 */
#include "common/calendar.h"

#include <QDate>

#include "common/dates.h"
#include "common/globals.h"

namespace カレンダー {
namespace {

QString 月初(const QString& 年, const QString& 月) { return 年 + QLatin1Char('/') + 月 + QStringLiteral("/01"); }

}  // namespace

int 数値(const QString& 文) {
  const QString t = 文.trimmed();
  qsizetype n = 0;
  while (n < t.size() && t[n].isDigit() && t[n].unicode() < 0x80) ++n;
  // Reads leading ASCII digits only, so 12月 gives 12; the cut at nine digits keeps toInt within
  // range.
  return n == 0 ? 0 : t.left(std::min<qsizetype>(n, 9)).toInt();
}

入力判定 判定(const QString& 文, int 下限, int 上限) {
  bool ok = false;
  const int v = 文.trimmed().toInt(&ok);
  if (!ok) return 入力判定::非数値;
  return v >= 下限 && v <= 上限 ? 入力判定::採用 : 入力判定::範囲外;
}

QList<int> 日付配置(const QString& 年, const QString& 月) {
  QList<int> cells(セル数 + 1, 0);
  bool oy = false, om = false;
  const int y = 年.trimmed().toInt(&oy), m = 月.trimmed().toInt(&om);
  // An unreadable month becomes 0, which makes the date invalid and leaves the grid all zeros.
  const QDate first(y, om ? m : 0, 1);
  if (!oy || !om || !first.isValid()) return cells;
  const int w = first.dayOfWeek() % 7 + 1;  // Sunday = 1
  // A month starting on Wednesday has w = 4, so day 1 goes to cell 4 and day 31 to cell 34; a
  // Saturday start reaches cell 37.
  for (int d = 1; d <= first.daysInMonth(); ++d) cells[w + d - 1] = d;
  return cells;
}

void 前月(int& 年, int& 月) {
  if (月 >= 2) {
    --月;
  } else {
    月 = 12;
    --年;
  }
}

void 次月(int& 年, int& 月) {
  if (月 + 1 > 12) {
    月 = 1;
    ++年;
  } else {
    ++月;
  }
}

QString 和暦表題(const QString& 年, const QString& 月) {
  return FUN日付変換(月初(年, 月), QStringLiteral("g ee年 mm月"), 日付エラー文);
}

QString 西暦表題(const QString& 年, const QString& 月) {
  return FUN日付変換(月初(年, 月), QStringLiteral("yyyy - mm"), 日付エラー文);
}

}  // namespace カレンダー
