#pragma once
// Stock value at purchase price and the period profit, for the financial
// statements and the year-end transfer. Only products whose 管理 is 1 enter
// stock values and costs. Inventory figures are 32-bit whole yen, every sum
// rounded to the nearest (halves to even); a figure beyond 32 bits raises
// std::overflow_error. The stock value of the movements is read from the
// month totals its triggers keep (在庫額月計), so it costs one row a month.
#include <QString>
#include <cstdint>

// The hand-set inventory of a month that has none.
inline constexpr int32_t 在庫額未設定 = -11111;

// Inventory at the start of the fiscal year holding the month: the hand-set
// amount of the month before the year, else the stock value of the
// movements before the year, else what the goods account held when the year
// began (FUN期首商品勘定残高).
int32_t FUN期首棚卸額(const QString& 処理年月);

// FUN設定在庫額 of the month before the fiscal year's first month;
// FUN期首商品勘定残高 when the books have no such month area.
int32_t FUN期首設定在庫額(const QString& 処理年月);

// Inventory at the end of the month before / of the month: the hand-set
// amount when there is one, else the stock value.
int32_t FUN前月末棚卸し額(const QString& 処理年月);
int32_t FUN月末棚卸額(const QString& 処理年月);

// 在庫額 of the month area (在庫額未設定 when NULL or not numeric); the goods
// account balance when the month area does not exist.
int32_t FUN設定在庫額(const QString& 処理年月);

// 仕入単価 x 数量 of every goods movement up to and including the month,
// summed from the month rows of 在庫額月計.
int32_t FUN在庫集計額(const QString& 処理年月);

// The goods account (商品科目ID) as booked up to and including the first
// month area of the fiscal year holding the month.
int32_t FUN商品勘定残高(const QString& 処理年月);

// What the goods account held when the fiscal year holding the month began:
// its lines before the year's first month area, and the opening journal's
// line when the books begin in that month. The first month's own
// stocktakings and adjustments are left to the year, so the profit and loss
// statement's opening stock agrees with the balance sheet's profit.
int32_t FUN期首商品勘定残高(const QString& 処理年月);

// The period's profit in the books' sign (a profit is negative): minus the
// balance-sheet accounts up to 先期繰越金科目ID through the month, with the
// goods account replaced by 棚卸額. 0 when no line qualifies.
double FUN当期利益算出(const QString& 処理年月, double 棚卸額);

// Goods cost of journal 仕訳番号 that falls on the sales account.
int32_t FUN売上原価(const QString& 仕訳番号, const QString& 売上科目ID);

// The share of 原価 that falls on the sales account, in proportion to its
// credit among the journal's sales lines (科目ID "41..."); the whole of 原価
// when the journal has fewer than two sales lines, 0 when they net to 0.
double FUN売上原価按分(double 原価, const QString& 仕訳番号, const QString& 売上科目ID);

// Months from the month to the newest month area (negative after it).
int16_t FUN最新月からの月数(const QString& 処理年月);

// 処理年月 of the journal; the no-current-row error when there is none.
QString FUN仕訳処理年月(const QString& 仕訳番号);
