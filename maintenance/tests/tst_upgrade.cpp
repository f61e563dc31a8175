#include <QtTest>

#include "common/globals.h"
#include "maintenance/upgrade.h"
#include "platform/db.h"
#include "tests/support/fixture.h"
#include "tests/support/test_main.h"

namespace {

bool 索引あり(const QString& 名前) {
  return db::scalar(共通接続, "SELECT 1 FROM sqlite_master WHERE type = 'index' AND name = ?", {名前}).isValid();
}

QString 計画(const QString& sql, const QVariantList& 引数) {
  QStringList out;
  db::Query q(共通接続, "EXPLAIN QUERY PLAN " + sql, 引数);
  while (q.next()) out << q.text("detail");
  return out.join(" / ");
}

}  // namespace

class TestUpgrade : public QObject {
  Q_OBJECT
 private slots:
  void newBookHasTheIndexesAsListed() {
    testsupport::TempBooks books;
    for (const 必要索引& i : 必要索引一覧())
      QCOMPARE(db::scalar(共通接続, "SELECT sql FROM sqlite_master WHERE type = 'index' AND name = ?", {i.名前})
                   .toString(),
               i.定義);
    // the settings read finds its key's first row without sorting
    const QString plan = 計画("SELECT 設定値 FROM 各種設定値 WHERE 設定項目 = ? ORDER BY rowid LIMIT 1", {"RND"});
    QVERIFY2(plan.contains("IDX_各種設定値_設定項目") && !plan.contains("TEMP B-TREE"), qPrintable(plan));
  }

  void missingIndexIsAdded_data() {
    QTest::addColumn<bool>("readOnly");
    QTest::newRow("writable") << false;
    QTest::newRow("read-only: left for another time") << true;
  }
  void missingIndexIsAdded() {
    QFETCH(bool, readOnly);
    testsupport::TempBooks books;
    db::exec(共通接続, "DROP INDEX IDX_各種設定値_設定項目");
    if (readOnly) {
      共通接続.close();
      共通接続.open(books.bookFile(), db::OpenMode::ReadOnly);
    }
    データバージョンアップ();
    QCOMPARE(索引あり("IDX_各種設定値_設定項目"), !readOnly);
    QVERIFY(索引あり("IDX_各種設定値_項目"));
  }
};

TRELMONT_TEST_GUILESS_MAIN(TestUpgrade)
#include "tst_upgrade.moc"
