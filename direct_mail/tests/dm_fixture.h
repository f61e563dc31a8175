#pragma once
// A small shop for the DM tests: three customers and a saved list of each
// kind (register, purchase totals, purchase records, family, instalments).
#include "common/globals.h"
#include "customers/saved_lists.h"
#include "platform/db.h"

namespace DM試験 {

inline void 実行(const QString& sql, const QVariantList& p = {}) { db::exec(共通接続, sql, p); }

// Three customers and one list of each kind.
inline void 店() {
  const QVariantList 顧客[] = {
      {"100001", "ﾔﾏﾀﾞ", "山田 太郎", "東京都 千代田区", "1234567", 3, "1"},
      {"100002", "ｱｵｷ", "青木花子", "大阪府", "530-0001", 1, "2"},
      {"100003", "ｶﾄｳ", "加藤 次郎", "京都府", "", 2, "1"},
  };
  for (const auto& c : 顧客)
    実行("INSERT INTO MT_顧客台帳 (顧客ID, 顧客かな名, 氏名, 新住所, 郵便番号, 訪問順, 担当ID) VALUES (?,?,?,?,?,?,?)", c);
  // Register kind: one row per customer.
  実行("CREATE TABLE 基本 (顧客ID TEXT, ID2 INTEGER, 抽出個人 INTEGER, 抽出個別 INTEGER, 住所 TEXT)");
  実行("INSERT INTO 基本 VALUES ('100001', 1, 1, 1, ''), ('100002', 2, 1, 1, ''), ('100003', 3, 0, 0, '')");
  抽出済み題名登録("MT_顧客台帳", "氏名", "", "基本");
  // Purchase totals.
  実行("CREATE TABLE 累計 (顧客ID TEXT, ID2 INTEGER, 抽出個人 INTEGER, 抽出個別 INTEGER, お買上累計 REAL, ポイント数 REAL)");
  実行("INSERT INTO 累計 VALUES ('100001', 1, 1, 1, 999, 0), ('100002', 2, 1, 1, 1000, 12), ('100003', 3, 1, 1, 0, 5)");
  抽出済み題名登録("MT_顧客台帳", "お買上累計", "", "累計");
  // Purchase records: customer 100001 twice.
  実行("CREATE TABLE 購入 (顧客ID TEXT, ID2 INTEGER, 抽出個人 INTEGER, 抽出個別 INTEGER, 品名 TEXT, 分類1名 TEXT, "
       "購入年月日 TEXT, 購入価格 TEXT, 分類2名 TEXT)");
  実行("INSERT INTO 購入 VALUES ('100001', 1, 1, 1, 'テレビ', '家電', '2026/03/01', '80000', '大型'), "
       "('100001', 2, 1, 1, 'ラジオ', '家電', 'x', '9000', '小型'), ('100002', 3, 1, 0, '冷蔵庫', '家電', '2026/03/02', "
       "'120000', '大型')");
  抽出済み題名登録("購入記録", "品名", "", "購入");
  // Family members.
  実行("CREATE TABLE 家族 (顧客ID TEXT, ID2 INTEGER, 抽出個人 INTEGER, 抽出個別 INTEGER, 名前 TEXT)");
  実行("INSERT INTO 家族 VALUES ('100001', 1, 1, 1, '花子'), ('100002', 2, 1, 1, '一郎'), ('100001', 3, 1, 1, '次郎')");
  抽出済み題名登録("顧客家族", "名前", "", "家族");
  // Instalments, classification column 品種.
  実行("CREATE TABLE 割賦 (顧客ID TEXT, ID2 INTEGER, 抽出個人 INTEGER, 抽出個別 INTEGER, 品名 TEXT, 品種 TEXT, 支払方式 TEXT, "
       "商品価格 REAL, 支払総額 REAL, 支払回数 INTEGER, 初回金 REAL, 月々払い額 REAL, ボーナス額 REAL, 開始年月 TEXT, "
       "終了年月 TEXT, ボーナス月１ TEXT, ボーナス月２ TEXT)");
  実行("INSERT INTO 割賦 VALUES ('100002', 7, 1, 1, '洗濯機', '家電', '均等', 150000, 160000, 24, 0, 5000, 10000, "
       "'2024/01', '2025/12', '7', '12')");
  抽出済み題名登録("クレジット欄", "品名", "", "割賦");
}


}  // namespace DM試験
