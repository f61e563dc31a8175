/*
 * Checks the bytes that the counter's customer display functions send down a serial line, with a
 * pty pair in place of the cable. The fixture stores the workstation's settings, maps COM3 to the
 * pty and clears the global fault flag; a test then calls a display function on the port and reads
 * what arrived at the other end. Reading drains the pty, so tests that look at one message first
 * read the greeting away. The fault flag outlives a call: a failed open sets it, later calls then
 * send nothing, and a successful connection test clears it.
 */
#include <QtTest>

#include <QFile>
#include <QSerialPort>

#include "common/globals.h"
#include "common/settings.h"
#include "counter/customer_display.h"
#include "platform/db.h"
#include "platform/serial.h"
#include "tests/support/fixture.h"
#include "tests/support/pty_pair.h"
#include "tests/support/responder.h"
#include "tests/support/test_main.h"

namespace {

// Adjacent literals join before the call, so "0c" "0b" gives the two bytes 0c 0b; the gaps just
// separate the parts of a message for the reader.
QByteArray B(const char* hex) { return QByteArray::fromHex(hex); }

// The display's settings of this workstation and its port mapped to a pty.
struct 客表示環境 {
  // Members are destroyed in reverse order, so the port closes before the pty and the books it
  // depends on go away.
  testsupport::TempBooks books;
  testsupport::PtyPair pty;
  std::unique_ptr<QSerialPort> port{serial::作成(nullptr)};
  explicit 客表示環境(const QString& 利用 = "1", const QString& 番号 = "3") {
    端末設定値書込み("カスタマディスプレィ利用", 利用);
    端末設定値書込み("COMポート設定値", 番号);
    対応(3, pty.slavePath());
    // The flag is global to the process; without this reset a failed open in one test would
    // silence the display in the next.
    カスタマディスプレイ異常FLAG = 0;
  }
  // Appending keeps the COM3 line written by the constructor, so a test can add COM1 or COM4
  // beside it.
  void 対応(int n, const QString& path) {
    QFile f(books.programFolder() + serial::対応ファイル名);
    f.open(QIODevice::Append);
    f.write(QStringLiteral("COM%1=%2\n").arg(n).arg(path).toLocal8Bit());
  }
};

// かな is a QVariant so that a caller can pass no value, as the empty kana row of the goods line
// test does.
void 分類追加(const QString& id, const QString& 名, const QVariant& かな) {
  db::exec(共通接続, "INSERT INTO MT_分類1 (分類1ID, 分類1名, かな1名) VALUES (?, ?, ?)", {id, 名, かな});
}

}  // namespace

class TestCustomerDisplay : public QObject {
  Q_OBJECT
 private slots:
  void initialisationSelectsTheKanaTableOnce() {
    客表示環境 env;
    QVERIFY(env.pty.ok());
    カスタマディスプレイ初期化(env.port.get());
    // The setup leads with 1b7401 and ends with 0b2a; the greeting in the next test shares the 0c
    // 0b but has neither of these.
    QCOMPARE(env.pty.readAll(), B("1b7401" "0c" "0b" "0b2a"));
    QCOMPARE(カスタマディスプレイ異常FLAG, int16_t(0));
  }

  void welcomeGreetsWithoutTheTableCommand() {
    客表示環境 env;
    カスタマディスプレイ歓迎表示(env.port.get());
    QCOMPARE(env.pty.readAll(), B("0c" "0b" "b2d7afbcacb2cfbe"));  // ｲﾗｯｼｬｲﾏｾ
    カスタマディスプレイ御礼表示(env.port.get());
    // The first comparison drained the pty, so the thanks stand alone here. Half-width kana take
    // one byte each.
    QCOMPARE(env.pty.readAll(), B("0c" "0b" "b1d8b6dec4b3badebbdeb2cfbcc0"));
  }

  void nothingIsSentWithoutADisplay_data() {
    QTest::addColumn<QString>("use");
    QTest::addColumn<bool>("sends");
    QTest::newRow("missing row reads blank") << "" << false;
    QTest::newRow("0") << "0" << false;
    QTest::newRow("1") << "1" << true;
    QTest::newRow("another number") << "2" << true;
  }
  void nothingIsSentWithoutADisplay() {
    QFETCH(QString, use);
    QFETCH(bool, sends);
    客表示環境 env(use);
    // The fixture has already written the row, so it must be deleted after construction to cover a
    // missing setting.
    if (use.isEmpty()) db::exec(共通接続, "DELETE FROM 各種設定値 WHERE 設定項目 = 'カスタマディスプレィ利用'");
    カスタマディスプレイ初期化(env.port.get());
    カスタマディスプレイ歓迎表示(env.port.get());
    // Without a display the port is not even opened, while "2" counts as in use just like "1".
    QCOMPARE(env.port->isOpen(), sends);
    QCOMPARE(!env.pty.readAll().isEmpty(), sends);
  }

  void portNumberFromTheSetting_data() {
    QTest::addColumn<QString>("setting");
    QTest::addColumn<int>("port");
    QTest::newRow("blank") << " " << 1;
    QTest::newRow("a letter") << "A" << 1;
    QTest::newRow("3") << "3" << 3;
  }
  void portNumberFromTheSetting() {
    QFETCH(QString, setting);
    QFETCH(int, port);
    客表示環境 env("1", setting);
    // COM1 leads to the same pty, so the fallback for a blank or a letter can open; the number
    // read back tells COM1 from COM3.
    env.対応(1, env.pty.slavePath());
    カスタマディスプレイ歓迎表示(env.port.get());
    QVERIFY(env.port->isOpen());
    QCOMPARE(serial::ポート番号(*env.port), port);
  }

  void failedOpenReportsAndSwitchesOff_data() {
    QTest::addColumn<QString>("port");
    QTest::addColumn<bool>("busy");
    QTest::addColumn<QString>("message");
    const QString head = "カスタマディスプレーに 表示出来ません\r\r";
    QTest::newRow("in use") << "3" << true << head + "COM3 ポートは　他の 機器が 利用している可能性が在ります。";
    QTest::newRow("no such port") << "4" << false << head + "COM4 ポートは　利用出来ません。";
  }
  void failedOpenReportsAndSwitchesOff() {
    QFETCH(QString, port);
    QFETCH(bool, busy);
    QFETCH(QString, message);
    客表示環境 env("1", port);
    // COM4 maps to a path with no device behind it, which makes the second row fail. The first row
    // fails on COM3 because another port object already holds it.
    env.対応(4, env.books.root() + "/missing-device");
    std::unique_ptr<QSerialPort> holder(serial::作成(nullptr, "other"));
    if (busy) {
      serial::ポート番号設定(*holder, 3);
      QCOMPARE(serial::開く(*holder), 0);
    }
    testsupport::MsgResponder answers;
    カスタマディスプレイ初期化(env.port.get());
    QCOMPARE(answers.本文一覧(), QStringList{message});
    QCOMPARE(answers.記録().first().形式, int(msgbox::vbOKOnly));
    QCOMPARE(カスタマディスプレイ異常FLAG, int16_t(1));
    // the slip screen then opens without touching the port, and no sale shows
    カスタマディスプレイ歓迎表示(env.port.get());
    カスタマディスプレイ合計表示(env.port.get(), "100", "110");
    // Still the one box from the setup: with the flag at 1 the greeting and the total give up
    // before trying the port.
    QCOMPARE(answers.件数(), 1);
    QVERIFY(!env.port->isOpen());
    QCOMPARE(env.pty.readAll(), QByteArray());
  }

  void aConnectionTestBringsTheDisplayBack() {
    客表示環境 env("1", "4");
    testsupport::MsgResponder answers;
    カスタマディスプレイ歓迎表示(env.port.get());  // COM4 is not there
    QCOMPARE(カスタマディスプレイ異常FLAG, int16_t(1));
    // The connection test works on a port object of its own, yet it clears the same flag that the
    // counter's display obeys.
    std::unique_ptr<QSerialPort> settings(serial::作成(nullptr, "MSComm1"));
    // COM4 has no mapping here, so the invalid port code comes back and the flag stays at 1.
    QCOMPARE(FUNカスタマディスプレイ接続テスト(settings.get(), 4), serial::無効ポート番号);
    QCOMPARE(カスタマディスプレイ異常FLAG, int16_t(1));
    // Zero means that the port opened. It stays open afterwards, so the repeat at the end finds it
    // in use.
    QCOMPARE(FUNカスタマディスプレイ接続テスト(settings.get(), 3), 0);
    QCOMPARE(env.pty.readAll(), B("0c" "0b2a"));
    QCOMPARE(カスタマディスプレイ異常FLAG, int16_t(0));
    QCOMPARE(answers.件数(), 1);  // the test itself never asks
    // a second test on the open port: in use
    QCOMPARE(FUNカスタマディスプレイ接続テスト(settings.get(), 3), serial::ポート使用中);
  }

  // The 43 bytes are 0b, a row of 20, 0b 0a and a second row of 20. Row one holds 14 bytes of name
  // and 6 of quantity, row two the 5-byte caption and 15 of amount. "ﾌﾞﾝｸ" is 4 bytes, so 10
  // blanks fill the name and 5 more come before the "2".
  void goodsLineIsOneWriteOf43Bytes_data() {
    QTest::addColumn<QVariant>("kana");
    QTest::addColumn<QString>("quantity");
    QTest::addColumn<QString>("amount");
    QTest::addColumn<QByteArray>("row1");
    QTest::addColumn<QByteArray>("row2");
    const QByteArray kin = B("b7ddb6deb8");  // ｷﾝｶﾞｸ
    QTest::newRow("worked example") << QVariant("ﾌﾞﾝｸ") << "2" << "98,000"
                                    << B("ccdeddb8") + QByteArray(10 + 5, ' ') + "2" << kin + QByteArray(9, ' ') + "98,000";
    QTest::newRow("quantity zero and empty amount") << QVariant("ｱｲｳ") << "0" << ""
                                                    << B("b1b2b3") + QByteArray(11 + 6, ' ') << kin + QByteArray(15, ' ');
    // 1234567 is grouped to "1,234,567", of which the last 6 characters, "34,567", remain.
    QTest::newRow("long quantity loses its head") << QVariant("ｱｲｳ") << "1234567" << "1"
                                                  << B("b1b2b3") + QByteArray(11, ' ') + "34,567"
                                                  << kin + QByteArray(14, ' ') + "1";
    // Fifteen kana lose the last one, and -1500.5 is shown as the whole number -1,501.
    QTest::newRow("name cut to 14") << QVariant("ｱｲｳｴｵｶｷｸｹｺｻｼｽｾｿ") << "-3" << "-1500.5"
                                    << B("b1b2b3b4b5b6b7b8b9babbbcbdbe") + "    -3"
                                    << kin + QByteArray(9, ' ') + "-1,501";
    QTest::newRow("control bytes stripped") << QVariant(QString("ｱ\tｲ\x7fｳ\r")) << "1" << "10"
                                            << B("b1b2b3") + QByteArray(11 + 5, ' ') + "1"
                                            << kin + QByteArray(13, ' ') + "10";
    QTest::newRow("empty kana is one blank") << QVariant() << "1" << "10" << QByteArray(14 + 5, ' ') + "1"
                                             << kin + QByteArray(13, ' ') + "10";
  }
  void goodsLineIsOneWriteOf43Bytes() {
    QFETCH(QVariant, kana);
    QFETCH(QString, quantity);
    QFETCH(QString, amount);
    QFETCH(QByteArray, row1);
    QFETCH(QByteArray, row2);
    客表示環境 env;
    分類追加("0007", "文具", kana);
    カスタマディスプレイ歓迎表示(env.port.get());
    // Drops the greeting that opened the port, so the next read holds the goods line by itself.
    env.pty.readAll();
    カスタマディスプレイ商品表示(env.port.get(), "文具", quantity, amount);
    const QByteArray sent = env.pty.readAll();
    QCOMPARE(sent, B("0b") + row1 + B("0b0a") + row2);
    QCOMPARE(sent.size(), 43);
  }

  void unknownClassShowsBlanks() {
    客表示環境 env;
    QCOMPARE(FUN分類かな名(""), QString());
    QCOMPARE(FUN分類かな名("無い分類"), QString());
    // Index 0 is the leading 0b, so the 14 bytes from index 1 are the name field.
    QCOMPARE(客表示::商品行(FUN分類かな名("無い分類"), "1", "1").mid(1, 14), QByteArray(14, ' '));
  }

  void totalsAndChange_data() {
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<bool>("change");
    QTest::addColumn<QByteArray>("row1");
    QTest::addColumn<QByteArray>("row2");
    const QByteArray gokei = B("badeb3b9b2"), tax = B("bcaeb3cbbedeb2");
    // The tax is the second amount less the first: 11,000 - 10,000 = 1,000. A difference of 0
    // leaves the field blank, as in the next two rows.
    QTest::newRow("taxed") << "10,000" << "11,000" << false << gokei + QByteArray(9, ' ') + "11,000"
                           << tax + QByteArray(8, ' ') + "1,000";
    QTest::newRow("tax free") << "5,000" << "5,000" << false << gokei + QByteArray(10, ' ') + "5,000"
                              << tax + QByteArray(13, ' ');
    QTest::newRow("empty slip") << "" << "" << false << gokei + QByteArray(15, ' ') << tax + QByteArray(13, ' ');
    // The grouped number has 17 characters for fields of 15 and 13, so the rows grow to 22 and 24
    // bytes; unlike the goods quantity, it is not cut.
    QTest::newRow("longer than its field is sent whole")
        << "0" << "1234567890123" << false << gokei + "1,234,567,890,123" << tax + "1,234,567,890,123";
    // Tendered money and change are shown as passed in, with no subtraction. Three blanks bring
    // the second caption to the 6 bytes of the first.
    QTest::newRow("tendered and change") << "10,000" << "1,500" << true
                                         << B("b5b1bddeb6d8") + QByteArray(8, ' ') + "10,000"
                                         << B("b5c2d8202020") + QByteArray(9, ' ') + "1,500";
  }
  void totalsAndChange() {
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(bool, change);
    QFETCH(QByteArray, row1);
    QFETCH(QByteArray, row2);
    客表示環境 env;
    カスタマディスプレイ歓迎表示(env.port.get());
    env.pty.readAll();
    if (change)
      カスタマディスプレイ預り釣銭表示(env.port.get(), a, b);
    else
      カスタマディスプレイ合計表示(env.port.get(), a, b);
    // Totals and change start with 0c 0b, the goods line with 0b alone.
    QCOMPARE(env.pty.readAll(), B("0c" "0b") + row1 + B("0b0a") + row2);
  }
};

TRELMONT_TEST_GUILESS_MAIN(TestCustomerDisplay)
#include "tst_customer_display.moc"
