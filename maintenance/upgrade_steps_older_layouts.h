#pragma once
// Upgrade steps for book files made before the classification masters, the
// staff and schedule tables, the product IDs on customer rows, the automatic
// accounts and the Western dates of customer detail tables. Each probes the
// work copy and changes only what it finds missing.
#include <QString>
#include <vector>

#include "maintenance/upgrade_steps.h"

namespace 更新 {

void 顧客マスター電話番号2点検();            // 11
void 小切手社名点検();                      // 12
void 新分類マスターテーブルの有無点検();      // 13
void マスターコード4桁変更();                // 14
void 顧客マスター担当者欄点検();              // 15
void 仕入先台帳訪問順_フィールド点検();        // 16
void 新_予定表テーブル点検();                // 17
void 各かな名_品名_フィールド拡張と購入記録購入年月日修正();  // 18
void 葉書用データー点検();                  // 19
void 請求書控え点検();                      // 20
void 割賦金利表テーブル点検();               // 21
void 摘要文ID_フィールド点検();              // 22
void 顧客台帳締め日欄フィールド点検();        // 23
void 〆日設定有無点検();                    // 24
void 基本自社名用データー点検();              // 25
void 保有商品欄_購入記録欄_クレジット欄_商品ID用フィールド点検();  // 26
void 摘要コメント自動挿入設定値点検();        // 27
void バックアップ先点検();                  // 28
void 商品出納帳_品売価_倍精度フィールドの点検();  // 29
void 税差異計算法設定値点検();               // 30
void 顧客活動情報登録有無設定値点検();        // 31
void 主力で使う口座名点検();                // 32 and 72
void 各決算月の当期利益_振替仕訳処理();       // 33
void 金利表支払回数_フィールド点検();         // 37
void 顧客保有商品登録自動起動設定();          // 39
void 担当_部門_並び順_単位TBL_フィールド点検();  // 40
void 手動在庫入力フィールド有無点検();        // 41
void 郵便番号フィールド有無点検();            // 42
void 地区テーブル点検();                    // 43
void 単位TBL_予備フィールド点検();           // 44
void レシート用社名データー点検();            // 47
void 売掛振替_自動科目設定用項目_点検追加();   // 68
void 領収書用データー点検();                // 70
void 顧客呼出方式点検();                    // 71
void 自動設定用科目の項目追加();              // 73
void 勘定科目変更禁止フィールド有無点検();     // 74
void バーコード印刷用プリンターの選択_各種設定値点検();  // 75
void 保有家族日付変換();                    // 100

// Rebuilds the table with an auto-number column 列 (INTEGER PRIMARY KEY
// AUTOINCREMENT) placed after the column 後ろ, first when 後ろ is empty and
// last when it is "*"; existing rows are numbered in their stored order.
void 自動番号列付き再構築(const QString& 表, const QString& 列, const QString& 後ろ);

// A group of settings rows decided by its first key; of a missing group only
// the keys the book lacks are added, so no key is held twice.
void 組点検(const std::vector<設定行>& 行);

// The pieces the tests reach.
// 電話番号 without hyphens and 電話番号2 with one before the last four.
struct 電話二形 {
  QString 電話番号, 電話番号2;
};
電話二形 電話番号分割(const QString& 番号);
// A coded era date of the customer detail tables as Western text
// ("yyyy/mm/dd", or "yyyy/mm" for the credit rows).
QString FUN旧日付変換(const QString& 表, const QString& 旧値);
// The day of an old monthly appointment as the monthly dialog stores it, or
// empty when the text reads as no day.
QString 旧毎月日(const QString& 日付);
// The drive picture of an old backup destination; empty for a network path.
QString 旧バックアップ先ドライブイメージ(const QString& パス);
// The profit measure up to and including a month, and the stock value.
double Fun指定期の最終利益算出_2(const QString& 処理年月);
int FUN対象月末棚卸額(const QString& 処理年月);

}  // namespace 更新
