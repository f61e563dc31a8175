#include <QtTest>

#include <QPointer>

#include "masters/ui/screens.h"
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
  void initTestCase() { マスター画面登録(); }

  void inputMethodOfTheBoxes_data() {
    testsupport::画面の欄の列();
    QTest::newRow("tier rate") << "設定_売価掛率設定" << "Txt掛率" << 1 << false << "９０" << "90";
    QTest::newRow("visit start year") << "顧客_訪問カレンダー" << "Txt開始年" << -1 << false << "２０２６" << "2026";
    QTest::newRow("visit end day") << "顧客_訪問カレンダー" << "Txt終了日" << -1 << false << "３０" << "30";
    QTest::newRow("visit first route number") << "顧客_訪問カレンダー" << "Txt開始順路番号" << -1 << false << "１" << "1";
    QTest::newRow("visits a day") << "顧客_訪問カレンダー" << "Txt一日訪問件数" << -1 << false << "８" << "8";
    QTest::newRow("family birth date") << "顧客家族" << "Txt生年月日" << 1 << false << "Ｓ５０　０１　０１" << "S50 01 01";
    QTest::newRow("family name") << "顧客家族" << "Txt名前" << 1 << true << "山田　花子" << "山田　花子";
    QTest::newRow("master code") << "補_各マスター登録変更" << "Txtコード番号" << -1 << false << "０００１" << "0001";
    QTest::newRow("purchase totals from") << "仕入累計表示" << "Txt開始値" << -1 << false << "１０００" << "1000";
    QTest::newRow("purchase totals to") << "仕入累計表示" << "Txt終了値" << -1 << false << "９９９９" << "9999";
  }
  void inputMethodOfTheBoxes() { testsupport::画面の欄の入力方式確認(); }
};

TRELMONT_TEST_MAIN(TestNumberBoxes)
#include "tst_masters_number_boxes.moc"
