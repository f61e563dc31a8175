#pragma once
// 科目月計 holds, per account, month and side, the sum and number of the
// journal lines; triggers on 仕訳帳 keep it inside every writer's own
// transaction. Balances that only sum amounts read it instead of the lines.
// 商品月計 does the same for the quantities of 商品出納帳 per product and month,
// and 在庫額月計 for the stock value of 商品月計 per month (triggers on
// 商品月計 and MT_商品); 商品在庫計 holds each product's sum of 商品月計 over
// all its months (triggers on 商品月計).
#include <QStringList>

namespace db {
class Connection;
}

// The rows where 科目月計 and a plain GROUP BY of 仕訳帳 disagree, one text
// each ("仕訳帳" or "科目月計" first: the side that has the row); empty when
// they agree.
QStringList 科目月計照合(db::Connection& c);

// The same for 商品月計 against 商品出納帳 ("商品出納帳" or "商品月計" first),
// quantities compared at six places as the triggers keep them.
QStringList 商品月計照合(db::Connection& c);

// The same for 商品在庫計 against a plain GROUP BY of 商品月計 ("商品月計" or
// "商品在庫計" first, then the product, the quantity and the count).
QStringList 商品在庫計照合(db::Connection& c);

// The months where 在庫額月計 and a plain GROUP BY of 商品月計 with the
// stock-managed products disagree ("商品月計" or "在庫額月計" first, then the
// month, the value and the count); values compared to a ten-thousandth of a
// yen, the float noise of years of additions allowed for.
QStringList 在庫額月計照合(db::Connection& c);
