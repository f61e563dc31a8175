#pragma once
// The shop's main-selling classes (販売主力商品リスト): classification-1
// codes that the sales analyses total apart.
#include <QList>
#include <QString>
#include <QStringList>

struct 主力分類候補 {
  QString 分類1ID;
  QString 行文字;  // the code, two blanks and 分類1名
};

// Every classification 1 but "0000", in code order.
QList<主力分類候補> 主力分類候補一覧();

// The stored codes in code order, all of them.
QStringList 主力商品コード読込み();

// Replaces the stored set with these codes, in the order given, in one
// transaction: a failure leaves the set as it was.
void 主力商品リスト書込み(const QStringList& 分類1ID一覧);
