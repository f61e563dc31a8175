/*
 * Checks the upkeep work on a book: comparing versions, mending product classes, compacting the
 * file, replacing stored queries, purging products and clearing file attributes. The version cases
 * work on plain strings. The others each make their own temporary book, which opens the shared
 * connection 共通接続, so nothing carries over between them.
 */
#include <QFile>
#include <QFileInfo>
#include <QtTest>

#include "common/globals.h"
#include "common/housekeeping.h"
#include "common/settings.h"
#include "platform/beep.h"
#include "platform/db.h"
#include "tests/support/fixture.h"
#include "tests/support/test_main.h"

class TestHousekeeping : public QObject {
  Q_OBJECT
 private slots:
  // Each of the three parts is padded to three digits: 13.5.0 gives 013, 005, 000. Text without
  // two dots gives all zeros, so "13.5" ranks below every real version.
  void versionNumber_data() {
    QTest::addColumn<QString>("version");
    QTest::addColumn<QString>("number");
    QTest::newRow("13.5.0") << "13.5.0" << "013005000";
    QTest::newRow("13.5.00") << "13.5.00" << "013005000";
    QTest::newRow("empty") << "" << "000000000";
    QTest::newRow("plain number") << "13" << "000000000";
    QTest::newRow("plain decimal") << "13.5" << "000000000";
    QTest::newRow("single-digit major") << "9.22.0" << "009022000";
    QTest::newRow("old reset") << "12.0.0" << "012000000";
  }
  void versionNumber() {
    QFETCH(QString, version);
    QFETCH(QString, number);
    QCOMPARE(FUNバージョン数値化(version), number);
  }

  // 1 means the data is newer than the program, 2 that it is older and 0 that they count as equal.
  // The revision matters in one direction only: data at 13.5.3 is newer than 13.5.2, but data at
  // 13.5.1 counts as the same.
  void versionCompare_data() {
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("data");
    QTest::addColumn<int>("result");
    QTest::newRow("newer revision in data") << "13.5.2" << "13.5.3" << 1;
    QTest::newRow("older minor in data") << "13.5.2" << "13.4.9" << 2;
    QTest::newRow("same") << "13.5.2" << "13.5.2" << 0;
    QTest::newRow("older revision counts as same") << "13.5.2" << "13.5.1" << 0;
    // Compared as plain text, "9" would rank above "13". Padded, 009022000 is below 013005000.
    QTest::newRow("single-digit major is older") << "13.5.0" << "9.22.0" << 2;
    QTest::newRow("no version in data") << "13.5.0" << "" << 2;
    QTest::newRow("newer major in data") << "13.5.0" << "14.0.0" << 1;
  }
  void versionCompare() {
    QFETCH(QString, program);
    QFETCH(QString, data);
    QFETCH(int, result);
    QCOMPARE(int(バージョン比較(program, data)), result);
  }

  // Products without a class, or of a class the master lacks, go under the
  // placeholder; a product of a known class keeps it; a book with nothing
  // to mend is not written (a read-only book starts as before).
  void productsOfAMissingClassJoinThePlaceholder() {
    testsupport::TempBooks books;
    db::exec(共通接続, "INSERT INTO MT_分類1 (分類1ID, 分類1名) VALUES ('0001', '食品')");
    // The four products cover no class, a class missing from the master, a known class and the
    // placeholder itself.
    db::exec(共通接続,
             "INSERT INTO MT_商品 (商品ID, 品名, 分類1ID) VALUES ('100001', 'a', NULL), ('100002', 'b', '0099'), "
             "('100003', 'c', '0001'), ('100004', 'd', '0000')");
    分類1ID補正();
    QStringList 行;
    for (db::Query q(共通接続, "SELECT 商品ID || '|' || 分類1ID FROM MT_商品 ORDER BY 商品ID"); q.next();) 行 << q.text(0);
    QCOMPARE(行, (QStringList{"100001|0000", "100002|0000", "100003|0001", "100004|0000"}));
    // total_changes() counts the rows changed on this connection since it was opened. An equal
    // count after the second run shows that not even an update to the same value took place.
    const int 変更 = db::scalar(共通接続, "SELECT total_changes()").toInt();
    分類1ID補正();
    QCOMPARE(db::scalar(共通接続, "SELECT total_changes()").toInt(), 変更);
  }

  void compareWithBookFile() {
    testsupport::TempBooks books;
    QString p, d;
    QCOMPARE(int(FUNバージョン比較(books.bookFile(), p, d)), 0);
    QCOMPARE(p, QString("13.5.0"));
    // The texts differ, 13.5.0 and 13.5.00, but both become 013005000 and compare as equal. The
    // two strings come back as read, not normalised.
    QCOMPARE(d, QString("13.5.00"));
    設定値書込み("バージョンNO", "12.0.0");
    QCOMPARE(int(FUNバージョン比較(books.bookFile(), p, d)), 2);
  }

  void compactionKeepsEveryRowAndTheConnection() {
    testsupport::TempBooks books;
    {
      db::Transaction t(共通接続);
      for (int i = 0; i < 2000; ++i)
        db::exec(共通接続, "INSERT INTO 各種設定値 (NO, 設定項目, 設定値) VALUES ('99', ?, ?)",
                 {QString("試験%1").arg(i), QString(50, 'x')});
      t.commit();
    }
    // The names compare as text, so 試験10 and 試験2 both sort after 試験1. Only 試験0 and 試験1 remain of
    // the 2000 rows, which leaves plenty of free space in the file to reclaim.
    db::exec(共通接続, "DELETE FROM 各種設定値 WHERE 設定項目 LIKE '試験%' AND NO = '99' AND 設定項目 > '試験1'");
    // The whole table as one string, in rowid order. ifnull is needed because joining with NULL
    // gives NULL, and group_concat would silently skip that row.
    const QString before = db::scalar(共通接続, "SELECT group_concat(設定項目 || '=' || ifnull(設定値, '')) FROM "
                                               "(SELECT * FROM 各種設定値 ORDER BY rowid)").toString();
    const qint64 sizeBefore = QFileInfo(books.bookFile()).size();
    データベース最適化();
    QVERIFY(共通接続.isOpen());
    QCOMPARE(db::scalar(共通接続, "SELECT group_concat(設定項目 || '=' || ifnull(設定値, '')) FROM "
                                  "(SELECT * FROM 各種設定値 ORDER BY rowid)").toString(),
             before);
    QVERIFY(QFileInfo(books.bookFile()).size() < sizeBefore);
    // The working copy must not remain beside the book.
    QVERIFY(!QFile::exists(books.dataFolder() + "財務_仮.mdb"));
    設定値書込み("RND", "1");  // still writable
  }

  void compactionFailureLeavesBooksAndConnection() {
    testsupport::TempBooks books;
    db::Connection other;
    other.open(books.bookFile());
    db::Transaction holding(other);
    // The update is never committed, so the second connection keeps its write lock on the book
    // while the compaction tries to run.
    db::exec(other, "UPDATE 各種設定値 SET 設定値 = '2' WHERE 設定項目 = 'RND'");
    共通接続.close();
    共通接続.open(books.bookFile(), db::OpenMode::ReadWrite, 50);
    try {
      データベース最適化();
      QFAIL("compacted a locked book file");
    } catch (const db::DbError& e) {
      QCOMPARE(e.kind(), db::ErrorKind::Busy);
    }
    // After the failure the shared connection must be open again and read the old contents, since
    // the rest of the program goes on using it.
    QVERIFY(共通接続.isOpen());
    QCOMPARE(FUN設定値読込み("バージョンNO"), QString("13.5.00"));
  }

  void storedQueryReplaced() {
    testsupport::TempBooks books;
    保存クエリ作成("簡単入力用抽出番号", "SELECT 1 AS x");
    QCOMPARE(db::scalar(共通接続, "SELECT x FROM 簡単入力用抽出番号").toInt(), 1);
    保存クエリ作成("簡単入力用抽出番号", "SELECT 2 AS x");
    QCOMPARE(db::scalar(共通接続, "SELECT x FROM 簡単入力用抽出番号").toInt(), 2);
    // a work query of this workstation is not seen by another connection
    保存クエリ作成("TEMP修正用仕訳番号", "SELECT 3 AS x");
    QCOMPARE(db::scalar(共通接続, "SELECT x FROM TEMP修正用仕訳番号").toInt(), 3);
    db::Connection other;
    other.open(books.bookFile());
    // The name begins with TEMP, and such a query exists only on the connection that made it. The
    // other stored query is visible to both.
    QVERIFY_THROWS_EXCEPTION(db::DbError, db::scalar(other, "SELECT x FROM TEMP修正用仕訳番号"));
    QCOMPARE(db::scalar(other, "SELECT x FROM 簡単入力用抽出番号").toInt(), 2);
    // a statement that fails leaves the old view
    QVERIFY_THROWS_EXCEPTION(db::DbError, 保存クエリ作成("簡単入力用抽出番号", "SELECT FROM"));
    // The old view must still answer after the failed statement, so dropping it and creating the
    // new one have to succeed or fail together.
    QCOMPARE(db::scalar(共通接続, "SELECT x FROM 簡単入力用抽出番号").toInt(), 2);
  }

  void unusedProductsPurged() {
    testsupport::TempBooks books;
    int beeps = 0;
    auto old = beep::置換([&] { ++beeps; });
    db::exec(共通接続, "DELETE FROM MT_商品");
    // A is used only by an estimate and C only by the product ledger, so each of these tables must
    // be enough to keep a product. B is used by neither and goes. A blank or NULL 分類3ID becomes
    // 0000 on the products that stay.
    db::exec(共通接続, "INSERT INTO MT_商品 (商品ID, 品名, 分類3ID) VALUES ('A', '見積だけ', ' '), "
                       "('B', '未使用', '0001'), ('C', '出納帳', NULL)");
    db::exec(共通接続, "INSERT INTO 見積書商品TBL (商品ID, 数量) VALUES ('A', 1)");
    db::exec(共通接続, "INSERT INTO 商品出納帳 (仕訳番号, 商品ID, 数量) VALUES ('10000000', 'C', 2)");
    未使用商品削除();
    // The beep handler is global and the lambda refers to a local counter, so the former one is
    // put back before the test ends.
    beep::置換(old);
    QCOMPARE(db::scalar(共通接続, "SELECT group_concat(商品ID || ':' || 分類3ID) FROM "
                                  "(SELECT * FROM MT_商品 ORDER BY 商品ID)").toString(),
             QString("A:0000,C:0000"));
    QCOMPARE(beeps, 1);
  }

  void folderAttributes() {
    testsupport::TempBooks books(false);
    const QString folder = books.root() + "/新規/";
    フォルダー属性解除(folder);
    // The first call must leave a folder at this path, as the file is created in it next.
    QVERIFY(QFileInfo(folder).isDir());
    QFile f(folder + "a.dat");
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.close();
    // Leaves the owner with read permission only, so the write bit checked below can only come
    // from the second call.
    QFile::setPermissions(f.fileName(), QFile::ReadOwner);
    フォルダー属性解除(folder);
    QVERIFY(QFile::permissions(f.fileName()) & QFile::WriteOwner);
  }
};

TRELMONT_TEST_GUILESS_MAIN(TestHousekeeping)
#include "tst_housekeeping.moc"
