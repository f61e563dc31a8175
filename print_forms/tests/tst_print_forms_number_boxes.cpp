#include <QtTest>

#include <QPointer>

#include "print_forms/ui/screens.h"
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
  void initTestCase() { 帳票画面登録(); }

  void inputMethodOfTheBoxes_data() {
    testsupport::画面の欄の列();
    QTest::newRow("address down") << "設定_請求書デザイン" << "Txt宛名位置_Y" << -1 << false << "１５" << "15";
    QTest::newRow("address across") << "設定_請求書デザイン" << "Txt宛名位置_X" << -1 << false << "２０" << "20";
    QTest::newRow("invoice quantity") << "各_請求書" << "Txt数量" << -1 << false << "３" << "3";
    QTest::newRow("invoice amount") << "各_請求書" << "Txtお買上額" << -1 << false << "３，３００" << "3,300";
    QTest::newRow("invoice memo") << "各_請求書" << "Txt摘要文" << -1 << true << "修理代" << "修理代";
  }
  void inputMethodOfTheBoxes() { testsupport::画面の欄の入力方式確認(); }
};

TRELMONT_TEST_MAIN(TestNumberBoxes)
#include "tst_print_forms_number_boxes.moc"
