/*
 * Checks inventory figures, the period result and the cost of sales against small books whose
 * totals can be worked out by hand. 帳簿 builds temporary books with a row per month and five goods
 * items; its helpers then add movements, journal lines or a hand-entered inventory through 共通接続.
 * The functions under test get no handle to the fixture, so a 帳簿 has to stand before they are
 * called. Each test builds its own, and no rows pass from one to the next.
 */
#include <QtTest>

#include "common/globals.h"
#include "common/settings.h"
#include "common/stock_value.h"
#include "tests/support/fixture.h"
#include "tests/support/test_main.h"

namespace {

const QString 現金 = "1111", 売掛金 = "1121", 商品 = "1131", 資本金 = "3111", 先期繰越金 = "3211", 現金売上 = "4111",
              掛売上 = "4112", 仕入 = "5111";

// Gives the month after a yyyymm text, "202312" becoming "202401". The month keeps two digits
// because the constructor's loop compares these texts with <=, which follows the calendar only at
// equal width.
QString 次月(const QString& 年月) {
  const int y = 年月.left(4).toInt(), m = 年月.right(2).toInt();
  return QString("%1%2").arg(m == 12 ? y + 1 : y).arg(m == 12 ? 1 : m + 1, 2, 10, QChar('0'));
}

// Books with fiscal years closing in March, labelled by the year they start
// in; month areas from..to.
struct 帳簿 {
  testsupport::TempBooks books;

  explicit 帳簿(const QString& from = "202303", const QString& to = "202506") {
    設定値書込み("年度設定方式", "開始月の年");
    db::Transaction t(共通接続);  // one commit for the whole fixture
    db::exec(共通接続, "DELETE FROM 各月度の締日税率年度");
    for (QString m = from; m <= to; m = 次月(m)) {
      const int y = m.left(4).toInt(), mm = m.right(2).toInt();
      // January to March belong to the fiscal year before: 202403 gets 2023, 202404 gets 2024. 在庫額
      // is left out, so inventories are computed until 在庫額設定 stores one.
      db::exec(共通接続,
               "INSERT INTO 各月度の締日税率年度 (処理年月, 処理年度, 決算月日, 締切法) VALUES (?, ?, '0331', 0)",
               {m, QString::number(mm > 3 ? y : y - 1)});
    }
    商品科目ID = 商品;
    先期繰越金科目ID = 先期繰越金;
    // The expected values rest on these prices. E at 0.5 turns an odd quantity into half a yen; D
    // has no price and adds nothing to a total.
    商品登録("A", 100, 1);
    商品登録("B", 12.5, 1);
    商品登録("C", 1000, 0);  // stock not managed
    商品登録("D", QVariant(), 1);
    商品登録("E", 0.5, 1);
    t.commit();
  }

  void 商品登録(const QString& id, const QVariant& 単価, int 管理) {
    db::exec(共通接続, "INSERT INTO MT_商品 (商品ID, 仕入単価, 管理) VALUES (?, ?, ?)", {id, 単価, 管理});
  }
  // 数量 carries its own sign and the valuation does not apply 貸借 to it again: +10 and -3 leave 7.
  // In 仕訳 the amounts are positive and 貸借 gives the side, 1 debit and -1 credit.
  void 出納(const QString& 番号, const QString& 年月, const QString& id, double 数量, int 貸借 = 1) {
    db::exec(共通接続, "INSERT INTO 商品出納帳 (仕訳番号, 商品ID, 数量, 貸借区分, 処理年月) VALUES (?, ?, ?, ?, ?)",
             {番号, id, 数量, 貸借, 年月});
  }
  void 仕訳(const QString& 番号, const QString& 年月, const QString& 科目, int 貸借, double 金額) {
    db::exec(共通接続, "INSERT INTO 仕訳帳 (仕訳番号, 科目ID, 貸借区分, 金額, 処理年月) VALUES (?, ?, ?, ?, ?)",
             {番号, 科目, 貸借, 金額, 年月});
  }
  // Changes an existing month row; for a month outside the constructor's range the UPDATE matches
  // nothing. A null value makes the month computed again.
  void 在庫額設定(const QString& 年月, const QVariant& v) {
    db::exec(共通接続, "UPDATE 各月度の締日税率年度 SET 在庫額 = ? WHERE 処理年月 = ?", {v, 年月});
  }

  // Goods movements: 202304 A +10, C +5; 202305 A -3, B +2, D +4; 202404 A +1.
  // Goods account: 202304 +500, 202404 +200, 202405 +50.
  void 標準の動き() {
    出納("00000001", "202304", "A", 10);
    出納("00000001", "202304", "C", 5);
    出納("00000002", "202305", "A", -3, -1);
    出納("00000002", "202305", "B", 2);
    出納("00000002", "202305", "D", 4);
    出納("00000003", "202404", "A", 1);
    仕訳("00000001", "202304", 商品, 1, 500);
    仕訳("00000003", "202404", 商品, 1, 200);
    仕訳("00000004", "202405", 商品, 1, 50);
  }
};

}  // namespace

class TestStockValue : public QObject {
  Q_OBJECT
 private slots:
  void stockValueOfMovements() {
    帳簿 b;
    QCOMPARE(FUN在庫集計額("202303"), 0);
    b.標準の動き();
    QCOMPARE(FUN在庫集計額("202303"), 0);
    QCOMPARE(FUN在庫集計額("202304"), 1000);
    // 7 of A at 100 and 2 of B at 12.5 make 725; the unmanaged C and the unpriced D count nothing.
    QCOMPARE(FUN在庫集計額("202305"), 725);
    QCOMPARE(FUN在庫集計額("202506"), 825);
  }

  void stockValueRounding_data() {
    QTest::addColumn<double>("quantity");
    QTest::addColumn<int>("value");
    // Halves go to the even yen, so 1234.5 gives 1234 but 1235.5 gives 1236. Rounding away from
    // zero would fail here and in the negative row.
    QTest::newRow("1234.5") << 2469.0 << 1234;
    QTest::newRow("1235.5") << 2471.0 << 1236;
    QTest::newRow("-1234.5") << -2469.0 << -1234;
    QTest::newRow("1234.6") << 2469.2 << 1235;
  }
  void stockValueRounding() {
    QFETCH(double, quantity);
    QFETCH(int, value);
    帳簿 b;
    b.出納("00000001", "202304", "E", quantity);
    QCOMPARE(FUN在庫集計額("202304"), value);
    QCOMPARE(FUN月末棚卸額("202304"), value);
  }

  // The balance runs through the first month of the fiscal year the asked month lies in. For
  // 202406 that is 202404: 500 + 200 count, the 50 of 202405 does not.
  void goodsAccountUpToTheYearsFirstMonth() {
    帳簿 b;
    b.標準の動き();
    QCOMPARE(FUN商品勘定残高("202305"), 500);
    QCOMPARE(FUN商品勘定残高("202403"), 500);
    QCOMPARE(FUN商品勘定残高("202406"), 700);
    QCOMPARE(FUN商品勘定残高("202404"), 700);
  }

  void handSetInventory_data() {
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<int>("endOfMonth");
    QTest::newRow("NULL: computed") << QVariant() << 725;
    QTest::newRow("set by hand") << QVariant(1234567) << 1234567;
    // A stored 0 is a real inventory of nothing and must not be taken for an unset one.
    QTest::newRow("set to 0") << QVariant(0) << 0;
    QTest::newRow("not numeric: computed") << QVariant("未設定") << 725;
    QTest::newRow("the marker itself: computed") << QVariant(在庫額未設定) << 725;
  }
  void handSetInventory() {
    QFETCH(QVariant, stored);
    QFETCH(int, endOfMonth);
    帳簿 b;
    b.標準の動き();
    b.在庫額設定("202305", stored);
    QCOMPARE(FUN月末棚卸額("202305"), endOfMonth);
    QCOMPARE(FUN前月末棚卸し額("202306"), endOfMonth);
    // later movements of the month change only the computed figure
    b.出納("00000009", "202305", "A", 5);
    QCOMPARE(FUN月末棚卸額("202305"), endOfMonth == 725 ? 1225 : endOfMonth);
  }

  void monthAreaMissing() {
    帳簿 b;
    b.標準の動き();
    // after the latest month area: the fiscal year 2025 starts in 202504
    b.仕訳("00000005", "202504", 商品, 1, 7);
    // 202507 has no month row, so the goods account stands in: 500 + 200 + 50 + 7 = 757, where the
    // movements would give 825. A month with a row but no figure returns the marker instead.
    QCOMPARE(FUN設定在庫額("202507"), 757);
    QCOMPARE(FUN月末棚卸額("202507"), 757);
    QCOMPARE(FUN設定在庫額("202305"), 在庫額未設定);
  }

  void openingInventory_data() {
    QTest::addColumn<QString>("firstMonth");
    QTest::addColumn<bool>("movements");
    QTest::addColumn<int>("openingLine");
    QTest::addColumn<QVariant>("setBefore");
    QTest::addColumn<QString>("month");
    QTest::addColumn<int>("handSet");
    QTest::addColumn<int>("opening");
    // books begin 202304: nothing before the first year; the goods account's
    // 500 of 202304 is a booking of the year's first month, not its opening
    QTest::newRow("first year of the books: the opening balance")
        << "202304" << true << 321 << QVariant() << "202305" << 321 << 321;
    QTest::newRow("first year of the books: no opening balance") << "202304" << true << 0 << QVariant() << "202305" << 0 << 0;
    // 202303 has a row but neither a figure nor movements up to it, so the 321 booked there is the
    // opening. The -99 of 202304 comes after it and stays out.
    QTest::newRow("month before unset, no movement before the year: goods account")
        << "202303" << false << 321 << QVariant() << "202305" << 在庫額未設定 << 321;
    // The year of 202406 opens with the stock at the end of 202403. That is 725, as the further A
    // of 202404 comes later.
    QTest::newRow("month before unset, movements before the year")
        << "202303" << true << 0 << QVariant() << "202406" << 在庫額未設定 << 725;
    QTest::newRow("month before set by hand") << "202303" << true << 0 << QVariant(800) << "202406" << 800 << 800;
    QTest::newRow("first month of the year") << "202303" << true << 0 << QVariant() << "202404" << 在庫額未設定 << 725;
  }
  void openingInventory() {
    QFETCH(QString, firstMonth);
    QFETCH(bool, movements);
    QFETCH(int, openingLine);
    QFETCH(QVariant, setBefore);
    QFETCH(QString, month);
    QFETCH(int, handSet);
    QFETCH(int, opening);
    帳簿 b(firstMonth);
    if (movements) {
      b.標準の動き();
    } else {
      b.出納("00000003", "202404", "A", 1);
      // a stocktaking of the year's first month
      b.仕訳("00000001", "202304", 商品, -1, 99);
    }
    // the opening journal in the books' first month area
    if (openingLine != 0) b.仕訳("09999999", firstMonth, 商品, 1, openingLine);
    b.在庫額設定("202403", setBefore);
    QCOMPARE(FUN期首設定在庫額(month), handSet);
    QCOMPARE(FUN期首棚卸額(month), opening);
  }

  // The result is credit less debit over the balance accounts, with the second argument as
  // inventory on the debit side, so a profit comes out negative. Without journal lines up to the
  // month it is 0, whatever the inventory.
  void periodProfit() {
    帳簿 b;
    QCOMPARE(FUN当期利益算出("202306", 10), 0.0);
    b.仕訳("00000001", "202304", 現金, 1, 100);
    b.仕訳("00000001", "202304", 資本金, -1, 100);
    b.仕訳("00000002", "202305", 現金, 1, 50);
    b.仕訳("00000002", "202305", 現金売上, -1, 50);
    b.仕訳("00000003", "202305", 仕入, 1, 30);
    b.仕訳("00000003", "202305", 現金, -1, 30);
    // the booked goods account gives way to the inventory, blanks or not
    b.仕訳("00000004", "202305", 商品, 1, 40);
    b.仕訳("00000004", "202305", 仕入, -1, 40);
    b.仕訳("00000005", "202305", 商品 + " ", 1, 5);
    b.仕訳("00000005", "202305", 仕入, -1, 5);
    // later months do not count
    b.仕訳("00000006", "202306", 現金, 1, 1000);
    b.仕訳("00000006", "202306", 先期繰越金, -1, 1);
    QCOMPARE(FUN当期利益算出("202303", 10), 0.0);
    QCOMPARE(FUN当期利益算出("202305", 10), -30.0);
    // Cash is 100 + 50 - 30 = 120 debit against 100 of capital, hence -20; an inventory of 10
    // makes it -30.
    QCOMPARE(FUN当期利益算出("202305", 0), -20.0);
    QCOMPARE(FUN当期利益算出("202306", 0), -1019.0);
  }

  void costOfSale_data() {
    QTest::addColumn<QString>("journal");
    QTest::addColumn<QString>("account");
    QTest::addColumn<int>("cost");
    // 70 of A cost 7000 and C is unmanaged. The sales of 6000 and 4000 split that into 4200 and
    // 2800.
    QTest::newRow("cash sales share") << "00000010" << 現金売上 << 4200;
    QTest::newRow("credit sales share") << "00000010" << 掛売上 << 2800;
    QTest::newRow("account not in the journal") << "00000010" << "4113" << 0;
    // Journal 11 has 4111 as its one sales line, yet asking for 4112 returns the full 2000: with a
    // single line the account does not decide.
    QTest::newRow("one sales line: all of it") << "00000011" << 掛売上 << 2000;
    QTest::newRow("unmanaged goods only") << "00000012" << 現金売上 << 0;
    // The two sales lines sum to 0, which leaves no total to divide by, so the cost is 0 although
    // goods moved.
    QTest::newRow("sales lines cancelling out") << "00000013" << 現金売上 << 0;
    QTest::newRow("share rounded to whole yen") << "00000014" << 現金売上 << 4201;
  }
  void costOfSale() {
    QFETCH(QString, journal);
    QFETCH(QString, account);
    QFETCH(int, cost);
    帳簿 b;
    b.仕訳("00000010", "202305", 現金, 1, 6000);
    b.仕訳("00000010", "202305", 売掛金, 1, 4000);
    b.仕訳("00000010", "202305", 現金売上, -1, 6000);
    b.仕訳("00000010", "202305", 掛売上, -1, 4000);
    b.出納("00000010", "202305", "A", -70, -1);
    b.出納("00000010", "202305", "C", -3, -1);
    b.仕訳("00000011", "202305", 現金, 1, 5000);
    b.仕訳("00000011", "202305", 現金売上, -1, 5000);
    b.出納("00000011", "202305", "A", -20, -1);
    b.仕訳("00000012", "202305", 現金, 1, 5000);
    b.仕訳("00000012", "202305", 現金売上, -1, 5000);
    b.出納("00000012", "202305", "C", -2, -1);
    b.仕訳("00000013", "202305", 現金売上, -1, 1000);
    b.仕訳("00000013", "202305", 掛売上, 1, 1000);
    b.出納("00000013", "202305", "A", -1, -1);
    b.仕訳("00000014", "202305", 現金売上, -1, 6000);
    b.仕訳("00000014", "202305", 掛売上, -1, 4000);
    b.出納("00000014", "202305", "A", -70, -1);
    b.出納("00000014", "202305", "E", -2, -1);  // 7001 in all
    QCOMPARE(FUN売上原価(journal, account), cost);
  }

  void monthsFromTheNewest() {
    帳簿 b("202310", "202403");
    QCOMPARE(FUN最新月からの月数("202403"), int16_t(0));
    QCOMPARE(FUN最新月からの月数("202312"), int16_t(3));
    QCOMPARE(FUN最新月からの月数("202404"), int16_t(-1));
    // 202203 lies before the first month row, so the distance is counted by the calendar and not
    // by rows.
    QCOMPARE(FUN最新月からの月数("202203"), int16_t(24));
  }

  // The month comes from the journal's row in 主仕訳, without any line in 仕訳帳. An unknown number
  // throws instead of returning an empty text.
  void monthAreaOfJournal() {
    帳簿 b;
    db::exec(共通接続, "INSERT INTO 主仕訳 (仕訳番号, 処理年月, 日付) VALUES ('00000042', '202405', '2024/05/02')");
    QCOMPARE(FUN仕訳処理年月("00000042"), QString("202405"));
    try {
      FUN仕訳処理年月("00000043");
      QFAIL("no error for a missing journal");
    } catch (const db::DbError& e) {
      QCOMPARE(e.kind(), db::ErrorKind::NoCurrentRow);
    }
  }
};

TRELMONT_TEST_GUILESS_MAIN(TestStockValue)
#include "tst_stock_value.moc"
