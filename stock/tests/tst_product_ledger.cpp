/*
 * Checks the goods ledger by posting a small book into a temporary database and comparing what the
 * screen rows, the recorded print output and the lookup functions give back. A ledger test creates
 * its TempBooks first, because the transactions open on the shared connection 共通接続, then adds
 * products, then posts movements. Screen tests read the returned rows and the run object, while
 * print tests send the ledger to a recording and read its texts through 文書別. On screen and on
 * paper, the balance carried in plus the movements has to equal the closing balance.
 */
#include <QtTest>

#include "common/globals.h"
#include "platform/printing.h"
#include "stock/product_ledger.h"
#include "tests/support/stock_rows.h"
#include "tests/support/fixture.h"
#include "tests/support/posting_between_reads.h"
#include "tests/support/test_main.h"

using namespace product_ledger;
using namespace stock_test;

namespace {

出納帳選択 単品(const QString& ID, const QString& 品名 = QStringLiteral("純米酒")) { return {ID, "0001", 品名, 1}; }
// The blank ID selects by class and name, so 純米酒 takes in 100001 and 100002 together, where 単品
// keeps to one product.
出納帳選択 同名(const QString& 品名 = QStringLiteral("純米酒")) { return {"  ", "0001", 品名, 1}; }

// One document of a recording: its texts in order.
QList<QStringList> 文書別(const printing::記録出力先& r) {
  QList<QStringList> docs;
  for (const printing::記録& k : r.一覧) {
    // A document start opens a new list, and a text that comes before the first start is dropped.
    // A page break starts a document too, so docs[1] is page 2.
    if (k.種類 == printing::記録::文書開始) docs.append(QStringList());
    if (k.種類 == printing::記録::文字 && !docs.isEmpty()) docs.back() << k.文字列;
  }
  return docs;
}

// n movements of one unit into stock on consecutive days of 202604.
void 入庫(const QString& 商品ID, int n, const QString& 相手 = QStringLiteral("200000")) {
  db::Transaction t(共通接続);
  // i % 28 keeps the day between 01 and 28, so the 29th movement goes back to day 01. With one
  // unit per movement the running balance equals the number of movements so far, whatever order
  // equal dates come in.
  for (int i = 0; i < n; ++i)
    記帳({商品ID, "202604", 1, QString("2026/04/%1").arg(1 + i % 28, 2, 10, QChar(u'0')), 相手, "仕入"});
  t.commit();
}

void 基本の帳簿() {
  db::Transaction t(共通接続);
  分類("0001", "酒");
  // The first two products share class and name but not price, which the tests of merged balances,
  // price lists and same-name groups rely on. No movement is posted here, so balances start from
  // 0.
  商品("100001", "0001", "純米酒", 1200);
  商品("100002", "0001", "純米酒", 1500);
  商品("100003", "0001", "焼酎", 800);
  t.commit();
}

}  // namespace

class TestProductLedger : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase() { printing::フォント置換(); }

  void formatText_data() {
    QTest::addColumn<double>("値");
    QTest::addColumn<QString>("ゼロ");
    QTest::addColumn<QString>("文字");
    // The text keeps room for a point and two decimals: 0 is followed by three blanks, 1.5 by one
    // and 0.25 by none. The second argument stands in for a zero, and an empty one leaves four
    // blanks.
    QTest::newRow("0 と 0") << 0.0 << "0" << "0   ";
    QTest::newRow("0 と空") << 0.0 << "" << "    ";
    QTest::newRow("0.5") << 0.5 << "" << "0.5 ";
    QTest::newRow("0.25") << 0.25 << "" << "0.25";
    QTest::newRow("-0.25") << -0.25 << "" << "-0.25";
    QTest::newRow("1.5") << 1.5 << "" << "1.5 ";
    QTest::newRow("-2.5") << -2.5 << "" << "-2.5 ";
    QTest::newRow("2.999") << 2.999 << "" << "3   ";
    QTest::newRow("2.001") << 2.001 << "" << "2   ";
    QTest::newRow("1234") << 1234.0 << "" << "1,234   ";
    QTest::newRow("-1234.05") << -1234.05 << "" << "-1,234.05";
    // 0.125 is exact in binary and so a true tie. It goes to the even digit, 0.12, where rounding
    // half up would give 0.13.
    QTest::newRow("半分は偶数へ") << 0.125 << "" << "0.12";
  }
  void formatText() {
    QFETCH(double, 値);
    QFETCH(QString, ゼロ);
    QFETCH(QString, 文字);
    QCOMPARE(FUN書式文字列(値, ゼロ), 文字);
  }

  void balancesAndLines() {
    testsupport::TempBooks books;
    testsupport::月度設定("202601", "202604");
    基本の帳簿();
    {
      db::Transaction t(共通接続);
      顧客("100123", "");
      記帳({"100001", "202602", 10, "", "200100", "仕入"});
      記帳({"100001", "202603", -3, "", "100000", "店頭"});
      記帳({"100002", "202603", 2, "", "200000", "現金仕入"});
      記帳({"100003", "202603", 5});
      記帳({"100001", "202604", -7.5, "2026/04/03", "100123", "掛売", "", 1, -1, "S7", 9000});
      記帳({"100002", "202604", 1, "2026/04/01", "200000", "現金仕入"});
      t.commit();
    }
    // The month asked for is itself left out: 202602 brings 10, and the -3 of 202603 does not
    // count yet. For the whole name before 202604 the sum is 10 - 3 + 2 = 9. 焼酎 first moves in
    // 202603, so it has 0 before 202601.
    QCOMPARE(FUN前月まで残数算出(単品("100001"), "202603"), 10.0);
    QCOMPARE(FUN前月まで残数算出(同名(), "202604"), 9.0);
    QCOMPARE(FUN前月まで残数算出(同名("焼酎"), "202601"), 0.0);

    画面実行 r{同名(), "202604", "202604"};
    const auto 行 = 画面作成(r, false);
    // Index 0 is no ledger line. After it come the carried-in row, two movements and three closing
    // rows.
    QCOMPARE(int(行.size()), 1 + 1 + 2 + 3);
    QCOMPARE(行[1].欄[1], QString("前月残数"));
    QCOMPARE(行[1].欄[4], QString("9   "));
    QCOMPARE(行[1].網掛, int16_t(-1));
    // The cash supplier and a customer without a name show the summary and "*".
    QCOMPARE(行[2].欄[1], QString("現金仕入*"));
    // Rows follow the date and not the order of posting: the 1 of 04/01 was posted after the -7.5
    // of 04/03 and still comes first. The balance runs 9 + 1 = 10, then 10 - 7.5 = 2.5.
    QCOMPARE(行[2].欄[2], QString("1   "));
    QCOMPARE(行[2].欄[4], QString("10   "));
    QCOMPARE(行[2].網掛, int16_t(0));
    QCOMPARE(行[2].日付区分, int16_t(0));
    QCOMPARE(行[3].欄[1], QString("掛売*"));
    QCOMPARE(行[3].欄[3], QString("7.5 "));
    QCOMPARE(行[3].欄[4], QString("2.5 "));
    QCOMPARE(行[3].欄[7], QString("      9,000"));
    QCOMPARE(行[3].網掛, int16_t(-1));
    QCOMPARE(行[2].欄[7], QString());
    QCOMPARE(行[5].欄[1], QString("残     高"));
    QCOMPARE(行[5].欄[4], QString("2.5 "));
    QCOMPARE(行[6].欄[0], QString(25, u'-'));
    QVERIFY(!r.続きあり);
    QCOMPARE(QString::number(r.残高), QString("2.5"));
  }

  // Another workstation moving a stock movement into the range and back out
  // of it between the reads: the count brought in and the lines come from
  // one state of the book, so the book closes on the goods' count.
  void bookWhileOthersPost_data() {
    QTest::addColumn<bool>("印刷");
    QTest::newRow("screen") << false;
    QTest::newRow("paper") << true;
  }
  void bookWhileOthersPost() {
    QFETCH(bool, 印刷);
    testsupport::TempBooks books;
    testsupport::月度設定("202601", "202604");
    基本の帳簿();
    記帳({"100001", "202602", 10, "", "200100", "仕入"});
    記帳({"100002", "202603", 2, "", "200000", "現金仕入"});
    記帳({"100001", "202604", -3, "2026/04/03", "100000", "店頭"});
    const QString 番号 =
        db::scalar(共通接続, "SELECT 仕訳番号 FROM 商品出納帳 WHERE 商品ID = '100002'").toString();
    // Even calls move the 2 units into 202604, odd calls put them back into 202603. Both states
    // close on 9: 12 carried in less 3, or 10 carried in plus 2 less 3. A count and lines taken
    // from different states would give 11 or 7.
    testsupport::文の間の記帳 他([番号](db::Connection& c, int n) {
      const QString 月 = n % 2 == 0 ? "202604" : "202603";
      const QString 日 = n % 2 == 0 ? "2026/04/02" : "2026/03/02";
      // The month is held in both tables, so both are updated to keep the journal and its goods
      // line in the same month.
      db::exec(c, "UPDATE 主仕訳 SET 処理年月 = ?, 日付 = ? WHERE 仕訳番号 = ?", {月, 日, 番号});
      db::exec(c, "UPDATE 商品出納帳 SET 処理年月 = ? WHERE 仕訳番号 = ?", {月, 番号});
    });
    QString 残;
    if (印刷) {
      auto 先 = std::make_shared<printing::記録出力先>();
      printing::キャンバス c(先);
      出納帳印刷(c, 同名(), "202604", "202604", 最終列::メモ, {});
      他.止める();
      const QStringList t = 文書別(*先).value(0);
      // The count is the text recorded right after the last balance label. value() gives an empty
      // text when nothing was printed, so that case fails in the comparison and not on an index.
      残 = t.value(t.lastIndexOf("残     高") + 1).trimmed();
    } else {
      画面実行 r{同名(), "202604", "202604"};
      画面作成(r, false);
      他.止める();
      残 = QString::number(r.残高);
    }
    // Without a nonzero count here, the right balance alone could pass a run in which the two
    // sides never met.
    QVERIFY(他.待った数() > 0);
    QCOMPARE(残, QString("9"));
  }

  void zeroBalanceShowsBlankOnMovements() {
    testsupport::TempBooks books;
    基本の帳簿();
    {
      db::Transaction t(共通接続);
      記帳({"100003", "202604", 2, "2026/04/01"});
      記帳({"100003", "202604", -2, "2026/04/02"});
      t.commit();
    }
    画面実行 r{単品("100003", "焼酎"), "202604", "202604"};
    const auto 行 = 画面作成(r, false);
    // The carried-in and closing rows write a zero balance as 0, while the movement that brings it
    // to 2 - 2 = 0 leaves the column blank.
    QCOMPARE(行[1].欄[4], QString("0   "));
    QCOMPARE(行[3].欄[4], QString("    "));
    QCOMPARE(行[5].欄[4], QString("0   "));
  }

  void priceList() {
    testsupport::TempBooks books;
    基本の帳簿();
    // The heading line 全単価 comes with several products of one name; a single product gives just
    // its own line. Prices are right-aligned to nine places.
    QCOMPARE(仕入単価一覧("0001", "純米酒", 1),
             (QStringList{"    全単価", "    1,200円   : 100001", "    1,500円   : 100002"}));
    QCOMPARE(仕入単価一覧("0001", "焼酎", 1), QStringList{"      800円   : 100003"});
    double lo = 0, hi = 0;
    最低単価_最高単価_検出("0001", "純米酒", lo, hi, 1);
    QCOMPARE(lo, 1200.0);
    QCOMPARE(hi, 1500.0);
  }

  void longCounterpartAndMemo_data() {
    QTest::addColumn<QString>("名");
    QTest::addColumn<QString>("一行目");
    QTest::addColumn<QString>("二行目");
    QTest::newRow("21バイトは一行") << QString("ABCDEFGHIJKLMNOPQRSTU") << "ABCDEFGHIJKLMNOPQRSTU" << "";
    // A full-width character counts as two bytes: 11 of them make 22, one more than the 21 that
    // fit, and split into 10 and 1. The 25 of the next row are cut to 20 and split into 10 and 10.
    QTest::newRow("22バイトは二行") << QString(11, u'名') << QString(10, u'名') << QString(1, u'名');
    QTest::newRow("40バイト超は20文字に") << QString(25, u'名') << QString(10, u'名') << QString(10, u'名');
  }
  void longCounterpartAndMemo() {
    QFETCH(QString, 名);
    testsupport::TempBooks books;
    基本の帳簿();
    顧客("100123", 名);
    出納帳データ d;
    d.日 = "2026/04/01";
    d.仕訳番号 = "09999999";
    // The data carries just the ID. The name comes from the book, so 顧客 has to run before 記入作成.
    d.仕客ID = "100123";
    // Of these 20 characters two parts of eight are kept and the last four dropped. The memo needs
    // two lines by itself, which is why 二行 holds even where the counterpart fits on one.
    d.商品メモ = QString(20, u'メ');
    const 出納帳記入 e = 記入作成(d, 0, 最終列::メモ);
    QTEST(e.相手1, "一行目");
    QTEST(e.相手2, "二行目");
    QCOMPARE(e.最終1, QString(8, u'メ'));
    QCOMPARE(e.最終2, QString(8, u'メ'));
    QVERIFY(e.二行);
    QCOMPARE(e.番号, QString("9999999"));
  }

  // A screen run stops at 30000 lines and keeps nothing open: another
  // connection commits meanwhile, and the continuation reads on after the
  // last line written, its new line included.
  void continuationWhileAnotherConnectionCommits() {
    testsupport::TempBooks books;
    基本の帳簿();
    入庫("100003", 30000);
    // The same r goes into both runs: it holds the balance, the page and whether more follows, and
    // true as second argument goes on from where it stands.
    画面実行 r{単品("100003", "焼酎"), "202604", "202604"};
    const auto 一回目 = 画面作成(r, false);
    QVERIFY(r.続きあり);
    QCOMPARE(int(一回目.size()) - 1, 画面行上限);
    // The carried-in row takes one of the 30000 lines, so 29,999 movements fit and one is left for
    // the next run.
    QCOMPARE(一回目.back().欄[4], QString("29,999   "));
    {
      db::Connection other;
      other.open(books.bookFile(), db::OpenMode::ReadWrite, 0);
      db::Transaction t(other);
      // 2026/04/30 lies past the 28th, the last day 入庫 uses, so this line sorts after those
      // already written.
      db::exec(other, "INSERT INTO 主仕訳 (仕訳番号, 日付, 伝票番号, 処理年月) VALUES ('20000000', '2026/04/30 09:00:00', 'X', '202604')");
      db::exec(other,
               "INSERT INTO 商品出納帳 (仕訳番号, 並順, 商品ID, 数量, 仕客ID, 摘要文, 処理年月) "
               "VALUES ('20000000', 1, '100003', 5, '200000', '追加', '202604')");
      t.commit();
    }
    const auto 二回目 = 画面作成(r, true);
    QVERIFY(!r.続きあり);
    QCOMPARE(二回目[1].欄[1], QString("前ﾍﾟ-ｼﾞ繰越し"));
    QCOMPARE(二回目[1].欄[4], QString("29,999   "));
    QCOMPARE(二回目[3].欄[1], QString("追加*"));
    // Row 2 takes the movement left over, 29,999 + 1 = 30,000, and the new line adds 5.
    QCOMPARE(二回目[3].欄[4], QString("30,005   "));
    QCOMPARE(二回目[5].欄[4], QString("30,005   "));
    QCOMPARE(r.頁, 2);
  }

  void printBreaks_data() {
    QTest::addColumn<int>("件数");
    QTest::addColumn<bool>("最後が二行");
    QTest::addColumn<QString>("一頁目の最後");
    QTest::newRow("69件は一頁") << 69 << false << QString(100, u'-');
    // This row and the next both have 70 lines of movements. Seventy single entries turn the page;
    // 68 single entries and one double entry do not.
    QTest::newRow("70件目で改頁") << 70 << false << "次ﾍﾟｰｼﾞへ 続く";
    QTest::newRow("69行目の二行記入は71行") << 70 << true << QString(100, u'-');
  }
  void printBreaks() {
    QFETCH(int, 件数);
    QFETCH(bool, 最後が二行);
    testsupport::TempBooks books;
    基本の帳簿();
    // With 最後が二行 the 69th entry takes two lines and fills the page to 71.
    入庫("100001", 最後が二行 ? 件数 - 2 : 件数);
    if (最後が二行) {
      // Fifteen full-width characters are 30 bytes, too long for one line, which makes the entry a
      // double one.
      顧客("100123", QString(15, u'長'));
      db::Transaction t(共通接続);
      記帳({"100001", "202604", -1, "2026/04/28", "100123", "掛売"});
      t.commit();
    }
    auto 先 = std::make_shared<printing::記録出力先>();
    printing::キャンバス c(先);
    c.FontSize = 10;
    出納帳印刷(c, 単品("100001"), "202604", "202604", 最終列::伝票番号, {"酒", "管理商品", "202604"});
    const auto docs = 文書別(*先);
    QTEST(docs.first().last(), "一頁目の最後");
    QVERIFY(docs.first().contains("前月残数"));
    if (件数 == 70 && !最後が二行) {
      QCOMPARE(docs.size(), 2);
      QVERIFY(docs[1].contains("前ﾍﾟ-ｼﾞ繰越し"));
      QVERIFY(docs[1].contains("残     高"));
      QVERIFY(docs[1].contains("  P.   2"));
    }
  }

  void printHeading() {
    testsupport::TempBooks books;
    testsupport::月度設定("202601", "202604");
    分類("0001", "酒");
    // The name has 23 characters and the heading keeps the last 20, so the cut falls at the front.
    const QString 名 = "とても長い名前の特別な純米大吟醸原酒限定品です";
    商品("100001", "0001", 名, 1200, 0);
    auto 先 = std::make_shared<printing::記録出力先>();
    printing::キャンバス c(先);
    出納帳印刷(c, {"100001", "0001", 名, 0}, "202603", "202603", 最終列::販売価格,
              {"酒", "管理外の商品", "202604"});
    const QStringList t = 文書別(*先).first();
    QVERIFY(t.contains("長い名前の特別な純米大吟醸原酒限定品です"));
    QVERIFY(t.contains("仕入単価 [      1,200 ～      1,200 ]  [管理外品]"));
    QVERIFY(t.contains("販売価格"));
    QCOMPARE(t.at(t.indexOf("前月残数") + 1), QString("     0   "));
  }

  void groupsOfTheMonth() {
    testsupport::TempBooks books;
    基本の帳簿();
    {
      db::Transaction t(共通接続);
      記帳({"100002", "202604", 1});
      記帳({"100003", "202603", 1});
      t.commit();
    }
    const auto g = 入出庫有り同名群("202604");
    // One movement of 100002 brings in the whole name: the group is shown under 100001 and counts
    // both products. 焼酎 moved in 202603 and stays out.
    QCOMPARE(int(g.size()), 1);
    QCOMPARE(g[0].商品ID, QString("100001"));
    QCOMPARE(g[0].件数, 2);
  }

  void groupsInGojuonOrder() {
    testsupport::TempBooks books;
    五十音順の品揃え();
    QStringList ids;
    for (const auto& g : 入出庫有り同名群("202601")) ids << g.商品ID;
    QCOMPARE(ids, 五十音順の商品ID);
  }
};

TRELMONT_TEST_MAIN(TestProductLedger)
#include "tst_product_ledger.moc"
