#include <QtTest>

#include <QPointer>

#include "name_block/ui/screens.h"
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
  void initTestCase() { 自社名欄画面登録(); }

  void inputMethodOfTheBoxes_data() {
    testsupport::画面の欄の列();
    QTest::newRow("name across") << "設定_自社名欄デザイン" << "Txt_社名X" << 0 << false << "１２０" << "120";
    QTest::newRow("name down") << "設定_自社名欄デザイン" << "Txt_社名Y" << 0 << false << "３０" << "30";
    QTest::newRow("logo width") << "設定_自社名欄デザイン" << "Txtロゴ横幅" << 0 << false << "５００" << "500";
    QTest::newRow("logo down") << "設定_自社名欄デザイン" << "Txtロゴ_Y" << 0 << false << "４０" << "40";
    QTest::newRow("name") << "設定_自社名欄デザイン" << "Txt社名" << 0 << true << "青果の森田" << "青果の森田";
  }
  void inputMethodOfTheBoxes() { testsupport::画面の欄の入力方式確認(); }
};

TRELMONT_TEST_MAIN(TestNumberBoxes)
#include "tst_name_block_number_boxes.moc"
