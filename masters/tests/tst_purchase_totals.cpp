/*
 * Checks purchase totals per supplier from the calculation to the screen, the printed page and the
 * PDF. The fixture 帳簿 supplies the journals and must exist before a screen is made; it yields S2
 * with 10,000, S1 with 9,300 and S3 with nothing. Messages are collected by MsgResponder, and
 * printing is observed through a recording printer that replaces the system's list. Grid row 0
 * holds the headings, so suppliers start at row 1.
 */
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QtTest>

#include "common/eras.h"
#include "common/globals.h"
#include "common/settings.h"
#include "common/ui/screen_registry.h"
#include "masters/purchase_totals.h"
#include "masters/purchase_totals_print.h"
#include "masters/tests/purchase_totals_fixture.h"
#include "masters/tests/screen_input.h"
#include "masters/ui/purchase_totals_screen.h"
#include "platform/db.h"
#include "platform/printing.h"
#include "platform/ui/grid.h"
#include "tests/support/fixture.h"
#include "tests/support/responder.h"
#include "tests/support/test_main.h"

using namespace testsupport;
using namespace printing;

using masters_test::列;
using namespace purchase_totals_test;

class PurchaseTotalsTest : public QObject {
  Q_OBJECT

 private slots:
  void totalsOverTheRange_data() {
    QTest::addColumn<QString>("low");
    QTest::addColumn<QString>("high");
    QTest::addColumn<QStringList>("ids");
    QTest::newRow("no bounds") << "" << "" << QStringList{"S2", "S1", "S3"};
    // Both bounds are inclusive and may contain a comma: 9,300 as the lower bound keeps S1 and
    // drops S3, and as the upper bound it keeps S1 and drops S2.
    QTest::newRow("at the lower bound") << "9,300" << "" << QStringList{"S2", "S1"};
    QTest::newRow("at the upper bound") << "" << "9300" << QStringList{"S1", "S3"};
    // Text that is no number falls back to the default bound and so gives the same list as an
    // empty field.
    QTest::newRow("non-numeric bound") << "abc" << "" << QStringList{"S2", "S1", "S3"};
    QTest::newRow("above zero") << "1" << "9999" << QStringList{"S1"};
  }
  void totalsOverTheRange() {
    QFETCH(QString, low);
    QFETCH(QString, high);
    QFETCH(QStringList, ids);
    帳簿 b;
    // 金額限度 gets the default for its side as second argument; swapping the two would turn an empty
    // field into the opposite limit.
    const auto 行 = 仕入累計集計("202602", "202603", 金額限度(low, 下限既定), 金額限度(high, 上限既定));
    QStringList got;
    for (const auto& r : 行) got << r.仕先ID;
    QCOMPARE(got, ids);
  }

  void screenListsAndSorts() {
    帳簿 b;
    MsgResponder r;
    auto s = 画面作成();
    FlexGrid* g = s->MSHFlexGrid1;
    QCOMPARE(列(g, 1), (QStringList{"S2", "S1", "S3"}));
    QCOMPARE(列(g, 3), (QStringList{"10,000", "9,300", ""}));
    QCOMPARE(列(g, 0), (QStringList{"1", "2", "3"}));
    QCOMPARE(g->TextMatrix(0, 5), QStringLiteral("ｶﾅﾒｲ"));
    QCOMPARE(s->Lbl合計->text(), QStringLiteral("19,300"));
    QCOMPARE(g->CellForeColor(1, 2), 0xFF0000);

    // "仕入額" orders by value: 9,300 before 10,000.
    emit g->mouseDown(Qt::LeftButton, 0, 3);
    QCOMPARE(s->並替列(), 3);
    s->Option昇順->click();
    // As text "10,000" would come before "9,300". The empty amount sorts lowest, and column 0 is
    // numbered afresh after the sort.
    QCOMPARE(列(g, 3), (QStringList{"", "9,300", "10,000"}));
    QCOMPARE(列(g, 0), (QStringList{"1", "2", "3"}));
    s->Option降順->click();
    QCOMPARE(列(g, 1), (QStringList{"S2", "S1", "S3"}));
    emit g->mouseDown(Qt::LeftButton, 0, 5);
    s->Option昇順->click();
    QCOMPARE(列(g, 5), (QStringList{"ｱｵｲ", "ｶﾜﾉ", "ｻｻｷ"}));
    QVERIFY(r.本文一覧().isEmpty());
  }

  // The total box covers the paper captions at the button bar's left end:
  // none of them shows through it.
  void totalBoxHidesThePaperCaptions() {
    帳簿 b;
    auto s = 画面作成();
    s->show();
    QVERIFY(s->Frame1->isVisible());
    // Makes sure the two frames overlap; otherwise hiding the captions could not affect the
    // picture and the comparison would prove nothing.
    QVERIFY(s->Frame1->geometry().intersects(s->Frame操作ボタン枠->geometry()));
    const QImage 前 = s->grab(s->Frame1->geometry()).toImage();
    for (QLabel* l : s->Frame操作ボタン枠->findChildren<QLabel*>()) l->hide();
    QCOMPARE(s->grab(s->Frame1->geometry()).toImage(), 前);
  }

  void onlyTheLeftButtonOpensThePurchaseBook() {
    帳簿 b;
    auto s = 画面作成();
    // The log of opened screens is shared between tests, so entries left by earlier ones are
    // removed first.
    PlaceholderScreen::全記録().clear();
    emit s->MSHFlexGrid1->mouseDown(Qt::RightButton, 2, 2);
    QVERIFY(!PlaceholderScreen::全記録().join("|").contains("仕入帳画面"));
    // The left button on column 3 does not open the book either: it takes the left button and
    // column 2. Row 2 is S1, whose ID must appear in the log.
    emit s->MSHFlexGrid1->mouseDown(Qt::LeftButton, 2, 3);
    QVERIFY(!PlaceholderScreen::全記録().join("|").contains("仕入帳画面"));
    emit s->MSHFlexGrid1->mouseDown(Qt::LeftButton, 2, 2);
    const QString 記録 = PlaceholderScreen::全記録().join("|");
    QVERIFY2(記録.contains("仕入帳画面") && 記録.contains("S1") && 記録.contains("仕入累計"), qPrintable(記録));
    QVERIFY2(記録.contains(FUN年月和暦表示("202602")), qPrintable(記録));
    // The opened screen stays registered after the press, so it is removed here before the next
    // test.
    delete screen_registry::表示中("各_仕入帳");
  }

  void monthChoices_data() {
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("end");
    QTest::addColumn<bool>("endCombo");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("endAfter");
    // This row and the next hold the same pair of months. If the start was changed, the end
    // follows silently; if the end was changed, a message appears and the end is raised to the
    // start.
    QTest::newRow("start after end moves the end") << "202603" << "202602" << false << "" << "202603";
    QTest::newRow("end before start") << "202603" << "202602" << true << "終了年月が 開始年月より 小さ過ぎます"
                                      << "202603";
    QTest::newRow("end after the last journal") << "202602" << "202604" << true << "" << "202604";
  }
  void monthChoices() {
    QFETCH(QString, start);
    QFETCH(QString, end);
    QFETCH(bool, endCombo);
    QFETCH(QString, message);
    QFETCH(QString, endAfter);
    帳簿 b;
    MsgResponder r;
    PurchaseTotalsScreen s;
    s.Combo開始年月->setCurrentText(FUN年月和暦表示(start));
    s.Combo終了年月->setCurrentText(FUN年月和暦表示(end));
    // Calls the handler of the combo that is taken as changed, because the outcome depends on
    // which one it was.
    if (endCombo) s.Combo終了年月_Click();
    else s.Combo開始年月_Click();
    QCOMPARE(r.本文一覧(), message.isEmpty() ? QStringList{} : QStringList{message});
    QCOMPARE(s.Combo終了年月->currentText(), FUN年月和暦表示(endAfter));
  }

  void orientation_data() {
    QTest::addColumn<double>("width");
    QTest::addColumn<QString>("orientation");
    // 9500 is the last width for upright paper, 14400 the first that is refused.
    QTest::newRow("9500") << 9500.0 << "縦";
    QTest::newRow("9501") << 9501.0 << "横";
    QTest::newRow("14399") << 14399.0 << "横";
    QTest::newRow("14400") << 14400.0 << "不可";
  }
  void orientation() {
    QFETCH(double, width);
    QFETCH(QString, orientation);
    // The orientation depends on the sum of the column widths; 500 and width - 500 add up to the
    // width under test.
    QCOMPARE(FUN印刷向き({500, width - 500}), orientation);
  }

  void printedLayout() {
    帳簿 b;
    MsgResponder r;
    auto 一覧 = std::make_shared<記録プリンター一覧>(QStringList{"記録"}, "記録");
    // The recording printer must be in place before Printer() is used, so that the font size and
    // the output go to it.
    システムプリンター設定(一覧);
    Printer().FontSize = 7;
    auto s = 画面作成();
    s->Com印刷->click();
    QVERIFY2(r.本文一覧().value(0).contains("用紙向きは 横置き です\r\r頁数は 約　1 頁 です"),
             qPrintable(r.本文一覧().value(0)));
    // The size set before printing is in force again afterwards, while the font name remains the
    // one used for the page.
    QCOMPARE(Printer().FontSize, 7.0);
    QCOMPARE(Printer().FontName, QStringLiteral("ＭＳ 明朝"));
    QCOMPARE(s->Lbl頁数->text(), QStringLiteral("約 1 頁"));
    QMap<QString, QPointF> 位置;
    // insert overwrites, so a text printed more than once keeps its last position.
    for (const auto& k : 一覧->記録先("記録")->文字一覧()) 位置.insert(k.文字列, k.位置);
    QCOMPARE(位置.value("[ 仕入累計額 ]").y(), 135.0);
    QCOMPARE(位置.value("P. 1"), QPointF(14300, 270));
    QCOMPARE(位置.value("会社名"), QPointF(800, 540));
    QCOMPARE(位置.value("川野物産"), QPointF(800, 1080));  // the first row stands on line 4
    // Amounts are padded on the left to ten characters, here four blanks and "10,000"; a zero
    // amount becomes ten blanks.
    QCOMPARE(位置.value("    10,000"), QPointF(3800, 1080));
    QVERIFY(位置.contains("          "));  // a zero amount prints as blanks
    // Takes the recording printer out again, so that later tests do not print to it.
    システムプリンター設定(nullptr);
  }

  // Too wide: printing is refused, the preview still draws.
  void tooWideIsRefused() {
    帳簿 b;
    MsgResponder r;
    auto s = 画面作成();
    // Column 4 is widened by 14400 - 10600 = 3800, which brings a total of 10600 exactly to the
    // first refused width.
    s->MSHFlexGrid1->setColWidth(4, 3500 + 14400 - 10600);
    s->Com印刷->click();
    QCOMPARE(r.本文一覧(), QStringList{"横幅が多き過ぎます。\r\r列幅を調節して下さい"});
    s->Comプレビュー->click();
    QCOMPARE(s->Lbl向き->text(), QStringLiteral("印刷不可(横幅過大)"));
    QCOMPARE(s->Comプレビュー->text(), QStringLiteral("プレビュー解除"));
  }

  void printsToPdf() {
    帳簿 b;
    QTemporaryDir dir;
    auto s = 画面作成();
    auto pdf = std::make_shared<PDF出力先>("PDF", dir.path() + "/");
    キャンバス c(pdf);
    仕入累計印刷表 t;
    FlexGrid* g = s->MSHFlexGrid1;
    for (int i = 0; i < g->Cols(); ++i) {
      t.見出し << g->TextMatrix(0, i);
      t.幅 << g->ColWidth(i);
    }
    // The heading row is not a data row. The text callback still uses grid row numbers, and it
    // holds a bare pointer to the grid, so the screen must outlive the drawing.
    t.データ行数 = g->Rows() - 1;
    t.文字 = [g](int r, int i) { return g->TextMatrix(r, i); };
    仕入累計描画(c, true, t, "仕入累計額");
    QVERIFY(QFileInfo(pdf->最終ファイル()).size() > 1000);
    // Keeps a copy for viewing if the variable names a path. QFile::copy does not overwrite, so an
    // existing file there stays.
    if (qEnvironmentVariableIsSet("PURCHASE_TOTALS_PDF")) QFile::copy(pdf->最終ファイル(), qgetenv("PURCHASE_TOTALS_PDF"));
  }

  void emptyListRefusesPrintAndExport() {
    帳簿 b;
    MsgResponder r;
    PurchaseTotalsScreen s;
    s.Combo開始年月->setCurrentText(FUN年月和暦表示("202604"));
    s.Combo終了年月->setCurrentText(FUN年月和暦表示("202604"));
    s.表示();
    // Just the heading row is left. Both buttons then answer with their own message, and the exact
    // list shows that no question or further message follows.
    QCOMPARE(s.MSHFlexGrid1->Rows(), 1);
    QVERIFY(s.Lbl合計->text().isEmpty());
    s.Com印刷->click();
    s.Comエクスポート->click();
    QCOMPARE(r.本文一覧(), (QStringList{"印刷する データが有りません", "エクスポートする データが有りません"}));
  }
};

TRELMONT_TEST_MAIN(PurchaseTotalsTest)
#include "tst_purchase_totals.moc"
