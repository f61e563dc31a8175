#pragma once
// The display order of the suppliers (MT_仕入先台帳.訪問順), which every
// supplier list sorts by, and the three ways the display-order screen moves
// suppliers behind a target: one supplier, every supplier of a postal code,
// every supplier of a class (客層). Positions are 32-bit; each move is one
// transaction, so a failure leaves the order as it was.
#include <QString>
#include <cstdint>

namespace 仕入先並順 {

// The screen's list: 仕先ID, 訪問順 as 並順, 会社名, 新住所, 郵便番号 and
// 客層 as クラス, by 訪問順 (equal numbers by 仕先ID).
QString 一覧SQL();

// A 並順 cell read as the screen reads it (Val): 0 for an empty cell;
// std::overflow_error beyond 32 bits.
int32_t 位置値(const QString& セル);

// Puts the supplier at 元位置 right behind the one at 先位置; the others
// keep their places relative to each other and the numbers keep their gaps.
// Moving up raises 先位置 by one (the caller sees the raised value).
// std::overflow_error where a number would leave 32 bits.
void 顧客名で入替(const QString& 仕先ID, int32_t 元位置, int32_t& 先位置);

// Both group moves renumber every supplier 1 .. n. Rows without a number
// come first, as the renumbering reads them. Codes and classes are compared
// without surrounding blanks, as the pickers hand them over.
//
// Postal code: the others up to the target, then the code's suppliers up to
// the target (the target included) in reverse, then the code's suppliers
// behind the target, then the rest.
void 郵便番号地区単位で入替(const QString& 郵便番号, int32_t 先位置);
// Class: the other classes up to the target, then the whole class in its
// order, then the other classes behind the target. A supplier without a
// class belongs to the blank class.
void 客層で入替(const QString& 客層, int32_t 先位置);

// 1 .. n in the present order.
void 表示順振り直し();

}  // namespace 仕入先並順
