/*
 * Tests the ledger of one account over a range of months, both as screen rows and as printed
 * pages, against figures worked out by hand. The tests that list or print open a temporary book
 * and fill it through 帳簿作成, so changing one journal there shifts the expected figures of several
 * tests. Screen output is read back from 画面元帳 as joined strings. Paper output goes to a recording
 * printer whose texts are split by document, or to a PDF file that is checked only for its
 * presence and size. The normal side of an account and the splitting of memos are checked without
 * a book.
 */
#include <QScopeGuard>
#include <QtTest>

#include "books/fixed_accounts.h"
#include "books/journal_lines.h"
#include "books/journal_month_move.h"
#include "books/tests/journal_totals_fixture.h"
#include "common/globals.h"
#include "common/eras.h"
#include "platform/db.h"
#include "platform/printing.h"
#include "reports/general_ledger.h"
#include "reports/general_ledger_print.h"
#include "tests/support/fixture.h"
#include "tests/support/posting_between_reads.h"
#include "tests/support/test_main.h"

using namespace testsupport;
using namespace general_ledger;
using printing::記録;

namespace {

// One side of a journal. 貸借 is 1 for debit and -1 for credit, and 金額 stays positive, so the sign
// of a line lives in 貸借 alone.
struct 行 {
  QString 科目, 相手;
  int 貸借;
  double 金額;
};

// Writes the header row and one row per entry of 行々 with the same month, so both tables agree on
// it. It opens no transaction, which lets callers wrap many journals in one. Nothing checks that
// the sides balance: printedPageBreak posts the debit side alone.
void 仕訳(const QString& 番号, const QString& 月, const QString& 日付, const QString& 摘要, const QList<行>& 行々) {
  db::exec(共通接続, "INSERT INTO 主仕訳 (仕訳番号, 日付, 摘要文, 伝票番号, 処理年月) VALUES (?, ?, ?, '*', ?)",
           {番号, 日付, 摘要, 月});
  for (const 行& r : 行々)
    db::exec(共通接続,
             "INSERT INTO 仕訳帳 (仕訳番号, 科目ID, 相手科目ID, 貸借区分, 金額, 処理年月) VALUES (?, ?, ?, ?, ?, ?)",
             {番号, r.科目, r.相手, r.貸借, r.金額, 月});
}

// The fiscal year is the calendar year; 202601 starts one.
void 帳簿作成() {
  月度設定("202411", "202606", "1231");
  年号表読込み();
  固定科目ID設定();
  db::Transaction t(共通接続);
  // Cash (1111) reaches 59,000 before 202601: 50,000 - 5,000 + 5,000 from 2024 plus 9,000 from
  // December 2025. The same 5,000 in and out leaves 1113 with equal sums on both sides.
  仕訳("10001", "202412", "2024/12/20", "開始残高", {{"1111", "3111", 1, 50000}, {"3111", "1111", -1, 50000}});
  仕訳("10002", "202412", "2024/12/21", "預入れ", {{"1113", "1111", 1, 5000}, {"1111", "1113", -1, 5000}});
  仕訳("10003", "202412", "2024/12/22", "引出し", {{"1113", "1111", -1, 5000}, {"1111", "1113", 1, 5000}});
  仕訳("10004", "202512", "2025/12/10", "前年売上", {{"1111", "4111", 1, 9000}, {"4111", "1111", -1, 9000}});
  仕訳("10005", "202601", "2026/01/10 10:30:00", "現金売上", {{"1111", "4111", 1, 30000}, {"4111", "1111", -1, 30000}});
  仕訳("10006", "202601", "2026/01/12", "未払計上", {{"5799", "2113", 1, 1000}, {"2113", "5799", -1, 1000}});
  仕訳("10007", "202602", "2026/02/05", "電気料金", {{"5713", "1111", 1, 8000}, {"1111", "5713", -1, 8000}});
  仕訳("10008", "202602", "2026/02/06", QString(30, QChar(u'あ')), {{"1111", "4111", 1, 2000}, {"4111", "1111", -1, 2000}});
  // Has a higher number than 10007 and 10008 but an earlier date, so a listing ordered by number
  // instead of date would show up.
  仕訳("10009", "202602", "2026/02/01", "二月売上", {{"1111", "4111", 1, 700}, {"4111", "1111", -1, 700}});
  t.commit();
  // An UPDATE that matches no row succeeds silently, so the 202602 row must exist by now. The
  // goods account 1399 has no journals here and takes its 77,000 from this amount.
  db::exec(共通接続, "UPDATE 各月度の締日税率年度 SET 在庫額 = 77000 WHERE 処理年月 = '202602'");
}

// Only the balance is trimmed; padding in any other field would make a comparison fail.
QStringList 行一覧(const 画面元帳& g) {
  QStringList a;
  for (const 元帳表示行& r : g.行())
    a << QStringList{r.日付, r.摘要, r.相手科目, r.借方, r.貸方, r.残高.trimmed(), r.仕訳番号}.join('|');
  return a;
}

// The rule row as 行一覧 joins it: six dashed fields and an empty journal number, hence the closing
// "|".
const QString 罫 = QString(25, u'-') + "|" + QString(45, u'-') + "|" + QString(25, u'-') + "|" + QString(25, u'-') +
                   "|" + QString(25, u'-') + "|" + QString(25, u'-') + "|";

// The texts of each printed document, in order.
QList<QStringList> 文書別(const printing::記録出力先& 先) {
  // Starts with one empty list to take the texts before the first document end. Each end opens
  // another list, so the last one is surplus and is dropped below. Texts after the last end go
  // with it, and a job that never ended yields no document.
  QList<QStringList> d{{}};
  for (const 記録& x : 先.一覧) {
    if (x.種類 == 記録::文字) d.last() << x.文字列;
    if (x.種類 == 記録::文書終了) d << QStringList{};
  }
  d.removeLast();
  return d;
}

}  // namespace

class GeneralLedgerTest : public QObject {
  Q_OBJECT

 private slots:
  void normalSide_data() {
    QTest::addColumn<QString>("科目");
    QTest::addColumn<int>("側");
    // The first digit does not settle the side: 4111 is credit but 4219 debit, and 5311 is credit
    // but 5211 debit.
    for (const char* c : {"2111", "2211", "2311", "3111", "3299", "4111", "5311", "6111", "8111"})
      QTest::newRow(c) << c << -1;
    for (const char* c : {"1111", "1399", "1711", "4219", "5211", "5511", "5799", "7111", "9111"})
      QTest::newRow(c) << c << 1;
  }
  void normalSide() {
    QFETCH(QString, 科目);
    QFETCH(int, 側);
    QCOMPARE(int(FUN貸借区分調べ(科目)), 側);
  }

  void memoRows_data() {
    QTest::addColumn<QString>("摘要");
    QTest::addColumn<QStringList>("行");
    // A kana counts as two bytes and a row holds 22, so eleven kana fit exactly once the outer
    // blanks are trimmed.
    QTest::newRow("22 bytes") << " " + QString(11, u'あ') + " " << QStringList{QString(11, u'あ')};
    QTest::newRow("23 bytes") << QString(11, u'あ') + "x" << QStringList{QString(11, u'あ'), "x"};
    // After "x" and ten kana the row has 21 bytes. An eleventh kana would make 23, and since no
    // character is cut in half it moves to the second row.
    QTest::newRow("odd split") << "x" + QString(12, u'あ') << QStringList{"x" + QString(10, u'あ'), "ああ"};
    QTest::newRow("44 bytes") << QString(22, u'あ') << QStringList{QString(11, u'あ'), QString(11, u'あ')};
    // A memo gets two rows at the most: of 50 kana 22 are shown and the other 28 are dropped.
    QTest::newRow("50 wide") << QString(50, u'あ') << QStringList{QString(11, u'あ'), QString(11, u'あ')};
  }
  void memoRows() {
    QFETCH(QString, 摘要);
    QFETCH(QStringList, 行);
    QCOMPARE(摘要行(摘要), 行);
  }

  // Opening netting, running balance, closing block: the whole listing.
  void screenListing_data() {
    QTest::addColumn<QString>("科目");
    QTest::addColumn<QString>("開始");
    QTest::addColumn<QString>("終了");
    QTest::addColumn<QStringList>("行");
    const QString 次 = "|次期繰越し|";
    // The closing balance is 59,000 + 30,000 + 700 - 8,000 + 2,000 = 83,700. It is entered on the
    // credit side, so both totals come to 91,700: debits 59,000 + 30,000 + 700 + 2,000, credits
    // 8,000 + 83,700.
    QTest::newRow("balance sheet, two months")
        << "1111" << "202601" << "202602"
        << QStringList{"|前 残 ||59,000||59,000|",
                       "R08 01 10|現金売上|現金売上|30,000||89,000|10005",
                       罫,
                       "R08 02 01|二月売上|現金売上|700||89,700|10009",
                       "R08 02 05|電気料金|水道光熱費||8,000|81,700|10007",
                       "R08 02 06|" + QString(11, u'あ') + "|現金売上|2,000||83,700|10008",
                       "|" + QString(11, u'あ') + "|||||",
                       次 + "||83,700||",
                       罫,
                       "|||91,700|91,700||"};
    // Unequal opening sums are netted to one side, as in the case above, but equal ones stand on
    // both sides with a balance of 0. The closing row then reads 無し.
    QTest::newRow("equal sums carried") << "1113" << "202601" << "202601"
                                        << QStringList{"|前 残 ||5,000|5,000|0|", 次 + "|||無し|", 罫,
                                                       "|||5,000|5,000||"};
    // The 9,000 of sales from December 2025 is not brought forward, because this account starts at
    // zero in a new fiscal year.
    QTest::newRow("profit and loss at year start")
        << "4111" << "202601" << "202601"
        << QStringList{"|前 残 ||||0|", "R08 01 10|現金売上|現    金||30,000|30,000|10005", 次 + "|30,000|||",
                       罫, "|||30,000|30,000||"};
    QTest::newRow("credit-normal carried") << "2113" << "202602" << "202602"
                                           << QStringList{"|前 残 |||1,000|1,000|", 次 + "|1,000|||", 罫,
                                                          "|||1,000|1,000||"};
    QTest::newRow("nothing at all") << "1114" << "202602" << "202602"
                                    << QStringList{"|前 残 ||||0|", 次 + "|||無し|", 罫, "|||0|0||"};
    QTest::newRow("goods account") << "1399" << "202601" << "202602"
                                   << QStringList{"|前 残 ||77,000||77,000|", 次 + "||77,000||", 罫,
                                                  "|||77,000|77,000||"};
  }
  void screenListing() {
    QFETCH(QString, 科目);
    QFETCH(QString, 開始);
    QFETCH(QString, 終了);
    QFETCH(QStringList, 行);
    TempBooks books;
    帳簿作成();
    画面元帳 g;
    g.開始(科目, 開始, 終了);
    QCOMPARE(行一覧(g), 行);
    QVERIFY(!g.続きあり());
    // The progress count is the plain count of the range's lines.
    QCOMPARE(g.件数(), 科目 == "1399" ? 0 : 元帳明細件数(科目, 開始, 終了));
  }

  void bandsAndDates() {
    TempBooks books;
    帳簿作成();
    画面元帳 g;
    g.開始("1111", "202602", "202602");
    QStringList 帯;
    // The second number is 0 only on a row that opens a journal. The second row of a split memo
    // keeps its journal's band but has -1 here, as do the opening and closing rows.
    for (const 元帳表示行& r : g.行()) 帯 << QString("%1/%2").arg(r.行色区分).arg(r.日付色区分);
    // Opening white; journals alternate, a memo's second row follows its
    // journal; the closing row takes the next band; rule and totals white.
    QCOMPARE(帯, (QStringList{"-1/-1", "0/0", "-1/0", "0/0", "0/-1", "-1/-1", "-1/-1", "-1/-1"}));
  }

  void searchSkipsAccountsWithNothingToShow_data() {
    QTest::addColumn<QString>("開始");
    QTest::addColumn<QString>("終了");
    QTest::addColumn<QStringList>("科目");
    // At the year start balance-sheet accounts carrying a balance come too.
    QTest::newRow("year start") << "202601" << "202601" << QStringList{"1111", "2113", "3111", "4111", "5799"};
    // 2113 and 3111 still carry balances, but away from the year start only accounts with journals
    // in the range are found.
    QTest::newRow("later month") << "202602" << "202602" << QStringList{"1111", "4111", "5713"};
  }
  void searchSkipsAccountsWithNothingToShow() {
    QFETCH(QString, 開始);
    QFETCH(QString, 終了);
    QFETCH(QStringList, 科目);
    TempBooks books;
    帳簿作成();
    const QStringList codes = 科目コードを配列に取込();
    QStringList found;
    for (int 位置 = 1;; ++位置) {
      const QString k = 記帳科目探索(codes, 位置, "次科目", 開始, 終了);
      // The search moves 位置 to the account it found and past the last index when none is left. The
      // test therefore has to follow the call and come before the append.
      if (位置 > codes.size() - 1) break;
      found << k;
    }
    QCOMPARE(found, 科目);
    // Going back from just before 4111, the search passes over 3111 and 2113, which have no
    // journal in February, and stops at 1111.
    int 位置 = int(codes.indexOf("4111")) - 1;
    QCOMPARE(記帳科目探索(codes, 位置, "前科目", "202602", "202602"), QString("1111"));
  }

  // 58 one-row lines: the 57th fills the page (61 lines), page 2 carries on.
  void printedPageBreak() {
    TempBooks books;
    帳簿作成();
    {
      db::Transaction t(共通接続);
      for (int i = 1; i <= 58; ++i)
        仕訳(QString::number(20000 + i), "202603", "2026/03/10", "消耗品", {{"5714", "1111", 1, double(i)}});
      t.commit();
    }
    auto 先 = std::make_shared<printing::記録出力先>();
    printing::キャンバス c(先);
    c.FontSize = 11;
    // Passes in the last page number used and gets the new last one back: 4 going in prints pages
    // 5 and 6 and comes out as 6.
    int16_t 頁 = 4;
    元帳印刷(c).科目元帳印刷("5714", "202603", "202603", 頁);
    QCOMPARE(頁, int16_t(6));
    const QList<QStringList> d = 文書別(*先);
    QCOMPARE(d.size(), qsizetype(2));
    const auto 金 = [](int v) { return QString("%1").arg(QLocale(QLocale::English).toString(v), 11); };
    QVERIFY(d[0].contains("[  頁.5  ]"));
    QVERIFY(d[0].contains("【 消耗品費 】"));
    QVERIFY(d[0].contains("前 残 "));
    QCOMPARE(d[0].mid(d[0].lastIndexOf("現    金") + 1, 2), (QStringList{金(57), 金(1653)}));
    QVERIFY(!d[0].contains("次期繰越し"));
    QCOMPARE(d[1].mid(d[1].indexOf("前ﾍﾟ-ｼﾞ繰越し") + 1, 2), (QStringList{金(1653), 金(1653)}));
    QVERIFY(d[1].contains("[  頁.6  ]"));
    QCOMPARE(d[1].mid(d[1].indexOf("次期繰越し") + 1, 1), (QStringList{金(1711)}));
    QCOMPARE(d[1].mid(d[1].lastIndexOf(元帳区切り線) + 1), (QStringList{金(1711), 金(1711)}));
  }

  void printedClosingAndGoods_data() {
    QTest::addColumn<QString>("科目");
    QTest::addColumn<QStringList>("前残");
    QTest::addColumn<QStringList>("次期");
    const QString 線 = 元帳区切り線;
    QTest::newRow("無し") << "1114" << QStringList{"前 残 ", "          0", "次期繰越し"}
                        << QStringList{"次期繰越し", "無し", 線, "          0", "          0"};
    QTest::newRow("goods") << "1399" << QStringList{"前 残 ", "     77,000", "     77,000", "次期繰越し"}
                           << QStringList{"次期繰越し", "     77,000", 線, "     77,000", "     77,000"};
    QTest::newRow("credit-normal") << "2113" << QStringList{"前 残 ", "      1,000", "      1,000", "次期繰越し"}
                                   << QStringList{"次期繰越し", "      1,000", 線, "      1,000", "      1,000"};
  }
  void printedClosingAndGoods() {
    QFETCH(QString, 科目);
    QFETCH(QStringList, 前残);
    QFETCH(QStringList, 次期);
    TempBooks books;
    帳簿作成();
    auto 先 = std::make_shared<printing::記録出力先>();
    printing::キャンバス c(先);
    int16_t 頁 = 0;
    元帳印刷(c).科目元帳印刷(科目, "202602", "202602", 頁);
    const QStringList t = 文書別(*先).value(0);
    // The expected slice runs on to the closing label, which proves that no journal line was
    // printed between the two rows.
    QCOMPARE(t.mid(t.indexOf("前 残 "), 前残.size()), 前残);
    // Takes everything to the end of the document, so a stray text after the totals fails too.
    QCOMPARE(t.mid(t.indexOf("次期繰越し")), 次期);
  }

  void printsToThePdfPrinter() {
    TempBooks books;
    帳簿作成();
    printing::プリンター切替(printing::内蔵PDF名);
    printing::キャンバス& p = printing::Printer();
    p.FontName = "ＭＳ 明朝";
    p.FontSize = 11;
    int16_t 頁 = 0;
    元帳印刷(p).科目元帳印刷("1111", "202601", "202602", 頁);
    const QStringList files = QDir(printing::PDFフォルダ()).entryList({"*.pdf"}, QDir::Files);
    QCOMPARE(files.size(), qsizetype(1));
    QVERIFY(QFileInfo(printing::PDFフォルダ() + files[0]).size() > 1000);
    // Keeps a copy to look at when the variable names a folder. QFile::copy does not overwrite, so
    // an older one.pdf there stays as it is.
    if (!qEnvironmentVariableIsEmpty("LEDGER_PDF_KEEP"))
      QFile::copy(printing::PDFフォルダ() + files[0], qEnvironmentVariable("LEDGER_PDF_KEEP") + "/one.pdf");
  }

  // Another workstation moving a journal of the range into the month before
  // and back between the reads: the opening and the lines come from one
  // state of the book, so the closing balance stays what it is.
  void oneReadWhileOthersPost_data() {
    QTest::addColumn<bool>("印刷");
    QTest::newRow("screen") << false;
    QTest::newRow("paper") << true;
  }
  void oneReadWhileOthersPost() {
    QFETCH(bool, 印刷);
    TempBooks books;
    帳簿作成();
    // Journal 10009 is worth 700 and flips between January and February. Either state closes at
    // 83,700. Reading the opening from one and the lines from the other would count it twice
    // (84,400) or not at all (83,000).
    文の間の記帳 他([](db::Connection& c, int n) {
      const QString 月 = n % 2 == 0 ? "202601" : "202602";
      db::exec(c, "UPDATE 主仕訳 SET 処理年月 = ? WHERE 仕訳番号 = '10009'", {月});
      db::exec(c, "UPDATE 仕訳帳 SET 処理年月 = ? WHERE 仕訳番号 = '10009'", {月});
    });
    QString 次期;
    if (印刷) {
      auto 先 = std::make_shared<printing::記録出力先>();
      printing::キャンバス c(先);
      int16_t 頁 = 0;
      元帳印刷(c).科目元帳印刷("1111", "202602", "202602", 頁);
      他.止める();
      const QStringList t = 文書別(*先).value(0);
      次期 = t.value(t.indexOf("次期繰越し") + 1).trimmed();
    } else {
      画面元帳 g;
      g.開始("1111", "202602", "202602");
      他.止める();
      次期 = QString::number(g.状態().元帳残高);
    }
    // The balance would also be right if nothing had been posted meanwhile, so the test demands
    // that postings really ran into the reads.
    QVERIFY(他.待った数() > 0);
    QCOMPARE(次期, 印刷 ? QString("83,700") : QString("83700"));
  }

  // The balances read off the totals see a journal moved into an earlier month.
  void openingSumsFollowAMonthMove() {
    TempBooks books;
    科目月計試験::準備();
    // A failing QCOMPARE returns from the function at once; the guard resets the global clock on
    // that path as well.
    const auto 時計戻し = qScopeGuard([] { 仕訳時計 = nullptr; });
    double 借 = 0, 貸 = 0;
    月首残高読込み("202603", "1111", 借, 貸);
    QCOMPARE(借, 100.0);
    QCOMPARE(貸, 0.0);
    // In 202604 the journal lies after the opening of 202603 and does not count. Moved to 202602
    // it lies before, and its 700 joins the credit sum.
    処理月移転実行("10000003", "202604", "202602");
    月首残高読込み("202603", "1111", 借, 貸);
    QCOMPARE(借, 100.0);
    QCOMPARE(貸, 700.0);
  }
};

TRELMONT_TEST_MAIN(GeneralLedgerTest)
#include "tst_general_ledger.moc"
