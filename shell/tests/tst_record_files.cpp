/*
 * Checks the small record files of the program folder byte by byte, together with the settings,
 * printer roles, password and staff choice built on them. A typical test writes through the public
 * function, compares the raw file with bytes assembled by 空白 and 零, then reads the value back
 * through the matching function. A change of field width, order or encoding therefore fails here
 * even where writing and reading still agree with each other. Each test makes its own TempBooks
 * first, since the files are looked for in its program folder.
 */
#include <QFile>
#include <QtTest>

#include "common/data_folder_file.h"
#include "common/globals.h"
#include "common/printer_file.h"
#include "common/workstation_file.h"
#include "shell/data_folder.h"
#include "shell/form_size_file.h"
#include "shell/workstation.h"
#include "tests/support/fixture.h"
#include "tests/support/test_main.h"

#include <sys/stat.h>

namespace {
// A file that cannot be opened gives the same empty array as an empty one, so a test that must
// tell them apart also checks that the file exists.
QByteArray ファイル内容(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
QByteArray 空白(int n) { return QByteArray(n, ' '); }
QByteArray 零(int n) { return QByteArray(n, '\0'); }
}  // namespace

class TestRecordFiles : public QObject {
  Q_OBJECT
 private slots:
  // The starter book and its pictures copied into a new data folder are as
  // open as the user's new files, not as the starter's 0644.
  void starterBookFollowsTheUmask_data() {
    QTest::addColumn<int>("mask");
    QTest::addColumn<int>("mode");
    // New files start from 0666 and lose the bits of the mask: 0666 without 077 is 0600, and
    // without 002 it is 0664.
    QTest::newRow("077") << 077 << 0600;
    QTest::newRow("002") << 002 << 0664;
  }
  void starterBookFollowsTheUmask() {
    QFETCH(int, mask);
    QFETCH(int, mode);
    testsupport::TempBooks books(false);
    // The book is taken away so that the import has to copy the starter book in.
    QVERIFY(QFile::remove(books.bookFile()));
    // Qt's hexadecimal flags for 0644: read and write for the owner, read for group and others.
    QVERIFY(QFile::setPermissions(books.programFolder() + "財務.MDB", QFileDevice::Permissions(0x6644)));
    QFile pic(books.programFolder() + "ロゴ.bmp");
    QVERIFY(pic.open(QIODevice::WriteOnly));
    pic.close();
    // The umask belongs to the whole process, so it is put back straight after the import, before
    // any check can leave the method.
    const mode_t 前 = ::umask(mode_t(mask));
    const bool ok = ::立上用データ導入();
    ::umask(前);
    QVERIFY(ok);
    for (const QString& f : {books.bookFile(), books.dataFolder() + "ZUG/ロゴ.bmp"}) {
      struct stat st {};
      QVERIFY2(::stat(QFile::encodeName(f).constData(), &st) == 0, qPrintable(f));
      QCOMPARE(int(st.st_mode & 0777), mode);
    }
  }

  void dbpsLayout() {
    testsupport::TempBooks books(false);
    dbps::書込み(2, {"12", 1});
    const QByteArray bytes = ファイル内容(books.programFolder() + "DBPS.dat");
    // Records are 64 bytes and numbered from 1: 32 of blank-padded text, a 2-byte little-endian
    // number and 30 zero bytes. Writing record 2 to a new file leaves record 1 as 64 zeros.
    QCOMPARE(bytes, 零(64) + "12" + 空白(30) + QByteArray::fromHex("0100") + 零(30));
    QCOMPARE(dbps::読込み(2).文字欄, QString("12"));
    QCOMPARE(dbps::読込み(2).数値欄, int16_t(1));
    QCOMPARE(dbps::読込み(3).数値欄, int16_t(0));  // past the end
  }

  void pathNameLayout() {
    testsupport::TempBooks books(false);
    const QString folder = books.programFolder();
    QCOMPARE(path_name::読込み(folder), QString());
    QVERIFY(QFile::exists(folder + "Path_NAME.dat"));
    QCOMPARE(ファイル内容(folder + "Path_NAME.dat").size(), 0);  // created empty, nothing written back
    path_name::書込み(folder, "/データ/");
    // A 2-byte length, the text in Shift-JIS and zeros up to 250 bytes. The length counts bytes,
    // not characters: two slashes and three katakana of 2 bytes each make 8.
    QCOMPARE(ファイル内容(folder + "Path_NAME.dat"),
             QByteArray::fromHex("0800") + "/" + QByteArray::fromHex("8366815b835e") + "/" + 零(240));
    QCOMPARE(path_name::読込み(folder), QString("/データ/"));
    // 50 characters, kanji included, come back whole
    const QString long50 = "/" + QString(48, QChar(0x8CA1)) + "/";
    path_name::書込み(folder, long50);
    QCOMPARE(path_name::読込み(folder), long50);
  }

  void formSizeLayout() {
    testsupport::TempBooks books(false);
    QCOMPARE(form_size::読込み().Height, 0.0f);
    form_size::書込み({1500.0f, -750.0f, 10000.0f, 13500.0f, 2});
    // Four little-endian 4-byte floats and a 2-byte state, 18 bytes in use, then zeros up to 50.
    // The first group, 0080bb44, is 1500.0 and the second is Left.
    QCOMPARE(ファイル内容(books.programFolder() + "FORM_SIZE.dat"),
             QByteArray::fromHex("0080bb44" "00803bc4" "00401c46" "00f05246" "0200") + 零(32));
    const フォーム位置記録 r = form_size::読込み();
    QCOMPARE(r.Left, -750.0f);
    QCOMPARE(r.WindowState, int16_t(2));
  }

  void printerFileLayoutAndRoles() {
    testsupport::TempBooks books(false);
    QCOMPARE(FUNプリンター名取得("主"), QString());
    プリンター名保存("主機", "請求機", "納品機", "見積機", "仮納機", "PDF");
    const QByteArray bytes = ファイル内容(books.programFolder() + "各プリンター.dat");
    QCOMPARE(bytes.size(), 6 * 255);
    // The receipt printer, given as the last argument, is stored in the second of the six slots.
    // The name is padded with blanks to 240 bytes and the slot filled with zeros to 255.
    QCOMPARE(bytes.mid(255, 255), "PDF" + 空白(237) + 零(15));
    QCOMPARE(FUNプリンター名取得("レシート"), QString("PDF"));
    QCOMPARE(FUNプリンター名取得("請求書"), QString("請求機"));
    QCOMPARE(FUNプリンター名取得("仮納品書"), QString("仮納機"));
    QCOMPARE(FUNプリンター名取得("領収書"), QString("主機"));
    // A name of blanks reads back as empty, the same as no printer set.
    プリンター名保存(" ", "", "", "", "", "");
    QCOMPARE(FUNプリンター名取得("主"), QString());
  }

  void margins() {
    testsupport::TempBooks books;
    QString v, h;
    印刷余白読込み("PDF", v, h);
    QCOMPARE(v + "|" + h, QString("0|0"));
    印刷余白保存("PDF", "5", "3");
    印刷余白読込み("PDF", v, h);
    QCOMPARE(v + "|" + h, QString("5|3"));
    // An empty margin comes back as one blank, not as an empty string and not as the default 0.
    印刷余白保存("PDF", "7", "");
    印刷余白読込み("PDF", v, h);
    QCOMPARE(v + "|" + h, QString("7| "));
    // Two saves of two margins leave two rows, so saving again replaces the values instead of
    // adding rows.
    QCOMPARE(db::scalar(共通接続, "SELECT count(*) FROM 各種設定値 WHERE NO = '83'").toInt(), 2);
  }

  void passwordIsHashedAndChecked() {
    testsupport::TempBooks books(false);
    QVERIFY(!パスワード読込み().設定有り);
    QCOMPARE(パスワード読込み().誤入力許可回数, int16_t(5));
    パスワード書き込み("Secret9", 3);
    const QByteArray bytes = ファイル内容(books.programFolder() + "DBPS.dat");
    QVERIFY(!bytes.contains("Secret9"));
    QVERIFY(パスワード読込み().設定有り);
    QCOMPARE(パスワード読込み().誤入力許可回数, int16_t(3));
    QVERIFY(パスワード照合("Secret9"));
    QVERIFY(!パスワード照合("secret9"));
    QVERIFY(!パスワード照合(""));
    // the same password twice gives two different records (salted)
    パスワード書き込み("Secret9", 3);
    QVERIFY(ファイル内容(books.programFolder() + "DBPS.dat") != bytes);
    // An empty password removes the protection, yet the number of allowed wrong entries is still
    // saved.
    パスワード書き込み("", 10);
    QVERIFY(!パスワード読込み().設定有り);
    QCOMPARE(パスワード読込み().誤入力許可回数, int16_t(10));
    // a field of old clear text is no valid hash: no password
    dbps::書込み(1, {"abc", 0});
    QVERIFY(!パスワード読込み().設定有り);
    QVERIFY(!パスワード照合("abc"));
  }

  void characterCheck_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("result");
    QTest::addColumn<int>("position");
    // The position counts from 1 and names the first character refused, so the hyphen in "abc-d"
    // gives 4; accepted text gives 0.
    QTest::newRow("blank") << "   " << 0 << 0;
    QTest::newRow("alphanumeric") << "abC123" << 0 << 0;
    QTest::newRow("hyphen fourth") << "abc-d" << 1 << 4;
    QTest::newRow("full-width letter") << "ab\uFF21" << 1 << 3;
  }
  void characterCheck() {
    QFETCH(QString, text);
    QFETCH(int, result);
    QFETCH(int, position);
    int pos = 0;
    QCOMPARE(FUN文字列点検(text, pos), result);
    QCOMPARE(pos, position);
  }

  void operatorAndRole() {
    testsupport::TempBooks books;
    db::exec(共通接続, "DELETE FROM 担当者");
    // Staff 5 is inserted second but has the lower 並順, so it must be chosen by that order and not
    // by the order of insertion.
    db::exec(共通接続, "INSERT INTO 担当者 (担当ID, 担当者名, 並順) VALUES (7, '乙', 2), (5, '甲', 1)");
    端末情報読込み();  // missing record: staff 0 replaced by the first by 並順
    QCOMPARE(本機担当ID, int16_t(5));
    QCOMPARE(運用形態, QString("サーバー"));
    QCOMPARE(dbps::読込み(2).文字欄, QString("5"));
    // Record 2 holds the staff number as text and the role as a number, where 1 makes this machine
    // a client.
    dbps::書込み(2, {"7", 1});
    端末情報読込み();
    QCOMPARE(本機担当ID, int16_t(7));
    QCOMPARE(運用形態, QString("クライアント"));
    dbps::書込み(2, {"99", 1});
    端末情報読込み();  // gone from 担当者: rewritten with flag 0, role kept in memory
    QCOMPARE(本機担当ID, int16_t(5));
    QCOMPARE(運用形態, QString("クライアント"));
    QCOMPARE(dbps::読込み(2).数値欄, int16_t(0));
  }
};

TRELMONT_TEST_GUILESS_MAIN(TestRecordFiles)
#include "tst_record_files.moc"
