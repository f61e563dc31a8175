#pragma once
// Goods lines and breakdown comments on the receivables book: the invoice
// drawing, the edit view and its storage read the same book.
#include "tests/support/invoice_fixture.h"

namespace invoice_fixture {

inline void 商品(const QString& 番号, const QString& 商品ID, double 数量, double 販売, double 税込, int 並順,
         const QString& 用品名 = {}) {
  実行("INSERT INTO 商品出納帳 (仕訳番号, 商品ID, 数量, 販売金額, 税込金額, 貸借区分, 請求書用品名, 処理年月, 並順) "
       "SELECT ?, ?, ?, ?, ?, -1, ?, 処理年月, ? FROM 主仕訳 WHERE 仕訳番号 = ?",
       {番号, 商品ID, 数量, 販売, 税込, 用品名.isNull() ? QVariant() : QVariant(用品名), 並順, 番号});
}

inline void 内訳(const QString& 番号, const QString& 商品ID, double 単価, const QString& 文, double 数量, double 税抜, double 税込) {
  実行("INSERT INTO 商品内訳メモ (仕訳番号, 商品ID, 税込単価, コメント, 数量, 税抜価格, 税込価格) VALUES (?, ?, ?, ?, ?, ?, ?)",
       {番号, 商品ID, 単価, 文, 数量, 税抜, 税込});
}

// The book of the invoice tests on top of the receivables book: goods and
// comments on the credit sales of 二十日 (100020), a partly cash sale and a
// long memo on its receipt.
struct 商品帳簿 : 帳簿 {
  商品帳簿() {
    実行("INSERT INTO MT_分類1 (分類1ID, かな1名, 分類1名) VALUES ('01', 'ﾌﾞﾝ', '文具')");
    実行("INSERT INTO MT_商品 (商品ID, 品名, 分類1ID) VALUES ('P1', 'ノート', '01'), ('P2', 'ボールペン', '01')");
    // 2000 + 200: goods 1998, so 2 yen of difference.
    商品("00000002", "P1", -3, 1500, 1650, 1);
    商品("00000002", "P2", -1, 498, 550, 2);
    内訳("00000002", "P1", 550, "表紙 赤", 2, 300, 330);
    内訳("00000002", "P1", 552, "別の単価", 1, 100, 110);
    // Two credit rows (1100 + 1080) of one sale whose goods match exactly.
    商品("00000005", "P2", -4, 2000, 2180, 1, "特別品名");
    実行("UPDATE 売掛元帳 SET 摘要文 = ? WHERE 仕訳番号 = '00000003'",
         {"お支払いありがとうございました銀行振込分"});
    // 1500 + 150 of goods, 550 on credit, 1000 + 100 in cash.
    見出し("00000021", "2026/04/16", "100020");
    行("00000021", 売掛金科目ID, 掛売上科目ID, 1, 550);
    行("00000021", 掛売上科目ID, 売掛金科目ID, -1, 500);
    行("00000021", 消費税科目ID, 売掛金科目ID, -1, 50);
    行("00000021", 現金, 現金売上, 1, 1100);
    行("00000021", 現金売上, 現金, -1, 1000);
    行("00000021", 消費税科目ID, 現金, -1, 100);
    商品("00000021", "P1", -3, 1500, 1650, 1);
    実行("INSERT OR REPLACE INTO MT_勘定科目 (科目ID, 科目名) VALUES (?, '現金売上')", {現金売上});
  }
  // 件数 more credit sales of 1100 with two goods lines, from 2026/04/01.
  void 多数(int 件数) {
    for (int i = 0; i < 件数; ++i) {
      const QString n = QStringLiteral("%1").arg(100 + i, 8, 10, QChar('0'));
      掛売(n, QStringLiteral("2026/04/%1").arg(1 + i % 19, 2, 10, QChar('0')), "100020", 1000, 100);
      商品(n, "P1", -1, 500, 550, 1);
      商品(n, "P2", -1, 500, 550, 2);
    }
  }
};

}  // namespace invoice_fixture
