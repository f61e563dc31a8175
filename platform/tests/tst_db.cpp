#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <optional>
#include <stdexcept>

#include "platform/db.h"
#include "platform/japanese_order.h"
#include "platform/japanese_order_key.h"
#include "platform/sql_functions.h"
#include "tests/support/bad_files.h"
#include "tests/support/fixture.h"
#include "tests/support/small_disk.h"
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

QByteArray 中身(const QString& file) {
  QFile f(file);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A book of some hundred pages in 帳簿 and a byte copy of it in 写し, then
// changed there as 変化 says: "grows" (rows changed and added, a table
// made), "shrinks" (rows deleted and the file vacuumed), "page size" (the
// copy vacuumed to another page size) or "none".
void 書戻しの組(const QString& 帳簿, const QString& 写し, const QString& 変化) {
  {
    Connection c;
    c.create(帳簿);
    exec(c, "CREATE TABLE t (a INTEGER PRIMARY KEY, b TEXT)");
    exec(c, "CREATE INDEX t_b ON t (b)");
    Transaction tr(c);
    for (int i = 1; i <= 2000; ++i) exec(c, "INSERT INTO t VALUES (?, ?)", {i, QString(100, QChar('a' + i % 26))});
    tr.commit();
  }
  QFile::remove(写し);
  QVERIFY(QFile::copy(帳簿, 写し));
  Connection c;
  c.open(写し);
  if (変化 == "grows") {
    exec(c, "UPDATE t SET b = upper(b) WHERE a % 97 = 0");
    exec(c, "INSERT INTO t SELECT a + 2000, b FROM t WHERE a <= 600");
    exec(c, "CREATE TABLE u (x)");
  } else if (変化 == "shrinks") {
    exec(c, "DELETE FROM t WHERE a > 300");
    exec(c, "VACUUM");
  } else if (変化 == "page size") {
    exec(c, "PRAGMA page_size = 8192");
    exec(c, "VACUUM");
  }
}

// The two files of a write back and their bytes before it.
struct 書戻し場 {
  QTemporaryDir dir;
  QString 帳簿 = dir.path() + "/財務.MDB", 写し = dir.path() + "/写し.MDB";
  QByteArray 旧, 新;
  explicit 書戻し場(const QString& 変化) {
    書戻しの組(帳簿, 写し, 変化);
    旧 = 中身(帳簿);
    新 = 中身(写し);
  }
};

}  // namespace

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
    testsupport::TempBooks books(false);
    Connection 接続;
    接続.open(books.bookFile());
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
    Transaction holding(接続);
    exec(接続, "UPDATE 各種設定値 SET 設定値 = '1' WHERE 設定項目 = 'RND'");
    try {
      exec(other, "UPDATE 各種設定値 SET 設定値 = '2' WHERE 設定項目 = 'RND'");
      QFAIL("wrote past another connection's lock");
    } catch (const DbError& e) {
      QCOMPARE(e.kind(), ErrorKind::Busy);
    }
  }

  // The online copy of a file whose connection holds the write lock with a
  // change not yet committed: the copy holds what is committed.
  void onlineCopyUnderTheWriteLock_data() {
    QTest::addColumn<bool>("sourceChecked");
    QTest::addColumn<bool>("synced");
    QTest::addColumn<bool>("asFile");
    QTest::newRow("copy checked, synced") << false << true << false;
    QTest::newRow("source checked while copied, not synced, read beside") << true << false << false;
    QTest::newRow("file as it stands, copy checked, not synced") << false << false << true;
  }
  void onlineCopyUnderTheWriteLock() {
    QFETCH(bool, sourceChecked);
    QFETCH(bool, synced);
    QFETCH(bool, asFile);
    testsupport::TempBooks books(false);
    Connection 接続;
    接続.open(books.bookFile());
    const QString sql = "SELECT count(*) FROM 各種設定値 WHERE 設定項目 = 'X'";
    Transaction t(接続);
    exec(接続, "INSERT INTO 各種設定値 (NO, 設定項目) VALUES ('1', 'X')");
    const QString copy = books.root() + "/写し.MDB";
    複写方法 方法;
    方法.点検 = "quick_check";
    方法.元を点検 = sourceChecked;
    方法.同期 = synced;
    方法.ファイルのまま = asFile;
    int 間に読んだ = -1;
    if (sourceChecked) 方法.写す間 = [&] { 間に読んだ = scalar(接続, sql).toInt(); };
    オンライン複写(接続, books.bookFile(), copy, 方法);
    QCOMPARE(間に読んだ, sourceChecked ? 1 : -1);
    QCOMPARE(scalar(接続, sql).toInt(), 1);
    Connection c;
    c.open(copy, OpenMode::ReadOnly);
    QCOMPARE(scalar(c, sql).toInt(), 0);
    QCOMPARE(scalar(c, "PRAGMA integrity_check").toString(), QString("ok"));
  }

  // A damaged file is refused whichever file the check reads: the copy
  // after it is made, or the source while it is copied. A copy that cannot
  // be made stops the check on the source with it.
  void onlineCopyRefusesADamagedFile_data() {
    QTest::addColumn<bool>("sourceChecked");
    QTest::addColumn<bool>("asFile");
    QTest::newRow("copy checked") << false << false;
    QTest::newRow("source checked while copied") << true << false;
    QTest::newRow("file as it stands, copy checked") << false << true;
  }
  void onlineCopyRefusesADamagedFile() {
    QFETCH(bool, sourceChecked);
    QFETCH(bool, asFile);
    QTemporaryDir dir;
    const QString file = dir.path() + "/財務.MDB";
    int 頁 = 0, 根 = 0;
    {
      Connection c;
      c.create(file);
      exec(c, "CREATE TABLE t (a TEXT)");
      for (int i = 0; i < 300; ++i) exec(c, "INSERT INTO t VALUES (?)", {QString(40, QChar('a' + i % 26))});
      exec(c, "CREATE INDEX i ON t (a)");
      頁 = scalar(c, "PRAGMA page_size").toInt();
      根 = scalar(c, "SELECT rootpage FROM sqlite_master WHERE name = 'i'").toInt();
    }
    QFile f(file);
    QVERIFY(f.open(QIODevice::ReadWrite));
    QVERIFY(f.seek(qint64(根 - 1) * 頁));
    f.write(QByteArray(頁, '\xff'));
    f.close();
    Connection none;
    複写方法 方法;
    方法.点検 = "quick_check";
    方法.元を点検 = sourceChecked;
    方法.ファイルのまま = asFile;
    try {
      オンライン複写(none, file, dir.path() + "/写し.MDB", 方法);
      QFAIL("copied a damaged file as sound");
    } catch (const 複写エラー& e) {
      QCOMPARE(e.対象, sourceChecked ? file : dir.path() + "/写し.MDB");
      QVERIFY2(e.内容 != "ok", qPrintable(e.内容));
    }
    // a copy made as a file names the file it cannot write
    if (asFile) QVERIFY_THROWS_EXCEPTION(複写エラー, オンライン複写(none, file, dir.path() + "/無い/写し.MDB", 方法));
    else QVERIFY_THROWS_EXCEPTION(DbError, オンライン複写(none, file, dir.path() + "/無い/写し.MDB", 方法));
    // the work beside the copy fails first: its failure is the one told
    方法.写す間 = [] { throw std::logic_error("beside"); };
    try {
      オンライン複写(none, file, dir.path() + "/写し2.MDB", 方法);
      QFAIL("the failure beside the copy was lost");
    } catch (const std::logic_error& e) {
      QCOMPARE(QString(e.what()), QString("beside"));
    }
  }

  // Only the pages that differ are written into the book, through its own
  // connection: a reader open on the book before sees the new content after,
  // the file is the copy byte for byte, and no journal is left. A book of
  // another page size goes through the backup whole; a copy that did not
  // change writes nothing.
  void writeBackOfTheChangedPages_data() {
    QTest::addColumn<QString>("change");
    QTest::addColumn<int>("rows");
    QTest::newRow("grows") << "grows" << 2600;
    QTest::newRow("shrinks") << "shrinks" << 300;
    QTest::newRow("other page size") << "page size" << 2000;
    QTest::newRow("no change") << "none" << 2000;
  }
  void writeBackOfTheChangedPages() {
    QFETCH(QString, change);
    QFETCH(int, rows);
    const 書戻し場 場(change);
    const QString &帳簿 = 場.帳簿, &写し = 場.写し;
    const QByteArray &旧 = 場.旧, &新 = 場.新;
    Connection 読者;
    読者.open(帳簿);
    QCOMPARE(scalar(読者, "SELECT count(*) FROM t").toInt(), 2000);
    Connection 元, 先;
    元.open(写し);
    先.open(帳簿);
    const 書戻し結果 r = 差分書戻し(元, 先);
    QVERIFY(!QFile::exists(帳簿 + "-journal"));
    QCOMPARE(scalar(読者, "SELECT count(*) FROM t").toInt(), rows);
    QCOMPARE(scalar(読者, "SELECT count(*) FROM t WHERE b = upper(b)").toInt(), change == "grows" ? 20 + 6 : 0);
    QCOMPARE(scalar(読者, "PRAGMA integrity_check").toString(), QString("ok"));
    QCOMPARE(r.全頁, change == "page size");
    if (change == "page size") return;
    QCOMPARE(r.頁数, 新.size() / scalar(先, "PRAGMA page_size").toInt());
    if (change == "none") QCOMPARE(r.書いた頁, 0);
    else QVERIFY2(r.書いた頁 > 0 && (change != "grows" || r.書いた頁 < r.頁数), qPrintable(QString::number(r.書いた頁)));
    先.close();
    読者.close();
    QCOMPARE(中身(帳簿), change == "none" ? 旧 : 新);
  }

  // A process that dies at any stage of the write leaves, for the next
  // connection, the old book byte for byte up to the journal's deletion,
  // and the new one after it: the journal is SQLite's own to roll back.
  void writeBackBrokenOffLeavesOldOrNew_data() {
    QTest::addColumn<QString>("change");
    QTest::addColumn<QString>("stage");
    for (const char* c : {"grows", "shrinks"})
      for (const char* s : {"控え書込み後", "控え同期後", "頁書込み途中", "帳簿同期後", ""})
        QTest::newRow(qPrintable(QString("%1, %2").arg(c, *s ? s : "through"))) << c << s;
  }
  void writeBackBrokenOffLeavesOldOrNew() {
    QFETCH(QString, change);
    QFETCH(QString, stage);
    const 書戻し場 場(change);
    const QString &帳簿 = 場.帳簿, &写し = 場.写し;
    const QByteArray &旧 = 場.旧, &新 = 場.新;
    QVERIFY(旧 != 新);
    const QByteArray 段 = stage.toUtf8();
    const pid_t pid = fork();
    if (pid == 0) {
      try {
        Connection 元, 先;
        元.open(写し);
        先.open(帳簿);
        差分書戻し(元, 先, [&](const char* s) {
          if (段 == s) _exit(3);
        });
      } catch (...) {
        _exit(2);
      }
      _exit(0);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    QVERIFY(WIFEXITED(status));
    QCOMPARE(WEXITSTATUS(status), stage.isEmpty() ? 0 : 3);
    QCOMPARE(QFile::exists(帳簿 + "-journal"), !stage.isEmpty());
    const QByteArray 残り = 中身(帳簿);
    if (stage == "頁書込み途中") QVERIFY(残り != 旧 && 残り != 新);
    if (stage == "帳簿同期後") QCOMPARE(残り, 新);
    {
      Connection c;
      c.open(帳簿, OpenMode::ReadWrite);
      QCOMPARE(scalar(c, "PRAGMA integrity_check").toString(), QString("ok"));
    }
    QVERIFY(!QFile::exists(帳簿 + "-journal"));
    QVERIFY(中身(帳簿) == (stage.isEmpty() ? 新 : 旧));
  }

  // A write that fails midway puts the old book back before it says so,
  // and a journal that cannot be written leaves the book untouched; both
  // name the book.
  void writeBackFailureLeavesTheBook_data() {
    QTest::addColumn<bool>("full");
    QTest::newRow("failure among the page writes") << false;
    QTest::newRow("no room for the journal") << true;
  }
  void writeBackFailureLeavesTheBook() {
    QFETCH(bool, full);
    const 書戻し場 場("grows");
    const QString &帳簿 = 場.帳簿, &写し = 場.写し;
    const QByteArray& 旧 = 場.旧;
    std::optional<testsupport::小領域> 領域;
    if (full) {
      領域.emplace(場.dir.path(), testsupport::小領域::小さな, 3 * 旧.size() + (2 << 20));
      小領域必須(*領域);
      QVERIFY(領域->詰める(4096));
    }
    Connection 読者;
    読者.open(帳簿);
    QCOMPARE(scalar(読者, "SELECT count(*) FROM t").toInt(), 2000);
    Connection 元, 先;
    元.open(写し);
    先.open(帳簿);
    try {
      差分書戻し(元, 先, [](const char* s) {
        if (QByteArray(s) == "頁書込み途中") throw 複写エラー("x", "injected");
      });
      QFAIL("no failure");
    } catch (const 複写エラー& e) {
      QCOMPARE(e.対象, full ? 帳簿 : QString("x"));
    }
    QVERIFY(!QFile::exists(帳簿 + "-journal"));
    QCOMPARE(scalar(読者, "SELECT count(*) FROM t").toInt(), 2000);
    QCOMPARE(scalar(先, "PRAGMA integrity_check").toString(), QString("ok"));
    先.close();
    読者.close();
    QCOMPARE(中身(帳簿), 旧);
  }

  void transactionRollsBackUnlessCommitted() {
    testsupport::TempBooks books(false);
    Connection 接続;
    接続.open(books.bookFile());
    const QString sql = "SELECT count(*) FROM 各種設定値 WHERE 設定項目 = 'X'";
    {
      Transaction t(接続);
      exec(接続, "INSERT INTO 各種設定値 (NO, 設定項目) VALUES ('1', 'X')");
      {
        Transaction inner(接続);
        exec(接続, "INSERT INTO 各種設定値 (NO, 設定項目) VALUES ('2', 'X')");
      }  // inner rolled back alone
      QCOMPARE(scalar(接続, sql).toInt(), 1);
    }
    QCOMPARE(scalar(接続, sql).toInt(), 0);
    {
      Transaction t(接続);
      exec(接続, "INSERT INTO 各種設定値 (NO, 設定項目) VALUES ('1', 'X')");
      t.commit();
    }
    QCOMPARE(scalar(接続, sql).toInt(), 1);
    QCOMPARE(scalar(接続, "PRAGMA journal_mode").toString(), QString("delete"));
  }

  // A scope says whether the read is its own: not inside another scope or a
  // transaction, again once the outer one has ended.
  void readScopeSaysWhetherItHoldsTheRead() {
    testsupport::TempBooks books(false);
    Connection 接続;
    接続.open(books.bookFile());
    {
      const ReadScope 外(接続);
      QVERIFY(外.読取中());
      QVERIFY(!ReadScope(接続).読取中());
    }
    QVERIFY(ReadScope(接続).読取中());
    {
      Transaction t(接続);
      QVERIFY(!ReadScope(接続).読取中());
    }
    QVERIFY(ReadScope(接続).読取中());
  }

  // The connection keeps its TEMP work tables in memory.
  void tempTablesInMemory() {
    testsupport::TempBooks books(false);
    Connection 接続;
    接続.open(books.bookFile());
    QCOMPARE(scalar(接続, "PRAGMA temp_store").toInt(), 2);
  }

  void boundValuesStayValues() {
    testsupport::TempBooks books(false);
    Connection 接続;
    接続.open(books.bookFile());
    const QString evil = "x'); DROP TABLE 各種設定値; --";
    exec(接続, "INSERT INTO 各種設定値 (NO, 設定項目) VALUES (?, ?)", {"1", evil});
    QCOMPARE(scalar(接続, "SELECT 設定項目 FROM 各種設定値 WHERE 設定項目 = ?", {evil}).toString(), evil);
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

  // Val of a real in SQL reads what its text reads, whole or not.
  void valOfARealIsValOfItsText_data() {
    QTest::addColumn<QString>("real");
    for (const char* r : {"1000.0", "-300.0", "-0.0", "999999999999999.0", "1.0e15", "123456789012345678.0", "2.5",
                          "0.1", "1e300", "9e999"})
      QTest::newRow(r) << r;
  }
  void valOfARealIsValOfItsText() {
    QFETCH(QString, real);
    Connection c;
    c.create(":memory:");
    const QString v = "(SELECT CAST(" + real + " AS REAL))";
    QCOMPARE(scalar(c, "SELECT typeof(Val(" + v + ")) || ':' || quote(Val(" + v + "))").toString(),
             scalar(c, "SELECT typeof(Val(CAST(" + v + " AS TEXT))) || ':' || quote(Val(CAST(" + v + " AS TEXT)))")
                 .toString());
  }

  // 順位 numbers rows by a value as SQLite orders it, rows of one value in
  // the order they come; an integer and a real of one number are one value.
  void numbersRowsByValue_data() {
    QTest::addColumn<QString>("rows");
    QTest::addColumn<QStringList>("numbers");
    QTest::newRow("ties keep their order") << "(3), (1), (3), (2), (1)" << QStringList{"4", "1", "5", "3", "2"};
    QTest::newRow("NULL, numbers, texts, blobs") << "(x'01'), ('b'), (NULL), (2.5), (2), ('a'), (NULL)"
                                                 << QStringList{"7", "6", "1", "4", "3", "5", "2"};
    QTest::newRow("a whole real is its integer") << "(2.0), (1), (2)" << QStringList{"2", "1", "3"};
    QTest::newRow("reals among integers by value")
        << "(2.5), (9223372036854775807), (-1.5), (3), (9.3e18), (-9223372036854775808), (2), (-1e19), (2.5)"
        << QStringList{"5", "8", "3", "7", "9", "2", "4", "1", "6"};
    QTest::newRow("texts and blobs by their bytes") << "('é'), ('z'), ('a'), ('ab'), (x'ff'), (x'0000'), (x'00')"
                                                    << QStringList{"4", "3", "1", "2", "7", "6", "5"};
  }
  void numbersRowsByValue() {
    QFETCH(QString, rows);
    QFETCH(QStringList, numbers);
    Connection c;
    c.create(":memory:");
    exec(c, "CREATE TABLE t AS SELECT column1 AS v FROM (VALUES " + rows + ")");
    QList<QPair<qint64, qint64>> 聞いた;
    Query g(c, "SELECT v FROM t");
    sql_functions::順位付け n(c.handle(), g, [&](qint64 i, qint64 全体) { 聞いた << qMakePair(i, 全体); });
    QStringList got, sorted;
    for (Query q(c, "SELECT 順位(v) FROM t ORDER BY rowid"); q.next();) got << q.text(0);
    QCOMPARE(got, numbers);
    // The same as SQLite's own sort of the rows.
    for (Query q(c, "SELECT n FROM (SELECT rowid AS r, row_number() OVER (ORDER BY v, rowid) AS n FROM t) ORDER BY r");
         q.next();)
      sorted << q.text(0);
    QCOMPARE(got, sorted);
    QVERIFY(n.揃った());
    QList<QPair<qint64, qint64>> 全部;
    for (qint64 i = 0; i <= numbers.size(); ++i) 全部 << qMakePair(i, qint64(numbers.size()));
    QCOMPARE(聞いた, 全部);
  }

  // 行送り hands each row's values to the receiver of its connection, read
  // as a Query reads a column; without one, or when it throws, the
  // statement fails and the receiver's exception is kept.
  void rowsAreHandedToTheReceiver() {
    Connection c;
    c.create(":memory:");
    exec(c, "CREATE TABLE t (a, b)");
    exec(c, "INSERT INTO t VALUES ('あ', 1.5), (NULL, 2), ('12', NULL), (x'41', '3x')");
    QVERIFY_THROWS_EXCEPTION(DbError, scalar(c, "SELECT 行送り(a, b) FROM t"));
    QStringList 受けた;
    {
      sql_functions::行送り 送り(c.handle(), [&](const sql_functions::行の値& v) {
        受けた << QString::fromUtf8(v.utf8(0)) + (v.空(0) ? "∅" : "") + (v.文字(0) ? "文" : "") + ":" +
                     QString::number(v.数(1)) + ":" + v.値(1).toString();
      });
      QVERIFY(scalar(c, "SELECT 行送り(a, b) FROM t ORDER BY rowid").isNull());
    }
    QCOMPARE(受けた, (QStringList{"あ文:1.5:1.5", "∅:2:2", "12文:0:", "A:0:3x"}));
    sql_functions::行送り 送り(c.handle(), [](const sql_functions::行の値& v) {
      if (v.数(1) == 2) throw std::runtime_error("stop");
    });
    try {
      scalar(c, "SELECT 行送り(a, b) FROM t");
      QFAIL("the statement went through");
    } catch (const DbError&) {
      QVERIFY_THROWS_EXCEPTION(std::runtime_error, 送り.投げ直す());
    }
  }

  // 参照値 answers from outside for the row's values, NULL where it has
  // none; without a source on the connection, or when it throws, the
  // statement fails and the exception is kept.
  void valuesAnsweredFromOutside() {
    Connection c, 他;
    c.create(":memory:");
    他.create(":memory:");
    exec(c, "CREATE TABLE t (k)");
    exec(c, "INSERT INTO t VALUES ('a'), ('b'), (3)");
    QVERIFY_THROWS_EXCEPTION(DbError, scalar(c, "SELECT 参照値(k, 0) FROM t"));
    {
      sql_functions::参照値 源(他.handle(), [](const sql_functions::行の値&) { return 1.0; });
      QVERIFY_THROWS_EXCEPTION(DbError, scalar(c, "SELECT 参照値(k, 0) FROM t"));
    }
    sql_functions::参照値 源(c.handle(), [](const sql_functions::行の値& v) -> std::optional<double> {
      if (v.utf8(0) == "b") return std::nullopt;
      if (v.utf8(0) == "x") throw std::runtime_error("stop");
      return v.数(1) + (v.文字(0) ? 10 : 20);
    });
    QCOMPARE(scalar(c, "SELECT group_concat(coalesce(参照値(k, 1), '-'), ',') FROM t ORDER BY rowid").toString(),
             QString("11.0,-,21.0"));
    try {
      scalar(c, "SELECT 参照値('x', 0)");
      QFAIL("the statement went through");
    } catch (const DbError&) {
      QVERIFY_THROWS_EXCEPTION(std::runtime_error, 源.投げ直す());
    }
  }

  // A row it did not count, a numbering of no connection and a notice that
  // throws each fail the statement.
  void numberingRefusesWhatItDidNotCount() {
    Connection c;
    c.create(":memory:");
    exec(c, "CREATE TABLE t (v)");
    exec(c, "INSERT INTO t VALUES (1), (2), (1)");
    const auto 読む = [&c](const QString& sql) {
      for (Query q(c, sql); q.next();) {
      }
    };
    QVERIFY_THROWS_EXCEPTION(DbError, 読む("SELECT 順位(v) FROM t"));
    {
      Query g(c, "SELECT 1");
      sql_functions::順位付け n(c.handle(), g, {});
      QVERIFY_THROWS_EXCEPTION(DbError, 読む("SELECT 順位(2)"));
      QVERIFY_THROWS_EXCEPTION(DbError, 読む("SELECT 順位(v) FROM t WHERE v = 1"));
      QVERIFY(n.揃った());
    }
    Query g(c, "SELECT v FROM t");
    sql_functions::順位付け n(c.handle(), g, [](qint64 i, qint64) {
      if (i == 2) throw std::runtime_error("stop");
    });
    QCOMPARE(n.全体(), 3);
    QVERIFY_THROWS_EXCEPTION(DbError, 読む("SELECT 順位(v) FROM t"));
    QVERIFY_THROWS_EXCEPTION(std::runtime_error, n.投げ直す());
    QCOMPARE(n.済み(), 1);
    QVERIFY(!n.揃った());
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
    testsupport::TempBooks books(false);
    Connection 接続;
    接続.open(books.bookFile());
    const QVariant v = scalar(接続, "SELECT " + expression);
    QVERIFY(v.isValid());
    QCOMPARE(QString(v.typeName()), type);
    QCOMPARE(v.isNull(), null);
    // no row at all is told apart from a NULL
    QVERIFY(!scalar(接続, "SELECT " + expression + " WHERE 0").isValid());
  }

  // The typed reads give what value() would give converted.
  void typedReadsAgreeWithValue_data() {
    QTest::addColumn<QString>("expression");
    QTest::newRow("integer") << "-9007199254740993";
    QTest::newRow("real") << "2.5";
    QTest::newRow("numeric text") << "'12'";
    QTest::newRow("text") << "'日本'";
    QTest::newRow("empty text") << "''";
    QTest::newRow("NULL") << "NULL";
  }
  void typedReadsAgreeWithValue() {
    QFETCH(QString, expression);
    testsupport::TempBooks books(false);
    Connection 接続;
    接続.open(books.bookFile());
    Query q(接続, "SELECT " + expression);
    QVERIFY(q.next());
    const QVariant v = q.value(0);
    QCOMPARE(q.integer(0), v.toLongLong());
    QCOMPARE(q.number(0), v.toDouble());
    QCOMPARE(q.isNull(0), v.isNull());
    QCOMPARE(QString::fromUtf8(q.utf8(0)), q.text(0));
    // an empty text is a text, not a NULL, in its bytes too
    QCOMPARE(q.utf8(0).isNull(), v.isNull());
    QCOMPARE(q.text(0), v.toString());
    QCOMPARE(q.text(0).isNull(), v.isNull());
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
    testsupport::TempBooks books(false);
    Connection 接続;
    接続.open(books.bookFile());
    Query q(接続, "SELECT " + expression + ", " + expression);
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
    testsupport::TempBooks books(false);
    Connection 接続;
    接続.open(books.bookFile());
    QCOMPARE(scalar(接続, "SELECT quote(?)", {value}).toString(), stored);
  }

  void columnsByName() {
    testsupport::TempBooks books(false);
    Connection 接続;
    接続.open(books.bookFile());
    for (int i = 0; i < 2; ++i) {  // resolved once, then reused with the statement
      Query q(接続, "SELECT s.設定値, s.NO AS \"端末\" FROM 各種設定値 AS s WHERE s.設定項目 = ? ORDER BY rowid",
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
    Query q(接続, "SELECT 7 AS Abc");
    QVERIFY(q.next());
    QCOMPARE(q.value("aBC").toInt(), 7);
  }

  void readerThatThrewIsReset() {
    testsupport::TempBooks books(false);
    Connection 接続;
    接続.open(books.bookFile());
    const QString sql = "SELECT 設定項目 FROM 各種設定値 ORDER BY rowid";
    const QString first = scalar(接続, sql).toString();
    try {
      Query q(接続, sql);
      while (q.next())
        if (q.text(0) != first) throw std::runtime_error("reader gave up");
      QFAIL("the reader did not stop");
    } catch (const std::runtime_error&) {
    }
    QCOMPARE(activeStatements(接続), 0);
    exec(接続, "VACUUM");  // refused while any statement is still stepping
    QCOMPARE(scalar(接続, sql).toString(), first);
  }

  void failedStatementIsResetAndKept() {
    testsupport::TempBooks books(false);
    Connection 接続;
    接続.open(books.bookFile());
    exec(接続, "CREATE TABLE 一意 (k INTEGER PRIMARY KEY)");
    exec(接続, "INSERT INTO 一意 VALUES (?)", {1});
    try {
      exec(接続, "INSERT INTO 一意 VALUES (?)", {1});
      QFAIL("a duplicate key went in");
    } catch (const DbError& e) {
      QCOMPARE(e.kind(), ErrorKind::Constraint);
    }
    QCOMPARE(activeStatements(接続), 0);
    Query q(接続, "INSERT INTO 一意 VALUES (?)", {2});
    QCOMPARE(q.numRowsAffected(), 1);
    QCOMPARE(q.lastInsertId().toLongLong(), 2);
  }

  void sameTextNested() {
    testsupport::TempBooks books(false);
    Connection 接続;
    接続.open(books.bookFile());
    const QString sql = "SELECT NO FROM 年号表 ORDER BY NO";
    QStringList pairs;
    Query outer(接続, sql);
    while (outer.next()) {
      Query inner(接続, sql);
      while (inner.next())
        if (inner.text(0) == outer.text(0)) pairs << inner.text(0);
    }
    QCOMPARE(pairs.size(), scalar(接続, "SELECT count(*) FROM 年号表").toInt());
    QCOMPARE(activeStatements(接続), 0);
  }

  void manyTextsKeepTheirLiveReader() {
    testsupport::TempBooks books(false);
    Connection 接続;
    接続.open(books.bookFile());
    const int eras = scalar(接続, "SELECT count(*) FROM 年号表").toInt();
    Query live(接続, "SELECT NO FROM 年号表 ORDER BY NO");
    QVERIFY(live.next());
    for (int i = 0; i < 1200; ++i) QCOMPARE(scalar(接続, QStringLiteral("SELECT %1").arg(i)).toInt(), i);
    int rows = 1;
    while (live.next()) ++rows;
    QCOMPARE(rows, eras);
    int kept = 0;
    for (sqlite3_stmt* s = sqlite3_next_stmt(接続.handle(), nullptr); s; s = sqlite3_next_stmt(接続.handle(), s))
      ++kept;
    QVERIFY2(kept < 1200, "statements are kept without bound");
  }

  void valInSql() {
    testsupport::TempBooks books(false);
    Connection 接続;
    接続.open(books.bookFile());
    QCOMPARE(scalar(接続, "SELECT Val(?)", {"0042円"}).toInt(), 42);
    QVERIFY(scalar(接続, "SELECT Val(NULL)").isNull());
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
    testsupport::TempBooks books(false);
    Connection 接続;
    接続.open(books.bookFile());
    const QVariant v = scalar(接続, "SELECT Weekday(?)", {date});
    if (weekday == 0) QVERIFY(v.isNull());
    else QCOMPARE(v.toInt(), weekday);
  }
  // Each row in gojūon order, which their order by character code is not.
  void japaneseOrder_data() {
    QTest::addColumn<QStringList>("order");
    QTest::newRow("voiced after the next kana") << QStringList{"ｺｲｹ", "ｺﾞﾄｳ", "ｺﾊﾞﾔｼ"};
    QTest::newRow("semi-voiced, voiced and plain as one") << QStringList{"ﾊﾟｿｺﾝ", "ﾊﾞｯｸ", "ﾊｯﾄ", "ﾊﾄ"};
    QTest::newRow("small kana as large") << QStringList{"ｷﾔﾉﾝ", "ｷｬﾍﾞﾂ", "キャロル"};
    QTest::newRow("small before large, voiced after both") << QStringList{"キャ", "ｷﾔ", "ぎや"};
    QTest::newRow("ー as the vowel it lengthens") << QStringList{"ｺｳﾋｰ", "ｺｰﾋｰ", "ｺｵﾘ"};
    QTest::newRow("full-width ー as well") << QStringList{"コウヒー", "コーヒー", "コオリ"};
    QTest::newRow("hiragana, katakana and half-width as one")
        << QStringList{"ｽｽﾞｶ", "すずき", "スズモト", "ｽﾐﾀﾞ", "せがわ"};
    QTest::newRow("kanji in JIS order") << QStringList{"阿部", "伊藤", "後藤", "小林", "渡辺", "鈴木"};
  }
  void japaneseOrder() {
    QFETCH(QStringList, order);
    QStringList 逆(order.rbegin(), order.rend());
    QStringList 符号順 = 逆;
    std::sort(符号順.begin(), 符号順.end());
    QVERIFY2(符号順 != order, "the row shows nothing: its order by character code is the same");
    QStringList 手元 = 逆;
    std::stable_sort(手元.begin(), 手元.end(), 日本語順::前か);
    QCOMPARE(手元, order);
    testsupport::TempBooks books(false);
    Connection 接続;
    接続.open(books.bookFile());
    exec(接続, "CREATE TEMP TABLE 読み (x TEXT)");
    for (const QString& t : 逆) exec(接続, "INSERT INTO 読み VALUES (?)", {t});
    QStringList sql;
    Query q(接続, "SELECT x FROM 読み ORDER BY x COLLATE ja");
    while (q.next()) sql << q.text(0);
    QCOMPARE(sql, order);
  }

  void japaneseOrderEquals_data() {
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::newRow("half-width and full-width") << "ｽｽﾞｷ" << "スズキ";
    QTest::newRow("half-width and hiragana") << "ｽｽﾞｷ" << "すずき";
    QTest::newRow("katakana and hiragana") << "パソコン" << "ぱそこん";
    QTest::newRow("half-width ｰ") << "ｺｰﾋｰ" << "コーヒー";
  }
  void japaneseOrderEquals() {
    QFETCH(QString, a);
    QFETCH(QString, b);
    QCOMPARE(日本語順::比較(a, b), 0);
    testsupport::TempBooks books(false);
    Connection 接続;
    接続.open(books.bookFile());
    QCOMPARE(scalar(接続, "SELECT ? = ? COLLATE ja", {a, b}).toInt(), 1);
  }

  // Hard readings in every road of the order (the comparison, the keys,
  // COLLATE ja, ja_key) stand as ICU's Japanese collator puts them, taken
  // through QCollator on the NFKC of the half-width kana; ties in code order.
  void japaneseOrderIsIcusOnHardReadings_data() {
    QTest::addColumn<bool>("caseless");
    QTest::newRow("with case") << false;
    QTest::newRow("without case") << true;
  }
  void japaneseOrderIsIcusOnHardReadings() {
    QFETCH(bool, caseless);
    const Qt::CaseSensitivity 大小 = caseless ? Qt::CaseInsensitive : Qt::CaseSensitive;
    const QStringList 読み{
        "ｺｰﾋｰ", "ｺｳﾋｰ", "ｺｵﾘ", "コーヒー", "こーひー", "ｷｬﾍﾞﾂ", "ｷﾔﾉﾝ", "ｷﾞｬﾝｸﾞ", "ｶﾞｯｺｳ", "ｶｯｺｳ", "ｶｺｳ",
        "ﾊﾟﾝ", "ﾊﾞﾝ", "ﾊﾝ", "ﾊｰﾄ", "ﾊｱﾄ", "ｳﾞｨｰﾅｽ", "ｳｲﾅｽ", "ヴィーナス", "ゔぃーなす", "ｼﾞｭｰｽ", "ｼﾕｳ", "ｼｭｳ",
        "ﾁｮｺﾚｰﾄ", "ﾃﾞｰﾀ", "ﾃｰﾀ", "ﾃﾞｴﾀ", "ﾜﾞｲﾝ", "ｦﾞ", "ｱﾞ", "ﾎﾟﾝﾌﾟ", "ﾎﾞﾝﾌﾞ", "ﾎﾝﾌﾞ", "ｰｱ", "ﾞｶ", "ﾟﾊ",
        "ｽｽﾞｷ", "すずき", "スズキ", "ｽｽｷ", "ﾄｳｷｮｳ", "ﾄｰｷｮｰ", "ﾄｷｮｳ", "ＡＢｶ", "ABｶ", "ＡＢカ", "abｶ", "Abｶ",
        "佐藤", "佐々木", "齋藤", "斉藤", "斎藤", "ｻﾄｳ ﾀﾛｳ", "ｻﾄｳﾀﾛｳ", "ｻﾄｳ　ﾀﾛｳ", "", "ｧ", "ｱ", "ｯ", "ﾂ",
        "ﾂﾞ", "ｯﾞ", "ｶﾞｶﾞ", "ｶﾞﾞ", "ﾊﾟﾟ", "ガﾞ", "ｶ\u3099", "ｶ゛", "ｶ１２", "ｶ12", "ｶ｡", "｢ｶ｣", "ｶ･ｷ", "ﾟ",
        "ｼｮｳｼﾞ", "ｼｮｳｼﾞｷ", "ｼﾖｳｼﾞ", "ｼﾞｮｳ", "ﾖｼﾀﾞ", "ﾖｼﾀ", "ﾖｼﾀﾞｲ", "ﾔﾏｻﾞｷ", "ﾔﾏｻｷ", "ﾅｶｶﾞﾜ", "ﾅｶｶﾜ",
        "ﾋﾟｰﾏﾝ", "ﾋﾞｰﾙ", "ﾋｰﾛｰ", "ﾋｲﾛｵ", "ﾌｧｲﾙ", "ﾌｱｲﾙ", "ﾌﾞｰﾂ", "ﾍﾟｰｼﾞ", "ﾍﾞｰｽ", "ﾍｲｾｲ", "café", "cafe", "×ｶ", "𠮷田", "吉田", "ｶ𠮷"};
    const QLocale ja(QLocale::Japanese, QLocale::Japan);
    QCollator icu(ja);
    icu.setCaseSensitivity(大小);
    const auto nfkc = [](const QString& s) {
      for (QChar c : s)
        if (c.unicode() >= 0xFF61 && c.unicode() <= 0xFF9F) return s.normalized(QString::NormalizationForm_KC);
      return s;
    };
    const auto 参照前か = [&](const QString& a, const QString& b) {
      const int r = icu.compare(nfkc(a), nfkc(b));
      return r != 0 ? r < 0 : a < b;
    };
    QStringList 逆(読み.rbegin(), 読み.rend());
    QStringList 期待 = 逆;
    std::sort(期待.begin(), 期待.end(), 参照前か);
    QVERIFY(期待 != 読み);

    QStringList 比較順 = 逆;
    std::sort(比較順.begin(), 比較順.end(), [&](const QString& a, const QString& b) {
      const int r = 日本語順::比較(a, b, 大小);
      return r != 0 ? r < 0 : a < b;
    });
    QCOMPARE(比較順, 期待);
    QStringList 鍵順 = 逆;
    std::sort(鍵順.begin(), 鍵順.end(), [&](const QString& a, const QString& b) {
      const QByteArray ka = 日本語順::鍵(a, 大小), kb = 日本語順::鍵(b, 大小);
      return ka != kb ? ka < kb : a < b;
    });
    QCOMPARE(鍵順, 期待);
    // each pair as the reference has it, not only the sorted run
    for (const QString& a : 読み)
      for (const QString& b : 読み) {
        const int r = icu.compare(nfkc(a), nfkc(b));
        const int k = 日本語順::鍵(a, 大小).compare(日本語順::鍵(b, 大小));
        QVERIFY2((r < 0) == (k < 0) && (r == 0) == (k == 0), qPrintable(a + " / " + b));
      }
    if (caseless) return;
    testsupport::TempBooks books(false);
    Connection 接続;
    接続.open(books.bookFile());
    exec(接続, "CREATE TEMP TABLE 読み (x TEXT)");
    for (const QString& t : 逆) exec(接続, "INSERT INTO 読み VALUES (?)", {t});
    for (const char* 並び : {"x COLLATE ja, x", "ja_key(x), x"}) {
      QStringList sql;
      Query q(接続, QString("SELECT x FROM 読み ORDER BY ") + 並び);
      while (q.next()) sql << q.text(0);
      QCOMPARE(sql, 期待);
    }
    // the rows' keys a reader sorts by, twice: the second read finds the
    // keys it made the first time
    for (int 回 = 0; 回 < 2; ++回) {
      std::vector<std::pair<QByteArray, QString>> 行;
      Query q(接続, "SELECT x FROM 読み");
      while (q.next()) {
        QByteArray k;
        日本語順::並び鍵に足す(k, q, 0, true);
        日本語順::並び鍵に足す(k, q, 0, false);
        行.emplace_back(k, q.text(0));
      }
      std::sort(行.begin(), 行.end());
      QStringList 鍵で;
      for (const auto& r : 行) 鍵で << r.second;
      QCOMPARE(鍵で, 期待);
    }
  }

  // Rows sorted by the keys a reader makes of them come as ORDER BY gives
  // them, over every storage class (NULL, integers and reals of both signs,
  // texts that are prefixes of others, blobs with the bytes 0 and 1),
  // ascending and descending, in Japanese order and by bytes, the parts
  // deciding in turn.
  void rowKeysOrderAsOrderBy_data() {
    QTest::addColumn<QString>("order");
    QTest::addColumn<QList<int>>("parts");  // per part: 1 Japanese, 2 descending
    QTest::newRow("Japanese, then bytes") << "ja_key(a), b" << QList<int>{1, 0};
    QTest::newRow("bytes descending, then Japanese") << "a DESC, ja_key(b)" << QList<int>{2, 1};
    QTest::newRow("Japanese descending, then bytes descending") << "ja_key(b) DESC, a DESC" << QList<int>{3, 2};
    QTest::newRow("three parts") << "b, ja_key(a) DESC, rowid" << QList<int>{0, 3, 0};
  }
  void rowKeysOrderAsOrderBy() {
    QFETCH(QString, order);
    QFETCH(QList<int>, parts);
    testsupport::TempBooks books(false);
    Connection 接続;
    接続.open(books.bookFile());
    exec(接続, "CREATE TEMP TABLE 値 (a, b)");
    exec(接続, "INSERT INTO 値 VALUES (NULL, 'ｺﾞﾄｳ'), (3, 'ｺｲｹ'), (-2.5, 'ごとう'), (2.5, NULL), ('ab', 'ab'), "
             "('abc', 'ａｂ'), ('', 'ｺｰﾋｰ'), (x'00', 'コウヒー'), (x'0001', 3), (x'01', -1), ('a', 'ｷｬ'), "
             "('ｷﾔ', x'00'), ('キャ', 'ｶﾞ'), (-7, 'ｶ'), (1e300, 'ﾊﾟ'), ('ｺｰﾋｰ', 'ﾊﾞ'), ('コウヒー', ''), "
             "(NULL, NULL), (3, 'ｺｲｹ'), ('ab', 'abc'), (0, 'ﾊ'), (x'', '佐藤'), ('佐藤', 'ｻﾄｳ')");
    QStringList 期待;
    {
      Query q(接続, "SELECT quote(a) || ' ' || quote(b) FROM 値 ORDER BY " + order + ", rowid");
      while (q.next()) 期待 << q.text(0);
    }
    const QStringList 列 = order.split(", ");
    std::vector<std::pair<QByteArray, QString>> 行;
    QString 選択;
    for (const QString& c : 列) 選択 += ", " + c.section(' ', 0, 0).replace("ja_key(", "").replace(")", "");
    Query q(接続, "SELECT quote(a) || ' ' || quote(b)" + 選択 + " FROM 値");
    while (q.next()) {
      QByteArray k;
      for (int i = 0; i < int(parts.size()); ++i) 日本語順::並び鍵に足す(k, q, i + 1, parts[i] & 1, parts[i] & 2);
      行.emplace_back(k, q.text(0));
    }
    std::stable_sort(行.begin(), 行.end(), [](const auto& x, const auto& y) { return x.first < y.first; });
    QStringList 鍵で;
    for (const auto& r : 行) 鍵で << r.second;
    QCOMPARE(鍵で, 期待);
  }

  // Every text of one or two half-width kana, alone or after a full-width
  // kana or Latin letters, has the key of its NFKC.
  void japaneseKeysOfHalfWidthAreThoseOfNfkc() {
    QStringList 字;
    for (char16_t c = 0xFF61; c <= 0xFF9F; ++c) 字 << QString(QChar(c));
    const QStringList 前{"", "カ", "ウ", "ワ", "か", "ガ", "ＡＢ", "ab", "佐"};
    const QStringList 後 = QStringList(字) << QString();
    for (const QString& p : 前)
      for (const QString& a : 字)
        for (const QString& b : 後) {
          const QString s = p + a + b;
          QVERIFY2(日本語順::鍵(s) == 日本語順::鍵(s.normalized(QString::NormalizationForm_KC)), qPrintable(s));
        }
  }

  // ja_key leaves what is not text as it is, so numbers and NULL sort
  // before the texts as under COLLATE ja.
  void japaneseKeyOfNonTexts() {
    testsupport::TempBooks books(false);
    Connection 接続;
    接続.open(books.bookFile());
    QVERIFY(scalar(接続, "SELECT ja_key(NULL)").isNull());
    QCOMPARE(scalar(接続, "SELECT typeof(ja_key(12)) || ja_key(12)").toString(), QString("integer12"));
    QCOMPARE(scalar(接続, "SELECT group_concat(x, ' ') FROM (SELECT column1 AS x FROM (VALUES ('ｱ'), (2), (NULL), ('ｶﾞ'), (1.5)) "
                        "ORDER BY ja_key(x))")
                 .toString(),
             QString("1.5 2 ｱ ｶﾞ"));
  }

  // A name in double quotes is a name on every handle: the book missing it
  // is said as missing that table or column, never read as a text.
  void quotedNamesAreNeverTexts_data() {
    QTest::addColumn<QString>("sql");
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("column");
    QTest::newRow("missing column") << R"(SELECT "電話番号" FROM "MT_顧客台帳")" << "MT_顧客台帳" << "電話番号";
    QTest::newRow("missing column, qualified") << R"(SELECT 顧客.ID, "顧客"."電話番号" FROM MT_顧客台帳 顧客)"
                                               << "MT_顧客台帳" << "電話番号";
    QTest::newRow("missing column in a join")
        << R"(SELECT a.ID FROM 担当者 a JOIN MT_顧客台帳 b ON b.ID = a.ID WHERE "電話番号" = '1')" << "担当者"
        << "電話番号";
    QTest::newRow("missing column in a condition") << R"(UPDATE MT_顧客台帳 SET 名前 = 'x' WHERE "電話番号" = '')"
                                                   << "MT_顧客台帳" << "電話番号";
    QTest::newRow("missing table") << R"(SELECT * FROM "MT_商品台帳")" << "MT_商品台帳" << "";
  }
  void quotedNamesAreNeverTexts() {
    QFETCH(QString, sql);
    QFETCH(QString, table);
    QFETCH(QString, column);
    QTemporaryDir dir;
    const QString file = dir.path() + "/財務.MDB";
    {
      Connection c;
      c.create(file);
      exec(c, "CREATE TABLE MT_顧客台帳 (ID INTEGER, 名前 TEXT)");
      exec(c, "CREATE TABLE 担当者 (ID INTEGER)");
      exec(c, "INSERT INTO MT_顧客台帳 VALUES (1, '山田')");
    }
    Connection c;
    c.open(file);
    try {
      Query q(c, sql);
      q.next();
      QFAIL(qPrintable("read as a text: " + q.value(0).toString()));
    } catch (const DbError& e) {
      QCOMPARE(e.kind(), ErrorKind::Other);
      QCOMPARE(e.欠けた表(), table);
      QCOMPARE(e.欠けた列(), column);
    }
    // a reader's handle of its own, and a check's, read the same
    QVERIFY_THROWS_EXCEPTION(DbError, {
      並行読出し r(c, "読んだ", {{"CREATE TABLE main.t AS SELECT \"電話番号\" FROM 帳簿.MT_顧客台帳", {}}});
      r.待つ();
    });
    QVERIFY_THROWS_EXCEPTION(DbError, exec(c, R"(CREATE TABLE 新 (a TEXT CHECK (a <> "既定")))"));
  }

  // A FIFO or a device in the place of a database file: no database, at
  // once, and the copy's own check does not wait on it either.
  void specialFileIsNoDatabase_data() {
    QTest::addColumn<bool>("fifo");
    QTest::newRow("a FIFO") << true;
    QTest::newRow("a link to /dev/zero") << false;
  }
  void specialFileIsNoDatabase() {
    QFETCH(bool, fifo);
    QTemporaryDir dir;
    const QString file = dir.path() + "/文面用データ.mdb";
    const QByteArray p = QFile::encodeName(file);
    QVERIFY(fifo ? ::mkfifo(p.constData(), 0644) == 0 : ::symlink("/dev/zero", p.constData()) == 0);
    const auto 開く = [&](OpenMode m) {
      Connection c;
      c.open(file, m);
    };
    for (const OpenMode m : {OpenMode::ReadWrite, OpenMode::ReadOnly}) {
      bool 詰まった = false;
      const std::exception_ptr x = testsupport::詰まらずに(
          file, fifo ? testsupport::悪いファイル::FIFO : testsupport::悪いファイル::零装置, [&] { 開く(m); }, 詰まった);
      QVERIFY(!詰まった);
      QVERIFY(x);
      try {
        std::rethrow_exception(x);
      } catch (const DbError& e) {
        QCOMPARE(e.kind(), ErrorKind::NotADatabase);
        QVERIFY2(e.text().contains(file), qPrintable(e.text()));
      }
    }
    testsupport::TempBooks books(false);
    Connection 接続;
    接続.open(books.bookFile());
    複写方法 方法;
    方法.点検 = "quick_check";
    方法.元を点検 = true;
    bool 詰まった = false;
    const std::exception_ptr x = testsupport::詰まらずに(
        file, fifo ? testsupport::悪いファイル::FIFO : testsupport::悪いファイル::零装置,
        [&] { オンライン複写(接続, file, dir.path() + "/写し.MDB", 方法); }, 詰まった);
    QVERIFY(!詰まった);
    QVERIFY_THROWS_EXCEPTION(複写エラー, std::rethrow_exception(x));
  }

  // The readers' own handles sort as the connection does.
  void japaneseOrderOnAReadersHandle() {
    testsupport::TempBooks books(false);
    Connection 接続;
    接続.open(books.bookFile());
    並行読出し r(接続, "並べた",
               {{"CREATE TABLE main.t AS SELECT column1 AS x FROM (VALUES ('ｺﾊﾞﾔｼ'), ('ｺﾞﾄｳ'), ('ｺｲｹ')) "
                 "ORDER BY x COLLATE ja",
                 {}}});
    r.待つ();
    QCOMPARE(scalar(接続, "SELECT group_concat(x, ' ') FROM (SELECT x FROM 並べた.t ORDER BY rowid)").toString(),
             QString("ｺｲｹ ｺﾞﾄｳ ｺﾊﾞﾔｼ"));
  }
};

TRELMONT_TEST_GUILESS_MAIN(TestDb)
#include "tst_db.moc"
