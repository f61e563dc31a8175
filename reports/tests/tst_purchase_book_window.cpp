/*
 * Drives the purchase book screen as a window: its list of the month's suppliers, the book pages,
 * keys, clicks, printing and the screens it opens. A test reaches it in two ways. Built directly,
 * it starts on the list and steps through the suppliers; opened through 累計から(), it shows one
 * supplier's book for given months with the controls for stepping hidden. The second kind is not
 * owned by the test, so cleanup() closes it, and also empties the global hooks and the printer
 * setting that tests put in place.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QPushButton>
#include <QScrollBar>
#include <QtTest>

#include "books/ui/journal_browser_calls.h"
#include "common/dates.h"
#include "common/eras.h"
#include "common/ui/purchase_book.h"
#include "common/ui/screen_registry.h"
#include "common/ui/window_placement_ui.h"
#include "platform/printing.h"
#include "platform/ui/grid.h"
#include "tests/support/button_face.h"
#include "tests/support/neighbour_gap.h"
#include "tests/support/payables_fixture.h"
#include "tests/support/posting_between_reads.h"
#include "reports/purchase_book.h"
#include "reports/ui/payables_ledger_screen.h"
#include "reports/ui/purchase_book_screen.h"
#include "reports/ui/screens.h"
#include "tests/support/responder.h"
#include "tests/support/restyle_count.h"
#include "tests/support/test_main.h"

using namespace payables_fixture;

namespace {

QString 和暦(const QString& 月) { return FUN年月和暦表示(月); }

// Row r of the page grid as "date|name|qty|price|amount|total|slip".
QString 行(const PurchaseBookScreen& s, int r) {
  QStringList t;
  // Labels are held as Lbl[column][row] from 0, so grid row 1 is index 0. Column 6 is left out of
  // the text.
  for (int c = 0; c < 8; ++c)
    if (c != 6) t << s.Lbl[c][r - 1]->text();
  return t.join("|");
}

// Opens the book of a supplier as the product master's purchase totals do.
PurchaseBookScreen* 累計から(const QString& id, const QString& 開始, const QString& 終了) {
  return qobject_cast<PurchaseBookScreen*>(purchase_book::各_仕入帳表示(id, 和暦(開始), 和暦(終了)));
}

QStringList 印字(const QList<printing::記録>& 一覧) {
  QStringList s;
  for (const auto& k : 一覧)
    if (k.種類 == printing::記録::文字) s << k.文字列.trimmed();
  return s;
}

}  // namespace

class PurchaseBookWindowTest : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase() { レポート画面登録(); }
  void cleanup() {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->objectName() == "各_仕入帳") w->close();
    QApplication::processEvents();
    // The hooks may hold lambdas that refer to locals of the finished test, so they must not stay
    // callable.
    仕訳閲覧呼出し::仕訳修正画面呼出し = {};
    仕訳閲覧呼出し::処理実行中点検 = {};
    printing::システムプリンター設定(nullptr);
  }

  // The purchase book's and the payables ledger's hundreds of page rows are
  // styled once: entering the work area restyles none of them, and the
  // window is drawn on its green ground.
  void entersTheWorkAreaWithoutRestylingItsRows_data() {
    QTest::addColumn<QString>("screen");
    QTest::newRow("仕入帳") << "各_仕入帳";
    QTest::newRow("買掛金帳") << "各_買掛金帳";
  }
  void entersTheWorkAreaWithoutRestylingItsRows() {
    QFETCH(QString, screen);
    帳簿 b;
    QMdiArea 域;
    域.resize(1280, 1000);
    域.show();
    QWidget* s = screen == "各_仕入帳" ? static_cast<QWidget*>(new PurchaseBookScreen) : new PayablesLedgerScreen;
    // The window goes into the work area inside the measured action, so only restyling caused by
    // the entry is counted, and not the styling done by the constructor.
    QCOMPARE(testsupport::様式替え数(s, [&] { 作業域へ入れる(&域, s)->show(); }), 0);
    QCOMPARE(s->grab().toImage().pixelColor(s->width() - 3, s->height() - 3), QColor(192, 255, 192));
  }

  void opensOnTheMonthsListAndStepsThroughIt() {
    帳簿 b;
    testsupport::BeepCounter beeps;
    PurchaseBookScreen s;
    s.show();
    QVERIFY(!s.MSHFlexGrid1->isHidden());
    QVERIFY(s.Frame年月指定枠->isHidden());
    // The list of 202603 has two suppliers, 3,000 and 1,000, together 4,000. A sum of zero, such
    // as column 4 of the second one, is shown as nothing.
    QCOMPARE(s.MSHFlexGrid1->TextMatrix(1, 1), QString("300001"));
    QCOMPARE(s.MSHFlexGrid1->TextMatrix(1, 4).trimmed(), QString("2,000"));
    QCOMPARE(s.MSHFlexGrid1->TextMatrix(2, 1), QString("300003"));
    QCOMPARE(s.MSHFlexGrid1->TextMatrix(2, 4).trimmed(), QString(""));
    QCOMPARE(s.Lbl仕入合計->text(), QString("4,000"));
    QTest::keyClick(&s, Qt::Key_PageDown);
    QCOMPARE(s.Lbl_NO->text(), QString("1"));
    QCOMPARE(s.Lbl社名->text(), QString("青井商店"));
    QVERIFY(!s.Comアップ->isEnabled());
    QVERIFY(!s.Com印刷->isHidden());
    QVERIFY(s.MSHFlexGrid1->isHidden());
    // At the first supplier a step up only beeps; that the next step down reaches 300003 shows the
    // position did not move. At the last supplier a further step down stays put in the same way.
    QTest::keyClick(&s, Qt::Key_PageUp);
    QVERIFY(beeps.count > 0);
    QTest::keyClick(&s, Qt::Key_PageDown);
    QCOMPARE(s.Lbl仕先ID->text(), QString("300003"));
    QVERIFY(!s.Comダウン->isEnabled());
    QTest::keyClick(&s, Qt::Key_PageDown);
    QCOMPARE(s.Lbl仕先ID->text(), QString("300003"));
    QTest::keyClick(&s, Qt::Key_Home);
    QVERIFY(!s.MSHFlexGrid1->isHidden());
    QCOMPARE(s.Lbl_NO->text(), QString("0"));
    QVERIFY(s.Com一覧表->isHidden());
  }

  // Each key hint's letters end a few pixels before the button they name.
  // The panel's buttons show their colour flat on their faces, the caption
  // readable on it: all orange but the grey one that goes on with a paused
  // fill.
  void panelButtonsShowTheirColours_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QColor>("colour");
    const QColor 橙(255, 192, 128), 灰(224, 224, 224);
    for (const char* n : {"Com参照", "Com印刷", "Com全社印刷", "Com仕入入力", "Comキャンセル", "Com一覧表"})
      QTest::newRow(n) << QString::fromUtf8(n) << 橙;
    QTest::newRow("Com続き表示") << "Com続き表示" << 灰;
  }
  void panelButtonsShowTheirColours() {
    QFETCH(QString, name);
    QFETCH(QColor, colour);
    帳簿 b;
    PurchaseBookScreen s;
    s.show();
    QVERIFY(QTest::qWaitForWindowExposed(&s));
    testsupport::面の色と字(&s, name, colour);
  }

  void keyHintsStandClearOfTheirButtons_data() {
    QTest::addColumn<QString>("hint");
    QTest::addColumn<QString>("button");
    QTest::newRow("ESC") << "Label4" << "Comキャンセル";
    QTest::newRow("P") << "Label9" << "Com印刷";
    QTest::newRow("Z") << "Label3" << "Com全社印刷";
    QTest::newRow("Home") << "Label8" << "Com一覧表";
  }
  void keyHintsStandClearOfTheirButtons() {
    QFETCH(QString, hint);
    QFETCH(QString, button);
    帳簿 b;
    PurchaseBookScreen s;
    s.show();
    auto* l = s.findChild<QLabel*>(hint);
    auto* c = s.findChild<QPushButton*>(button);
    QVERIFY(l && c);
    // Measured on the drawn letters, not on the label, whose box can be wider than its text. The
    // frames are taken in the window's coordinates, as label and button may have different
    // parents.
    const QRect 字 = testsupport::文字の枠(l);
    QVERIFY2(testsupport::窓での枠(l).contains(字), "cut");
    // Nor does it touch the list on the panel's left.
    QVERIFY2(字.left() - testsupport::窓での枠(s.Frm操作枠).left() >= 2, qPrintable(QString::number(字.left())));
    QVERIFY2(testsupport::隙間(字, testsupport::窓での枠(c)) >= 3, qPrintable(QString::number(testsupport::隙間(字, testsupport::窓での枠(c)))));
  }

  void listRowOpensItsBookWithBalances() {
    帳簿 b;
    PurchaseBookScreen s;
    s.show();
    // The row number becomes the supplier's number in the walk. 300003 bought for 1,000 in the
    // month, yet both balances are 0, so the balances are not the book's totals.
    s.一覧行押下(2);
    QCOMPARE(s.Lbl_NO->text(), QString("2"));
    QCOMPARE(s.Lbl仕先ID->text(), QString("300003"));
    QCOMPARE(s.Txtかな名->text(), QString("佐々木"));
    QCOMPARE(s.Lbl前月残->text(), QString("0"));
    QCOMPARE(s.Lbl残合計->text(), QString("0"));
    QVERIFY(!s.Frame年月指定枠->isHidden());
    QVERIFY(!s.Com仕入入力->isHidden());
    QVERIFY(s.Lbl仕入合計->isHidden());
  }

  // Another workstation posting a payable of an earlier month between the
  // two balances beside the book: both from one state of the book, so they
  // differ by the list month's movement alone (3,520 bought, 2,000 paid).
  void balancesWhileOthersPost() {
    帳簿 b;
    // A posting dated before the list month raises both balances if both readings see it, which
    // leaves the difference alone. Seen by only one of them, it would push the difference away
    // from 1,520.
    testsupport::文の間の記帳 他([](db::Connection& c, int n) { 他端末の掛仕入(c, n, "2026/02/25", "300001"); });
    double 前月 = 0;
    const double 残 = FUN買掛残額("300001", "202603", 前月);
    他.止める();
    QVERIFY(他.待った数() > 0);
    QCOMPARE(残 - 前月, 1520.0);
  }

  void fromThePurchaseTotalsWithItsMonths() {
    帳簿 b;
    PurchaseBookScreen* s = 累計から("300001", "202603", "202604");
    QVERIFY(s);
    QCOMPARE(s->Combo開始年月->currentText(), 和暦("202603"));
    QCOMPARE(s->Combo終了年月->currentText(), 和暦("202604"));
    const QString d1 = FUN日付変換("2026/03/05", "gee mm dd", 日付エラー文);
    QCOMPARE(行(*s, 1), d1 + "|茶|10 |100|1,000|1,000|101");
    QCOMPARE(行(*s, 3), "|酒|2*|1,000|2,000|3,000|101");
    // Row 8 is the closing line: three March rows, a rule, two April rows, a second rule, then the
    // total.
    QCOMPARE(s->Lbl[5][7]->text(), QString("3,700"));  // the closing total covers both months
    // The balances belong to March although the range runs to April: 1,000 before the month and
    // 1,520 more at its end.
    QCOMPARE(s->Lbl前月残->text(), QString("1,000"));
    QCOMPARE(s->Lbl残合計->text(), QString("2,520"));
    for (QWidget* w : std::initializer_list<QWidget*>{s->Comアップ, s->Comダウン, s->Txtかな名, s->Com参照,
                                                      s->Label3, s->Com全社印刷, s->Com一覧表, s->Label8})
      QVERIFY2(w->isHidden(), qPrintable(w->objectName()));
    QCOMPARE(s->Com続き表示->x(), s->Com印刷->x());
    QVERIFY(s->focusWidget());
    QCOMPARE(s->focusWidget()->objectName(), QString("Comキャンセル"));
    // A second call hands back the window already open rather than a new one, even for another
    // supplier.
    QCOMPARE(purchase_book::各_仕入帳表示("300003", 和暦("202603"), 和暦("202603")), s);
  }

  void refreshInTotalsModeReturnsToTheList_data() {
    QTest::addColumn<bool>("monthChanged");
    QTest::addColumn<bool>("listShown");
    QTest::newRow("as opened") << false << true;
    QTest::newRow("after a month change") << true << false;
  }
  void refreshInTotalsModeReturnsToTheList() {
    QFETCH(bool, monthChanged);
    QFETCH(bool, listShown);
    帳簿 b;
    PurchaseBookScreen* s = 累計から("300001", "202603", "202603");
    // The maximum goes first, since a scroll bar clamps its value to its range; otherwise the 3
    // might never be set and the final 0 would prove nothing.
    s->VScroll1->setMaximum(5);
    s->VScroll1->setValue(3);
    if (monthChanged) {
      s->Combo終了年月->setCurrentText(和暦("202604"));
      // A changed month range brings the list button and its key hint back, while the step button
      // stays hidden. From then on a refresh keeps the book on show instead of returning to the
      // list.
      s->範囲変更(false);
      QVERIFY(!s->Com一覧表->isHidden());
      QVERIFY(!s->Label8->isHidden());
      QVERIFY(s->Comダウン->isHidden());
    }
    s->再表示();
    QCOMPARE(!s->MSHFlexGrid1->isHidden(), listShown);
    QCOMPARE(s->VScroll1->value(), 0);
  }

  void monthRangeFollowsTheChangedEnd_data() {
    QTest::addColumn<bool>("startClicked");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("end");
    QTest::addColumn<QString>("expectStart");
    QTest::addColumn<QString>("expectEnd");
    QTest::newRow("start after end") << true << "202604" << "202603" << "202604" << "202604";
    QTest::newRow("end before start") << false << "202604" << "202603" << "202603" << "202603";
    QTest::newRow("in order") << true << "202603" << "202604" << "202603" << "202604";
  }
  void monthRangeFollowsTheChangedEnd() {
    QFETCH(bool, startClicked);
    QFETCH(QString, start);
    QFETCH(QString, end);
    QFETCH(QString, expectStart);
    QFETCH(QString, expectEnd);
    帳簿 b;
    PurchaseBookScreen s;
    s.ダウン();
    s.Combo開始年月->setCurrentText(和暦(start));
    s.Combo終了年月->setCurrentText(和暦(end));
    // The month that was changed wins and the other one follows. With 202604 to 202603, a changed
    // start gives 202604 for both, a changed end 202603 for both; a range in order stays as it is.
    // The supplier on show is kept.
    s.範囲変更(startClicked);
    QCOMPARE(s.Combo開始年月->currentText(), 和暦(expectStart));
    QCOMPARE(s.Combo終了年月->currentText(), 和暦(expectEnd));
    QCOMPARE(s.Lbl仕先ID->text(), QString("300001"));
  }

  void upperCaseKeysRunThePrintQuestions_data() {
    QTest::addColumn<QString>("month");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("asked");
    QTest::addColumn<QString>("boxText");
    QTest::newRow("P on the book") << "202603" << "P" << QStringList{"青井商店の 仕入帳を印刷します"} << "青井商店";
    QTest::newRow("Z on the book") << "202603" << "Z" << QStringList{"全社の 仕入帳を印刷します"} << "青井商店";
    QTest::newRow("Z without suppliers") << "202605" << "Z" << QStringList{"データーが有りません"} << "青井商店";
    QTest::newRow("lower case entered") << "202603" << "pz" << QStringList{} << "青井商店pz";
  }
  void upperCaseKeysRunThePrintQuestions() {
    QFETCH(QString, month);
    QFETCH(QString, typed);
    QFETCH(QStringList, asked);
    QFETCH(QString, boxText);
    帳簿 b;
    testsupport::MsgResponder r;
    r.答え({msgbox::vbNo});
    PurchaseBookScreen s;
    s.show();
    // The order counts: the month is set, 仕入有者設定() then collects that month's suppliers, and the
    // book is opened last. 202605 has none, so Z reports missing data while the book of 300001 is
    // still on show.
    s.一覧表処理年月 = month;
    s.仕入有者設定();
    s.仕入帳画面("300001");
    s.Txtかな名->setFocus();
    // Puts the cursor behind the name with nothing selected, so typed letters are appended and
    // 青井商店pz comes out; over a selection they would replace the name.
    s.Txtかな名->end(false);
    QTest::keyClicks(s.Txtかな名, typed);
    QCOMPARE(r.本文一覧(), asked);
    QCOMPARE(s.Txtかな名->text(), boxText);
  }

  void zWithoutSuppliersAnswersEvenInTotalsMode() {
    帳簿 b;
    testsupport::MsgResponder r;
    PurchaseBookScreen* s = 累計から("300001", "202603", "202603");
    // The count is set by hand. Com全社印刷 is hidden when the book is opened this way, yet the Z key
    // still has to answer, with the critical icon.
    s->仕入有り仕入先数 = 0;
    QTest::keyClicks(s, "Z");
    QCOMPARE(r.本文一覧(), QStringList{"データーが有りません"});
    QCOMPARE(r.記録().first().アイコン(), int(msgbox::vbCritical));
  }

  void printsTheBookAndTheListOnThePrinter_data() {
    QTest::addColumn<bool>("list");
    QTest::addColumn<QString>("question");
    QTest::addColumn<QString>("printed");
    QTest::newRow("book") << false << "青井商店の 仕入帳を印刷します" << "仕入れ帳";
    QTest::newRow("list") << true << "仕入一覧表を印刷します" << "仕入額一覧表";
  }
  void printsTheBookAndTheListOnThePrinter() {
    QFETCH(bool, list);
    QFETCH(QString, question);
    QFETCH(QString, printed);
    帳簿 b;
    auto 一覧 = std::make_shared<printing::記録プリンター一覧>(QStringList{"主"}, "主");
    printing::システムプリンター設定(一覧);
    testsupport::MsgResponder r;
    r.答え({msgbox::vbYes});
    PurchaseBookScreen s;
    // 印刷() prints what is on show: without a step the list is still in front, after one it is the
    // first supplier's book.
    if (!list) s.ダウン();
    s.印刷();
    QCOMPARE(r.本文一覧(), QStringList{question});
    QVERIFY(印字(一覧->記録先("主")->一覧).contains(printed));
    QVERIFY(s.Com印刷->isHidden());
  }

  void bookPrintWithoutSupplierIsRefused() {
    帳簿 b;
    testsupport::MsgResponder r;
    PurchaseBookScreen s;
    s.仕入帳画面("300001");
    s.Lbl仕先ID->setText(" ");
    s.印刷();
    QCOMPARE(r.本文一覧(), QStringList{"仕入先を指定して下さい"});
  }

  void commentAndNameLinesLookAsTheirKind() {
    帳簿 b;
    PurchaseBookScreen s;
    s.show();
    s.ダウン();
    QCOMPARE(s.Lbl[1][1]->text(), QString("箱入り"));
    QCOMPARE(s.Lbl[1][1]->font().pointSizeF(), s.Lbl[0][1]->font().pointSizeF() * 0.8);
    QCOMPARE(s.Lbl[1][1]->x() - s.Lbl[1][0]->x(), 12);  // indented by 180 twips
    // The property 青 marks cells that react to a click: the goods name and the date of row 1, but
    // not the comment below.
    QVERIFY(s.Lbl[1][0]->property("青").toBool());
    QVERIFY(!s.Lbl[1][1]->property("青").toBool());
    QVERIFY(s.Lbl[0][0]->property("青").toBool());
    // Shading of alternate goods lines, off at once when unticked.
    QVERIFY(s.Lbl[1][0]->styleSheet().contains("#e0ffe0") != s.Lbl[1][2]->styleSheet().contains("#e0ffe0"));
    s.Checkライン表示->click();
    QVERIFY(!s.Lbl[1][0]->styleSheet().contains("#e0ffe0") && !s.Lbl[1][2]->styleSheet().contains("#e0ffe0"));
    // A later book draws the same rows in the normal layout.
    s.ダウン();
    QCOMPARE(s.Lbl[1][1]->font().pointSizeF(), s.Lbl[0][1]->font().pointSizeF());
  }

  void aDateClickReopensItsJournal_data() {
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("busy");
    QTest::addColumn<QStringList>("opened");
    QTest::addColumn<bool>("beeped");
    QTest::newRow("goods line") << 1 << 0 << QStringList{"00010001 修正入力1"} << false;
    QTest::newRow("entry screen open") << 1 << 1 << QStringList{} << false;
    QTest::newRow("comment line") << 2 << 0 << QStringList{} << true;
    QTest::newRow("second goods of the journal") << 3 << 0 << QStringList{} << true;
  }
  // A date click opens the journal for correction only on a row that shows a date. Row 2 is a
  // comment and row 3 the second goods of slip 101, both with an empty date, so a click there just
  // beeps. A nonzero answer from the check hook also keeps the journal closed, but without a beep.
  void aDateClickReopensItsJournal() {
    QFETCH(int, row);
    QFETCH(int, busy);
    QFETCH(QStringList, opened);
    QFETCH(bool, beeped);
    帳簿 b;
    testsupport::BeepCounter beeps;
    QStringList 開いた, 点検;
    仕訳閲覧呼出し::仕訳修正画面呼出し = [&](const QString& n, const QString& m) { 開いた << n + " " + m; };
    仕訳閲覧呼出し::処理実行中点検 = [&](QString& 名) -> int16_t {
      点検 << 名;
      return int16_t(busy);
    };
    PurchaseBookScreen s;
    s.show();
    s.ダウン();
    QTest::mouseClick(s.Lbl[0][row - 1], Qt::LeftButton);
    QCOMPARE(開いた, opened);
    QCOMPARE(beeps.count > 0, beeped);
    if (!beeped) QCOMPARE(点検, QStringList{"商品の入出庫訂正"});
  }

  void aBlueNameOpensTheGoodsLedger() {
    帳簿 b;
    PurchaseBookScreen s;
    s.show();
    s.ダウン();
    PlaceholderScreen::全記録().clear();
    // Row 1 of the name column is goods 1001, and its ID must reach the goods ledger. The log is
    // emptied again before the comment is clicked, as it would still hold that call.
    QTest::mouseClick(s.Lbl[1][0], Qt::LeftButton);
    const QString 記録 = PlaceholderScreen::全記録().join("|");
    QVERIFY2(記録.contains("リンク先からの出納帳出力") && 記録.contains("1001"), qPrintable(記録));
    PlaceholderScreen::全記録().clear();
    QTest::mouseClick(s.Lbl[1][1], Qt::LeftButton);  // a comment, in black
    QVERIFY(PlaceholderScreen::全記録().isEmpty());
  }

  void purchaseEntryHandsTheSupplierOver() {
    帳簿 b;
    PurchaseBookScreen s;
    s.ダウン();
    PlaceholderScreen::全記録().clear();
    // The log must hold the hand-over call with the ID of the supplier on show, 300001, and 現在処理項目
    // the name of the job.
    s.Com仕入入力->click();
    const QString 記録 = PlaceholderScreen::全記録().join("|");
    QVERIFY2(記録.contains("仕客呼出し") && 記録.contains("300001"),
             qPrintable(記録));
    QCOMPARE(現在処理項目, QString("仕入"));
  }
};

TRELMONT_TEST_MAIN(PurchaseBookWindowTest)
#include "tst_purchase_book_window.moc"
