/*
 * Runs the compaction データーの最適化 and its size helper ファイルサイズKB against real temporary files. Each
 * compaction case builds its own TempBooks, prepares the shared connection 共通接続, then calls the
 * compaction with a MsgResponder alive to answer and record the boxes. Box 0 is the question and
 * box 1, when there is one, the outcome. The two failure cases block the work differently: one by
 * another connection's write lock, the other by a statement left open on the same connection.
 */
#include <QFile>
#include <QtTest>

#include "common/globals.h"
#include "common/settings.h"
#include "shell/compaction.h"
#include "tests/support/fault_cases.h"
#include "tests/support/fixture.h"
#include "tests/support/responder.h"
#include "tests/support/test_main.h"

using namespace msgbox;

class TestCompaction : public QObject {
  Q_OBJECT
 private slots:
  void kilobytesRoundHalvesToEven_data() {
    QTest::addColumn<int>("bytes");
    QTest::addColumn<qint64>("kb");
    QTest::newRow("1536 bytes") << 1536 << qint64(2);
    // 2560 / 1024 is 2.5, which rounding half up would make 3; 1536 (1.5) goes to 2, which
    // truncation would make 1.
    QTest::newRow("2560 bytes") << 2560 << qint64(2);
    QTest::newRow("3584 bytes") << 3584 << qint64(4);
    QTest::newRow("1500 bytes") << 1500 << qint64(1);
  }
  void kilobytesRoundHalvesToEven() {
    QFETCH(int, bytes);
    QFETCH(qint64, kb);
    QTemporaryDir dir;
    QFile f(dir.path() + "/x");
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(QByteArray(bytes, 'x'));
    // Closing flushes QFile's buffer, so the size looked up by name covers all the bytes written.
    f.close();
    QCOMPARE(ファイルサイズKB(f.fileName()), kb);
  }

  void compactsAndReportsBothSizes() {
    testsupport::TempBooks books;
    {
      db::Transaction t(共通接続);
      for (int i = 0; i < 3000; ++i)
        db::exec(共通接続, "INSERT INTO 各種設定値 (NO, 設定項目, 設定値) VALUES ('99', ?, ?)",
                 {QString("試験%1").arg(i), QString(80, 'x')});
      t.commit();
    }
    // Deleted rows leave free pages inside the file, so the size taken next still includes them
    // and the compaction has space to give back. The 3000 values of 80 characters come to over 200
    // KB, far more than KB rounding could hide.
    db::exec(共通接続, "DELETE FROM 各種設定値 WHERE NO = '99'");
    const qint64 before = ファイルサイズKB(books.bookFile());
    testsupport::MsgResponder r;
    QStringList waits;
    データーの最適化([&](bool on) { waits << (on ? "開" : "閉"); });
    QCOMPARE(r.件数(), 2);
    QVERIFY(r.本文一覧()[0].endsWith("現在のファイルサイズは " + QString::number(before) + "KB です"));
    QCOMPARE(r.記録()[0].形式, vbYesNo + vbInformation);
    const qint64 after = ファイルサイズKB(books.bookFile());
    QVERIFY(after < before);
    QCOMPARE(r.本文一覧()[1], QString("最適化を終了しました\r\r元ファイルサイズ %1KB \r新ファイルサイズ %2KB ")
                                  .arg(before)
                                  .arg(after));
    QCOMPARE(waits, QStringList({"開", "閉"}));
    QVERIFY(共通接続.isOpen());
  }

  void noStopsHere() {
    testsupport::TempBooks books;
    testsupport::MsgResponder r;
    r.答え({vbNo});
    データーの最適化();
    QCOMPARE(r.件数(), 1);
  }

  // A failed compaction is never reported as finished.
  void failureIsReported() {
    testsupport::TempBooks books;
    db::Connection other;
    other.open(books.bookFile());
    db::Transaction holding(other);
    // Left uncommitted while the compaction runs, this update keeps the write lock with the other
    // connection.
    db::exec(other, "UPDATE 各種設定値 SET 設定値 = '2' WHERE 設定項目 = 'RND'");
    共通接続.close();
    共通接続.open(books.bookFile(), db::OpenMode::ReadWrite, 50);
    testsupport::MsgResponder r;
    データーの最適化();
    QCOMPARE(r.件数(), 2);
    QVERIFY(!r.本文一覧()[1].startsWith("最適化を終了しました"));
    QVERIFY(r.本文一覧()[1].startsWith("最適化が 出来ませんでした"));
    QVERIFY(r.本文一覧()[1].endsWith("帳簿は 元のままです"));
    QCOMPARE(r.記録()[1].アイコン(), int(vbCritical));
    // The shop's words in the box; the database's own behind its detail button.
    QVERIFY2(r.本文一覧()[1].contains("他の端末が 帳簿データを 使用中です"), qPrintable(r.本文一覧()[1]));
    QVERIFY2(!r.本文一覧()[1].contains(testsupport::技術文()), qPrintable(r.本文一覧()[1]));
    QVERIFY(r.記録()[1].詳細.contains("database is locked"));
    QVERIFY(共通接続.isOpen());
  }

  // The purge of unused products is committed before the compaction: a
  // compaction that fails (a statement still open on the connection) says
  // the purge is done, never that the books are as they were.
  void compactionFailureAfterThePurge() {
    testsupport::TempBooks books;
    db::exec(共通接続, "INSERT INTO MT_商品 (商品ID, 品名) VALUES ('P1', '未使用')");
    // Must stay in scope across the call: SQLite refuses VACUUM while another statement is in
    // progress on the connection, yet still lets the purge commit.
    db::Query 開いたまま(共通接続, "SELECT 設定項目 FROM 各種設定値");
    testsupport::MsgResponder r;
    データーの最適化();
    QCOMPARE(r.件数(), 2);
    QVERIFY2(r.本文一覧()[1].startsWith("使われていない 商品の 削除は 済みました\r\rデーターベースの 最適化が 出来ませんでした\r\r"),
             qPrintable(r.本文一覧()[1]));
    QVERIFY(!r.本文一覧()[1].contains("元のまま"));
    QCOMPARE(r.記録()[1].アイコン(), int(vbCritical));
    QVERIFY2(!r.本文一覧()[1].contains("VACUUM", Qt::CaseInsensitive) && !r.本文一覧()[1].contains("エラーNO"),
             qPrintable(r.本文一覧()[1]));
    QVERIFY(r.記録()[1].詳細.contains("VACUUM", Qt::CaseInsensitive));
    QCOMPARE(db::scalar(共通接続, "SELECT count(*) FROM MT_商品 WHERE 商品ID = 'P1'").toInt(), 0);
    // The failed compaction must not leave a transaction open on the shared connection, or later
    // writes would land inside it.
    QCOMPARE(共通接続.transactionDepth(), 0);
  }
};

TRELMONT_TEST_GUILESS_MAIN(TestCompaction)
#include "tst_compaction.moc"
