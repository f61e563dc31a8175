/*
 * Checks what is loaded or switched around program start: the Caps Lock key, the capacity limits
 * and the category captions. The key tests replace the system's key with 試験キー, which registers
 * itself for as long as it lives. The settings tests write rows into a temporary book, call the
 * loader and compare the globals it fills; later changes to a row reach those globals only through
 * another load.
 */
#include <QtTest>
#include <stdexcept>

#include "common/globals.h"
#include "common/settings.h"
#include "common/startup_loads.h"
#include "platform/keyboard.h"
#include "tests/support/fixture.h"
#include "tests/support/test_main.h"

namespace {

// A Caps Lock key that keeps its state and counts the presses sent to it.
class 試験キー : public keyboard::CapsLockキー {
 public:
  // The registry holds a bare pointer to this object, so the destructor must withdraw it. Two such
  // keys at once would displace each other.
  explicit 試験キー(uint16_t 初期) : 状態_(初期) { keyboard::CapsLock設定(this); }
  ~試験キー() override { keyboard::CapsLock設定(nullptr); }
  uint16_t 状態() override { return 状態_; }
  // A press flips only the lowest bit, the light. The held-down bit 0x8000 stays: 0x8001 becomes
  // 0x8000.
  void 押下解放() override {
    ++押下数;
    状態_ ^= 0x0001;
  }
  bool 点灯() const { return 状態_ & 0x0001; }
  int 押下数 = 0;

 private:
  uint16_t 状態_;
};

// Sets a global key whether or not the book already has its row.
void 設定(const QString& 項目, const QString& 値) {
  // The update returns the number of rows it changed. Zero means the key has no row yet, and one
  // is then added with the value.
  if (db::exec(共通接続, "UPDATE 各種設定値 SET 設定値 = ? WHERE 設定項目 = ?", {値, 項目}) == 0)
    設定値追加("99", 項目, 値);
}

}  // namespace

class TestStartupLoads : public QObject {
  Q_OBJECT
 private slots:
  void capsLockSwitches_data() {
    QTest::addColumn<int>("start");
    QTest::addColumn<bool>("on");  // true: CapsLock入れる, false: CapsLock切る
    QTest::addColumn<int>("presses");
    QTest::addColumn<bool>("lit");
    QTest::newRow("入れる: off") << 0x0000 << true << 1 << true;
    QTest::newRow("入れる: on") << 0x0001 << true << 0 << true;
    // CapsLock入れる presses only when the whole state is zero. 0x8000 is not zero, so no press is
    // sent although the light is off.
    QTest::newRow("入れる: off but held down") << 0x8000 << true << 0 << false;
    QTest::newRow("切る: on") << 0x0001 << false << 1 << false;
    // Switching off goes by the light bit alone, so a key held down still gets its press.
    QTest::newRow("切る: on and held down") << 0x8001 << false << 1 << false;
    QTest::newRow("切る: off") << 0x0000 << false << 0 << false;
  }
  void capsLockSwitches() {
    QFETCH(int, start);
    QFETCH(bool, on);
    QFETCH(int, presses);
    QFETCH(bool, lit);
    試験キー キー(static_cast<uint16_t>(start));
    if (on) CapsLock入れる();
    else CapsLock切る();
    QCOMPARE(キー.押下数, presses);
    QCOMPARE(キー.点灯(), lit);
  }

  // The state found at start comes back at exit, whatever it was.
  void startStateRestoredAtExit_data() {
    QTest::addColumn<bool>("litAtStart");
    QTest::newRow("off at start") << false;
    QTest::newRow("on at start") << true;
  }
  void startStateRestoredAtExit() {
    QFETCH(bool, litAtStart);
    試験キー キー(litAtStart ? 0x0001 : 0x0000);
    // Must be read before the switch below, after which the key is lit in either case.
    起動時CapsLock状態 = キー.状態() != 0 ? "ON" : "OFF";
    CapsLock入れる();
    QVERIFY(キー.点灯());
    // Off at start means one press to light it and one to put it out; on at start means no press
    // at all.
    if (起動時CapsLock状態 != "OFF") CapsLock入れる();
    else CapsLock切る();
    QCOMPARE(キー.点灯(), litAtStart);
  }

  // Without X11 (no GUI application here) the system's key reads as off and
  // a switch does nothing.
  void systemKeyWithoutX11IsHarmless() {
    keyboard::CapsLock設定(nullptr);
    QCOMPARE(keyboard::CapsLock().状態(), uint16_t(0));
    CapsLock入れる();
    CapsLock切る();
    QCOMPARE(keyboard::CapsLock().状態(), uint16_t(0));
  }

  void capacityLimits_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("limit");
    QTest::newRow("whole") << "300" << 300;
    QTest::newRow("blanks around") << " 150 " << 150;
    // Halves go to the even neighbour, so 2.5 gives 2 while 3.5 gives 4; plain rounding up would
    // give 3 for the first.
    QTest::newRow("half rounds to even, down") << "2.5" << 2;
    QTest::newRow("half rounds to even, up") << "3.5" << 4;
    QTest::newRow("upper bound") << "32767" << 32767;
  }
  void capacityLimits() {
    QFETCH(QString, text);
    QFETCH(int, limit);
    testsupport::TempBooks books;
    // The three limits get different values in most rows, so a key loaded into the wrong global
    // shows.
    設定("仕入先最大数", "150");
    設定("顧客先最大数", "2000");
    設定("勘定科目最大数", text);
    最大数読込み();
    QCOMPARE(int(仕入先最大登録数), 150);
    QCOMPARE(int(顧客最大登録数), 2000);
    QCOMPARE(int(勘定科目最大登録数), limit);
  }

  void capacityLimitNotANumberFails_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("overflow");
    QTest::newRow("letters") << "abc" << false;
    QTest::newRow("blank") << " " << false;
    // One more than the 16-bit maximum of 32767. The text is a proper number, so the error is an
    // overflow and not an invalid argument.
    QTest::newRow("too big") << "32768" << true;
    QTest::newRow("too small") << "-40000" << true;
  }
  void capacityLimitNotANumberFails() {
    QFETCH(QString, text);
    QFETCH(bool, overflow);
    testsupport::TempBooks books;
    設定("仕入先最大数", "150");
    // The other two keys hold good numbers, so the exception can only come from this one.
    設定("顧客先最大数", text);
    設定("勘定科目最大数", "300");
    if (overflow) QVERIFY_THROWS_EXCEPTION(std::overflow_error, 最大数読込み());
    else QVERIFY_THROWS_EXCEPTION(std::invalid_argument, 最大数読込み());
  }

  void captionsFollowTheSettings() {
    testsupport::TempBooks books;
    設定("分類1", "品種");
    設定("分類2", "メーカー");
    設定("分類3", "分類３");
    分類名読込み();
    QCOMPARE(分類1見出し, QString("品種"));
    QCOMPARE(分類2見出し, QString("メーカー"));
    QCOMPARE(分類3見出し, QString("分類３"));
    // The blanks around the name must come through the load untrimmed.
    設定値書込み("分類2", " 製造元 ");
    // A NULL value must load as an empty caption, not fail and not leave the earlier 分類３ standing.
    db::exec(共通接続, "UPDATE 各種設定値 SET 設定値 = NULL WHERE 設定項目 = '分類3'");
    分類名読込み();
    QCOMPARE(分類2見出し, QString(" 製造元 "));
    QCOMPARE(分類3見出し, QString());
  }
};

TRELMONT_TEST_GUILESS_MAIN(TestStartupLoads)
#include "tst_startup_loads.moc"
