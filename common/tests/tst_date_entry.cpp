/*
 * Checks the date entry dialog from its text helpers up to a full modal run. The first tests call
 * the free functions that check a year, split a starting text, tidy the boxes and place the
 * window. Tests through fun入力 must register their clicks beforehand, because the call returns only
 * once the dialog is closed. The others use 開いた画面, which shows the dialog without a modal loop, so
 * keys, focus and step buttons can be examined one action at a time. The era table is loaded once,
 * before any of them.
 */
#include <QtTest>

#include <QApplication>
#include <QDate>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "common/date_entry.h"
#include "common/dates.h"
#include "common/eras.h"
#include "common/globals.h"
#include "common/ui/date_entry_dialog.h"
#include "platform/screen.h"
#include "tests/support/fixture.h"
#include "tests/support/modal.h"
#include "tests/support/responder.h"
#include "tests/support/test_main.h"

namespace {

// A dialog prepared as fun入力 prepares it, shown and active so that the
// focus moves between its boxes.
struct 開いた画面 {
  DateEntryDialog d;
  // ボタン 1 takes the starting text, 2 starts from today. 区分 "月" leaves out the day box.
  explicit 開いた画面(const QString& 既定値, const QString& 区分 = "日", int ボタン = 1) {
    d.準備(区分, 既定値, 0, 0, ボタン);
    d.show();
    QApplication::setActiveWindow(&d);
    // Focus checks mean nothing in an inactive window. The warning explains their failure in the
    // log, but the test runs on.
    if (!QTest::qWaitForWindowActive(&d)) qWarning("dialog not active");
  }
  QStringList 箱() const { return {d.Txt年->text(), d.Txt月->text(), d.Txt日->text()}; }
};

}  // namespace

class DateEntryTest : public QObject {
  Q_OBJECT

  testsupport::TempBooks* books = nullptr;
  testsupport::BeepCounter beepCounter_;
  int& beeps = beepCounter_.count;

 private slots:
  void initTestCase() {
    // Kept for all the tests and deleted in cleanupTestCase; the era table is loaded with these
    // books in place.
    books = new testsupport::TempBooks;
    年号表読込み();
  }
  void cleanupTestCase() {
    delete books;
  }

  // The answer is 0 for a usable year and 1 for a refused one. Blanks around or inside the text do
  // no harm, but digits must be present and must come last.
  void yearCheck_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("answer");
    QTest::newRow("western") << "2010" << 0;
    QTest::newRow("era with blanks") << " H 22" << 0;
    QTest::newRow("era") << "H22" << 0;
    QTest::newRow("era name") << "平成22" << 0;
    QTest::newRow("letter only") << "H" << 1;
    QTest::newRow("empty") << "" << 1;
    QTest::newRow("ends in a letter") << "H22a" << 1;
  }
  void yearCheck() {
    QFETCH(QString, text);
    QFETCH(int, answer);
    testsupport::MsgResponder r;
    QCOMPARE(FUN年号と年数の点検(text), answer);
    // A refused year shows exactly one message and an accepted one shows none.
    QCOMPARE(r.本文一覧(), answer ? QStringList{"年数の間違い"} : QStringList{});
  }

  // Three spellings of one date must fill the boxes alike, the last of them with no separators to
  // split on.
  void boxesFromStart_data() {
    QTest::addColumn<QString>("start");
    QTest::newRow("blanks") << "H 22 12 10";
    QTest::newRow("one blank") << "H22 12 10";
    QTest::newRow("none") << "H221210";
  }
  void boxesFromStart() {
    QFETCH(QString, start);
    const 日付欄 b = 既定値受取り(start, 1);
    // The year box gets a leading blank and a blank between era letter and number: "H221210"
    // becomes " H 22", "12" and "10".
    QCOMPARE(QStringList({b.年, b.月, b.日}), QStringList({" H 22", "12", "10"}));
  }

  void leavingBoxes_data() {
    QTest::addColumn<QString>("month");
    QTest::addColumn<QString>("monthLeft");
    QTest::addColumn<QString>("day");
    QTest::addColumn<QString>("dayLeft");
    QTest::newRow("one digit") << "3" << "03" << "5" << "05";
    // The two boxes differ: month 13 is brought down to 12, while day 45 stays as typed. A day
    // that doesn't exist is refused when the entry is finished.
    QTest::newRow("above range") << "13" << "12" << "45" << "45";
    // A negative month becomes "00", and an empty day stays empty instead of turning into "00".
    QTest::newRow("negative") << "-1" << "00" << "" << "";
  }
  void leavingBoxes() {
    QFETCH(QString, month);
    QFETCH(QString, monthLeft);
    QFETCH(QString, day);
    QFETCH(QString, dayLeft);
    QCOMPARE(月欄整形(month), monthLeft);
    QCOMPARE(日欄整形(day), dayLeft);
  }

  void position_data() {
    QTest::addColumn<double>("left");
    QTest::addColumn<int>("placed");
    // The dialog is pushed back until its right edge meets the screen's: 14400 - 4000 puts it at
    // 10400.
    QTest::newRow("past the right") << 15000.0 << 14400 - 4000;
    QTest::newRow("left of zero") << -500.0 << 0;
    QTest::newRow("inside") << 300.0 << 300;
  }
  void position() {
    QFETCH(double, left);
    QFETCH(int, placed);
    // The top is given as 20000 in every row, below the screen, so it comes back as 10800 - 1400 =
    // 9400.
    QCOMPARE(年月日入力位置(left, 20000, QSize(4000, 1400), QSize(14400, 10800)), QPoint(placed, 10800 - 1400));
  }

  // fun入力 from the starting text to its answer.
  void funInput_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("answer");
    QTest::newRow("full date") << "日" << "H 22 12 10" << "H 22 12 10";
    // The answer for "月" drops the day although the starting text has one, and the year gets its
    // blank.
    QTest::newRow("month only") << "月" << "H22 12 10" << "H 22 12";
  }
  void funInput() {
    QFETCH(QString, kind);
    QFETCH(QString, start);
    QFETCH(QString, answer);
    // Starts as true so that the month row fails if the callback below never runs.
    bool dayShown = true;
    testsupport::開いたら<DateEntryDialog>([&](DateEntryDialog* d) {
      // isVisibleTo asks about the box within its dialog. With the "or", both the box and its
      // label must be hidden for "月".
      dayShown = d->Txt日->isVisibleTo(d) || d->Lbl日->isVisibleTo(d);
      QTest::mouseClick(d->Com完了, Qt::LeftButton);
    });
    QCOMPARE(DateEntryDialog::fun入力(kind, start, 100, 100, 1), answer);
    QCOMPARE(dayShown, kind != "月");
  }

  // A press is enough, with no release, and the right button cancels as well. The caller sees the
  // word "キャンセル" in place of a date.
  void cancelOnPress() {
    testsupport::開いたら<DateEntryDialog>(
        [](DateEntryDialog* d) { QTest::mousePress(d->Comキャンセル, Qt::RightButton); });
    QCOMPARE(DateEntryDialog::fun入力("日", "H 22 12 10", 0, 0, 1), "キャンセル");
  }

  void rightButtonStartsToday() {
    // Button 2 must override the starting text that is passed along with it.
    開いた画面 w("H 22 12 10", "日", 2);
    const QDate today = QDate::currentDate();
    QCOMPARE(w.d.Txt月->text(), today.toString("MM"));
    QCOMPARE(w.d.Txt日->text(), today.toString("dd"));
    QString year = FUN日付変換(today.toString("yyyy/MM/dd"), "gee", 日付エラー文);
    // The conversion gives a text such as "H22"; the box shows it spread out as " H 22".
    QCOMPARE(w.d.Txt年->text(), " " + year.left(1) + " " + year.mid(1));
  }

  void placedOnScreen() {
    screen::設定(QSize(14400, 10800));
    DateEntryDialog d;
    d.準備("日", "", 15000, 0, 1);
    // right() of a Qt rectangle is one less than left plus width, hence the + 1. One pixel is
    // allowed for rounding from twips.
    QVERIFY(qAbs(d.frameGeometry().right() + 1 - screen::twipsToPixelsX(14400)) <= 1);
    d.準備("日", "", -500, 0, 1);
    QCOMPARE(d.frameGeometry().left(), 0);
    // Takes the fixed screen size away again, so that later dialogs are not placed by it.
    screen::設定(std::nullopt);
  }

  // The year box read when it is left.
  void leavingYear_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<bool>("refused");
    QTest::newRow("western year") << "2010" << "H22" << false;
    QTest::newRow("era name") << "平成22" << "H22" << false;
    // A number without an era that is too short for a Western year is refused, and the text stays
    // for the user to correct.
    QTest::newRow("bare number") << "22" << "22" << true;
  }
  void leavingYear() {
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(bool, refused);
    testsupport::MsgResponder r;
    開いた画面 w("H 22 12 10");
    w.d.Txt年->setFocus();
    // The year's step button shows while its box has the focus, so at the end it tells, like
    // hasFocus, whether the box was left.
    QVERIFY(w.d.Com年日付UP->isVisible());
    w.d.Txt年->setText(typed);
    QTest::keyClick(w.d.Txt年, Qt::Key_Return);
    QCOMPARE(w.d.Txt年->text(), shown);
    QCOMPARE(r.件数(), refused ? 1 : 0);
    QCOMPARE(w.d.Txt年->hasFocus(), refused);
    QCOMPARE(w.d.Com年日付UP->isVisible(), refused);
  }

  // Enter moves through the boxes to 完了; the month box is formatted on
  // leaving.
  void enterMovesOn() {
    開いた画面 w("H 22 12 10");
    w.d.Txt年->setFocus();
    QTest::keyClick(w.d.Txt年, Qt::Key_Return);
    QVERIFY(w.d.Txt月->hasFocus());
    QVERIFY(w.d.Com月日付UP->isVisible());
    // The step buttons follow the focus: the month's appear as the year's go.
    QVERIFY(!w.d.Com年日付UP->isVisible());
    w.d.Txt月->setText("13");
    QTest::keyClick(w.d.Txt月, Qt::Key_Return);
    QVERIFY(w.d.Txt日->hasFocus());
    QCOMPARE(w.d.Txt月->text(), "12");
    QTest::keyClick(w.d.Txt日, Qt::Key_Return);
    QVERIFY(w.d.Com完了->hasFocus());
    // Reaching 完了 doesn't finish the entry; the dialog stays until that button is used.
    QVERIFY(w.d.isVisible());
  }

  // Without a day box the month is the last one, so Enter there closes the dialog and the answer
  // is ready in 戻り値().
  void enterAcceptsMonth() {
    開いた画面 w("H 22 12 10", "月");
    w.d.Txt月->setFocus();
    QTest::keyClick(w.d.Txt月, Qt::Key_Return);
    QVERIFY(!w.d.isVisible());
    QCOMPARE(w.d.戻り値(), "H 22 12");
  }

  // The arrow and page keys step the box they are typed in.
  void stepKeys_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<int>("key");
    QTest::addColumn<QStringList>("after");
    // Down and page down go forward in time, up and page up go back. From H22/12 one month on
    // carries into H23/01.
    QTest::newRow("month down over the year") << "Txt月" << int(Qt::Key_Down) << QStringList{"H23", "01", "10"};
    QTest::newRow("month page down") << "Txt月" << int(Qt::Key_PageDown) << QStringList{"H23", "01", "10"};
    QTest::newRow("day up") << "Txt日" << int(Qt::Key_Up) << QStringList{"H22", "12", "09"};
    QTest::newRow("year page up") << "Txt年" << int(Qt::Key_PageUp) << QStringList{"H21", "12", "10"};
  }
  void stepKeys() {
    QFETCH(QString, box);
    QFETCH(int, key);
    QFETCH(QStringList, after);
    開いた画面 w("H 22 12 10");
    auto* t = w.d.findChild<QLineEdit*>(box);
    t->setFocus();
    QTest::keyClick(t, Qt::Key(key));
    // A step writes all the boxes, so the year loses its blanks even when only the day was
    // stepped: " H 22" becomes "H22".
    QCOMPARE(w.箱(), after);
    QVERIFY(t->hasFocus());
  }

  // Step buttons on values outside the month's or day's range.
  void stepButtons_data() {
    QTest::addColumn<QStringList>("boxes");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QStringList>("after");
    // A month out of range goes to the nearest valid one and is not stepped as well: 15 with UP
    // gives 12, not 14.
    QTest::newRow("month above 12") << QStringList{"H22", "15", "10"} << "Com月日付UP" << QStringList{"H22", "12", "10"};
    QTest::newRow("month 0") << QStringList{"H22", "0", "10"} << "Com月日付DOWN" << QStringList{"H22", "01", "10"};
    QTest::newRow("day 0 down") << QStringList{"H22", "12", "00"} << "Com日日付DOWN" << QStringList{"H22", "12", "01"};
  }
  void stepButtons() {
    QFETCH(QStringList, boxes);
    QFETCH(QString, button);
    QFETCH(QStringList, after);
    開いた画面 w("");
    w.d.Txt年->setText(boxes[0]);
    w.d.Txt月->setText(boxes[1]);
    w.d.Txt日->setText(boxes[2]);
    (button.contains("月") ? w.d.Txt月 : w.d.Txt日)->setFocus();
    // The press alone makes the step. The focus is set first because the step buttons belong to
    // the box being edited.
    QTest::mousePress(w.d.findChild<QPushButton*>(button), Qt::LeftButton);
    QCOMPARE(w.箱(), after);
  }

  // With no date to step from, the key fills in today without moving it, and the focus goes on to
  // the day box.
  void emptyYearStepFillsToday() {
    開いた画面 w("");
    w.d.Txt年->setFocus();
    QTest::keyClick(w.d.Txt年, Qt::Key_Up);
    const QDate today = QDate::currentDate();
    // The era is that of 1 January, not of today. In 2019, for example, this gave H31 for the
    // whole year, though R01 began in May.
    QCOMPARE(w.d.Txt年->text(), FUN日付変換(QString::number(today.year()) + "/1/1", "gee", 日付エラー文));
    QCOMPARE(w.d.Txt月->text(), today.toString("MM"));
    QCOMPARE(w.d.Txt日->text(), today.toString("dd"));
    QVERIFY(w.d.Txt日->hasFocus());
  }

  // A wrong year or date keeps the dialog open with its message.
  void refusedFinish_data() {
    QTest::addColumn<QStringList>("boxes");
    QTest::addColumn<QString>("message");
    QTest::newRow("letter only") << QStringList{"H", "12", "10"} << "年数の間違い";
    // An empty message here means that the text is not compared; the row still requires one
    // message box.
    QTest::newRow("no such day") << QStringList{"H22", "02", "30"} << "";
  }
  void refusedFinish() {
    QFETCH(QStringList, boxes);
    QFETCH(QString, message);
    testsupport::MsgResponder r;
    開いた画面 w("");
    w.d.Txt年->setText(boxes[0]);
    w.d.Txt月->setText(boxes[1]);
    w.d.Txt日->setText(boxes[2]);
    w.d.Com完了->click();
    QVERIFY(w.d.isVisible());
    QCOMPARE(r.件数(), 1);
    if (!message.isEmpty()) QCOMPARE(r.本文一覧().first(), message);
    // The focus goes back to the year box whichever box was wrong, even for 30 February.
    QVERIFY(w.d.Txt年->hasFocus());
  }
};

TRELMONT_TEST_MAIN(DateEntryTest)
#include "tst_date_entry.moc"
