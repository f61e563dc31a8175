#include <QtTest>

#include <QPointer>

#include "stock/ui/screens.h"
#include "common/ui/screen_registry.h"
#include "stock/ui/stock_books_screen.h"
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
  void initTestCase() { 在庫画面登録(); }

  void inputMethodOfTheBoxes_data() {
    testsupport::画面の欄の列();
    QTest::newRow("label price") << "バーコードラベル作成_印刷" << "TXT売単価" << -1 << false << "１０００" << "1000";
    QTest::newRow("label price with tax") << "バーコードラベル作成_印刷" << "Txt税込売価" << -1 << false << "１１００" << "1100";
    QTest::newRow("label tax rate") << "バーコードラベル作成_印刷" << "Txt税率" << -1 << false << "８" << "8";
    QTest::newRow("labels to print") << "バーコードラベル作成_印刷" << "Txt印刷枚数" << -1 << false << "１０" << "10";
    QTest::newRow("label page") << "バーコードラベル作成_印刷" << "Txt現在頁" << -1 << false << "２" << "2";
    QTest::newRow("label content") << "バーコードラベル作成_印刷" << "Txt容量" << -1 << true << "５００ｍｌ" << "５００ｍｌ";
    QTest::newRow("label sheet left margin") << "バーコードラベル用紙設定" << "TextLEFT" << -1 << false << "５．５" << "5.5";
    QTest::newRow("label sheet rows") << "バーコードラベル用紙設定" << "Text最大段数" << -1 << false << "１０" << "10";
    QTest::newRow("stock adjustment slip number") << "会計_在庫調整" << "Txt伝票番号" << -1 << false << "１２" << "12";
    QTest::newRow("stock adjustment quantity") << "会計_在庫調整" << "Txt追加数" << -1 << false << "３" << "3";
    QTest::newRow("remark code") << "バーコード摘要文登録" << "Txtコード" << 1 << false << "０１" << "01";
  }
  void inputMethodOfTheBoxes() { testsupport::画面の欄の入力方式確認(); }

  // The product books' count of months, asked before the books are read.
  void monthsCountTakesNoInputMethod() {
    testsupport::TempBooks books;
    MonthsDialog d;
    QLineEdit* e = d.findChild<QLineEdit*>("Text1");
    QVERIFY(e);
    QVERIFY(!testsupport::入力方式を受ける(e));
    testsupport::入力方式で確定(e, "１２");
    QCOMPARE(e->text(), QString("12"));
  }
};

TRELMONT_TEST_MAIN(TestNumberBoxes)
#include "tst_stock_number_boxes.moc"
