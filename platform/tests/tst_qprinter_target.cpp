#include <QtTest>

#include <QPrinter>
#include <QPrinterInfo>
#include <QElapsedTimer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QLineEdit>
#include <QKeyEvent>

#include "platform/print_queue.h"
#include "platform/printing.h"
#include "platform/receipt_device.h"
#include "platform/ui/qprinter_target.h"
#include "tests/support/byte_receivers.h"
#include "tests/support/cups_queues.h"
#include "tests/support/pdf_pages.h"
#include "tests/support/responder.h"
#include "tests/support/seam.h"
#include "tests/support/test_main.h"

using namespace printing;
using namespace testsupport;

namespace {
// The A4 sheet in points.
const QSizeF A4pt(595, 842);
// A millimetre in twips.
constexpr double 一mm = 1440.0 / 25.4;

// Whether printing the page on the canvas fails with the print error; a
// document left open is thrown away. 案内 gets what the shop is told, 詳細
// the server's own reason.
bool 印刷が失敗する(キャンバス& c, QString* 案内 = nullptr, QString* 詳細 = nullptr, const QString& 文 = "試算表") {
  try {
    c.Print(文);
    c.EndDoc();
  } catch (const 印刷エラー& e) {
    if (c.文書中()) c.KillDoc();
    if (案内) *案内 = e.案内();
    if (詳細) *詳細 = e.詳細();
    return e.number() == 印刷エラー番号;
  }
  return false;
}


const QString 再印刷の問い = QStringLiteral("前の 印刷が まだ 終わっていません。\r\rもう一度 印刷しますか");
}  // namespace

class TestQPrinterTarget : public QObject {
  Q_OBJECT
 private slots:
  void cleanup() { システムプリンター設定(nullptr); }

  void systemPrintersBecomeTheInstalledOnes() {
    printing_ui::導入();
    // The server is shared with the suite's other tests, which add and remove
    // queues: compare only a reading the server's list stayed the same across.
    QStringList expected, installed;
    for (int i = 0; i < 50; ++i) {
      expected = QPrinterInfo::availablePrinterNames();
      installed = 導入済みプリンター();
      if (QPrinterInfo::availablePrinterNames() == expected) break;
    }
    if (!expected.contains("PDF")) expected << "PDF";
    QCOMPARE(installed, expected);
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

  // Every paper the program prints reaches a driverless office printer by
  // its PWG name, and the printer gets pages of that paper, whatever
  // orientation: a postcard prints on a postcard, not in the middle of A4.
  void paperReachesADriverlessPrinterByItsPwgName_data() {
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("orientation");
    QTest::addColumn<QSizeF>("userMm");
    QTest::addColumn<QString>("media");
    QTest::newRow("A4") << int(用紙A4) << int(縦向き) << QSizeF() << "iso_a4_210x297mm";
    QTest::newRow("A4 landscape") << int(用紙A4) << int(横向き) << QSizeF() << "iso_a4_210x297mm";
    QTest::newRow("A5") << int(用紙A5) << int(縦向き) << QSizeF() << "iso_a5_148x210mm";
    QTest::newRow("B5 (JIS)") << int(用紙B5) << int(縦向き) << QSizeF() << "jis_b5_182x257mm";
    QTest::newRow("B4 landscape") << int(用紙B4) << int(横向き) << QSizeF() << "jis_b4_257x364mm";
    QTest::newRow("postcard") << int(用紙葉書) << int(縦向き) << QSizeF() << "jpn_hagaki_100x148mm";
    QTest::newRow("postcard as a user size") << int(用紙ユーザー) << int(縦向き) << QSizeF(100, 148)
                                             << "jpn_hagaki_100x148mm";
    QTest::newRow("ISO B5 as a user size") << int(用紙ユーザー) << int(縦向き) << QSizeF(176, 250)
                                           << "iso_b5_176x250mm";
    QTest::newRow("envelope chou 3") << int(用紙ユーザー) << int(縦向き) << QSizeF(120, 235)
                                     << "jpn_chou3_120x235mm";
    QTest::newRow("envelope kaku 2") << int(用紙ユーザー) << int(縦向き) << QSizeF(240, 332)
                                     << "jpn_kaku2_240x332mm";
  }
  void paperReachesADriverlessPrinterByItsPwgName() {
    QFETCH(int, code);
    QFETCH(int, orientation);
    QFETCH(QSizeF, userMm);
    QFETCH(QString, media);
    if (!印刷サーバー有り()) QSKIP("no print server (CUPS_SERVER)");
    QTemporaryDir dir;
    事務所プリンター 機(dir.filePath("printer"));
    if (!機.起動()) QSKIP("no driverless printer (ippeveprinter)");
    const QString q = 機.待ち行列作成("eve");
    const 待ち行列片付け 片付け{{q}};
    QVERIFY(!q.isEmpty());
    用紙設定 u;
    u.PaperSize = code;
    u.Orientation = orientation;
    if (userMm.isValid()) {
      u.幅 = userMm.width() * 一mm;
      u.高さ = userMm.height() * 一mm;
    }
    キャンバス c(std::make_shared<printing_ui::QPrinter出力先>(q));
    c.用紙指定(u.PaperSize, u.幅, u.高さ);
    c.Orientation = u.Orientation;
    QVERIFY(!印刷が失敗する(c, nullptr, nullptr, "宛名"));
    const QList<int> jobs = ジョブ一覧(q);
    QCOMPARE(jobs.size(), qsizetype(1));
    QCOMPARE(ジョブ属性(jobs.first(), "media"), media);
    QCOMPARE(ジョブ終了待ち(jobs.first()), int(IPP_JSTATE_COMPLETED));
    const QStringList 届いた = 機.受取文書();
    QCOMPARE(届いた.size(), qsizetype(1));
    const QList<QSizeF> 頁 = pdfinfo頁寸法(届いた.first());
    QCOMPARE(頁.size(), qsizetype(1));
    const QSizeF mm = 用紙の大きさ(u);
    const QSizeF pt = mm * 72 / 25.4;
    const QSizeF 届 = 頁.first();
    QVERIFY2(ほぼ同じ(届, pt) || ほぼ同じ(届, pt.transposed()),
             qPrintable(QString("%1 x %2").arg(届.width()).arg(届.height())));
  }

  // A size no standard has goes by its self-describing custom name.
  void customPaperGoesByItsCustomName() {
    if (!印刷サーバー有り()) QSKIP("no print server (CUPS_SERVER)");
    const QString q = A4待ち行列作成("custom");
    QVERIFY(!q.isEmpty());
    const 待ち行列片付け 片付け{{q}};
    キャンバス c(std::make_shared<printing_ui::QPrinter出力先>(q));
    c.用紙指定(用紙ユーザー, 103 * 一mm, 211 * 一mm);
    QVERIFY(!印刷が失敗する(c));
    const QList<int> jobs = ジョブ一覧(q);
    QCOMPARE(jobs.size(), qsizetype(1));
    QCOMPARE(ジョブ属性(jobs.first(), "media"), QStringLiteral("custom_103x211mm_103x211mm"));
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

  // A queue processing and accepting jobs whose reasons say its device is
  // off or out of reach would not print, but still takes a job to wait.
  void reasonsSayTheDeviceIsNotThere_data() {
    QTest::addColumn<QStringList>("reasons");
    QTest::addColumn<bool>("usable");
    QTest::newRow("none") << QStringList{} << true;
    QTest::newRow("toner low") << QStringList{"toner-low-warning"} << true;
    QTest::newRow("offline") << QStringList{"offline-report"} << false;
    QTest::newRow("connecting") << QStringList{"media-empty-warning", "connecting-to-device"} << false;
    QTest::newRow("timed out") << QStringList{"timed-out-error"} << false;
  }
  void reasonsSayTheDeviceIsNotThere() {
    QFETCH(QStringList, reasons);
    QFETCH(bool, usable);
    print_queue::状態 s;
    s.有り = true;
    s.状態番号 = 4;
    s.受付中 = true;
    s.理由 = reasons;
    QCOMPARE(s.使用可(), usable);
    QVERIFY(s.受付可());
    if (!usable) QCOMPARE(s.案内("A4"), QString("プリンター [ A4 ] に つながりません。\r電源と 接続を 確かめて下さい"));
  }

  // What the follow makes of a job handed over: done at once when completed
  // or at the device, not printing when held, stopped, aborted or its
  // device not reached, else waiting; at the last look a job the backend
  // still has a word about is not printing.
  // A queue whose backend is trying a job and says it cannot reach the
  // device is unreachable though its reasons say nothing; an idle queue's
  // last word is no such news, nor a working printer's progress.
  void messageSaysTheDeviceIsNotThere_data() {
    QTest::addColumn<int>("state");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("usable");
    QTest::newRow("retrying, not there") << 4 << "The printer may not exist or is unavailable at this time." << false;
    QTest::newRow("retrying, no connection") << 4 << "Unable to connect to printer; will retry in 30 seconds." << false;
    QTest::newRow("retrying, in Japanese") << 4 << "プリンターが存在しないか、使用できない状態です。" << false;
    QTest::newRow("idle, an old word") << 3 << "The printer may not exist or is unavailable at this time." << true;
    QTest::newRow("printing") << 4 << "Sending data to printer." << true;
  }
  void messageSaysTheDeviceIsNotThere() {
    QFETCH(int, state);
    QFETCH(QString, message);
    QFETCH(bool, usable);
    print_queue::状態 s;
    s.有り = true;
    s.状態番号 = state;
    s.受付中 = true;
    s.伝言 = message;
    QCOMPARE(s.使用可(), usable);
    if (!usable) {
      QCOMPARE(s.案内("A4"), QString("プリンター [ A4 ] に つながりません。\r電源と 接続を 確かめて下さい"));
      QVERIFY2(s.説明().contains(message), qPrintable(s.説明()));
    }
  }

  // The check (at the start, before a print) on a queue whose backend keeps
  // trying a job it cannot deliver says the printer cannot be reached.
  void checkSaysAPrinterItsBackendCannotReach() {
    if (!印刷サーバー有り()) QSKIP("no print server (CUPS_SERVER)");
    const QString q = 不通待ち行列作成("checkoff", "socket://127.0.0.1:" + QString::number(閉じたポート()));
    const 待ち行列片付け 片付け{{q}};
    QVERIFY(!q.isEmpty());
    QTemporaryDir dir;
    QFile f(dir.filePath("job.ps"));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("%!PS\nshowpage\n");
    f.close();
    QVERIFY(CUPS操作("lp", {"-d", q, f.fileName()}));
    // the backend's word comes once its filters have run
    QTRY_VERIFY_WITH_TIMEOUT(print_queue::状態取得(q).状態番号 == 4 && !print_queue::状態取得(q).伝言.isEmpty() &&
                                 !print_queue::状態取得(q).伝言.contains("Connecting", Qt::CaseInsensitive),
                             60000);
    キャンバス c(std::make_shared<printing_ui::QPrinter出力先>(q));
    QString 案内;
    try {
      c.点検();
    } catch (const 印刷エラー& e) {
      案内 = e.案内();
    }
    QVERIFY2(案内.contains("つながりません"), qPrintable(案内 + " / " + print_queue::状態取得(q).伝言));
  }

  void followJudgesTheJob_data() {
    QTest::addColumn<int>("job");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("printer");
    QTest::addColumn<QStringList>("reasons");
    QTest::addColumn<bool>("last");
    QTest::addColumn<int>("verdict");
    QTest::addColumn<QString>("printerMessage");
    const int 済 = int(print_queue::追跡判定::済み), 待 = int(print_queue::追跡判定::待ち),
              不 = int(print_queue::追跡判定::不可);
    const QString 警告 = "The printer may not exist or is unavailable at this time.";
    QTest::newRow("completed") << 9 << "" << 3 << QStringList{} << false << 済 << QString();
    QTest::newRow("at the device") << 5 << "" << 4 << QStringList{"cups-waiting-for-job-completed"} << false << 済 << QString();
    QTest::newRow("processing") << 5 << "" << 4 << QStringList{} << false << 待 << QString();
    QTest::newRow("pending, printer busy") << 3 << "" << 4 << QStringList{} << true << 待 << QString();
    QTest::newRow("held") << 4 << "" << 3 << QStringList{} << false << 不 << QString();
    QTest::newRow("job stopped") << 6 << "" << 3 << QStringList{} << false << 不 << QString();
    QTest::newRow("aborted") << 8 << "" << 3 << QStringList{} << false << 不 << QString();
    QTest::newRow("printer stopped") << 3 << "" << 5 << QStringList{"paused"} << false << 不 << QString();
    QTest::newRow("printer offline") << 5 << "" << 4 << QStringList{"offline-report"} << false << 不 << QString();
    // every backend's first moment, a working printer's too
    QTest::newRow("connecting to the device") << 5 << "Connecting to printer." << 4 << QStringList{"connecting-to-device"}
                                              << false << 待 << QString();
    QTest::newRow("connecting, the backend's word") << 5 << 警告 << 4 << QStringList{"connecting-to-device"} << false << 不
                                                    << QString();
    QTest::newRow("backend retrying") << 5 << 警告 << 4 << QStringList{} << false << 待 << QString();
    QTest::newRow("backend retrying, last look") << 5 << 警告 << 4 << QStringList{} << true << 不 << QString();
    QTest::newRow("backend retrying, in Japanese") << 5 << "プリンターは現在存在しないか、使用できないようです。" << 4
                                                   << QStringList{} << true << 不 << QString();
    // behind a job whose backend cannot reach the device: the queue has the word
    QTest::newRow("pending behind a retrying job") << 3 << "" << 4 << QStringList{} << false << 待 << 警告;
    QTest::newRow("pending behind a retrying job, last look") << 3 << "" << 4 << QStringList{} << true << 不 << 警告;
    // behind a job the device is taking: the printer is there, this job next
    QTest::newRow("pending behind a sending job") << 3 << "" << 4 << QStringList{} << false << 済
                                                  << "Sending data to printer.";
    QTest::newRow("pending behind a job at the device") << 3 << "" << 4 << QStringList{"cups-waiting-for-job-completed"}
                                                        << false << 済 << "Printing.";
    // the backend has reached the device: the printer has the job, at once
    QTest::newRow("connected") << 5 << "Connected to printer." << 4 << QStringList{} << false << 済 << QString();
    QTest::newRow("sending") << 5 << "Sending data to printer." << 4 << QStringList{} << false << 済 << QString();
    QTest::newRow("finishing") << 5 << "プリンターが終了するのを待っています。" << 4 << QStringList{} << false << 済
                               << QString();
    QTest::newRow("connecting") << 5 << "Connecting to printer." << 4 << QStringList{} << false << 待 << QString();
  }
  void followJudgesTheJob() {
    QFETCH(int, job);
    QFETCH(QString, message);
    QFETCH(int, printer);
    QFETCH(QStringList, reasons);
    QFETCH(bool, last);
    QFETCH(int, verdict);
    QFETCH(QString, printerMessage);
    print_queue::ジョブ様子 j;
    j.待ち行列.伝言 = printerMessage;
    j.状態番号 = job;
    j.伝言 = message;
    j.待ち行列.有り = true;
    j.待ち行列.受付中 = true;
    j.待ち行列.状態番号 = printer;
    j.待ち行列.理由 = reasons;
    QCOMPARE(int(print_queue::判定(j, last)), verdict);
  }

  // A job the queue takes but will not print (its device cannot be reached,
  // or it is held) is said before the next document, the server's words as
  // the detail, and stays in the queue; the same document printed again
  // while it waits asks first, and No sends nothing.
  void jobThatWillNotPrintIsSaid_data() {
    QTest::addColumn<QString>("uri");
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QString>("what");
    // How long the follow waits: long enough for a loaded server's backend
    // to have tried (the suite beside a build at three times the cores took
    // more than six seconds), or so short that the backend has not yet
    // spoken and a network printer is asked itself.
    QTest::addColumn<int>("follow");
    const QString port = QString::number(閉じたポート());
    const QString 不通 = "に つながりません。\r電源と 接続を 確かめて下さい\r印刷は つながると 始まります";
    QTest::newRow("socket, closed port") << "socket://127.0.0.1:" + port << QStringList{} << 不通 << 12000;
    QTest::newRow("ipp, closed port") << "ipp://127.0.0.1:" + port + "/ipp/print" << QStringList{} << 不通 << 12000;
    QTest::newRow("ipp, closed port, backend not heard yet")
        << "ipp://127.0.0.1:" + port + "/ipp/print" << QStringList{} << 不通 << 1;
    QTest::newRow("held") << "file:///dev/null" << QStringList{"job-hold-until-default=indefinite"}
                          << "の 印刷が 保留に なっています\r印刷は 待ち行列に 残っています" << 12000;
  }
  void jobThatWillNotPrintIsSaid() {
    if (!印刷サーバー有り()) QSKIP("no print server (CUPS_SERVER)");
    QFETCH(QString, uri);
    QFETCH(QStringList, options);
    QFETCH(QString, what);
    QFETCH(int, follow);
    const testsupport::暫定 追跡(print_queue::追跡時間設定, follow);
    const QString q = 不通待ち行列作成("notprinting", uri, options);
    const 待ち行列片付け 片付け{{q}};
    QVERIFY(!q.isEmpty());
    キャンバス c(std::make_shared<printing_ui::QPrinter出力先>(q));
    QString 案内, 詳細;
    QVERIFY(印刷が失敗する(c, &案内, &詳細));
    QCOMPARE(案内, "プリンター [ " + q + " ] " + what);
    QVERIFY2(詳細.contains("job "), qPrintable(詳細));
    const QStringList 部分 = 詳細.split("; ");
    QVERIFY2(QSet<QString>(部分.begin(), 部分.end()).size() == 部分.size(), qPrintable(詳細));
    QCOMPARE(ジョブ一覧(q).size(), qsizetype(1));

    MsgResponder 答え;
    答え.答え({msgbox::vbNo});
    QVERIFY(!印刷が失敗する(c));
    QCOMPARE(答え.本文一覧(), QStringList{再印刷の問い});
    QCOMPARE(答え.記録().first().既定ボタン(), 1);
    QCOMPARE(ジョブ一覧(q).size(), qsizetype(1));

    // Yes sends it again, to wait behind the first.
    答え.消去();
    答え.答え({msgbox::vbYes});
    印刷が失敗する(c);
    QCOMPARE(答え.本文一覧(), QStringList{再印刷の問い});
    QCOMPARE(ジョブ一覧(q).size(), qsizetype(2));
  }

  // A run of several documents pressed again while its jobs still wait asks
  // once, naming the documents that wait (an invoice run its customers); the
  // answer holds for the whole run.
  void runPressedAgainAsksOnceNamingItsDocuments_data() {
    QTest::addColumn<int>("answer");
    QTest::addColumn<int>("jobsAfter");
    QTest::newRow("not again") << int(msgbox::vbNo) << 3;
    QTest::newRow("again") << int(msgbox::vbYes) << 6;
  }
  void runPressedAgainAsksOnceNamingItsDocuments() {
    QFETCH(int, answer);
    QFETCH(int, jobsAfter);
    if (!印刷サーバー有り()) QSKIP("no print server (CUPS_SERVER)");
    const testsupport::暫定 短め(print_queue::追跡時間設定, 300);
    const QString q = 不通待ち行列作成("runagain", "socket://127.0.0.1:" + QString::number(閉じたポート()));
    const 待ち行列片付け 片付け{{q}};
    QVERIFY(!q.isEmpty());
    キャンバス c(std::make_shared<printing_ui::QPrinter出力先>(q));
    const QStringList 文書{"請求書 佐藤 様", "請求書 山田 様", "請求書 鈴木 様"};
    const auto 一回り = [&] {
      printing::印刷一括 一括;
      for (const QString& 文 : 文書) {
        const printing::文書名 名(文);
        印刷が失敗する(c, nullptr, nullptr, 文);
      }
      一括.終了();
    };
    MsgResponder 答え;
    一回り();
    QCOMPARE(ジョブ一覧(q).size(), qsizetype(3));
    答え.消去();
    答え.答え({answer});
    一回り();
    QStringList 問い;
    for (const QString& t : 答え.本文一覧())
      if (t.contains(QStringLiteral("もう一度"))) 問い << t;
    QCOMPARE(問い, QStringList{QStringLiteral("前の 印刷が まだ 終わっていません。\r\r請求書 佐藤 様\r請求書 山田 様\r"
                                              "請求書 鈴木 様\r\rもう一度 印刷しますか")});
    QCOMPARE(ジョブ一覧(q).size(), qsizetype(jobsAfter));
  }

  // A run of three invoices to an office printer that goes away after the
  // first, while it prints the first or once it printed it: one word for the
  // run when it ends, naming the invoices that have not printed and wait in
  // the queue (and the one the printer had when it was lost), CUPS's words
  // behind the detail button. The waiting ones are not done with (a second
  // press asks), and print once the printer is back, each once.
  void printerLostDuringARunIsSaidOnceForTheRun_data() {
    QTest::addColumn<bool>("whilePrinting");
    QTest::addColumn<int>("waitingJobs");
    QTest::addColumn<QString>("atThePrinter");
    QTest::newRow("while it prints the first")
        << true << 3
        << "\r\r次の 文書は プリンターに 届いた後 つながらなくなりました。印刷されたか 確かめて下さい\r\r請求書 佐藤 様";
    QTest::newRow("once it printed the first") << false << 2 << QString();
  }
  void printerLostDuringARunIsSaidOnceForTheRun() {
    QFETCH(bool, whilePrinting);
    QFETCH(int, waitingJobs);
    QFETCH(QString, atThePrinter);
    if (!印刷サーバー有り()) QSKIP("no print server (CUPS_SERVER)");
    QTemporaryDir dir;
    // A printer that prints for as long as it lives (a minute at most), and
    // says when it has begun.
    const QString 始めた = dir.filePath("printing");
    const QString 印刷中 = 事務所プリンター::手順(
        dir.filePath("printing.sh"), ": > '" + QFile::encodeName(始めた) +
                                         "'\ni=0\nwhile [ $i -lt 600 ] && kill -0 $PPID 2>/dev/null; do sleep 0.1; "
                                         "i=$((i+1)); done\n");
    QVERIFY(!印刷中.isEmpty());
    事務所プリンター 機(dir.filePath("printer"));
    if (!機.起動(whilePrinting ? 印刷中 : QStringLiteral("/bin/true"))) QSKIP("no driverless printer (ippeveprinter)");
    const QString q = 機.待ち行列作成("lost");
    const 待ち行列片付け 片付け{{q}};
    QVERIFY(!q.isEmpty());
    MsgResponder 答え;
    キャンバス c(std::make_shared<printing_ui::QPrinter出力先>(q));
    const QStringList 文書{"請求書 佐藤 様", "請求書 山田 様", "請求書 鈴木 様"};
    QStringList 失敗;
    {
      printing::印刷一括 一括;
      for (const QString& 文 : 文書) {
        const printing::文書名 名(文);
        QString 案内;
        if (印刷が失敗する(c, &案内, nullptr, 文)) 失敗 << 案内;
        if (文 != 文書.first()) continue;
        QCOMPARE(ジョブ一覧(q).size(), qsizetype(1));
        if (!whilePrinting) QCOMPARE(ジョブ終了待ち(ジョブ一覧(q).first()), int(IPP_JSTATE_COMPLETED));
        // lost once the printer has the document: before that, on a busy
        // machine, CUPS's own send fails and it stops the queue, another case
        for (QElapsedTimer t; whilePrinting && !QFile::exists(始めた);) {
          if (!t.isValid()) t.start();
          QVERIFY2(t.elapsed() < 120000, "the printer never began the first document");
          QThread::msleep(50);
        }
        機.停止();
      }
      QCOMPARE(答え.件数(), 0);
      一括.終了();
    }
    QCOMPARE(失敗, QStringList{});
    QCOMPARE(答え.本文一覧(),
             QStringList{"プリンター [ " + q + " ] に つながりません。\r電源と 接続を 確かめて下さい\r\r"
                         "次の 文書は まだ 印刷されていません。\r\r請求書 山田 様\r請求書 鈴木 様\r\r"
                         "印刷は 待ち行列に 残っていて、つながると 始まります" + atThePrinter});
    QVERIFY2(答え.記録().first().詳細.contains("job "), qPrintable(答え.記録().first().詳細));
    QCOMPARE(未完了ジョブ一覧(q).size(), qsizetype(waitingJobs));
    QFile 最後(ジョブ文書(ジョブ一覧(q).last()));
    QVERIFY(最後.open(QIODevice::ReadOnly));
    QVERIFY(print_queue::同じ文書待ち(q, 最後.readAll()));

    // Back again: the two waiting invoices print, each once.
    QVERIFY(機.起動(QStringLiteral("/bin/true"), dir.filePath("back")));
    // The backend tries again after at most some ten seconds; generous for
    // a loaded machine.
    QTRY_COMPARE_WITH_TIMEOUT(未完了ジョブ一覧(q).size(), qsizetype(0), 90000);
    QCOMPARE(機.受取文書().size(), qsizetype(2));
  }

  // A run whose jobs the queue holds: not stopped at the first, one word
  // when it ends, naming them as waiting in the queue. A run left by an
  // exception after them says it, and where its paper ends, once the event
  // loop runs.
  void heldJobsOfARunAreSaidOnce_data() {
    QTest::addColumn<bool>("例外");
    QTest::newRow("ended") << false;
    QTest::newRow("left by an exception") << true;
  }
  void heldJobsOfARunAreSaidOnce() {
    QFETCH(bool, 例外);
    if (!印刷サーバー有り()) QSKIP("no print server (CUPS_SERVER)");
    const QString q = 不通待ち行列作成("runheld", "file:///dev/null", {"job-hold-until-default=indefinite"});
    const 待ち行列片付け 片付け{{q}};
    QVERIFY(!q.isEmpty());
    MsgResponder 答え;
    キャンバス c(std::make_shared<printing_ui::QPrinter出力先>(q));
    try {
      printing::印刷一括 一括;
      for (const QString& 文 : {QStringLiteral("請求書 佐藤 様"), QStringLiteral("請求書 山田 様")}) {
        const printing::文書名 名(文);
        QVERIFY(!印刷が失敗する(c, nullptr, nullptr, 文));
      }
      if (例外) throw std::runtime_error("the book cannot be read");
      一括.終了();
    } catch (const std::runtime_error&) {
      QCOMPARE(答え.件数(), 0);
      QCoreApplication::processEvents();
    }
    QStringList 文{"プリンター [ " + q + " ] の 印刷が 保留に なっています\r\r"
                   "次の 文書は まだ 印刷されていません。\r\r請求書 佐藤 様\r請求書 山田 様\r\r"
                   "印刷は 待ち行列に 残っています"};
    if (例外)
      文 << "印刷は途中で止まりました。\r\rプリンター [ " + q + " ] が 受け付けたのは 最初の 2 件です。\r"
                "その後の 分は 印刷されていません。";
    QCoreApplication::processEvents();
    QCOMPARE(答え.本文一覧(), 文);
    QCOMPARE(未完了ジョブ一覧(q).size(), qsizetype(2));
  }

  // A job of this workstation from before the program was started again
  // (this user's, still waiting in the queue) counts as well: the same
  // document pressed again asks, by its name, and is not queued twice.
  // Another workstation's under the same user, or a job that does not say
  // where it came from, is none of this program's: nothing is asked.
  void documentWaitingFromBeforeARestartAsks_data() {
    QTest::addColumn<QString>("workstation");
    QTest::addColumn<bool>("asks");
    QTest::newRow("this workstation") << print_queue::端末印() << true;
    QTest::newRow("another workstation") << "shop-pc2-0123456789ab" << false;
    QTest::newRow("unmarked") << QString() << false;
  }
  void documentWaitingFromBeforeARestartAsks() {
    QFETCH(QString, workstation);
    QFETCH(bool, asks);
    if (!印刷サーバー有り()) QSKIP("no print server (CUPS_SERVER)");
    読まない受信 受け手;
    QVERIFY(受け手.ok());
    const QString q = 不通待ち行列作成("restart", "socket://127.0.0.1:" + QString::number(受け手.ポート()));
    const 待ち行列片付け 片付け{{q}};
    QVERIFY(!q.isEmpty());
    QTemporaryDir dir;
    const QString 前 = dir.filePath("before.pdf");
    {
      auto 先 = std::make_shared<printing_ui::QPrinter出力先>(q);
      先->機器().setOutputFileName(前);
      キャンバス c(先);
      QVERIFY(!印刷が失敗する(c));
    }
    QStringList lp{"-d", q, "-t", "試算表"};
    if (!workstation.isEmpty()) lp << "-o" << QString::fromLatin1(print_queue::端末属性) + "=" + workstation;
    QVERIFY(CUPS操作("lp", lp << 前));
    QCOMPARE(未完了ジョブ一覧(q).size(), qsizetype(1));
    MsgResponder 答え;
    答え.答え({msgbox::vbNo});
    キャンバス c(std::make_shared<printing_ui::QPrinter出力先>(q));
    {
      const printing::文書名 名("試算表");
      QVERIFY(!印刷が失敗する(c));
    }
    QCOMPARE(答え.本文一覧(),
             asks ? QStringList{QStringLiteral("前の 印刷が まだ 終わっていません。\r\r試算表\r\rもう一度 印刷しますか")}
                  : QStringList{});
    QCOMPARE(ジョブ一覧(q).size(), qsizetype(asks ? 1 : 2));
    // The job this program hands over says where it came from.
    if (!asks) QCOMPARE(ジョブ属性(ジョブ一覧(q).last(), print_queue::端末属性), print_queue::端末印());
  }

  // A job that prints ends the follow however long it may last, without a
  // word; printed again, nothing is asked.
  void printedJobEndsTheFollow() {
    if (!印刷サーバー有り()) QSKIP("no print server (CUPS_SERVER)");
    const testsupport::暫定 長い(print_queue::追跡時間設定, 120000);
    const QString q = A4待ち行列作成("follow");
    const 待ち行列片付け 片付け{{q}};
    QVERIFY(!q.isEmpty());
    MsgResponder 答え;
    キャンバス c(std::make_shared<printing_ui::QPrinter出力先>(q));
    QElapsedTimer t;
    t.start();
    for (int i = 0; i < 2; ++i) QVERIFY(!印刷が失敗する(c));
    QVERIFY2(t.elapsed() < 120000, qPrintable(QString::number(t.elapsed())));
    QCOMPARE(答え.件数(), 0);
    QCOMPARE(ジョブ一覧(q).size(), qsizetype(2));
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
    // The follow ran the event loop: the server may have taken the connection.
    if (!受け手.hasPendingConnections()) QVERIFY(受け手.waitForNewConnection(30000));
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

  // A receipt printer's command that will not print (its device off) is
  // cancelled, so it never comes out later: the drawer opens only at a
  // sale. The shop is told it was cancelled, not that it will print.
  void rawJobThatWillNotPrintIsCancelled() {
    if (!印刷サーバー有り()) QSKIP("no print server (CUPS_SERVER)");
    const testsupport::暫定 長め(print_queue::追跡時間設定, 6000);
    const QString q = 生待ち行列作成("rawoff", 閉じたポート());
    const 待ち行列片付け 片付け{{q}};
    QVERIFY(!q.isEmpty());
    try {
      receipt_device::送信(q, receipt_device::ドロワーパルス(1, 1));
      QFAIL("the pulse was taken");
    } catch (const receipt_device::機器エラー& e) {
      QCOMPARE(e.案内(), "プリンター [ " + q + " ] に つながりません。\r電源と 接続を 確かめて下さい\r印刷は 取り消しました");
      QVERIFY2(e.詳細().contains("job "), qPrintable(e.詳細()));
    }
    QCOMPARE(ジョブ一覧(q).size(), qsizetype(1));
    QCOMPARE(未完了ジョブ一覧(q), QList<int>{});
  }

  // While a job is followed the screen goes on: a key pressed then is
  // answered before the follow ends, not after it.
  void theScreenAnswersWhileAJobIsFollowed() {
    if (!印刷サーバー有り()) QSKIP("no print server (CUPS_SERVER)");
    読まない受信 受け手;
    QVERIFY(受け手.ok());
    const QString q = 生待ち行列作成("busy", 受け手.ポート());
    const 待ち行列片付け 片付け{{q}};
    QVERIFY(!q.isEmpty());
    // A job ahead that the device never finishes: ours waits behind it.
    QTemporaryDir 置場;
    QFile f(置場.path() + "/前");
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(QByteArray(32 << 20, '\n'));  // more than the connection's buffers hold
    f.close();
    QVERIFY(CUPS操作("lp", {"-d", q, "-o", "raw", f.fileName()}));
    QTRY_COMPARE_WITH_TIMEOUT(print_queue::状態取得(q).状態番号, 4, 30000);
    const testsupport::暫定 短め(print_queue::追跡時間設定, 3000);
    QLineEdit 画面;
    画面.show();
    bool 戻った = false, 追跡中に答えた = false;
    connect(&画面, &QLineEdit::textChanged, this, [&] { 追跡中に答えた = !戻った; });
    QCoreApplication::postEvent(&画面, new QKeyEvent(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a"));
    receipt_device::送信(q, receipt_device::用紙カット());
    戻った = true;
    QCoreApplication::processEvents();
    QCOMPARE(画面.text(), QString("a"));
    QVERIFY(追跡中に答えた);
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
