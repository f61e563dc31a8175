#pragma once
// The codes of the classification and relation masters (MT_分類1, MT_分類2,
// MT_分類3, MT_続柄) as other tables hold them: whether a code exists,
// whether it is in use, and carrying a changed code into every holder.
// Everything runs on 共通接続; codes are compared as exact text.
#include <QString>

// The number of rows of the master 表名 whose code column equals コード;
// 0 for a table that is none of the four masters.
int FUN同名コード番号有無点検(const QString& コード, const QString& 表名);

// 1 when a table that forbids deleting the code holds it: 顧客家族 for
// MT_続柄; MT_商品, 保有商品, 購入記録, クレジット欄 for MT_分類1; MT_商品,
// 保有商品, 購入記録 for MT_分類2; MT_商品 for MT_分類3. 0 otherwise, also
// for any other table. 販売主力商品リスト and the saved customer lists do
// not count.
int FUNコード番号使用中点検(const QString& コード, const QString& 表名);

// Rewrites 旧コード to 新コード in every holder of the master 表名 and in
// the saved customer lists drawn from those holders; the master row itself
// is the caller's. All of it is one transaction: on a failure nothing is
// changed and the db::DbError goes to the caller. A caller that rewrites
// the master row first opens its own db::Transaction around both, so the
// row and its holders commit together (this one is then a savepoint).
// A catalogue row's table is found as every list reader finds it, through
// the folded name of masters/list_table_names.h; a row whose list table is
// missing, is one of the system's own tables, or lacks the code column is
// passed over. Nothing happens for a
// table that is none of the four masters.
void 各部コード変更(const QString& 表名, const QString& 旧コード, const QString& 新コード);
