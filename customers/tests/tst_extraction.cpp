/*
 * Runs customer-list extraction against new temporary books for each test row and reads the
 * resulting tables and catalogue entries back with SQL. Most tests build a condition with 条件, pass
 * it to 抽出実行 and compare the table 結果 through 顧客, 列名 or 全行. 素の文と比べる adds a second opinion by
 * letting SQLite number the same rows itself. Later tests cover saving under a name, the work
 * table, the 全顧客 list, name checks and the deletion of a mail layout. They share the global
 * connection 共通接続 and the two caption globals, which init sets up again before each row.
 */
#include <QtTest>
#include <optional>
#include <memory>

#include "common/globals.h"
#include "common/settings.h"
#include "customers/extraction.h"
#include "customers/saved_lists.h"
#include "customers/tests/extraction_fixture.h"
#include "tests/support/engine_steps.h"
#include "tests/support/fixture.h"
#include "tests/support/responder.h"
#include "tests/support/test_main.h"

using namespace 抽出試験;

namespace {

// Builds a complete condition from the few parts a test cares about. The values are filled up with
// empty strings to three, so {"2", "5"} becomes {"2", "5", ""}, and the target list is 結果 unless a
// test names another.
抽出::条件 条件(const QString& 元, const QString& 項目, const QString& 条件名, const QStringList& 値,
             const QString& 保存先 = QStringLiteral("結果"), const QString& 重ね元 = {}) {
  抽出::条件 c;
  c.抽出元 = 元;
  c.項目 = 項目;
  c.条件名 = 条件名;
  // 文数 comes from the source's own item list. An item that is not in that list leaves it unset,
  // which extractsByEachSourceAndOperator checks for before it runs anything.
  for (const 抽出::項目定義& d : 抽出::項目一覧(元))
    if (d.見出し == 項目) c.文数 = d.文数;
  c.値 = 値;
  while (c.値.size() < 3) c.値 << QString();
  // Year and month as six digits, both ends included. The purchase totals are summed over this
  // span, and purchaseTotals replaces it with its own.
  c.開始年月 = "202601";
  c.終了年月 = "202603";
  c.保存先 = 保存先;
  c.重ね元 = 重ね元;
  return c;
}

// The list's customers in ID2 order, and whether ID2 runs 1 … n.
QString 顧客(const QString& 表) {
  QStringList ids;
  int n = 0;
  db::Query q(共通接続, "SELECT 顧客ID, ID2 FROM " + db::識別子(表) + " ORDER BY ID2");
  while (q.next()) {
    ids << q.text(0);
    // A gap or a repeat in ID2 returns this sentence in place of the IDs, so the caller's
    // comparison fails and shows why. With ID2 1, 2, 4 the third row stops here, as n is 3. An
    // empty table gives an empty string.
    if (q.value(1).toInt() != ++n) return "ID2 out of order";
  }
  return ids.join(',');
}

// Column names in the order of the table. The table name is bound as a value here, so it needs no
// quoting as an identifier.
QStringList 列名(const QString& 表) { return testsupport::行一覧("SELECT name FROM pragma_table_info(?)", {表}); }

// Every row of a table in rowid order, each value with its type, and the
// table's definition.
QStringList 全行(const QString& 表) {
  QStringList 値;
  // The type is written beside the value so that the integer 1 (integer:1) and the text '1'
  // (text:'1') differ. quote() also turns NULL into the word NULL; a bare NULL would make the
  // whole joined row NULL.
  for (const QString& n : 列名(表)) 値 << "typeof(" + db::識別子(n) + ") || ':' || quote(" + db::識別子(n) + ")";
  // The definition goes in first, so element 0 is the CREATE statement, which callers rely on when
  // they swap the table name in it.
  QStringList r = testsupport::行一覧("SELECT sql FROM sqlite_master WHERE name = ?", {表});
  r += testsupport::行一覧("SELECT " + 値.join(" || '|' || ") + " FROM " + db::識別子(表) + " ORDER BY rowid");
  return r;
}

// A list made by a run against its statement without numbers, numbered
// afterwards by SQLite's own sort of 訪問順, ties in rowid order.
void 素の文と比べる(const 抽出::条件& c) {
  抽出::条件 参 = c;
  // The same condition under another target name, so the list made by the run stays in place to be
  // compared.
  参.保存先 = QStringLiteral("参照");
  const 抽出::文 s = 抽出::抽出文作成(参);
  // Only the totals item needs this object, hence the optional. It has to be built before the
  // statement is executed and lasts until the function returns.
  std::optional<抽出::買上累計表> 累計;
  if (c.項目 == 抽出::買上累計項目) 累計.emplace(c.開始年月, c.終了年月);
  db::exec(共通接続, s.sql, s.値);
  // Numbers the finished rows from 1. Two rows of visit order 2 at rowids 3 and 5 are numbered in
  // that order, because rowid breaks the tie.
  db::exec(共通接続,
           "UPDATE 参照 SET ID2 = (SELECT n FROM (SELECT rowid AS k, row_number() OVER (ORDER BY 訪問順, rowid) AS n "
           "FROM 参照) WHERE k = 参照.rowid)");
  QStringList 期待 = 全行("参照");
  // The two definitions differ in the name of their table, so the reference name is replaced
  // before the rows and definitions are compared as one list.
  if (!期待.isEmpty()) 期待[0].replace("参照", c.保存先);
  QCOMPARE(全行(c.保存先), 期待);
  // Frees the name 参照 for another comparison in the same books. A failed QCOMPARE returns before
  // this line, and init then starts the next row with new books.
  db::exec(共通接続, "DROP TABLE 参照");
}

// A table of runs: the source, item, operator and values asked, and the
// customers listed in ID2 order.
void 運転の列() {
  QTest::addColumn<QString>("source");
  QTest::addColumn<QString>("item");
  QTest::addColumn<QString>("op");
  QTest::addColumn<QStringList>("values");
  QTest::addColumn<QString>("customers");
}
// Works only in a test whose data function called 運転の列, since QFETCH looks the columns up by these
// names.
抽出::条件 表の条件() {
  QFETCH(QString, source);
  QFETCH(QString, item);
  QFETCH(QString, op);
  QFETCH(QStringList, values);
  return 条件(source, item, op, values);
}

// The catalogue entry of one list as a single text. Should a name be catalogued twice, both
// entries appear with a semicolon between them and the comparison fails. A list that was not
// narrowed from another shows one blank in the third place.
QString 題名行(const QString& 名) {
  const QStringList r = testsupport::行一覧(
      "SELECT フアイル名, 抽出元テーブル, 重ね元ファイル, 項目 FROM 抽出済み題名 WHERE フアイル名 = ?", {名});
  return r.join(';');
}

}  // namespace

// Holds the temporary books of the current row. Tests may change the register, the journal or the
// captions freely, because nothing carries over to the next row.
class TestExtraction : public QObject {
  Q_OBJECT

  std::unique_ptr<testsupport::TempBooks> books_;

 private slots:
  // Qt calls this before each data row. The books come first, because the shop's rows are written
  // into them. The captions are set here too, since columnsPerKind changes one of them.
  void init() {
    books_ = std::make_unique<testsupport::TempBooks>();
    分類1見出し = "品種";
    分類2見出し = "メーカー";
    店を作る();
  }
  void cleanup() { books_.reset(); }

  void extractsByEachSourceAndOperator_data() {
    運転の列();
    const QString 台 = "MT_顧客台帳";
    QTest::newRow("氏名 contains") << 台 << "氏名" << "が　含まれる" << QStringList{"山"} << "100001,100003";
    // The underscore matches any one character in a LIKE pattern, so 山_太 finds a name with one
    // character between 山 and 太. Escaping what the user types would empty this row.
    QTest::newRow("typed wildcard kept") << 台 << "氏名" << "が　含まれる" << QStringList{"山_太"} << "100001";
    QTest::newRow("かな名 begins") << 台 << "かな名" << "で　始まる" << QStringList{"ｽ"} << "100002";
    // Kana are compared regardless of script and width: すず here and the half-width ｽ in the row
    // before it find the same customer.
    QTest::newRow("かな名 begins, hiragana") << 台 << "かな名" << "で　始まる" << QStringList{"すず"} << "100002";
    QTest::newRow("かな名 contains, katakana") << 台 << "かな名" << "が　含まれる" << QStringList{"マダ"} << "100001";
    QTest::newRow("かな名 equal, voiced hiragana") << 台 << "かな名" << "と 一致する" << QStringList{"やまだ", "たなか"}
                                                  << "100001,100003";
    QTest::newRow("客層 equal") << 台 << "客層" << "と 一致する" << QStringList{"A"} << "100001,100003";
    // Together with the row before it this splits the four customers of the shop in two, so nobody
    // is lost between "equal" and "other than".
    QTest::newRow("客層 other than") << 台 << "客層" << "以外の" << QStringList{"A"} << "100000,100002";
    QTest::newRow("equal, two alternatives") << 台 << "氏名" << "と 一致する" << QStringList{"鈴木花子", "田中山男"}
                                             << "100002,100003";
    QTest::newRow("家族数 range") << 台 << "家族数" << "範囲内の" << QStringList{"2", "5"} << "100001,100003";
    // An empty bound sets no limit on its side. With only the upper bound 1 the customers found
    // are the same two as those outside 2 to 5.
    QTest::newRow("家族数 range, upper only") << 台 << "家族数" << "範囲内の" << QStringList{"", "1"} << "100000,100002";
    QTest::newRow("家族数 outside") << 台 << "家族数" << "範囲外の" << QStringList{"2", "5"} << "100000,100002";
    // Customer 100001 has a family of 3 (listValues reads it), so being listed for 3 shows that
    // the bound itself counts.
    QTest::newRow("家族数 greater includes") << 台 << "家族数" << "より大きい" << QStringList{"3"} << "100001,100003";
    // The code 123-4567 of customer 100001 counts as the number 123, and the bound is included
    // here as well. Compared as text, 123-4567 would come after 123 and drop out.
    QTest::newRow("郵便番号 by its leading number") << 台 << "郵便番号" << "より小さい" << QStringList{"123"}
                                                   << "100000,100001";
    // A number that starts with 03- sorts between the texts 03 and 04.
    QTest::newRow("電話番号 compares as text") << 台 << "電話番号" << "範囲内の" << QStringList{"03", "04"} << "100001";
    QTest::newRow("地区 picked") << 台 << "地区" << "と 一致する" << QStringList{"1"} << "100001,100003";
    QTest::newRow("住所 trimmed column, contains") << 台 << "住所" << "が　含まれる" << QStringList{"府"}
                                                 << "100002,100003";
    QTest::newRow("family name") << "顧客家族" << "名前" << "が　含まれる" << QStringList{"山田"} << "100001";
    QTest::newRow("family birthday range") << "顧客家族" << "生年月日" << "範囲内の"
                                           << QStringList{"2000/01/01", "2020/12/31"} << "100002";
    QTest::newRow("family relation") << "顧客家族" << "続き柄" << "と 一致する" << QStringList{"0001"} << "100001";
    QTest::newRow("owned goods name") << "保有商品" << "品名" << "と 一致する" << QStringList{"テレビ"} << "100001";
    QTest::newRow("owned goods price") << "保有商品" << "購入価格" << "より小さい" << QStringList{"800"} << "100003";
    QTest::newRow("owned goods class caption") << "保有商品" << "品種" << "以外の" << QStringList{"0001"} << "100003";
    QTest::newRow("purchase memo is the goods memo") << "購入記録" << "メモ" << "が　含まれる" << QStringList{"白"}
                                                      << "100002";
    QTest::newRow("purchase records, one row each") << "購入記録" << "購入価格" << "より大きい" << QStringList{"1"}
                                                     << "100002,100002";
    QTest::newRow("instalment month") << "クレジット欄" << "開始年月" << "より大きい" << QStringList{"2024/01"}
                                      << "100001";
    QTest::newRow("instalment amount") << "クレジット欄" << "ボーナス額" << "範囲内の" << QStringList{"1", "10000"}
                                       << "100001";
    // The totals from January to March are 500, 700 and 2000 (see purchaseTotals), so 700 is met
    // exactly by 100002. The order is that of the visit, not of the amount.
    QTest::newRow("purchase total at least") << 台 << "お買上累計" << "より大きい" << QStringList{"700"}
                                             << "100002,100001";
    // Customer 100003 bought nothing in these months and is left out, where a total counted as 0
    // would have been below 1000.
    QTest::newRow("purchase total at most: no buyers left out")
        << 台 << "お買上累計" << "より小さい" << QStringList{"1000"} << "100000,100002";
    // The empty result still gets its table and its catalogue entry, which the checks on 結果 below
    // read like those of the other rows.
    QTest::newRow("nothing matches is still a list") << 台 << "氏名" << "と 一致する" << QStringList{"誰も"} << "";
  }
  void extractsByEachSourceAndOperator() {
    const 抽出::条件 c = 表の条件();
    QFETCH(QString, customers);
    // Catches an item name in the table above that its source does not offer, before the run could
    // hide the slip behind an empty list.
    QVERIFY(!c.文数.isEmpty());
    抽出::抽出実行(c);
    QCOMPARE(顧客("結果"), customers);
    素の文と比べる(c);
    // Both flags are 1 on all rows of a new list, giving the one text 11. An empty list has no row
    // to give it.
    QCOMPARE(testsupport::行一覧("SELECT DISTINCT 抽出個人 || 抽出個別 FROM 結果").join(','),
             customers.isEmpty() ? QString() : QString("11"));
    QCOMPARE(題名行("結果"), QString("結果|%1| |%2").arg(c.抽出元, c.項目));
  }

  void columnsPerKind_data() {
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QStringList>("columns");
    // The seven columns that lead every kind of list below. What follows them depends on the
    // source and, for the register, on whether the item is the purchase total.
    const QStringList 頭{"顧客ID", "顧客かな名", "氏名", "住所", "抽出個人", "抽出個別", "ID2"};
    QTest::newRow("顧客基本") << "MT_顧客台帳" << "氏名" << "顧客基本"
                            << 頭 + QStringList{"客層", "電話番号", "郵便番号", "家族数", "訪問順", "地区コード"};
    QTest::newRow("買上累計") << "MT_顧客台帳" << "お買上累計" << "買上累計"
                            << 頭 + QStringList{"お買上累計", "ポイント数", "客層", "電話番号", "訪問順"};
    QTest::newRow("顧客家族") << "顧客家族" << "名前" << "顧客家族"
                            << 頭 + QStringList{"続柄名", "名前", "生年月日", "職業", "勤務先", "備考", "訪問順", "続柄ID"};
    QTest::newRow("保有記録") << "保有商品" << "品名" << "保有記録"
                            << 頭 + QStringList{"分類1名", "品名", "購入年月日", "購入価格", "分類2名", "メモ", "備考",
                                                "訪問順", "分類1ID", "分類2ID"};
    QTest::newRow("購入記録") << "購入記録" << "品名" << "購入記録"
                            << 頭 + QStringList{"分類1名", "品名", "購入年月日", "購入価格", "入出庫数", "分類2名",
                                                "メモ", "備考", "訪問順", "分類1ID", "分類2ID"};
    QTest::newRow("クレジット") << "クレジット欄" << "品名" << "クレジット"
                              << 頭 + QStringList{"品種", "支払方式", "商品価格", "支払総額", "品名", "初回金", "開始年月",
                                                  "終了年月", "月々払い額", "ボーナス額", "支払回数", "ボーナス月１",
                                                  "ボーナス月２", "訪問順", "分類1ID"};
  }
  void columnsPerKind() {
    QFETCH(QString, source);
    QFETCH(QString, item);
    QFETCH(QString, kind);
    QFETCH(QStringList, columns);
    分類1見出し = "分類名 (一)";  // a caption that is no identifier names no column
    // An empty text to begin with lets names through whatever they are, as only the columns matter
    // here.
    抽出::抽出実行(条件(source, item, "で　始まる", {""}));
    QCOMPARE(列名("結果"), columns);
    QCOMPARE(FUN抽出区分取得("結果"), kind);
  }

  void listValues() {
    抽出::抽出実行(条件("MT_顧客台帳", "氏名", "で　始まる", {"山田"}));
    QCOMPARE(testsupport::行一覧("SELECT 住所, 郵便番号, 家族数, 地区コード FROM 結果"),
             QStringList{"東京都|123-4567|3|1"});
    抽出::抽出実行(条件("保有商品", "品名", "で　始まる", {"テ"}));
    // The address keeps the blanks around it in a list of owned goods, while the register list
    // above gives 東京都 without them.
    QCOMPARE(testsupport::行一覧("SELECT 分類1名, 購入価格, メモ, 住所 FROM 結果"), QStringList{"家電|1000|保証| 東京都 "});
    抽出::抽出実行(条件("クレジット欄", "品名", "で　始まる", {""}));
    QCOMPARE(testsupport::行一覧("SELECT 品種, ボーナス月１, ボーナス月２ FROM 結果"), QStringList{"家電|７|１２"});
  }

  // Two sales of 1,000 count twice, a sales line with two goods lines once,
  // a return lowers the total, the walk-in customer counts for himself, and
  // a journal outside the months not at all.
  void purchaseTotals_data() {
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<QStringList>("rows");
    // Each row reads customer, total and points, in the order of ID2.
    QTest::newRow("January to March") << "202601" << "202603"
                                      << QStringList{"100000|500|0", "100002|700|30", "100001|2000|20"};
    // Customer 100001 drops out, so the 2000 counted in the row above belong to January and
    // February.
    QTest::newRow("March only") << "202603" << "202603" << QStringList{"100000|500|0", "100002|700|30"};
    QTest::newRow("May") << "202605" << "202605" << QStringList{"100003|9999|5"};
  }
  void purchaseTotals() {
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(QStringList, rows);
    // The range starts far below zero so that a total pulled negative by returns would be listed
    // too.
    抽出::条件 c = 条件("MT_顧客台帳", "お買上累計", "範囲内の", {"-100000", "100000"});
    c.開始年月 = from;
    c.終了年月 = to;
    抽出::抽出実行(c);
    QCOMPARE(testsupport::行一覧("SELECT 顧客ID, お買上累計, ポイント数 FROM 結果 ORDER BY ID2"), rows);
  }


  // The totals read the months' sales lines, not the months' other lines.
  void purchaseTotalsReadTheSalesLinesOnly() {
    // Measures the building of the totals alone, without making a list, in units of ten steps of
    // the database engine.
    const auto 手数 = [] { return testsupport::手数([] { 抽出::買上累計表 累計("202601", "202603"); }, 10); };
    // Adds journal lines in February 2026, inside the span being totalled, but under account 1111
    // with side 1, whereas the sales lines in these tests have 4101 and -1. They must not change
    // the work done.
    const auto 他の行 = [](int 件数) {
      実行("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
           "INSERT INTO 仕訳帳 (仕訳番号, 科目ID, 貸借区分, 金額, 処理年月) SELECT 40000000 + i, '1111', 1, 10, '202602' FROM n",
           {件数});
    };
    他の行(100);
    手数();  // a first run prepares the statements the later ones reuse
    const int 少 = 手数();
    他の行(5000);
    const int 多 = 手数();
    // Fifty times as many other lines may add at most a quarter: if 少 is 200, 250 still passes.
    // Reading through the added lines would go far beyond that.
    QVERIFY2(多 <= 少 + 少 / 4, qPrintable(QString("%1 against %2 tens of steps").arg(多).arg(少)));
  }

  // Customer IDs and journal numbers of any form keep their own text, and
  // numbers far from the others count as close ones do.
  void purchaseTotalsOfAnyKeys_data() {
    QTest::addColumn<QString>("customers");  // the VALUES of 顧客ID, 氏名, 訪問順
    QTest::addColumn<QString>("sales");      // of 仕訳番号, 金額
    QTest::addColumn<QString>("goods");      // of 仕訳番号, 仕客ID, ポイント数
    QTest::addColumn<QString>("upTo");
    QTest::addColumn<QStringList>("rows");
    // Sale J-1 of 400 belongs to A1 and sale 00000007 of 600 to 012345. The leading zeros must
    // survive, the letters must not be read as numbers, and the points ' 6' count as 6. The range
    // 300 to 700 keeps out 100001 with its 2000.
    QTest::newRow("odd keys") << "('012345', 'ゼロ始まり', 9), ('A1', '英字', 10)"
                              << "('J-1', 400), ('00000007', 600)"
                              << "('J-1', 'A1', '4'), ('00000007', '012345', ' 6')" << "700"
                              << QStringList{"100000|500|0", "100002|700|30", "012345|600|6", "A1|400|4"};
    // Journal 987654321 has goods lines of two customers and counts in full for both. So 98765432
    // reaches 400 + 600 = 1000 with 4 + 1 = 5 points, and customer 7 has 600 with 6.
    QTest::newRow("far apart") << "('7', '七', 9), ('98765432', '遠く', 10)" << "('5', 400), ('987654321', 600)"
                               << "('5', '98765432', '4'), ('987654321', '7', '6'), ('987654321', '98765432', '1')"
                               << "1000" << QStringList{"100000|500|0", "100002|700|30", "7|600|6", "98765432|1000|5"};
  }
  void purchaseTotalsOfAnyKeys() {
    QFETCH(QString, customers);
    QFETCH(QString, sales);
    QFETCH(QString, goods);
    QFETCH(QString, upTo);
    QFETCH(QStringList, rows);
    // The row's text is pasted in as SQL, so the data must be written as complete value lists with
    // their quotes.
    実行("INSERT INTO MT_顧客台帳 (顧客ID, 氏名, 訪問順) VALUES " + customers);
    // SQLite names the columns of a bare VALUES column1, column2 and so on. Account, side and
    // month are the same for all rows and make them sales inside the span.
    実行("INSERT INTO 仕訳帳 (仕訳番号, 金額, 科目ID, 貸借区分, 処理年月) SELECT column1, column2, '4101', -1, '202602' "
         "FROM (VALUES " + sales + ")");
    実行("INSERT INTO 商品出納帳 (仕訳番号, 仕客ID, ポイント数, 処理年月) SELECT column1, column2, column3, '202602' "
         "FROM (VALUES " + goods + ")");
    抽出::抽出実行(条件("MT_顧客台帳", "お買上累計", "範囲内の", {"300", upTo}));
    QCOMPARE(testsupport::行一覧("SELECT 顧客ID, お買上累計, ポイント数 FROM 結果 ORDER BY ID2"), rows);
  }

  // Rows without a visit order come first; rows of one visit order keep the
  // order the list's statement made them in, which follows the way it reads
  // its tables (by name, below, where a name is asked for).
  void numbersTiesAndMissingVisitOrders_data() {
    運転の列();
    const QString 台 = "MT_顧客台帳";
    // 100009 was inserted before 100004 and neither has a visit order, so they lead in that order.
    // 100005 and 100007 share visit order 2 and likewise keep the order of insertion.
    QTest::newRow("register") << 台 << "氏名" << "が　含まれる" << QStringList{""}
                              << "100009,100004,100000,100002,100005,100007,100001,100003";
    // 七 has a lower character code than 五, so 100007 comes before 100005 although it was inserted
    // later. 100004 leads because it has no visit order.
    QTest::newRow("register, read by name") << 台 << "氏名" << "と 一致する" << QStringList{"五", "四", "七"}
                                            << "100004,100007,100005";
    QTest::newRow("family, rows made distinct") << "顧客家族" << "名前" << "が　含まれる" << QStringList{""}
                                                << "100009,100009,100004,100002,100007,100005,100001";
    QTest::newRow("owned goods") << "保有商品" << "品名" << "が　含まれる" << QStringList{""}
                                 << "100004,100009,100005,100001,100003";
    // The goods lines below name the customers as 100007, 100009, 100005, 100004, yet the ties
    // come out in the order of the register.
    QTest::newRow("purchase totals, read as the register") << 台 << "お買上累計" << "範囲内の" << QStringList{"-100000", "100000"}
                                     << "100009,100004,100000,100002,100005,100007,100001";
  }
  void numbersTiesAndMissingVisitOrders() {
    const 抽出::条件 c = 表の条件();
    QFETCH(QString, customers);
    for (const QVariantList& r : {QVariantList{"100009", "九", QVariant()}, QVariantList{"100005", "五", 2},
                                  QVariantList{"100004", "四", QVariant()}, QVariantList{"100007", "七", 2}})
      実行("INSERT INTO MT_顧客台帳 (顧客ID, 氏名, 訪問順) VALUES (?, ?, ?)", r);
    実行("INSERT INTO 顧客家族 (顧客ID, 続柄ID, 名前) VALUES ('100007', '0002', 'い'), ('100009', '0001', 'ろ'), "
         "('100005', '0002', 'は'), ('100009', '0002', 'に'), ('100004', '0001', 'ほ')");
    実行("INSERT INTO 保有商品 (顧客ID, 分類1ID, 分類2ID, 品名) VALUES ('100005', '0001', '0001', 'い'), "
         "('100009', '0001', '0001', 'ろ'), ('100004', '0001', '0001', 'は')");
    // One sale of 100 with a goods line for each of the four new customers gives all of them a
    // total, so they reach the totals list.
    実行("INSERT INTO 仕訳帳 (仕訳番号, 科目ID, 貸借区分, 金額, 処理年月) VALUES ('00000008', '4101', -1, 100, '202602')");
    実行("INSERT INTO 商品出納帳 (仕訳番号, 仕客ID, ポイント数, 処理年月) VALUES ('00000008', '100007', '1', '202602'), "
         "('00000008', '100009', '1', '202602'), ('00000008', '100005', '1', '202602'), "
         "('00000008', '100004', '1', '202602')");
    QList<QPair<int, int>> 進捗;
    const int n = 抽出::抽出実行(c, [&](int i, int 全体) { 進捗 << qMakePair(i, 全体); });
    QCOMPARE(顧客("結果"), customers);
    素の文と比べる(c);
    // Sorting the finished list again by visit order and rowid must give the same sequence, so the
    // rows were also stored in the order that settles ties.
    QCOMPARE(testsupport::行一覧("SELECT 顧客ID FROM 結果 ORDER BY 訪問順, rowid").join(','), customers);
    // Told before the first row and after each.
    QCOMPARE(n, int(customers.count(',')) + 1);
    // A list of n rows reports n + 1 times, from (0, n) to (n, n).
    QList<QPair<int, int>> 全部;
    for (int i = 0; i <= n; ++i) 全部 << qMakePair(i, n);
    QCOMPARE(進捗, 全部);
  }

  // Visit orders of any kind a register can hold are numbered as SQLite
  // orders them: NULL, numbers by value, texts, blobs.
  void numbersVisitOrdersOfEveryKind_data() {
    運転の列();
    const QString 台 = "MT_顧客台帳";
    // The order runs from -7.25 (100015) through 2.5 (100011) between the shop's whole numbers and
    // 4.0 (100012) to the very large integer (100010). Then come the texts, ab before é by their
    // bytes, and last the blob. The large integer is 2 to the power of 53 plus 1, which a double
    // cannot hold exactly.
    QTest::newRow("register") << 台 << "氏名" << "が　含まれる" << QStringList{""}
                              << "100015,100000,100002,100011,100001,100003,100012,100010,100016,100014,100013";
    QTest::newRow("family, rows made distinct") << "顧客家族" << "名前" << "が　含まれる" << QStringList{""}
                                                << "100015,100002,100011,100001,100016,100014";
    // Only customers with sales in the span appear: the three of the shop and the two given goods
    // lines below.
    QTest::newRow("purchase totals") << 台 << "お買上累計" << "範囲内の" << QStringList{"-100000", "100000"}
                                     << "100000,100002,100011,100001,100012";
  }
  void numbersVisitOrdersOfEveryKind() {
    const 抽出::条件 c = 表の条件();
    QFETCH(QString, customers);
    実行("INSERT INTO MT_顧客台帳 (顧客ID, 氏名, 訪問順) VALUES ('100010', '十', 9007199254740993), "
         "('100011', '十一', 2.5), ('100012', '十二', 4.0), ('100013', '十三', x'00'), ('100014', '十四', 'é'), "
         "('100015', '十五', -7.25), ('100016', '十六', 'ab')");
    実行("INSERT INTO 顧客家族 (顧客ID, 続柄ID, 名前) VALUES ('100014', '0001', 'い'), ('100011', '0002', 'ろ'), "
         "('100016', '0002', 'は'), ('100015', '0001', 'に')");
    実行("INSERT INTO 仕訳帳 (仕訳番号, 科目ID, 貸借区分, 金額, 処理年月) VALUES ('00000008', '4101', -1, 100, '202602')");
    実行("INSERT INTO 商品出納帳 (仕訳番号, 仕客ID, ポイント数, 処理年月) VALUES ('00000008', '100012', '1', '202602'), "
         "('00000008', '100011', '1', '202602')");
    抽出::抽出実行(c);
    QCOMPARE(顧客("結果"), customers);
    素の文と比べる(c);
  }

  // A failure told by the progress leaves the earlier list as it was.
  void progressFailureKeepsTheEarlierList() {
    抽出::抽出実行(条件("MT_顧客台帳", "氏名", "が　含まれる", {"山"}));
    QList<QPair<int, int>> 進捗;
    // Lets the reports for 0 and 1 pass and throws at 2, when part of the new list has already
    // been made.
    const auto 止める = [&](int i, int 全体) {
      進捗 << qMakePair(i, 全体);
      if (i == 2) throw std::runtime_error("stop");
    };
    // The second run asks for the same target 結果 with a wider condition. Had it replaced the list,
    // all four customers would show below.
    QVERIFY_THROWS_EXCEPTION(std::runtime_error, 抽出::抽出実行(条件("MT_顧客台帳", "氏名", "が　含まれる", {""}), 止める));
    QCOMPARE(進捗, (QList<QPair<int, int>>{{0, 4}, {1, 4}, {2, 4}}));
    QCOMPARE(顧客("結果"), QString("100001,100003"));
    QCOMPARE(題名行("結果"), QString("結果|MT_顧客台帳| |氏名"));
  }

  void narrows() {
    抽出::抽出実行(条件("MT_顧客台帳", "氏名", "が　含まれる", {"山"}, "山の人"));
    抽出::抽出実行(条件("MT_顧客台帳", "客層", "と 一致する", {"A"}, "山のA", "山の人"));
    QCOMPARE(顧客("山のA"), QString("100001,100003"));
    抽出::抽出実行(条件("顧客家族", "職業", "で　始まる", {"会社"}, "山の家族", "山のA"));
    QCOMPARE(顧客("山の家族"), QString("100001"));
    // The catalogue names the list narrowed from directly, 山のA, and not 山の人 from which that one
    // was made.
    QCOMPARE(題名行("山の家族"), QString("山の家族|顧客家族|山のA|職業"));
    // A purchase-record list holds a customer once per record; the totals
    // narrowed from it hold them once.
    抽出::抽出実行(条件("購入記録", "品名", "が　含まれる", {""}, "購入"));
    QCOMPARE(顧客("購入"), QString("100002,100002"));
    抽出::抽出実行(条件("MT_顧客台帳", "お買上累計", "より大きい", {"0"}, "購入の累計", "購入"));
    QCOMPARE(顧客("購入の累計"), QString("100002"));
  }

  void narrowingStates() {
    // The answers are 1 for a list that is missing, 2 for one without rows and 0 for one that can
    // be narrowed.
    QCOMPARE(抽出::重ね元状態("無い"), 1);
    抽出::抽出実行(条件("MT_顧客台帳", "氏名", "と 一致する", {"誰も"}, "空"));
    QCOMPARE(抽出::重ね元状態("空"), 2);
    抽出::抽出実行(条件("MT_顧客台帳", "お買上累計", "より大きい", {"0"}, "累計"));
    QCOMPARE(抽出::重ね元状態("累計"), 0);
    // A list of totals is told apart from other lists of the same source, the register, by the
    // item it was made with.
    QVERIFY(抽出::買上累計リスト("累計"));
    QVERIFY(!抽出::買上累計リスト("空"));
    // A catalogued list whose table went is missing.
    実行("DROP TABLE 累計");
    QCOMPARE(抽出::重ね元状態("累計"), 1);
  }

  // The statement's length counts every value written out in its place.
  void lengthCountsValues() {
    const 抽出::文 空 = 抽出::抽出文作成(条件("MT_顧客台帳", "氏名", "が　含まれる", {""}));
    const 抽出::文 十 = 抽出::抽出文作成(条件("MT_顧客台帳", "氏名", "が　含まれる", {"1234567890"}));
    // Ten typed characters add exactly ten, even where the text itself is passed as a bound value.
    QCOMPARE(十.長さ - 空.長さ, 10);
    QVERIFY(空.長さ < 抽出::文字数上限);
    // The totals count as their query's name, whatever their own text.
    const 抽出::文 累計 = 抽出::抽出文作成(条件("MT_顧客台帳", "お買上累計", "より大きい", {"1"}));
    QVERIFY(累計.長さ < 抽出::文字数上限);
  }

  void replacesOnlyInOneTransaction_data() {
    QTest::addColumn<bool>("save");  // the inquiries' save; else a run
    QTest::newRow("run") << false;
    QTest::newRow("save") << true;
  }
  void replacesOnlyInOneTransaction() {
    QFETCH(bool, save);
    抽出::抽出実行(条件("MT_顧客台帳", "氏名", "が　含まれる", {"山"}, "得意先"));
    const QString 行前 = 題名行("得意先");
    const QStringList 日付前 = testsupport::行一覧("SELECT 日付 FROM 抽出済み題名");
    // The list already exists, so its catalogue entry is updated, and this trigger makes that
    // update fail. The new table must then be undone along with it.
    実行("CREATE TEMP TRIGGER 題名拒否 BEFORE UPDATE ON main.抽出済み題名 BEGIN SELECT RAISE(ABORT, '拒否'); END");
    bool raised = false;
    try {
      if (save) {
        // A save takes two steps: the work table is filled first and is then stored under the name
        // of the list.
        抽出テーブル作成("MT_顧客台帳", 抽出作業表, "SELECT 顧客ID, 訪問順", "FROM MT_顧客台帳 ORDER BY 訪問順");
        抽出済みリスト保存("MT_顧客台帳", "", 抽出作業表, "得意先");
      } else {
        抽出::抽出実行(条件("MT_顧客台帳", "客層", "と 一致する", {"B"}, "得意先"));
      }
    } catch (const db::DbError&) {
      raised = true;
    }
    QVERIFY(raised);
    // No transaction may stay open on the shared connection after the failure, or later work would
    // run inside it.
    QCOMPARE(共通接続.transactionDepth(), 0);
    QCOMPARE(顧客("得意先"), QString("100001,100003"));
    QCOMPARE(題名行("得意先"), 行前);
    // The date is compared as well, since a changed date alone would show that part of the entry
    // had been written.
    QCOMPARE(testsupport::行一覧("SELECT 日付 FROM 抽出済み題名"), 日付前);
    実行("DROP TRIGGER temp.題名拒否");
    // The run that was refused goes through once the trigger is gone and now does replace the
    // list: customer 100002 in place of the two earlier ones.
    抽出::抽出実行(条件("MT_顧客台帳", "客層", "と 一致する", {"B"}, "得意先"));
    QCOMPARE(顧客("得意先"), QString("100002"));
  }

  void nameCheck_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("refused");
    QTest::newRow("fixed") << "MT_顧客台帳" << 1;
    // Upper and lower case, full and half width count as the same name here and in the next two
    // rows, so a reserved table cannot be reached by spelling it differently.
    QTest::newRow("fixed, lower case") << "mt_顧客台帳" << 1;
    QTest::newRow("fixed, full width") << "ＭＴ＿顧客台帳" << 1;
    QTest::newRow("fixed, half-width katakana") << "ｸﾚｼﾞｯﾄ欄" << 1;
    QTest::newRow("全顧客") << "全顧客" << 1;
    QTest::newRow("schema table") << "年号表" << 1;
    QTest::newRow("layout table") << "DM用紙向きデータ" << 1;
    QTest::newRow("sqlite") << "sqlite_master" << 1;
    QTest::newRow("work table") << "TEMP_抽出済みデータ" << 1;
    // No particular table is meant by this name: the beginning TEMP_ is enough to refuse it, in
    // full width too.
    QTest::newRow("work table, full width") << "ＴＥＭＰ＿何か" << 1;
    QTest::newRow("a list name") << "得意先" << 0;
  }
  void nameCheck() {
    QFETCH(QString, name);
    QFETCH(int, refused);
    QCOMPARE(int(FUN使用不可テーブル名点検(name)), refused);
  }

  // An inquiry's save: refusals and the two questions.
  void saveNameCheck_data() {
    QTest::addColumn<QString>("setup");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("answer");
    QTest::addColumn<int>("result");
    QTest::addColumn<QString>("message");  // the beginning of the one box
    // A name of blanks only counts as no name. The rows that refuse with a notice carry the answer
    // 0, as there is no question to answer.
    QTest::newRow("blanks") << "" << "　 " << 0 << 1 << "ファイル名が有りません";
    // The box shows the name in the spelling of the fixed table, クレジット欄, not in the half-width
    // form that was typed.
    QTest::newRow("fixed name") << "" << "ｸﾚｼﾞｯﾄ欄" << 0 << 1 << "保存先ファイルに [ クレジット欄 ]";
    // The table exists but has no catalogue entry, so it is not a list and may not be replaced.
    QTest::newRow("uncatalogued table") << "CREATE TABLE 自作表 (a)" << "自作表" << 0 << 1 << "保存先ファイルに [ 自作表 ]";
    QTest::newRow("new name, yes") << "" << "新名簿" << int(msgbox::vbYes) << 0 << "表示中の表を";
    // Answering no gives the same result 1 as a refusal, so a caller needs to test for 0 only.
    QTest::newRow("new name, no") << "" << "新名簿" << int(msgbox::vbNo) << 1 << "表示中の表を";
    QTest::newRow("list in another width asks to replace")
        << "CREATE TABLE \"ﾒｲﾎﾞA\" (a); INSERT INTO 抽出済み題名 (フアイル名, 抽出元テーブル) VALUES ('ﾒｲﾎﾞA', '保有商品')"
        << "メイボＡ" << int(msgbox::vbYes) << 0 << "表示中の表を 宛名印刷用リストとして 保存します\r\r既に";
  }
  void saveNameCheck() {
    QFETCH(QString, setup);
    QFETCH(QString, name);
    QFETCH(int, answer);
    QFETCH(int, result);
    QFETCH(QString, message);
    // The setup may hold several statements, as in the last row, which creates a table and
    // catalogues it.
    if (!setup.isEmpty()) db::execScript(共通接続, setup);
    testsupport::MsgResponder r;
    r.答え({answer});
    QString n = name;
    QCOMPARE(int(FUN保存先名点検(n)), result);
    // The name comes back as typed, even where the comparison ignored its width or case.
    QCOMPARE(n, name);
    QCOMPARE(r.件数(), 1);
    QVERIFY2(r.本文一覧().first().startsWith(message), qPrintable(r.本文一覧().first()));
  }

  // A save under a catalogued name in another width replaces that list.
  void saveReplacesByFoldedName() {
    // The work table is numbered in the order of the statement, here backwards by visit order. The
    // text 100003:111 reads as customer 100003 with ID2 1 and both flags 1.
    抽出テーブル作成("保有商品", 抽出作業表, "SELECT 顧客ID, 訪問順", "FROM MT_顧客台帳 ORDER BY 訪問順 DESC");
    QCOMPARE(testsupport::行一覧("SELECT 顧客ID || ':' || ID2 || 抽出個人 || 抽出個別 FROM TEMP_抽出済みデータ ORDER BY ID2"),
             (QStringList{"100003:111", "100001:211", "100002:311", "100000:411"}));
    抽出済みリスト保存("保有商品", "", 抽出作業表, "ﾒｲﾎﾞA");
    抽出済みリスト保存("購入記録", "", 抽出作業表, "メイボＡ");
    // One entry remains, under the spelling and source of the second save, and the check after it
    // finds one table as well. Two spellings of one name never stand side by side.
    QCOMPARE(testsupport::行一覧("SELECT フアイル名, 抽出元テーブル FROM 抽出済み題名"), QStringList{"メイボＡ|購入記録"});
    QCOMPARE(testsupport::行一覧("SELECT name FROM sqlite_master WHERE name LIKE 'ﾒｲﾎﾞ%' OR name LIKE 'メイボ%'"),
             QStringList{"メイボＡ"});
    // Looking a list up ignores width and case too: the half-width name with a small a finds メイボＡ.
    QCOMPARE(FUN抽出区分取得("ﾒｲﾎﾞa"), QString("購入記録"));
    // An uncatalogued table is never replaced.
    実行("CREATE TABLE 他の表 (x)");
    QVERIFY_THROWS_EXCEPTION(db::DbError, 抽出済みリスト保存("保有商品", "", 抽出作業表, "他の表"));
    QVERIFY_THROWS_EXCEPTION(db::DbError, 抽出::抽出実行(条件("MT_顧客台帳", "氏名", "が　含まれる", {""}, "他の表")));
    QVERIFY_THROWS_EXCEPTION(db::DbError, 抽出::抽出実行(条件("MT_顧客台帳", "氏名", "が　含まれる", {""}, "dm用紙向きデータ")));
    // The refused run left the layout table in place; a list made over it would have held the four
    // customers.
    QCOMPARE(testsupport::行一覧("SELECT count(*) FROM DM用紙向きデータ"), QStringList{"0"});
  }

  void instalmentWorkTableNumbersByContract() {
    実行("INSERT INTO クレジット欄 (割賦ID, 顧客ID, 分類1ID, 品名) VALUES (40, '100002', '0001', '冷蔵庫')");
    // The statement brings 抽出個人 itself and leaves 抽出個別 to be added. The ? takes its value from the
    // list passed last.
    抽出テーブル作成("クレジット欄", 抽出作業表, "SELECT 顧客ID, 割賦ID, 1 AS 抽出個人",
                 "FROM クレジット欄 WHERE 品名 <> ? ORDER BY 割賦ID DESC", {"無し"});
    // For instalments ID2 is the contract number 割賦ID, here 40 and 1, and not a running number.
    // The rows keep the descending order asked for.
    QCOMPARE(testsupport::行一覧("SELECT 顧客ID, ID2, 抽出個人, 抽出個別 FROM TEMP_抽出済みデータ"),
             (QStringList{"100002|40|1|1", "100001|1|1|1"}));
    // The work table is created in the temp schema of the connection, apart from the stored lists.
    QCOMPARE(testsupport::行一覧("SELECT count(*) FROM temp.sqlite_master WHERE name = 'TEMP_抽出済みデータ'"),
             QStringList{"1"});
  }

  void allCustomersRebuiltAndListedLast() {
    抽出::抽出実行(条件("MT_顧客台帳", "氏名", "が　含まれる", {"山"}, "新しい"));
    全顧客確保();
    QCOMPARE(顧客("全顧客"), QString("100000,100002,100001,100003"));
    QCOMPARE(列名("全顧客"), (QStringList{"顧客ID", "顧客かな名", "氏名", "住所", "抽出個人", "抽出個別", "ID2", "地区コード",
                                       "客層", "電話番号", "郵便番号", "家族数", "訪問順"}));
    // 全顧客 stands last although it was made after the other list, because its entry is dated ten
    // years back, as the check on the year below shows.
    QCOMPARE(抽出済みリスト一覧(), (QStringList{"新しい", "全顧客"}));
    // The list of all customers is not offered for narrowing.
    QCOMPARE(重ね元リスト一覧(), QStringList{"新しい"});
    const QString 日付 = testsupport::行一覧("SELECT 日付 FROM 抽出済み題名 WHERE フアイル名 = '全顧客'").value(0);
    QCOMPARE(日付.left(4).toInt(), QDate::currentDate().year() - 10);
    全顧客確保();  // present: left alone
    QCOMPARE(testsupport::行一覧("SELECT count(*) FROM 抽出済み題名 WHERE フアイル名 = '全顧客'"), QStringList{"1"});
  }

  // 全顧客 is the register numbered by 訪問順, then 顧客ID: row for row and
  // column for column the table the window statement over it makes.
  void allCustomersAsTheWindowStatement_data() {
    QTest::addColumn<QString>("shape");  // what is done to the shop's register first
    QTest::newRow("shop") << "";
    QTest::newRow("empty register") << "DELETE FROM MT_顧客台帳";
    QTest::newRow("one customer") << "DELETE FROM MT_顧客台帳 WHERE 顧客ID <> '100002'";
    // Ties go by customer ID and not by insertion: 100004 comes before 100009, and the customers
    // of visit order 2 follow by ID. The second telephone numbers also try trimming, an empty text
    // and NULL.
    QTest::newRow("ties and missing visit orders")
        << "INSERT INTO MT_顧客台帳 (顧客ID, 氏名, 訪問順, 電話番号2) VALUES ('100009', '九', NULL, ' 1 '), "
           "('100005', '五', 2, NULL), ('100004', '四', NULL, ''), ('100007', '七', 2, '2'), ('100006', '六', 2, '3')";
    QTest::newRow("visit orders of every kind")
        << "INSERT INTO MT_顧客台帳 (顧客ID, 氏名, 訪問順) VALUES ('100011', '十一', 2.5), ('100013', '十三', x'00'), "
           "('100016', '十六', 'ab'), ('100015', '十五', -7.25), ('100010', '十', 9007199254740993)";
  }
  void allCustomersAsTheWindowStatement() {
    QFETCH(QString, shape);
    if (!shape.isEmpty()) 実行(shape);
    // The reference is made by SQLite from the register as it stands, before 全顧客 exists, so
    // neither table can influence the other.
    実行("CREATE TABLE main.\"参照\" AS SELECT 顧客ID, 顧客かな名, 氏名, 新住所 AS 住所, CAST(1 AS INTEGER) AS 抽出個人, "
         "CAST(1 AS INTEGER) AS 抽出個別, CAST(ROW_NUMBER() OVER (ORDER BY 訪問順, 顧客ID) AS INTEGER) AS ID2, "
         "地区ID AS 地区コード, 客層, TRIM(電話番号2) AS 電話番号, TRIM(郵便番号) AS 郵便番号, "
         "TRIM(家族数) AS 家族数, 訪問順 FROM MT_顧客台帳 ORDER BY 訪問順, 顧客ID");
    // Element 0 is the definition, which carries the table's name. After the swap both the
    // definitions and the typed values must agree.
    QStringList 期待 = 全行("参照");
    期待[0].replace("参照", "全顧客");
    全顧客確保();
    QCOMPARE(全行("全顧客"), 期待);
  }

  void kinds_data() {
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("kind");
    QTest::newRow("register, blank item") << "MT_顧客台帳" << " " << "顧客基本";
    QTest::newRow("register, totals") << "MT_顧客台帳" << "お買上累計" << "買上累計";
    QTest::newRow("half-width instalments") << "ｸﾚｼﾞｯﾄ欄" << " " << "クレジット";
    QTest::newRow("owned goods") << "保有商品" << "" << "保有記録";
    QTest::newRow("unknown") << "何か" << "" << "";
  }
  void kinds() {
    QFETCH(QString, source);
    QFETCH(QString, item);
    QFETCH(QString, kind);
    // Only the catalogue entry is written and no table L exists, so the kind is worked out from
    // the source and the item alone. An unknown source gives an empty text.
    実行("INSERT INTO 抽出済み題名 (フアイル名, 抽出元テーブル, 項目) VALUES ('L', ?, ?)", {source, item});
    QCOMPARE(FUN抽出区分取得("L"), kind);
  }

  void automaticNames() {
    const QDate d(2024, 3, 5);
    const QString 基 = "抽出データ2024年03月05日";
    QCOMPARE(抽出::FUN保存先ファイル名自動作成(d), 基);
    // Registers a name without making a table, as the automatic name avoids the names in the
    // catalogue.
    const auto 登録 = [](const QString& n) { 抽出済み題名登録("MT_顧客台帳", "", "", n); };
    登録(基);
    QCOMPARE(抽出::FUN保存先ファイル名自動作成(d), 基 + "1");
    登録(基 + "1");
    登録(基 + "abc");
    // The ending abc is no number and does not disturb the count, so 2 follows 1.
    QCOMPARE(抽出::FUN保存先ファイル名自動作成(d), 基 + "2");
    登録(基 + "2");
    実行("DELETE FROM 抽出済み題名 WHERE フアイル名 = ?", {基 + "1"});
    // With 1 deleted and 2 still taken the answer is 1: the lowest free number is used, not the
    // highest plus one.
    QCOMPARE(抽出::FUN保存先ファイル名自動作成(d), 基 + "1");
  }

  void characterCheck_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("result");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("after");
    // The result is 0 for a usable name, 1 for a character that is not allowed and 2 for a leading
    // digit. Positions count from 1, and 0 means that no such character was found.
    QTest::newRow("underscore first") << "_名簿" << 1 << 1 << "_名簿";
    QTest::newRow("underscore later") << "名簿_1" << 0 << 0 << "名簿_1";
    QTest::newRow("digit first") << "1月名簿" << 2 << 0 << "1月名簿";
    // The leading digit decides the result, but the position still points to the bracket, the
    // third character.
    QTest::newRow("digit first wins over a sign") << "1月(名簿)" << 2 << 3 << "1月(名簿)";
    QTest::newRow("full-width digit first") << "１月名簿" << 2 << 0 << "１月名簿";
    // The one change made to the name itself: a half-width blank is replaced in place by a
    // full-width one, and the name is accepted.
    QTest::newRow("blank becomes full width") << "名簿 A" << 0 << 0 << "名簿　A";
    QTest::newRow("bracket") << "名簿(A)" << 1 << 3 << "名簿(A)";
    QTest::newRow("half-width katakana, at sign") << "ﾒｲﾎﾞ@1" << 0 << 0 << "ﾒｲﾎﾞ@1";
    QTest::newRow("half-width sign") << "名｡簿" << 1 << 2 << "名｡簿";
    // The emoji takes two QChars, and the position given is that of its first, 3.
    QTest::newRow("outside code page") << "名簿😀" << 1 << 3 << "名簿😀";
    QTest::newRow("quote") << "名\"簿" << 1 << 2 << "名\"簿";
  }
  void characterCheck() {
    QFETCH(QString, name);
    QFETCH(int, result);
    QFETCH(int, position);
    QFETCH(QString, after);
    QString n = name;
    // Starting from -1 shows that the position is set to 0 even when nothing is found.
    int 位置 = -1;
    QCOMPARE(int(抽出::fun保存先テーブルの不適格文字の点検(n, 位置)), result);
    QCOMPARE(位置, position);
    QCOMPARE(n, after);
  }

  void layoutDeletionKeepsPicturesInUse() {
    QDir().mkpath(データ領域パス + "ZUG/下");
    // Only 独り.jpg belongs to the layout 案内 alone. The others are also used by the layout 年賀, as
    // the invoice logo, as the picture in the cheque setting, or are found in the program folder
    // as well.
    const QStringList 画像{"独り.jpg", "共用.jpg", "ロゴ.bmp", "小切手.bmp", "備付.wmf"};
    // Two more files must survive: one of the same name in a subfolder, and one that no layout
    // mentions.
    for (const QString& n : 画像 + QStringList{"下/独り.jpg", "無関係.jpg"}) {
      QFile f(データ領域パス + "ZUG/" + n);
      QVERIFY(f.open(QIODevice::WriteOnly));
    }
    {
      QFile f(books_->programFolder() + "備付.wmf");
      QVERIFY(f.open(QIODevice::WriteOnly));
    }
    for (int i = 0; i < 画像.size(); ++i)
      実行("INSERT INTO DM画像データ (F_NAME, NO, 画像ファイル名) VALUES ('案内', ?, ?)", {i, 画像[i]});
    実行("INSERT INTO DM画像データ (F_NAME, NO, 画像ファイル名) VALUES ('年賀', 0, '共用.jpg')");
    実行("INSERT INTO 請求書ロゴデータ (ID, ファイル名) VALUES (1, 'ロゴ.bmp')");
    設定値書込み("小切手社名図形", "小切手.bmp");
    // Both layouts get a row in the other four layout tables, so the check after the deletion can
    // tell the removed layout from the one that stays.
    for (const char* t : {"DM用紙向きデータ", "DM共通文データ", "DM挨拶文データ", "DM個別文データ"})
      実行(QStringLiteral("INSERT INTO %1 (F_NAME) VALUES ('案内'), ('年賀')").arg(QString::fromUtf8(t)));
    testsupport::BeepCounter beeps;
    // A deletion that went through returns false and beeps once.
    QVERIFY(!DM文面削除("案内"));
    QCOMPARE(beeps.count, 1);
    for (const char* t : {"DM用紙向きデータ", "DM画像データ", "DM共通文データ", "DM挨拶文データ", "DM個別文データ"})
      QCOMPARE(testsupport::行一覧(QStringLiteral("SELECT F_NAME FROM %1").arg(QString::fromUtf8(t))),
               QStringList{"年賀"});
    // Lists the files of the folder itself, without its subfolders, so the copy under 下 is checked
    // on its own at the end. Both lists are sorted because the order of the files does not matter.
    QStringList 残り = QDir(データ領域パス + "ZUG").entryList(QDir::Files);
    残り.sort();
    QStringList 期待{"共用.jpg", "ロゴ.bmp", "小切手.bmp", "備付.wmf", "無関係.jpg"};
    期待.sort();
    QCOMPARE(残り, 期待);
    QVERIFY(QFile::exists(データ領域パス + "ZUG/下/独り.jpg"));
  }
};

TRELMONT_TEST_GUILESS_MAIN(TestExtraction)
#include "tst_extraction.moc"
