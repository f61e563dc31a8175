#pragma once
// The label editor's fields as texts, and what its save button, its product
// pick and its pick of a work-list label do with them. The screen holds the
// fields; these read and fill them, ask and refuse, and write.
#include <QString>

#include "stock/label_records.h"

namespace db {
class Connection;
}

struct ラベル欄 {
  QString 編集モード;  // "", "新規作成" or "変更"
  QString 商品ID, 型式, 単価, 売単価, 税込売価, 容量, 摘要1, 摘要2, 摘要3, 在庫管理, バーコード, 前残, 印刷枚数;
  QString 選択開始, 選択終了;
};

// Empties the label fields and the mode; the selection stays.
void ラベル欄初期化(ラベル欄& f);
// New labels of a product: its name, prices, first class name and stock;
// the copies proposed are the stock.
void 新規ラベルデータ表示(db::Connection& c, ラベル欄& f, const QString& 商品ID, const QString& 税率);
// A label of the work list; false when there is none of that code.
bool 既存ラベルデータ表示(db::Connection& c, ラベル欄& f, const QString& コード);
// 管理 of the product (1 when it has none).
int FUN在庫管理有無(db::Connection& c, const QString& 商品ID);

// The save button: every check and question in order, then the
// confirmation, all before anything is written; then the save itself (one
// transaction) and the selection emptied. False when refused or answered
// No, or when the mode names no save.
bool ラベル保存(db::Connection& c, ラベル欄& f);
// The fields read back as the tables hold them.
ラベル内容 ラベル欄読込み(const ラベル欄& f);
