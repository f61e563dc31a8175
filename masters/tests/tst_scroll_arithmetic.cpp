/*
 * Checks the scroll arithmetic of the list windows as plain numbers, with no window opened. A test
 * with a _data slot of the same name runs once per row of that slot. Two scales go through the
 * same functions: staff and departments count in rows, the other lists in twips at 255 a row. A
 * position therefore makes sense only beside a pitch and viewport in the same unit.
 */
#include <QtTest>

#include "masters/scroll_pickers.h"
#include "tests/support/test_main.h"

using namespace 巻取り計算;

// The staff and department viewport: 3015 twips high at 300 (staff) or 315
// (departments) in the window, in cells of 240 twips.
constexpr double 窓高さ = 3015.0 / 240;
constexpr double 担当者窓上端 = 300.0 / 240;
constexpr double 部門窓上端 = 315.0 / 240;

class ScrollArithmeticTest : public QObject {
  Q_OBJECT

 private slots:
  // The rows and the range of a list of n rows (staff: pitch one cell).
  void range_data() {
    // The maximum is the sheet less the viewport, rounded, and 0 when that is negative. The sheet
    // counts one row more than the list: 13 staff give 14 - 12.5625 = 1.4375, so 1, and 40
    // districts give 41 × 255 - 2660 = 7795.
    QTest::addColumn<int>("rows");
    QTest::addColumn<double>("pitch");
    QTest::addColumn<double>("viewport");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<bool>("bar");
    QTest::newRow("12 staff fit") << 12 << 1.0 << 窓高さ << 0 << false;
    QTest::newRow("13 staff") << 13 << 1.0 << 窓高さ << 1 << true;
    QTest::newRow("20 staff") << 20 << 1.0 << 窓高さ << 8 << true;
    QTest::newRow("no staff") << 0 << 1.0 << 窓高さ << 0 << false;
    QTest::newRow("40 districts, twips") << 40 << 255.0 << 2660.0 << 7795 << true;
    // 4 × 255 - 764.5 = 255.5 goes to the even 256, and 1020 - 765.5 = 254.5 to the even 254,
    // where half up would give 255.
    QTest::newRow("half rounds to even") << 3 << 255.0 << 764.5 << 256 << true;
    QTest::newRow("half rounds to even, down") << 3 << 255.0 << 765.5 << 254 << true;
  }
  void range() {
    QFETCH(int, rows);
    QFETCH(double, pitch);
    QFETCH(double, viewport);
    QFETCH(int, maximum);
    QFETCH(bool, bar);
    QCOMPARE(最大値(シート高さ(rows, pitch), viewport), maximum);
    // The bar depends on the last row's bottom, not on the maximum: row 12 ends at 12, within
    // 12.5625, and row 13 at 13. An empty list has no last row to measure.
    if (pitch == 1.0 && rows > 0) QCOMPARE(巻取り棒表示(行上端(rows, 0, pitch), pitch, viewport), bar);
  }

  void rowTops() {
    QCOMPARE(行上端(1, 0, 1), 0.0);
    QCOMPARE(行上端(5, 0, 1), 4.0);
    // The twips windows' sheet starts 30 twips down.
    QCOMPARE(行上端(1, 30, 255), 30.0);
    QCOMPARE(行上端(3, 30, 255), 540.0);
    QCOMPARE(シート位置(8), -8.0);
  }

  // Staff and departments: the scroll value (rows) after moving the
  // highlight to a row with the view at a value.
  void rowScroll_data() {
    // The view moves only when the row would not be wholly in it. Row 13 at value 0 ends at 13,
    // past 12.5625, so the value becomes 1; row 9 at value 9 starts at 8, above the view, so it
    // becomes 8.
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("value");
    QTest::addColumn<double>("top");
    QTest::addColumn<int>("expected");
    QTest::newRow("row 12 in view") << 12 << 0 << 担当者窓上端 << 0;
    QTest::newRow("down to 13") << 13 << 0 << 担当者窓上端 << 1;
    QTest::newRow("down to 14") << 14 << 1 << 担当者窓上端 << 2;
    QTest::newRow("down to 20") << 20 << 7 << 担当者窓上端 << 8;
    QTest::newRow("up inside the view") << 10 << 0 << 担当者窓上端 << 0;
    QTest::newRow("up to 9 with the view at 10") << 9 << 9 << 担当者窓上端 << 8;
    QTest::newRow("up to 1") << 1 << 1 << 担当者窓上端 << 0;
    QTest::newRow("row 1 at the top stays") << 1 << 0 << 担当者窓上端 << 0;
    QTest::newRow("departments, down to 13") << 13 << 0 << 部門窓上端 << 1;
    QTest::newRow("departments, row 12") << 12 << 0 << 部門窓上端 << 0;
  }
  void rowScroll() {
    QFETCH(int, row);
    QFETCH(int, value);
    QFETCH(double, top);
    QFETCH(int, expected);
    QCOMPARE(行単位巻取り値(row, value, 行上端(row, 0, 1), 1, 窓高さ, top), expected);
  }

  // Districts, tax classes and tax rates: the scroll value in proportion.
  void proportional_data() {
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("expected");
    QTest::newRow("row 21 of 40") << 21 << 40 << 0 << 7795 << 3997;  // 20 × 7795 / 39 = 3997.4
    QTest::newRow("last row") << 40 << 40 << 0 << 7795 << 7795;
    QTest::newRow("row 1 keeps the view") << 1 << 40 << 200 << 7795 << 200;
    // The divisor rows - 1 is 0 here, so the value has to come back without a division.
    QTest::newRow("one row keeps the view") << 1 << 1 << 0 << 0 << 0;
    QTest::newRow("short list") << 3 << 3 << 0 << 0 << 0;
    QTest::newRow("half to even") << 2 << 3 << 0 << 5 << 2;  // 2.5
    QTest::newRow("half to even, up") << 2 << 3 << 0 << 7 << 4;  // 3.5
  }
  void proportional() {
    QFETCH(int, row);
    QFETCH(int, rows);
    QFETCH(int, value);
    QFETCH(int, maximum);
    QFETCH(int, expected);
    QCOMPARE(比例巻取り値(row, rows, value, maximum), expected);
  }

  void clamp_data() {
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("expected");
    // Rows count from 1, which leaves 0 to mean that there is no row to highlight.
    QTest::newRow("above the first") << 0 << 5 << 1;
    QTest::newRow("below the last") << 6 << 5 << 5;
    QTest::newRow("inside") << 3 << 5 << 3;
    QTest::newRow("empty list") << 1 << 0 << 0;
    QTest::newRow("empty list, up") << -1 << 0 << 0;
  }
  void clamp() {
    QFETCH(int, row);
    QFETCH(int, rows);
    QFETCH(int, expected);
    QCOMPARE(行範囲内(row, rows), expected);
  }

  void heightChange_data() {
    // The viewport gets the outer height less 1700, and the buttons stand 200 below it: 4350 gives
    // 2650 and 330 + 2650 + 200 = 3180.
    QTest::addColumn<double>("outer");
    QTest::addColumn<double>("sheet");
    QTest::addColumn<int>("rows");
    QTest::addColumn<bool>("changes");
    QTest::addColumn<double>("viewport");
    QTest::addColumn<double>("newSheet");
    QTest::addColumn<double>("buttons");
    QTest::addColumn<int>("maximum");
    // Viewport at 330 in the window, pitch 255.
    QTest::newRow("design height") << 4350.0 << 10455.0 << 40 << true << 2650.0 << 10455.0 << 3180.0 << 7805;
    QTest::newRow("short list, sheet raised") << 6000.0 << 3015.0 << 3 << true << 4300.0 << 4300.0 << 4830.0 << 0;
    QTest::newRow("too low: unchanged") << 1701.0 << 3015.0 << 3 << false << 0.0 << 0.0 << 0.0 << 0;
    // 1701 leaves a viewport of 1 and is refused; 2 is accepted. The maximum comes from the list
    // height, 4 × 255 - 2 = 1018, not from the sheet of 3015.
    QTest::newRow("just enough") << 1702.0 << 3015.0 << 3 << true << 2.0 << 3015.0 << 532.0 << 1018;
  }
  void heightChange() {
    QFETCH(double, outer);
    QFETCH(double, sheet);
    QFETCH(int, rows);
    QFETCH(bool, changes);
    const auto h = 高さ変更(outer, 330, sheet, rows, 255);
    QCOMPARE(h.has_value(), changes);
    // A refused height has no result to read, so the zeros in its row are not compared.
    if (!h) return;
    QTEST(h->窓高さ, "viewport");
    QTEST(h->シート高さ, "newSheet");
    QTEST(h->釦上端, "buttons");
    QTEST(h->最大値, "maximum");
    QCOMPARE(h->リスト高さ, (rows + 1) * 255.0);
  }

  void onScreen_data() {
    QTest::addColumn<QRect>("frame");
    QTest::addColumn<QPoint>("expected");
    const QSize 画面(15360, 11520);
    QTest::newRow("inside") << QRect(1000, 2000, 3600, 4300) << QPoint(1000, 2000);
    QTest::newRow("negative") << QRect(-500, -20, 3600, 4300) << QPoint(0, 0);
    QTest::newRow("past the right") << QRect(14000, 100, 3600, 4300) << QPoint(11760, 100);
    QTest::newRow("past the bottom") << QRect(100, 9000, 3600, 4300) << QPoint(100, 7220);
    // The right edge has the last word: 15360 - 16000 = -640, although the left edge then lies
    // outside.
    QTest::newRow("wider than the screen: right wins") << QRect(-10, 0, 16000, 4300) << QPoint(-640, 0);
  }
  void onScreen() {
    QFETCH(QRect, frame);
    QFETCH(QPoint, expected);
    QCOMPARE(画面内位置(frame, QSize(15360, 11520)), expected);
  }
};

TRELMONT_TEST_GUILESS_MAIN(ScrollArithmeticTest)
#include "tst_scroll_arithmetic.moc"
