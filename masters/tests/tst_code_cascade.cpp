/*
 * Checks how a changed classification or relation code spreads to the tables that hold it
 * (各部コード変更), and the two lookups that tell whether a code is in use and how often a master holds
 * it. Each test and data row gets a new book. The rewriting tests seed codes 0005 and 0006 with
 * 全部に置く and then change 0005, mostly to 0009. Most compare 状態 with an earlier snapshot or with
 * 書換え後; both walk 全場所 in the same order, so a place changed wrongly shows up as well as one that
 * was missed.
 */
#include <QtTest>
#include <memory>

#include "common/globals.h"
#include "masters/code_cascade.h"
#include "tests/support/fixture.h"
#include "tests/support/test_main.h"

namespace {

// Both names go into the SQL of 状態 unquoted, so they must be plain identifiers.
struct 場所 {
  const char* 表;
  const char* 列;
};

// Every place a classification or relation code can sit, holders, saved
// lists and the breakdown comments (which keep the code they were written
// with) alike.
const 場所 全場所[] = {
    {"MT_商品", "分類1ID"},       {"MT_商品", "分類2ID"},     {"MT_商品", "分類3ID"},
    {"保有商品", "分類1ID"},      {"保有商品", "分類2ID"},    {"購入記録", "分類1ID"},
    {"購入記録", "分類2ID"},      {"クレジット欄", "分類1ID"}, {"販売主力商品リスト", "分類1ID"},
    {"顧客家族", "続柄ID"},       {"商品内訳メモ", "品種ID"},  {"保有リスト", "分類1ID"},
    {"保有リスト", "分類2ID"},    {"購入リスト", "分類1ID"},  {"購入リスト", "分類2ID"},
    {"家族リスト", "続柄ID"},     {"クレジットリスト", "分類1ID"},
};

const char* const マスター[] = {"MT_分類1", "MT_分類2", "MT_分類3", "MT_続柄"};

void 実行(const QString& sql, const QVariantList& p = {}) { db::exec(共通接続, sql, p); }

// Two rows everywhere: one with code 0005 in every code column, one with
// 0006; the four saved lists copy their source tables.
void 全部に置く() {
  // Meant to run once on a new book: a second run would fail at CREATE TABLE because the lists
  // exist. One transaction covers all steps, so the book is not left half filled when one fails.
  db::Transaction t(共通接続);
  for (const char* m : マスター) {
    const QString 表 = db::識別子(QString::fromUtf8(m));
    実行("INSERT INTO " + 表 + " VALUES ('0005', 'ｺﾞ', '五'), ('0006', 'ﾛｸ', '六')");
  }
  for (const QString& c : {QStringLiteral("0005"), QStringLiteral("0006")}) {
    // 0005 gives product 100005 and 0006 gives 100006, so a row's product still tells which code
    // it was written with.
    const QString 商品 = "10000" + c.right(1);
    実行("INSERT INTO MT_商品 (商品ID, 品名, 分類1ID, 分類2ID, 分類3ID) VALUES (?, '品', ?, ?, ?)", {商品, c, c, c});
    実行("INSERT INTO 保有商品 (顧客ID, 商品ID, 分類1ID, 分類2ID) VALUES ('100001', ?, ?, ?)", {商品, c, c});
    実行("INSERT INTO 購入記録 (顧客ID, 商品ID, 分類1ID, 分類2ID) VALUES ('100001', ?, ?, ?)", {商品, c, c});
    実行("INSERT INTO クレジット欄 (顧客ID, 商品ID, 分類1ID) VALUES ('100001', ?, ?)", {商品, c});
    実行("INSERT INTO 販売主力商品リスト (分類1ID) VALUES (?)", {c});
    実行("INSERT INTO 顧客家族 (顧客ID, 続柄ID, 名前) VALUES ('100001', ?, '家族')", {c});
    実行("INSERT INTO 商品内訳メモ (仕訳番号, 品種ID, 商品ID) VALUES ('00000001', ?, ?)", {c, 商品});
  }
  const std::pair<const char*, const char*> リスト[] = {
      {"保有リスト", "保有商品"}, {"購入リスト", "購入記録"}, {"家族リスト", "顧客家族"}, {"クレジットリスト", "クレジット欄"}};
  // CREATE TABLE ... AS copies the rows present at that moment, so it must follow the inserts
  // above. The row in 抽出済み題名 makes the copy known as a saved list: the change finds lists by the
  // フアイル名 given there.
  for (const auto& [表, 元] : リスト) {
    実行(QStringLiteral("CREATE TABLE %1 AS SELECT * FROM %2").arg(表, 元));
    実行("INSERT INTO 抽出済み題名 (フアイル名, 抽出元テーブル, 項目) VALUES (?, ?, ' ')", {表, 元});
  }
  t.commit();
}

// Each place with the codes it holds, "表.列=0005,0006".
QStringList 状態() {
  // DISTINCT loses nothing here because the seeding writes one row for each code: a rewritten row
  // makes 0005 disappear and 0009 appear.
  QStringList out;
  for (const 場所& p : 全場所) {
    const QString 列 = QString::fromUtf8(p.列);
    QStringList codes;
    db::Query q(共通接続, "SELECT DISTINCT " + 列 + " FROM " + QString::fromUtf8(p.表) + " ORDER BY 1");
    while (q.next()) codes << q.text(0);
    out << QString::fromUtf8(p.表) + "." + 列 + "=" + codes.join(',');
  }
  return out;
}

// The state after 0005 became 0009 in exactly the places named.
QStringList 書換え後(const QStringList& 書き換わる場所) {
  QStringList out;
  for (const 場所& p : 全場所) {
    const QString 名 = QString::fromUtf8(p.表) + "." + QString::fromUtf8(p.列);
    // 0009 sorts after 0006, hence "0006,0009". A name that is not in 全場所 has no effect here, and
    // an empty list gives the seeded state.
    out << 名 + (書き換わる場所.contains(名) ? "=0006,0009" : "=0005,0006");
  }
  return out;
}

// Quotes both names, unlike 状態, because savedListNames passes table names such as リスト"A.
QStringList 値(const QString& 表, const QString& 列) {
  QStringList codes;
  db::Query q(共通接続, "SELECT DISTINCT " + db::識別子(列) + " FROM " + db::識別子(表) + " ORDER BY 1");
  while (q.next()) codes << q.text(0);
  return codes;
}

}  // namespace

class TestCodeCascade : public QObject {
  Q_OBJECT

  std::unique_ptr<testsupport::TempBooks> books_;

 private slots:
  void init() { books_ = std::make_unique<testsupport::TempBooks>(); }
  void cleanup() { books_.reset(); }

  void rewritesEveryHolder_data() {
    QTest::addColumn<QString>("master");
    QTest::addColumn<QStringList>("changed");
    QTest::newRow("分類1") << "MT_分類1"
                         << QStringList{"MT_商品.分類1ID",         "保有商品.分類1ID",   "購入記録.分類1ID",
                                        "クレジット欄.分類1ID",     "販売主力商品リスト.分類1ID",
                                        "保有リスト.分類1ID",       "購入リスト.分類1ID", "クレジットリスト.分類1ID"};
    QTest::newRow("分類2") << "MT_分類2"
                         << QStringList{"MT_商品.分類2ID", "保有商品.分類2ID", "購入記録.分類2ID",
                                        "保有リスト.分類2ID", "購入リスト.分類2ID"};
    QTest::newRow("分類3: products only") << "MT_分類3" << QStringList{"MT_商品.分類3ID"};
    QTest::newRow("続柄") << "MT_続柄" << QStringList{"顧客家族.続柄ID", "家族リスト.続柄ID"};
    // A table that is no master is passed over without an exception and without a change.
    QTest::newRow("not a master") << "MT_商品" << QStringList{};
  }
  void rewritesEveryHolder() {
    QFETCH(QString, master);
    QFETCH(QStringList, changed);
    全部に置く();
    各部コード変更(master, "0005", "0009");
    // The change must have closed its own transaction; rows left uncommitted would show on this
    // connection but be missing on the other one below.
    QCOMPARE(共通接続.transactionDepth(), 0);
    QCOMPARE(状態(), 書換え後(changed));

    // Committed: another connection sees it.
    db::Connection other;
    other.open(books_->bookFile(), db::OpenMode::ReadOnly);
    // Product 100005 holds the old code in all three columns, yet only the master's own column
    // changes; whichever it is, one row then holds 0009. MT_続柄 and the table that is no master
    // leave the count at 0.
    const bool 商品も = changed.contains("MT_商品.分類1ID") || changed.contains("MT_商品.分類2ID") ||
                        changed.contains("MT_商品.分類3ID");
    QCOMPARE(db::scalar(other,
                        "SELECT count(*) FROM MT_商品 WHERE '0009' IN (分類1ID, 分類2ID, 分類3ID)")
                 .toInt(),
             商品も ? 1 : 0);
  }

  void unchangedCodeChangesNothing() {
    全部に置く();
    const QStringList before = 状態();
    for (const char* m : マスター) 各部コード変更(QString::fromUtf8(m), "0005", "0005");
    QCOMPARE(状態(), before);
  }

  void failureLeavesEverything_data() {
    QTest::addColumn<QString>("master");
    QTest::addColumn<QString>("failing");  // the table whose update is refused
    QTest::addColumn<bool>("outer");       // the caller rewrites the master row in its own transaction
    QTest::newRow("分類1, fourth holder") << "MT_分類1" << "購入記録" << false;
    QTest::newRow("分類1, last holder, caller's transaction") << "MT_分類1" << "販売主力商品リスト" << true;
    QTest::newRow("分類1, saved list") << "MT_分類1" << "クレジットリスト" << false;
    QTest::newRow("分類2, last holder, caller's transaction") << "MT_分類2" << "保有商品" << true;
    QTest::newRow("続柄, saved list, caller's transaction") << "MT_続柄" << "家族リスト" << true;
  }
  void failureLeavesEverything() {
    QFETCH(QString, master);
    QFETCH(QString, failing);
    QFETCH(bool, outer);
    全部に置く();
    // RAISE(ABORT) undoes just the refused statement and leaves the transaction open, so holders
    // rewritten before it get their old code back only if the transaction itself is rolled back.
    // The trigger fires for a row being updated, so it needs the seeded 0005 row in the failing
    // table.
    実行("CREATE TRIGGER 書込み拒否 BEFORE UPDATE ON " + db::識別子(failing) +
         " BEGIN SELECT RAISE(ABORT, '書込み拒否'); END");
    const QStringList before = 状態();
    // MT_分類1 gives "1", then "分類1", then "分類1ID"; MT_続柄 has no digit and its column is named
    // outright.
    const QString ID列 = master == "MT_続柄" ? "続柄ID" : master.right(1).prepend("分類") + "ID";
    const QStringList 元のマスター = 値(master, ID列);

    bool raised = false;
    try {
      // Declared inside the try so that it is destroyed, uncommitted, before the handler runs.
      // With outer set, the change runs nested in this transaction, and its rollback must also
      // undo the caller's update of the master row.
      std::unique_ptr<db::Transaction> t;
      if (outer) {
        t = std::make_unique<db::Transaction>(共通接続);
        実行("UPDATE " + master + " SET " + ID列 + " = '0009' WHERE " + ID列 + " = '0005'");
      }
      各部コード変更(master, "0005", "0009");
      if (t) t->commit();
    } catch (const db::DbError& e) {
      raised = true;
      QVERIFY2(e.text().contains("書込み拒否"), qPrintable(e.text()));
    }
    QVERIFY(raised);
    QCOMPARE(共通接続.transactionDepth(), 0);
    QCOMPARE(状態(), before);
    // 状態 does not cover the masters' own rows, so their codes are compared apart.
    QCOMPARE(値(master, ID列), 元のマスター);

    // The connection is usable again and the next change goes through.
    実行("DROP TRIGGER 書込み拒否");
    各部コード変更(master, "0005", "0009");
    QVERIFY(状態() != before);
  }

  void savedListNames_data() {
    QTest::addColumn<QString>("setup");
    QTest::addColumn<QString>("listName");  // フアイル名 of the catalogue row
    QTest::addColumn<QString>("check");     // the table to look at afterwards; empty: none
    QTest::addColumn<bool>("rewritten");
    QTest::newRow("user's list") << "CREATE TABLE 顧客リスト (顧客ID TEXT, 分類1ID TEXT);"
                                    "INSERT INTO 顧客リスト VALUES ('100001', '0005')"
                                 << "顧客リスト" << "顧客リスト" << true;
    QTest::newRow("name with a quote") << "CREATE TABLE \"リスト\"\"A\" (分類1ID TEXT);"
                                          "INSERT INTO \"リスト\"\"A\" VALUES ('0005')"
                                       << "リスト\"A" << "リスト\"A" << true;
    // Catalogue names match tables regardless of case and of full or half width, so check gives
    // the real table's spelling where it differs from listName.
    QTest::newRow("name in other case") << "CREATE TABLE Kリスト (分類1ID TEXT); INSERT INTO Kリスト VALUES ('0005')"
                                        << "kリスト" << "Kリスト" << true;
    QTest::newRow("name in other width") << "CREATE TABLE \"ﾘｽﾄＡ\" (分類1ID TEXT); INSERT INTO \"ﾘｽﾄＡ\" VALUES ('0005')"
                                         << "リストA" << "ﾘｽﾄＡ" << true;
    QTest::newRow("system table") << "" << "MT_分類1" << "MT_分類1" << false;
    // The same loose matching must also recognise a system table in another spelling, which the
    // change leaves alone even though the catalogue names it.
    QTest::newRow("system table in full width") << "" << "ＭＴ＿分類１" << "MT_分類1" << false;
    QTest::newRow("system table in other case") << "" << "mt_分類1" << "MT_分類1" << false;
    // Put between quotes as it stands, this name would end the identifier early and run on as SQL;
    // MT_分類1 keeping 0005 shows that it is taken as a mere name.
    QTest::newRow("system table, quoted trick") << "" << "MT_分類1\" SET 分類1ID = '0009' --" << "MT_分類1"
                                                << false;
    QTest::newRow("temporary table") << "CREATE TEMP TABLE 一時リスト (分類1ID TEXT);"
                                        "INSERT INTO 一時リスト VALUES ('0005')"
                                     << "一時リスト" << "一時リスト" << false;
    // The view shows 保有商品, which is itself rewritten, so looking at it could not tell whether the
    // list was passed over; check stays empty.
    QTest::newRow("view") << "CREATE VIEW ビューリスト AS SELECT 分類1ID FROM 保有商品" << "ビューリスト" << ""
                          << false;
    QTest::newRow("missing table") << "" << "消えたリスト" << "" << false;
    QTest::newRow("empty name") << "" << "" << "" << false;
    // check is empty because 値 would ask for a 分類1ID that this table lacks.
    QTest::newRow("list without the column") << "CREATE TABLE 列無しリスト (顧客ID TEXT);"
                                                "INSERT INTO 列無しリスト VALUES ('100001')"
                                             << "列無しリスト" << "" << false;
  }
  void savedListNames() {
    QFETCH(QString, setup);
    QFETCH(QString, listName);
    QFETCH(QString, check);
    QFETCH(bool, rewritten);
    // The odd row comes first in the catalogue, so the lists after it show
    // that the change went on.
    実行("INSERT INTO 抽出済み題名 (フアイル名, 抽出元テーブル, 項目) VALUES (?, '保有商品', ' ')", {listName});
    全部に置く();
    if (!setup.isEmpty()) db::execScript(共通接続, setup);

    各部コード変更("MT_分類1", "0005", "0009");

    if (!check.isEmpty()) {
      const QStringList codes = 値(check, "分類1ID");
      QCOMPARE(codes.contains("0009"), rewritten);
      QCOMPARE(codes.contains("0005"), !rewritten);
    }
    // These are the first and the last of the seeded lists with this column: both changed means
    // the odd row neither stopped nor undid the change.
    QCOMPARE(値("保有リスト", "分類1ID"), (QStringList{"0006", "0009"}));
    QCOMPARE(値("クレジットリスト", "分類1ID"), (QStringList{"0006", "0009"}));
  }

  void inUse_data() {
    QTest::addColumn<QString>("master");
    QTest::addColumn<QString>("holder");
    QTest::addColumn<QString>("column");
    QTest::addColumn<QString>("asked");
    QTest::addColumn<int>("expected");
    QTest::newRow("続柄 in 顧客家族") << "MT_続柄" << "顧客家族" << "続柄ID" << "0005" << 1;
    QTest::newRow("分類1 in MT_商品") << "MT_分類1" << "MT_商品" << "分類1ID" << "0005" << 1;
    QTest::newRow("分類1 in 保有商品") << "MT_分類1" << "保有商品" << "分類1ID" << "0005" << 1;
    QTest::newRow("分類1 in 購入記録") << "MT_分類1" << "購入記録" << "分類1ID" << "0005" << 1;
    QTest::newRow("分類1 in クレジット欄") << "MT_分類1" << "クレジット欄" << "分類1ID" << "0005" << 1;
    // The change rewrites 販売主力商品リスト, but a code held only there does not count as in use.
    // Breakdown comments are neither rewritten nor counted.
    QTest::newRow("分類1 only in main classes") << "MT_分類1" << "販売主力商品リスト" << "分類1ID" << "0005" << 0;
    QTest::newRow("分類1 only in breakdown comments") << "MT_分類1" << "商品内訳メモ" << "品種ID" << "0005" << 0;
    QTest::newRow("分類2 in MT_商品") << "MT_分類2" << "MT_商品" << "分類2ID" << "0005" << 1;
    QTest::newRow("分類2 in 保有商品") << "MT_分類2" << "保有商品" << "分類2ID" << "0005" << 1;
    QTest::newRow("分類2 in 購入記録") << "MT_分類2" << "購入記録" << "分類2ID" << "0005" << 1;
    QTest::newRow("分類2 code in a 分類1 column") << "MT_分類2" << "クレジット欄" << "分類1ID" << "0005" << 0;
    QTest::newRow("分類3 in MT_商品") << "MT_分類3" << "MT_商品" << "分類3ID" << "0005" << 1;
    QTest::newRow("分類3 code in a 分類1 column") << "MT_分類3" << "MT_商品" << "分類1ID" << "0005" << 0;
    QTest::newRow("続柄 code in a product") << "MT_続柄" << "MT_商品" << "分類1ID" << "0005" << 0;
    QTest::newRow("exact text: shorter") << "MT_分類1" << "MT_商品" << "分類1ID" << "005" << 0;
    QTest::newRow("exact text: trailing blank") << "MT_分類1" << "MT_商品" << "分類1ID" << "0005 " << 0;
    QTest::newRow("not a master") << "MT_商品" << "MT_商品" << "分類1ID" << "0005" << 0;
  }
  void inUse() {
    QFETCH(QString, master);
    QFETCH(QString, holder);
    QFETCH(QString, column);
    QFETCH(QString, asked);
    QFETCH(int, expected);
    // A new book holds no 0005, so the answer after the insert comes from the one row written
    // below.
    QCOMPARE(FUNコード番号使用中点検("0005", master), 0);
    if (holder == "MT_商品")
      実行("INSERT INTO MT_商品 (商品ID, " + column + ") VALUES ('100001', '0005')");
    else
      実行("INSERT INTO " + holder + " (" + column + ") VALUES ('0005')");
    QCOMPARE(FUNコード番号使用中点検(asked, master), expected);
  }

  void sameCodeCount_data() {
    QTest::addColumn<QString>("master");
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("expected");
    QTest::newRow("分類1") << "MT_分類1" << "0007" << 1;
    QTest::newRow("分類2 held twice") << "MT_分類2" << "0007" << 2;
    QTest::newRow("分類3 none row") << "MT_分類3" << "0000" << 1;
    QTest::newRow("続柄") << "MT_続柄" << "0007" << 1;
    QTest::newRow("absent") << "MT_分類1" << "0008" << 0;
    QTest::newRow("exact text") << "MT_分類1" << "0007 " << 0;
    QTest::newRow("code of another master") << "MT_分類3" << "0007" << 0;
    QTest::newRow("not a master") << "MT_商品" << "0007" << 0;
  }
  void sameCodeCount() {
    QFETCH(QString, master);
    QFETCH(QString, code);
    QFETCH(int, expected);
    実行("INSERT INTO MT_分類1 VALUES ('0007', 'ﾅﾅ', '七')");
    // The same code can stand twice because the masters have no key; the result is a count, so it
    // gives 2.
    実行("INSERT INTO MT_分類2 VALUES ('0007', 'ﾅﾅ', '七'), ('0007', 'ﾅﾅ', '七')");
    実行("INSERT INTO MT_続柄 VALUES ('0007', 'ﾅﾅ', '七')");
    // Gives MT_商品 a matching code, so that the 0 expected for it comes from the table being no
    // master and not from an absent code.
    実行("INSERT INTO MT_商品 (商品ID, 分類1ID) VALUES ('0007', '0007')");
    QCOMPARE(FUN同名コード番号有無点検(code, master), expected);
  }
};

TRELMONT_TEST_GUILESS_MAIN(TestCodeCascade)
#include "tst_code_cascade.moc"
