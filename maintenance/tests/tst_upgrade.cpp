#include <QtTest>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <optional>

#include "common/globals.h"
#include "common/month_totals.h"
#include "common/settings.h"
#include "counter/quote_records.h"
#include "counter/tests/quote_records_fixture.h"
#include "maintenance/upgrade.h"
#include "maintenance/upgrade_steps.h"
#include "print_forms/invoice_balance_list.h"
#include "platform/db.h"
#include "tests/support/fixture.h"
#include "tests/support/old_books.h"
#include "tests/support/small_disk.h"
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

// A table kept in its key's order (WITHOUT ROWID).
bool キー順の表(const QString& 名前) {
  return db::scalar(共通接続, "SELECT wr FROM pragma_table_list WHERE schema = 'main' AND name = ?", {名前}).toInt() == 1;
}

// The book's tables, indexes, views and triggers as SQLite keeps them.
QStringList 形() {
  return testsupport::行一覧(
      "SELECT type, name, tbl_name, sql FROM sqlite_master WHERE name NOT LIKE 'sqlite_%' ORDER BY type, name");
}

// Every row of every table in its stored order; the version stamp and the
// per-workstation rows the window's steps add to a starter book left out.
QStringList 行の中身() {
  QStringList out;
  for (const QString& t : testsupport::行一覧("SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE "
                                              "'sqlite_%' ORDER BY name")) {
    db::Query q(共通接続, "SELECT * FROM " + db::識別子(t) + (キー順の表(t) ? "" : " ORDER BY rowid"));
    while (q.next()) {
      QStringList 行;
      for (int i = 0; i < q.columnCount(); ++i) 行 << q.value(i).toString();
      if (t == "各種設定値" && (行.contains("バージョンNO") || 行.value(0).startsWith('A'))) continue;
      out << t + ": " + 行.join('|');
    }
  }
  return out;
}

// A book as the program before today's goods-line and customer indexes
// left it, with rows in every table they cover.
void 前回の索引の帳簿() {
  db::Transaction t(共通接続);
  db::exec(共通接続,
           "INSERT INTO 主仕訳 (仕訳番号, 日付, 処理年月) WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n "
           "WHERE i < 1999) SELECT 10000000 + i, printf('2026/%02d/10', i % 12 + 1), printf('2026%02d', i % 12 + 1) FROM n");
  db::exec(共通接続, "INSERT INTO 仕訳帳 (仕訳番号, 科目ID, 相手科目ID, 貸借区分, 金額, 処理年月) "
                     "SELECT 仕訳番号, '1111', '4111', 1, 100 + rowid, 処理年月 FROM 主仕訳 WHERE 仕訳番号 >= '10000000' "
                     "UNION ALL SELECT 仕訳番号, '4111', '1111', -1, 100 + rowid, 処理年月 FROM 主仕訳 WHERE 仕訳番号 >= '10000000'");
  db::exec(共通接続, "INSERT INTO 商品出納帳 (仕訳番号, 並順, 商品ID, 数量, 販売金額, 貸借区分, 仕客ID, 処理年月, ポイント数) "
                     "SELECT 仕訳番号, 1, printf('%06d', 100001 + rowid % 50), 1, 100 + rowid, -1, "
                     "printf('%06d', 100001 + rowid % 30), 処理年月, '0' FROM 主仕訳 WHERE 仕訳番号 >= '10000000'");
  db::exec(共通接続, "INSERT INTO 購入記録 (顧客ID, 商品ID, 分類1ID, 品名, 購入年月日, 購入価格) "
                     "SELECT 仕客ID, 商品ID, printf('%04d', rowid % 7 + 1), '品物', '2026/05/' || printf('%02d', rowid % 28 + 1), "
                     "'1000' FROM 商品出納帳");
  db::exec(共通接続, "INSERT INTO 保有商品 (顧客ID, 商品ID, 分類1ID, 品名, 購入年月日, 購入価格) "
                     "SELECT 顧客ID, 商品ID, 分類1ID, 品名, 購入年月日, 1000 FROM 購入記録 WHERE 連番 % 3 = 0");
  t.commit();
  testsupport::旧帳簿::前回索引形();
}

// The upgrade by one of its roads: at start, the version current, the
// indexes completed in place; or the window's run on a book stamped older.
void 更新する(bool 窓) {
  if (窓)
    更新実行("有り");
  else
    QCOMPARE(データバージョンアップ(), QString("不要"));
}

// What a build broken off leaves: a signal in the middle of the first index
// build on the connection of the run, the process's default end.
int 中断の合図 = 0;
int 進み(void*) {
  static int n = 0;
  if (中断の合図 && ++n > 20) ::raise(中断の合図);
  return 0;
}
int 文の初め(unsigned, void*, void* p, void*) {
  const char* sql = sqlite3_sql(static_cast<sqlite3_stmt*>(p));
  if (sql && std::strncmp(sql, "CREATE INDEX", 12) == 0) 中断の合図 = SIGTERM;
  return 0;
}
void 作成中に終わる(sqlite3* h) {
  sqlite3_trace_v2(h, SQLITE_TRACE_STMT, 文の初め, nullptr);
  sqlite3_progress_handler(h, 50, 進み, nullptr);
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
    QTest::addColumn<QString>("index");
    QTest::addColumn<bool>("readOnly");
    QTest::newRow("writable") << "IDX_各種設定値_設定項目" << false;
    QTest::newRow("read-only: left for another time") << "IDX_各種設定値_設定項目" << true;
    QTest::newRow("a journal's goods lines") << "IDX_商品出納帳_仕訳番号" << false;
    QTest::newRow("a month's goods lines by customer") << "IDX_商品出納帳_処理年月_仕客ID" << false;
  }
  void missingIndexIsAdded() {
    QFETCH(QString, index);
    QFETCH(bool, readOnly);
    testsupport::TempBooks books;
    db::exec(共通接続, "DROP INDEX " + index);
    if (readOnly) {
      共通接続.close();
      共通接続.open(books.bookFile(), db::OpenMode::ReadOnly);
    }
    データバージョンアップ();
    QCOMPARE(索引あり(index), !readOnly);
    QVERIFY(索引あり("IDX_各種設定値_項目"));
  }

  // An ordinary index the upgrade cannot make (the book lacks its column)
  // stops the run with the database's words, as a unique one does.
  void indexThatCannotBeMadeStopsTheRun() {
    testsupport::TempBooks books;
    db::exec(共通接続, "DROP INDEX IDX_活動情報_仕訳番号");
    db::exec(共通接続, "ALTER TABLE 活動情報 DROP COLUMN 仕訳番号");
    QVERIFY_THROWS_EXCEPTION(db::DbError, 更新::月計と索引の補完());
    QVERIFY(!索引あり("IDX_活動情報_仕訳番号"));
    QCOMPARE(共通接続.transactionDepth(), 0);
  }

  // A book whose appointments hold one key twice (two workstations drew it
  // at once) keeps the first row's key and gives the later one the next free
  // key, so the unique index can be made.
  void duplicatedAppointmentKeysAreRenumbered_data() {
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("index");
    QTest::newRow("dated") << "予定_日常" << "IDX_予定_日常_予定ID";
    QTest::newRow("monthly") << "予定_毎月" << "IDX_予定_毎月_予定ID";
  }
  void duplicatedAppointmentKeysAreRenumbered() {
    QFETCH(QString, table);
    QFETCH(QString, index);
    testsupport::TempBooks books;
    db::exec(共通接続, "DROP INDEX " + index);
    for (const char* row : {"00000003|一", "00000007|二", "00000003|三", "00000003|四"}) {
      const QStringList v = QString::fromUtf8(row).split('|');
      db::exec(共通接続, "INSERT INTO " + table + " (予定ID, 用件内訳) VALUES (?, ?)", {v[0], v[1]});
    }
    データバージョンアップ();
    QVERIFY(索引あり(index));
    QCOMPARE(testsupport::行一覧("SELECT 予定ID, 用件内訳 FROM " + table + " ORDER BY rowid"),
             QStringList({"00000003|一", "00000007|二", "00000008|三", "00000009|四"}));
  }

  // An index made to an older definition is made again; one that differs
  // only in its blanks is left as it is.
  void olderIndexIsMadeAgain_data() {
    QTest::addColumn<QString>("index");
    QTest::addColumn<QString>("before");
    QTest::addColumn<bool>("remade");
    QTest::newRow("older columns") << "IDX_仕訳帳_仕訳番号"
                                   << "CREATE INDEX IDX_仕訳帳_仕訳番号 ON 仕訳帳 (仕訳番号, 科目ID, 貸借区分, 金額, 担当者, 部門1)"
                                   << true;
    QTest::newRow("other blanks")
        << "IDX_仕訳帳_仕訳番号"
        << "CREATE INDEX IDX_仕訳帳_仕訳番号 ON  仕訳帳(仕訳番号,科目ID,貸借区分,金額,担当者,部門1,相手科目ID)" << false;
    QTest::newRow("owned goods by customer alone")
        << "IDX_保有商品_顧客ID" << "CREATE INDEX IDX_保有商品_顧客ID ON 保有商品 (顧客ID)" << true;
    QTest::newRow("purchase records by customer alone")
        << "IDX_購入記録_顧客ID" << "CREATE INDEX IDX_購入記録_顧客ID ON 購入記録 (顧客ID)" << true;
    QTest::newRow("every line of the months for the purchase totals")
        << "IDX_仕訳帳_処理年月_仕訳番号"
        << "CREATE INDEX IDX_仕訳帳_処理年月_仕訳番号 ON 仕訳帳 (処理年月, 仕訳番号, 科目ID, 貸借区分, 金額)" << true;
  }
  void olderIndexIsMadeAgain() {
    QFETCH(QString, index);
    QFETCH(QString, before);
    QFETCH(bool, remade);
    testsupport::TempBooks books;
    db::exec(共通接続, "DROP INDEX " + index);
    db::exec(共通接続, before);
    データバージョンアップ();
    QString 定義;
    for (const 必要索引& i : 必要索引一覧())
      if (i.名前 == index) 定義 = i.定義;
    QVERIFY(!定義.isEmpty());
    QCOMPARE(db::scalar(共通接続, "SELECT sql FROM sqlite_master WHERE name = ?", {index}).toString(),
             remade ? 定義 : before);
  }

  // A book with the goods lines' journal index of before their month rode
  // along gets it made again, and a journal's lines with their months, and
  // with what the purchase totals sum, are then read from the index alone.
  void goodsLinesJournalIndexGainsTheMonth() {
    testsupport::TempBooks books;
    db::exec(共通接続, "DROP INDEX IDX_商品出納帳_仕訳番号");
    db::exec(共通接続, "CREATE INDEX IDX_商品出納帳_仕訳番号 ON 商品出納帳 (仕訳番号, 商品ID, 数量, 貸借区分, 仕客ID)");
    データバージョンアップ();
    QVERIFY(db::scalar(共通接続, "SELECT sql FROM sqlite_master WHERE name = 'IDX_商品出納帳_仕訳番号'")
                .toString()
                .contains("仕客ID, 処理年月, 販売金額, ポイント数)"));
    const QString plan = 計画("SELECT 商品ID, 処理年月, ifnull(数量, 0) FROM 商品出納帳 WHERE 仕訳番号 = ?", {"10000001"});
    QVERIFY2(plan.contains("COVERING INDEX IDX_商品出納帳_仕訳番号"), qPrintable(plan));
    const QString 集計 = 計画("SELECT 仕客ID, 販売金額 * 貸借区分, ポイント数 FROM 商品出納帳 WHERE 仕訳番号 = ?", {"10000001"});
    QVERIFY2(集計.contains("COVERING INDEX IDX_商品出納帳_仕訳番号"), qPrintable(集計));
  }

  // A book with the account index of before the sales lines' staff and
  // section rode along gets it made again, and an account's sales lines
  // with those are then read from the index alone.
  void accountIndexGainsTheSalesColumns() {
    testsupport::TempBooks books;
    db::exec(共通接続, "DROP INDEX IDX_仕訳帳_科目ID");
    db::exec(共通接続, "CREATE INDEX IDX_仕訳帳_科目ID ON 仕訳帳 (科目ID, 処理年月, 貸借区分, 金額, 仕訳番号, 相手科目ID, 原価)");
    データバージョンアップ();
    const QString plan =
        計画("SELECT 仕訳番号, 金額 * 貸借区分, 担当者, 部門1, 原価, 処理年月 FROM 仕訳帳 WHERE 科目ID = ?", {"4111"});
    QVERIFY2(plan.contains("COVERING INDEX IDX_仕訳帳_科目ID"), qPrintable(plan));
  }

  // A book made before the month totals gets them, filled from its lines.
  void monthTotalsAreAddedAndFilled() {
    testsupport::TempBooks books;
    db::exec(共通接続, "INSERT INTO 仕訳帳 (仕訳番号, 科目ID, 相手科目ID, 貸借区分, 金額, 処理年月) "
                       "VALUES ('10000001', '1111', '4111', 1, 1200, '202604'), "
                       "('10000001', '4111', '1111', -1, 1200, '202604')");
    db::exec(共通接続, "INSERT INTO MT_商品 (商品ID, 品名, 仕入単価, 管理) VALUES ('100001', '電球', 80, 1)");
    db::exec(共通接続, "INSERT INTO 商品出納帳 (仕訳番号, 並順, 商品ID, 数量, 貸借区分, 処理年月) "
                       "VALUES ('10000001', 1, '100001', -2.5, -1, '202604')");
    // lines without a side count with those of side 0
    db::exec(共通接続, "INSERT INTO 仕訳帳 (仕訳番号, 科目ID, 相手科目ID, 貸借区分, 金額, 処理年月) "
                       "VALUES ('10000004', '1111', '4111', NULL, 50, '202604'), ('10000004', '1111', '4111', 0, 25, '202604')");
    // a credit sale and a receipt of a customer, on two days
    db::exec(共通接続, "INSERT INTO 主仕訳 (仕訳番号, 日付, 処理年月) VALUES ('10000002', '2026/04/03 10:00:00', '202604'), "
                       "('10000003', '2026/04/20', '202604')");
    db::exec(共通接続, "INSERT INTO 売掛元帳 (仕訳番号, 顧客ID, 処理年月) VALUES ('10000002', '100001', '202604'), "
                       "('10000003', '100001', '202604')");
    db::exec(共通接続, "INSERT INTO 仕訳帳 (仕訳番号, 科目ID, 相手科目ID, 貸借区分, 金額, 処理年月) "
                       "VALUES ('10000002', '1121', '4112', 1, 800, '202604'), ('10000002', '4112', '1121', -1, 800, '202604'), "
                       "('10000003', '1112', '1121', 1, 300, '202604'), ('10000003', '1121', '1112', -1, 300, '202604')");
    QStringList 旧;
    db::Query q(共通接続, "SELECT name FROM sqlite_master WHERE type = 'trigger'");
    while (q.next()) 旧 << q.text(0);
    QVERIFY(!旧.isEmpty());
    for (const QString& t : 旧) db::exec(共通接続, "DROP TRIGGER " + t);
    for (const char* sql : {"DROP TABLE 科目月計", "DROP TABLE 商品月計", "DROP TABLE 在庫額月計", "DROP TABLE 商品在庫計",
                            "DROP VIEW 売掛顧客計増減", "DROP TABLE 売掛顧客計"})
      db::exec(共通接続, sql);
    // a day table left behind is made again with the others
    db::exec(共通接続, "DELETE FROM 売掛顧客日計");
    データバージョンアップ();
    QVERIFY(科目月計照合(共通接続).isEmpty());
    QVERIFY(商品月計照合(共通接続).isEmpty());
    QVERIFY2(在庫額月計照合(共通接続).isEmpty(), qPrintable(在庫額月計照合(共通接続).join('\n')));
    QVERIFY2(商品在庫計照合(共通接続).isEmpty(), qPrintable(商品在庫計照合(共通接続).join('\n')));
    QVERIFY2(売掛残一覧::顧客計照合(共通接続).isEmpty(), qPrintable(売掛残一覧::顧客計照合(共通接続).join('\n')));
    QCOMPARE(db::scalar(共通接続, "SELECT 金額 FROM 売掛顧客計 WHERE 科目ID = '1121' AND 顧客ID = '100001'").toDouble(), 500.0);
    QCOMPARE(db::scalar(共通接続, "SELECT COUNT(*) FROM 売掛顧客日計 WHERE 科目ID = '1121'").toInt(), 2);
    QCOMPARE(testsupport::行一覧("SELECT 貸借区分, 金額, 件数 FROM 科目月計 WHERE 科目ID = '1111' ORDER BY 1"),
             (QStringList{"0|75|2", "1|1200|1"}));
    QCOMPARE(testsupport::行一覧("SELECT 処理年月, 金額, 件数 FROM 在庫額月計"), QStringList{"202604|-200|1"});
    // the triggers came back with the tables, the goods totals in their key's order
    QVERIFY(キー順の表("商品月計"));
    db::exec(共通接続, "DELETE FROM 商品出納帳");
    QCOMPARE(db::scalar(共通接続, "SELECT COUNT(*) FROM 商品月計").toInt(), 0);
    QCOMPARE(db::scalar(共通接続, "SELECT COUNT(*) FROM 在庫額月計").toInt(), 0);
    QCOMPARE(db::scalar(共通接続, "SELECT COUNT(*) FROM 商品在庫計").toInt(), 0);
    db::exec(共通接続, "DELETE FROM 売掛元帳 WHERE 仕訳番号 = '10000003'");
    QCOMPARE(db::scalar(共通接続, "SELECT 金額 FROM 売掛顧客計 WHERE 科目ID = '1121' AND 顧客ID = '100001'").toDouble(), 800.0);
    QVERIFY(売掛残一覧::顧客計照合(共通接続).isEmpty());
  }
  // A current book without the stock value totals (made before them) gets
  // them at start; totals whose triggers went (a rebuilt product register)
  // are made again from the goods totals, and the goods totals' own remake
  // takes the stock value totals with it.
  void stockValueTotalsAreMadeWhereMissingOrStale_data() {
    QTest::addColumn<QString>("change");
    QTest::newRow("no table") << "DROP TABLE 在庫額月計";
    QTest::newRow("product triggers gone") << "DROP TRIGGER TRG_MT_商品_在庫額_更新";
    QTest::newRow("goods totals gone") << "DROP TABLE 商品月計";
  }
  void stockValueTotalsAreMadeWhereMissingOrStale() {
    QFETCH(QString, change);
    testsupport::TempBooks books;
    db::exec(共通接続, "INSERT INTO MT_商品 (商品ID, 品名, 仕入単価, 管理) VALUES ('100001', 'a', 80, 1), ('100002', 'b', 5, 1)");
    db::exec(共通接続, "INSERT INTO 商品出納帳 (仕訳番号, 並順, 商品ID, 数量, 貸借区分, 処理年月) "
                       "VALUES ('10000001', 1, '100001', 3, 1, '202603'), ('10000001', 2, '100002', 4, 1, '202604')");
    db::exec(共通接続, "UPDATE 在庫額月計 SET 金額 = 0");  // stale
    db::exec(共通接続, change);
    データバージョンアップ();
    QCOMPARE(testsupport::行一覧("SELECT 処理年月, 金額, 件数 FROM 在庫額月計 ORDER BY 1"), (QStringList{"202603|240|1", "202604|20|1"}));
    db::exec(共通接続, "UPDATE MT_商品 SET 仕入単価 = 100 WHERE 商品ID = '100001'");
    QCOMPARE(在庫額月計照合(共通接続), QStringList{});
    QCOMPARE(商品在庫計照合(共通接続), QStringList{});
    QCOMPARE(商品月計照合(共通接続), QStringList{});
  }

  // A book made before the products' kept stock gets it at start, as does one
  // whose kept stock lost a trigger or whose goods totals were made again;
  // a kept stock that stands whole is left as it is.
  void productStockTotalsAreMadeWhereMissingOrStale_data() {
    QTest::addColumn<QString>("change");
    QTest::addColumn<QStringList>("rows");
    const QStringList 正 = {"100001|2.5|2", "100002|4|1"};
    QTest::newRow("no table") << "DROP TABLE 商品在庫計" << 正;
    QTest::newRow("a trigger gone") << "DROP TRIGGER TRG_商品月計_在庫計_数量" << 正;
    QTest::newRow("goods totals gone") << "DROP TABLE 商品月計" << 正;
    QTest::newRow("whole") << "SELECT 1" << QStringList{"100001|0|2", "100002|0|1"};
  }
  void productStockTotalsAreMadeWhereMissingOrStale() {
    QFETCH(QString, change);
    QFETCH(QStringList, rows);
    testsupport::TempBooks books;
    db::exec(共通接続, "INSERT INTO MT_商品 (商品ID, 品名, 仕入単価, 管理) VALUES ('100001', 'a', 80, 1), ('100002', 'b', 5, 1)");
    db::exec(共通接続, "INSERT INTO 商品出納帳 (仕訳番号, 並順, 商品ID, 数量, 貸借区分, 処理年月) "
                       "VALUES ('10000001', 1, '100001', 3, 1, '202603'), ('10000001', 2, '100002', 4, 1, '202604'), "
                       "('10000002', 1, '100001', -0.5, 1, '202604')");
    db::exec(共通接続, "UPDATE 商品在庫計 SET 数量 = 0");  // stale
    db::exec(共通接続, change);
    データバージョンアップ();
    QCOMPARE(testsupport::行一覧("SELECT 商品ID, 数量, 件数 FROM 商品在庫計 ORDER BY 1"), rows);
    if (change == "SELECT 1") return;
    db::exec(共通接続, "UPDATE 商品出納帳 SET 数量 = 1 WHERE 仕訳番号 = '10000002'");
    QCOMPARE(商品在庫計照合(共通接続), QStringList{});
    QCOMPARE(商品月計照合(共通接続), QStringList{});
  }

  // A book whose totals stand in an older form gets them as a new book has
  // them at start, made again from its lines: the goods totals a table with
  // a covering index beside it, or a trigger that took its step another way.
  void olderFormOfTheTotalsIsMadeAgain_data() {
    QTest::addColumn<QStringList>("older");
    QTest::newRow("goods totals with an index") << QStringList{
        "DROP TABLE 商品月計",
        "CREATE TABLE 商品月計 (商品ID TEXT(10) NOT NULL, 処理年月 TEXT(6) NOT NULL, 数量 REAL NOT NULL, "
        "件数 INTEGER NOT NULL, PRIMARY KEY (商品ID, 処理年月))",
        "CREATE INDEX IDX_商品月計_商品ID ON 商品月計 (商品ID, 処理年月, 数量, 件数)",
        "INSERT INTO 商品月計 SELECT 商品ID, 処理年月, round(SUM(ifnull(数量, 0)), 6), COUNT(*) FROM 商品出納帳 "
        "GROUP BY 1, 2"};
    QTest::newRow("stock value joined") << QStringList{
        "DROP TRIGGER TRG_商品月計_在庫額_数量",
        "CREATE TRIGGER TRG_商品月計_在庫額_数量 AFTER UPDATE OF 商品ID, 処理年月, 数量 ON 商品月計 "
        "WHEN OLD.商品ID IS NEW.商品ID AND OLD.処理年月 IS NEW.処理年月 BEGIN "
        "UPDATE 在庫額月計 SET 金額 = 金額 - ifnull(p.仕入単価 * OLD.数量, 0) + ifnull(p.仕入単価 * NEW.数量, 0) "
        "FROM MT_商品 p WHERE p.商品ID = NEW.商品ID AND p.管理 = 1 AND 在庫額月計.処理年月 = NEW.処理年月; END"};
    QTest::newRow("receivable line without the look") << QStringList{
        "DROP TRIGGER TRG_仕訳帳_売掛計_追加",
        "CREATE TRIGGER TRG_仕訳帳_売掛計_追加 AFTER INSERT ON 仕訳帳 WHEN NEW.科目ID IS NOT NULL BEGIN "
        "INSERT INTO 売掛顧客計増減 (科目ID, 顧客ID, 日付, 金額, 件数) "
        "SELECT NEW.科目ID, u.顧客ID, h.日付, ifnull(NEW.金額 * NEW.貸借区分, 0), 1 "
        "FROM 売掛元帳 u JOIN 主仕訳 h ON h.仕訳番号 = u.仕訳番号 "
        "WHERE u.仕訳番号 = NEW.仕訳番号 AND u.顧客ID IS NOT NULL AND h.日付 IS NOT NULL; END"};
  }
  void olderFormOfTheTotalsIsMadeAgain() {
    QFETCH(QStringList, older);
    testsupport::TempBooks books;
    const QStringList 新 = 形();
    db::exec(共通接続, "INSERT INTO MT_商品 (商品ID, 品名, 仕入単価, 管理) VALUES ('100001', 'a', 80, 1), ('100002', 'b', 5, 1)");
    db::exec(共通接続, "INSERT INTO 商品出納帳 (仕訳番号, 並順, 商品ID, 数量, 貸借区分, 処理年月) "
                       "VALUES ('10000001', 1, '100001', 3, 1, '202603'), ('10000001', 2, '100002', 4, 1, '202604'), "
                       "('10000002', 1, '100001', -0.5, -1, '202604')");
    db::exec(共通接続, "INSERT INTO 主仕訳 (仕訳番号, 日付, 処理年月) VALUES ('10000002', '2026/04/03', '202604')");
    db::exec(共通接続, "INSERT INTO 売掛元帳 (仕訳番号, 顧客ID, 処理年月) VALUES ('10000002', '100001', '202604')");
    db::exec(共通接続, "INSERT INTO 仕訳帳 (仕訳番号, 科目ID, 相手科目ID, 貸借区分, 金額, 処理年月) "
                       "VALUES ('10000002', '1121', '4112', 1, 800, '202604'), ('10000002', '4112', '1121', -1, 800, '202604')");
    // the table's own triggers go with it and come back as they were
    QStringList 引金;
    {
      db::Query q(共通接続, "SELECT sql FROM sqlite_master WHERE type = 'trigger' AND tbl_name = '商品月計'");
      while (q.next()) 引金 << q.text(0);
    }
    {
      db::Transaction t(共通接続);
      for (const QString& sql : older) db::exec(共通接続, sql);
      for (const QString& sql : 引金)
        if (older.first() == "DROP TABLE 商品月計") db::exec(共通接続, sql);
      t.commit();
    }
    QVERIFY(形() != 新);
    データバージョンアップ();
    QCOMPARE(形(), 新);
    QVERIFY(キー順の表("商品月計"));
    const auto 違い = [] {
      return 商品月計照合(共通接続) + 商品在庫計照合(共通接続) + 在庫額月計照合(共通接続) + 売掛残一覧::顧客計照合(共通接続);
    };
    QCOMPARE(違い(), QStringList{});
    QCOMPARE(testsupport::行一覧("SELECT * FROM 商品月計"), (QStringList{"100001|202603|3|1", "100001|202604|-0.5|1",
                                                                          "100002|202604|4|1"}));
    QCOMPARE(testsupport::行一覧("SELECT 処理年月, 金額, 件数 FROM 在庫額月計 ORDER BY 1"),
             (QStringList{"202603|240|1", "202604|-20|2"}));
    // the triggers made again keep the totals with the lines
    db::exec(共通接続, "INSERT INTO 商品出納帳 (仕訳番号, 並順, 商品ID, 数量, 貸借区分, 処理年月) "
                       "VALUES ('10000002', 2, '100002', -1, -1, '202604')");
    db::exec(共通接続, "INSERT INTO 仕訳帳 (仕訳番号, 科目ID, 相手科目ID, 貸借区分, 金額, 処理年月) "
                       "VALUES ('10000002', '1121', '4112', 1, 50, '202604')");
    QCOMPARE(違い(), QStringList{});
    QCOMPARE(db::scalar(共通接続, "SELECT 金額 FROM 在庫額月計 WHERE 処理年月 = '202604'").toDouble(), -25.0);
    QCOMPARE(db::scalar(共通接続, "SELECT 金額 FROM 売掛顧客計 WHERE 科目ID = '1121' AND 顧客ID = '100001'").toDouble(), 850.0);
  }

  // Totals that stand as the scripts make them are left as they are at start:
  // a row no line accounts for stays, as nothing is made again.
  void currentTotalsAreLeftAsTheyAre() {
    testsupport::TempBooks books;
    const QStringList 行 = {"INSERT INTO 科目月計 VALUES ('9999', '202604', 1, 5, 1)",
                            "INSERT INTO 商品月計 VALUES ('P9', '202604', 5, 1)",
                            "INSERT INTO 売掛顧客計 VALUES ('1121', '999999', 5, 1)",
                            "INSERT INTO 売掛顧客日計 VALUES ('1121', '999999', '2026/04/01', 5, 1)"};
    for (const QString& sql : 行) db::exec(共通接続, sql);
    const QStringList 前 = 行の中身();
    QCOMPARE(データバージョンアップ(), QString("不要"));
    QCOMPARE(行の中身(), 前);
  }

  // An older book whose quote tables have the plain indexes gets the unique
  // keys at start.
  void olderBookGetsTheUniqueKeys() {
    quote_records_test::見積帳簿 b;
    for (const char* 表 : {"見積書TBL", "仮納品書TBL", "見積書商品TBL", "仮納品書商品TBL"}) {
      const QString 名 = QStringLiteral("IDX_%1_見積ID").arg(表);
      db::exec(共通接続, "DROP INDEX " + 名);
      db::exec(共通接続, QStringLiteral("CREATE INDEX %1 ON %2 (見積ID)").arg(名, 表));
    }
    索引補完();
    for (const QString kind : {"見積書", "仮納品書"}) {
      商品以外の画面データを書込み(kind, "10000001", quote_records_test::見出し例());
      QVERIFY_THROWS_EXCEPTION(db::DbError,
                               商品以外の画面データを書込み(kind, "10000001", quote_records_test::見出し例()));
      見積り商品帳へ書込み(kind, "10000001", quote_records_test::行作成({"0:P1:-1:110"}), "202604");
      QVERIFY_THROWS_EXCEPTION(
          db::DbError, 見積り商品帳へ書込み(kind, "10000001", quote_records_test::行作成({"0:P1:-1:110"}), "202604"));
    }
  }

  // An older activity book with doubled record numbers: the doubles are
  // numbered anew before the unique key is made.
  void olderBookWithDoubledNumbersGetsUniqueOnes() {
    testsupport::TempBooks books;
    db::exec(共通接続, "DROP INDEX IDX_活動情報_登録番号");
    db::exec(共通接続,
             "INSERT INTO 活動情報 (登録番号, 顧客ID, 仕訳番号, 区分) VALUES "
             "('10000005', '100001', '20000001', 'a'), ('10000005', '100002', '20000002', 'b'), "
             "('10000007', '100001', ' ', 'c'), ('10000007', '100001', ' ', 'd'), ('10000006', '100003', ' ', 'e')");
    db::exec(共通接続,
             "INSERT INTO 活動使用部品等 (登録番号, 仕訳番号, 使用部品技術料等) VALUES "
             "('10000005', '20000001', 'pa'), ('10000005', '20000002', 'pb'), ('10000007', ' ', 'pc')");
    索引補完();
    QCOMPARE(testsupport::行一覧("SELECT 区分, 登録番号 FROM 活動情報 ORDER BY rowid"),
             QStringList({"a|10000005", "b|10000008", "c|10000007", "d|10000009", "e|10000006"}));
    // Parts rows told apart by their journal follow their record; the others
    // stay with the record that kept the number.
    QCOMPARE(testsupport::行一覧("SELECT 使用部品技術料等, 登録番号 FROM 活動使用部品等 ORDER BY rowid"),
             QStringList({"pa|10000005", "pb|10000008", "pc|10000007"}));
    QVERIFY(db::scalar(共通接続, "SELECT sql FROM sqlite_master WHERE name = 'IDX_活動情報_登録番号'").isValid());
  }

  // A book of the layout before today's goods-line and customer indexes
  // comes out of either road as a new book is, its rows as they were.
  void olderLayoutComesOutAsANewBook_data() {
    QTest::addColumn<bool>("window");
    QTest::newRow("at start") << false;
    QTest::newRow("in the upgrade window") << true;
  }
  void olderLayoutComesOutAsANewBook() {
    QFETCH(bool, window);
    testsupport::TempBooks books;
    const QStringList 新しい形 = 形();
    前回の索引の帳簿();
    if (window) 設定値書込み("バージョンNO", "13.4.00");
    const QStringList 前 = 行の中身();
    QVERIFY(形() != 新しい形);
    更新する(window);
    QCOMPARE(共通接続.file(), books.bookFile());
    QCOMPARE(形(), 新しい形);
    QCOMPARE(行の中身(), 前);
    QCOMPARE(db::scalar(共通接続, "PRAGMA integrity_check").toString(), QString("ok"));
  }

  // An index build broken off, by a signal or by a disk that filled up,
  // leaves a book that opens as it was and is upgraded at the next run.
  void brokenOffBuildIsDoneAtTheNextRun_data() {
    QTest::addColumn<bool>("window");
    QTest::addColumn<bool>("full");
    QTest::newRow("at start, SIGTERM") << false << false;
    QTest::newRow("in the window, SIGTERM") << true << false;
    QTest::newRow("at start, disk full") << false << true;
    QTest::newRow("in the window, disk full") << true << true;
  }
  void brokenOffBuildIsDoneAtTheNextRun() {
    QFETCH(bool, window);
    QFETCH(bool, full);
    testsupport::TempBooks books;
    const QStringList 新しい形 = 形();
    前回の索引の帳簿();
    if (window) 設定値書込み("バージョンNO", "13.4.00");
    const QStringList 前の形 = 形(), 前 = 行の中身();
    const qint64 大きさ = QFileInfo(books.bookFile()).size();
    共通接続.close();
    std::optional<testsupport::小領域> 領域;
    if (full) {
      領域.emplace(books.root(), testsupport::小領域::小さな, 4 * 大きさ + (2 << 20));
      小領域必須(*領域);
      // in the window the work copy is made first: the disk fills after it
      if (!window) QVERIFY(領域->詰める(16 << 10));
    }
    共通接続.open(books.bookFile());
    if (full) {
      if (window) {
        更新::文脈().段階前 = [&](int n) {
          if (n == 113) 領域->詰める(0);
        };
        QVERIFY_THROWS_EXCEPTION(更新失敗, 更新実行("有り"));
        更新::文脈().段階前 = nullptr;
        QVERIFY(!QFileInfo::exists(データ領域パス + "TEMPFOLDER"));
      } else {
        QVERIFY_THROWS_EXCEPTION(db::DbError, データバージョンアップ());
        QCOMPARE(共通接続.transactionDepth(), 0);
      }
      領域->空ける();
    } else {
      const pid_t pid = fork();
      if (pid == 0) {
        std::signal(SIGTERM, SIG_DFL);
        if (window)
          更新::文脈().段階前 = [](int n) {
            if (n == 113) 作成中に終わる(共通接続.handle());
          };
        else
          作成中に終わる(共通接続.handle());
        try {
          更新する(window);
        } catch (...) {
        }
        _exit(0);
      }
      int status = 0;
      waitpid(pid, &status, 0);
      QVERIFY(WIFSIGNALED(status) && WTERMSIG(status) == SIGTERM);
    }
    共通接続.close();
    共通接続.open(books.bookFile());
    QCOMPARE(db::scalar(共通接続, "PRAGMA integrity_check").toString(), QString("ok"));
    QCOMPARE(形(), 前の形);
    QCOMPARE(行の中身(), 前);
    更新する(window);
    QCOMPARE(形(), 新しい形);
    QCOMPARE(行の中身(), 前);
  }
};

TRELMONT_TEST_GUILESS_MAIN(TestUpgrade)
#include "tst_upgrade.moc"
