/*
 * Checks the functions that turn months written as yyyymm into closing days, date periods, fiscal
 * years and running-total spans, and dates back into months. Tests that depend on stored rules
 * open a TempBooks, empty 各月度の締日税率年度 and refill it through 月度追加, in that order, before calling a
 * function. Where fiscal years matter, the setting 年度設定方式 is written as well, because labels are
 * worked out from it. Qt Test runs a slot once for each row of its _data partner, so a slot that
 * opens books does so anew for each row.
 */
#include <QtTest>
#include <stdexcept>

#include "common/globals.h"
#include "common/month_areas.h"
#include "common/settings.h"
#include "tests/support/fixture.h"
#include "tests/support/test_main.h"

namespace {

void 設定(const QString& key, const QString& value) { 設定値書込み(key, value); }

// The month after 決算月 begins a new fiscal year, and the two rules differ by one year for the same
// month. With closing month 3, 202404 gives 2025 by 終了月の年 and 2024 otherwise, while 202403 gives
// 2024 and 2023. With closing month 12 no month is later, so the label is y or y - 1 the whole
// year. A rule text other than 終了月の年 takes the second branch.
QString 年度ラベル(const QString& 年月, int 決算月, const QString& 方式) {
  const int y = 年月.left(4).toInt(), m = 年月.right(2).toInt();
  if (方式 == "終了月の年") return QString::number(m > 決算月 ? y + 1 : y);
  return QString::number(m > 決算月 ? y : y - 1);
}

// December rolls over into January of the next year and the month is padded to two digits, so
// 202312 gives 202401. The fixed six digits let the callers compare months as text.
QString 次月(const QString& 年月) {
  const int y = 年月.left(4).toInt(), m = 年月.right(2).toInt();
  return QString("%1%2").arg(m == 12 ? y + 1 : y).arg(m == 12 ? 1 : m + 1, 2, 10, QChar('0'));
}

// Month areas from..to with one closing rule; labels by the given rule.
void 月度追加(const QString& from, const QString& to, const QString& 決算月日, const QVariant& 締切法,
             const QString& 方式 = "開始月の年") {
  db::Transaction t(共通接続);
  // Both ends are included. Text order equals time order here because year and month have fixed
  // widths; a from later than to adds no row.
  for (QString m = from; m <= to; m = 次月(m))
    db::exec(共通接続, "INSERT INTO 各月度の締日税率年度 (処理年月, 処理年度, 決算月日, 締切法) VALUES (?, ?, ?, ?)",
             {m, 年度ラベル(m, 決算月日.left(2).toInt(), 方式), 決算月日, 締切法});
  t.commit();
}

// Needed before a test adds its own rows: the first and latest rows of the table decide several
// results, so a leftover row would change them.
void 月度消去() { db::exec(共通接続, "DELETE FROM 各月度の締日税率年度"); }

// Month area and date are given separately and need not agree, which lets lastJournalDate put a
// journal after its area's closing date.
void 仕訳追加(const QString& 番号, const QString& 年月, const QString& 日付) {
  db::exec(共通接続, "INSERT INTO 主仕訳 (仕訳番号, 処理年月, 日付) VALUES (?, ?, ?)", {番号, 年月, 日付});
}

// An invalid QDate becomes an empty string, so a period that was never filled in cannot match an
// expected date.
QString 文字(const QDate& d) { return d.toString("yyyy/MM/dd"); }

}  // namespace

class TestMonthAreas : public QObject {
  Q_OBJECT
 private slots:
  void firstAndLatest() {
    testsupport::TempBooks books;
    月度消去();
    QCOMPARE(FUN最新処理年月(), QString("0000"));
    QCOMPARE(FUN最初処理年月(), QString("0000"));
    try {
      // An empty table is an error for the closing day, whereas the two functions above answer it
      // with "0000".
      FUN締日("202404");
      QFAIL("no error for an empty table");
    } catch (const db::DbError& e) {
      QCOMPARE(e.kind(), db::ErrorKind::NoCurrentRow);
    }
    // The later month goes in first, so the results below must come from comparing months and not
    // from the order of insertion.
    月度追加("202405", "202405", "0331", 0);
    月度追加("202312", "202402", "0331", 0);
    QCOMPARE(FUN最新処理年月(), QString("202405"));
    QCOMPARE(FUN最初処理年月(), QString("202312"));
  }

  void calendarMonths_data() {
    QTest::addColumn<QString>("month");
    QTest::addColumn<QString>("previous");
    QTest::addColumn<QString>("next");
    QTest::addColumn<int>("previousNumber");
    QTest::addColumn<int>("days");
    QTest::newRow("January") << "202401" << "202312" << "202402" << 12 << 31;
    QTest::newRow("December") << "202412" << "202411" << "202501" << 11 << 31;
    QTest::newRow("leap February") << "202402" << "202401" << "202403" << 1 << 29;
    QTest::newRow("February") << "202302" << "202301" << "202303" << 1 << 28;
    QTest::newRow("April") << "202404" << "202403" << "202405" << 3 << 30;
  }
  // Opens no books: the four results follow from the calendar alone. FUN前月数 gives the bare month
  // number, so January yields 12 with no year.
  void calendarMonths() {
    QFETCH(QString, month);
    QFETCH(QString, previous);
    QFETCH(QString, next);
    QFETCH(int, previousNumber);
    QFETCH(int, days);
    QCOMPARE(FUN前月(month), previous);
    QCOMPARE(FUN翌月(month), next);
    QCOMPARE(FUN前月数(month), previousNumber);
    QCOMPARE(FUN月末日(month), days);
  }

  // The methods differ in where the period lies. Method 0 covers the calendar month, method 1 ends
  // on the closing day of the month itself, and method 2 starts the day after that closing day and
  // ends on the one in the next month. With day 20, 202401 by method 1 runs from 2023/12/21 to
  // 2024/01/20, and 202405 by method 2 from 2024/05/21 to 2024/06/20.
  void closingDaysAndPeriods_data() {
    QTest::addColumn<QString>("closing");
    QTest::addColumn<int>("method");
    QTest::addColumn<QString>("month");
    QTest::addColumn<int>("day");
    QTest::addColumn<QString>("closingDate");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("last");
    QTest::newRow("month end, leap February")
        << "0331" << 0 << "202402" << 29 << "2024/02/29" << "2024/02/01" << "2024/02/29";
    QTest::newRow("month end, April") << "0331" << 0 << "202404" << 30 << "2024/04/30" << "2024/04/01" << "2024/04/30";
    QTest::newRow("method 1, day 20, January")
        << "0320" << 1 << "202401" << 20 << "2024/01/20" << "2023/12/21" << "2024/01/20";
    QTest::newRow("method 2, day 20") << "0320" << 2 << "202405" << 20 << "2024/05/20" << "2024/05/21" << "2024/06/20";
    QTest::newRow("method 2, day 20, December")
        << "0320" << 2 << "202312" << 20 << "2023/12/20" << "2023/12/21" << "2024/01/20";
    // Closing date and period part here: day 27 moves the date to 2024/06/30, yet the period still
    // ends on 06/27. With day 25, in the next row, both stay on the 25th.
    QTest::newRow("method 1, day 27: closing date is the month end")
        << "0327" << 1 << "202406" << 27 << "2024/06/30" << "2024/05/28" << "2024/06/27";
    QTest::newRow("method 1, day 25") << "0325" << 1 << "202406" << 25 << "2024/06/25" << "2024/05/26" << "2024/06/25";
    // February 2023 has no 29th: the area begins on 1 March
    QTest::newRow("method 1, day 28 after a short February")
        << "0328" << 1 << "202303" << 28 << "2023/03/31" << "2023/03/01" << "2023/03/28";
    // a stored month end with a mid-month method reads as the end of each month
    QTest::newRow("method 1, month end") << "0331" << 1 << "202403" << 31 << "2024/03/31" << "2024/03/01"
                                         << "2024/03/31";
    // The end is fitted to the following month: closing on 31 January starts the area on 1
    // February, which then runs to the 29th in 2024.
    QTest::newRow("method 2, month end") << "0331" << 2 << "202401" << 31 << "2024/01/31" << "2024/02/01"
                                         << "2024/02/29";
    // The -1 only marks NULL for the test body. The stored day 20 still sets the closing date,
    // while the period ignores it and covers 1 to 30 June.
    QTest::newRow("NULL method reads as 0") << "0320" << -1 << "202406" << 20 << "2024/06/20" << "2024/06/01"
                                            << "2024/06/30";
  }
  void closingDaysAndPeriods() {
    QFETCH(QString, closing);
    QFETCH(int, method);
    QFETCH(QString, month);
    QFETCH(int, day);
    QFETCH(QString, closingDate);
    QFETCH(QString, first);
    QFETCH(QString, last);
    testsupport::TempBooks books;
    月度消去();
    // The rows reach beyond the tested months on both sides, so neighbouring months have stored
    // rules too.
    月度追加("202301", "202412", closing, method < 0 ? QVariant() : QVariant(method));
    QCOMPARE(FUN締日(month), day);
    QCOMPARE(FUN締切法(month), qMax(method, 0));
    QCOMPARE(FUN月度締日付(month), closingDate);
    QDate s, e;
    月度期間取得(month, s, e);
    QCOMPARE(文字(s), first);
    QCOMPARE(文字(e), last);
  }

  void monthAreaOfDate_data() {
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("month");
    // rows: 202401..202403 month end; 202404..202406 method 1 day 20;
    // 202407..202409 method 2 day 20; 202410 method 3
    QTest::newRow("month end") << "2024/03/31" << "202403";
    QTest::newRow("month end, first day") << "2024/02/01" << "202402";
    QTest::newRow("method 1 on the closing day") << "2024/05/20" << "202405";
    QTest::newRow("method 1 after it") << "2024/05/21" << "202406";
    QTest::newRow("method 1 after it, typed with blanks") << "2024 05 21" << "202406";
    // Under method 2 the July area runs from 07/21 to 08/20, so its closing day in August still
    // belongs to 202407.
    QTest::newRow("method 2 on the closing day") << "2024/08/20" << "202407";
    QTest::newRow("method 2 after it") << "2024/08/21" << "202408";
    // April's own row, method 1 with day 20, decides: the 21st is past the closing day and falls
    // into May. March's month-end rule plays no part.
    QTest::newRow("rules of the date's calendar month") << "2024/04/21" << "202405";
    QTest::newRow("unknown method") << "2024/10/05" << "";
    QTest::newRow("before the first area: its rules") << "2023/06/25" << "202306";
  }
  void monthAreaOfDate() {
    QFETCH(QString, date);
    QFETCH(QString, month);
    testsupport::TempBooks books;
    月度消去();
    月度追加("202401", "202403", "0331", 0);
    月度追加("202404", "202406", "0320", 1);
    月度追加("202407", "202409", "0320", 2);
    月度追加("202410", "202410", "0320", 3);
    QCOMPARE(FUN日付の処理年月(date), month);
  }

  void monthAreaOfDateAfterLatestAndBadText() {
    testsupport::TempBooks books;
    月度消去();
    月度追加("202401", "202406", "0320", 1);
    // The latest row's rule carries on past the table: day 25 is after 20, so March 2025 moves on
    // to 202504. The result may be a month that has no row.
    QCOMPARE(FUN日付の処理年月("2025/03/25"), QString("202504"));
    QCOMPARE(FUN日付の処理年月("2024/12/21"), QString("202501"));
    // 30 February does not exist, and such text raises std::invalid_argument, unlike the DbError
    // for a row that is not found.
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, FUN日付の処理年月("2024/02/30"));
  }

  void monthsOutsideTheTable() {
    testsupport::TempBooks books;
    月度消去();
    設定("年度設定方式", "終了月の年");
    月度追加("202401", "202401", "0331", 0, "終了月の年");
    月度追加("202402", "202402", "1220", 1, "終了月の年");
    // Months after the table borrow the latest row, here day 20 and method 1. Months before it
    // borrow the first row, whose month end becomes 30 in November.
    QCOMPARE(FUN締日("202405"), 20);
    QCOMPARE(FUN締切法("202405"), 1);
    QCOMPARE(FUN締日("202311"), 30);
    QCOMPARE(FUN締切法("202311"), 0);
    // the latest row's closing month 12, not the first row's 3
    QCOMPARE(FUN処理年度("202405"), QString("2024"));
    QCOMPARE(FUN処理年度("202401"), QString("2024"));
    QCOMPARE(FUN決算月("202401"), 3);
    // FUN決算月 wants the month's own row and fails even after the latest one. FUN処理年度 works forward,
    // as 202405 showed above, but not for a month before the first row.
    for (const char* m : {"202405", "202312"}) {
      try {
        if (QString(m) == "202405") FUN決算月(m);
        else FUN処理年度(m);
        QFAIL("no error for a month without its row");
      } catch (const db::DbError& e) {
        QCOMPARE(e.kind(), db::ErrorKind::NoCurrentRow);
      }
    }
  }

  void fiscalYears_data() {
    QTest::addColumn<int>("closingMonth");
    QTest::addColumn<QString>("rule");
    QTest::addColumn<QString>("month");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("firstOfYear");
    QTest::newRow("March, start year, April") << 3 << "開始月の年" << "202404" << "2024" << "202404";
    QTest::newRow("March, end year, April") << 3 << "終了月の年" << "202404" << "2025" << "202404";
    QTest::newRow("March, start year, March") << 3 << "開始月の年" << "202503" << "2024" << "202404";
    QTest::newRow("March, end year, March") << 3 << "終了月の年" << "202503" << "2025" << "202404";
    // The fiscal year would open in 202304, but the books start in 202310, so the first month area
    // present with that label is returned.
    QTest::newRow("March, first year of the books") << 3 << "開始月の年" << "202402" << "2023" << "202310";
    QTest::newRow("December, start year") << 12 << "開始月の年" << "202406" << "2023" << "202401";
    QTest::newRow("December, end year") << 12 << "終了月の年" << "202412" << "2024" << "202401";
    QTest::newRow("other rule value reads as start year") << 12 << "" << "202501" << "2024" << "202501";
  }
  void fiscalYears() {
    QFETCH(int, closingMonth);
    QFETCH(QString, rule);
    QFETCH(QString, month);
    QFETCH(QString, label);
    QFETCH(QString, firstOfYear);
    testsupport::TempBooks books;
    設定("年度設定方式", rule);
    月度消去();
    // Builds the closing date as MMdd, so 3 gives 0331. The rows are labelled by the same rule as
    // the setting; otherwise the search for the year's first month would look for other labels.
    月度追加("202310", "202512", QString("%1%2").arg(closingMonth, 2, 10, QChar('0')).arg(31), 0, rule);
    QCOMPARE(FUN決算月(month), closingMonth);
    QCOMPARE(FUN処理年度(month), label);
    QCOMPARE(FUN年度開始年月(month), firstOfYear);
  }

  void fiscalYearLabelMissing() {
    testsupport::TempBooks books;
    設定("年度設定方式", "終了月の年");
    月度消去();
    // Setting and stored labels disagree on purpose. The rows carry 2023, while the setting makes
    // 202406 part of 2024, so the search finds no row.
    月度追加("202401", "202412", "1231", 0, "開始月の年");
    try {
      FUN年度開始年月("202406");
      QFAIL("no error for a label no row carries");
    } catch (const db::DbError& e) {
      QCOMPARE(e.kind(), db::ErrorKind::NoCurrentRow);
    }
  }

  // The latest journal of the area counts, but no later than the period's last day; without
  // journals the period's first day is returned. By method 2 with day 20, 202404 ends on
  // 2024/05/20, so a journal of 05/28 is cut back to that day.
  void lastJournalDate_data() {
    QTest::addColumn<QString>("closing");
    QTest::addColumn<int>("method");
    QTest::addColumn<QString>("month");
    QTest::addColumn<QStringList>("journals");
    QTest::addColumn<QString>("result");
    QTest::newRow("method 0, none") << "0331" << 0 << "202404" << QStringList() << "2024/04/01";
    QTest::newRow("method 1, none, January") << "0320" << 1 << "202401" << QStringList() << "2023/12/21";
    QTest::newRow("method 2, none") << "0320" << 2 << "202401" << QStringList() << "2024/01/21";
    QTest::newRow("method 1, day 28 after a short February")
        << "0328" << 1 << "202303" << QStringList() << "2023/03/01";
    QTest::newRow("latest, time of day dropped")
        << "0331" << 0 << "202404" << QStringList{"2024/04/05", "2024/04/17 10:30:00", "2024/04/09"}
        << "2024/04/17";
    QTest::newRow("method 1, after the closing date")
        << "0320" << 1 << "202404" << QStringList{"2024/04/25"} << "2024/04/20";
    QTest::newRow("method 2, after the closing date")
        << "0320" << 2 << "202404" << QStringList{"2024/04/25", "2024/05/28"} << "2024/05/20";
    QTest::newRow("method 2, inside") << "0320" << 2 << "202404" << QStringList{"2024/05/19"} << "2024/05/19";
    // a calendar-month area runs to its month end whatever day is stored
    QTest::newRow("method 0 with day 20, none") << "0320" << 0 << "202404" << QStringList() << "2024/04/01";
    QTest::newRow("method 0 with day 20, late journal")
        << "0320" << 0 << "202404" << QStringList{"2024/04/25"} << "2024/04/25";
  }
  void lastJournalDate() {
    QFETCH(QString, closing);
    QFETCH(int, method);
    QFETCH(QString, month);
    QFETCH(QStringList, journals);
    QFETCH(QString, result);
    testsupport::TempBooks books;
    月度消去();
    月度追加("202301", "202412", closing, method);
    int n = 1;
    for (const QString& d : journals) 仕訳追加(QString("%1").arg(n++, 8, 10, QChar('0')), month, d);
    // journals of another month area do not count
    仕訳追加("00000900", FUN翌月(month), "2024/12/31");
    QCOMPARE(FUN月度最終日付(month), result);
  }

  // The setting names the month that closes the cycle, and the start is the month after the last
  // such close. With 3, 202402 goes back to 202304, while 202404 opens a new cycle and is its own
  // start.
  void runningTotalPeriod_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("setting");
    QTest::addColumn<QString>("month");
    QTest::addColumn<QString>("start");
    QTest::newRow("purchases, March, February") << "仕入" << "3" << "202402" << "202304";
    QTest::newRow("purchases, March, May") << "仕入" << "3" << "202405" << "202404";
    QTest::newRow("purchases, March, April") << "仕入" << "3" << "202404" << "202404";
    QTest::newRow("sales, December, May") << "売上" << "12" << "202405" << "202401";
    QTest::newRow("sales, December, January") << "売上" << "12" << "202401" << "202401";
    QTest::newRow("sales, September, August") << "売上" << "9" << "202408" << "202310";
  }
  void runningTotalPeriod() {
    QFETCH(QString, kind);
    QFETCH(QString, setting);
    QFETCH(QString, month);
    QFETCH(QString, start);
    testsupport::TempBooks books;
    // the other kind's setting must not be the one read
    設定("売上累計清算月", kind == "売上" ? setting : "6");
    設定("仕入累計清算月", kind == "仕入" ? setting : "6");
    QString from, to;
    累計清算期間取得(month, kind, from, to);
    QCOMPARE(from, start);
    QCOMPARE(to, month);
  }
};

TRELMONT_TEST_GUILESS_MAIN(TestMonthAreas)
#include "tst_month_areas.moc"
