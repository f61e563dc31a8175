// Small files read only when they are regular files and within their bound;
// what else lies there is said naming the file, and nothing hangs.
#include <QtTest>

#include <QTemporaryDir>

#include "platform/file_read.h"
#include "platform/picture.h"
#include "platform/paths.h"
#include "platform/records.h"
#include "platform/serial.h"
#include "tests/support/bad_files.h"
#include "tests/support/sample_pictures.h"
#include "tests/support/test_main.h"

using namespace testsupport;
// The macro specialises a template at global scope, so it stands outside the namespaces; it lets
// the enum travel through QTest::addColumn and QFETCH.
Q_DECLARE_METATYPE(testsupport::悪いファイル)
Q_DECLARE_METATYPE(file_read::原因)

namespace {

// Three tests share these rows, so a row added here must hold for small files, pictures and the
// port list alike. A FIFO and a link to a device give the same cause; the picture and port tests
// leave the words column unread.
void 種類の表() {
  QTest::addColumn<悪いファイル>("kind");
  QTest::addColumn<file_read::原因>("cause");
  QTest::addColumn<QString>("words");  // the cause in the box
  QTest::newRow("a folder") << 悪いファイル::フォルダ << file_read::原因::フォルダ << "フォルダーが 置かれています";
  QTest::newRow("a FIFO") << 悪いファイル::FIFO << file_read::原因::特殊ファイル << "普通の ファイルでない物";
  QTest::newRow("a link to /dev/zero") << 悪いファイル::零装置 << file_read::原因::特殊ファイル << "普通の ファイルでない物";
  QTest::newRow("over its bound") << 悪いファイル::大き過ぎ << file_read::原因::大き過ぎ << "大き過ぎます";
  QTest::newRow("unreadable") << 悪いファイル::読めない << file_read::原因::権限無し << "読込みが 許されていません";
}

}  // namespace

class TestFileRead : public QObject {
  Q_OBJECT
 private slots:
  void regularFileWithinItsBound() {
    QTemporaryDir d;
    const QString p = d.filePath("x.dat");
    QFile f(p);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("0123456789");
    f.close();
    // The bound is inclusive: ten bytes pass under a bound of 10 and throw under 9.
    QCOMPARE(file_read::読む(p, 10), QByteArray("0123456789"));
    // A missing file is an empty optional here, while 読む throws 読めない for the same path.
    QCOMPARE(file_read::有れば読む(d.filePath("none.dat"), 10), std::nullopt);
    QVERIFY_THROWS_EXCEPTION(file_read::読めない, file_read::読む(p, 9));
    QVERIFY_THROWS_EXCEPTION(file_read::読めない, file_read::読む(d.filePath("none.dat"), 10));
  }

  // A /proc file reports no size: its bound still holds while it is read.
  void fileWithoutASizeIsBoundedWhileRead() {
    QVERIFY(file_read::読む("/proc/self/status", 1 << 20).contains("Umask:"));
    try {
      file_read::読む("/proc/self/status", 16);
      QFAIL("read past its bound");
    } catch (const file_read::読めない& e) {
      QCOMPARE(e.理由, file_read::原因::大き過ぎ);
    }
  }

  void badFileIsNamed_data() { 種類の表(); }
  void badFileIsNamed() {
    QFETCH(悪いファイル, kind);
    QFETCH(file_read::原因, cause);
    QFETCH(QString, words);
    QTemporaryDir d;
    const QString p = d.filePath("各種.dat");
    // One byte more than the 4096 allowed below, so the oversized row fails by the smallest
    // margin.
    QVERIFY(悪いファイルを置く(p, kind, 4097));
    bool 詰まった = false;
    // What the lambda throws comes back as an exception_ptr, and the last argument tells whether
    // the read got stuck. Both are checked before the rethrow, since std::rethrow_exception must
    // not be given a null pointer.
    const std::exception_ptr x = 詰まらずに(p, kind, [&] { file_read::有れば読む(p, 4096); }, 詰まった);
    QVERIFY(!詰まった);
    QVERIFY(x);
    try {
      std::rethrow_exception(x);
    } catch (const file_read::読めない& e) {
      QCOMPARE(e.ファイル, p);
      QCOMPARE(e.理由, cause);
      QVERIFY2(e.文面().contains(words), qPrintable(e.文面()));
      // The message gives the bare file name and its folder as two parts with a carriage return
      // between them, not as one path.
      QVERIFY2(e.文面().contains("ファイル [ 各種.dat ]\rフォルダー [ " + d.path() + " ]"), qPrintable(e.文面()));
    }
  }

  // A picture is read whole into memory: never from what is no picture file.
  void pictureFromABadFileIsNamed_data() { 種類の表(); }
  void pictureFromABadFileIsNamed() {
    QFETCH(悪いファイル, kind);
    QFETCH(file_read::原因, cause);
    QTemporaryDir d;
    const QString p = d.filePath("ロゴ.bmp");
    QVERIFY(悪いファイルを置く(p, kind, picture::最大バイト数 + 1));
    bool 詰まった = false;
    const std::exception_ptr x = 詰まらずに(p, kind, [&] { picture::読込み(p); }, 詰まった);
    QVERIFY(!詰まった);
    QVERIFY(x);
    try {
      std::rethrow_exception(x);
    } catch (const file_read::読めない& e) {
      QCOMPARE(e.ファイル, p);
      QCOMPARE(e.理由, cause);
    }
    // The same bad file makes 読込み throw but 利用可能 simply answer false.
    QVERIFY(!picture::利用可能(p));
  }

  // serial_ports.txt in the program folder names the ports.
  void portListFromABadFileIsNamed_data() { 種類の表(); }
  void portListFromABadFileIsNamed() {
    QFETCH(悪いファイル, kind);
    QFETCH(file_read::原因, cause);
    QTemporaryDir d;
    // The variable must be set before the program folder is asked for in the next line, so that
    // the bad list lands in the temporary folder.
    qputenv("TRELMONT_HOME", QFile::encodeName(d.path()));
    const QString p = paths::プログラムフォルダ() + serial::対応ファイル名;
    QVERIFY(悪いファイルを置く(p, kind, 1 << 20));
    bool 詰まった = false;
    const std::exception_ptr x = 詰まらずに(p, kind, [&] { serial::デバイスパス(1); }, 詰まった);
    // Removed before the outcome is checked, because a failing QVERIFY returns at once and would
    // leave the variable set for later rows.
    qunsetenv("TRELMONT_HOME");
    QVERIFY(!詰まった);
    QVERIFY(x);
    try {
      std::rethrow_exception(x);
    } catch (const file_read::読めない& e) {
      // Both paths are cleaned, so a doubled slash or a dot part does not count as a difference.
      QCOMPARE(QDir::cleanPath(e.ファイル), QDir::cleanPath(p));
      QCOMPARE(e.理由, cause);
    }
  }

  // The record files (DBPS.dat, 各プリンター.dat ...) are read by record.
  void recordFileThatIsNoFileIsNamed_data() {
    // A table of its own: FileError is checked by its cause text, so there is no 原因 column, and no
    // row tests a bound.
    QTest::addColumn<悪いファイル>("kind");
    QTest::addColumn<QString>("words");
    QTest::newRow("a folder") << 悪いファイル::フォルダ << "フォルダーが 置かれています";
    QTest::newRow("a FIFO") << 悪いファイル::FIFO << "普通の ファイルでない物";
    QTest::newRow("a link to /dev/zero") << 悪いファイル::零装置 << "普通の ファイルでない物";
  }
  void recordFileThatIsNoFileIsNamed() {
    QFETCH(悪いファイル, kind);
    QFETCH(QString, words);
    QTemporaryDir d;
    const QString p = d.filePath("各プリンター.dat");
    QVERIFY(悪いファイルを置く(p, kind));
    // Reading and writing are both tried on the same object; the second pass also relies on the
    // first having left it in place.
    for (const bool 書く : {false, true}) {
      bool 詰まった = false;
      const std::exception_ptr x = 詰まらずに(p, kind, [&] {
        // Opened inside the lambda, so an error is caught whether the constructor or the record
        // access throws it.
        records::RecordFile f(p, 100);
        if (書く) f.書込み(1, "abc");
        else f.読込み(1);
      }, 詰まった);
      QVERIFY(!詰まった);
      QVERIFY(x);
      try {
        std::rethrow_exception(x);
      } catch (const records::FileError& e) {
        QCOMPARE(e.file(), p);
        QVERIFY2(e.cause().contains(words), qPrintable(e.cause()));
      }
    }
    QFileInfo fi(p);
    // QFileInfo follows links, so for the FIFO and the link to the device this shows that no
    // regular file has taken their place.
    QVERIFY(kind == 悪いファイル::フォルダ ? fi.isDir() : !fi.isFile());  // left as it was
  }
};

TRELMONT_TEST_MAIN(TestFileRead)
#include "tst_file_read.moc"
