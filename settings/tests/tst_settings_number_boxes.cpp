#include <QtTest>

#include <QPointer>

#include "settings/ui/screens.h"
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
  void initTestCase() { 設定画面登録(); }

  void inputMethodOfTheBoxes_data() {
    testsupport::画面の欄の列();
    QTest::newRow("invoice closing day") << "設定_環境" << "Txt締日" << -1 << false << "２０" << "20";
    QTest::newRow("top margin") << "設定_印刷設定" << "Txt上余白" << -1 << false << "－２" << "-2";
    QTest::newRow("left margin") << "設定_印刷設定" << "Txt左余白" << -1 << false << "３" << "3";
    QTest::newRow("tax rate") << "設定_消費税率の変更" << "Txt課税率" << -1 << false << "１０" << "10";
    QTest::newRow("rate's first day") << "設定_消費税率の変更" << "Txt施行年月日" << -1 << false << "Ｒ０９／１０／０１" << "R09/10/01";
  }
  void inputMethodOfTheBoxes() { testsupport::画面の欄の入力方式確認(); }
};

TRELMONT_TEST_MAIN(TestNumberBoxes)
#include "tst_settings_number_boxes.moc"
