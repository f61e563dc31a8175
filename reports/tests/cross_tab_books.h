#pragma once
// A small book for the cross tabulation: three fiscal years (1999 to 2001),
// sales of two forms with a return, a line of the unregistered department,
// a line of 199911 whose cost is stored with the old sign, goods of two
// classes, and a supplier's goods line that no tabulation takes.
#include <QString>
#include <QVariantList>

#include "common/eras.h"
#include "common/globals.h"
#include "platform/db.h"
#include "tests/support/fixture.h"

namespace cross_tab_books {

inline void 実行(const QString& sql, const QVariantList& v = {}) { db::exec(共通接続, sql, v); }

inline void 仕訳(const QString& 番号, const QString& 日付, const QString& 月, const QString& 科目, int 貸借, double 金額,
                 int 担当, int 部門, double 原価) {
  if (!db::scalar(共通接続, "SELECT 1 FROM 主仕訳 WHERE 仕訳番号 = ?", {番号}).isValid())
    実行("INSERT INTO 主仕訳 (仕訳番号, 日付, 摘要文, 伝票番号, 処理年月) VALUES (?, ?, '', '', ?)", {番号, 日付, 月});
  実行("INSERT INTO 仕訳帳 (仕訳番号, 科目ID, 相手科目ID, 貸借区分, 金額, 担当者, 部門1, 原価, 処理年月) "
       "VALUES (?, ?, '1111', ?, ?, ?, ?, ?, ?)",
       {番号, 科目, 貸借, 金額, 担当, 部門, 原価, 月});
  // The counter line of the cash account never reaches a table.
  実行("INSERT INTO 仕訳帳 (仕訳番号, 科目ID, 相手科目ID, 貸借区分, 金額, 担当者, 部門1, 原価, 処理年月) "
       "VALUES (?, '1111', ?, ?, ?, ?, ?, 0, ?)",
       {番号, 科目, -貸借, 金額, 担当, 部門, 月});
}

inline void 出納(const QString& 番号, const QString& 月, const QString& 商品, double 数量, double 金額,
                 const QString& 仕客 = QStringLiteral("100000")) {
  実行("INSERT INTO 商品出納帳 (仕訳番号, 商品ID, 数量, 販売金額, 貸借区分, 仕客ID, 処理年月) VALUES (?, ?, ?, ?, ?, ?, ?)",
       {番号, 商品, 数量, 金額, 数量 < 0 ? -1 : 1, 仕客, 月});
}

inline void 作成() {
  testsupport::月度設定("199910", "200103", "1231");
  年号表読込み();
  実行("INSERT INTO MT_分類1 VALUES ('0001', 'ｴｰ', 'A類'), ('0002', 'ﾋﾞｰ', 'B類')");
  実行("INSERT INTO MT_商品 (商品ID, 品名, 仕入単価, 分類1ID, 管理) VALUES "
       "('P1', '商品1', 100, '0001', 1), ('P2', '商品2', 50, '0002', 1), ('P3', '商品3', 10, '0001', 1)");
  実行("INSERT INTO 担当者 VALUES (2, '佐藤', 2, '1')");
  // 1999/11/10 is a Wednesday, 2000/01/09 a Sunday, 2000/01/10 a Monday,
  // 2001/02/03 a Saturday.
  仕訳("00000001", "1999/11/10 10:15:00", "199911", "4111", -1, 1000, 1, 1, -600);
  出納("00000001", "199911", "P1", -2, 1000);
  仕訳("00000002", "2000/01/09 14:00:00", "200001", "4112", -1, 2000, 2, 9999, 1200);
  出納("00000002", "200001", "P2", -3, 1500);
  出納("00000002", "200001", "P3", -1.5, 500);
  仕訳("00000003", "2000/01/10 09:30:00", "200001", "4111", 1, 300, 1, 2, 100);  // a return
  出納("00000003", "200001", "P1", 1, -300);
  仕訳("00000004", "2001/02/03 11:00:00", "200102", "4111", -1, 5000, 2, 1, 3000);
  出納("00000004", "200102", "P1", -10, 5000);
  出納("00000004", "200102", "P2", -4, 800, QStringLiteral("300001"));  // a supplier's line
}

}  // namespace cross_tab_books
