/*
 * Checks the helpers that cut, strip, convert and test text typed by the user. They work on their
 * arguments alone, so no books or settings are opened. Some return a new text and others also
 * change the variable passed in, which the tests show by comparing that variable after the call.
 * Half-width and full-width forms are told apart throughout, and each helper has its own rule for
 * them.
 */
#include <QtTest>

#include "common/text_helpers.h"
#include "tests/support/test_main.h"

class TestTextHelpers : public QObject {
  Q_OBJECT
 private slots:
  void widthCutKeepsPairs_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("width");
    QTest::addColumn<QString>("cut");
    const QString emoji = QString::fromUtf8("\xF0\x9F\x98\x80");  // two UTF-16 units
    QTest::newRow("short text whole") << "abc" << 5 << "abc";
    QTest::newRow("plain cut") << "abcdef" << 4 << "abcd";
    // The emoji takes units 3 and 4, so a cut at 3 would leave half a pair, which is no valid
    // character. The whole pair is dropped and the result is shorter than the width.
    QTest::newRow("pair across the cut goes") << "ab" + emoji + "c" << 3 << "ab";
    QTest::newRow("pair within the width stays") << "ab" + emoji + "c" << 4 << "ab" + emoji;
    QTest::newRow("kanji counts one") << "山田太郎" << 2 << "山田";
    QTest::newRow("zero width") << "abc" << 0 << "";
  }
  void widthCutKeepsPairs() {
    QFETCH(QString, text);
    QFETCH(int, width);
    QFETCH(QString, cut);
    QCOMPARE(幅で切る(text, width), cut);
  }

  void likeTextMatchesLiterally_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("pattern");
    QTest::newRow("plain") << "ﾔﾏ" << "ﾔﾏ%";
    // A typed percent sign gets a backslash so that it matches itself; the last percent sign is
    // the wildcard added for the prefix search. The query using the pattern must name the
    // backslash as its escape character where the database has no default one.
    QTest::newRow("percent") << "50%" << "50\\%%";
    QTest::newRow("underscore") << "a_b" << "a\\_b%";
    QTest::newRow("escape character") << "a\\b" << "a\\\\b%";
    // A percent sign in first place is kept as a wildcard, which turns the prefix search into a
    // search anywhere in the text. The underscore after it is still escaped.
    QTest::newRow("contains mark stays") << "%田_" << "%田\\_%";
  }
  void likeTextMatchesLiterally() {
    QFETCH(QString, typed);
    QFETCH(QString, pattern);
    QCOMPARE(LIKE前方一致(typed), pattern);
  }

  void commaRemoval_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("removed");
    QTest::newRow("every comma") << "1,2,3" << "123";
    QTest::newRow("none") << "1234" << "1234";
    QTest::newRow("full-width comma stays") << "1，234" << "1，234";
    QTest::newRow("blanks kept") << " 1,000 " << " 1000 ";
  }
  void commaRemoval() {
    QFETCH(QString, text);
    QFETCH(QString, removed);
    QCOMPARE(FUNコンマ除去(text), removed);
  }

  void commaNumber_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("number");
    QTest::addColumn<QString>("left");
    QTest::newRow("separators, half-width blanks") << " 1,234,567 " << 1234567.0 << "1234567";
    QTest::newRow("full-width blanks") << "　1,000　" << 1000.0 << "1000";
    QTest::newRow("negative") << "-1,500" << -1500.0 << "-1500";
    // Reading stops at the first character that does not belong to the number, so a unit may
    // follow. The text loses its comma but keeps the unit.
    QTest::newRow("unit after the number") << "12,345円" << 12345.0 << "12345円";
    QTest::newRow("fraction") << "1.5" << 1.5 << "1.5";
    // A blank inside is skipped for the number but stays in the text, whereas blanks at either end
    // are removed from both.
    QTest::newRow("blank between digits") << "1 000" << 1000.0 << "1 000";
    QTest::newRow("letters") << "abc" << 0.0 << "abc";
    QTest::newRow("empty") << "" << 0.0 << "";
    QTest::newRow("full-width digits are no number") << "１２３" << 0.0 << "１２３";
  }
  void commaNumber() {
    QFETCH(QString, text);
    QFETCH(double, number);
    QFETCH(QString, left);
    QCOMPARE(FUNコンマ除去数値(text), number);
    // Must follow the call above, which rewrites text in place.
    QCOMPARE(text, left);
  }

  void blankRemoval_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("removed");
    QTest::newRow("name and honorific") << "山田　太郎 様" << "山田太郎様";
    QTest::newRow("blanks only") << " 　 " << "";
    QTest::newRow("none") << "ﾔﾏﾀﾞ" << "ﾔﾏﾀﾞ";
  }
  void blankRemoval() {
    QFETCH(QString, text);
    QFETCH(QString, removed);
    QCOMPARE(FUN空白除去(text), removed);
    // The helper also changes its argument, so a caller that needs the original has to copy it
    // first.
    QCOMPARE(text, removed);
  }

  void hyphenRemoval_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("removed");
    QTest::newRow("telephone") << " 03-1234-5678 " << "0312345678";
    QTest::newRow("postal, full-width blanks") << "　100-0005　" << "1000005";
    // Blank or empty input gives two blanks, not an empty text. Hyphens alone do give an empty
    // text, so the test for blank input looks at what was typed and not at what is left after the
    // removal.
    QTest::newRow("one blank") << " " << "  ";
    QTest::newRow("empty") << "" << "  ";
    QTest::newRow("hyphens only") << "--" << "";
    QTest::newRow("full-width hyphen stays") << "03－1234" << "03－1234";
  }
  void hyphenRemoval() {
    QFETCH(QString, text);
    QFETCH(QString, removed);
    QCOMPARE(FUNハイフン除去(text), removed);
  }

  // What a box for numbers reads of full-width input: one character for one.
  void halfWidthForms_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("half");
    QTest::newRow("digits") << "８０００" << "8000";
    QTest::newRow("telephone, minus sign") << "０３−１２３４−５６７８" << "03-1234-5678";
    QTest::newRow("telephone, full-width hyphen") << "０３－１２３４－５６７８" << "03-1234-5678";
    // The prolonged sound mark, in either width, becomes a hyphen between digits. In the next row
    // it stands between kana and must stay, so the neighbouring characters decide.
    QTest::newRow("telephone, prolonged sound mark") << "０３ー１２３４ｰ５６７８" << "03-1234-5678";
    QTest::newRow("prolonged sound mark of a word stays") << "ラーメン" << "ラーメン";
    QTest::newRow("letters and signs") << "Ａｂ＋１，０００．５" << "Ab+1,000.5";
    QTest::newRow("full-width blank") << "１　０" << "1 0";
    QTest::newRow("half-width katakana stays") << "ﾜﾜﾜﾜﾜﾜ1" << "ﾜﾜﾜﾜﾜﾜ1";
    QTest::newRow("kana and kanji stay") << "あ型" << "あ型";
    QTest::newRow("yen sign stays") << "￥１" << "￥1";
  }
  void halfWidthForms() {
    QFETCH(QString, text);
    QFETCH(QString, half);
    QCOMPARE(FUN半角英数変換(text), half);
    // Equal length means a cursor position or a length limit counted on the typed text still holds
    // after the conversion.
    QCOMPARE(FUN半角英数変換(text).size(), text.size());
  }

  // What a barcode scanner types: 8 (EAN-8), 12 (UPC-A) or 13 (EAN-13)
  // digits, in whichever width an input method hands them on.
  void scannedNumber_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("scanned");
    QTest::newRow("13 digits") << "4901234567894" << true;
    QTest::newRow("13 full-width digits") << "４９０１２３４５６７８９４" << true;
    QTest::newRow("12 digits of UPC-A") << "０３６０００２９１４５２" << true;
    QTest::newRow("8 digits") << "４９０１２３４５" << true;
    // The blank at the end is not counted, so this is still 13 digits.
    QTest::newRow("with the trailing blank of a commit") << "4901234567894 " << true;
    QTest::newRow("6-digit customer code") << "１００００１" << false;
    QTest::newRow("14 digits") << "49012345678941" << false;
    // Several scans run together make 65 digits, and the helper does not look for a valid number
    // inside them.
    QTest::newRow("65 digits of five scans") << QString("4901234567894").repeated(5) << false;
    QTest::newRow("kana keyboard form") << "ﾜﾜﾜﾜﾜﾜ1234567" << false;
    QTest::newRow("13 with a letter") << "490123456789A" << false;
    QTest::newRow("empty") << "" << false;
  }
  void scannedNumber() {
    QFETCH(QString, text);
    // QTEST fetches the expected value from the column "scanned" itself, so no QFETCH is needed
    // for it.
    QTEST(走査した番号か(text), "scanned");
  }

  void digitsAndHyphens_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("result");
    QTest::newRow("mobile number") << "090-1234-5678" << 0;
    // Empty text passes with 0, so a field that must be filled needs a check of its own.
    QTest::newRow("empty") << "" << 0;
    QTest::newRow("parentheses") << "(03)1234-5678" << 1;
    QTest::newRow("blank") << "03 1234" << 1;
    QTest::newRow("decimal point") << "1.5" << 1;
    QTest::newRow("full-width digit") << "０３-1234" << 1;
  }
  void digitsAndHyphens() {
    QFETCH(QString, text);
    QFETCH(int, result);
    QCOMPARE(int(FUN数字ハイフン点検(text)), result);
  }

  void halfWidthKana_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("result");
    QTest::newRow("name with blank") << "ﾔﾏﾀﾞ ﾀﾛｳ" << 0;
    QTest::newRow("prolonged sound mark") << "ｺｰﾋｰ" << 0;
    // ｦ and ﾟ are the first and last characters of the accepted range. The middle dot and the full
    // stop tested below come just before ｦ and are refused with 2.
    QTest::newRow("voiced marks, range ends") << "ｦﾞﾟ" << 0;
    QTest::newRow("hiragana") << "やまだ" << 2;
    QTest::newRow("full-width katakana") << "ヤマダ" << 2;
    QTest::newRow("half-width middle dot") << "ﾔﾏﾀﾞ･ﾀﾛｳ" << 2;
    QTest::newRow("half-width ideographic full stop") << "｡" << 2;
    QTest::newRow("ascii letter") << "ﾔﾏﾀﾞA" << 2;
    QTest::newRow("full-width blank inside") << "ﾔﾏﾀﾞ　ﾀﾛｳ" << 2;
    // Blank input has its own result, 1, even with a full-width blank in it; between kana that
    // same blank gives 2. The test for blank input therefore has to come before the one for
    // characters.
    QTest::newRow("blanks only") << " 　 " << 1;
    QTest::newRow("empty") << "" << 1;
  }
  void halfWidthKana() {
    QFETCH(QString, text);
    QFETCH(int, result);
    QCOMPARE(int(FUN半角カナ点検(text)), result);
  }
};

// The class with Q_OBJECT is declared in this source file, so the moc output has to be included
// after it; without it the program would not link.
TRELMONT_TEST_GUILESS_MAIN(TestTextHelpers)
#include "tst_text_helpers.moc"
