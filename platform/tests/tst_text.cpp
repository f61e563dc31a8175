#include <QtTest>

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
    QTest::newRow("wave dash typed on Linux") << QString(QChar(0x301C)) << 2;
    QTest::newRow("minus sign typed on Linux") << QString(QChar(0x2212)) << 2;
    QTest::newRow("unmappable is one byte") << QString(QChar(0x00E9)) << 1;
    QTest::newRow("emoji is one byte") << QString::fromUtf8("\xF0\x9F\x98\x80") << 1;
    QTest::newRow("mixed") << "A財ｱ" << 4;
  }
  void byteLength() {
    QFETCH(QString, text);
    QFETCH(int, bytes);
    QCOMPARE(cp932::バイト長(text), bytes);
    int sum = 0;
    for (int n : cp932::文字別バイト長(text)) sum += n;
    QCOMPARE(sum, bytes);
  }

  void roundTrip() {
    const QString s = QStringLiteral("東京都千代田区ｶﾅ123");
    QCOMPARE(cp932::復号(cp932::符号化(s)), s);
    QCOMPARE(cp932::符号化(QString(QChar(0x301C))), QByteArray("\x81\x60"));
  }
};

TRELMONT_TEST_GUILESS_MAIN(TestText)
#include "tst_text.moc"
