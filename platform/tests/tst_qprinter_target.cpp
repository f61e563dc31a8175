#include <QtTest>

#include <QPrinter>
#include <QPrinterInfo>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>

#include "platform/print_queue.h"
#include "platform/printing.h"
#include "platform/receipt_device.h"
#include "platform/ui/qprinter_target.h"
#include "tests/support/cups_queues.h"
#include "tests/support/pdf_pages.h"
#include "tests/support/test_main.h"

using namespace printing;
using namespace testsupport;

namespace {
// The A4 sheet in points.
const QSizeF A4pt(595, 842);

// Whether printing the page on the canvas fails with the print error; a
// document left open is thrown away. 案内 gets what the shop is told, 詳細
// the server's own reason.
bool 印刷が失敗する(キャンバス& c, QString* 案内 = nullptr, QString* 詳細 = nullptr) {
  try {
    c.Print("試算表");
    c.EndDoc();
  } catch (const 印刷エラー& e) {
    if (c.文書中()) c.KillDoc();
    if (案内) *案内 = e.案内();
    if (詳細) *詳細 = e.詳細();
    return e.number() == 印刷エラー番号;
  }
  return false;
}
}  // namespace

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

  // Asking whether the queue would print sends it nothing.
  void checkSendsNoJob() {
    if (!印刷サーバー有り()) QSKIP("no print server (CUPS_SERVER)");
    const QString q = A4待ち行列作成("check");
    QVERIFY(!q.isEmpty());
    キャンバス c(std::make_shared<printing_ui::QPrinter出力先>(q));
    c.点検();
    QVERIFY(ジョブ一覧(q).isEmpty());
    QVERIFY(待ち行列削除(q));
  }

  void cancelledDocumentSendsNoJob() {
    if (!印刷サーバー有り()) QSKIP("no print server (CUPS_SERVER)");
    const QString q = A4待ち行列作成("cancel");
    QVERIFY(!q.isEmpty());
    キャンバス c(std::make_shared<printing_ui::QPrinter出力先>(q));
    c.Print("x");
    c.NewPage();
    c.Print("y");
    c.KillDoc();
    QVERIFY(ジョブ一覧(q).isEmpty());
    QVERIFY(待ち行列削除(q));
  }

  void documentPrintedOnceIsOneJobOnA4() {
    if (!印刷サーバー有り()) QSKIP("no print server (CUPS_SERVER)");
    const QString q = A4待ち行列作成("once");
    QVERIFY(!q.isEmpty());
    キャンバス c(std::make_shared<printing_ui::QPrinter出力先>(q));
    c.Print("一頁");
    c.NewPage();
    c.Print("二頁");
    c.EndDoc();
    const QList<int> jobs = ジョブ一覧(q);
    QCOMPARE(jobs.size(), qsizetype(1));
    const QList<QSizeF> 頁 = PDF頁寸法(ジョブ文書(jobs.first()));
    QCOMPARE(頁.size(), qsizetype(2));
    for (const QSizeF& s : 頁) QVERIFY2(ほぼ同じ(s, A4pt), qPrintable(QString("%1 x %2").arg(s.width()).arg(s.height())));
    QVERIFY(待ち行列削除(q));
  }

  // A queue that refuses jobs, is stopped, or went away while it was the
  // chosen printer: printing is the print error and leaves no job, and the
  // check says the printer would not print. The error says what happened in
  // the shop's words; the server's English reason is only its detail.
  void refusingQueueIsAPrintError_data() {
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("what");
    QTest::newRow("rejecting") << "cupsreject" << "印刷を 受け付けていません";
    QTest::newRow("stopped") << "cupsdisable" << "停止しています";
    QTest::newRow("deleted") << "delete" << "見つかりません";
    QTest::newRow("rejecting while drawn") << "reject-late" << "印刷を 受け付けていません";
  }
  void refusingQueueIsAPrintError() {
    if (!印刷サーバー有り()) QSKIP("no print server (CUPS_SERVER)");
    QFETCH(QString, how);
    QFETCH(QString, what);
    const QString q = A4待ち行列作成("refuse");
    QVERIFY(!q.isEmpty());
    キャンバス c(std::make_shared<printing_ui::QPrinter出力先>(q));
    if (how == "delete") QVERIFY(待ち行列削除(q));
    else if (how != "reject-late") QVERIFY(CUPS操作(how, {q}));
    if (how == "reject-late") {
      c.Print("一頁");
      QVERIFY(CUPS操作("cupsreject", {q}));
    } else {
      QVERIFY_THROWS_EXCEPTION(印刷エラー, c.点検());
    }
    QString 案内, 詳細;
    QVERIFY(印刷が失敗する(c, &案内, &詳細));
    QCOMPARE(案内, "プリンター [ " + q + " ] が " + what);
    QVERIFY2(!詳細.isEmpty(), qPrintable(詳細));
    QVERIFY(!c.文書中());
    QVERIFY(ジョブ一覧(q).isEmpty());
    if (how != "delete") QVERIFY(待ち行列削除(q));
  }

  // The receipt printer's command bytes reach the device behind a raw queue
  // as they are.
  void rawBytesReachTheDeviceAsTheyAre() {
    if (!印刷サーバー有り()) QSKIP("no print server (CUPS_SERVER)");
    QTcpServer 受け手;
    QVERIFY(受け手.listen(QHostAddress::LocalHost));
    const QString q = 生待ち行列作成("raw", 受け手.serverPort());
    QVERIFY(!q.isEmpty());
    const QByteArray 命令 = receipt_device::ドロワーパルス(1, 1) + receipt_device::用紙カット();
    receipt_device::送信(q, 命令);
    QVERIFY(受け手.waitForNewConnection(30000));
    QTcpSocket* s = 受け手.nextPendingConnection();
    QByteArray 届いた;
    while (s->state() == QAbstractSocket::ConnectedState || s->bytesAvailable() > 0) {
      if (s->bytesAvailable() == 0 && !s->waitForReadyRead(30000)) break;
      届いた += s->readAll();
    }
    QCOMPARE(届いた, 命令);
    QCOMPARE(ジョブ一覧(q).size(), qsizetype(1));
    QVERIFY(待ち行列削除(q));
  }

  void rawBytesToARefusingQueueFail() {
    if (!印刷サーバー有り()) QSKIP("no print server (CUPS_SERVER)");
    const QString q = 生待ち行列作成("rawrefuse", 9);
    QVERIFY(!q.isEmpty());
    QVERIFY(CUPS操作("cupsreject", {q}));
    // Asked first or sent at once, the refusal reads the same to the shop.
    const QString 案内 = "プリンター [ " + q + " ] が 印刷を 受け付けていません";
    for (const bool 点検 : {true, false}) {
      try {
        if (点検) receipt_device::送り先点検(q);
        else receipt_device::送信(q, receipt_device::用紙カット());
        QFAIL("the queue took it");
      } catch (const receipt_device::機器エラー& e) {
        QCOMPARE(e.案内(), 案内);
        QVERIFY2(!e.詳細().isEmpty() && e.text().contains(e.詳細()), qPrintable(e.text()));
      }
    }
    QVERIFY(ジョブ一覧(q).isEmpty());
    QVERIFY(待ち行列削除(q));
  }

  // Raw jobs as they are only on a queue without a driver: the server lists
  // the raw format for a driver queue too, whose pages would come out blank.
  void rawJobsOnlyWhereNoDriverMakesPages_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("raw");
    QTest::newRow("A4 driver queue") << "a4" << false;
    QTest::newRow("cups-pdf queue") << "pdf" << false;
    QTest::newRow("raw queue") << "raw" << true;
  }
  void rawJobsOnlyWhereNoDriverMakesPages() {
    QFETCH(QString, kind);
    QFETCH(bool, raw);
    if (!印刷サーバー有り()) QSKIP("no print server (CUPS_SERVER)");
    const QString q = kind == "a4"    ? A4待ち行列作成("judge")
                      : kind == "pdf" ? PDF待ち行列作成("judge")
                                      : 生待ち行列作成("judge", 9);
    待ち行列片付け 片付け{{q}};
    QVERIFY(!q.isEmpty());
    QCOMPARE(print_queue::生ジョブ受付(q), raw);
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
