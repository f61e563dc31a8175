#include <cstdio>
#include <QtTest>

#include "common/globals.h"
#include "common/settings.h"
#include "common/workstation_file.h"
#include "tests/support/fixture.h"
#include "tests/support/seam.h"
#include "tests/support/test_main.h"

class TestSettings : public QObject {
  Q_OBJECT
 private slots:
  void blankValuesStoreOneBlank_data() {
    QTest::addColumn<QString>("written");
    QTest::addColumn<QString>("stored");
    QTest::newRow("empty") << "" << " ";
    QTest::newRow("three blanks") << "   " << " ";
    QTest::newRow("value kept untrimmed") << " 縦 " << " 縦 ";
  }
  void blankValuesStoreOneBlank() {
    QFETCH(QString, written);
    QFETCH(QString, stored);
    testsupport::TempBooks books;
    設定値書込み("RND", written);
    QCOMPARE(FUN設定値読込み("RND"), stored);
  }

  void addKeepsBlanksButNotEmpty() {
    testsupport::TempBooks books;
    設定値追加("99", "試験キー1", "   ");
    設定値追加("99", "試験キー2", "");
    QCOMPARE(FUN設定値読込み("試験キー1"), QString("   "));
    QCOMPARE(db::scalar(共通接続, "SELECT 設定値 || '|' || 初期値 FROM 各種設定値 WHERE 設定項目 = '試験キー2'").toString(),
             QString(" | "));
    // a second row of the same key: the first row still counts
    設定値追加("99", "試験キー1", "二番目");
    QCOMPARE(FUN設定値読込み("試験キー1"), QString("   "));
  }

  void missingGlobalKeyFailsAndCreatesNothing() {
    testsupport::TempBooks books;
    const int before = db::scalar(共通接続, "SELECT count(*) FROM 各種設定値").toInt();
    for (int i = 0; i < 2; ++i) {
      try {
        if (i == 0) 設定値書込み("無いキー", "1");
        else FUN設定値読込み("無いキー");
        QFAIL("no error for a missing key");
      } catch (const db::DbError& e) {
        QCOMPARE(e.kind(), db::ErrorKind::NoCurrentRow);
      }
    }
    QCOMPARE(db::scalar(共通接続, "SELECT count(*) FROM 各種設定値").toInt(), before);
  }

  // While a keep lives a key is read once: a change by another road is not
  // seen until it ends, a write through the settings' own road at once; a
  // missing key fails every time.
  void keptKeysAreReadOnceWhileTheKeepLives() {
    testsupport::TempBooks books;
    設定値書込み("RND", "一");
    auto 外から = [](const char* v) {
      db::exec(共通接続, "UPDATE 各種設定値 SET 設定値 = ? WHERE 設定項目 = 'RND'", {QString::fromUtf8(v)});
    };
    {
      const 設定値保持 保持;
      QCOMPARE(FUN設定値読込み("RND"), QString("一"));
      外から("二");
      {
        const 設定値保持 内側;
        QCOMPARE(FUN設定値読込み("RND"), QString("一"));
      }
      QCOMPARE(FUN設定値読込み("RND"), QString("一"));
      設定値書込み("RND", "三");
      QCOMPARE(FUN設定値読込み("RND"), QString("三"));
      for (int i = 0; i < 2; ++i) QVERIFY_THROWS_EXCEPTION(db::DbError, FUN設定値読込み("無いキー"));
      外から("四");
    }
    QCOMPARE(FUN設定値読込み("RND"), QString("四"));
    外から("五");
    QCOMPARE(FUN設定値読込み("RND"), QString("五"));
  }

  void workstationRows() {
    testsupport::TempBooks books;
    QCOMPARE(FUN端末NO(), QString("A0"));
    QCOMPARE(FUN端末設定値読込み("売上処理繰返し試験"), QString(" "));
    QCOMPARE(db::scalar(共通接続, "SELECT count(*) FROM 各種設定値 WHERE 設定項目 = '売上処理繰返し試験'").toInt(), 0);
    端末設定値書込み("売上処理繰返し試験", "1");
    端末設定値書込み("売上処理繰返し試験", "");
    QCOMPARE(db::scalar(共通接続, "SELECT 設定値 || '|' || 初期値 FROM 各種設定値 WHERE NO = 'A0' AND "
                                  "設定項目 = '売上処理繰返し試験'").toString(),
             QString(" |1"));
    dbps::書込み(3, {" ", 12});
    QCOMPARE(FUN端末NO(), QString("A12"));
    QCOMPARE(FUN端末設定値読込み("売上処理繰返し試験"), QString(" "));
  }

  // The number is kept between calls, and every change of the record file
  // is still seen: another program's write of the same size, a removed file,
  // another program folder, our own write, and a change that leaves the
  // file's times as they were while they are too recent to trust.
  void workstationNumberFollowsItsFile() {
    testsupport::TempBooks books;
    const qint64 今 = QDateTime::currentSecsSinceEpoch();
    const QString パス = dbps::ファイルパス();
    // Another program's write of record 3, the file's modification time set.
    const auto 他で書く = [&](const QString& path, int16_t 番号, qint64 時刻) {
      QFile f(path);
      QVERIFY(f.open(QIODevice::ReadWrite));
      if (f.size() < 3 * dbps::記録長) QVERIFY(f.resize(3 * dbps::記録長));
      QVERIFY(f.seek(2 * dbps::記録長 + 32));
      const char b[2] = {char(番号 & 0xff), char((番号 >> 8) & 0xff)};
      QCOMPARE(f.write(b, 2), qint64(2));
      f.close();
      QVERIFY(f.open(QIODevice::ReadWrite));
      QVERIFY(f.setFileTime(QDateTime::fromSecsSinceEpoch(時刻), QFileDevice::FileModificationTime));
    };
    {
      // A clock that has every file time in the past by more than a tick.
      const testsupport::暫定 仮(dbps::時計設定, [&] { return 今 + 100; });
      他で書く(パス, 5, 今 - 1000);
      QCOMPARE(FUN端末NO(), QString("A5"));
      QCOMPARE(FUN端末NO(), QString("A5"));
      他で書く(パス, 7, 今 - 900);
      QCOMPARE(FUN端末NO(), QString("A7"));
      QVERIFY(QFile::remove(パス));
      QCOMPARE(FUN端末NO(), QString("A0"));
      dbps::書込み(3, {" ", 9});
      QCOMPARE(FUN端末NO(), QString("A9"));
      QCOMPARE(FUN端末NO(), QString("A9"));
      QTemporaryDir 別;
      QVERIFY(別.isValid());
      他で書く(別.path() + "/DBPS.dat", 4, 今 - 1000);
      qputenv("TRELMONT_HOME", 別.path().toUtf8());
      QCOMPARE(FUN端末NO(), QString("A4"));
      qputenv("TRELMONT_HOME", books.programFolder().toUtf8());
      QCOMPARE(FUN端末NO(), QString("A9"));
    }
    // With the real clock the file was just changed: two writes under the
    // same modification time are both seen.
    他で書く(パス, 3, 今 - 1000);
    QCOMPARE(FUN端末NO(), QString("A3"));
    他で書く(パス, 6, 今 - 1000);
    QCOMPARE(FUN端末NO(), QString("A6"));
    // Replaced by another file of the same size and times, cut short, removed
    // and made again, all while just written.
    {
      const QString 新 = パス + ".new";
      QVERIFY(QFile::copy(パス, 新));
      他で書く(新, 8, 今 - 1000);
      QVERIFY(std::rename(QFile::encodeName(新).constData(), QFile::encodeName(パス).constData()) == 0);
      QCOMPARE(FUN端末NO(), QString("A8"));
      QFile f(パス);
      QVERIFY(f.resize(2 * dbps::記録長));
      QCOMPARE(FUN端末NO(), QString("A0"));
      QVERIFY(QFile::remove(パス));
      QCOMPARE(FUN端末NO(), QString("A0"));
      他で書く(パス, 2, 今 - 1000);
      QCOMPARE(FUN端末NO(), QString("A2"));
    }
  }
};

TRELMONT_TEST_GUILESS_MAIN(TestSettings)
#include "tst_settings.moc"
