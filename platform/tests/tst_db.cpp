#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include "common/globals.h"
#include "platform/db.h"
#include "platform/sql_functions.h"
#include "tests/support/fixture.h"
#include "tests/support/test_main.h"

using namespace db;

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

  void valInSql() {
    testsupport::TempBooks books;
    QCOMPARE(scalar(共通接続, "SELECT Val(?)", {"0042円"}).toInt(), 42);
    QVERIFY(scalar(共通接続, "SELECT Val(NULL)").isNull());
  }
};

TRELMONT_TEST_GUILESS_MAIN(TestDb)
#include "tst_db.moc"
