/*
 * Checks how a product list is laid out on paper by printing small tables and reading back what
 * was drawn. The fixture installs a recording printer as the system printer before each test, so
 * whatever goes through Printer() ends up in 一覧_. 文書一覧 then cuts that recording into documents,
 * one per printed page, and the tests compare texts, positions and orientation. The PDF and
 * preview tests build their own キャンバス on another target instead.
 */
#include <QtTest>
#include <QFileInfo>
#include <QDir>
#include <QTemporaryDir>
#include <memory>

#include "common/globals.h"
#include "masters/product_picker_print.h"
#include "platform/printing.h"
#include "tests/support/test_main.h"

using namespace product_picker;
using namespace printing;

namespace {

// A grid of the given widths (column 0 first) with one heading per data
// column and n rows whose cells all read 文字.
一覧表 表(const QList<double>& 幅, const QStringList& 見出し, int n, const QString& 文字 = QStringLiteral("A")) {
  一覧表 t;
  t.列幅 = 幅;
  t.見出し = 見出し;
  for (int i = 0; i < n; ++i) t.行 << QStringList(見出し.size(), 文字);
  return t;
}

// Narrow enough for portrait: 0 + 3000 + 1000 + 700 twips.
一覧表 縦の表(int n, const QString& 品名 = QStringLiteral("A")) {
  // Built with no rows first, because 表 would fill every cell with the same text and these rows
  // need a price and a stock figure.
  一覧表 t = 表({0, 3000, 1000, 700}, {"品名", "仕入単価", "在庫数"}, 0);
  for (int i = 0; i < n; ++i) t.行 << QStringList{品名, "1500", "2"};
  return t;
}

struct 頁 {
  QList<記録> 文字;
  int 向き = 0;
};

// Each document of the recording with its text calls and its orientation.
QList<頁> 文書一覧(const 記録出力先& r) {
  QList<頁> docs;
  for (const 記録& k : r.一覧) {
    if (k.種類 == 記録::文書開始) docs.append(頁{});
    // A text belongs to the document started last; one recorded before the first start is dropped,
    // since back() on an empty list is undefined.
    if (k.種類 == 記録::文字 && !docs.isEmpty()) docs.back().文字 << k;
  }
  return docs;
}

QStringList 本文(const 頁& p) {
  QStringList t;
  for (const 記録& k : p.文字) t << k.文字列;
  return t;
}

}  // namespace

class TestProductPickerPrint : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase() { フォント置換(); }

  void init() {
    分類1見出し = "品種";
    // A new recording for each test, so that pages printed by one test are not counted in the
    // next.
    一覧_ = std::make_shared<記録プリンター一覧>(QStringList{"記録"}, "記録");
    システムプリンター設定(一覧_);
  }
  void cleanup() { システムプリンター設定(nullptr); }

  void orientationFollowsTheTotalWidth_data() {
    QTest::addColumn<double>("width");
    QTest::addColumn<QString>("orientation");
    // Both limits are tested from each side: 9500 is still portrait and 9501 is not, 12999 is
    // still landscape and 13000 is not.
    QTest::newRow("9500") << 9500.0 << "縦";
    QTest::newRow("9501") << 9501.0 << "横";
    QTest::newRow("12999") << 12999.0 << "横";
    QTest::newRow("13000") << 13000.0 << "不可";
  }
  void orientationFollowsTheTotalWidth() {
    QFETCH(double, width);
    QFETCH(QString, orientation);
    // The width is spread over two columns with hidden ones between, so the sum must decide: 9500
    // is passed as 0 + 9000 + 0 + 500.
    QCOMPARE(FUN印刷向き({0, width - 500, 0, 500}), orientation);
  }

  void cellsAreShapedByTheirHeading_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("heading");
    QTest::addColumn<QString>("printed");
    // Numbers are padded on the left to a fixed length: 10 characters for the purchase price, 11
    // for the selling price and 8 for the stock. A zero prints as blanks of the full length.
    QTest::newRow("purchase price") << "1500" << "仕入単価" << "     1,500";
    QTest::newRow("zero price") << "0" << "仕入単価" << QString(10, u' ');
    QTest::newRow("selling price") << "12345" << "売り価格" << "     12,345";
    QTest::newRow("stock") << "2.5" << "在庫数" << "     2.5";
    QTest::newRow("zero stock") << "0" << "在庫数" << QString(8, u' ');
    QTest::newRow("other") << " 純米酒" << "品名" << " 純米酒";
  }
  void cellsAreShapedByTheirHeading() {
    QFETCH(QString, text);
    QFETCH(QString, heading);
    QFETCH(QString, printed);
    QCOMPARE(FUNデータ成型(text, heading), printed);
  }

  void headingsAreShaped_data() {
    QTest::addColumn<QString>("heading");
    QTest::addColumn<QString>("printed");
    // 品種 is the value init gives 分類1見出し.
    QTest::newRow("class code") << "品種ID" << "ID";
    QTest::newRow("purchase price") << "仕入単価" << "  仕入単価";
    QTest::newRow("stock") << "在庫数" << " 在庫数";
    QTest::newRow("selling price") << "売り価格" << "   売り価格";
    QTest::newRow("other") << "品名" << "品名";
  }
  void headingsAreShaped() {
    QFETCH(QString, heading);
    QFETCH(QString, printed);
    QCOMPARE(FUNヘッダーデータ成型(heading), printed);
  }

  // Hidden columns keep their place in the running sum and are not printed.
  void columnsTakeTheirPrintWidths() {
    // The factor depends on the heading: 600 and 95 grow by 1.1 to 660 and 104.5, the purchase
    // price by 1.43 to 1430, the stock by 1.21 to 847. The hidden selling price stays 0, so the
    // stock column starts at the same x, 2090.
    const 一覧表 t = 表({0, 600, 1000, 0, 700, 95}, {"品種ID", "仕入単価", "売り価格", "在庫数", "管理"}, 1, "5");
    const QList<印刷列> c = 印刷列一覧(t);
    QList<double> xs, ws;
    for (const 印刷列& k : c) {
      xs << k.x;
      // Rounded to a tenth so that floating-point residue does not fail the comparison.
      ws << std::round(k.印刷幅 * 10) / 10;
    }
    QCOMPARE(ws, (QList<double>{660, 1430, 0, 847, 104.5}));
    QCOMPARE(xs, (QList<double>{0, 660, 2090, 2090, 2937}));
    printing::キャンバス& p = Printer();
    一覧印刷(p, t, false);
    QStringList 行;
    const QList<頁> docs = 文書一覧(*一覧_->記録先("記録"));
    for (const 記録& k : docs.first().文字)
      if (qFuzzyCompare(k.位置.y(), 4 * 270.0)) 行 << QString::number(k.位置.x()) + u'=' + k.文字列;
    // 管理 is printed: 104.5 rounds to 104, over 90.
    QCOMPARE(行, (QStringList{"0=5", "660=         5", "2090=       5", "2937=5"}));
  }

  void pagesCount_data() {
    QTest::addColumn<int>("rows");
    QTest::addColumn<bool>("twoLines");
    QTest::addColumn<bool>("landscape");
    QTest::addColumn<int>("pages");
    // A portrait page turns as soon as 50 lines are filled, a landscape page at 34. A wrapped row
    // uses two lines, so 24 rows fill 48 and stay on one page while 25 fill 50 and start a second.
    QTest::newRow("49 rows") << 49 << false << false << 1;
    QTest::newRow("50 rows: a head-only page") << 50 << false << false << 2;
    QTest::newRow("101 rows") << 101 << false << false << 3;
    QTest::newRow("24 two-line rows") << 24 << true << false << 1;
    QTest::newRow("25 two-line rows") << 25 << true << false << 2;
    QTest::newRow("33 rows landscape") << 33 << false << true << 1;
    QTest::newRow("34 rows landscape") << 34 << false << true << 2;
  }
  void pagesCount() {
    QFETCH(int, rows);
    QFETCH(bool, twoLines);
    QFETCH(bool, landscape);
    QFETCH(int, pages);
    一覧表 t = 縦の表(rows, twoLines ? QString(20, u'長') : QStringLiteral("短"));
    // Raises the total from 4700 to 9700, past the portrait limit of 9500.
    if (landscape) t.列幅[0] = 5000;
    QCOMPARE(FUN印刷向き(t.列幅), landscape ? QString("横") : QString("縦"));
    // The computed count must agree with the documents really printed below, since the two are
    // obtained by separate calls.
    QCOMPARE(印刷頁数(t, landscape ? "横" : "縦"), pages);
    一覧印刷(Printer(), t, false);
    const QList<頁> docs = 文書一覧(*一覧_->記録先("記録"));
    QCOMPARE(docs.size(), pages);
    QCOMPARE(本文(docs.first()).first(), QString("P. 1"));
  }

  void aFullPageIsFollowedByItsHeadAlone() {
    一覧印刷(Printer(), 縦の表(50), false);
    const QList<頁> docs = 文書一覧(*一覧_->記録先("記録"));
    QCOMPARE(docs.size(), 2);
    QCOMPARE(本文(docs[1]), (QStringList{"P. 2", "品名", "  仕入単価", " 在庫数", QString(95, u'-')}));
    const 記録& 番号 = docs[1].文字.first();
    QCOMPARE(番号.位置, QPointF(9500, 270));
    QCOMPARE(番号.書式.フォント名, QString("ＭＳ 明朝"));
    QCOMPARE(番号.書式.フォントサイズ, 10.0);
    // The last row of the first page lies on line 53.
    QCOMPARE(docs[0].文字.last().位置.y(), 53 * 270.0);
  }

  void printsToPdf() {
    QTemporaryDir dir;
    auto pdf = std::make_shared<PDF出力先>("PDF", dir.path() + "/");
    キャンバス c(pdf);
    // 60 rows are 50 on the first page and 10 on the second, hence two files.
    一覧印刷(c, 縦の表(60), false);
    // One file per page, each a real document.
    const QStringList 頁 = QDir(dir.path()).entryList({"*.pdf"}, QDir::Files);
    // 頁 is a list of file names here and hides the struct of the same name.
    QCOMPARE(頁.size(), 2);
    for (const QString& f : 頁) QVERIFY(QFileInfo(dir.filePath(f)).size() > 1000);
    // Set the variable to a path to keep the first page for viewing. QFile::copy does not
    // overwrite, so an existing file there stays as it is.
    if (qEnvironmentVariableIsSet("PRODUCT_LIST_PDF")) QFile::copy(dir.filePath(頁.first()), qgetenv("PRODUCT_LIST_PDF"));
  }

  void aLongCellTakesTwoLines() {
    // 40 bytes in a column printed 3300 wide: 33 fit, the split keeps 32.
    一覧表 t = 縦の表(2, QString(20, u'長'));
    t.行[1][0] = "次";
    一覧印刷(Printer(), t, false);
    QList<QPair<QPointF, QString>> 品名欄;
    const QList<頁> docs = 文書一覧(*一覧_->記録先("記録"));
    for (const 記録& k : docs.first().文字)
      if (k.位置.x() == 0 && k.位置.y() > 3 * 270) 品名欄 << qMakePair(k.位置, k.文字列);
    QCOMPARE(品名欄, (QList<QPair<QPointF, QString>>{{QPointF(0, 4 * 270), QString(16, u'長')},
                                                   {QPointF(0, 5 * 270 - 50), QString(4, u'長')},
                                                   {QPointF(0, 6 * 270), "次"}}));
  }

  void wideListsPrintInLandscapeWithTheWideRule() {
    一覧表 t = 縦の表(1);
    // 10000 + 1000 + 700 is far over the limit. The verdict 不可 does not stop the printing, which
    // goes ahead in landscape.
    t.列幅[0] = 10000;
    QCOMPARE(FUN印刷向き(t.列幅), QString("不可"));
    一覧印刷(Printer(), t, false);
    const 頁 p = 文書一覧(*一覧_->記録先("記録")).first();
    QCOMPARE(p.文字.first().位置, QPointF(14300, 270));
    // Index 4 is the rule, after the page number and the three headings.
    QCOMPARE(本文(p).at(4), QString(146, u'-'));
    QCOMPARE(Printer().Orientation, int(横向き));
  }

  void narrowHeadingsAreCut() {
    // 600 is printed 660 wide, room for 6 bytes, which is three full-width characters.
    一覧表 t = 表({0, 600}, {"メーカー名"}, 0);
    一覧印刷(Printer(), t, false);
    QCOMPARE(本文(文書一覧(*一覧_->記録先("記録")).first()).at(1), QString("メーカ"));
  }

  void thePreviewStopsAfterLine200() {
    auto 先 = std::make_shared<プレビュー出力先>(QSizeF(15000, 15360));
    キャンバス 画面(先);
    画面.FontName = "ＭＳ ゴシック";
    // The recording target keeps the position of each text, which an image cannot give back, so
    // the long list goes here.
    auto 記録先 = std::make_shared<記録出力先>();
    キャンバス 記録(記録先);
    記録.FontName = "ＭＳ ゴシック";
    一覧印刷(記録, 縦の表(300), true);
    double 最下 = 0;
    for (const printing::記録& k : 記録先->文字一覧()) 最下 = std::max(最下, k.位置.y());
    QCOMPARE(最下, 201 * 270.0);
    QCOMPARE(記録先->文字一覧().first().書式.フォントサイズ, 9.0);
    // The image target draws the same page without a document.
    一覧印刷(画面, 縦の表(3), true);
    QCOMPARE(先->頁数(), 1);
  }

 private:
  // Shared with the system printer setting, so a test can read what Printer() drew.
  std::shared_ptr<記録プリンター一覧> 一覧_;
};

TRELMONT_TEST_MAIN(TestProductPickerPrint)
#include "tst_product_picker_print.moc"
