#include <QtTest>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>

#include "common/globals.h"
#include "common/printer_file.h"
#include "common/receipt_control.h"
#include "platform/msgbox.h"
#include "platform/printing.h"
#include "platform/receipt_device.h"
#include "platform/screen.h"
#include "settings/ui/printer_screen.h"
#include "tests/support/desktop.h"
#include "tests/support/fixture.h"
#include "tests/support/responder.h"
#include "tests/support/test_main.h"

using testsupport::MsgResponder;

namespace {

struct 三台 {
  std::shared_ptr<printing::記録プリンター一覧> list =
      std::make_shared<printing::記録プリンター一覧>(QStringList{"甲", "乙", "丙"}, "甲");
  std::shared_ptr<printing::システムプリンター> before;
  // The machine's device files stay out of the lists; a test offers its own.
  QStringList 装置;
  receipt_device::装置一覧 装置前;
  三台() {
    printing::内蔵PDF設定(false);
    before = printing::システムプリンター設定(list);
    装置前 = receipt_device::装置一覧設定([this] { return 装置; });
  }
  ~三台() {
    receipt_device::装置一覧設定(装置前);
    printing::システムプリンター設定(before);
    printing::内蔵PDF設定(true);
  }
};

QStringList 役割() {
  QStringList out;
  for (const char* r : {"主", "レシート", "請求書", "納品書", "見積書", "仮納品書"})
    out << FUNプリンター名取得(QString::fromUtf8(r));
  return out;
}

}  // namespace

class PrinterScreenTest : public QObject {
  Q_OBJECT
 private slots:
  // The six roles round-trip through 各プリンター.dat; a printer since
  // removed falls back (the receipt to none, the others to the current).
  void rolesRoundTrip() {
    testsupport::TempBooks books;
    三台 printers;
    MsgResponder answers;
    プリンター名保存("乙", "消えた", "丙", "甲", "乙", "消えた");
    PrinterScreen w;
    QCOMPARE(w.Combo通常->currentText(), "乙");
    QCOMPARE(w.Comboレシート->currentText(), " ");
    QCOMPARE(w.Combo請求書->currentText(), "甲");
    w.Combo見積書->setCurrentText("丙");
    w.Txt上余白->setText("1.5");
    w.Txt左余白->setText("-2");
    w.Com保存->click();
    QCOMPARE(役割(), QStringList({"乙", "", "甲", "丙", "丙", "乙"}));
    QString v, h;
    印刷余白読込み("乙", v, h);
    QCOMPARE(v, "1.5");
    QCOMPARE(h, "-2");
    QCOMPARE(主プリンター名, "乙");
    QCOMPARE(printing::Printer().DeviceName(), "乙");
    QCOMPARE(answers.件数(), 1);
    QVERIFY(answers.本文一覧().first().endsWith("上記 プリンターで 設定します。"));
    // opened again, the screen shows what was stored
    PrinterScreen again;
    QCOMPARE(again.Combo見積書->currentText(), "丙");
    QCOMPARE(again.Txt上余白->text(), "1.5");
  }

  // The receipt list offers the device files a receipt printer may sit on
  // beside the queues; the one chosen is stored and shown again, and one
  // since gone falls back to none.
  void receiptListOffersDeviceFiles() {
    testsupport::TempBooks books;
    三台 printers;
    printers.装置 = {"/dev/usb/lp0", "/dev/ttyUSB0"};
    MsgResponder answers;
    PrinterScreen w;
    QStringList 項目;
    for (int i = 0; i < w.Comboレシート->count(); ++i) 項目 << w.Comboレシート->itemText(i);
    QCOMPARE(項目, QStringList({"甲", "乙", "丙", "/dev/usb/lp0", "/dev/ttyUSB0", " "}));
    QCOMPARE(w.Combo請求書->findText("/dev/usb/lp0"), -1);
    w.Comboレシート->setCurrentText("/dev/ttyUSB0");
    w.Txt上余白->setText("0");
    w.Txt左余白->setText("0");
    w.Com保存->click();
    QCOMPARE(FUNプリンター名取得("レシート"), "/dev/ttyUSB0");
    QVERIFY(answers.本文一覧().first().contains("レシートプリンター [ /dev/ttyUSB0 ]"));
    PrinterScreen again;
    QCOMPARE(again.Comboレシート->currentText(), "/dev/ttyUSB0");
    printers.装置 = {"/dev/usb/lp0"};
    PrinterScreen gone;
    QCOMPARE(gone.Comboレシート->currentText(), " ");
  }

  // A driver queue that takes no raw jobs gets neither the start character,
  // nor the cut, nor the drawer pulse: the screen says so beside the choice.
  void receiptQueueTakingNoCommandsIsSaid() {
    testsupport::TempBooks books;
    三台 printers;
    printers.装置 = {"/dev/usb/lp0"};
    const auto 前 = 生ジョブ判定設定([](const QString& q) { return q != "乙"; });
    PrinterScreen w;
    w.show();
    QVERIFY(!w.Lblレシート注意->isVisible());
    w.Comboレシート->setCurrentText("乙");
    QVERIFY(w.Lblレシート注意->isVisible());
    QCOMPARE(w.Lblレシート注意->text(), QString("レシートプリンター [ 乙 ] は 制御コマンドを 受け付けません\n"
                                                  "開始文字・用紙カット・ドロワーの 信号は 送りません"));
    for (const char* n : {"甲", "/dev/usb/lp0", " "}) {
      w.Comboレシート->setCurrentText(n);
      QVERIFY2(!w.Lblレシート注意->isVisible(), n);
    }
    生ジョブ判定設定(前);
  }

  void adjustmentMustBeANumber_data() {
    QTest::addColumn<QString>("value");
    QTest::newRow("empty") << "";
    QTest::newRow("word") << "上";
  }
  void adjustmentMustBeANumber() {
    QFETCH(QString, value);
    testsupport::TempBooks books;
    三台 printers;
    MsgResponder answers;
    PrinterScreen w;
    w.Txt上余白->setText(value);
    w.Com保存->click();
    QCOMPARE(answers.本文一覧(), QStringList{"余白は数字で入力して下さい。"});
    QCOMPARE(役割(), QStringList(6, ""));
  }

  void anotherMainPrinterShowsItsOwnAdjustment() {
    testsupport::TempBooks books;
    三台 printers;
    印刷余白保存("丙", "3", "4");
    PrinterScreen w;
    const int i = w.Combo通常->findText("丙");
    w.Combo通常->setCurrentIndex(i);
    emit w.Combo通常->activated(i);
    QCOMPARE(w.Txt上余白->text(), "3");
    w.Combo通常->setCurrentIndex(0);
    emit w.Combo通常->activated(0);
    QCOMPARE(w.Txt上余白->text(), "0");
  }

  // Centred over a main window that reaches below a 1024-pixel desktop, the
  // screen would open with its buttons under the desktop's bottom edge.
  void opensWithItsButtonsOnTheDesktop() {
    testsupport::TempBooks books;
    三台 printers;
    const testsupport::机上 desktop1024(QSize(1280, 1024), QRect(0, 600, 1280, 1024), false);
    PrinterScreen w;
    w.show();
    const QRect desktop(0, 0, 1280, 1024);
    QVERIFY2(desktop.contains(w.frameGeometry()),
             qPrintable(QString("%1,%2 %3x%4").arg(w.x()).arg(w.y()).arg(w.width()).arg(w.height())));
    QVERIFY(desktop.contains(QRect(w.Com保存->mapToGlobal(QPoint(0, 0)), w.Com保存->size())));
    QCOMPARE(w.frameGeometry().bottom(), desktop.bottom());
  }

  // Over a main window that fills the desktop, the screen stands centred
  // (raised by 100 twips) at the size it is shown with, not the stand-in
  // size it had before its layout sized it.
  void opensCentredAtItsOwnSize_data() {
    QTest::addColumn<QString>("receipt");
    QTest::newRow("no receipt printer") << "";
    QTest::newRow("receipt note shown") << "丙";
  }
  void opensCentredAtItsOwnSize() {
    QFETCH(QString, receipt);
    testsupport::TempBooks books;
    三台 printers;
    printers.装置 = {"/dev/usb/lp0"};
    const auto 前 = 生ジョブ判定設定([](const QString& q) { return q != "丙"; });
    if (!receipt.isEmpty()) プリンター名保存("甲", "甲", "甲", "甲", "甲", receipt);
    const testsupport::机上 desktop1024(QSize(1280, 1024), {}, false);
    PrinterScreen w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    const QRect f = w.frameGeometry();
    const QString at = QString("%1,%2 %3x%4").arg(f.x()).arg(f.y()).arg(f.width()).arg(f.height());
    QVERIFY2(qAbs(f.center().x() - 640) <= 1, qPrintable(at));
    QVERIFY2(qAbs(f.center().y() - (512 - screen::twipsToPixelsY(100))) <= 1, qPrintable(at));
    QCOMPARE(w.Lblレシート注意->isVisible(), !receipt.isEmpty());
    生ジョブ判定設定(前);
  }

  void clientChangesOnlyTheMainPrinter() {
    testsupport::TempBooks books;
    三台 printers;
    運用形態 = "クライアント";
    PrinterScreen w;
    QVERIFY(!w.Combo請求書->isEnabled());
    QVERIFY(w.Combo通常->isEnabled());
    運用形態 = "サーバー";
  }
};

TRELMONT_TEST_MAIN(PrinterScreenTest)
#include "tst_printer_screen.moc"
