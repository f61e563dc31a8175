#pragma once
// The checks and box texts of the date-entry dialog (common/ui/date_entry_dialog.h),
// kept apart from its widgets.
#include <QPoint>
#include <QSize>
#include <QString>

#include "common/date_boxes.h"

// The year box: the characters before the first digit are the era prefix,
// the rest must be a number ending in a digit. Otherwise the message
// "年数の間違い" and 1; else 0. "2010", " H 22", "H22" and "平成22" pass.
int FUN年号と年数の点検(const QString& 年テキスト);

// The three boxes from a starting text of era letter, two-digit era year,
// month and day, blanks allowed ("H 22 12 10" -> " H 22", "12", "10").
// With マウスボタン 2 today's date is used instead.
日付欄 既定値受取り(const QString& 既定値, int マウスボタン);

// The month box as left: below 0 "0", above 12 "12", then two digits.
QString 月欄整形(const QString& 月);
// The day box as left: two digits, no range.
QString 日欄整形(const QString& 日);

// The dialog's top-left corner (twips) for a wished corner, kept on a screen
// of 画面 twips.
QPoint 年月日入力位置(double 左, double 上, const QSize& 大きさ, const QSize& 画面);
