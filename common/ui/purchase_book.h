#pragma once
// 各_仕入帳, the purchase book of one supplier, as other screens open it: its
// month combos set first, then the book's procedure 仕入帳画面(仕先ID,
// 呼出し区分) called. Until the book is built the registry's placeholder
// stands in and records the combos and the call.
#include <QString>

class QWidget;

namespace purchase_book {

// Opens 各_仕入帳 (or brings the open one forward) with Combo開始年月 and
// Combo終了年月 set to the era month texts ("g ee年 mm月") and shows the
// book of 仕先ID for them; "仕入累計" is the purchase totals' kind. Gives
// the screen.
// Only hands the months over: the book (opened hidden when it is not open)
// gets its month combos set and is not shown.
QWidget* 各_仕入帳月設定(const QString& 開始年月, const QString& 終了年月, QWidget* 親 = nullptr);

QWidget* 各_仕入帳表示(const QString& 仕先ID, const QString& 開始年月, const QString& 終了年月,
                    const QString& 呼出し区分 = QStringLiteral("仕入累計"), QWidget* 親 = nullptr);

}  // namespace purchase_book
