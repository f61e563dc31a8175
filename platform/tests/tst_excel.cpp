/*
 * Fills workbooks through ブック and シート, saves them into temporary folders and reads the files back
 * with a separate xlsx reader. Mistakes made while filling a sheet, such as a bad name or row, are
 * expected to surface in the 結果 that 保存 returns. The folder listing is checked along with the
 * contents, so that a save leaves nothing but the workbook behind. Without the unzip program the
 * tests are skipped.
 */
#include <QtTest>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "platform/excel.h"
#include "tests/support/test_main.h"
#include "tests/support/xlsx_read.h"

using namespace excel;

namespace {

// A file that cannot be opened reads as empty, so a lost workbook shows up as a mismatch with the
// bytes expected.
QByteArray 中身(const QString& パス) {
  QFile f(パス);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Replaces whatever the file held; it is closed on return, so the bytes are in place before a save
// runs. QVERIFY returns from this helper only: after a failed open the calling test goes on,
// already marked as failed.
void 置く(const QString& パス, const QByteArray& 中身) {
  QFile f(パス);
  QVERIFY(f.open(QIODevice::WriteOnly));
  f.write(中身);
}

// Hidden entries are listed too, so a leftover temporary file with a leading dot would be noticed.
QStringList 一覧(const QString& フォルダ) {
  return QDir(フォルダ).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

}  // namespace

class ExcelTest : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase() {
    // A skip in initTestCase skips every test of the class.
    if (QStandardPaths::findExecutable("unzip").isEmpty()) QSKIP("unzip is needed to read workbooks back");
  }

  void fileNames_data() {
    QTest::addColumn<QString>("given");
    QTest::addColumn<QString>("path");
    QTest::newRow("xls") << "/x/在庫商品.xls" << "/x/在庫商品.xlsx";
    QTest::newRow("upper case") << "/x/A.XLS" << "/x/A.xlsx";
    QTest::newRow("xlsx kept") << "/x/販売分析.xlsx" << "/x/販売分析.xlsx";
    // Only the last extension is replaced; an earlier .xls belongs to the stem.
    QTest::newRow("stem with dots") << "/x/a.xls.xls" << "/x/a.xls.xlsx";
  }
  void fileNames() {
    QFETCH(QString, given);
    QFETCH(QString, path);
    QCOMPARE(ファイルパス(given), path);
    QCOMPARE(ブック(given).パス(), path);
  }

  void sheetNamesCutTo31Characters() {
    // 𠮷 takes two UTF-16 units, so the kept name is 31 characters but 32 units long. Cutting at 31
    // units would leave half a surrogate pair at the end.
    const QString 長い = QString(30, QChar(u'売')) + QStringLiteral("𠮷上");
    QCOMPARE(シート名(長い), QString(30, QChar(u'売')) + QStringLiteral("𠮷"));
    QCOMPARE(シート名(QStringLiteral("仕入額集計")), QStringLiteral("仕入額集計"));
  }

  // Cells of every kind, formats, widths and two sheets, written over an
  // older workbook of the same name.
  void writesAndReadsBack() {
    QTemporaryDir dir;
    const QString 先 = dir.filePath("在庫商品.xlsx");
    置く(先, "an older workbook");

    ブック b(dir.filePath("在庫商品.xls"));
    // The sheet is renamed further down, before the save; only the later name may appear in the
    // file.
    シート& s = b.シート追加("仮");
    s.文字列(1, 1, "品名", {.太字 = true, .文字サイズ = 14});
    s.文字列(1, 2, "金額");
    s.文字列(4, 1, "ﾃｽﾄ 商品 <&>");
    s.数値(4, 2, 1234, {.表示形式 = "#,##0"});
    s.数値(4, 3, -12.5, {.表示形式 = "#,##0.0"});
    s.日付(4, 4, QDate(2004, 3, 21));
    // Text that looks like a number has to stay text, which the type check on B5 confirms.
    s.文字列(5, 2, "1,234");
    // The first two arguments are the first and last column of the range; columns 1 and 4 must
    // keep no width of their own.
    s.列幅(2, 3, 20);
    s.名前設定("在庫商品");
    b.シート追加("明細").数値(2, 1, 7);

    const 結果 r = b.保存();
    QVERIFY2(r.成功(), qPrintable(r.内訳));
    QCOMPARE(一覧(dir.path()), QStringList{"在庫商品.xlsx"});

    // This local hides the type シート for the rest of the function.
    const auto シート = testsupport::xlsx読込み(先);
    QCOMPARE(シート.size(), 2);
    QCOMPARE(シート[0].名前, QStringLiteral("在庫商品"));
    QCOMPARE(シート[1].名前, QStringLiteral("明細"));
    // The reference is const, so looking up a missing cell gives an empty one without inserting
    // it, and the contains checks below still tell what the file held.
    const auto& c = シート[0].セル;
    QCOMPARE(c["A1"].型, QStringLiteral("s"));
    QCOMPARE(c["A1"].値, QStringLiteral("品名"));
    QVERIFY(c["A1"].太字);
    QCOMPARE(c["A1"].文字サイズ, 14.0);
    QVERIFY(!c["B1"].太字);
    QCOMPARE(c["A4"].値, QStringLiteral("ﾃｽﾄ 商品 <&>"));
    QCOMPARE(c["B4"].型, QStringLiteral("n"));
    QCOMPARE(c["B4"].値, QStringLiteral("1234"));
    QCOMPARE(c["B4"].表示形式, QStringLiteral("#,##0"));
    QCOMPARE(c["C4"].値, QStringLiteral("-12.5"));
    QCOMPARE(c["C4"].表示形式, QStringLiteral("#,##0.0"));
    // 1 January 2004 is 37987, and 21 March is 80 days later.
    QCOMPARE(c["D4"].値, QStringLiteral("38067"));  // the day's serial number
    QCOMPARE(c["D4"].表示形式, QStringLiteral("yyyy/mm/dd"));
    QCOMPARE(c["B5"].型, QStringLiteral("s"));
    QCOMPARE(c["B5"].値, QStringLiteral("1,234"));
    QVERIFY(!c.contains("A2") && !c.contains("A3"));
    // The width read back need not be exactly the one set, so a difference below one is accepted.
    QVERIFY(qAbs(シート[0].列幅.value(2) - 20) < 1);
    QCOMPARE(シート[0].列幅.value(3), シート[0].列幅.value(2));
    QVERIFY(!シート[0].列幅.contains(1) && !シート[0].列幅.contains(4));
    QCOMPARE(シート[1].セル["A2"].値, QStringLiteral("7"));
  }

  // Cells go into the file in row and column order whatever order they were
  // written in; a cell written again keeps its last value, kind and format.
  void laterWritesReplaceAndOrderIsFree() {
    QTemporaryDir dir;
    ブック b(dir.filePath("順.xls"));
    シート& s = b.シート追加("順");
    s.数値(3, 2, 1);
    s.文字列(1, 3, "上");
    s.数値(3, 1, 2, {.表示形式 = "#,##0"});
    s.文字列(3, 2, "置換");
    s.数値(1, 1, 5);
    s.数値(1, 1, 6, {.表示形式 = "0.0"});
    s.日付(2, 2, QDate(2004, 3, 21));
    // Written without a format, this also drops the #,##0 given to the cell before.
    s.数値(3, 1, 3);
    const 結果 r = b.保存();
    QVERIFY2(r.成功(), qPrintable(r.内訳));
    const auto c = testsupport::xlsx読込み(dir.filePath("順.xlsx")).value(0).セル;
    // Eight writes went to five different cells: A1, A3 and B3 were written twice.
    QCOMPARE(c.size(), 5);
    QCOMPARE(c["A1"].値, QStringLiteral("6"));
    QCOMPARE(c["A1"].表示形式, QStringLiteral("0.0"));
    QCOMPARE(c["C1"].値, QStringLiteral("上"));
    QCOMPARE(c["B2"].値, QStringLiteral("38067"));
    QCOMPARE(c["A3"].値, QStringLiteral("3"));
    QVERIFY(c["A3"].表示形式.isEmpty());
    QCOMPARE(c["B3"].型, QStringLiteral("s"));
    QCOMPARE(c["B3"].値, QStringLiteral("置換"));
  }

  // An export is as open as the user's new files: never more.
  void workbookFollowsTheUmask_data() {
    QTest::addColumn<int>("mask");
    QTest::addColumn<int>("mode");
    // The expected mode is 0666 with the mask's bits removed: 022 leaves 0644.
    QTest::newRow("077") << 077 << 0600;
    QTest::newRow("022") << 022 << 0644;
    QTest::newRow("002") << 002 << 0664;
  }
  void workbookFollowsTheUmask() {
    QFETCH(int, mask);
    QFETCH(int, mode);
    QTemporaryDir dir;
    // The umask belongs to the whole process, so it is put back right after the save, before a
    // failed check can return from the test.
    const mode_t 前 = ::umask(mode_t(mask));
    ブック b(dir.filePath("在庫商品.xls"));
    b.シート追加("在庫").数値(1, 1, 1);
    const 結果 r = b.保存();
    ::umask(前);
    QVERIFY2(r.成功(), qPrintable(r.内訳));
    struct stat st {};
    QVERIFY(::stat(QFile::encodeName(dir.filePath("在庫商品.xlsx")).constData(), &st) == 0);
    QCOMPARE(int(st.st_mode & 0777), mode);
  }

  // Whatever goes wrong, the older workbook stays byte for byte and no
  // temporary file is left beside it.
  void failureKeepsPreviousWorkbook_data() {
    QTest::addColumn<QString>("fault");
    QTest::addColumn<int>("kind");
    QTest::newRow("sheet name refused") << "sheet name" << int(結果::書込み失敗);
    QTest::newRow("same sheet name twice") << "twice" << int(結果::書込み失敗);
    QTest::newRow("empty sheet name") << "empty name" << int(結果::書込み失敗);
    QTest::newRow("row past the sheet") << "row" << int(結果::書込み失敗);
    QTest::newRow("cell before A1") << "row 0" << int(結果::書込み失敗);
    QTest::newRow("no sheet") << "no sheet" << int(結果::書込み失敗);
    QTest::newRow("stopped") << "stop" << int(結果::中止);
  }
  void failureKeepsPreviousWorkbook() {
    QFETCH(QString, fault);
    QFETCH(int, kind);
    QTemporaryDir dir;
    const QString 先 = dir.filePath("販売分析.xlsx");
    // Not a real workbook: the bytes only have to be recognisable when compared after the failed
    // save.
    const QByteArray 前 = "PK\x03\x04 the previous workbook";
    置く(先, 前);

    ブック b(dir.filePath("販売分析.xls"));
    if (fault != "no sheet") {
      シート& s = b.シート追加(fault == "sheet name" ? "売上/分析" : fault == "empty name" ? "" : "販売分析");
      // 1500 cells are enough for a progress call at 1000, so the "stop" case is halted partway
      // through the writing.
      for (int i = 1; i <= 1500; ++i) s.数値(i, 1, i);
      if (fault == "twice") b.シート追加("販売分析");
      // An xlsx sheet ends at row 1,048,576, and rows count from 1, so this row and row 0 below
      // both lie outside it.
      if (fault == "row") s.文字列(2'000'000, 1, "x");
      if (fault == "row 0") s.文字列(0, 1, "x");
    }
    // Returning false from the progress call asks the save to stop.
    const 結果 r = b.保存([&](std::int64_t, std::int64_t) { return fault != "stop"; });
    QCOMPARE(int(r.種類), kind);
    QVERIFY(!r.成功());
    QVERIFY(!r.内訳.isEmpty());
    QCOMPARE(中身(先), 前);
    QCOMPARE(一覧(dir.path()), QStringList{"販売分析.xlsx"});
  }

  void unusableFolderIsReported() {
    QTemporaryDir dir;
    ブック 無い(dir.filePath("無いフォルダー/在庫商品.xls"));
    無い.シート追加("在庫商品").文字列(1, 1, "x");
    QCOMPARE(int(無い.保存().種類), int(結果::保存先不正));
    // The missing folder must not be created on the way.
    QVERIFY(一覧(dir.path()).isEmpty());

    // A directory holding the workbook's name cannot be replaced by a file; it has to survive as a
    // directory.
    QVERIFY(QDir(dir.path()).mkdir("在庫商品.xlsx"));
    ブック 同名(dir.filePath("在庫商品.xls"));
    同名.シート追加("在庫商品").文字列(1, 1, "x");
    QCOMPARE(int(同名.保存().種類), int(結果::保存先不正));
    QCOMPARE(一覧(dir.path()), QStringList{"在庫商品.xlsx"});
    QVERIFY(QFileInfo(dir.filePath("在庫商品.xlsx")).isDir());
  }

  void progressIsReported() {
    QTemporaryDir dir;
    ブック b(dir.filePath("明細.xls"));
    シート& s = b.シート追加("明細");
    for (int r = 1; r <= 1250; ++r) s.数値(r, 1, r);
    シート& t = b.シート追加("続き");
    for (int r = 1; r <= 1250; ++r) t.文字列(r, 2, QString::number(r));
    QList<QPair<qint64, qint64>> 通知;
    const 結果 r = b.保存([&](std::int64_t 済み, std::int64_t 全体) {
      通知 << QPair<qint64, qint64>{済み, 全体};
      return true;
    });
    QVERIFY2(r.成功(), qPrintable(r.内訳));
    // The count runs on across both sheets, 1250 + 1250 = 2500, with a call at each full thousand
    // and one at the end.
    const QList<QPair<qint64, qint64>> 期待{{1000, 2500}, {2000, 2500}, {2500, 2500}};
    QCOMPARE(通知, 期待);
    QCOMPARE(testsupport::xlsx読込み(dir.filePath("明細.xlsx"))[1].セル["B1250"].値, QStringLiteral("1250"));
  }
};

TRELMONT_TEST_GUILESS_MAIN(ExcelTest)
#include "tst_excel.moc"
