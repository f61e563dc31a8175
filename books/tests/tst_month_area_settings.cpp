/*
 * Tests the change of closing month, closing day and closing method, and the chart that explains a
 * method. The first tests build areas with 月度作成, ask from which month a change may start and
 * whether it is allowed, then write it with 決算日書込み and read the areas back. The chart tests need
 * no books: 締切法図作成 returns texts and lines with coordinates, which are compared as plain values.
 */
#include <QtTest>

#include "books/month_area_settings.h"
#include "books/tests/books_fixture.h"
#include "common/month_areas.h"
#include "common/settings.h"
#include "tests/support/fixture.h"
#include "tests/support/test_main.h"

using namespace 帳簿試験;

class TestMonthAreaSettings : public QObject {
  Q_OBJECT
 private slots:
  void changeAllowedOnlyAfterAYearEnd_data() {
    QTest::addColumn<QString>("rule");
    QTest::addColumn<int>("closing");
    QTest::addColumn<QString>("newest");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("answer");
    // The start is the first month of the newest fiscal year. The answer is 可能 in the rows where
    // the year label equals the calendar year of that month: 202604 is labelled 2027 under 終了月の年
    // (不可) and 2026 under 開始月の年 (可能).
    QTest::newRow("December, end year") << "終了月の年" << 12 << "202603" << "202601" << "可能";
    QTest::newRow("March, end year") << "終了月の年" << 3 << "202605" << "202604" << "不可";
    QTest::newRow("March, start year") << "開始月の年" << 3 << "202605" << "202604" << "可能";
    QTest::newRow("December, start year") << "開始月の年" << 12 << "202603" << "202601" << "不可";
  }
  void changeAllowedOnlyAfterAYearEnd() {
    QFETCH(QString, rule);
    QFETCH(int, closing);
    QFETCH(QString, newest);
    QFETCH(QString, start);
    QFETCH(QString, answer);
    testsupport::TempBooks books;
    月度作成("202501", newest, closing);
    設定値書込み("年度設定方式", rule);
    // The fixture labels years by their end, so the labels are moved down by one to match the
    // other rule.
    if (rule == "開始月の年") db::exec(共通接続, "UPDATE 各月度の締日税率年度 SET 処理年度 = 処理年度 - 1");
    QCOMPARE(決算月変更開始月(), start);
    QCOMPARE(FUN決算月変更の可否(start), answer);
  }

  // The change reaches every area from the start month on, used or not;
  // earlier years and every label keep theirs.
  void writeFromTheStartMonth() {
    testsupport::TempBooks books;
    月度作成("202511", "202603");
    仕訳("10000000", "202602", "1111", "4111", 1);
    決算日書込み("202601", 3, 20, 1);
    QCOMPARE(行一覧("SELECT 処理年月, 処理年度, 決算月日, 締切法 FROM 各月度の締日税率年度 ORDER BY 処理年月"),
             QStringList({"202511|2025|1231|0", "202512|2025|1231|0", "202601|2026|0320|1", "202602|2026|0320|1",
                          "202603|2026|0320|1"}));
    // With closing day 20 and method 1, February ends on the 20th, so the 21st already belongs to
    // 202603.
    QCOMPARE(FUN日付の処理年月("2026/02/21"), QString("202603"));
  }

  // Inside a year the closing month may move only where every area already
  // there keeps its fiscal-year label; else nothing is written.
  void changeKeepsTheLabels_data() {
    QTest::addColumn<int>("closing");
    QTest::addColumn<QString>("breaking");
    // With March as closing month, 202604 would fall into the year ending in 2027 and lose its
    // label 2026. With April it is itself the closing month and keeps it.
    QTest::newRow("March, April exists") << 3 << "202604";
    QTest::newRow("February") << 2 << "202603";
    QTest::newRow("April, the newest") << 4 << "";
    QTest::newRow("June") << 6 << "";
  }
  void changeKeepsTheLabels() {
    QFETCH(int, closing);
    QFETCH(QString, breaking);
    testsupport::TempBooks books;
    月度作成("202511", "202604");
    設定値書込み("年度設定方式", "終了月の年");
    QCOMPARE(FUN決算月変更の可否("202601"), "可能");
    QCOMPARE(決算月変更で年度の合わない月度("202601", closing), breaking);
    QCOMPARE(決算日書込み("202601", closing, 31, 0), breaking.isEmpty());
    // Two digits for the month, then the day: closing 4 gives "0431". DISTINCT must return a
    // single value, so a partly written change would fail here as well.
    const QString 新 = QString("%1").arg(closing, 2, 10, QChar('0')) + "31";
    QCOMPARE(行一覧("SELECT DISTINCT 決算月日 FROM 各月度の締日税率年度 WHERE 処理年月 >= '202601'"),
             QStringList{breaking.isEmpty() ? 新 : "1231"});
    // every month area still finds its year
    for (const QString& m : 行一覧("SELECT 処理年月 FROM 各月度の締日税率年度"))
      QCOMPARE(FUN年度開始年月(m).isEmpty(), false);
  }

  void chartOfMonthEnd() {
    const 締切法図 図 = 締切法図作成(0, 31);
    QStringList 印字;
    for (const 図文字& t : 図.文字) 印字 << QString("%1,%2:%3").arg(t.位置.x()).arg(t.位置.y()).arg(t.文字);
    QCOMPARE(印字, QStringList({"1000,100:1月度", "3100,100:2月度", "5200,100:3月度", "480,560:1", "540,760:1",
                                "2300,1100:1", "2360,1300:31", "2580,560:2", "2640,760:1", "4400,1100:2",
                                "4460,1300:28", "4680,560:3", "4740,760:1", "6500,1100:3", "6560,1300:31"}));
    // The extra parentheses keep the macro from splitting its arguments at the commas inside the
    // braces.
    QCOMPARE(図.線.first(), (図線{{400, 1000}, {6700, 1000}, 1}));
    QVERIFY(図.線.contains(図線{{2500, 800}, {2500, 1200}, 3}));
    QVERIFY(図.線.contains(図線{{2500, 200}, {2500, 750}, 1}));
  }

  void chartOfMidMonthMethods_data() {
    QTest::addColumn<int>("method");
    QTest::addColumn<int>("day");
    QTest::addColumn<QStringList>("marks");
    // month/day at each axis point, start marks first where both stand
    QTest::newRow("method 1, day 20")
        << 1 << 20
        << QStringList({"400+12/21", "1100+1/1", "1100-12/31", "2500-1/20", "2500+1/21", "3200+2/1", "3200-1/31",
                        "4600-2/20", "4600+2/21", "5300+3/1", "5300-2/28", "6700-3/20"});
    QTest::newRow("method 2, day 15")
        << 2 << 15
        << QStringList({"400+1/16", "1800+2/1", "1800-1/31", "2500-2/15", "2500+2/16", "3900+3/1", "3900-2/28",
                        "4600-3/15", "4600+3/16", "6000+4/1", "6000-3/31", "6700-4/15"});
    QTest::newRow("method 1, day 28 starts on the 1st")
        << 1 << 28
        << QStringList({"400+12/1", "1100+1/1", "1100-12/31", "2500-1/28", "2500+1/1", "3200+2/1", "3200-1/31",
                        "4600-2/28", "4600+2/1", "5300+3/1", "5300-2/28", "6700-3/28"});
  }
  void chartOfMidMonthMethods() {
    QFETCH(int, method);
    QFETCH(int, day);
    QFETCH(QStringList, marks);
    const 締切法図 図 = 締切法図作成(method, day);
    QStringList 印 = {};
    // texts after the three titles come in pairs: month, then day
    for (int i = 3; i + 1 < 図.文字.size(); i += 2) {
      const 図文字& m = 図.文字[i];
      const bool 始 = m.位置.y() == 560;
      // Undoes the text offsets to get the axis point: a start mark at 480 belongs to 400, an end
      // mark at 2300 to 2500.
      const double x = 始 ? m.位置.x() - 80 : m.位置.x() + 200;
      印 << QString("%1%2%3/%4").arg(x).arg(始 ? "+" : "-").arg(m.文字, 図.文字[i + 1].文字);
    }
    QCOMPARE(印, marks);
    QList<double> 暦線;
    // The height from 900 to 1100 singles out the lines at the turn of a calendar month.
    for (const 図線& l : 図.線)
      if (l.始点.y() == 900 && l.終点.y() == 1100) 暦線 << l.始点.x();
    QCOMPARE(暦線, method == 1 ? QList<double>({1100, 3200, 5300}) : QList<double>({1800, 3900, 6000}));
  }
};

TRELMONT_TEST_GUILESS_MAIN(TestMonthAreaSettings)
#include "tst_month_area_settings.moc"
