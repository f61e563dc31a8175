/*
 * Drives the sales analysis screens and their menu through their widgets, then reads back grids,
 * labels, messages, workbooks and print records. 帳簿 must exist before a screen is built, since the
 * screens open on its months. MsgResponder answers message boxes from a queue, 保存先 answers the
 * folder choice, and 開いたら残りは棄却 deals with dialogs; they have to be in place before the click that
 * needs them, because that click runs the whole action. The connection, the working month, the
 * printer and the hooks are global, so what one test sets can reach the next.
 */
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QtTest>

#include "common/eras.h"
#include "common/globals.h"
#include "common/shell_hooks.h"
#include "common/ui/screen_registry.h"
#include "platform/db.h"
#include "platform/printing.h"
#include "platform/ui/grid.h"
#include "reports/goods_class_analysis.h"
#include "reports/ui/goods_class_analysis_screen.h"
#include "reports/ui/sales_analysis_menu.h"
#include "reports/ui/sales_analysis_screen.h"
#include "tests/support/fixture.h"
#include "tests/support/modal.h"
#include "tests/support/responder.h"
#include "tests/support/test_main.h"
#include "tests/support/xlsx_read.h"

using namespace testsupport;

namespace {

// A journal number already present is skipped by INSERT OR IGNORE, so further calls with the same
// 番号 add lines to that journal. The date is the 10th of the month: 200112 gives 2001/12/10.
void 行(const QString& 番号, const QString& 月, const QString& 科目, double 金額, int 貸借, double 原価 = 0) {
  db::exec(共通接続, "INSERT OR IGNORE INTO 主仕訳 (仕訳番号, 日付, 摘要文, 処理年月) VALUES (?, ?, '', ?)",
           {番号, 月.left(4) + "/" + 月.mid(4) + "/10 10:00:00", 月});
  db::exec(共通接続, "INSERT INTO 仕訳帳 (仕訳番号, 科目ID, 貸借区分, 金額, 原価, 処理年月) VALUES (?, ?, ?, ?, ?, ?)",
           {番号, 科目, 貸借, 金額, 原価, 月});
}

// Two fiscal years, two sales forms; 200012 is the first journal month.
struct 帳簿 {
  // As a member, books is built before the constructor body runs its SQL and lives as long as 帳簿.
  TempBooks books;
  帳簿() {
    月度設定("200012", "200206");
    年号表読込み();
    // Leaves 4111 and 4112 as the forms, which the lines below use.
    db::exec(共通接続, "UPDATE 自動設定用_科目 SET 売上 = ' ' WHERE 並順 = '2'");
    // This line lies before 200101, the first month the start box offers, so its 1 yen is in none
    // of the totals checked.
    行("00000001", "200012", "4111", 1, -1);
    行("00000002", "200111", "4111", 1000, -1, 600);
    行("00000003", "200112", "4112", 2000, -1, 1000);
    行("00000004", "200201", "4111", 3000, -1, 1500);
    行("00000005", "200202", "4112", 4000, -1, 3000);
    現在処理年月 = "200202";
  }
};

// A main class カメラ with one product sold in 200202.
void 主力商品一つ() {
  db::exec(共通接続, "INSERT INTO MT_分類1 (分類1ID, 分類1名) VALUES ('0001', 'カメラ')");
  db::exec(共通接続, "INSERT INTO 販売主力商品リスト (分類1ID) VALUES ('0001')");
  db::exec(共通接続, "INSERT INTO MT_商品 (商品ID, 品名, 仕入単価, 分類1ID, 管理) VALUES ('A', '品A', 10, '0001', 1)");
  // The goods line belongs to journal 00000005, which 帳簿 posts for 200202 with its sales line, so
  // 帳簿 has to be built first.
  db::exec(共通接続,
           "INSERT INTO 商品出納帳 (仕訳番号, 商品ID, 数量, 販売金額, 貸借区分, 仕客ID, 摘要文, 処理年月) "
           "VALUES ('00000005', 'A', -2, 4000, -1, '100000', '店頭', '200202')");
}

QString 年月表示(const QString& m) { return FUN年月和暦表示(m); }

// Answers the folder choice with a folder.
struct 保存先 {
  // Holds the hooks that were in force before; the destructor puts them back so that the folder
  // does not stay set for later tests.
  shell_hooks::窓口 前;
  explicit 保存先(const QString& フォルダー) {
    shell_hooks::窓口 w;
    // The folder is captured by value because the hook runs long after the constructor's argument
    // may be gone.
    w.保存先フォルダー選択 = [フォルダー] { return フォルダー; };
    前 = shell_hooks::設定(w);
  }
  ~保存先() { shell_hooks::設定(前); }
};

}  // namespace

class SalesAnalysisScreensTest : public QObject {
  Q_OBJECT

 private slots:
  void monthAndYearTables() {
    帳簿 b;
    MsgResponder r;
    SalesAnalysisScreen s;
    QCOMPARE(s.Combo開始年月->itemText(0), 年月表示("200101"));
    QCOMPARE(s.Combo終了年月->currentText(), 年月表示("200202"));
    s.Combo開始年月->setCurrentText(年月表示("200101"));
    s.Com月度別集計->click();
    QCOMPARE(s.Lbl表種->text(), QStringLiteral("月度別集計"));
    // Rows 1 and 2 are November and December 2001, row 3 their subtotal, rows 4 and 5 January and
    // February 2002, row 6 the second subtotal and row 7 the total.
    QCOMPARE(s.MSHFlexGrid1->Rows(), 8);  // four months, header, two subtotals, total
    QCOMPARE(s.MSHFlexGrid1->Cols(), 6);
    QCOMPARE(s.MSHFlexGrid1->TextMatrix(3, 0), QStringLiteral("H13年度 計"));
    QCOMPARE(s.MSHFlexGrid1->cellBackground(3, 1), QColor(240, 255, 240));
    // November 2001 has a sale on 4111 only, so the cell for 4112 stays blank and does not show 0.
    QCOMPARE(s.MSHFlexGrid1->TextMatrix(1, 2).trimmed(), QString());
    s.Com年度別集計->click();
    // Heading, two years and the total.
    QCOMPARE(s.MSHFlexGrid1->Rows(), 4);
    // A period change rebuilds the year table shown.
    s.Combo開始年月->setCurrentText(年月表示("200201"));
    // Qt does not emit activated when the text is set from code, so the test calls the handler
    // itself. The argument says that the start box was the one changed.
    s.期間選択(true);
    QCOMPARE(s.Lbl表種->text(), QStringLiteral("年度別集計"));
    QCOMPARE(s.MSHFlexGrid1->Rows(), 3);
    // Both forms of 2002 together: 3000 + 4000.
    QCOMPARE(s.MSHFlexGrid1->TextMatrix(1, 3).trimmed(), QStringLiteral("7,000"));
    QCOMPARE(r.本文一覧(), QStringList{});
  }

  void periodOrder_data() {
    QTest::addColumn<bool>("start");
    QTest::addColumn<QString>("both");
    QTest::newRow("start after end") << true << "200202";
    QTest::newRow("end before start") << false << "200111";
  }
  void periodOrder() {
    QFETCH(bool, start);
    QFETCH(QString, both);
    帳簿 b;
    MsgResponder r;
    SalesAnalysisScreen s;
    // The box named by the flag wins and the other follows it. With start 200202 and end 200201
    // both become 200202; with the end box changed to 200111, the start comes down from 200112.
    s.Combo開始年月->setCurrentText(年月表示(start ? "200202" : "200112"));
    s.Combo終了年月->setCurrentText(年月表示(start ? "200201" : "200111"));
    s.期間選択(start);
    QCOMPARE(s.Combo開始年月->currentText(), 年月表示(both));
    QCOMPARE(s.Combo終了年月->currentText(), 年月表示(both));
  }

  // A period without sales: the message, the kind asked for, the old grid.
  void noSalesKeepsTheGrid() {
    帳簿 b;
    // This was the only sale from 200101 to 200111, so that period becomes empty while later
    // months still fill the first table.
    db::exec(共通接続, "DELETE FROM 仕訳帳 WHERE 処理年月 = '200111'");
    MsgResponder r;
    SalesAnalysisScreen s;
    s.Com月度別集計->click();
    // Taken from the filled table, to show that the grid stays as it was even though the label
    // already names the new kind.
    const int 行数 = s.MSHFlexGrid1->Rows();
    s.Combo開始年月->setCurrentText(年月表示("200101"));
    s.Combo終了年月->setCurrentText(年月表示("200111"));
    s.Com年度別集計->click();
    QCOMPARE(r.本文一覧(), QStringList{"売上データが有りません"});
    QCOMPARE(s.Lbl表種->text(), QStringLiteral("年度別集計"));
    QCOMPARE(s.MSHFlexGrid1->Rows(), 行数);
  }

  void printAsks_data() {
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("printed");
    QTest::newRow("yes") << int(msgbox::vbYes) << true;
    QTest::newRow("no") << int(msgbox::vbNo) << false;
  }
  void printAsks() {
    QFETCH(int, answer);
    QFETCH(bool, printed);
    帳簿 b;
    auto 先 = std::make_shared<printing::記録出力先>(QStringLiteral("PDF"));
    // Printer() is shared, so the recording output has to be set before the print button is
    // clicked.
    printing::Printer().出力先変更(先);
    MsgResponder r;
    // The answer must be queued first, as the question comes up inside the click.
    r.答え({answer});
    SalesAnalysisScreen s;
    s.Com月度別集計->click();
    s.Com印刷->click();
    QCOMPARE(r.本文一覧(), QStringList{"月度別集計 を 印刷します"});
    // The record has to be empty exactly when the answer was No.
    QCOMPARE(先->文字一覧().isEmpty(), !printed);
    // After closing, the shared printer must be in portrait again, whichever answer was given.
    s.reject();
    QCOMPARE(printing::Printer().Orientation, int(printing::縦向き));
  }

  void exportWritesTheTableShown() {
    帳簿 b;
    QTemporaryDir dir;
    // The slash is needed because the folder is joined directly with the file name.
    const QString f = dir.path() + "/";
    保存先 h(f);
    MsgResponder r;
    r.答え({msgbox::vbYes});
    SalesAnalysisScreen s;
    s.Com年度別集計->click();
    s.Comエクスポート->click();
    QCOMPARE(r.本文一覧(), (QStringList{"年度別集計 データを Excel へ エクスポートします。\r\r保存先フォルダー [  " + f + "  ]",
                                        "エクスポート終了"}));
    const auto y = xlsx読込み(f + "年度別集計.xlsx").value(0);
    QCOMPARE(y.セル.value("B3").値, QStringLiteral("2001"));
    QCOMPARE(y.セル.value("B4").値, QStringLiteral("2002"));
    QVERIFY(!s.Txt_MSG->isVisible());
  }

  // A failed write is no end of the export.
  void failedExportSaysNoEnd() {
    帳簿 b;
    // Linux lets no folder be created under /proc, so the write fails even for a user with full
    // rights.
    保存先 h("/proc/存在しない/");
    MsgResponder r;
    r.答え({msgbox::vbYes, msgbox::vbOK});
    SalesAnalysisScreen s;
    s.Com月度別集計->click();
    s.Comエクスポート->click();
    QVERIFY(!r.本文一覧().contains("エクスポート終了"));
    // The question and one more message, which is not the end notice.
    QCOMPARE(r.件数(), 2);
  }

  void goodsScreenOpensOnTheWorkingMonth() {
    帳簿 b;
    主力商品一つ();
    MsgResponder r;
    GoodsClassAnalysisScreen s;
    s.show();
    QCOMPARE(s.Combo開始年月->currentText(), 年月表示("200202"));
    QCOMPARE(s.Combo終了年月->currentText(), 年月表示("200202"));
    QCOMPARE(s.Lbl表種->text(), goods_class::主力商品別集計表);
    // 格子 takes the column first and the row second: (2, 1) is the class name and (4, 1) the amount
    // of the same row.
    QCOMPARE(s.格子(2, 1)->text(), QStringLiteral("カメラ"));
    QCOMPARE(s.格子(4, 1)->text(), QStringLiteral("4,000"));
    // The residual row is shown although nothing was sold in it.
    QCOMPARE(s.格子(2, 2)->text(), QStringLiteral("15000以上"));
    QVERIFY(s.Com印刷->isEnabled());
    // The summary can be printed but not exported; export opens up once a goods list has been
    // built.
    QVERIFY(!s.Comエクスポート->isEnabled());
    s.Option日付順->click();
    // A change of kind blocks printing until 集計 has built the table that belongs to it.
    QVERIFY(!s.Com印刷->isEnabled());
    s.Com集計->click();
    QVERIFY(s.Comエクスポート->isEnabled());
    QCOMPARE(s.Label1->text(), QStringLiteral("日付順 販売商品"));
    QCOMPARE(s.格子(4, 1)->text(), QStringLiteral("品A"));
    QCOMPARE(s.格子(5, 1)->text(), QStringLiteral("2"));
    // A month without sales: the message names the start box, print refuses.
    s.Option主力商品集計->click();
    s.Combo開始年月->setCurrentText(年月表示("200203"));
    // 200203 is later than the 200202 in the end box, so the end moves along with the start.
    s.期間選択(true);
    QCOMPARE(s.Combo終了年月->currentText(), 年月表示("200203"));
    s.Com集計->click();
    // The empty month left no table to print, so the click brings a message. Its place in the list
    // shows that it came after the one from 集計.
    s.Com印刷->click();
    QCOMPARE(r.本文一覧(), (QStringList{goods_class::集計データなし文(年月表示("200203")),
                                        "先に 印刷する表を 画面表示して置いて下さい"}));
  }

  // No main class: the message, the registration, then the two residual rows.
  void goodsScreenWithoutMainClasses() {
    帳簿 b;
    MsgResponder r;
    QString 開いた;
    // Has to be set before the click, because a modal dialog would hold the click until it is
    // closed.
    開いたら残りは棄却<QDialog>([&](QDialog* d) { 開いた = d->objectName(); });
    GoodsClassAnalysisScreen s;
    s.Com集計->click();
    QCOMPARE(開いた, QStringLiteral("補_販売主力商品設定"));
    QCOMPARE(r.本文一覧().value(0), QStringLiteral("集計する主力商品を先に設定してください"));
  }

  void goodsExport() {
    帳簿 b;
    主力商品一つ();
    QTemporaryDir dir;
    const QString f = dir.path() + "/";
    保存先 h(f);
    MsgResponder r;
    r.答え({msgbox::vbYes});
    GoodsClassAnalysisScreen s;
    s.Option商品順->setChecked(true);
    // The export writes the list that 集計 built, so this click must come first.
    s.Com集計->click();
    s.Comエクスポート->click();
    // Entry 0 is the question. value() returns an empty text for a missing entry, so a lost
    // message fails the comparison and does not abort the run.
    QCOMPARE(r.本文一覧().value(1), QStringLiteral("エクスポート終了"));
    QCOMPARE(xlsx読込み(f + "販売商品リスト.xlsx").value(0).セル.value("E4").値, QStringLiteral("品A"));
  }

  void menuKeys_data() {
    QTest::addColumn<bool>("sales");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("opened");
    QTest::addColumn<QString>("message");
    // Only entry 1 depends on sales; 2, 3 and 4 open on empty books. Keys without an entry do
    // nothing, with sales present too.
    QTest::newRow("1 without sales") << false << "1" << "" << "まだ売上データーが　有りません";
    QTest::newRow("1 with sales") << true << "1" << "各_売上分析クロス集計" << "";
    QTest::newRow("2") << false << "2" << "各_売上分析年月別集計" << "";
    QTest::newRow("3") << false << "3" << "各_売上一覧_当月分" << "";
    QTest::newRow("4") << false << "4" << "各_売上商品別集計" << "";
    QTest::newRow("5") << true << "5" << "" << "";
    QTest::newRow("a letter") << true << "a" << "" << "";
  }
  void menuKeys() {
    QFETCH(bool, sales);
    QFETCH(QString, key);
    QFETCH(QString, opened);
    QFETCH(QString, message);
    TempBooks books;
    if (sales) 行("00000001", "202604", "4111", 100, -1);
    MsgResponder r;
    SalesAnalysisMenu m;
    m.show();
    QString 開いた;
    開いたら残りは棄却<QDialog>([&](QDialog* d) { 開いた = d->objectName(); });
    // The key goes to a button and not to the menu itself, so the menu has to react while a child
    // has the focus. Processing events lets anything queued by the key run before 開いた is read.
    QTest::keyClicks(m.Com月別集計, key);
    QCoreApplication::processEvents();
    QCOMPARE(開いた, opened);
    // A list made from an empty text would hold one entry, so the case without a message needs a
    // list of its own.
    QCOMPARE(r.本文一覧(), message.isEmpty() ? QStringList{} : QStringList{message});
    QTest::keyClick(&m, Qt::Key_Escape);
    QVERIFY(!m.isVisible());
  }
};

TRELMONT_TEST_MAIN(SalesAnalysisScreensTest)
#include "tst_sales_analysis_screens.moc"
