#include <QtTest>

#include <QPointer>

#include "common/ui/screens.h"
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
  void initTestCase() { 共通画面登録(); }

  void inputMethodOfTheBoxes_data() {
    testsupport::画面の欄の列();
    QTest::newRow("era letter") << "年号の変更" << "Txt記号名" << -1 << false << "Ｎ" << "N";
    QTest::newRow("era's first year") << "年号の変更" << "Txt最終年" << -1 << false << "２０４０" << "2040";
    QTest::newRow("era's first month") << "年号の変更" << "Txt最終月" << -1 << false << "０５" << "05";
    QTest::newRow("era's first day") << "年号の変更" << "Txt最終日" << -1 << false << "０１" << "01";
    QTest::newRow("era name") << "年号の変更" << "Txt年号名" << -1 << true << "新元" << "新元";
    QTest::newRow("calendar year") << "カレンダー表示" << "Txt年度入力" << -1 << false << "２０２６" << "2026";
    QTest::newRow("calendar month") << "カレンダー表示" << "Txt月入力" << -1 << false << "４" << "4";
  }
  void inputMethodOfTheBoxes() { testsupport::画面の欄の入力方式確認(); }
};

TRELMONT_TEST_MAIN(TestNumberBoxes)
#include "tst_common_number_boxes.moc"
