/*
 * Checks the picture loader on files written into a temporary folder, where loading and the
 * usability check must give the same verdict, and on a metafile passed in directly, whose drawn
 * colour is read back from the image.
 */
#include <QtTest>

#include <QTemporaryDir>

#include "platform/picture.h"
#include "tests/support/sample_pictures.h"
#include "tests/support/test_main.h"

class TestPicture : public QObject {
  Q_OBJECT
 private slots:
  void formatsLoad_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("loads");
    QTest::newRow("metafile, upper-case suffix") << "stock.WMF" << true;
    QTest::newRow("jpeg") << "photo.jpg" << true;
    QTest::newRow("bitmap") << "logo.bmp" << true;
    QTest::newRow("text file named .bmp") << "note.bmp" << false;
    QTest::newRow("empty file") << "empty.wmf" << false;
    QTest::newRow("missing") << "none.jpg" << false;
  }
  void formatsLoad() {
    QFETCH(QString, name);
    QFETCH(bool, loads);
    QTemporaryDir d;
    const QString p = d.filePath(name);
    // "none.jpg" matches no branch, so nothing is written and its path stays missing.
    if (name == "stock.WMF") QVERIFY(testsupport::書出し(p, testsupport::試験メタファイル(qRgb(255, 0, 0))));
    else if (name == "photo.jpg") QVERIFY(testsupport::試験画像(p, "JPG"));
    else if (name == "logo.bmp") QVERIFY(testsupport::試験画像(p, "BMP"));
    else if (name == "note.bmp") QVERIFY(testsupport::書出し(p, "これは画像ではありません\n"));
    else if (name == "empty.wmf") QVERIFY(testsupport::書出し(p, {}));
    const QImage img = picture::読込み(p);
    // A file that cannot be loaded is expected to give a null image, not an exception.
    QCOMPARE(!img.isNull(), loads);
    QCOMPARE(picture::利用可能(p), loads);
  }

  void metafileIsPlayedOntoItsColour() {
    const QImage img = picture::読込み(testsupport::試験メタファイル(qRgb(0, 160, 0)));
    QVERIFY(!img.isNull());
    QVERIFY(img.width() > 10 && img.height() > 10);
    // Both sides exceed 10, so the middle pixel lies at least 5 in from the left and top (11 / 2 =
    // 5).
    const QColor c = img.pixelColor(img.width() / 2, img.height() / 2);
    QCOMPARE(c.green(), 160);
    QCOMPARE(c.red(), 0);
  }
};

TRELMONT_TEST_MAIN(TestPicture)
#include "tst_picture.moc"
