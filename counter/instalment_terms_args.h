#pragma once
// The instalment window's SUB入力 through the screen registry: the slip's
// customer, journal number, terms, month, date and goods lines as texts, and
// the terms handed back as texts.
#include <QStringList>

#include "books/side_tables.h"
#include "counter/instalment.h"

struct 割賦入力引数 {
  QString 顧客ID, 仕訳番号;
  割賦条件 条件;
  float 利率 = 0;
  QString 売上処理年月, 売上日付;
  割賦商品 商品;

  QStringList 書く() const;
  static 割賦入力引数 読む(const QStringList& a);
};

// The 20 fields of the terms in their order, the rate as field 8.
QStringList 割賦条件文字列(const 割賦条件& c, float 利率);
// Reads them back from a list beginning at 位置; 商品ID stays.
void 割賦条件読込み(const QStringList& a, int 位置, 割賦条件& c, float& 利率);
