#pragma once
// The working date and the processing month as the menu screen changes them:
// the bounds of the working date and the month steps between the second
// month area and the newest one. No widgets; the menu screen shows the
// results and sounds the beeps.
#include <QDate>
#include <QString>

namespace menu_date {

// The working date must lie after this day: the closing date of the first
// month area.
QDate 下限日();
// ... and not after this day: the end of the month area that follows the
// newest one, by the newest month area's closing method.
QDate 上限日();

enum class 点検結果 { 可, 上限超え, 下限以下 };
struct 点検 {
  点検結果 結果 = 点検結果::可;
  QString 文;  // the refusal message, empty when accepted
};
// Checks a working date "yyyy/mm/dd" against both bounds.
点検 処理日付点検(const QString& 日付);

struct 月度移動 {
  QString 年月;          // "yyyymm"
  bool 境界 = false;    // the step hit its bound: the month stayed
};
// 表示年月: an era year and month joined by "/" as the labels show them.
月度移動 前月度(const QString& 表示年月);
月度移動 次月度(const QString& 表示年月);

// The working date the month panel moves to in month M: the date of M's last
// journal, at least the first day of calendar month M.
QString 月度の処理日付(const QString& 年月);

// The era year ("gee") and the month ("mm") of a month "yyyymm" as shown.
QString 年月の年号年(const QString& 年月);
QString 年月の月(const QString& 年月);

}  // namespace menu_date
