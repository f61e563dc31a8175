/*
 * Checks the journal list: which journals a chosen kind selects, how they are ordered and laid out
 * in rows, and which months are offered. A read takes two steps: 処理に応じたクエリー作成 first defines a
 * temporary view of journal numbers for the kind, then データ読込みSUB reads the period through that
 * view and fills a 仕訳一覧. The view belongs to the shared connection and stays until it is replaced,
 * so the kind must be set before reading. Most tests write a few journals into a new book, read
 * them and compare rows. The remaining ones check the choice of default months and the naming of
 * kinds.
 */
#include <QtTest>

#include "books/journal_browser.h"
#include "books/voucher.h"
#include "books/tests/books_fixture.h"
#include "common/housekeeping.h"
#include "common/lookups.h"
#include "tests/support/engine_steps.h"
#include "tests/support/fixture.h"
#include "tests/support/test_main.h"

using namespace 帳簿試験;

namespace {

// One journal of each kind in 202604, and the retained-profit transfer
// "09999998" (the opening journals' numbers keep their leading zero).
void 種類別仕訳() {
  // The months are created before the journals that are booked in them.
  月度作成("202601", "202604");
  仕訳("10000001", "202604", "1111", "4111", 1000);  // cash sale
  仕訳("10000002", "202604", "1121", "4112", 2000);  // credit sale
  仕訳("10000003", "202604", "5211", "2112", 3000);  // purchase on credit
  仕訳("10000004", "202604", "1111", "1121", 4000);  // receivable received
  仕訳("10000005", "202604", "1121", "1113", 5000);  // transfer to receivables
  仕訳("10000006", "202604", "2112", "1111", 6000);  // payable paid
  仕訳("10000007", "202604", "1113", "2112", 7000);  // transfer to payables
  仕訳("10000008", "202604", "1111", "6112", 8000);  // other cash in
  仕訳("10000009", "202604", "5712", "1111", 9000);  // other cash out
  仕訳("10000010", "202604", "1112", "6111", 1100);  // main bank in
  仕訳("10000011", "202604", "5716", "1112", 1200);  // main bank out
  仕訳("10000012", "202604", "5712", "1113", 1300);  // other transfer
  仕訳("10000013", "202604", "1399", "5799", 1400);  // stock adjustment
  // Written last but expected first in the lists: as text "09999998" sorts before "10000001",
  // which shows that the input order goes by number and not by time of writing.
  仕訳("09999998", "202604", "3299", "3297", 1500);  // retained-profit transfer
}

// What one read returns: 該当 counts matched lines, 仕訳数 counts journals, and 最終行 is the last filled
// row. Rows are numbered from 1, and a journal can take more rows than it has lines when its memo
// wraps.
struct 読込み結果 {
  double 該当 = 0;
  int32_t 仕訳数 = 0, 最終行 = 0;
  仕訳一覧 一覧;
  QStringList 番号() const {
    QStringList r;
    // Only the first row of a journal carries its number, so skipping the blank ones yields each
    // journal once, in display order.
    for (int32_t i = 1; i <= 最終行; ++i)
      if (!一覧.行(i).仕訳番号.isEmpty()) r << 一覧.行(i).仕訳番号;
    return r;
  }
};

// Reads through whichever view was defined last; the kind is not a parameter here. Without 語句 the
// memo is not restricted.
読込み結果 読込み(int32_t 開始, int32_t 終了, const QString& 語句 = {}, 一覧並び 並び = 一覧並び::入力順) {
  読込み結果 r;
  データ読込みSUB(r.該当, r.仕訳数, r.最終行, 開始, 終了, 語句, 並び, r.一覧);
  return r;
}

// Adds one line to a journal and creates the journal with the first one. Lines of the same number
// must repeat the same date, since each line takes its month from the date passed with it.
void 行追加(const QString& 番号, const QString& 日付, const QString& 伝票, const QString& 摘要, const QString& 科目,
          int 貸借, double 金額) {
  // OR IGNORE keeps the header written by the first line. The month comes from the date text:
  // "2026/04/20 10:00:00" gives "2026" + "04" = "202604".
  db::exec(共通接続, "INSERT OR IGNORE INTO 主仕訳 (仕訳番号, 日付, 摘要文, 伝票番号, 処理年月) VALUES (?, ?, ?, ?, ?)",
           {番号, 日付, 摘要, 伝票, 日付.left(4) + 日付.mid(5, 2)});
  // The counter account stays empty, so these lines suit reads of "全部", not tests that tell kinds
  // apart by the account pair.
  db::exec(共通接続, "INSERT INTO 仕訳帳 (仕訳番号, 科目ID, 相手科目ID, 貸借区分, 金額, 処理年月) VALUES (?, ?, '', ?, ?, ?)",
           {番号, 科目, 貸借, 金額, 日付.left(4) + 日付.mid(5, 2)});
}

using testsupport::手数;

// Two-line journals 20000000 + 1..件数 in 202601, beside the month read,
// of every kind in turn (the shapes of 種類別仕訳); the numbers already
// there are kept.
void 他の月の仕訳(int 件数) {
  // Numbers that already have a header are skipped, so a call with 6500 after one with 260 adds
  // 6240 journals.
  db::exec(共通接続,
           "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
           "INSERT OR IGNORE INTO 主仕訳 (仕訳番号, 日付, 摘要文, 伝票番号, 処理年月) "
           "SELECT 20000000 + i, '2026/01/10', 'x', '1', '202601' FROM n",
           {件数});
  // The remainder by 13 picks the account pair: 20000001 gives 1, a credit sale, and 20000013
  // gives 0, a cash sale. Counts divisible by 13 spread evenly, so 260 makes 20 journals of each
  // shape. NOT IN passes over journals that already have lines, and each new one gets a debit line
  // and a credit line with the accounts swapped.
  db::exec(共通接続,
           "WITH 形(k, 借, 貸) AS (VALUES (0, '1111', '4111'), (1, '1121', '4112'), (2, '5211', '2112'), "
           "(3, '1111', '1121'), (4, '1121', '1113'), (5, '2112', '1111'), (6, '1113', '2112'), (7, '1111', '6112'), "
           "(8, '5712', '1111'), (9, '1112', '6111'), (10, '5716', '1112'), (11, '5712', '1113'), (12, '1399', '5799')), "
           "新(番号, 借, 貸) AS (SELECT m.仕訳番号, 形.借, 形.貸 FROM 主仕訳 AS m JOIN 形 ON 形.k = (m.仕訳番号 - 20000000) % 13 "
           "WHERE m.仕訳番号 >= '20000000' AND m.仕訳番号 NOT IN (SELECT 仕訳番号 FROM 仕訳帳)) "
           "INSERT INTO 仕訳帳 (仕訳番号, 科目ID, 相手科目ID, 貸借区分, 金額, 処理年月) "
           "SELECT 番号, 借, 貸, 1, 10, '202601' FROM 新 UNION ALL SELECT 番号, 貸, 借, -1, 10, '202601' FROM 新");
}

}  // namespace

class TestJournalBrowser : public QObject {
  Q_OBJECT
 private slots:
  void kindsListTheirJournals_data() {
    // The name is the text shown to the user, not the internal kind, so each row also covers the
    // translation by FUN処理MODE.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("journals");
    const QStringList all{"09999998", "10000001", "10000002", "10000003", "10000004", "10000005", "10000006",
                          "10000007", "10000008", "10000009", "10000010", "10000011", "10000012", "10000013"};
    QTest::newRow("全部") << "全部" << all;
    QTest::newRow("empty name") << "" << all;
    QTest::newRow("仕入") << "仕入" << QStringList{"10000003"};
    QTest::newRow("売上") << "売上" << QStringList{"10000001", "10000002"};
    QTest::newRow("売掛入金") << "売掛入金" << QStringList{"10000004"};
    QTest::newRow("売掛振替") << "売掛金へ振替" << QStringList{"10000005"};
    QTest::newRow("買掛支払") << "買掛金支払 相殺" << QStringList{"10000006"};
    QTest::newRow("買掛振替") << "買掛金へ振替" << QStringList{"10000007"};
    QTest::newRow("他入金") << "その他の現金入金" << QStringList{"10000008"};
    QTest::newRow("他出金") << "その他の現金出金" << QStringList{"10000009"};
    // The name contains that of the main bank account, so these two rows hold only while the
    // fixture's main account is called 当座預金.
    QTest::newRow("口座の入金") << "その他の当座預金入金" << QStringList{"10000010"};
    QTest::newRow("口座の出金") << "その他の当座預金出金" << QStringList{"10000011"};
    // The retained-profit transfer has no kind of its own and falls under the other transfers.
    QTest::newRow("その他振替") << "その他の振替" << QStringList{"09999998", "10000012"};
    QTest::newRow("在庫調整") << "在庫調整" << QStringList{"10000013"};
  }
  void kindsListTheirJournals() {
    QFETCH(QString, name);
    QFETCH(QStringList, journals);
    testsupport::TempBooks books;
    種類別仕訳();
    const QString bank = FUN科目名取得(主力口座科目ID);
    // Each name must also be one the selection offers. The empty name is let through, as it stands
    // for no choice and is read as "全部".
    QVERIFY(処理項目表示名一覧(bank).contains(name) || name.isEmpty());
    処理に応じたクエリー作成(FUN処理MODE(name, bank));
    const 読込み結果 r = 読込み(202604, 202604);
    QCOMPARE(r.番号(), journals);
    QCOMPARE(r.仕訳数, int32_t(journals.size()));
  }

  void kindNames_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("kind");
    QTest::newRow("bank in") << "その他の当座預金入金" << "口座の入金";
    // Names are matched against the current bank's name, so one built with another bank's is
    // unknown. An unknown name gives an empty kind, unlike the empty name, which gives "全部".
    QTest::newRow("other bank name") << "その他の普通預金入金" << "";
    QTest::newRow("outside") << "何か" << "";
    QTest::newRow("empty") << "" << "全部";
  }
  void kindNames() {
    QFETCH(QString, name);
    QFETCH(QString, kind);
    QCOMPARE(FUN処理MODE(name, "当座預金"), kind);
  }

  // A fixed account that is no 4-digit code matches nothing and never
  // reaches the view's text.
  void badFixedAccountMatchesNothing() {
    testsupport::TempBooks books;
    種類別仕訳();
    // The quote would end a text literal early if the ID were pasted into the view's SQL, and the
    // condition behind it would then match every line.
    仕入科目ID = "5211' OR '1'='1";
    処理に応じたクエリー作成("仕入");
    QCOMPARE(読込み(202604, 202604).該当, 0.0);
    // SQLite keeps the text of a temporary view in sqlite_temp_master, so the definition itself
    // can be searched for the ID.
    const QString sql = db::scalar(共通接続, "SELECT sql FROM sqlite_temp_master WHERE name = 'TEMP修正用仕訳番号'").toString();
    QVERIFY(!sql.contains("OR '1'"));
    // The ID is a global that outlives this book, so it is read from the chart again for the tests
    // that follow.
    固定科目ID設定();
  }

  // A kind chosen after another lists its own journals, "全部" all again.
  void kindAfterKind() {
    testsupport::TempBooks books;
    種類別仕訳();
    // "全部" comes back after "仕入" to show that the earlier view is replaced, not narrowed further:
    // 14, then 1, then 14 again.
    for (const auto& [kind, count] : {std::pair{"全部", 14}, {"仕入", 1}, {"全部", 14}, {"売上", 2}}) {
      処理に応じたクエリー作成(kind);
      QCOMPARE(読込み(202604, 202604).仕訳数, int32_t(count));
    }
  }

  // A definition stored by another screen, one that lists distinct numbers,
  // is read as it stands.
  void otherScreensDefinitionRead() {
    testsupport::TempBooks books;
    種類別仕訳();
    // Stored under the name the reader uses, in place of a view made for a kind. The five journals
    // expected are those with a line on 1111, on either side.
    保存クエリ作成("TEMP修正用仕訳番号", "SELECT DISTINCT 仕訳番号 FROM 仕訳帳 WHERE 科目ID = '1111'");
    QCOMPARE(読込み(202604, 202604).番号(),
             (QStringList{"10000001", "10000004", "10000006", "10000008", "10000009"}));
  }

  // Every kind reads a month in the same work however many journals of
  // its own kind the other months hold.
  void kindReadDoesNotGrowWithTheBook_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("journals");
    for (const auto& [kind, n] : {std::pair{"全部", 14}, {"仕入", 1}, {"売上", 2}, {"売掛入金", 1}, {"売掛振替", 1},
                                  {"買掛支払", 1}, {"買掛振替", 1}, {"他入金", 1}, {"他出金", 1}, {"口座の入金", 1},
                                  {"口座の出金", 1}, {"その他振替", 2}, {"在庫調整", 1}})
      QTest::newRow(kind) << QString::fromUtf8(kind) << n;
  }
  void kindReadDoesNotGrowWithTheBook() {
    QFETCH(QString, kind);
    QFETCH(int, journals);
    testsupport::TempBooks books;
    種類別仕訳();
    処理に応じたクエリー作成(kind);
    // The smaller book already holds other months, so both measurements read the same kind of data
    // and differ only in its amount.
    他の月の仕訳(260);
    // Steps of the database engine are counted, not time, so the result does not hang on the speed
    // of the machine. The comparison inside also makes sure that both reads return the same
    // journals.
    const int 小 = 手数([&] { QCOMPARE(読込み(202604, 202604).仕訳数, int32_t(journals)); });
    他の月の仕訳(6500);
    const int 大 = 手数([&] { QCOMPARE(読込み(202604, 202604).仕訳数, int32_t(journals)); });
    // The other months grow 25 times, yet only a quarter more work is allowed: with 40 before, the
    // limit is 50. A read that scans the whole book would go far beyond it.
    QVERIFY2(大 <= 小 + 小 / 4, qPrintable(QString("%1 against %2 hundred steps").arg(大).arg(小)));
  }

  // The views must exist in the temporary schema alone. There they vanish with the connection and
  // are never written into the book's file.
  void queriesAreTempViews() {
    testsupport::TempBooks books;
    種類別仕訳();
    処理に応じたクエリー作成("売掛入金");
    QCOMPARE(行一覧("SELECT name FROM sqlite_temp_master WHERE type = 'view' ORDER BY name"),
             (QStringList{"TEMP", "TEMP修正用仕訳番号"}));
    QVERIFY(行一覧("SELECT name FROM sqlite_master WHERE type = 'view' AND name LIKE 'TEMP%'").isEmpty());
    QVERIFY(共通接続.isOpen());
  }

  // Dates and voucher numbers are chosen so that the three orders all differ: by date 05, 10, 20
  // gives journals 2, 3, 1, and by voucher A, B, C gives 3, 1, 2.
  void orders_data() {
    QTest::addColumn<int>("order");
    QTest::addColumn<QStringList>("journals");
    QTest::newRow("入力順") << int(一覧並び::入力順) << QStringList{"10000001", "10000002", "10000003"};
    QTest::newRow("日付順") << int(一覧並び::日付順) << QStringList{"10000002", "10000003", "10000001"};
    QTest::newRow("伝票順") << int(一覧並び::伝票順) << QStringList{"10000003", "10000001", "10000002"};
  }
  void orders() {
    QFETCH(int, order);
    QFETCH(QStringList, journals);
    testsupport::TempBooks books;
    月度作成("202601", "202604");
    行追加("10000001", "2026/04/20 10:00:00", "B", "一", "1111", 1, 500);
    行追加("10000001", "2026/04/20 10:00:00", "B", "一", "4111", -1, 500);
    行追加("10000002", "2026/04/05 10:00:00", "C", "二", "1111", 1, 700);
    行追加("10000002", "2026/04/05 10:00:00", "C", "二", "4111", -1, 700);
    行追加("10000003", "2026/04/10 10:00:00", "A", "三", "1111", 1, 900);
    行追加("10000003", "2026/04/10 10:00:00", "A", "三", "4111", -1, 900);
    処理に応じたクエリー作成("全部");
    QCOMPARE(読込み(202604, 202604, {}, 一覧並び(order)).番号(), journals);
  }

  // Larger amounts first, and the debit before the credit at equal amounts.
  void linesWithinAJournal() {
    testsupport::TempBooks books;
    月度作成("202601", "202604");
    // The lines are written out of order on purpose. The credit of 1,000 comes before the debit of
    // 1,000, so the debit can only stand first if the sort puts it there.
    行追加("10000001", "2026/04/20 10:00:00", "1", "摘要", "4111", -1, 1000);
    行追加("10000001", "2026/04/20 10:00:00", "1", "摘要", "2115", -1, 100);
    行追加("10000001", "2026/04/20 10:00:00", "1", "摘要", "1111", 1, 1100);
    行追加("10000001", "2026/04/20 10:00:00", "1", "摘要", "5712", 1, 1000);
    処理に応じたクエリー作成("全部");
    const 読込み結果 r = 読込み(202604, 202604);
    QCOMPARE(r.最終行, 4);
    QStringList got;
    for (int i = 1; i <= 4; ++i)
      got << r.一覧.行(i).借方科目名 + "/" + r.一覧.行(i).借方金額.trimmed() + "/" + r.一覧.行(i).貸方科目名 + "/" +
                 r.一覧.行(i).貸方金額.trimmed();
    // Each row fills one side and leaves the other empty. The two adjacent literals in the third
    // entry join into "//現金売上/1,000".
    QCOMPARE(got, (QStringList{"現    金/1,100//", "通信費/1,000//", "/" "/現金売上/1,000", "//消 費 税/100"}));
    QCOMPARE(r.一覧.行(1).月日, QString("04/20"));
    QCOMPARE(r.一覧.行(1).伝票番号, QString("1"));
    // Amounts are padded on the left to 11 characters, which is why the comparison above trims
    // them.
    QCOMPARE(r.一覧.行(1).借方金額, QString("      1,100"));
    QVERIFY(r.一覧.行(2).仕訳番号.isEmpty());
  }

  // Journals alternate their band; every row of a journal shares it.
  void bands() {
    testsupport::TempBooks books;
    月度作成("202601", "202604");
    // Thirty double-byte characters do not fit one row, so the second journal takes two rows with
    // its single line. That makes 2 + 2 + 1 = 5 rows.
    const QString 長い(30, u'あ');
    行追加("10000001", "2026/04/01 10:00:00", "1", "短", "1111", 1, 1);
    行追加("10000001", "2026/04/01 10:00:00", "1", "短", "4111", -1, 1);
    行追加("10000002", "2026/04/02 10:00:00", "1", 長い, "1111", 1, 1);
    行追加("10000003", "2026/04/03 10:00:00", "1", "短", "1111", 1, 1);
    処理に応じたクエリー作成("全部");
    const 読込み結果 r = 読込み(202604, 202604);
    QCOMPARE(r.最終行, 5);
    QList<bool> got;
    // Row 6 lies past the last one and must have no band.
    for (int i = 1; i <= 6; ++i) got << r.一覧.色帯(i);
    QCOMPARE(got, (QList<bool>{true, true, false, false, true, false}));
  }

  // Width is counted in bytes, with a double-byte character as two. Up to 24 bytes stay on one
  // row; a longer memo breaks after 23 single-byte or 12 double-byte characters.
  void memoSplit_data() {
    QTest::addColumn<QString>("memo");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("rest");
    QTest::newRow("24 bytes, one row") << QString(24, u'a') << QString(24, u'a') << "";
    QTest::newRow("25 single-byte") << QString(25, u'a') << QString(23, u'a') << "aa";
    QTest::newRow("13 double-byte") << QString(13, u'あ') << QString(12, u'あ') << "あ";
    QTest::newRow("48 bytes") << QString(24, u'あ') << QString(12, u'あ') << QString(12, u'あ');
    // The length is judged before the cut: the memo is shortened to 24 characters but still split
    // into 23 and 1, although 24 bytes alone would have stayed on one row.
    QTest::newRow("over 48 cut to 24 characters") << QString(60, u'b') << QString(23, u'b') << "b";
  }
  void memoSplit() {
    QFETCH(QString, memo);
    QFETCH(QString, first);
    QFETCH(QString, rest);
    testsupport::TempBooks books;
    月度作成("202601", "202604");
    行追加("10000001", "2026/04/01 10:00:00", "1", memo, "1111", 1, 10);
    行追加("10000001", "2026/04/01 10:00:00", "1", memo, "4111", -1, 10);
    処理に応じたクエリー作成("全部");
    const 読込み結果 r = 読込み(202604, 202604);
    QCOMPARE(r.一覧.行(1).摘要.trimmed(), first);
    if (rest.isEmpty()) {
      QCOMPARE(r.最終行, 2);
      QCOMPARE(r.一覧.行(2).貸方科目名, QString("現金売上"));
    } else {
      // The rest of the memo takes a row of its own between the lines, which pushes the credit
      // line from row 2 to row 3.
      QCOMPARE(r.最終行, 3);
      QCOMPARE(r.一覧.行(2).摘要.trimmed(), rest);
      QVERIFY(r.一覧.行(2).貸方科目名.isEmpty());
      QCOMPARE(r.一覧.行(3).貸方科目名, QString("現金売上"));
    }
  }

  // Over more than one month the era year stands under each date while the
  // row belongs to the journal, and under the last journal on the row below.
  void eraYearUnderDates_data() {
    QTest::addColumn<int>("from");
    QTest::addColumn<QStringList>("dates");
    QTest::newRow("one month") << 202604 << QStringList{"04/01", "", "04/02", ""};
    // 2026 is the eighth year of Reiwa, hence R08. The second journal has a single line, so its
    // year stands on row 4, below its only row.
    QTest::newRow("two months") << 202603 << QStringList{"04/01", "R08", "04/02", "R08"};
  }
  void eraYearUnderDates() {
    QFETCH(int, from);
    QFETCH(QStringList, dates);
    testsupport::TempBooks books;
    月度作成("202601", "202604");
    行追加("10000001", "2026/04/01 10:00:00", "1", "一", "1111", 1, 10);
    行追加("10000001", "2026/04/01 10:00:00", "1", "一", "4111", -1, 10);
    行追加("10000002", "2026/04/02 10:00:00", "1", "二", "1111", 1, 10);
    処理に応じたクエリー作成("全部");
    const 読込み結果 r = 読込み(from, 202604);
    QStringList got;
    for (int i = 1; i <= 4; ++i) got << r.一覧.行(i).月日;
    QCOMPARE(got, dates);
  }

  // A text of blanks sets no condition, but a blank beside other characters counts: " 定期" is found
  // inside "月の 定期 便", while " 家賃" is not, as that memo begins with 家賃.
  void memoCondition_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("journals");
    QTest::newRow("blanks only") << "   " << QStringList{"10000001", "10000002"};
    QTest::newRow("contained") << "定期" << QStringList{"10000002"};
    QTest::newRow("leading blank") << " 定期" << QStringList{"10000002"};
    QTest::newRow("leading blank not there") << " 家賃" << QStringList{};
    QTest::newRow("wildcard is a character") << "%" << QStringList{};
  }
  void memoCondition() {
    QFETCH(QString, text);
    QFETCH(QStringList, journals);
    testsupport::TempBooks books;
    月度作成("202601", "202604");
    行追加("10000001", "2026/04/01 10:00:00", "1", "家賃の支払", "1111", 1, 10);
    行追加("10000002", "2026/04/02 10:00:00", "1", "月の 定期 便", "1111", 1, 10);
    処理に応じたクエリー作成("全部");
    QCOMPARE(読込み(202604, 202604, text).番号(), journals);
  }

  // The period does not depend on which combo holds which month, and a
  // month 0 starts at the beginning of the books.
  void period_data() {
    QTest::addColumn<int>("a");
    QTest::addColumn<int>("b");
    QTest::addColumn<QStringList>("journals");
    // Both ends of the period are included, and swapping them gives the same journals.
    QTest::newRow("in order") << 202602 << 202603 << QStringList{"10000002", "10000003"};
    QTest::newRow("reversed") << 202603 << 202602 << QStringList{"10000002", "10000003"};
    QTest::newRow("from the start") << 0 << 202602 << QStringList{"10000001", "10000002"};
  }
  void period() {
    QFETCH(int, a);
    QFETCH(int, b);
    QFETCH(QStringList, journals);
    testsupport::TempBooks books;
    月度作成("202601", "202604");
    仕訳("10000001", "202601", "1111", "4111", 1);
    仕訳("10000002", "202602", "1111", "4111", 1);
    仕訳("10000003", "202603", "1111", "4111", 1);
    処理に応じたクエリー作成("全部");
    QCOMPARE(読込み(a, b).番号(), journals);
  }

  // 30000 matched lines are listed; 30001 fill nothing.
  void lineLimit_data() {
    QTest::addColumn<int>("lines");
    QTest::addColumn<int>("lastRow");
    // The limit counts lines, not journals: the test puts all of them into a single journal.
    QTest::newRow("30000") << 30000 << 30000;
    QTest::newRow("30001") << 30001 << 0;
  }
  void lineLimit() {
    QFETCH(int, lines);
    QFETCH(int, lastRow);
    testsupport::TempBooks books;
    月度作成("202601", "202604");
    db::exec(共通接続, "INSERT INTO 主仕訳 (仕訳番号, 日付, 摘要文, 伝票番号, 処理年月) VALUES ('10000001', '2026/04/01', 'x', '1', '202604')");
    db::exec(共通接続,
             "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
             "INSERT INTO 仕訳帳 (仕訳番号, 科目ID, 貸借区分, 金額, 処理年月) SELECT '10000001', '1111', 1, i, '202604' FROM n",
             {lines});
    処理に応じたクエリー作成("全部");
    const 読込み結果 r = 読込み(202604, 202604);
    // The number of matches is still reported in full when nothing is listed, so 30001 can be told
    // apart from an empty result.
    QCOMPARE(r.該当, double(lines));
    QCOMPARE(r.最終行, int32_t(lastRow));
    QCOMPARE(r.一覧.行(1).仕訳番号.isEmpty(), lastRow == 0);
  }

  // A line on an account missing from the chart is left out.
  void missingAccountLeftOut() {
    testsupport::TempBooks books;
    月度作成("202601", "202604");
    行追加("10000001", "2026/04/01 10:00:00", "1", "一", "0001", 1, 10);
    行追加("10000001", "2026/04/01 10:00:00", "1", "一", "4111", -1, 10);
    処理に応じたクエリー作成("全部");
    const 読込み結果 r = 読込み(202604, 202604);
    // The line left out is not counted either, and the remaining credit line moves up to row 1.
    QCOMPARE(r.該当, 1.0);
    QCOMPARE(r.一覧.行(1).貸方科目名, QString("現金売上"));
    QVERIFY(r.一覧.行(1).借方科目名.isEmpty());
  }

  void retainedProfitJournal() {
    testsupport::TempBooks books;
    種類別仕訳();
    仕訳("10000020", "202604", "3297", "3299", 10);  // the transfer's credit line reads 3297 against 3299
    QCOMPARE(FUN削除可能確認("10000020"), QString("不可"));
    QCOMPARE(FUN削除可能確認("10000001"), QString("可能"));
  }

  void defaultMonths_data() {
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("month");
    QTest::newRow("修正") << "修正" << "2026/03/10" << "202603";
    QTest::newRow("確認") << "確認" << "2026/03/10" << "202603";
    // With months from 202601 on, copying from March proposes the month before, 202602. February,
    // the second month, stays at 202602 and does not step back to the first.
    QTest::newRow("複写入力") << "複写入力" << "2026/03/10" << "202602";
    QTest::newRow("複写入力 second area") << "複写入力" << "2026/02/10" << "202602";
    // An unknown mode proposes no month.
    QTest::newRow("other mode") << "他" << "2026/03/10" << "";
  }
  void defaultMonths() {
    QFETCH(QString, mode);
    QFETCH(QString, date);
    QFETCH(QString, month);
    testsupport::TempBooks books;
    月度作成("202601", "202604");
    処理日付 = date;
    QCOMPARE(既定表示年月(mode), month);
  }

  // The newest month is 202604. A date within it proposes it only while it has no journal, a later
  // date proposes it in either case, and an earlier date proposes nothing.
  void newMonthCheck_data() {
    QTest::addColumn<QString>("date");
    QTest::addColumn<bool>("journalInNewest");
    QTest::addColumn<QString>("month");
    QTest::newRow("before newest") << "2026/03/10" << false << "";
    QTest::newRow("newest without journal") << "2026/04/10" << false << "202604";
    QTest::newRow("newest with journal") << "2026/04/10" << true << "";
    QTest::newRow("beyond newest") << "2026/06/10" << true << "202604";
  }
  void newMonthCheck() {
    QFETCH(QString, date);
    QFETCH(bool, journalInNewest);
    QFETCH(QString, month);
    testsupport::TempBooks books;
    月度作成("202601", "202604");
    // Journals are cleared first so that the flag alone decides whether the newest month has one.
    db::exec(共通接続, "DELETE FROM 主仕訳");
    if (journalInNewest) 仕訳("10000001", "202604", "1111", "4111", 1);
    処理日付 = date;
    // No proposal is an empty optional, turned into an empty string here to fit the text column.
    QCOMPARE(新月度表示年月().value_or(QString()), month);
  }

  // Here the kind is worked out from a list of accounts and signs, without a stored journal. The
  // expected kinds match those the views give for the same pairs: 1121 against 4112 is a sale in
  // both, so a change to one rule needs the same change in the other.
  void kindOfLines_data() {
    QTest::addColumn<QStringList>("accounts");
    QTest::addColumn<QList<int>>("signs");
    QTest::addColumn<QString>("kind");
    QTest::newRow("sale") << QStringList{"1121", "4112"} << QList<int>{1, -1} << "売上";
    QTest::newRow("receipt") << QStringList{"1111", "1121"} << QList<int>{1, -1} << "売掛入金";
    QTest::newRow("payable paid") << QStringList{"2112", "1111"} << QList<int>{1, -1} << "買掛支払";
    QTest::newRow("bank out") << QStringList{"5716", "1112"} << QList<int>{1, -1} << "口座の出金";
    QTest::newRow("goods") << QStringList{"1399", "5799"} << QList<int>{1, -1} << "在庫調整";
    QTest::newRow("other") << QStringList{"5712", "1113"} << QList<int>{1, -1} << "その他振替";
  }
  void kindOfLines() {
    QFETCH(QStringList, accounts);
    QFETCH(QList<int>, signs);
    QFETCH(QString, kind);
    testsupport::TempBooks books;
    月度作成("202601", "202604");
    std::vector<std::pair<QString, int>> 行;
    for (int i = 0; i < accounts.size(); ++i) 行.emplace_back(accounts[i], signs[i]);
    QCOMPARE(行の処理項目(行), kind);
  }
};

TRELMONT_TEST_MAIN(TestJournalBrowser)
#include "tst_journal_browser.moc"
