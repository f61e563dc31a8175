/*
 * Fills the books open on 共通接続 with a small fixed set of rows, written in one transaction through
 * 実行. The rows are chosen to differ where an extraction has to decide: visit order against key
 * order, customers with and without goods, returns, and months in and out of the range. Changing a
 * value here shifts the totals that can be drawn from it.
 */
#pragma once
// A small shop for the extraction tests: three customers and the walk-in
// customer, family, owned goods, purchase records, an instalment contract and
// sales journals of January to May 2026.
#include "common/globals.h"
#include "platform/db.h"

namespace 抽出試験 {

inline void 実行(const QString& sql, const QVariantList& p = {}) { db::exec(共通接続, sql, p); }

inline void 店を作る() {
  db::Transaction t(共通接続);
  // An UPDATE, so the walk-in customer's row has to be in the books already.
  実行("UPDATE MT_顧客台帳 SET 訪問順 = 1 WHERE 顧客ID = '100000'");
  // Visit order differs from key order: 100002, 100001, 100003. Addresses and postcodes come with
  // and without surrounding blanks and hyphen.
  const QVariantList 顧客[] = {
      {"100001", "ﾔﾏﾀﾞ", "山田太郎", "03-1111", "3", "A", " 東京都 ", "123-4567", "1", 3},
      {"100002", "ｽｽﾞｷ", "鈴木花子", "06-2222", "1", "B", "大阪府", "5300001", "2", 2},
      {"100003", "ﾀﾅｶ", "田中山男", "", "5", "A", "京都府", "6000000", "1", 4},
  };
  for (const auto& c : 顧客)
    実行("INSERT INTO MT_顧客台帳 (顧客ID, 顧客かな名, 氏名, 電話番号2, 家族数, 客層, 新住所, 郵便番号, 地区ID, 訪問順) "
         "VALUES (?,?,?,?,?,?,?,?,?,?)",
         c);
  実行("INSERT INTO MT_続柄 VALUES ('0001', 'ﾂﾏ', '妻'), ('0002', 'ｺ', '子')");
  実行("INSERT INTO MT_分類1 VALUES ('0001', 'ﾃﾞﾝｶ', '家電'), ('0002', 'ｵﾝｷｮｳ', '音響')");
  実行("INSERT INTO MT_分類2 VALUES ('0001', 'ｵｵｶﾞﾀ', '大型')");
  実行("INSERT INTO 顧客家族 (顧客ID, 続柄ID, 名前, 生年月日, 職業) VALUES "
       "('100001', '0001', '山田花', '1980/05/01', '会社員'), ('100002', '0002', '鈴木一', '2010/01/01', '学生')");
  実行("INSERT INTO 保有商品 (顧客ID, 分類1ID, 分類2ID, 品名, 購入年月日, メモ, 購入価格) VALUES "
       "('100001', '0001', '0001', 'テレビ', '2020/01/01', '保証', 1000), "
       "('100003', '0002', '0001', 'ラジオ', '2021/06/01', '', 500)");
  実行("INSERT INTO 購入記録 (顧客ID, 分類1ID, 分類2ID, 品名, 購入年月日, 入出庫数, 購入価格, 商品メモ, メモ) VALUES "
       "('100002', '0001', '0001', '冷蔵庫', '2026/03/01', 1, '80000', '白', 0), "
       "('100002', '0001', '0001', 'テレビ', '2026/03/02', 1, '30000', '黒', 0)");
  // The bonus months are stored in full-width digits.
  実行("INSERT INTO クレジット欄 (顧客ID, 分類1ID, 品名, 支払方式, 開始年月, 終了年月, 月々払い額, ボーナス額, "
       "ボーナス月A, ボーナス月B) VALUES ('100001', '0001', '洗濯機', '均等', '2024/01', '2025/12', 5000, 10000, '７', '１２')");
  // Sales journals: 仕訳番号, month, credit amounts on the sales account, goods lines (customer, points).
  struct 売上 {
    const char* 番号;
    const char* 月;
    double 金額;
    QList<QPair<QString, QString>> 商品;
  };
  // January to March add up to 1000 + 1000 + (1000 − 300 + 500) = 3200. Journal 00000003 has one
  // amount but two goods lines, so joining the lines to it would count its 1000 twice.
  const 売上 売上一覧[] = {
      {"00000001", "202601", 1000, {{"100001", "10"}}},
      {"00000002", "202602", 1000, {{"100001", "10"}}},
      {"00000003", "202603", 1000, {{"100002", "10"}, {"100002", "20"}}},
      {"00000004", "202603", -300, {{"100002", "0"}}},  // a return
      {"00000005", "202603", 500, {{"100000", "0"}}},    // the walk-in customer
      {"00000006", "202605", 9999, {{"100003", "5"}}},   // outside January to March
  };
  for (const 売上& s : 売上一覧) {
    実行("INSERT INTO 仕訳帳 (仕訳番号, 科目ID, 貸借区分, 金額, 処理年月) VALUES (?, '4101', -1, ?, ?)",
         {s.番号, s.金額, s.月});
    // The same amount on the debit side: a sum that does not pick the account would take each sale
    // twice.
    実行("INSERT INTO 仕訳帳 (仕訳番号, 科目ID, 貸借区分, 金額, 処理年月) VALUES (?, '1101', 1, ?, ?)",
         {s.番号, s.金額, s.月});
    for (const auto& [顧客, 点] : s.商品)
      実行("INSERT INTO 商品出納帳 (仕訳番号, 商品ID, 仕客ID, ポイント数, 処理年月, 貸借区分) VALUES (?, '1', ?, ?, ?, -1)",
           {s.番号, 顧客, 点, s.月});
  }
  t.commit();
}

}  // namespace 抽出試験
