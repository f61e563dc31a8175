#pragma once
// The books of the goods totals tests: three products (P3 outside stock
// management), journals with goods lines in two months, and the checks
// of the kept goods and stock value totals against the plain sums.
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QtTest>
#include <cmath>

#include "books/journal_lines.h"
#include "books/tests/books_fixture.h"
#include "books/tests/posting_support.h"
#include "common/globals.h"
#include "common/month_areas.h"
#include "common/month_totals.h"
#include "common/stock_value.h"
#include "platform/db.h"
#include "tests/support/fixture.h"

namespace 商品月計試験 {

using testsupport::行一覧;

// A goods line of journal 番号 (written by 仕訳 before).
inline void 出納(const QString& 番号, const QString& 月, const QVariant& 商品, const QVariant& 数量, int 並順 = 1) {
  db::exec(共通接続,
           "INSERT INTO 商品出納帳 (仕訳番号, 並順, 商品ID, 数量, 貸借区分, 仕客ID, 処理年月) VALUES (?, ?, ?, ?, 1, "
           "'100001', ?)",
           {番号, 並順, 商品, 数量, 月});
}

inline void 準備() {
  帳簿試験::月度作成("202501", "202604");
  記帳試験::顧客登録("100001", "山田");
  記帳試験::商品登録("P1", "冷蔵庫");
  記帳試験::商品登録("P2", "洗濯機");
  記帳試験::商品登録("P3", "電池");
  // a price with a fraction, and one product outside stock management
  db::exec(共通接続, "UPDATE MT_商品 SET 仕入単価 = CASE 商品ID WHEN 'P1' THEN 1200 WHEN 'P2' THEN 333.3 ELSE 7 END");
  db::exec(共通接続, "UPDATE MT_商品 SET 管理 = 0 WHERE 商品ID = 'P3'");
  仕訳時計 = [] { return QDateTime(QDate(2026, 4, 15), QTime(10, 0, 0)); };
  帳簿試験::仕訳("10000001", "202604", "1121", "4112", 5000);
  出納("10000001", "202604", "P1", -2);
  出納("10000001", "202604", "P2", -1, 2);
  帳簿試験::仕訳("10000002", "202602", "5111", "1111", 900);
  出納("10000002", "202602", "P1", 6);
  出納("10000002", "202602", "P2", 2.5, 2);
  帳簿試験::仕訳("10000003", "202604", "5111", "1111", 300);
  出納("10000003", "202604", "P1", 1);
  出納("10000003", "202604", "P3", 9, 2);
}

// The stock values as the plain sums over every product and month give
// them, against the functions, for every month area; the months that differ.
inline QStringList 在庫額の食違い() {
  QStringList out;
  const QStringList 月一覧 = 行一覧("SELECT 処理年月 FROM 各月度の締日税率年度 ORDER BY 1");
  for (const QString& 月 : 月一覧) {
    const QString 結合 = "FROM 商品月計 s JOIN MT_商品 p ON p.商品ID = s.商品ID WHERE p.管理 = 1 AND s.処理年月 ";
    const double 累計 = db::scalar(共通接続, "SELECT SUM(p.仕入単価 * s.数量) " + 結合 + "<= ?", {月}).toDouble();
    if (FUN在庫集計額(月) != int32_t(std::nearbyint(累計)))
      out << 月 + " 在庫集計額 " + QString::number(FUN在庫集計額(月)) + " / " + QString::number(累計);
    db::Query q(共通接続, "SELECT count(*), SUM(p.仕入単価 * s.数量) " + 結合 + "< ?", {FUN年度開始年月(月)});
    q.next();
    const int32_t 期首 = FUN期首設定在庫額(月) != 在庫額未設定 ? FUN期首設定在庫額(月)
                         : q.value(0).toInt() == 0     ? FUN期首商品勘定残高(月)
                                                       : int32_t(std::nearbyint(q.value(1).toDouble()));
    if (FUN期首棚卸額(月) != 期首) out << 月 + " 期首棚卸額 " + QString::number(FUN期首棚卸額(月)) + " / " + QString::number(期首);
  }
  return out;
}

// The kept stock values and product stocks against the plain GROUP BY, and
// the values read from them against the plain sums.
inline void 在庫額点検() {
  QVERIFY2(在庫額月計照合(共通接続).isEmpty(), qPrintable(在庫額月計照合(共通接続).join('\n')));
  QVERIFY2(商品在庫計照合(共通接続).isEmpty(), qPrintable(商品在庫計照合(共通接続).join('\n')));
  QVERIFY2(在庫額の食違い().isEmpty(), qPrintable(在庫額の食違い().join('\n')));
}

inline QString 月計(const QString& 商品, const QString& 月) {
  return 行一覧("SELECT 数量 || '/' || 件数 FROM 商品月計 WHERE 商品ID = ? AND 処理年月 = ?", {商品, 月}).join(',');
}

}  // namespace 商品月計試験
