/*
 * Runs one table of screens and boxes through a shared check: each row names a registered screen,
 * a box on it, whether the box takes an input method, the text entered and the text expected back.
 * Registration has to come before the rows are run, since screens are found by name.
 */
#include <QtTest>

#include <QPointer>

#include "counter/ui/screens.h"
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
  // Qt Test calls this once before the first test function.
  void initTestCase() { 窓口画面登録(); }

  void inputMethodOfTheBoxes_data() {
    // Adds the columns, so it must run before the first row.
    testsupport::画面の欄の列();
    QTest::newRow("breakdown tax rate") << "商品内訳コメント" << "Txt税率" << -1 << false << "１０" << "10";
    QTest::newRow("breakdown quantity") << "商品内訳コメント" << "Txt数量" << 0 << false << "２" << "2";
    // The full-width comma is narrowed and kept, while the next row shows that no separator is
    // added to 1100.
    QTest::newRow("breakdown price before tax") << "商品内訳コメント" << "Txt税抜売価" << 1 << false << "１，０００" << "1,000";
    QTest::newRow("breakdown price with tax") << "商品内訳コメント" << "Txt税込売価" << 2 << false << "１１００" << "1100";
    // Free text boxes are the counter-case: they take the input method, and their full-width
    // digits and spaces come back unchanged.
    QTest::newRow("breakdown comment") << "商品内訳コメント" << "Txt品コメント" << 0 << true << "取付　２台" << "取付　２台";
    QTest::newRow("rate table count") << "会計_割賦金利表" << "Txt回数" << 1 << false << "１２" << "12";
    QTest::newRow("rate table rate") << "会計_割賦金利表" << "Txt利率" << 1 << false << "３．５" << "3.5";
    QTest::newRow("rate table memo") << "会計_割賦金利表" << "Txtメモ" << 1 << true << "特別金利" << "特別金利";
    // The slash is narrowed too and stays in front of the digits.
    QTest::newRow("instalment price") << "会計_割賦入力" << "Txt商品価格" << -1 << false << "／１１０００" << "/11000";
    QTest::newRow("instalment down payment") << "会計_割賦入力" << "Txt頭金" << -1 << false << "５０００" << "5000";
    QTest::newRow("instalment rate") << "会計_割賦入力" << "Txt利率" << -1 << false << "２．９" << "2.9";
    QTest::newRow("instalment payments") << "会計_割賦入力" << "Txt支払回数" << -1 << false << "２４" << "24";
    QTest::newRow("instalment first payment") << "会計_割賦入力" << "Txt初回金" << -1 << false << "１２００" << "1200";
    QTest::newRow("instalment bonus month") << "会計_割賦入力" << "Txtボーナス月A" << -1 << false << "７" << "7";
    QTest::newRow("instalment interest tax") << "会計_割賦入力" << "Txt金利消費税" << -1 << false << "１００" << "100";
  }
  void inputMethodOfTheBoxes() { testsupport::画面の欄の入力方式確認(); }
};

TRELMONT_TEST_MAIN(TestNumberBoxes)
#include "tst_counter_number_boxes.moc"
