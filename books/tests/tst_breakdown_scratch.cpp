#include <QtTest>

#include "books/breakdown_scratch.h"
#include "tests/support/book_lock.h"
#include "books/tests/posting_support.h"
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

  // The scratch rows are this connection's own: replacing them neither waits
  // on another workstation's write lock nor touches the book file, and a
  // failure part way keeps the rows as they were.
  void replaceIsTempOnlyAndWhole_data() {
    QTest::addColumn<bool>("施錠");
    QTest::addColumn<bool>("途中失敗");
    QTest::newRow("他端末が書込み中") << true << false;
    QTest::newRow("途中で失敗") << false << true;
    QTest::newRow("書込み中に途中で失敗") << true << true;
  }
  void replaceIsTempOnlyAndWhole() {
    QFETCH(bool, 施錠);
    QFETCH(bool, 途中失敗);
    testsupport::TempBooks books;
    仮商品内訳メモ書込み("P1", 1000, {{"旧", 1, 1, 1}});
    if (途中失敗)
      db::exec(共通接続,
               "CREATE TEMP TRIGGER 内訳失敗 BEFORE INSERT ON 商品内訳メモ仮 WHEN NEW.コメント = '壊' "
               "BEGIN SELECT RAISE(ABORT, '書込み失敗'); END");
    const QStringList 前 = 記帳試験::帳簿内容();
    testsupport::他端末の占有 他(testsupport::他端末の占有::書込み, false);
    if (施錠) 他.占有();

    bool 失敗 = false;
    try {
      仮商品内訳メモ書込み("P1", 1000, {{"新", 2, 2, 2}, {"壊", 3, 3, 3}});
    } catch (const db::DbError& e) {
      失敗 = true;
      QVERIFY2(e.kind() != db::ErrorKind::Busy, qPrintable(e.text()));
    }
    QCOMPARE(失敗, 途中失敗);
    QStringList 行;
    for (const 内訳行& r : 仮商品内訳メモ読み込み("P1", 1000)) 行 << r.コメント;
    QCOMPARE(行, 途中失敗 ? QStringList{"旧"} : (QStringList{"新", "壊"}));
    QCOMPARE(共通接続.transactionDepth(), 0);
    QCOMPARE(記帳試験::帳簿内容(), 前);
    // nothing is left open: a posting can take the lock once it is free
    他.解放();
    db::Transaction t(共通接続);
    db::exec(共通接続, "UPDATE 各種設定値 SET 設定値 = '1' WHERE 設定項目 = 'RND'");
    t.commit();
  }
};

TRELMONT_TEST_GUILESS_MAIN(TestBreakdownScratch)
#include "tst_breakdown_scratch.moc"
