#pragma once
// The desk calendar's month without its window: which of the 42 day cells
// (six weeks, Sunday first) hold which day, the month and year moves, the
// title texts and the checks of the typed year and month.
#include <QList>
#include <QString>

namespace カレンダー {

constexpr int セル数 = 42;
constexpr int 年下限 = 1000, 年上限 = 4000;

// Day number of cells 1 to 42 (index 0 unused); 0 for an empty cell. An
// unreadable year or month leaves every cell empty.
QList<int> 日付配置(const QString& 年, const QString& 月);

// Column 1 is Sunday.
inline bool 日曜(int セル) { return (セル - 1) % 7 == 0; }

// The moves of the buttons and keys on the shown year and month.
void 前月(int& 年, int& 月);
void 次月(int& 年, int& 月);

// The title's two forms: "R 08年 01月" and "2026 - 01" ("ER" when the
// date cannot be written so).
QString 和暦表題(const QString& 年, const QString& 月);
QString 西暦表題(const QString& 年, const QString& 月);

// A typed year or month: 採用 within its range, 範囲外 a number outside,
// 非数値 no whole number.
enum class 入力判定 { 採用, 範囲外, 非数値 };
入力判定 判定(const QString& 文, int 下限, int 上限);

// A number read from the leading digits of a box (0 when there are none).
int 数値(const QString& 文);

}  // namespace カレンダー
