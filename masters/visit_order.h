#pragma once
// The visit order of the customers (MT_顧客台帳.訪問順), the standard order
// of every customer list, and the four ways the visit-order screen moves
// customers behind a target customer: one customer, every customer of a
// postal code, of a district, or of a tier. Each move is one transaction
// over the whole register, also the customers a filtered list hides.
#include <QString>
#include <cstdint>

namespace 顧客並順 {

// The screen's list: 顧客ID, 訪問順 as 並順, 氏名, 新住所, 郵便番号, 客層 and
// 地区ID by 訪問順 (equal numbers by 顧客ID); on a client workstation only
// the customers of its staff, with ABクラス only tiers "A" and "B".
QString 一覧SQL(bool 担当者のみ, bool ABクラス);

// A 並順 cell read as a whole number (Val): 0 for an empty cell;
// std::overflow_error beyond 32 bits.
int32_t 位置値(const QString& セル);

// Puts the customer numbered 元位置 right behind the one numbered 先位置:
// moving down, the numbers from 元位置 to 先位置 step back by one and the
// customer takes 先位置; moving up, those from 先位置 + 1 to 元位置 - 1 step
// on by one and it takes 先位置 + 1. Gaps elsewhere stay.
void 顧客名で入替(const QString& 顧客ID, int32_t 元位置, int32_t 先位置);

// The group moves renumber every customer 1 .. n; customers without a number
// come first, as the renumbering reads them.
//
// Postal code or district: the others up to the target (the target last
// when it is outside the group), then the group's members up to the target
// in reverse of their order, then its members behind the target, then the
// others behind the target. Codes are compared without surrounding blanks.
void 郵便番号地区単位で入替(const QString& 郵便番号, int32_t 先位置);
void 地区名で入替(int16_t 地区ID, int32_t 先位置);
// Tier: the customers up to the target outside the tier and those behind it
// without any tier, in their order; then the whole tier in its order; then
// the customers of other tiers behind the target.
void 客層で入替(const QString& 客層, int32_t 先位置);

}  // namespace 顧客並順
