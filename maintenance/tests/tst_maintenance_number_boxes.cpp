#include <QtTest>

#include <QPointer>

#include "maintenance/ui/screens.h"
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
  void initTestCase() { 保守画面登録(); }

  void inputMethodOfTheBoxes_data() {
    testsupport::画面の欄の列();
    QTest::newRow("first year") << "初期_データー初期化" << "Txt開始年" << -1 << false << "２０２６" << "2026";
    QTest::newRow("first month") << "初期_データー初期化" << "Txt開始月" << -1 << false << "４" << "4";
    QTest::newRow("closing month") << "初期_データー初期化" << "Txt決算月" << -1 << false << "３" << "3";
    QTest::newRow("closing day") << "初期_データー初期化" << "Txt決算日" << -1 << false << "３１" << "31";
    QTest::newRow("invoice closing day") << "初期_データー初期化" << "Txt請求書締日" << -1 << false << "２０" << "20";
    QTest::newRow("history date") << "補_購入履歴削除" << "Txt年月日" << -1 << false << "Ｈ３０　０１　０１" << "H30 01 01";
    QTest::newRow("history price") << "補_購入履歴削除" << "Txt価格" << -1 << false << "１０００" << "1000";
    QTest::newRow("workstation number") << "補_データ領域変更" << "Txtネットワーク番号" << -1 << false << "２" << "2";
  }
  void inputMethodOfTheBoxes() { testsupport::画面の欄の入力方式確認(); }
};

TRELMONT_TEST_MAIN(TestNumberBoxes)
#include "tst_maintenance_number_boxes.moc"
