#include <QtTest>

#include "books/month_end_inventory.h"
#include "books/retained_earnings.h"
#include "books/tests/books_fixture.h"
#include "tests/support/fixture.h"
#include "tests/support/responder.h"
#include "tests/support/test_main.h"

using namespace 帳簿試験;

namespace {

// The transfer journals: number, date, memo, slip, month, and the two lines
// (account, counter, side, amount).
QStringList 振替仕訳() {
  return 行一覧(
      "SELECT h.仕訳番号, h.日付, h.摘要文, h.伝票番号, h.処理年月, l.科目ID, l.相手科目ID, l.貸借区分, l.金額, "
      "l.担当者, l.原価, l.処理年月 FROM 主仕訳 h JOIN 仕訳帳 l ON l.仕訳番号 = h.仕訳番号 "
      "WHERE h.伝票番号 = '********' ORDER BY h.処理年月, l.貸借区分");
}

QString 振替(const QString& 番号, const QString& 日付, const QString& 月) {
  return QStringList{番号, 日付, "前期の当期利益を先期繰越金に振替", "********", 月}.join('|');
}
QStringList 振替行(const QString& 番号, const QString& 日付, const QString& 月, const QString& 金額) {
  const QString h = 振替(番号, 日付, 月);
  return {h + "|3297|3299|-1|" + 金額 + "|0|0|" + 月, h + "|3299|3297|1|" + 金額 + "|0|0|" + 月};
}

}  // namespace

class TestRetainedEarnings : public QObject {
  Q_OBJECT
 private slots:
  void need_data() {
    QTest::addColumn<QString>("newest");
    QTest::addColumn<QString>("month");
    QTest::addColumn<QString>("need");
    QTest::newRow("year not ended") << "202611" << "202605" << "不要";
    QTest::newRow("closing area is the newest") << "202612" << "202605" << "不要";
    QTest::newRow("a later area exists") << "202701" << "202605" << "必要";
    QTest::newRow("the later year itself") << "202701" << "202701" << "不要";
    QTest::newRow("month without area") << "202701" << "202702" << "不要";
  }
  void need() {
    QFETCH(QString, newest);
    QFETCH(QString, month);
    QFETCH(QString, need);
    testsupport::TempBooks books;
    月度作成("202601", newest);
    QCOMPARE(FUN繰越利益処理の必要性有無(month), need);
  }

  // A year-end closing on the 20th of March: the transfer is dated the 21st.
  void transferOfOneYear() {
    testsupport::TempBooks books;
    testsupport::BeepCounter beeps;
    月度作成("202504", "202604", 3, 1, 20);
    仕訳("10000000", "202505", "1111", "4111", 5000);  // sale
    仕訳("10000001", "202506", "5711", "1111", 1200);  // expense
    繰越利益へ振替処理("202505", "", "非表示");
    QCOMPARE(振替仕訳(), 振替行("10000002", "2026/03/21", "202604", "3800"));
    QCOMPARE(beeps.count, 1);
  }

  void lossIsNegative() {
    testsupport::TempBooks books;
    月度作成("202601", "202701");
    仕訳("10000000", "202602", "5711", "1111", 700);
    繰越利益へ振替処理("202602", "", "非表示");
    QCOMPARE(振替仕訳(), 振替行("10000001", "2027/01/01", "202701", "-700"));
  }

  // Inventory at the year's end counts: the goods account's booking gives
  // way to the hand-set amount of the closing month.
  void inventoryEntersTheProfit() {
    testsupport::TempBooks books;
    月度作成("202601", "202701");
    仕訳("10000000", "202602", "5211", "1111", 3000);  // purchase
    仕訳("10000001", "202603", "1399", "5211", 999);   // stock booked by hand
    db::exec(共通接続, "UPDATE 各月度の締日税率年度 SET 在庫額 = 1000 WHERE 処理年月 = '202612'");
    繰越利益へ振替処理("202612", "", "非表示");
    QCOMPARE(振替仕訳(), 振替行("10000002", "2027/01/01", "202701", "-2000"));
  }

  // A hand-set inventory stored for a closing month whose year was already
  // transferred rewrites the transfer with it.
  void handSetInventoryRewritesTheTransfer() {
    testsupport::TempBooks books;
    testsupport::BeepCounter beeps;
    月度作成("202601", "202701");
    仕訳("10000000", "202602", "5211", "1111", 3000);  // purchase
    繰越利益へ振替処理("202602", "", "非表示");
    QCOMPARE(振替仕訳(), 振替行("10000001", "2027/01/01", "202701", "-3000"));
    QVERIFY(!手動棚卸し額保存("202612", 1000));
    QCOMPARE(振替仕訳(), 振替行("10000001", "2027/01/01", "202701", "-2000"));
  }

  // A change in a closed year rewrites its transfer and every later one under
  // their old numbers; each year's profit is its own.
  void changeRewritesEveryLaterYear() {
    testsupport::TempBooks books;
    月度作成("202501", "202601");
    仕訳("10000000", "202502", "1111", "4111", 100);
    繰越利益へ振替処理("202502", "", "非表示");
    月度作成("202501", "202701");
    仕訳("10000002", "202602", "1111", "4111", 40);
    繰越利益へ振替処理("202602", "", "非表示");
    QCOMPARE(振替仕訳(), 振替行("10000001", "2026/01/01", "202601", "100") + 振替行("10000003", "2027/01/01", "202701", "40"));

    仕訳("10000004", "202503", "1111", "4111", 5);
    繰越利益へ振替処理("202612", "202503", "非表示");
    QCOMPARE(振替仕訳(), 振替行("10000001", "2026/01/01", "202601", "105") + 振替行("10000003", "2027/01/01", "202701", "40"));
    const QStringList before = 振替仕訳();
    繰越利益へ振替処理("202503", "", "非表示");
    QCOMPARE(振替仕訳(), before);
  }

  // When the newest area closes a year and an earlier year changes, the
  // newest year's transfer goes into the month after it, which has no area.
  void newestClosingAreaGetsItsTransferAhead() {
    testsupport::TempBooks books;
    月度作成("202501", "202612");
    仕訳("10000000", "202502", "1111", "4111", 10);
    仕訳("10000001", "202602", "1111", "4111", 20);
    繰越利益へ振替処理("202502", "", "非表示");
    QCOMPARE(振替仕訳(), 振替行("10000002", "2026/01/01", "202601", "10") + 振替行("10000003", "2027/01/01", "202701", "20"));
  }

  void anyLineOnTheTwoAccountsIsTheTransfer() {
    testsupport::TempBooks books;
    月度作成("202601", "202701");
    仕訳("10000000", "202602", "1111", "4111", 300);
    仕訳("10000005", "202701", "3299", "3297", 1);  // entered by hand
    繰越利益へ振替処理("202602", "", "非表示");
    QCOMPARE(振替仕訳(), 振替行("10000005", "2027/01/01", "202701", "300"));
  }

  void shownWindowFollowsTheYears() {
    testsupport::TempBooks books;
    月度作成("202501", "202701");
    struct 記録窓 : 繰越利益処理表示 {
      QStringList* 記録;
      explicit 記録窓(QStringList* r) : 記録(r) {}
      void 最大値設定(int v) override { *記録 << "max " + QString::number(v); }
      void 進捗設定(int v) override { *記録 << QString::number(v); }
    };
    QStringList 記録;
    繰越利益処理表示作成 = [&] { return std::make_unique<記録窓>(&記録); };
    繰越利益へ振替処理("202501", "", "非表示");
    QVERIFY(記録.isEmpty());
    繰越利益へ振替処理("202501", "", "表示");
    繰越利益処理表示作成 = nullptr;
    QCOMPARE(記録, QStringList({"max 2", "1", "2"}));
  }
};

TRELMONT_TEST_GUILESS_MAIN(TestRetainedEarnings)
#include "tst_retained_earnings.moc"
