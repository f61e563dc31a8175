#include <QtTest>
#include <cerrno>
#include <tuple>

#include <QFontInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "platform/printing.h"
#include "tests/support/font_names.h"
#include "tests/support/pdf_pages.h"
#include "tests/support/responder.h"
#include "tests/support/small_disk.h"
#include "tests/support/test_main.h"

using namespace printing;
using testsupport::PDF頁寸法;
using testsupport::ほぼ同じ;

namespace {

// The bounding box of every pixel that is not white.
QRect 描画範囲(const QImage& img) {
  QRect r;
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x)
      if (img.pixel(x, y) != qRgb(255, 255, 255)) r |= QRect(x, y, 1, 1);
  return r;
}

QStringList PDF一覧(const QString& folder) {
  return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
}

// A folder of a few kilobytes on a tmpfs of its own, unmounted when it goes.
// Mounting needs root (as CI runs); elsewhere the test skips.
struct 小さな板 {
  QTemporaryDir 場所;
  bool 載った = false;
  explicit 小さな板(const QString& 大きさ) {
    載った = 場所.isValid() &&
             QProcess::execute("mount", {"-t", "tmpfs", "-o", "size=" + 大きさ, "tmpfs", 場所.path()}) == 0;
  }
  ~小さな板() {
    if (載った) QProcess::execute("umount", {場所.path()});
  }
  QString パス() const { return 場所.path(); }
};

// A picture that does not compress: its PDF is larger than the folder.
QImage 雑音画像() {
  QImage img(400, 400, QImage::Format_RGB32);
  quint32 x = 12345;
  for (int y = 0; y < img.height(); ++y)
    for (int i = 0; i < img.width(); ++i) {
      x = x * 1664525u + 1013904223u;
      img.setPixel(i, y, x >> 8);
    }
  return img;
}

}  // namespace

class TestPrinting : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase() { フォント置換(); }

  void cleanup() {
    システムプリンター設定(nullptr);
    qunsetenv("TRELMONT_HOME");
  }

  void windowsFacesAreDrawnInIpaFaces_data() {
    QTest::addColumn<QString>("face");
    QTest::addColumn<QString>("drawn");
    QTest::newRow("明朝") << "ＭＳ 明朝" << "IPAMincho";
    QTest::newRow("P明朝") << "ＭＳ Ｐ明朝" << "IPAPMincho";
    QTest::newRow("ゴシック") << "ＭＳ ゴシック" << "IPAGothic";
    QTest::newRow("Pゴシック") << "ＭＳ Ｐゴシック" << "IPAPGothic";
    QTest::newRow("縦書き") << "@ＭＳ ゴシック" << "IPAGothic";
  }
  void windowsFacesAreDrawnInIpaFaces() {
    QFETCH(QString, face);
    QFETCH(QString, drawn);
    描画書式 f;
    f.フォント名 = face;
    QVERIFY2(testsupport::字体の族名(f.フォント()).contains(drawn), qPrintable(QFontInfo(f.フォント()).family()));
  }

  void recordingKeepsCallsPositionsAndFont() {
    auto rec = std::make_shared<記録出力先>();
    キャンバス c(rec);
    c.ScaleLeft = -1000;
    c.CurrentX = 500;
    c.CurrentY = 300;
    c.FontName = "ＭＳ ゴシック";
    c.FontSize = 10;
    c.FontBold = true;
    c.ForeColor = 255;
    c.Print("品名", 行末::継続);
    c.DrawWidth = 3;
    c.Line(100, 200, 900, 400, 0xFF0000, 線種::箱);
    QCOMPARE(c.CurrentX, 900.0);
    QCOMPARE(c.CurrentY, 400.0);
    c.Line(0, 0, 50, 60);
    c.PaintPicture(QImage(10, 10, QImage::Format_RGB32), 10, 20, 300, 400);
    c.NewPage();
    QCOMPARE(c.Page(), 2);
    QCOMPARE(c.CurrentX, -1000.0);
    QCOMPARE(c.CurrentY, 0.0);
    c.Print("二頁");
    c.EndDoc();

    const QList<記録>& r = rec->一覧;
    QList<記録::記録種類> kinds;
    for (const 記録& k : r) kinds << k.種類;
    QCOMPARE(kinds, (QList<記録::記録種類>{記録::文書開始, 記録::文字, 記録::箱, 記録::線, 記録::画像, 記録::改頁,
                                           記録::文字, 記録::文書終了}));
    QCOMPARE(r[1].文字列, QString("品名"));
    QCOMPARE(r[1].位置, QPointF(500, 300));
    QCOMPARE(r[1].書式.フォント名, QString("ＭＳ ゴシック"));
    QCOMPARE(r[1].書式.フォントサイズ, 10.0);
    QVERIFY(r[1].書式.太字);
    QCOMPARE(r[1].書式.色, 255);
    QCOMPARE(r[1].書式.原点, QPointF(-1000, 0));
    QCOMPARE(r[2].位置, QPointF(100, 200));
    QCOMPARE(r[2].終点, QPointF(900, 400));
    QCOMPARE(r[2].書式.色, 0xFF0000);
    QCOMPARE(r[2].書式.線幅, 3);
    QCOMPARE(r[3].書式.色, 255);  // ForeColor when no colour is given
    QCOMPARE(r[4].終点, QPointF(310, 420));
    QCOMPARE(r[6].書式.頁, 2);
    QCOMPARE(r[6].位置, QPointF(-1000, 0));
    QCOMPARE(c.Page(), 1);
    QVERIFY(!c.文書中());
  }

  void printEndsOrKeepsTheLine_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("lineEnd");
    QTest::addColumn<QPointF>("after");
    QTest::addColumn<QList<QPointF>>("drawnAt");
    // 12 points of 明朝 from (500, 300) with ScaleLeft -1000: a line is 240
    // twips, a half-width character 120.
    QTest::newRow("line end") << "ABC" << true << QPointF(-1000, 540) << QList<QPointF>{{500, 300}};
    QTest::newRow("stays on the line") << "ABC" << false << QPointF(860, 300) << QList<QPointF>{{500, 300}};
    QTest::newRow("full-width stays") << "品名" << false << QPointF(980, 300) << QList<QPointF>{{500, 300}};
    QTest::newRow("empty line") << "" << true << QPointF(-1000, 540) << QList<QPointF>{};
    QTest::newRow("break inside, staying") << "一\r\n二" << false << QPointF(-760, 540)
                                           << QList<QPointF>{{500, 300}, {-1000, 540}};
    QTest::newRow("break inside, line end") << "一\n二" << true << QPointF(-1000, 780)
                                            << QList<QPointF>{{500, 300}, {-1000, 540}};
    QTest::newRow("a lone carriage return breaks too") << "一\r二" << false << QPointF(-760, 540)
                                                      << QList<QPointF>{{500, 300}, {-1000, 540}};
  }
  void printEndsOrKeepsTheLine() {
    QFETCH(QString, text);
    QFETCH(bool, lineEnd);
    QFETCH(QPointF, after);
    QFETCH(QList<QPointF>, drawnAt);
    auto rec = std::make_shared<記録出力先>();
    キャンバス c(rec);
    c.ScaleLeft = -1000;
    c.CurrentX = 500;
    c.CurrentY = 300;
    c.Print(text, lineEnd ? 行末::改行 : 行末::継続);
    QCOMPARE(QPointF(c.CurrentX, c.CurrentY), after);
    QList<QPointF> at;
    for (const 記録& k : rec->文字一覧()) at << k.位置;
    QCOMPARE(at, drawnAt);
  }

  // A text left in place draws as one kept on the line does, and the
  // position stays where its last line began: nothing is measured.
  void printLeftInPlaceIsNotMeasured_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QPointF>("after");
    QTest::newRow("one line") << "ABC" << QPointF(500, 300);
    QTest::newRow("full-width") << "品名" << QPointF(500, 300);
    QTest::newRow("empty") << "" << QPointF(500, 300);
    QTest::newRow("break inside") << "一\r\n二" << QPointF(-1000, 540);
  }
  void printLeftInPlaceIsNotMeasured() {
    QFETCH(QString, text);
    QFETCH(QPointF, after);
    // a target that counts the widths it is asked for
    struct 数える先 : 記録出力先 {
      mutable int 幅 = 0;
      std::optional<double> 装置文字幅(const QString&, const 描画書式&) const override {
        ++幅;
        return {};
      }
    };
    const auto 刷る = [&](行末 末) {
      auto rec = std::make_shared<数える先>();
      キャンバス c(rec);
      c.ScaleLeft = -1000;
      c.CurrentX = 500;
      c.CurrentY = 300;
      c.Print(text, 末);
      return std::make_tuple(rec, QPointF(c.CurrentX, c.CurrentY));
    };
    const auto [据置, 据置後] = 刷る(行末::据置);
    const auto [継続, 継続後] = 刷る(行末::継続);
    QCOMPARE(据置後, after);
    QCOMPARE(据置->幅, 0);
    QCOMPARE(据置->一覧.size(), 継続->一覧.size());
    for (qsizetype i = 0; i < 据置->一覧.size(); ++i) {
      QCOMPARE(据置->一覧[i].位置, 継続->一覧[i].位置);
      QCOMPARE(据置->一覧[i].文字列, 継続->一覧[i].文字列);
    }
    if (!text.isEmpty()) QVERIFY(継続->幅 > 0);
  }

  void textMeasuresInTwips_data() {
    QTest::addColumn<QString>("face");
    QTest::addColumn<double>("size");
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("width");
    QTest::addColumn<double>("height");
    QTest::newRow("half-width 12") << "ＭＳ 明朝" << 12.0 << "ABC" << 360.0 << 240.0;
    QTest::newRow("full-width 12") << "ＭＳ 明朝" << 12.0 << "あい" << 480.0 << 240.0;
    QTest::newRow("half-width kana") << "ＭＳ ゴシック" << 10.0 << "ｱｲｳ" << 300.0 << 200.0;
    QTest::newRow("shrunk 0.8") << "ＭＳ 明朝" << 9.6 << "あ" << 192.0 << 192.0;
    QTest::newRow("empty") << "ＭＳ 明朝" << 12.0 << "" << 0.0 << 240.0;
    QTest::newRow("two lines: widest, both heights") << "ＭＳ 明朝" << 12.0 << "AB\r\nあいう" << 720.0 << 480.0;
  }
  void textMeasuresInTwips() {
    QFETCH(QString, face);
    QFETCH(double, size);
    QFETCH(QString, text);
    QFETCH(double, width);
    QFETCH(double, height);
    キャンバス c(std::make_shared<記録出力先>());
    c.FontName = face;
    c.FontSize = size;
    QVERIFY2(qAbs(c.TextWidth(text) - width) < 0.5, qPrintable(QString::number(c.TextWidth(text))));
    QCOMPARE(c.TextHeight(text), height);
  }

  // A text measured again is measured in the face as it stands now: the
  // same text in a bolder, larger or other face, or after its face name was
  // given a substitute, has that face's width.
  void textMeasuredAgainInAnotherFace() {
    キャンバス c(std::make_shared<記録出力先>());
    const QString 文 = QStringLiteral("iiiiWWWW 請求");
    const auto 幅 = [&] { return QFontMetricsF(c.書式().フォント()).horizontalAdvance(文); };
    c.FontName = QStringLiteral("試験用の書体名");
    c.FontSize = 12;
    const double 元 = c.TextWidth(文);
    QCOMPARE(元, 幅());
    c.FontBold = true;
    QCOMPARE(c.TextWidth(文), 幅());
    c.FontBold = false;
    c.FontSize = 15;
    QCOMPARE(c.TextWidth(文), 幅());
    c.FontSize = 12;
    QFont::insertSubstitution(c.FontName, QStringLiteral("IPAPMincho"));
    const double 後 = c.TextWidth(文);
    QCOMPARE(後, 幅());
    QVERIFY2(後 != 元, "the substitute measures as the face before it");
    QFont::removeSubstitutions(c.FontName);
    QCOMPARE(c.TextWidth(文), 元);
  }

  void tabGoesToTextColumns_data() {
    QTest::addColumn<double>("startX");
    QTest::addColumn<int>("column");
    QTest::addColumn<QPointF>("after");
    // Columns of 120 twips (12-point 明朝) from ScaleLeft -1000.
    QTest::newRow("column 1 is the left edge") << -1000.0 << 1 << QPointF(-1000, 300);
    QTest::newRow("below 1 counts as 1, past it: next line") << -500.0 << 0 << QPointF(-1000, 540);
    QTest::newRow("column 11") << 0.0 << 11 << QPointF(200, 300);
    QTest::newRow("at the column stays") << 200.0 << 11 << QPointF(200, 300);
    QTest::newRow("past the column: next line") << 201.0 << 11 << QPointF(200, 540);
  }
  void tabGoesToTextColumns() {
    QFETCH(double, startX);
    QFETCH(int, column);
    QFETCH(QPointF, after);
    キャンバス c(std::make_shared<記録出力先>());
    c.ScaleLeft = -1000;
    c.CurrentX = startX;
    c.CurrentY = 300;
    c.Tab(column);
    QVERIFY2(qAbs(c.CurrentX - after.x()) < 0.5, qPrintable(QString::number(c.CurrentX)));
    QCOMPARE(c.CurrentY, after.y());
  }

  void scaleOriginMovesTheDrawing() {
    auto pv = std::make_shared<プレビュー出力先>(QSizeF(3000, 3000), 15);
    キャンバス c(pv);
    c.ScaleLeft = -1500;
    c.ScaleTop = -750;
    c.Line(0, 0, 300, 300, 0x0000FF, 線種::塗り箱);
    const QImage img = pv->ページ(1);
    QCOMPARE(img.pixel((1500 + 150) / 15, (750 + 150) / 15), qRgb(255, 0, 0));
    const QRect ink = 描画範囲(img);
    QVERIFY2(qAbs(ink.left() - 100) <= 1 && qAbs(ink.top() - 50) <= 1,
             qPrintable(QString("%1,%2").arg(ink.left()).arg(ink.top())));
  }

  void previewDrawsPagesAndClears() {
    auto pv = std::make_shared<プレビュー出力先>(QSizeF(6000, 3000), 15);
    キャンバス c(pv);
    QCOMPARE(QSize(int(c.Width()), int(c.Height())), QSize(6000, 3000));
    QCOMPARE(pv->ページ(1).size(), QSize(400, 200));
    c.FontSize = 24;
    c.ForeColor = 0x0000FF;
    c.CurrentX = 1500;
    c.CurrentY = 1500;
    c.Print("国", 行末::継続);
    const QRect ink = 描画範囲(pv->ページ(1));
    // One 24-point character: an em of 480 twips, 32 pixels, from (100, 100).
    QVERIFY(!ink.isEmpty());
    QVERIFY2(ink.left() >= 99 && ink.top() >= 99 && ink.right() <= 132 && ink.bottom() <= 132,
             qPrintable(QString("%1,%2 %3x%4").arg(ink.x()).arg(ink.y()).arg(ink.width()).arg(ink.height())));
    QVERIFY(ink.width() > 20 && ink.height() > 20);
    const QColor mid = pv->ページ(1).pixelColor(ink.center());
    QVERIFY(mid.red() > mid.blue());

    c.NewPage();
    QCOMPARE(pv->頁数(), 2);
    QVERIFY(描画範囲(pv->ページ(2)).isEmpty());
    c.BackColor = 0xE0E0E0;
    c.Cls();
    QCOMPARE(pv->頁数(), 1);
    QCOMPARE(pv->ページ(1).pixel(5, 5), qRgb(0xE0, 0xE0, 0xE0));
    QCOMPARE(QPointF(c.CurrentX, c.CurrentY), QPointF(0, 0));
  }

  // At 125-200 % the image has the screen's device pixels: the same page in
  // screen pixels, the text and lines drawn at the finer grid.
  void previewIsDrawnAtThePixelRatio_data() {
    QTest::addColumn<double>("ratio");
    QTest::newRow("100 %") << 1.0;
    QTest::newRow("125 %") << 1.25;
    QTest::newRow("150 %") << 1.5;
    QTest::newRow("200 %") << 2.0;
  }
  void previewIsDrawnAtThePixelRatio() {
    QFETCH(double, ratio);
    auto pv = std::make_shared<プレビュー出力先>(QSizeF(6000, 3000), 15, ratio);
    QCOMPARE(pv->画素比(), ratio);
    キャンバス c(pv);
    QCOMPARE(QSize(int(c.Width()), int(c.Height())), QSize(6000, 3000));
    c.FontSize = 24;
    c.CurrentX = 1500;
    c.CurrentY = 1500;
    c.Print("国", 行末::継続);
    // A one-pixel rule across the page at y = 2400 (screen pixel 160).
    c.Line(0, 2400, 6000, 2400, 0);
    const QImage img = pv->ページ(1);
    QCOMPARE(img.devicePixelRatio(), ratio);
    QCOMPARE(img.size(), QSize(int(std::ceil(400 * ratio)), int(std::ceil(200 * ratio))));
    QCOMPARE(img.deviceIndependentSize().toSize(), QSize(400, 200));
    // The character's em (32 screen pixels from (100, 100)) in device pixels.
    const QRect ink = 描画範囲(img.copy(0, 0, img.width(), int(150 * ratio)));
    QVERIFY2(ink.left() >= 99 * ratio && ink.top() >= 99 * ratio && ink.right() <= 133 * ratio &&
                 ink.bottom() <= 133 * ratio && ink.width() > 20 * ratio && ink.height() > 20 * ratio,
             qPrintable(QString("%1,%2 %3x%4").arg(ink.x()).arg(ink.y()).arg(ink.width()).arg(ink.height())));
    // The rule is one screen pixel thick: ratio device pixels, dark at its middle.
    int 濃い = 0;
    for (int y = int(150 * ratio); y < img.height(); ++y) 濃い += qGray(img.pixel(img.width() / 2, y)) < 160;
    QVERIFY2(濃い >= int(ratio) && 濃い <= int(std::ceil(ratio)) + 1, qPrintable(QString::number(濃い)));
  }

  // Made without a ratio, the image takes the screen's (QT_SCALE_FACTOR).
  void previewTakesTheScreensPixelRatio() {
    auto pv = std::make_shared<プレビュー出力先>(QSizeF(6000, 3000));
    QCOMPARE(pv->ページ(1).devicePixelRatio(), qApp->devicePixelRatio());
    QCOMPARE(pv->ページ(1).deviceIndependentSize().toSize(), QSize(400, 200));
  }

  void verticalTextStacksDownwardsLeftOfX() {
    auto pv = std::make_shared<プレビュー出力先>(QSizeF(6000, 6000), 15);
    キャンバス c(pv);
    c.FontName = "ＭＳ ゴシック";
    c.FontSize = 24;
    c.縦書き(3000, 300, "国国国");
    const QRect ink = 描画範囲(pv->ページ(1));
    // Three 480-twip characters down from y = 300, in the 480 twips left of x = 3000.
    QVERIFY(ink.height() > 2 * ink.width());
    QVERIFY2(ink.right() <= 201 && ink.left() >= 200 - 33 && ink.top() >= 19 && ink.bottom() <= 20 + 97,
             qPrintable(QString("%1,%2 %3x%4").arg(ink.x()).arg(ink.y()).arg(ink.width()).arg(ink.height())));
  }

  void currentPrinterFollowsTheSystem_data() {
    QTest::addColumn<QStringList>("system");
    QTest::addColumn<QString>("systemDefault");
    QTest::addColumn<QString>("current");
    QTest::addColumn<QStringList>("installed");
    QTest::newRow("no printer") << QStringList{} << "" << "PDF" << QStringList{"PDF"};
    QTest::newRow("system default") << QStringList{"A", "B"} << "B" << "B" << QStringList{"A", "B", "PDF"};
    QTest::newRow("no default: the first") << QStringList{"A", "B"} << "" << "A" << QStringList{"A", "B", "PDF"};
    QTest::newRow("a system printer called PDF") << QStringList{"PDF", "A"} << "A" << "A"
                                                 << QStringList{"PDF", "A"};
  }
  void currentPrinterFollowsTheSystem() {
    QFETCH(QStringList, system);
    QFETCH(QString, systemDefault);
    QFETCH(QString, current);
    QFETCH(QStringList, installed);
    auto list = std::make_shared<記録プリンター一覧>(system, systemDefault);
    システムプリンター設定(list);
    QCOMPARE(Printer().DeviceName(), current);
    QCOMPARE(導入済みプリンター(), installed);
    if (system.contains("PDF")) {
      QVERIFY(プリンター切替("PDF"));
      QVERIFY(Printer().出力共有() == std::static_pointer_cast<出力先>(list->記録先("PDF")));
    }
  }

  void printerKeepsItsStateUntilAnotherIsChosen() {
    auto list = std::make_shared<記録プリンター一覧>(QStringList{"A", "B"}, "A");
    システムプリンター設定(list);
    キャンバス& p = Printer();
    p.FontName = "ＭＳ ゴシック";
    p.FontSize = 9;
    p.ScaleLeft = -1000;
    p.Print("一");
    p.EndDoc();
    QCOMPARE(p.FontName, QString("ＭＳ ゴシック"));
    QCOMPARE(p.FontSize, 9.0);
    QCOMPARE(p.ScaleLeft, -1000.0);

    p.Print("途中", 行末::継続);
    QVERIFY(!プリンター切替("a"));
    QVERIFY(プリンター切替("A"));  // the current one: the document goes on
    QVERIFY(p.文書中());
    QCOMPARE(p.FontSize, 9.0);

    QVERIFY(プリンター切替("B"));  // another: A's document is handed over
    QCOMPARE(list->記録先("A")->一覧.last().種類, 記録::文書終了);
    QCOMPARE(p.DeviceName(), QString("B"));
    QCOMPARE(p.FontName, QString("ＭＳ 明朝"));
    QCOMPARE(p.FontSize, 12.0);
    QCOMPARE(p.ScaleLeft, 0.0);
  }

  void pdfPrinterWritesOneFilePerJob() {
    QTemporaryDir home;
    qputenv("TRELMONT_HOME", home.path().toUtf8());
    システムプリンター設定(nullptr);
    キャンバス& p = Printer();
    QCOMPARE(p.DeviceName(), QString("PDF"));
    p.Print("捨てる頁");
    p.KillDoc();
    QVERIFY(PDF一覧(PDFフォルダ()).isEmpty());

    p.FontSize = 16;
    p.CurrentX = 1000;
    p.CurrentY = 1000;
    p.Print("請求書 ABC 123");
    p.Line(1000, 1500, 8000, 2500, 0, 線種::箱);
    p.NewPage();
    p.Print("二頁目");
    p.EndDoc();
    p.Print("次の文書");
    p.EndDoc();

    const QStringList files = PDF一覧(PDFフォルダ());
    QCOMPARE(files.size(), 2);
    for (const QString& f : files) QVERIFY2(f.endsWith(".pdf"), qPrintable(f));
    QFile pdf(PDFフォルダ() + files.first());
    QVERIFY(pdf.open(QIODevice::ReadOnly));
    QCOMPARE(pdf.read(4), QByteArray("%PDF"));
    pdf.close();

    if (QStandardPaths::findExecutable("pdftoppm").isEmpty()) QSKIP("pdftoppm is not installed");
    QProcess r;
    r.start("pdftoppm", {"-png", "-r", "20", pdf.fileName(), home.path() + "/page"});
    QVERIFY(r.waitForFinished(60000));
    QCOMPARE(r.exitCode(), 0);
    QVERIFY(QFileInfo::exists(home.path() + "/page-1.png"));
    QVERIFY(QFileInfo::exists(home.path() + "/page-2.png"));
    const QImage page1(home.path() + "/page-1.png");
    QVERIFY(!描画範囲(page1).isEmpty());
  }

  // A roll's page is the roll's width and runs along the roll to the end of
  // what was drawn and the 240-twip edge; sheets keep their size.
  void pdfRollPageEndsWithTheDrawing_data() {
    QTest::addColumn<double>("幅");
    QTest::addColumn<int>("向き");
    QTest::addColumn<QSizeF>("頁");  // points
    // A line of 10-point text at y 3000 ends at 3200: 240 + 3200 + 240 twips.
    QTest::newRow("58 mm") << 58.0 << int(縦向き) << QSizeF(164, 184);
    QTest::newRow("80 mm") << 80.0 << int(縦向き) << QSizeF(227, 184);
    // Sideways the page runs along x, to the line's end at 6000 (and half
    // its pen): 240 + 6001.2 + 240 twips.
    QTest::newRow("58 mm sideways") << 58.0 << int(横向き) << QSizeF(324, 164);
    QTest::newRow("A4 sheet") << 0.0 << int(縦向き) << QSizeF(595, 842);
  }
  void pdfRollPageEndsWithTheDrawing() {
    QFETCH(double, 幅);
    QFETCH(int, 向き);
    QFETCH(QSizeF, 頁);
    QTemporaryDir dir;
    auto pdf = std::make_shared<PDF出力先>("PDF", dir.path());
    キャンバス c(pdf);
    c.ロール紙幅 = 幅;
    c.Orientation = 向き;
    if (幅 > 0) {
      // Before the page is drawn the roll reports its nominal length.
      const QSizeF 公称 = 向き == 横向き ? QSizeF(ロール公称長, 幅) : QSizeF(幅, ロール公称長);
      QCOMPARE(qRound(c.Width() * 25.4 / 1440), qRound(公称.width()));
      QCOMPARE(qRound(c.Height() * 25.4 / 1440), qRound(公称.height()));
    }
    c.FontSize = 10;
    if (向き == 横向き) {
      c.Line(100, 100, 6000, 100);
    } else {
      c.CurrentY = 3000;
      c.Print("ロール");
    }
    c.EndDoc();
    const QList<QSizeF> 寸法 = PDF頁寸法(pdf->最終ファイル());
    QCOMPARE(寸法.size(), qsizetype(1));
    QVERIFY2(ほぼ同じ(寸法[0], 頁), qPrintable(QString("%1 x %2").arg(寸法[0].width()).arg(寸法[0].height())));
  }

  // Each page of a roll is cut to its own drawing, and what was drawn is on
  // the page, where it was put.
  void pdfRollPagesAreCutOneByOne() {
    QTemporaryDir dir;
    auto pdf = std::make_shared<PDF出力先>("PDF", dir.path());
    キャンバス c(pdf);
    c.ロール紙幅 = 80;
    c.DrawWidth = 10;
    c.Line(0, 0, 2000, 10000, 0, 線種::塗り箱);  // 10000 and half the pen of 24 twips
    c.NewPage();
    c.Line(0, 0, 2000, 1000, 0, 線種::塗り箱);
    c.EndDoc();
    const QList<QSizeF> 寸法 = PDF頁寸法(pdf->最終ファイル());
    QCOMPARE(寸法.size(), qsizetype(2));
    QVERIFY(ほぼ同じ(寸法[0], QSizeF(227, (240 + 10012 + 240) / 20.0)));
    QVERIFY(ほぼ同じ(寸法[1], QSizeF(227, (240 + 1012 + 240) / 20.0)));

    if (QStandardPaths::findExecutable("pdftoppm").isEmpty()) QSKIP("pdftoppm is not installed");
    QProcess r;
    // 72 dpi: one pixel a point, 20 twips.
    r.start("pdftoppm", {"-png", "-r", "72", "-f", "2", "-l", "2", pdf->最終ファイル(), dir.path() + "/p"});
    QVERIFY(r.waitForFinished(60000));
    const QImage 二頁(dir.path() + "/p-2.png");
    QVERIFY(!二頁.isNull());
    const QRect 黒 = 描画範囲(二頁);
    QVERIFY2(qAbs(黒.left() - 12) <= 1 && qAbs(黒.top() - 12) <= 1, qPrintable(QString::number(黒.top())));
    QVERIFY2(qAbs(黒.bottom() - (12 + 50)) <= 2, qPrintable(QString::number(黒.bottom())));
  }

  void pdfRollJobThrownAwayLeavesNoFile() {
    QTemporaryDir dir;
    キャンバス c(std::make_shared<PDF出力先>("PDF", dir.path()));
    c.ロール紙幅 = 58;
    c.Print("捨てる");
    c.KillDoc();
    QVERIFY(PDF一覧(dir.path()).isEmpty());
  }

  // The built-in printer's files land in the program folder: each finished
  // job names its file; a cancelled one, and PDF targets of their own, say
  // nothing.
  void builtInPdfPrinterTellsWhereTheFileWent() {
    QTemporaryDir home;
    qputenv("TRELMONT_HOME", home.path().toUtf8());
    システムプリンター設定(nullptr);
    testsupport::MsgResponder msg;
    キャンバス& p = Printer();
    QCOMPARE(p.DeviceName(), 内蔵PDF名);
    p.Print("捨てる");
    p.KillDoc();
    QCOMPARE(msg.件数(), 0);
    p.Print("残す");
    p.EndDoc();
    const QStringList files = PDF一覧(PDFフォルダ());
    QCOMPARE(files.size(), qsizetype(1));
    QCOMPARE(msg.本文一覧(), QStringList{"印刷内容を次のファイルに保存しました。\r\r" + PDFフォルダ() + files[0]});
    QCOMPARE(msg.記録()[0].形式, int(msgbox::vbOKOnly + msgbox::vbInformation));

    キャンバス own(std::make_shared<PDF出力先>("PDF", home.path() + "/own/"));
    own.Print("x");
    own.EndDoc();
    QCOMPARE(msg.件数(), 1);
  }

  // A run of jobs to the built-in printer says once, when it closes, where
  // its files went: the files when few, their folder and number when more.
  // A run that stops part-way, however it stops, says what was written.
  void runTellsOnceWhereItsFilesWent_data() {
    QTest::addColumn<int>("件数");        // jobs begun
    QTest::addColumn<QString>("止め方");  // how the last one stops; "": it ends
    QTest::addColumn<QString>("見出し");
    QTest::addColumn<bool>("列挙");  // the files one by one
    QTest::addColumn<int>("アイコン");
    const QString 済 = "印刷内容を次のファイルに保存しました。";
    const QString 途中 = "印刷は途中で止まりました。次のファイルは保存してあります。";
    QTest::newRow("three jobs") << 3 << "" << 済 << true << int(msgbox::vbInformation);
    QTest::newRow("seven jobs") << 7 << "" << "印刷内容を次のフォルダに 7 件のファイルで保存しました。" << false
                                << int(msgbox::vbInformation);
    QTest::newRow("the book fails in job 2") << 2 << "例外" << 途中 << true << int(msgbox::vbExclamation);
    QTest::newRow("the printer fails job 2") << 2 << "プリンター" << 途中 << true << int(msgbox::vbExclamation);
    QTest::newRow("the command stops at job 2") << 2 << "中断" << 途中 << true << int(msgbox::vbExclamation);
    QTest::newRow("the book fails in job 8")
        << 8 << "例外" << "印刷は途中で止まりました。次のフォルダに 7 件のファイルを保存してあります。" << false
        << int(msgbox::vbExclamation);
  }
  void runTellsOnceWhereItsFilesWent() {
    QFETCH(int, 件数);
    QFETCH(QString, 止め方);
    QFETCH(QString, 見出し);
    QFETCH(bool, 列挙);
    QFETCH(int, アイコン);
    QTemporaryDir home, 壊れ;
    qputenv("TRELMONT_HOME", home.path().toUtf8());
    const QString folder = PDFフォルダ();
    システムプリンター設定(nullptr);
    testsupport::MsgResponder msg;
    キャンバス& p = Printer();
    try {
      印刷一括 run;
      for (int i = 1; i <= 件数; ++i) {
        const bool 止める = !止め方.isEmpty() && i == 件数;
        if (止める && 止め方 == "プリンター") {
          // A file where the folder should be: the job cannot begin.
          QFile blocker(壊れ.path() + "/PDF");
          QVERIFY(blocker.open(QIODevice::WriteOnly));
          blocker.close();
          qputenv("TRELMONT_HOME", 壊れ.path().toUtf8());
          QVERIFY_THROWS_EXCEPTION(印刷エラー, p.Print("頁"));
          break;
        }
        p.Print("頁 " + QString::number(i));
        if (止める && 止め方 == "例外") throw std::runtime_error("the book cannot be read");
        if (止める && 止め方 == "中断") {
          p.KillDoc();
          run.中断();
          break;
        }
        p.EndDoc();
        QCOMPARE(msg.件数(), 0);
      }
      run.終了();
    } catch (const std::runtime_error&) {
      p.KillDoc();
      // Left by the exception: its words wait for the event loop.
      QCOMPARE(msg.件数(), 0);
      QCoreApplication::processEvents();
    }
    const QStringList files = PDF一覧(folder);
    QCOMPARE(files.size(), qsizetype(止め方.isEmpty() ? 件数 : 件数 - 1));
    QString 場所;
    if (列挙) {
      QStringList l;
      for (const QString& f : files) l << folder + f;
      場所 = l.join("\r");
    } else {
      場所 = folder + "\r(" + files.first() + " ～ " + files.last() + ")";
    }
    QCOMPARE(msg.本文一覧(), QStringList{見出し + "\r\r" + 場所});
    QCOMPARE(msg.記録()[0].形式, int(msgbox::vbOKOnly) + アイコン);
  }

  // A run on a printer that stops part-way says how many of its jobs the
  // printer took; a run that went out whole says nothing.
  void runOnAPrinterTellsWhereThePaperEnds_data() {
    QTest::addColumn<QString>("止め方");  // how job 3 of 4 stops; "": none does
    QTest::addColumn<bool>("箱");         // the run's mode
    QTest::addColumn<QString>("案内");
    const QString 文 = "プリンター [ 主 ] が 受け付けたのは 最初の 2 件です。";
    const QString 残り = "その後の 分は 印刷されていません。";
    QTest::newRow("refused as it begins") << "開始" << true << "印刷は途中で止まりました。\r\r" + 文 + "\r" + 残り;
    QTest::newRow("refused when handed over") << "終了" << true << "印刷は途中で止まりました。\r\r" + 文 + "\r" + 残り;
    QTest::newRow("refused at the counter") << "終了" << false << "印刷は途中で止まりました。 " + 文 + " " + 残り;
    QTest::newRow("whole") << "" << true << "";
  }
  void runOnAPrinterTellsWhereThePaperEnds() {
    QFETCH(QString, 止め方);
    QFETCH(bool, 箱);
    QFETCH(QString, 案内);
    auto 一覧 = std::make_shared<記録プリンター一覧>(QStringList{"主"}, "主");
    システムプリンター設定(一覧);
    testsupport::MsgResponder msg;
    QStringList 箱なし;
    const 案内先 元 = 箱なし案内設定([&](const QString& s) { 箱なし << s; });
    キャンバス& p = Printer();
    auto 先 = 一覧->記録先("主");
    int 件 = 0;
    const auto 拒否 = [&] {
      if (件 == 3) throw 印刷エラー(印刷エラー番号, "プリンター [ 主 ] が 印刷を 受け付けていません", "not accepting jobs");
    };
    if (止め方 == "開始") 先->開始時 = 拒否;
    if (止め方 == "終了") 先->終了時 = 拒否;
    {
      印刷一括 run(箱 ? 印刷一括::案内::箱 : 印刷一括::案内::箱なし);
      try {
        for (件 = 1; 件 <= 4; ++件) {
          p.Print("頁 " + QString::number(件));
          p.EndDoc();
        }
      } catch (const 印刷エラー&) {
        if (p.文書中()) p.KillDoc();
      }
      QCOMPARE(msg.件数(), 0);
      run.終了();
    }
    箱なし案内設定(元);
    QCOMPARE(msg.本文一覧(), 箱 && !案内.isEmpty() ? QStringList{案内} : QStringList{});
    QCOMPARE(箱なし, !箱 ? QStringList{案内} : QStringList{});
    if (!案内.isEmpty() && 箱) QCOMPARE(msg.記録()[0].形式, int(msgbox::vbOKOnly + msgbox::vbExclamation));
    システムプリンター設定(nullptr);
  }

  // The receipt's run tells without a box; a run opened inside another joins
  // it, and the outer one speaks for both.
  void quietRunTellsWithoutABox() {
    QTemporaryDir home;
    qputenv("TRELMONT_HOME", home.path().toUtf8());
    const QString folder = PDFフォルダ();
    システムプリンター設定(nullptr);
    testsupport::MsgResponder msg;
    QStringList 案内;
    const 案内先 元 = 箱なし案内設定([&](const QString& s) { 案内 << s; });
    キャンバス& p = Printer();
    {
      印刷一括 保存;
      p.Print("納品書");
      p.EndDoc();
      {
        印刷一括 レシート(印刷一括::案内::箱なし);
        p.Print("レシート");
        p.EndDoc();
        印刷一括 領収書;  // its own run, inside the counter's
        p.Print("領収書");
        p.EndDoc();
        領収書.終了();
        レシート.終了();
      }
      QVERIFY(一括中());
      QCOMPARE(msg.件数(), 0);
      QVERIFY(案内.isEmpty());
      保存.終了();
    }
    QVERIFY(!一括中());
    QStringList files = PDF一覧(folder);
    QCOMPARE(files.size(), qsizetype(3));
    QCOMPARE(msg.本文一覧(), QStringList{"印刷内容を次のファイルに保存しました。\r\r" + folder + files[0]});
    QCOMPARE(案内, QStringList{"印刷内容を次のファイルに保存しました。 " + folder + files[1] + " " + folder + files[2]});

    {
      印刷一括 レシート(印刷一括::案内::箱なし);
      p.Print("レシート");
      p.EndDoc();
      レシート.終了();
    }
    files = PDF一覧(folder);
    QCOMPARE(msg.件数(), 1);
    QCOMPARE(案内.value(1), "印刷内容を次のファイルに保存しました。 " + folder + files[3]);
    箱なし案内設定(元);
  }

  // A run left without its end (an early return) says nothing as it goes:
  // its words come once the event loop runs, or, when a command's run is
  // open by then (a wait inside it), when that run ends, before its own.
  // Each word once.
  void runLeftWithoutItsEndSpeaksOnceTheLoopRuns_data() {
    QTest::addColumn<bool>("箱");      // the run left's mode
    QTest::addColumn<bool>("次の一括");  // a run open when the loop runs
    QTest::newRow("box") << true << false;
    QTest::newRow("the counter") << false << false;
    QTest::newRow("box, a run open") << true << true;
    QTest::newRow("the counter, a run open") << false << true;
  }
  void runLeftWithoutItsEndSpeaksOnceTheLoopRuns() {
    QFETCH(bool, 箱);
    QFETCH(bool, 次の一括);
    QTemporaryDir home;
    qputenv("TRELMONT_HOME", home.path().toUtf8());
    const QString folder = PDFフォルダ();
    システムプリンター設定(nullptr);
    testsupport::MsgResponder msg;
    QStringList 案内;
    const 案内先 元 = 箱なし案内設定([&](const QString& s) { 案内 << s; });
    キャンバス& p = Printer();
    {
      印刷一括 run(箱 ? 印刷一括::案内::箱 : 印刷一括::案内::箱なし);
      p.Print("一");
      p.EndDoc();
    }
    QVERIFY(!一括中());
    QCOMPARE(msg.件数(), 0);
    QVERIFY(案内.isEmpty());
    const QString 済 = "印刷内容を次のファイルに保存しました。";
    QStringList 箱の文, 箱なしの文;
    if (次の一括) {
      印刷一括 次;
      QCoreApplication::processEvents();
      QCOMPARE(msg.件数(), 0);
      QVERIFY(案内.isEmpty());
      p.Print("二");
      p.EndDoc();
      次.終了();
      const QStringList files = PDF一覧(folder);
      QCOMPARE(files.size(), qsizetype(2));
      (箱 ? 箱の文 : 箱なしの文) << (箱 ? 済 + "\r\r" : 済 + " ") + folder + files[0];
      箱の文 << 済 + "\r\r" + folder + files[1];
    } else {
      QCoreApplication::processEvents();
      (箱 ? 箱の文 : 箱なしの文) << (箱 ? 済 + "\r\r" : 済 + " ") + folder + PDF一覧(folder).value(0);
    }
    QCoreApplication::processEvents();
    箱なし案内設定(元);
    QCOMPARE(msg.本文一覧(), 箱の文);
    QCOMPARE(案内, 箱なしの文);
  }

  void recordingKeepsThePaperOfEachPage() {
    auto rec = std::make_shared<記録出力先>();
    キャンバス c(rec);
    c.ロール紙幅 = 58;
    c.Print("a");
    c.ロール紙幅 = 0;
    c.Orientation = 横向き;
    c.NewPage();
    c.EndDoc();
    QCOMPARE(rec->一覧.first().種類, 記録::文書開始);
    QCOMPARE(rec->一覧.first().用紙.ロール幅, 58.0);
    QCOMPARE(rec->一覧[2].種類, 記録::改頁);
    QCOMPARE(rec->一覧[2].用紙.ロール幅, 0.0);
    QCOMPARE(rec->一覧[2].用紙.Orientation, int(横向き));
  }

  // A job whose file the disk cannot take whole leaves no file, is the print
  // error, and the built-in printer does not say it saved it.
  void pdfToAFullDiskLeavesNoFile() {
    小さな板 板("64k");
    if (!板.載った) QSKIP("cannot mount a small tmpfs (needs root)");
    int 保存 = 0;
    キャンバス c(std::make_shared<PDF出力先>("PDF", 板.パス(), [&](const QString&) { ++保存; }));
    const QImage img = 雑音画像();
    c.PaintPicture(img, 0, 0, 6000, 6000);
    QVERIFY_THROWS_EXCEPTION(印刷エラー, c.EndDoc());
    QVERIFY(PDF一覧(板.パス()).isEmpty());
    QCOMPARE(保存, 0);

    qputenv("TRELMONT_HOME", 板.パス().toUtf8());
    システムプリンター設定(nullptr);
    testsupport::MsgResponder msg;
    キャンバス& p = Printer();
    QCOMPARE(p.DeviceName(), 内蔵PDF名);
    p.PaintPicture(img, 0, 0, 6000, 6000);
    QVERIFY_THROWS_EXCEPTION(印刷エラー, p.EndDoc());
    QVERIFY(PDF一覧(PDFフォルダ()).isEmpty());
    QCOMPARE(msg.件数(), 0);

    // Any file the printing layer writes.
    QVERIFY_THROWS_EXCEPTION(印刷エラー, ファイル全体書込み(板.パス() + "/job.pdf", QByteArray(256 * 1024, 'x')));
    QVERIFY(PDF一覧(板.パス()).isEmpty());
  }

  // At every fill level the job is whole or not there, and a refused job
  // names its file and the system's reason, for the message to tell.
  void pdfOnARefusingDisk_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<qint64>("free");
    QTest::addColumn<int>("reason");  // errno of a refused job; 0: the job is saved
    QTest::addColumn<QString>("sub");  // the printer's folder below the disk's top, yet to be made
    using testsupport::小領域;
    QTest::newRow("full") << int(小領域::小さな) << qint64(0) << ENOSPC << "";
    QTest::newRow("a block free") << int(小領域::小さな) << qint64(4096) << ENOSPC << "";
    QTest::newRow("half the job's room") << int(小領域::小さな) << qint64(128 << 10) << ENOSPC << "";
    QTest::newRow("room enough") << int(小領域::小さな) << qint64(2 << 20) << 0 << "";
    QTest::newRow("read-only") << int(小領域::読取専用) << qint64(0) << EROFS << "";
    QTest::newRow("read-only, the folder to be made") << int(小領域::読取専用) << qint64(0) << EROFS << "/新/PDF";
    QTest::newRow("room enough, the folder to be made") << int(小領域::小さな) << qint64(2 << 20) << 0 << "/新";
  }
  void pdfOnARefusingDisk() {
    QFETCH(int, kind);
    QFETCH(qint64, free);
    QFETCH(int, reason);
    QFETCH(QString, sub);
    QTemporaryDir dir;
    const QString top = dir.path() + "/PDF";
    const QString folder = top + sub;
    testsupport::小領域 領域(top, testsupport::小領域::種類(kind), 4 << 20);
    小領域必須(領域);
    if (kind == testsupport::小領域::小さな) QVERIFY(領域.詰める(free));
    int 保存 = 0;
    キャンバス c(std::make_shared<PDF出力先>("PDF", folder, [&](const QString&) { ++保存; }));
    QStringList files;
    try {
      c.PaintPicture(雑音画像(), 0, 0, 6000, 6000);  // about 480 KB of PDF
      c.EndDoc();
      QCOMPARE(reason, 0);
      files = PDF一覧(folder);
      QCOMPARE(files.size(), qsizetype(1));
      QCOMPARE(保存, 1);
      QFile f(folder + "/" + files[0]);
      QVERIFY(f.open(QIODevice::ReadOnly));
      QVERIFY(f.readAll().trimmed().endsWith("%%EOF"));
    } catch (const 印刷エラー& e) {
      QVERIFY2(reason != 0, qPrintable(e.text()));
      QCOMPARE(e.システム番号(), reason);
      // a folder that could not be made is named as that folder
      if (!sub.isEmpty()) QCOMPARE(e.ファイル(), folder + "/");
      else QVERIFY2(e.ファイル().startsWith(folder + "/"), qPrintable(e.ファイル()));
      QVERIFY(PDF一覧(folder).isEmpty());
      QCOMPARE(保存, 0);
      QVERIFY(!c.文書中());
    }
    const QStringList left = QDir(folder).entryList(QDir::Files | QDir::Hidden);
    QCOMPARE(left, files);
  }

  void pdfPrinterFailsWhenItCannotWrite() {
    QTemporaryDir home;
    QFile blocker(home.path() + "/PDF");
    QVERIFY(blocker.open(QIODevice::WriteOnly));  // a file where the folder should be
    blocker.close();
    キャンバス c(std::make_shared<PDF出力先>("PDF", home.path() + "/PDF/"));
    try {
      c.Print("x");
      QFAIL("no error");
    } catch (const 印刷エラー& e) {
      QCOMPARE(e.number(), 482);
    }
    QVERIFY(!c.文書中());
  }
};

TRELMONT_TEST_MAIN(TestPrinting)
#include "tst_printing.moc"
