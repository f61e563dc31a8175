/*
 * Turns a billing month and a closing day into a start and an end date, and checks the lists,
 * input checks and balance list that depend on those dates. Most cases store a customer and the
 * shop's closing day, set the current month, and then ask for both ends of the period through 開始
 * and 終了. The customer's own day decides, and the shop's day stands in where the customer has
 * none. Connection, settings and current month are shared outside the class, so a case has to
 * write them before the first date is asked for.
 */
#include <QScopeGuard>
#include <QtTest>

#include "common/eras.h"
#include "common/globals.h"
#include "common/settings.h"
#include "platform/db.h"
#include "print_forms/invoice_balance_list.h"
#include "print_forms/invoice_period.h"
#include "tests/support/fixture.h"
#include "tests/support/posting_between_reads.h"
#include "tests/support/responder.h"
#include "tests/support/test_main.h"

using namespace 請求期間;

namespace {

// 締日 is a QVariant so that a case can store NULL as well as "00" or an empty text; all three count
// as no closing day.
void 顧客(const QString& id, const QVariant& 締日) {
  db::exec(共通接続, "INSERT INTO MT_顧客台帳 (顧客ID, 氏名, 締日, 訪問順) VALUES (?, ?, ?, 1)", {id, "客" + id, 締日});
}

QString 開始(const QString& id, const QString& 年月) {
  return FUN開始年月日(id, 月表示(年月), "自動").toString("yyyy/MM/dd");
}

QString 終了(const QString& id, const QString& 年月) {
  // The month needs a variable of its own because FUN終了年月日 rewrites it in place;
  // startThroughChoices checks the rewritten text.
  QString m = 月表示(年月);
  return FUN終了年月日(id, m, "自動");
}

}  // namespace

// Qt Test runs init and cleanup around each data row, not only around each function, so a customer
// stored for one row is gone in the next and the same ID can be used again.
class TestInvoicePeriod : public QObject {
  Q_OBJECT
  std::unique_ptr<testsupport::TempBooks> books;

 private slots:
  void init() {
    books = std::make_unique<testsupport::TempBooks>();
    年号表読込み();
    // Books long before the cases: the first month area closes at the month end.
    testsupport::月度設定("202201", "202412");
    // This value lives outside the books and would survive cleanup, so it is set again here; some
    // rows change it to 202302.
    現在処理年月 = "202404";
  }
  void cleanup() { books.reset(); }

  // Periods with the day "自動", by the customer's day or the shop's.
  void periodsByClosingDay_data() {
    QTest::addColumn<QVariant>("締日");
    QTest::addColumn<QString>("自店");
    QTest::addColumn<QString>("現在月");
    QTest::addColumn<QString>("請求月");
    QTest::addColumn<QString>("開始日");
    QTest::addColumn<QString>("終了日");
    // The current month comes last so that it can default to 202404; only the rows where it must
    // not influence the result name another.
    auto r = [](const char* tag, QVariant 締日, const char* 自店, const char* 請求月, const char* s, const char* e,
                const char* 現在月 = "202404") {
      QTest::newRow(tag) << 締日 << QString(自店) << QString(現在月) << QString(請求月) << QString(s) << QString(e);
    };
    r("20 三月", "20", "31", "202403", "2024/02/21", "2024/03/20");
    r("20 一月", "20", "31", "202401", "2023/12/21", "2024/01/20");
    r("31 四月", "31", "25", "202404", "2024/04/01", "2024/04/30");
    // The start is the day after the previous close. March closes on the 30th, so April begins on
    // 03/31; April closes on its last day, so May begins on 05/01.
    r("30 四月", "30", "25", "202404", "2024/03/31", "2024/04/30");
    r("30 五月", "30", "25", "202405", "2024/05/01", "2024/05/30");
    // A closing day beyond the month's end is cut to it: day 30 closes February 2024 on the 29th,
    // and March begins on 03/01.
    r("30 三月", "30", "25", "202403", "2024/03/01", "2024/03/30");
    r("29 2023三月", "29", "25", "202303", "2023/03/01", "2023/03/29");
    r("29 2024三月", "29", "25", "202403", "2024/03/01", "2024/03/29");
    // Day 28 leaves the leap day to March in 2024, hence the start on 02/29; in 2023 the 28th is
    // the month end and March starts on 03/01.
    r("28 2024三月", "28", "25", "202403", "2024/02/29", "2024/03/28");
    r("28 2023三月", "28", "25", "202303", "2023/03/01", "2023/03/28");
    r("5 は 05", "5", "25", "202404", "2024/03/06", "2024/04/05");
    r("00 自店25", "00", "25", "202403", "2024/02/26", "2024/03/25");
    r("NULL 自店25", QVariant(QMetaType(QMetaType::QString)), "25", "202403", "2024/02/26", "2024/03/25");
    r("空 自店25", "", "25", "202403", "2024/02/26", "2024/03/25");
    // The shop's day as a customer's own: no day falls between two periods.
    r("00 自店30 五月", "00", "30", "202405", "2024/05/01", "2024/05/30");
    r("00 自店30 四月", "00", "30", "202404", "2024/03/31", "2024/04/30");
    r("00 自店29 三月", "00", "29", "202403", "2024/03/01", "2024/03/29");
    // The shop's 31 must be cut to the length of the billing month, not of the current one. Cut by
    // February 2023 it would become 28, and May would end on 05/28 instead of 05/31.
    r("00 自店31 二月に五月", "00", "31", "202305", "2023/05/01", "2023/05/31", "202302");
    r("00 自店31 二月", "00", "31", "202402", "2024/02/01", "2024/02/29", "202302");
  }
  void periodsByClosingDay() {
    QFETCH(QVariant, 締日);
    QFETCH(QString, 自店);
    QFETCH(QString, 現在月);
    QFETCH(QString, 請求月);
    顧客("100001", 締日);
    設定値書込み("請求書締め日", 自店);
    現在処理年月 = 現在月;
    QTEST(開始("100001", 請求月), "開始日");
    QTEST(終了("100001", 請求月), "終了日");
  }

  void shopDayAsStored() {
    // The stored 31 has to come back whole although the current month, February 2023, has 28 days.
    設定値書込み("請求書締め日", "31");
    現在処理年月 = "202302";
    QCOMPARE(int(FUN自店の請求締日()), 31);
    QCOMPARE(FUN顧客の締め日("999999"), 0);  // no such customer: none
  }

  // An older book's shop closing day of 0 or blank: the list of customers
  // without a closing day runs to the day their periods end, the month end.
  void shopDayOfNone_data() {
    QTest::addColumn<QString>("自店");
    QTest::newRow("0") << "0";
    QTest::newRow("blank") << " ";
  }
  void shopDayOfNone() {
    QFETCH(QString, 自店);
    顧客("100001", "00");
    設定値書込み("請求書締め日", 自店);
    QCOMPARE(終了("100001", "202403"), QString("2024/03/31"));
    // The list and the customer's period find their end dates by separate calls; both must arrive
    // at 2024/03/31, or the list would show a balance for another day than the invoice.
    const 売掛残一覧::一覧 l = 売掛残一覧::無設定者(FUN自店の請求締日(), "2024/03");
    QCOMPARE(l.終了日.toString("yyyy/MM/dd"), 終了("100001", "202403"));
    QCOMPARE(開始("100001", "202403"), QString("2024/03/01"));
  }

  // A month text that is no month gets a clear error from the day list.
  void dayListOfNoMonth_data() {
    QTest::addColumn<QString>("月");
    QTest::newRow("ER") << "ER";
    QTest::newRow("empty") << "";
    QTest::newRow("month 13") << "202413";
  }
  void dayListOfNoMonth() {
    QFETCH(QString, 月);
    QVERIFY_THROWS_EXCEPTION(年月誤り, 日付一覧(月, true));
  }

  // Twelve consecutive periods cover every day of the year once.
  void periodsMeet_data() {
    QTest::addColumn<QVariant>("締日");
    QTest::addColumn<QString>("自店");
    for (const char* d : {"20", "28", "29", "30", "31", "5"}) QTest::newRow(d) << QVariant(d) << "25";
    // Customers with "00" take the shop's day, so this loop varies that day, while the loop above
    // keeps it at 25 and varies the customer's.
    for (const char* s : {"25", "28", "29", "30", "31"})
      QTest::newRow(qPrintable(QString("自店") + s)) << QVariant("00") << QString(s);
  }
  void periodsMeet() {
    QFETCH(QVariant, 締日);
    QFETCH(QString, 自店);
    顧客("100001", 締日);
    設定値書込み("請求書締め日", 自店);
    for (int 年 : {2023, 2024}) {
      // 次 is the day on which the next period has to begin. It starts as January's own start and
      // then moves to the day after each end, so a gap or an overlap fails at the month where it
      // occurs.
      QDate 次 = QDate::fromString(開始("100001", QString::number(年) + "01"), "yyyy/MM/dd");
      const QDate 最初 = 次;
      int 日数 = 0;
      for (int 月 = 1; 月 <= 12; ++月) {
        const QString ym = QString::number(年) + QString("%1").arg(月, 2, 10, QChar('0'));
        const QDate s = QDate::fromString(開始("100001", ym), "yyyy/MM/dd");
        const QDate e = QDate::fromString(終了("100001", ym), "yyyy/MM/dd");
        QVERIFY2(s == 次, qPrintable(ym + " " + s.toString("yyyy/MM/dd")));
        QVERIFY(e >= s);
        // daysTo leaves out one of the two ends, hence the 1: 02/21 to 03/20 in 2024 gives 28,
        // which is 29 days.
        日数 += int(s.daysTo(e)) + 1;
        次 = e.addDays(1);
      }
      const QString 翌年 = QString::number(年 + 1) + "01";
      QCOMPARE(QDate::fromString(開始("100001", 翌年), "yyyy/MM/dd"), 次);
      QCOMPARE(日数, int(最初.daysTo(次)));
      // December has 31 days and never cuts the closing day, so the January starts of two years
      // lie exactly one year apart. Day 20 runs from 2023/12/21 to 2024/12/20, which is 366 days.
      QCOMPARE(日数, QDate(年, 1, 1).daysInYear());
    }
  }

  // The first month area 2023/04 closes on the 20th: the books begin on the 21st.
  void startUpCorrection_data() {
    QTest::addColumn<QString>("種類");
    QTest::addColumn<QString>("日付");
    QTest::addColumn<QString>("結果");
    QTest::newRow("開始 前") << "開始" << "2023/04/05" << "2023/04/21";
    // A start on the closing day itself stays, while an end on the same day moves to 04/21, as the
    // rows below show.
    QTest::newRow("開始 締日") << "開始" << "2023/04/20" << "2023/04/20";
    QTest::newRow("開始 後") << "開始" << "2023/04/21" << "2023/04/21";
    QTest::newRow("終了 前") << "終了" << "2023/04/10" << "2023/04/21";
    QTest::newRow("終了 締日") << "終了" << "2023/04/20" << "2023/04/21";
    QTest::newRow("終了 月末超え") << "終了" << "2023/06/31" << "2023/06/30";
    QTest::newRow("終了 一桁") << "終了" << "2023/05/5" << "2023/05/05";
  }
  void startUpCorrection() {
    QFETCH(QString, 種類);
    QFETCH(QString, 日付);
    testsupport::月度設定("202304", "202403", "0320", 1);
    if (種類 == "開始") {
      QDate d = QDate::fromString(日付, "yyyy/MM/dd");
      // The function corrects its argument and returns the same date, so both are compared.
      const QDate r = FUN開始年月と立上年月の逆転の点検と補正(d);
      QCOMPARE(d, r);
      QTEST(r.toString("yyyy/MM/dd"), "結果");
    } else {
      // The end date is handled as text because a day such as 2023/06/31 cannot be held in a
      // QDate. The copy is corrected in place.
      QString t = 日付;
      const QString r = FUN在り得ない日付の点検修正(t);
      QCOMPARE(t, r);
      QTEST(r, "結果");
    }
  }

  void startThroughChoices() {
    testsupport::月度設定("202304", "202403", "0320", 1);
    顧客("100001", "10");
    // 04/05 lies before the books begin and is moved to 04/21. The automatic start for closing day
    // 10 would be 03/11 and is moved to the same day.
    QCOMPARE(FUN開始年月日("100001", 月表示("202304"), "05"), QDate(2023, 4, 21));
    QCOMPARE(FUN開始年月日("100001", 月表示("202304"), "自動"), QDate(2023, 4, 21));
    QCOMPARE(FUN開始年月日("100001", 月表示("202306"), "31"), QDate(2023, 6, 30));
    QCOMPARE(FUN開始年月日("100001", 月表示("202306"), "x"), QDate(2023, 4, 21));  // no day: the books' first
    QString m = 月表示("202306");
    // A day of 45 gives an empty end date, yet the month is still rewritten to 2023/06, and the
    // last call shows that this form is accepted as input too.
    QCOMPARE(FUN終了年月日("100001", m, "45"), QString());
    QCOMPARE(m, QString("2023/06"));
    QCOMPARE(FUN終了年月日("100001", m, "7"), QString("2023/06/07"));
  }

  void monthLists() {
    testsupport::月度設定("202304", "202403");
    db::exec(共通接続, "INSERT INTO 主仕訳 (仕訳番号, 日付, 処理年月) VALUES ('00000001', '2023/04/03', '202304')");
    const QStringList l = 処理月一覧("202403");
    // The only journal is in 2023/04, but the list begins one month later: 8 months of 2023 and 3
    // of 2024 make 11. With the journal in 202403 itself, that month remains as the single entry.
    QCOMPARE(l.size(), 11);
    QCOMPARE(l.first(), 月表示("202305"));
    QCOMPARE(l.last(), 月表示("202403"));
    QCOMPARE(l.last(), QString("R06 03"));
    db::exec(共通接続, "UPDATE 主仕訳 SET 処理年月 = '202403'");
    QCOMPARE(処理月一覧("202403"), QStringList{"R06 03"});
  }

  void dayLists() {
    QStringList a = 日付一覧("202402", true);
    // February 2024 gives 29 days and the entry 自動 in front makes 30; with false that entry is
    // left out.
    QCOMPARE(a.size(), 30);
    QCOMPARE(a.first(), QString("自動"));
    QCOMPARE(a[1], QString("01"));
    QCOMPARE(a.last(), QString("29"));
    QStringList b = 日付一覧("202302", false);
    QCOMPARE(b.size(), 28);
    QCOMPARE(b.first(), QString("01"));
  }

  // Another workstation selling on credit after the end date, between the
  // reads of the balance list: the customer's total and its later days come
  // from one state of the book, so the balance through the end date stands.
  void balanceListWhileOthersPost_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("every customer") << "自由";
    QTest::newRow("by closing day") << "20";
    QTest::newRow("automatic") << "自動";
  }
  void balanceListWhileOthersPost() {
    QFETCH(QString, how);
    const QString 元の科目 = 売掛金科目ID;
    // A failing QCOMPARE returns from the function at once, so the guard puts the shared account
    // ID back on that path as well.
    const auto 戻す = qScopeGuard([&] { 売掛金科目ID = 元の科目; });
    売掛金科目ID = "1121";
    顧客("100001", "20");
    // The connection is a parameter so that the book's own connection and the other workstation's
    // can post the same kind of sale. The month is cut from the date: 2024/03/10 gives 202403.
    auto 掛売 = [](db::Connection& c, const QString& 番号, const QString& 日付, double 金額) {
      const QString 月 = 日付.left(4) + 日付.mid(5, 2);
      db::exec(c, "INSERT INTO 主仕訳 (仕訳番号, 日付, 処理年月) VALUES (?, ?, ?)", {番号, 日付, 月});
      db::exec(c, "INSERT INTO 売掛元帳 (仕訳番号, 顧客ID, 処理年月) VALUES (?, '100001', ?)", {番号, 月});
      db::exec(c, "INSERT INTO 仕訳帳 (仕訳番号, 科目ID, 相手科目ID, 貸借区分, 金額, 処理年月) "
                  "VALUES (?, '1121', '4111', 1, ?, ?)", {番号, 金額, 月});
    };
    掛売(共通接続, "00000001", "2024/03/10", 5000);
    // 2024/04/25 lies after the end date of all three list kinds, so none of these 100 yen sales
    // may reach the total of 5,000.
    testsupport::文の間の記帳 他([&](db::Connection& c, int n) {
      掛売(c, QString::number(20000000 + n), "2024/04/25", 100);
    });
    const 売掛残一覧::一覧 l = how == "自由" ? 売掛残一覧::自由(31, "2024/03")
                             : how == "20"  ? 売掛残一覧::締日指定(20, "2024/03")
                                            : 売掛残一覧::自動("202403");
    他.止める();
    // The total proves something only if the other workstation really came between the reads, so
    // its count has to be above 0.
    QVERIFY(他.待った数() > 0);
    QCOMPARE(l.合計, 5000.0);
    QCOMPARE(l.行.size(), qsizetype(1));
  }

  void closingDayList() {
    顧客("100001", "00");
    顧客("100002", "20");
    顧客("100003", "31");
    顧客("100004", QVariant(QMetaType(QMetaType::QString)));
    // "00" and NULL together give the one entry 無設定者 at the end. Later "5" and "05" likewise merge
    // into a single "05", sorted before 20.
    QCOMPARE(締め日指定一覧(), (QStringList{"自動", "自由", "20", "31", "無設定者"}));
    顧客("100005", "5");
    顧客("100006", "05");
    QCOMPARE(締め日指定一覧(), (QStringList{"自動", "自由", "05", "20", "31", "無設定者"}));
    db::exec(共通接続, "DELETE FROM MT_顧客台帳");
    QCOMPARE(締め日指定一覧(), (QStringList{"自動", "自由"}));
  }

  void dateCheck_data() {
    QTest::addColumn<QString>("月");
    QTest::addColumn<QString>("日");
    QTest::addColumn<int>("結果");
    QTest::addColumn<QString>("日の後");
    QTest::addColumn<QString>("切詰め");
    QTest::addColumn<int>("通知");
    // A result of 0 accepts the date and 1 refuses it. A day too large for the month is accepted
    // after being cut, and 切詰め then holds the new day; it stays empty when nothing was cut.
    QTest::newRow("31 を 30 へ") << "202404" << "31" << 0 << "30" << "30" << 0;
    QTest::newRow("45 を 30 へ") << "202404" << "45" << 0 << "30" << "30" << 0;
    QTest::newRow("一桁") << "202404" << "7" << 0 << "07" << "" << 0;
    QTest::newRow("0") << "202404" << "0" << 1 << "00" << "" << 1;
    QTest::newRow("空") << "202404" << "" << 1 << "00" << "" << 1;
    QTest::newRow("文字") << "202404" << "abc" << 1 << "00" << "" << 1;
    QTest::newRow("自動") << "202404" << "自動" << 0 << "自動" << "" << 0;
    // A text that is no month is refused here without a message, unlike the refused days above.
    QTest::newRow("自動 月でない") << "" << "自動" << 1 << "自動" << "" << 0;
  }
  void dateCheck() {
    QFETCH(QString, 月);
    QFETCH(QString, 日);
    testsupport::MsgResponder 応答;
    QString 切詰め;
    const QString 月文字 = 月.isEmpty() ? QString("xyz") : 月表示(月);
    // The call rewrites 日, so the column 日の後 can be compared only after it.
    QTEST(FUN設定年月日の点検(月文字, 日, &切詰め), "結果");
    QTEST(日, "日の後");
    QTEST(切詰め, "切詰め");
    QTEST(応答.件数(), "通知");
    if (応答.件数()) QVERIFY(応答.本文一覧().first().startsWith("設定が間違っています\r\r年月と日付を点検して下さい"));
  }

  void reversalCheck_data() {
    QTest::addColumn<QString>("開始月");
    QTest::addColumn<QString>("開始日");
    QTest::addColumn<QString>("終了月");
    QTest::addColumn<QString>("終了日");
    QTest::addColumn<int>("結果");
    QTest::addColumn<QString>("本文");
    // The months are compared even when a day is 自動. Equal dates are no reversal, since a period
    // may be a single day.
    QTest::newRow("月 逆転") << "202404" << "自動" << "202403" << "20" << 1
                           << "開始年月と 終了年月で 年月の設定が 逆転してます";
    QTest::newRow("日 逆転") << "202403" << "25" << "202403" << "20" << 1
                           << "開始年月日と 終了年月日が 日付設定が 逆転してます";
    QTest::newRow("同日") << "202403" << "20" << "202403" << "20" << 0 << "";
    QTest::newRow("自動 同月") << "202403" << "自動" << "202403" << "自動" << 0 << "";
  }
  void reversalCheck() {
    QFETCH(QString, 開始月);
    QFETCH(QString, 開始日);
    QFETCH(QString, 終了月);
    QFETCH(QString, 終了日);
    QFETCH(QString, 本文);
    testsupport::MsgResponder 応答;
    QTEST(FUN開始と終了の日付逆転点検(月表示(開始月), 開始日, 月表示(終了月), 終了日), "結果");
    // value(0) gives an empty text when no message came, which is what the accepted rows expect.
    QCOMPARE(応答.本文一覧().value(0), 本文);
  }

  void numberAndMonthChecks() {
    testsupport::MsgResponder 応答;
    QCOMPARE(FUN数字の確認("自動"), 0);
    QCOMPARE(FUN数字の確認("31"), 0);
    QCOMPARE(FUN数字の確認("32"), 1);
    QCOMPARE(FUN数字の確認("0"), 1);
    QCOMPARE(FUN数字の確認(""), 1);
    // Only the three refused inputs leave a message, in the order of the calls: 32 and 0 are out
    // of range, while an empty text is told that a number is needed.
    QCOMPARE(応答.本文一覧(), (QStringList{"１から３１までの 範囲内の 数字で入力して下さい",
                                          "１から３１までの 範囲内の 数字で入力して下さい", "数字で入力して下さい"}));
    QVERIFY(月点検(月表示("202404")));
    QVERIFY(月点検("1980/01"));
    QVERIFY(!月点検("1979/12"));
    QVERIFY(!月点検("2041/01"));
    QVERIFY(!月点検("月"));
  }
};

TRELMONT_TEST_GUILESS_MAIN(TestInvoicePeriod)
#include "tst_invoice_period.moc"
