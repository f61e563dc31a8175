/*
 * Hands a table of boxes on five customer screens to the shared box check, which takes each row as
 * one case. A row names the screen and the box, then gives the text typed and the text expected
 * back. Rows that convert stand beside rows that must not, so a conversion applied to every box
 * would fail as well as one applied to none.
 */
#include <QtTest>

#include <QPointer>

#include "customers/ui/screens.h"
#include "common/ui/screen_registry.h"
#include "tests/support/fixture.h"
#include "tests/support/screen_boxes.h"
#include "tests/support/responder.h"
#include "tests/support/test_main.h"

// Every box for an amount, a quantity, a rate, a count, a position or a
// date takes no input method and reads full-width digits and signs as
// half-width, whichever screen it stands on.
class TestNumberBoxes : public QObject {
  Q_OBJECT
 private slots:
  // Runs once before the first row, because the rows find their screens by name.
  void initTestCase() { 顧客画面登録(); }

  // The bool is false where the text turns half-width, as １２，０００ to 12,000 with its comma, and
  // true where the text must come back as typed.
  void inputMethodOfTheBoxes_data() {
    testsupport::画面の欄の列();
    QTest::newRow("activity year") << "顧客_活動情報" << "Txt年" << -1 << false << "Ｒ０８" << "R08";
    QTest::newRow("activity day") << "顧客_活動情報" << "Txt日" << -1 << false << "１５" << "15";
    QTest::newRow("activity amount") << "顧客_活動情報" << "Txt金額" << -1 << false << "１２，０００" << "12,000";
    QTest::newRow("activity part quantity") << "顧客_活動情報" << "Txt入出庫数" << 0 << false << "２" << "2";
    QTest::newRow("activity part amount") << "顧客_活動情報" << "Txt税抜額" << 0 << false << "３０００" << "3000";
    // A free-text box keeps its full-width blank and its full-width ２, although the digit would
    // change in a number box.
    QTest::newRow("activity work") << "顧客_活動情報" << "Txt作業内容" << -1 << true << "点検　２回" << "点検　２回";
    QTest::newRow("credit total from") << "顧客クレジット" << "Txt支払総額" << 0 << false << "１０００００" << "100000";
    QTest::newRow("credit payments to") << "顧客クレジット" << "Txt支払回数" << 1 << false << "２４" << "24";
    QTest::newRow("credit start month") << "顧客クレジット" << "Txt開始年月" << 0 << false << "Ｒ０８／０４" << "R08/04";
    QTest::newRow("credit product") << "顧客クレジット" << "Txt型式" << 0 << true << "洗濯機" << "洗濯機";
    // The full-width blanks between year, month and day turn half-width together with the digits.
    QTest::newRow("owned goods date") << "顧客_保有調べ" << "Txt年月日" << 0 << false << "Ｒ０８　０４　０１" << "R08 04 01";
    QTest::newRow("purchase record amount") << "顧客_購入記録調べ" << "Txt金額" << 1 << false << "５００００" << "50000";
    QTest::newRow("sales totals from") << "顧客_お買上集計表" << "Txt開始値" << -1 << false << "１０００" << "1000";
    QTest::newRow("sales totals date") << "顧客_お買上集計表" << "Txt年月日" << 1 << false << "Ｒ０８　０３　３１" << "R08 03 31";
    QTest::newRow("schedule year") << "予定カレンダー日々" << "Txt年度入力" << -1 << false << "２０２６" << "2026";
    QTest::newRow("schedule month") << "予定カレンダー日々" << "Txt月入力" << -1 << false << "４" << "4";
    QTest::newRow("schedule time") << "予定カレンダー日々" << "Txt開始時刻" << 0 << false << "１０：３０" << "10:30";
    QTest::newRow("schedule errand") << "予定カレンダー日々" << "Txt用件" << 0 << true << "訪問" << "訪問";
  }
  void inputMethodOfTheBoxes() { testsupport::画面の欄の入力方式確認(); }
};

TRELMONT_TEST_MAIN(TestNumberBoxes)
#include "tst_customers_number_boxes.moc"
