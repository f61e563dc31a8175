#include <QtTest>

#include "platform/format.h"
#include "tests/support/test_main.h"

// A double value goes through the number overload, a QString through the
// text overload.
class TestFormat : public QObject {
  Q_OBJECT
 private slots:
  void format_data() {
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("expected");
    // The double parameter turns whole literals such as 0 into doubles, so these rows reach the
    // number overload.
    auto n = [](const char* tag, double v, const char* p, const char* e) {
      QTest::newRow(tag) << QVariant(v) << QString::fromUtf8(p) << QString::fromUtf8(e);
    };
    // Stores a QString, so even a text of digits goes through the text overload, which must find
    // the number itself.
    auto t = [](const char* tag, const char* v, const char* p, const char* e) {
      QTest::newRow(tag) << QVariant(QString::fromUtf8(v)) << QString::fromUtf8(p) << QString::fromUtf8(e);
    };
    n("#,##0 zero", 0, "#,##0", "0");
    n("#,##0 millions", 1234567, "#,##0", "1,234,567");
    n("#,##0 half up", 1234.5, "#,##0", "1,235");
    n("#,##0 half away from zero, negative", -1234.5, "#,##0", "-1,235");
    n("#,##0 2.5 is not banker's", 2.5, "#,##0", "3");
    n("#,##0 below a half", 0.49, "#,##0", "0");
    n("#,##0 negative rounding to zero has no sign", -0.4, "#,##0", "0");
    n("#,##0 below 1000", 999, "#,##0", "999");
    n("#,##0 large", 123456789012345, "#,##0", "123,456,789,012,345");
    n("#,### zero is empty", 0, "#,###", "");
    n("#,### small fraction is empty", 0.4, "#,###", "");
    // Rounding comes before grouping: 999.5 becomes 1000, and only then is the separator placed.
    n("#,### carry into a new group", 999.5, "#,###", "1,000");
    n("#,### negative", -1000, "#,###", "-1,000");
    n("#,###0 zero", 0, "#,###0", "0");
    n("#,###0", 12345, "#,###0", "12,345");
    n("#,# zero is empty", 0, "#,#", "");
    n("#,#", 1234, "#,#", "1,234");
    n("###0 no separators", 1234567, "###0", "1234567");
    n("###0 zero", 0, "###0", "0");
    n("#0.0 rate", 0.08 * 100, "#0.0", "8.0");
    n("#0.0 ten", 0.1 * 100, "#0.0", "10.0");
    n("#0.0 rounds on the decimal form", 0.05, "#0.0", "0.1");
    // The double nearest 0.15 lies just below it, so rounding the binary value would give 0.1; 0.2
    // shows that the decimal form is rounded. The same holds for 1.005 below.
    n("0.0 0.15 is a half", 0.15, "0.0", "0.2");
    n("0.0 zero", 0, "0.0", "0.0");
    n("###.00 1.005 is a half", 1.005, "###.00", "1.01");
    n("###.0 half", 0.5, "###.0", ".5");
    n("###.0 zero", 0, "###.0", ".0");
    n("###.0 negative half", -0.5, "###.0", "-.5");
    n("###.0 rounds", 12.34, "###.0", "12.3");
    n("#,##.0 zero", 0, "#,##.0", ".0");
    n("#,##0.0 millions", 1234567.89, "#,##0.0", "1,234,567.9");
    n("00", 5, "00", "05");
    n("00 more digits than places", 123, "00", "123");
    n("0000", 7, "0000", "0007");
    n("0000 five digits", 12345, "0000", "12345");
    n("0#", 5, "0#", "05");
    // Zeros are filled in first, 0005, and the separator goes in afterwards, giving 0,005.
    n("0,000 pads before grouping", 5, "0,000", "0,005");
    n("#,#0円", 1500, "#,#0円", "1,500円");
    n("#,#0円 zero", 0, "#,#0円", "0円");
    // A zero leaves the # places empty, but the literal blank after them is still written.
    n("#,# with a blank, zero", 0, "#,# ", " ");
    n("#,#0 with a blank, negative", -25, "#,#0 ", "-25 ");
    n("#.## point without decimals", 5, "#.##", "5.");
    n("#.## decimals", 5.25, "#.##", "5.25");
    t("@@@@@@ right-aligns", "8.0", "@@@@@@", "   8.0");
    t("@@@@@@ exact", "123456", "@@@@@@", "123456");
    t("@@@@@@ longer stays whole", "1234567", "@@@@@@", "1234567");
    t("@@@@@@ empty is blanks", "", "@@@@@@", "      ");
    t("@@@ kanji count as one", "仕入", "@@@", " 仕入");
    t("@ with literals after", "1,500円", "@@@@@@@@@@  ", "    1,500円  ");
    t("@ with a literal before, too long", "12345", "(@@@)", "(12345)");
    n("number with a text pattern", 12.5, "@@@@@", " 12.5");
    n("whole number with a text pattern", 8.0, "@@@", "  8");
    t("text with a number pattern", "1234", "#,###", "1,234");
    // Blanks and separators are dropped before the text is read: 1234.5 then rounds away from zero
    // to 1,235.
    t("text with separators and blanks", " 1,234.5 ", "#,##0", "1,235");
    t("text negative", "-7", "0000", "-0007");
    t("not numeric stays", "abc", "#,###", "abc");
    t("sign alone stays", "+", "#,###", "+");
    t("point alone stays", ".", "#,###", ".");
    t("empty stays empty", "", "#,##0", "");
  }
  void format() {
    QFETCH(QVariant, value);
    QFETCH(QString, pattern);
    QFETCH(QString, expected);
    const QString got = value.typeId() == QMetaType::QString ? vb::Format(value.toString(), pattern)
                                                             : vb::Format(value.toDouble(), pattern);
    QCOMPARE(got, expected);
  }

  // Whole numbers under placeholder-only patterns take a short road; the
  // same pattern with a character after it takes the general one, whose
  // text less that character must be the same.
  // The direct reading of whole numbers gives what QString::toDouble gives.
  void numberReadingAsToDouble_data() {
    QTest::addColumn<QString>("text");
    // The texts of fifteen and sixteen digits lie on both sides of a length limit; the others try
    // signs, blanks, full-width digits and forms that are no plain whole number.
    for (const char* t : {"0", "-0", "7", "007", " 1200 ", "-45", "999999999999999", "1000000000000000",
                          "-999999999999999", "12.5", "1e3", "+5", "", " ", "-", "1,000", "１２", "abc", "12a",
                          "\t42\n", "--1", "0x10", "inf", ".5"})
      QTest::newRow(t) << QString::fromUtf8(t);
  }
  void numberReadingAsToDouble() {
    QFETCH(QString, text);
    bool ok1 = false, ok2 = false;
    // Only the QString side is trimmed here, so 数値読取 must ignore surrounding blanks by itself.
    const double a = vb::数値読取(text, &ok1), b = text.trimmed().toDouble(&ok2);
    QCOMPARE(ok1, ok2);
    // Zero and negative zero compare equal, so the sign is checked separately; the row "-0"
    // depends on it.
    QCOMPARE(std::signbit(a), std::signbit(b));
    if (std::isnan(b)) QVERIFY(std::isnan(a));
    else QCOMPARE(a, b);
  }

  void wholeNumbersAsTheGeneralRoad_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("pattern");
    // Holds both zeros, the largest fifteen-digit numbers, 1e15 just beyond them, and fractions,
    // which must come out the same although they are not whole.
    const double 値[] = {0, -0.0, 1, -1, 7, 999, 1000, -1000, 123456789, -987654321, 999999999999999, -999999999999999,
                         1e15, 12.5, -0.4, 1234.9999};
    for (const char* p : {"#,##0", "#,###", "0", "#", "000", "#,#", "##0,0", "#,##,#00"})
      for (double v : 値) QTest::addRow("%s %.4f", p, v) << v << QString::fromUtf8(p);
  }
  void wholeNumbersAsTheGeneralRoad() {
    QFETCH(double, value);
    QFETCH(QString, pattern);
    // For 0 under #,### the general text is just the added character, and chopping it leaves the
    // empty text expected of the bare pattern.
    QString general = vb::Format(value, pattern + u'|');
    QVERIFY(general.endsWith(u'|'));
    general.chop(1);
    QCOMPARE(vb::Format(value, pattern), general);
  }
};

TRELMONT_TEST_GUILESS_MAIN(TestFormat)
#include "tst_format.moc"
