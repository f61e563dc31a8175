#pragma once
// Small book fixtures of the month-area and chart tests: month areas with
// their fiscal-year labels, journals of two lines, stored rows.
#include <QDate>
#include <QString>
#include <QStringList>

#include "books/fixed_accounts.h"
#include "common/eras.h"
#include "common/globals.h"
#include "common/settings.h"
#include "platform/db.h"
#include "tests/support/fixture.h"

namespace 帳簿試験 {

// Month areas from..to closing in 決算月 (month-end), labelled by the year
// of their closing month; 最新処理年月 follows.
inline void 月度作成(const QString& from, const QString& to, int 決算月 = 12, int 締切法 = 0, int 締日 = 31) {
  db::Transaction t(共通接続);
  db::exec(共通接続, "DELETE FROM 各月度の締日税率年度");
  const QString 決算月日 = QStringLiteral("%1%2").arg(決算月, 2, 10, QChar('0')).arg(締日, 2, 10, QChar('0'));
  for (QDate m = QDate::fromString(from + "01", "yyyyMMdd"), end = QDate::fromString(to + "01", "yyyyMMdd");
       m <= end; m = m.addMonths(1)) {
    const int 年度 = m.month() > 決算月 ? m.year() + 1 : m.year();
    db::exec(共通接続, "INSERT INTO 各月度の締日税率年度 (処理年月, 処理年度, 決算月日, 締切法) VALUES (?, ?, ?, ?)",
             {m.toString("yyyyMM"), QString::number(年度), 決算月日, 締切法});
  }
  t.commit();
  最新処理年月 = to;
  設定値書込み("年度設定方式", "終了月の年");
  固定科目ID設定();
  年号表読込み();
}

// A journal of two lines: 借方 debited and 貸方 credited with 金額.
inline void 仕訳(const QString& 番号, const QString& 月, const QString& 借方, const QString& 貸方, double 金額) {
  db::exec(共通接続, "INSERT INTO 主仕訳 (仕訳番号, 日付, 摘要文, 伝票番号, 処理年月) VALUES (?, ?, '試験', '1', ?)",
           {番号, 月.left(4) + "/" + 月.right(2) + "/10", 月});
  const char* 行 =
      "INSERT INTO 仕訳帳 (仕訳番号, 科目ID, 相手科目ID, 貸借区分, 金額, 担当者, 部門1, 原価, 処理年月, 税対応科目ID) "
      "VALUES (?, ?, ?, ?, ?, 1, 1, 0, ?, ' ')";
  db::exec(共通接続, 行, {番号, 借方, 貸方, 1, 金額, 月});
  db::exec(共通接続, 行, {番号, 貸方, 借方, -1, 金額, 月});
}

using testsupport::行一覧;

}  // namespace 帳簿試験
