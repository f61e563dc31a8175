#pragma once
// The date boxes of the entry screens (Txt年 with era letter and two-digit
// era year, Txt月, Txt日) and the period in which their dates are allowed.
// The four books-entry screens take dates after the closing date of the
// first month area and up to the end of the month area that follows the
// latest one (最新処理年月); every other screen 1870/01/01 to 2086/12/31,
// moved by the latest month area's closing method in the same way. The
// screens' own halves (finding the boxes, the menu screen's labels) are in
// common/ui/date_boxes_ui.h.
#include <QDate>
#include <QString>
#include <optional>

// "会計_仕入売上処理", "会計_売掛買掛処理", "会計_他現金当座入出金", "会計_振替入力".
bool 帳簿入力画面か(const QString& 画面名);

// Dates later than 下限 and not later than 上限 are allowed (下限 stands for
// its midnight, 上限 for its 23:59:59). Worked out afresh on every call.
struct 入力期間 {
  QDate 下限;
  QDate 上限;
};
入力期間 帳簿入力期間();
入力期間 FUN入力期間(const QString& 画面名);

// The three box texts.
struct 日付欄 {
  QString 年, 月, 日;
};

// The engine half of 入力日付増減: steps 年号年/月/日 by 増減数 years ("年"),
// months ("月") or days ("日") within the period of the screen 画面名, and
// returns what the boxes get. A month or day that is not numeric becomes
// "01" in the caller's variable first. A step of +1 beyond the upper limit
// or of -1 onto or below the lower limit beeps and returns nothing (the
// boxes stay). An unreadable date beeps, shows 日付エラー文 and returns the
// typed texts, the day cut to the month's last day where year and month are
// readable (日 changes with it).
std::optional<日付欄> 日付増減(const QString& 画面名, const QString& 年号年, QString& 月, QString& 日,
                               const QString& 単位, int 増減数);

// Joins the three boxes into "yyyy/mm/dd" and checks it against the period
// of the books-entry screens. "ER" with エラー文 set when the text is no date
// (the conversion's reason) or lies outside the period (a message that
// names the first or the last allowed day). Callers pass 日付エラー文.
QString FUN年月日合成(const QString& 年, const QString& 月, const QString& 日, QString& エラー文);

// The texts of the menu screen's date labels for a working date: the date
// as "gee", "mm", "dd", and its month area as "gee" and "mm".
struct メニュー日付 {
  QString 年, 月, 日, 年度, 月度;
};
メニュー日付 メニュー日付文字(const QString& 日付);
