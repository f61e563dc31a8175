/*
 * Checks the inquiries on credit contracts and owned goods: which rows they select, in what order,
 * how they are paged and what is printed. An inquiry fills a work table on the shared connection,
 * and the list, page reader and printout are then compared with that table or with fixed rows. A
 * new inquiry refills the same table, so a test that compares two results reads the first before
 * it makes the second. Printed output goes to a recorder, from which the tests take documents and
 * texts.
 */
#include <QtTest>

#include "common/eras.h"
#include "common/globals.h"
#include "customers/inquiries.h"
#include "customers/inquiry_common.h"
#include "customers/saved_lists.h"
#include "customers/tests/inquiry_fixture.h"
#include "platform/printing.h"
#include "tests/support/fixture.h"
#include "tests/support/test_main.h"

using namespace printing;

namespace {

// The 割賦ID of the work table in its order.
QStringList 契約() { return 問合せ試験::作業表("割賦ID"); }

using 問合せ試験::文字;
using 問合せ試験::文書一覧;

}  // namespace

// Holds the printing setup, which is prepared before each test and put away after it; 紙() gives
// the recorder behind it.
class TestInquiries : public QObject {
  Q_OBJECT

  問合せ試験::印刷台 台_;
  記録出力先& 紙() { return 台_.紙(); }

 private slots:
  void initTestCase() { フォント置換(); }
  void init() { 台_.用意(false); }
  void cleanup() { 台_.片付け(); }

  // One customer by journal number with 仕訳番号; all customers by visit
  // order, the walk-in customer included; a client lists its staff's.
  void creditListings_data() {
    // A customer named directly is listed on a client even when other staff look after them; only
    // the list of everybody is limited to the client's staff.
    QTest::addColumn<QString>("subject");
    QTest::addColumn<bool>("client");
    QTest::addColumn<QStringList>("ids");
    QTest::newRow("one customer") << "100001" << false << QStringList{"2", "1"};
    QTest::newRow("one customer of other staff on a client") << "100002" << true << QStringList{"3", "6"};
    QTest::newRow("all") << "全員" << false << QStringList{"5", "3", "6", "2", "1", "4", "7"};
    QTest::newRow("all on a client") << "全員" << true << QStringList{"2", "1", "4", "7"};
  }
  void creditListings() {
    QFETCH(QString, subject);
    QFETCH(bool, client);
    QFETCH(QStringList, ids);
    // Both globals are needed: the first makes the machine a client, the second says whose
    // customers it may list.
    if (client) {
      運用形態 = QStringLiteral("クライアント");
      本機担当ID = 1;
    }
    問合せ::クレジット一覧作成(subject);
    QCOMPARE(契約(), ids);
    QCOMPARE(問合せ試験::作業表("仕訳番号").size(), ids.size());
    // In this listing ID2 repeats the contract's ID; it is not a running number as in the owned
    // goods table.
    QCOMPARE(問合せ試験::作業表("ID2"), ids);
    // Joining the two flags lets one comparison show that both are 1.
    QCOMPARE(問合せ試験::作業表("抽出個人 || 抽出個別").value(0), "11");
    // The class column carries the class name.
    QCOMPARE(問合せ試験::作業表("品種").value(0), ids[0] == "2" ? "音響" : "家電");
  }

  // Empty entries mean that the condition is not set, so each row shows the effect of the fields
  // it fills. The expected IDs keep the visit order of the full list.
  void creditConditions_data() {
    QTest::addColumn<QStringList>("classes");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("method");
    QTest::addColumn<QStringList>("total");
    QTest::addColumn<QStringList>("start");
    QTest::addColumn<QStringList>("end");
    QTest::addColumn<QStringList>("ids");
    const QStringList 無{"", ""}, 無3{"", "", ""};
    const QStringList 全{"5", "3", "6", "2", "1", "4", "7"};
    QTest::newRow("nothing set") << 無3 << "" << "" << 無 << 無 << 無 << 全;
    // The empty middle slot is skipped and does not end the list or match contracts without a
    // class; the two classes together cover all seven contracts.
    QTest::newRow("classes 1 and 3 of 3") << QStringList{"0001", "", "0002"} << "" << "" << 無 << 無 << 無 << 全;
    QTest::newRow("class 2 alone") << QStringList{"", "", "0002"} << "" << "" << 無 << 無 << 無
                                   << QStringList{"2", "4"};
    QTest::newRow("name begins") << 無3 << "テレビ" << "" << 無 << 無 << 無 << QStringList{"3", "1", "7"};
    QTest::newRow("name contains") << 無3 << "*テレビ" << "" << 無 << 無 << 無 << QStringList{"3", "1", "4", "7"};
    QTest::newRow("star alone") << 無3 << "*" << "" << 無 << 無 << 無 << 全;
    // A percent sign is a wildcard in SQL LIKE, so it has to be escaped; unescaped it would match
    // everything instead of nothing.
    QTest::newRow("typed percent is literal") << 無3 << "%" << "" << 無 << 無 << 無 << QStringList{};
    QTest::newRow("method") << 無3 << "" << "分割払い" << 無 << 無 << 無 << QStringList{"6", "1", "4", "7"};
    QTest::newRow("total range") << 無3 << "" << "" << QStringList{"100000", "300000"} << 無 << 無
                                 << QStringList{"5", "6", "2", "1"};
    // Contract 3 alone lies within 50,000. Contract 7 joins it in the row for up to 80,000, and
    // contract 4 appears only where there is no upper bound.
    QTest::newRow("total up to") << 無3 << "" << "" << QStringList{"0", "50000"} << 無 << 無 << QStringList{"3"};
    QTest::newRow("total with commas, lower alone") << 無3 << "" << "" << QStringList{"100,000", ""} << 無 << 無
                                                  << QStringList{"5", "6", "2", "1", "4"};
    QTest::newRow("total upper alone") << 無3 << "" << "" << QStringList{"", "80,000"} << 無 << 無
                                       << QStringList{"3", "7"};
    QTest::newRow("start months") << 無3 << "" << "" << 無 << QStringList{"2025/01", "2025/12"} << 無
                                  << QStringList{"5", "6", "2"};
    // An open end has no limit: contract 4 is found here but not in the range above, so it starts
    // after 2025/12.
    QTest::newRow("start from alone") << 無3 << "" << "" << 無 << QStringList{"2025/07", ""} << 無
                                      << QStringList{"5", "4"};
    QTest::newRow("end up to alone") << 無3 << "" << "" << 無 << 無 << QStringList{"", "2024/10"}
                                     << QStringList{"3", "1", "7"};
    // The groups are joined by AND. The name leaves 3, 1, 4, 7, the method then leaves 1, 4, 7,
    // and class 0001 removes 4.
    QTest::newRow("groups together") << QStringList{"0001", "", ""} << "*テレビ" << "分割払い" << 無 << 無 << 無
                                     << QStringList{"1", "7"};
  }
  void creditConditions() {
    QFETCH(QStringList, classes);
    QFETCH(QString, name);
    QFETCH(QString, method);
    QFETCH(QStringList, total);
    QFETCH(QStringList, start);
    QFETCH(QStringList, end);
    QFETCH(QStringList, ids);
    問合せ::クレジット条件 c;
    for (int i = 0; i < 3; ++i) c.品種[i] = classes[i];
    c.品名 = name;
    // Put into the second slot with the first left empty, so the method has to be found wherever
    // it stands.
    c.支払方式[1] = method;
    for (int i = 0; i < 2; ++i) {
      // Amounts pass through 金額境界, which accepts commas and turns an empty text into no bound;
      // months are handed over as text.
      c.支払総額[i] = 問合せ::金額境界(total[i]);
      c.開始年月[i] = start[i];
      c.終了年月[i] = end[i];
    }
    問合せ::クレジット条件抽出(c);
    QCOMPARE(契約(), ids);
    // The conditions result has no 仕訳番号 column.
    QVERIFY_THROWS_EXCEPTION(db::DbError, 問合せ試験::作業表("仕訳番号"));
  }

  void creditConditionsOnAClient() {
    運用形態 = QStringLiteral("クライアント");
    本機担当ID = 2;
    // The conditions are empty but the staff limit still applies: staff 2 gets 3 and 6. The shop's
    // contract 5 shows up neither here nor in staff 1's list.
    問合せ::クレジット条件抽出({});
    QCOMPARE(契約(), (QStringList{"3", "6"}));
  }

  // Counts on both sides of each change: 6 rows fill one page, the 7th opens a second and the 13th
  // a third. No rows means no page.
  void creditPages_data() {
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("pages");
    for (auto [n, p] : {std::pair{0, 0}, {1, 1}, {6, 1}, {7, 2}, {12, 2}, {13, 3}})
      QTest::addRow("%d rows", n) << n << p;
  }
  void creditPages() {
    QFETCH(int, rows);
    QFETCH(int, pages);
    QCOMPARE(問合せ::クレジット頁数(rows), pages);
  }

  // Six blocks a landscape sheet, each sheet a job; no heading alone after
  // the sixth; a long title cut; a zero down payment blank.
  void creditPrintout_data() {
    QTest::addColumn<int>("contracts");
    QTest::addColumn<QList<int>>("pages");
    QTest::newRow("seven") << 7 << QList<int>{1, 2};
    QTest::newRow("six") << 6 << QList<int>{1};
  }
  // Draws to the recorder and reads the sheets back; the returned number of pages must equal the
  // number of documents.
  void creditPrintout() {
    QFETCH(int, contracts);
    QFETCH(QList<int>, pages);
    QStringList ids;
    for (int i = 1; i <= contracts; ++i) ids << QString::number(i);
    // One character more than the heading shows: 17 go in and 16 must come out.
    const QString 長題 = QString(17, QChar(0x3042));
    Printer().FontSize = 11;
    QCOMPARE(問合せ::クレジット一覧描画(Printer(), true, ids, 長題), pages.size());
    const auto docs = 文書一覧(紙());
    QCOMPARE(docs.size(), pages.size());
    for (const 記録& k : 紙().一覧)
      if (k.種類 == 記録::文書開始) QCOMPARE(k.用紙.Orientation, int(横向き));
    int 名前数 = 0;
    for (int p = 0; p < docs.size(); ++p) {
      const QStringList t = 文字(docs[p]);
      QCOMPARE(t.value(0), "クレジット購入者一覧表 [ " + QString(16, QChar(0x3042)) + " ]");
      QVERIFY(t.contains(QStringLiteral("P.") + 数値印字文字(pages[p])));
      // The label 品種 is printed once in each block, so counting it counts the blocks: six on the
      // first sheet and one on the second when there are seven contracts.
      const int 本 = int(t.count(QStringLiteral("品種")));
      QCOMPARE(本, p == 0 ? std::min(contracts, 6) : contracts - 6);
      名前数 += int(t.count(QStringLiteral("山田太郎")));
    }
    // The customer has two contracts, 1 and 2, as the first row of creditListings shows, and the
    // name has to stand in both blocks.
    QCOMPARE(名前数, 2);
    // 頭金 is 0 in contract 1, 20,000 in contract 2.
    const QStringList t = 文字(docs[0]);
    // Amounts are padded to twelve places. contains() on a string list compares whole entries, so
    // the second check looks for a padded 0 printed by itself, not for a digit inside another
    // amount.
    QVERIFY(t.contains(QStringLiteral("      20,000")));
    QVERIFY(!t.contains(QStringLiteral("           0")));
  }

  // The setting column lists conditions as key:value separated by semicolons, and 除外 stands alone.
  // A row is written as customer:goods, so "100002:" is a customer without goods.
  void ownedGoodsConditions_data() {
    QTest::addColumn<QString>("subject");
    QTest::addColumn<QString>("setting");
    QTest::addColumn<QStringList>("rows");
    const QString 有 = "100001:テレビ台,100001:テレビ,100001:ラジオ";
    QTest::newRow("all: one empty row for no goods, no walk-in")
        << "全顧客" << "" << QString("100002:," + 有 + ",100003:ステレオ,100004:冷蔵庫").split(',');
    QTest::newRow("leave out customers without goods")
        << "全顧客" << "除外" << QString(有 + ",100003:ステレオ,100004:冷蔵庫").split(',');
    // A condition on the goods also drops customers without any, because their empty row has no
    // name to match.
    QTest::newRow("name begins") << "全顧客" << "名:テレビ" << QStringList{"100001:テレビ台", "100001:テレビ"};
    QTest::newRow("name contains") << "全顧客" << "名:*レ"
                                   << QStringList{"100001:テレビ台", "100001:テレビ", "100003:ステレオ"};
    QTest::newRow("tier") << "全顧客" << "層:A" << QString(有 + ",100003:ステレオ").split(',');
    QTest::newRow("area and class") << "全顧客" << "区:1;類:0002" << QStringList{"100001:ラジオ", "100003:ステレオ"};
    QTest::newRow("from date alone") << "全顧客" << "日0:2021/01/01" << QStringList{"100001:ラジオ", "100003:ステレオ"};
    // This row and the one before split all dates between them, yet 冷蔵庫 is in neither: goods
    // without a date match no date bound.
    QTest::newRow("to date alone") << "全顧客" << "日1:2020/12/31" << QStringList{"100001:テレビ台", "100001:テレビ"};
    QTest::newRow("price from alone") << "全顧客" << "金0:1000"
                                      << QStringList{"100001:テレビ台", "100001:テレビ", "100003:ステレオ"};
    // Both bounds are inclusive: テレビ appears from 1000 up and also up to 1,000. 冷蔵庫 has no price
    // and is in neither list.
    QTest::newRow("price up to alone") << "全顧客" << "金1:1,000" << QStringList{"100001:テレビ", "100001:ラジオ"};
    QTest::newRow("prices with commas") << "全顧客" << "金0:30,000;金1:80,000"
                                        << QStringList{"100001:テレビ台", "100003:ステレオ"};
    // The list of all customers leaves out the walk-in customer, but asking for that number
    // directly shows its goods.
    QTest::newRow("walk-in customer alone") << "100000" << "" << QStringList{"100000:店頭品"};
    QTest::newRow("customer without goods") << "100002" << "" << QStringList{};
  }
  void ownedGoodsConditions() {
    QFETCH(QString, subject);
    QFETCH(QString, setting);
    QFETCH(QStringList, rows);
    問合せ::保有条件 c;
    // Takes the setting apart. The value is everything after the first colon, and an empty setting
    // yields no part, which leaves all conditions unset.
    for (const QString& s : setting.split(';', Qt::SkipEmptyParts)) {
      const QString k = s.section(':', 0, 0), v = s.section(':', 1);
      if (k == "除外") c.未登録除外 = true;
      else if (k == "名") c.品名 = v;
      else if (k == "層") c.客層[1] = v;
      else if (k == "区") c.地区[2] = v;
      else if (k == "類") c.分類1[0] = v;
      else if (k == "日0") c.年月日[0] = v;
      else if (k == "日1") c.年月日[1] = v;
      else if (k == "金0") c.金額[0] = 問合せ::金額境界(v);
      else if (k == "金1") c.金額[1] = 問合せ::金額境界(v);
    }
    問合せ::保有抽出(subject, c);
    QCOMPARE(問合せ試験::作業表("顧客ID, 品名"), rows);
    if (!rows.isEmpty()) QCOMPARE(問合せ試験::作業表("ID2").value(0), "1");
    // The screen reads the same list from the goods themselves, in either order.
    for (bool かな : {false, true})
      問合せ試験::頁読みを確かめる(*問合せ::保有頁読み作成(問合せ::保有文(subject, c), かな), 問合せ::保有一覧作成(かな).行);
  }

  void ownedGoodsOnAClient() {
    運用形態 = QStringLiteral("クライアント");
    本機担当ID = 2;
    問合せ::保有抽出("全顧客", {});
    QCOMPARE(問合せ試験::作業表("顧客ID, 品名"), (QStringList{"100002:", "100004:冷蔵庫"}));
    // Unlike the credit listing, a customer of other staff gives an empty result here even when
    // asked for by number.
    問合せ::保有抽出("100001", {});
    QCOMPARE(問合せ試験::作業表("顧客ID"), QStringList{});
  }

  // Two customers of one reading come out as a block each in kana order.
  void ownedGoodsScreenRows() {
    問合せ::保有抽出("全顧客", {});
    // The argument true asks for kana order; false keeps the visit order.
    const 問合せ::保有一覧 r = 問合せ::保有一覧作成(true);
    QStringList 行;
    for (const auto& x : r.行) 行 << x.区分 + "|" + x.セル[0] + "|" + x.セル[1];
    // Each customer has a heading row, the goods and then a blank row. One without goods gets a
    // single 保有商品無し row and no blank, so the next heading follows at once.
    QCOMPARE(行, (QStringList{"客名|100004|佐藤一", "商品|家電|冷蔵庫", "||", "客名|100002|鈴木花子", "商品||保有商品無し",
                             "客名|100001|山田太郎", "商品|家電|テレビ台", "商品|家電|テレビ", "商品|音響|ラジオ", "||",
                             "客名|100003|山田次郎", "商品|音響|ステレオ", "||"}));
    // The 保有商品無し row is counted as well: five goods and that one make 6.
    QCOMPARE(r.件数, 6);
    QCOMPARE(r.顧客数, 4);
    QVERIFY(!r.打切り);
    QCOMPARE(r.行[0].色, 問合せ::保有客色);
    QVERIFY(r.行[6].セル[2].endsWith(" 05 05"));
    QCOMPARE(r.行[6].セル[4], "30,000");
    QCOMPARE(r.行[1].セル[4], "");  // no price
  }

  void ownedGoodsInGojuonOrder() {
    // In half-width kana the voiced mark is a character of its own that sorts after ﾊ. Comparing
    // plain codes would put ｺﾊﾞﾔｼ before ｺﾞﾄｳ; in dictionary order ト comes before ハ, so 100002
    // precedes 100001.
    問合せ試験::実行("UPDATE MT_顧客台帳 SET 顧客かな名 = CASE 顧客ID WHEN '100001' THEN 'ｺﾊﾞﾔｼ' WHEN '100002' "
                 "THEN 'ｺﾞﾄｳ' WHEN '100003' THEN 'ｺｲｹ' ELSE 'ﾊﾟｿｺﾝ' END");
    問合せ::保有抽出("全顧客", {});
    QStringList 客;
    for (const auto& x : 問合せ::保有一覧作成(true).行)
      if (x.区分 == "客名") 客 << x.セル[0];
    QCOMPARE(客, (QStringList{"100003", "100002", "100001", "100004"}));
  }

  // The work table as the statements of old made it: the query made into a
  // table, then ID2 added and numbered by rowid. On the shop, with a
  // customer without goods, a good without date or price and two goods tied
  // in the order: column names, declared types, storage classes, values and
  // their order.
  void ownedGoodsWorkTableAsOfOld_data() {
    // The where column restates in SQL what the subject means, because the comparison statement is
    // written out by hand in the test.
    QTest::addColumn<QString>("subject");
    QTest::addColumn<bool>("leaveOut");
    QTest::addColumn<QString>("where");  // the old statement's conditions
    QTest::newRow("all") << "全顧客" << false << "K.顧客ID <> '100000'";
    QTest::newRow("leave out customers without goods") << "全顧客" << true << "K.顧客ID <> '100000'";
    QTest::newRow("one customer") << "100001" << false << "K.顧客ID = '100001'";
  }
  void ownedGoodsWorkTableAsOfOld() {
    QFETCH(QString, subject);
    QFETCH(bool, leaveOut);
    QFETCH(QString, where);
    // Adds a fractional price, so a column stored as whole numbers would no longer compare equal.
    問合せ試験::実行("INSERT INTO 保有商品 (顧客ID, 分類1ID, 分類2ID, 品名, 購入年月日, 購入価格) VALUES "
                 "('100001', '0001', '0001', 'テレビ脚', '2020/01/01', 1000.5)");
    const auto 中身 = [](const QString& 表) { return 問合せ試験::表の中身(表, "ID2"); };
    問合せ::保有条件 c;
    c.未登録除外 = leaveOut;
    問合せ::保有抽出(subject, c);
    const QStringList 今 = 中身("TEMP_抽出済みデータ");
    // The outer join keeps customers without goods, which only the full list wants. Leaving them
    // out, or asking for one customer, takes the inner join.
    const QString 結合 = leaveOut || subject != "全顧客" ? "INNER JOIN" : "LEFT JOIN";
    // Built under a name of its own beside the current table. ID2 is copied from rowid, so it
    // records the order in which the sorted rows were inserted.
    db::execScript(共通接続,
                   "CREATE TEMP TABLE TEMP_抽出済みデータ_旧 AS SELECT K.顧客ID AS 顧客ID, K.顧客かな名 AS 顧客かな名, "
                   "K.氏名, K.新住所 AS 住所, K.地区ID, K.客層, H.分類1ID AS 分類1ID, B1.分類1名, H.分類2ID, B2.分類2名, "
                   "H.購入年月日 AS 購入年月日, H.品名, H.購入価格, H.メモ, H.備考, K.訪問順 AS 訪問順, 1 AS 抽出個人, "
                   "1 AS 抽出個別 FROM MT_顧客台帳 AS K " + 結合 + " 保有商品 AS H ON H.顧客ID = K.顧客ID " + 結合 +
                   " MT_分類1 AS B1 ON B1.分類1ID = H.分類1ID " + 結合 + " MT_分類2 AS B2 ON B2.分類2ID = H.分類2ID WHERE " +
                   where + " ORDER BY 訪問順, 顧客ID, 分類1ID, 購入年月日; "
                   "ALTER TABLE temp.TEMP_抽出済みデータ_旧 ADD COLUMN ID2 INTEGER; "
                   "UPDATE temp.TEMP_抽出済みデータ_旧 SET ID2 = rowid");
    QCOMPARE(今, 中身("TEMP_抽出済みデータ_旧"));
    // Two empty tables would also compare equal, so this makes sure there was something to
    // compare.
    QVERIFY(今.size() > 2);
    QVERIFY(今.filter("テレビ脚").size() == 1);
  }

  // The work table and the screen rows as the statement of old made them
  // over the customer index of old, which sorted each customer's goods and
  // kept goods alike in the order they were entered: goods alike in class
  // and date, goods without class or date, customers without a visit order
  // or sharing one; the rows read from a table the list built and from one
  // built otherwise.
  void ownedGoodsOrderAsOfOld_data() {
    // A good is written as customer|class|name|date and a visit order as customer=number; a dash
    // means no value.
    QTest::addColumn<QStringList>("goods");
    QTest::addColumn<QString>("visits");
    QTest::addColumn<bool>("leaveOut");
    // Sorted by class and then date, テレビ2 comes first and ステレオ4 before ステレオ2 and ステレオ3. Those two
    // agree in both, so the order of entry decides and 2 must stay before 3.
    const QStringList 同じ{"100003|0002|ステレオ2|2022/02/02", "100003|0001|テレビ2|2022/02/02",
                         "100003|0002|ステレオ3|2022/02/02", "100003|0002|ステレオ4|2021/02/02"};
    const QStringList 空{"100001|-|品A|2020/01/01", "100001|0001|品B|-", "100001|-|品C|-", "100001|-|品D|-",
                        "100001|0001|品E|-", "100001|0009|品F|2020/01/01"};
    QTest::newRow("alike in class and date") << 同じ << "" << false;
    QTest::newRow("no class or no date") << 空 << "" << false;
    QTest::newRow("no visit order") << 同じ + 空 << "100001=-;100003=-" << false;
    QTest::newRow("one visit order for three") << 同じ + 空 << "100001=4;100002=4" << false;
    QTest::newRow("customers without goods left out") << 同じ + 空 << "100001=-" << true;
  }
  // Compares both the table and the list built from it, since the same rows in another order would
  // pass a check of the content alone.
  void ownedGoodsOrderAsOfOld() {
    QFETCH(QStringList, goods);
    QFETCH(QString, visits);
    QFETCH(bool, leaveOut);
    問合せ試験::並びの行を足す("保有商品", goods, visits);
    問合せ::保有条件 c;
    c.未登録除外 = leaveOut;
    問合せ::保有抽出("全顧客", c);
    // Table and rows are copied now because the older statement further down writes to the same
    // work table.
    const QStringList 表 = 問合せ試験::表の中身(抽出作業表, "ID2");
    const QStringList 行 = 問合せ試験::一覧の行(問合せ::保有一覧作成(false).行);
    for (bool かな : {false, true})
      問合せ試験::頁読みを確かめる(*問合せ::保有頁読み作成(問合せ::保有文("全顧客", c), かな), 問合せ::保有一覧作成(かな).行);
    問合せ試験::昔の文で作る("保有商品", "H",
                       "SELECT K.顧客ID AS 顧客ID, K.顧客かな名 AS 顧客かな名, K.氏名, K.新住所 AS 住所, K.地区ID, "
                       "K.客層, H.分類1ID AS 分類1ID, B1.分類1名, H.分類2ID, B2.分類2名, H.購入年月日 AS 購入年月日, "
                       "H.品名, H.購入価格, H.メモ, H.備考, K.訪問順 AS 訪問順, 1 AS 抽出個人, 1 AS 抽出個別",
                       leaveOut);
    QCOMPARE(表, 問合せ試験::表の中身(抽出作業表, "ID2"));
    QCOMPARE(行, 問合せ試験::一覧の行(問合せ::保有一覧作成(false).行));
    QVERIFY(表.size() > 8);
  }

  // The price cell of a good with nothing else, as stored: a number rounds
  // to the whole (halves to even) and counts the row as goods unless 0; a
  // text that reads as no number, or none, leaves the customer without goods.
  void ownedGoodsPriceCell_data() {
    // 1000.5 and 1001.5 lie halfway and go to the even neighbour, 1000 and 1002. 0.4 rounds to 0
    // and shows blank, yet still counts as goods, because the stored price is what is tested
    // against 0.
    QTest::addColumn<QVariant>("price");
    QTest::addColumn<QString>("cell");  // "無し": the customer shows no goods
    QTest::newRow("whole") << QVariant(1000) << "1,000";
    QTest::newRow("half, to even below") << QVariant(1000.5) << "1,000";
    QTest::newRow("half, to even above") << QVariant(1001.5) << "1,002";
    QTest::newRow("below zero") << QVariant(-2500.0) << "-2,500";
    QTest::newRow("below one half") << QVariant(0.4) << "";
    QTest::newRow("zero") << QVariant(0.0) << "無し";
    QTest::newRow("none") << QVariant() << "無し";
    QTest::newRow("a number's text") << QVariant("1e3") << "1,000";
    QTest::newRow("no number") << QVariant("abc") << "無し";
  }
  void ownedGoodsPriceCell() {
    QFETCH(QVariant, price);
    QFETCH(QString, cell);
    // The customer has no other goods, and this one has neither name, class nor date, so the price
    // alone decides whether it counts.
    問合せ試験::実行("INSERT INTO 保有商品 (顧客ID, 購入価格) VALUES ('100002', ?)", {price});
    問合せ::保有抽出("全顧客", {});
    const 問合せ::保有一覧 r = 問合せ::保有一覧作成(false);
    問合せ試験::頁読みを確かめる(*問合せ::保有頁読み作成(問合せ::保有文("全顧客", {}), false), r.行);
    std::size_t i = 0;
    while (i < r.行.size() && r.行[i].セル[0] != "100002") ++i;
    // Position i is the customer's heading, i + 1 the goods row and i + 2 either the blank row
    // that closes the goods or the next heading; all three must exist before they are read.
    QVERIFY(i + 2 < r.行.size());
    if (cell == "無し") {
      QCOMPARE(r.行[i + 1].セル[1], "保有商品無し");
      QCOMPARE(r.行[i + 2].区分, "客名");
    } else {
      QCOMPARE(r.行[i + 1].セル[4], cell);
      QCOMPARE(r.行[i + 2].区分, "");
    }
  }

  // The lists fill their work table in the index's order, with no sort.
  void listsFillTheirTableWithoutASort_data() {
    // The plan is tried with and without statistics, because SQLite may choose another index or
    // join order once ANALYZE has run.
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("join");
    QTest::addColumn<QString>("where");
    QTest::addColumn<bool>("analysed");
    QTest::newRow("owned goods") << "保有商品" << "LEFT JOIN" << "K.顧客ID <> '100000'" << true;
    QTest::newRow("owned goods, inner") << "保有商品" << "INNER JOIN" << "K.顧客ID <> '100000'" << true;
    QTest::newRow("owned goods, no statistics") << "保有商品" << "LEFT JOIN" << "K.顧客ID <> '100000'" << false;
    QTest::newRow("records") << "購入記録" << "LEFT JOIN" << "K.顧客ID <> '100000'" << true;
    QTest::newRow("records, inner, no statistics") << "購入記録" << "INNER JOIN" << "K.顧客ID <> '100000'" << false;
    QTest::newRow("records of one") << "購入記録" << "INNER JOIN" << "K.顧客ID = '100001'" << true;
  }
  void listsFillTheirTableWithoutASort() {
    QFETCH(QString, table);
    QFETCH(QString, join);
    QFETCH(QString, where);
    QFETCH(bool, analysed);
    if (analysed) db::exec(共通接続, "ANALYZE");
    QStringList 計画;
    // EXPLAIN QUERY PLAN returns the planner's steps without running the query. The ordering comes
    // from the shared clause, so a change there is tested too.
    db::Query q(共通接続, "EXPLAIN QUERY PLAN SELECT K.顧客ID, K.顧客かな名, H.品名, B1.分類1名, B2.分類2名 FROM MT_顧客台帳 AS K " +
                             join + " " + table + " AS H ON H.顧客ID = K.顧客ID " + join +
                             " MT_分類1 AS B1 ON B1.分類1ID = H.分類1ID " + join +
                             " MT_分類2 AS B2 ON B2.分類2ID = H.分類2ID WHERE " + where + " ORDER BY " +
                             問合せ::抽出並び句("H"));
    while (q.next()) 計画 << q.text("detail");
    // SQLite reports a separate sort as a TEMP B-TREE step; its absence means the rows already
    // arrive in order from the index named in the next check.
    QVERIFY2(!計画.join(" / ").contains("TEMP B-TREE"), qPrintable(計画.join(" / ")));
    QVERIFY2(計画.join(" / ").contains("IDX_" + table + "_顧客ID"), qPrintable(計画.join(" / ")));
  }

  // The visit-order list of a work table that another inquiry has rebuilt
  // since, here in the reverse order, still follows the visit order.
  void ownedGoodsRowsOfATableRebuiltSince() {
    // Collects the customer numbers from the heading rows, which gives the order of customers
    // without their goods.
    const auto 客順 = [] {
      QStringList ids;
      for (const auto& x : 問合せ::保有一覧作成(false).行)
        if (x.区分 == "客名") ids << x.セル[0];
      return ids;
    };
    問合せ::保有抽出("全顧客", {});
    const QStringList 訪問順 = 客順();
    QCOMPARE(訪問順.size(), 4);
    // Makes the same work table with the visit order reversed and the goods columns empty, so the
    // row numbers run against the order the list must show.
    抽出テーブル作成("保有商品", 抽出作業表,
                   "SELECT K.顧客ID AS 顧客ID, K.氏名, K.客層, NULL AS 分類1ID, NULL AS 分類1名, NULL AS 品名, "
                   "NULL AS 購入年月日, NULL AS 購入価格, NULL AS 分類2名, K.訪問順 AS 訪問順",
                   "FROM MT_顧客台帳 AS K WHERE K.顧客ID <> '100000' ORDER BY 訪問順 DESC");
    QCOMPARE(客順(), 訪問順);
  }

  // The rows agree with whole-number formulas: pages are (n + c) / 73 + 1, so 72 gives 1, 73 gives
  // 2 and 146 gives 3. The maximum is n + 2c + 1: 60 and 12 give 85.
  void ownedGoodsEstimates_data() {
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("c");
    QTest::addColumn<QString>("pages");
    QTest::addColumn<int>("maximum");
    QTest::newRow("72") << 60 << 12 << "約 1" << 85;
    QTest::newRow("73") << 61 << 12 << "約 2" << 86;
    QTest::newRow("100 rows of 20") << 100 << 20 << "約 2" << 141;
    QTest::newRow("146") << 126 << 20 << "約 3" << 167;
    QTest::newRow("just below the cap") << 64000 << 499 << "約 884" << 64999;
    QTest::newRow("capped") << 64000 << 500 << "約 884" << 65001;
  }
  void ownedGoodsEstimates() {
    QFETCH(int, n);
    QFETCH(int, c);
    QFETCH(QString, pages);
    QFETCH(int, maximum);
    QCOMPARE(問合せ::保有頁見込み(n, c), pages);
    QCOMPARE(問合せ::保有進捗最大(n, c), maximum);
  }

  // A store over 63,998 rows stops there.
  void ownedGoodsStoreLimit() {
    // The two customers get 65,000 goods together. Neither exceeds the limit alone, so the stop
    // comes between goods of one customer and not at a heading. One transaction keeps the inserts
    // quick.
    db::Transaction t(共通接続);
    for (int i = 0; i < 33000; ++i)
      問合せ試験::実行("INSERT INTO 保有商品 (顧客ID, 分類1ID, 分類2ID, 品名, 購入年月日, 購入価格) VALUES "
                   "('100004', '0001', '0001', ?, '2020/01/01', 1)",
                   {QString::number(i)});
    問合せ試験::実行("INSERT INTO MT_顧客台帳 (顧客ID, 顧客かな名, 氏名, 訪問順) VALUES ('100009', 'ﾜ', '和田', 9)");
    for (int i = 0; i < 32000; ++i)
      問合せ試験::実行("INSERT INTO 保有商品 (顧客ID, 分類1ID, 分類2ID, 品名, 購入年月日, 購入価格) VALUES "
                   "('100009', '0001', '0001', ?, '2020/01/01', 1)",
                   {QString::number(i)});
    t.commit();
    問合せ::保有抽出("全顧客", {});
    const 問合せ::保有一覧 r = 問合せ::保有一覧作成(false);
    QVERIFY(r.打切り);
    // The list ends one row past the limit constant, and the page reader has to stop at the same
    // place.
    QCOMPARE(int(r.行.size()), 問合せ::保有行上限 + 1);
    問合せ試験::頁読みを確かめる(*問合せ::保有頁読み作成(問合せ::保有文("全顧客", {}), false), r.行);
  }

  // Each printed page a job; a new customer only up to line 72; goods past
  // line 75 continue under "←←←".
  void ownedGoodsPrintout() {
    // Eighty goods for one customer are more than the 75 lines of a page can take, so a page break
    // within that customer is certain.
    db::Transaction t(共通接続);
    for (int i = 0; i < 80; ++i)
      問合せ試験::実行("INSERT INTO 保有商品 (顧客ID, 分類1ID, 分類2ID, 品名, 購入年月日, 購入価格) VALUES "
                   "('100003', '0001', '0001', ?, '2020/01/01', 1)",
                   {QStringLiteral("品%1").arg(i, 3, 10, QChar(u'0'))});
    t.commit();
    問合せ::保有抽出("全顧客", {});
    Printer().FontSize = 10;
    // Filled in by the printing call and then used as the expected number of documents.
    int 頁 = 0;
    問合せ::保有一覧印刷(Printer(), false, QStringLiteral("保有商品一覧"), 頁);
    const auto docs = 文書一覧(紙());
    QCOMPARE(docs.size(), 頁);
    QVERIFY(頁 >= 2);
    QCOMPARE(文字(docs[0]).value(0), "保有商品一覧  [ 保有商品一覧 ]");
    QCOMPARE(文字(docs[1]).value(1), "P [   2 ]");
    QVERIFY(文字(docs[1]).contains("←←←"));
    for (const auto& d : docs)
      for (const 記録& k : d) QVERIFY2(k.位置.y() / 202 < 78, qPrintable(k.文字列));
    // Customer 100002 is the only one without goods and has to be reported once on the first page.
    QCOMPARE(int(文字(docs[0]).count("保有商品無し")), 1);
  }
};

// The generated meta-object code is included after this, since the Q_OBJECT class lives in this
// source and not in a header.
TRELMONT_TEST_MAIN(TestInquiries)
#include "tst_inquiries.moc"
