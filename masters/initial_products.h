#pragma once
// The goods the shop registers when it starts with the books: the store
// and delete of a product together with its opening row, and the list of
// stock-managed products with goods rows up to the opening month, narrowed
// by one column.
#include <QString>
#include <QStringList>
#include <QVariantList>

#include "masters/products.h"

// A condition of the list: a fragment of the HAVING clause with its bound
// values. An empty text is no condition.
struct 抽出条件 {
  QString 文;
  QVariantList 値;
  bool 空() const { return 文.isEmpty(); }
};

// The condition for a column name of the list (the fixed names and the
// three classification captions) and a typed value; ranges as "low/high".
// An empty name beeps; an unknown one gives no condition.
抽出条件 fun_条件文作成(const QString& 列名, const QString& 値);

// The list statement for the opening month: fixed column names, the stock
// right-aligned in seven characters; the condition goes after "AND" into
// the HAVING clause.
struct 初期商品一覧文 {
  QString SQL;
  QVariantList 引数;
};
初期商品一覧文 基本SQL文作成(const QString& 導入年月, const 抽出条件& 条件 = {});
// The headings of the list's 14 columns, from the captions of this moment.
QStringList 初期商品一覧見出し();
// The column name a right-click on a heading asks for (grid column 1 .. 14,
// the first being the class-1 code); empty where the column has none.
QString 右クリック列名(int 列);

// The stock-managed products listed for the month (their IDs in list order),
// for tests and the count label.
QStringList 初期商品一覧ID(const QString& 導入年月, const 抽出条件& 条件 = {});

// Stores the product and its opening quantity in one transaction. A new
// product whose code another workstation took meanwhile gets the next free
// code; a correction whose row has meanwhile gone stores nothing and gives
// the empty text. Gives the code stored.
QString 初期商品保存(const 商品値& v, bool 新規, double 数量, const QString& 導入年月);

// What keeps the product from being deleted: the bits of the movement test
// ("導入時"), with 1 also for goods rows of other journals in the opening
// month (deleting would leave them without their product).
int 初期商品使用調べ(const QString& 商品ID);

// Deletes the product's opening rows and its master row in one transaction,
// unless, under the same lock, 初期商品使用調べ finds it in use. Gives
// those bits, 0 when deleted.
int 初期商品削除(const QString& 商品ID, const QString& 導入年月);
