/*
 * Checks an era calendar in both directions, from text to date and from date to text. Most slots
 * are data-driven: a row added to a _data slot is a new case, with a null date or the word "none"
 * standing for a refusal. Most checks go through the current calendar from 現在(); the last test
 * swaps in a shortened one with a scoped guard and checks that the full one is back afterwards.
 */
#include <QtTest>

#include "platform/era_calendar.h"
#include "tests/support/test_main.h"

using era_calendar::暦;

class TestEraCalendar : public QObject {
  Q_OBJECT
 private slots:
  void reads_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QDate>("date");  // null: refused
    QTest::newRow("western slashes") << "2010/12/10" << QDate(2010, 12, 10);
    QTest::newRow("western blanks") << " 2010  12 10 " << QDate(2010, 12, 10);
    QTest::newRow("western kanji") << "2010年12月10日" << QDate(2010, 12, 10);
    QTest::newRow("year and month") << "2009/05" << QDate(2009, 5, 1);
    QTest::newRow("letter") << "H22/12/10" << QDate(2010, 12, 10);
    QTest::newRow("letter blank") << "H 22 12 10" << QDate(2010, 12, 10);
    QTest::newRow("abbreviation") << "平22/12/10" << QDate(2010, 12, 10);
    QTest::newRow("name kanji") << "平成22年12月10日" << QDate(2010, 12, 10);
    QTest::newRow("era check form") << "M 1/01/01" << QDate(1868, 1, 1);
    QTest::newRow("first year of 大正 counts from 1912") << "T 1/01/01" << QDate(1912, 1, 1);
    // The western year comes from counting alone, 1989 + 32 - 1 = 2020; neither the first nor the
    // last day of an era limits what is read.
    QTest::newRow("平成 past its end") << "H32/01/01" << QDate(2020, 1, 1);
    QTest::newRow("令和") << "R02/02/29" << QDate(2020, 2, 29);
    QTest::newRow("leap day 2012") << "2012/02/29" << QDate(2012, 2, 29);
    QTest::newRow("no leap day 2011") << "2011/02/29" << QDate();
    QTest::newRow("month 13") << "2010/13/01" << QDate();
    QTest::newRow("day 0") << "2010/12/00" << QDate();
    QTest::newRow("year alone") << "2010" << QDate();
    QTest::newRow("two-digit year") << "10/12/10" << QDate();
    QTest::newRow("trailing slash") << "2010/12/" << QDate();
    QTest::newRow("four parts") << "2010/12/10/1" << QDate();
    QTest::newRow("stray letters") << "2010/12/10x" << QDate();
    QTest::newRow("lower-case letter") << "h22/12/10" << QDate();
    QTest::newRow("unknown letter") << "X02/01/01" << QDate();
    QTest::newRow("era year 0") << "H0/01/01" << QDate();
    QTest::newRow("era year 100") << "H100/01/01" << QDate();
    // A number too large for an int has to be refused, not wrapped into some month.
    QTest::newRow("huge number") << "2010/99999999999999/01" << QDate();
    QTest::newRow("empty") << "" << QDate();
    // A time after the date is checked but not returned: a good one leaves the date as it is,
    // while a bad one, such as minute 60 below, refuses the whole text.
    QTest::newRow("date and time") << "2027/01/01 09:24:17" << QDate(2027, 1, 1);
    QTest::newRow("era, short time") << "R09/01/01 9:24" << QDate(2027, 1, 1);
    QTest::newRow("blank date and time") << "2027 01 01  9:24 " << QDate(2027, 1, 1);
    QTest::newRow("minute 60") << "2027/01/01 09:60" << QDate();
    QTest::newRow("four time fields") << "2027/01/01 1:2:3:4" << QDate();
    QTest::newRow("three-digit minute") << "2027/01/01 9:240" << QDate();
    QTest::newRow("time alone") << "09:24:17" << QDate();
  }
  void reads() {
    QFETCH(QString, text);
    QFETCH(QDate, date);
    const auto got = era_calendar::現在().読取(text);
    // A refusal becomes a null date, and two null dates compare equal, so one column serves both
    // outcomes.
    QCOMPARE(got.value_or(QDate()), date);
  }

  // The prefix check answers as the reader does for the prefix and a date.
  void eraPrefixAsTheReaderTakesIt_data() {
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<int>("eras");
    // With five eras R is known, with four it is not, so the same prefixes are tried on both sides
    // of that change.
    for (int eras : {5, 4})
      for (const char* p : {"H", "平", "平成", "H ", " H", "平成  ", "R", "令", "令和", "M", "X", "h", "", "  ", "年",
                            "HH", "平成X", "平X", "H年", "平成年", "S 昭"})
        QTest::addRow("%s of %d", p, eras) << QString::fromUtf8(p) << eras;
  }
  void eraPrefixAsTheReaderTakesIt() {
    QFETCH(QString, prefix);
    QFETCH(int, eras);
    const 暦 c = era_calendar::現行の暦().先頭(eras);
    // Neither answer is written down as expected; they only have to agree. "H" gives "H01/01/01",
    // which reads, while an empty prefix leaves "01/01/01", a two-digit year, which does not.
    QCOMPARE(c.年号名か(prefix), c.日付か(prefix + "01/01/01"));
  }

  void formatsAtEraBoundaries_data() {
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("text");
    // In these rows g gives the letter, gg the short name and ggg the full one; ee pads the era
    // year to two digits and e does not.
    QTest::newRow("明治 last day") << QDate(1912, 7, 29) << "gee" << "M45";
    QTest::newRow("大正 first day") << QDate(1912, 7, 30) << "gee" << "T01";
    QTest::newRow("大正 last day") << QDate(1926, 12, 24) << "ggge年" << "大正15年";
    QTest::newRow("昭和 first day") << QDate(1926, 12, 25) << "gg e" << "昭 1";
    QTest::newRow("昭和 last day") << QDate(1989, 1, 7) << "gee" << "S64";
    QTest::newRow("平成 first day") << QDate(1989, 1, 8) << "gee" << "H01";
    QTest::newRow("平成 last day") << QDate(2019, 4, 30) << "gee" << "H31";
    QTest::newRow("令和 first day") << QDate(2019, 5, 1) << "gggee年mm月dd日" << "令和01年05月01日";
    QTest::newRow("literals and short tokens") << QDate(2010, 2, 3) << "g e年m月d日 〆" << "H 22年2月3日 〆";
    QTest::newRow("western") << QDate(2010, 2, 3) << "yyyy/mm/dd" << "2010/02/03";
    QTest::newRow("capitals") << QDate(2010, 2, 3) << "YYYY/MM/DD" << "2010/02/03";
    // Digits in a format are literals: the 1/1 stays although the date is 3 February.
    QTest::newRow("two-digit year, digits copied") << QDate(2010, 2, 3) << "yy/1/1" << "10/1/1";
  }
  void formatsAtEraBoundaries() {
    QFETCH(QDate, date);
    QFETCH(QString, format);
    QFETCH(QString, text);
    QCOMPARE(era_calendar::現在().書式化(date, format).value_or("none"), text);
  }

  void noEraBeforeTheFirst() {
    // The local takes the name of the type 暦 and hides it within this function.
    const auto& 暦 = era_calendar::現在();
    QVERIFY(!暦.書式化(QDate(1867, 12, 31), "gee").has_value());
    // A western format needs no era, so the same day still formats.
    QCOMPARE(暦.書式化(QDate(1867, 12, 31), "yyyy/mm/dd").value_or("none"), QString("1867/12/31"));
  }

  void guardInstallsAndRestores() {
    {
      // The guard lives until the closing brace, so 現在() has to be called after this line and
      // inside the block to see the four eras.
      era_calendar::差替え 平成まで(era_calendar::現行の暦().先頭(4));
      const auto& 暦 = era_calendar::現在();
      QCOMPARE(int(暦.元号一覧().size()), 4);
      QVERIFY(!暦.日付か("R 1/01/01"));
      // Without 令和 the last era left runs on: 2020 - 1989 + 1 = 32.
      QCOMPARE(暦.書式化(QDate(2020, 5, 1), "gee").value_or("none"), QString("H32"));
    }
    QVERIFY(era_calendar::現在().日付か("R 1/01/01"));
    // With the full calendar back, the same day counts from 2019: 2020 - 2019 + 1 = 2.
    QCOMPARE(era_calendar::現在().書式化(QDate(2020, 5, 1), "gee").value_or("none"), QString("R02"));
  }
};

TRELMONT_TEST_GUILESS_MAIN(TestEraCalendar)
#include "tst_era_calendar.moc"
