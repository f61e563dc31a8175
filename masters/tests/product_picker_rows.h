#pragma once
// The book the picker tests search: two classes, three makers, ten products
// of both management kinds with movements around the month 202604 (the one
// before is 202603), and the captions of a fresh book.
#include <QString>
#include <QStringList>

#include "common/globals.h"
#include "masters/product_picker.h"
#include "platform/db.h"

namespace picker_test {

struct 商品行 {
  const char* ID;
  const char* 分類1;
  const char* 分類2;
  const char* 分類3;
  const char* 品名;
  const char* かな;
  double 仕入, 売価;
  const char* 備考;
  int 管理;
};

// Query order (class 1, name in Japanese order, ID) of the stock-managed
// ones is 100001 純米酒, 100002 焼酎, 100003 生酒, 100004 梅酒, 100010 量酒,
// 100005, where character codes give 梅 焼 生 純 量; of the others 100007
// 徳利, 100006 猪口.
// 100008 and 100009 name a maker the masters lack (100008 a class 1 too), so
// neither is listed.
inline void 商品一式() {
  分類1見出し = QStringLiteral("品種");
  分類2見出し = QStringLiteral("メーカー");
  分類3見出し = QStringLiteral("分類３");
  db::Transaction t(共通接続);
  auto 実行 = [](const char* sql, const QVariantList& v) { db::exec(共通接続, QString::fromUtf8(sql), v); };
  実行("INSERT INTO MT_分類1 VALUES (?, ?, ?)", {"0001", "ｻｹ", "酒"});
  実行("INSERT INTO MT_分類1 VALUES (?, ?, ?)", {"0002", "ﾋﾞｰﾙ", "ビール"});
  実行("INSERT INTO MT_分類2 VALUES (?, ?, ?)", {"0001", "ｺｳ", "甲社"});
  実行("INSERT INTO MT_分類2 VALUES (?, ?, ?)", {"0002", "ｵﾂ", "乙社"});
  実行("INSERT INTO MT_分類3 VALUES (?, ?, ?)", {"0001", "ﾋﾞﾝ", "瓶"});
  const 商品行 rows[] = {
      {"100001", "0001", "0001", "0001", "純米酒", "ｼﾞｭﾝﾏｲｼｭ", 100, 150, "冷蔵", 1},
      {"100002", "0001", "0002", "0000", "焼酎", "ｼｮｳﾁｭｳ", 150, 300, "常温", 1},
      {"100003", "0001", "0001", "0000", "生酒", "ﾅﾏｻﾞｹ", 200, 250, "冷凍", 1},
      {"100004", "0001", "0002", "0000", "梅酒", "ｳﾒｼｭ", 120, 200, "常温", 1},
      {"100005", "0002", "0001", "0000", "麦酒", "ﾋﾞｰﾙ", 180, 260, "瓶詰", 1},
      {"100006", "0001", "0001", "0000", "猪口", "ﾁｮｸ", 50, 80, "陶器", 0},
      {"100007", "0001", "0002", "0000", "徳利", "ﾄｯｸﾘ", 60, 90, "陶器", 0},
      {"100008", "0009", "0009", "0000", "幻酒", "ﾏﾎﾞﾛｼ", 100, 100, "", 1},
      {"100009", "0001", "0009", "0000", "謎酒", "ﾅｿﾞ", 100, 100, "", 1},
      {"100010", "0001", "0001", "0000", "量酒", "ﾘｮｳｼｭ", 10, 20, "", 1},
  };
  for (const 商品行& r : rows)
    実行("INSERT INTO MT_商品 (商品ID, 分類1ID, 分類2ID, 分類3ID, 品名, かな名, 仕入単価, 売り価格, 備考, 管理, "
         "登録年月, Bコード) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, '202601', ' ')",
         {r.ID, r.分類1, r.分類2, r.分類3, QString::fromUtf8(r.品名), QString::fromUtf8(r.かな), r.仕入, r.売価,
          QString::fromUtf8(r.備考), r.管理});
  const QVariantList moves[] = {
      {"100001", "202604", 3},  {"100003", "202606", 2},  {"100004", "202601", 5},
      {"100004", "202601", -5}, {"100005", "202601", 5},  {"100006", "202603", 1},
      {"100007", "202601", 1},  {"100008", "202604", 1},  {"100009", "202604", 1},
      {"100010", "202604", 123456.789},
  };
  for (const QVariantList& m : moves) 実行("INSERT INTO 商品出納帳 (商品ID, 処理年月, 数量) VALUES (?, ?, ?)", m);
  t.commit();
}

}  // namespace picker_test
