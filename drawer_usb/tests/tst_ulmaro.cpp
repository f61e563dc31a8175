/*
 * Tests the drawer program from the inside out: the settings file, the window on a FakeDrawer, the
 * device-file drawer on a plain file or pseudo-terminal, and the built program as a process. The
 * window tests share one pattern: a Folder supplies a temporary program path and the start
 * conditions, and a TfrmMain is built on them and then operated or inspected. Folder and
 * FakeDrawer are declared before the window, because its destructor still uses the settings file
 * and the library. Checks on what happens at exit therefore stand after an inner block that ends
 * the window's life.
 */
#include <QCheckBox>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>
#include <fcntl.h>
#include <stdlib.h>
#include <termios.h>
#include <unistd.h>

#include <memory>
#include <thread>

#include "drawer_usb/main_window.h"
#include "drawer_usb/profile_file.h"
#include "drawer_usb/usb_drawer.h"
#include "tests/support/bad_files.h"
#include "tests/support/modal.h"
#include "tests/support/responder.h"
#include "tests/support/test_main.h"

namespace {

// Stands in for the library: answers as set and notes every call in order.
class FakeDrawer : public ulmaro::USBドロワー {
 public:
  // The defaults describe one connected drawer that opens without error and reports itself closed.
  int32_t 台数 = 1;
  int32_t 開放結果 = 0;
  int32_t 状態結果 = 1;
  QStringList 呼出;
  // Kept so that a test can report a new count itself, also from another thread.
  ulmaro::台数通知 通知;

  int32_t InitFRIUSBLibrary() override { return 記録("Init", 0); }
  int32_t SetFRIUSBCallbackProc(ulmaro::台数通知 n) override {
    通知 = std::move(n);
    return 記録("SetCallback", 0);
  }
  int32_t GetDeviceCount() override { return 記録("Count", 台数); }
  int32_t OpenFRIDoor() override { return 記録("Open", 開放結果); }
  int32_t GetFRIDoorStatus() override { return 記録("Status", 状態結果); }
  int32_t CloseFRIUSBLibrary() override {
    // The stored function captures the window, which is being destroyed when this is called.
    通知 = nullptr;
    return 記録("Close", 0);
  }

 private:
  // Hands the result through, so an override can note the call and answer it in one expression.
  int32_t 記録(const char* name, int32_t r) {
    呼出 << QString::fromLatin1(name);
    return r;
  }
};

QByteArray sjis(const QString& s) {
  QStringEncoder e("windows-31j");
  return e.encode(s);
}

// What the constructor leaves where no file was: the first write adds the section with the
// auto-close key, the second puts the on-top key below it.
const QByteArray 初期ファイル = sjis(QStringLiteral("[動作設定]\r\nドロワオープン後自動終了=0\r\n前面表示=0\r\n"));

// A program folder with Ulmaro in it; the settings file lies beside it.
struct Folder {
  QTemporaryDir dir;
  // Has no extension, so 設定ファイルパス turns it into the name 設定 gives; the two have to agree. No
  // program file is needed there except where a test copies one in.
  QString プログラム() const { return dir.filePath("ulmaro"); }
  QString 設定() const { return dir.filePath("ulmaro.ini"); }
  void 置く(const QByteArray& bytes) const {
    QFile f(設定());
    // QVERIFY returns without a value on failure, so it fits only in a function returning void.
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
  }
  QByteArray 中身() const {
    QFile f(設定());
    // The marker keeps a file that cannot be opened apart from an empty one.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(missing)");
  }
  ulmaro::起動条件 条件(FakeDrawer& lib, QStringList args = {}, bool shift = false) const {
    ulmaro::起動条件 c;
    c.プログラム = プログラム();
    c.引数 = std::move(args);
    // Replaces the real keyboard query, so a key held on the test machine cannot change a result.
    c.Shift押下 = [shift] { return shift; };
    c.ライブラリ = &lib;
    return c;
  }
};

// Takes the values as text, so rows can store forms such as "0x10" or "yes" as well as "0" and
// "1".
QByteArray 設定(const QString& autoClose, const QString& onTop) {
  return sjis(QStringLiteral("[動作設定]\r\nドロワオープン後自動終了=%1\r\n前面表示=%2\r\n").arg(autoClose, onTop));
}

// A pseudo-terminal standing in for the drawer controller's serial node.
class Controller {
 public:
  Controller() {
    // Non-blocking, so received can drain the terminal and stop instead of waiting for more. If
    // this or a later step up to opening the node fails, slave_ stays -1 and ok is false.
    master_ = posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK);
    if (master_ < 0 || grantpt(master_) != 0 || unlockpt(master_) != 0) return;
    path_ = QString::fromLocal8Bit(ptsname(master_));
    // The node held open in raw mode, so an answer waits as one byte.
    slave_ = ::open(ptsname(master_), O_RDWR | O_NOCTTY);
    // A terminal starts in line mode with echo: a lone "0" would wait for a line end, and its echo
    // would come back in received ahead of the command.
    termios t{};
    if (slave_ < 0 || ::tcgetattr(slave_, &t) != 0) return;
    ::cfmakeraw(&t);
    ::tcsetattr(slave_, TCSANOW, &t);
  }
  ~Controller() {
    if (slave_ >= 0) ::close(slave_);
    if (master_ >= 0) ::close(master_);
  }
  bool ok() const { return slave_ >= 0; }
  QString path() const { return path_; }
  // A partial write counts as failure too.
  bool answer(const QByteArray& b) { return ::write(master_, b.constData(), b.size()) == b.size(); }
  QByteArray received() {
    QByteArray all;
    char buf[64];
    // Ends when nothing is waiting, where the non-blocking read gives -1.
    for (ssize_t n; (n = ::read(master_, buf, sizeof buf)) > 0;) all.append(buf, n);
    return all;
  }

 private:
  int master_ = -1;
  int slave_ = -1;
  QString path_;
};

// Looks at the flag the window asks for, not at the real stacking, so it needs no window manager.
bool 最前面(const QWidget& w) {
  return w.windowFlags().testFlag(Qt::WindowStaysOnTopHint);
}

}  // namespace

class UlmaroTest : public QObject {
  Q_OBJECT

 private slots:
  // A settings file that is no file reads as no value, at once.
  void settingsThatIsNoFileReadsAsDefaults_data() {
    QTest::addColumn<int>("kind");
    // The kind travels as an int because the column is declared so; the test casts it back.
    for (const auto k : {testsupport::悪いファイル::FIFO, testsupport::悪いファイル::零装置, testsupport::悪いファイル::フォルダ})
      QTest::newRow(testsupport::悪いファイル名(k)) << int(k);
  }
  void settingsThatIsNoFileReadsAsDefaults() {
    QFETCH(int, kind);
    const auto k = testsupport::悪いファイル(kind);
    QTemporaryDir d;
    const QString p = d.filePath("Ulmaro.ini");
    QVERIFY(testsupport::悪いファイルを置く(p, k));
    QString v;
    bool 詰まった = false;
    // A read that hangs and a read that throws come back separately, through 詰まった and the
    // exception pointer, so each fails its own check. As v starts empty, finding "既定" in it proves
    // that the read finished and fell back to the default.
    const std::exception_ptr x = testsupport::詰まらずに(
        p, k, [&] { v = ulmaro::プロファイル(p).文字列("動作設定", "ポート", "既定"); }, 詰まった);
    QVERIFY(!詰まった);
    QVERIFY(!x);
    QCOMPARE(v, QString("既定"));
  }

  void settingsPathBesideProgram_data() {
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("ini");
    QTest::newRow("no extension") << "/opt/shop/ulmaro" << "/opt/shop/ulmaro.ini";
    QTest::newRow("extension replaced") << "/opt/shop/Ulmaro.exe" << "/opt/shop/Ulmaro.ini";
    // Cutting the whole path at its last dot would give "/opt/v1.ini" here.
    QTest::newRow("dotted folder") << "/opt/v1.2/ulmaro" << "/opt/v1.2/ulmaro.ini";
  }
  void settingsPathBesideProgram() {
    QFETCH(QString, program);
    QFETCH(QString, ini);
    QCOMPARE(ulmaro::設定ファイルパス(program), ini);
  }

  // The command word, Shift and the auto-close option decide whether the run
  // ends at start and with which code; the library is started and closed once.
  void startDecision_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<bool>("shift");
    QTest::addColumn<QString>("autoClose");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("openResult");
    QTest::addColumn<int>("statusResult");
    QTest::addColumn<bool>("windowShown");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QStringList>("calls");
    // Each list starts with the constructor's three calls and ends with the destructor's "Close";
    // what stands between them was called by 起動判定.
    const QStringList openCalls{"Init", "SetCallback", "Count", "Open", "Close"};
    const QStringList statusCalls{"Init", "SetCallback", "Count", "Status", "Close"};
    const QStringList windowCalls{"Init", "SetCallback", "Count", "Close"};
    QTest::newRow("open in lower case") << QStringList{"open"} << false << "0" << 1 << 0 << 1 << false << 0 << openCalls;
    // The odd result 7 shows that the exit code is the library's answer and not a fixed error
    // value.
    QTest::newRow("OPEN with library error") << QStringList{"OPEN"} << false << "0" << 1 << 7 << 1 << false << 7 << openCalls;
    // A count of 0 disables the window's buttons but does not hold back the command word: the
    // library is still asked, and its 9 becomes the exit code.
    QTest::newRow("OPEN without drawer") << QStringList{"OPEN"} << false << "0" << 0 << 9 << 1 << false << 9 << openCalls;
    QTest::newRow("OPEN with Shift") << QStringList{"OPEN"} << true << "0" << 1 << 0 << 1 << false << 0 << openCalls;
    QTest::newRow("OPEN further args ignored") << QStringList{"Open", "SWITCH"} << false << "0" << 1 << 0 << 1 << false << 0
                                               << openCalls;
    QTest::newRow("SWITCH closed") << QStringList{"SWITCH"} << false << "0" << 1 << 0 << 1 << false << 1 << statusCalls;
    // Exit code 0 is the open state here, not the result of an open command; the call list tells
    // the two apart. The stored auto-close plays no part.
    QTest::newRow("switch open") << QStringList{"sWiTcH"} << false << "1" << 1 << 0 << 0 << false << 0 << statusCalls;
    // With Shift held and auto-close stored, the command word still decides.
    QTest::newRow("SWITCH error") << QStringList{"SWITCH"} << true << "1" << 1 << 0 << 2 << false << 2 << statusCalls;
    // The whole word is compared, so "OPENX" is no command and the start goes on as if it had no
    // argument.
    QTest::newRow("other word, auto-close off") << QStringList{"OPENX"} << false << "0" << 1 << 0 << 1 << true << 0
                                                << windowCalls;
    QTest::newRow("none, auto-close off") << QStringList{} << false << "0" << 1 << 0 << 1 << true << 0 << windowCalls;
    // Auto-close gives the result of the open as the exit code, just as the word "OPEN" does.
    QTest::newRow("none, auto-close on") << QStringList{} << false << "1" << 1 << 5 << 1 << false << 5 << openCalls;
    QTest::newRow("other word, auto-close on") << QStringList{"HELLO"} << false << "1" << 1 << 0 << 1 << false << 0
                                               << openCalls;
    // Shift keeps the window although auto-close is stored, and the drawer is not opened.
    QTest::newRow("none, auto-close on, Shift") << QStringList{} << true << "1" << 1 << 0 << 1 << true << 0 << windowCalls;
    // A whole number other than 0 is on. The file check at the end also shows that such a value is
    // not rewritten as "1".
    QTest::newRow("auto-close 2 is on") << QStringList{} << false << "2" << 1 << 0 << 1 << false << 0 << openCalls;
    QTest::newRow("auto-close -1 is on") << QStringList{} << false << "-1" << 1 << 0 << 1 << false << 0 << openCalls;
    QTest::newRow("auto-close hex is on") << QStringList{} << false << "0x10" << 1 << 0 << 1 << false << 0 << openCalls;
    // Not a whole number, so the default 0 applies and the window shows.
    QTest::newRow("auto-close yes is off") << QStringList{} << false << "yes" << 1 << 0 << 1 << true << 0 << windowCalls;
  }
  void startDecision() {
    QFETCH(QStringList, args);
    QFETCH(bool, shift);
    QFETCH(QString, autoClose);
    QFETCH(int, count);
    QFETCH(int, openResult);
    QFETCH(int, statusResult);
    QFETCH(bool, windowShown);
    QFETCH(int, exitCode);
    QFETCH(QStringList, calls);
    Folder f;
    f.置く(設定(autoClose, "0"));
    FakeDrawer lib;
    lib.台数 = count;
    lib.開放結果 = openResult;
    lib.状態結果 = statusResult;
    // Notes message boxes, so the check at the end can tell that no start decision asked anything.
    testsupport::MsgResponder responder;
    {
      TfrmMain w(f.条件(lib, args, shift));
      const std::optional<int> rc = w.起動判定();
      // An exit code and a shown window exclude each other: 起動判定 returns one or sets the compact
      // view.
      QCOMPARE(rc.has_value(), !windowShown);
      if (rc) QCOMPARE(*rc, exitCode);
      else QCOMPARE(w.size(), QSize(212, 64));
    }
    // Compared after the block, since "Close" is called by the window's destructor.
    QCOMPARE(lib.呼出, calls);
    QVERIFY(responder.記録().isEmpty());
    // Nothing changed, so the file stays as it was.
    QCOMPARE(f.中身(), 設定(autoClose, "0"));
  }

  // Whatever the command line, the first start creates the file with both keys "0".
  void firstStartCreatesSettings_data() {
    QTest::addColumn<QStringList>("args");
    QTest::newRow("OPEN") << QStringList{"OPEN"};
    QTest::newRow("SWITCH") << QStringList{"SWITCH"};
    QTest::newRow("window") << QStringList{};
  }
  void firstStartCreatesSettings() {
    QFETCH(QStringList, args);
    Folder f;
    FakeDrawer lib;
    {
      TfrmMain w(f.条件(lib, args));
      // The constructor has written the file already, before the command word is looked at; the
      // second check shows that leaving adds nothing.
      QCOMPARE(f.中身(), 初期ファイル);
      w.起動判定();
    }
    QCOMPARE(f.中身(), 初期ファイル);
    // Shift-JIS, not UTF-8: 動作設定 is 93AE 8DEC 90DD 92E8.
    QVERIFY(f.中身().startsWith(QByteArray("[\x93\xAE\x8D\xEC\x90\xDD\x92\xE8]\r\n")));
  }

  // At exit the file is written again only when a box differs from what was
  // read; then both keys are written, and every other byte stays.
  void settingsRewrittenOnlyOnChange_data() {
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<bool>("tickOnTop");
    QTest::addColumn<QByteArray>("after");
    // Holds what a careless rewrite would lose or hit by mistake: a comment, blanks around "=",
    // the value 2, a key that is not an option, and a second section with the same key name.
    const QByteArray odd = sjis(QStringLiteral("; 手で書いた\r\n[動作設定]\r\nドロワオープン後自動終了 = 2\r\n前面表示=0\r\n"
                                               "デバイス=/dev/ttyACM0\r\n\r\n[他]\r\n前面表示=0\r\n"));
    QTest::newRow("unchanged, odd file untouched") << odd << false << odd;
    // Only on-top changes, yet both keys are written: " = 2" becomes "=1", losing the blanks and
    // the old spelling of on. The 前面表示 under [他] keeps its 0, because the search ends with our
    // section.
    QTest::newRow("on-top ticked, auto-close kept on")
        << odd << true
        << sjis(QStringLiteral("; 手で書いた\r\n[動作設定]\r\nドロワオープン後自動終了=1\r\n前面表示=1\r\n"
                               "デバイス=/dev/ttyACM0\r\n\r\n[他]\r\n前面表示=0\r\n"));
    QTest::newRow("on-top ticked, plain file") << 設定("0", "0") << true << 設定("0", "1");
    // The new key goes after the section's last line that is not blank, so the empty line before
    // [他] stays where it was.
    QTest::newRow("missing key added to its section")
        << sjis(QStringLiteral("[動作設定]\r\nドロワオープン後自動終了=0\r\n\r\n[他]\r\nx=1\r\n")) << true
        << sjis(QStringLiteral("[動作設定]\r\nドロワオープン後自動終了=0\r\n前面表示=1\r\n\r\n[他]\r\nx=1\r\n"));
    // "x=1" has no line end and first gets one. The first write then adds the section with
    // auto-close, and the second finds that section and adds on-top. Added lines end in CRLF,
    // while the line [他] keeps its LF.
    QTest::newRow("missing section added, LF file kept")
        << sjis(QStringLiteral("[他]\nx=1")) << true
        << sjis(QStringLiteral("[他]\nx=1\r\n[動作設定]\r\nドロワオープン後自動終了=0\r\n前面表示=1\r\n"));
  }
  void settingsRewrittenOnlyOnChange() {
    QFETCH(QByteArray, before);
    QFETCH(bool, tickOnTop);
    QFETCH(QByteArray, after);
    Folder f;
    f.置く(before);
    FakeDrawer lib;
    {
      // Shift keeps an auto-close start in the window.
      TfrmMain w(f.条件(lib, {}, true));
      QVERIFY(!w.起動判定());
      if (tickOnTop) w.chkZorder->click();
    }
    // The destructor does the writing, so the file is read after the block.
    QCOMPARE(f.中身(), after);
  }

  void storedValuesRead_data() {
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("on");
    QTest::newRow("1") << "1" << true;
    QTest::newRow("0") << "0" << false;
    QTest::newRow("2") << "2" << true;
    QTest::newRow("-1") << "-1" << true;
    QTest::newRow("hex") << "0x1F" << true;
    QTest::newRow("hex zero") << "0X0" << false;
    // The quotes are taken off before the text is read as a number.
    QTest::newRow("quoted") << "\"1\"" << true;
    QTest::newRow("yes") << "yes" << false;
    // An empty value is no number and falls back to 0, as a missing key does.
    QTest::newRow("empty") << "" << false;
    QTest::newRow("fraction") << "1.5" << false;
    // Rejected as beyond the range, not cut down to 32 bits, which could leave a value that is not
    // 0.
    QTest::newRow("beyond 32 bits") << "99999999999" << false;
    // After the prefix only hexadecimal digits count; read with its sign, this would be -1 and so
    // on.
    QTest::newRow("hex with sign") << "0x-1" << false;
  }
  void storedValuesRead() {
    QFETCH(QString, value);
    QFETCH(bool, on);
    Folder f;
    f.置く(設定(value, value));
    FakeDrawer lib;
    // Building the window is enough to read the options. 起動判定 is not called, so a stored
    // auto-close does not open the drawer here.
    TfrmMain w(f.条件(lib, {}, true));
    QCOMPARE(w.AutoCloseAtStart, on);
    QCOMPARE(w.OnTopAtStart, on);
    // The boxes have to agree with the values read, or the destructor would see a change nobody
    // made.
    QCOMPARE(w.chkNotDispWin->isChecked(), on);
    QCOMPARE(w.chkZorder->isChecked(), on);
    // A stored on puts the window on top at once.
    QCOMPARE(最前面(w), on);
  }

  void alwaysOnTopFollowsTick() {
    Folder f;
    FakeDrawer lib;
    TfrmMain w(f.条件(lib));
    QVERIFY(!w.起動判定());
    w.show();
    QVERIFY(!最前面(w));
    w.chkZorder->click();
    QVERIFY(最前面(w));
    // Changing the flag hides the window, so this checks that the handler showed it again.
    QVERIFY(w.isVisible());
    w.chkZorder->click();
    QVERIFY(!最前面(w));
  }

  void deviceCountCaption_data() {
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("enabled");
    QTest::newRow("one") << 1 << "ドロワ接続済（1）" << true;
    QTest::newRow("three") << 3 << "ドロワ接続済（3）" << true;
    QTest::newRow("none") << 0 << "ドロワ未接続（0）" << false;
    // A count below 0 is shown as it came but treated as no drawer.
    QTest::newRow("negative") << -1 << "ドロワ未接続（-1）" << false;
  }
  void deviceCountCaption() {
    QFETCH(int, count);
    QFETCH(QString, caption);
    QFETCH(bool, enabled);
    Folder f;
    FakeDrawer lib;
    lib.台数 = count;
    TfrmMain w(f.条件(lib));
    QVERIFY(!w.起動判定());
    // The title comes from the count the constructor asked for; no callback has run yet.
    QCOMPARE(w.windowTitle(), caption);
    QCOMPARE(w.btOpen->isEnabled(), enabled);
    QCOMPARE(w.btSwitch->isEnabled(), enabled);
    // The expand button and the on-top box work either way.
    w.SpeedButton1->click();
    QCOMPARE(w.size(), QSize(212, 200));
    w.chkZorder->click();
    QVERIFY(最前面(w));
  }

  // The library may report a new count from a thread of its own; the window
  // changes on its own thread.
  void callbackFromLibraryThread() {
    Folder f;
    FakeDrawer lib;
    // Starts at 0, so the later 2 changes both the title and the buttons.
    lib.台数 = 0;
    TfrmMain w(f.条件(lib));
    QVERIFY(!w.起動判定());
    QVERIFY(lib.通知);
    std::thread t([&lib] { lib.通知(2); });
    // After the join the call has been made, but its effect is still queued for this thread. The
    // old title below proves that the other thread did not touch the window itself.
    t.join();
    QCOMPARE(w.windowTitle(), QString("ドロワ未接続（0）"));
    // Delivers the queued count without running an event loop.
    QCoreApplication::sendPostedEvents();
    QCOMPARE(w.windowTitle(), QString("ドロワ接続済（2）"));
    QVERIFY(w.btOpen->isEnabled());
  }

  void buttonCaptions_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("result");
    QTest::addColumn<QString>("caption");
    QTest::newRow("open ok") << "btOpen" << 0 << "オープンコマンド正常終了(0)";
    QTest::newRow("open error") << "btOpen" << 5 << "オープン コマンド エラー(5)";
    // Negative results are errors like positive ones, and the sign stays in the caption.
    QTest::newRow("open negative error") << "btOpen" << -3 << "オープン コマンド エラー(-3)";
    QTest::newRow("state open") << "btSwitch" << 0 << "開放状態です(0)";
    QTest::newRow("state closed") << "btSwitch" << 1 << "閉じてます(1)";
    QTest::newRow("state error") << "btSwitch" << 2 << "ステータ スコマンド エラー(2)";
  }
  void buttonCaptions() {
    QFETCH(QString, button);
    QFETCH(int, result);
    QFETCH(QString, caption);
    Folder f;
    FakeDrawer lib;
    // Both results get the row's value, so one column serves whichever button is pressed.
    lib.開放結果 = lib.状態結果 = result;
    testsupport::MsgResponder responder;
    TfrmMain w(f.条件(lib));
    QVERIFY(!w.起動判定());
    // btSwitch starts at y 64, just below the compact view of height 64, so the window is opened
    // out before the mouse click.
    w.SpeedButton1->click();
    w.show();
    QTest::mouseClick(w.findChild<QPushButton*>(button), Qt::LeftButton);
    QCOMPARE(w.windowTitle(), caption);
    // An error goes to the title alone, without a message box.
    QVERIFY(responder.記録().isEmpty());
    // The caption stays until the next count.
    w.DeviceCountCallback(1);
    QCOMPARE(w.windowTitle(), QString("ドロワ接続済（1）"));
  }

  void expandButtonToggles() {
    Folder f;
    FakeDrawer lib;
    TfrmMain w(f.条件(lib));
    QVERIFY(!w.起動判定());
    w.show();
    QCOMPARE(w.size(), QSize(212, 64));
    // The button goes by the present height: 64 is under 100 and grows to 200, and the next click
    // folds it back.
    QTest::mouseClick(w.SpeedButton1, Qt::LeftButton);
    QCOMPARE(w.size(), QSize(212, 200));
    QTest::mouseClick(w.SpeedButton1, Qt::LeftButton);
    QCOMPARE(w.size(), QSize(212, 64));
  }

  // Shift enables the hidden auto-close box; ticking it asks first.
  void autoCloseBoxAsksBeforeTicking_data() {
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("ticked");
    QTest::addColumn<QByteArray>("after");
    QTest::newRow("OK") << int(msgbox::vbOK) << true << 設定("1", "0");
    QTest::newRow("cancel") << int(msgbox::vbCancel) << false << 設定("0", "0");
  }
  void autoCloseBoxAsksBeforeTicking() {
    QFETCH(int, answer);
    QFETCH(bool, ticked);
    QFETCH(QByteArray, after);
    Folder f;
    f.置く(設定("0", "0"));
    FakeDrawer lib;
    testsupport::MsgResponder responder;
    testsupport::BeepCounter beeps;
    responder.答え({answer});
    {
      TfrmMain w(f.条件(lib, {}, true));
      // The box stays locked until 起動判定 has seen Shift; building the window does not unlock it.
      QVERIFY(!w.chkNotDispWin->isEnabled());
      QVERIFY(!w.起動判定());
      QVERIFY(w.chkNotDispWin->isEnabled());
      QVERIFY(w.chkNotDispWin->isHidden());
      // The box is hidden, so it is set from code; the toggled signal still runs the handler. The
      // question is asked and answered before setChecked returns, so a cancel has already taken
      // the tick back.
      w.chkNotDispWin->setChecked(true);
      QCOMPARE(w.chkNotDispWin->isChecked(), ticked);
      QCOMPARE(beeps.count > 0, true);
      QCOMPARE(responder.本文一覧(),
               QStringList{"チェックした場合は、次回起動時から起動画面を表示しなくなります\n"
                           "画面に何も表示しないでドロワオープン後、自動的に終了します\n\n"
                           "チェックをクリアするには、Shiftキーを押したまま起動すると\n"
                           "設定を無視して、現在の起動画面を表示します。\n\n\n"
                           "設定してよろしいですか？\n"});
      QCOMPARE(responder.記録().first().形式, msgbox::vbOKCancel | msgbox::vbExclamation);
      // Unticking asks nothing.
      responder.消去();
      w.chkNotDispWin->setChecked(false);
      // In the OK row this ticks the box again, which asks once more, so that the file written at
      // exit has the option on. In the cancel row both calls leave the box off and raise no
      // signal.
      w.chkNotDispWin->setChecked(ticked);
      if (!ticked) QVERIFY(responder.記録().isEmpty());
    }
    // The cancel row ends as it began, so nothing is written and the file stays at "0".
    QCOMPARE(f.中身(), after);
  }

  void autoCloseBoxLockedWithoutShift() {
    Folder f;
    FakeDrawer lib;
    testsupport::MsgResponder responder;
    TfrmMain w(f.条件(lib));
    QVERIFY(!w.起動判定());
    QVERIFY(!w.chkNotDispWin->isEnabled());
    // The tick is set without a question, as the handler returns for a disabled box. The
    // constructor relies on the same path to restore a stored tick.
    w.chkNotDispWin->setChecked(true);
    QVERIFY(responder.記録().isEmpty());
  }

  void labelsShowAboutBox_data() {
    QTest::addColumn<QString>("label");
    QTest::newRow("version") << "lblVirsion";
    QTest::newRow("copyright") << "lblCopyright";
  }
  void labelsShowAboutBox() {
    QFETCH(QString, label);
    Folder f;
    FakeDrawer lib;
    TfrmMain w(f.条件(lib));
    TdlgAboutBox about;
    w.情報画面設定(&about);
    QVERIFY(!w.起動判定());
    // The labels lie at y 160 and 176, outside the compact view.
    w.SpeedButton1->click();
    w.show();
    bool opened = false;
    // Set up before the click, because the click runs the box modally and returns only after it
    // has closed. Pressing OK in here ends that wait.
    testsupport::開いたら<TdlgAboutBox>([&opened](TdlgAboutBox* d) {
      opened = true;
      QCOMPARE(d->windowTitle(), QString("バージョン情報"));
      QCOMPARE(d->size(), QSize(298, 213));
      d->OKButton->click();
    });
    QTest::mouseClick(w.findChild<QLabel*>(label), Qt::LeftButton);
    // If no box opened, the comparisons above would not have run at all, so this has to be checked
    // by itself.
    QVERIFY(opened);
    // Shows that OK closed the box by accepting it.
    QCOMPARE(about.result(), int(QDialog::Accepted));
  }

  // The device-file drawer: the open command as bytes on the device, the
  // state from the controller's answer, its error codes without a device.
  void deviceFileOpenWritesCommand() {
    QTemporaryDir dir;
    const QString dev = dir.filePath("drawer");
    // Opening for writing creates an empty file, which is enough to count as a device.
    QFile(dev).open(QIODevice::WriteOnly);
    ulmaro::デバイスファイルドロワー d(dev);
    QCOMPARE(d.GetDeviceCount(), 1);
    QCOMPARE(d.OpenFRIDoor(), 0);
    // The second command has to follow the first on the device, not overwrite it, hence "OO"
    // below.
    QCOMPARE(d.OpenFRIDoor(), 0);
    QFile f(dev);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), QByteArray("OO"));
  }

  void deviceFileMissing_data() {
    QTest::addColumn<bool>("pathGiven");
    QTest::addColumn<int>("code");
    // An empty path and a path to nothing both count 0 drawers, but the commands answer with
    // different codes.
    QTest::newRow("no path in the settings") << false << int(ulmaro::装置未設定);
    QTest::newRow("device absent") << true << int(ulmaro::装置なし);
  }
  void deviceFileMissing() {
    QFETCH(bool, pathGiven);
    QFETCH(int, code);
    QTemporaryDir dir;
    ulmaro::デバイスファイルドロワー d(pathGiven ? dir.filePath("absent") : QString());
    QCOMPARE(d.GetDeviceCount(), 0);
    QCOMPARE(d.OpenFRIDoor(), code);
    QCOMPARE(d.GetFRIDoorStatus(), code);
  }

  void deviceFileStatus_data() {
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<int>("status");
    QTest::newRow("open") << QByteArray("0") << 0;
    QTest::newRow("closed") << QByteArray("1") << 1;
    // An answer that is neither "0" nor "1" is an error of its own, not a door state.
    QTest::newRow("garbled") << QByteArray("x") << int(ulmaro::応答不正);
  }
  void deviceFileStatus() {
    QFETCH(QByteArray, answer);
    QFETCH(int, status);
    Controller c;
    QVERIFY(c.ok());
    // The answer is sent ahead and waits in the terminal, so the test needs no second thread to
    // play the controller.
    QVERIFY(c.answer(answer));
    ulmaro::デバイスファイルドロワー d(c.path());
    QCOMPARE(d.GetDeviceCount(), 1);
    QCOMPARE(d.GetFRIDoorStatus(), status);
    // One status request sends exactly one byte.
    QCOMPARE(c.received(), QByteArray("S"));
  }

  void deviceFileStatusFromPlainFileHasNoAnswer() {
    QTemporaryDir dir;
    const QString dev = dir.filePath("drawer");
    QFile(dev).open(QIODevice::WriteOnly);
    ulmaro::デバイスファイルドロワー d(dev);
    // A plain file takes the command but has nothing to answer, which is a different code from a
    // garbled answer.
    QCOMPARE(d.GetFRIDoorStatus(), int(ulmaro::応答なし));
  }

  // The program itself: a copy beside its settings file, a plain file as its
  // device; the command word's result is the exit code and no window shows,
  // also where there is no display at all.
  void programExitCodes_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<bool>("device");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QByteArray>("sent");
    QTest::addColumn<bool>("noDisplay");
    // Each case runs once with the test's own environment and once with the display variables
    // removed.
    for (const bool none : {false, true}) {
      const char* 表示 = none ? " with no display" : "";
      QTest::addRow("open%s", 表示) << QStringList{"open"} << true << 0 << QByteArray("O") << none;
      // The settings still name a device path here, but no file is made there, so the code is 装置なし
      // and not 装置未設定.
      QTest::addRow("OPEN without drawer%s", 表示)
          << QStringList{"OPEN"} << false << int(ulmaro::装置なし) << QByteArray() << none;
      QTest::addRow("SWITCH without answer%s", 表示)
          << QStringList{"SWITCH"} << true << int(ulmaro::応答なし) << QByteArray("S") << none;
    }
  }
  void programExitCodes() {
    QFETCH(QStringList, args);
    QFETCH(bool, device);
    QFETCH(int, exitCode);
    QFETCH(QByteArray, sent);
    QFETCH(bool, noDisplay);
    const QString built = qEnvironmentVariable("ULMARO_PROGRAM");
    // The program under test is handed in through the environment; without it these rows are
    // skipped, not failed.
    if (built.isEmpty()) QSKIP("ULMARO_PROGRAM not set");
    Folder f;
    // The settings file is looked for beside the running program, so a copy is started from the
    // test's own folder.
    QVERIFY(QFile::copy(built, f.プログラム()));
    const QString dev = f.dir.filePath("drawer");
    if (device) QFile(dev).open(QIODevice::WriteOnly);
    // The two options are left out: a missing key reads as off, and as the file exists the start
    // does not add them.
    f.置く(sjis(QStringLiteral("[動作設定]\r\nデバイス=%1\r\n").arg(dev)));
    QProcess p;
    p.setProcessChannelMode(QProcess::ForwardedChannels);
    if (noDisplay) {
      QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
      // QT_QPA_PLATFORM goes too, since the program leaves a platform already chosen alone and its
      // own fallback would not be tried.
      for (const char* v : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) env.remove(v);
      p.setProcessEnvironment(env);
    }
    p.start(f.プログラム(), args);
    QVERIFY(p.waitForFinished(60000));
    // Checked before the code, because the exit code of a crashed process means nothing.
    QCOMPARE(p.exitStatus(), QProcess::NormalExit);
    QCOMPARE(p.exitCode(), exitCode);
    QFile d(dev);
    // Where no device file exists, this compares as nothing sent.
    QCOMPARE(d.open(QIODevice::ReadOnly) ? d.readAll() : QByteArray(), sent);
    // An existing file with unchanged options is left as it was.
    QCOMPARE(f.中身(), sjis(QStringLiteral("[動作設定]\r\nデバイス=%1\r\n").arg(dev)));
  }
};

TRELMONT_TEST_MAIN(UlmaroTest)
#include "tst_ulmaro.moc"
