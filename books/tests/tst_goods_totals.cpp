/*
 * Changes goods lines and product records in many ways and checks that the stored quantity totals
 * and stock values still agree with what they are summed from. Each case starts from its own small
 * book. The writers run through the real posting, deletion, month move, merge and opening stock
 * functions, or through plain SQL. 商品月計照合 then lists any differences as text, so an empty list
 * means agreement, and 在庫額点検 runs beside it. The last test works the other way round: it alters a
 * stored total directly and expects the checks to report it.
 */
#include <QtTest>

#include "books/journal_delete.h"
#include "books/journal_month_move.h"
#include "books/posting.h"
#include "books/tests/books_fixture.h"
#include "books/tests/goods_totals_fixture.h"
#include "common/month_areas.h"
#include "common/month_totals.h"
#include "common/stock_value.h"
#include "masters/opening_stock.h"
#include "masters/products.h"
#include "posting_support.h"
#include "tests/support/test_main.h"

#include <cmath>

using namespace 記帳試験;
using namespace 帳簿試験;
using namespace 商品月計試験;

namespace {

// Quantities enter as positive numbers, but a sale lowers the total: 数量 3 of P1 adds -3 to its
// month and 1 to the line count.
伝票記帳入力 掛売り(const QString& 金額, double 数量 = 1) {
  return 伝票("売上", "100001", {{"掛 売 上", 金額, "100"}}, {{"P1", 数量, 1000, 1100}});
}

}  // namespace

class TestGoodsTotals : public QObject {
  Q_OBJECT
  std::unique_ptr<testsupport::TempBooks> books;

 private slots:
  // QtTest runs init and cleanup around every data row, so no change carries over into the next
  // one.
  void init() {
    books = std::make_unique<testsupport::TempBooks>();
    準備();
  }
  // 仕訳時計 is a global and outlives the books, so it is cleared here for the next test.
  void cleanup() {
    books.reset();
    仕訳時計 = nullptr;
  }

  // Whatever writes the goods lines, the totals follow inside its transaction.
  void totalsFollowEveryWriter_data() {
    // Each name selects a branch in the test below. A name without a branch would change nothing
    // and run the checks alone.
    QTest::addColumn<QString>("change");
    for (const char* s : {"記帳", "修正", "削除", "月移転", "商品ID合算", "導入時在庫", "導入時在庫の書換え",
                          "導入時在庫削除", "空の数量と商品", "数量の反転", "他の列だけ", "端数",
                          "全行削除", "仕入単価の変更", "管理の切替え", "単価を空に", "商品の削除", "出納の後の商品登録",
                          "商品IDの変更", "変わらない保存", "記帳と修正と削除と月移転"})
      QTest::newRow(s) << QString::fromUtf8(s);
  }
  void totalsFollowEveryWriter() {
    QFETCH(QString, change);
    // Agreement is checked before the change too, so a bad starting state is not blamed on the
    // writer.
    QVERIFY2(商品月計照合(共通接続).isEmpty(), qPrintable(商品月計照合(共通接続).join('\n')));
    在庫額点検();
    const QStringList 在庫額前 = 行一覧("SELECT * FROM 在庫額月計 ORDER BY 1");
    if (change == "記帳") {
      伝票記帳(掛売り("1000"));
    } else if (change == "修正") {
      const 伝票記帳結果 r = 伝票記帳(掛売り("1000"));
      伝票記帳入力 修正 = 掛売り("2500", 3);
      修正.入力モード = "修正入力1";
      修正.仕訳番号 = r.仕訳番号;
      伝票記帳(修正);
      // The edit replaces the sale of 1 instead of adding to it: -1 in 2 lines, then -3 in a
      // third, gives -4.0/3.
      QCOMPARE(月計("P1", "202604"), QString("-4.0/3"));
    } else if (change == "削除") {
      仕訳全削除("10000002");
    } else if (change == "月移転") {
      処理月移転実行("10000001", "202604", "202602");
    } else if (change == "商品ID合算") {
      商品ID合算と旧商品マスターの削除("P1", "P2", "0001");
      // P1 brings 6 in one line and P2 brings 2.5 in one, so the merged row reads 8.5/2.
      QCOMPARE(月計("P1", "202602"), QString("8.5/2"));
    } else if (change == "導入時在庫") {
      数量の記録("P1", 5, "202501");
    } else if (change == "導入時在庫の書換え") {
      数量の記録("P1", 5, "202501");
      数量の記録("P1", 7, "202501");
      // The second record replaces the first; adding them would give 12.0/2.
      QCOMPARE(月計("P1", "202501"), QString("7.0/1"));
      数量の記録("P1", 0, "202501");
    } else if (change == "導入時在庫削除") {
      数量の記録("P2", 4, "202501");
      導入時在庫削除("P2", "202604");
    } else if (change == "空の数量と商品") {
      db::exec(共通接続, "UPDATE 商品出納帳 SET 数量 = NULL WHERE 仕訳番号 = '10000003'");
      // A line without a product gains product and month in one update, so it enters a total it
      // was never in before.
      出納("10000003", "202604", QVariant(), 4, 2);
      db::exec(共通接続, "UPDATE 商品出納帳 SET 商品ID = 'P2', 処理年月 = '202603' WHERE 商品ID IS NULL");
      db::exec(共通接続, "UPDATE 商品出納帳 SET 処理年月 = NULL WHERE 仕訳番号 = '10000002' AND 商品ID = 'P1'");
    } else if (change == "数量の反転") {
      db::exec(共通接続, "UPDATE 商品出納帳 SET 数量 = -数量, 貸借区分 = -貸借区分 WHERE 仕訳番号 = '10000002'");
    } else if (change == "他の列だけ") {
      db::exec(共通接続, "UPDATE 商品出納帳 SET 摘要文 = '変更', 販売金額 = 1, 貸借区分 = -1");
    } else if (change == "端数") {
      // 0.1 + 0.2 - 0.3 leaves no remainder in the total
      for (const double q : {0.1, 0.2, -0.3}) 出納("10000003", "202603", "P2", q, 5);
      QCOMPARE(月計("P2", "202603"), QString("0.0/3"));
    } else if (change == "全行削除") {
      db::exec(共通接続, "DELETE FROM 商品出納帳");
      QVERIFY(行一覧("SELECT * FROM 商品月計").isEmpty());
      QVERIFY(行一覧("SELECT * FROM 在庫額月計").isEmpty());
    } else if (change == "仕入単価の変更") {
      db::exec(共通接続, "UPDATE MT_商品 SET 仕入単価 = 1500.5 WHERE 商品ID = 'P1'");
      // P1 is now worth 6 * 1500.5 = 9003 and P2 still 2.5 * 333.3 = 833.25, together 9836.25.
      QCOMPARE(行一覧("SELECT 金額 || '' FROM 在庫額月計 WHERE 処理年月 = '202602'"), QStringList{"9836.25"});
    } else if (change == "管理の切替え") {
      db::exec(共通接続, "UPDATE MT_商品 SET 管理 = 1 - 管理");
      QCOMPARE(行一覧("SELECT 金額 || '/' || 件数 FROM 在庫額月計"), QStringList{"63.0/1"});  // P3 only
    } else if (change == "単価を空に") {
      db::exec(共通接続, "UPDATE MT_商品 SET 仕入単価 = NULL WHERE 商品ID = 'P2'");
    } else if (change == "商品の削除") {
      db::exec(共通接続, "DELETE FROM MT_商品 WHERE 商品ID = 'P1'");
      QCOMPARE(行一覧("SELECT 処理年月 FROM 在庫額月計 ORDER BY 1"), (QStringList{"202602", "202604"}));  // P2 stays
      db::exec(共通接続, "DELETE FROM MT_商品");
      QVERIFY(行一覧("SELECT * FROM 在庫額月計").isEmpty());
    } else if (change == "出納の後の商品登録") {
      // The line is written before its product exists, so registering and pricing P9 must pick up
      // the earlier quantity: 2 * 50 = 100.
      出納("10000003", "202603", "P9", 2, 3);
      商品登録("P9", "新品");
      db::exec(共通接続, "UPDATE MT_商品 SET 仕入単価 = 50 WHERE 商品ID = 'P9'");
      QCOMPARE(行一覧("SELECT 金額 || '' FROM 在庫額月計 WHERE 処理年月 = '202603'"), QStringList{"100.0"});
    } else if (change == "商品IDの変更") {
      db::exec(共通接続, "UPDATE MT_商品 SET 商品ID = 'P7' WHERE 商品ID = 'P1'");
      // At this point the lines still carry P1, which the master no longer has; the values must
      // agree in this state too.
      在庫額点検();
      db::exec(共通接続, "UPDATE 商品出納帳 SET 商品ID = 'P7' WHERE 商品ID = 'P1'");
    } else if (change == "変わらない保存") {
      db::exec(共通接続, "UPDATE MT_商品 SET 仕入単価 = 仕入単価, 管理 = 管理, 品名 = 品名 || '改'");
      QCOMPARE(行一覧("SELECT * FROM 在庫額月計 ORDER BY 1"), 在庫額前);
    } else if (change == "記帳と修正と削除と月移転") {
      const 伝票記帳結果 r = 伝票記帳(掛売り("1000", 2));
      伝票記帳入力 修正 = 掛売り("2500", 3);
      修正.入力モード = "修正入力1";
      修正.仕訳番号 = r.仕訳番号;
      伝票記帳(修正);
      処理月移転実行(r.仕訳番号, "202604", "202501");
      // The price changes after the sale of 3 has moved to 202501, so months already filled must
      // be valued anew.
      db::exec(共通接続, "UPDATE MT_商品 SET 仕入単価 = 999.9 WHERE 商品ID = 'P1'");
      仕訳全削除("10000002");
      処理月移転実行("10000001", "202604", "202603");
      伝票記帳(掛売り("700", 0.5));
    }
    QVERIFY2(商品月計照合(共通接続).isEmpty(), qPrintable(商品月計照合(共通接続).join('\n')));
    在庫額点検();
  }

  // Two lines of one product and month are one row; the row goes with its
  // last line.
  void rowsSumAndVanish() {
    // Journal 10000001 holds -2 and 10000003 holds +1. Once both are gone the row itself must go,
    // which 月計 shows as an empty string, not as zero.
    QCOMPARE(月計("P1", "202604"), QString("-1.0/2"));
    仕訳全削除("10000001");
    QCOMPARE(月計("P1", "202604"), QString("1.0/1"));
    仕訳全削除("10000003");
    QCOMPARE(月計("P1", "202604"), QString());
  }

  // A posting that fails leaves the totals as they were.
  void failedPostingLeavesTheTotals() {
    const QStringList 前 = 行一覧("SELECT * FROM 商品月計 ORDER BY 1, 2");
    // The hook throws in the middle of the posting, after work has begun, so the totals stay equal
    // only if the whole transaction is undone.
    記帳工程通知 = [](const QString& 場所) {
      if (場所 == "仕訳点検中") throw db::DbError(db::ErrorKind::Other, 10, "試験の故障");
    };
    QVERIFY_THROWS_EXCEPTION(std::exception, 伝票記帳(掛売り("1000")));
    記帳工程通知 = nullptr;
    QCOMPARE(行一覧("SELECT * FROM 商品月計 ORDER BY 1, 2"), 前);
    在庫額点検();
  }

  // The check tells a total that went astray.
  void checkFindsADifference_data() {
    // The expected text names the table, the key, the quantity or value, and the count. Some rows
    // expect the altered side (2.5 + 1 = 3.5), others the side it is compared with.
    QTest::addColumn<QString>("sql");
    QTest::addColumn<QString>("found");
    QTest::newRow("quantity") << "UPDATE 商品月計 SET 数量 = 数量 + 1 WHERE 商品ID = 'P2' AND 処理年月 = '202602'"
                              << "商品月計 P2 202602 3.5 1";
    QTest::newRow("count") << "UPDATE 商品月計 SET 件数 = 3 WHERE 商品ID = 'P1' AND 処理年月 = '202604'"
                           << "商品出納帳 P1 202604 -1 2";
    QTest::newRow("missing row") << "DELETE FROM 商品月計 WHERE 商品ID = 'P2' AND 処理年月 = '202604'"
                                 << "商品出納帳 P2 202604 -1 1";
    QTest::newRow("extra row") << "INSERT INTO 商品月計 VALUES ('P9', '202604', 0, 1)" << "商品月計 P9 202604 0 1";
    QTest::newRow("stock value") << "UPDATE 在庫額月計 SET 金額 = 金額 + 0.01 WHERE 処理年月 = '202602'"
                                 << "在庫額月計 202602 8033.26 2";
    QTest::newRow("stock count") << "UPDATE 在庫額月計 SET 件数 = 1 WHERE 処理年月 = '202602'" << "商品月計 202602 8033.25 2";
    // The right stock of P1 is 6 - 1 = 5, so the altered row shows 4. Its count of 2 is the number
    // of months, not of the three ledger lines.
    QTest::newRow("product stock") << "UPDATE 商品在庫計 SET 数量 = 数量 - 1 WHERE 商品ID = 'P1'"
                                   << "商品在庫計 P1 4 2";
    QTest::newRow("product stock count") << "UPDATE 商品在庫計 SET 件数 = 1 WHERE 商品ID = 'P2'"
                                         << "商品月計 P2 1.5 2";
    QTest::newRow("product stock missing") << "DELETE FROM 商品在庫計 WHERE 商品ID = 'P3'" << "商品月計 P3 9 1";
    QTest::newRow("stock month missing") << "DELETE FROM 在庫額月計 WHERE 処理年月 = '202604'"
                                         << "商品月計 202604 -1533.3 2";
  }
  void checkFindsADifference() {
    QFETCH(QString, sql);
    QFETCH(QString, found);
    db::exec(共通接続, sql);
    // The three lists are joined because one altered table can also disagree with the next one
    // built on it; the expected text need only appear somewhere.
    const QStringList d = 商品月計照合(共通接続) + 在庫額月計照合(共通接続) + 商品在庫計照合(共通接続);
    QVERIFY2(d.join('\n').contains(found), qPrintable(d.join('\n')));
  }
};

TRELMONT_TEST_MAIN(TestGoodsTotals)
#include "tst_goods_totals.moc"
