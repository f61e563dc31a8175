#pragma once
// Deleting old rows of the customers' purchase history: every row bought on
// or before a date, optionally not dearer than a price, optionally sparing
// the main product classes. Counting and deleting select the same rows.
#include <QString>
#include <optional>

namespace purchase_history {

// The price a box holds, as a number ("1,000" is 1000); none when the text
// is blank or not a number.
std::optional<double> 価格数値(const QString& 価格文);

// Rows and distinct customers selected; 価格 < 0 means no price condition.
qint64 FUN削除対象件数取得(const QString& 日付, double 価格, bool 主力除く);
qint64 FUN該当者数(const QString& 日付, double 価格, bool 主力除く);
// Deletes the selected rows in one transaction; the number deleted.
qint64 古い履歴データーの削除(const QString& 日付, double 価格, bool 主力除く);

}  // namespace purchase_history
