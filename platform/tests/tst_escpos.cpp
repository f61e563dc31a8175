#include <QtTest>

#include <QTemporaryDir>
#include <future>
#include <fcntl.h>
#include <sys/stat.h>

#include "platform/escpos.h"
#include "platform/printing.h"
#include "platform/receipt_device.h"
#include "platform/text.h"
#include "tests/support/byte_receivers.h"
#include "tests/support/raster_strokes.h"
#include "tests/support/test_main.h"

using namespace printing;

namespace {

struct 受信 {
  QList<QByteArray> 職;
  escpos::直結出力先::送信関数 関数() {
    return [this](const QString&, const QByteArray& b) { 職.append(b); };
  }
};

// A small receipt drawn in a face the printer does not have: text, a rule,
// a filled box.
void 図を描く(キャンバス& c, double 紙幅) {
  c.ロール紙幅 = 紙幅;
  c.FontName = QStringLiteral("ＭＳ ゴシック");
  c.FontSize = 11;
  c.Print(QStringLiteral("領 収 書"));
  c.Tab(10);
  c.Print(QStringLiteral("合  計 1,234"));
  c.Line(0, c.CurrentY + 40, 3000, c.CurrentY + 40);
  c.Line(200, c.CurrentY + 100, 800, c.CurrentY + 300, 0, 線種::塗り箱);
  c.CurrentY += 400;
  c.Print(QStringLiteral("お買い上げ有難う御座います。"));
}

QImage RGB(const QImage& i) { return i.convertToFormat(QImage::Format_RGB32); }

}  // namespace

class TestEscpos : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase() { フォント置換(); }
  void cleanup() {
    システムプリンター設定(nullptr);
    receipt_device::生待ち行列判定設定({});
    receipt_device::装置一覧設定({});
  }

  void pageIsRasterOfTheImageTarget_data() {
    QTest::addColumn<double>("紙幅");
    QTest::addColumn<int>("ドット");
    QTest::newRow("80 mm") << 80.0 << 576;
    QTest::newRow("58 mm") << 58.0 << 384;
  }
  void pageIsRasterOfTheImageTarget() {
    QFETCH(double, 紙幅);
    QFETCH(int, ドット);
    受信 r;
    auto 先 = std::make_shared<escpos::直結出力先>(QStringLiteral("/dev/usb/lp0"), r.関数());
    キャンバス c(先);
    図を描く(c, 紙幅);
    QCOMPARE(c.ScaleWidth(), ドット * escpos::ドット);
    c.EndDoc();
    QCOMPARE(r.職.size(), 1);
    const QByteArray b = r.職[0];
    QVERIFY(b.startsWith(receipt_device::初期化() + QByteArray("\x1d\x76\x30\x00", 4)));
    QVERIFY(!b.contains("%PDF"));
    const QImage 復号 = escpos::ラスター復号(b);
    QCOMPARE(復号.width(), ドット);

    // The same drawing on the image target at the printer's resolution,
    // one bit a dot.
    auto 画 = std::make_shared<testsupport::無補間出力先>(QSizeF(ドット * escpos::ドット, 復号.height() * escpos::ドット),
                                                     escpos::ドット);
    キャンバス p(画);
    図を描く(p, 紙幅);
    const QImage 期待 = escpos::二値化(画->ページ(1).copy(0, 0, ドット, 復号.height()));
    QCOMPARE(RGB(復号), RGB(期待));
    // Ink down to the last line, and bands no taller than the band height.
    QVERIFY(期待.height() > 40);
    const int 帯 = escpos::帯の行数(ドット / 8);
    QVERIFY(b.count(QByteArray("\x1d\x76\x30\x00", 4)) == (復号.height() + 帯 - 1) / 帯);
    // A band goes to a pipe in one write.
    QVERIFY(8 + 帯 * ドット / 8 <= receipt_device::帯バイト上限 && 帯 <= escpos::帯高);
  }

  // The receipt's faces at its sizes on a one-bit printer: no stroke thinner
  // than a dot is lost (田 must not print as 山, nor a hyphen vanish), and
  // no ink is added around them.
  void thinStrokesKeepADot_data() {
    QTest::addColumn<double>("紙幅");
    QTest::addColumn<QString>("書体");
    QTest::addColumn<double>("大きさ");
    QTest::addColumn<QString>("文字列");
    for (const double 紙幅 : {58.0, 80.0}) {
      // The name block's header scale and the body's type scale.
      const double s = 紙幅 >= 80 ? 0.9 : 0.66, r = 紙幅 >= 80 ? 1.4 : 1.1;
      const QString mm = QString::number(紙幅) + " mm ";
      QTest::newRow(qPrintable(mm + "name")) << 紙幅 << "ＭＳ 明朝" << 15 * s << "森田商店";
      QTest::newRow(qPrintable(mm + "address")) << 紙幅 << "ＭＳ 明朝" << 9 * s << "東京都千代田区神田一丁目";
      QTest::newRow(qPrintable(mm + "postal code")) << 紙幅 << "ＭＳ 明朝" << 9 * s << "〒101-0047";
      QTest::newRow(qPrintable(mm + "telephone")) << 紙幅 << "ＭＳ 明朝" << 9 * s << "TEL 03-1234-5678";
      QTest::newRow(qPrintable(mm + "receipt number")) << 紙幅 << "ＭＳ ゴシック" << 9 * s << "0000123400";
      QTest::newRow(qPrintable(mm + "amounts")) << 紙幅 << "ＭＳ ゴシック" << 8 * r << "合  計 1,234,567 -8,900";
      QTest::newRow(qPrintable(mm + "separator")) << 紙幅 << "ＭＳ ゴシック" << 8 * r << "=====================";
      QTest::newRow(qPrintable(mm + "product name")) << 紙幅 << "ＭＳ ゴシック" << 6 * r << "千代田の森 田舎味噌";
    }
  }
  void thinStrokesKeepADot() {
    QFETCH(double, 紙幅);
    QFETCH(QString, 書体);
    QFETCH(double, 大きさ);
    QFETCH(QString, 文字列);
    auto 書く = [&](キャンバス& c) {
      c.ロール紙幅 = 紙幅;
      c.FontName = 書体;
      c.FontSize = 大きさ;
      c.CurrentX = 100;
      c.Print(文字列);
    };
    受信 r;
    auto 先 = std::make_shared<escpos::直結出力先>(QStringLiteral("/dev/usb/lp0"), r.関数());
    キャンバス c(先);
    書く(c);
    c.EndDoc();
    const QImage 印字 = escpos::ラスター復号(r.職.value(0));
    const int 幅 = escpos::印字幅(紙幅);
    QCOMPARE(印字.width(), 幅);
    // The reference: the text alone, each dot fully in or out.
    QImage 見本(幅, 印字.height(), QImage::Format_RGB32);
    見本.fill(Qt::white);
    {
      printing::描画書式 f;
      f.フォント名 = 書体;
      f.フォントサイズ = 大きさ;
      // in the face the dots keep (a small Mincho is drawn in the gothic face)
      testsupport::無補間文字(見本, QPointF(100, 0), 文字列, printing::一ビット書式(f, escpos::ドット), escpos::ドット);
    }
    const QList<QPoint> 欠け = testsupport::欠けた点(印字, 見本), 余計 = testsupport::余計な点(印字, 見本);
    if (qEnvironmentVariableIsSet("KEEP") || !欠け.isEmpty() || !余計.isEmpty()) {
      印字.save("/tmp/trelmont-strokes-raster.png");
      見本.save("/tmp/trelmont-strokes-reference.png");
    }
    QVERIFY2(欠け.isEmpty(), qPrintable(QString("%1 dots of strokes lost, the first at %2, %3")
                                          .arg(欠け.size()).arg(欠け.value(0).x()).arg(欠け.value(0).y())));
    QVERIFY2(余計.isEmpty(), qPrintable(QString("%1 dots of ink added, the first at %2, %3")
                                          .arg(余計.size()).arg(余計.value(0).x()).arg(余計.value(0).y())));
  }

  void deviceFontsAreText() {
    受信 r;
    auto 先 = std::make_shared<escpos::直結出力先>(QStringLiteral("/dev/usb/lp0"), r.関数());
    キャンバス c(先);
    c.ロール紙幅 = 80;
    c.FontName = QStringLiteral("Japanese11");
    c.FontSize = 5;
    c.Tab(7);
    c.FontName = QStringLiteral("Japanese22");
    c.Print(QStringLiteral("領 収 書"), 行末::継続);
    c.FontName = QStringLiteral("Japanese11");
    c.Tab(5);
    c.Print(QStringLiteral("====="));
    c.FontName = QStringLiteral("Japanese12");
    c.Print(QStringLiteral("合  計"), 行末::継続);
    c.Tab(21);
    c.Print(QStringLiteral("1,234"));
    c.EndDoc();
    QCOMPARE(r.職.size(), 1);
    const QByteArray b = r.職[0];
    QVERIFY(!b.contains(QByteArray("\x1d\x76\x30", 3)));  // no raster at all
    const QByteArray 漢字 = escpos::漢字モード();
    QCOMPARE(漢字, QByteArray::fromHex("1c43011c26"));
    const QByteArray 大 = escpos::文字サイズ({2, 2}), 普 = escpos::文字サイズ({1, 1}), 縦 = escpos::文字サイズ({1, 2});
    QCOMPARE(大, QByteArray::fromHex("1d2111"));
    QCOMPARE(縦, QByteArray::fromHex("1d2101"));
    // The title at column 7 in double size; the rule under it, at column 5.
    QVERIFY(b.contains(漢字 + 普 + QByteArray(6, ' ') + 大 + cp932::符号化("領 収 書")));
    QVERIFY(b.contains(普 + QByteArray(4, ' ') + 普 + "====="));
    // Total in double height, its amount at column 21.
    QVERIFY(b.contains(縦 + cp932::符号化("合  計") + 普 + QByteArray(14, ' ') + 縦 + "1,234"));
    const qsizetype 題 = b.indexOf(cp932::符号化("領 収 書")), 線 = b.indexOf("====="), 計 = b.indexOf(cp932::符号化("合  計"));
    QVERIFY(題 < 線 && 線 < 計);
    // A double-height line feeds its own height before the next.
    QVERIFY(b.mid(題, 線 - 題).contains(QByteArray("\x1b\x4a\x30", 3)));
    QVERIFY(b.endsWith(普 + escpos::漢字モード解除()));
  }

  // A stored name that carries a printer command (pasted with ESC p, a
  // cut, a NUL) prints as its text: no pulse, no cut in the stream.
  void controlCharactersOfATextNeverReachTheStream() {
    受信 r;
    auto 先 = std::make_shared<escpos::直結出力先>(QStringLiteral("/dev/usb/lp0"), r.関数());
    キャンバス c(先);
    c.ロール紙幅 = 80;
    c.FontName = QStringLiteral("Japanese11");
    const QString 名 = QStringLiteral("山田") + QChar(0x1b) + "p" + QChar(0) + QChar(0x19) + "?" + QChar(0x1d) + "VB" +
                      QChar(0x01) + QChar(0x7f) + QChar(0x85) + QStringLiteral("太郎");
    QCOMPARE(c.TextWidth(名), c.TextWidth(QStringLiteral("山田p?VB太郎")));
    c.Print(名);
    c.EndDoc();
    QCOMPARE(r.職.size(), 1);
    const QByteArray b = r.職[0];
    QVERIFY(!b.contains(QByteArray("\x1b\x70", 2)));
    QVERIFY(!b.contains(QByteArray("\x1d\x56", 2)));
    QVERIFY(b.contains(cp932::符号化(QStringLiteral("山田p?VB太郎"))));
  }

  void deviceFontsMeasureAsThePrinterPrints() {
    受信 r;
    auto 先 = std::make_shared<escpos::直結出力先>(QStringLiteral("/dev/usb/lp0"), r.関数());
    キャンバス c(先);
    c.FontName = QStringLiteral("Japanese22");
    QCOMPARE(c.TextWidth(QStringLiteral("合a")), 3 * 24 * escpos::ドット);
    QCOMPARE(c.TextHeight(), (48 + escpos::行間) * escpos::ドット);
    c.FontName = QStringLiteral("ＭＳ ゴシック");
    QVERIFY(!先->装置文字幅(QStringLiteral("a"), c.書式()).has_value());
  }

  void headerDrawnAboveTheText() {
    受信 r;
    auto 先 = std::make_shared<escpos::直結出力先>(QStringLiteral("/dev/usb/lp0"), r.関数());
    キャンバス c(先);
    c.ロール紙幅 = 58;
    c.Line(0, 0, 2000, 600, 0, 線種::塗り箱);
    c.CurrentY = 700;
    c.FontName = QStringLiteral("Japanese11");
    c.Print(QStringLiteral("お買い上げ"));
    c.EndDoc();
    const QByteArray b = r.職.value(0);
    const qsizetype 図 = b.indexOf(QByteArray("\x1d\x76\x30", 3)), 文 = b.indexOf(cp932::符号化("お買い上げ"));
    QVERIFY(図 > 0 && 図 < 文);
    const QImage 復号 = escpos::ラスター復号(b);
    QCOMPARE(復号.width(), 384);
    QCOMPARE(復号.height(), qRound(600 / escpos::ドット));
  }

  void killedDocumentSendsNothing() {
    受信 r;
    auto 先 = std::make_shared<escpos::直結出力先>(QStringLiteral("/dev/usb/lp0"), r.関数());
    キャンバス c(先);
    c.Print(QStringLiteral("x"));
    c.KillDoc();
    QVERIFY(r.職.isEmpty());
  }

  void roadByPrinterName() {
    QTemporaryDir d;
    const QString 装置 = d.filePath("lp0");
    QFile f(装置);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.close();
    auto 一覧 = std::make_shared<記録プリンター一覧>(QStringList{"Driver", "RawQ"}, "Driver");
    システムプリンター設定(一覧);
    receipt_device::生待ち行列判定設定([](const QString& n) { return n == "RawQ"; });
    QVERIFY(プリンター切替("RawQ"));
    QVERIFY(dynamic_cast<escpos::直結出力先*>(&Printer().出力()));
    QVERIFY(プリンター切替("Driver"));
    QVERIFY(dynamic_cast<記録出力先*>(&Printer().出力()));
    QVERIFY(!プリンター切替(d.filePath("lp9")));
    QVERIFY(プリンター切替(装置));
    QCOMPARE(Printer().DeviceName(), 装置);
    QVERIFY(dynamic_cast<escpos::直結出力先*>(&Printer().出力()));

    // A job on the device file: appended to it as it is.
    Printer().FontName = QStringLiteral("Japanese11");
    Printer().Print(QStringLiteral("ABC"));
    Printer().EndDoc();
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray b = f.readAll();
    QVERIFY(b.startsWith(receipt_device::初期化()));
    QVERIFY(b.contains("ABC"));
  }

  // A port that is a stream (a FIFO here, as a USB printer's or a serial
  // port's character device) takes the probe and the bytes as they are,
  // with nothing said in the log: there is no end of it to append at.
  void streamDeviceTakesTheBytesQuietly() {
    QTemporaryDir d;
    testsupport::FIFO受信 ポート(d.filePath("lp0"));
    QVERIFY(ポート.ok());
    QTest::failOnWarning(QRegularExpression("."));
    receipt_device::送り先点検(ポート.パス());
    const QByteArray 命令 = receipt_device::初期化() + receipt_device::用紙カット();
    receipt_device::送信(ポート.パス(), 命令);
    receipt_device::送信(ポート.パス(), 命令);
    QTRY_COMPARE(ポート.受信済み(), 命令 + 命令);
  }

  // A serial port in the terminal's line mode would turn each LF of the
  // raster into CR LF; the port is put in raw mode at the speed it had.
  void serialPortTakesTheBytesAsSent() {
    testsupport::端末受信 ポート;
    QVERIFY(ポート.ok());
    const QByteArray 命令 = receipt_device::初期化() + QByteArray("\x1d\x76\x30\x00\x01\x00\x04\x00\x0a\x0d\x0a\x09", 12) +
                          receipt_device::用紙カット();
    receipt_device::送信(ポート.パス(), 命令);
    QTRY_COMPARE(ポート.受信済み(), 命令);
    const termios t = ポート.設定();
    QCOMPARE(t.c_oflag & OPOST, tcflag_t(0));
    QCOMPARE(cfgetospeed(&t), speed_t(B19200));
  }

  // A device whose open would wait (a FIFO no one reads, as a serial port
  // without carrier) does not hold the counter: the check, the bytes and
  // the printer's probe give up, naming the device.
  void deviceThatDoesNotOpenGivesUp_data() {
    QTest::addColumn<QString>("場合");
    QTest::newRow("check") << "点検";
    QTest::newRow("bytes") << "送信";
    QTest::newRow("printer's probe") << "印刷";
  }
  void deviceThatDoesNotOpenGivesUp() {
    QFETCH(QString, 場合);
    QTemporaryDir d;
    const QString パス = d.filePath("lp0");
    QCOMPARE(::mkfifo(QFile::encodeName(パス).constData(), 0600), 0);
    auto 結果 = std::async(std::launch::async, [&]() -> QString {
      try {
        if (場合 == "点検") receipt_device::送り先点検(パス);
        else if (場合 == "送信") receipt_device::送信(パス, receipt_device::用紙カット());
        else キャンバス(std::make_shared<escpos::直結出力先>(パス)).点検();
      } catch (const receipt_device::機器エラー& e) {
        return e.案内();
      } catch (const printing::印刷エラー& e) {
        return e.案内();
      }
      return {};
    });
    // Only a guard against hanging: a reader lets a stuck writer go.
    if (結果.wait_for(std::chrono::seconds(60)) != std::future_status::ready) {
      const int r = ::open(QFile::encodeName(パス).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
      結果.wait();
      ::close(r);
      QFAIL("the open waited for a reader");
    }
    const QString 案内 = 結果.get();
    QVERIFY2(案内.contains(パス), qPrintable(案内));
  }

  // A device that stops taking bytes (a FIFO whose reader no longer reads,
  // its buffer one page) is not left inside a raster band: what it holds is
  // ESC @ and whole bands, and the error names it and says how far the job
  // got.
  void deviceThatStopsIsNotLeftInsideABand_data() {
    QTest::addColumn<double>("紙幅");
    QTest::newRow("80 mm") << 80.0;
    QTest::newRow("58 mm") << 58.0;
  }
  void deviceThatStopsIsNotLeftInsideABand() {
    QFETCH(double, 紙幅);
    QTemporaryDir d;
    const QString パス = d.filePath("lp0");
    QCOMPARE(::mkfifo(QFile::encodeName(パス).constData(), 0600), 0);
    // Held open for reading, never read.
    const int 読み手 = ::open(QFile::encodeName(パス).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    QVERIFY(読み手 >= 0);
    QVERIFY(::fcntl(読み手, F_SETPIPE_SZ, 4096) >= 0);
    auto 先 = std::make_shared<escpos::直結出力先>(パス);
    キャンバス c(先);
    c.ロール紙幅 = 紙幅;
    c.Line(0, 0, c.ScaleWidth(), 3000, 0, 線種::塗り箱);  // bands of ink, more than the pipe holds
    qsizetype 届いた = -1;
    QString 案内;
    try {
      c.EndDoc();
    } catch (const escpos::機器の印刷エラー& e) {
      届いた = e.届いた();
      案内 = e.案内();
    }
    QByteArray 中身(1 << 16, 0);
    const ssize_t n = ::read(読み手, 中身.data(), size_t(中身.size()));
    ::close(読み手);
    QVERIFY(n > 0);
    中身.truncate(n);
    QVERIFY2(案内.contains(パス), qPrintable(案内));
    QCOMPARE(届いた, qsizetype(n));
    QVERIFY(中身.startsWith(receipt_device::初期化() + QByteArray("\x1d\x76\x30\x00", 4)));
    // ESC @ and whole bands, nothing after the last one.
    qsizetype i = 2;
    int 帯数 = 0;
    while (i + 8 <= 中身.size() && 中身.mid(i, 4) == QByteArray("\x1d\x76\x30\x00", 4)) {
      i += 8 + qsizetype(uchar(中身[i + 4]) | uchar(中身[i + 5]) << 8) * (uchar(中身[i + 6]) | uchar(中身[i + 7]) << 8);
      ++帯数;
    }
    QVERIFY(帯数 >= 1);
    QCOMPARE(i, 中身.size());
  }

  void deviceFileThatRefusesFailsTheProbe() {
    QTemporaryDir d;
    auto 先 = std::make_shared<escpos::直結出力先>(d.filePath("none/lp0"));
    キャンバス c(先);
    QVERIFY_THROWS_EXCEPTION(printing::印刷エラー, c.Print());
  }

  void deviceListIsInjectable() {
    receipt_device::装置一覧設定([] { return QStringList{"/dev/usb/lp0", "/dev/ttyUSB0"}; });
    QCOMPARE(receipt_device::装置ファイル一覧(), (QStringList{"/dev/usb/lp0", "/dev/ttyUSB0"}));
    QVERIFY(receipt_device::ESCPOS直結("/dev/ttyUSB0"));
    QVERIFY(!receipt_device::ESCPOS直結("Receipt80"));
    QVERIFY(!receipt_device::ESCPOS直結(内蔵PDF名));
  }
};

TRELMONT_TEST_MAIN(TestEscpos)
#include "tst_escpos.moc"
