#include <QtTest>

#include <QPointer>

#include "books/ui/screens.h"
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
  void initTestCase() { 帳簿画面登録(); }

  void inputMethodOfTheBoxes_data() {
    testsupport::画面の欄の列();
    QTest::newRow("closing month") << "補_決算月締め日変更" << "Txt月" << -1 << false << "３" << "3";
    QTest::newRow("closing day") << "補_決算月締め日変更" << "Txt日" << -1 << false << "２０" << "20";
    QTest::newRow("month choice year") << "月度の変更" << "Txt年" << -1 << false << "Ｒ８" << "R8";
    QTest::newRow("month choice month") << "月度の変更" << "Txt月" << -1 << false << "０４" << "04";
    QTest::newRow("stock value by hand") << "各_決算書_棚卸し額設定" << "Txt変更棚卸し額" << -1 << false << "１２０，０００" << "120,000";
    QTest::newRow("opening stock value") << "初期_財務残高入力" << "Txt前期末商品集計額" << -1 << false << "５００００" << "50000";
    QTest::newRow("opening debit") << "初期_財務残高入力" << "Txt振替借方金額" << 1 << false << "１０００" << "1000";
    QTest::newRow("opening credit") << "初期_財務残高入力" << "Txt振替貸方金額" << 1 << false << "２０００" << "2000";
    QTest::newRow("slip number search") << "伝票番号抽出" << "Text1" << -1 << false << "０００１２" << "00012";
    QTest::newRow("voucher slip number") << "会計_売掛買掛処理" << "Txt伝票番号" << -1 << false << "１２あ" << "12";
  }
  void inputMethodOfTheBoxes() { testsupport::画面の欄の入力方式確認(); }
};

TRELMONT_TEST_MAIN(TestNumberBoxes)
#include "tst_books_number_boxes.moc"
