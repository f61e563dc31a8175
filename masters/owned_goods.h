#pragma once
// 保有商品: the goods each customer owns, one row per article, as the
// owned-goods screen 顧客保有商品 reads and writes them. Rows are told apart
// by 連番; a save updates the rows it read in place (so 備考, which the
// screen never shows, stays), inserts the new ones and deletes the emptied
// ones, in one transaction. Rows the screen did not read are left alone.
#include <QString>
#include <QVector>
#include <cstdint>

// One screen row. Texts have fixed widths (商品ID 6, 分類1ID 4, 分類2ID 4,
// 購入年月日 10, 品名 20, メモ 1), except a 品名 or price that comes back
// unchanged from the table, which is kept as stored.
struct 保有行記録 {
  QString 商品ID, 分類1ID, 分類2ID, 購入年月日, 品名, メモ;
  double 購入価格 = 0;
  // The row of the table it was read from; 0 for a row not read.
  qint64 連番 = 0;
};

// The blank row: "000000", "0000", "0000", blanks, blanks, blank, 0.
void 保有行消去(保有行記録& r);
// A text cut or padded with blanks to the width.
QString 保有固定幅(const QString& s, int 幅);

// 1 when the row has content (codes other than blank/"0000", a date, a name,
// a mark, a price other than 0), 0 otherwise; 商品ID does not count.
int16_t fun顧客保有有無点検(const QString& 分類1ID, const QString& 分類2ID, const QString& 購入年月日,
                           const QString& 品名, const QString& メモ, double 購入価格);

// 品名 of the product; empty when there is none.
QString FUN型式(const QString& 商品ID);
// The product's 品名 and the names of its classification entries; all
// empty when there is no such product.
void 商品(const QString& 商品ID, QString& 品名, QString& 分類2名, QString& 分類1名);

// Reads the customer's name and its first 行数 rows (whose two codes are in
// the masters) in 分類1ID order into places 1..行数 of 行 (place 0 stays the
// blank row). false, with blank rows, when the customer is not registered.
bool 保有データ読込み(const QString& 顧客ID, int 行数, QString& 氏名, QVector<保有行記録>& 行);

// Writes places 1.. of 行 for the customer: a row read that still has
// content is updated by its 連番, a row read that was emptied is deleted,
// a new row with content is inserted. One transaction.
void 保有欄の保存(const QString& 顧客ID, const QVector<保有行記録>& 行);
