/*
 * Checks the stock summary, the slow-moving list and the goods record book as rows of text, along
 * with the months entry, the start dates of a period and a count of products in a class. The lists
 * are built in two steps: a 読込み function reads one month from the book, and a 行作成 function turns
 * the result into headings, item lines and totals. The slow-moving list needs 滞留月算出実行 before both,
 * because that call fills a work table on the connection. Tests address rows by position, and the
 * first line stands at index 1.
 */
#include <QtTest>

#include "common/globals.h"
#include "stock/stock_books.h"
#include "tests/support/stock_rows.h"
#include "tests/support/fixture.h"
#include "tests/support/test_main.h"

using namespace stock_books;
using namespace stock_test;

namespace {

// The item line of the product in the store, or nullptr.
const 帳簿行* 品目行(const 行記憶& 記憶, const QString& 品名) {
  // Kinds 2 and 3 are the two stripes of item lines, so headings and totals are passed over. The
  // match is on the full text, so a name long enough to be split is not found. The pointer leads
  // into 記憶 and is good only while that store lives unchanged.
  for (const 帳簿行& r : 記憶)
    if ((r.種類 == 2 || r.種類 == 3) && r.列[3] == 品名) return &r;
  return nullptr;
}

QStringList 列3一覧(const 行記憶& 記憶) {
  QStringList t;
  // Index 0 is skipped, so entry k of the result is row k + 1 of the store.
  for (size_t i = 1; i < 記憶.size(); ++i) t << 記憶[i].列[3];
  return t;
}

// Classes {ID, name} and products with their moves ("202604:3,202605:-1").
struct 品 {
  QString id, 分類ID, 名;
  double 単価;
  QString 動き;
  int 管理 = 1;
};
void 帳簿(std::initializer_list<std::pair<QString, QString>> 分類々, std::initializer_list<品> 品々) {
  db::Transaction t(共通接続);
  for (const auto& [id, 名] : 分類々) 分類(id, 名);
  // All products are entered before the first move is posted, and the single commit makes the
  // whole book visible at once.
  for (const 品& p : 品々) 商品(p.id, p.分類ID, p.名, p.単価, p.管理);
  for (const 品& p : 品々) 動き一式(p.id, p.動き);
  t.commit();
}

// The price is fixed at 100, so an expected amount is the count times 100.
void 一品の帳簿(int 管理, const QString& 動き) { 帳簿({{"0001", "酒"}}, {{"100001", "0001", "純米酒", 100, 動き, 管理}}); }

}  // namespace

class TestStockLists : public QObject {
  Q_OBJECT
 private slots:
  void stockSummaryRow_data() {
    QTest::addColumn<int>("管理");
    QTest::addColumn<QString>("動き");
    QTest::addColumn<bool>("載る");
    QTest::addColumn<QString>("数量");
    QTest::addColumn<QString>("金額");
    // Seen from 202604, a product is listed while its count is not zero, and also when it sold out
    // in this month or the month before. Sold out in 202602, it is gone. A zero count leaves the
    // amount blank.
    QTest::newRow("在庫あり") << 1 << "202601:10,202603:-4" << true << "6" << "600";
    QTest::newRow("マイナス在庫") << 1 << "202604:-3" << true << "-3" << "-300";
    QTest::newRow("今月売切れ") << 1 << "202603:5,202604:-5" << true << "0" << "";
    QTest::newRow("前月売切れ") << 1 << "202602:5,202603:-5" << true << "0" << "";
    QTest::newRow("二か月前売切れ") << 1 << "202601:5,202602:-5" << false << "" << "";
    // Moves after the month asked for are ignored: the -5 of 202605 does not touch the 5 in stock.
    QTest::newRow("翌月以降は数えない") << 1 << "202603:5,202605:-5" << true << "5" << "500";
    QTest::newRow("翌月だけの動き") << 1 << "202605:5" << false << "" << "";
    // 2.125 is an exact tie and goes to the even digit, 2.12; rounding half up would give 2.13.
    QTest::newRow("端数は二桁に丸める") << 1 << "202604:2.125" << true << "2.12" << "212";
    QTest::newRow("管理0") << 0 << "202604:5" << false << "" << "";
  }
  void stockSummaryRow() {
    QFETCH(int, 管理);
    QFETCH(QString, 動き);
    testsupport::TempBooks books;
    一品の帳簿(管理, 動き);
    const 行記憶 記憶 = 在庫集計表行作成(在庫集計表読込み("202604", 並び::アイウエオ順));
    const 帳簿行* r = 品目行(記憶, "純米酒");
    QFETCH(bool, 載る);
    QCOMPARE(r != nullptr, 載る);
    // Where no row is expected the test ends here, since r is null and the columns below could not
    // be read.
    if (!r) return;
    QCOMPARE(r->列[1], QString("100001"));
    QCOMPARE(r->列[4], QString("100"));
    QFETCH(QString, 数量);
    QCOMPARE(r->列[5], 数量);
    QFETCH(QString, 金額);
    QCOMPARE(r->列[6], 金額);
    QCOMPARE(r->管理, int16_t(1));
  }

  // Two classes: one with negative stock, one whose values cancel out.
  void stockSummaryTotals() {
    testsupport::TempBooks books;
    // 酒 comes to 3 x 100 - 2 x 50 = 200 and 器 to 2 x 10 - 1 x 20 = 0. The zero class gets an empty
    // line where the subtotal would stand.
    帳簿({{"0001", "酒"}, {"0002", "器"}}, {{"100001", "0001", "純米酒", 100, "202604:3"},
                                             {"100002", "0001", "焼酎", 50, "202604:-2"},
                                             {"100003", "0002", "猪口", 10, "202604:2"},
                                             {"100004", "0002", "徳利", 20, "202604:-1"}});
    集計 計;
    const 行記憶 記憶 = 在庫集計表行作成(在庫集計表読込み("202604", 並び::アイウエオ順), &計);
    QCOMPARE(列3一覧(記憶), (QStringList{"", "純米酒", "焼酎", "小　計 (累　計)", "", "", "猪口", "徳利", "",
                                        "ﾏｲﾅｽ在庫 分", "在 庫 合 計"}));
    QCOMPARE(記憶[1].列[0], QString("酒"));
    QCOMPARE(記憶[1].種類, int16_t(1));
    QCOMPARE(記憶[2].種類, int16_t(2));
    QCOMPARE(記憶[3].種類, int16_t(3));
    QCOMPARE(記憶[4].列[6].trimmed(), QString("200"));
    QCOMPARE(記憶[4].列[7], QString("        200"));
    // The last two rows split the total by sign: -100 - 20 = -120 for negative stock and 300 + 20
    // = 320 for the rest. The second is thus not the net value, which is 320 - 120 = 200 in 計.累計.
    QCOMPARE(記憶[10].列[7].trimmed(), QString("-120"));
    QCOMPARE(記憶[11].列[7].trimmed(), QString("320"));
    QCOMPARE(計.累計, 200.0);
    QCOMPARE(計.正 + 計.負, 計.累計);
  }

  void stockSummaryOrderAndLongName() {
    testsupport::TempBooks books;
    const QString 長名 = QString(20, u'長');  // 40 bytes
    // The rows are entered out of price order, 300 first. The two products at 100 come out as
    // 100001 and 100002, then 100003.
    帳簿({{"0001", "酒"}}, {{"100003", "0001", "甲", 300, ""},
                           {"100001", "0001", 長名, 100, "202604:1"},
                           {"100002", "0001", "乙", 100, "202604:1"}});
    動き一式("100003", "202604:1");
    const 行記憶 価格順 = 在庫集計表行作成(在庫集計表読込み("202604", 並び::仕入単価順));
    QCOMPARE(価格順[2].列[1], QString("100001"));
    // The column takes 18 full-width characters, 36 bytes, and the other two go to a line of their
    // own.
    QCOMPARE(価格順[2].列[3], QString(18, u'長'));
    // The continuation keeps its item's stripe and carries no product.
    QCOMPARE(価格順[3].列[3], QString(2, u'長'));
    QCOMPARE(価格順[3].種類, 価格順[2].種類);
    QCOMPARE(価格順[3].列[1], QString());
    QCOMPARE(価格順[4].列[1], QString("100002"));
    // The stripe changes with the item and not with the line, so the product after a two-line item
    // has the other stripe.
    QCOMPARE(価格順[4].種類, int16_t(3));
    QCOMPARE(価格順[5].列[1], QString("100003"));
  }

  void kanaOrderIsGojuon_data() {
    QTest::addColumn<bool>("slow");
    QTest::newRow("stock summary") << false;
    QTest::newRow("slow-moving list") << true;
  }
  void kanaOrderIsGojuon() {
    QFETCH(bool, slow);
    testsupport::TempBooks books;
    五十音順の品揃え();
    // 滞留品読込み depends on the work table, so the calculation for the same month has to come first;
    // the stock summary needs no such step.
    if (slow) 滞留月算出実行("202604");
    QStringList ids;
    for (const 在庫行& r : slow ? 滞留品読込み("202604", 並び::アイウエオ順) : 在庫集計表読込み("202604", 並び::アイウエオ順))
      ids << r.商品ID;
    QCOMPARE(ids, 五十音順の商品ID);
    QStringList 価格順;
    for (const 在庫行& r : 在庫集計表読込み("202604", 並び::仕入単価順)) 価格順 << r.商品ID;
    QCOMPARE(価格順, (QStringList{"300001", "300002", "300003", "300004", "300005", "300006"}));
  }

  void slowMoving_data() {
    QTest::addColumn<int>("管理");
    QTest::addColumn<QString>("動き");
    QTest::addColumn<int>("月数");
    QTest::addColumn<bool>("載る");
    QTest::addColumn<QString>("滞留");
    QTest::addColumn<QString>("数量");
    QTest::addColumn<QString>("金額");
    // Months are counted from the last move, in or out, up to 202604, and a product is listed when
    // they reach the number asked for. A move in the month itself gives 0, shown as blanks, so
    // asking for 1 drops the product.
    QTest::newRow("今月売切れ 0か月") << 1 << "202603:5,202604:-5" << 0 << true << "   " << "0" << "";
    QTest::newRow("今月売切れ 1か月") << 1 << "202603:5,202604:-5" << 1 << false << "" << "" << "";
    // Sold out last month is left out here even with 0 asked for, unlike in the stock summary.
    QTest::newRow("前月売切れ") << 1 << "202602:5,202603:-5" << 0 << false << "" << "" << "";
    // From 202601 to 202604 is 3 months, which meets 3 but not the 4 of the next row.
    QTest::newRow("三か月前の入庫 3") << 1 << "202601:5" << 3 << true << "  3" << "5" << "500";
    QTest::newRow("三か月前の入庫 4") << 1 << "202601:5" << 4 << false << "" << "" << "";
    QTest::newRow("マイナス在庫") << 1 << "202602:-2" << 2 << true << "  2" << "-2" << "-200";
    QTest::newRow("翌月の動きは無視") << 1 << "202601:5,202605:-5" << 3 << true << "  3" << "5" << "500";
    QTest::newRow("管理0") << 0 << "202601:5" << 0 << false << "" << "" << "";
  }
  void slowMoving() {
    QFETCH(int, 管理);
    QFETCH(QString, 動き);
    QFETCH(int, 月数);
    testsupport::TempBooks books;
    一品の帳簿(管理, 動き);
    滞留月算出実行("202604");
    集計 計;
    const 行記憶 記憶 = 滞留品行作成(滞留品読込み("202604", 並び::アイウエオ順), 月数, &計);
    const 帳簿行* r = 品目行(記憶, "純米酒");
    QFETCH(bool, 載る);
    QCOMPARE(r != nullptr, 載る);
    // The count of listed products has to agree with the row found, also when nothing is listed.
    QCOMPARE(計.掲載数, 載る ? 1 : 0);
    if (!r) return;
    QFETCH(QString, 滞留);
    QCOMPARE(r->列[1], 滞留);
    QFETCH(QString, 数量);
    QCOMPARE(r->列[5], 数量);
    QFETCH(QString, 金額);
    QCOMPARE(r->列[6], 金額);
  }

  // A class none of whose products qualifies keeps its heading and an empty
  // line; a class whose listed values cancel out has no subtotal either.
  void slowMovingClasses() {
    testsupport::TempBooks books;
    帳簿({{"0001", "酒"}, {"0002", "器"}}, {{"100001", "0001", "純米酒", 100, "202601:2"},
                                             {"100002", "0001", "焼酎", 100, "202601:-2"},
                                             {"100003", "0002", "猪口", 10, "202604:1"}});
    滞留月算出実行("202604");
    const 行記憶 記憶 = 滞留品行作成(滞留品読込み("202604", 並び::アイウエオ順), 3);
    // The 200 and -200 of 酒 cancel out, so an empty line replaces the subtotal. 猪口 moved in 202604
    // and has 0 months, short of 3, which leaves 器 with its heading and an empty line.
    QCOMPARE(列3一覧(記憶), (QStringList{"", "純米酒", "焼酎", "", "", ""}));
    QCOMPARE(記憶[5].列[0], QString("器"));
  }

  // The work table belongs to the connection: another one on the same
  // file neither sees it nor disturbs it.
  void slowMovingWorkTableIsPerConnection() {
    testsupport::TempBooks books;
    一品の帳簿(1, "202601:5");
    滞留月算出実行("202604");
    {
      db::Connection other;
      other.open(books.bookFile());
      // sqlite_master names the tables of the file and not the temporary ones of a connection, so
      // 0 shows that the work table was not made in the shared file.
      QVERIFY(db::scalar(other, "SELECT COUNT(*) FROM sqlite_master WHERE name = 'TEMP_滞留月数算出表'").toInt() == 0);
      db::exec(other, "CREATE TEMP TABLE TEMP_滞留月数算出表 (商品ID TEXT, 滞留月数 REAL)");
    }
    // The table of the same name on the other connection is empty; the 3 months from 202601 to
    // 202604 still come from this connection's own.
    QCOMPARE(滞留品読込み("202604", 並び::アイウエオ順).at(0).滞留月数, 3.0);
  }

  void monthsEntry_data() {
    QTest::addColumn<QString>("入力");
    QTest::addColumn<QString>("文");
    QTest::addColumn<QString>("後");
    QTest::newRow("空欄は0") << "  " << "" << "0";
    QTest::newRow("3") << "3" << "" << "3";
    QTest::newRow("小数") << "3.5" << "整数で入力して下さい (小数点は無効です)" << "3.5";
    QTest::newRow("負数") << "-1" << "負数は無効です" << "-1";
    QTest::newRow("文字") << "abc" << "数字で入力して下さい" << "abc";
  }
  void monthsEntry() {
    QFETCH(QString, 入力);
    QFETCH(QString, 文);
    // The check may write to its argument: a blank entry becomes 0 and passes with an empty
    // message. A refused entry stays as typed, which the last comparison confirms.
    QCOMPARE(月数点検文(入力), 文);
    QFETCH(QString, 後);
    QCOMPARE(入力, 後);
  }

  void firstDay_data() {
    QTest::addColumn<QString>("決算月日");
    QTest::addColumn<int>("締切法");
    QTest::addColumn<QString>("月");
    QTest::addColumn<QString>("初日");
    QTest::addColumn<QString>("最終");
    // With the 20th as closing day, method 1 starts 202405 on the day after the close in April,
    // method 2 on the day after the close in May, and method 0 on the first of the month. The last
    // date is 31 days after the first, so 04/21 leads to 05/22 because April has 30 days.
    QTest::newRow("20日 法1") << "0320" << 1 << "202405" << "2024/04/21" << "2024/05/22";
    QTest::newRow("20日 法0") << "0320" << 0 << "202405" << "2024/05/01" << "2024/06/01";
    QTest::newRow("20日 法2") << "0320" << 2 << "202405" << "2024/05/21" << "2024/06/21";
    QTest::newRow("月末 法1") << "0331" << 1 << "202403" << "2024/03/01" << "2024/04/01";
    QTest::newRow("月末 法2") << "0331" << 2 << "202403" << "2024/04/01" << "2024/05/02";
    // Under method 1 January starts in December of the year before.
    QTest::newRow("法1の一月") << "0320" << 1 << "202401" << "2023/12/21" << "2024/01/21";
    // February 2024 ends on the 29th and has no day 30 to close on, so the period starts on 03/01.
    QTest::newRow("30日 法1 三月") << "0330" << 1 << "202403" << "2024/03/01" << "2024/04/01";
  }
  void firstDay() {
    QFETCH(QString, 決算月日);
    QFETCH(int, 締切法);
    QFETCH(QString, 月);
    testsupport::TempBooks books;
    testsupport::月度設定("202312", "202406", 決算月日, 締切法);
    QFETCH(QString, 初日);
    QCOMPARE(FUN初日年月日(月), 初日);
    const QStringList 一覧 = 開始日一覧(月);
    // This early date heads the list as the choice without a lower limit; recordBook passes the
    // same text to get the whole month.
    QCOMPARE(一覧.first(), QString("1000/01/01"));
    QCOMPARE(一覧.at(1), 初日);
    QFETCH(QString, 最終);
    QCOMPARE(一覧.last(), 最終);
  }

  void recordBook() {
    testsupport::TempBooks books;
    {
      db::Transaction t(共通接続);
      分類("0001", "酒");
      商品("100001", "0001", "純米酒", 1200);
      商品("100002", "0001", "純米酒", 1500, 0);
      顧客("100123", "山田様");
      記帳({"100001", "202604", 3, "2026/04/02", "200000", "仕入現金", "10000101", 1, 1, "P1"});
      // This line shares journal 10000101 with the one before, as its second line. Its product has
      // 管理 0 and is still expected in the record book, unlike in the stock lists.
      記帳({"100002", "202604", -2, "2026/04/02", "200000", "仕入現金", "10000101", 2, -1, "P1"});
      記帳({"100001", "202604", -1, "2026/04/05", "100000", "店頭客", "10000102", 1, -1, "S9"});
      記帳({"100001", "202604", -1, "2026/04/09", "100123", "", "10000103", 1, -1, "S10"});
      記帳({"100001", "202603", -1, "2026/03/30", "100123", "", "10000099", 1, -1, "S8"});
      t.commit();
    }
    const auto 行 = 入出庫記録帳読込み("202604");
    const 行記憶 全 = 入出庫記録帳行作成(行, "1000/01/01");
    // Four moves of 202604 follow index 0; the one of 202603 is not read.
    QCOMPARE(int(全.size()), 5);
    QCOMPARE(全[1].列[0], QString("04/02"));
    QCOMPARE(全[1].列[3], QString("3"));
    QCOMPARE(全[1].列[5], QString("  *仕入現金"));
    QCOMPARE(全[1].列[6], QString("      1,200"));
    QCOMPARE(全[1].列[7], QString("P1"));
    // The second goods line of a journal shows no day; -1 x -2 shows 2 out.
    QCOMPARE(全[2].列[0], QString());
    QCOMPARE(全[2].列[4], QString("2"));
    QCOMPARE(全[2].管理, int16_t(0));
    QCOMPARE(全[2].種類, int16_t(3));
    // Same name and price would not tell the products apart: the ID rides along.
    QCOMPARE(全[1].商品ID, QString("100001"));
    QCOMPARE(全[2].商品ID, QString("100002"));
    QCOMPARE(全[3].列[5], QString("  *店頭客"));
    // A customer with a name in the book shows that name without the asterisk, while the accounts
    // 200000 and 100000 show the summary text behind one.
    QCOMPARE(全[4].列[5], QString("  山田様"));
    // The start date is applied when rows are built, so one reading serves both calls. From 04/05
    // on, S9 and S10 remain.
    const 行記憶 五日から = 入出庫記録帳行作成(行, "2026/04/05");
    QCOMPARE(int(五日から.size()), 3);
    QCOMPARE(五日から[1].列[7], QString("S9"));
  }

  void recordBookSplitsLongTexts() {
    testsupport::TempBooks books;
    {
      db::Transaction t(共通接続);
      分類("0001", "日本酒の季節限定品");  // 18 bytes
      商品("100001", "0001", QString(12, u'名'), 100);  // 24 bytes
      記帳({"100001", "202604", 1, "", "200000", "現金"});
      t.commit();
    }
    const 行記憶 r = 入出庫記録帳行作成(入出庫記録帳読込み("202604"), "1000/01/01");
    // Class and product name both overflow but share one continuation line. The class splits after
    // 7 characters and the name after 11, behind two blanks.
    QCOMPARE(int(r.size()), 3);
    QCOMPARE(r[1].列[1], QString("日本酒の季節限"));
    QCOMPARE(r[2].列[1], QString("定品"));
    QCOMPARE(r[1].列[2], "  " + QString(11, u'名'));
    QCOMPARE(r[2].列[2], "  " + QString(1, u'名'));
    QCOMPARE(r[2].種類, r[1].種類);
    // The continuation keeps the ID, so either line leads to the product.
    QCOMPARE(r[2].商品ID, QString("100001"));
    QCOMPARE(r[2].列[7], QString());
  }

  void classCount() {
    testsupport::TempBooks books;
    帳簿({{"0001", "酒"}}, {{"100001", "0001", "甲", 1, "202601:1"},
                           {"100002", "0001", "乙", 1, "202605:2", 0},
                           {"100003", "0001", "丙", 1, "202601:1,202602:-1"}});
    // The class holds three products and the expected count is 2, so not every product counts. A
    // class that was never entered gives 0.
    QCOMPARE(fun次の同品種の数("0001"), int16_t(2));
    QCOMPARE(fun次の同品種の数("0002"), int16_t(0));
  }
};

TRELMONT_TEST_GUILESS_MAIN(TestStockLists)
#include "tst_stock_lists.moc"
