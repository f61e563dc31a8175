/*
 * Checks the lookups that turn codes into names and names into codes, the next visit order, and
 * the account arrays with their position search, all against a temporary book. initTestCase()
 * opens the book and commits the shared rows. init() then opens a transaction and cleanup() drops
 * it uncommitted, so a test may delete or insert freely through 共通接続. That covers database rows
 * only: a global such as 勘定科目最大登録数 keeps what the last test assigned, so a test that depends on
 * its value has to set it first.
 */
#include <QtTest>
#include <functional>
#include <stdexcept>

#include "common/globals.h"
#include "common/lookups.h"
#include "tests/support/fixture.h"
#include "tests/support/test_main.h"

namespace {

// What the 科目名 and 科目ID lookups give when no row matches. The other text lookups in the table
// below give an empty string, and the numeric ones 0.
const QString 八空白 = QStringLiteral("        ");

// The rows the lookups are tried on, added to the starter book.
void 試験用マスター() {
  // Runs before the first init(), so this commit is outside the per-test transaction and the rows
  // last for the whole run.
  db::Transaction t(共通接続);
  // The gaps are deliberate: a NULL name must read as "", and a row whose name is '' must still
  // not be found by an empty name. ' 雑 収 益 ' carries outer blanks for the exact-match case, 'ヤマダ'
  // is there to be missed by "やまだ", and a doubled '' inside a literal stores one apostrophe.
  db::execScript(共通接続, R"(
    INSERT INTO MT_勘定科目 (科目ID, 科目名) VALUES ('8801', NULL), ('8802', ' 雑 収 益 ');
    INSERT INTO MT_分類1 VALUES ('0001', 'ｶﾃﾞﾝ', '家電'), ('0002', 'ﾅｼ', NULL), ('0003', '', '');
    INSERT INTO MT_分類2 VALUES ('0001', 'ﾒｰｶｰA', 'メーカーA'), ('0002', 'ﾅｼ', NULL), ('0003', '', '');
    INSERT INTO MT_分類3 VALUES ('0001', 'ﾖｳﾄA', '用途A'), ('0002', 'ﾅｼ', NULL), ('0003', '', '');
    INSERT INTO MT_続柄 VALUES ('0001', 'ﾁｮｳﾅﾝ', '長男'), ('0002', 'ﾅｼ', NULL), ('0003', '', '');
    INSERT INTO 担当者 (担当ID, 担当者名) VALUES (7, '山田'), (8, NULL), (9, ''), (11, 'Ｂ班２'), (12, 'ヤマダ');
    INSERT INTO 部門A (部門ID, 部門名) VALUES (9999, '未割当'), (8, NULL), (10, '');
    INSERT INTO 地区TBL (地区ID, 地区名) VALUES (3, '北区'), (4, NULL);
    INSERT INTO 摘要文 (ID, 番号, 摘要文) VALUES ('901', '9001', NULL);
    INSERT INTO MT_顧客台帳 (顧客ID, 顧客かな名, 氏名, 訪問順) VALUES
      ('100001', 'ｵ''ﾆｰﾙ', 'オニール', 5), ('100002', 'ﾅﾏｴﾅｼ', NULL, NULL);
    INSERT INTO MT_仕入先台帳 (仕先ID, 仕先かな名, 会社名, 訪問順) VALUES
      ('200001', 'ｶﾌﾞｼｷｶﾞｲｼｬ''A', '株式会社A', 3), ('200002', 'ﾅﾏｴﾅｼ', NULL, NULL);
  )");
  t.commit();
}

using 検索 = std::function<QString(const QString&)>;

// Maps the label in a test row to the function it tries, so one test body serves them all. Lookups
// that return a number are wrapped to give its text, which makes "not found" read "0". The 地区名 key
// passes through toInt(), so text that is no number would be looked up as 0.
const QHash<QString, 検索>& 検索一覧() {
  static const QHash<QString, 検索> 一覧 = {
      {"科目名", FUN科目名取得},     {"科目ID", FUN科目ID取得},     {"分類1名", FUN分類1名取得},
      {"分類1ID", FUN分類1ID取得},   {"分類2名", FUN分類2名取得},   {"分類2ID", FUN分類2ID取得},
      {"分類3名", FUN分類3名取得},   {"分類3ID", FUN分類3ID取得},   {"続柄名", FUN続柄名取得},
      {"続柄ID", FUN続柄ID取得},     {"摘要文", FUN摘要文取得},     {"顧客ID", FUN顧客ID取得},
      {"仕先ID", FUN仕先ID取得},     {"顧客名", FUN顧客名取得},     {"仕入先名", FUN仕入先名取得},
      {"担当者名", [](const QString& k) { return FUN担当者名取得(k); }},
      {"担当ID", [](const QString& k) { return QString::number(FUN担当ID取得(k)); }},
      {"部門ID", [](const QString& k) { return QString::number(FUN部門ID取得(k)); }},
      {"地区名", [](const QString& k) { return FUN地区名取得(static_cast<int16_t>(k.toInt())); }},
  };
  return 一覧;
}

// A chart of 件数 accounts 1001, 1002, ... with "3298" among them when asked.
void 試験用科目表(int 件数, bool 先期利益を含む) {
  // Called inside a test, so this transaction is nested in the one init() opened. Its commit must
  // leave the rows for the outer one to roll back, or the emptied chart would reach the later
  // tests.
  db::Transaction t(共通接続);
  db::exec(共通接続, "DELETE FROM MT_勘定科目");
  for (int i = 1; i <= 件数; ++i) {
    // Account 20 takes the code 3298 in place of 1020, so 40 rows are still written: 39 ordinary
    // ones and 3298.
    QString id = QString::number(1000 + i);
    if (先期利益を含む && i == 20) id = QStringLiteral("3298");
    // The outer blanks let the array test see that names are trimmed.
    db::exec(共通接続, "INSERT INTO MT_勘定科目 (科目ID, 科目名) VALUES (?, ?)", {id, QStringLiteral(" 科目 %1 ").arg(i)});
  }
  t.commit();
}

}  // namespace

class TestLookups : public QObject {
  Q_OBJECT
 private slots:
  // One book for the whole run; each test's changes roll back after it.
  void initTestCase() {
    // The book comes first, since 試験用マスター() writes through 共通接続.
    books_ = std::make_unique<testsupport::TempBooks>();
    試験用マスター();
  }
  void cleanupTestCase() { books_.reset(); }
  // Qt Test calls init() and cleanup() around each data row, not just each function. That is why
  // productSummary can insert P1 to P3 again for every row without a duplicate key.
  void init() { 取消し_ = std::make_unique<db::Transaction>(共通接続); }
  // Destroying the transaction without a commit is what undoes the test's changes.
  void cleanup() { 取消し_.reset(); }

  // Keys with no row in 試験用マスター, such as 1121, 担当者1 or ﾌﾘｰｷｬｸ, rely on the starter book's own
  // data.
  void textLookups_data() {
    QTest::addColumn<QString>("lookup");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("expected");
    QTest::newRow("科目名: found") << "科目名" << "1121" << "売 掛 金";
    QTest::newRow("科目名: no account") << "科目名" << "1234" << 八空白;
    QTest::newRow("科目名: key compared untrimmed") << "科目名" << "1121 " << 八空白;
    // The row exists, so the result is "" and not the eight blanks of a missing account: a caller
    // can tell the two apart here, but not with 分類1名.
    QTest::newRow("科目名: NULL name") << "科目名" << "8801" << "";
    QTest::newRow("科目ID: sundry with its inner blanks") << "科目ID" << "諸    口" << "9998";
    QTest::newRow("科目ID: sundry without them") << "科目ID" << "諸口" << 八空白;
    // The stored name is ' 雑 収 益 ', so the same text without its outer blanks finds nothing.
    QTest::newRow("科目ID: outer blanks count") << "科目ID" << "雑 収 益" << 八空白;
    QTest::newRow("分類1名: found") << "分類1名" << "0001" << "家電";
    QTest::newRow("分類1名: NULL name") << "分類1名" << "0002" << "";
    QTest::newRow("分類1名: no row") << "分類1名" << "0099" << "";
    QTest::newRow("分類1ID: found") << "分類1ID" << "家電" << "0001";
    // Row 0003 does hold an empty name; the lookup must pass it over and not return "0003".
    QTest::newRow("分類1ID: empty name matches no row") << "分類1ID" << "" << "";
    QTest::newRow("分類1ID: no row") << "分類1ID" << "洗濯機" << "";
    QTest::newRow("分類2名: found") << "分類2名" << "0001" << "メーカーA";
    QTest::newRow("分類2名: NULL name") << "分類2名" << "0002" << "";
    QTest::newRow("分類2ID: found") << "分類2ID" << "メーカーA" << "0001";
    QTest::newRow("分類2ID: empty name") << "分類2ID" << "" << "";
    QTest::newRow("分類3名: found") << "分類3名" << "0001" << "用途A";
    QTest::newRow("分類3名: NULL name") << "分類3名" << "0002" << "";
    QTest::newRow("分類3ID: found") << "分類3ID" << "用途A" << "0001";
    QTest::newRow("分類3ID: empty name") << "分類3ID" << "" << "";
    QTest::newRow("続柄名: found") << "続柄名" << "0001" << "長男";
    QTest::newRow("続柄名: NULL name") << "続柄名" << "0002" << "";
    QTest::newRow("続柄ID: found") << "続柄ID" << "長男" << "0001";
    QTest::newRow("続柄ID: empty name") << "続柄ID" << "" << "";
    QTest::newRow("地区名: found") << "地区名" << "3" << "北区";
    QTest::newRow("地区名: NULL name") << "地区名" << "4" << "";
    QTest::newRow("地区名: no row") << "地区名" << "5" << "";
    QTest::newRow("摘要文: found") << "摘要文" << "0001" << "現金売上";
    QTest::newRow("摘要文: NULL phrase") << "摘要文" << "9001" << "";
    QTest::newRow("担当者名: numeric text") << "担当者名" << "7" << "山田";
    // Blanks around a staff number are tolerated, unlike those after an account code, where "1121
    // " finds nothing.
    QTest::newRow("担当者名: numeric text with blanks") << "担当者名" << " 7 " << "山田";
    QTest::newRow("担当者名: NULL name") << "担当者名" << "8" << "";
    QTest::newRow("担当者名: not a number") << "担当者名" << "山田" << "";
    QTest::newRow("担当者名: empty key") << "担当者名" << "" << "";
    QTest::newRow("担当ID: found") << "担当ID" << "山田" << "7";
    QTest::newRow("担当ID: unregistered") << "担当ID" << "鈴木" << "0";
    QTest::newRow("担当ID: empty name matches no row") << "担当ID" << "" << "0";
    // names read with the width folding of codes, on both sides
    QTest::newRow("担当ID: full-width digit typed") << "担当ID" << "担当者１" << "1";
    QTest::newRow("担当ID: full-width stored, half typed") << "担当ID" << "B班2" << "11";
    QTest::newRow("担当ID: full-width both") << "担当ID" << "Ｂ班２" << "11";
    // Folded, this is 担当者12; it must not match 担当者1 by its beginning.
    QTest::newRow("担当ID: a digit more is no one") << "担当ID" << "担当者１２" << "0";
    // Staff 12 is stored as ヤマダ, so folding kana as well as width would give 12 here. The 顧客ID and
    // 仕先ID readings do accept hiragana or full-width katakana.
    QTest::newRow("担当ID: hiragana is not its katakana") << "担当ID" << "やまだ" << "0";
    QTest::newRow("部門ID: full-width digit typed") << "部門ID" << "部門３" << "3";
    QTest::newRow("部門ID: found") << "部門ID" << "未割当" << "9999";
    QTest::newRow("部門ID: unregistered") << "部門ID" << "営業部" << "0";
    QTest::newRow("部門ID: empty name matches no row") << "部門ID" << "" << "0";
    QTest::newRow("顧客ID: kana name with an apostrophe") << "顧客ID" << "ｵ'ﾆｰﾙ" << "100001";
    QTest::newRow("顧客ID: walk-in customer") << "顧客ID" << "ﾌﾘｰｷｬｸ" << "100000";
    QTest::newRow("顧客ID: no row") << "顧客ID" << "ﾀﾞﾚﾓｲﾅｲ" << "";
    // a reading as an input method types it
    QTest::newRow("顧客ID: reading in hiragana") << "顧客ID" << "ふりーきゃく" << "100000";
    // ブ and ガ each become two half-width characters, and Ａ becomes A, before the stored reading
    // ｶﾌﾞｼｷｶﾞｲｼｬ'A can match.
    QTest::newRow("仕先ID: reading in full-width katakana") << "仕先ID" << "カブシキガイシャ'Ａ" << "200001";
    QTest::newRow("仕先ID: kana name with an apostrophe") << "仕先ID" << "ｶﾌﾞｼｷｶﾞｲｼｬ'A" << "200001";
    QTest::newRow("仕先ID: no row") << "仕先ID" << "ﾀﾞﾚﾓｲﾅｲ" << "";
    QTest::newRow("顧客名: found") << "顧客名" << "100001" << "オニール";
    QTest::newRow("顧客名: NULL name") << "顧客名" << "100002" << "";
    QTest::newRow("顧客名: no row") << "顧客名" << "199999" << "";
    QTest::newRow("仕入先名: found") << "仕入先名" << "200001" << "株式会社A";
    QTest::newRow("仕入先名: NULL name") << "仕入先名" << "200002" << "";
    QTest::newRow("仕入先名: no row") << "仕入先名" << "299999" << "";
  }
  void textLookups() {
    QFETCH(QString, lookup);
    QFETCH(QString, key);
    QFETCH(QString, expected);
    // The map is const, so [] on an unknown label would yield an empty function, and calling that
    // throws. This names the mistyped label instead.
    QVERIFY2(検索一覧().contains(lookup), qPrintable(lookup));
    QCOMPARE(検索一覧()[lookup](key), expected);
  }

  // The staff and department boxes find a name typed with an input method;
  // the refusal keeps the text as it was typed.
  void namedByNameInEitherWidth_data() {
    QTest::addColumn<bool>("staff");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("message");
    QTest::newRow("staff, half-width") << true << "担当者1" << 1 << "担当者1" << "";
    QTest::newRow("staff, full-width digit") << true << "担当者１" << 1 << "担当者1" << "";
    // The name handed back is the stored one, Ｂ班２, not the mixed-width text typed.
    QTest::newRow("staff, full-width letter and digit") << true << "Ｂ班2" << 11 << "Ｂ班２" << "";
    QTest::newRow("staff, nobody") << true << "担当者９" << 0 << "" << "担当者９ の 名前の 担当者は 存在しません。";
    QTest::newRow("department, full-width digit") << false << "部門２" << 2 << "部門2" << "";
    QTest::newRow("department, nobody") << false << "部門９" << 0 << "" << "部門９ の 名前の 部門は 存在しません。";
  }
  void namedByNameInEitherWidth() {
    QFETCH(bool, staff);
    QFETCH(QString, typed);
    const 区分の名指し r = staff ? 担当者の名指し(typed) : 部門の名指し(typed);
    QTEST(int(r.ID), "id");
    QTEST(r.名, "name");
    // An empty 名 marks a refusal, and the message is compared only then.
    if (!r.名.isEmpty()) return;
    QTEST(r.文, "message");
  }

  void staffNameFromANumber() {
    QCOMPARE(FUN担当者名取得(7), QString("山田"));
    QCOMPARE(FUN担当者名取得(int16_t(1)), QString("担当者1"));
    QCOMPARE(FUN担当者名取得(7.0), QString("山田"));
    // A null key gives an empty name, not an error.
    QCOMPARE(FUN担当者名取得(QVariant()), QString());
  }

  // FUN部門名取得 writes to its argument: a key that is no number becomes "0", and department 0 is then
  // looked up. "ABC" thus gives 本社 when that department exists, and the caller's key reads "0"
  // afterwards.
  void departmentNameResetsAKeyThatIsNoNumber_data() {
    QTest::addColumn<QString>("key");
    QTest::addColumn<bool>("withDepartment0");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("keyAfter");
    QTest::newRow("registered") << "9999" << false << "未割当" << "9999";
    QTest::newRow("NULL name") << "8" << false << "" << "8";
    QTest::newRow("empty key, no department 0") << "" << false << "" << "0";
    QTest::newRow("empty key, department 0") << "" << true << "本社" << "0";
    QTest::newRow("letters") << "ABC" << true << "本社" << "0";
  }
  void departmentNameResetsAKeyThatIsNoNumber() {
    QFETCH(QString, key);
    QFETCH(bool, withDepartment0);
    QFETCH(QString, name);
    QFETCH(QString, keyAfter);
    if (withDepartment0) db::exec(共通接続, "INSERT INTO 部門A (部門ID, 部門名) VALUES (0, '本社')");
    QCOMPARE(FUN部門名取得(key), name);
    QCOMPARE(key, keyAfter);
    QCOMPARE(FUN部門名取得(9999), QString("未割当"));
  }

  void productSummary_data() {
    QTest::addColumn<QString>("productId");
    QTest::addColumn<bool>("found");
    QTest::newRow("with classification") << "P1" << true;
    QTest::newRow("NULL prices") << "P2" << true;
    // P3 has a row, but its class 0099 has none, so it counts as not found, just like the absent
    // P9.
    QTest::newRow("classification without a row") << "P3" << false;
    QTest::newRow("no product") << "P9" << false;
  }
  void productSummary() {
    QFETCH(QString, productId);
    QFETCH(bool, found);
    db::execScript(共通接続, R"(
      INSERT INTO MT_商品 (商品ID, 品名, 仕入単価, 売り価格, 分類1ID) VALUES
        ('P1', 'テレビ', 1000, 1500, '0001'), ('P2', 'ラジオ', NULL, NULL, '0001'), ('P3', '無分類', 10, 20, '0099');
    )");
    // Marker values: when nothing is found all five must come back untouched, so a caller keeps
    // what it had.
    QString 分類1ID = "前1", 分類1名 = "前2", 品名 = "前3";
    QVariant 仕入単価 = "前4", 売り価格 = "前5";
    商品情報取得(productId, 分類1ID, 分類1名, 品名, 仕入単価, 売り価格);
    if (!found) {
      QCOMPARE(QStringList({分類1ID, 分類1名, 品名, 仕入単価.toString(), 売り価格.toString()}),
               QStringList({"前1", "前2", "前3", "前4", "前5"}));
      return;
    }
    QCOMPARE(分類1ID, QString("0001"));
    QCOMPARE(分類1名, QString("家電"));
    if (productId == "P1") {
      QCOMPARE(品名, QString("テレビ"));
      QCOMPARE(仕入単価.toDouble(), 1000.0);
      QCOMPARE(売り価格.toDouble(), 1500.0);
    } else {
      QCOMPARE(品名, QString("ラジオ"));
      // A NULL price arrives as a null QVariant, distinct from a price of 0 and from the marker
      // set above.
      QVERIFY(仕入単価.isNull());
      QVERIFY(売り価格.isNull());
    }
  }

  void nextVisitOrder_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("orders");  // 訪問順 of every row, "N" for NULL
    QTest::addColumn<int>("next");
    QTest::newRow("顧客: all NULL") << "顧客" << "N,N" << 1;
    QTest::newRow("顧客: 1 to 7") << "顧客" << "1,2,3,4,5,6,7,N" << 8;
    QTest::newRow("顧客: no rows") << "顧客" << "" << 1;
    QTest::newRow("仕入先: all NULL") << "仕入先" << "N" << 1;
    // One past the highest: 9 + 1 = 10. Neither the gap at 3 nor the row count matters.
    QTest::newRow("仕入先: gaps") << "仕入先" << "2,9,4" << 10;
  }
  void nextVisitOrder() {
    QFETCH(QString, kind);
    QFETCH(QString, orders);
    QFETCH(int, next);
    const bool 顧客 = kind == "顧客";
    const QString 表 = 顧客 ? "MT_顧客台帳" : "MT_仕入先台帳";
    const QString 鍵 = 顧客 ? "顧客ID" : "仕先ID";
    // Clears the shared rows first; the 5 held by customer 100001 would otherwise turn the
    // all-NULL case into 6.
    db::exec(共通接続, "DELETE FROM " + 表);
    int n = 0;
    // Skipping empty parts makes "" mean no rows. Without it, one row with order 0 would be
    // inserted.
    for (const QString& o : orders.split(',', Qt::SkipEmptyParts))
      db::exec(共通接続, QStringLiteral("INSERT INTO %1 (%2, 訪問順) VALUES (?, ?)").arg(表, 鍵),
               {QString::number((顧客 ? 100001 : 200001) + n++), o == "N" ? QVariant() : QVariant(o.toInt())});
    QCOMPARE(int(FUN次の訪問順(kind)), next);
  }

  void nextVisitOrderBeyond16BitsFails() {
    // 32767 is the largest 16-bit value, so the next order cannot be represented and must throw,
    // not wrap to a negative one.
    db::exec(共通接続, "UPDATE MT_顧客台帳 SET 訪問順 = 32767 WHERE 顧客ID = '100001'");
    QVERIFY_THROWS_EXCEPTION(std::overflow_error, FUN次の訪問順("顧客"));
  }

  void accountArrays_data() {
    QTest::addColumn<bool>("with3298");
    QTest::addColumn<int>("count");
    QTest::newRow("3298 among 40 accounts") << true << 39;
    QTest::newRow("40 accounts without 3298") << false << 40;
  }
  void accountArrays() {
    QFETCH(bool, with3298);
    QFETCH(int, count);
    試験用科目表(40, with3298);
    諸口科目ID = "9998";
    勘定科目最大登録数 = 300;
    // Two more than the limit: entry 0 for "no such account" and one after the last account for
    // the sundry entry, here 302 in all.
    QStringList ids(勘定科目最大登録数 + 2), names(勘定科目最大登録数 + 2);
    // Entry 0 of the codes belongs to the caller and must survive the call, while entry 0 of the
    // names is filled in.
    ids[0] = "呼出し側";
    int 件数 = -1;
    勘定科目配列作成(件数, ids, names);
    QCOMPARE(件数, count);
    QCOMPARE(ids[0], QString("呼出し側"));
    QCOMPARE(names[0], QString(" 該当  無し "));
    QCOMPARE(ids[1], QString("1001"));
    QCOMPARE(names[1], QString("科目 1"));  // outer blanks trimmed, the inner one kept
    QVERIFY(!ids.mid(1, 件数).contains("3298"));
    // ascending 科目ID: the last account before the sundry entry is 1040
    QCOMPARE(ids[件数], QString("1040"));
    // The sundry entry sits just past the counted ones: index 40 when 3298 was left out, 41
    // otherwise. 件数 includes neither it nor entry 0.
    QCOMPARE(ids[件数 + 1], QString("9998"));
    QCOMPARE(names[件数 + 1], QString("諸    口"));
    QCOMPARE(ids.size(), qsizetype(勘定科目最大登録数 + 2));
  }

  // Arrays the caller made too short are lengthened rather than overrun.
  void accountArraysGrowShortArrays() {
    試験用科目表(40, false);
    // One array is empty and the other has 3 entries; both must grow to 40 + 2 = 42, which puts
    // the sundry entry at 41.
    QStringList ids, names(3);
    int 件数 = 0;
    勘定科目配列作成(件数, ids, names);
    QCOMPARE(件数, 40);
    QCOMPARE(ids.size(), qsizetype(42));
    QCOMPARE(names.size(), qsizetype(42));
    QCOMPARE(names[41], QString("諸    口"));
  }

  void positionInArray_data() {
    QTest::addColumn<QString>("id");
    QTest::addColumn<int>("limit");
    QTest::addColumn<int>("position");
    QTest::newRow("present at 5") << "1005" << 300 << 5;
    QTest::newRow("first entry") << "1001" << 300 << 1;
    QTest::newRow("blank") << "   " << 300 << -1;
    QTest::newRow("empty") << "" << 300 << -1;
    QTest::newRow("untrimmed argument") << "1005 " << 300 << -1;
    QTest::newRow("absent") << "7777" << 300 << -1;
    // 1005 is at index 5, but a limit of 4 ends the search before it.
    QTest::newRow("beyond the account limit") << "1005" << 4 << -1;
    QTest::newRow("entry 0 is not searched") << "零" << 300 << -1;
  }
  void positionInArray() {
    QFETCH(QString, id);
    QFETCH(int, limit);
    QFETCH(int, position);
    QStringList ids = {"零", "1001", "1002", "1003", "1004", "1005", "9998"};
    勘定科目最大登録数 = static_cast<int16_t>(limit);
    QCOMPARE(int(FUN配列内位置(ids, id)), position);
  }

  // With the capacity limits not loaded the search cannot tell an account
  // from none: it refuses, rather than every account reading as absent (a
  // statement of zeros).
  void positionRefusedWithoutLimits() {
    const QStringList ids = {"零", "1001", "1002"};
    // A limit of 0 stands for "not loaded". The same array is searched again below with 300, which
    // shows that the limit alone caused the refusal.
    勘定科目最大登録数 = 0;
    QVERIFY_THROWS_EXCEPTION(std::runtime_error, FUN配列内位置(ids, "1001"));
    勘定科目最大登録数 = 300;
    QCOMPARE(int(FUN配列内位置(ids, "1002")), 2);
  }

  // The arrays and the position search together on the starter chart.
  void starterChartArrays() {
    // Takes out 8801 and 8802, which 試験用マスター() added, to get back to the starter chart.
    db::exec(共通接続, "DELETE FROM MT_勘定科目 WHERE 科目ID LIKE '88%'");
    // The four inner blanks are part of the name; without them the lookup gives eight blanks, not
    // a code.
    諸口科目ID = FUN科目ID取得("諸    口");
    勘定科目最大登録数 = 300;
    QStringList ids(302), names(302);
    int 件数 = 0;
    勘定科目配列作成(件数, ids, names);
    // Counted from the table, so the starter chart may change without touching this test. The
    // chart's own sundry account is counted too; just 3298 is left out.
    QCOMPARE(件数, db::scalar(共通接続, "SELECT count(*) FROM MT_勘定科目 WHERE 科目ID <> '3298'").toInt());
    const int16_t 売掛金 = FUN配列内位置(ids, "1121");
    // Checked before it is used as an index, since a missing account gives -1.
    QVERIFY(売掛金 > 0);
    QCOMPARE(names[売掛金], QString("売 掛 金"));
    QCOMPARE(int(FUN配列内位置(ids, "3298")), -1);
  }

 private:
  std::unique_ptr<testsupport::TempBooks> books_;
  // Declared after books_, so it is destroyed first: a transaction still open must end before the
  // book goes.
  std::unique_ptr<db::Transaction> 取消し_;
};

TRELMONT_TEST_GUILESS_MAIN(TestLookups)
#include "tst_lookups.moc"
