/*
 * Drives the journal browser screen against a temporary book and checks what its labels, colours,
 * messages and opened screens show. Each test fills the book, builds the screen, enters a mode
 * through 修正 or 再表示, then clicks a row so that Lbl仕訳ID holds the chosen journal. The start action
 * works on that choice: it opens a view or an entry screen, or refuses with a message. Opened
 * screens are looked up by name in the screen registry, so the registration in initTestCase has to
 * run first. Two tests swap a global call hook for a recorder and put the former one back.
 */
#include <QtTest>

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>

#include "books/tests/books_fixture.h"
#include "books/ui/journal_browser_calls.h"
#include "books/ui/journal_browser_screen.h"
#include "books/ui/voucher_frame.h"
#include "books/ui/journal_view_screen.h"
#include "books/ui/screens.h"
#include "common/ui/screen_registry.h"
#include "tests/support/fixture.h"
#include "tests/support/wheel.h"
#include "platform/ui/control_array.h"
#include "platform/db.h"
#include "tests/support/responder.h"
#include "tests/support/test_main.h"

using namespace 帳簿試験;

namespace {

// Clears the journal table before adding its own, so the list holds exactly three journals. Each
// takes two rows of the browser: 10000001 stands in rows 1 and 2, 10000002 in 3 and 4, 10000003 in
// 5 and 6. The tests' row indexes depend on this layout, and the processing date lies in the
// journals' month.
void 三仕訳() {
  月度作成("202601", "202604");
  db::exec(共通接続, "DELETE FROM 主仕訳");
  仕訳("10000001", "202604", "1111", "4111", 100);
  仕訳("10000002", "202604", "5712", "1111", 200);
  仕訳("10000003", "202604", "3297", "3299", 300);  // retained-profit transfer
  処理日付 = "2026/04/15";
}

// Reads the colour set in the palette, not a painted pixel, so it works on a screen that was never
// shown.
QColor 背景(QLabel* l) { return l->palette().color(QPalette::Window); }

}  // namespace

class TestJournalBrowserScreen : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase() { 帳簿画面登録(); }

  void bandsFollowTheMode_data() {
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QColor>("band");
    QTest::addColumn<QString>("caption");
    QTest::newRow("確認") << "確認" << QColor(0xFF, 0xFF, 0xE0) << "確認開始";
    QTest::newRow("修正") << "修正" << QColor(0xFF, 0xEF, 0xEF) << "修正開始";
    QTest::newRow("複写入力") << "複写入力" << QColor(0xE0, 0xFF, 0xE0) << "複写入力開始";
  }
  void bandsFollowTheMode() {
    QFETCH(QString, mode);
    QFETCH(QColor, band);
    QFETCH(QString, caption);
    // Declared ahead of the screen, so that the screen is destroyed first, while the temporary
    // book still exists.
    testsupport::TempBooks books;
    testsupport::BeepCounter beeps;
    三仕訳();
    JournalBrowserScreen s;
    s.修正(mode);
    QCOMPARE(s.Com開始->text(), caption);
    // isHidden tells whether the button itself was hidden. isVisible would be false in all modes
    // here, because the window is not shown.
    QCOMPARE(s.Com印刷->isHidden(), mode == "複写入力");
    QCOMPARE(s.Lbl仕訳数->text(), QString("3"));
    // Labels are indexed by column, then by row counted from 1; column 7 holds the journal number.
    QCOMPARE(s.Lbl[7][1]->text(), QString("10000001"));
    // The band alternates by journal, not by row: rows 1 and 2 share the mode's colour, row 3
    // begins a white journal, row 5 is coloured again, and the blank row 7 is white.
    QCOMPARE(背景(s.Lbl[0][1]), band);
    QCOMPARE(背景(s.Lbl[5][2]), band);
    QCOMPARE(背景(s.Lbl[0][3]), QColor(Qt::white));
    QCOMPARE(背景(s.Lbl[0][5]), band);
    QCOMPARE(背景(s.Lbl[0][7]), QColor(Qt::white));
    if (qEnvironmentVariableIsSet("JOURNAL_BROWSER_SHOT")) s.grab().save(qEnvironmentVariable("JOURNAL_BROWSER_SHOT"));
  }

  // A click on a continuation row chooses its journal and marks its first
  // row; a click on a blank row clears the choice and the memo box.
  void choosingAJournal() {
    testsupport::TempBooks books;
    testsupport::BeepCounter beeps;
    三仕訳();
    JournalBrowserScreen s;
    s.修正("修正");
    // Row 4 is the second row of 10000002, so the choice has to be traced back to row 3, which
    // then takes the mark.
    QTest::mouseClick(s.Lbl[3][4], Qt::LeftButton);
    QCOMPARE(s.Lbl仕訳ID->text(), QString("10000002"));
    QCOMPARE(背景(s.Lbl[0][3]), QColor(0xFF, 0xC0, 0xFF));
    QCOMPARE(背景(s.Lbl[0][1]), QColor(0xFF, 0xEF, 0xEF));
    s.Txt摘要文->setText("x");
    // Counted after the first click, so that only the beep of the blank row is measured. Row 40
    // lies far below the six filled ones.
    const int before = beeps.count;
    QTest::mouseClick(s.Lbl[0][40], Qt::LeftButton);
    QVERIFY(s.Lbl仕訳ID->text().isEmpty());
    QVERIFY(s.Txt摘要文->text().isEmpty());
    QCOMPARE(beeps.count, before + 1);
  }

  void emptyPeriodText() {
    testsupport::TempBooks books;
    testsupport::BeepCounter beeps;
    三仕訳();
    JournalBrowserScreen s;
    s.修正("確認");
    s.Combo1->setCurrentText("仕入");
    // The query is built for the new item before the extraction runs; none of the three journals
    // is a purchase, so the list comes out empty.
    処理に応じたクエリー作成("仕入");
    s.抽出開始();
    QVERIFY(s.TextX->isVisibleTo(&s));
    QCOMPARE(s.TextX->text(), QString("仕入の 処理項目で\r\n\r\nR 08年 04月度　～ R 08年 04月度の 期間に\r\n\r\n記録されたデータは 在りません。"));
  }

  // Copy and month move refuse the retained-profit transfer; Ctrl does nothing.
  void retainedProfitProtected_data() {
    QTest::addColumn<QString>("mode");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("message");
    QTest::newRow("copy") << "複写入力" << int(Qt::NoModifier)
                          << "仕訳番号 [ 10000003 ]番の 仕訳は\r\r複写して仕訳処理をすると 決算データが 不正確になります\r\r\r複写入力で 仕訳処理は 出来ません";
    QTest::newRow("move") << "修正" << int(Qt::ShiftModifier)
                          << "仕訳番号 [ 10000003 ]番の 仕訳は \r\r当期利益の 振替処理を　自動処理したものです\r\r移転は出来ません";
    QTest::newRow("ctrl") << "修正" << int(Qt::ControlModifier) << "";
    QTest::newRow("shift in copy mode") << "複写入力" << int(Qt::ShiftModifier) << "";
  }
  void retainedProfitProtected() {
    QFETCH(QString, mode);
    QFETCH(int, modifiers);
    QFETCH(QString, message);
    testsupport::TempBooks books;
    testsupport::BeepCounter beeps;
    testsupport::MsgResponder answers;
    三仕訳();
    JournalBrowserScreen s;
    s.修正(mode);
    QTest::mouseClick(s.Lbl[0][5], Qt::LeftButton);
    QCOMPARE(s.Lbl仕訳ID->text(), QString("10000003"));
    // Emptied just before the press, so that the check at the end sees only screens opened by it.
    PlaceholderScreen::全記録().clear();
    // Only a press is sent, without a release, so the refusal must come from the press itself,
    // with the modifier keys held at that moment.
    QTest::mousePress(s.Com開始, Qt::LeftButton, Qt::KeyboardModifiers(modifiers));
    QCOMPARE(answers.本文一覧(), message.isEmpty() ? QStringList{} : QStringList{message});
    QVERIFY(PlaceholderScreen::全記録().isEmpty());
  }

  // Correction and copy hand the journal to the entry screen of its kind.
  void actionsOpenTheEntryScreen_data() {
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("entry");
    QTest::newRow("修正") << "修正" << "修正入力1";
    QTest::newRow("複写入力") << "複写入力" << "再使用入力";
  }
  void actionsOpenTheEntryScreen() {
    QFETCH(QString, mode);
    QFETCH(QString, entry);
    testsupport::TempBooks books;
    testsupport::BeepCounter beeps;
    三仕訳();
    JournalBrowserScreen s;
    s.修正(mode);
    QTest::mouseClick(s.Lbl[0][3], Qt::LeftButton);
    s.開始実行();
    // The kind follows from the accounts: 10000002 debits 5712 and credits 1111, which makes it
    // 他出金 and selects the entry screen looked up next.
    QCOMPARE(現在処理項目, QString("他出金"));
    auto* v = qobject_cast<VoucherFrame*>(screen_registry::表示中("会計_他現金当座入出金"));
    QVERIFY(v);
    QCOMPARE(v->入力モード, entry);
    // Only a correction carries the journal's number along; a copy leaves it empty, so the entry
    // is not tied to the original journal.
    QCOMPARE(v->修正中仕訳番号, entry == "修正入力1" ? QString("10000002") : QString());
    // Both data rows look for the same screen name, so the frame is removed before the next row
    // runs.
    delete v;
  }

  void viewShowsTheJournal() {
    testsupport::TempBooks books;
    testsupport::BeepCounter beeps;
    三仕訳();
    JournalBrowserScreen s;
    s.修正("確認");
    QTest::mouseClick(s.Lbl[0][3], Qt::LeftButton);
    s.開始実行();
    auto* v = qobject_cast<JournalViewScreen*>(screen_registry::表示中("補_仕訳データ画面表示"));
    QVERIFY(v);
    QCOMPARE(v->Lbl仕訳番号->text(), QString("10000002"));
    QCOMPARE(v->Lbl処理モード->text(), QString("他出金"));
    QCOMPARE(v->借方科目[0]->text(), QString("通信費"));
    QCOMPARE(v->貸方金額[0]->text(), QString("200 "));
    // The fixture writes no goods rows for this journal, so the goods frame stays hidden.
    QVERIFY(v->Frm商品出納帳->isHidden());
    v->close();
  }

  // 修正開始 acts on the mouse only: the keys that press a button do
  // nothing on it, the keys that move on from it still do, so a browser
  // left with the focus there (after the slip it opened, or its message)
  // takes keys again.
  void keysOnTheStartButton_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("movesOn");
    QTest::newRow("Space") << int(Qt::Key_Space) << false;
    QTest::newRow("Return") << int(Qt::Key_Return) << false;
    QTest::newRow("Enter") << int(Qt::Key_Enter) << false;
    QTest::newRow("Tab") << int(Qt::Key_Tab) << true;
    QTest::newRow("Down") << int(Qt::Key_Down) << true;
  }
  void keysOnTheStartButton() {
    QFETCH(int, key);
    QFETCH(bool, movesOn);
    testsupport::TempBooks books;
    testsupport::BeepCounter beeps;
    testsupport::MsgResponder answers;
    三仕訳();
    QStringList 開いた;
    const auto 元 = 仕訳閲覧呼出し::仕訳修正画面呼出し;
    仕訳閲覧呼出し::仕訳修正画面呼出し = [&](const QString& 番号, const QString& モード) { 開いた << 番号 + " " + モード; };
    JournalBrowserScreen s;
    s.修正("修正");
    QTest::mouseClick(s.Lbl[0][1], Qt::LeftButton);
    // A widget has keyboard focus only in the active window; without this the final hasFocus check
    // would mean nothing.
    QApplication::setActiveWindow(&s);
    QVERIFY(QTest::qWaitForWindowActive(&s));
    s.Com開始->setFocus();
    QTest::keyClick(s.Com開始, Qt::Key(key));
    // Put back before the comparisons: a failing QCOMPARE returns at once, and the recorder refers
    // to a list local to this function.
    仕訳閲覧呼出し::仕訳修正画面呼出し = 元;
    QCOMPARE(開いた, QStringList{});
    QCOMPARE(answers.本文一覧(), QStringList{});
    QCOMPARE(s.Com開始->hasFocus(), !movesOn);
  }

  void wheelAndPagesMoveTheList_data() { testsupport::巻き方の表(); }
  // The wheel over the rows turns the bar by Qt's lines per notch; a page
  // is the rows that stand in view.
  void wheelAndPagesMoveTheList() {
    QFETCH(QString, how);
    QFETCH(int, pages);
    QFETCH(int, notches);
    testsupport::TempBooks books;
    testsupport::BeepCounter beeps;
    三仕訳();
    // Brings the list to 80 journals, or 160 rows, enough for the bar to have room to travel.
    for (int i = 4; i <= 80; ++i) 仕訳(QString::number(10000000 + i), "202604", "1111", "4111", 100 * i);
    JournalBrowserScreen s;
    s.修正("確認");
    s.show();
    QVERIFY(QTest::qWaitForWindowExposed(&s));
    QVERIFY(s.VScroll1->maximum() > 60);
    s.VScroll1->setValue(0);
    // The conversion drops a partial row: a height of 7300 would give 30.
    const int 頁 = int(control_array::配置値(s.Picture2).height() / 240);
    // The wheel is turned over a row label rather than over the bar, which must follow all the
    // same.
    QVERIFY(testsupport::巻く(how, s.Lbl[5][3], s.VScroll1, notches));
    QCOMPARE(s.VScroll1->value(), testsupport::巻いた先(pages, notches, 頁));
    QCOMPARE(s.VScroll1->pageStep(), 頁);
    // Label rows are places on the screen, not rows of the list, so the top number changes with
    // the bar. With two rows to a journal, a bar value of 6 puts list row 7 on top, the start of
    // the fourth journal: 10000001 + 6 / 2 = 10000004.
    QCOMPARE(s.Lbl[7][1]->text().isEmpty() ? s.Lbl[7][2]->text() : s.Lbl[7][1]->text(),
             QString::number(10000001 + s.VScroll1->value() / 2));
  }

  // A refresh after a save elsewhere re-reads, keeps the choice and takes
  // the correction colours.
  void refreshKeepsTheChoice() {
    testsupport::TempBooks books;
    testsupport::BeepCounter beeps;
    三仕訳();
    JournalBrowserScreen s;
    s.修正("確認");
    QTest::mouseClick(s.Lbl[0][1], Qt::LeftButton);
    // Added behind the screen's back; after three journals of two rows each, it should turn up in
    // row 7.
    仕訳("10000004", "202604", "1111", "4111", 400);
    s.再表示("修正");
    QCOMPARE(s.Lbl仕訳ID->text(), QString("10000001"));
    QCOMPARE(s.Lbl[7][7]->text(), QString("10000004"));
    // Row 5 is the one to look at: row 1 wears the mark of the choice, and rows 3 and 7 belong to
    // white journals.
    QCOMPARE(背景(s.Lbl[0][5]), QColor(0xFF, 0xEF, 0xEF));  // the correction colour from now on
  }

  // The chosen journal deleted elsewhere: the refresh after the deletion
  // forgets it, and an action on a choice whose journal is gone opens
  // nothing and asks for a row.
  void deletedChoiceIsForgotten() {
    testsupport::TempBooks books;
    testsupport::MsgResponder answers;
    三仕訳();
    QStringList 開いた;
    const auto 元 = 仕訳閲覧呼出し::仕訳修正画面呼出し;
    仕訳閲覧呼出し::仕訳修正画面呼出し = [&](const QString& 番号, const QString& モード) { 開いた << 番号 + " " + モード; };
    JournalBrowserScreen s;
    s.修正("修正");
    QTest::mouseClick(s.Lbl[0][1], Qt::LeftButton);
    QCOMPARE(s.Lbl仕訳ID->text(), QString("10000001"));
    // Deleted directly in the book, so the screen still holds the number when the action starts
    // and has to find out for itself that the journal is gone.
    db::exec(共通接続, "DELETE FROM 主仕訳 WHERE 仕訳番号 = '10000001'");
    s.修正開始();
    QCOMPARE(s.Lbl仕訳ID->text(), QString());
    QTest::mouseClick(s.Lbl[0][1], Qt::LeftButton);
    // Read from the screen, so the test does not presume which journal stands in row 1 by now.
    const QString 次 = s.Lbl仕訳ID->text();
    QVERIFY(!次.isEmpty());
    db::exec(共通接続, "DELETE FROM 主仕訳 WHERE 仕訳番号 = ?", {次});
    // The second way to lose the choice: here the refresh clears it, and the action that follows
    // starts with nothing chosen.
    s.再表示("修正");
    QCOMPARE(s.Lbl仕訳ID->text(), QString());
    s.修正開始();
    仕訳閲覧呼出し::仕訳修正画面呼出し = 元;
    QCOMPARE(開いた, QStringList{});
    // One message for each of the two 修正開始 calls; the refresh adds none.
    QCOMPARE(answers.本文一覧(), QStringList(2, "先に修正する 伝票(行)を指定して下さい"));
  }
};

TRELMONT_TEST_MAIN(TestJournalBrowserScreen)
#include "tst_journal_browser_screen.moc"
