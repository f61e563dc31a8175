#pragma once
// 購入記録: a customer's purchase history as the entry screen
// 顧客_購入記録登録 reads and writes it. The screen shows six values of each
// row; a save rewrites those six of the rows it read (the columns a sale
// wrote stay), deletes the rows emptied and inserts the typed ones, in one
// transaction. Rows the screen does not show (codes missing from the
// masters) are left alone.
#include <QString>
#include <QVector>

// The six values of a row; 購入価格 is a plain number text.
struct 購入行記録 {
  QString 分類1ID, 品名, 購入年月日, 分類2ID;
  double 入出庫数 = 0;
  QString 購入価格;
  // The row of the table it was read from; 0 for a row typed on the screen.
  qint64 連番 = 0;
};

// Rows beyond this are not added on the screen.
inline constexpr int 購入記録最大行数 = 200;

// Whether a row is taken at save: a code other than "0000", a name, a
// date, a maker code other than "0000", a quantity or an amount other than "0".
bool 購入行有り(const 購入行記録& r);

// Reads the customer's name and every row whose two codes are in the
// masters, by 購入年月日 (a blank date first). false, with nothing read,
// when the customer is not registered.
bool 購入記録の読出し(const QString& 顧客ID, QString& 氏名, QVector<購入行記録>& 行);

// Stores the screen's rows (every row, taken or not) for the customer.
void 購入記録簿に記録(const QString& 顧客ID, const QVector<購入行記録>& 行);
