/*
 * Drives the month screens and dialogs as a user would, with keys, clicks and typed text, and
 * checks labels, messages and the stored areas. Modal dialogs block their caller, so 開いたら arranges
 * beforehand what is done in them, while message boxes are answered and recorded by MsgResponder.
 * The guard and choice dialogs are opened through static functions that return the user's
 * decision. MonthAreaScreen adds a month, or removes the newest with Shift, and
 * ClosingSettingsScreen writes the closing day and method from its start month on.
 */
#include <QtTest>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include "books/month_area_add.h"
#include "books/tests/books_fixture.h"
#include "books/ui/closing_settings_screen.h"
#include "books/ui/month_area_screen.h"
#include "books/ui/month_choice_dialog.h"
#include "books/ui/old_month_guard_dialog.h"
#include "common/month_areas.h"
#include "tests/support/after_commit_fault.h"
#include "tests/support/fixture.h"
#include "tests/support/responder.h"
#include "tests/support/test_main.h"

using namespace 帳簿試験;

namespace {

// Runs 動作 on the modal dialog as soon as it shows.
template <class F>
void 開いたら(F 動作) {
  // Must be called before the call that opens the dialog, since that one returns only after the
  // dialog has closed. The timer fires on each turn of the event loop, also the dialog's own,
  // until a modal widget is there. It stops before 動作 runs, because the clicks inside may process
  // events and would start the action a second time. Callers capture locals by reference, so the
  // dialog has to open while they are still in scope.
  auto* t = new QTimer;
  t->setInterval(0);
  QObject::connect(t, &QTimer::timeout, [t, 動作] {
    if (QWidget* m = QApplication::activeModalWidget()) {
      t->stop();
      t->deleteLater();
      動作(m);
    }
  });
  t->start();
}

}  // namespace

class TestMonthScreens : public QObject {
  Q_OBJECT
 private slots:
  void guardRefusalHasOnlyOK() {
    testsupport::TempBooks books;
    testsupport::BeepCounter beeps;
    月度作成("202601", "202603");
    int32_t 限度 = 12;
    QStringList seen;
    開いたら([&](QWidget* m) {
      auto* d = qobject_cast<MonthGuardDialog*>(m);
      // Values are only collected here and compared after the call: a failing QCOMPARE would leave
      // just the lambda, with the dialog still open.
      seen << d->Labe_MSG1->text() << d->Labe_MSG2->text() << d->ComNO->text() << QString::number(d->ComOK->isVisible())
           << d->Label_KMS->text();
      QTest::mouseClick(d->ComNO, Qt::LeftButton);
    });
    QVERIFY(!MonthGuardDialog::FUN変更可否確認("202601", 限度, "", "保存", 100, 100));
    // ComOK is hidden and ComNO carries the text OK, so the only button left answers no and the
    // function returns false.
    QCOMPARE(seen, QStringList({"データの 保存は できません。", "R08年 01月度 の 月度は 指定できません", "OK", "0", ""}));
    QCOMPARE(beeps.count, 1);
  }

  void guardWarningAsks_data() {
    QTest::addColumn<bool>("goOn");
    QTest::newRow("続行する") << true;
    QTest::newRow("戻る") << false;
  }
  void guardWarningAsks() {
    QFETCH(bool, goOn);
    testsupport::TempBooks books;
    testsupport::BeepCounter beeps;
    月度作成("202601", "202606");
    QString question;
    開いたら([&](QWidget* m) {
      auto* d = qobject_cast<MonthGuardDialog*>(m);
      question = d->Label_KMS->text();
      QTest::mouseClick(goOn ? d->ComOK : d->ComNO, Qt::LeftButton);
    });
    QCOMPARE(MonthGuardDialog::FUN以前の月度のデータ変更か点検("202603", "", 0, 0), goOn);
    QCOMPARE(question, QString("このまま 続行しますか ??"));
    // No action is waiting for this call, so a dialog would hang the test. One month behind the
    // newest passes silently, while 202603, three behind, asks.
    QVERIFY(MonthGuardDialog::FUN以前の月度のデータ変更か点検("202605", "", 0, 0));  // not far: no dialog
  }

  void addingTheNextMonth() {
    testsupport::TempBooks books;
    testsupport::BeepCounter beeps;
    testsupport::MsgResponder r;
    月度作成("202601", "202603");
    // The newest month needs a journal, or the next one is refused as in
    // emptyNewestRefusesTheNextMonth.
    仕訳("10000000", "202603", "1111", "4111", 1);
    MonthAreaScreen s;
    s.show();
    QCOMPARE(s.Lbl年2->text() + s.Lbl次月->text(), QString("R 0804"));
    QCOMPARE(s.Lbl_MSG->text(), QString("月度領域を作成します。"));
    // Answers are queued before the key press, because the question comes up and is answered
    // inside it.
    r.答え({msgbox::vbYes});
    QTest::keyClick(&s, Qt::Key_1);
    QCOMPARE(r.本文一覧(), QStringList{"R 08年 04月切りの\r\r月度領域を 新規作成します \r\r確認よろしいですか ?"});
    QCOMPARE(FUN最新処理年月(), QString("202604"));
    QCOMPARE(最新処理年月, QString("202604"));
    QCOMPARE(現在処理年月, QString("202604"));
    QCOMPARE(処理日付, QString("2026/04/01"));
    QVERIFY(!s.isVisible());
  }

  // The area is added or removed once committed: a reading that fails
  // after it says what was done and which step did not follow, and the
  // window closes as after a success.
  void readingAfterTheCommitFails_data() {
    QTest::addColumn<bool>("remove");
    QTest::addColumn<QString>("done");
    QTest::addColumn<QString>("step");
    QTest::addColumn<QString>("newest");
    QTest::newRow("add") << false << "R 08年 04月切りの 月度領域は 作成しました" << "処理月の 読込み" << "202604";
    QTest::newRow("remove") << true << "R08年 03月度の 月度領域を 削除しました" << "処理月と 処理日付の 読込み"
                            << "202602";
  }
  void readingAfterTheCommitFails() {
    QFETCH(bool, remove);
    QFETCH(QString, done);
    QFETCH(QString, step);
    QFETCH(QString, newest);
    testsupport::TempBooks books;
    testsupport::BeepCounter beeps;
    testsupport::MsgResponder r;
    月度作成("202601", "202603");
    // The two cases need opposite books: adding requires a journal in 202603, removing requires
    // that it has none.
    if (!remove) 仕訳("10000000", "202603", "1111", "4111", 1);
    MonthAreaScreen s;
    s.show();
    r.答え({msgbox::vbYes});
    {
      // The fault is limited to this block, so that FUN最新処理年月 below can read the books again. 確定済み
      // makes sure that the commit was reached, otherwise the test would prove nothing about the
      // time after it.
      testsupport::確定後は失敗 f;
      QTest::mouseClick(s.Com帳簿領域追加開始, Qt::LeftButton, remove ? Qt::ShiftModifier : Qt::NoModifier);
      QVERIFY(f.確定済み());
    }
    QCOMPARE(r.件数(), 2);
    const msgbox::Request m = r.記録()[1];
    QVERIFY2(m.本文.startsWith(done + "\r\r" + step + "が 出来ませんでした\r\r"), qPrintable(m.本文));
    QCOMPARE(m.アイコン(), int(msgbox::vbCritical));
    // The change is already stored, so the message must not claim that the books are as before.
    QVERIFY2(!m.本文.contains("変わっていません") && !m.本文.contains("元のまま"), qPrintable(m.本文));
    QCOMPARE(FUN最新処理年月(), newest);
    QVERIFY(!s.isVisible());
  }

  void emptyNewestRefusesTheNextMonth() {
    testsupport::TempBooks books;
    testsupport::MsgResponder r;
    月度作成("202601", "202603");
    MonthAreaScreen s;
    s.show();
    QTest::mouseClick(s.Com帳簿領域追加開始, Qt::LeftButton);
    QCOMPARE(r.本文一覧(),
             QStringList{"R 08年 03月 の 月には　データが 入力されてませんので\r\rR 08年 04月 の 月度領域の 追加作成は 出来ません"});
    QCOMPARE(FUN最新処理年月(), QString("202603"));
    QVERIFY(s.isVisible());
  }

  void shiftRemovesTheEmptyNewest_data() {
    QTest::addColumn<bool>("withJournal");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("newest");
    QTest::newRow("empty") << false << "R08年 03月度の 月度領域を 削除しました" << "202602";
    QTest::newRow("with a journal") << true << "R08年 03月度の 月度領域は データが有ります、削除出来ません" << "202603";
  }
  void shiftRemovesTheEmptyNewest() {
    QFETCH(bool, withJournal);
    QFETCH(QString, message);
    QFETCH(QString, newest);
    testsupport::TempBooks books;
    testsupport::BeepCounter beeps;
    testsupport::MsgResponder r;
    月度作成("202601", "202603");
    if (withJournal) 仕訳("10000000", "202603", "1111", "4111", 1);
    r.答え({msgbox::vbYes});
    MonthAreaScreen s;
    s.show();
    QTest::mouseClick(s.Com帳簿領域追加開始, Qt::LeftButton, Qt::ShiftModifier);
    // The question comes first in both cases; the journal is looked at only after Yes, so a
    // refusal also leaves two messages.
    QCOMPARE(r.本文一覧(), QStringList({"R08年 03月度の　帳簿の月度領域を 削除します。", message}));
    QCOMPARE(FUN最新処理年月(), newest);
    QCOMPARE(最新処理年月, newest);
  }

  void monthChoice_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("result");
    QTest::newRow("Enter on the newest") << int(Qt::Key_Return) << "202604";
    QTest::newRow("Up then Enter") << int(Qt::Key_Up) << "202603";
    QTest::newRow("Esc") << int(Qt::Key_Escape) << "202602";
  }
  void monthChoice() {
    QFETCH(int, key);
    QFETCH(QString, result);
    testsupport::TempBooks books;
    月度作成("202512", "202604");
    QStringList items, boxes;
    開いたら([&](QWidget* m) {
      auto* d = qobject_cast<MonthChoiceDialog*>(m);
      // The list holds only months of the fiscal year of 202602, so 202512 is left out although
      // its area exists.
      for (int i = 0; i < d->List1->count(); ++i) items << d->List1->item(i)->text();
      boxes << d->Txt年->text() + " " + d->Txt月->text();
      // The boxes open on the month passed in, but the list stands on the newest: Enter alone
      // gives 202604, and one step up gives 202603 and moves the boxes along. Esc gives back the
      // month passed in.
      if (key == Qt::Key_Up) {
        QTest::keyClick(d->List1, Qt::Key_Up);
        boxes << d->Txt年->text() + " " + d->Txt月->text();
        QTest::keyClick(d->List1, Qt::Key_Return);
      } else {
        QTest::keyClick(key == Qt::Key_Escape ? static_cast<QWidget*>(d) : d->List1, Qt::Key(key));
      }
    });
    QCOMPARE(MonthChoiceDialog::FUN年度と年月の変更("202602", 0, 0), result);
    QCOMPARE(items, QStringList({"R 08年 01月", "R 08年 02月", "R 08年 03月", "R 08年 04月"}));
    QCOMPARE(boxes.first(), QString("R08 02"));
    if (key == Qt::Key_Up) QCOMPARE(boxes.last(), QString("R08 03"));
  }

  void closingSettingsOpenOnTheNewestYear() {
    testsupport::TempBooks books;
    月度作成("202501", "202603", 12, 2, 20);
    ClosingSettingsScreen s;
    // The screen is not shown here: start month, fields, method and chart must all be filled in by
    // the constructor.
    QCOMPARE(s.開始月(), QString("202601"));
    QCOMPARE(s.LBL変更対象月度->text(), QString("R 08年 01月"));
    QCOMPARE(s.Txt月->text() + "/" + s.Txt日->text() + "/" + s.Lbl変更前締日->text(), QString("12/20/20"));
    QVERIFY(s.Option締切法[2]->isChecked());
    QVERIFY(!s.PC1->図().線.isEmpty());
  }

  void closingDayOnEnterChoosesTheMethod_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("day");
    QTest::addColumn<int>("method");
    // Enter turns 28 and 30 into 31, the month end with method 0. Below that the day picks the
    // method, with the border between 15 (method 2) and 16 (method 1).
    QTest::newRow("28 is month end") << "28" << "31" << 0;
    QTest::newRow("30 is month end") << "30" << "31" << 0;
    QTest::newRow("16") << "16" << "16" << 1;
    QTest::newRow("15") << "15" << "15" << 2;
  }
  void closingDayOnEnterChoosesTheMethod() {
    QFETCH(QString, typed);
    QFETCH(QString, day);
    QFETCH(int, method);
    testsupport::TempBooks books;
    月度作成("202601", "202603");
    ClosingSettingsScreen s;
    s.show();
    s.Txt日->setFocus();
    s.Txt日->setText(typed);
    QTest::keyClick(s.Txt日, Qt::Key_Return);
    QCOMPARE(s.Txt日->text(), day);
    QVERIFY(s.Option締切法[method]->isChecked());
  }

  void midMonthMethodNeedsADayFirst() {
    testsupport::TempBooks books;
    testsupport::MsgResponder r;
    月度作成("202601", "202603");
    ClosingSettingsScreen s;
    QVERIFY(s.Option締切法[0]->isChecked());
    // setChecked emits toggled but not clicked, so the check has to hang on the change of state.
    // The day is still 31 from the fixture, which does not fit a mid-month method, and the chart
    // is left empty.
    s.Option締切法[1]->setChecked(true);
    QCOMPARE(r.本文一覧(), QStringList{"先に締め日を変更して下さい"});
    QVERIFY(s.PC1->図().線.isEmpty());
  }

  void savingWritesFromTheStartMonth_data() {
    QTest::addColumn<bool>("shift");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<QString>("stored");
    const QString q = "R 08年 01月からの\r決算月 及び 締め日を\r\r3月 30日\r\r月次の締切方式を　月中締め方式(2)\r\r以上の 方式で登録します";
    QTest::newRow("allowed") << false << QStringList{q} << "0330|2";
    QTest::newRow("typed 30, saved without Enter") << true << QStringList{q} << "0330|2";
  }
  void savingWritesFromTheStartMonth() {
    QFETCH(bool, shift);
    QFETCH(QStringList, messages);
    QFETCH(QString, stored);
    testsupport::TempBooks books;
    testsupport::MsgResponder r;
    月度作成("202501", "202603");
    ClosingSettingsScreen s;
    s.Txt月->setText("3");
    // The order matters. A mid-month day has to stand in the field before method 2 can be chosen
    // without a message. The 30 is then set without Enter, so it is not turned into 31 with method
    // 0, and 0330 with method 2 is what gets stored.
    s.Txt日->setText("20");
    s.Option締切法[2]->setChecked(true);
    s.Txt日->setText("30");
    r.答え({msgbox::vbYes});
    s.登録(shift);
    QCOMPARE(r.本文一覧(), messages);
    QCOMPARE(行一覧("SELECT DISTINCT 決算月日 || '|' || 締切法 FROM 各月度の締日税率年度 WHERE 処理年月 >= '202601'"),
             QStringList{stored});
    QCOMPARE(行一覧("SELECT DISTINCT 決算月日 FROM 各月度の締日税率年度 WHERE 処理年月 < '202601'"), QStringList{"1231"});
  }

  // A closing month that would take months already there out of their
  // year is refused, also with Shift, before the question.
  void closingChangeThatBreaksTheYearRefused() {
    testsupport::TempBooks books;
    testsupport::MsgResponder r;
    月度作成("202511", "202604");
    設定値書込み("年度設定方式", "終了月の年");
    ClosingSettingsScreen s;
    s.Txt月->setText("3");
    // This Yes stays unused: the refusal is the only message, which shows that the question was
    // not reached.
    r.答え({msgbox::vbYes});
    s.登録(true);
    QCOMPARE(r.本文一覧(), QStringList{"決算月を 3月にすると R 08年 04月度が 今の年度から 外れます\r\r決算月の変更は 最終決算の "
                                       "終了した 翌月に 行って下さい"});
    QCOMPARE(行一覧("SELECT DISTINCT 決算月日 FROM 各月度の締日税率年度"), QStringList{"1231"});
    QVERIFY(s.Txt月->hasFocus() || !s.isVisible());
  }

  void closingChangeRefusedInsideAYear() {
    testsupport::TempBooks books;
    testsupport::MsgResponder r;
    月度作成("202504", "202605", 3);
    設定値書込み("年度設定方式", "終了月の年");
    ClosingSettingsScreen s;
    s.登録(false);
    QCOMPARE(r.本文一覧(), QStringList{"決算月の変更は 最終決算の 終了した 翌月に 行って下さい"});
    r.答え({msgbox::vbYes});
    // Shift passes the refusal for a year that does not allow a change. It does not pass the label
    // check of the test before, which holds here because the closing month stays March.
    s.登録(true);
    QCOMPARE(r.本文一覧().mid(1), QStringList{"R 08年 04月からの\r決算月 及び 締め日を\r\r3月 31日\r\r月次の締切方式を　月末締め方式\r\r以上の 方式で登録します"});
    QCOMPARE(行一覧("SELECT 決算月日 FROM 各月度の締日税率年度 WHERE 処理年月 = '202605'"), QStringList{"0331"});
  }
};

// Widgets need a QApplication, so this file does not use the guiless main of the other two.
TRELMONT_TEST_MAIN(TestMonthScreens)
#include "tst_month_screens.moc"
