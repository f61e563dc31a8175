/*
 * Runs the three workbook writers on a small grid and reads the saved xlsx back cell by cell. The
 * screen struct owns the grid, progress bar and counter, and one helper picks the writer by its
 * kind, so the same checks serve several writers. Message boxes are collected by a responder and
 * compared with the expected texts. Failure cases put known bytes at the target path first, then
 * require those bytes and nothing else to be there afterwards. The stop flag is a global shared by
 * all cases, so it is cleared before each one.
 */
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include "common/shell_hooks.h"
#include "masters/tests/purchase_totals_fixture.h"
#include "platform/ui/grid.h"
#include "reports/ui/workbook_writers.h"
#include "platform/excel.h"
#include "reports/workbook_writing.h"
#include "tests/support/responder.h"
#include "tests/support/small_disk.h"
#include "tests/support/test_main.h"
#include "tests/support/xlsx_read.h"

using namespace testsupport;

namespace {

// 3 rows and 4 columns: one heading row, one heading column.
void 表作成(FlexGrid& g) {
  g.setFixedCols(1);
  g.setRows(3);
  g.setCols(4);
  const QStringList 文字{"#", "名前", "金額", "率",  //
                         "1", "山田", "1,234", "12.5",  //
                         "2", "佐藤", "-7", ""};
  // The texts run row by row: index 6, "1,234", goes to row 6 / 4 = 1 and column 6 % 4 = 2.
  for (int i = 0; i < 文字.size(); ++i) g.setTextMatrix(i / 4, i % 4, 文字[i]);
}

// A file that cannot be opened reads as empty, so a lost workbook shows up as a difference from
// the expected bytes.
QByteArray 中身(const QString& p) {
  QFile f(p);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// QVERIFY returns from this helper only. The calling test is marked as failed but runs on.
void 置く(const QString& p, const QByteArray& b) {
  QFile f(p);
  QVERIFY(f.open(QIODevice::WriteOnly));
  f.write(b);
}

// The bar starts at 50 because QProgressBar emits valueChanged only for a new value. From 0, a
// writer's setValue(0) would go unseen.
struct 画面 {
  FlexGrid 表;
  QProgressBar 進捗;
  QLabel カウンター;
  画面() {
    表作成(表);
    進捗.setMaximum(100);
    進捗.setValue(50);
  }
};

// Only the grid writer takes a title; the other two ignore 名 and save under their own kind. Any
// kind other than the first two goes to the analysis writer, the one that also gets the counter.
書込み結果 書く(const QString& 種類, 画面& g, const QString& フォルダー, const QString& 名 = QStringLiteral("仕入額集計")) {
  if (種類 == "グリッド") return EXCEL_グリッド_書込み(&g.表, &g.進捗, フォルダー, 名);
  if (種類 == "在庫商品") return EXCEL_在庫商品_書込み(&g.表, &g.進捗, フォルダー);
  return EXCEL_販売分析_書込み(&g.表, &g.進捗, &g.カウンター, フォルダー);
}

}  // namespace

class WorkbookWritersTest : public QObject {
  Q_OBJECT

 private slots:
  // Qt Test calls this before every data row as well, so a stop requested in one row does not end
  // the next row's export.
  void init() { エクスポート中止FLAG = 0; }

  void gridGoesToTheSheet_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("numbers");
    QTest::addColumn<int>("progressValue");
    QTest::newRow("グリッド") << "グリッド" << "仕入額集計" << false << 2;
    QTest::newRow("在庫商品") << "在庫商品" << "在庫商品" << false << 2;
    QTest::newRow("販売分析") << "販売分析" << "販売分析" << true << 2;
  }
  void gridGoesToTheSheet() {
    QFETCH(QString, kind);
    QFETCH(QString, file);
    QFETCH(bool, numbers);
    QFETCH(int, progressValue);
    QTemporaryDir dir;
    const QString フォルダー = dir.path() + "/";
    MsgResponder r;
    画面 g;
    QList<int> 値;
    connect(&g.進捗, &QProgressBar::valueChanged, &g.進捗, [&](int v) { 値 << v; });
    QCOMPARE(書く(kind, g, フォルダー), 書込み結果::書込み済み);
    QCOMPARE(r.本文一覧(), QStringList{"エクスポート終了\r\r保存先  " + フォルダー});
    QCOMPARE(r.記録()[0].形式, msgbox::vbOKOnly);
    // The range ends at the index of the last grid row, 2 for three rows, and not at the 100 set
    // before.
    QCOMPARE(g.進捗.maximum(), 2);
    QCOMPARE(g.進捗.value(), progressValue);
    // Only the stock and analysis writers start the bar from 0.
    QCOMPARE(値.value(0), kind == "グリッド" ? 1 : 0);

    const auto シート = xlsx読込み(フォルダー + file + ".xlsx");
    QCOMPARE(シート.size(), 1);
    QCOMPARE(シート[0].名前, file);
    const auto& c = シート[0].セル;
    QCOMPARE(c.value("A1").値, QStringLiteral("名前"));
    QCOMPARE(c.value("B1").値, QStringLiteral("金額"));
    QCOMPARE(c.value("C1").値, QStringLiteral("率"));
    // Grid row 0 lands on sheet row 1 and the data starts at sheet row 4, while the heading column
    // is dropped: grid row 1, column 2 becomes B4. The cells listed here must be absent, not just
    // empty.
    for (const char* 空 : {"D1", "A2", "B2", "A3", "C3", "D4", "D5"}) QVERIFY2(!c.contains(空), 空);
    QCOMPARE(c.value("A4").値, QStringLiteral("山田"));
    QCOMPARE(c.value("A4").型, QStringLiteral("s"));
    QCOMPARE(c.value("A5").値, QStringLiteral("佐藤"));
    // "s" is a text cell and "n" a numeric one. Only the analysis writer converts, so its "1,234"
    // loses the separator and is stored as 1234, while the other two keep the text as displayed.
    const QString 数 = numbers ? "n" : "s";
    QCOMPARE(c.value("B4").型, 数);
    QCOMPARE(c.value("B4").値, numbers ? QStringLiteral("1234") : QStringLiteral("1,234"));
    QCOMPARE(c.value("C4").型, 数);
    QCOMPARE(c.value("C4").値, QStringLiteral("12.5"));
    QCOMPARE(c.value("B5").値, QStringLiteral("-7"));
    QCOMPARE(c.value("B5").型, 数);
  }

  void numberReading_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("number");
    QTest::addColumn<double>("value");
    QTest::newRow("separators") << "1,234" << true << 1234.0;
    QTest::newRow("fraction") << "12.5" << true << 12.5;
    QTest::newRow("sign and blanks") << "  -1,000.25 " << true << -1000.25;
    QTest::newRow("plus") << "+3" << true << 3.0;
    QTest::newRow("point first") << ".5" << true << 0.5;
    QTest::newRow("empty") << "" << false << 0.0;
    QTest::newRow("blank") << "  " << false << 0.0;
    QTest::newRow("sign alone") << "-" << false << 0.0;
    QTest::newRow("separator first") << ",123" << false << 0.0;
    QTest::newRow("name") << "山田" << false << 0.0;
    QTest::newRow("two points") << "1.2.3" << false << 0.0;
    QTest::newRow("letters after") << "12円" << false << 0.0;
  }
  void numberReading() {
    QFETCH(QString, text);
    QFETCH(bool, number);
    QFETCH(double, value);
    double v = 0;
    QCOMPARE(workbook::数値読取り(text, v), number);
    // The output value is compared only after a successful reading; for refused texts the test
    // sets no rule about it.
    if (number) QCOMPARE(v, value);
  }

  // The counter shows the cells still to go / 10 (109 after the first of
  // 110 cells, 0 during the last ten); the stop request is read after
  // every cell and ends the copy at once.
  void copyCountsDownAndStops_data() {
    QTest::addColumn<int>("stopAt");  // 0: never
    QTest::addColumn<QStringList>("first");
    QTest::addColumn<QStringList>("last");
    // The division drops the remainder: 109 / 10 gives 10 after the first cell, 10 / 10 gives 1
    // after cell 100, and the ten cells after that give 0. Stopped at cell 12, the last two texts
    // come from 99 and 98 cells to go, both 9.
    QTest::newRow("through") << 0 << QStringList{"10", "10", "10"}
                             << QStringList{"1", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0"};
    QTest::newRow("stopped at cell 12") << 12 << QStringList{"10", "10", "10"}
                                        << QStringList{"9", "9"};
  }
  void copyCountsDownAndStops() {
    QFETCH(int, stopAt);
    QFETCH(QStringList, first);
    QFETCH(QStringList, last);
    // The test never saves the book, so its path needs no real folder.
    excel::ブック b(QStringLiteral("/nonexistent/x.xls"));
    auto& s = b.シート追加(QStringLiteral("販売分析"));
    QStringList 表示;
    QList<int> 行;
    workbook::転記通知 n;
    n.進捗値 = [&](int v) { 行 << v; };
    n.カウンター = [&](const QString& t) { 表示 << t; };
    // The equality holds at exactly 12 shown texts. With ten cells to a row, a copy that asked
    // only at row ends would see 10 and 20, miss the stop and run through.
    n.中止確認 = [&] { return stopAt > 0 && 表示.size() == stopAt; };
    workbook::転記方式 m;
    m.残数表示 = true;
    // Twelve rows and eleven columns less one heading row and one heading column leave 11 * 10 =
    // 110 cells. Each text tells its place: row 2, column 3 is "203".
    const workbook::表源 表{12, 11, [](int r, int c) { return QString::number(r * 100 + c); }};
    QCOMPARE(workbook::グリッド転記(s, 表, n, m), stopAt == 0);
    QCOMPARE(表示.size(), stopAt ? stopAt : 110);
    QCOMPARE(表示.mid(0, 3), first);
    QCOMPARE(表示.mid(表示.size() - last.size()), last);
    // One bar value is expected per counter text, so index 11 belongs to cell 12, which is in grid
    // row 2, and index 109 to the last cell, in row 11. If fewer values came, value() would give 0
    // and the check would fail.
    QCOMPARE(行.value(表示.size() - 1), stopAt ? 2 : 11);
  }

  // Stopping, a refused title and an unusable place leave the previous
  // workbook as it was, and no end message comes.
  void failureKeepsPreviousWorkbook_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("fault");
    QTest::addColumn<int>("result");
    QTest::addColumn<QString>("message");
    const QString 不正 = "保存先指定が不正です\r\r保存先を変更して下さい";
    const int 失敗 = int(書込み結果::失敗), なし = int(書込み結果::書込みなし);
    QTest::newRow("stopped in the first row") << "販売分析" << "stop 1" << なし << "";
    // The stop comes while the last row is being copied, so even a nearly complete sheet must not
    // be saved.
    QTest::newRow("stopped in the last row") << "販売分析" << "stop 2" << なし << "";
    QTest::newRow("title with a separator") << "グリッド" << "title a/b" << 失敗 << 不正;
    QTest::newRow("title with ..") << "グリッド" << "title .." << 失敗 << 不正;
    QTest::newRow("title with a colon") << "グリッド" << "title 売上:3月" << 失敗 << 不正;
    QTest::newRow("blank title") << "グリッド" << "title  " << 失敗 << 不正;
    QTest::newRow("name taken by a folder") << "在庫商品" << "folder" << 失敗 << 不正;
    QTest::newRow("missing folder") << "グリッド" << "missing" << 失敗 << 不正;
  }
  void failureKeepsPreviousWorkbook() {
    QFETCH(QString, kind);
    QFETCH(QString, fault);
    QFETCH(int, result);
    QFETCH(QString, message);
    QTemporaryDir dir;
    QString フォルダー = dir.path() + "/";
    const QString file = kind == "グリッド" ? "仕入額集計" : kind;
    // Only the bytes are compared, so this content need not open as a workbook.
    const QByteArray 前 = "PK\x03\x04 the previous workbook";
    QString 先 = フォルダー + file + ".xlsx";
    if (fault == "folder") {
      // A folder with the workbook's own name blocks the target. The known file goes inside it,
      // which also shows that the folder is not removed or emptied to make room.
      QVERIFY(QDir(dir.path()).mkdir(file + ".xlsx"));
      先 += "/中身.xlsx";
    }
    置く(先, 前);
    // Only the writer is sent to the missing folder. 先 was built earlier and still points to the
    // file in the existing one.
    if (fault == "missing") フォルダー += "無い/";
    MsgResponder r;
    画面 g;
    // The title is what follows "title " from position 6: "title a/b" gives "a/b", and "title"
    // with two blanks gives a title of one blank.
    const QString 題名 = fault.startsWith("title") ? fault.mid(6) : QStringLiteral("仕入額集計");
    if (fault.startsWith("stop")) {
      // The stop button is pressed as the bar reaches that row.
      const int 行 = fault.mid(5).toInt();
      // The slot runs inside the writer's own setValue call, so the flag is set while that row is
      // being copied, without any event loop.
      connect(&g.進捗, &QProgressBar::valueChanged, &g.進捗, [行](int v) {
        if (v == 行) エクスポート中止FLAG = 1;
      });
    }
    QCOMPARE(int(書く(kind, g, フォルダー, 題名)), result);
    QCOMPARE(r.本文一覧(), message.isEmpty() ? QStringList{} : QStringList{message});
    QCOMPARE(中身(先), 前);
    // Hidden files are listed too, so a temporary file left by the writer would be found. In the
    // folder case the listing is of the blocking folder, since 先 lies inside it.
    const QStringList 残り = QDir(fault == "folder" ? 先.section('/', 0, -2) : dir.path()).entryList(QDir::Files | QDir::Hidden);
    QCOMPARE(残り, QStringList{先.section('/', -1)});
  }

  // The disk of the folder is full or read-only: the previous workbook
  // stays, nothing half written is left, and the message says why and
  // where, the library's own text behind the detail button.
  void refusingDiskKeepsPreviousWorkbook_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<qint64>("free");
    QTest::addColumn<QString>("words");
    using testsupport::小領域;
    const QString 満杯 = "ディスクの 空きが 足りないため 書き込めません";
    QTest::newRow("full") << int(小領域::小さな) << qint64(0) << 満杯;
    // With one block of 4096 bytes free, the write can fail after part of the data has gone out
    // and not only at its start.
    QTest::newRow("a block free") << int(小領域::小さな) << qint64(4096) << 満杯;
    QTest::newRow("read-only") << int(小領域::読取専用) << qint64(0) << "読み取り専用のため 書き込めません";
  }
  void refusingDiskKeepsPreviousWorkbook() {
    QFETCH(int, kind);
    QFETCH(qint64, free);
    QFETCH(QString, words);
    QTemporaryDir dir;
    const QString フォルダー = dir.path() + "/出力/";
    QDir().mkpath(フォルダー);
    const QByteArray 前 = "PK\x03\x04 the previous workbook";
    const QString 先 = フォルダー + "仕入額集計.xlsx";
    // The file is placed before the area takes over the folder, as a read-only one would refuse it
    // afterwards.
    置く(先, 前);
    testsupport::小領域 領域(フォルダー, testsupport::小領域::種類(kind), 1 << 20);
    小領域必須(領域);
    if (kind == testsupport::小領域::小さな) QVERIFY(領域.詰める(free));
    MsgResponder r;
    画面 g;
    QCOMPARE(int(書く("グリッド", g, フォルダー, "仕入額集計")), int(書込み結果::失敗));
    QCOMPARE(r.件数(), 1);
    const QString t = r.本文一覧()[0];
    QVERIFY2(t.startsWith("エクセルにエクスポート出来ません\r\r" + words), qPrintable(t));
    // cleanPath drops the closing slash: the writer is given ".../出力/" and the message must show
    // ".../出力".
    QVERIFY2(t.contains("フォルダー [ " + QDir::cleanPath(フォルダー) + " ]"), qPrintable(t));
    // Only the presence of the detail is checked, because its wording belongs to the library.
    QVERIFY(!r.記録()[0].詳細.isEmpty());
    QCOMPARE(中身(先), 前);
    const QStringList 残り = QDir(フォルダー).entryList(QDir::Files | QDir::Hidden);
    QCOMPARE(残り, QStringList{"仕入額集計.xlsx"});
  }

  // The purchase totals screen's export through the generic writer, as the
  // shell hands it to the screen.
  void exportWritesTheGrid() {
    purchase_totals_test::帳簿 b;
    QTemporaryDir dir;
    const QString フォルダー = dir.path() + "/";
    shell_hooks::窓口 w;
    w.保存先フォルダー選択 = [&] { return フォルダー; };
    // The hook answers with a bool, so a failure and a stopped export both reach the screen as
    // false.
    w.グリッド書込み = [](FlexGrid* g, QProgressBar* p, const QString& f, const QString& n) {
      return EXCEL_グリッド_書込み(g, p, f, n) == 書込み結果::書込み済み;
    };
    const auto 前 = shell_hooks::設定(w);
    MsgResponder r;
    auto s = purchase_totals_test::画面作成();
    s->Comエクスポート->click();
    // The former hooks go back before the first comparison. A failing QCOMPARE returns at once and
    // would leave hooks installed that refer to this function's local folder.
    shell_hooks::設定(前);
    QCOMPARE(r.本文一覧(), (QStringList{"商品一覧表データを Excel へ エクスポートします。\r\r保存先フォルダー [  " +
                                            フォルダー + "  ]",
                                        "エクスポート終了\r\r保存先  " + フォルダー}));
    const auto シート = xlsx読込み(フォルダー + "仕入額集計.xlsx");
    QCOMPARE(シート.value(0).名前, QStringLiteral("仕入額集計"));
    const auto& c = シート.value(0).セル;
    QCOMPARE(c.value("A1").値, QStringLiteral("仕先ID"));
    QCOMPARE(c.value("A4").値, QStringLiteral("S2"));
    // The generic writer keeps the amount as displayed, separator included.
    QCOMPARE(c.value("C4").値, QStringLiteral("10,000"));
    QCOMPARE(c.value("E6").値, QStringLiteral("ｻｻｷ"));
    // isVisibleTo gives the state within the screen, whether or not the screen itself is shown.
    // After the export the grid is back and the bar is hidden.
    QVERIFY(s->MSHFlexGrid1->isVisibleTo(s.get()));
    QVERIFY(!s->ProgressBar1->isVisibleTo(s.get()));
  }
};

TRELMONT_TEST_MAIN(WorkbookWritersTest)
#include "tst_workbook_writers.moc"
