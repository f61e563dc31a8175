/*
 * Works the calendar screen with keys, clicks and focus events, then reads back its boxes, cells,
 * titles and colours. Most tests set a month through 表示 without showing the window; the focus test
 * needs a real active window. A marked cell serves as a probe: if the mark is gone, the grid was
 * drawn afresh. The Japanese locale, the temporary books, the era table and a silent beep are set
 * up once for all tests and undone at the end.
 */
#include <QtTest>

#include <QDate>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "common/eras.h"
#include "common/ui/calendar_screen.h"
#include "platform/ui/control_array.h"
#include "tests/support/fixture.h"
#include "tests/support/responder.h"
#include "tests/support/test_main.h"

using testsupport::BeepCounter;
using testsupport::MsgResponder;

namespace {

// Filling the boxes from code sends no key events, so the old days are cleared and the new month
// drawn by hand, in that order.
void 表示(CalendarScreen& w, const QString& 年, const QString& 月) {
  w.Txt年度入力->setText(年);
  w.Txt月入力->setText(月);
  w.日付クリア();
  w.日付表示();
}

// Gives the boxes as they stand, without padding, so refused text shows up too, as in "2026/ab".
QString 年月(const CalendarScreen& w) { return w.Txt年度入力->text() + "/" + w.Txt月入力->text(); }

// Reads the colour from the palette, so the cell need not be visible or painted.
QColor 背景(const QLabel* l) { return l->palette().color(QPalette::Window); }

// Enters a box as the user does (the box notes its text) and types into it.
void 打込み(QLineEdit* box, const QString& text) {
  // The event is sent directly, since a window that is not shown gets no real focus. It must come
  // before clear(), or the box would note an empty text and have nothing to put back.
  QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
  QCoreApplication::sendEvent(box, &in);
  box->clear();
  QTest::keyClicks(box, text);
}

}  // namespace

class CalendarScreenTest : public QObject {
  Q_OBJECT
  testsupport::TempBooks* books = nullptr;
  std::function<void()> previousBeep;

 private slots:
  void initTestCase() {
    QLocale::setDefault(QLocale(QLocale::Japanese, QLocale::Japan));
    books = new testsupport::TempBooks;
    年号表読込み();
    // Tests that care about beeps put a BeepCounter on top of this silent handler.
    previousBeep = beep::置換([] {});
  }
  void cleanupTestCase() {
    beep::置換(previousBeep);
    delete books;
    QLocale::setDefault(QLocale::c());
  }

  void opensAtTheCurrentMonth() {
    CalendarScreen w;
    QCOMPARE(w.objectName(), "カレンダー表示");
    QCOMPARE(w.windowTitle(), "カレンダー表示");
    const QDate today = QDate::currentDate();
    QCOMPARE(w.Txt年度入力->text(), QString::number(today.year()));
    QCOMPARE(w.Txt月入力->text(), QString::number(today.month()));
    // Qt counts Monday as 1 and Sunday as 7; the remainder by 7 plus 1 makes Sunday 1, Monday 2
    // and Saturday 7, the column of the 1st.
    const int first = QDate(today.year(), today.month(), 1).dayOfWeek() % 7 + 1;
    QCOMPARE(w.日付(first)->text(), "  1");
    // When the 1st is in cell 1 there is no day cell before it, since element 0 is the hidden
    // template.
    QVERIFY(first == 1 || w.日付(first - 1)->text().isEmpty());
    QCOMPARE(w.西暦表題(), QDate(today.year(), today.month(), 1).toString("yyyy - MM"));
  }

  void headingsAndSundays() {
    CalendarScreen w;
    QString heads;
    for (int i = 1; i <= 7; ++i) heads += w.曜日(i)->text();
    QCOMPARE(heads, "日月火水木金土");
    QCOMPARE(w.曜日(1)->palette().color(QPalette::Text), QColor(Qt::red));
    QCOMPARE(w.曜日(7)->palette().color(QPalette::Text), QColor(Qt::black));
    表示(w, "2026", "3");  // the 1st is a Sunday
    QCOMPARE(w.日付(1)->text(), "  1");
    QCOMPARE(w.日付(31)->text(), " 31");
    QCOMPARE(w.日付(8)->palette().color(QPalette::Text), QColor(Qt::red));
    QCOMPARE(w.日付(7)->palette().color(QPalette::Text), QColor(Qt::black));  // Saturday
    QCOMPARE(w.和暦表題(), "R 08年 03月");
    QCOMPARE(w.西暦表題(), "2026 - 03");
    // The templates stay hidden behind the loaded elements.
    QVERIFY(!(*w.Picture日付)[0]->isVisible() && w.Picture日付->UBound() == 42);
  }

  // The weeks are headed in Japanese whatever the desktop's language.
  void headingsAreJapaneseUnderAnEnglishLocale() {
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    QString heads;
    {
      // The screen has to be built while the English locale is the default; the block ends its
      // life before the locale changes back.
      CalendarScreen w;
      for (int i = 1; i <= 7; ++i) heads += w.曜日(i)->text();
    }
    // Set back before the comparison, because a failed QCOMPARE returns at once and would leave
    // English for the tests that follow.
    QLocale::setDefault(QLocale(QLocale::Japanese, QLocale::Japan));
    QCOMPARE(heads, "日月火水木金土");
  }

  void keysAndButtonsMove_data() {
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("control");  // a button's name, or a key pressed on Com次月
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("beeps");
    QTest::newRow("Down on December") << "2026/12" << "Down" << "2027/1" << 0;
    QTest::newRow("Com次月 on December") << "2026/12" << "Com次月" << "2027/1" << 0;
    QTest::newRow("Up on January") << "2026/1" << "Up" << "2025/12" << 0;
    QTest::newRow("Com前月 on January") << "2026/1" << "Com前月" << "2025/12" << 0;
    QTest::newRow("PageUp") << "2026/5" << "PageUp" << "2025/5" << 0;
    QTest::newRow("PageDown") << "2026/5" << "PageDown" << "2027/5" << 0;
    // The page keys stop at the years 1000 and 4000 with a beep, while the year buttons go past
    // both, to 999 and 4001.
    QTest::newRow("PageUp on 1000") << "1000/5" << "PageUp" << "1000/5" << 1;
    QTest::newRow("PageDown on 4000") << "4000/5" << "PageDown" << "4000/5" << 1;
    QTest::newRow("Com前年 on 1000") << "1000/5" << "Com前年" << "999/5" << 0;
    QTest::newRow("Com次年 on 4000") << "4000/5" << "Com次年" << "4001/5" << 0;
  }
  void keysAndButtonsMove() {
    QFETCH(QString, start);
    QFETCH(QString, control);
    QFETCH(QString, shown);
    CalendarScreen w;
    表示(w, start.section('/', 0, 0), start.section('/', 1));
    // 20 is a cell number, not a day. The mark set here tells later whether the grid was drawn
    // again.
    QTest::mouseClick(w.日付(20), Qt::LeftButton);
    // Counting starts after the click above, because a click on a cell beeps as well.
    BeepCounter beeps;
    const QHash<QString, Qt::Key> keys = {
        {"Down", Qt::Key_Down}, {"Up", Qt::Key_Up}, {"PageUp", Qt::Key_PageUp}, {"PageDown", Qt::Key_PageDown}};
    if (keys.contains(control)) QTest::keyClick(w.Com次月, keys[control]);
    else w.findChild<QPushButton*>(control)->click();
    QCOMPARE(年月(w), shown);
    QTEST(beeps.count, "beeps");
    // A move shows the new month afresh; a refused one leaves the mark.
    QCOMPARE(w.印付き(20), shown == start);
  }

  void typedMonthAndYear_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");  // year/month afterwards
    QTest::addColumn<int>("beeps");
    QTest::addColumn<QString>("message");
    QTest::newRow("month taken") << "月" << "7" << "2026/7" << 0 << "";
    // A number out of range beeps and the old month returns. The grid is still drawn again, so the
    // mark on cell 3 goes.
    QTest::newRow("month 13") << "月" << "13" << "2026/5" << 1 << "";
    // Letters bring a message instead of a beep, and the wrong text stays in the box after Enter.
    QTest::newRow("month letters") << "月" << "ab" << "2026/ab" << 0 << "数字で入力してください";
    QTest::newRow("year taken") << "年" << "1999" << "1999/5" << 0 << "";
    QTest::newRow("year 999") << "年" << "999" << "2026/5" << 1 << "";
    QTest::newRow("year letters") << "年" << "ab" << "ab/5" << 0 << "４桁の数字で入力してください";
  }
  void typedMonthAndYear() {
    QFETCH(QString, box);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(QString, message);
    CalendarScreen w;
    表示(w, "2026", "5");
    QTest::mouseClick(w.日付(3), Qt::LeftButton);
    QLineEdit* edit = box == "年" ? w.Txt年度入力 : w.Txt月入力;
    打込み(edit, typed);
    // Both recorders start just before Enter, so the beep of the click on cell 3 is not counted.
    MsgResponder answers;
    BeepCounter beeps;
    QTest::keyClick(edit, Qt::Key_Return);
    QCOMPARE(年月(w), shown);
    QTEST(beeps.count, "beeps");
    QCOMPARE(answers.本文一覧(), message.isEmpty() ? QStringList() : QStringList{message});
    // The first record can be read here because the comparison above has already returned if no
    // message was recorded.
    if (!message.isEmpty()) QCOMPARE(answers.記録()[0].アイコン(), int(msgbox::vbCritical));
    // Enter redraws unless it was refused with the message.
    QCOMPARE(w.印付き(3), !message.isEmpty());
    if (shown == "2026/7") QCOMPARE(w.和暦表題(), "R 08年 07月");
  }

  void leavingABoxPutsBackAWrongText() {
    CalendarScreen w;
    表示(w, "2026", "5");
    打込み(w.Txt月入力, "13");
    // sendEvent delivers at once and does not take ownership, so one event on the stack serves
    // both boxes.
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QCoreApplication::sendEvent(w.Txt月入力, &out);
    QCOMPARE(w.Txt月入力->text(), "5");
    // On leaving, letters are replaced by the noted text just as a number out of range is, unlike
    // on Enter.
    打込み(w.Txt年度入力, "12a");
    QCoreApplication::sendEvent(w.Txt年度入力, &out);
    QCOMPARE(w.Txt年度入力->text(), "2026");
  }

  void aFifthDigitMakesEveryKeyBeep() {
    CalendarScreen w;
    表示(w, "2026", "5");
    打込み(w.Txt年度入力, "2026");
    BeepCounter beeps;
    // The fifth digit itself goes in without a beep: the box held four characters when the key
    // came. The keys after it meet five and beep.
    QTest::keyClick(w.Txt年度入力, '7');
    QCOMPARE(beeps.count, 0);
    QTest::keyClick(w.Txt年度入力, Qt::Key_Down);  // refused: nothing moves
    QCOMPARE(年月(w), "20267/5");
    QTest::keyClick(w.Txt年度入力, Qt::Key_Backspace);  // still deletes
    QCOMPARE(beeps.count, 2);
    QCOMPARE(w.Txt年度入力->text(), "2026");
    // With four digits left the key works again, so the month moves and the count stays at 2.
    QTest::keyClick(w.Txt年度入力, Qt::Key_Down);
    QCOMPARE(beeps.count, 2);
    QCOMPARE(年月(w), "2026/6");
  }

  void focusFollowsTheEntry() {
    CalendarScreen w;
    w.show();
    // QApplication::focusWidget() gives a widget only while a window of the program is active, so
    // the checks must wait for that.
    QVERIFY(QTest::qWaitForWindowActive(&w));
    QCOMPARE(QApplication::focusWidget(), w.Com次月);
    w.Txt年度入力->setFocus(Qt::TabFocusReason);
    // Selecting the text makes the typed year replace the old one; otherwise the digits would be
    // added to it.
    w.Txt年度入力->selectAll();
    QTest::keyClicks(w.Txt年度入力, "2030");
    QTest::keyClick(w.Txt年度入力, Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), w.Txt月入力);
    w.Txt月入力->selectAll();
    QTest::keyClicks(w.Txt月入力, "5");
    QTest::keyClick(w.Txt月入力, Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), w.Com次月);
    QTest::keyClick(w.Com次月, Qt::Key_Down);
    QCOMPARE(QApplication::focusWidget(), w.Picture外枠);
    QCOMPARE(年月(w), "2030/6");
  }

  void clickingMarksAndUnmarksADay() {
    CalendarScreen w;
    表示(w, "2026", "5");
    BeepCounter beeps;
    QTest::mouseClick(w.日付(10), Qt::LeftButton);
    QCOMPARE(背景(w.日付(10)), QColor(255, 240, 240));
    // The 1st of May 2026 is in cell 6 and the 31st in cell 36, so cell 42 has no day.
    QTest::mouseClick(w.日付(42), Qt::LeftButton);  // empty cells too
    QVERIFY(w.印付き(42));
    QTest::mouseClick(w.日付(10), Qt::LeftButton);
    QCOMPARE(背景(w.日付(10)), QColor(240, 255, 255));
    QCOMPARE(beeps.count, 3);
    // Cell 10 holds day 10 - 6 + 1 = 5, and its text survives marking and unmarking.
    QCOMPARE(w.日付(10)->text(), "  5");  // the days are drawn again
    // Cell 10 is already unmarked, so cell 42 is the one that shows that a move removes marks.
    w.Com次月->click();
    QVERIFY(!w.印付き(42));
  }
};

// Widgets need a QApplication, so this test does not use the GUILESS main of the tests without a
// screen.
TRELMONT_TEST_MAIN(CalendarScreenTest)
#include "tst_calendar_screen.moc"
