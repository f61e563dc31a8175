#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <sqlite3.h>

#include <stdexcept>

#include "common/globals.h"
#include "common/housekeeping.h"
#include "common/settings.h"
#include "platform/db.h"
#include "platform/sql_functions.h"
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

class TestDb : public QObject {
  Q_OBJECT
 private slots:
  void missingFileIsReportedAndNotCreated() {
    QTemporaryDir dir;
    Connection c;
    const QString file = dir.path() + "/財務.MDB";
    try {
      c.open(file);
      QFAIL("opened a missing file");
    } catch (const DbError& e) {
      QCOMPARE(e.kind(), ErrorKind::MissingFile);
    }
    QVERIFY(!QFile::exists(file));
    try {
      c.open(dir.path() + "/nofolder/財務.MDB");
      QFAIL("opened in a missing folder");
    } catch (const DbError& e) {
      QCOMPARE(e.kind(), ErrorKind::MissingFolder);
    }
  }

  void notADatabase() {
    QTemporaryDir dir;
    const QString file = dir.path() + "/財務.MDB";
    QFile f(file);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(QByteArray(4096, 'x'));
    f.close();
    // The refused open lets its connection go cleanly: no copy of it is left in use.
    QTest::failOnWarning(QRegularExpression("still in use"));
    Connection c;
    try {
      c.open(file);
      QFAIL("opened garbage");
    } catch (const DbError& e) {
      QCOMPARE(e.kind(), ErrorKind::NotADatabase);
    }
    QVERIFY(!c.isOpen());
  }

  void readOnlyAndBusy() {
    testsupport::TempBooks books;
    {
      Connection ro;
      ro.open(books.bookFile(), OpenMode::ReadOnly);
      try {
        exec(ro, "UPDATE 各種設定値 SET 設定値 = '1' WHERE 設定項目 = 'RND'");
        QFAIL("wrote through a read-only connection");
      } catch (const DbError& e) {
        QCOMPARE(e.kind(), ErrorKind::ReadOnly);
      }
    }
    Connection other;
    other.open(books.bookFile(), OpenMode::ReadWrite, 50);
    Transaction holding(共通接続);
    exec(共通接続, "UPDATE 各種設定値 SET 設定値 = '1' WHERE 設定項目 = 'RND'");
    try {
      exec(other, "UPDATE 各種設定値 SET 設定値 = '2' WHERE 設定項目 = 'RND'");
      QFAIL("wrote past another connection's lock");
    } catch (const DbError& e) {
      QCOMPARE(e.kind(), ErrorKind::Busy);
    }
  }

  void transactionRollsBackUnlessCommitted() {
    testsupport::TempBooks books;
    const QString sql = "SELECT count(*) FROM 各種設定値 WHERE 設定項目 = 'X'";
    {
      Transaction t(共通接続);
      exec(共通接続, "INSERT INTO 各種設定値 (NO, 設定項目) VALUES ('1', 'X')");
      {
        Transaction inner(共通接続);
        exec(共通接続, "INSERT INTO 各種設定値 (NO, 設定項目) VALUES ('2', 'X')");
      }  // inner rolled back alone
      QCOMPARE(scalar(共通接続, sql).toInt(), 1);
    }
    QCOMPARE(scalar(共通接続, sql).toInt(), 0);
    {
      Transaction t(共通接続);
      exec(共通接続, "INSERT INTO 各種設定値 (NO, 設定項目) VALUES ('1', 'X')");
      t.commit();
    }
    QCOMPARE(scalar(共通接続, sql).toInt(), 1);
    QCOMPARE(scalar(共通接続, "PRAGMA journal_mode").toString(), QString("delete"));
  }

  void boundValuesStayValues() {
    testsupport::TempBooks books;
    const QString evil = "x'); DROP TABLE 各種設定値; --";
    exec(共通接続, "INSERT INTO 各種設定値 (NO, 設定項目) VALUES (?, ?)", {"1", evil});
    QCOMPARE(scalar(共通接続, "SELECT 設定項目 FROM 各種設定値 WHERE 設定項目 = ?", {evil}).toString(), evil);
  }

  void val_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("value");
    QTest::newRow("empty") << "" << 0.0;
    QTest::newRow("digits then letters") << "12abc" << 12.0;
    QTest::newRow("inner blanks") << " 1 2 3" << 123.0;
    QTest::newRow("negative decimal") << "-3.25" << -3.25;
    QTest::newRow("comma stops") << "1,000" << 1.0;
    QTest::newRow("exponent") << "1.5e2" << 150.0;
    QTest::newRow("hex") << "&H1F" << 31.0;
    QTest::newRow("hex negative 16-bit") << "&HFFFF" << -1.0;
    QTest::newRow("full-width digits are not digits") << "１２" << 0.0;
    QTest::newRow("lone dot") << "." << 0.0;
  }
  void val() {
    QFETCH(QString, text);
    QFETCH(double, value);
    QCOMPARE(sql_functions::Val(text), value);
  }

  void resultsKeepTheirTypes_data() {
    QTest::addColumn<QString>("expression");
    QTest::addColumn<QString>("type");
    QTest::addColumn<bool>("null");
    QTest::newRow("integer") << "9223372036854775807" << "qlonglong" << false;
    QTest::newRow("real") << "2.0" << "double" << false;
    QTest::newRow("text") << "'日本'" << "QString" << false;
    QTest::newRow("blob") << "x'00ff'" << "QByteArray" << false;
    QTest::newRow("NULL is a null text") << "NULL" << "QString" << true;
  }
  void resultsKeepTheirTypes() {
    QFETCH(QString, expression);
    QFETCH(QString, type);
    QFETCH(bool, null);
    testsupport::TempBooks books;
    const QVariant v = scalar(共通接続, "SELECT " + expression);
    QVERIFY(v.isValid());
    QCOMPARE(QString(v.typeName()), type);
    QCOMPARE(v.isNull(), null);
    // no row at all is told apart from a NULL
    QVERIFY(!scalar(共通接続, "SELECT " + expression + " WHERE 0").isValid());
  }

  // The typed reads give what value() would give converted.
  void typedReadsAgreeWithValue_data() {
    QTest::addColumn<QString>("expression");
    QTest::newRow("integer") << "-9007199254740993";
    QTest::newRow("real") << "2.5";
    QTest::newRow("numeric text") << "'12'";
    QTest::newRow("text") << "'日本'";
    QTest::newRow("NULL") << "NULL";
  }
  void typedReadsAgreeWithValue() {
    QFETCH(QString, expression);
    testsupport::TempBooks books;
    Query q(共通接続, "SELECT " + expression);
    QVERIFY(q.next());
    const QVariant v = q.value(0);
    QCOMPARE(q.integer(0), v.toLongLong());
    QCOMPARE(q.number(0), v.toDouble());
    QCOMPARE(q.isNull(0), v.isNull());
    QCOMPARE(QString::fromUtf8(q.utf8(0)), q.text(0));
    // out of range, or past the last row, reads as NULL
    QVERIFY(q.isNull(1));
    QVERIFY(!q.next());
    QVERIFY(q.isNull(0));
    QCOMPARE(q.integer(0), 0);
    QVERIFY(q.utf8(0).isEmpty());
  }

  // The reads without a QVariant: the stored type first, then the value.
  void columnsReadRaw_data() {
    QTest::addColumn<QString>("expression");
    QTest::addColumn<int>("type");
    QTest::addColumn<double>("number");
    QTest::addColumn<QString>("text");
    QTest::newRow("integer") << "-42" << int(Query::Type::Integer) << -42.0 << "";
    QTest::newRow("real") << "2.5" << int(Query::Type::Real) << 2.5 << "";
    QTest::newRow("text") << "'日本'" << int(Query::Type::Text) << 0.0 << "日本";
    QTest::newRow("NULL") << "NULL" << int(Query::Type::Null) << 0.0 << "";
  }
  void columnsReadRaw() {
    QFETCH(QString, expression);
    QFETCH(int, type);
    QFETCH(double, number);
    QFETCH(QString, text);
    testsupport::TempBooks books;
    Query q(共通接続, "SELECT " + expression + ", " + expression);
    QVERIFY(q.next());
    QCOMPARE(int(q.type(0)), type);
    QCOMPARE(q.number(0), number);
    if (type == int(Query::Type::Text) || type == int(Query::Type::Null))
      QCOMPARE(QString::fromUtf8(q.utf8(1)), text);
    // a column that is not there reads as NULL
    QCOMPARE(int(q.type(2)), int(Query::Type::Null));
    QVERIFY(q.utf8(2).isEmpty());
  }

  void boundValuesKeepTheirTypes_data() {
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("stored");
    QTest::newRow("no value") << QVariant() << "NULL";
    QTest::newRow("null text") << QVariant(QString()) << "NULL";
    QTest::newRow("empty text") << QVariant(QString("")) << "''";
    QTest::newRow("null blob") << QVariant(QByteArray()) << "NULL";
    QTest::newRow("blob") << QVariant(QByteArray("ab")) << "X'6162'";
    QTest::newRow("bool") << QVariant(true) << "1";
    QTest::newRow("long long") << QVariant(qlonglong(1) << 40) << "1099511627776";
    QTest::newRow("double") << QVariant(3.0) << "3.0";
    QTest::newRow("date as text") << QVariant(QDate(2026, 4, 1)) << "'2026-04-01'";
    QTest::newRow("null date") << QVariant(QDate()) << "NULL";
    QTest::newRow("float as text") << QVariant(1.25f) << "'1.25'";
  }
  void boundValuesKeepTheirTypes() {
    QFETCH(QVariant, value);
    QFETCH(QString, stored);
    testsupport::TempBooks books;
    QCOMPARE(scalar(共通接続, "SELECT quote(?)", {value}).toString(), stored);
  }

  void columnsByName() {
    testsupport::TempBooks books;
    for (int i = 0; i < 2; ++i) {  // resolved once, then reused with the statement
      Query q(共通接続, "SELECT s.設定値, s.NO AS \"端末\" FROM 各種設定値 AS s WHERE s.設定項目 = ? ORDER BY rowid",
              {"消費税端数処理"});
      QVERIFY(q.next());
      QCOMPARE(q.columnCount(), 2);
      QCOMPARE(q.columnName(1), QString("端末"));
      QCOMPARE(q.text("設定値"), QString("四捨五入"));
      QCOMPARE(q.text("各種設定値.設定値"), QString("四捨五入"));
      QVERIFY(q.value("端末").isValid());
      QVERIFY(!q.value("無い列").isValid());
    }
    // case does not matter, as in the column names of SQL
    Query q(共通接続, "SELECT 7 AS Abc");
    QVERIFY(q.next());
    QCOMPARE(q.value("aBC").toInt(), 7);
  }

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

  void readerThatThrewIsReset() {
    testsupport::TempBooks books;
    const QString sql = "SELECT 設定項目 FROM 各種設定値 ORDER BY rowid";
    const QString first = scalar(共通接続, sql).toString();
    try {
      Query q(共通接続, sql);
      while (q.next())
        if (q.text(0) != first) throw std::runtime_error("reader gave up");
      QFAIL("the reader did not stop");
    } catch (const std::runtime_error&) {
    }
    QCOMPARE(activeStatements(共通接続), 0);
    exec(共通接続, "VACUUM");  // refused while any statement is still stepping
    QCOMPARE(scalar(共通接続, sql).toString(), first);
  }

  void failedStatementIsResetAndKept() {
    testsupport::TempBooks books;
    exec(共通接続, "CREATE TABLE 一意 (k INTEGER PRIMARY KEY)");
    exec(共通接続, "INSERT INTO 一意 VALUES (?)", {1});
    try {
      exec(共通接続, "INSERT INTO 一意 VALUES (?)", {1});
      QFAIL("a duplicate key went in");
    } catch (const DbError& e) {
      QCOMPARE(e.kind(), ErrorKind::Constraint);
    }
    QCOMPARE(activeStatements(共通接続), 0);
    Query q(共通接続, "INSERT INTO 一意 VALUES (?)", {2});
    QCOMPARE(q.numRowsAffected(), 1);
    QCOMPARE(q.lastInsertId().toLongLong(), 2);
  }

  void sameTextNested() {
    testsupport::TempBooks books;
    const QString sql = "SELECT NO FROM 年号表 ORDER BY NO";
    QStringList pairs;
    Query outer(共通接続, sql);
    while (outer.next()) {
      Query inner(共通接続, sql);
      while (inner.next())
        if (inner.text(0) == outer.text(0)) pairs << inner.text(0);
    }
    QCOMPARE(pairs.size(), scalar(共通接続, "SELECT count(*) FROM 年号表").toInt());
    QCOMPARE(activeStatements(共通接続), 0);
  }

  void manyTextsKeepTheirLiveReader() {
    testsupport::TempBooks books;
    const int eras = scalar(共通接続, "SELECT count(*) FROM 年号表").toInt();
    Query live(共通接続, "SELECT NO FROM 年号表 ORDER BY NO");
    QVERIFY(live.next());
    for (int i = 0; i < 1200; ++i) QCOMPARE(scalar(共通接続, QStringLiteral("SELECT %1").arg(i)).toInt(), i);
    int rows = 1;
    while (live.next()) ++rows;
    QCOMPARE(rows, eras);
    int kept = 0;
    for (sqlite3_stmt* s = sqlite3_next_stmt(共通接続.handle(), nullptr); s; s = sqlite3_next_stmt(共通接続.handle(), s))
      ++kept;
    QVERIFY2(kept < 1200, "statements are kept without bound");
  }

  void valInSql() {
    testsupport::TempBooks books;
    QCOMPARE(scalar(共通接続, "SELECT Val(?)", {"0042円"}).toInt(), 42);
    QVERIFY(scalar(共通接続, "SELECT Val(NULL)").isNull());
  }

  // 0 stands for NULL.
  void weekdayInSql_data() {
    QTest::addColumn<QVariant>("date");
    QTest::addColumn<int>("weekday");
    QTest::newRow("Sunday") << QVariant("2000/01/09") << 1;
    QTest::newRow("with a time") << QVariant("1999/11/10 10:15:00") << 4;
    QTest::newRow("Saturday") << QVariant("2001/02/03") << 7;
    QTest::newRow("leap day") << QVariant("2000/02/29") << 3;
    QTest::newRow("past the month's end runs on") << QVariant("2000/02/30") << 4;
    QTest::newRow("year 0") << QVariant("0000/01/01") << 7;
    QTest::newRow("hyphens") << QVariant("2024-12-31") << 3;
    QTest::newRow("unpadded") << QVariant("2000/1/9") << 0;
    QTest::newRow("month 13") << QVariant("2000/13/01") << 0;
    QTest::newRow("day 0") << QVariant("2000/01/00") << 0;
    QTest::newRow("empty") << QVariant("") << 0;
    QTest::newRow("NULL") << QVariant() << 0;
  }
  void weekdayInSql() {
    QFETCH(QVariant, date);
    QFETCH(int, weekday);
    testsupport::TempBooks books;
    const QVariant v = scalar(共通接続, "SELECT Weekday(?)", {date});
    if (weekday == 0) QVERIFY(v.isNull());
    else QCOMPARE(v.toInt(), weekday);
  }
};

TRELMONT_TEST_GUILESS_MAIN(TestDb)
#include "tst_db.moc"
