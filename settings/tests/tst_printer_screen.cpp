#include <QtTest>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>

#include "common/globals.h"
#include "common/printer_file.h"
#include "common/printer_select.h"
#include "platform/msgbox.h"
#include "platform/printing.h"
#include "platform/receipt_device.h"
#include "platform/screen.h"
#include "settings/ui/printer_screen.h"
#include "tests/support/cups_queues.h"
#include "tests/support/desktop.h"
#include "tests/support/fixture.h"
#include "tests/support/responder.h"
#include "tests/support/seam.h"
#include "tests/support/test_main.h"

using testsupport::MsgResponder;

namespace {

struct 三台 {
  std::shared_ptr<printing::記録プリンター一覧> list;
  std::shared_ptr<printing::システムプリンター> before;
  // The machine's device files stay out of the lists; a test offers its own.
  QStringList 装置;
  receipt_device::装置一覧 装置前;
  explicit 三台(const QStringList& 名前 = {"甲", "乙", "丙"})
      : list(std::make_shared<printing::記録プリンター一覧>(名前, 名前.first())) {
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
  // removed is shown as missing and kept.
  void rolesRoundTrip() {
    testsupport::TempBooks books;
    三台 printers;
    MsgResponder answers;
    プリンター名保存("乙", "消えた", "丙", "甲", "乙", "消えた");
    PrinterScreen w;
    QCOMPARE(w.Combo通常->currentText(), "乙");
    QCOMPARE(w.Comboレシート->currentText(), "[ 消えた ] が 見付かりません");
    QCOMPARE(w.Combo請求書->currentText(), "[ 消えた ] が 見付かりません");
    w.Combo見積書->setCurrentText("丙");
    w.Txt上余白->setText("1.5");
    w.Txt左余白->setText("-2");
    w.Com保存->click();
    QCOMPARE(役割(), QStringList({"乙", "消えた", "消えた", "丙", "丙", "乙"}));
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
    QCOMPARE(gone.Comboレシート->currentText(), "[ /dev/ttyUSB0 ] が 見付かりません");
  }

  // A stored printer that is not there (renamed, switched off) is shown as
  // missing, no other printer in its place, even while the program's
  // current printer is that missing one; saving after changing another box
  // keeps it until the shop chooses one.
  void missingPrinterShownAsMissingAndKept_data() {
    QTest::addColumn<QString>("role");
    QTest::addColumn<QString>("box");
    for (const auto& [r, b] : {std::pair{"主", "Combo通常"},
                               {"レシート", "Comboレシート"},
                               {"請求書", "Combo請求書"},
                               {"納品書", "Combo納品書"},
                               {"見積書", "Combo見積書"},
                               {"仮納品書", "Combo仮納品書"}})
      QTest::newRow(b) << QString::fromUtf8(r) << QString::fromUtf8(b);
  }
  void missingPrinterShownAsMissingAndKept() {
    QFETCH(QString, role);
    QFETCH(QString, box);
    testsupport::TempBooks books;
    三台 printers;
    MsgResponder answers;
    const QStringList 順 = {"主", "請求書", "納品書", "見積書", "仮納品書", "レシート"};
    QStringList 名(6, "乙");
    名[順.indexOf(role)] = "旧A4";
    プリンター名保存(名[0], 名[1], 名[2], 名[3], 名[4], 名[5]);
    主プリンター名 = 名[0];
    主プリンター設定();
    PrinterScreen w;
    for (QComboBox* c : w.findChildren<QComboBox*>())
      QCOMPARE(c->currentText(), c->objectName() == box ? "[ 旧A4 ] が 見付かりません" : "乙");
    // only another box changes
    QComboBox* 他 = box == "Combo通常" ? w.Comboレシート : w.Combo通常;
    他->setCurrentIndex(他->findText("丙"));
    emit 他->activated(他->currentIndex());
    w.Txt上余白->setText("0");
    w.Txt左余白->setText("0");
    w.Com保存->click();
    QCOMPARE(answers.件数(), 1);
    QVERIFY2(answers.本文一覧().first().contains("[ 旧A4 ]"), qPrintable(answers.本文一覧().first()));
    QCOMPARE(FUNプリンター名取得(role), "旧A4");
    QCOMPARE(FUNプリンター名取得(box == "Combo通常" ? "レシート" : "主"), "丙");
    主プリンター名.clear();
  }

  // A raw queue or a device file prints no pages: chosen for a role that
  // prints them it is refused, the role named, when it is chosen and when
  // the screen is saved with it; nothing is stored.
  void pageRoleRefusesTheReceiptRoad_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("printer");
    QTest::addColumn<QString>("caption");
    QTest::newRow("main, raw queue") << "Combo通常" << "丙" << "通常のプリンター";
    QTest::newRow("invoice, raw queue") << "Combo請求書" << "丙" << "請求書のプリンター";
    QTest::newRow("delivery note, raw queue") << "Combo納品書" << "丙" << "納品書のプリンター";
    QTest::newRow("quote, raw queue") << "Combo見積書" << "丙" << "見積書のプリンター";
    QTest::newRow("quote, device file") << "Combo見積書" << "/dev/usb/lp0" << "見積書のプリンター";
    QTest::newRow("provisional slip, device file") << "Combo仮納品書" << "/dev/usb/lp0" << "仮納品書のプリンター";
  }
  void pageRoleRefusesTheReceiptRoad() {
    QFETCH(QString, box);
    QFETCH(QString, printer);
    QFETCH(QString, caption);
    testsupport::TempBooks books;
    三台 printers;
    printers.装置 = {"/dev/usb/lp0"};
    const testsupport::暫定 仮(receipt_device::生待ち行列判定設定, [](const QString& q) { return q == "丙"; });
    プリンター名保存("甲", "甲", "甲", "甲", "甲", "丙");
    MsgResponder answers;
    PrinterScreen w;
    QComboBox* c = w.findChild<QComboBox*>(box);
    const QString 拒否 = "[ " + printer + " ] は レシート用の プリンターです\r\r" + caption + "には 使えません";
    const int i = c->findText(printer);
    if (i >= 0) {
      c->setCurrentIndex(i);
      emit c->activated(i);
      QCOMPARE(answers.本文一覧(), QStringList{拒否});
      QCOMPARE(c->currentText(), "甲");  // back to what it was
      answers.消去();
    }
    c->setCurrentText(printer);
    w.Txt上余白->setText("0");
    w.Txt左余白->setText("0");
    w.Com保存->click();
    QCOMPARE(answers.本文一覧(), QStringList{拒否});
    QCOMPARE(役割(), QStringList({"甲", "丙", "甲", "甲", "甲", "甲"}));
  }

  // A driver queue gets neither the start character, nor the cut, nor the
  // drawer pulse (they would print as blank pages): the screen says so
  // beside the choice. The print server's own queues are asked.
  void receiptQueueTakingNoCommandsIsSaid() {
    if (!testsupport::印刷サーバー有り()) QSKIP("no print server (CUPS_SERVER)");
    testsupport::待ち行列片付け 片付け;
    const QString A4 = testsupport::A4待ち行列作成("rcpta4"), PDF = testsupport::PDF待ち行列作成("rcptpdf"),
                  生 = testsupport::生待ち行列作成("rcptraw", 9);
    片付け.待ち行列 = {A4, PDF, 生};
    QVERIFY(!A4.isEmpty() && !PDF.isEmpty() && !生.isEmpty());
    testsupport::TempBooks books;
    三台 printers({A4, PDF, 生});
    printers.装置 = {"/dev/usb/lp0"};
    PrinterScreen w;
    w.show();
    QVERIFY(!w.Lblレシート注意->isVisible());
    for (const QString& n : {A4, PDF}) {
      w.Comboレシート->setCurrentText(n);
      QVERIFY2(w.Lblレシート注意->isVisible(), qPrintable(n));
      QCOMPARE(w.Lblレシート注意->text(), "レシートプリンター [ " + n + " ] は 制御コマンドを 受け付けません\n"
                                           "開始文字・用紙カット・ドロワーの 信号は 送りません");
      // the screen grows for the note: the boxes under it keep their height
      QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
      for (QLineEdit* e : {w.Txt上余白, w.Txt左余白})
        QVERIFY2(e->height() >= e->sizeHint().height(),
                 qPrintable(QString("%1: %2 < %3").arg(e->objectName()).arg(e->height()).arg(e->sizeHint().height())));
      QVERIFY(w.Lblレシート注意->height() >= w.Lblレシート注意->heightForWidth(w.Lblレシート注意->width()));
    }
    for (const QString& n : {生, QString("/dev/usb/lp0"), QString(" ")}) {
      w.Comboレシート->setCurrentText(n);
      QVERIFY2(!w.Lblレシート注意->isVisible(), qPrintable(n));
    }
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
    QTest::addColumn<bool>("note");
    QTest::newRow("no receipt printer") << false;
    QTest::newRow("receipt note shown") << true;
  }
  void opensCentredAtItsOwnSize() {
    QFETCH(bool, note);
    if (note && !testsupport::印刷サーバー有り()) QSKIP("no print server (CUPS_SERVER)");
    testsupport::待ち行列片付け 片付け;
    // a driver queue of the print server as the receipt printer
    const QString receipt = note ? testsupport::A4待ち行列作成("centred") : QString();
    片付け.待ち行列 = {receipt};
    QVERIFY(note != receipt.isEmpty());
    testsupport::TempBooks books;
    三台 printers({"甲", "乙", note ? receipt : "丙"});
    printers.装置 = {"/dev/usb/lp0"};
    if (note) プリンター名保存("甲", "甲", "甲", "甲", "甲", receipt);
    const testsupport::机上 desktop1024(QSize(1280, 1024), {}, false);
    PrinterScreen w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    const QRect f = w.frameGeometry();
    const QString at = QString("%1,%2 %3x%4").arg(f.x()).arg(f.y()).arg(f.width()).arg(f.height());
    QVERIFY2(qAbs(f.center().x() - 640) <= 1, qPrintable(at));
    QVERIFY2(qAbs(f.center().y() - (512 - screen::twipsToPixelsY(100))) <= 1, qPrintable(at));
    QCOMPARE(w.Lblレシート注意->isVisible(), note);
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
