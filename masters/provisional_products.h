#pragma once
// Products registered provisionally during sales entry (仮登録印 "仮"),
// listed for their completion in the product master.
#include <QString>

// The provisional products with a class-1 row, in the columns of the list.
QString 仮登録商品一覧文();
