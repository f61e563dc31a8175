#include <QtTest>

#include <QPrinterInfo>

#include "platform/printing.h"
#include "platform/ui/qprinter_target.h"
#include "tests/support/test_main.h"

using namespace printing;

class TestQPrinterTarget : public QObject {
  Q_OBJECT
 private slots:
  void cleanup() { システムプリンター設定(nullptr); }

  void systemPrintersBecomeTheInstalledOnes() {
    printing_ui::導入();
    QStringList expected = QPrinterInfo::availablePrinterNames();
    if (!expected.contains("PDF")) expected << "PDF";
    QCOMPARE(導入済みプリンター(), expected);
    const QString d = QPrinterInfo::defaultPrinterName();
    const QString current = !d.isEmpty() ? d : expected.first();
    QCOMPARE(Printer().DeviceName(), current);
  }

  void aPrinterThatIsGoneRefusesTheJob() {
    キャンバス c(std::make_shared<printing_ui::QPrinter出力先>("存在しないプリンター"));
    QVERIFY(c.ScaleWidth() > 0 && c.ScaleWidth() < c.Width());
    try {
      c.Print("x");
      QFAIL("the job began");
    } catch (const 印刷エラー& e) {
      QCOMPARE(e.number(), 印刷エラー番号);
    }
    QVERIFY(!c.文書中());
  }
};

TRELMONT_TEST_MAIN(TestQPrinterTarget)
#include "tst_qprinter_target.moc"
