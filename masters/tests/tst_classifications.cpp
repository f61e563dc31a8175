/*
 * Checks the lookups that turn a master table's name into its caption and column names, the length
 * check on a name, and the shape of the four master tables in a starter book. One book serves the
 * whole run, which works because the tests only read it; the captions they set are variables in
 * memory.
 */
#include <QtTest>

#include "common/globals.h"
#include "masters/classifications.h"
#include "tests/support/fixture.h"
#include "tests/support/responder.h"
#include "tests/support/test_main.h"

class TestClassifications : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase() { books_ = std::make_unique<testsupport::TempBooks>(); }
  void cleanupTestCase() { books_.reset(); }

  void caption_data() {
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("expected");
    QTest::newRow("分類1") << "MT_分類1" << "品目";
    QTest::newRow("分類2") << "MT_分類2" << "製造元";
    // An unknown table gives an empty answer too, so the result alone does not tell a caption left
    // empty from a wrong table name.
    QTest::newRow("分類3") << "MT_分類3" << "";
    QTest::newRow("続柄") << "MT_続柄" << "続き柄";
    QTest::newRow("other master") << "MT_商品" << "";
    QTest::newRow("names are exact") << "mt_分類1" << "";
    QTest::newRow("empty") << "" << "";
  }
  void caption() {
    QFETCH(QString, table);
    QFETCH(QString, expected);
    // The captions as loaded at that moment, an empty one included.
    分類1見出し = "品目";
    分類2見出し = "製造元";
    分類3見出し = "";
    QCOMPARE(FUNマスター名取得(table), expected);
  }

  // The digit of the table name moves about: before ID in 分類1ID, after かな in かな1名. MT_続柄 has no
  // digit and has column names of its own. An unknown table, or an unknown role for MT_続柄, gives
  // an empty string and not an error.
  void fieldName_data() {
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("role");
    QTest::addColumn<QString>("expected");
    QTest::newRow("分類1 ID") << "MT_分類1" << "ID" << "分類1ID";
    QTest::newRow("分類1 かな") << "MT_分類1" << "かな" << "かな1名";
    QTest::newRow("分類2 漢字") << "MT_分類2" << "漢字" << "分類2名";
    QTest::newRow("分類3 かな") << "MT_分類3" << "かな" << "かな3名";
    QTest::newRow("続柄 ID") << "MT_続柄" << "ID" << "続柄ID";
    QTest::newRow("続柄 かな") << "MT_続柄" << "かな" << "続柄かな名";
    QTest::newRow("続柄 漢字") << "MT_続柄" << "漢字" << "続柄名";
    QTest::newRow("続柄 other role") << "MT_続柄" << "名前" << "";
    QTest::newRow("続柄 roles are exact") << "MT_続柄" << "id" << "";
    QTest::newRow("続柄 empty role") << "MT_続柄" << "" << "";
    QTest::newRow("other table") << "MT_商品" << "ID" << "";
  }
  void fieldName() {
    QFETCH(QString, table);
    QFETCH(QString, role);
    QFETCH(QString, expected);
    QCOMPARE(FUNフィールド名の取得(table, role), expected);
  }

  // Length counts 2 for a full-width character and 1 for a half-width one, with 12 as the limit:
  // six full-width characters make 12 and pass, one more half-width letter makes 13 and gives 1.
  void kanjiName_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("expected");
    QTest::newRow("six full-width (12 bytes)") << "電気製品部品" << 0;
    QTest::newRow("six full-width and one half (13)") << "電気製品部品A" << 1;
    QTest::newRow("seven full-width (14)") << "電気製品部品類" << 1;
    QTest::newRow("12 half-width") << "ABCDEFGHIJKL" << 0;
    QTest::newRow("13 half-width") << "ABCDEFGHIJKLM" << 1;
    QTest::newRow("12 half-width kana") << "ｱｲｳｴｵｶｷｸｹｺｻｼ" << 0;
    QTest::newRow("empty") << "" << 0;
  }
  void kanjiName() {
    QFETCH(QString, name);
    QFETCH(int, expected);
    testsupport::MsgResponder answers;
    QCOMPARE(Fun漢字名チェック(name, "MT_分類1"), expected);
    // The table plays no part.
    QCOMPARE(Fun漢字名チェック(name, "MT_続柄"), expected);
    // Each refused call shows one message, so the two calls above make two; an accepted name shows
    // none.
    QCOMPARE(answers.件数(), expected ? 2 : 0);
    if (expected) {
      const msgbox::Request& r = answers.記録().first();
      QCOMPARE(r.本文, "漢字名の文字数が多すぎます \r6 文字以内の 全角文字で入力して下さい");
      QCOMPARE(r.形式, int(msgbox::vbOKOnly));
    }
  }

  // The starter book's four masters have the columns the procedures name,
  // in that order, with empty defaults and no key, and each holds only its
  // "0000" row.
  void starterMasters_data() {
    QTest::addColumn<QString>("table");
    for (const char* t : {"MT_分類1", "MT_分類2", "MT_分類3", "MT_続柄"}) QTest::newRow(t) << t;
  }
  void starterMasters() {
    QFETCH(QString, table);
    const 分類マスター* m = 分類マスター定義(table);
    QVERIFY(m);
    QStringList columns, types;
    // dflt_value holds the default as SQL text, so an empty-string default reads as two quote
    // marks; pk 0 means the column is in no primary key. Ordering by cid gives the declared order,
    // on which inserts without a column list depend.
    db::Query info(共通接続, "SELECT name, type, dflt_value, pk FROM pragma_table_info(?) ORDER BY cid", {table});
    while (info.next()) {
      columns << info.text(0);
      types << info.text(1);
      QCOMPARE(info.text(2), "''");
      QCOMPARE(info.value(3).toInt(), 0);
    }
    QCOMPARE(columns, QStringList({FUNフィールド名の取得(table, "ID"), FUNフィールド名の取得(table, "かな"),
                                   FUNフィールド名の取得(table, "漢字")}));
    QCOMPARE(types, QStringList({"TEXT(5)", "TEXT(10)", "TEXT(12)"}));

    db::Query rows(共通接続, "SELECT * FROM " + table);
    QVERIFY(rows.next());
    QCOMPARE(rows.text(0), 無し行ID);
    // The reading of the "0000" row differs between masters and comes from the definition; its
    // code and name are the same for all four.
    QCOMPARE(rows.text(1), QString::fromUtf8(m->無し行かな));
    QCOMPARE(rows.text(2), 無し行漢字);
    QVERIFY(!rows.next());
  }

  void relationIndex() {
    // An index over a further column would give a comma-joined list and a missing index an empty
    // string, so this checks both that the index exists and that it covers 続柄ID alone.
    QCOMPARE(db::scalar(共通接続,
                        "SELECT group_concat(name) FROM pragma_index_info('IDX_MT_続柄')")
                 .toString(),
             "続柄ID");
  }

 private:
  std::unique_ptr<testsupport::TempBooks> books_;
};

TRELMONT_TEST_GUILESS_MAIN(TestClassifications)
#include "tst_classifications.moc"
