/*
 * Writes the sales workbooks for small, hand-computed months and reads the files back cell by
 * cell. A test sets up the month areas, books journals with helpers that also create the goods
 * lines behind the cost, calls an export function and compares its result, its messages and the
 * sheet. One set of five journals serves several tables, so the same amounts can be followed from
 * one test to another. The rounding, cost and buyer functions behind the tables are also tested
 * directly, and the last test checks that a failed write leaves existing files alone.
 */
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include "common/globals.h"
#include "common/stock_value.h"
#include "platform/db.h"
#include "reports/sales_workbooks.h"
#include "tests/support/fixture.h"
#include "tests/support/responder.h"
#include "tests/support/test_main.h"
#include "tests/support/xlsx_read.h"

using namespace testsupport;

namespace {

// Builds the cell name from row and column, both counted from 1. Letters have no zero digit, hence
// the n - 1: column 28 gives B, then 27 / 26 = 1 gives A, so row 3 reads AB3.
QString 位置(int 行, int 列) {
  QString c;
  for (int n = 列; n > 0; n = (n - 1) / 26) c.prepend(QChar(u'A' + (n - 1) % 26));
  return c + QString::number(行);
}

struct 読取り {
  xlsxシート シート;
  // A missing cell gives an empty default and no error.
  QString 値(int 行, int 列) const { return シート.セル.value(位置(行, 列)).値; }
  QString 型(int 行, int 列) const { return シート.セル.value(位置(行, 列)).型; }
  // Needed beside the number reader, which gives 0 for a missing cell as well as for a cell that
  // holds 0.
  bool 有り(int 行, int 列) const { return シート.セル.contains(位置(行, 列)); }
  double 数(int 行, int 列) const { return 値(行, 列).toDouble(); }
};

読取り 読む(const QString& ファイル) {
  const auto s = xlsx読込み(ファイル);
  // An unreadable or missing workbook becomes an empty reading, so the comparisons fail instead of
  // indexing an empty list.
  return s.isEmpty() ? 読取り{} : 読取り{s[0]};
}

struct 行指定 {
  QString 科目;
  // -1 is a sale and 1 a return, which is subtracted; the amount itself stays positive in both
  // cases.
  int 貸借 = -1;
  double 金額 = 0;
  QVariant 担当 = 1;
  QVariant 部門 = 1;
};

void 仕訳追加(const QString& 番号, QDate 日, const QString& 月, const QList<行指定>& 行, double 商品原価 = 0,
              const QString& 仕客ID = QStringLiteral("100000"), const QString& 摘要 = QStringLiteral("現金売上")) {
  db::exec(共通接続, "INSERT INTO 主仕訳 (仕訳番号, 日付, 摘要文, 伝票番号, 処理年月) VALUES (?, ?, ?, '', ?)",
           {番号, 日.toString("yyyy/MM/dd") + " 10:00:00", 摘要, 月});
  // The receiving side of the journal, on an account outside class 41 and with amount 0; it must
  // not turn up as a sales line.
  db::exec(共通接続, "INSERT INTO 仕訳帳 (仕訳番号, 科目ID, 相手科目ID, 貸借区分, 金額, 担当者, 部門1, 原価, 処理年月) "
                     "VALUES (?, '1111', '4111', 1, 0, 1, 1, 0, ?)",
           {番号, 月});
  for (const auto& l : 行)
    db::exec(共通接続,
             "INSERT INTO 仕訳帳 (仕訳番号, 科目ID, 相手科目ID, 貸借区分, 金額, 担当者, 部門1, 原価, 処理年月) "
             "VALUES (?, ?, '1111', ?, ?, ?, ?, 0, ?)",
             {番号, l.科目, l.貸借, l.金額, l.担当, l.部門, 月});
  // A cost of 600 becomes a product at 300 taken out twice. The product number is derived from the
  // journal number, so a journal number can be used once in a book.
  if (商品原価 != 0) {
    // Two of the journal's own managed goods out at half the cost each, and
    // an unmanaged line that adds nothing; the first line names the party.
    db::exec(共通接続, "INSERT INTO MT_商品 (商品ID, 品名, 仕入単価, 管理, 分類1ID) VALUES (?, '品', ?, 1, '0001')",
             {"A" + 番号, 商品原価 / 2});
    db::exec(共通接続,
             "INSERT INTO 商品出納帳 (仕訳番号, 商品ID, 数量, 販売金額, 貸借区分, 仕客ID, 処理年月, 摘要文) "
             "VALUES (?, ?, -2, 0, -1, ?, ?, '')",
             {番号, "A" + 番号, 仕客ID, 月});
    db::exec(共通接続,
             "INSERT INTO 商品出納帳 (仕訳番号, 商品ID, 数量, 販売金額, 貸借区分, 仕客ID, 処理年月, 摘要文) "
             "VALUES (?, 'B9', -1, 0, -1, '100001', ?, '')",
             {番号, 月});
  }
}

// B9: an unmanaged product, dear but never a cost.
void 商品準備() {
  // Run once per book, before journals with a cost are added, since their second goods line refers
  // to this product.
  db::exec(共通接続, "INSERT INTO MT_商品 (商品ID, 品名, 仕入単価, 管理, 分類1ID) VALUES ('B9', '品B', 99999, 0, '0001')");
}

QByteArray 中身(const QString& p) {
  QFile f(p);
  // A file that cannot be opened reads as empty, which differs from the contents expected by the
  // caller, so a lost file is noticed.
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Spreadsheet dates are day counts from 1899-12-30: 2004/03/01 is 38047.
double シリアル(QDate d) { return double(QDate(1899, 12, 30).daysTo(d)); }

void 期間列() {
  QTest::addColumn<QString>("closing");
  QTest::addColumn<int>("method");
  QTest::addColumn<QString>("month");
  QTest::addColumn<QDate>("first");
  QTest::addColumn<QDate>("last");
  QTest::newRow("month end, March 2004") << "0331" << 0 << "200403" << QDate(2004, 3, 1) << QDate(2004, 3, 31);
  // With closing day 20, method 1 ends the period in the named month and method 2 starts it there.
  // This row spans the leap day and has 29 days, 9 in February and 20 in March; the others have
  // 31.
  QTest::newRow("method 1 day 20, March 2004") << "0320" << 1 << "200403" << QDate(2004, 2, 21) << QDate(2004, 3, 20);
  QTest::newRow("method 1 day 20, January 2004") << "0320" << 1 << "200401" << QDate(2003, 12, 21) << QDate(2004, 1, 20);
  QTest::newRow("method 2 day 20, March 2004") << "0320" << 2 << "200403" << QDate(2004, 3, 21) << QDate(2004, 4, 20);
}

}  // namespace

class SalesWorkbooksTest : public QObject {
  Q_OBJECT

  // Five journals around the period: one before its first day (form 1,
  // cost 600), one after its last (form 2, hidden staff member), a sale in
  // two forms sharing a cost of 2000 and a return on day 6, and a line on a
  // class-41 account that is no form on day 7 (cost 400, no department).
  void 期間記帳(const QString& month, QDate first, QDate last) {
    // All lines carry the given month whatever their date, so the two journals outside the period
    // still belong to it. The sales add up to 1000 + 2000 + 4000 - 500 + 800 = 7300, and the cost
    // of 2000 splits 3 to 1 into 1500 and 500.
    商品準備();
    仕訳追加("00000001", first.addDays(-1), month, {{"4111", -1, 1000, 1, 1}}, 600);
    仕訳追加("00000002", last.addDays(1), month, {{"4112", -1, 2000, 3, 2}});
    仕訳追加("00000003", first.addDays(5), month, {{"4111", -1, 3000, 1, 1}, {"4112", -1, 1000, 2, 2}}, 2000);
    仕訳追加("00000004", first.addDays(5), month, {{"4111", 1, 500, 2, 1}});
    仕訳追加("00000005", first.addDays(6), month, {{"4199", -1, 800, 1, 9999}}, 400);
  }

 private slots:
  void dailyTableBySalesForm_data() { 期間列(); }
  void dailyTableBySalesForm() {
    QFETCH(QString, closing);
    QFETCH(int, method);
    QFETCH(QString, month);
    QFETCH(QDate, first);
    QFETCH(QDate, last);
    TempBooks books;
    // The areas reach beyond the months tested on both sides, so that dates in the neighbouring
    // months are covered too.
    月度設定("200311", "200405", closing, method);
    期間記帳(month, first, last);
    QTemporaryDir dir;
    MsgResponder r;
    QCOMPARE(EXCEL_形態別日計表_集計(month, dir.path() + "/"), 書込み結果::書込み済み);
    QCOMPARE(r.本文一覧(), QStringList{});
    const auto b = 読む(dir.path() + "/形態別日計表.xlsx");
    QCOMPARE(b.シート.名前, QStringLiteral("形態別日計表"));
    const QStringList 見出し{"月度", "日付", "現金売上", "掛 売 上", "割賦売上", "合計", "原価", "差益", "差益率"};
    for (int c = 0; c < 見出し.size(); ++c) QCOMPARE(b.値(2, c + 2), 見出し[c]);
    // Both ends count. The rows below the days are found from this number, as the period can have
    // 29 or 31 days.
    const int P = int(first.daysTo(last)) + 1;
    for (int i = 0; i < P; ++i) {
      QCOMPARE(b.値(3 + i, 2), month);
      // A true date is expected here: a serial number with a display format, unlike the staff and
      // department tables, which hold text.
      QCOMPARE(b.数(3 + i, 3), シリアル(first.addDays(i)));
      QCOMPARE(b.シート.セル.value(位置(3 + i, 3)).表示形式, QStringLiteral("yyyy/mm/dd"));
    }
    // One blank row separates the last day from the cost row.
    QVERIFY(!b.有り(3 + P, 2));
    QVERIFY(!b.有り(3 + P, 3));
    struct 期待 { int 行; QList<double> 値; };  // forms, 合計, 原価, 差益, 差益率
    // Day n of the period stands in row 2 + n, so day 6 is row 8: 3000 - 500 = 2500 and 1000 make
    // 3500, less 2000 leaves 1500, and 1500 / 3500 rounds to 0.429. Row 9 has a cost but no form
    // amount, so its margin is -400 and its rate 0. In the cost row 600 + 1500 gives 2100; the 400
    // belongs to no form and is left out.
    const QList<期待> 行{
        {3, {1000, 0, 0, 1000, 600, 400, 0.4}},            // before the period: first row
        {4, {0, 0, 0, 0, 0, 0, 0}},                        // a day without sales
        {8, {2500, 1000, 0, 3500, 2000, 1500, 0.429}},     // two forms and a return
        {9, {0, 0, 0, 0, 400, -400, 0}},                   // no form: only the cost
        {2 + P, {0, 2000, 0, 2000, 0, 2000, 1}},           // after the period: last row
        {4 + P, {2100, 500, 0}},                           // 原　　価 row: the forms' costs
    };
    // The values start in column 4, to the right of the month and the date.
    for (const auto& e : 行)
      for (int c = 0; c < e.値.size(); ++c) QCOMPARE(b.数(e.行, 4 + c), e.値[c]);
    QCOMPARE(b.値(4 + P, 3), QStringLiteral("原　　価"));
    // The cost row ends with the three forms: it has no sum, and no row follows it.
    QVERIFY(!b.有り(4 + P, 7));
    QVERIFY(!b.有り(5 + P, 3));
  }

  void staffAndDepartmentDailyTables_data() { 期間列(); }
  void staffAndDepartmentDailyTables() {
    QFETCH(QString, closing);
    QFETCH(int, method);
    QFETCH(QString, month);
    QFETCH(QDate, first);
    QFETCH(QDate, last);
    TempBooks books;
    月度設定("200311", "200405", closing, method);
    // The flag NULL leaves a member visible and '0' hides one. The hidden member gets no column,
    // though the 2000 sold still counts in the base of the shares.
    db::exec(共通接続, "INSERT INTO 担当者 VALUES (2, '鈴木', 2, NULL), (3, '隠れ', 3, '0')");
    期間記帳(month, first, last);
    QTemporaryDir dir;
    const QString f = dir.path() + "/";
    MsgResponder r;
    QCOMPARE(EXCEL_担当別売上日計表_書込み(month, f), 書込み結果::書込み済み);
    QCOMPARE(EXCEL_部門別売上日計表_書込み(month, f), 書込み結果::書込み済み);
    QCOMPARE(r.本文一覧(), QStringList{});
    const int P = int(first.daysTo(last)) + 1;
    // Month total 7300 over every sales line, the hidden member's too.
    struct 列期待 {
      QString 見出し;
      double 初日, 六日, 七日, 末日, 合計, 差益, 差益率;
      // An invalid value demands that the cell be absent, which is not the same as a share of 0.
      QVariant 構成比;  // invalid: empty
    };
    // The first column adds up to 1000 + 3000 + 800 = 4800; less the costs 600, 1500 and 400 that
    // leaves 2300, a rate of 0.479 and a share of 4800 / 7300 = 65.8. The line booked on
    // department 9999 appears under the last heading of the department table.
    const QList<QPair<QString, QList<列期待>>> ブック{
        {"担当別売上日計表",
         {{"担当者1", 1000, 3000, 800, 0, 4800, 2300, 0.479, 65.8}, {"鈴木", 0, 500, 0, 0, 500, 0, 0, 6.8}}},
        {"部門別売上日計表",
         {{"部門1", 1000, 2500, 0, 0, 3500, 1400, 0.4, 47.9},
          {"部門2", 0, 1000, 0, 2000, 3000, 2500, 0.833, 41.1},
          {"部門3", 0, 0, 0, 0, 0, 0, 0, QVariant()},
          {"未区分", 0, 0, 800, 0, 800, 400, 0.5, 11.0}}},
    };
    for (const auto& [名, 列] : ブック) {
      const auto b = 読む(f + 名 + ".xlsx");
      QCOMPARE(b.シート.名前, 名);
      QCOMPARE(b.値(2, 1), QStringLiteral(" 月度"));
      QCOMPARE(b.値(2, 2), QStringLiteral(" 月 日"));
      for (int i = 0; i < P; ++i) {
        const QDate d = first.addDays(i);
        QCOMPARE(b.値(4 + i, 1), month);
        // The date is text without leading zeros, such as 2004/3/1.
        QCOMPARE(b.値(4 + i, 2), QString("%1/%2/%3").arg(d.year()).arg(d.month()).arg(d.day()));
      }
      QCOMPARE(b.値(5 + P, 2), QStringLiteral("合  計"));
      QCOMPARE(b.値(6 + P, 2), QStringLiteral("構成比"));
      QCOMPARE(b.値(8 + P, 2), QStringLiteral("差  益"));
      QCOMPARE(b.値(9 + P, 2), QStringLiteral("差益率"));
      // These rows stay empty in the date column: above the headings, between headings and days,
      // and around the blocks of totals.
      for (int 空 : {1, 3, 4 + P, 7 + P, 10 + P}) QVERIFY2(!b.有り(空, 2), qPrintable(名 + QString::number(空)));
      // No column follows the expected ones, which also shows that the hidden member was left out.
      QVERIFY(!b.有り(2, 3 + int(列.size())));
      for (int k = 0; k < 列.size(); ++k) {
        const int c = 3 + k;
        const auto& e = 列[k];
        QCOMPARE(b.値(2, c), e.見出し);
        // Days start in row 4 here, one lower than in the table by form, so the sixth day is row 9
        // and the last day row 3 + the length of the period.
        QCOMPARE(b.数(4, c), e.初日);
        QCOMPARE(b.数(9, c), e.六日);
        QCOMPARE(b.数(10, c), e.七日);
        QCOMPARE(b.数(3 + P, c), e.末日);
        QCOMPARE(b.数(5, c), 0.0);
        QCOMPARE(b.数(5 + P, c), e.合計);
        QCOMPARE(b.有り(6 + P, c), e.構成比.isValid());
        // Compared in single precision, so that digits beyond it in the stored share do not decide
        // the result.
        if (e.構成比.isValid()) QCOMPARE(float(b.数(6 + P, c)), float(e.構成比.toDouble()));
        QCOMPARE(b.数(8 + P, c), e.差益);
        QCOMPARE(b.数(9 + P, c), e.差益率);
      }
    }
  }

  void noUnassignedColumnWithoutSuchSales() {
    TempBooks books;
    月度設定("200403", "200403");
    仕訳追加("00000001", QDate(2004, 3, 5), "200403", {{"4111", -1, 1000, 1, 2}});
    QTemporaryDir dir;
    QCOMPARE(EXCEL_部門別売上日計表_書込み("200403", dir.path() + "/"), 書込み結果::書込み済み);
    const auto b = 読む(dir.path() + "/部門別売上日計表.xlsx");
    QCOMPARE(b.値(2, 5), QStringLiteral("部門3"));
    // The column for sales without a department is made only when the month has such sales; here
    // the third department is the last.
    QVERIFY(!b.有り(2, 6));
    // Day 5 is row 4 + 4 = 8. March has 31 days, so the share row is 6 + 31 = 37, and the only
    // sale of the month has 100 percent.
    QCOMPARE(b.数(8, 4), 1000.0);
    QCOMPARE(float(b.数(37, 4)), 100.0f);
  }

  // The month's lines carry the cost the cost function gives each of them,
  // also for shares that round and for two lines on one account.
  void lineCostsFollowTheCostFunction() {
    TempBooks books;
    月度設定("200403", "200403");
    期間記帳("200403", QDate(2004, 3, 1), QDate(2004, 3, 31));
    仕訳追加("00000006", QDate(2004, 3, 9), "200403",
             {{"4111", -1, 333, 1, 1}, {"4112", -1, 667, 1, 1}, {"4113", -1, 1, 1, 1}}, 1001);
    仕訳追加("00000007", QDate(2004, 3, 9), "200403", {{"4111", -1, 100, 1, 1}, {"4111", -1, 300, 1, 1}}, 999);
    // A sale and a return of the same amount cancel out, so the sales of this journal add up to 0.
    仕訳追加("00000008", QDate(2004, 3, 9), "200403", {{"4111", -1, 500, 1, 1}, {"4112", 1, 500, 1, 1}}, 999);
    // entered out of index order: the last line on 4111 is the 100
    仕訳追加("00000009", QDate(2004, 3, 9), "200403",
             {{"4111", -1, 300, 1, 1}, {"4111", -1, 100, 1, 1}, {"4112", -1, 200, 1, 1}}, 999);
    const auto 行 = workbook::月度売上行一覧("200403");
    QStringList 見た;
    for (const auto& r : 行) {
      // The cost function knows just journal and account, so two lines on one account must both
      // carry the same cost.
      QCOMPARE(r.原価, double(FUN売上原価(r.仕訳番号, r.科目ID)));
      見た << r.仕訳番号 + r.科目ID;
    }
    // The first five lines come from the earlier dates. The slice covers the journals 6 to 8 and
    // shows that lines follow the journal and then the account.
    QCOMPARE(見た.mid(5, 7), (QStringList{"000000064111", "000000064112", "000000064113", "000000074111", "000000074111",
                                       "000000084111", "000000084112"}));
    // The second line of journal 9, behind five earlier lines and the seven of the slice. The
    // account's last line counts: 999 * 100 / 600 = 166.5, which is brought down to 166.
    QCOMPARE(行[13].原価, 166.0);
    // the day tables' reader gives the same lines, in the same order
    size_t i = 0;
    workbook::月度日計行走査("200403", [&](const workbook::日計行& r) {
      // A failing check leaves the lambda and not the test, so the index stays where it is and the
      // walk goes on.
      QVERIFY(i < 行.size());
      QCOMPARE(r.日, 行[i].日);
      QCOMPARE(r.科目ID, 行[i].科目ID);
      QCOMPARE(r.金額, 行[i].金額);
      QCOMPARE(r.原価, 行[i].原価);
      ++i;
    });
    // Catches a walk that ends early, which the checks inside the callback cannot see.
    QCOMPARE(i, 行.size());
  }

  void share_data() {
    QTest::addColumn<double>("part");
    QTest::addColumn<double>("whole");
    QTest::addColumn<double>("share");
    // A whole of 0 must not lead to a division; the function has a fixed result for it.
    QTest::newRow("no base") << 500.0 << 0.0 << 20000.0;
    QTest::newRow("6.25 % halves to even") << 625.0 << 10000.0 << 6.2;
    // This row tells the rule apart from rounding to even, which would give 18.8: an exact half
    // moves towards zero, for negative shares as well.
    QTest::newRow("18.75 %") << 1875.0 << 10000.0 << 18.7;
    QTest::newRow("6.35 %: any half goes to zero") << 635.0 << 10000.0 << 6.3;
    QTest::newRow("6.36 % goes up") << 636.0 << 10000.0 << 6.4;
    QTest::newRow("two thirds") << 2.0 << 3.0 << 66.7;
    QTest::newRow("-6.25 %") << -625.0 << 10000.0 << -6.2;
    QTest::newRow("-6.26 %") << -626.0 << 10000.0 << -6.3;
    QTest::newRow("whole") << 7300.0 << 7300.0 << 100.0;
  }
  void share() {
    QFETCH(double, part);
    QFETCH(double, whole);
    QFETCH(double, share);
    QCOMPARE(workbook::FUN構成比(part, whole), share);
  }

  void rateHalvesToEven_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("rounded");
    QTest::newRow("0.25 stays") << 0.25 << 0.25;
    // 0.0625 is exact in binary and so a true half at the third decimal. Rounding up would give
    // 0.063, the even neighbour is 0.062.
    QTest::newRow("0.0625 down to even") << 0.0625 << 0.062;
    QTest::newRow("0.4285714") << 1 - 2000.0 / 3500 << 0.429;
    QTest::newRow("0.0001") << 0.0001 << 0.0;
  }
  void rateHalvesToEven() {
    QFETCH(double, value);
    QFETCH(double, rounded);
    QCOMPARE(workbook::三桁丸め(value), rounded);
  }

  // The buyer of a line: a registered customer's name, else the journal's
  // memo without surrounding blanks, cut to 18 characters.
  void salesLineBuyer_data() {
    QTest::addColumn<QString>("party");  // "": no goods lines
    QTest::addColumn<QString>("memo");
    QTest::addColumn<QString>("buyer");
    QTest::newRow("walk-in, long memo with blanks")
        << "100000" << QString("  ＡＢＣ商店の山田様ご来店ありがとう御座いました ") << QString("ＡＢＣ商店の山田様ご来店ありがとう御");
    QTest::newRow("registered customer") << "100123" << "現金売上" << "山田太郎";
    // A number above the walk-in's 100000 is looked up as a customer. When no such customer exists
    // the buyer stays blank, and the memo does not step in.
    QTest::newRow("customer without a row") << "100999" << "現金売上" << "";
    QTest::newRow("no goods lines") << "" << " 店頭 " << "店頭";
    QTest::newRow("party below the walk-in") << "099999" << "仕入返品" << "仕入返品";
  }
  void salesLineBuyer() {
    QFETCH(QString, party);
    QFETCH(QString, memo);
    QFETCH(QString, buyer);
    TempBooks books;
    月度設定("200403", "200403");
    商品準備();
    db::exec(共通接続, "INSERT INTO MT_顧客台帳 (顧客ID, 氏名) VALUES ('100123', '山田太郎')");
    db::exec(共通接続, "INSERT INTO 主仕訳 (仕訳番号, 日付, 摘要文, 処理年月) VALUES ('00000001', '2004/03/05 09:00:00', ?, '200403')",
             {memo});
    db::exec(共通接続, "INSERT INTO 仕訳帳 (仕訳番号, 科目ID, 貸借区分, 金額, 処理年月) VALUES ('00000001', '4112', -1, 800, '200403')");
    // Without this line the journal has no party at all, which is the case of the row with an
    // empty party.
    if (!party.isEmpty())
      db::exec(共通接続, "INSERT INTO 商品出納帳 (仕訳番号, 商品ID, 数量, 貸借区分, 仕客ID) VALUES ('00000001', 'B9', -1, -1, ?)",
               {party});
    // The party comes back as it was booked, also when it is the walk-in or lies below it; the
    // choice between name and memo is made later.
    QCOMPARE(workbook::FUN売上先ID("00000001"), party);
    QTemporaryDir dir;
    QCOMPARE(EXCEL_形態別売上一覧表_書込み("200403", dir.path() + "/"), 書込み結果::書込み済み);
    const auto b = 読む(dir.path() + "/形態別売上一覧表.xlsx");
    QCOMPARE(b.値(3, 3), buyer);
    // Type s marks a shared string in the sheet, so a buyer is stored as text. A blank buyer is
    // not tested for a type.
    if (!buyer.isEmpty()) QCOMPARE(b.型(3, 3), QStringLiteral("s"));
    QCOMPARE(b.数(3, 5), 800.0);
  }

  void salesLineList() {
    TempBooks books;
    月度設定("200402", "200404");
    期間記帳("200403", QDate(2004, 3, 1), QDate(2004, 3, 31));
    QTemporaryDir dir;
    MsgResponder r;
    QCOMPARE(EXCEL_形態別売上一覧表_書込み("200403", dir.path() + "/"), 書込み結果::書込み済み);
    QCOMPARE(r.本文一覧(), QStringList{});
    const auto b = 読む(dir.path() + "/形態別売上一覧表.xlsx");
    QCOMPARE(b.シート.名前, QStringLiteral("形態別売上一覧表"));
    const QStringList 見出し{"月 日", "売上先", "現金売上", "掛 売 上", "割賦売上", "原価", "差  益", "差益率"};
    for (int c = 0; c < 見出し.size(); ++c) QCOMPARE(b.値(2, c + 2), 見出し[c]);
    QVERIFY(!b.有り(2, 10));
    // date, forms (empty: no cell), 原価, 差益, 差益率; in date then journal order
    struct 期待 { QString 日付; QList<QVariant> 形態; double 原価, 差益, 率; };
    // One row per sales line, so the sale in two forms fills two rows with its cost split 1500 and
    // 500. The line on the account that is no form has no form cell, yet its margin is 800 - 400 =
    // 400; the daily table shows -400 for it, because its total counts the forms alone.
    const QList<期待> 行{
        {"2004/02/29", {1000, {}, {}}, 600, 400, 0.4},
        {"2004/03/06", {3000, {}, {}}, 1500, 1500, 0.5},
        {"2004/03/06", {{}, 1000, {}}, 500, 500, 0.5},
        {"2004/03/06", {-500, {}, {}}, 0, -500, 0},
        {"2004/03/07", {{}, {}, {}}, 400, 400, 0.5},
        {"2004/04/01", {{}, 2000, {}}, 0, 2000, 1},
    };
    for (int i = 0; i < 行.size(); ++i) {
      const int y = 3 + i;
      QCOMPARE(b.値(y, 2), 行[i].日付);
      QCOMPARE(b.値(y, 3), QStringLiteral("現金売上"));
      for (int k = 0; k < 3; ++k) {
        // Existence is tested before the number, as a missing cell would also read as 0.
        QCOMPARE(b.有り(y, 4 + k), 行[i].形態[k].isValid());
        if (行[i].形態[k].isValid()) QCOMPARE(b.数(y, 4 + k), 行[i].形態[k].toDouble());
      }
      QCOMPARE(b.数(y, 7), 行[i].原価);
      QCOMPARE(b.数(y, 8), 行[i].差益);
      QCOMPARE(b.数(y, 9), 行[i].率);
    }
    // Six lines end in row 8, row 9 stays blank and the cost row is row 10.
    QVERIFY(!b.有り(9, 2));
    QVERIFY(!b.有り(9, 3));
    QCOMPARE(b.値(10, 3), QStringLiteral("原　　価"));
    // 600 + 1500 for the first form; the return adds no cost, and the 400 without a form is left
    // out.
    QCOMPARE(b.数(10, 4), 2100.0);
    QCOMPARE(b.数(10, 5), 500.0);
    QCOMPARE(b.数(10, 6), 0.0);
    QVERIFY(!b.有り(10, 7));
    QVERIFY(!b.有り(11, 3));
  }

  void salesLineListOfAnEmptyMonth() {
    TempBooks books;
    月度設定("200403", "200403");
    QTemporaryDir dir;
    QCOMPARE(EXCEL_形態別売上一覧表_書込み("200403", dir.path() + "/"), 書込み結果::書込み済み);
    const auto b = 読む(dir.path() + "/形態別売上一覧表.xlsx");
    QCOMPARE(b.値(2, 9), QStringLiteral("差益率"));
    // With no lines the blank row moves up to row 3, directly below the headings, and the cost row
    // to row 4.
    for (int c = 1; c <= 9; ++c) QVERIFY(!b.有り(3, c));
    QCOMPARE(b.値(4, 3), QStringLiteral("原　　価"));
    // Compared as text, because the zeros have to be written; a missing cell would pass a numeric
    // comparison.
    for (int c = 4; c <= 6; ++c) QCOMPARE(b.値(4, c), QStringLiteral("0"));
  }

  // A folder that is gone or a name taken by a folder: the previous
  // workbook stays byte for byte and only the save-place message comes.
  void failureKeepsPreviousWorkbook_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("takenByFolder");
    for (const char* f : {"形態別日計表", "形態別売上一覧表", "担当別売上日計表", "部門別売上日計表"}) {
      QTest::addRow("%s, missing folder", f) << QString(f) << false;
      QTest::addRow("%s, name taken by a folder", f) << QString(f) << true;
    }
  }
  void failureKeepsPreviousWorkbook() {
    QFETCH(QString, file);
    QFETCH(bool, takenByFolder);
    TempBooks books;
    月度設定("200403", "200403");
    仕訳追加("00000001", QDate(2004, 3, 5), "200403", {{"4111", -1, 1000, 1, 1}});
    QTemporaryDir dir;
    QString 先 = dir.path() + "/" + file + ".xlsx";
    // The earlier file is then put inside the folder that holds the workbook's name, so the test
    // also notices when that folder is replaced or emptied.
    if (takenByFolder) {
      QVERIFY(QDir(dir.path()).mkdir(file + ".xlsx"));
      先 += "/中身.xlsx";
    }
    const QByteArray 前 = "PK\x03\x04 previous";
    {
      QFile f(先);
      QVERIFY(f.open(QIODevice::WriteOnly));
      f.write(前);
    }
    // In the other case the target folder does not exist, while the earlier file lies one level
    // above it.
    const QString フォルダー = dir.path() + (takenByFolder ? "/" : "/無い/");
    MsgResponder r;
    // Starts as success, so the comparison below can pass only when an export has really reported
    // failure.
    書込み結果 結果 = 書込み結果::書込み済み;
    if (file == "形態別日計表") 結果 = EXCEL_形態別日計表_集計("200403", フォルダー);
    else if (file == "形態別売上一覧表") 結果 = EXCEL_形態別売上一覧表_書込み("200403", フォルダー);
    else if (file == "担当別売上日計表") 結果 = EXCEL_担当別売上日計表_書込み("200403", フォルダー);
    else 結果 = EXCEL_部門別売上日計表_書込み("200403", フォルダー);
    QCOMPARE(結果, 書込み結果::失敗);
    QCOMPARE(r.本文一覧(), QStringList{"保存先指定が不正です\r\r保存先を変更して下さい"});
    QCOMPARE(中身(先), 前);
  }
};

// The moc output has to follow the class, which is defined in this source file.
TRELMONT_TEST_MAIN(SalesWorkbooksTest)
#include "tst_sales_workbooks.moc"
