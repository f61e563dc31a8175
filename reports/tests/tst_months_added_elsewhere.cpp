/*
 * Checks that a month added to or removed from the book by a second connection shows up at once
 * wherever this process offers or limits months. One data-driven test asks 届く所 for the same place
 * three times: before the change, after 202605 is inserted and after it is deleted again. The
 * second connection writes straight to the table, so a value remembered from the first call would
 * give itself away.
 */
#include <QtTest>

#include <QComboBox>
#include <QLabel>

#include "books/old_month_guard.h"
#include "books/ui/journal_browser_screen.h"
#include "books/ui/month_area_screen.h"
#include "books/ui/screens.h"
#include "common/date_boxes.h"
#include "common/eras.h"
#include "common/globals.h"
#include "platform/db.h"
#include "reports/ui/sales_analysis_screen.h"
#include "shell/menu_date.h"
#include "tests/support/fixture.h"
#include "tests/support/responder.h"
#include "tests/support/test_main.h"

using namespace testsupport;

namespace {

// The latest month (or the bound that follows from it) as a place of this
// workstation offers or checks it.
QString 届く所(const QString& 場所) {
  if (場所 == "帳簿メニューの次月") {
    const auto r = menu_date::次月度(menu_date::年月の年号年("202604") + "/04");
    return r.境界 ? "境界" : r.年月;
  }
  if (場所 == "処理日付の上限") return menu_date::上限日().toString("yyyy/MM/dd");
  if (場所 == "入力欄の日付の上限") return 帳簿入力期間().上限.toString("yyyy/MM/dd");
  // An empty heading means that no warning is due.
  if (場所 == "古い月度の警告") return 以前の月度変更判定("202603", "").見出し;
  if (場所 == "仕訳データー修正の月") {
    // The screen is built anew on each call, so its month list is filled from the book as it
    // stands then.
    JournalBrowserScreen s;
    s.修正("修正");
    return s.Combo終了年月->itemText(s.Combo終了年月->count() - 1);
  }
  if (場所 == "売上分析の月") {
    SalesAnalysisScreen s;
    return s.Combo終了年月->itemText(s.Combo終了年月->count() - 1);
  }
  if (場所 == "月度領域の追加") {
    MonthAreaScreen s;
    s.show();
    return s.Lbl年2->text() + s.Lbl次月->text();
  }
  // No data row expects this text, so a misspelt place name fails the test.
  return "?";
}

}  // namespace

// Two workstations on one book: a month area the other one adds is offered
// and checked here at once, without a new start.
class TestMonthsAddedElsewhere : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase() { 帳簿画面登録(); }

  void theOtherWorkstationsMonthIsReachedHere_data() {
    QTest::addColumn<QString>("場所");
    QTest::addColumn<QString>("前");
    QTest::addColumn<QString>("後");
    QTest::newRow("帳簿メニューの次月") << "帳簿メニューの次月" << "境界" << "202605";
    // The upper limit is the last day of the month after the latest one: 202604 allows up to 31
    // May, 202605 up to 30 June.
    QTest::newRow("処理日付の上限") << "処理日付の上限" << "2026/05/31" << "2026/06/30";
    QTest::newRow("入力欄の日付の上限") << "入力欄の日付の上限" << "2026/05/31" << "2026/06/30";
    // 202603 is one month behind 202604, which passes silently, but two behind 202605, which
    // brings the warning.
    QTest::newRow("古い月度の警告") << "古い月度の警告" << ""
                                    << "２ヶ月以上前の 月度へ データを 登録しようとしています。";
    QTest::newRow("仕訳データー修正の月") << "仕訳データー修正の月" << "R 08年 04月" << "R 08年 05月";
    QTest::newRow("売上分析の月") << "売上分析の月" << "R 08年 04月" << "R 08年 05月";
    QTest::newRow("月度領域の追加") << "月度領域の追加" << "R 0805" << "R 0806";
  }
  void theOtherWorkstationsMonthIsReachedHere() {
    QFETCH(QString, 場所);
    QFETCH(QString, 前);
    QFETCH(QString, 後);
    TempBooks books;
    MsgResponder answers;
    年号表読込み();
    月度設定("202601", "202604", "1231");
    db::exec(共通接続, "INSERT INTO 主仕訳 (仕訳番号, 日付, 摘要文, 処理年月) VALUES ('10000001', '2026/01/10', '', '202601')");
    現在処理年月 = "202604";
    処理日付 = "2026/04/15";
    QCOMPARE(届く所(場所), 前);

    db::Connection 他;
    他.open(books.bookFile());
    db::exec(他, "INSERT INTO 各月度の締日税率年度 (処理年月, 処理年度, 決算月日, 締切法) VALUES ('202605', '2026', '1231', 0)");
    QCOMPARE(届く所(場所), 後);

    // and it goes again where the other one removes it
    db::exec(他, "DELETE FROM 各月度の締日税率年度 WHERE 処理年月 = '202605'");
    QCOMPARE(届く所(場所), 前);
  }
};

TRELMONT_TEST_MAIN(TestMonthsAddedElsewhere)
#include "tst_months_added_elsewhere.moc"
