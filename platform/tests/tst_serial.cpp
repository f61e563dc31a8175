/*
 * Drives the serial functions against a pseudo-terminal pair instead of a real device: the port
 * opens the slave path and the test reads what arrives at the other end. The path is found through
 * a mapping file in the program folder of a temporary set of books, so each test that opens a port
 * writes that file first, then sets the port number, then opens. Results are compared as numbers,
 * 0 meaning success.
 */
#include <QtTest>

#include <QFile>
#include <QSerialPort>
#include <termios.h>

#include "platform/serial.h"
#include "tests/support/fixture.h"
#include "tests/support/pty_pair.h"
#include "tests/support/test_main.h"

namespace {

void 対応書込み(const testsupport::TempBooks& books, const QByteArray& 内容) {
  QFile f(books.programFolder() + serial::対応ファイル名);
  QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
  f.write(内容);
}

}  // namespace

class TestSerial : public QObject {
  Q_OBJECT
 private slots:
  void portNumbersMapToDevices_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("port");
    QTest::addColumn<QString>("path");
    // Ports count from 1 and the devices from 0, so port 3 is ttyS2.
    QTest::newRow("no file: the n-th serial device") << QByteArray() << 3 << "/dev/ttyS2";
    QTest::newRow("mapped") << QByteArray("COM1=/dev/ttyUSB0\nCOM2 = /dev/ttyACM1\n") << 2 << "/dev/ttyACM1";
    QTest::newRow("case of the name") << QByteArray("com4=/dev/ttyUSB3\n") << 4 << "/dev/ttyUSB3";
    QTest::newRow("another port unmapped") << QByteArray("COM1=/dev/ttyUSB0\n") << 1 << "/dev/ttyUSB0";
    // Port 1 has no entry here and falls back to ttyS0; matching only the start of the name would
    // wrongly give ttyUSB9.
    QTest::newRow("COM10 is not COM1") << QByteArray("COM10=/dev/ttyUSB9\n") << 1 << "/dev/ttyS0";
  }
  void portNumbersMapToDevices() {
    QFETCH(QByteArray, file);
    QFETCH(int, port);
    QFETCH(QString, path);
    testsupport::TempBooks books(false);
    // An empty column writes no file at all, so the first row tests a missing file, not an empty
    // one.
    if (!file.isEmpty()) 対応書込み(books, file);
    QCOMPARE(serial::デバイスパス(port), path);
  }

  void opensWithTheLineSettingsAndWritesExactBytes() {
    testsupport::TempBooks books(false);
    testsupport::PtyPair pty;
    QVERIFY(pty.ok());
    対応書込み(books, "COM2=" + pty.slavePath().toLocal8Bit() + "\n");
    QSerialPort* p = serial::作成(nullptr);
    // The port is made without a parent, so the unique_ptr is what deletes it.
    std::unique_ptr<QSerialPort> owner(p);
    QCOMPARE(p->objectName(), "MSComm1");
    QCOMPARE(serial::ポート番号設定(*p, 2), 0);
    QCOMPARE(serial::開く(*p), 0);
    QVERIFY(p->isOpen());
    QCOMPARE(p->baudRate(), 9600);
    QCOMPARE(p->dataBits(), QSerialPort::Data8);
    QCOMPARE(p->parity(), QSerialPort::NoParity);
    QCOMPARE(p->stopBits(), QSerialPort::OneStop);
    QCOMPARE(p->flowControl(), QSerialPort::NoFlowControl);
    // the device itself runs at 9600, 8 bits, no parity, one stop bit
    termios t{};
    QCOMPARE(tcgetattr(int(p->handle()), &t), 0);
    QCOMPARE(cfgetospeed(&t), speed_t(B9600));
    // CSIZE is a mask over several bits, so the field is compared as a whole with CS8; parity and
    // the second stop bit are single flags that must be clear.
    QCOMPARE(t.c_cflag & CSIZE, tcflag_t(CS8));
    QVERIFY(!(t.c_cflag & PARENB));
    QVERIFY(!(t.c_cflag & CSTOPB));

    serial::書込み(*p, QByteArray("\x1b\x74\x01", 3));
    serial::書込み(*p, QByteArray("\x0c\x0b\xb2\xd7", 4));
    // Two writes must arrive as seven unbroken bytes, with control codes and bytes above 0x7F
    // unchanged and no line end added.
    QCOMPARE(pty.readAll(), QByteArray("\x1b\x74\x01\x0c\x0b\xb2\xd7", 7));
  }

  void failuresGiveTheControlsNumbers() {
    testsupport::TempBooks books(false);
    testsupport::PtyPair pty;
    QVERIFY(pty.ok());
    対応書込み(books, "COM1=" + pty.slavePath().toLocal8Bit() + "\nCOM5=" +
                          books.root().toLocal8Bit() + "/no-such-device\n");
    std::unique_ptr<QSerialPort> p(serial::作成(nullptr));
    QCOMPARE(serial::ポート番号設定(*p, 0), serial::無効ポート番号);
    // The refused 0 has left no number behind, so opening gives the same error.
    QCOMPARE(serial::開く(*p), serial::無効ポート番号);  // no number chosen
    // COM5 is mapped to a path that does not exist: choosing the number succeeds and only opening
    // fails.
    QCOMPARE(serial::ポート番号設定(*p, 5), 0);
    QCOMPARE(serial::開く(*p), serial::無効ポート番号);
    QVERIFY(!p->isOpen());

    QCOMPARE(serial::ポート番号設定(*p, 1), 0);
    QCOMPARE(serial::開く(*p), 0);
    // an open port keeps its number and cannot be opened again
    QCOMPARE(serial::ポート番号設定(*p, 2), serial::ポート使用中);
    QCOMPARE(serial::ポート番号(*p), 1);
    QCOMPARE(serial::開く(*p), serial::ポート使用中);
    // another program's port is in use
    std::unique_ptr<QSerialPort> other(serial::作成(nullptr, "other"));
    // Choosing a number does not look at whether the port is busy; that is found when it is
    // opened.
    QCOMPARE(serial::ポート番号設定(*other, 1), 0);
    QCOMPARE(serial::開く(*other), serial::ポート使用中);
    // a closed port takes nothing
    p->close();
    // The write must be dropped without an error, and the other end stays empty.
    serial::書込み(*p, "x");
    QCOMPARE(pty.readAll(), QByteArray());
  }
};

TRELMONT_TEST_GUILESS_MAIN(TestSerial)
#include "tst_serial.moc"
