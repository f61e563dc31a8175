/*
 * Tests fixed-length record files by setting what a RecordFile returns or writes against the raw
 * bytes a plain QFile sees at the same path. Record numbers start at 1, so with 64-byte records
 * record 2 begins at byte 64. Failures are expected as FileError, either from the constructor or
 * from the first read.
 */
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include "platform/records.h"
#include "tests/support/test_main.h"

using namespace records;

class TestRecords : public QObject {
  Q_OBJECT
 private slots:
  void missingFileCreatedAndPastEndReadsZeros() {
    QTemporaryDir dir;
    const QString path = dir.path() + "/X.dat";
    RecordFile f(path, 64);
    QVERIFY(QFile::exists(path));
    QCOMPARE(f.読込み(3), QByteArray(64, '\0'));
    QFile cut(path);
    QVERIFY(cut.open(QIODevice::WriteOnly));
    // 64 bytes fill record 1 and "bc" starts record 2, so the short tail must come back padded
    // with 62 zeros. The file changes while f exists, so the read must see the new content.
    cut.write(QByteArray(64, 'a') + "bc");
    cut.close();
    QCOMPARE(f.読込み(2), "bc" + QByteArray(62, '\0'));
  }

  // A record that cannot be read is said, not read as zeros.
  void unreadableRecordIsSaid() {
    QTemporaryDir dir;
    RecordFile f(dir.path(), 64);  // a folder where the file should be
    QVERIFY_THROWS_EXCEPTION(FileError, f.読込み(1));
  }

  // A file that cannot be made says why, naming it; a link to nowhere is
  // never followed to make a file where it points.
  void fileThatCannotBeMadeSaysWhy() {
    QTemporaryDir dir;
    const QString path = dir.path() + "/無い/X.dat";
    try {
      RecordFile f(path, 64);
      QFAIL("made in a folder that is not there");
    } catch (const FileError& e) {
      QCOMPARE(e.file(), path);
      QCOMPARE(e.cause(), QString("フォルダーが 見つからないため 書き込めません"));
    }
    const QString link = dir.path() + "/L.dat";
    QVERIFY(QFile::link(dir.path() + "/先.dat", link));
    // Unlike the missing folder above, a dangling link must not make the constructor throw; the
    // failure shows at the read.
    RecordFile f(link, 64);
    QVERIFY(!QFile::exists(dir.path() + "/先.dat"));
    QVERIFY_THROWS_EXCEPTION(FileError, f.読込み(1));
  }

  void fieldsAreLittleEndianAndBlankPadded() {
    QTemporaryDir dir;
    RecordFile f(dir.path() + "/X.dat", 16);
    QByteArray rec(16, '\0');
    文字書き(rec, 0, 6, "財A");
    整数16書き(rec, 6, -2);
    整数32書き(rec, 8, 0x01020304);
    実数32書き(rec, 12, 1.5f);
    f.書込み(2, rec);
    QFile raw(f.path());
    QVERIFY(raw.open(QIODevice::ReadOnly));
    QByteArray bytes = raw.readAll();
    QCOMPARE(bytes.size(), 32);
    // Writing record 2 into an empty file leaves record 1 as 16 zero bytes, hence 32 in all.
    QCOMPARE(bytes.left(16), QByteArray(16, '\0'));
    QCOMPARE(bytes.mid(16).toHex(), QByteArray("8d e0 41 20 20 20 fe ff 04 03 02 01 00 00 c0 3f").replace(' ', ""));
    QByteArray back = f.読込み(2);
    QCOMPARE(文字読み(back, 0, 6), QString("財A"));
    QCOMPARE(整数16読み(back, 6), int16_t(-2));
    QCOMPARE(整数32読み(back, 8), 0x01020304);
    QCOMPARE(実数32読み(back, 12), 1.5f);
  }

  void longTextIsCutAtACharacterBoundary() {
    QByteArray rec(5, '\0');
    // 財務 takes four bytes and 会 would need bytes five and six, so the fifth becomes a blank, not
    // half a character.
    文字書き(rec, 0, 5, "財務会計");
    QCOMPARE(rec, QByteArray("\x8d\xe0\x96\xb1 "));
  }
};

TRELMONT_TEST_GUILESS_MAIN(TestRecords)
#include "tst_records.moc"
