/*
 * Checks the date arithmetic behind the calendar without a screen: which day falls in which cell,
 * moving by a month, judging typed numbers and the two titles. Cells are numbered from 1, row by
 * row with Sunday first, and 0 stands for an empty cell. The grid and the titles take year and
 * month as text, while the moves change two integers in place.
 */
#include <QtTest>

#include "common/calendar.h"
#include "common/eras.h"
#include "tests/support/fixture.h"
#include "tests/support/test_main.h"

using namespace カレンダー;

class CalendarTest : public QObject {
  Q_OBJECT
 private slots:
  void daysFillTheirCells_data() {
    QTest::addColumn<QString>("year");
    QTest::addColumn<QString>("month");
    QTest::addColumn<int>("first");  // cell of the 1st
    QTest::addColumn<int>("last");   // cell of the last day
    QTest::newRow("starts on a Sunday") << "2026" << "3" << 1 << 31;
    QTest::newRow("common February from Sunday: four rows") << "2015" << "2" << 1 << 28;
    // 1 February 2024 is a Thursday, the fifth column, so the 29 days fill cells 5 to 5 + 29 - 1 =
    // 33.
    QTest::newRow("leap February") << "2024" << "2" << 5 << 33;
    QTest::newRow("31 days from Saturday") << "2022" << "1" << 7 << 37;
    QTest::newRow("30 days from Saturday") << "2025" << "11" << 7 << 36;
    QTest::newRow("year 999") << "999" << "12" << 1 << 31;
    QTest::newRow("typed with a leading zero") << "2026" << "08" << 7 << 37;
  }
  void daysFillTheirCells() {
    QFETCH(QString, year);
    QFETCH(QString, month);
    QFETCH(int, first);
    QFETCH(int, last);
    const QList<int> cells = 日付配置(year, month);
    // The list has one entry more than there are cells, so that an index is also a cell number;
    // entry 0 is not a cell.
    QCOMPARE(cells.size(), セル数 + 1);
    for (int i = 1; i <= セル数; ++i) {
      // With first 5 and last 33, cell 5 holds 1 and cell 33 holds 29; the cells around them hold
      // 0.
      const int expected = i >= first && i <= last ? i - first + 1 : 0;
      QVERIFY2(cells[i] == expected, qPrintable(QString("cell %1: %2").arg(i).arg(cells[i])));
    }
  }

  void unreadableMonthLeavesTheGridEmpty_data() {
    QTest::addColumn<QString>("year");
    QTest::addColumn<QString>("month");
    QTest::newRow("month 13") << "2026" << "13";
    QTest::newRow("letters") << "ab" << "1";
    // The Gregorian calendar has no year 0, so it gives an empty grid just as letters do.
    QTest::newRow("year 0") << "0" << "1";
  }
  void unreadableMonthLeavesTheGridEmpty() {
    QFETCH(QString, year);
    QFETCH(QString, month);
    const QList<int> cells = 日付配置(year, month);
    QVERIFY(std::all_of(cells.begin(), cells.end(), [](int d) { return d == 0; }));
  }

  void sundaysAreTheFirstColumn() {
    QList<int> sundays;
    for (int i = 1; i <= セル数; ++i)
      if (日曜(i)) sundays << i;
    // Cell 36 opens the sixth row, which a 31-day month starting on a Saturday needs for the 30th
    // and 31st.
    QCOMPARE(sundays, QList<int>({1, 8, 15, 22, 29, 36}));
  }

  void monthsMoveAcrossTheYear_data() {
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("month");
    QTest::addColumn<bool>("forward");
    QTest::addColumn<int>("toYear");
    QTest::addColumn<int>("toMonth");
    QTest::newRow("December on") << 2026 << 12 << true << 2027 << 1;
    QTest::newRow("January back") << 2026 << 1 << false << 2025 << 12;
    QTest::newRow("within the year on") << 2026 << 5 << true << 2026 << 6;
    QTest::newRow("within the year back") << 2026 << 2 << false << 2026 << 1;
    // The lower limit of 1000 used for typed years does not hold for moves.
    QTest::newRow("no limit") << 1000 << 1 << false << 999 << 12;
  }
  void monthsMoveAcrossTheYear() {
    QFETCH(int, year);
    QFETCH(int, month);
    QFETCH(bool, forward);
    (forward ? 次月 : 前月)(year, month);
    // The move wrote its answer into year and month; QTEST compares them with the named columns of
    // the row.
    QTEST(year, "toYear");
    QTEST(month, "toMonth");
  }

  void typedValuesAreJudged_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("low");
    QTest::addColumn<int>("high");
    QTest::addColumn<int>("judgement");
    const int ok = int(入力判定::採用), out = int(入力判定::範囲外), bad = int(入力判定::非数値);
    QTest::newRow("year") << "2026" << 1000 << 4000 << ok;
    QTest::newRow("lowest year") << "1000" << 1000 << 4000 << ok;
    QTest::newRow("year 999") << "999" << 1000 << 4000 << out;
    QTest::newRow("year 4001") << "4001" << 1000 << 4000 << out;
    QTest::newRow("month 13") << "13" << 1 << 12 << out;
    QTest::newRow("month 0") << "0" << 1 << 12 << out;
    QTest::newRow("letters") << "ab" << 1 << 12 << bad;
    // An empty text counts as no number, not as out of range. The whole text has to be a number,
    // so "1a" is not read as 1.
    QTest::newRow("empty") << "" << 1 << 12 << bad;
    QTest::newRow("digits and letters") << "1a" << 1 << 12 << bad;
  }
  void typedValuesAreJudged() {
    QFETCH(QString, text);
    QFETCH(int, low);
    QFETCH(int, high);
    QFETCH(int, judgement);
    QCOMPARE(int(判定(text, low, high)), judgement);
  }

  void titleGivesEraAndWesternMonth() {
    testsupport::TempBooks books;
    年号表読込み();
    QCOMPARE(和暦表題("2026", "1"), QString("R 08年 01月"));
    QCOMPARE(西暦表題("2026", "1"), QString("2026 - 01"));
    // April 2019 is the last month of Heisei, and 2019 - 1988 = 31. For Reiwa 2026 - 2018 = 8,
    // padded to 08.
    QCOMPARE(和暦表題("2019", "4"), QString("H 31年 04月"));
  }
};

TRELMONT_TEST_GUILESS_MAIN(CalendarTest)
#include "tst_calendar.moc"
