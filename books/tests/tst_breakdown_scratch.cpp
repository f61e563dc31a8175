#include <QtTest>

#include "books/breakdown_scratch.h"
#include "common/globals.h"
#include "tests/support/fixture.h"
#include "tests/support/test_main.h"

class TestBreakdownScratch : public QObject {
  Q_OBJECT
 private slots:
  void keyedByProductAndPrice() {
    testsupport::TempBooks books;
    QCOMPARE(FUN仮商品内訳メモ有無確認("P1", 1080), 0);
    QVERIFY(仮商品内訳メモ読み込み("P1", 1080).isEmpty());
    仮商品内訳メモ書込み("P1", 1080, {{"一", 1, 100, 108}, {"", 9, 9, 9}, {"二", 2.5, 200, 216}});
    QCOMPARE(FUN仮商品内訳メモ有無確認("P1", 1080.0), 1);
    const QList<内訳行> 行 = 仮商品内訳メモ読み込み("P1", 1080);
    QCOMPARE(行.size(), 2);
    QCOMPARE(行[1].コメント, QString("二"));
    QCOMPARE(行[1].数量, 2.5);
    QCOMPARE(行[1].税込価格, 216.0);
    // Writing again replaces; all lines empty removes the breakdown.
    仮商品内訳メモ書込み("P1", 1080, {{"三", 1, 1, 1}});
    QCOMPARE(仮商品内訳メモ読み込み("P1", 1080).size(), 1);
    仮商品内訳メモ書込み("P1", 1080, {{"", 1, 1, 1}});
    QCOMPARE(FUN仮商品内訳メモ有無確認("P1", 1080), 0);
  }

  // A new price takes the breakdown along, merging with one already there.
  void priceChangeRekeys() {
    testsupport::TempBooks books;
    仮商品内訳メモ書込み("P1", 1000, {{"旧", 1, 1, 1}});
    仮商品内訳メモ書込み("P1", 1200, {{"他", 1, 1, 1}});
    商品内訳メモ税込単価欄の書き換え("P1", 900, 1100);
    QCOMPARE(FUN仮商品内訳メモ有無確認("P1", 1100), 0);
    商品内訳メモ税込単価欄の書き換え("P1", 1000, 1200);
    QCOMPARE(FUN仮商品内訳メモ有無確認("P1", 1000), 0);
    QCOMPARE(仮商品内訳メモ読み込み("P1", 1200).size(), 2);
    商品内訳コメント仮の初期化();
    QCOMPARE(FUN仮商品内訳メモ有無確認("P1", 1200), 0);
  }

  // The scratch rows belong to this connection: another workstation's
  // connection neither sees nor clears them.
  void eachConnectionHasItsOwn() {
    testsupport::TempBooks books;
    仮商品内訳メモ書込み("P1", 1000, {{"私の", 1, 1, 1}});
    db::Connection 他;
    他.open(books.bookFile());
    QCOMPARE(db::scalar(他, "SELECT COUNT(*) FROM sqlite_master WHERE name = '商品内訳メモ仮'").toInt(), 0);
    db::exec(他, "CREATE TEMP TABLE 商品内訳メモ仮 (商品ID TEXT, 税込単価 REAL)");
    db::exec(他, "DELETE FROM temp.商品内訳メモ仮");
    QCOMPARE(FUN仮商品内訳メモ有無確認("P1", 1000), 1);
  }
};

TRELMONT_TEST_GUILESS_MAIN(TestBreakdownScratch)
#include "tst_breakdown_scratch.moc"
