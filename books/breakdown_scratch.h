#pragma once
// The breakdown comments of the document being edited: a TEMP table of the
// connection, so each workstation sees only its own. A breakdown belongs to
// the pair (商品ID, 税込単価) of its goods line.
#include <QList>
#include <QString>

struct 内訳行 {
  QString コメント;
  double 数量 = 0;
  double 税抜価格 = 0;
  double 税込価格 = 0;
};

// Creates the table on 共通接続 when it is not there yet; every operation
// below calls it, so callers need not.
void 商品内訳メモ仮準備();
// Empties the table (a slip or quote reset).
void 商品内訳コメント仮の初期化();
// 1 when the key has at least one row, else 0.
int FUN仮商品内訳メモ有無確認(const QString& 商品ID, double 税込単価);
// Moves the breakdown of the old price to the new one.
void 商品内訳メモ税込単価欄の書き換え(const QString& 商品ID, double 旧単価, double 新単価);
// The rows of one breakdown in stored order.
QList<内訳行> 仮商品内訳メモ読み込み(const QString& 商品ID, double 税込単価);
// Replaces the breakdown of the key by the lines 0..件数 whose comment is
// not empty, with 記憶 = 1, in one transaction.
void 仮商品内訳メモ書込み(const QString& 商品ID, double 税込単価, const QList<内訳行>& 行);
