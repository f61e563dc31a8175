#include <QtTest>

#include <QPrinter>
#include <QPrinterInfo>
#include <QTemporaryDir>

#include "platform/printing.h"
#include "platform/ui/qprinter_target.h"
#include "tests/support/pdf_pages.h"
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

  // A receipt printer's page is set to the roll's width and the job's
  // length before the job goes out; the printer's own edges stay around it.
  void rollPageIsSetToTheDrawingsLength() {
    QTemporaryDir dir;
    auto t = std::make_shared<printing_ui::QPrinter出力先>("レシート");
    t->機器().setOutputFileName(dir.path() + "/r.pdf");  // the job as a file
    キャンバス c(t);
    c.ロール紙幅 = 80;
    用紙設定 roll;
    roll.ロール幅 = 80;
    const 用紙寸法 公称 = t->寸法(roll);
    QCOMPARE(qRound(公称.用紙.width() * 25.4 / 1440), 80);
    QCOMPARE(qRound(公称.用紙.height() * 25.4 / 1440), qRound(ロール公称長));
    c.FontSize = 10;
    c.CurrentY = 4000;
    c.Print("レシート");
    c.EndDoc();

    const QList<QSizeF> 頁 = testsupport::PDF頁寸法(dir.path() + "/r.pdf");
    QCOMPARE(頁.size(), qsizetype(1));
    const double 下余白 = 公称.用紙.height() - 公称.印字域.bottom();
    const QSizeF 期待(80 * 72 / 25.4, (公称.印字域.top() + 4200 + 下余白) / 20);
    QVERIFY2(testsupport::ほぼ同じ(頁[0], 期待), qPrintable(QString("%1 x %2").arg(頁[0].width()).arg(頁[0].height())));
  }
};

TRELMONT_TEST_MAIN(TestQPrinterTarget)
#include "tst_qprinter_target.moc"
