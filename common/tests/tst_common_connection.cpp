// The settings reads and the whole-file chores on 共通接続: the statements
// the connection keeps for the repeated reads see other workstations'
// commits, survive compaction, backup and a rebuilt stored query, and start
// afresh on another file.
#include <QFile>
#include <QtTest>
#include <sqlite3.h>

#include "common/globals.h"
#include "common/housekeeping.h"
#include "common/settings.h"
#include "platform/db.h"
#include "tests/support/fixture.h"
#include "tests/support/test_main.h"

using namespace db;

namespace {

// Statements of the connection still stepping: none once their readers are done.
int activeStatements(Connection& c) {
  int n = 0;
  for (sqlite3_stmt* s = sqlite3_next_stmt(c.handle(), nullptr); s; s = sqlite3_next_stmt(c.handle(), s))
    n += sqlite3_stmt_busy(s) ? 1 : 0;
  return n;
}

// The settings reads the program repeats, run until their statements are kept.
void readSettings() {
  for (int i = 0; i < 3; ++i) {
    QCOMPARE(FUN設定値読込み("消費税端数処理"), QString("四捨五入"));
    Query q(共通接続, "SELECT 設定項目, 設定値 FROM 各種設定値 ORDER BY rowid");
    QVERIFY(q.next());  // left on a row: reset when it goes
  }
}

enum class Chore { Compaction, Backup, StoredQuery, OtherWorkstationWrites };

}  // namespace

Q_DECLARE_METATYPE(Chore)

class TestCommonConnection : public QObject {
  Q_OBJECT
 private slots:
  void readsSeeOtherConnectionsCommits() {
    testsupport::TempBooks books;
    readSettings();
    Connection other;
    other.open(books.bookFile());
    exec(other, "UPDATE 各種設定値 SET 設定値 = '切捨て' WHERE 設定項目 = '消費税端数処理'");
    QCOMPARE(FUN設定値読込み("消費税端数処理"), QString("切捨て"));
    {
      Transaction t(other);
      exec(other, "UPDATE 各種設定値 SET 設定値 = '切上げ' WHERE 設定項目 = '消費税端数処理'");
      QCOMPARE(FUN設定値読込み("消費税端数処理"), QString("切捨て"));  // not committed yet
      t.commit();
    }
    QCOMPARE(FUN設定値読込み("消費税端数処理"), QString("切上げ"));
  }

  void wholeFileWorkWhileStatementsAreKept_data() {
    QTest::addColumn<Chore>("chore");
    QTest::newRow("compaction") << Chore::Compaction;
    QTest::newRow("online backup") << Chore::Backup;
    QTest::newRow("stored query rebuilt") << Chore::StoredQuery;
    QTest::newRow("another workstation writes") << Chore::OtherWorkstationWrites;
  }
  void wholeFileWorkWhileStatementsAreKept() {
    QFETCH(Chore, chore);
    testsupport::TempBooks books;
    保存クエリ作成("Q_確認", "SELECT 設定値 AS 値 FROM 各種設定値 WHERE 設定項目 = '消費税端数処理'");
    const QString fromView = "SELECT * FROM Q_確認";
    QCOMPARE(scalar(共通接続, fromView).toString(), QString("四捨五入"));
    readSettings();
    QCOMPARE(activeStatements(共通接続), 0);
    switch (chore) {
      case Chore::Compaction: データベース最適化(); break;
      case Chore::Backup: {
        const QString copy = books.root() + "/写し.MDB";
        オンライン複写(共通接続, books.bookFile(), copy, "integrity_check");
        Connection c;
        c.open(copy, OpenMode::ReadOnly);
        QCOMPARE(scalar(c, fromView).toString(), QString("四捨五入"));
        break;
      }
      case Chore::StoredQuery:
        // the kept statement is prepared again: its columns are the new ones
        保存クエリ作成("Q_確認", "SELECT 設定項目, 設定値 AS 値 FROM 各種設定値 WHERE 設定項目 = 'RND'");
        break;
      case Chore::OtherWorkstationWrites: {
        Connection other;
        other.open(books.bookFile(), OpenMode::ReadWrite, 50);
        Transaction t(other);
        exec(other, "UPDATE 各種設定値 SET 設定値 = '切捨て' WHERE 設定項目 = '消費税端数処理'");
        t.commit();
        QCOMPARE(FUN設定値読込み("消費税端数処理"), QString("切捨て"));
        return;
      }
    }
    readSettings();
    Query q(共通接続, fromView);
    QVERIFY(q.next());
    if (chore == Chore::StoredQuery) {
      QCOMPARE(q.columnCount(), 2);
      QCOMPARE(q.text("設定項目"), QString("RND"));
      QCOMPARE(q.value("値"), q.value(1));
    } else {
      QCOMPARE(q.text("値"), QString("四捨五入"));
    }
  }

  void reopenedOnAnotherFileReadsIt() {
    testsupport::TempBooks books;
    const QString second = books.root() + "/二冊目.MDB";
    QVERIFY(QFile::copy(books.bookFile(), second));
    {
      Connection c;
      c.open(second);
      exec(c, "UPDATE 各種設定値 SET 設定値 = '切上げ' WHERE 設定項目 = '消費税端数処理'");
    }
    readSettings();
    共通接続.close();
    共通接続.open(second);
    QCOMPARE(FUN設定値読込み("消費税端数処理"), QString("切上げ"));
    // the same file opened again by create(): the statements start afresh too
    共通接続.create(books.bookFile());
    QCOMPARE(FUN設定値読込み("消費税端数処理"), QString("四捨五入"));
  }
};

TRELMONT_TEST_GUILESS_MAIN(TestCommonConnection)
#include "tst_common_connection.moc"
