/*
 * Checks the sales cross tables from the posted journals through to the finished text cells. A
 * test fills a small book, 商品統計用基本クエリー作成 builds two temp tables from it, one of sales by account,
 * person and department and one of goods, and 集計実行 tabulates from those. The build therefore has
 * to come before each tabulation and be repeated after new postings. Further tests cover the build
 * itself: its grouping, its use inside a transaction, its failures, and a sale posted while it
 * runs. The last ones check the number formatting and parsing helpers on their own.
 */
#include <QtTest>
#include <sqlite3.h>

#include <QDeadlineTimer>
#include <QThread>

#include "reports/cross_tab.h"
#include "reports/tests/cross_tab_books.h"
#include "platform/db.h"
#include "tests/support/posting_between_reads.h"
#include "tests/support/test_main.h"

using namespace cross_tab;

namespace {

// Flattens headings and rows into one string, so a failed comparison shows the whole table. A cell
// without a sale is empty and leaves two bars side by side, which differs from a cell holding 0.
QString 表文字(const 集計結果& r) {
  QStringList l{r.見出し.join(u'|')};
  for (const QStringList& row : r.行) l << row.join(u'|');
  return l.join(u'\n');
}

集計条件 条件(const QString& 量, const QString& 項目, const QString& 軸, bool 縦, const QString& 開始,
              const QString& 終了) {
  集計条件 c;
  c.集計項目 = 量;
  c.項目 = 項目;
  c.時間軸 = 軸;
  c.縦方向 = 縦;
  c.開始 = 開始;
  c.終了 = 終了;
  c.分類見出し = QStringLiteral("分類");
  return c;
}

// Reads the work tables and does not build them; the caller has to have run 商品統計用基本クエリー作成 on the
// current book.
集計結果 集計(const QString& 量, const QString& 項目, const QString& 軸, bool 縦, const QString& 開始,
              const QString& 終了) {
  return 集計実行(条件(量, 項目, 軸, 縦, 開始, 終了));
}

// The small book plus two journals of 200003 whose lines fall together:
// equal sales lines, two unregistered departments, a product twice, and a
// product of a class code that the class master holds twice (the join
// doubles its line, and the grouping adds the two).
void 行の重なる仕訳() {
  using namespace cross_tab_books;
  作成();
  // The two equal rows are intended: the join finds both, so P4's one line of 2 for 800 counts as
  // 4 for 1600.
  実行("INSERT INTO MT_分類1 VALUES ('0003', 'ｼｰ', 'C類'), ('0003', 'ｼｰ', 'C類')");
  実行("INSERT INTO MT_商品 (商品ID, 品名, 仕入単価, 分類1ID, 管理) VALUES ('P4', '商品4', 20, '0003', 1)");
  仕訳("00000010", "2000/03/06 10:00:00", "200003", "4111", -1, 1000, 1, 1, 400);
  仕訳("00000010", "2000/03/06 10:00:00", "200003", "4111", -1, 1000, 1, 1, 400);
  出納("00000010", "200003", "P1", -1, 500);
  出納("00000010", "200003", "P1", -1, 500);
  仕訳("00000011", "2000/03/07 11:00:00", "200003", "4112", -1, 300, 2, 0, 100);
  // Department 0 and department 9999 are both unknown to the master, so this line and the one
  // above have to meet in one group: 300 + 200 = 500.
  仕訳("00000011", "2000/03/07 11:00:00", "200003", "4112", -1, 200, 2, 9999, 100);
  仕訳("00000011", "2000/03/07 11:00:00", "200003", "4111", -1, 700, 2, 2, 50);
  出納("00000011", "200003", "P4", -2, 800);
}

// Reads through 共通接続 because SQLite shows a temp table only to the connection that created it. The
// order of rows is whatever the statement asks for, so statements with several rows need an ORDER
// BY.
QString 行文字(const QString& sql) {
  QStringList l;
  db::Query q(共通接続, sql);
  while (q.next()) {
    QStringList r;
    for (int i = 0; i < q.columnCount(); ++i) r << q.text(i);
    l << r.join(u'|');
  }
  return l.join(u'\n');
}

// Another workstation's sale: a sales line and its goods line of 100.
void 売上一件(db::Connection& c, int n) {
  const QString 番号 = QString::number(20 + n).rightJustified(8, u'0');
  db::exec(c, "INSERT INTO 主仕訳 (仕訳番号, 日付, 摘要文, 伝票番号, 処理年月) "
              "VALUES (?, '2000/03/08 10:00:00', '', '', '200003')",
           {番号});
  // One pass for the sales account and one for its counter account. The three literals fill %1,
  // while the journal number stays a bound parameter.
  for (const char* 行 : {"'4111', '1111', -1", "'1111', '4111', 1"})
    db::exec(c,
             QString("INSERT INTO 仕訳帳 (仕訳番号, 科目ID, 相手科目ID, 貸借区分, 金額, 担当者, 部門1, 原価, 処理年月) "
                     "VALUES (?, %1, 100, 1, 1, 0, '200003')")
                 .arg(QString::fromUtf8(行)),
             {番号});
  db::exec(c, "INSERT INTO 商品出納帳 (仕訳番号, 商品ID, 数量, 販売金額, 貸借区分, 仕客ID, 処理年月) "
              "VALUES (?, 'P1', -1, 100, -1, '100000', '200003')",
           {番号});
}

}  // namespace

// The tests that touch a database each create their own TempBooks, so they can post, drop tables
// or change masters without affecting one another. A slot ending in _data supplies the rows for
// the slot of the same name without the ending.
class CrossTabEngineTest : public QObject {
  Q_OBJECT
 private slots:
  void tabulates_data();
  void tabulates();
  void groupsLinesOfOneJournal_data();
  void groupsLinesOfOneJournal();
  void periodTablesHoldOnlyItsJournals_data();
  void periodTablesHoldOnlyItsJournals();
  void workTablesGroupWithinJournals();
  void goodsDownIsByClass();
  void emptyPeriodGivesNoRows();
  void buildInsideATransactionSeesItsLines();
  void failedReadReachesTheCaller_data();
  void failedReadReachesTheCaller();
  void bothTablesReadOneBook();
  void postingHelperFailsOnABrokenPosting();
  void numberText_data();
  void numberText();
  void totalsRate_data();
  void totalsRate();
  void leadingNumber_data();
  void leadingNumber();
};

// In the expected tables the rate is profit / sales * 100, from the totals of the row: 2200 / 5700
// gives 38.5964912280702. A return has both figures negative, so -200 / -300 still gives a
// positive rate.
void CrossTabEngineTest::tabulates_data() {
  QTest::addColumn<QString>("量");
  QTest::addColumn<QString>("項目");
  QTest::addColumn<QString>("軸");
  QTest::addColumn<bool>("縦");
  QTest::addColumn<QString>("開始");
  QTest::addColumn<QString>("終了");
  QTest::addColumn<QString>("表");

  // The return lowers its form; the 199911 cost of -600 counts as 600.
  QTest::newRow("販売形態 横 月度") << 販売金額 << "販売形態" << "月度" << false << "199911" << "200102"
                                << "ID|科目名|販売額|差益|差益率|H11/11|H12/01|H13/02\n"
                                   "4111|現金売上|5700|2200|38.5964912280702|1000|-300|5000\n"
                                   "4112|掛 売 上|2000|800|40||2000|";
  // Sales of an unknown department are kept under 登録外 with an empty ID, which also sorts them
  // first.
  QTest::newRow("部門 横 年度 登録外が先") << 販売金額 << "部門" << "年度" << false << "1999" << "2001"
                                      << "ID|部門名2|販売額|差益|差益率|H11|H12|H13\n"
                                         "|登録外|2000|800|40||2000|\n"
                                         "1|部門1|6000|2400|40|1000||5000\n"
                                         "2|部門2|-300|-200|66.6666666666667||-300|";
  // With periods going down, the items become columns, and just those with sales in the period
  // appear: 部門1 has none in 2000. The totals run across the row, 2000 - 300 = 1700.
  QTest::newRow("部門 縦 年度") << 販売金額 << "部門" << "年度" << true << "2000" << "2000"
                             << "年度|販売額|差益|差益率|登録外|部門2\n"
                                "2000|1700|600|35.2941176470588|2000|-300";
  QTest::newRow("担当者 縦 曜日 日曜から") << 販売金額 << "担当者" << "曜日" << true << "199911" << "200102"
                                      << "曜日|販売額|差益|差益率|担当者1|佐藤\n"
                                         "日|2000|800|40||2000\n"
                                         "月|-300|-200|66.6666666666667|-300|\n"
                                         "水|1000|400|40|1000|\n"
                                         "土|5000|2000|40||5000";
  // Weekdays across give all seven columns even when empty, whereas weekdays down, in the row
  // above, list only the days that have sales.
  QTest::newRow("担当者 横 曜日 七列") << 販売金額 << "担当者" << "曜日" << false << "200001" << "200001"
                                    << "ID|担当者名|販売額|差益|差益率|日|月|火|水|木|金|土\n"
                                       "1|担当者1|-300|-200|66.6666666666667||-300|||||\n"
                                       "2|佐藤|2000|800|40|2000||||||";
  // Groups by day of the month, not by date: the 10th of November (1000) and the 10th of January
  // (-300) fall together as 700, with a profit of 400 - 200 = 200.
  QTest::newRow("販売形態 縦 日間 日の順") << 販売金額 << "販売形態" << "日間" << true << "1999/11/01"
                                      << "2000/01/31"
                                      << "日|販売額|差益|差益率|現金売上|掛 売 上\n"
                                         "09|2000|800|40||2000\n"
                                         "10|700|200|28.5714285714286|700|";
  QTest::newRow("全品種 横 月度 数量は端数のまま") << 数量 << "全品種" << "月度" << false << "199911" << "200102"
                                          << "分類|販売額|差益|差益率|数量|H11/11|H12/01|H13/02\n"
                                             "A類|6200|5085|82.0161290322581|12.5|2|0.5|10\n"
                                             "B類|1500|1350|90|3||3|";
  // The January quantity of class A is 0.5, a return of 1 against a sale of 1.5, and it is cut to
  // 0 here. That 0 still tells it from an empty cell, where nothing was sold.
  QTest::newRow("全品種 縦 月度 数量は切捨て") << 数量 << "全品種" << "月度" << true << "199911" << "200102"
                                        << "年／月度|販売額|差益|差益率|A類|B類\n"
                                           "1999/11|1000|800|80|2|\n"
                                           "2000/01|1700|1635|96.1764705882353|0|3\n"
                                           "2001/02|5000|4000|80|10|";
  QTest::newRow("全商品 横 年度") << 販売金額 << "全商品" << "年度" << false << "1999" << "2001"
                               << "分類|品名|販売額|差益|差益率|数量|H11|H12|H13\n"
                                  "A類|商品1|5700|4600|80.7017543859649|11|1000|-300|5000\n"
                                  "A類|商品3|500|485|97|1.5||500|\n"
                                  "B類|商品2|1500|1350|90|3||1500|";
  // The end date counts to its last moment; 09:30 of the next day is out.
  QTest::newRow("主力品種 横 時間") << 販売金額 << "主力品種" << "時間" << false << "2000/01/09" << "2000/01/09"
                                << "分類|販売額|差益|差益率|数量|14時\n"
                                   "B類|1500|1350|90|3|1500";
  // Going down, even the product item tabulates by class, so the column is B類 and not a product
  // name.
  QTest::newRow("主力商品 縦 日間") << 販売金額 << "主力商品" << "日間" << true << "1999/11/01" << "2001/12/31"
                                << "日|販売額|差益|差益率|B類\n"
                                   "09|1500|1350|90|1500";
}

void CrossTabEngineTest::tabulates() {
  QFETCH(QString, 量);
  QFETCH(QString, 項目);
  QFETCH(QString, 軸);
  QFETCH(bool, 縦);
  QFETCH(QString, 開始);
  QFETCH(QString, 終了);
  QFETCH(QString, 表);
  testsupport::TempBooks books;
  cross_tab_books::作成();
  // The 主力 rows are limited to the classes in this list, here 0002 alone; the other rows ignore
  // it.
  cross_tab_books::実行("INSERT INTO 販売主力商品リスト (分類1ID) VALUES ('0002')");
  // Without a condition the build takes the whole book, and the period is applied by the
  // tabulation alone.
  商品統計用基本クエリー作成();
  QCOMPARE(表文字(集計(量, 項目, 軸, 縦, 開始, 終了)), 表);
  // Built from the period's journals only, the tables tabulate alike.
  const 集計条件 c = 条件(量, 項目, 軸, 縦, 開始, 終了);
  // Replaces the tables with ones cut to the period. The same text must come out, which fails if
  // the cut loses a journal at either end of the period.
  商品統計用基本クエリー作成(c);
  QCOMPARE(表文字(集計実行(c)), 表);
}

void CrossTabEngineTest::groupsLinesOfOneJournal_data() {
  QTest::addColumn<QString>("項目");
  QTest::addColumn<QString>("表");
  // Two equal sales lines form one row that counts its cost once; two
  // unregistered departments fall into one row of 登録外.
  QTest::newRow("販売形態") << "販売形態"
                        << "ID|科目名|販売額|差益|差益率|H12/03\n"
                           "4111|現金売上|2700|2250|83.3333333333333|2700\n"
                           "4112|掛 売 上|500|400|80|500";
  QTest::newRow("部門") << "部門"
                      << "ID|部門名2|販売額|差益|差益率|H12/03\n"
                         "|登録外|500|400|80|500\n"
                         "1|部門1|2000|1600|80|2000\n"
                         "2|部門2|700|650|92.8571428571429|700";
  // Goods lines are added in full, unlike the cost of sales lines: two equal lines of 500 give
  // 1000 and a quantity of 2. P4 shows its doubled line, 1600 less 4 * 20 = 1520.
  QTest::newRow("全商品") << "全商品"
                        << "分類|品名|販売額|差益|差益率|数量|H12/03\n"
                           "A類|商品1|1000|800|80|2|1000\n"
                           "C類|商品4|1600|1520|95|4|1600";
}

void CrossTabEngineTest::groupsLinesOfOneJournal() {
  QFETCH(QString, 項目);
  QFETCH(QString, 表);
  testsupport::TempBooks books;
  行の重なる仕訳();
  商品統計用基本クエリー作成();
  QCOMPARE(表文字(集計(販売金額, 項目, "月度", false, "200003", "200003")), 表);
  const 集計条件 c = 条件(販売金額, 項目, "月度", false, "200003", "200003");
  商品統計用基本クエリー作成(c);
  QCOMPARE(表文字(集計実行(c)), 表);
}

// A period's tables hold the journals it reaches and no other, by month,
// by fiscal year (its month areas) and by date.
void CrossTabEngineTest::periodTablesHoldOnlyItsJournals_data() {
  // 月 is the lowest and the highest month left in the table. Both being the same proves that just
  // one month remains, where the whole book runs from 199911 to 200102.
  QTest::addColumn<QString>("軸");
  QTest::addColumn<QString>("開始");
  QTest::addColumn<QString>("終了");
  QTest::addColumn<QString>("月");
  QTest::newRow("月度") << "月度" << "200001" << "200001" << "200001|200001";
  QTest::newRow("年度") << "年度" << "2000" << "2000" << "200001|200001";
  QTest::newRow("日間") << "日間" << "2001/02/01" << "2001/02/28" << "200102|200102";
}

void CrossTabEngineTest::periodTablesHoldOnlyItsJournals() {
  QFETCH(QString, 軸);
  QFETCH(QString, 開始);
  QFETCH(QString, 終了);
  QFETCH(QString, 月);
  testsupport::TempBooks books;
  cross_tab_books::作成();
  // The item is 担当者, which needs the sales table, yet the goods table has to be cut to the period
  // as well; both are checked.
  商品統計用基本クエリー作成(条件(販売金額, "担当者", 軸, false, 開始, 終了));
  QCOMPARE(行文字("SELECT min(処理年月) || '|' || max(処理年月) FROM temp.TEMP_商品統計用"), 月);
  QCOMPARE(行文字("SELECT min(処理年月) || '|' || max(処理年月) FROM temp.TEMP_販売額統計用"), 月);
}

// Looks at the work tables themselves, before any tabulation adds rows up. Grouping stops at the
// journal: 4111 keeps 2000 in journal 10 and 700 in journal 11, and the two unknown departments
// are already one row with an empty ID.
void CrossTabEngineTest::workTablesGroupWithinJournals() {
  testsupport::TempBooks books;
  行の重なる仕訳();
  商品統計用基本クエリー作成();
  QCOMPARE(行文字("SELECT 仕訳番号, 商品ID, 販売金額, 数, 原価額, 分類1名 FROM temp.TEMP_商品統計用 "
                  "WHERE 処理年月 = '200003' ORDER BY 仕訳番号, 商品ID, 分類1名"),
           QStringLiteral("00000010|P1|1000|2|200|A類\n"
                          "00000011|P4|1600|4|80|C類"));
  QCOMPARE(行文字("SELECT 仕訳番号, 科目ID, 担当ID, 部門ID, 部門名2, 販売金額, 原価額 FROM temp.TEMP_販売額統計用 "
                  "WHERE 処理年月 = '200003' ORDER BY 仕訳番号, 科目ID"),
           QStringLiteral("00000010|4111|1|1|部門1|2000|400\n"
                          "00000011|4111|2|2|部門2|700|50\n"
                          "00000011|4112|2||登録外|500|100"));
}

void CrossTabEngineTest::goodsDownIsByClass() {
  testsupport::TempBooks books;
  cross_tab_books::作成();
  商品統計用基本クエリー作成();
  // Going down there is one column per item, and for products these are the classes. Both items
  // therefore give the same table, which is then checked against fixed text so that two equal but
  // wrong results would not pass.
  QCOMPARE(表文字(集計(販売金額, "全商品", "年度", true, "1999", "2001")),
           表文字(集計(販売金額, "全品種", "年度", true, "1999", "2001")));
  QCOMPARE(表文字(集計(販売金額, "全品種", "年度", true, "1999", "2001")),
           QStringLiteral("年度|販売額|差益|差益率|A類|B類\n"
                          "1999|1000|800|80|1000|\n"
                          "2000|1700|1635|96.1764705882353|200|1500\n"
                          "2001|5000|4000|80|5000|"));
}

void CrossTabEngineTest::emptyPeriodGivesNoRows() {
  testsupport::TempBooks books;
  cross_tab_books::作成();
  商品統計用基本クエリー作成();
  // February to December 2000 lies between the book's sales of January 2000 and February 2001, so
  // the period is valid but reaches no journal.
  QVERIFY(集計(販売金額, "担当者", "月度", false, "200002", "200012").行.isEmpty());
  // Sales posted after the build reach no tabulation until the next one.
  cross_tab_books::仕訳("00000009", "2000/06/01 10:00:00", "200006", "4111", -1, 10, 1, 1, 0);
  QVERIFY(集計(販売金額, "担当者", "月度", false, "200002", "200012").行.isEmpty());
  商品統計用基本クエリー作成();
  QCOMPARE(集計(販売金額, "担当者", "月度", false, "200002", "200012").行.size(), 1);
}

// Every column of both work tables with its stored type, rows in order.
QString 作業表の全行() {
  // The typeof columns are there because the text of a cell hides its type: the integer 2 and the
  // text '2' would compare as equal. The sort makes two builds comparable, as SQLite promises no
  // order without it.
  return 行文字("SELECT *, typeof(販売金額), typeof(数), typeof(曜数), typeof(日) FROM temp.TEMP_商品統計用 "
                "ORDER BY 仕訳番号, 商品ID, 販売金額") +
         u'\n' +
         行文字("SELECT *, typeof(担当ID), typeof(部門ID), typeof(原価額), typeof(曜数) FROM temp.TEMP_販売額統計用 "
                "ORDER BY 仕訳番号, 科目ID, 販売金額, 部門ID");
}

void CrossTabEngineTest::buildInsideATransactionSeesItsLines() {
  // Inside a transaction the sales table is read on this connection, which
  // alone sees the lines not yet committed; it holds what the other way does.
  testsupport::TempBooks books;
  行の重なる仕訳();
  商品統計用基本クエリー作成();
  // Built outside a transaction, as the reference for the build inside one on the same lines.
  const QString 既定 = 作業表の全行();
  db::Transaction t(共通接続);
  商品統計用基本クエリー作成();
  QCOMPARE(作業表の全行(), 既定);
  cross_tab_books::仕訳("00000012", "2000/03/08 10:00:00", "200003", "4111", -1, 900, 1, 1, 300);
  cross_tab_books::出納("00000012", "200003", "P1", -1, 900);
  // The lines just posted are not committed, so a build that read either table through another
  // connection would miss them.
  商品統計用基本クエリー作成();
  // UNION ALL matters here: a plain UNION would merge the two equal counts into a single row.
  QCOMPARE(行文字("SELECT count(*) FROM temp.TEMP_販売額統計用 WHERE 仕訳番号 = '00000012' UNION ALL "
                  "SELECT count(*) FROM temp.TEMP_商品統計用 WHERE 仕訳番号 = '00000012'"),
           QStringLiteral("1\n1"));
}

void CrossTabEngineTest::failedReadReachesTheCaller_data() {
  QTest::addColumn<QString>("表");
  // The sales table fills on this connection, the goods one on a thread.
  QTest::newRow("販売額") << "担当者";
  QTest::newRow("商品") << "MT_分類1";
}

void CrossTabEngineTest::failedReadReachesTheCaller() {
  QFETCH(QString, 表);
  testsupport::TempBooks books;
  cross_tab_books::作成();
  // Dropped after the book is filled, so posting succeeds and the build is the first to miss the
  // table.
  db::exec(共通接続, "DROP TABLE " + 表);
  // The exception has to arrive on the calling thread in both rows, including the one where the
  // failing read runs on the other thread.
  QVERIFY_THROWS_EXCEPTION(db::DbError, 商品統計用基本クエリー作成());
  // Nothing of the failed build stays attached.
  QCOMPARE(行文字("SELECT name FROM pragma_database_list ORDER BY seq"), QStringLiteral("main\ntemp"));
}

// A sale posted while the tables are built is in both or in neither: the
// sales and the goods of every journal agree.
void CrossTabEngineTest::bothTablesReadOneBook() {
  testsupport::TempBooks books;
  cross_tab_books::作成();
  {
    // The sale goes in once this connection has filled the sales table,
    // while the goods table's thread is held before its statements.
    testsupport::文の間の記帳 他(売上一件);
    他.契機("INSERT INTO temp.TEMP_販売額統計用 (");
    // Holds the goods thread until the sale has either gone in or been refused as busy, so the
    // overlap does not depend on timing. After 60 seconds it lets go, so a sale that never comes
    // cannot hang the run.
    db::並行読出し::糸の初め = [&他] {
      for (QDeadlineTimer t(60000); 他.記帳数() + 他.待った数() == 0 && !t.hasExpired();)
        QThread::msleep(1);
    };
    // The hook is global and refers to 他. It is cleared before 他 goes out of scope, even if the
    // build throws, since a later build would otherwise call into a dead object.
    const auto 戻す = qScopeGuard([] { db::並行読出し::糸の初め = nullptr; });
    商品統計用基本クエリー作成();
    他.止める();
    // Shows that the sale really ran into the read. Without this check the comparison below would
    // also pass if no sale had been tried at all.
    QVERIFY(他.待った数() > 0);
  }
  // Makes one string such as "00000020:100" per journal from each table. A sale seen by one table
  // and not the other would leave a journal out of one string, and a half-read one would change
  // its sum.
  QCOMPARE(行文字("SELECT group_concat(仕訳番号 || ':' || 額, ' ') FROM (SELECT 仕訳番号, sum(販売金額) AS 額 FROM "
                  "temp.TEMP_販売額統計用 GROUP BY 仕訳番号 ORDER BY 仕訳番号)"),
           行文字("SELECT group_concat(仕訳番号 || ':' || 額, ' ') FROM (SELECT 仕訳番号, sum(販売金額) AS 額 FROM "
                  "temp.TEMP_商品統計用 GROUP BY 仕訳番号 ORDER BY 仕訳番号)"));
}

// The helper counts only a posting refused busy as waited for the read; a
// posting that cannot go in fails the test with its text.
void CrossTabEngineTest::postingHelperFailsOnABrokenPosting() {
  testsupport::TempBooks books;
  cross_tab_books::作成();
  testsupport::文の間の記帳 他([](db::Connection& c, int) { db::exec(c, "INSERT INTO 無い表 VALUES (1)"); });
  // Applies to the next check that runs, which has to be the helper's own failure. A check placed
  // between this line and 止める() would use it up and the broken posting would then fail the test
  // for real.
  QEXPECT_FAIL("", "a broken posting fails the test", Continue);
  {
    // Two reads inside one scope give the helper a gap between statements in which to try its
    // posting. The scope ends before the helper is stopped.
    db::ReadScope 読む(共通接続);
    db::scalar(共通接続, "SELECT count(*) FROM 主仕訳");
    db::scalar(共通接続, "SELECT count(*) FROM 仕訳帳");
  }
  他.止める();
  QVERIFY2(他.失敗().contains("no such table: 無い表"), qPrintable(他.失敗()));
  // A posting that fails for good must not be counted as one that waited; otherwise the check for
  // waiting in the test above could be met by a broken statement.
  QCOMPARE(他.待った数(), 0);
  QCOMPARE(他.記帳数(), 0);
}

// At most three decimals, with trailing zeros dropped: 2.9996 becomes "3". A tie goes to the even
// digit, 0.0125 to "0.012". An exact zero gives empty text, but a value that merely rounds to zero
// gives "0".
void CrossTabEngineTest::numberText_data() {
  QTest::addColumn<double>("値");
  QTest::addColumn<QString>("文字");
  QTest::newRow("千") << 1234.0 << "1,234";
  QTest::newRow("小数") << 1234.5 << "1,234.5";
  QTest::newRow("三桁") << 0.125 << "0.125";
  QTest::newRow("負") << -2.5 << "-2.5";
  QTest::newRow("繰上げ") << 2.9996 << "3";
  QTest::newRow("負一") << -1.0 << "-1";
  QTest::newRow("零") << 0.0 << "";
  QTest::newRow("零に丸まる") << 0.0004 << "0";
  QTest::newRow("負の一未満") << -0.25 << "-0.25";
  QTest::newRow("偶数へ") << 0.0125 << "0.012";
  // Above 2,147,483,647, so a detour through a 32-bit integer would show up here.
  QTest::newRow("三十億") << 3000000000.0 << "3,000,000,000";
}

void CrossTabEngineTest::numberText() {
  QFETCH(double, 値);
  QFETCH(QString, 文字);
  QCOMPARE(FUN書式文字(値), 文字);
}

// The rate of a totals line, in percent: 234 / 1000 gives "23.4". Sales of zero give empty text
// instead of a division by zero, while a profit of zero is a real rate of "0". The last row's
// 0.025 percent is rounded away to "0".
void CrossTabEngineTest::totalsRate_data() {
  QTest::addColumn<double>("販売額");
  QTest::addColumn<double>("差益");
  QTest::addColumn<QString>("率");
  QTest::newRow("25") << 1000.0 << 250.0 << "25";
  QTest::newRow("23.4") << 1000.0 << 234.0 << "23.4";
  QTest::newRow("負") << 1000.0 << -35.0 << "-3.5";
  QTest::newRow("販売額零") << 0.0 << 100.0 << "";
  QTest::newRow("差益零") << 500.0 << 0.0 << "0";
  QTest::newRow("偶数へ") << 1000.0 << 0.25 << "0";
}

void CrossTabEngineTest::totalsRate() {
  QFETCH(double, 販売額);
  QFETCH(double, 差益);
  QFETCH(QString, 率);
  QCOMPARE(合計差益率(販売額, 差益), 率);
}

// Reads as far as the text is a number and gives 0 if it does not start with one. A thousands
// separator ends the number, so "1,234" yields 1: text from FUN書式文字 cannot be read back this way
// once it reaches a thousand.
void CrossTabEngineTest::leadingNumber_data() {
  QTest::addColumn<QString>("文字");
  QTest::addColumn<double>("値");
  QTest::newRow("区切りで止まる") << "1,234" << 1.0;
  QTest::newRow("空") << "" << 0.0;
  QTest::newRow("負の小数") << "-12.5" << -12.5;
  QTest::newRow("文字") << "登録外" << 0.0;
  QTest::newRow("指数") << "1e-05" << 1e-05;
}

void CrossTabEngineTest::leadingNumber() {
  QFETCH(QString, 文字);
  QFETCH(double, 値);
  QCOMPARE(先頭数値(文字), 値);
}

TRELMONT_TEST_GUILESS_MAIN(CrossTabEngineTest)
#include "tst_cross_tab.moc"
