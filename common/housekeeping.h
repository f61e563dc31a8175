#pragma once
// Whole-file chores on the book file: compaction, the unused-product purge,
// folder attributes, version comparison and stored queries.
#include <QString>
#include <QStringList>
#include <cstdint>

namespace db {
class Connection;
}

// Compacts the book file in place through 共通接続, which stays open. A
// failure (busy, disk full) reaches the caller with the books untouched.
void データベース最適化();
void 未使用商品削除();
// Products an older version stored without a class 1, or with one the class
// master lacks, are put under the placeholder row "0000" that every product
// saved now falls back to: the slip, its reload, the receipt and the reports
// join the class master and would drop such a product's lines. Writes only
// when there is such a product.
void 分類1ID補正();
// The products 未使用商品削除 deletes: no goods movement, no quote line, no
// provisional delivery slip line; IDs trimmed, in the register's order.
QStringList 未使用商品一覧();
// Makes every file directly in the folder writable; creates a missing folder.
void フォルダー属性解除(const QString& フォルダー);
// 0 same version, 1 the program is older than the data, 2 the data is older.
int16_t FUNバージョン比較(const QString& データファイル, QString& プログラム版, QString& データ版);
QString FUN他帳簿設定値読込み(db::Connection& 接続, const QString& 設定項目);
QString FUNバージョン数値化(const QString& 版);
void 保存クエリ作成(const QString& クエリー名, const QString& SQL文);

// The program's own version text "a.b.c".
QString プログラムバージョン();
// The same comparison on two version texts.
int16_t バージョン比較(const QString& プログラム版, const QString& データ版);
