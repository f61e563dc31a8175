/*
 * Checks the sales analysis by goods class, from SQL rows through table rows to print records. The
 * helpers post a small book into 共通接続; 集計する then selects the sales records once and builds both
 * the class summary and the goods list from them. Order matters when posting: 出納 takes its month
 * from the journal, so 仕訳 has to run first. Tests that only concern layout fill 主力集計 or 明細一覧 by
 * hand and skip the selection. Printing goes to a recording output whose entries are then counted.
 */
#include <QtTest>

#include "common/eras.h"
#include "common/globals.h"
#include "platform/db.h"
#include "platform/printing.h"
#include "reports/goods_class_analysis.h"
#include "reports/sold_goods_workbook.h"
#include "tests/support/fixture.h"
#include "tests/support/test_main.h"

using namespace testsupport;
using namespace goods_class;

namespace {

// Classes 0001 and 0002 are main classes, 0003 is not.
void 準備() {
  月度設定("200401", "200406");
  年号表読込み();
  // レンズ is stored with blanks around it, and summary() expects the name without them.
  db::exec(共通接続,
           "INSERT INTO MT_分類1 (分類1ID, 分類1名) VALUES ('0001', 'カメラ'), ('0002', ' レンズ '), ('0003', '小物')");
  // The main classes go in as 0002, 0001 while summary() expects 0001 first, so the result must
  // not follow the order of insertion.
  db::exec(共通接続, "INSERT INTO 販売主力商品リスト (分類1ID) VALUES ('0002'), ('0001')");
}

// 仕入単価 decides whether a product outside the main classes is listed when it sold cheaply: D,
// bought at 15000, is listed though it sold for 800. The default of 100 keeps a product below
// that.
void 商品(const QString& id, const QString& 分類, double 仕入単価 = 100) {
  db::exec(共通接続, "INSERT INTO MT_商品 (商品ID, 品名, 仕入単価, 分類1ID, 管理) VALUES (?, ?, ?, ?, 1)",
           {id, "品" + id, 仕入単価, 分類});
}

// A journal with its sales line (none when 売上 is false).
void 仕訳(const QString& 番号, const QString& 日付, bool 売上 = true) {
  // The month is cut out of the date by position, "2004/02/03" giving 200402, so 日付 must be in the
  // form yyyy/MM/dd.
  db::exec(共通接続, "INSERT INTO 主仕訳 (仕訳番号, 日付, 摘要文, 処理年月) VALUES (?, ?, '', ?)",
           {番号, 日付 + " 10:00:00", 日付.left(4) + 日付.mid(5, 2)});
  if (売上)
    db::exec(共通接続, "INSERT INTO 仕訳帳 (仕訳番号, 科目ID, 貸借区分, 金額, 処理年月) VALUES (?, '4111', -1, 1, ?)",
             {番号, 日付.left(4) + 日付.mid(5, 2)});
}

// Goods going out have a negative 数量 and 貸借 -1; a return has both positive. Party 100000 is the
// walk-in customer.
void 出納(const QString& 番号, const QString& 商品ID, double 数量, double 金額, int 貸借 = -1,
          const QString& 先 = "100000", const QString& 摘要 = "店頭") {
  // 処理年月 is copied from the journal of the same number. Without that journal the SELECT yields no
  // row, so nothing is inserted and no error is raised.
  db::exec(共通接続,
           "INSERT INTO 商品出納帳 (仕訳番号, 商品ID, 数量, 販売金額, 貸借区分, 仕客ID, 摘要文, 処理年月) "
           "SELECT ?, ?, ?, ?, ?, ?, ?, 処理年月 FROM 主仕訳 WHERE 仕訳番号 = ?",
           {番号, 商品ID, 数量, 金額, 貸借, 先, 摘要, 番号});
}

struct 結果 {
  主力集計 集計;
  明細一覧 明細;
};
// 主力分類一覧読込み fills the class list and its count n, which both tables need beside the records. The
// default period, January to June 2004, holds the dates posted in these tests.
結果 集計する(const QString& from = "200401", const QString& to = "200406", bool 日付順 = false) {
  QStringList 主力;
  int n = 0;
  主力分類一覧読込み(主力, n);
  std::vector<販売記録> r;
  販売記録選択(from, to, 日付順, r);
  return {主力商品別集計(r, 主力, n), 集計商品明細(r, 主力, n)};
}

// A book with one sale of each kind.
void 標準データ() {
  準備();
  商品("A", "0001");
  商品("B", "0002");
  商品("C", "0003");
  商品("D", "0003", 15000);
  仕訳("00000001", "2004/02/03");
  出納("00000001", "A", -2, 3000);
  出納("00000001", "C", -1, 15000);  // exactly 15,000: 15000以上
  仕訳("00000002", "2004/01/20");
  出納("00000002", "B", -1, 5000);
  出納("00000002", "C", -1, 14999);  // 15000未満, not listed
  出納("00000002", "D", -1, 800);    // 15000未満, listed for its purchase price
  // Netting this return would bring A down to 1 piece and 0 yen. summary() expects 2 pieces and
  // 3,000, so returns have to be left out.
  仕訳("00000003", "2004/03/01");
  出納("00000003", "A", 1, 3000, 1);  // a return
}

QString 行(const 表示行& r) {
  QStringList s;
  for (const QString& c : r) s << c;
  return s.join(u'|');
}

}  // namespace

class GoodsClassAnalysisTest : public QObject {
  Q_OBJECT

 private slots:
  void summary() {
    TempBooks books;
    標準データ();
    const 結果 t = 集計する();
    QCOMPARE(int(t.集計.行.size()), 4);
    QCOMPARE(t.集計.行[0].名前, QStringLiteral("カメラ"));
    QCOMPARE(t.集計.行[1].名前, QStringLiteral("レンズ"));
    QCOMPARE(t.集計.行[2].名前, 以上名);
    QCOMPARE(t.集計.行[3].名前, 未満名);
    // The two residual rows are split by selling price. D, sold for 800, falls in the lower one in
    // spite of its purchase price: 14999 + 800 = 15799 for 2 pieces.
    const double 数量[] = {2, 1, 1, 2}, 金額[] = {3000, 5000, 15000, 15799};
    for (int k = 0; k < 4; ++k) {
      QCOMPARE(t.集計.行[k].数量, 数量[k]);
      QCOMPARE(t.集計.行[k].金額, 金額[k]);
    }
    // 3000 + 5000 + 15000 + 15799 = 38799; the main classes alone make 3000 + 5000 = 8000, a share
    // of 20.6.
    QCOMPARE(t.集計.全体合計, 38799.0);
    QCOMPARE(t.集計.主力合計, 8000.0);
    const auto rows = 集計表示行(t.集計);
    // rows[0] precedes the classes, so entry k of 集計.行 stands at rows[k + 1]. The share is 3000 /
    // 38799 = 7.73, shown as 7.7.
    QCOMPARE(行(rows[1]), QStringLiteral("1||カメラ|2|3,000|7.7|||"));
    QCOMPARE(行(rows[3]), QStringLiteral("3||15000以上|1|15,000|38.7|||"));
    QCOMPARE(rows[5][2], QString(25, u'-'));
    QCOMPARE(行(rows[6]), QStringLiteral("||全体    売上額合計||38,799|100.0|||"));
    QCOMPARE(行(rows[7]), QStringLiteral("||主力商品売上額合計||8,000|20.6|||"));
  }

  void detail_data() {
    QTest::addColumn<bool>("byDate");
    QTest::addColumn<QStringList>("goods");
    // C was sold twice but is listed once, as its sale at 14999 is under the limit. By date, B and
    // D of 20 January come before A and C of 3 February, and within a day the class order holds.
    QTest::newRow("by class") << false << QStringList{"品A", "品B", "品C", "品D"};
    QTest::newRow("by date") << true << QStringList{"品B", "品D", "品A", "品C"};
  }
  void detail() {
    QFETCH(bool, byDate);
    QFETCH(QStringList, goods);
    TempBooks books;
    標準データ();
    const 結果 t = 集計する("200401", "200406", byDate);
    QStringList got;
    for (const 明細& m : t.明細.行) got << m.品名;
    QCOMPARE(got, goods);
    // 3000 + 5000 + 15000 + 800. The unlisted 14999 is not in it, so this total is lower than that
    // of the summary.
    QCOMPARE(t.明細.合計, 23800.0);
    const auto rows = 明細表示行(t.明細);
    // A, sold on 3 February 2004 (H16), is the first record by class and the third by date. The
    // quantity 2 in the next check is A's, the 1 is B's.
    QCOMPARE(rows[byDate ? 3 : 1][2], QStringLiteral("H16 02 03"));
    QCOMPARE(rows[1][5], byDate ? QStringLiteral("1") : QStringLiteral("2"));
    QCOMPARE(行(rows.back()), QStringLiteral("|||主力商品 と|15,000以上の商品|||合　　計|23,800"));
  }

  // The buyer: a registered customer's name, else the line's memo.
  void buyer_data() {
    QTest::addColumn<QString>("party");
    QTest::addColumn<QString>("buyer");
    QTest::newRow("walk-in") << "100000" << "店頭";
    QTest::newRow("customer") << "100123" << "山田太郎";
    QTest::newRow("customer without a name") << "100124" << "店頭";
  }
  void buyer() {
    QFETCH(QString, party);
    QFETCH(QString, buyer);
    TempBooks books;
    準備();
    // The name of 100124 consists of blanks, so it is not empty in the table and still has to
    // count as missing.
    db::exec(共通接続, "INSERT INTO MT_顧客台帳 (顧客ID, 氏名) VALUES ('100123', '山田太郎'), ('100124', '  ')");
    商品("A", "0001");
    仕訳("00000001", "2004/02/03");
    出納("00000001", "A", -1, 100, -1, party);
    QCOMPARE(集計する().明細.行.at(0).出庫先, buyer);
  }

  // Each goods line once: a second sales line of the journal does not
  // repeat it, two equal goods lines stay two, a journal without a sales
  // line and a product without a known class are left out.
  void selection() {
    TempBooks books;
    準備();
    商品("A", "0001");
    // Class 0009 has no row in MT_分類1.
    商品("X", "0009");
    仕訳("00000001", "2004/02/03");
    // With this second sales line, a plain join of goods lines to sales lines would return 4
    // records instead of 2.
    db::exec(共通接続, "INSERT INTO 仕訳帳 (仕訳番号, 科目ID, 貸借区分, 金額, 処理年月) VALUES ('00000001', '4112', -1, 1, '200402')");
    出納("00000001", "A", -1, 100);
    出納("00000001", "A", -1, 100);
    出納("00000001", "X", -1, 100);
    仕訳("00000002", "2004/02/04", false);
    出納("00000002", "A", -1, 100);
    std::vector<販売記録> r;
    QCOMPARE(販売記録選択("200401", "200406", false, r), 選択結果::有り);
    QCOMPARE(int(r.size()), 2);
    QCOMPARE(販売記録選択("200405", "200406", false, r), 選択結果::なし);
    QCOMPARE(集計データなし文("H 16年 05月"), QStringLiteral("まだ [ H 16年 05月度 ] の 集計するデーターが　有りません"));
  }

  void recordLimit_data() {
    QTest::addColumn<int>("lines");
    QTest::addColumn<int>("result");
    QTest::newRow("32000") << 32000 << int(選択結果::有り);
    QTest::newRow("32001") << 32001 << int(選択結果::多すぎ);
  }
  void recordLimit() {
    QFETCH(int, lines);
    QFETCH(int, result);
    TempBooks books;
    準備();
    商品("A", "0001");
    仕訳("00000001", "2004/02/03");
    // The recursive query counts from 1 to the bound number and posts the lines in one statement.
    // i also serves as the amount, so no two lines are equal.
    db::exec(共通接続,
             "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
             "INSERT INTO 商品出納帳 (仕訳番号, 商品ID, 数量, 販売金額, 貸借区分, 仕客ID, 処理年月) "
             "SELECT '00000001', 'A', -1, i, -1, '100000', '200402' FROM n",
             {lines});
    std::vector<販売記録> r;
    QCOMPARE(int(販売記録選択("200401", "200406", true, r)), result);
  }

  // A name of 22 bytes stays on one row, one of 23 takes two.
  void longNames_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("split");
    QTest::newRow("22 bytes") << QString(11, u'あ') << false;
    // A kana counts as two bytes: 11 of them make 22, and the x brings the name to 23.
    QTest::newRow("23 bytes") << QString(11, u'あ') + "x" << true;
  }
  void longNames() {
    QFETCH(QString, name);
    QFETCH(bool, split);
    主力集計 t;
    t.行.push_back({1, name, 1, 100, 100.0});
    t.行.push_back({2, 以上名, 0, 0, {}});
    t.全体合計 = 100;
    const auto rows = 集計表示行(t);
    // rows[2] is either the second class with its number or the rest of the long name, whose
    // number cell is empty. The two pieces must join to the full name with nothing lost.
    QCOMPARE(rows[2][0], split ? QString() : QStringLiteral("2"));
    if (split) QCOMPARE(rows[1][2] + rows[2][2], name);
  }

  // A goods name over 20 bytes and a buyer over 12 take a second row; a
  // buyer over 24 bytes is first cut to 12 characters.
  void detailSplits_data() {
    QTest::addColumn<QString>("goods");
    QTest::addColumn<QString>("buyer");
    QTest::addColumn<QString>("shownBuyer");
    QTest::addColumn<bool>("twoRows");
    QTest::newRow("short") << "品名" << "店頭" << "店頭" << false;
    QTest::newRow("goods of 21 bytes") << QString(10, u'品') + "x" << "店頭" << "店頭" << true;
    QTest::newRow("buyer of 13 bytes") << "品名" << QString(6, u'山') + "x" << QString(6, u'山') + "x" << true;
    // 13 characters are 26 bytes, over 24, so the buyer is cut to 12 characters. Those are still
    // 24 bytes, over 12, and take two rows.
    QTest::newRow("buyer of 26 bytes") << "品名" << QString(13, u'山') << QString(12, u'山') << true;
  }
  void detailSplits() {
    QFETCH(QString, goods);
    QFETCH(QString, buyer);
    QFETCH(QString, shownBuyer);
    QFETCH(bool, twoRows);
    明細一覧 l;
    l.行.push_back({1, "H16 02 03", "カメラ", goods, buyer, 1, 100});
    l.行.push_back({2, "H16 02 04", "カメラ", "次", "店頭", 1, 100});
    const auto rows = 明細表示行(l);
    // Without a split rows[2] is already the next record, so nine empty cells take the place of
    // the second row and the joins below serve both cases.
    const QStringList 続き = twoRows ? rows[2] : QStringList(9);
    QCOMPARE(rows[1][4] + 続き[4], goods);
    QCOMPARE(rows[1][7] + 続き[7], shownBuyer);
    QCOMPARE(rows[twoRows ? 3 : 2][0], QStringLiteral("2"));
  }

  // 59 single-line records fill the first page; a 60th goes to page 2, and
  // every page is a document of its own.
  void detailPages_data() {
    QTest::addColumn<int>("records");
    QTest::addColumn<QString>("klass");
    QTest::addColumn<QString>("goods");
    QTest::addColumn<int>("page2Rows");
    // Two documents are expected in this case too, although no record reaches the second.
    QTest::newRow("59") << 59 << "カメラ" << "品" << 0;
    QTest::newRow("60") << 60 << "カメラ" << "品" << 1;
    // A class on two lines counts twice, also when the goods name beside it
    // is only shrunk.
    QTest::newRow("30 of two lines") << 30 << "とても長い名前の分類" << "交換レンズ 標準ズーム" << 0;
    QTest::newRow("31 of two lines") << 31 << "とても長い名前の分類" << "交換レンズ 標準ズーム" << 1;
  }
  void detailPages() {
    QFETCH(int, records);
    QFETCH(QString, klass);
    QFETCH(QString, goods);
    QFETCH(int, page2Rows);
    TempBooks books;
    年号表読込み();
    明細一覧 l;
    for (int i = 1; i <= records; ++i) l.行.push_back({i, "H16 02 03", klass, goods, "店頭", 1, 100});
    l.合計 = 100 * records;
    auto 先 = std::make_shared<printing::記録出力先>();
    printing::キャンバス c(先);
    c.FontSize = 11;
    集計商品明細印刷(l, "200402", "02-03-2004", c);
    int 文書 = 0, 二頁行 = 0;
    bool 二頁 = false;
    for (const auto& r : 先->一覧) {
      if (r.種類 == printing::記録::文書終了) {
        ++文書;
        // True from the end of the first document to the end of the second, so the buyer texts
        // counted below are those of page 2, one per record.
        二頁 = 文書 == 1;
      }
      if (二頁 && r.種類 == printing::記録::文字 && r.文字列 == "店頭") ++二頁行;
      if (r.種類 == printing::記録::文字 && r.文字列.startsWith("主力商品売上記録帳"))
        QCOMPARE(r.文字列, QStringLiteral("主力商品売上記録帳           No. ") + QString::number(文書 + 1));
    }
    QCOMPARE(文書, 2);
    QCOMPARE(二頁行, page2Rows);
  }

  void summaryPrint() {
    TempBooks books;
    標準データ();
    const 結果 t = 集計する();
    auto 先 = std::make_shared<printing::記録出力先>();
    printing::キャンバス c(先);
    c.FontSize = 11;
    主力商品別集計表印刷(t.集計, "H16年01月 ～ H16年06月", c);
    QStringList 文字;
    for (const auto& r : 先->文字一覧()) 文字 << r.文字列;
    QVERIFY(文字.contains(" 38.7"));
    QVERIFY(文字.contains("100.0 %"));
    QVERIFY(文字.contains(" 20.6 %"));
    QCOMPARE(先->一覧.back().種類, printing::記録::文書終了);
  }
};

// The class is declared in a .cpp file, so the moc output for its Q_OBJECT has to be included
// after it.
TRELMONT_TEST_MAIN(GoodsClassAnalysisTest)
#include "tst_sales_analysis_goods.moc"
