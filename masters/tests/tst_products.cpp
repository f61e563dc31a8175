/*
 * Checks product master rules without opening a screen: drawing IDs, testing fields and barcodes,
 * saving changes with their merges and renames, deleting, and building message texts. Tests that
 * touch the database construct TempBooks first, because the helpers and the functions under test
 * share the global connection 共通接続. Seeding goes through 商品新規書込み, itself under test, while
 * expectations are read back with plain SQL through 一つ and 数. Tests with a _data partner run once
 * per row, so the books are rebuilt between rows.
 */
#include <QtTest>

#include "common/check_digit.h"
#include "common/globals.h"
#include "masters/products.h"
#include "platform/db.h"
#include "tests/support/fixture.h"
#include "tests/support/test_main.h"

using testsupport::TempBooks;

namespace {

// Seeds one product through the real insert function and drops its return value. Since that
// function moves to another ID when the requested one is taken, a test that seeds the same ID
// twice would get a second product under a different number, not an error.
void 商品追加(const QString& id, const QString& 分類1ID, const QString& 品名, double 仕入, int 管理,
             const QString& Bコード = QStringLiteral(" ")) {
  商品値 v;
  v.商品ID = id;
  v.分類1ID = 分類1ID;
  v.品名 = 品名;
  v.仕入単価 = 仕入;
  v.管理 = 管理;
  v.Bコード = Bコード;
  v.課税区分 = QStringLiteral("課税一般");
  // The change test saves with 202605, so this earlier month lets it tell a rewritten registration
  // month from one left alone.
  v.登録年月 = QStringLiteral("202604");
  商品新規書込み(v);
}

void 分類追加(const QString& id, const QString& 名) {
  db::exec(共通接続, "INSERT INTO MT_分類1 (分類1ID, かな1名, 分類1名) VALUES (?, '', ?)", {id, 名});
}

// Books one unit under a fixed journal number. Just the product and the month vary, these being
// what the movement and merge tests look at.
void 出納追加(const QString& id, const QString& 月) {
  db::exec(共通接続, "INSERT INTO 商品出納帳 (仕訳番号, 商品ID, 数量, 処理年月) VALUES ('00000001', ?, 1, ?)", {id, 月});
}

QString 一つ(const QString& sql, const QVariantList& p = {}) { return db::scalar(共通接続, sql, p).toString(); }
int 数(const QString& sql, const QVariantList& p = {}) { return db::scalar(共通接続, sql, p).toInt(); }

}  // namespace

class TestProducts : public QObject {
  Q_OBJECT
 private slots:
  // An empty table starts at 100001. With 100005 and then 100002 stored, the next ID is 100006:
  // the highest counts, not the row inserted last, and the gaps at 100003 and 100004 are not
  // filled.
  void newIdIsOneAboveTheHighest() {
    TempBooks books;
    QCOMPARE(fun新規の商品IDを設定(), QString("100001"));
    商品追加("100005", "0001", "甲", 100, 1);
    商品追加("100002", "0001", "乙", 100, 1);
    QCOMPARE(fun新規の商品IDを設定(), QString("100006"));
  }

  // A taken ID is no error for a new save: the row goes in under the next number, here 100002, and
  // the product already at 100001 keeps its name. Callers must therefore go on with the returned
  // ID rather than the one they put into 商品値.
  void newSaveDrawsAnotherIdWhenTheKeyRefuses() {
    TempBooks books;
    商品追加("100001", "0001", "甲", 100, 1);
    商品値 v;
    v.商品ID = "100001";
    v.品名 = "乙";
    QCOMPARE(商品新規書込み(v), QString("100002"));
    QCOMPARE(一つ("SELECT 品名 FROM MT_商品 WHERE 商品ID = '100001'"), QString("甲"));
    QCOMPARE(一つ("SELECT 品名 FROM MT_商品 WHERE 商品ID = '100002'"), QString("乙"));
  }

  void movementTest_data() {
    // Each string in the list stands for one row to insert. The text after the colon is the month
    // handed to the ledger row; the other two kinds carry no month.
    QTest::addColumn<QStringList>("rows");  // "出納:yyyymm", "見積", "仮納品"
    QTest::addColumn<int>("通常時");
    QTest::addColumn<int>("導入時");
    QTest::newRow("なし") << QStringList{} << 0 << 0;
    // A ledger row in 202604, the first month passed to 月度設定, counts as movement in the 通常時 mode
    // but not in the 導入時 mode. The next row moves it to 202605 and both modes report it.
    QTest::newRow("初月のみ") << QStringList{"出納:202604"} << 1 << 0;
    QTest::newRow("翌月") << QStringList{"出納:202605"} << 1 << 1;
    // The codes add up: a ledger row alone gives 1, and a ledger row with an estimate gives 3, so
    // the caller can tell the combination from either source alone.
    QTest::newRow("出納と見積") << QStringList{"出納:202605", "見積"} << 3 << 3;
    QTest::newRow("仮納品のみ") << QStringList{"仮納品"} << 4 << 4;
  }
  void movementTest() {
    QFETCH(QStringList, rows);
    QFETCH(int, 通常時);
    QFETCH(int, 導入時);
    TempBooks books;
    // Must come before the calls under test, since the 導入時 result depends on which month is the
    // first.
    testsupport::月度設定("202604", "202605");
    for (const QString& r : rows) {
      // The prefix is three characters long as QString counts them, so mid(3) turns "出納:202605"
      // into "202605".
      if (r.startsWith("出納:")) 出納追加("100001", r.mid(3));
      else if (r == "見積") db::exec(共通接続, "INSERT INTO 見積書商品TBL (商品ID) VALUES ('100001')");
      else db::exec(共通接続, "INSERT INTO 仮納品書商品TBL (商品ID) VALUES ('100001')");
    }
    QCOMPARE(FUN商品入出庫調べ("100001", "通常時"), 通常時);
    QCOMPARE(FUN商品入出庫調べ("100001", "導入時"), 導入時);
  }

  // Worked by the EAN-13 rule, weights 1 and 3 in turn from the left: 400638133393 sums to 89, and
  // 1 more reaches 90. For 978030640615 the sum is 93, so the digit is 7. The all-zero code guards
  // the case where the sum is already a multiple of ten and the digit must be 0, not 10.
  void checkDigit_data() {
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("digit");
    QTest::newRow("4006381333931") << "400638133393" << "1";
    QTest::newRow("9780306406157") << "978030640615" << "7";
    QTest::newRow("sum ends in 0") << "000000000000" << "0";
  }
  void checkDigit() {
    QFETCH(QString, code);
    QFETCH(QString, digit);
    QCOMPARE(FUNチェックデジット(code), digit);
  }

  void barcodeCheck_data() {
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("result");
    QTest::addColumn<QString>("message");
    // A barcode of blanks passes without a message, so a product may go without one.
    QTest::newRow("empty") << "  " << 0 << "";
    QTest::newRow("valid") << "4006381333931" << 0 << "";
    QTest::newRow("wrong digit") << "4006381333932" << 1 << "バーコードか゛間違っています";
    QTest::newRow("12 digits") << "400638133393" << 1 << "バーコードは １３桁の 数字で 入力して下さい";
    // This code has 13 characters, so it gets past the length test and is reported as a wrong
    // barcode. "ABC" below fails on length first and gets the other message.
    QTest::newRow("letters at the end") << "40063813339AB" << 1 << "バーコードか゛間違っています";
    QTest::newRow("letters, short") << "ABC" << 1 << "バーコードは １３桁の 数字で 入力して下さい";
    // The check digit is right here, so the duplicate test is what refuses it. The code belongs to
    // 100001, seeded in barcodeCheck, while the check is made on behalf of 100002.
    QTest::newRow("another product's") << "9780306406157" << 1
                                        << "[ 9780306406157 ] の バーコードは　既に登録されています";
  }
  void barcodeCheck() {
    QFETCH(QString, code);
    QFETCH(int, result);
    QFETCH(QString, message);
    TempBooks books;
    商品追加("100001", "0001", "甲", 100, 1, "9780306406157");
    QString m;
    // The product ID passed in tells the check whose barcode this is. With 100001 instead, the
    // same stored code is accepted, as the last comparison shows; otherwise an unchanged product
    // could not be saved again.
    QCOMPARE(int(FUNバーコードの点検("100002", code, m)), result);
    QCOMPARE(m, message);
    // The product's own barcode is no duplicate.
    QCOMPARE(int(FUNバーコードの点検("100001", "9780306406157", m)), 0);
  }

  // Apart from the first, each row spoils a single field, so the message shows which check fired.
  // The purchase price may contain thousands separators and reaches up to 99,999,999; one more is
  // too big. The selling price may be empty, the purchase price must be a number.
  void fieldChecks_data() {
    QTest::addColumn<QString>("在庫管理");
    QTest::addColumn<QString>("品種");
    QTest::addColumn<QString>("品名");
    QTest::addColumn<QString>("仕入");
    QTest::addColumn<QString>("売り");
    QTest::addColumn<QString>("課税区分");
    QTest::addColumn<QString>("message");
    QTest::newRow("ok") << "在庫管理する" << "酒" << "甲" << "99,999,999" << "" << "課税一般" << "";
    // The stock setting is compared as its full caption, so the stored number 1 is refused.
    QTest::newRow("flag") << "1" << "酒" << "甲" << "100" << "" << "課税一般" << "在庫管理有無の指定が間違っています";
    QTest::newRow("class") << "在庫管理しない" << "" << "甲" << "100" << "" << "課税一般" << "品種が設定されてない";
    QTest::newRow("name") << "在庫管理する" << "酒" << "  " << "100" << "" << "課税一般" << "品名が無い";
    QTest::newRow("price text") << "在庫管理する" << "酒" << "甲" << "abc" << "" << "課税一般"
                                << "仕入単価が設定されてません";
    QTest::newRow("price big") << "在庫管理する" << "酒" << "甲" << "100,000,000" << "" << "課税一般"
                               << "仕入単価の金額が大きすぎる";
    QTest::newRow("price negative") << "在庫管理する" << "酒" << "甲" << "-1" << "" << "課税一般" << "仕入単価の設定不良";
    QTest::newRow("sell big") << "在庫管理する" << "酒" << "甲" << "1" << "100000000" << "課税一般"
                              << "売り単価の金額が大きすぎる";
    QTest::newRow("sell negative") << "在庫管理する" << "酒" << "甲" << "1" << "-5" << "課税一般" << "売り価格の設定不良";
    QTest::newRow("tax class") << "在庫管理する" << "酒" << "甲" << "1" << "5" << "課税特別"
                               << "課税区分の設定が間違っています";
  }
  void fieldChecks() {
    QFETCH(QString, 在庫管理);
    QFETCH(QString, 品種);
    QFETCH(QString, 品名);
    QFETCH(QString, 仕入);
    QFETCH(QString, 売り);
    QFETCH(QString, 課税区分);
    QFETCH(QString, message);
    TempBooks books;
    // All six members are strings, so a swapped pair would still compile. Keep this order in step
    // with the members of the struct.
    QCOMPARE(保存前項目点検({在庫管理, 品種, 品名, 仕入, 売り, 課税区分}), message);
  }

  // The function gives two results. The returned text has lost its outer blanks and its control
  // characters, while the argument itself is trimmed in place, full-width space included, but
  // keeps the tab and \x01 inside.
  void controlCharactersGo() {
    // The Ｃ is full-width on purpose of the literal: an ASCII C straight after \x01 would be read
    // as another hex digit of the escape.
    QString t = QStringLiteral("  A\tB\x01Ｃ　 ");
    QCOMPARE(FUN制御文字除去(t), QStringLiteral("ABＣ"));
    QCOMPARE(t, QStringLiteral("A\tB\x01Ｃ"));
  }

  void memoRename_data() {
    QTest::addColumn<QString>("memo");
    QTest::addColumn<QString>("result");
    QTest::newRow("inside, longer") << "酒 旧名 6本" << "酒 新しい名前 6本";
    // A memo that begins with the name is left as it is; the name is replaced where other text
    // stands before it. The ledger checks in the merge test rely on this same rule.
    QTest::newRow("at the start") << "旧名 6本" << "旧名 6本";
    // One call replaces one occurrence, so the second 旧名 stays.
    QTest::newRow("first only") << "x旧名旧名" << "x新しい名前旧名";
    QTest::newRow("absent") << "酒 別物" << "酒 別物";
  }
  void memoRename() {
    QFETCH(QString, memo);
    QFETCH(QString, result);
    QCOMPARE(摘要文の品名置換(memo, "旧名", "新しい名前"), result);
    QCOMPARE(摘要文の品名置換(result, "新しい名前", "旧名"), memo);  // shorter works the same way
  }

  // A is renamed and moved to class 0002 with the twin B's name and price;
  // C is like B but of the other stock kind.
  void changeMergesTheTwinOfTheSameKindAndRenamesEverywhere() {
    // The twin 100002 matches the changed product in class, name, price and stock kind, so it is
    // merged into 100001. 100003 differs in stock kind alone and must survive.
    TempBooks books;
    分類追加("0001", "酒");
    分類追加("0002", "米");
    商品追加("100001", "0001", "旧名", 1000, 1);
    商品追加("100002", "0002", "新名", 1000, 1);
    商品追加("100003", "0002", "新名", 1000, 0);
    // The movement is booked on the twin. After the merge it must be found under 100001, or the
    // twin's history would be lost with its row.
    出納追加("100002", "202604");
    // Both IDs get a row in three customer tables, with a class and name that match neither
    // product. The later count of 2 under 100001 with '0002' and '新名' thus proves that the twin's
    // row was moved and that both rows were rewritten.
    for (const char* id : {"100001", "100002"}) {
      db::exec(共通接続, "INSERT INTO 保有商品 (顧客ID, 商品ID, 分類1ID, 品名) VALUES ('100001', ?, '0009', 'x')", {id});
      db::exec(共通接続, "INSERT INTO 購入記録 (顧客ID, 商品ID, 分類1ID, 品名) VALUES ('100001', ?, '0009', 'x')", {id});
      db::exec(共通接続, "INSERT INTO クレジット欄 (顧客ID, 商品ID, 分類1ID, 品名) VALUES ('100001', ?, '0009', 'x')",
               {id});
    }
    db::exec(共通接続, "INSERT INTO 活動使用部品等 (登録番号, 商品ID, 使用部品技術料等) VALUES ('1', '100001', '旧名')");
    db::exec(共通接続, "INSERT INTO バーコードラベル通常TBL (商品コード, 型式) VALUES ('100001', '旧名')");
    // The two ledgers differ in where the old name stands. Inside the text it is replaced, at the
    // start it is kept, so 買掛元帳 changes and 売掛元帳 does not.
    db::exec(共通接続, "INSERT INTO 買掛元帳 (仕訳番号, 商品ID, 摘要文) VALUES ('1', '100001', '酒 旧名 6本')");
    db::exec(共通接続, "INSERT INTO 売掛元帳 (仕訳番号, 商品ID, 摘要文) VALUES ('2', '100001', '旧名 6本')");

    商品値 v;
    v.商品ID = "100001";
    v.分類1ID = "0002";
    v.品名 = "新名";
    v.仕入単価 = 1000;
    v.管理 = 1;
    v.登録年月 = "202605";
    const 変更結果 r = 商品変更書込み(v);
    QVERIFY(r.既存);
    QCOMPARE(r.併合した商品ID, QString("100002"));
    QVERIFY(r.改名);

    QCOMPARE(数("SELECT count(*) FROM MT_商品 WHERE 商品ID = '100002'"), 0);
    QCOMPARE(数("SELECT count(*) FROM MT_商品 WHERE 商品ID = '100003'"), 1);
    QCOMPARE(数("SELECT count(*) FROM 商品出納帳 WHERE 商品ID = '100001'"), 1);
    for (const char* 表 : {"保有商品", "購入記録", "クレジット欄"}) {
      const QString t = QString::fromUtf8(表);
      QCOMPARE(数("SELECT count(*) FROM " + t + " WHERE 商品ID = '100001' AND 分類1ID = '0002'"), 2);
      QCOMPARE(数("SELECT count(*) FROM " + t + " WHERE 商品ID = '100001' AND 品名 = '新名'"), 2);
    }
    QCOMPARE(一つ("SELECT 使用部品技術料等 FROM 活動使用部品等"), QString("新名"));
    QCOMPARE(一つ("SELECT 型式 FROM バーコードラベル通常TBL"), QString("新名"));
    QCOMPARE(一つ("SELECT 摘要文 FROM 買掛元帳"), QString("酒 新名 6本"));
    QCOMPARE(一つ("SELECT 摘要文 FROM 売掛元帳"), QString("旧名 6本"));
    // In SQL, joining with || yields NULL if either side is NULL, so this also fails if the mark
    // was stored as NULL instead of one space.
    QCOMPARE(一つ("SELECT 仮登録印 || '|' || 登録年月 FROM MT_商品 WHERE 商品ID = '100001'"), QString(" |202605"));
  }

  void aFailureHalfwayLeavesEverythingAsItWas() {
    TempBooks books;
    商品追加("100001", "0001", "旧名", 1000, 1);
    商品追加("100002", "0002", "新名", 1000, 1);
    出納追加("100002", "202604");
    // The labels are renamed last but one: without their table the save fails
    // after the merge and the row are written.
    db::exec(共通接続, "DROP TABLE バーコードラベル通常TBL");
    商品値 v;
    v.商品ID = "100001";
    v.分類1ID = "0002";
    v.品名 = "新名";
    v.仕入単価 = 1000;
    QVERIFY_THROWS_EXCEPTION(db::DbError, 商品変更書込み(v));
    // Two rows mean the merged twin is back. The next two lines check that the name and class of
    // 100001 and the owner of the movement went back as well, which needs the whole change to run
    // in one transaction.
    QCOMPARE(数("SELECT count(*) FROM MT_商品"), 2);
    QCOMPARE(一つ("SELECT 品名 || 分類1ID FROM MT_商品 WHERE 商品ID = '100001'"), QString("旧名0001"));
    QCOMPARE(一つ("SELECT 商品ID FROM 商品出納帳"), QString("100002"));
    // The exception must not leave a transaction open on the shared connection, or the next writes
    // would be nested inside it.
    QCOMPARE(共通接続.transactionDepth(), 0);
  }

  void aMovedProductGetsANewRowAndTheOldStays() {
    TempBooks books;
    商品追加("100001", "0001", "甲", 1000, 1);
    商品値 v;
    v.商品ID = "100002";
    v.分類1ID = "0001";
    v.品名 = "甲";
    v.仕入単価 = 1200;
    // With true as the second argument the save inserts a new row for the changed product: 既存 is
    // false, and 100001 keeps its price of 1000 beside the new 1200.
    const 変更結果 r = 商品変更書込み(v, true);
    QVERIFY(!r.既存);
    QCOMPARE(r.商品ID, QString("100002"));
    QCOMPARE(一つ("SELECT 仕入単価 FROM MT_商品 WHERE 商品ID = '100001'").toDouble(), 1000.0);
    // A row that appeared under the expected new ID is left alone.
    v.商品ID = "100002";
    // 100002 exists by now, so the same call draws 100003. The caller has to take the ID from the
    // result.
    QCOMPARE(商品変更書込み(v, true).商品ID, QString("100003"));
  }

  void deleteIsRefusedForAProductInUse() {
    TempBooks books;
    商品追加("100001", "0001", "甲", 1000, 1);
    商品追加("100002", "0001", "乙", 1000, 1);
    出納追加("100001", "202604");
    // The result is 1 for a refusal and 0 for a deletion, not a number of deleted rows. The ledger
    // movement is what holds 100001.
    QCOMPARE(商品削除("100001"), 1);
    QCOMPARE(商品削除("100002"), 0);
    QCOMPARE(数("SELECT count(*) FROM MT_商品"), 1);
  }

  void duplicateTexts() {
    TempBooks books;
    // The first count is for stock-managed products, the second for the others. The whole text is
    // compared, so the blanks before each line break are part of what is expected.
    QCOMPARE(同名説明文("甲", 2, 1), QStringLiteral("甲 の　商品は 他にも \r\n\r\n在庫管理する商品   = 2 件  \r\n\r\n"
                                                  "在庫管理しない商品 = 1 件  \r\n\r\n登録されています。 \r\n\r\n"
                                                  "この型式名で登録を続行しますか？"));
    // This text breaks its lines with \r alone, unlike the one above, and shows the price without
    // a thousands separator.
    QCOMPARE(保存確認文("甲", 1500, "登録します"), QStringLiteral("商品名 [ 甲 ]を\r\r仕入単価 [ 1500 ] で\r\r登録します"));
  }
};

// The class has Q_OBJECT inside a .cpp file, so the moc output has to be included after it;
// without that the meta-object would be undefined at link time.
TRELMONT_TEST_GUILESS_MAIN(TestProducts)
#include "tst_products.moc"
