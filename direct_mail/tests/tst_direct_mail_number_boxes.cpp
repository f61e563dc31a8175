#include <QtTest>

#include <QPointer>

#include "direct_mail/ui/screens.h"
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
  void initTestCase() { DM画面登録(); }

  void inputMethodOfTheBoxes_data() {
    testsupport::画面の欄の列();
    QTest::newRow("common text across") << "顧客_DM文面編集" << "Txt_共通X" << 0 << false << "１２０" << "120";
    QTest::newRow("greeting down") << "顧客_DM文面編集" << "Txt挨拶_Y" << 0 << false << "３０" << "30";
    QTest::newRow("picture width") << "顧客_DM文面編集" << "Txtロゴ横幅" << 0 << false << "５００" << "500";
    QTest::newRow("print page") << "顧客_DM印刷" << "Txt現在頁" << -1 << false << "２" << "2";
    QTest::newRow("sheet left margin") << "ラベル用紙設定" << "TextLEFT" << -1 << false << "５" << "5";
    QTest::newRow("sheet columns") << "ラベル用紙設定" << "Text最大列数" << -1 << false << "３" << "3";
  }
  void inputMethodOfTheBoxes() { testsupport::画面の欄の入力方式確認(); }
};

TRELMONT_TEST_MAIN(TestNumberBoxes)
#include "tst_direct_mail_number_boxes.moc"
