#pragma once
// 売価掛率TBL: the selling-price rate of each customer tier (客層) in percent
// of a product's registered selling price. A tier without a row sells at
// 100 %; a stored rate is always above 0.
#include <QString>
#include <QStringList>
#include <optional>

namespace 売価掛率 {

// The tiers of the customer register, trimmed, distinct and ascending. A
// customer without a tier counts as the blank tier "".
QStringList 客層一覧();
int FUN全層数MAX();

// The stored rate of the tier, or nothing.
std::optional<double> 掛率(const QString& 客層);
// The rate as its box shows it ("###.0": 80 → "80.0", 0.5 → ".5"); empty
// without a row.
QString 掛率表示文(const QString& 客層);

enum class 保存結果 { 保存, 削除, 数字でない, 負数 };

// Saves one entry for the tier: empty or 0 removes its rows, a positive
// number is stored (as a single-precision value), anything else is
// refused after its message ("数字で入力してください", "入力間違い") and
// nothing changes. The row is read and written in one transaction.
保存結果 保存実行(const QString& 客層, const QString& 入力);

}  // namespace 売価掛率
