/*
 * Checks the consumption tax calculations under the three rounding settings, and the lookup of the
 * rate in force on a date. The functions read the rounding setting, the rate table and 処理日付 for
 * themselves, so each test opens temporary books and writes what it needs before the first call.
 * The amount functions take the rate in percent, 8, while the table and the lookups use fractions,
 * 0.08.
 */
#include <QtTest>
#include <stdexcept>

#include "common/globals.h"
#include "common/settings.h"
#include "common/tax.h"
#include "tests/support/fixture.h"
#include "tests/support/test_main.h"

namespace {

void 端数設定(const QString& v) { 設定値書込み("消費税端数処理", v); }

// The rates the tests need, in place of the book's own; classes 1 and 2 are
// the book's, 3 and 4 added.
void 税率表(const QList<QVariantList>& rows) {
  db::exec(共通接続, "INSERT INTO 課税区分TBL (区分ID, 区分名) VALUES (3, '軽減'), (4, '区分4')");
  db::exec(共通接続, "DELETE FROM 消費税率TBL");
  for (const auto& r : rows)
    db::exec(共通接続, "INSERT INTO 消費税率TBL (税率ID, 税率, 施行年月日, 区分ID) VALUES (?, ?, ?, ?)", r);
}

// The order matters: roundings() pairs these by index with the columns down, nearest and up.
const QStringList 三方式 = {"切捨て", "四捨五入", "切上げ"};

}  // namespace

class TestTax : public QObject {
  Q_OBJECT
 private slots:
  void roundings_data() {
    QTest::addColumn<bool>("exclusive");
    QTest::addColumn<double>("amount");
    QTest::addColumn<double>("rate");
    QTest::addColumn<double>("down");
    QTest::addColumn<double>("nearest");
    QTest::addColumn<double>("up");
    auto tax = [](const char* tag, double a, double r, double d, double n, double u) {
      QTest::newRow(tag) << false << a << r << d << n << u;
    };
    auto excl = [](const char* tag, double a, double r, double d, double n, double u) {
      QTest::newRow(tag) << true << a << r << d << n << u;
    };
    tax("tax 1000", 1000, 8, 80, 80, 80);
    tax("tax 1234", 1234, 8, 98, 99, 99);
    // Down and up mean towards minus and plus infinity, not towards and away from zero: -98.72
    // gives -99 down and -98 up.
    tax("tax -1234", -1234, 8, -99, -99, -98);
    tax("tax 99", 99, 8, 7, 8, 8);
    // Exactly 2.5, and the nearest rounding takes the even yen, 2. The next row's 3.5 goes to 4,
    // so both rows are needed to tell this from rounding halves up.
    tax("tax 25 at 10", 25, 10, 2, 2, 3);
    tax("tax 35 at 10", 35, 10, 3, 4, 4);
    tax("tax -25 at 10", -25, 10, -3, -2, -2);
    tax("tax 100 at 7", 100, 7, 7, 7, 7);
    // In double 0.07 * 100 is slightly more than 7. Rounding the raw product up would give 8, so
    // such noise has to be removed before the rounding.
    tax("tax 100 at 0.07 x 100", 100, 0.07 * 100, 7, 7, 7);
    tax("tax 0.03", 0.375, 8, 0, 0, 1);
    tax("tax of a fractional amount, exact half", 31.25, 8, 2, 2, 3);
    // amounts that callers compute in double and stand for whole decimals
    tax("tax 1.1 x 100 at 10", 1.1 * 100, 10, 11, 11, 11);
    tax("tax 16.15 x 1000", 16.15 * 1000, 8, 1292, 1292, 1292);
    tax("tax 2.45 x 100 at 10, half", 2.45 * 100, 10, 24, 24, 25);
    // a fraction below the single-precision step is still a fraction
    tax("tax 123456789", 123456789, 8, 9876543, 9876543, 9876544);
    tax("tax 0", 0, 8, 0, 0, 0);
    // The setting rounds the tax contained in the amount, and the exclusive part is what remains.
    // 1000 / 1.08 leaves a tax of 74.07: down takes off 74 and gives 926, up takes off 75 and
    // gives 925. A larger tax therefore means a smaller result.
    excl("exclusive 1000", 1000, 8, 926, 926, 925);
    excl("exclusive 1080", 1080, 8, 1000, 1000, 1000);
    excl("exclusive 1234", 1234, 8, 1143, 1143, 1142);
    // The contained tax is -91.41. Down makes it -92 and leaves -1142, up makes it -91 and leaves
    // -1143.
    excl("exclusive -1234", -1234, 8, -1142, -1143, -1143);
    excl("exclusive 999 at 10", 999, 10, 909, 908, 908);
    excl("exclusive 1001 at 10", 1001, 10, 910, 910, 910);
    excl("exclusive 1.1 x 1000 at 10", 1.1 * 1000, 10, 1000, 1000, 1000);
    // 14 / 1.08 = 12.96: tax rounded up is 2, so the exclusive part is 12
    // (the quotient is not rounded to one decimal first, which would give 13
    // and a tax of 1 rounded down)
    excl("exclusive 14, quotient near the next yen", 14, 8, 13, 13, 12);
    // 1094 / 1.08 = 1012.96: the same under 切上げ, 1012 and a tax of 82
    excl("exclusive 1094, quotient near the next yen", 1094, 8, 1013, 1013, 1012);
    excl("exclusive 108 at 0.08 x 100", 108, 0.08 * 100, 100, 100, 100);
    excl("exclusive 1075 at 7.5", 1075, 7.5, 1000, 1000, 1000);
  }
  void roundings() {
    QFETCH(bool, exclusive);
    QFETCH(double, amount);
    QFETCH(double, rate);
    QFETCH(double, down);
    QFETCH(double, nearest);
    QFETCH(double, up);
    testsupport::TempBooks books;
    const double expected[] = {down, nearest, up};
    for (int i = 0; i < 3; ++i) {
      端数設定(三方式[i]);
      const double got = exclusive ? FUN税抜額(amount, rate) : FUN消費税額(amount, rate);
      if (got != expected[i])
        QFAIL(qPrintable(QStringLiteral("%1: %2, expected %3").arg(三方式[i]).arg(got, 0, 'f', 6).arg(expected[i])));
    }
  }

  void unknownRoundingGivesZero_data() {
    QTest::addColumn<QString>("setting");
    QTest::newRow("blank") << " ";
    QTest::newRow("other wording") << "切り捨て";
    // The setting has to match one of the three wordings exactly, down to a trailing blank.
    // Otherwise both functions return 0, and FUN税抜額 does not fall back to the unrounded amount.
    QTest::newRow("trailing blank") << "四捨五入 ";
  }
  void unknownRoundingGivesZero() {
    QFETCH(QString, setting);
    testsupport::TempBooks books;
    端数設定(setting);
    QCOMPARE(FUN消費税額(1234.0, 8), 0.0);
    QCOMPARE(FUN税抜額(1234, 8), 0.0);
  }

  void amountsAndRatesGivenAsText() {
    testsupport::TempBooks books;
    端数設定("四捨五入");
    QCOMPARE(FUN消費税額(1234.0, "8%"), 99.0);
    QCOMPARE(FUN消費税額(1234.0, QString("8")), 99.0);
    QCOMPARE(FUN消費税額(QString("1,234"), 8), 99.0);
    QCOMPARE(FUN消費税額(QString(""), 8), 0.0);
    QCOMPARE(FUN消費税額(QVariant(), 8), 0.0);
    QCOMPARE(FUN消費税額(1234.0, QString()), 0.0);
    // Empty or null input counts as 0, but text that is no number throws here. FUN税込額 below treats
    // the same text differently: it returns 0 and overwrites the caller's variable with 0, while a
    // readable text stays as it was.
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, FUN消費税額(QString("abc"), 8));

    QString text = "1000";
    QCOMPARE(FUN税込額(text, 8), 1080.0);
    QCOMPARE(text, QString("1000"));
    text = "abc";
    QCOMPARE(FUN税込額(text, 8), 0.0);
    QCOMPARE(text, QString("0"));
    QVariant v = QString("金額");
    QCOMPARE(FUN税込額(v, 8), 0.0);
    QCOMPARE(v, QVariant(0));
    v = QString("1234");
    QCOMPARE(FUN税込額(v, "8"), 1333.0);
    QCOMPARE(FUN税込額(1234.0, 8), 1333.0);
  }

  void exclusivePartAtMinusHundredPercentFails() {
    testsupport::TempBooks books;
    端数設定("四捨五入");
    // At -100 percent the divisor 1 + rate / 100 is 0.
    QVERIFY_THROWS_EXCEPTION(std::domain_error, FUN税抜額(1000, -100));
  }

  void rateInForce_data() {
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<double>("rate");
    QTest::newRow("day the new rate starts") << "2019/10/01" << "課税一般" << 0.10;
    QTest::newRow("day before") << "2019/09/30" << "課税一般" << 0.08;
    // As text "2019/9/30" sorts after "2019/10/01" and would get the new rate, so the comparison
    // has to be between dates.
    QTest::newRow("day before, short form") << "2019/9/30" << "課税一般" << 0.08;
    QTest::newRow("empty date: working date") << "" << "課税一般" << 0.05;
    QTest::newRow("no date: working date") << "2019/02/30" << "課税一般" << 0.05;
    QTest::newRow("unknown class: class 1") << "2020/01/01" << "無い区分" << 0.10;
    QTest::newRow("before the first rate") << "1997/03/31" << "課税一般" << 0.0;
    QTest::newRow("class without rate rows") << "2020/01/01" << "区分4" << 0.0;
    // 8 % stands again from 2020: before that its older row is ignored and
    // the class falls back on its other rates
    QTest::newRow("a repeated rate counts from its latest date") << "2005/01/01" << "軽減" << 0.03;
    QTest::newRow("middle period") << "2015/06/01" << "軽減" << 0.10;
    QTest::newRow("rate back again") << "2021/01/01" << "軽減" << 0.08;
    // In the table below row 9 is inserted before row 8, so taking the last one inserted would
    // give 0.11.
    QTest::newRow("two rates of one day: the greater 税率ID") << "2030/01/01" << "課税一般" << 0.12;
  }
  void rateInForce() {
    QFETCH(QString, date);
    QFETCH(QString, kind);
    QFETCH(double, rate);
    testsupport::TempBooks books;
    税率表({{1, 0.0, "1990/04/01", 2},
            {2, 0.05, "1997/04/01", 1},
            {3, 0.08, "2014/04/01", 1},
            {4, 0.10, "2019/10/01", 1},
            {5, 0.08, "2000/01/01", 3},
            {6, 0.10, "2010/01/01", 3},
            {7, 0.08, "2020/01/01", 3},
            {10, 0.03, "1995/01/01", 3},
            {9, 0.12, "2030/01/01", 1},
            {8, 0.11, "2030/01/01", 1}});
    // The rows with an empty or impossible date fall back on this day, when class 1 stands at
    // 0.05.
    処理日付 = "2000/06/01";
    QCOMPARE(FUN適用税率(date, kind), rate);
  }

  void rateOfRow() {
    testsupport::TempBooks books;
    税率表({{3, 0.08, "2014/04/01", 1}, {4, 0.10, "2019/10/01", 1}});
    QCOMPARE(FUN税率取得(3), 0.08);
    // The row number may also come as text. A number without a row throws, unlike FUN適用税率, which
    // gives 0 when no rate applies.
    QCOMPARE(FUN税率取得(QString("4")), 0.10);
    try {
      FUN税率取得(5);
      QFAIL("no error for a missing rate row");
    } catch (const db::DbError& e) {
      QCOMPARE(e.kind(), db::ErrorKind::NoCurrentRow);
    }
  }
};

TRELMONT_TEST_GUILESS_MAIN(TestTax)
#include "tst_tax.moc"
