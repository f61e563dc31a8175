#pragma once
// A small receivables book for the invoice run: three month areas (202602
// to 202604, calendar months; the books begin on 2026/03/01), customers with closing days "20", "28", "29",
// "30", "31", "00", NULL, "5" and "05", credit sales with tax, a sale with
// two credit rows at two rates, a return, receipts, a discount, another
// sales account against the receivable, a sale at 18:30 on a closing day and
// one at midnight after it, and a sale without a customer whose cash parts
// are not charged to the receivable.
#include <QString>
#include <QVariantList>

#include "common/eras.h"
#include "common/globals.h"
#include "common/settings.h"
#include "platform/db.h"
#include "tests/support/fixture.h"

namespace invoice_fixture {

inline const QString 現金 = QStringLiteral("1111"), 他売上 = QStringLiteral("4113"), 値引 = QStringLiteral("4120"),
                     現金売上 = QStringLiteral("4111");

inline void 実行(const QString& sql, const QVariantList& p = {}) {
  try {
    db::exec(共通接続, sql, p);
  } catch (const db::DbError& e) {
    qFatal("%s: %s", qPrintable(sql), qPrintable(e.text()));
  }
}

inline void 見出し(const QString& 番号, const QString& 日付, const QString& 顧客ID) {
  const QString 月 = 日付.left(4) + 日付.mid(5, 2);
  実行("INSERT INTO 主仕訳 (仕訳番号, 日付, 処理年月) VALUES (?, ?, ?)", {番号, 日付, 月});
  if (!顧客ID.isEmpty())
    実行("INSERT INTO 売掛元帳 (仕訳番号, 顧客ID, 摘要文, 処理年月) VALUES (?, ?, '', ?)", {番号, 顧客ID, 月});
}

inline void 行(const QString& 番号, const QString& 科目, const QString& 相手, int 貸借, double 金額) {
  実行("INSERT INTO 仕訳帳 (仕訳番号, 科目ID, 相手科目ID, 貸借区分, 金額, 処理年月) "
       "SELECT ?, ?, ?, ?, ?, 処理年月 FROM 主仕訳 WHERE 仕訳番号 = ?",
       {番号, 科目, 相手, 貸借, 金額, 番号});
}

// A credit sale of 本体 + 税 (a return with 符号 -1).
inline void 掛売(const QString& 番号, const QString& 日付, const QString& 顧客ID, double 本体, double 税, int 符号 = 1) {
  見出し(番号, 日付, 顧客ID);
  行(番号, 売掛金科目ID, 掛売上科目ID, 符号, 本体 + 税);
  行(番号, 掛売上科目ID, 売掛金科目ID, -符号, 本体);
  if (税 != 0) 行(番号, 消費税科目ID, 売掛金科目ID, -符号, 税);
}

// A cash receipt against the receivable.
inline void 入金(const QString& 番号, const QString& 日付, const QString& 顧客ID, double 額) {
  見出し(番号, 日付, 顧客ID);
  行(番号, 現金, 売掛金科目ID, 1, 額);
  行(番号, 売掛金科目ID, 現金, -1, 額);
}

struct 帳簿 {
  testsupport::TempBooks books;
  帳簿() {
    年号表読込み();
    testsupport::月度設定("202602", "202604");
    顧客最大登録数 = 1000;
    最新処理年月 = "202604";
    現在処理年月 = "202604";
    売掛金科目ID = "1121";
    消費税科目ID = "2115";
    掛売上科目ID = "4112";
    設定値書込み("請求書締め日", "31");
    実行("INSERT INTO MT_顧客台帳 (顧客ID, 顧客かな名, 氏名, 締日, 郵便番号, 新住所, 訪問順) VALUES "
         "('100031', 'ｱ', '三十一日', '31', '1234567', '住所31', 1), ('100005', 'ｲ', '五日', '5', '123-4567', '住所5', 2), "
         "('100020', 'ｳ', '二十日', '20', '', '住所20', 3), ('100100', 'ｴ', '零零', '00', '', '住所00', 4), "
         "('100099', 'ｵ', '空', NULL, '', '住所空', 5), ('100006', 'ｶ', '零五日', '05', '', '住所05', 6), "
         "('100028', 'ｷ', '二十八日', '28', '', '住所28', 7), ('100029', 'ｸ', '二十九日', '29', '', '住所29', 8), "
         "('100030', 'ｹ', '三十日', '30', '', '住所30', 9)");
    // 二十日: brought forward, a sale at midnight on the first day, a receipt,
    // a return, two credit rows at two rates, another sales account and a
    // discount against the receivable, 18:30 on the closing day, then the day after.
    掛売("00000001", "2026/03/10", "100020", 1000, 100);
    掛売("00000002", "2026/03/21 00:00:00", "100020", 2000, 200);
    入金("00000003", "2026/04/05 10:00:00", "100020", 1000);
    掛売("00000004", "2026/04/10", "100020", 500, 50, -1);
    見出し("00000005", "2026/04/12", "100020");
    行("00000005", 売掛金科目ID, 掛売上科目ID, 1, 1100);
    行("00000005", 売掛金科目ID, 掛売上科目ID, 1, 1080);
    行("00000005", 掛売上科目ID, 売掛金科目ID, -1, 2000);
    行("00000005", 消費税科目ID, 売掛金科目ID, -1, 100);
    行("00000005", 消費税科目ID, 売掛金科目ID, -1, 80);
    見出し("00000006", "2026/04/15", "100020");
    行("00000006", 売掛金科目ID, 他売上, 1, 300);
    行("00000006", 他売上, 売掛金科目ID, -1, 300);
    見出し("00000007", "2026/04/18", "100020");
    行("00000007", 値引, 売掛金科目ID, 1, 100);
    行("00000007", 売掛金科目ID, 値引, -1, 100);
    掛売("00000008", "2026/04/20 18:30:00", "100020", 300, 30);
    掛売("00000009", "2026/04/21 00:00:00", "100020", 100, 10);
    // 二十八日 settles everything on the 10th and buys again after its closing day.
    掛売("00000010", "2026/03/05", "100028", 1000, 0);
    入金("00000011", "2026/04/10", "100028", 1000);
    掛売("00000012", "2026/04/29", "100028", 500, 0);
    掛売("00000013", "2026/04/29", "100029", 700, 0);
    掛売("00000014", "2026/04/30 09:00:00", "100030", 800, 0);
    入金("00000015", "2026/04/02", "100031", 300);
    掛売("00000016", "2026/04/25", "100100", 400, 0);
    掛売("00000017", "2026/04/01", "100099", 600, 0);
    掛売("00000018", "2026/04/03", "100005", 250, 0);
    掛売("00000019", "2026/04/04", "100006", 150, 0);
    // A credit part with cash parts on two cash-sales lines and a cash tax line.
    掛売("00000020", "2026/04/08", "", 1000, 100);
    行("00000020", 現金, 現金売上, 1, 5500);
    行("00000020", 現金売上, 現金, -1, 3000);
    行("00000020", 現金売上, 現金, -1, 2000);
    行("00000020", 消費税科目ID, 現金, -1, 500);
  }
};

}  // namespace invoice_fixture
