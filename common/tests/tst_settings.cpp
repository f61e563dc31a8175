#include <QtTest>

#include "common/globals.h"
#include "common/settings.h"
#include "common/workstation_file.h"
#include "tests/support/fixture.h"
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
};

TRELMONT_TEST_GUILESS_MAIN(TestSettings)
#include "tst_settings.moc"
