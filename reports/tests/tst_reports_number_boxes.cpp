#include <QtTest>

#include <QPointer>

#include "reports/ui/screens.h"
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
  void initTestCase() { レポート画面登録(); }

  void inputMethodOfTheBoxes_data() {
    testsupport::画面の欄の列();
    QTest::newRow("cheque year") << "Form小切手印刷" << "Txt年" << -1 << false << "０８" << "08";
    QTest::newRow("cheque day") << "Form小切手印刷" << "Txt日" << -1 << false << "１５" << "15";
    QTest::newRow("cheque total") << "Form小切手印刷" << "Txt総額" << -1 << false << "１００，０００" << "100,000";
    QTest::newRow("cheque fee") << "Form小切手印刷" << "Txt振込手数料" << -1 << false << "４４０" << "440";
    QTest::newRow("cheque amount") << "Form小切手印刷" << "Txt金額" << -1 << false << "９９５６０" << "99560";
    QTest::newRow("cheque design across") << "Form小切手デザイン設定" << "Txt位置X" << -1 << false << "１２０" << "120";
    QTest::newRow("cheque design down") << "Form小切手デザイン設定" << "Txt位置Y" << -1 << false << "４５" << "45";
    QTest::newRow("cheque logo height") << "Form小切手デザイン設定" << "Txtロゴ高さ" << -1 << false << "３００" << "300";
    QTest::newRow("cross tab from") << "各_売上分析クロス集計" << "Txt開始年月日" << -1 << false << "Ｒ０８　０４　０１" << "R08 04 01";
    QTest::newRow("cross tab to") << "各_売上分析クロス集計" << "Txt終了年月日" << -1 << false << "Ｒ０８　０４　３０" << "R08 04 30";
  }
  void inputMethodOfTheBoxes() { testsupport::画面の欄の入力方式確認(); }
};

TRELMONT_TEST_MAIN(TestNumberBoxes)
#include "tst_reports_number_boxes.moc"
