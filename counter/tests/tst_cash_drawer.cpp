#include <QtTest>

#include <QFile>
#include <cerrno>
#include <cstring>
#include <sys/stat.h>

#include "common/printer_file.h"
#include "common/receipt_control.h"
#include "common/settings.h"
#include "counter/cash_drawer.h"
#include "platform/printing.h"
#include "platform/receipt_device.h"
#include "tests/support/cups_queues.h"
#include "tests/support/fixture.h"
#include "tests/support/responder.h"
#include "tests/support/seam.h"
#include "tests/support/test_main.h"

namespace {

const QString TM = QStringLiteral("EPSON TM-T88V Receipt");

QByteArray 読む(const QString& p) {
  QFile f(p);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

}  // namespace

class TestCashDrawer : public QObject {
  Q_OBJECT
 private slots:
  void printerDrawer_data() {
    QTest::addColumn<QString>("種");
    QTest::addColumn<QString>("レシート");
    QTest::addColumn<bool>("機器有り");
    QTest::addColumn<QStringList>("本文");
    QTest::addColumn<QByteArray>("送信");
    QTest::addColumn<int>("起動");
    QTest::addColumn<bool>("開いた");
    const QString 題 = "ドロワーを開けません\r\r";
    const QByteArray パルス = QByteArray::fromHex("1b70003232");
    // The pulse goes to the receipt printer the settings name, whatever its
    // name: a queue, or a device file ("@" stands for the test's folder).
    QTest::newRow("opened") << " DKD" << TM << true << QStringList{} << パルス << 0 << true;
    QTest::newRow("no printer") << "DKD" << "" << true << QStringList{題 + "レシート用のプリンターが登録されてません"}
                                << QByteArray() << 0 << false;
    QTest::newRow("queue without TM") << "DKD" << "Epson tm-t88" << true << QStringList{} << パルス << 0 << true;
    QTest::newRow("not installed") << "DKD" << "EPSON TM-U220" << true
                                   << QStringList{題 + "レシート用の プリンター[ EPSON TM-U220 ]が 見付かりません"}
                                   << QByteArray() << 0 << false;
    QTest::newRow("device file") << "DKD" << "@/lp0" << true << QStringList{} << パルス << 0 << true;
    QTest::newRow("device file missing") << "DKD" << "@/無い/lp0" << true
                                         << QStringList{題 + "レシート用の プリンター[ @/無い/lp0 ]が 見付かりません"}
                                         << QByteArray() << 0 << false;
    // The device's own words: which printer; why, behind the detail button.
    QTest::newRow("device refuses") << "DKD" << TM << false
                                    << QStringList{"ドロアのオープンに失敗しました。\r\rレシートプリンター[ @/無い/lp0 ]に 送れません"}
                                    << QByteArray() << 0 << false;
    QTest::newRow("USB") << "USB" << TM << true << QStringList{} << QByteArray() << 1 << true;
    QTest::newRow("blank is USB") << " " << TM << true << QStringList{} << QByteArray() << 1 << true;
  }
  void printerDrawer() {
    QFETCH(QString, 種);
    QFETCH(QString, レシート);
    QFETCH(bool, 機器有り);
    QFETCH(QStringList, 本文);
    QFETCH(QByteArray, 送信);
    QFETCH(int, 起動);
    QFETCH(bool, 開いた);
    testsupport::TempBooks books;
    testsupport::MsgResponder msg;
    レシート.replace(u'@', books.root());
    for (QString& t : 本文) t.replace(u'@', books.root());
    printing::システムプリンター設定(std::make_shared<printing::記録プリンター一覧>(QStringList{"主", TM, "Epson tm-t88"}));
    プリンター名保存("主", "", "", "", "", レシート);
    端末設定値書込み("ドロワー種", 種);
    const QString 機器 = books.root() + (機器有り ? "/lp0" : "/無い/lp0");
    QFile(books.root() + "/lp0").open(QIODevice::WriteOnly);  // a device file is there before it is written
    const testsupport::暫定 仮(receipt_device::送り先設定, [&](const QString&) { return receipt_device::送り先{機器, {}}; });
    const QString ulmaro = books.root() + "/ulmaro";
    QFile f(ulmaro);
    f.open(QIODevice::WriteOnly);
    f.setPermissions(QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    QStringList 起動記録;
    auto 前起動 = ドロワーOPEN::起動設定(
        [&](const QString& p, const QStringList& a) { return 起動記録 << p + " " + a.join(' '), true; }, ulmaro);
    const bool 結果 = ドロワーOPEN::ドロワーを開く();
    ドロワーOPEN::起動設定(前起動);
    printing::システムプリンター設定(nullptr);
    QCOMPARE(msg.本文一覧(), 本文);
    for (const msgbox::Request& r : msg.記録()) QCOMPARE(r.形式, int(msgbox::vbExclamation));
    if (!機器有り) QCOMPARE(msg.記録().first().詳細, QString::fromLocal8Bit(std::strerror(ENOENT)));
    QCOMPARE(読む(books.root() + "/lp0"), 送信);
    QCOMPARE(起動記録.size(), 起動);
    if (起動) QCOMPARE(起動記録.first(), ulmaro + " OPEN");
    QCOMPARE(結果, 開いた);
  }

  // A drawer on a printer whose device does not open (a FIFO no one reads,
  // as a serial port without carrier): the box names the printer and says
  // why, as the receipt's box does for the same device.
  void drawerOnADeviceThatDoesNotOpen() {
    testsupport::TempBooks books;
    testsupport::MsgResponder msg;
    const QString 機器 = books.root() + "/ttyUSB0";
    QCOMPARE(::mkfifo(QFile::encodeName(機器).constData(), 0600), 0);
    プリンター名保存("主", "", "", "", "", 機器);
    端末設定値書込み("ドロワー種", "DKD");
    QVERIFY(!ドロワーOPEN::ドロワーを開く());
    QCOMPARE(msg.件数(), 1);
    QCOMPARE(msg.本文一覧().first(), "ドロアのオープンに失敗しました。\r\rレシートプリンター[ " + 機器 + " ]に 送れません");
    // the system's reason behind the detail button
    const QString 詳細 = msg.記録().first().詳細;
    QVERIFY2(詳細.startsWith("3秒待っても開けません: ") && 詳細.size() > 14, qPrintable(詳細));
  }

  // A drawer on a receipt printer switched off behind a raw queue (a closed
  // port): the pulse is cancelled, so the drawer does not open by itself
  // when the printer comes back; the box names the printer.
  void drawerOnAPrinterSwitchedOff() {
    if (!testsupport::印刷サーバー有り()) QSKIP("no print server (CUPS_SERVER)");
    const QString 行列 = testsupport::生待ち行列作成("draweroff", testsupport::閉じたポート());
    testsupport::待ち行列片付け 片付け{{行列}};
    QVERIFY(!行列.isEmpty());
    testsupport::TempBooks books;
    testsupport::MsgResponder msg;
    printing::システムプリンター設定(std::make_shared<printing::記録プリンター一覧>(QStringList{"主", 行列}));
    プリンター名保存("主", "", "", "", "", 行列);
    端末設定値書込み("ドロワー種", "DKD");
    const testsupport::暫定 仮(receipt_device::送り先設定, [&](const QString& n) { return receipt_device::送り先{{}, n}; });
    const testsupport::暫定 生(receipt_device::生待ち行列判定設定, [&](const QString& n) { return n == 行列; });
    const bool 結果 = ドロワーOPEN::ドロワーを開く();
    printing::システムプリンター設定(nullptr);
    QVERIFY(!結果);
    QCOMPARE(msg.件数(), 1);
    QCOMPARE(msg.本文一覧().first(), "ドロアのオープンに失敗しました。\r\rプリンター [ " + 行列 +
                                       " ] に つながりません。\r電源と 接続を 確かめて下さい\r印刷は 取り消しました");
    QVERIFY2(msg.記録().first().詳細.contains("job "), qPrintable(msg.記録().first().詳細));
    QCOMPARE(testsupport::未完了ジョブ一覧(行列), QList<int>{});
    QCOMPARE(testsupport::ジョブ一覧(行列).size(), qsizetype(1));
  }

  // A driver queue (the print server's own A4 driver queue) would print the
  // pulse as a blank page: the drawer is refused with the printer named, and
  // nothing goes.
  void driverQueueTakingNoRawJobsGetsNoPulse() {
    if (!testsupport::印刷サーバー有り()) QSKIP("no print server (CUPS_SERVER)");
    const QString 行列 = testsupport::A4待ち行列作成("drawer");
    testsupport::待ち行列片付け 片付け{{行列}};
    QVERIFY(!行列.isEmpty());
    testsupport::TempBooks books;
    testsupport::MsgResponder msg;
    printing::システムプリンター設定(std::make_shared<printing::記録プリンター一覧>(QStringList{"主", 行列}));
    プリンター名保存("主", "", "", "", "", 行列);
    端末設定値書込み("ドロワー種", "DKD");
    const testsupport::暫定 仮(receipt_device::送り先設定, [&](const QString& n) { return receipt_device::送り先{{}, n}; });
    const bool 結果 = ドロワーOPEN::ドロワーを開く();
    printing::システムプリンター設定(nullptr);
    QVERIFY(!結果);
    QCOMPARE(msg.本文一覧(), QStringList{"ドロワーを開けません\r\rレシートプリンター [ " + 行列 +
                                         " ] は 制御コマンドを 受け付けません\r開始文字・用紙カット・ドロワーの 信号は 送りません"});
    QVERIFY(testsupport::ジョブ一覧(行列).isEmpty());
  }

  // The USB drawer program's exit code is read: Ulmaro ends with the drawer
  // library's result, and anything but 0 did not open it, and its own codes (2 to 5) say why.
  void usbDrawerProgramResult_data() {
    QTest::addColumn<QString>("終了");
    QTest::addColumn<QStringList>("本文");
    QTest::newRow("opened") << "exit 0" << QStringList{};
    const QString 失敗 = "ドロアのオープンに失敗しました。\r\r";
    QTest::newRow("no device set") << "exit 2" << QStringList{失敗 + "ドロワーの装置が 設定されていません"};
    QTest::newRow("device missing") << "exit 3" << QStringList{失敗 + "ドロワーの装置が 見付かりません"};
    QTest::newRow("write failed") << "exit 4" << QStringList{失敗 + "ドロワーへの 書込みに 失敗しました"};
    QTest::newRow("no answer") << "exit 5" << QStringList{失敗 + "ドロワーから 応答が 有りません"};
    QTest::newRow("library error") << "exit 7" << QStringList{"ドロアのオープンに失敗しました。"};
    QTest::newRow("crashed") << "kill -9 $$" << QStringList{"ドロアのオープンに失敗しました。"};
  }
  void usbDrawerProgramResult() {
    QFETCH(QString, 終了);
    QFETCH(QStringList, 本文);
    testsupport::TempBooks books;
    testsupport::MsgResponder msg;
    端末設定値書込み("ドロワー種", "USB");
    const QString ulmaro = books.root() + "/ulmaro";
    QFile f(ulmaro);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(("#!/bin/sh\n[ \"$1\" = OPEN ] || exit 9\n" + 終了 + "\n").toUtf8());
    f.close();
    f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    auto 前起動 = ドロワーOPEN::起動設定({}, ulmaro);
    const bool 開いた = ドロワーOPEN::ドロワーを開く();
    ドロワーOPEN::起動設定(前起動);
    QCOMPARE(msg.本文一覧(), 本文);
    QCOMPARE(開いた, 本文.isEmpty());
    for (const msgbox::Request& r : msg.記録()) QCOMPARE(r.形式, int(msgbox::vbExclamation));
  }

  // The status calls keep their result codes.
  void statusCalls() {
    testsupport::TempBooks books;
    const QString 機器 = books.root() + "/lp0";
    const testsupport::暫定 仮(receipt_device::送り先設定, [&](const QString& n) {
      return n == "無" ? receipt_device::送り先{} : receipt_device::送り先{機器, {}};
    });
    using namespace receipt_device;
    QCOMPARE(BiOpenMonPrinter(1, TM), int32_t(ERR_TYPE));
    QCOMPARE(BiOpenMonPrinter(2, "無"), int32_t(ERR_NO_PRINTER));
    const int32_t h = BiOpenMonPrinter(2, TM);
    QVERIFY(h > 0);
    QCOMPARE(BiOpenDrawer(h, 3, 1), int32_t(ERR_PARAM));
    QCOMPARE(BiOpenDrawer(h, 2, 2), int32_t(0));
    QCOMPARE(BiCloseMonPrinter(h), int32_t(0));
    QCOMPARE(BiCloseMonPrinter(h), int32_t(ERR_HANDLE));
    QCOMPARE(BiOpenDrawer(h, 1, 1), int32_t(ERR_HANDLE));
    QCOMPARE(読む(機器), QByteArray::fromHex("1b70016464"));
  }

  // The pulse times are one byte each: codes above 5 keep the longest time
  // instead of wrapping round to a short one.
  void drawerPulseStaysInItsByte_data() {
    QTest::addColumn<int>("コード");
    QTest::addColumn<QByteArray>("送信");
    QTest::newRow("1") << 1 << QByteArray::fromHex("1b70003232");
    QTest::newRow("5") << 5 << QByteArray::fromHex("1b7000fafa");
    QTest::newRow("6") << 6 << QByteArray::fromHex("1b7000ffff");
    QTest::newRow("8") << 8 << QByteArray::fromHex("1b7000ffff");
  }
  void drawerPulseStaysInItsByte() {
    QFETCH(int, コード);
    QFETCH(QByteArray, 送信);
    QCOMPARE(receipt_device::ドロワーパルス(1, uint8_t(コード)), 送信);
  }

  void defaultDevices_data() {
    QTest::addColumn<QString>("名前");
    QTest::addColumn<QString>("ファイル");
    QTest::addColumn<QString>("待ち行列");
    QTest::newRow("queue") << "EPSON TM-T88V" << "" << "EPSON TM-T88V";
    QTest::newRow("device file") << "/dev/usb/lp0" << "/dev/usb/lp0" << "";
    QTest::newRow("built-in PDF") << "PDF" << "" << "";
    QTest::newRow("none") << " " << "" << "";
  }
  void defaultDevices() {
    QFETCH(QString, 名前);
    QFETCH(QString, ファイル);
    QFETCH(QString, 待ち行列);
    const receipt_device::送り先 d = receipt_device::送り先取得(名前);
    QCOMPARE(d.デバイスファイル, ファイル);
    QCOMPARE(d.待ち行列, 待ち行列);
  }
};

TRELMONT_TEST_MAIN(TestCashDrawer)
#include "tst_cash_drawer.moc"
