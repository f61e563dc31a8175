/*
 * Checks the schedule functions: time entry, key numbering, the calendar and its lists, the
 * reminders and the printed report. Dated rows are kept in 予定_日常 and monthly ones in 予定_毎月; the
 * helpers 日常 and 毎月 write to them directly, so a test chooses its own keys. Functions that depend
 * on today take the date as an argument, which keeps the expected values fixed. A test that uses
 * the database opens TempBooks before anything else, because the helpers write through 共通接続.
 */
#include <QtTest>

#include <thread>

#include "common/eras.h"
#include "common/globals.h"
#include "customers/schedule.h"
#include "platform/db.h"
#include "platform/printing.h"
#include "tests/support/fixture.h"
#include "tests/support/test_main.h"

using testsupport::行一覧;

namespace {

// Start and end get the same time. An empty 完了 is stored as an empty string, not NULL, and means
// the matter is still open.
void 日常(const QString& id, const QString& 日付, const QString& 時刻, const QString& 用件, const QString& 担当 = "1",
          const QString& 完了 = "") {
  db::exec(共通接続,
           "INSERT INTO 予定_日常 (予定ID, 年月日, 開始時刻, 終了時刻, 担当者, 用件内訳, 完了日時) "
           "VALUES (?, ?, ?, ?, ?, ?, ?)",
           {id, 日付, 時刻, 時刻, 担当, 用件, 完了});
}

// 日 is two-digit text such as "05"; "31" stands for the last day of any month.
void 毎月(const QString& id, const QString& 日, const QString& 時刻, const QString& 用件, const QString& 担当 = "1") {
  db::exec(共通接続,
           "INSERT INTO 予定_毎月 (予定ID, 日, 開始時刻, 終了時刻, 担当者, 用件内訳) VALUES (?, ?, ?, ?, ?, ?)",
           {id, 日, 時刻, 時刻, 担当, 用件});
}

// Sets the workstation's role for one scope. A failed check returns from the test early, and the
// destructor still runs then; it puts back サーバー and 1, not the values found before.
struct 端末役 {
  explicit 端末役(const QString& 役, int 担当) {
    運用形態 = 役;
    本機担当ID = int16_t(担当);
  }
  ~端末役() {
    運用形態 = QStringLiteral("サーバー");
    本機担当ID = 1;
  }
};

// 日 is read from 1 to 42, six weeks of seven days, while the list starts at 0: cell k is element k
// - 1.
QStringList 日欄(const カレンダー月& c) {
  QStringList r;
  for (int k = 1; k <= 42; ++k) r << c.日[k];
  return r;
}

}  // namespace

class TestSchedule : public QObject {
  Q_OBJECT
 private slots:
  void timeRule_data() {
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("dated");
    QTest::addColumn<QString>("monthly");
    // The one input on which the two rules differ: three digits without a colon are read as 09:30
    // for dated rows and refused for monthly ones.
    QTest::newRow("930") << "930" << "09:30" << "";
    QTest::newRow("0930") << "0930" << "09:30" << "09:30";
    QTest::newRow("9:30") << "9:30" << "09:30" << "09:30";
    QTest::newRow("09:30") << "09:30" << "09:30" << "09:30";
    // A single digit is padded on the left on either side of the colon: 9:5 is five past nine, and
    // 12:3 is 12:03, not 12:30.
    QTest::newRow("9:5") << "9:5" << "09:05" << "09:05";
    QTest::newRow("12:3") << "12:3" << "12:03" << "12:03";
    // An empty side next to two digits counts as 00, as in 12: below; 1: is among the refused
    // ones.
    QTest::newRow(":30") << ":30" << "00:30" << "00:30";
    QTest::newRow("12:") << "12:" << "12:00" << "12:00";
    QTest::newRow("2359") << "2359" << "23:59" << "23:59";
    // Hours stop at 23 and minutes at 59, four digits are the most without a colon, and full-width
    // digits do not count as digits.
    for (const char* bad : {"2400", "24:00", "12:60", "123:4", "12345", "1:", "ab:cd", "", "9", "１２３４"})
      QTest::newRow(bad) << bad << "" << "";
  }
  void timeRule() {
    QFETCH(QString, input);
    QFETCH(QString, dated);
    QFETCH(QString, monthly);
    QCOMPARE(FUN時刻点検(input), dated);
    QCOMPARE(FUN時刻点検(input, false), monthly);
  }

  void nextKey_data() {
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QString>("next");
    QTest::newRow("empty") << QStringList() << "00000001";
    QTest::newRow("only zero") << QStringList({"00000000"}) << "00000001";
    // One above the highest key, whatever the order of entry, written with eight digits; the gaps
    // below 41 are not filled.
    QTest::newRow("41") << QStringList({"00000007", "00000041", "00000003"}) << "00000042";
  }
  void nextKey() {
    QFETCH(QStringList, keys);
    QFETCH(QString, next);
    testsupport::TempBooks books;
    for (const QString& k : keys) {
      // The same keys go into both tables, as each numbers its rows for itself.
      日常(k, "2024/05/14", "09:00", "x");
      毎月(k, "01", "09:00", "x");
    }
    QCOMPARE(FUN新規予定ID(予定::日常), next);
    QCOMPARE(FUN新規予定ID(予定::毎月), next);
    // Asking for a key reserves nothing, so the insert still gets the number reported above and
    // returns it.
    QCOMPARE(予定挿入(予定::日常, {{"年月日", "2024/05/14"}, {"用件内訳", "新"}}), next);
  }

  // Two workstations drawing keys at the same time never store one twice:
  // each key is drawn inside its own BEGIN IMMEDIATE, and the unique index
  // refuses a copy.
  void twoConnectionsGetDistinctKeys() {
    testsupport::TempBooks books;
    // Takes the file's path and not the open database: each thread opens its own connection.
    auto 書く = [file = books.bookFile()](int 番) {
      db::Connection c;
      c.open(file, db::OpenMode::ReadWrite, 30000);
      for (int i = 0; i < 40; ++i)
        予定挿入(c, 予定::日常, {{"年月日", "2024/05/14"}, {"用件内訳", QString::number(番 * 100 + i)}});
    };
    std::thread a(書く, 1), b(書く, 2);
    a.join();
    b.join();
    // Two threads of 40 rows make 80 different keys. The highest being 80 shows that no number was
    // skipped either.
    QCOMPARE(db::scalar(共通接続, "SELECT COUNT(DISTINCT 予定ID) FROM 予定_日常").toInt(), 80);
    QCOMPARE(db::scalar(共通接続, "SELECT MAX(予定ID) FROM 予定_日常").toString(), QString("00000080"));
    try {
      // Writes a used key straight into the table, past the numbering, so only the index can stop
      // it.
      日常("00000001", "2024/05/15", "09:00", "copy");
      QFAIL("a key stored twice");
    } catch (const db::DbError& e) {
      QCOMPARE(e.kind(), db::ErrorKind::Constraint);
    }
  }

  void calendarCells_data() {
    QTest::addColumn<int>("method");
    QTest::addColumn<int>("closing");
    QTest::addColumn<int>("firstCell");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("last");
    QTest::addColumn<int>("count");
    // 2024/05/01 is a Wednesday (cell 4); 2024/05/21 a Tuesday; 2024/04/21 a Sunday.
    QTest::newRow("calendar month") << 0 << 31 << 4 << "01" << "31" << 31;
    // Runs from 04/21 to 05/20: 10 days of April and 20 of May make 30.
    QTest::newRow("ends on the 20th") << 1 << 20 << 1 << "21" << "20" << 30;
    // Runs from 05/21 to 06/20: 11 days of May and 20 of June make 31.
    QTest::newRow("begins after the 20th") << 2 << 20 << 3 << "21" << "20" << 31;
  }
  void calendarCells() {
    QFETCH(int, method);
    QFETCH(int, closing);
    QFETCH(int, firstCell);
    QFETCH(QString, first);
    QFETCH(QString, last);
    QFETCH(int, count);
    const カレンダー月 c = カレンダー部計算(2024, 5, closing, method);
    const QStringList cells = 日欄(c);
    QCOMPARE(cells.indexOf(first) + 1, firstCell);
    for (int k = 1; k < firstCell; ++k) QVERIFY(c.日[k].isEmpty());
    // The cells outside the period are empty strings, both before the first day and after the
    // last.
    QCOMPARE(cells.count(QString()), 42 - count);
    QCOMPARE(c.日[firstCell + count - 1], last);
    // Nine cells after the 21st comes the 30th, then the next month. With method 2 the month
    // crossed is May, so the 31st is ten cells on.
    if (method == 1) QCOMPARE(c.日[firstCell + 9], QString("30"));  // April has 30 days
    if (method == 2) QCOMPARE(c.日[firstCell + 10], QString("31"));
  }

  void openingMonthAndCellDates_data() {
    QTest::addColumn<int>("method");
    QTest::addColumn<QDate>("today");
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("cellDay");
    QTest::addColumn<QDate>("cellDate");
    // 06/10 lies before the closing on the 20th, so it still belongs to month 5, which runs from
    // 05/21 to 06/20. Cell 5 is therefore in June, and cell 25 in the next row in May.
    QTest::newRow("method 2 on 06/10") << 2 << QDate(2024, 6, 10) << 2024 << 5 << 5 << QDate(2024, 6, 5);
    QTest::newRow("method 2, cell 25") << 2 << QDate(2024, 6, 10) << 2024 << 5 << 25 << QDate(2024, 5, 25);
    QTest::newRow("method 1 on 04/25") << 1 << QDate(2024, 4, 25) << 2024 << 5 << 25 << QDate(2024, 4, 25);
    // 12/25 is past the closing day, so the month is January, and the year has to move with it.
    QTest::newRow("method 1 on 12/25") << 1 << QDate(2024, 12, 25) << 2025 << 1 << 10 << QDate(2025, 1, 10);
    // Day 0, no cell chosen, gives the first day of the period.
    QTest::newRow("method 0") << 0 << QDate(2024, 5, 14) << 2024 << 5 << 0 << QDate(2024, 5, 1);
  }
  void openingMonthAndCellDates() {
    QFETCH(int, method);
    QFETCH(QDate, today);
    QFETCH(int, year);
    QFETCH(int, month);
    QFETCH(int, cellDay);
    QFETCH(QDate, cellDate);
    const int closing = method == 0 ? 31 : 20;
    const auto [y, m] = 開始営業月(today, method, closing);
    QCOMPARE(y, year);
    QCOMPARE(m, month);
    QCOMPARE(一覧開始日(y, m, cellDay, カレンダー部計算(y, m, closing, method)), cellDate);
    // The way back: today's day number, looked up in the month chosen for today, must give today
    // again.
    QCOMPARE(一覧開始日(y, m, today.day(), カレンダー部計算(y, m, closing, method)), today);
  }

  void monthlyDayMatching_data() {
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QString>("key");
    // The last day of a month has the key 31 whatever its number, so 04/30 never gives 30, while
    // 05/30 does because the 31st follows it.
    QTest::newRow("04/30") << QDate(2024, 4, 30) << "31";
    QTest::newRow("leap 02/29") << QDate(2024, 2, 29) << "31";
    QTest::newRow("common 02/28") << QDate(2023, 2, 28) << "31";
    QTest::newRow("05/31") << QDate(2024, 5, 31) << "31";
    QTest::newRow("05/30") << QDate(2024, 5, 30) << "30";
    QTest::newRow("01/31") << QDate(2024, 1, 31) << "31";
    QTest::newRow("05/07") << QDate(2024, 5, 7) << "07";
  }
  void monthlyDayMatching() {
    QFETCH(QDate, date);
    QFETCH(QString, key);
    QCOMPARE(予定::毎月キー(date), key);
  }

  // Monthly rows from today on, dated rows below them, "↑ " under a date's
  // first row, one empty row for a date with neither; exactly 91 rows.
  void calendarList() {
    testsupport::TempBooks books;
    毎月("00000001", "31", "08:00", "月末");
    毎月("00000002", "27", "08:00", "二十七日");
    日常("00000001", "2024/04/30", "10:00", "十時");
    日常("00000002", "2024/04/30", "09:30", "九時半");
    日常("00000003", "2024/04/26", "09:00", "過去");
    // The list starts on 04/26 and today is 04/27, so the first row is a past date and the monthly
    // entry for the 27th falls on today itself.
    const QVector<一覧行> r = 予定一覧作成(QDate(2024, 4, 26), QDate(2024, 4, 27));
    QCOMPARE(r.size(), 91);
    QCOMPARE(r[0].日付欄, QString("2024/04/26"));
    QCOMPARE(r[0].用件, QString("過去"));
    QCOMPARE(r[1].日付欄, QString("2024/04/27"));
    QCOMPARE(r[1].用件, QString("二十七日"));
    // A monthly row has -1 as its dated key and its own key in the other field; an empty row has
    // 00000000 instead.
    QCOMPARE(r[1].行予定ID, QString("-1"));
    QCOMPARE(r[1].行毎月予定ID, QString("00000002"));
    QCOMPARE(r[2].日付欄, QString("2024/04/28"));
    QVERIFY(r[2].空行);
    QCOMPARE(r[2].行予定ID, QString("00000000"));
    // Index 3 is the empty 04/29. The entry for day 31 shows on 04/30, the last day of April, and
    // the dated rows follow by time although 10:00 was entered first.
    QCOMPARE(r[4].日付欄, QString("2024/04/30"));
    QCOMPARE(r[4].用件, QString("月末"));
    QCOMPARE(r[5].日付欄, QString("↑ "));
    QCOMPARE(r[5].用件, QString("九時半"));
    QCOMPARE(r[6].日付欄, QString("↑ "));
    QCOMPARE(r[6].用件, QString("十時"));
    QCOMPARE(r[7].日付欄, QString("2024/05/01"));
    QCOMPARE(r[4].担当者名, QString("担当者1"));
    // a monthly day before today lists nothing
    const QVector<一覧行> past = 予定一覧作成(QDate(2024, 4, 27), QDate(2024, 4, 28), 1);
    QVERIFY(past[0].空行);
  }

  void listIsCutAtRow91() {
    testsupport::TempBooks books;
    // 95 rows on one day, with the hour taken modulo 24 so that each time is valid (24 becomes
    // 00:00).
    for (int i = 1; i <= 95; ++i)
      日常(QStringLiteral("%1").arg(i, 8, 10, QChar('0')), "2024/05/14", QStringLiteral("%1:00").arg(i % 24, 2, 10, QChar('0')),
           "x");
    const QVector<一覧行> r = 予定一覧作成(QDate(2024, 5, 14), QDate(2024, 5, 14));
    QCOMPARE(r.size(), 91);
    QCOMPARE(r[90].日付欄, QString("↑ "));
  }

  void monthlyGridRows() {
    testsupport::TempBooks books;
    QCOMPARE(FUN定期行数(), 30);
    const QVector<定期行> 空 = 定期予定一覧作成(20, 30);
    // The second argument is the last index, not the number of rows: 30 gives rows 0 to 30, one
    // for each day.
    QCOMPARE(空.size(), 31);
    // With closing day 20 the grid begins on the 21st and ends on the 20th.
    QCOMPARE(空.first().日, QString("21"));
    QCOMPARE(空.last().日, QString("20"));
    QCOMPARE(定期予定一覧作成(31, 30).first().日, QString("01"));
    毎月("00000001", "05", "10:00", "後");
    毎月("00000002", "05", "09:00", "先", "0");
    毎月("00000003", "05", "11:00", "三");
    // The first entry of a day uses the day's own row, so three entries on the 5th add two rows:
    // 30 + 2.
    QCOMPARE(FUN定期行数(), 32);
    const QVector<定期行> r = 定期予定一覧作成(31, 32);
    QCOMPARE(r.size(), 33);
    // The 5th is at index 4, sorted by time, not by key. Two extra rows push the 6th from index 5
    // to 7. Person 0 is shown as 全員.
    QCOMPARE(r[4].用件, QString("先"));
    QCOMPARE(r[4].担当者名, QString("全員"));
    QCOMPARE(r[5].用件, QString("後"));
    QCOMPARE(r[6].用件, QString("三"));
    QCOMPARE(r[7].日, QString("06"));
    QCOMPARE(r.last().日, QString("31"));
  }

  // The reminder's three lists for a day, on a server and on a client.
  void reminderLists_data() {
    QTest::addColumn<QString>("role");
    QTest::addColumn<QStringList>("today");
    QTest::addColumn<QStringList>("coming");
    QTest::addColumn<QStringList>("overdue");
    // A server lists everyone's matters. The client below, as person 1, drops the 10:00 row of
    // person 2 but keeps the 09:00 row, which is entered for person 0, everyone.
    QTest::newRow("server") << "サーバー" << QStringList({"09:00 ： 今日", "10:00 ： 他の人", "08:00 ： 月末"})
                            << QStringList({"05/01 ： 明日", "05/03 ： 三日後", "   01 ： 一日"})
                            << QStringList({"00000005 ： 04/20 ： 未完了", "00000007 ： 04/21 ： 空の完了"});
    QTest::newRow("client") << "クライアント" << QStringList({"09:00 ： 今日", "08:00 ： 月末"})
                            << QStringList({"05/01 ： 明日", "05/03 ： 三日後", "   01 ： 一日"})
                            << QStringList({"00000005 ： 04/20 ： 未完了", "00000007 ： 04/21 ： 空の完了"});
  }
  void reminderLists() {
    QFETCH(QString, role);
    QFETCH(QStringList, today);
    QFETCH(QStringList, coming);
    QFETCH(QStringList, overdue);
    testsupport::TempBooks books;
    端末役 役(role, 1);
    日常("00000001", "2024/04/30", "09:00", "今日", "0");
    日常("00000002", "2024/04/30", "10:00", "他の人", "2");
    日常("00000003", "2024/05/01", "09:00", "明日");
    日常("00000004", "2024/05/03", "09:00", "三日後");
    // Four days ahead is one too many: the coming list stops at 05/03.
    日常("00000009", "2024/05/04", "09:00", "四日後");
    日常("00000005", "2024/04/20", "09:00", "未完了");
    日常("00000006", "2024/04/20", "08:00", "完了済み", "1", "2024/04/21");
    // Its completion is an empty string, so it counts as open and appears among the overdue.
    日常("00000007", "2024/04/21", "09:00", "空の完了");
    日常("00000008", "2024/04/22", "09:00", "別の人の未完了", "2");
    毎月("00000001", "31", "08:00", "月末");
    // Not expected in any list: 04/30 is the last day of April and so matches day 31, not 30.
    毎月("00000002", "30", "08:00", "三十日");
    毎月("00000003", "01", "08:00", "一日");
    const お知らせ一覧 r = 予定お知らせ読込み(QDate(2024, 4, 30));
    QCOMPARE(r.本日, today);
    QCOMPARE(r.先日, coming);
    QStringList 期待 = overdue;
    // Person 2's open matter is overdue for the server only.
    if (role == "サーバー") 期待 << "00000008 ： 04/22 ： 別の人の未完了";
    QCOMPARE(r.未処理, 期待);
    QVERIFY(r.本日有り && r.先日有り && r.未処理有り);
    // The second key does not exist; the first must be recorded all the same, and one row leaves
    // the overdue list.
    予定完了記録({"00000005", "00000099"}, QDate(2024, 4, 30));
    QCOMPARE(行一覧("SELECT 完了日時 FROM 予定_日常 WHERE 予定ID = '00000005'"), QStringList({"2024/04/30"}));
    QVERIFY(!予定お知らせ読込み(QDate(2024, 4, 30)).未処理.join("").contains("未完了 "));
    QCOMPARE(予定お知らせ読込み(QDate(2024, 4, 30)).未処理.size(), 期待.size() - 1);
  }

  void comingMonthlyKeys_data() {
    QTest::addColumn<QDate>("today");
    QTest::addColumn<QStringList>("coming");
    // The three days after 01/29 are the 30th, the 31st and 02/01, so the days run on into the
    // next month.
    QTest::newRow("01/29") << QDate(2024, 1, 29) << QStringList({"   30 ： 30", "   31 ： 31", "   01 ： 01"});
    QTest::newRow("04/27") << QDate(2024, 4, 27) << QStringList({"   28 ： 28", "   29 ： 29", "   30 ： 30"});
  }
  void comingMonthlyKeys() {
    QFETCH(QDate, today);
    QFETCH(QStringList, coming);
    testsupport::TempBooks books;
    int n = 0;
    // The day also serves as the matter, so each expected line names it twice.
    for (const char* d : {"01", "28", "29", "30", "31"})
      毎月(QStringLiteral("%1").arg(++n, 8, 10, QChar('0')), d, "09:00", d);
    QStringList got = 予定お知らせ読込み(today).先日;
    // Both sides are sorted, as only the contents matter here and not the order.
    got.sort();
    coming.sort();
    QCOMPARE(got, coming);
  }

  // The report's pages: title block on each, today's rows continued on a new
  // page, one print document per page, matters split at 30 bytes.
  void activityReport() {
    testsupport::TempBooks books;
    年号表読込み();
    for (int i = 1; i <= 30; ++i)
      日常(QStringLiteral("%1").arg(i, 8, 10, QChar('0')), "2024/05/14", QStringLiteral("%1:00").arg(i % 24, 2, 10, QChar('0')),
           i == 1 ? "あいうえおかきくけこさしすせそたちつてと" : "用件");
    日常("00000099", "2024/05/10", "09:00", "過去の用件");
    auto 先 = std::make_shared<printing::記録出力先>();
    printing::キャンバス P(先);
    // Set so that the check after printing can see the size restored.
    P.FontSize = 12;
    営業活動報告書印刷(P, QDate(2024, 5, 14));
    QCOMPARE(P.FontSize, 12.0);
    int 文書 = 0;
    QStringList 頁番号;
    QStringList 文字;
    for (const printing::記録& r : 先->一覧) {
      if (r.種類 == printing::記録::文書開始) ++文書;
      if (r.種類 == printing::記録::文字) {
        文字 << r.文字列;
        if (r.文字列.startsWith("P.")) 頁番号 << r.文字列;
      }
    }
    // today's rows run onto page 2; the past row ends that page, and the
    // check after it starts page 3 with the past section's header again
    QCOMPARE(頁番号, QStringList({"P.1", "P.2", "P.3"}));
    // Each page is a document of its own, so the starts counted match the page numbers.
    QCOMPARE(文書, 3);
    QCOMPARE(文字.count("営業活動報告書"), 3);
    // The section's title is printed again where its rows go on to page 2.
    QCOMPARE(文字.count(" 本日の予定"), 2);
    QCOMPARE(文字.count("現在 未処理の予定"), 2);
    QVERIFY(!文字.contains("ER"));
    // 20 kana are 40 bytes: the first line takes 15 of them (30 bytes) and the remaining 5 go on
    // the next.
    QVERIFY(文字.contains("あいうえおかきくけこさしすせそ"));
    QVERIFY(文字.contains("たちつてと"));
    QVERIFY(文字.contains("現在 未処理の予定"));
    QVERIFY(文字.contains("05/10"));
    QVERIFY(文字.contains("明後日 ～ ３日以内 までの 予定"));
  }

  void emptyReportIsOnePage() {
    testsupport::TempBooks books;
    auto 先 = std::make_shared<printing::記録出力先>();
    printing::キャンバス P(先);
    営業活動報告書印刷(P, QDate(2024, 5, 14));
    QStringList 文字;
    // Stays negative if the heading is never printed, so the comparison at the end fails then.
    double 次の見出しY = -1;
    for (const printing::記録& r : 先->文字一覧()) {
      文字 << r.文字列;
      if (r.文字列.startsWith("明後日")) 次の見出しY = r.位置.y();
    }
    // With nothing overdue the whole section is left out, title included.
    QVERIFY(!文字.contains("現在 未処理の予定"));
    QCOMPARE(文字.count("P. 1") + 文字.count("P.1"), 1);
    // 324 * 15 = 4860: the heading after today's section has this place even when no row stands
    // above it.
    QCOMPARE(次の見出しY, 324.0 * 15);
  }
};

TRELMONT_TEST_MAIN(TestSchedule)
#include "tst_schedule.moc"
