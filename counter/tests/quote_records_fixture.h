#pragma once
// The quote records' book and the header and goods lines a quote screen
// hands over, for the quote records' tests and the upgrade's.
#include <QString>
#include <QStringList>

#include "books/breakdown_scratch.h"
#include "common/eras.h"
#include "common/globals.h"
#include "counter/quote_records.h"
#include "platform/db.h"
#include "tests/support/fixture.h"

namespace quote_records_test {

// A book with two products (P2 unmanaged) and staff member 3 "佐藤".
struct 見積帳簿 {
  testsupport::TempBooks books;
  見積帳簿() {
    年号表読込み();
    db::exec(共通接続, "INSERT INTO MT_商品 (商品ID, 品名, 分類1ID, 管理) VALUES ('P1', 'りんご', '0000', 1), "
                       "('P2', 'みかん', '0000', 0)");
    db::exec(共通接続, "INSERT INTO 担当者 (担当ID, 担当者名) VALUES (3, '佐藤')");
    商品内訳コメント仮の初期化();
  }
};

inline 見積見出し入力 見出し例() {
  見積見出し入力 h;
  h.年 = "R8";
  h.月 = "4";
  h.日 = "15";
  h.見積件名 = "店舗改装";
  h.担当者名 = "佐藤";
  h.顧客コード = "100001";
  h.氏名 = "山田";
  h.読み仮名 = "ﾔﾏﾀﾞ";
  h.郵便番号 = "123-4567";
  h.電話番号 = "0123-45-6789";
  h.住所 = "東京都";
  h.受渡期日 = "受注後一週間";
  h.受渡場所 = "貴社";
  h.取引方法 = "現金";
  h.有効期限 = "一か月";
  h.処理年月 = "202604";
  return h;
}

// "並順:商品ID:数量:税込金額" per line onto the screen lines.
inline 見積商品行 行作成(const QStringList& 行) {
  見積商品行 r;
  for (const QString& t : 行) {
    const QStringList f = t.split(':');
    const size_t i = size_t(f[0].toInt());
    r.商品ID[i] = f[1];
    r.数量[i] = f[2].toDouble();
    r.税込金額[i] = f.value(3).toDouble();
    r.販売金額[i] = r.税込金額[i] / 1.1;
    r.課税率[i] = 10;
    r.貸借区分[i] = -1;
  }
  return r;
}

}  // namespace quote_records_test
