#pragma once
// A shop for the inquiry tests: the walk-in customer and four customers, two
// of them sharing the reading ﾔﾏﾀﾞ; seven instalment contracts and five
// owned goods.
#include "common/globals.h"
#include "platform/db.h"

namespace 問合せ試験 {

inline void 実行(const QString& sql, const QVariantList& p = {}) { db::exec(共通接続, sql, p); }

inline void 店を作る() {
  db::Transaction t(共通接続);
  実行("UPDATE MT_顧客台帳 SET 訪問順 = 1, 担当ID = 9 WHERE 顧客ID = '100000'");
  const QVariantList 顧客[] = {
      {"100001", "ﾔﾏﾀﾞ", "山田太郎", "A", "1", 3, 1, "東京都"},
      {"100002", "ｽｽﾞｷ", "鈴木花子", "B", "2", 2, 2, "大阪府"},
      {"100003", "ﾔﾏﾀﾞ", "山田次郎", "A", "1", 4, 1, "京都府"},
      {"100004", "ｻﾄｳ", "佐藤一", "C", "3", 5, 2, "奈良県"},
  };
  for (const auto& c : 顧客)
    実行("INSERT INTO MT_顧客台帳 (顧客ID, 顧客かな名, 氏名, 客層, 地区ID, 訪問順, 担当ID, 新住所) "
         "VALUES (?,?,?,?,?,?,?,?)",
         c);
  実行("INSERT INTO MT_分類1 VALUES ('0001', 'ﾃﾞﾝｶ', '家電'), ('0002', 'ｵﾝｷｮｳ', '音響')");
  実行("INSERT INTO MT_分類2 VALUES ('0001', 'ｵｵｶﾞﾀ', '大型')");
  // 割賦ID 1 to 7.
  const QVariantList 契約[] = {
      {"100001", "0001", "テレビA", "分割払い", 100000, 10, 10000, 0, "2024/01", "2024/10", "00000003", 0},
      {"100001", "0002", "ラジオ", "リボ払い", 300000, 24, 12500, 50000, "2025/04", "2027/03", "00000001", 20000},
      {"100002", "0001", "テレビB", "一括払い", 50000, 1, 0, 50000, "2024/07", "2024/07", "00000002", 0},
      {"100003", "0002", "xテレビ", "分割払い", 300001, 12, 25000, 0, "2026/01", "2026/12", "00000004", 0},
      {"100000", "0001", "冷蔵庫", "二括払い", 200000, 2, 0, 100000, "2025/07", "2025/12", "00000005", 0},
      {"100002", "0001", "洗濯機", "分割払い", 150000, 15, 10000, 0, "2025/01", "2026/03", "00000006", 0},
      {"100003", "0001", "テレビC", "分割払い", 80000, 8, 10000, 0, "2024/03", "2024/10", "00000007", 0},
  };
  for (const auto& c : 契約)
    実行("INSERT INTO クレジット欄 (顧客ID, 分類1ID, 品名, 支払方式, 支払総額, 支払回数, 月々払い額, ボーナス額, "
         "開始年月, 終了年月, 仕訳番号, 頭金, 商品価格) VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?)",
         c + QVariantList{c[4]});
  const QVariantList 保有[] = {
      {"100001", "0001", "0001", "テレビ", "2020/01/01", 1000},
      {"100001", "0002", "0001", "ラジオ", "2021/06/01", 500},
      {"100001", "0001", "0001", "テレビ台", "2019/05/05", 30000},
      {"100003", "0002", "0001", "ステレオ", "2022/02/02", 80000},
      {"100004", "0001", "0001", "冷蔵庫", QVariant(), QVariant()},
      {"100000", "0001", "0001", "店頭品", "2023/03/03", 10},
  };
  for (const auto& h : 保有)
    実行("INSERT INTO 保有商品 (顧客ID, 分類1ID, 分類2ID, 品名, 購入年月日, 購入価格) VALUES (?,?,?,?,?,?)", h);
  t.commit();
}

// The work table's rows, one text each of the given columns joined by ":".
inline QStringList 作業表(const QString& 列) {
  QStringList r;
  db::Query q(共通接続, "SELECT " + 列 + " FROM TEMP_抽出済みデータ ORDER BY rowid");
  while (q.next()) {
    QStringList c;
    for (int i = 0; i < q.columnCount(); ++i) c << q.text(i);
    r << c.join(":");
  }
  return r;
}

}  // namespace 問合せ試験
