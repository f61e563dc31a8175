/*
 * Runs tables of cases through the helpers that count a text's bytes, split a text by byte width
 * and turn a quantity into text. Qt Test calls a slot once per row of the _data slot with the same
 * name, so column names and types must match the QFETCH lines. The split also changes the width in
 * the caller's variable, which the split tests check along with the two parts.
 */
#include <QtTest>

#include <stdexcept>

#include "common/byte_width.h"
#include "tests/support/test_main.h"

class TestByteWidth : public QObject {
  Q_OBJECT
 private slots:
  void byteLength_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("bytes");
    QTest::newRow("ascii") << "ABC" << 3;
    QTest::newRow("hiragana") << "あいう" << 6;
    QTest::newRow("half-width kana") << "ｱｲｳ" << 3;
    QTest::newRow("empty") << "" << 0;
    QTest::newRow("wave dash mapped first") << "1\u301C2" << 4;
    QTest::newRow("unmappable counts one") << "caf\u00E9" << 4;
    // Half-width characters take one byte and the kanji two: ﾃﾚﾋﾞ 4 (the voicing mark is a
    // character of its own), two spaces 2, 32 2, 型 2 and ¥29,800 7 make 17.
    QTest::newRow("mixed") << "ﾃﾚﾋﾞ 32型 ¥29,800" << 17;
  }
  void byteLength() {
    QFETCH(QString, text);
    QFETCH(int, bytes);
    QCOMPARE(FUNバイト長(text), bytes);
  }

  void split_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("width");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("rest");
    // The first part takes characters until it holds at least width - 1 bytes, so ASCII at width
    // 10 is cut after nine. A two-byte character that starts below that mark goes in whole, so
    // five kana reach 10 bytes.
    QTest::newRow("W bytes of ascii") << "ABCDEFGHIJ" << 10 << "ABCDEFGHI" << "J";
    QTest::newRow("W bytes of two-byte characters") << "あいうえお" << 10 << "あいうえお" << "";
    QTest::newRow("two-byte character crosses w") << "ABCDEFGHあい" << 10 << "ABCDEFGHあ" << "い";
    QTest::newRow("w bytes fit") << "ABCDEFGHI" << 10 << "ABCDEFGHI" << "";
    QTest::newRow("empty") << "" << 10 << "" << "";
    QTest::newRow("half-width kana") << "ｱｲｳｴｵｶｷｸｹｺ" << 6 << "ｱｲｳｴｵ" << "ｶｷｸｹｺ";
    QTest::newRow("surrogate pair kept whole") << "AB\U0001F600CD" << 4 << "AB\U0001F600" << "CD";
    // The mark is 0 bytes here and -1 in the next row, yet one character is still taken, so a
    // non-empty text gets shorter even at these widths.
    QTest::newRow("width 1 gives the first character") << "あい" << 1 << "あ" << "い";
    QTest::newRow("width 0 gives the first character") << "AB" << 0 << "A" << "B";
  }
  void split() {
    QFETCH(QString, text);
    QFETCH(int, width);
    QFETCH(QString, first);
    QFETCH(QString, rest);
    int16_t w = int16_t(width);
    // The old contents show that both results are overwritten, also when the answer is empty.
    QString a = "old", b = "old";
    バイト幅分割(text, w, a, b);
    QCOMPARE(a, first);
    QCOMPARE(b, rest);
    QCOMPARE(int(w), width - 1);
  }

  void splitWithTheSameWidthTwice() {
    int16_t w = 10;
    QString a, b;
    バイト幅分割("ABCDEFGHIJKL", w, a, b);
    QCOMPARE(a, QString("ABCDEFGHI"));
    // The first call left w at 9, so the same text is now cut after eight letters.
    バイト幅分割("ABCDEFGHIJKL", w, a, b);
    QCOMPARE(a, QString("ABCDEFGH"));
    QCOMPARE(b, QString("IJKL"));
    QCOMPARE(int(w), 8);
  }

  void splitWidthOverflow() {
    // INT16_MIN - 1 does not fit in int16_t; the call must throw before it changes the width or
    // either text.
    int16_t w = INT16_MIN;
    QString a = "a", b = "b";
    QVERIFY_THROWS_EXCEPTION(std::overflow_error, バイト幅分割("ABC", w, a, b));
    QCOMPARE(int(w), int(INT16_MIN));
    QCOMPARE(a + b, QString("ab"));
  }

  void quantity_data() {
    QTest::addColumn<double>("quantity");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("text2");
    // The two functions differ only at zero, and the test for zero comes before rounding: 0.0004
    // gives "0" in both.
    QTest::newRow("zero") << 0.0 << "0" << "";
    QTest::newRow("negative zero") << -0.0 << "0" << "";
    QTest::newRow("whole") << 3.0 << "3" << "3";
    QTest::newRow("half") << 2.5 << "2.5" << "2.5";
    QTest::newRow("negative half") << -2.5 << "-2.5" << "-2.5";
    QTest::newRow("three decimals") << 0.125 << "0.125" << "0.125";
    QTest::newRow("rounds up to the whole") << 2.9996 << "3" << "3";
    QTest::newRow("rounds to nothing") << 0.0004 << "0" << "0";
    QTest::newRow("negative rounds to nothing") << -0.0004 << "0" << "0";
    QTest::newRow("below one") << -0.5 << "-0.5" << "-0.5";
    QTest::newRow("negative rounds to the whole") << -1.0004 << "-1" << "-1";
    QTest::newRow("negative fraction") << -1.2345678 << "-1.235" << "-1.235";
    // 1/16 is exact in binary, so 62.5 thousandths is a true tie and goes to the even 62. 0.0125
    // is stored slightly above its decimal value and rounds up to 0.013.
    QTest::newRow("exact tie to even, down") << 0.0625 << "0.062" << "0.062";
    QTest::newRow("exact tie to even, up") << 1.1875 << "1.188" << "1.188";
    QTest::newRow("negative exact tie") << -2.0625 << "-2.062" << "-2.062";
    QTest::newRow("stored above the tie") << 0.0125 << "0.013" << "0.013";
    QTest::newRow("large") << 1234567.891 << "1234567.891" << "1234567.891";
    QTest::newRow("no separators or exponent") << 1.0e12 << "1000000000000" << "1000000000000";
    QTest::newRow("negative whole") << -3.0 << "-3" << "-3";
    QTest::newRow("last whole below 1e15") << 999999999999999.0 << "999999999999999" << "999999999999999";
    QTest::newRow("whole at 1e15") << 1.0e15 << "1000000000000000" << "1000000000000000";
    QTest::newRow("whole past 64 bits") << -1.0e20 << "-100000000000000000000" << "-100000000000000000000";
  }
  void quantity() {
    QFETCH(double, quantity);
    QFETCH(QString, text);
    QFETCH(QString, text2);
    QCOMPARE(FUN数量文字(quantity), text);
    QCOMPARE(FUN数量文字2(quantity), text2);
  }
};

TRELMONT_TEST_GUILESS_MAIN(TestByteWidth)
#include "tst_byte_width.moc"
