#pragma once
// A small book for the payables ledger and the purchase book: two month
// areas (202603, 202604), three suppliers, purchases with tax (one bought
// at a price the master has changed since), a payment, a return with tax,
// opening journals with a leading zero, breakdown comments.
#include <QString>
#include <QVariantList>

#include "common/eras.h"
#include "common/globals.h"
#include "platform/db.h"
#include "tests/support/fixture.h"

namespace payables_fixture {

inline void 実行(const QString& sql, const QVariantList& p = {}) {
  try {
    db::exec(共通接続, sql, p);
  } catch (const db::DbError& e) {
    qFatal("%s: %s", qPrintable(sql), qPrintable(e.text()));
  }
}

// A journal with its payable line (and the supplier link when 仕先ID is given).
inline void 仕訳(const QString& 番号, const QString& 日付, const QString& 仕先ID, double 買掛額, int 貸借,
                 const QString& 摘要 = {}, const QString& 伝票 = {}) {
  const QString 月 = 日付.left(4) + 日付.mid(5, 2);
  実行("INSERT INTO 主仕訳 (仕訳番号, 日付, 伝票番号, 処理年月) VALUES (?, ?, ?, ?)", {番号, 日付, 伝票, 月});
  実行("INSERT INTO 仕訳帳 (仕訳番号, 科目ID, 相手科目ID, 貸借区分, 金額, 処理年月) VALUES (?, ?, '5110', ?, ?, ?)",
       {番号, 買掛金科目ID, 貸借, 買掛額, 月});
  if (!仕先ID.isEmpty())
    実行("INSERT INTO 買掛元帳 (仕訳番号, 仕先ID, 摘要文, 処理年月) VALUES (?, ?, ?, ?)", {番号, 仕先ID, 摘要, 月});
}
// A purchase of 100 on account through another workstation's connection c,
// numbered from n; its failure goes to the caller.
inline void 他端末の掛仕入(db::Connection& c, int n, const QString& 日付, const QString& 仕先ID) {
  const QString 番号 = QString::number(20000000 + n), 月 = 日付.left(4) + 日付.mid(5, 2);
  db::exec(c, "INSERT INTO 主仕訳 (仕訳番号, 日付, 伝票番号, 処理年月) VALUES (?, ?, '', ?)", {番号, 日付, 月});
  db::exec(c, "INSERT INTO 仕訳帳 (仕訳番号, 科目ID, 相手科目ID, 貸借区分, 金額, 処理年月) VALUES (?, ?, '5110', -1, 100, ?)",
           {番号, 買掛金科目ID, 月});
  db::exec(c, "INSERT INTO 買掛元帳 (仕訳番号, 仕先ID, 摘要文, 処理年月) VALUES (?, ?, '', ?)", {番号, 仕先ID, 月});
}
inline void 税(const QString& 番号, double 税額, int 貸借) {
  実行("INSERT INTO 仕訳帳 (仕訳番号, 科目ID, 相手科目ID, 貸借区分, 金額, 処理年月) "
       "SELECT ?, ?, ?, ?, ?, 処理年月 FROM 主仕訳 WHERE 仕訳番号 = ?",
       {番号, 消費税科目ID, 買掛金科目ID, 貸借, 税額, 番号});
}
inline void 商品(const QString& 番号, const QString& 仕先ID, const QString& 商品ID, double 数量, int 貸借, int 並順) {
  実行("INSERT INTO 商品出納帳 (仕訳番号, 商品ID, 数量, 貸借区分, 仕客ID, 処理年月, 並順) "
       "SELECT ?, ?, ?, ?, ?, 処理年月, ? FROM 主仕訳 WHERE 仕訳番号 = ?",
       {番号, 商品ID, 数量, 貸借, 仕先ID, 並順, 番号});
}

struct 帳簿 {
  testsupport::TempBooks books;
  帳簿() {
    年号表読込み();
    testsupport::月度設定("202603", "202604");
    最新処理年月 = "202604";
    現在処理年月 = "202603";
    買掛金科目ID = "2110";
    消費税科目ID = "1190";
    実行("INSERT INTO MT_仕入先台帳 (仕先ID, 仕先かな名, 会社名, 新住所, 訪問順) VALUES "
         "('300001', 'ｱｵｲ', '青井商店', '東京都千代田区丸の内一丁目二番三号', 2), "
         "('300002', 'ｶﾜﾉ', '川野物産', '大阪府', 1), ('300003', 'ｻｻｷ', '佐々木', '京都府', 3)");
    実行("INSERT INTO MT_分類1 (分類1ID, 分類1名) VALUES ('01', '酒類')");
    実行("INSERT INTO MT_商品 (商品ID, 品名, 仕入単価, 分類1ID, 管理) VALUES "
         "('1001', '茶', 100, '01', 1), ('1002', '酒', 1000, '01', 0), "
         "('1003', 'とても長い名前の商品です', 10, '01', 1)");
    // Opening balance of 青井商店 before the range.
    仕訳("09999995", "2026/02/28", "300001", 1000, -1, "開始残高");
    // A purchase of 3,520 on account whose goods are now worth 3,000 + 300 tax.
    仕訳("00010001", "2026/03/05 10:00:00", "300001", 3520, -1, "商品仕入", "101");
    税("00010001", 300, 1);
    商品("00010001", "300001", "1001", 10, 1, 0);
    商品("00010001", "300001", "1002", 2, 1, 1);
    実行("INSERT INTO 商品内訳メモ (仕訳番号, 商品ID, 税込単価, コメント, 数量, 税抜価格, 税込価格) VALUES "
         "('00010001', '1001', 100, '箱入り', 2, 180, 198), ('00010001', '1001', 99, '別単価', 1, 0, 0)");
    仕訳("00010002", "2026/03/20", "300001", 2000, 1, "買掛金支払", "102");
    // 202604: one goods line without tax, then a return with its tax.
    仕訳("00010003", "2026/04/02", "300001", 500, -1, "商品仕入", "103");
    商品("00010003", "300001", "1001", 5, 1, 0);
    仕訳("00010004", "2026/04/09", "300001", 220, 1, "返品", "104");
    税("00010004", 20, -1);
    商品("00010004", "300001", "1001", 2, -1, 0);
    // 川野物産: an opening journal inside the range; 佐々木 pays all it bought.
    仕訳("09999994", "2026/03/01", "300002", 5000, -1, "前期繰越");
    仕訳("00010005", "2026/03/06", "300003", 1000, -1, "商品仕入", "105");
    商品("00010005", "300003", "1003", 100, 1, 0);
    仕訳("00010006", "2026/03/25", "300003", 1000, 1, "支払", "106");
    // A payable line without a supplier link.
    仕訳("00010007", "2026/03/26", "", 700, -1);
  }
};

}  // namespace payables_fixture
