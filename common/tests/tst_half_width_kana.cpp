/*
 * Checks the conversion of kana to half-width and the test for text made of kana alone, both as
 * plain functions of their input, with no book or screen.
 */
#include <QtTest>

#include "common/half_width_kana.h"
#include "tests/support/test_main.h"

class TestHalfWidthKana : public QObject {
  Q_OBJECT
 private slots:
  void conversion_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("half");
    QTest::newRow("hiragana, plain rows")
        << "あいうえおかきくけこさしすせそたちつてとなにぬねのはひふへほまみむめもやゆよらりるれろわをん"
        << "ｱｲｳｴｵｶｷｸｹｺｻｼｽｾｿﾀﾁﾂﾃﾄﾅﾆﾇﾈﾉﾊﾋﾌﾍﾎﾏﾐﾑﾒﾓﾔﾕﾖﾗﾘﾙﾚﾛﾜｦﾝ";
    QTest::newRow("katakana, plain rows")
        << "アイウエオカキクケコサシスセソタチツテトナニヌネノハヒフヘホマミムメモヤユヨラリルレロワヲン"
        << "ｱｲｳｴｵｶｷｸｹｺｻｼｽｾｿﾀﾁﾂﾃﾄﾅﾆﾇﾈﾉﾊﾋﾌﾍﾎﾏﾐﾑﾒﾓﾔﾕﾖﾗﾘﾙﾚﾛﾜｦﾝ";
    // Half-width kana have no voiced forms, so one character becomes two: が gives ｶ and ﾞ. The
    // result can be longer than the input, which matters where a field is limited in length.
    QTest::newRow("voiced: kana and a separate mark")
        << "がぎぐげござじずぜぞだぢづでどばびぶべぼ"
        << "ｶﾞｷﾞｸﾞｹﾞｺﾞｻﾞｼﾞｽﾞｾﾞｿﾞﾀﾞﾁﾞﾂﾞﾃﾞﾄﾞﾊﾞﾋﾞﾌﾞﾍﾞﾎﾞ";
    QTest::newRow("voiced katakana") << "ガジヅベド" << "ｶﾞｼﾞﾂﾞﾍﾞﾄﾞ";
    QTest::newRow("semi-voiced") << "ぱぴぷぺぽパピプペポ" << "ﾊﾟﾋﾟﾌﾟﾍﾟﾎﾟﾊﾟﾋﾟﾌﾟﾍﾟﾎﾟ";
    QTest::newRow("small kana") << "ぁぃぅぇぉっゃゅょァィゥェォッャュョ" << "ｧｨｩｪｫｯｬｭｮｧｨｩｪｫｯｬｭｮ";
    QTest::newRow("vu and voiced wa, wo") << "ヴゔヷヺ" << "ｳﾞｳﾞﾜﾞｦﾞ";
    QTest::newRow("no half-width form: nearest") << "ゎヮゐゑヰヱヵヶゕゖ" << "ﾜﾜｲｴｲｴｶｹｶｹ";
    QTest::newRow("prolonged mark and punctuation") << "ラーメン・カレー。「」、" << "ﾗｰﾒﾝ･ｶﾚｰ｡｢｣､";
    // Both the spacing marks and the combining ones (U+3099, U+309A) must end as the same
    // half-width mark.
    QTest::newRow("spacing and combining marks") << "か゛は゜か\u3099は\u309A" << "ｶﾞﾊﾟｶﾞﾊﾟ";
    // Converting text a second time changes nothing.
    QTest::newRow("half-width kana stays") << "ﾔﾏﾀﾞ ｶﾞ" << "ﾔﾏﾀﾞ ｶﾞ";
    QTest::newRow("everything else stays") << "山田 Taro　１２３ゝゞヽヾé" << "山田 Taro　１２３ゝゞヽヾé";
    QTest::newRow("mixed") << "田中 たろう" << "田中 ﾀﾛｳ";
    QTest::newRow("empty") << "" << "";
  }
  void conversion() {
    QFETCH(QString, text);
    QFETCH(QString, half);
    QCOMPARE(FUN半角カナ変換(text), half);
  }

  // Blanks and the prolonged mark are allowed beside kana, but at least one kana is needed: blanks
  // alone and empty text give false.
  void kanaOnly_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("kana");
    QTest::newRow("hiragana") << "やまだ" << true;
    QTest::newRow("katakana") << "ヤマダ" << true;
    QTest::newRow("half-width") << "ﾔﾏﾀﾞ" << true;
    QTest::newRow("prolonged mark") << "らーめん" << true;
    QTest::newRow("with blanks") << "やまだ　たろう " << true;
    // A letter left over from unfinished romaji input makes the whole text fail.
    QTest::newRow("romaji still typed") << "やまd" << false;
    QTest::newRow("kanji") << "山田" << false;
    QTest::newRow("kanji and kana") << "山だ" << false;
    QTest::newRow("letters") << "abc" << false;
    QTest::newRow("full-width digit") << "１" << false;
    QTest::newRow("blanks only") << " 　" << false;
    QTest::newRow("empty") << "" << false;
  }
  void kanaOnly() {
    QFETCH(QString, text);
    QFETCH(bool, kana);
    QCOMPARE(FUN仮名のみ(text), kana);
  }
};

TRELMONT_TEST_GUILESS_MAIN(TestHalfWidthKana)
#include "tst_half_width_kana.moc"
