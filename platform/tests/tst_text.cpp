/*
 * Checks the CP932 byte counts of text, its conversion both ways, and the places where a line may
 * be broken. The line tests measure width with cp932::バイト長, the function the first test checks, so
 * a wrong byte count can also show up there as a wrong break.
 */
#include <QtTest>

#include "platform/line_break.h"
#include "platform/text.h"
#include "tests/support/test_main.h"

class TestText : public QObject {
  Q_OBJECT
 private slots:
  void byteLength_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("bytes");
    QTest::newRow("ascii") << "abc" << 3;
    QTest::newRow("kanji") << "財務" << 4;
    QTest::newRow("half-width kana") << "ｱｲｳ" << 3;
    // U+301C is replaced by U+FF5E before encoding, which is why it counts two bytes and not the
    // one of "?".
    QTest::newRow("wave dash typed on Linux") << QString(QChar(0x301C)) << 2;
    QTest::newRow("minus sign typed on Linux") << QString(QChar(0x2212)) << 2;
    QTest::newRow("unmappable is one byte") << QString(QChar(0x00E9)) << 1;
    // The emoji is two UTF-16 units but a single replacement byte; the per-character list holds 1
    // and then 0.
    QTest::newRow("emoji is one byte") << QString::fromUtf8("\xF0\x9F\x98\x80") << 1;
    QTest::newRow("mixed") << "A財ｱ" << 4;
  }
  void byteLength() {
    QFETCH(QString, text);
    QFETCH(int, bytes);
    QCOMPARE(cp932::バイト長(text), bytes);
    int sum = 0;
    // The list takes shortcuts for ASCII, half-width kana and surrogate pairs while the total
    // encodes the whole text, so the sum proves that the two ways agree.
    for (int n : cp932::文字別バイト長(text)) sum += n;
    QCOMPARE(sum, bytes);
  }

  // Lines broken to a width counted in characters (a full-width one 2):
  // between words, never inside a number or a word.
  void lineBreaks_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("width");
    QTest::addColumn<QStringList>("lines");
    // Ten full-width characters take 20 and the number 5, one more than 24, so the whole number
    // moves down.
    QTest::newRow("house number kept whole") << "東京都千代田区千代田1-2-3" << 24
                                          << QStringList{"東京都千代田区千代田", "1-2-3"};
    QTest::newRow("full-width house number") << "千代田区神田１－２－３" << 16
                                           << QStringList{"千代田区神田", "１－２－３"};
    QTest::newRow("at the blank, not inside します")
        << "バックアップ先 [ /home/shop/backup/ ] へ ﾊﾞｯｸｱｯﾌﾟ(ｺﾋﾟｰ)します" << 46
        << QStringList{"バックアップ先 [ /home/shop/backup/ ] へ ", "ﾊﾞｯｸｱｯﾌﾟ(ｺﾋﾟｰ)します"};
    // 設定を保存 fills the 10 exactly, but します would be torn from its kanji, so the break moves back to
    // after を.
    QTest::newRow("kana stay with their kanji") << "設定を保存します" << 10 << QStringList{"設定を", "保存します"};
    QTest::newRow("no line begins with a closing mark") << "データ。次へ" << 8 << QStringList{"データ。", "次へ"};
    // The whole text takes 15; the number with its 円 takes 11 and fits on a line of its own.
    QTest::newRow("separators inside a number") << "合計1,234,567円" << 12 << QStringList{"合計", "1,234,567円"};
    QTest::newRow("a file's name") << "フォルダーの 財務.MDB" << 14 << QStringList{"フォルダーの ", "財務.MDB"};
    QTest::newRow("a path's dot, its slash") << "abc.def/ghi.jkl" << 10 << QStringList{"abc.def/", "ghi.jkl"};
    // A path wider than the line breaks after its slashes: each folder whole.
    QTest::newRow("a path at its slashes")
        << "復元元 /media/shop/USB-DISK/trelmont_backup/2026/財務.MDB" << 30
        << QStringList{"復元元 ", "/media/shop/USB-DISK/", "trelmont_backup/2026/財務.MDB"};
    QTest::newRow("a date's slashes are not a path's") << "期日2026/04/15" << 12
                                                       << QStringList{"期日", "2026/04/15"};
    // No line of 4 can hold the ten digits, so the rule against cutting numbers gives way and each
    // line is filled.
    QTest::newRow("a number too long is cut") << "1234567890" << 4 << QStringList{"1234", "5678", "90"};
    QTest::newRow("own line ends kept") << "一行目\n二行目" << 20 << QStringList{"一行目", "二行目"};
    QTest::newRow("fits") << "保存します" << 10 << QStringList{"保存します"};
  }
  void lineBreaks() {
    QFETCH(QString, text);
    QFETCH(int, width);
    QFETCH(QStringList, lines);
    text.replace("\\n", "\n");
    const auto 幅 = [](QStringView s) { return double(cp932::バイト長(s.toString())); };
    QCOMPARE(line_break::行分け(text, width, 幅), lines);
  }

  // A cut made at a fixed place moves back to where a line may break.
  void cutsMoveBack() {
    const QString 住所 = QStringLiteral("千代田区千代田1-2-3");
    // Positions count characters, not bytes: 9 falls inside 1-2-3 and goes back to 7, where the
    // number starts. In 12345 there is no earlier place to break, so the cut stays at 3.
    QCOMPARE(line_break::切れ目(住所, 9), 7);
    QCOMPARE(line_break::切れ目(住所, 7), 7);
    QCOMPARE(line_break::切れ目(QStringLiteral("12345"), 3), 3);
  }

  void roundTrip() {
    const QString s = QStringLiteral("東京都千代田区ｶﾅ123");
    QCOMPARE(cp932::復号(cp932::符号化(s)), s);
    // The wave dash is tested one way only, since decoding these bytes gives U+FF5E and not the
    // character typed.
    QCOMPARE(cp932::符号化(QString(QChar(0x301C))), QByteArray("\x81\x60"));
  }
};

TRELMONT_TEST_GUILESS_MAIN(TestText)
#include "tst_text.moc"
