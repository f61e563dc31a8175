/*
 * Checks the settings screen for one stored amount: how the stored text is shown, what is accepted
 * on leaving the box, and when the save button writes. Tests put an amount under 鍵 into temporary
 * books where they need one, open the screen and read the setting back. Messages are recorded by a
 * MsgResponder on the stack, so it has to exist before the key or click that raises them.
 */
#include <QtTest>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>

#include "common/settings.h"
#include "common/ui/screen_registry.h"
#include "masters/ui/owned_minimum_screen.h"
#include "masters/ui/screens.h"
#include "tests/support/button_face.h"
#include "tests/support/fixture.h"
#include "tests/support/responder.h"
#include "tests/support/test_main.h"

using testsupport::MsgResponder;

namespace {

const QString 鍵 = QStringLiteral("保有商品登録低限金額");

// Focus checks need an active window, so it is shown, activated and waited for. A failed wait ends
// this helper and not the calling test.
void 前面(QWidget* w) {
  w->show();
  QApplication::setActiveWindow(w);
  QVERIFY(QTest::qWaitForWindowActive(w));
}

}  // namespace

class TestOwnedMinimumScreen : public QObject {
  Q_OBJECT
 private slots:
  // Registration comes first because showsTheStoredAmount builds the screen by name through
  // screen_registry.
  void initTestCase() { マスター画面登録(); }

  void showsTheStoredAmount_data() {
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("shown");
    QTest::newRow("20000") << "20000" << "20,000";
    // A stored 0 is shown as an empty box, and leaving an empty box with Enter puts 0 in it, as
    // the next test expects.
    QTest::newRow("zero is empty") << "0" << "";
    QTest::newRow("small") << "500" << "500";
  }
  void showsTheStoredAmount() {
    QFETCH(QString, stored);
    testsupport::TempBooks books;
    設定値書込み(鍵, stored);
    std::unique_ptr<QWidget> w(screen_registry::作成("設定_保有登録低限金額"));
    auto* s = qobject_cast<OwnedMinimumScreen*>(w.get());
    QVERIFY(s);
    QCOMPARE(s->windowTitle(), QString("保有登録低限金額の設定"));
    QTEST(s->Text1->text(), "shown");
  }

  void boxIsCheckedWhenLeft_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("after");
    // An accepted entry passes the focus to the save button; a refused one stays as typed and
    // keeps the focus. An empty message therefore also marks the accepted case in the checks.
    QTest::newRow("blank becomes 0") << "" << "" << "0";
    QTest::newRow("separators") << "30,000" << "" << "30,000";
    QTest::newRow("letters") << "abc" << "数字で入力して下さい" << "abc";
    QTest::newRow("negative") << "-100" << "マイナスの金額は登録出来ません" << "-100";
  }
  void boxIsCheckedWhenLeft() {
    QFETCH(QString, typed);
    QFETCH(QString, message);
    testsupport::TempBooks books;
    OwnedMinimumScreen s;
    前面(&s);
    s.Text1->setFocus();
    s.Text1->setText(typed);
    MsgResponder r;
    QTest::keyClick(s.Text1, Qt::Key_Return);
    QCOMPARE(r.本文一覧(), message.isEmpty() ? QStringList{} : QStringList{message});
    QTEST(s.Text1->text(), "after");
    QCOMPARE(s.Text1->hasFocus(), !message.isEmpty());
    QCOMPARE(s.Com保存->hasFocus(), message.isEmpty());
  }

  void saveAsksThenWrites_data() {
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("question");
    QTest::addColumn<QString>("after");
    QTest::addColumn<bool>("closed");
    const QString q = "保有登録画面を自動起動させる低限金額を\r\r[  %1  ] 円に設定します。";
    // An empty typed leaves the box as loaded, so the question shows 20,000 and the setting is
    // written again without the separator.
    QTest::newRow("unchanged") << "20000" << "" << int(msgbox::vbYes) << q.arg("20,000") << "20000" << true;
    QTest::newRow("new amount") << "20000" << "35,000" << int(msgbox::vbYes) << q.arg("35,000") << "35000" << true;
    QTest::newRow("blank is off") << "0" << "" << int(msgbox::vbYes) << q.arg("0") << "0" << true;
    QTest::newRow("no stays open") << "20000" << "35,000" << int(msgbox::vbNo) << q.arg("35,000") << "20000" << false;
  }
  void saveAsksThenWrites() {
    QFETCH(QString, stored);
    QFETCH(QString, typed);
    QFETCH(int, answer);
    QFETCH(bool, closed);
    testsupport::TempBooks books;
    設定値書込み(鍵, stored);
    OwnedMinimumScreen s;
    前面(&s);
    s.Text1->setFocus();
    if (!typed.isEmpty()) s.Text1->setText(typed);
    MsgResponder r;
    // The question comes up inside the click, so its answer is queued beforehand.
    r.答え({answer});
    QTest::mouseClick(s.Com保存, Qt::LeftButton);
    QFETCH(QString, question);
    QCOMPARE(r.本文一覧(), QStringList{question});
    QCOMPARE(r.記録().value(0).ボタン(), int(msgbox::vbYesNo));
    QTEST(FUN設定値読込み(鍵), "after");
    QCOMPARE(!s.isVisible(), closed);
  }

  // A refused amount shows its refusal once and is never written.
  void refusedAmountIsNotSaved() {
    testsupport::TempBooks books;
    設定値書込み(鍵, "20000");
    OwnedMinimumScreen s;
    前面(&s);
    s.Text1->setFocus();
    s.Text1->setText("-5");
    MsgResponder r;
    QTest::mouseClick(s.Com保存, Qt::LeftButton);
    // The click also takes the focus from the box, so both the check on leaving and the save could
    // speak; one message is expected.
    QCOMPARE(r.本文一覧(), QStringList{"マイナスの金額は登録出来ません"});
    QCOMPARE(FUN設定値読込み(鍵), QString("20000"));
    QVERIFY(s.isVisible());
  }

  // The buttons show their light orange flat on their faces, the caption
  // readable on it.
  void buttonsShowTheirColour_data() {
    QTest::addColumn<QString>("name");
    for (const char* n : {"Com保存", "Comキャンセル"}) QTest::newRow(n) << QString::fromUtf8(n);
  }
  void buttonsShowTheirColour() {
    QFETCH(QString, name);
    testsupport::TempBooks books;
    OwnedMinimumScreen s;
    前面(&s);
    testsupport::面の色と字(&s, name, QColor(255, 192, 128));
  }

  void cancelClosesWithoutWriting() {
    testsupport::TempBooks books;
    設定値書込み(鍵, "20000");
    OwnedMinimumScreen s;
    前面(&s);
    // This amount would be acceptable, so the unchanged 20000 shows that cancelling does not
    // write, and the empty message list that it does not ask.
    s.Text1->setText("1");
    MsgResponder r;
    s.Comキャンセル->click();
    QVERIFY(!s.isVisible());
    QCOMPARE(FUN設定値読込み(鍵), QString("20000"));
    QCOMPARE(r.本文一覧(), QStringList{});
  }
};

TRELMONT_TEST_MAIN(TestOwnedMinimumScreen)
#include "tst_owned_minimum_screen.moc"
