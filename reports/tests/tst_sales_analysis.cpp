/*
 * Checks the sales tables by month and by year from the journal lines through to the screen text,
 * the printed page and the workbook. Apart from the rate rounding test, each test opens temporary
 * books and loads the era table before it builds anything. Journal lines and sales forms go in
 * next, and only then is 形態 constructed, because it reads the forms at that moment. Printing goes
 * to a recorder whose text is read back as page and line, and workbooks are written to a temporary
 * folder and read again.
 */
#include <QTemporaryDir>
#include <QtTest>

#include "common/eras.h"
#include "common/globals.h"
#include "platform/db.h"
#include "platform/printing.h"
#include "reports/sales_analysis.h"
#include "tests/support/fixture.h"
#include "tests/support/responder.h"
#include "tests/support/test_main.h"
#include "tests/support/xlsx_read.h"

using namespace testsupport;
using namespace sales_analysis;

namespace {

// Blanks 売上 on every row first, so forms from an earlier call do not linger and an empty list
// leaves none. The position in the list becomes 並順: {"4111", "4112"} fills rows 0 and 1.
void 形態設定(const QStringList& ids) {
  db::exec(共通接続, "UPDATE 自動設定用_科目 SET 売上 = ' '");
  for (int i = 0; i < ids.size(); ++i)
    db::exec(共通接続, "UPDATE 自動設定用_科目 SET 売上 = ? WHERE 並順 = ?", {ids[i], QString::number(i)});
}

void 行(const QString& 番号, const QString& 月, const QString& 科目, double 金額, int 貸借, double 原価 = 0) {
  // OR IGNORE lets several lines share one number, as 00000003 does below. The date is the 10th of
  // the month: 199911 becomes 1999/11/10.
  db::exec(共通接続, "INSERT OR IGNORE INTO 主仕訳 (仕訳番号, 日付, 摘要文, 処理年月) VALUES (?, ?, '', ?)",
           {番号, 月.left(4) + "/" + 月.mid(4) + "/10", 月});
  db::exec(共通接続, "INSERT INTO 仕訳帳 (仕訳番号, 科目ID, 貸借区分, 金額, 原価, 処理年月) VALUES (?, ?, ?, ?, ?, ?)",
           {番号, 科目, 貸借, 金額, 原価, 月});
}

// Two fiscal years (the calendar years 1999 and 2000); 199910 is the first
// journal month and so left out.
void 二年度() {
  月度設定("199910", "200012");
  行("00000001", "199910", "4111", 1000, -1);
  // The gain still has to come out as 10,000 - 6,000 = 4,000, so the sign of the stored cost must
  // not matter.
  行("00000002", "199911", "4111", 10000, -1, -6000);  // cost stored with the old sign
  行("00000003", "199912", "4112", 5000, -1, 3000);
  行("00000003", "199912", "1111", 5000, 1);  // the counter entry
  行("00000004", "200001", "4111", 20000, -1, 12000);
  // Sign 1 on a sales account takes away: January 2000 gives 20,000 - 2,000 = 18,000 in sales,
  // 12,000 - 1,200 = 10,800 in cost and 7,200 in gain.
  行("00000005", "200001", "4111", 2000, 1, 1200);  // a return
  行("00000006", "200002", "4112", 200, -1, 199);
}

// Trimming drops the column padding, so tests that care about cell widths compare the raw cells as
// well. An empty cell shows as two bars in a row.
QString 行文字(const 集計表& t, int r) {
  QStringList s;
  for (const QString& c : t.行[r]) s << c.trimmed();
  return s.join(u'|');
}

// The sales forms as the screens read them.
struct 形態 {
  QStringList ids;
  int n = 0;
  形態() { 読む(); }
  void 読む() { 売上形態取得(ids, n); }
};

// The lambda refers to the table instead of copying it, so the table must outlive the source.
workbook::表源 源(const 集計表& t) { return {t.行数(), t.列数(), [&t](int r, int c) { return t.文字(r, c); }}; }

// Lines of the recording (text, page, line).
struct 印字 {
  QString 文字;
  int 頁;
  int 行;
};
QList<印字> 記録読み(const printing::記録出力先& 先) {
  QList<印字> l;
  int 頁 = 1;
  for (const auto& r : 先.一覧) {
    if (r.種類 == printing::記録::改頁) ++頁;
    if (r.種類 == printing::記録::文字) l.append({r.文字列, 頁, int(std::lround(r.位置.y() / 287.5))});
  }
  return l;
}

}  // namespace

class SalesAnalysisTest : public QObject {
  Q_OBJECT

 private slots:
  void monthTable() {
    TempBooks books;
    年号表読込み();
    二年度();
    形態設定({"4111", "4112"});
    形態 f;
    集計表 t;
    QVERIFY(月度別表作成(f.ids, f.n, "199901", "200012", t));
    // Rates are worked out again on each total, not averaged: for 2000, 7,201 / 18,200 gives
    // 39.57, though its months show 40.00 and .50. The 1,000 of 199910 and the counter entry on
    // 1111 appear nowhere.
    const QStringList 期待{
        "月  度|現金売上|掛 売 上|合　　計|差　　益|差益率",
        "H 11年 11月|10,000||10,000|4,000|40.00",
        "H 11年 12月||5,000|5,000|2,000|40.00",
        "H11年度 計|10,000|5,000|15,000|6,000|40.00",
        "H 12年 01月|18,000||18,000|7,200|40.00",
        "H 12年 02月||200|200|1|.50",
        "H12年度 計|18,000|200|18,200|7,201|39.57",
        "合   計|28,000|5,200|33,200|13,201|39.76",
    };
    QCOMPARE(t.行数(), int(期待.size()));
    for (int r = 0; r < t.行数(); ++r) QCOMPARE(行文字(t, r), 期待[r]);
    QCOMPARE(t.行[3][0], QStringLiteral("H11年度 計"));
    QCOMPARE(t.行[1][1], QStringLiteral("        10,000"));
    QCOMPARE(t.行[5][5], QStringLiteral("       .50"));
    QVERIFY(t.集計行[3] && t.集計行[7] && !t.集計行[4]);
  }

  void yearTable() {
    TempBooks books;
    年号表読込み();
    二年度();
    形態設定({"4111", "4112"});
    形態 f;
    集計表 t;
    QVERIFY(年度別表作成(f.ids, f.n, "199901", "200012", t));
    QCOMPARE(t.行数(), 4);
    QCOMPARE(t.行[1][0], QStringLiteral("    H11年"));
    QCOMPARE(行文字(t, 2), QStringLiteral("H12年|18,000|200|18,200|7,201|39.57"));
    QCOMPARE(t.行[3][0], QStringLiteral("   合  計"));
  }

  // The columns follow the number of sales forms.
  void formCount_data() {
    QTest::addColumn<QStringList>("forms");
    QTest::addColumn<QString>("total");  // the grand total row
    QTest::newRow("one") << QStringList{"4111"} << "合   計|28,000|28,000|11,200|40.00";
    QTest::newRow("two") << QStringList{"4111", "4112"} << "合   計|28,000|5,200|33,200|13,201|39.76";
    // The columns keep the order of the forms, not of the account numbers, so 4112 comes second
    // and 4111 last; forms without sales stay as empty columns.
    QTest::newRow("six") << QStringList{"4113", "4112", "4114", "4115", "4116", "4111"}
                         << "合   計||5,200||||28,000|33,200|13,201|39.76";
  }
  void formCount() {
    QFETCH(QStringList, forms);
    QFETCH(QString, total);
    TempBooks books;
    年号表読込み();
    二年度();
    形態設定(forms);
    形態 f;
    QCOMPARE(f.ids, forms);
    集計表 t;
    QVERIFY(月度別表作成(f.ids, f.n, "199901", "200012", t));
    // Four columns stand beside the forms: label, total, gain and rate.
    QCOMPARE(t.列数(), int(forms.size()) + 4);
    QCOMPARE(行文字(t, t.行数() - 1), total);
  }

  void periods_data() {
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<QStringList>("labels");
    QTest::newRow("one month") << "200001" << "200001" << QStringList{"H 12年 01月", "H12年度 計", "合   計"};
    QTest::newRow("first journal month left out") << "199910" << "199911" << QStringList{"H 11年 11月", "H11年度 計", "合   計"};
    QTest::newRow("start after end") << "200002" << "200001" << QStringList{};
    QTest::newRow("no sales") << "200005" << "200012" << QStringList{};
  }
  void periods() {
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(QStringList, labels);
    TempBooks books;
    年号表読込み();
    二年度();
    形態 f;
    集計表 t;
    // The builder returns false when the period yields no sales, including a start after the end.
    QCOMPARE(月度別表作成(f.ids, f.n, from, to, t), !labels.isEmpty());
    QStringList got;
    for (int r = 1; r < t.行数(); ++r) got << t.行[r][0].trimmed();
    QCOMPARE(got, labels);
  }

  // No sales form: the view has no row, and a new form shows at the next build.
  void formsChange() {
    TempBooks books;
    年号表読込み();
    二年度();
    形態設定({});
    形態 f;
    QCOMPARE(f.n, -1);
    集計表 t;
    QVERIFY(!月度別表作成(f.ids, f.n, "199901", "200012", t));
    形態設定({"4112"});
    f.読む();
    QVERIFY(年度別表作成(f.ids, f.n, "199901", "200012", t));
    // Only 4112 counts now: 5,000 + 200 in sales, 2,000 + 1 in gain, and 2,001 / 5,200 gives
    // 38.48.
    QCOMPARE(行文字(t, 3), QStringLiteral("合  計|5,200|5,200|2,001|38.48"));
  }

  void accountIdsChecked() {
    TempBooks books;
    年号表読込み();
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, 基本_集計用クエリー作成({"41' OR 1=1 --"}, 0));
    // Reading the settings drops the five-digit id without an error, and 4111 moves up from row 1
    // to index 0. The query builder above throws instead.
    形態設定({"41111", "4111"});
    形態 f;
    QCOMPARE(f.ids, QStringList{"4111"});
  }

  void rateRounding_data() {
    QTest::addColumn<double>("rate");
    QTest::addColumn<QString>("text");
    QTest::newRow("half") << 0.5 << "       .50";
    QTest::newRow("negative") << -3.2 << "     -3.20";
    QTest::newRow("whole") << 125.0 << "    125.00";
    // 0.125 and 0.375 are exact in binary, so these are true ties and really test the rounding
    // rule.
    QTest::newRow("half to even down") << 0.125 << "       .12";
    QTest::newRow("half to even up") << 0.375 << "       .38";
  }
  void rateRounding() {
    QFETCH(double, rate);
    QFETCH(QString, text);
    QCOMPARE(率文字(rate), text);
  }

  // Three fiscal years of twelve months: two on page 1, the third on page 2
  // under its own title and header.
  void monthPrint() {
    TempBooks books;
    年号表読込み();
    月度設定("200012", "200312");
    // Falls in the first journal month, so it stays out of the table.
    行("00000001", "200012", "4111", 1, -1);
    int 番号 = 2;
    for (int y = 2001; y <= 2003; ++y)
      for (int m = 1; m <= 12; ++m)
        行(QStringLiteral("%1").arg(番号++, 8, 10, QChar(u'0')), QStringLiteral("%1%2").arg(y).arg(m, 2, 10, QChar(u'0')),
           "4111", 1000 * m, -1, 600 * m);
    形態設定({"4111", "4112"});
    形態 f;
    集計表 t;
    QVERIFY(月度別表作成(f.ids, f.n, "200101", "200312", t));
    auto 先 = std::make_shared<printing::記録出力先>();
    printing::キャンバス c(先);
    月度別集計印刷(源(t), c);
    const auto l = 記録読み(*先);
    auto 探す = [&](const QString& s, int 何番目 = 0) {
      for (const 印字& p : l)
        if (p.文字.trimmed() == s && 何番目-- == 0) return p;
      return 印字{{}, 0, 0};
    };
    QCOMPARE(探す("月度別 売上集計表").行, 1);
    QCOMPARE(探す("P : 1").行, 1);
    QCOMPARE(探す("月  度").行, 3);
    QCOMPARE(探す("H13年度 計").行, 16);
    QCOMPARE(探す("月  度", 1).行, 18);
    const 印字 二 = 探す("H14年度 計");
    QCOMPARE(二.頁, 1);
    QCOMPARE(二.行, 31);
    QCOMPARE(探す("月度別 売上集計表", 1).頁, 2);
    QCOMPARE(探す("月度別 売上集計表", 1).行, 1);
    QCOMPARE(探す("P : 2").頁, 2);
    // the page number in column 6, right of the rate column (column 5)
    QCOMPARE(t.列数(), 6);
    for (const auto& r : 先->一覧)
      if (r.種類 == printing::記録::文字 && r.文字列.trimmed() == "P : 1") QCOMPARE(r.位置.x(), 6 * 1680 * 1.15 + 150);
    QCOMPARE(探す("月  度", 2).行, 4);
    QCOMPARE(探す("H15年度 計").行, 17);
    QCOMPARE(探す("合   計").行, 19);
    QCOMPARE(c.Orientation, int(printing::横向き));
    for (const auto& r : 先->一覧)
      if (r.種類 == printing::記録::文字) QCOMPARE(r.書式.フォント名, QStringLiteral("ＭＳ ゴシック"));
    QCOMPARE(c.FontName, QStringLiteral("ＭＳ 明朝"));
  }

  // 28 rows a page in the year table; six forms still fit the page.
  void yearPrint() {
    TempBooks books;
    年号表読込み();
    月度設定("197001", "200101", "1231");
    行("00000001", "197001", "4111", 1, -1);
    for (int y = 1971; y <= 2000; ++y)
      行(QStringLiteral("%1").arg(y, 8, 10, QChar(u'0')), QStringLiteral("%1%2").arg(y).arg(6, 2, 10, QChar(u'0')), "4111",
         1000, -1, 600);
    形態設定({"4111", "4112", "4113", "4114", "4115", "4116"});
    形態 f;
    集計表 t;
    QVERIFY(年度別表作成(f.ids, f.n, "197101", "200012", t));
    QCOMPARE(t.行数(), 32);  // header, 30 years, total
    auto 先 = std::make_shared<printing::記録出力先>();
    printing::キャンバス c(先);
    年度別集計印刷(源(t), c);
    const auto l = 記録読み(*先);
    double 最右 = 0;
    QList<int> 頁行;
    for (const 印字& p : l) {
      if (p.文字 == t.行[28][0]) 頁行 << p.頁 << p.行;
      if (p.文字 == t.行[29][0]) 頁行 << p.頁 << p.行;
    }
    for (const auto& r : 先->一覧)
      if (r.種類 == printing::記録::文字) 最右 = std::max(最右, r.位置.x() + c.TextWidth(r.文字列));
    QCOMPARE(頁行, (QList<int>{1, 31, 2, 4}));
    QVERIFY(最右 <= c.ScaleWidth());
    // the page number starts right of every cell, the rate column's included
    double 頁番号x = -1, 最右セル = 0;
    for (const auto& r : 先->一覧) {
      if (r.種類 != printing::記録::文字) continue;
      if (r.文字列.trimmed().startsWith("P : ")) 頁番号x = r.位置.x();
      else if (std::lround(r.位置.y() / 287.5) > 2) 最右セル = std::max(最右セル, r.位置.x() + c.TextWidth(r.文字列));
    }
    QVERIFY2(頁番号x >= 最右セル, qPrintable(QString("%1 < %2").arg(頁番号x).arg(最右セル)));
  }

  void workbooks() {
    TempBooks books;
    年号表読込み();
    二年度();
    形態設定({"4111", "4112"});
    形態 f;
    集計表 t;
    QVERIFY(月度別表作成(f.ids, f.n, "199901", "200012", t));
    QTemporaryDir dir;
    // The writers take a folder and a period and read the books themselves, so the month workbook
    // starts at December although the table above covers more.
    QCOMPARE(EXCEL_月度別集計_書込み(dir.path() + "/", "199912", "200002"), 書込み結果::書込み済み);
    QCOMPARE(EXCEL_年度別集計_書込み(dir.path() + "/", "199901", "200012"), 書込み結果::書込み済み);
    const auto m = xlsx読込み(dir.path() + "/月度別集計.xlsx").value(0);
    QCOMPARE(m.名前, QStringLiteral("月度別集計"));
    QStringList 見出し;
    for (QChar c = u'B'; c <= u'H'; c = QChar(c.unicode() + 1)) 見出し << m.セル.value(c + QString("2")).値;
    QCOMPARE(見出し, (QStringList{"年度", "月度", "現金売上", "掛 売 上", "合計", "差益", "差益率"}));
    QCOMPARE(m.セル.value("B3").値, QStringLiteral("1999"));
    QCOMPARE(m.セル.value("C3").値, QStringLiteral("1999/12"));
    // A form without sales is a numeric 0 here, where the screen table leaves the cell empty.
    QCOMPARE(m.セル.value("D3").型, QStringLiteral("n"));
    QCOMPARE(m.セル.value("D3").値.toDouble(), 0.0);
    QCOMPARE(m.セル.value("E3").値.toDouble(), 5000.0);
    QCOMPARE(m.セル.value("C5").値, QStringLiteral("2000/02"));
    QCOMPARE(m.セル.value("H5").値.toDouble(), 0.5);
    // Three months fill rows 3 to 5 and no total row follows.
    QVERIFY(!m.セル.contains("B6"));
    const auto y = xlsx読込み(dir.path() + "/年度別集計.xlsx").value(0);
    QCOMPARE(y.名前, QStringLiteral("年度別集計"));
    QCOMPARE(y.セル.value("C2").値, QStringLiteral("現金売上"));
    QCOMPARE(y.セル.value("B4").値, QStringLiteral("2000"));
    QCOMPARE(y.セル.value("E4").値.toDouble(), 18200.0);
    QCOMPARE(y.セル.value("G4").値.toDouble(), 39.57);
    QVERIFY(!y.セル.contains("B5"));
  }

  // A zero total's rate goes in as 0; an empty period writes the headings.
  void workbookEdges() {
    TempBooks books;
    年号表読込み();
    月度設定("200012", "200103");
    行("00000001", "200012", "4111", 1, -1);
    行("00000002", "200101", "4111", 500, -1, 100);
    // The return cancels the sale, 500 - 500 = 0, so the rate has nothing to divide by and must be
    // written as 0.
    行("00000003", "200101", "4111", 500, 1, 100);
    形態設定({"4111"});
    QTemporaryDir dir;
    QCOMPARE(EXCEL_月度別集計_書込み(dir.path() + "/", "200101", "200101"), 書込み結果::書込み済み);
    auto m = xlsx読込み(dir.path() + "/月度別集計.xlsx").value(0);
    QCOMPARE(m.セル.value("D3").値.toDouble(), 0.0);
    QCOMPARE(m.セル.value("G3").型, QStringLiteral("n"));
    QCOMPARE(m.セル.value("G3").値.toDouble(), 0.0);
    // Writes to the same path again; the absence of B3 shows that the row of the first workbook is
    // gone.
    QCOMPARE(EXCEL_月度別集計_書込み(dir.path() + "/", "200102", "200103"), 書込み結果::書込み済み);
    m = xlsx読込み(dir.path() + "/月度別集計.xlsx").value(0);
    QCOMPARE(m.セル.value("B2").値, QStringLiteral("年度"));
    QVERIFY(!m.セル.contains("B3"));
  }
};

TRELMONT_TEST_MAIN(SalesAnalysisTest)
#include "tst_sales_analysis.moc"
