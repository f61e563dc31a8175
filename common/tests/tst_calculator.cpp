/*
 * Drives the calculator engine without a window: 押す turns a key string into calls, and the tests
 * then read the display, the value handed back and the number of beeps. 関数開始 puts the engine in
 * call mode with a start value; without it the engine behaves as opened from the menu. beep::置換
 * swaps in a counter and returns the previous handler, which the tests put back. The amount format
 * and the window placement are checked as plain functions.
 */
#include <QtTest>

#include "common/calculator.h"
#include "platform/beep.h"
#include "tests/support/test_main.h"

namespace {

// Presses the keys of a sequence on the engine: digits, ".", the four signs,
// "=", "B" (BS), "C", "E" (Enter), "K" (OK), "X" (cancel).
void 押す(電卓計算& c, const QString& keys) {
  // The signs must be the full-width ones; a character outside the list is skipped without an
  // error.
  for (QChar k : keys) {
    if (k.isDigit())
      c.数字(k.digitValue());
    else if (k == '.')
      c.小数点();
    else if (QStringLiteral("＋－×÷").contains(k))
      c.演算子(QString(k));
    else if (k == '=')
      c.イコール();
    else if (k == 'B')
      c.後退();
    else if (k == 'C')
      c.全クリア();
    else if (k == 'E')
      c.改行();
    else if (k == 'K')
      c.OK();
    else if (k == 'X')
      c.キャンセル();
  }
}

}  // namespace

class CalculatorTest : public QObject {
  Q_OBJECT

 private slots:
  void format_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    // Whatever rounds to zero gives an empty text, so -0.4 shows nothing. Halves round away from
    // zero, so -2.5 becomes -3.
    QTest::newRow("zero") << 0.0 << "";
    QTest::newRow("small negative") << -0.4 << "";
    QTest::newRow("half up") << 1234.5 << "1,235";
    QTest::newRow("half away negative") << -2.5 << "-3";
    QTest::newRow("millions") << 1234567.0 << "1,234,567";
    QTest::newRow("hundreds") << 999.0 << "999";
  }
  void format() {
    QFETCH(double, value);
    QFETCH(QString, text);
    QCOMPARE(金額書式(value), text);
  }

  // Key sequences from an opening box text to the display and the value
  // FUN計算値 hands back.
  void sequences_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("display");
    QTest::addColumn<double>("returned");
    QTest::addColumn<int>("beeps");
    QTest::newRow("box plus six, OK") << "1,234" << "＋6=K" << "1,240" << 1240.0 << 0;
    QTest::newRow("empty box, cancel") << "" << "X" << "" << 0.0 << 0;
    QTest::newRow("text box keeps text") << "abc" << "X" << "abc" << 0.0 << 0;
    // Cancel hands back the start value with its fraction, 1234.6, while OK on the same box hands
    // back the rounded amount, 1235.
    QTest::newRow("fraction cancel") << "1234.6" << "X" << "1,235" << 1234.6 << 0;
    QTest::newRow("fraction OK") << "1234.6" << "K" << "1,235" << 1235.0 << 0;
    QTest::newRow("ten by three") << "" << "10÷3=K" << "3" << 3.0 << 0;
    QTest::newRow("five minus five") << "" << "5－5=K" << "" << 0.0 << 0;
    QTest::newRow("five minus eight") << "" << "5－8=K" << "-3" << -3.0 << 0;
    QTest::newRow("negative result carries on") << "" << "5－8－2=K" << "-5" << -5.0 << 0;
    // Rows that end without K, E or X expect 0 back, because nothing has closed the calculation
    // yet.
    QTest::newRow("operator twice") << "" << "5＋＋" << "5＋" << 0.0 << 0;
    QTest::newRow("operator replaces operator") << "" << "5＋－3=K" << "2" << 2.0 << 0;
    QTest::newRow("leading minus") << "" << "－5＋3=K" << "-2" << -2.0 << 0;
    QTest::newRow("leading minus alone") << "" << "－5K" << "－5" << -5.0 << 0;
    QTest::newRow("second point refused") << "" << "1.5.5" << "1.55" << 0.0 << 0;
    QTest::newRow("point after operator") << "" << "1.5＋.5=K" << "2" << 2.0 << 0;
    // There is no precedence: the second sign first works out 2＋3 = 5, and then 5×4 gives 20.
    QTest::newRow("left to right") << "" << "2＋3×4=K" << "20" << 20.0 << 0;
    QTest::newRow("back space") << "" << "123BB" << "1" << 0.0 << 0;
    QTest::newRow("clear") << "" << "123C4" << "4" << 0.0 << 0;
    QTest::newRow("enter is OK in call mode") << "" << "2×3E" << "6" << 6.0 << 0;
    QTest::newRow("point before operator dropped") << "" << "1.＋" << "1＋" << 0.0 << 0;
    QTest::newRow("trailing point dropped") << "" << "7.=" << "7" << 0.0 << 0;
  }
  void sequences() {
    QFETCH(QString, box);
    QFETCH(QString, keys);
    QFETCH(QString, display);
    QFETCH(double, returned);
    QFETCH(int, beeps);
    int beeped = 0;
    auto previous = beep::置換([&] { ++beeped; });
    電卓計算 c;
    c.関数開始(box, "2026/04/01");
    押す(c, keys);
    // The handler goes back before the checks: a failed QCOMPARE leaves the function at once, and
    // the counter would keep a reference to a local that is gone.
    beep::置換(previous);
    QCOMPARE(c.表示, display);
    QCOMPARE(c.戻り値(), returned);
    QCOMPARE(beeped, beeps);
  }

  // Displays that cannot be split beep and keep the cleaned text.
  void unsplittable_data() {
    QTest::addColumn<QString>("display");
    QTest::addColumn<QString>("cleaned");
    QTest::newRow("two operators") << "1＋2×3" << "1＋2×3";
    QTest::newRow("not a number") << "1..2＋3" << "1..2＋3";
    // The trailing point is dropped first, which leaves no second number; the sign stays on the
    // display.
    QTest::newRow("empty second") << "5＋." << "5＋";
  }
  void unsplittable() {
    QFETCH(QString, display);
    QFETCH(QString, cleaned);
    int beeped = 0;
    auto previous = beep::置換([&] { ++beeped; });
    電卓計算 c;
    // The text is set directly because the keys do not lead to such displays as 1＋2×3: a second
    // sign works out the pending sum first.
    c.表示 = display;
    c.イコール();
    beep::置換(previous);
    QCOMPARE(c.表示, cleaned);
    QCOMPARE(beeped, 1);
  }

  // A division by zero shows its message, falls back to the start value and
  // keeps FUN計算値 on the start value even after OK.
  void divisionByZero() {
    int beeped = 0;
    auto previous = beep::置換([&] { ++beeped; });
    QStringList shown;
    電卓計算 c;
    c.一時表示 = [&](const QString& t) { shown << t; };
    c.関数開始("1,500", "");
    // C empties the display but not the stored start value, so the failed 7÷0 can fall back to
    // 1,500.
    押す(c, "C7÷0=");
    QCOMPARE(shown, QStringList{"計算不可"});
    QCOMPARE(c.表示, "1,500");
    QVERIFY(c.失敗);
    // The display holds 9 now, yet the failure mark makes OK hand back 1500. The next keys carry
    // on from that 9, and 9＋1 gives 10.
    押す(c, "C9K");
    QCOMPARE(c.戻り値(), 1500.0);
    // A later good calculation clears the mark.
    押す(c, "＋1K");
    QCOMPARE(c.戻り値(), 10.0);
    beep::置換(previous);
    QCOMPARE(beeped, 1);
  }

  // Opened from the menu: Enter evaluates and nothing is handed back.
  void menuMode() {
    // Without 関数開始 the engine is in menu mode, so E acts like "=" and 結果 keeps its 0.
    電卓計算 c;
    押す(c, "2×3E");
    QCOMPARE(c.表示, "6");
    QCOMPARE(c.結果, 0.0);
  }

  void placement_data() {
    QTest::addColumn<QRect>("frame");
    QTest::addColumn<QRect>("placed");
    QTest::newRow("inside") << QRect(1000, 1000, 3000, 2800) << QRect(1000, 1000, 3000, 2800);
    // A frame above the top moves to 700, not 0. The same 700 stays free at the bottom: 10800 -
    // 2800 - 700 = 7300. On the right 200 stays free: 14400 - 3000 - 200 = 11200.
    QTest::newRow("above the top") << QRect(1000, -10, 3000, 2800) << QRect(1000, 700, 3000, 2800);
    QTest::newRow("past the bottom") << QRect(1000, 9000, 3000, 2800) << QRect(1000, 7300, 3000, 2800);
    QTest::newRow("left of zero") << QRect(-50, 1000, 3000, 2800) << QRect(0, 1000, 3000, 2800);
    QTest::newRow("past the right") << QRect(13000, 1000, 3000, 2800) << QRect(11200, 1000, 3000, 2800);
  }
  void placement() {
    QFETCH(QRect, frame);
    QFETCH(QRect, placed);
    QCOMPARE(電卓画面内位置(frame, QSize(14400, 10800)), placed);
  }

  void opensAboveBox_data() {
    QTest::addColumn<double>("top");
    QTest::addColumn<double>("expected");
    QTest::newRow("room below") << 5000.0 << 5000.0;
    // Opened downwards from 9000 the window would reach 11800, past the 10800 of the display. It
    // goes above the box instead: 9000 less the box's 300 and its own 2800 is 5900.
    QTest::newRow("near the bottom") << 9000.0 << 9000.0 - 300 - 2800;
  }
  void opensAboveBox() {
    QFETCH(double, top);
    QFETCH(double, expected);
    QCOMPARE(電卓上位置(top, 300, 2800, 10800), expected);
  }
};

TRELMONT_TEST_GUILESS_MAIN(CalculatorTest)
#include "tst_calculator.moc"
