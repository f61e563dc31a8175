/*
 * Checks how UsagePasswordScreen and UsageScreen guard the usage setting: the tests fill their
 * boxes, click Com保存 and read the books back. Each test sets up its own TempBooks before the
 * password, the records and the screens. A MsgResponder holds the queued answers and the texts of
 * the boxes shown, which the tests compare with the expected refusals.
 */
#include <QtTest>

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <optional>

#include "common/globals.h"
#include "common/settings.h"
#include "common/workstation_file.h"
#include "platform/msgbox.h"
#include "settings/machine_usage.h"
#include "settings/ui/usage_screens.h"
#include "tests/support/fixture.h"
#include "tests/support/mount_list.h"
#include "tests/support/responder.h"
#include "tests/support/test_main.h"

using testsupport::MsgResponder;

class UsageScreensTest : public QObject {
  Q_OBJECT
 private slots:
  // The password goes in as a hash; no box shows it, Shift+F9 fills nothing.
  void passwordIsHashedAndNeverShown() {
    testsupport::TempBooks books;
    MsgResponder answers;
    answers.答え({msgbox::vbYes});
    {
      // No password is stored yet, so there is no old one to ask for and its box stays hidden.
      UsagePasswordScreen w;
      QVERIFY(w.Txt旧パスワード->isHidden());
      w.Text1->setText("4321");
      w.Com保存->click();
      QVERIFY(!answers.本文一覧().first().contains("4321"));
    }
    const QString stored = FUN設定値読込み("営業マン設定用PSW");
    QVERIFY(!stored.contains("4321"));
    QVERIFY(使用用途パスワード照合("4321"));
    const testsupport::ネットワーク上の機械 網;
    UsageScreen u;
    u.show();
    QVERIFY(!u.Frameパスワード->isHidden());
    QCOMPARE(u.Txtパスワード->text(), "");
    QTest::keyClick(&u, Qt::Key_F9, Qt::ShiftModifier);
    QCOMPARE(u.Txtパスワード->text(), "");
    UsagePasswordScreen again;
    QCOMPARE(again.Text1->text(), "");
  }

  void newPasswordNeedsTheOld_data() {
    QTest::addColumn<QString>("old");
    QTest::addColumn<bool>("changed");
    QTest::newRow("right") << "4321" << true;
    QTest::newRow("wrong") << "1111" << false;
  }
  void newPasswordNeedsTheOld() {
    QFETCH(QString, old);
    QFETCH(bool, changed);
    testsupport::TempBooks books;
    使用用途パスワード保存("4321");
    MsgResponder answers;
    answers.答え({msgbox::vbYes});
    UsagePasswordScreen w;
    QVERIFY(!w.Txt旧パスワード->isHidden());
    w.Txt旧パスワード->setText(old);
    // An empty new password means removal: with the right old one the stored password goes, with
    // the wrong one it stays and the first box is the refusal.
    w.Text1->setText("");
    w.Com保存->click();
    QCOMPARE(使用用途パスワード有り(), !changed);
    QCOMPARE(answers.本文一覧().first(), changed ? QString("パスワード を解除します。") : QString("パスワードが違います。"));
  }

  void passwordRefusals_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    QTest::newRow("21 digits") << QString(21, '1') << "２０桁以内で入力して下さい。";
    QTest::newRow("decimal point") << "12.5" << "全て数字で入力して下さい。";
    QTest::newRow("sign") << "-12" << "全て数字で入力して下さい。";
    QTest::newRow("letter") << "12a" << "全て数字で入力して下さい。";
  }
  void passwordRefusals() {
    QFETCH(QString, typed);
    QFETCH(QString, message);
    testsupport::TempBooks books;
    MsgResponder answers;
    UsagePasswordScreen w;
    w.Text1->setText(typed);
    w.Com保存->click();
    // The whole list is compared, so a second box after the refusal would fail the row too.
    QCOMPARE(answers.本文一覧(), QStringList{message});
    QVERIFY(!使用用途パスワード有り());
  }

  void usageSaveWritesRecordTwo_data() {
    QTest::addColumn<bool>("network");
    QTest::addColumn<QString>("password");
    QTest::addColumn<bool>("written");
    QTest::newRow("local folder asks nothing") << false << "" << true;
    QTest::newRow("network, right password") << true << "4321" << true;
    QTest::newRow("network, wrong password") << true << "1" << false;
  }
  void usageSaveWritesRecordTwo() {
    QFETCH(bool, network);
    QFETCH(QString, password);
    QFETCH(bool, written);
    testsupport::TempBooks books;
    使用用途パスワード保存("4321");
    // The optional keeps the network machine alive to the end of the test; a local inside the if
    // would be gone before the screen opens.
    std::optional<testsupport::ネットワーク上の機械> 網;
    if (network) 網.emplace();
    dbps::書込み(2, {"1", 2});  // a flag of 2 from another tool
    MsgResponder answers;
    answers.答え({msgbox::vbYes});
    // The screen has read record 2 by the end of its constructor, so the record must be written
    // before this line.
    UsageScreen w;
    QCOMPARE(w.Txt担当者->text(), "担当者1");
    QVERIFY(w.Option営業マン用->isChecked());
    w.Txtパスワード->setText(password);
    w.Com保存->click();
    // The option is ticked already, so the starting 2 is what tells a save from none: 1 after a
    // save, still 2 after a refusal.
    QCOMPARE(dbps::読込み(2).数値欄, int16_t(written ? 1 : 2));
    if (!written) QCOMPARE(answers.本文一覧(), QStringList{"パスワードが違います。"});
  }
};

TRELMONT_TEST_MAIN(UsageScreensTest)
#include "tst_usage_screens.moc"
