// In-store labels: the check digit, the JAN symbol read back from its
// drawing, the numbering of codes, the work list and the register, the
// return of issued labels, the layouts and one label drawn from its layout.
#include <QtTest>
#include <thread>

#include "books/journal_delete.h"
#include "common/check_digit.h"
#include "common/globals.h"
#include "platform/db.h"
#include "platform/printing.h"
#include "stock/jan_barcode.h"
#include "stock/label_drawing.h"
#include "stock/label_layouts.h"
#include "stock/label_records.h"
#include "stock/tests/label_fixture.h"
#include "tests/support/fixture.h"
#include "tests/support/responder.h"
#include "tests/support/stock_rows.h"
#include "tests/support/test_main.h"

using namespace stock_test;
using testsupport::行一覧;

namespace {

// Returns the value as stored, with the leading blank that a saved serial has.
QString 設定(const QString& キー) {
  return db::scalar(共通接続, "SELECT 設定値 FROM 各種設定値 WHERE 設定項目 = ?", {キー}).toString();
}
// Only updates: the key must already be in the table, otherwise nothing is stored and no error is
// raised.
void 設定する(const QString& キー, const QString& 値) {
  db::exec(共通接続, "UPDATE 各種設定値 SET 設定値 = ? WHERE 設定項目 = ?", {値, キー});
}
// A table name cannot be bound as a parameter, so it is put into the SQL text; pass fixed names
// only.
int 件数(const char* 表) { return db::scalar(共通接続, QStringLiteral("SELECT count(*) FROM %1").arg(QString::fromUtf8(表))).toInt(); }

// Reads the 95 modules back from a picture of the symbol, along a line
// through the data bars, and decodes them as EAN-13.
QString 画像から読む(const QImage& 画像, int 行) {
  QVector<bool> 黒;
  for (int x = 0; x < 画像.width(); ++x) 黒 << (qGray(画像.pixel(x, 行)) < 128);
  // The first and the last dark pixel are the outer edges of the two side guards, so the margins
  // need not be known.
  const int 始 = int(黒.indexOf(true)), 終 = int(黒.lastIndexOf(true));
  if (始 < 0) return {};
  // 95 modules: 3 for a side guard, 6 * 7 for the left digits, 5 for the middle guard, 6 * 7 for
  // the right ones and 3 again.
  const double 幅 = double(終 - 始 + 1) / 95;
  QString m;
  // Samples the middle of each module, where a blurred or rounded edge does no harm.
  for (int i = 0; i < 95; ++i) m += 黒[int(始 + (i + 0.5) * 幅)] ? u'1' : u'0';
  // Set A of EAN-13; the place in the list is the digit.
  static const QStringList A = {"0001101", "0011001", "0010011", "0111101", "0100011",
                                "0110001", "0101111", "0111011", "0110111", "0001011"};
  const auto 反転 = [](QString s) {
    for (QChar& c : s) c = c == u'1' ? u'0' : u'1';
    return s;
  };
  // Failures come back as a word followed by the modules, which never equals a code, so the
  // comparison in the test fails and shows what was read.
  if (m.left(3) != "101" || m.mid(45, 5) != "01010" || m.right(3) != "101") return "guard:" + m;
  QString 桁, 偶奇;
  for (int i = 0; i < 6; ++i) {
    const QString p = m.mid(3 + 7 * i, 7);
    int d = int(A.indexOf(p));
    // Remembers for each left digit whether it was found in set A (O) or set B (E); these six
    // letters carry the leading digit.
    if (d >= 0) 偶奇 += u'O';
    else {
      QString r = 反転(p);
      std::reverse(r.begin(), r.end());
      d = int(A.indexOf(r));  // set B is set A inverted and reversed
      偶奇 += u'E';
    }
    if (d < 0) return "left:" + m;
    桁 += QChar(u'0' + d);
  }
  for (int i = 0; i < 6; ++i) {
    // The right digits start at module 50 and are set A inverted, so inverting them again lets the
    // same list serve.
    const int d = int(A.indexOf(反転(m.mid(50 + 7 * i, 7))));
    if (d < 0) return "right:" + m;
    桁 += QChar(u'0' + d);
  }
  // The leading digit has no bars of its own. It is the one whose parity pattern equals the
  // letters collected on the left.
  for (int first = 0; first <= 9; ++first)
    if (FUNパリティ表(QString::number(first)) == 偶奇) return QString::number(first) + 桁;
  return "parity:" + 偶奇;
}

// Keeps the order of drawing, which the checks by index rely on.
QList<printing::記録> 箱一覧(const printing::記録出力先& r) {
  QList<printing::記録> l;
  for (const auto& x : r.一覧)
    if (x.種類 == printing::記録::塗り箱) l << x;
  return l;
}

}  // namespace

// Each slot works on its own TempBooks where it needs tables. Boxes that come up by themselves are
// caught by a MsgResponder, and drawings go to targets in memory that are then examined.
class LabelsTest : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase() { printing::フォント置換(); }

  void checkDigit_data() {
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("digit");
    // The digits at odd places add up to 26, those at even places to 21, taken three times 63; 89
    // lacks 1 to the next ten.
    QTest::newRow("preview sample") << "205468317632" << "1";
    QTest::newRow("twelve zeros") << "000000000000" << "0";
    // A short code is not filled with zeros on the left: 000000000123 would give 6.
    QTest::newRow("short code") << "123" << "0";
    QTest::newRow("letter counts 0") << "49012345678A" << "1";
    QTest::newRow("maker code") << "490123456789" << "4";
    // The given 13th digit, 4, does not enter the sum, so the answer is the same as for the first
    // row.
    QTest::newRow("13th ignored") << "2054683176324" << "1";
  }
  void checkDigit() {
    QFETCH(QString, code);
    QFETCH(QString, digit);
    QCOMPARE(FUNチェックデジット(code), digit);
  }

  void parityTable() {
    QCOMPARE(FUNパリティ表("0"), "OOOOOO");
    QCOMPARE(FUNパリティ表("9"), "OEEOEO");
    QCOMPARE(FUNパリティ表("A12"), "");
    QCOMPARE(FUNパリティ表(""), "");
  }

  // Each leading digit drawn into a picture and read back.
  void symbolDecodesBack_data() {
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("expected");
    for (int d = 0; d <= 9; ++d) {
      // The leading digit and eleven more make the twelve that the check digit is worked out from;
      // every leading digit brings its own parity pattern.
      const QString c = QString::number(d) + QString("12345678901").left(11);
      QTest::newRow(qPrintable("lead " + QString::number(d))) << c << c + FUNチェックデジット(c);
    }
    // The right check digit would be 1. A code of 13 digits keeps its last one as given, so 4 must
    // be read back.
    QTest::newRow("13 digits drawn as given") << "2054683176324" << "2054683176324";
  }
  void symbolDecodesBack() {
    QFETCH(QString, code);
    QFETCH(QString, expected);
    auto 先 = std::make_shared<printing::プレビュー出力先>(QSizeF(3000, 800), 2);
    printing::キャンバス c(先);
    JANバーコード描画(c, code, 100.0f, 100, 2.0f, "ＭＳ ゴシック", 0, 1.0f);
    const QImage img = 先->ページ(1);
    // Reads along a line at a height where the data bars and not the printed digits lie.
    QCOMPARE(画像から読む(img, int((100 + 324.0405) / 2)), expected);
  }

  void symbolGeometry_data() {
    QTest::addColumn<float>("m");
    QTest::addColumn<float>("s");
    QTest::addColumn<double>("k");     // lengths against (1, 1)
    QTest::addColumn<double>("size");  // digit points
    QTest::newRow("1 x 1") << 1.0f << 1.0f << 1.0 << 7.0;
    // The lengths grow with the product of both factors, 2 * 0.65 = 1.3. The digits start from the
    // size belonging to 2, which is 16 points, and 16 * 0.65 = 10.4.
    QTest::newRow("2 x 0.65") << 2.0f << 0.65f << 1.3 << 10.4;
  }
  void symbolGeometry() {
    QFETCH(float, m);
    QFETCH(float, s);
    QFETCH(double, k);
    QFETCH(double, size);
    auto r = std::make_shared<printing::記録出力先>();
    printing::キャンバス c(r);
    const double X = 1000, Y = 2000;
    JANバーコード描画(c, "2054683176324", float(X), Y, m, "ＭＳ ゴシック", 0x0000FF, s);
    const auto 箱 = 箱一覧(*r);
    // 95 modules and a zero-width white line after each side guard.
    QCOMPARE(箱.size(), 97);
    // The factors are floats, so the positions are compared with a small tolerance.
    const auto 近い = [](double a, double b) { return qAbs(a - b) < 0.02; };
    // The free margin on the left is ten modules of 11.2266 each; from there 95 modules reach
    // 1178.793, the right end checked below.
    QVERIFY2(近い(箱.first().位置.x() - X, 112.266 * k), qPrintable(QString::number(箱.first().位置.x() - X)));
    QVERIFY(近い(箱.first().終点.y() - Y, 356.44455 * k));  // guard 10 % longer
    QVERIFY(近い(箱[4].終点.y() - Y, 324.0405 * k));        // a data bar
    QVERIFY(近い(箱.last().終点.x() - X, 1178.793 * k));
    QCOMPARE(箱[3].終点.x(), 箱[3].位置.x());  // the white line
    QCOMPARE(箱[3].書式.色, 0xFFFFFF);
    const auto 字 = r->文字一覧();
    QCOMPARE(字.size(), 13);
    // The leading digit is drawn by itself without a blank; the other twelve each have one in
    // front.
    QCOMPARE(字[0].文字列, "2");
    QCOMPARE(字[1].文字列, " 0");
    QCOMPARE(字[12].文字列, " 4");
    // The digits start just below the data bars, which end at 324.04, and between the guards,
    // which reach down to 356.44.
    QVERIFY(近い(字[0].位置.y() - Y, 327.28 * k));
    QVERIFY(近い(字[2].位置.x() - 字[1].位置.x(), 72.5411 * k));
    QVERIFY(qAbs(字[0].書式.フォントサイズ - size) < 1e-4);
    QCOMPARE(字[0].書式.色, 0x0000FF);
    // The leading digit ends where the guard begins, one "A" to its left.
    QVERIFY(字[0].位置.x() < 箱.first().位置.x());
  }

  // The sizes do not follow a straight line, 1 giving 7 but 2 giving 16, and a factor that has no
  // size of its own gives 0.
  void digitSizes_data() {
    QTest::addColumn<float>("m");
    QTest::addColumn<double>("pt");
    QTest::newRow("0.8") << 0.8f << 6.0;
    QTest::newRow("1") << 1.0f << 7.0;
    QTest::newRow("1.2") << 1.2f << 10.0;
    QTest::newRow("1.6") << 1.6f << 13.0;
    QTest::newRow("2") << 2.0f << 16.0;
    QTest::newRow("other") << 1.5f << 0.0;
  }
  void digitSizes() {
    QFETCH(float, m);
    QFETCH(double, pt);
    QCOMPARE(バーコード数字サイズ(m), pt);
  }

  void blankLabelTextLeavesTheTargetAlone() {
    auto r = std::make_shared<printing::記録出力先>();
    printing::キャンバス c(r);
    c.FontSize = 11;
    c.CurrentX = 5;
    c.CurrentY = 6;
    // Font, position and colour were set beforehand to values unlike the arguments, so a blank
    // text that touched the target would show.
    ラベル文字印字(c, "   ", 100, 200, 20, "ＭＳ 明朝", 255, 1);
    QCOMPARE(c.FontSize, 11.0);
    QCOMPARE(c.CurrentX, 5.0);
    QCOMPARE(c.ForeColor, 0);
    QVERIFY(r->一覧.isEmpty());
    ラベル文字印字(c, "  青森", 100, 200, 10, "ＭＳ 明朝", 255, 0.5f);
    QCOMPARE(r->文字一覧().first().文字列, "  青森");  // leading blanks kept
    // The size is multiplied by the zoom: 10 * 0.5.
    QCOMPARE(r->文字一覧().first().書式.フォントサイズ, 5.0);
  }

  // ---------------------------------------------------------------- numbering

  void serialsFromZero() {
    testsupport::TempBooks books;
    testsupport::MsgResponder msg;
    const auto r = ラベル新規保存(共通接続, りんご(), 3);
    QCOMPARE(r.作成数, 3);
    QCOMPARE(行一覧("SELECT バーコード FROM バーコードラベル編集用TBL ORDER BY rowid"),
             QStringList({インストアコード(1), インストアコード(2), インストアコード(3)}));
    // A 2, the serial filled up to eleven digits, then the check digit: 2 + 3 * 1 = 5, which lacks
    // 5 to ten.
    QCOMPARE(インストアコード(1), "2000000000015");
    // A serial is stored as a number with a leading blank; the later checks expect that blank too.
    QCOMPARE(設定("バーコードMAX"), " 3");
    // Texts left empty are stored as one blank and not as an empty string.
    QCOMPARE(行一覧("SELECT 容量, 摘要2, 型式, 管理 FROM バーコードラベル編集用TBL LIMIT 1"),
             QStringList({" | |りんご|1"}));
    QCOMPARE(msg.件数(), 0);
  }

  void productCodeIsSkipped() {
    testsupport::TempBooks books;
    分類("0001", "果物");
    商品("P1", "0001", "梨", 10);
    // Gives the product the second in-store code, so the numbering has to pass over it: one code
    // may not stand for both a product and a label.
    db::exec(共通接続, "UPDATE MT_商品 SET Bコード = ?", {インストアコード(2)});
    ラベル新規保存(共通接続, りんご(), 3);
    QCOMPARE(行一覧("SELECT バーコード FROM バーコードラベル編集用TBL ORDER BY rowid"),
             QStringList({インストアコード(1), インストアコード(3), インストアコード(4)}));
    // The serial is the last number used, 4, and not the number of labels made, 3.
    QCOMPARE(設定("バーコードMAX"), " 4");
  }

  void numberingGivesUpAfter2001Candidates() {
    testsupport::TempBooks books;
    分類("0001", "果物");
    {
      db::Transaction t(共通接続);
      // Takes 2 to 2002, which is 2001 codes in a row, and leaves 1 free.
      for (int i = 2; i <= 2002; ++i) {
        商品(QString("P%1").arg(i), "0001", "梨", 10);
        db::exec(共通接続, "UPDATE MT_商品 SET Bコード = ? WHERE 商品ID = ?", {インストアコード(i), QString("P%1").arg(i)});
      }
      t.commit();
    }
    // Goes in as the first number to try and comes out as the last one tried; the result is then
    // the marker 異状有り instead of a code.
    qint32 n = 2;
    QCOMPARE(FUN新規バーコード作成(共通接続, n), 異状有り);
    QCOMPARE(n, 2002);
    testsupport::MsgResponder msg;  // also fails a box shown inside the transaction
    const auto r = ラベル新規保存(共通接続, りんご(), 3);
    // Code 1 is free and its label is kept. The search for the second starts at 2 and gives up at
    // 2002, so the third is not tried.
    QCOMPARE(r.作成数, 1);
    QVERIFY(r.異状);
    QCOMPARE(件数("バーコードラベル編集用TBL"), 1);
    // The serial moves on to the last number tried even though only one label was made.
    QCOMPARE(設定("バーコードMAX"), " 2002");
    QCOMPARE(msg.本文一覧(), QStringList({異状有りメッセージ}));
  }

  void twoConnectionsNeverShareACode() {
    testsupport::TempBooks books;
    const QString file = books.bookFile();
    // Each thread opens a connection of its own to the same file; the path is captured by value,
    // and the checks wait until both threads have ended.
    const auto 保存 = [file] {
      db::Connection c;
      c.open(file, db::OpenMode::ReadWrite, 20000);
      for (int i = 0; i < 20; ++i) ラベル新規保存(c, りんご(), 5);
      c.close();
    };
    std::thread a(保存), b(保存);
    a.join();
    b.join();
    QCOMPARE(件数("バーコードラベル編集用TBL"), 200);
    // Two threads, 20 saves each, 5 labels a save: 200. Equal counts of rows and of different
    // codes show that no number was read by both before one wrote it back.
    QCOMPARE(db::scalar(共通接続, "SELECT count(DISTINCT バーコード) FROM バーコードラベル編集用TBL").toInt(), 200);
    QCOMPARE(設定("バーコードMAX"), " 200");
  }

  void aFailureLeavesTablesAndSerialAlone() {
    testsupport::TempBooks books;
    ラベル新規保存(共通接続, りんご(), 2);
    // Two labels are there. The third insert still passes, as it finds two rows, and the fourth
    // fails, so the error comes in the middle of a save and the third row has to go again.
    db::exec(共通接続,
             "CREATE TRIGGER 故障 BEFORE INSERT ON バーコードラベル編集用TBL WHEN (SELECT count(*) FROM "
             "バーコードラベル編集用TBL) >= 3 BEGIN SELECT RAISE(ABORT, 'disk full'); END");
    QVERIFY_THROWS_EXCEPTION(db::DbError, ラベル新規保存(共通接続, りんご(), 3));
    QCOMPARE(件数("バーコードラベル編集用TBL"), 2);
    QCOMPARE(設定("バーコードMAX"), " 2");
    db::exec(共通接続, "DROP TRIGGER 故障");
    // Now the move fails on its first insert, and the work list has to remain whole; otherwise the
    // labels would be in neither table.
    db::exec(共通接続,
             "CREATE TRIGGER 故障 BEFORE INSERT ON バーコードラベル通常TBL BEGIN SELECT RAISE(ABORT, 'disk full'); END");
    QVERIFY_THROWS_EXCEPTION(db::DbError, 通常用バーコードラベルのテーブルへ移動(共通接続, "2026/04/10"));
    QCOMPARE(件数("バーコードラベル編集用TBL"), 2);
    QCOMPARE(件数("バーコードラベル通常TBL"), 0);
  }

  void moveChangeAndDelete() {
    testsupport::TempBooks books;
    // Nothing to move is no error; the result is the number of labels moved.
    QCOMPARE(通常用バーコードラベルのテーブルへ移動(共通接続, "2026/04/10"), 0);
    ラベル新規保存(共通接続, りんご(), 4);
    ラベル内容 v = りんご();
    v.商品ID = "1002";
    v.型式 = "みかん";
    v.摘要1.clear();
    // Both ends belong to the range: labels 2 and 3 change, 1 and 4 stay as they were.
    ラベル変更保存(共通接続, v, インストアコード(2), インストアコード(3));
    // Counts the different products within the range, not the labels: りんご and みかん make 2.
    QCOMPARE(FUN異機種混合のチェック(共通接続, インストアコード(1), インストアコード(4)), 2);
    QCOMPARE(行一覧("SELECT 型式, 摘要1 FROM バーコードラベル編集用TBL ORDER BY バーコード"),
             QStringList({"りんご|青森", "みかん| ", "みかん| ", "りんご|青森"}));
    ラベル変更保存(共通接続, v, "", "");
    ラベル範囲削除(共通接続, インストアコード(3), インストアコード(4));
    QCOMPARE(件数("バーコードラベル編集用TBL"), 2);
    // A NULL must arrive in the issued table as one blank, like an empty text does.
    db::exec(共通接続, "UPDATE バーコードラベル編集用TBL SET 容量 = NULL");
    QCOMPARE(通常用バーコードラベルのテーブルへ移動(共通接続, "2026/04/10"), 2);
    QCOMPARE(件数("バーコードラベル編集用TBL"), 0);
    QCOMPARE(行一覧("SELECT 容量, 販売時仕訳ID, 登録日付 FROM バーコードラベル通常TBL"),
             QStringList({" | |2026/04/10", " | |2026/04/10"}));
    ラベル範囲削除(共通接続, インストアコード(1), インストアコード(9));
    QCOMPARE(件数("バーコードラベル通常TBL"), 2);  // issued labels are never deleted here
  }

  // Only NULL and marks made of nothing but blanks mean in stock; any other text, even after a
  // leading blank, means the label is gone.
  void inStockTest_data() {
    QTest::addColumn<QVariant>("mark");
    QTest::addColumn<bool>("inStock");
    QTest::newRow("NULL") << QVariant() << true;
    QTest::newRow("empty") << QVariant("") << true;
    QTest::newRow("blank") << QVariant(" ") << true;
    QTest::newRow("blanks") << QVariant("   ") << true;
    QTest::newRow("journal") << QVariant("123") << false;
    QTest::newRow("再編集") << QVariant("再編集") << false;
    QTest::newRow("編集MEM") << QVariant("編集MEM") << false;
    QTest::newRow("blank then text") << QVariant(" 9") << false;
  }
  void inStockTest() {
    QFETCH(QVariant, mark);
    QFETCH(bool, inStock);
    testsupport::TempBooks books;
    db::exec(共通接続, "INSERT INTO バーコードラベル通常TBL (バーコード, 販売時仕訳ID) VALUES ('x', ?)", {mark});
    QCOMPARE(在庫ラベル数(共通接続), inStock ? 1 : 0);
  }

  void returnToTheEditor() {
    testsupport::TempBooks books;
    testsupport::MsgResponder msg;
    for (int i = 1; i <= 4; ++i)
      db::exec(共通接続,
               "INSERT INTO バーコードラベル通常TBL (商品コード, 型式, 仕入単価, 売単価, 税込単価, 容量, 摘要1, バーコード, "
               "管理, 販売時仕訳ID, 登録日付) VALUES ('1001', 'りんご', 80, 100, 108, NULL, 'a', ?, 0, ' ', "
               "'2026/01/01')",
               {QString("L%1").arg(i)});
    設定する("バーコードMAX", "12");
    const auto r = ラベル編集表示復帰(共通接続, {"L1", "L2", "L4"});
    QCOMPARE(r.作成数, 3);
    // The copies get new codes from 13 on, a NULL content becomes a blank, and 管理 stays 0 as in
    // the original.
    QCOMPARE(行一覧("SELECT バーコード, 容量, 管理 FROM バーコードラベル編集用TBL ORDER BY rowid"),
             QStringList({インストアコード(13) + "| |0", インストアコード(14) + "| |0", インストアコード(15) + "| |0"}));
    QCOMPARE(設定("バーコードMAX"), " 15");
    // The originals stay in the table and are only marked; L3 was not chosen and keeps its blank.
    QCOMPARE(行一覧("SELECT バーコード, 販売時仕訳ID FROM バーコードラベル通常TBL ORDER BY rowid"),
             QStringList({"L1|再編集", "L2|再編集", "L3| ", "L4|再編集"}));
    // Nothing chosen: nothing copied, the serial written back as it was.
    ラベル編集表示復帰(共通接続, {});
    QCOMPARE(件数("バーコードラベル編集用TBL"), 3);
    QCOMPARE(設定("バーコードMAX"), " 15");
    QCOMPARE(msg.件数(), 0);
  }

  void aStoppedReturnLeavesTheUncopiedInStock() {
    testsupport::TempBooks books;
    分類("0001", "果物");
    {
      db::Transaction t(共通接続);
      // Code 1 stays free and the next 2001 are taken, so the first label gets a code and the
      // second finds none.
      for (int i = 2; i <= 2002; ++i) {
        商品(QString("P%1").arg(i), "0001", "梨", 10);
        db::exec(共通接続, "UPDATE MT_商品 SET Bコード = ? WHERE 商品ID = ?", {インストアコード(i), QString("P%1").arg(i)});
      }
      t.commit();
    }
    for (int i = 1; i <= 3; ++i)
      db::exec(共通接続, "INSERT INTO バーコードラベル通常TBL (商品コード, バーコード, 販売時仕訳ID) VALUES ('1', ?, ' ')",
               {QString("L%1").arg(i)});
    設定する("バーコードMAX", "0");
    testsupport::MsgResponder msg;
    const auto r = ラベル編集表示復帰(共通接続, {"L1", "L2", "L3"});
    QCOMPARE(r.作成数, 1);
    // Marking follows the copying label by label. Were all the chosen ones marked at once, L2 and
    // L3 would be neither in stock nor in the work list.
    QCOMPARE(行一覧("SELECT 販売時仕訳ID FROM バーコードラベル通常TBL ORDER BY rowid"), QStringList({"再編集", " ", " "}));
    QCOMPARE(件数("バーコードラベル編集用TBL"), 1);
    QCOMPARE(設定("バーコードMAX"), " 2002");
    QCOMPARE(msg.本文一覧(), QStringList({"異状有りﾊﾞｰｺｰﾄﾞは一部 作成されもせんでした"}));
  }

  void pageCount_data() {
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("pages");
    // No labels still make one page. Otherwise the count is rounded up over 3 * 7 = 21 places: 43
    // is two full pages and one label.
    QTest::newRow("none") << 0 << 1;
    QTest::newRow("21") << 21 << 1;
    QTest::newRow("22") << 22 << 2;
    QTest::newRow("43") << 43 << 3;
  }
  void pageCount() {
    QFETCH(int, rows);
    QFETCH(int, pages);
    QCOMPARE(ラベル総頁数(rows, 3, 7), pages);
  }

  void clickToLabel() {
    testsupport::TempBooks books;
    testsupport::BeepCounter beeps;
    ラベル配置値 p;
    ラベル配置読込み(共通接続, "03", p);  // 3 x 7 of 70 x 42.3, no margins
    // 1,005 labels: more than a fixed list of 1,000 would hold.
    {
      db::Transaction t(共通接続);
      for (int i = 1; i <= 1005; ++i)
        db::exec(共通接続, "INSERT INTO バーコードラベル編集用TBL (バーコード) VALUES (?)", {インストアコード(i)});
      t.commit();
    }
    // Twips to the millimetre; the clicks are passed in twips and the layout is in millimetres.
    const double m = 56.7;
    QCOMPARE(FUNバーコード抽出(共通接続, p, m, 1, 10 * m, 10 * m), インストアコード(1));
    // 80 of 70 mm is the second column, 50 of 42.3 mm the second row. Labels run across first, so
    // this is number 3 + 2 = 5.
    QCOMPARE(FUNバーコード抽出(共通接続, p, m, 1, 80 * m, 50 * m), インストアコード(5));
    QCOMPARE(beeps.count, 2);
    // A click exactly on the border between two labels belongs to neither: an empty string and no
    // beep.
    QCOMPARE(FUNバーコード抽出(共通接続, p, m, 1, 70 * m, 10 * m), "");  // on an edge
    QCOMPARE(beeps.count, 2);
    // Page 48 comes after 47 * 21 = 987 labels, so its second place is label 989.
    QCOMPARE(FUNバーコード抽出(共通接続, p, m, 48, 80 * m, 10 * m), インストアコード(47 * 21 + 2));
    // First column, seventh row is place 19 and would be label 1006, one more than there are.
    QCOMPARE(FUNバーコード抽出(共通接続, p, m, 48, 10 * m, 270 * m), "");  // an empty place beeps
    QCOMPARE(beeps.count, 4);
  }

  // ---------------------------------------------------------------- layouts

  void starterBookOpensLayoutOne() {
    testsupport::TempBooks books;
    QCOMPARE(既定ラベル番号(共通接続), "01");
    ラベル配置値 p;
    QVERIFY(ラベル配置読込み(共通接続, 既定ラベル番号(共通接続), p));
    QCOMPARE(p.ラベル幅, 60.0f);
    QCOMPARE(p.最大段数, qint16(6));
    QCOMPARE(p[品名項目].FN, "");  // starter rows have empty font names, not NULL
    QCOMPARE(p.摘要3有無, qint16(1));
    QCOMPARE(ラベル種類一覧(共通接続).size(), 3);
    QCOMPARE(ラベル種類一覧(共通接続)[1].ラベル種類, "[巾:53.34 * 高:38.1]  3行 * 6段");
    QCOMPARE(db::scalar(共通接続, "SELECT count(*) FROM バーコードラベル設定値 WHERE バーコードサイズ = 0").toInt(), 3);
  }

  void layoutRecords() {
    testsupport::TempBooks books;
    QCOMPARE(空きラベル番号(共通接続), 4);
    ラベル配置値 p;
    ラベル配置読込み(共通接続, "2", p);
    // Leaves number 4 open between 3 and 5; the free number is the lowest gap and not the highest
    // plus one.
    ラベル配置保存(共通接続, 5, p);
    QCOMPARE(空きラベル番号(共通接続), 4);
    // The description is made anew from the sizes when saving, and its wording differs from that
    // of the starter rows.
    QCOMPARE(db::scalar(共通接続, "SELECT ラベル種類 FROM バーコードラベル設定値 WHERE NO = 5").toString(),
             " [ 幅:53.34 * 高:38.1 ]   3行 * 6段");
    p.ラベル幅 = 50;
    // The width was changed just before to keep this layout apart from the one under 5. With 4
    // filled, the next free number is 6.
    ラベル配置保存(共通接続, 4.5, p);  // halves to even: 4
    QCOMPARE(空きラベル番号(共通接続), 6);
    p.最大列数 = 2;
    // Saving under a number in use replaces its row; a second row with the same number would make
    // reading ambiguous.
    ラベル配置保存(共通接続, 5, p);
    QCOMPARE(ラベル番号行数(共通接続, 5), 1);
    QCOMPARE(行一覧("SELECT 最大列数, バーコードサイズ FROM バーコードラベル設定値 WHERE NO = 5"), QStringList({"2|0"}));
    // False means refused because it is the default. A number that does not exist counts as done
    // and gives true.
    QVERIFY(!ラベル配置削除(共通接続, 1));  // the default
    QVERIFY(ラベル配置削除(共通接続, 77));   // never saved: nothing
    QVERIFY(ラベル配置削除(共通接続, 5));
    QCOMPARE(ラベル配置数(共通接続), 4);
    // NULL is replaced on reading by a standard font and colour 0, unlike the empty font name of
    // the starter rows, which is passed on as it is.
    db::exec(共通接続, "UPDATE バーコードラベル設定値 SET 品名FN = NULL, 品名FC = NULL WHERE NO = 4");
    ラベル配置読込み(共通接続, "4", p);
    QCOMPARE(p[品名項目].FN, "ＭＳ ゴシック");
    QCOMPARE(p[品名項目].FC, 0.0);
  }

  void firstFreeNumber() {
    testsupport::TempBooks books;
    db::exec(共通接続, "DELETE FROM バーコードラベル設定値");
    QCOMPARE(空きラベル番号(共通接続), 1);
    ラベル配置値 p;
    {
      db::Transaction t(共通接続);
      for (int i = 1; i <= 99; ++i) ラベル配置保存(共通接続, i, p);
      t.commit();
    }
    // With 1 to 99 all taken the number goes on to 100; it is not held to two digits.
    QCOMPARE(空きラベル番号(共通接続), 100);
  }

  void missingLayoutIsThreeBySeven() {
    testsupport::TempBooks books;
    ラベル配置値 p;
    // Set beforehand to see what a failed read touches: the sheet gets its standard sizes, the
    // items keep what they had.
    p.品名().X = 7;
    QVERIFY(!ラベル配置読込み(共通接続, "42", p));
    QCOMPARE(p.最大列数, qint16(3));
    QCOMPARE(p.最大段数, qint16(7));
    QCOMPARE(p.ラベル高さ, 42.3f);
    QCOMPARE(p.品名().X, 7.0f);  // item values stay
  }

  // ---------------------------------------------------------------- one label

  void oneLabel_data() {
    QTest::addColumn<bool>("printer");
    QTest::newRow("preview") << false;
    QTest::newRow("paper") << true;
  }
  void oneLabel() {
    QFETCH(bool, printer);
    testsupport::TempBooks books;
    ラベル配置値 p;
    ラベル配置読込み(共通接続, "1", p);
    p.摘要2有無 = 0;
    ラベル表示値 v{インストアコード(7), "りんご", 12345, "1個", "青森", "産地直送", "冷蔵", 0};
    auto r = std::make_shared<printing::記録出力先>();
    printing::キャンバス c(r);
    ラベル描画状態 s;
    s.印刷 = printer;
    // Passed by reference: on paper the function moves x to the left by 282 twips, about 4.97 mm.
    // The checks below therefore use x as it is after the call.
    double x = 10, y = 20;
    バーコードラベル一片分表示(c, v, p, x, y, 60, 45, true, s);
    const double d = printer ? 282 / 56.7 : 0;
    QCOMPARE(x, 10 - d);
    QCOMPARE(c.DrawWidth, printer ? 2 : 1);
    QStringList 文字;
    for (const auto& t : r->文字一覧()) 文字 << t.文字列;
    QVERIFY(文字.contains("*"));
    QVERIFY(文字.contains("¥12,345"));
    QVERIFY(文字.contains("りんご"));
    QVERIFY(文字.contains("青森"));
    // Its switch was set to 0 above, so this text is left out while its neighbours are printed.
    QVERIFY(!文字.contains("産地直送"));
    QVERIFY(文字.contains("冷蔵"));
    const auto 星 = r->文字一覧()[文字.indexOf("*")];
    // The mark starts 3 mm before the right edge of the label, the name below 4 mm after the left
    // one.
    QVERIFY(qAbs(星.位置.x() - (x + 60 - 3) * 56.7) < 1e-6);
    QCOMPARE(星.書式.フォントサイズ, 8.0);
    const auto 名 = r->文字一覧()[文字.indexOf("りんご")];
    QVERIFY(qAbs(名.位置.x() - (x + 4) * 56.7) < 1e-6);
    QCOMPARE(名.書式.フォントサイズ, 12.0);
    // The pale yellow fill of an unmanaged label shows on the preview only.
    bool 塗り = false;
    // Colours are held as blue, green, red, so 0xD0FFFF is a pale yellow.
    for (const auto& b : r->一覧)
      if (b.種類 == printing::記録::塗り箱 && b.書式.色 == 0xD0FFFF) 塗り = true;
    QCOMPARE(塗り, !printer);
  }

  // A name of the product card's 20 characters, a long content text and a
  // large price on the default 60 mm label: each text is shrunk or cut to
  // end inside the label, on the preview at two zooms and on paper.
  void longTextsStayInsideTheLabel_data() {
    QTest::addColumn<bool>("printer");
    QTest::addColumn<float>("zoom");
    QTest::newRow("preview 100%") << false << 1.0f;
    QTest::newRow("preview 50%") << false << 0.5f;
    QTest::newRow("paper") << true << 1.0f;
  }
  void longTextsStayInsideTheLabel() {
    QFETCH(bool, printer);
    QFETCH(float, zoom);
    testsupport::TempBooks books;
    ラベル配置値 p;
    ラベル配置読込み(共通接続, "1", p);
    const QString 名 = QStringLiteral("北海道産特選純米大吟醸原酒限定品一升瓶箱");
    QCOMPARE(名.size(), 20);
    ラベル表示値 v{インストアコード(7), 名, 1234567890, QString(40, u'量'), "青森", " ", " ", 1};
    auto r = std::make_shared<printing::記録出力先>();
    printing::キャンバス c(r);
    ラベル描画状態 s;
    s.印刷 = printer;
    s.表示倍率 = zoom;
    // The scale of positions and the zoom of the fonts are two values and have to be set together,
    // or texts and places would not match.
    s.位置倍率 = 56.7 * zoom;
    double x = 10, y = 20;
    バーコードラベル一片分表示(c, v, p, x, y, 60, 45, true, s);
    // Worked out after the call, because on paper x has been moved by then.
    const double 右端 = (x + 60) * s.位置倍率;
    QStringList 文字;
    for (const auto& t : r->文字一覧()) {
      文字 << t.文字列;
      // Measured with the font the text was actually drawn in, so both ways of fitting, shrinking
      // and cutting, are judged alike.
      const double 端 = t.位置.x() + printing::文字列幅(t.書式, t.文字列);
      QVERIFY2(端 <= 右端 + 1e-6, qPrintable(t.文字列 + QString(" ends at %1, the label at %2").arg(端).arg(右端)));
    }
    // still there, at least its first half
    int 名の位置 = -1;
    // Looks for the first ten characters only, as the end of the name may have been cut off.
    for (int i = 0; i < 文字.size(); ++i)
      if (文字[i].startsWith(名.left(10))) 名の位置 = i;
    QVERIFY(名の位置 >= 0);
    QVERIFY(r->文字一覧()[名の位置].書式.フォントサイズ < 12.0 * zoom);
    QVERIFY(文字.contains("青森"));
  }

  void labelEdgeCases() {
    ラベル配置値 p;
    p.摘要1有無 = -1;
    // Gives the price a usable font size, so that its absence comes from the value 0 and not from
    // the size.
    p.項目[売価項目].FS = 10;
    ラベル表示値 v{"123", "", 0, " ", "memo", "", "", 1};
    auto r = std::make_shared<printing::記録出力先>();
    printing::キャンバス c(r);
    ラベル描画状態 s;
    s.表示倍率 = 0.5f;
    // Half of 56.7, to go with the zoom of 0.5.
    s.位置倍率 = 28.35;
    s.変更モード = true;
    s.選択開始 = "100";
    s.選択終了 = "200";
    double x = 0, y = 0;
    バーコードラベル一片分表示(c, v, p, x, y, 60, 40, false, s);
    QVERIFY(r->文字一覧().isEmpty());  // no price at 0, no memo with -1, no symbol for 3 characters
    int 赤枠 = 0;
    // 0x0000FF is red in this order of colours; counting makes sure that the frame is drawn once
    // and not several times over.
    for (const auto& b : r->一覧)
      if (b.種類 == printing::記録::箱 && b.書式.色 == 0x0000FF) ++赤枠;
    QCOMPARE(赤枠, 1);  // "123" lies in the selection
  }

  void emptyFrames() {
    ラベル配置値 p;
    p.最大列数 = 3;
    p.最大段数 = 7;
    p.ラベル幅 = 70;
    p.ラベル高さ = 42.3f;
    auto r = std::make_shared<printing::記録出力先>();
    printing::キャンバス c(r);
    残り空白枠表示(c, 2, 2, p, 56.7);  // 8 labels drawn: two in the third row
    int n = 0;
    for (const auto& b : r->一覧)
      if (b.種類 == printing::記録::塗り箱 && b.書式.色 == 0xFAFAFA) ++n;
    // Two full rows of three and two more are 8 labels; of the 21 places 13 remain, one in the
    // third row and twelve below it.
    QCOMPARE(n, 13);
  }
};

// Supplies main for this test program; the moc output has to follow because the class is declared
// in this .cpp.
TRELMONT_TEST_MAIN(LabelsTest)
#include "tst_labels.moc"
