/*
 * Checks customers' purchase records and purchase totals, from extraction through screen rows to
 * printed pages, along with the small functions for prices, page estimates and cell texts. 購入記録抽出
 * and お買上集計 leave their results in a work table, and the list and print functions are handed only
 * display options, so an extraction has to run before them. The paged reader is the exception: it
 * gets its own statement and is held against the list built from the table. Most tests take their
 * cases from a function of the same name ending in _data, often as short texts that the test body
 * turns into conditions.
 */
#include <QtTest>

#include <stdexcept>

#include "common/eras.h"
#include "common/globals.h"
#include "customers/purchase_inquiries.h"
#include "customers/tests/inquiry_fixture.h"
#include "platform/printing.h"
#include "tests/support/engine_steps.h"
#include "tests/support/fixture.h"
#include "tests/support/test_main.h"

using namespace printing;

namespace {

using 問合せ試験::文字;
using 問合せ試験::文書一覧;

using 条件表 = QList<QPair<QString, QString>>;

using testsupport::手数;

}  // namespace

class TestPurchaseInquiries : public QObject {
  Q_OBJECT

  問合せ試験::印刷台 台_;
  // Shorthand for the recorded output of 台_, from which the printing tests read back their
  // documents.
  記録出力先& 紙() { return 台_.紙(); }

 private slots:
  // QtTest runs this once before the first test, while init and cleanup run around every data row,
  // so rows a case inserts are meant for that case alone.
  void initTestCase() { フォント置換(); }
  void init() { 台_.用意(true); }
  void cleanup() { 台_.片付け(); }

  // In "set" a condition is written "field=value", or as a bare name for a switch. A row such as
  // "100002:" with nothing after the colon is a customer kept without a purchase record.
  void recordConditions_data() {
    QTest::addColumn<QString>("subject");
    QTest::addColumn<QStringList>("set");  // field=value
    QTest::addColumn<QStringList>("rows");  // 顧客ID:品名
    const QStringList 全{"100002:", "100001:テレビ", "100001:ラジオ", "100003:冷蔵庫", "100003:謎の品", "100004:"};
    QTest::newRow("none: the walk-in customer left out, customers without records kept") << "全顧客" << QStringList{} << 全;
    // Leaves 謎の品 out as well as the two customers without records, so the switch also drops a
    // record whose class is missing.
    QTest::newRow("without unrecorded: missing class left out")
        << "全顧客" << QStringList{"未登録"} << QStringList{"100001:テレビ", "100001:ラジオ", "100003:冷蔵庫"};
    // The lower bound is inclusive: テレビ costs exactly 50,000 and stays. An amount condition also
    // removes customers without records, since they have no price to compare.
    QTest::newRow("amount from alone") << "全顧客" << QStringList{"金額0=50000"}
                                       << QStringList{"100001:テレビ", "100003:冷蔵庫"};
    // The upper bound is inclusive too: ラジオ at exactly 3,000 stays, and 謎の品 at 100 passes with no
    // lower bound set.
    QTest::newRow("amount to alone") << "全顧客" << QStringList{"金額1=3000"}
                                     << QStringList{"100001:ラジオ", "100003:謎の品"};
    // Together with the date range below this pins both ends as inclusive: 冷蔵庫 passes "to
    // 2025/02/01" here and "from 2025/02/01" there.
    QTest::newRow("date to alone") << "全顧客" << QStringList{"日1=2025/02/01"}
                                   << QStringList{"100001:テレビ", "100003:冷蔵庫"};
    QTest::newRow("date range") << "全顧客" << QStringList{"日0=2025/02/01", "日1=2025/02/28"}
                                << QStringList{"100003:冷蔵庫", "100003:謎の品"};
    QTest::newRow("tier A") << "全顧客" << QStringList{"客層=A"}
                            << QStringList{"100001:テレビ", "100001:ラジオ", "100003:冷蔵庫", "100003:謎の品"};
    // Plain text matches the beginning of the goods name, and a leading * turns that into a match
    // anywhere. The cases after these two show that % and _ typed by the user keep their SQL LIKE
    // meaning.
    QTest::newRow("goods begins") << "全顧客" << QStringList{"品名=ラ"} << QStringList{"100001:ラジオ"};
    QTest::newRow("goods contains") << "全顧客" << QStringList{"品名=*ビ"} << QStringList{"100001:テレビ"};
    QTest::newRow("goods: a typed % is any text") << "全顧客" << QStringList{"品名=%ジ"} << QStringList{"100001:ラジオ"};
    QTest::newRow("goods: a typed _ is one character") << "全顧客" << QStringList{"品名=テ_ビ"}
                                                         << QStringList{"100001:テレビ"};
    QTest::newRow("goods: contains with a typed _") << "全顧客" << QStringList{"品名=*_蔵"}
                                                       << QStringList{"100003:冷蔵庫"};
    // Naming one customer drops records of a missing class even without the 未登録 switch: 謎の品,
    // listed for 100003 under all customers, is gone here.
    QTest::newRow("one customer joins inner") << "100003" << QStringList{} << QStringList{"100003:冷蔵庫"};
    QTest::newRow("the walk-in customer by ID") << "100000" << QStringList{} << QStringList{"100000:店頭品"};
    // On a client the list narrows to customers of the machine's own staff, so 100002 and 100004
    // disappear although no other condition is set.
    QTest::newRow("client: own staff's customers") << "全顧客" << QStringList{"担当=1"}
                                                   << QStringList{"100001:テレビ", "100001:ラジオ", "100003:冷蔵庫",
                                                                  "100003:謎の品"};
    // Asking for a customer by ID does not get round the staff limit; the result is empty, not an
    // error.
    QTest::newRow("client: another staff's customer by ID") << "100001" << QStringList{"担当=2"} << QStringList{};
  }
  // Turns the texts of "set" into a condition object, extracts, and compares the work table with
  // the expected rows in order.
  void recordConditions() {
    QFETCH(QString, subject);
    QFETCH(QStringList, set);
    QFETCH(QStringList, rows);
    問合せ::購入条件 c;
    for (const QString& s : set) {
      // The value is all that follows the first "=", and empty for a bare name such as 未登録. A key
      // that matches no branch is ignored, so a misspelled one would run the case without its
      // condition.
      const QString k = s.section('=', 0, 0), v = s.section('=', 1);
      if (k == "未登録") c.未登録除外 = true;
      else if (k == "金額0") c.金額[0] = v.toLongLong();
      else if (k == "金額1") c.金額[1] = v.toLongLong();
      else if (k == "日0") c.年月日[0] = v;
      else if (k == "日1") c.年月日[1] = v;
      else if (k == "客層") c.客層[0] = v;
      else if (k == "品名") c.品名 = v;
      else if (k == "担当") {
        // The staff limit is not a member of the condition object; the extraction picks it up from
        // these two globals, which must be set before it is called.
        運用形態 = "クライアント";
        本機担当ID = v.toInt();
      }
    }
    問合せ::購入記録抽出(subject, c);
    // IFNULL is needed because joining text with NULL gives NULL in SQL, which would lose the
    // customer ID of a customer without records.
    QCOMPARE(問合せ試験::作業表("顧客ID || ':' || IFNULL(品名, '')"), rows);
    // The screen reads the same list from the records themselves.
    問合せ::購入表示 方;
    問合せ試験::頁読みを確かめる(*問合せ::購入頁読み作成(問合せ::購入記録文(subject, c), 方), 問合せ::購入一覧作成(方).行);
  }

  // The screen rows: a customer row, the records and a blank row, or
  // "購入記録無し"; customers of one reading come in a block each.
  void screenRows() {
    // An empty condition object means no narrowing; the walk-in customer is still left out.
    問合せ::購入記録抽出("全顧客", {});
    問合せ::購入表示 方;
    方.かな順 = true;
    const 問合せ::保有一覧 r = 問合せ::購入一覧作成(方);
    QStringList 行;
    for (const auto& x : r.行) 行 << x.区分 + ":" + x.セル[0] + ":" + x.セル[1] + ":" + x.セル[4] + ":" + x.セル[6];
    QCOMPARE(行, (QStringList{
                    "客名:100004:佐藤一::", "商品::購入記録無し::",  // ｻﾄｳ
                    "客名:100002:鈴木花子::", "商品::購入記録無し::",  // ｽｽﾞｷ
                    "客名:100001:山田太郎::", "商品:家電:テレビ:50,000:大型", "商品:音響:ラジオ:3,000:大型", "::::",
                    "客名:100003:山田次郎::", "商品:家電:冷蔵庫:120,000:大型", "商品::謎の品:100:大型", "::::"}));
    // Counts the four records plus one line each for the two customers without any. Name rows and
    // blank rows are not in it, so it is smaller than the twelve rows of the list.
    QCOMPARE(r.件数, 6);
    QCOMPARE(r.顧客数, 4);
    // Index 5 is テレビ: two rows each for 佐藤 and 鈴木 come first, then the name row of 山田太郎. Index 6,
    // used below, is ラジオ.
    QCOMPARE(r.行[5].セル[3], "1");
    QCOMPARE(r.行[5].色, 0);
    QCOMPARE(r.行[0].色, 問合せ::保有客色);
    // Tax-included prices and the memo column.
    方.税込 = true;
    // The list is built again from the same work table, as these options change only the display.
    // Cell 6 now carries the memo where it held 大型 before, and ラジオ, having no tax-included amount,
    // shows its plain price behind a star.
    方.メモ表示 = true;
    const 問合せ::保有一覧 t = 問合せ::購入一覧作成(方);
    QCOMPARE(t.行[5].セル[4], "55,000");
    QCOMPARE(t.行[5].セル[6], "壁掛け");
    QCOMPARE(t.行[6].セル[4], "*3000");
  }

  // A customer's history reads by date on screen and on paper, whatever
  // the classes: a January record of the second class comes before March
  // records of the first, though the table is filled class by class.
  void historyInDateOrder_data() {
    QTest::addColumn<bool>("kana");
    QTest::addColumn<bool>("paper");
    QTest::newRow("screen, visit order") << false << false;
    QTest::newRow("screen, kana order") << true << false;
    QTest::newRow("paper, visit order") << false << true;
    QTest::newRow("paper, kana order") << true << true;
  }
  void historyInDateOrder() {
    QFETCH(bool, kana);
    QFETCH(bool, paper);
    // Inserted with the latest date first and the January record last, so neither insertion order
    // nor class order can give the expected result by chance.
    const QVariantList 記録[] = {
        {"100002", "0001", "0001", "冷蔵庫D", "2025/03/15"},
        {"100002", "0001", "0001", "テレビD", "2025/03/02"},
        {"100002", "0002", "0001", "ラジオB", "2025/01/20"},
    };
    for (const auto& r : 記録)
      問合せ試験::実行("INSERT INTO 購入記録 (顧客ID, 分類1ID, 分類2ID, 品名, 購入年月日, 入出庫数, 購入価格) "
                     "VALUES (?,?,?,?,?,1,'100')",
                     r);
    問合せ::購入記録抽出("全顧客", {});
    問合せ::購入表示 方;
    方.かな順 = kana;
    QStringList 品名;
    if (paper) {
      Printer().FontSize = 10;
      int 頁 = 0;
      問合せ::購入一覧印刷(Printer(), 方, QStringLiteral("購入記録一覧"), 頁);
      // The printout also holds headings, prices and customer names, so only the five goods names
      // under test are picked out, in the order they were printed.
      for (const auto& d : 文書一覧(紙()))
        for (const QString& t : 文字(d))
          if (QStringList{"ラジオB", "テレビD", "冷蔵庫D", "テレビ", "ラジオ"}.contains(t)) 品名 << t;
    } else {
      // Goods of 山田次郎 get through this filter too, unlike on paper, which is why only the first
      // five names are compared.
      for (const auto& x : 問合せ::購入一覧作成(方).行)
        if (x.区分 == "商品" && x.セル[1].size() > 0 && x.セル[1] != "購入記録無し") 品名 << x.セル[1];
    }
    // 花子 (ｽｽﾞｷ, visit 2) before 太郎 (ﾔﾏﾀﾞ, visit 3) in both orders.
    QCOMPARE(品名.mid(0, 5), (QStringList{"ラジオB", "テレビD", "冷蔵庫D", "テレビ", "ラジオ"}));
  }

  // The work table and the screen rows as the statement of old made them
  // over the customer index of old, the rows read by a sort of the whole
  // table: records alike in date across classes and in class and date,
  // records without class or date, customers without a visit order or
  // sharing one, in visit and kana order.
  void recordOrderAsOfOld_data() {
    QTest::addColumn<QStringList>("records");
    QTest::addColumn<QString>("visits");
    QTest::addColumn<bool>("leaveOut");
    QTest::addColumn<bool>("kana");
    // Written as customer|class|goods|date. In these texts and in "visits" a "-" stands for no
    // value.
    const QStringList 同じ{"100003|0002|ステレオ2|2025/02/02", "100003|0001|テレビ2|2025/02/02",
                         "100003|0002|ステレオ3|2025/02/02", "100003|0002|ステレオ4|2025/01/02",
                         "100003|0001|テレビ3|2025/02/01"};
    const QStringList 空{"100001|-|品A|2025/01/05", "100001|0001|品B|-", "100001|-|品C|-", "100001|0002|品D|-",
                        "100001|0001|品E|2025/01/05", "100001|0009|品F|2025/01/05"};
    QTest::newRow("alike in date") << 同じ << "" << false << false;
    QTest::newRow("no class or no date") << 空 << "" << false << false;
    QTest::newRow("no visit order") << 同じ + 空 << "100001=-;100003=-" << false << false;
    QTest::newRow("one visit order for three") << 同じ + 空 << "100001=4;100002=4" << false << false;
    QTest::newRow("customers without records left out") << 同じ + 空 << "100001=-" << true << false;
    QTest::newRow("kana order") << 同じ + 空 << "100001=4" << false << true;
  }
  // Builds the list with the current code, keeps copies, then refills the same work table with the
  // old statement and compares. Both must agree in content and in order.
  void recordOrderAsOfOld() {
    QFETCH(QStringList, records);
    QFETCH(QString, visits);
    QFETCH(bool, leaveOut);
    QFETCH(bool, kana);
    問合せ試験::並びの行を足す("購入記録", records, visits);
    問合せ::購入条件 c;
    c.未登録除外 = leaveOut;
    問合せ::購入表示 方;
    方.かな順 = kana;
    問合せ::購入記録抽出("全顧客", c);
    // These copies must be taken before 昔の文で作る refills the table; read afterwards, the old result
    // would be compared with itself.
    const QStringList 表 = 問合せ試験::表の中身(抽出作業表, "ID2");
    const QStringList 行 = 問合せ試験::一覧の行(問合せ::購入一覧作成(方).行);
    // Tax and memo are switched together, so the paged reader is checked with both off and with
    // both on.
    for (bool 税込 : {false, true}) {
      問合せ::購入表示 ほか = 方;
      ほか.税込 = ほか.メモ表示 = 税込;
      問合せ試験::頁読みを確かめる(*問合せ::購入頁読み作成(問合せ::購入記録文("全顧客", c), ほか),
                             問合せ::購入一覧作成(ほか).行);
    }
    問合せ試験::昔の文で作る("購入記録", "R",
                       "SELECT K.顧客ID AS 顧客ID, K.顧客かな名 AS 顧客かな名, K.氏名, K.新住所 AS 住所, K.地区ID, "
                       "K.客層, R.分類1ID AS 分類1ID, B1.分類1名, R.分類2ID, B2.分類2名, R.購入年月日 AS 購入年月日, "
                       "R.品名, R.購入価格, R.税込価格, R.入出庫数, R.商品メモ AS メモ, R.備考, K.訪問順 AS 訪問順, "
                       "1 AS 抽出個人, 1 AS 抽出個別",
                       leaveOut);
    QCOMPARE(表, 問合せ試験::表の中身(抽出作業表, "ID2"));
    QCOMPARE(行, 問合せ試験::一覧の行(問合せ::購入一覧作成(方).行));
    // Two empty tables would also compare equal; this makes sure there was something to put in
    // order.
    QVERIFY(表.size() > 8);
  }

  void priceText_data() {
    // A "*" in "taxed" means that no tax-included amount is known. It matters only when "withTax"
    // is set: 1200 then shows as "*1200", without a separator, while a zero price stays blank
    // either way.
    QTest::addColumn<QString>("price");
    QTest::addColumn<QString>("taxed");
    QTest::addColumn<bool>("withTax");
    QTest::addColumn<QString>("text");
    QTest::newRow("plain") << "1200" << "*" << false << "1,200";
    QTest::newRow("zero is blank") << "0" << "" << false << "";
    QTest::newRow("no tax amount known") << "1200" << "*" << true << "*1200";
    QTest::newRow("no tax amount, zero") << "0" << "*" << true << "";
    QTest::newRow("tax included") << "1000" << "1100" << true << "1,100";
  }
  void priceText() {
    QFETCH(QString, price);
    QFETCH(QString, taxed);
    QFETCH(bool, withTax);
    QFETCH(QString, text);
    QCOMPARE(問合せ::購入価格文字(price, taxed, withTax), text);
  }

  // A long list of one customer runs over pages, each a job, continued by
  // "←←←"; a customer without records prints "購入記録無し" on its line.
  void printedPages() {
    {
      db::Transaction t(共通接続);
      // Gives 山田太郎 150 more records, 品000 to 品149, enough to carry one customer over several
      // pages.
      for (int i = 0; i < 150; ++i)
        問合せ試験::実行("INSERT INTO 購入記録 (顧客ID, 分類1ID, 分類2ID, 品名, 購入年月日, 入出庫数, 購入価格) "
                       "VALUES ('100001', '0001', '0001', ?, '2024/05/01', 1, '10')",
                       {QStringLiteral("品%1").arg(i, 3, 10, QChar(u'0'))});
      t.commit();
    }
    問合せ::購入記録抽出("全顧客", {});
    Printer().FontSize = 10;
    int 頁 = 0;
    問合せ::購入一覧印刷(Printer(), {}, QStringLiteral("購入記録一覧"), 頁);
    const auto docs = 文書一覧(紙());
    // The page counter goes in as 0 and comes back as the number of pages, which equals the number
    // of documents because each page is a job of its own.
    QCOMPARE(docs.size(), 頁);
    // Also guards the indexing below: QVERIFY leaves the function on failure, so docs[1] and
    // docs[2] are reached only if they exist.
    QVERIFY(頁 >= 3);
    QCOMPARE(文字(docs[0]).value(0), "購入記録一覧  [ 購入記録一覧 ]");
    QCOMPARE(文字(docs[1]).value(1), "P [   2 ]");
    QVERIFY(文字(docs[1]).contains("←←←"));
    QVERIFY(文字(docs[2]).contains("←←←"));
    int 無し = 0;
    for (const auto& d : docs) {
      // Counts texts that equal the phrase as a whole; the two expected are 100002 and 100004.
      無し += int(文字(d).count("購入記録無し"));
      // Holds the text positions above the foot of the page: 78 × 202 = 15756, so a text at y
      // 15755 passes and one at 15756 fails. The failure message names the text.
      for (const 記録& k : d) QVERIFY2(k.位置.y() / 202 < 78, qPrintable(k.文字列));
    }
    QCOMPARE(無し, 2);
    QVERIFY(文字(docs[0]).contains("数"));
  }

  void totals_data() {
    QTest::addColumn<QStringList>("set");
    QTest::addColumn<QStringList>("rows");  // 顧客ID:お買上累計:ポイント数
    const QStringList 全{"100000:3000:30", "100002:-2001:0", "100001:15000:150", "100003:0:0"};
    QTest::newRow("January, no bounds; the end day whole, a return cut down") << QStringList{} << 全;
    // A lower bound of 0 includes a total of 0 and drops only the negative one. For points, two
    // cases below, the same bound leaves customers with 0 points out.
    QTest::newRow("amount from 0 keeps a total of 0")
        << QStringList{"下=0"} << QStringList{"100000:3000:30", "100001:15000:150", "100003:0:0"};
    QTest::newRow("amount range") << QStringList{"下=1,000", "上=3000"} << QStringList{"100000:3000:30"};
    QTest::newRow("points above 0") << QStringList{"点", "下=0"} << QStringList{"100000:3000:30", "100001:15000:150"};
    QTest::newRow("points to 30") << QStringList{"点", "上=30"}
                                  << QStringList{"100000:3000:30", "100002:-2001:0", "100003:0:0"};
    // Text that is not a number counts as no bound, so all four customers remain.
    QTest::newRow("a bound that is no number") << QStringList{"下=abc"} << 全;
    QTest::newRow("tier cut to four") << QStringList{"層=ABCDE"} << QStringList{"100003:0:0"};
    QTest::newRow("client") << QStringList{"担当=1"} << QStringList{"100001:15000:150", "100003:0:0"};
    QTest::newRow("February") << QStringList{"二月"} << QStringList{"100002:7000:70"};
  }
  void totals() {
    QFETCH(QStringList, set);
    QFETCH(QStringList, rows);
    // Gives 100003 a four-letter tier, so that "ABCDE", cut to "ABCD", finds exactly this
    // customer.
    問合せ試験::実行("UPDATE MT_顧客台帳 SET 客層 = 'ABCD' WHERE 顧客ID = '100003'");
    問合せ::集計条件 c;
    c.開始日 = "2025/01/01";
    c.終了日 = "2025/01/31";
    for (const QString& s : set) {
      const QString k = s.section('=', 0, 0), v = s.section('=', 1);
      if (k == "点") c.ポイント = true;
      else if (k == "下") c.開始値 = v;
      else if (k == "上") c.終了値 = v;
      else if (k == "層") c.客層[1] = v;
      else if (k == "二月") {
        c.開始日 = "2025/02/01";
        c.終了日 = "2025/02/28";
      } else if (k == "担当") {
        運用形態 = "クライアント";
        本機担当ID = v.toInt();
      }
    }
    問合せ::お買上集計(c);
    // The cast makes points compare as whole numbers, whatever form the sum was stored in.
    QCOMPARE(問合せ試験::作業表("顧客ID || ':' || お買上累計 || ':' || CAST(ポイント数 AS INTEGER)"), rows);
    // Looks at the first row only, where both marks must be 1. The default lets an empty work
    // table pass.
    QCOMPARE(問合せ試験::作業表("抽出個人 || 抽出個別").value(0, "11"), "11");
  }

  // The totals read the period's goods lines once, as a bare read of them
  // does, and sort none of them: the customers are few beside the lines. A
  // month area the period takes whole is summed from its goods lines as a
  // bare read of them does, without looking up each of its journals.
  void totalsReadTheLinesOnce_data() {
    QTest::addColumn<QString>("bareRead");
    // The extra steps allowed, in quarters of the bare read: with 2 a read of 400 allows 600, with
    // 1 it allows 500.
    QTest::addColumn<int>("slackQuarters");
    QTest::newRow("against the period's journals and their lines")
        << "SELECT S.仕客ID, S.販売金額, S.貸借区分, S.ポイント数 FROM 主仕訳 AS J INNER JOIN 商品出納帳 AS S "
           "ON S.仕訳番号 = J.仕訳番号 WHERE J.日付 >= '2025/01/01' AND J.日付 < '2025/02/01'"
        << 2;
    QTest::newRow("against the whole month's goods lines alone")
        << "SELECT 仕客ID, 販売金額, 貸借区分, ポイント数 FROM 商品出納帳 WHERE 処理年月 = '202501'" << 1;
  }
  void totalsReadTheLinesOnce() {
    QFETCH(QString, bareRead);
    QFETCH(int, slackQuarters);
    問合せ試験::実行("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 3000) "
                     "INSERT INTO 主仕訳 (仕訳番号, 日付, 処理年月) SELECT 30000000 + i, '2025/01/20 10:00:00', '202501' FROM n");
    // Spreads the 3,000 lines evenly over 100001 to 100003 by the remainder of the journal number,
    // 1,000 lines of 100 each. With the 15,000 already there, 100001 comes to 115,000, which the
    // last check looks for.
    問合せ試験::実行("INSERT INTO 商品出納帳 (仕訳番号, 商品ID, 数量, 販売金額, 貸借区分, 仕客ID, ポイント数, 処理年月) "
                     "SELECT 仕訳番号, '1', 1, 100, -1, 100001 + 仕訳番号 % 3, '1', 処理年月 FROM 主仕訳 WHERE 仕訳番号 >= '30000000'");
    問合せ::集計条件 c;
    c.開始日 = "2025/01/01";
    c.終了日 = "2025/01/31";
    const int 読み = 手数([&] {
      db::Query q(共通接続, bareRead);
      // The empty loop is the measurement: every row has to be fetched for the whole read to be
      // counted.
      while (q.next()) {
      }
    });
    const int 集計 = 手数([&] { 問合せ::お買上集計(c); });
    QVERIFY2(集計 <= 読み + 読み * slackQuarters / 4, qPrintable(QString("%1 against %2 hundred steps").arg(集計).arg(読み)));
    QVERIFY(問合せ試験::作業表("顧客ID || ':' || お買上累計").contains("100001:115000"));
  }

  // The step count of a read that throws stops with it: nothing is left
  // counting, and the next count starts from nothing.
  void stepCountStopsWithAThrow() {
    bool 投げた = false;
    try {
      // The query runs first so that steps have been counted by the time the exception leaves the
      // function.
      手数([] {
        db::scalar(共通接続, "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 500) SELECT count(*) FROM n");
        throw std::runtime_error("a read that fails");
      });
    } catch (const std::runtime_error&) {
      投げた = true;
    }
    QVERIFY(投げた);
    QVERIFY(!testsupport::手数を数え中());
    // An empty function must count as 0; steps left over from the failed read would show up here.
    QCOMPARE(手数([] {}), 0);
  }

  // Month areas that close on the 20th: one the period takes whole, one
  // it cuts, a journal of no month area, a journal without a date.
  void totalsOverMonthAreas_data() {
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<QStringList>("rows");  // 顧客ID:お買上累計:ポイント数
    // For 100002, 2000 + 16000 = 18000: the journal without a month area counts by its date, and
    // the one without a date is left out. For 100001, 1000 + 4000 - 8000 = -3000, as a line with
    // 貸借区分 1 is subtracted.
    QTest::newRow("whole month areas") << "2025/01/21" << "2025/03/20"
                                       << QStringList{"100002:18000:25", "100001:-3000:50"};
    QTest::newRow("an area cut at the month's end")
        << "2025/02/01" << "2025/02/28" << QStringList{"100002:18000:25", "100001:4000:40"};
    // The sale at 18:00 on the 20th is found, so the end day counts to its last hour even when it
    // is also the start day.
    QTest::newRow("the last day of an area alone") << "2025/02/20" << "2025/02/20" << QStringList{"100002:2000:20"};
    QTest::newRow("the first day of the next") << "2025/02/21" << "2025/02/21" << QStringList{"100001:4000:40"};
    QTest::newRow("no lines in the period") << "2024/01/01" << "2024/12/31" << QStringList{};
  }
  void totalsOverMonthAreas() {
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(QStringList, rows);
    // Clears the prepared journals and lines so that the totals come from the six movements below
    // alone.
    問合せ試験::実行("DELETE FROM 商品出納帳");
    問合せ試験::実行("DELETE FROM 主仕訳");
    // 仕訳番号, 日付, 処理年月, 仕客ID, 販売金額, 貸借区分, ポイント数
    const QVariantList 動き[] = {
        {"00000201", "2025/01/21 10:00:00", "202502", "100001", 1000, -1, "10"},
        {"00000202", "2025/02/20 18:00:00", "202502", "100002", 2000, -1, "20"},
        {"00000203", "2025/02/21 09:00:00", "202503", "100001", 4000, -1, "40"},
        {"00000204", "2025/03/20 09:00:00", "202503", "100001", 8000, 1, "0"},
        {"00000205", "2025/02/10 09:00:00", QVariant(), "100002", 16000, -1, "5"},
        {"00000206", QVariant(), "202503", "100002", 32000, -1, "7"},
    };
    for (const QVariantList& m : 動き) {
      問合せ試験::実行("INSERT INTO 主仕訳 (仕訳番号, 日付, 処理年月) VALUES (?, ?, ?)", {m[0], m[1], m[2]});
      // The values follow the column order of this statement, not that of the array, and the line
      // gets the same month area as its journal, including none.
      問合せ試験::実行("INSERT INTO 商品出納帳 (仕訳番号, 商品ID, 数量, 販売金額, 貸借区分, 仕客ID, ポイント数, 処理年月) "
                       "VALUES (?, '00001', 1, ?, ?, ?, ?, ?)",
                       {m[0], m[4], m[5], m[3], m[6], m[2]});
    }
    問合せ::集計条件 c;
    c.開始日 = from;
    c.終了日 = to;
    問合せ::お買上集計(c);
    QCOMPARE(問合せ試験::作業表("顧客ID || ':' || お買上累計 || ':' || CAST(ポイント数 AS INTEGER)"), rows);
  }

  void pageEstimates_data() {
    QTest::addColumn<double>("width");
    QTest::addColumn<int>("rows");
    QTest::addColumn<QString>("orientation");
    QTest::addColumn<int>("shown");
    // Widths up to 9500 stay portrait and 9501 already turns to landscape. At 14400 no orientation
    // fits, and the page count shown is 0 whatever the number of rows.
    QTest::newRow("100 rows portrait") << 9500.0 << 100 << "縦" << 3;
    QTest::newRow("26 rows portrait, half to even") << 9000.0 << 26 << "縦" << 2;
    QTest::newRow("landscape") << 9501.0 << 36 << "横" << 2;
    QTest::newRow("too wide") << 14400.0 << 100 << "不可" << 0;
  }
  void pageEstimates() {
    QFETCH(double, width);
    QFETCH(int, rows);
    QFETCH(QString, orientation);
    QFETCH(int, shown);
    QCOMPARE(問合せ::印刷向き(width), orientation);
    QCOMPARE(問合せ::ページ数表示(問合せ::ページ数見込み(orientation, rows)), shown);
  }

  // Number columns are padded on the left to a fixed width: 10 for お買上累計, 9 for ポイント数, 6 for 訪問順.
  // A total of zero or an empty one becomes blanks of the full width, so columns stay aligned. An
  // address is only trimmed.
  void cellTexts() {
    QCOMPARE(問合せ::FUNデータ成型("1,234", "お買上累計"), "     1,234");
    QCOMPARE(問合せ::FUNデータ成型("0", "お買上累計"), "          ");
    QCOMPARE(問合せ::FUNデータ成型("", "お買上累計"), "          ");
    QCOMPARE(問合せ::FUNデータ成型("15", "ポイント数"), "       15");
    QCOMPARE(問合せ::FUNデータ成型("7", "訪問順"), "     7");
    QCOMPARE(問合せ::FUNデータ成型(" 東京 ", "住所"), "東京");
  }
};

TRELMONT_TEST_MAIN(TestPurchaseInquiries)
#include "tst_purchase_inquiries.moc"
