/*
 * Turns the wheel over widgets that lie on an area and reads the value of a scroll bar that is not
 * their parent, to show that the wheel reaches the bar. The expected distances come from
 * QApplication::wheelScrollLines(), a setting that can differ between desktops, so no fixed number
 * of lines is assumed.
 */
#include <QtTest>

#include <QComboBox>
#include <QLabel>
#include <QScrollBar>

#include "platform/ui/control_array.h"
#include "platform/ui/wheel_scroll.h"
#include "tests/support/test_main.h"
#include "tests/support/wheel.h"

namespace {

// An area with a label on it and a bar beside it, as the drawn lists have.
struct 面と棒 {
  // Must stay the first member: the initialisers below take its address as parent, and it deletes
  // these children when it is destroyed.
  QWidget 窓;
  QWidget* 面 = new QWidget(&窓);
  QLabel* 行 = new QLabel(QStringLiteral("行"), 面);
  QComboBox* 選択 = new QComboBox(面);
  QScrollBar* 棒 = new QScrollBar(Qt::Vertical, &窓);
  面と棒() {
    面->setGeometry(0, 0, 200, 300);
    行->setGeometry(10, 10, 100, 20);
    選択->setGeometry(10, 100, 100, 24);
    選択->addItems({"a", "b", "c"});
    棒->setGeometry(200, 0, 16, 300);
    棒->setRange(0, 100);
    窓.resize(220, 300);
    窓.show();
  }
};

}  // namespace

class TestWheelScroll : public QObject {
  Q_OBJECT
 private slots:
  void theAreaPassesTheWheelToItsBar_data() {
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("notches");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("value");
    const int n = QApplication::wheelScrollLines();
    QTest::newRow("one notch down") << 20 << 1 << 0 << n;
    // A negative count turns the wheel up: with 3 lines a notch, 50 becomes 44.
    QTest::newRow("two notches up") << 20 << -2 << 50 << 50 - 2 * n;
    // Three notches would move several lines, but the page of 1 limits the move to 1.
    QTest::newRow("never more than a page") << 1 << 3 << 0 << 1;
    QTest::newRow("at the end") << 20 << 2 << 100 << 100;
  }
  void theAreaPassesTheWheelToItsBar() {
    QFETCH(int, page);
    QFETCH(int, notches);
    QFETCH(int, start);
    面と棒 t;
    wheel_scroll::棒に渡す(t.面, t.棒);
    // The page is set after the bar was connected, so the limit has to be read when the wheel
    // turns, not at connection.
    t.棒->setPageStep(page);
    t.棒->setValue(start);
    testsupport::ホイール(t.行, notches);
    QTEST(t.棒->value(), "value");
    // the combo box keeps the wheel for itself
    t.棒->setValue(start);
    testsupport::ホイール(t.選択, 1);
    QCOMPARE(t.棒->value(), start);
  }

  void aPageIsWhatStandsInView_data() {
    QTest::addColumn<double>("inView");
    QTest::addColumn<int>("page");
    // Only whole lines count, so 30.9 gives 30; 0.4 would give 0, and a page of 0 would stop the
    // wheel, hence the least value of 1.
    QTest::newRow("whole steps") << 30.9 << 30;
    QTest::newRow("at least one") << 0.4 << 1;
  }
  void aPageIsWhatStandsInView() {
    QFETCH(double, inView);
    QScrollBar b(Qt::Vertical);
    wheel_scroll::頁を合わせる(&b, inView);
    QTEST(b.pageStep(), "page");
  }

  // The picture box with its own bar takes the wheel over its sheet.
  void theScrollPictureBoxTakesTheWheel() {
    ScrollPictureBox box;
    box.resize(200, 200);
    box.シート()->setGeometry(0, 0, 180, 600);
    auto* l = new QLabel(QStringLiteral("行"), box.シート());
    l->setGeometry(0, 0, 100, 20);
    box.巻取り棒()->setGeometry(184, 0, 16, 200);
    box.巻取り棒()->setRange(0, 400);
    box.巻取り棒()->setPageStep(200);
    box.show();
    // The label lies on the sheet, two levels below the box, and was added after the box's
    // constructor had connected the bar.
    testsupport::ホイール(l, 1);
    QCOMPARE(box.巻取り棒()->value(), QApplication::wheelScrollLines() * box.巻取り棒()->singleStep());
  }
};

TRELMONT_TEST_MAIN(TestWheelScroll)
#include "tst_wheel_scroll.moc"
