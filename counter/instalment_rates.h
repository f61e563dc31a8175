#pragma once
// The add-on interest-rate table 金利表: categories of rows, each row a rate
// in percent for a number of payments with a memo, in an order the user
// sets. Every change is one transaction: a failure leaves the table as it
// was and comes back as db::DbError.
#include <QString>
#include <QStringList>
#include <vector>

struct 金利行 {
  QString ID番号;
  int 並順 = 0;
  QString メモ, 利率, 回数;
};

// The categories in the order they were first stored; at most 40.
QStringList 金利区分一覧();
// The rows of a category by 並順.
std::vector<金利行> 金利行一覧(const QString& 区分);
int FUN区分名有無確認(const QString& 区分);
// The next ID番号: the greatest plus one, "10001" in an empty table.
QString FUN最大番号設定();
int FUN最大並順番号設定(const QString& 区分);

// A typed rate as stored: three decimals (halves to even), shortest text.
QString 金利利率保存文字(double 利率);
// The row texts as the window shows them.
QString 金利利率表示文字(const QString& 利率);  // "###.00" right-aligned in 7
QString 金利回数表示文字(const QString& 回数);  // "#,###" right-aligned in 4
QString 金利並順表示文字(int 並順);             // right-aligned in 4, then a blank

// Appends a row; gives its ID番号.
QString 金利追加保存(const QString& 区分, int 並順, const QString& メモ, const QString& 利率, const QString& 回数);
void 金利書換保存(const QString& ID番号, int 並順, const QString& メモ, const QString& 利率, const QString& 回数);
// Deletes a row and numbers the rest of its category 1..n.
void 金利一行削除(const QString& ID番号, const QString& 区分);
void 並び順を通し番号に書き換(const QString& 区分);
// Moves the row 並順 from → to, the others shifting up or down.
void 金利並べ替え(const QString& 区分, int 元, int 先, const QString& ID番号);
// Gives the rows of 旧 the name 新 (joining them to 新's rows).
void 金利区分名変更(const QString& 旧, const QString& 新);
void 金利区分削除(const QString& 区分);
