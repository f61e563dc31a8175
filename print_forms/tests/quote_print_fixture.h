#pragma once
// A book with stored quotes and provisional slips for the printing tests,
// written through the records' own save operations, and recording printers
// for the roles "見積書" and "仮納品書".
#include <QString>
#include <memory>

#include "books/breakdown_scratch.h"
#include "common/eras.h"
#include "common/globals.h"
#include "common/printer_file.h"
#include "common/settings.h"
#include "counter/quote_records.h"
#include "platform/db.h"
#include "platform/printing.h"
#include "tests/support/fixture.h"

namespace quote_print_test {

inline 見積見出し入力 見出し例() {
  見積見出し入力 h;
  h.年 = "R8";
  h.月 = "4";
  h.日 = "15";
  h.見積件名 = "店舗改装";
  h.顧客コード = "000000";
  h.氏名 = "山田商店";
  h.郵便番号 = "1234567";
  h.住所 = "東京都千代田区";
  h.受渡期日 = "受注後一週間";
  h.受渡場所 = "貴社";
  h.取引方法 = "現金";
  h.有効期限 = "一か月";
  h.処理年月 = "202604";
  return h;
}

// Line i (1..行数) sells i pieces of Pii (stored -i) for 100 i without tax and
// 110 i with it; コメント数 breakdown comments under each, priced 10 and 11.
inline void 文書作成(const QString& 区分, const QString& 番号, int 行数, int コメント数 = 0,
                 const 見積見出し入力& h = 見出し例()) {
  商品内訳コメント仮の初期化();
  見積商品行 r;
  for (int i = 1; i <= 行数; ++i) {
    const QString id = QStringLiteral("P%1").arg(i, 2, 10, QChar('0'));
    db::exec(共通接続, "INSERT OR IGNORE INTO MT_商品 (商品ID, 品名, 分類1ID, 管理) VALUES (?, ?, '0101', 0)",
             {id, QStringLiteral("品%1").arg(i, 2, 10, QChar('0'))});
    const size_t k = size_t(i - 1);
    r.商品ID[k] = id;
    r.数量[k] = -i;
    r.販売金額[k] = 100.0 * i;
    r.税込金額[k] = 110.0 * i;
    r.課税率[k] = 10;
    r.貸借区分[k] = -1;
    r.単位[k] = "個";
    QList<内訳行> 内訳;
    for (int c = 1; c <= コメント数; ++c) 内訳 << 内訳行{QStringLiteral("内訳%1-%2").arg(i).arg(c), 1, 10, 11};
    if (!内訳.isEmpty()) 仮商品内訳メモ書込み(id, 110, 内訳);
  }
  db::Transaction t(共通接続);
  商品以外の画面データを書込み(区分, 番号, h);
  見積り商品帳へ書込み(区分, 番号, r, h.処理年月);
  見積り商品内訳メモ仮仕分番号の確定値の書き込み(区分, 番号, r);
  t.commit();
}

// Temp books, the era table, classification 0101 "文具" and the printers
// "主機" (main), "見積機" and "仮納品機" for the two roles.
struct 印刷帳簿 {
  testsupport::TempBooks books;
  std::shared_ptr<printing::記録プリンター一覧> 機;
  std::shared_ptr<printing::システムプリンター> 元;
  印刷帳簿() {
    年号表読込み();
    db::exec(共通接続, "INSERT OR IGNORE INTO MT_分類1 (分類1ID, 分類1名) VALUES ('0101', '文具')");
    機 = std::make_shared<printing::記録プリンター一覧>(QStringList{"主機", "見積機", "仮納品機"}, "主機");
    元 = printing::システムプリンター設定(機);
    主プリンター名 = "主機";
    プリンター名保存("主機", "", "", "見積機", "仮納品機", "");
  }
  ~印刷帳簿() { printing::システムプリンター設定(元); }
  printing::記録出力先& 記録(const QString& 名) { return *機->記録先(名); }
};

}  // namespace quote_print_test
