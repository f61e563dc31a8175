#pragma once
// What the customers' visit order and the suppliers' display order share:
// both registers keep their order in 訪問順 and move rows behind a target
// the same ways.
#include <QString>
#include <QVariantList>
#include <cstdint>

namespace 並順移動 {

// The register whose 訪問順 moves; fixed table and key names, never input.
struct 台帳 {
  const char* 表;
  const char* ID列;
};

// A 並順 cell read as a whole number (Val): 0 for an empty cell;
// std::overflow_error beyond 32 bits.
int32_t 位置値(const QString& セル);

// Gives every row 1 .. n in the order of 並び (an ORDER BY over the
// register's columns, ties by the key) in one statement.
void 振り直し(const 台帳& t, const QString& 並び, const QVariantList& params);

// Puts row id at 元位置 right behind the one at 先位置 and returns its new
// number: moving down, the numbers from 元位置 to 先位置 step back by one
// and it takes 先位置; otherwise those from 先位置 + 1 below 元位置 step on
// by one and it takes 先位置 + 1. Gaps elsewhere stay. One transaction;
// std::overflow_error where a number would leave 32 bits.
int32_t 一つ移動(const 台帳& t, const QString& id, int32_t 元位置, int32_t 先位置);

// Renumbers every row, moving the group of rows where 該当 (an SQL
// condition with one parameter, 値) holds behind 先位置: the others up to
// the target, then the group's rows up to the target in reverse of their
// order, then its rows behind the target, then the others behind it. Rows
// without a number come first. One transaction.
void 群で入替(const 台帳& t, const QString& 該当, const QString& 値, int32_t 先位置);

}  // namespace 並順移動
