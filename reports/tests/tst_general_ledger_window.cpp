/*
 * Drives the general ledger window as a user would, with clicks, month boxes and a redraw after
 * postings, and reads the result from its labels, its row list or a recording printer. Each test
 * fills a temporary book with six small one-sided journals, and several add their own. Calls to
 * the journal entry screen are caught by replaceable hooks, and questions are answered in advance
 * by a responder. Row 1 of a listing is the opening, journals start at row 2, and the closing,
 * rule and totals rows follow.
 */
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

#include "books/fixed_accounts.h"
#include "books/ui/journal_browser_calls.h"
#include "common/eras.h"
#include "common/globals.h"
#include "common/ui/ledger_refresh.h"
#include "common/ui/screen_registry.h"
#include "platform/db.h"
#include "platform/printing.h"
#include "platform/ui/control_array.h"
#include "platform/ui/fonts.h"
#include "reports/ui/general_ledger_window.h"
#include "reports/ui/screens.h"
#include "tests/support/fixture.h"
#include "tests/support/responder.h"
#include "tests/support/seam.h"
#include "tests/support/test_main.h"

using namespace testsupport;

namespace {

// Posts one side only, with 1111 as the fixed counter account, which is enough for the ledger of
// 科目. The connection is a parameter so that a test can post as another workstation.
void 仕訳(const QString& 番号, const QString& 月, const QString& 日付, const QString& 科目, int 貸借, double 金額,
        db::Connection& c = 共通接続) {
  db::exec(c, "INSERT INTO 主仕訳 (仕訳番号, 日付, 摘要文, 伝票番号, 処理年月) VALUES (?, ?, '摘要', '*', ?)",
           {番号, 日付, 月});
  db::exec(c, "INSERT INTO 仕訳帳 (仕訳番号, 科目ID, 相手科目ID, 貸借区分, 金額, 処理年月) VALUES (?, ?, '1111', ?, ?, ?)",
           {番号, 科目, 貸借, 金額, 月});
}

void 帳簿作成() {
  月度設定("202603", "202605", "1231");
  年号表読込み();
  固定科目ID設定();
  現在処理年月 = "202605";
  db::Transaction t(共通接続);
  // Gives 1114 a balance but no journal in May. It therefore stays out of the May print run, which
  // covers 1113, 5712, 5714 and 5799.
  仕訳("10000", "202603", "2026/03/01", "1114", 1, 5);
  仕訳("10001", "202604", "2026/04/01", "5714", 1, 100);
  仕訳("10002", "202605", "2026/05/02", "5714", 1, 200);
  仕訳("10003", "202605", "2026/05/03", "5712", 1, 300);
  仕訳("10004", "202605", "2026/05/04", "1113", -1, 400);
  仕訳("10005", "202605", "2026/05/05", "5799", 1, 500);
  t.commit();
}

// Text of column 列 in row i. The cast is unchecked, so the pair must name an existing label.
QString 欄(QWidget* w, int 列, int i) {
  return static_cast<QLabel*>(control_array::要素(w, QString("Lbl_%1").arg(列), i))->text();
}

}  // namespace

class GeneralLedgerWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { レポート画面登録(); }

  void dateClickReopensTheJournal_data() {
    QTest::addColumn<int>("行");
    QTest::addColumn<int>("点検結果");
    QTest::addColumn<QStringList>("呼出し");
    QTest::addColumn<int>("ビープ");
    // For 5714 in May the rows are 1 opening, 2 journal 10002, 3 closing, 4 rule and 5 totals.
    QTest::newRow("journal row") << 2 << 0 << QStringList{"10002 修正入力1"} << 0;
    // A nonzero answer from the check means the entry screen is in use: the click then opens
    // nothing and does not beep either.
    QTest::newRow("entry screen busy") << 2 << 1 << QStringList{} << 0;
    QTest::newRow("opening row") << 1 << 0 << QStringList{} << 1;
    QTest::newRow("totals row") << 5 << 0 << QStringList{} << 1;
  }
  void dateClickReopensTheJournal() {
    QFETCH(int, 行);
    QFETCH(int, 点検結果);
    QFETCH(QStringList, 呼出し);
    QFETCH(int, ビープ);
    TempBooks books;
    帳簿作成();
    QStringList calls, 点検;
    仕訳閲覧呼出し::仕訳修正画面呼出し = [&](const QString& n, const QString& m) { calls << n + " " + m; };
    仕訳閲覧呼出し::処理実行中点検 = [&](QString& 名) -> int16_t { 点検 << 名; return int16_t(点検結果); };
    GeneralLedgerWindow w;
    w.show();
    w.画面_出力メイン("5714", "202605", "202605");
    // Created after the listing is drawn, so only the click can add to the count.
    BeepCounter beeps;
    QTest::mouseClick(control_array::要素(&w, "Lbl_0", 行), Qt::LeftButton);
    // The hooks capture locals of this test by reference. They are cleared before the comparisons
    // because a failing QCOMPARE returns at once and would leave them pointing at dead variables.
    仕訳閲覧呼出し::仕訳修正画面呼出し = nullptr;
    仕訳閲覧呼出し::処理実行中点検 = nullptr;
    QCOMPARE(calls, 呼出し);
    QCOMPARE(beeps.count, ビープ);
    // A row without a journal beeps before the busy check is even asked; otherwise the check is
    // asked exactly once, under this name.
    QCOMPARE(点検, ビープ ? QStringList{} : QStringList{"商品の入出庫訂正"});
  }

  // The opening row of a book kept for years carries ten-digit amounts: each
  // stands whole in its column in the screens' own font.
  void largeBroughtForwardFitsItsColumn_data() {
    QTest::addColumn<int>("列");
    QTest::newRow("借り方") << 3;
    QTest::newRow("残高") << 5;
  }
  void largeBroughtForwardFitsItsColumn() {
    QFETCH(int, 列);
    TempBooks books;
    帳簿作成();
    // Together with the 5 from March this gives the 2,277,240,083 expected below.
    仕訳("10010", "202603", "2026/03/02", "1114", 1, 2277240078.0);
    const QFont 元 = QApplication::font();
    // Set before the window is built, so that its labels are laid out in this font. The widths are
    // measured while it still applies, and the old font is restored before any comparison can
    // leave the test.
    QApplication::setFont(screen_font::既定());
    GeneralLedgerWindow w;
    w.show();
    w.画面_出力メイン("1114", "202605", "202605");
    auto* l = static_cast<QLabel*>(control_array::要素(&w, QString("Lbl_%1").arg(列), 1));
    const QString 額 = l->text();
    const int 幅 = QFontMetrics(l->font()).horizontalAdvance(額), 枠 = l->contentsRect().width();
    QApplication::setFont(元);
    QCOMPARE(額, QString("2,277,240,083"));
    QVERIFY2(幅 <= 枠, qPrintable(QString("%1 px in %2").arg(幅).arg(枠)));
  }

  // The statements' entry: one month, account choice hidden; a posting
  // elsewhere redraws it.
  void reducedModeAndRefresh() {
    TempBooks books;
    帳簿作成();
    QWidget* w = general_ledger_window::決算書から元帳表示("202604", "5714");
    auto* g = qobject_cast<GeneralLedgerWindow*>(w);
    QVERIFY(g);
    QVERIFY(g->findChild<QPushButton*>("Com科目選択")->isHidden());
    QVERIFY(g->findChild<QPushButton*>("Com全科目印刷")->isHidden());
    QCOMPARE(欄(g, 3, 2), QString("100"));
    // An empty date in row 3 shows that the closing row comes straight after the single April
    // journal.
    QCOMPARE(欄(g, 0, 3), QString());
    QCOMPARE(screen_registry::表示中("各_総勘定元帳"), w);
    仕訳("10009", "202604", "2026/04/09", "5714", 1, 50);
    g->findChild<QComboBox*>("Combo開始年月")->setCurrentText(FUN年月和暦表示("202604"));
    g->findChild<QComboBox*>("Combo終了年月")->setCurrentText(FUN年月和暦表示("202604"));
    帳簿画面再表示();
    // The new journal, dated 9 April, takes row 3 and pushes the closing row down to row 4.
    QCOMPARE(欄(g, 3, 3), QString("50"));
    QCOMPARE(欄(g, 1, 4), QString("次期繰越し"));
    delete w;
  }

  // A listing past one screen page holds nothing open: another connection
  // commits meanwhile and "▼" goes on after the last line shown.
  void continuedListingWhileAnotherConnectionCommits() {
    TempBooks books;
    帳簿作成();
    db::exec(共通接続,
             "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 30005) "
             "INSERT INTO 主仕訳 (仕訳番号, 日付, 摘要文, 伝票番号, 処理年月) "
             "SELECT CAST(100000 + i AS TEXT), '2026/05/10', 'x', '*', '202605' FROM n");
    // The length test is needed because numbers compare as text: '10001' sorts after '100001', so
    // the five-digit journals of 帳簿作成 would otherwise be picked up too.
    db::exec(共通接続,
             "INSERT INTO 仕訳帳 (仕訳番号, 科目ID, 相手科目ID, 貸借区分, 金額, 処理年月) "
             "SELECT 仕訳番号, '5723', '1111', 1, 1, '202605' FROM 主仕訳 WHERE 仕訳番号 >= '100001' AND length(仕訳番号) = 6");
    GeneralLedgerWindow w;
    w.show();
    w.画面_出力メイン("5723", "202605", "202605");
    auto* 続き = w.findChild<QPushButton*>("Com続き表示");
    QVERIFY(続き->isVisible());
    // One opening row and 30,000 journals of 1 yen each; five of the 30,005 are left for the next
    // page.
    QCOMPARE(w.一覧().行().size(), qsizetype(30001));
    QCOMPARE(w.一覧().行().last().残高, QString("30,000"));

    db::Connection other;
    other.open(books.bookFile(), db::OpenMode::ReadWrite, 200);
    {
      db::Transaction t(other);
      // Has the lowest number but the latest date, so it must come after 130005. The ledger shows
      // it without its leading zero.
      仕訳("099999", "202605", "2026/05/11", "5723", 1, 1000, other);
      仕訳("1000030", "202605", "2026/05/09", "5723", 1, 7, other);  // before the point reached
      t.commit();
    }
    QTest::mouseClick(続き, Qt::LeftButton);
    const auto& 行 = w.一覧().行();
    QCOMPARE(行[0].摘要, QString("前頁繰り越し"));
    QCOMPARE(行[0].借方, QString("30,000"));
    QCOMPARE(行[1].仕訳番号, QString("130001"));
    QCOMPARE(行[1].残高, QString("30,001"));
    QCOMPARE(行[6].仕訳番号, QString("99999"));
    // 30,000 carried over, five journals of 1 and the new 1,000 make 31,005. The 7 yen dated 9 May
    // sort before the point reached and are not added.
    QCOMPARE(行[6].残高, QString("31,005"));
    QCOMPARE(行[7].摘要, QString("次期繰越し"));
    QCOMPARE(行.last().借方, QString("31,005"));
    QVERIFY(続き->isHidden());
  }

  // Every account of the range; "印字中止" while the third prints lets it
  // finish and prints no further one.
  void printAllStopsAfterTheCurrentAccount() {
    TempBooks books;
    帳簿作成();
    auto 一覧 = std::make_shared<printing::記録プリンター一覧>(QStringList{"記録"}, "記録");
    const testsupport::暫定 仮(printing::システムプリンター設定, 一覧);
    GeneralLedgerWindow w;
    w.show();
    w.findChild<QComboBox*>("Combo開始年月")->setCurrentText(FUN年月和暦表示("202605"));
    auto 先 = 一覧->記録先("記録");
    QStringList 科目;
    auto* 中止 = w.findChild<QPushButton*>("Com印字中止");
    auto* id = w.findChild<QLabel*>("Lbl科目ID");
    先->開始時 = [&] {
      if (科目.isEmpty() || 科目.last() != id->text()) 科目 << id->text();
      // The click is queued rather than made directly, so it arrives once printing next handles
      // events and not inside this callback. 5799, the fourth account, is then never started.
      if (科目.size() == 3 && 中止->isVisible()) QMetaObject::invokeMethod(中止, "click", Qt::QueuedConnection);
    };
    MsgResponder r;
    r.答え({msgbox::vbYes});
    QTest::mouseClick(w.findChild<QPushButton*>("Com全科目印刷"), Qt::LeftButton);
    QCOMPARE(科目, (QStringList{"1113", "5712", "5714"}));
    QStringList 頁;
    for (const auto& x : 先->一覧)
      if (x.種類 == printing::記録::文字 && x.文字列.startsWith("[  頁.")) 頁 << x.文字列;
    // Page numbers run on from one account to the next instead of starting again at 1.
    QCOMPARE(頁, (QStringList{"[  頁.1  ]", "[  頁.2  ]", "[  頁.3  ]"}));
    QCOMPARE(w.findChild<QLabel*>("PictureMSG")->text(), QString("終  了"));
    QVERIFY(id->text().isEmpty());
    QVERIFY(中止->isHidden());
  }

  // 全科目印刷 pressed again while the first account prints starts no
  // second run inside the first.
  void printAllPressedAgainWhileItRuns() {
    TempBooks books;
    帳簿作成();
    auto 一覧 = std::make_shared<printing::記録プリンター一覧>(QStringList{"記録"}, "記録");
    const testsupport::暫定 仮(printing::システムプリンター設定, 一覧);
    GeneralLedgerWindow w;
    w.show();
    w.findChild<QComboBox*>("Combo開始年月")->setCurrentText(FUN年月和暦表示("202605"));
    auto* 全科目 = w.findChild<QPushButton*>("Com全科目印刷");
    auto 先 = 一覧->記録先("記録");
    int 文書 = 0;
    先->開始時 = [&] {
      // Clicks directly from inside the running print, and only at the first document, so the
      // callback cannot set itself off endlessly.
      if (++文書 == 1) QTest::mouseClick(全科目, Qt::LeftButton);
    };
    MsgResponder r;
    // Two answers are ready although one is expected: a second run would get its yes and be caught
    // by the counts below instead of stalling on a question.
    r.答え({msgbox::vbYes, msgbox::vbYes});
    QTest::mouseClick(全科目, Qt::LeftButton);
    QCOMPARE(r.件数(), 1);
    QStringList 頁;
    for (const auto& x : 先->一覧)
      if (x.種類 == printing::記録::文字 && x.文字列.startsWith("[  頁.")) 頁 << x.文字列;
    QCOMPARE(頁.count("[  頁.1  ]"), 1);
    QVERIFY(全科目->isEnabled());
  }

  void printsAllLedgersToThePdfPrinter() {
    TempBooks books;
    帳簿作成();
    printing::プリンター切替(printing::内蔵PDF名);
    GeneralLedgerWindow w;
    w.show();
    w.findChild<QComboBox*>("Combo開始年月")->setCurrentText(FUN年月和暦表示("202604"));
    MsgResponder r;
    r.答え({msgbox::vbYes});
    QTest::mouseClick(w.findChild<QPushButton*>("Com全科目印刷"), Qt::LeftButton);
    const QStringList files = QDir(printing::PDFフォルダ()).entryList({"*.pdf"}, QDir::Files, QDir::Name);
    QVERIFY(!files.isEmpty());
    for (const QString& f : files) QVERIFY(QFileInfo(printing::PDFフォルダ() + f).size() > 1000);
    if (!qEnvironmentVariableIsEmpty("LEDGER_PDF_KEEP"))
      for (const QString& f : files) QFile::copy(printing::PDFフォルダ() + f, qEnvironmentVariable("LEDGER_PDF_KEEP") + "/all-" + f);
    if (!qEnvironmentVariableIsEmpty("LEDGER_PDF_KEEP")) w.grab().save(qEnvironmentVariable("LEDGER_PDF_KEEP") + "/window.png");
  }
};

TRELMONT_TEST_MAIN(GeneralLedgerWindowTest)
#include "tst_general_ledger_window.moc"
