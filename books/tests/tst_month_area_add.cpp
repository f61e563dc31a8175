/*
 * Tests how month areas (各月度の締日税率年度) are added and removed, on temporary books. A test builds a
 * run of areas with 月度作成, adds the journals, products or labels it needs, calls the code under
 * test and reads the tables back as text rows. 月度追加実行 adds a month and does the housekeeping with
 * it, while 自動月度追加 fills the gap up to a given month. Variables such as 最新処理年月 are part of the
 * result, and 月度追加時計 supplies the time from which the purges count.
 */
#include <QtTest>

#include "books/month_area_add.h"
#include "books/tests/books_fixture.h"
#include "common/month_areas.h"
#include "tests/support/fixture.h"
#include "tests/support/responder.h"
#include "tests/support/test_main.h"

using namespace 帳簿試験;

namespace {

// One text per area in month order, fields joined by '|', so last() is the newest area and mid(10)
// skips the first ten. ifnull makes an unset 在庫額 readable as null, distinct from 0.
QStringList 月度一覧() {
  return 行一覧("SELECT 処理年月, 処理年度, 決算月日, 締切法, ifnull(在庫額, 'null') FROM 各月度の締日税率年度 "
                "ORDER BY 処理年月");
}

void 商品(const QString& ID, const QString& 登録年月) {
  db::exec(共通接続, "INSERT INTO MT_商品 (商品ID, 品名, 登録年月, 管理, 仕入単価) VALUES (?, '品', ?, 1, 100)",
           {ID, 登録年月});
}
void 出納(const QString& 商品ID, double 数量) {
  db::exec(共通接続, "INSERT INTO 商品出納帳 (仕訳番号, 商品ID, 数量, 処理年月) VALUES ('10000000', ?, ?, '202601')",
           {商品ID, 数量});
}
// 販売 defaults to a single space, which stands for a label not yet sold; a journal number there
// marks it as sold.
void ラベル(const QString& コード, const QString& 商品ID, const QString& 登録日付, const QString& 販売 = " ") {
  db::exec(共通接続,
           "INSERT INTO バーコードラベル通常TBL (バーコード, 商品コード, 登録日付, 販売時仕訳ID) VALUES (?, ?, ?, ?)",
           {コード, 商品ID, 登録日付, 販売});
}

// 月度追加時計 is global, so the guard puts the system clock back at the end of the scope, also when a
// failed QCOMPARE returns early.
struct 時計固定 {
  explicit 時計固定(const QDateTime& t) { 月度追加時計 = [t] { return t; }; }
  ~時計固定() { 月度追加時計 = [] { return QDateTime::currentDateTime(); }; }
};

}  // namespace

class TestMonthAreaAdd : public QObject {
  Q_OBJECT
 private slots:
  // After a March closing, 202604 opens the year that ends in 2027: it gets 2027 under 終了月の年 and
  // 2026 under 開始月の年. 202602 lies before that closing and stays in 2026. Closing day and method
  // carry over, and 在庫額 starts as null.
  void newAreaCopiesTheMonthBefore_data() {
    QTest::addColumn<int>("closingMonth");
    QTest::addColumn<int>("method");
    QTest::addColumn<int>("day");
    QTest::addColumn<QString>("rule");
    QTest::addColumn<QString>("newest");
    QTest::addColumn<QString>("row");
    QTest::newRow("December, end year") << 12 << 0 << 31 << "終了月の年" << "202611" << "202612|2026|1231|0|null";
    QTest::newRow("December, start year") << 12 << 0 << 31 << "開始月の年" << "202611" << "202612|2025|1231|0|null";
    QTest::newRow("March, end year, April") << 3 << 1 << 20 << "終了月の年" << "202603" << "202604|2027|0320|1|null";
    QTest::newRow("March, start year, April") << 3 << 2 << 15 << "開始月の年" << "202603" << "202604|2026|0315|2|null";
    QTest::newRow("March, end year, February") << 3 << 1 << 29 << "終了月の年" << "202601" << "202602|2026|0329|1|null";
  }
  void newAreaCopiesTheMonthBefore() {
    QFETCH(int, closingMonth);
    QFETCH(int, method);
    QFETCH(int, day);
    QFETCH(QString, rule);
    QFETCH(QString, newest);
    QFETCH(QString, row);
    testsupport::TempBooks books;
    testsupport::BeepCounter beeps;
    月度作成("202510", newest, closingMonth, method, day);
    設定値書込み("年度設定方式", rule);
    月度追加実行(FUN翌月(newest));
    QCOMPARE(月度一覧().last(), row);
    QCOMPARE(最新処理年月, FUN翌月(newest));
  }

  // The month after a closing month opens a year: its transfer is written at
  // once, so the new area holds a journal and cannot be removed.
  void openingAYearWritesTheTransfer() {
    testsupport::TempBooks books;
    testsupport::BeepCounter beeps;
    月度作成("202601", "202612");
    仕訳("10000000", "202603", "1111", "4111", 1000);
    月度追加実行("202701");
    QCOMPARE(行一覧("SELECT 処理年月, 科目ID, 貸借区分, 金額 FROM 仕訳帳 WHERE 仕訳番号 = '10000001' ORDER BY 貸借区分"),
             QStringList({"202701|3297|-1|1000", "202701|3299|1|1000"}));
    // The two lines of the transfer count as one journal, which is enough for the removal below to
    // be refused.
    QCOMPARE(fun今月分仕訳数("202701"), 1);
    QVERIFY(!最新月度領域削除());
    QCOMPARE(FUN最新処理年月(), QString("202701"));
  }

  // 000001 is unused and registered long ago, so the housekeeping of an added month would delete
  // it. Its survival shows that nothing is cleaned up when the month exists.
  void automaticAddOfAnExistingMonthDoesNothing() {
    testsupport::TempBooks books;
    月度作成("202601", "202612");
    商品("000001", "202501");
    const QStringList before = 月度一覧();
    自動月度追加("202605");
    QCOMPARE(月度一覧(), before);
    QCOMPARE(db::scalar(共通接続, "SELECT COUNT(*) FROM MT_商品 WHERE 商品ID = '000001'").toInt(), 1);
  }

  // A save far beyond the newest area: the months between get their areas,
  // and the year that closed on the way its transfer.
  void skippedMonthsAreFilledIn() {
    testsupport::TempBooks books;
    testsupport::BeepCounter beeps;
    月度作成("202601", "202610", 12, 1, 25);
    仕訳("10000000", "202603", "1111", "4111", 70);
    自動月度追加("202702");
    QCOMPARE(月度一覧().mid(10), QStringList({"202611|2026|1225|1|null", "202612|2026|1225|1|null",
                                              "202701|2027|1225|1|null", "202702|2027|1225|1|null"}));
    // The books close on the 25th, so the transfer for 2026 is dated 2026/12/26, the first day of
    // month 202701. 貸借区分 = 1 picks one of its two lines.
    QCOMPARE(行一覧("SELECT 主仕訳.処理年月, 日付, 金額 FROM 主仕訳 JOIN 仕訳帳 USING (仕訳番号) "
                    "WHERE 伝票番号 = '********' AND 貸借区分 = 1"),
             QStringList({"202701|2026/12/26|70"}));
    QCOMPARE(最新処理年月, QString("202702"));
  }

  // Housekeeping of a new month, with "today" 2026/06/15 12:00 and the
  // label cut-off at 365 days.
  void housekeepingOfANewMonth() {
    testsupport::TempBooks books;
    testsupport::BeepCounter beeps;
    // Noon puts the 365-day cut-off at 2025/06/15 and the 730-day one at 2024/06/15 12:00. A7 and
    // A8 lie one hour on either side of the second.
    時計固定 clock(QDateTime(QDate(2026, 6, 15), QTime(12, 0)));
    月度作成("202601", "202605");
    商品("000001", "202603");  // unused, before the month before: goes
    商品("000002", "202605");  // unused, registered in the month before: stays
    商品("000003", "202601");  // moved: stays
    出納("000003", 2);
    商品("000004", "202601");  // quoted: stays
    db::exec(共通接続, "INSERT INTO 見積書商品TBL (見積ID, 商品ID) VALUES ('1', '000004')");
    商品("000005", "202601");  // on a provisional slip: stays
    db::exec(共通接続, "INSERT INTO 仮納品書商品TBL (見積ID, 商品ID) VALUES ('1', '000005')");
    商品("000006", "202601");  // sold out
    出納("000006", 1);
    出納("000006", -1);
    db::exec(共通接続, "INSERT INTO 予定_日常 (予定ID, 年月日, 用件内訳) VALUES ('00000001', '2024/06/14', '古い')");
    db::exec(共通接続, "INSERT INTO 予定_日常 (予定ID, 年月日, 用件内訳) VALUES ('00000002', '2024/06/15', '境')");
    ラベル("A1", "000006", "2025/06/14");           // sold out, before the cut-off: goes
    ラベル("A1", "000006", "2026/06/01");           // same code: goes with it
    ラベル("A2", "000006", "2025/06/16");           // sold out, after the cut-off: stays
    ラベル("A3", "000003", "2025/06/14");           // in stock: stays
    ラベル("A4", "999999", "2025/06/14");           // product never moved: stays
    ラベル("A5", "000003", "2025/06/14", "10000000");  // sold, before the cut-off: goes
    ラベル("A6", "000003", "2025/06/16", "10000000");  // sold, after it: stays
    ラベル("A7", "000003", "2024/06/15 11:00:00");     // older than 730 days: goes
    ラベル("A8", "000003", "2024/06/15 13:00:00");     // not yet: stays
    月度追加実行("202606");
    QCOMPARE(行一覧("SELECT 商品ID FROM MT_商品 ORDER BY 商品ID"),
             QStringList({"000002", "000003", "000004", "000005", "000006"}));
    QCOMPARE(行一覧("SELECT 予定ID FROM 予定_日常"), QStringList({"00000002"}));
    QCOMPARE(行一覧("SELECT バーコード FROM バーコードラベル通常TBL ORDER BY バーコード"),
             QStringList({"A2", "A3", "A4", "A6", "A8"}));
  }

  void purgeOfOldAppointments_data() {
    QTest::addColumn<QDate>("today");
    QTest::addColumn<QString>("gone");
    QTest::addColumn<QString>("kept");
    // The limit is two calendar years, not 730 days: those would reach back only to 2022/05/15 and
    // take the kept row too. From 2024/02/29 the limit is 2022/02/28, which itself stays.
    QTest::newRow("2024/05/14") << QDate(2024, 5, 14) << "2022/05/13" << "2022/05/14";
    QTest::newRow("leap day") << QDate(2024, 2, 29) << "2022/02/27" << "2022/02/28";
  }
  void purgeOfOldAppointments() {
    QFETCH(QDate, today);
    QFETCH(QString, gone);
    QFETCH(QString, kept);
    testsupport::TempBooks books;
    時計固定 clock(QDateTime(today, QTime(9, 0)));
    db::exec(共通接続, "INSERT INTO 予定_日常 (予定ID, 年月日, 用件内訳) VALUES ('00000001', ?, '古い'), "
                       "('00000002', ?, '境')",
             {gone, kept});
    // Shares its 予定ID with the row that goes, so a purge reaching into the monthly table would
    // show.
    db::exec(共通接続, "INSERT INTO 予定_毎月 (予定ID, 日, 用件内訳) VALUES ('00000001', '01', '毎月')");
    過去の予定データ削除();
    QCOMPARE(行一覧("SELECT 予定ID FROM 予定_日常"), QStringList({"00000002"}));
    QCOMPARE(行一覧("SELECT 予定ID FROM 予定_毎月"), QStringList({"00000001"}));
  }

  void removingTheNewestArea() {
    testsupport::TempBooks books;
    月度作成("202601", "202603");
    QVERIFY(最新月度領域削除());
    QCOMPARE(FUN最新処理年月(), QString("202602"));
    仕訳("10000000", "202602", "1111", "4111", 1);
    QVERIFY(!最新月度領域削除());
    月度作成("202601", "202601");
    QVERIFY(!最新月度領域削除());  // the last area stays
  }

  void monthVariablesAfterAChange() {
    testsupport::TempBooks books;
    月度作成("202601", "202603");
    仕訳("10000000", "202603", "1111", "4111", 1);
    // Set behind the newest month on purpose: the update has to pull it forward to 202603.
    現在処理年月 = "202601";
    月度変数更新();
    QCOMPARE(最新処理年月, QString("202603"));
    QCOMPARE(現在処理年月, QString("202603"));
    QCOMPARE(処理日付, QString("2026/03/10"));
  }

  // A failure on the way leaves neither the area nor the housekeeping.
  void oneTransaction() {
    testsupport::TempBooks books;
    月度作成("202601", "202605");
    商品("000001", "202501");
    // The missing table makes the housekeeping fail. A successful run would delete 000001, so
    // finding it again proves the rollback.
    db::exec(共通接続, "DROP TABLE 予定_日常");
    QVERIFY_THROWS_EXCEPTION(db::DbError, 月度追加実行("202606"));
    QCOMPARE(FUN最新処理年月(), QString("202605"));
    QCOMPARE(db::scalar(共通接続, "SELECT COUNT(*) FROM MT_商品 WHERE 商品ID = '000001'").toInt(), 1);
  }
};

TRELMONT_TEST_GUILESS_MAIN(TestMonthAreaAdd)
#include "tst_month_area_add.moc"
