/*
 * Checks the three start-up tests of the books: the date taken as that of the last journal, the
 * write test with its messages, and the era table check. Each test makes its own temporary books
 * first, then works through the shared connection 共通接続, which some tests close and reopen in
 * another mode. The two table-driven tests take their rows from the function of the same name
 * ending in _data. Where a change or a lock must come from outside, a second connection is opened
 * on the same book file.
 */
#include <QtTest>
#include <unistd.h>

#include "common/globals.h"
#include "common/settings.h"
#include "platform/era_calendar.h"
#include "shell/startup_checks.h"
#include "tests/support/fixture.h"
#include "tests/support/test_main.h"

namespace {

// Month areas as "yyyymm:MMDD:method" and journals as "number=date", both
// separated by commas.
void 帳簿準備(const QString& 月度一覧, const QString& 仕訳一覧) {
  db::Transaction t(共通接続);
  db::exec(共通接続, "DELETE FROM 各月度の締日税率年度");
  // Each area needs all three parts, since f[2] is read unchecked. "202604:1220:1" gives month
  // 202604, year 2026, closing 1220 and method 1. An empty list leaves the table empty.
  for (const QString& m : 月度一覧.split(',', Qt::SkipEmptyParts)) {
    const QStringList f = m.split(':');
    db::exec(共通接続, "INSERT INTO 各月度の締日税率年度 (処理年月, 処理年度, 決算月日, 締切法) VALUES (?, ?, ?, ?)",
             {f[0], f[0].left(4), f[1], f[2].toInt()});
  }
  db::exec(共通接続, "DELETE FROM 主仕訳");
  for (const QString& j : 仕訳一覧.split(',', Qt::SkipEmptyParts)) {
    const QStringList f = j.split('=');
    // The month is cut from the date by position, so the date must be written yyyy/mm/dd:
    // "2026/06/15 13:45:10" gives "2026" + "06" = 202606.
    db::exec(共通接続, "INSERT INTO 主仕訳 (仕訳番号, 日付, 処理年月) VALUES (?, ?, ?)",
             {f[0], f[1], f[1].left(4) + f[1].mid(5, 2)});
  }
  t.commit();
}

}  // namespace

// Qt Test runs the private slots as tests and calls lastJournalDate and eraCheck once for each row
// of their _data slot, so the names must stay paired.
class TestStartupChecks : public QObject {
  Q_OBJECT
 private slots:
  void lastJournalDate_data() {
    QTest::addColumn<QString>("months");
    QTest::addColumn<QString>("journals");
    QTest::addColumn<QString>("expected");
    // Month-end closing: the floor is the day after the first month's end.
    QTest::newRow("seed journal alone, raised to the floor")
        << "202604:1231:0" << "09999999=2026/03/31" << "2026/05/01";
    QTest::newRow("journal after the floor") << "202604:1231:0" << "09999999=2026/03/31,10000000=2026/06/15"
                                             << "2026/06/15";
    QTest::newRow("journal on the floor") << "202604:1231:0" << "10000000=2026/05/01" << "2026/05/01";
    // Number 10000002 wins with 2026/06/20 although 10000001 carries the later date 2026/07/10.
    QTest::newRow("greatest number, not latest date")
        << "202604:1231:0" << "10000001=2026/07/10,10000002=2026/06/20" << "2026/06/20";
    QTest::newRow("time of day dropped") << "202604:1231:0" << "10000000=2026/06/15 13:45:10" << "2026/06/15";
    QTest::newRow("no journal at all") << "202604:1231:0" << "" << "2026/05/01";
    // The day after 20 April is the floor, so the journal of 2 April is raised to 2026/04/21.
    QTest::newRow("closing day 20, method 1") << "202604:1220:1" << "10000000=2026/04/02" << "2026/04/21";
    // The same area as above with method 2 closes on 20 May, which moves the floor to 2026/05/21.
    QTest::newRow("closing day 20, method 2: a month later")
        << "202604:1220:2" << "10000000=2026/05/02" << "2026/05/21";
    QTest::newRow("method 2, journal past the floor") << "202604:1220:2" << "10000000=2026/05/22" << "2026/05/22";
    // The lowest month counts, not the first one inserted: 202603 ends on 31 March and gives
    // 2026/04/01, where 202605 would give 2026/06/01.
    QTest::newRow("the first month area counts") << "202605:1231:0,202603:1231:0" << "10000000=2026/03/15"
                                                  << "2026/04/01";
  }
  void lastJournalDate() {
    QFETCH(QString, months);
    QFETCH(QString, journals);
    QFETCH(QString, expected);
    testsupport::TempBooks books;
    帳簿準備(months, journals);
    QCOMPARE(FUN最終仕訳日付(), expected);
  }

  void writeTestCommitsARealWrite() {
    testsupport::TempBooks books;
    // The blanks around 7 show at the end of the test whether the write test hands the value back
    // exactly as it was.
    設定値書込み("RND", " 7 ");
    db::Connection 他;
    他.open(books.bookFile());
    // Both readings must come from this one connection, as SQLite's data_version values can't be
    // compared between connections.
    const QVariant 前 = db::scalar(他, "PRAGMA data_version");
    QCOMPARE(int(FUN書込み可否点検()), int(書込み可));
    // data_version moves only when another connection committed a change.
    QVERIFY(db::scalar(他, "PRAGMA data_version") != 前);
    QCOMPARE(FUN設定値読込み("RND"), QString(" 7 "));
    QCOMPARE(書込み可否点検メッセージ(書込み可), QString());
  }

  void readOnlyBookCannotBeWritten() {
    testsupport::TempBooks books;
    共通接続.close();
    共通接続.open(books.bookFile(), db::OpenMode::ReadOnly);
    QCOMPARE(int(FUN書込み可否点検()), int(書込み不可));
    // The message opens with the data folder and ends with the cancel choice; the text between
    // must say that the book can't be written.
    const QString 文 = 書込み可否点検メッセージ(書込み不可);
    QVERIFY(文.startsWith(books.dataFolder() + "\r\r"));
    QVERIFY(文.contains("書込み出来ない帳簿です"));
    QVERIFY(文.endsWith("= ｷｬﾝｾﾙ"));
  }

  // A lock held elsewhere is no read-only book.
  // A data folder without write access is named as the folder, and the
  // offered mend gives the write access back.
  void readOnlyFolderIsNamedAndMended() {
    testsupport::TempBooks books(false);
    const QString folder = books.dataFolder();
    // Kept because the mend is only asked for the owner's write access; the last line of the test
    // puts the full set back.
    const auto before = QFile::permissions(folder);
    QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup));
    if (::geteuid() != 0) QVERIFY(フォルダー書込み不可(folder));  // root writes anywhere
    // The message function takes no argument, so the folder is set here before it is called.
    データ領域パス = folder;
    const QString 文 = フォルダー書込み不可メッセージ();
    QVERIFY(文.startsWith(folder + "\r\r上記の フォルダーは 書込み出来ない フォルダーです"));
    // The folder's message must not speak of the book, which has a message of its own.
    QVERIFY(!文.contains("帳簿は"));
    QString 理由;
    QVERIFY(フォルダー書込み許可(folder, 理由));
    QVERIFY(理由.isEmpty());
    QVERIFY(QFile::permissions(folder) & QFile::WriteOwner);
    QVERIFY(!フォルダー書込み不可(folder));
    QFile::setPermissions(folder, before);
  }

  void lockedBookIsBusyNotReadOnly() {
    testsupport::TempBooks books;
    共通接続.close();
    共通接続.open(books.bookFile(), db::OpenMode::ReadWrite, 50);
    db::Connection 他;
    他.open(books.bookFile());
    {
      // The block bounds the life of 保持: inside it the book is busy, and after it the same
      // connection must find the book writable again.
      db::Transaction 保持(他);
      QCOMPARE(int(FUN書込み可否点検()), int(書込み使用中));
      QVERIFY(!書込み可否点検メッセージ(書込み使用中).isEmpty());
    }
    QCOMPARE(int(FUN書込み可否点検()), int(書込み可));
  }

  void writeTestWithoutItsRowFails() {
    testsupport::TempBooks books;
    db::exec(共通接続, "DELETE FROM 各種設定値 WHERE 設定項目 = 'RND'");
    try {
      FUN書込み可否点検();
      QFAIL("no error without the row RND");
    } catch (const db::DbError& e) {
      QCOMPARE(e.kind(), db::ErrorKind::NoCurrentRow);
    }
    // The error must not leave a transaction open on the shared connection.
    QCOMPARE(共通接続.transactionDepth(), 0);
  }

  void eraCheck_data() {
    QTest::addColumn<int>("platformEras");  // eras the platform calendar knows, oldest first
    QTest::addColumn<QString>("change");    // SQL run on 年号表 first
    QTest::addColumn<int>("result");
    // Result 0 means the platform's newest era has its letter in the table, 1 that it is missing.
    QTest::newRow("current era in the table") << 5 << "" << 0;
    QTest::newRow("current era missing") << 5 << "DELETE FROM 年号表 WHERE 年号名1 = 'R'" << 1;
    // Blanks around the stored letter are ignored, but the next row shows that its case is not.
    QTest::newRow("letter stored with blanks") << 5 << "UPDATE 年号表 SET 年号名1 = ' R ' WHERE NO = 5" << 0;
    QTest::newRow("letter in small case") << 5 << "UPDATE 年号表 SET 年号名1 = 'r' WHERE NO = 5" << 1;
    QTest::newRow("empty table") << 5 << "DELETE FROM 年号表" << 1;
    // With four eras the calendar ends at 平成, so only H is looked for and the missing R does no
    // harm.
    QTest::newRow("platform ending with 平成, table without 令和")
        << 4 << "DELETE FROM 年号表 WHERE 年号名1 = 'R'" << 0;
    QTest::newRow("platform ending with 平成, table without 平成")
        << 4 << "DELETE FROM 年号表 WHERE 年号名1 = 'H'" << 1;
  }
  void eraCheck() {
    QFETCH(int, platformEras);
    QFETCH(QString, change);
    QFETCH(int, result);
    testsupport::TempBooks books;
    // Held in a named variable so that the shortened calendar lasts until the check below has run.
    era_calendar::差替え 暦(era_calendar::現行の暦().先頭(platformEras));
    if (!change.isEmpty()) db::exec(共通接続, change);
    QCOMPARE(int(FUN年号登録点検()), result);
  }
};

TRELMONT_TEST_GUILESS_MAIN(TestStartupChecks)
#include "tst_startup_checks.moc"
