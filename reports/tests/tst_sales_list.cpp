/*
 * Checks the sales list reports: ratios, the daily table by form, daily pages by staff or
 * department, the slip list and the progress graph. The steps have a fixed order: the free 月度設定
 * sets the months and the closing rule, 仕訳追加 posts, the state's own 月度設定 picks a month, 集計形態別日計
 * tallies it, and a builder turns the state into rows, placed texts or shapes. Expected values are
 * found by text column or coordinate, so a change of layout moves them. The staff and department
 * pages read the books again after the tally, which one test uses to post in between.
 */
#include <QtTest>

#include "common/globals.h"
#include "platform/db.h"
#include "platform/printing.h"
#include "reports/sales_list.h"
#include "tests/support/fixture.h"
#include "tests/support/posting_between_reads.h"
#include "tests/support/test_main.h"

using namespace testsupport;

namespace {

// 貸借 -1 is a sale and 1 a return. A 部門 of 9999 marks a line without a department.
struct 行指定 {
  QString 科目;
  int 貸借 = -1;
  double 金額 = 0;
  QVariant 担当 = 1;
  QVariant 部門 = 1;
};

// 月 is passed apart from 日, so a line can be booked in a month whose period does not contain its
// date.
void 仕訳追加(const QString& 番号, QDate 日, const QString& 月, const QList<行指定>& 行, double 商品原価 = 0,
              const QString& 仕客ID = QStringLiteral("100000"), const QString& 摘要 = QStringLiteral("現金売上")) {
  db::exec(共通接続, "INSERT INTO 主仕訳 (仕訳番号, 日付, 摘要文, 伝票番号, 処理年月) VALUES (?, ?, ?, '', ?)",
           {番号, 日.toString("yyyy/MM/dd") + " 10:00:00", 摘要, 月});
  // The sales lines carry 原価 0; the cost comes from the goods line below.
  for (const auto& l : 行)
    db::exec(共通接続,
             "INSERT INTO 仕訳帳 (仕訳番号, 科目ID, 相手科目ID, 貸借区分, 金額, 担当者, 部門1, 原価, 処理年月) "
             "VALUES (?, ?, '1111', ?, ?, ?, ?, 0, ?)",
             {番号, l.科目, l.貸借, l.金額, l.担当, l.部門, 月});
  // A goods line is posted only when a cost is wanted or a customer has to be linked. It gets a
  // product of its own, "A" + 番号, and one piece goes out, so the cost equals 仕入単価: 600 gives 600.
  if (商品原価 != 0 || 仕客ID != QStringLiteral("100000")) {
    db::exec(共通接続, "INSERT INTO MT_商品 (商品ID, 品名, 仕入単価, 管理, 分類1ID) VALUES (?, '品', ?, 1, '0001')",
             {"A" + 番号, 商品原価});
    db::exec(共通接続,
             "INSERT INTO 商品出納帳 (仕訳番号, 商品ID, 数量, 販売金額, 貸借区分, 仕客ID, 処理年月, 摘要文) "
             "VALUES (?, ?, -1, 0, -1, ?, ?, '')",
             {番号, "A" + 番号, 仕客ID, 月});
  }
}

void 期間列() {
  QTest::addColumn<QString>("closing");
  QTest::addColumn<int>("method");
  QTest::addColumn<QString>("month");
  QTest::addColumn<QDate>("first");
  QTest::addColumn<QDate>("last");
  QTest::newRow("calendar month") << "0331" << 0 << "200403" << QDate(2004, 3, 1) << QDate(2004, 3, 31);
  // With closing on the 20th, method 1 names a period after the month it ends in, so 200402 runs
  // from 21 January to 20 February. Method 2 names it after the month it begins in, so 200403 runs
  // from 21 March to 20 April.
  QTest::newRow("method 1, long previous month") << "0320" << 1 << "200402" << QDate(2004, 1, 21) << QDate(2004, 2, 20);
  QTest::newRow("method 1, short previous month") << "0320" << 1 << "200403" << QDate(2004, 2, 21) << QDate(2004, 3, 20);
  QTest::newRow("method 2") << "0320" << 2 << "200403" << QDate(2004, 3, 21) << QDate(2004, 4, 20);
}

// Before the first day (form 1, cost 600), after the last (form 2, staff 3),
// the last day of a 31-day first block, a return, and a class-41 line that
// is no form (cost 400, no department).
void 期間記帳(const QString& m, QDate first, QDate last) {
  // The offsets fix the rows that are checked later: a date n days after the first stands in row 2
  // + n, so the sale and return are in row 12 and the line without a form in row 8.
  仕訳追加("00000001", first.addDays(-1), m, {{"4111", -1, 1000, 1, 1}}, 600);
  仕訳追加("00000002", last.addDays(1), m, {{"4112", -1, 2000, 3, 2}});
  仕訳追加("00000003", first.addDays(10), m, {{"4111", -1, 3000, 1, 1}});
  仕訳追加("00000004", first.addDays(10), m, {{"4111", 1, 500, 1, 1}});
  仕訳追加("00000005", first.addDays(6), m, {{"4199", -1, 800, 1, 9999}}, 400);
}

// 月度設定 has to come before the tally, which works on the month and the forms held in the state.
売上一覧状態 状態(const QString& m) {
  売上一覧状態 s;
  s.月度設定(m);
  集計形態別日計(s);
  return s;
}

}  // namespace

class SalesListTest : public QObject {
  Q_OBJECT

 private slots:
  void ratios_data() {
    QTest::addColumn<bool>("share");
    QTest::addColumn<double>("a");
    QTest::addColumn<double>("b");
    QTest::addColumn<double>("expected");
    // (16 - 1) / 16 is exactly 93.75 percent; an ordinary rounding would give 93.8. For 3 and 1
    // the 66.67 still goes up to 66.7.
    QTest::newRow("16, 1: the half is dropped") << false << 16.0 << 1.0 << 93.7;
    QTest::newRow("3, 1") << false << 3.0 << 1.0 << 66.7;
    QTest::newRow("8, 1") << false << 8.0 << 1.0 << 87.5;
    // Nothing can be divided by a base of 0, so 20000 comes back as a mark and must not be taken
    // for a percentage.
    QTest::newRow("no sales") << false << 0.0 << 5.0 << 20000.0;
    QTest::newRow("loss") << false << 1000.0 << 1500.0 << -50.0;
    QTest::newRow("negative sale, half dropped") << false << -16.0 << -1.0 << 93.7;
    QTest::newRow("share 1 of 3") << true << 1.0 << 3.0 << 33.3;
    QTest::newRow("share 2 of 3") << true << 2.0 << 3.0 << 66.7;
    QTest::newRow("share without base") << true << 5.0 << 0.0 << 20000.0;
  }
  void ratios() {
    QFETCH(bool, share);
    QFETCH(double, a);
    QFETCH(double, b);
    QFETCH(double, expected);
    QCOMPARE(share ? FUN構成比率(a, b) : FUN差益率(a, b), expected);
  }

  void dayTableRowsAndTotals_data() { 期間列(); }
  void dayTableRowsAndTotals() {
    QFETCH(QString, closing);
    QFETCH(int, method);
    QFETCH(QString, month);
    QFETCH(QDate, first);
    QFETCH(QDate, last);
    TempBooks books;
    月度設定("200311", "200405", closing, method);
    期間記帳(month, first, last);
    const 売上一覧状態 s = 状態(month);
    QCOMPARE(s.売上形態数, 3);
    const 印字頁 行 = 形態別売上日計表行(s);
    // heading, rule, one row per date, rule, then the total rows
    const int 日数 = int(first.daysTo(last)) + 1;
    QCOMPARE(行[0].列の文字(1), QStringLiteral(" 月 日"));
    QCOMPARE(行[2].列の文字(1).trimmed(), QString::number(first.month()));
    QCOMPARE(行[2].列の文字(4).trimmed(), QString::number(first.day()));
    QCOMPARE(行[1 + 日数].列の文字(1).trimmed(), QString::number(last.month()));
    QCOMPARE(行[1 + 日数].列の文字(4).trimmed(), QString::number(last.day()));
    // the line before the period on the first row, after it on the last
    QCOMPARE(行[2].列の文字(8).trimmed(), QStringLiteral("1,000"));
    QCOMPARE(行[1 + 日数].列の文字(21).trimmed(), QStringLiteral("2,000"));
    // a sale and a return on one day
    QCOMPARE(行[12].列の文字(8).trimmed(), QStringLiteral("2,500"));
    // the no-form line: no amount, its cost lowers the day's margin
    const int c = 13 * 2 + 8;
    QCOMPARE(行[8].列の文字(c + 14).trimmed(), QString());
    QCOMPARE(行[8].列の文字(c + 28).trimmed(), QStringLiteral("-400"));
    QCOMPARE(行[8].列の文字(c + 40), QStringLiteral("  ****"));
    // Form 1 makes 1000 + 3000 - 500 = 3500, and with 2000 for form 2 the total is 5500. The
    // margin is 5500 - 600 = 4900, or 89.1 percent: the 400 of the line without a form lowers its
    // day but not this total. The total amount starts at c + 12, two columns to the left of the
    // daily ones.
    const 印字行& 合計 = 行[3 + 日数];
    QCOMPARE(合計.列の文字(1), QStringLiteral("合  計"));
    QCOMPARE(合計.列の文字(8).trimmed(), QStringLiteral("3,500"));
    QCOMPARE(合計.列の文字(21).trimmed(), QStringLiteral("2,000"));
    QCOMPARE(合計.列の文字(c + 12).trimmed(), QStringLiteral("5,500"));
    QCOMPARE(合計.列の文字(c + 28).trimmed(), QStringLiteral("4,900"));
    QCOMPARE(合計.列の文字(c + 40).trimmed(), QStringLiteral("89.1"));
    const 印字行& 構成 = 行[4 + 日数];
    // 3500 / 5500 = 63.6. The third form sold nothing and still shows a share of 0.0, while its
    // rate further down is blank.
    QCOMPARE(構成.列の文字(8).trimmed(), QStringLiteral("63.6"));
    QCOMPARE(構成.列の文字(34).trimmed(), QStringLiteral("0.0"));
    QCOMPARE(構成.列の文字(c + 14).trimmed(), QStringLiteral("100.0"));
    const 印字行& 率 = 行[7 + 日数];
    // (3500 - 600) / 3500 = 82.9.
    QCOMPARE(率.列の文字(8).trimmed(), QStringLiteral("82.9"));
    QCOMPARE(率.列の文字(34), QString(9, u' '));
    // The index is the day of the month and not the row, for example 21 when the period starts on
    // 21 January. The cost of the line dated before the period goes to the first day, as its
    // amount does.
    QCOMPARE(s.日別原価[size_t(first.day())], 600.0);
  }

  void lowerLimitAndNoForms() {
    TempBooks books;
    月度設定("202601", "202606");
    仕訳追加("00000001", QDate(2026, 4, 3), "202604", {{"4111", -1, 999}});
    仕訳追加("00000002", QDate(2026, 4, 3), "202604", {{"4111", 1, 1000}});
    売上一覧状態 s;
    s.月度設定("202604");
    // The limit has to be set before the tally, which applies it.
    s.売上低限額 = 1000;
    集計形態別日計(s);
    // 999 is below the limit and drops out, while the return of 1000 counts, leaving -1000.
    // FUN全体売合計 takes no notice of the limit: 999 - 1000 = -1.
    QCOMPARE(s.形態別日売上[3][0], -1000.0);
    QCOMPARE(FUN全体売合計(s), -1.0);
    db::exec(共通接続, "UPDATE 自動設定用_科目 SET 売上 = ' '");
    // The forms are read again here, so the state follows the changed settings.
    s.月度設定("202604");
    QCOMPARE(s.売上形態数, 0);
    const 印字頁 行 = 形態別売上日計表行(s);
    QCOMPARE(行[1].列の文字(1), QString(42, u'-'));
    QCOMPARE(行[0].列の文字(14), QStringLiteral("    日   計"));
  }

  // An account set on two forms counts in both columns; the day's cost once.
  void accountOnTwoForms() {
    TempBooks books;
    月度設定("202601", "202606");
    // 並順 2 is the third form, index 2 in the state's arrays.
    db::exec(共通接続, "UPDATE 自動設定用_科目 SET 売上 = '4111' WHERE 並順 = '2'");
    仕訳追加("00000001", QDate(2026, 4, 3), "202604", {{"4111", -1, 1000}}, 300);
    const 売上一覧状態 s = 状態("202604");
    QCOMPARE(s.売上形態科目ID, (QStringList{"4111", "4112", "4111"}));
    QCOMPARE(s.形態別日売上[3][0], 1000.0);
    QCOMPARE(s.形態別日売上[3][2], 1000.0);
    // Both columns carry the full cost, so adding up the forms would give 600 for a sale that cost
    // 300. 日別原価 has to be used for the day.
    QCOMPARE(s.形態別原価[0], 300.0);
    QCOMPARE(s.形態別原価[2], 300.0);
    QCOMPARE(s.日別原価[3], 300.0);
  }

  void staffAndDepartmentColumns() {
    TempBooks books;
    月度設定("200311", "200405", "0320", 1);
    // The last value decides whether a member is shown: '0' hides staff 3, while NULL leaves staff
    // 2 in the list.
    db::exec(共通接続, "INSERT INTO 担当者 VALUES (2, '鈴木', 2, NULL), (3, '隠れ', 3, '0')");
    期間記帳("200402", QDate(2004, 1, 21), QDate(2004, 2, 20));
    const 売上一覧状態 s = 状態("200402");
    QCOMPARE(実行者一覧(), (std::vector<int>{1, 2}));
    const std::vector<int> 部門 = 部門一覧("200402");
    // Department 3 is listed without any sales. 9999 joins at the end because one line carries it.
    QCOMPARE(部門, (std::vector<int>{1, 2, 3, 9999}));
    auto 文字 = [](const std::vector<日計表文字>& t, int 行, double x) {
      for (const auto& e : t)
        if (e.行 == 行 && e.x == x && e.列 == 0) return e.文字;
      return QStringLiteral("<none>");
    };
    const auto 頁 = 売上日計表頁(s, 日計種別::部門別, 部門, 0, 1, false);
    // The last date row: the heading is row 0 and 31 days follow. Totals are at D + 2, shares at D
    // + 3 and rates at D + 6. The columns are 1600 apart, so departments 1, 3 and 9999 stand at
    // 800, 4000 and 5600.
    const int D = 1 + 31;
    QCOMPARE(文字(頁, 0, 800).trimmed(), QStringLiteral("部門1"));
    QCOMPARE(文字(頁, 0, 5600), QStringLiteral("      未区分"));
    QCOMPARE(文字(頁, D + 2, 800).trimmed(), QStringLiteral("3,500"));
    // The line without a form counts here, unlike in the table by form. Its rate is (800 - 400) /
    // 800 = 50.0.
    QCOMPARE(文字(頁, D + 2, 5600).trimmed(), QStringLiteral("800"));
    QCOMPARE(文字(頁, D + 6, 5600).trimmed(), QStringLiteral("50.0"));
    // department 3 sold nothing: empty share, "****" rate on their rows
    QCOMPARE(文字(頁, D + 3, 4000), QStringLiteral("<none>"));
    QCOMPARE(文字(頁, D + 6, 4000), QStringLiteral("        ****"));
    // 3500 of 3500 + 2000 + 800 = 6300.
    QCOMPARE(文字(頁, D + 3, 800).trimmed(), QStringLiteral("55.6"));
    // the hidden staff member's line is in no column
    const auto 担当 = 売上日計表頁(s, 日計種別::担当者別, 実行者一覧(), 0, 1, true);
    QCOMPARE(文字(担当, 2, 800).trimmed(), QStringLiteral("担当者1"));
    // 1000 + 3000 - 500 + 800. The 2000 of staff 3 appears neither here nor under staff 2.
    QCOMPARE(文字(担当, 2 + D + 2, 800).trimmed(), QStringLiteral("4,300"));
    QCOMPARE(文字(担当, 2 + D + 2, 2400).trimmed(), QString());
  }

  // Another workstation selling between the reads of a daily sales page:
  // the share comes from the same lines as its column, so one department
  // that sold everything holds all of it.
  void dailyPageWhileOthersPost() {
    TempBooks books;
    月度設定("202601", "202606");
    仕訳追加("00000001", QDate(2026, 4, 3), "202604", {{"4111", -1, 1000}});
    const 売上一覧状態 s = 状態("202604");
    // Runs on a connection of its own and adds 100 yen each time; n keeps the journal numbers
    // apart. If column and base came from separate reads, the page could show 1000 of 1100, or
    // 90.9.
    文の間の記帳 他([](db::Connection& c, int n) {
      const QString 番号 = QString::number(20000000 + n);
      db::exec(c, "INSERT INTO 主仕訳 (仕訳番号, 日付, 摘要文, 伝票番号, 処理年月) "
                  "VALUES (?, '2026/04/03 11:00:00', '現金売上', '', '202604')", {番号});
      db::exec(c, "INSERT INTO 仕訳帳 (仕訳番号, 科目ID, 相手科目ID, 貸借区分, 金額, 担当者, 部門1, 原価, 処理年月) "
                  "VALUES (?, '4111', '1111', -1, 100, 1, 1, 0, '202604')", {番号});
    });
    const auto 頁 = 売上日計表頁(s, 日計種別::部門別, {1}, 0, 1, false);
    他.止める();
    // Without this check the test would also pass when nothing had come between the reads.
    QVERIFY(他.待った数() > 0);
    // The share row is looked up by its label, so the check does not depend on the number of date
    // rows.
    int 構成比行 = -1;
    for (const auto& e : 頁)
      if (e.文字 == QStringLiteral("構成比")) 構成比行 = e.行;
    QString 比;
    for (const auto& e : 頁)
      if (e.行 == 構成比行 && e.x == 800) 比 = e.文字.trimmed();
    QCOMPARE(比, QStringLiteral("100.0"));
  }

  void departmentWithoutUnassignedLines() {
    TempBooks books;
    月度設定("202601", "202606");
    仕訳追加("00000001", QDate(2026, 4, 3), "202604", {{"4111", -1, 999}});
    // 9999 is listed only when a line of the month carries it; departments 1 to 3 are there
    // regardless of sales.
    QCOMPARE(部門一覧("202604"), (std::vector<int>{1, 2, 3}));
  }

  void printsEachStaffPageAsAJob() {
    TempBooks books;
    月度設定("202601", "202606");
    // Together with staff 1 this makes 12 members, enough for three pages. The flag '1' keeps them
    // visible.
    for (int i = 2; i <= 12; ++i)
      db::exec(共通接続, "INSERT INTO 担当者 VALUES (?, ?, ?, '1')", {i, QStringLiteral("担当%1").arg(i), i});
    仕訳追加("00000001", QDate(2026, 4, 3), "202604", {{"4111", -1, 999, 11}});
    const 売上一覧状態 s = 状態("202604");
    auto 先 = std::make_shared<printing::記録出力先>();
    printing::キャンバス p(先);
    売上日計表_印刷(s, 日計種別::担当者別, 実行者一覧(), p);
    QStringList 頁番号;
    int 終了 = 0;
    for (const auto& r : 先->一覧) {
      if (r.種類 == printing::記録::文書終了) ++終了;
      if (r.文字列.startsWith("P. ")) 頁番号 << r.文字列.trimmed();
    }
    QCOMPARE(頁番号, (QStringList{"P.  1", "P.  2", "P.  3"}));
    QCOMPARE(終了, 3);
  }

  void slipListBuyersAndTotals() {
    TempBooks books;
    月度設定("202601", "202606");
    db::exec(共通接続, "INSERT INTO MT_顧客台帳 (顧客ID, 氏名) VALUES ('100005', '山田花子')");
    // The memo has 20 characters between its blanks, so the cut to 18 drops the last two. At two
    // bytes each, ten characters fit on the upper line and eight go to the lower.
    仕訳追加("00000001", QDate(2026, 4, 2), "202604", {{"4111", -1, 1000}}, 700, "100000",
             "  あいうえおかきくけこさしすせそたちつてと  ");
    // The cost is 0, but the customer number still makes 仕訳追加 post a goods line, and through it
    // the buyer's name is found.
    仕訳追加("00000002", QDate(2026, 4, 3), "202604", {{"4112", -1, 2000}}, 0, "100005");
    仕訳追加("00000003", QDate(2026, 4, 4), "202604", {{"4199", -1, 300}}, 0, "100000", "雑");
    仕訳追加("00000004", QDate(2026, 4, 5), "202604", {{"4111", -1, 0}}, 50, "100000", "零");
    const 売上一覧状態 s = 状態("202604");
    const 売上一覧表 t = 形態別売上一覧表作成(s);
    // 13 columns for each of the three forms plus 47 for the rest, 86 in all.
    QCOMPARE(t.幅, 13 * 3 + 47);
    QCOMPARE(t.列見出し.列の文字(7), QStringLiteral(" 売上先"));
    // a walk-in memo trimmed, cut to 18 characters and split at 20 bytes
    QVERIFY(t.行[0].二行);
    QCOMPARE(t.行[0].行.列の文字(7) + t.行[0].下段.列の文字(7), QStringLiteral("あいうえおかきくけこさしすせそたちつ"));
    QCOMPARE(t.行[0].行.列の文字(1), QStringLiteral("04.02"));
    QCOMPARE(t.行[0].行.列の文字(30).trimmed(), QStringLiteral("1,000"));
    // (1000 - 700) / 1000. After the form columns the margin is at 13 * 3 + 28 and the rate at 13
    // * 3 + 42.
    QCOMPARE(t.行[0].行.列の文字(13 * 3 + 42).trimmed(), QStringLiteral("30.0"));
    QCOMPARE(t.行[1].行.列の文字(7), QStringLiteral("山田花子"));
    QCOMPARE(t.行[1].行.列の文字(43).trimmed(), QStringLiteral("2,000"));
    // a class-41 line that is no form: margin and rate, no amount
    QCOMPARE(t.行[2].行.列の文字(7), QStringLiteral("雑"));
    QCOMPARE(t.行[2].行.列の文字(13 * 3 + 28).trimmed(), QStringLiteral("300"));
    // 0 yen: blank amount, margin -cost, "****"
    QCOMPARE(t.行[3].行.列の文字(30).trimmed(), QString());
    QCOMPARE(t.行[3].行.列の文字(13 * 3 + 28).trimmed(), QStringLiteral("-50"));
    QCOMPARE(t.行[3].行.列の文字(13 * 3 + 42), QStringLiteral("  ****"));
    // Sales total 1000 + 2000 + 0, margin (1000 - 700) + 2000 - 50 = 2250. The 300 of the line
    // without a form is in neither sum, though its own row shows a margin.
    QCOMPARE(t.合計行[1].列の文字(13 * 3 + 28).trimmed(), QStringLiteral("3,000"));
    QCOMPARE(t.合計行[3].列の文字(13 * 3 + 28).trimmed(), QStringLiteral("2,250"));
  }

  void slipListPages_data() {
    QTest::addColumn<int>("forms");
    QTest::addColumn<int>("perPage");
    QTest::addColumn<int>("orientation");
    QTest::newRow("three forms, portrait") << 3 << 52 << int(printing::縦向き);
    QTest::newRow("four forms, landscape") << 4 << 42 << int(printing::横向き);
  }
  void slipListPages() {
    QFETCH(int, forms);
    QFETCH(int, perPage);
    QFETCH(int, orientation);
    TempBooks books;
    月度設定("202601", "202606");
    if (forms == 4) db::exec(共通接続, "UPDATE 自動設定用_科目 SET 売上 = '4114' WHERE 並順 = '3'");
    // One slip more than a page holds, to force a second page. 1 + i % 28 keeps the day between 1
    // and 28, valid in any month.
    for (int i = 1; i <= perPage + 1; ++i)
      仕訳追加(QStringLiteral("%1").arg(i, 8, 10, QChar('0')), QDate(2026, 4, 1 + i % 28), "202604", {{"4111", -1, 100}});
    const 売上一覧状態 s = 状態("202604");
    QCOMPARE(s.売上形態数, forms);
    const auto 頁 = 形態別売上一覧表頁(s, 形態別売上一覧表作成(s));
    // Four lines come on top of the slips, and the first page is full.
    QCOMPARE(int(頁[0].size()), 4 + perPage);
    QCOMPARE(頁[1][0].列の文字(81), QStringLiteral("No. 2"));
    auto 先 = std::make_shared<printing::記録出力先>();
    printing::キャンバス p(先);
    p.FontSize = 9;
    int 終了 = 0;
    // The orientation is checked as a job starts, because it is back to portrait by the time the
    // call returns.
    先->開始時 = [&] { QCOMPARE(p.Orientation, orientation); };
    形態別売上一覧表_印刷(s, p);
    for (const auto& r : 先->一覧)
      if (r.種類 == printing::記録::文書終了) ++終了;
    QCOMPARE(終了, 2);  // each page a job of its own
    QCOMPARE(p.Orientation, int(printing::縦向き));
    // The caller's font size must survive the printing.
    QCOMPARE(p.FontSize, 9.0);
  }

  void fullScale_data() {
    QTest::addColumn<double>("total");
    QTest::addColumn<double>("scale");
    // The scale never goes below 100,000, even for a negative total.
    QTest::newRow("negative") << -5000.0 << 1e5;
    QTest::newRow("100,000") << 1e5 << 1e5;
    QTest::newRow("1,000,000") << 1e6 << 1e6;
    // The steps run 1, 5, 10, 50: a total that equals a step keeps it, and one yen more moves to
    // the next.
    QTest::newRow("1,000,001") << 1000001.0 << 5e6;
    QTest::newRow("3,000,000") << 3e6 << 5e6;
    QTest::newRow("30,000,000") << 3e7 << 5e7;
  }
  void fullScale() {
    QFETCH(double, total);
    QFETCH(double, scale);
    QCOMPARE(推移グラフ満点(total), scale);
  }

  void graphLineAndLabels() {
    TempBooks books;
    // Closing on the 20th with method 2 makes 200312 run from 21 December to 20 January, so the 5
    // January sale belongs to it.
    月度設定("200311", "200405", "0320", 2);
    仕訳追加("00000001", QDate(2003, 12, 21), "200312", {{"4111", -1, 1000000}});
    仕訳追加("00000002", QDate(2004, 1, 5), "200312", {{"4112", -1, 2000000}});
    const 売上一覧状態 s = 状態("200312");
    const auto g = 売上推移グラフ図形(s, false);
    QStringList 上段, 下段;
    QList<QPointF> 緑;
    QString 終端;
    for (const auto& e : g) {
      // The day numbers are drawn as two separate digits, the tens at y -1 and the units at y
      // -3.5.
      if (e.種 == グラフ図形::文字 && e.始点.y() == -1) 上段 << e.文字列;
      if (e.種 == グラフ図形::文字 && e.始点.y() == -3.5) 下段 << e.文字列;
      if (e.種 == グラフ図形::線 && e.色 == 0x00FF00) 緑 << e.終点;
      if (e.文字列.endsWith("千円")) 終端 = e.文字列;
    }
    // December 21 .. January 20: 21 .. 31 then 1 .. 20, blank above 1-9
    QCOMPARE(上段.mid(0, 2), (QStringList{"2", "2"}));
    QCOMPARE(下段.mid(0, 2), (QStringList{"1", "2"}));
    // 21 to 31 December take indexes 0 to 10, so index 11 is 1 January, with a blank in place of
    // the tens.
    QCOMPARE(上段[11], QStringLiteral(" "));
    QCOMPARE(下段[11], QStringLiteral("1"));
    QCOMPARE(緑.size(), 31);
    // The line is cumulative and in percent of the full scale. The total of 3,000,000 gives a
    // scale of 5,000,000, so the first day stands at 1,000,000 / 5,000,000 = 20 and the last at
    // 60.
    QCOMPARE(緑[0], QPointF(1, 20));
    QCOMPARE(緑.last(), QPointF(31, 60));
    QCOMPARE(終端, QStringLiteral("3,000千円"));

    auto 先 = std::make_shared<printing::記録出力先>();
    printing::キャンバス p(先);
    売上推移グラフ_出力(s, p, true);
    bool 題 = false, 終了 = false;
    for (const auto& r : 先->一覧) {
      // The title has to be printed at 14 points, while the canvas is at 12 once the call is over.
      if (r.文字列.endsWith("売上推移グラフ")) 題 = r.書式.フォントサイズ == 14;
      if (r.種類 == printing::記録::文書終了) 終了 = true;
    }
    QVERIFY(題);
    QVERIFY(終了);
    QCOMPARE(p.FontSize, 12.0);
  }
};

TRELMONT_TEST_MAIN(SalesListTest)
#include "tst_sales_list.moc"
