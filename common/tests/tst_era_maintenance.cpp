/*
 * Checks how eras are added, corrected, listed and deleted in 年号表, from the boxes a screen shows
 * to the rows finally stored. Cases that depend on the table start from a named set of rows: 四行
 * ends with 平成, 標準 with 令和, and 七行 is full. 登録点検 judges typed input without writing, 保存 and 削除
 * write, and 表() reads the rows back for comparison. A row stores only an era's last day, so its
 * first day always follows from the row before, and a write has to keep both rows in step.
 */
#include <QtTest>

#include <memory>
#include <optional>
#include <stdexcept>

#include "common/dates.h"
#include "common/era_maintenance.h"
#include "common/eras.h"
#include "common/globals.h"
#include "platform/era_calendar.h"
#include "platform/msgbox.h"
#include "tests/support/fixture.h"
#include "tests/support/test_main.h"

using testsupport::年号表設定;
using namespace 年号保守;

namespace {

// The table as "NO 記号 略 名 終了" lines.
QStringList 表() {
  QStringList out;
  // Sorting by NO puts era n at index n - 1, which the tests rely on when they take mid(3) or
  // last().
  db::Query q(共通接続, "SELECT NO, 年号名1, 年号名2, 年号名3, 終了西暦年月日 FROM 年号表 ORDER BY NO");
  while (q.next())
    out << QStringLiteral("%1 %2 %3 %4 %5").arg(q.text(0), q.text(1), q.text(2), q.text(3), q.text(4));
  return out;
}

// Any text other than 訂正 counts as 新規, so a mistyped mode in a row would run as a new era.
区分 モード(const QString& m) { return m == "訂正" ? 区分::訂正 : 区分::新規; }

}  // namespace

// The slots share one TempBooks, and several of them change the era table, so a slot that reads
// the table sets it anew first and does not depend on the order of the tests.
class TestEraMaintenance : public QObject {
  Q_OBJECT
  std::unique_ptr<testsupport::TempBooks> books_;

 private slots:
  void initTestCase() { books_ = std::make_unique<testsupport::TempBooks>(); }
  void cleanupTestCase() { books_.reset(); }

  // 新規 offers the next free number with empty boxes; 訂正 shows the running era. Its first day is
  // worked out from the era before: 昭和 ends on 1989/01/07, so 平成 shows 1989, 01, 08.
  void boxesForTheMode_data() {
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QStringList>("boxes");  // NO, 年号名, 記号, 年, 月, 日
    QTest::newRow("new after 平成") << "四行" << "新規" << QStringList{"5", "", "", "", "", ""};
    QTest::newRow("new after 令和") << "標準" << "新規" << QStringList{"6", "", "", "", "", ""};
    // The number goes past the limit without complaint here; it is 登録点検 that refuses era 8.
    QTest::newRow("new at the limit") << "七行" << "新規" << QStringList{"8", "", "", "", "", ""};
    QTest::newRow("correct 平成") << "四行" << "訂正" << QStringList{"4", "平成", "H", "1989", "01", "08"};
    QTest::newRow("correct 令和") << "標準" << "訂正" << QStringList{"5", "令和", "R", "2019", "05", "01"};
  }
  void boxesForTheMode() {
    QFETCH(QString, table);
    QFETCH(QString, mode);
    QFETCH(QStringList, boxes);
    年号表設定(table);
    const 欄内容 r = 欄内容取得(モード(mode));
    QCOMPARE((QStringList{QString::number(r.NO), r.年号名, r.記号, r.年, r.月, r.日}), boxes);
  }

  void noCurrentEraFails() {
    年号表設定("標準");
    // With its open end gone, no era is the running one. Both modes build on that era, so both
    // must throw and not guess a number.
    db::exec(共通接続, "UPDATE 年号表 SET 終了西暦年月日 = '2030/12/31' WHERE NO = 5");
    QVERIFY_THROWS_EXCEPTION(db::DbError, 欄内容取得(区分::新規));
    QVERIFY_THROWS_EXCEPTION(db::DbError, 欄内容取得(区分::訂正));
  }

  // Each refused row has one mistake, or several caught by the first check that applies, and names
  // the message, its style and the box concerned. For accepted rows the message is empty and the
  // last two columns are not looked at.
  void registrationChecks_data() {
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("mode");
    QTest::addColumn<int>("no");
    QTest::addColumn<QStringList>("input");  // 年号名, 記号, 年, 月, 日
    QTest::addColumn<QString>("message");    // empty: accepted
    QTest::addColumn<int>("style");
    QTest::addColumn<int>("box");
    // Mistakes in what was typed use the critical style; refusals that come from the state of the
    // table, such as a full table or a registered name, use the plain one.
    const int 誤 = msgbox::vbCritical, 無 = msgbox::vbOKOnly;
    const int 名 = int(入力欄::年号名), 字 = int(入力欄::記号), 年 = int(入力欄::年), 月 = int(入力欄::月),
              日 = int(入力欄::日), 無欄 = int(入力欄::なし);
    const QStringList 令和 = {"令和", "R", "2019", "05", "01"};
    auto 入 = [](QString n, QString k, QString y, QString m, QString d) { return QStringList{n, k, y, m, d}; };

    QTest::newRow("令和 after 平成") << "四行" << "新規" << 5 << 令和 << "" << 0 << 0;
    QTest::newRow("era 8") << "七行" << "新規" << 8 << 入("白和", "W", "2060", "01", "01")
                           << "年号は 新たに 登録は出来ません\r\r登録出来る 年号の 制限数を 越えました" << 無 << 無欄;
    QTest::newRow("correcting 平成") << "四行" << "訂正" << 4 << 入("平成", "H", "1989", "01", "08")
                                     << "平成以前の 年号は 変更登録 出来ません" << 無 << 名;
    // Length alone is not enough: RW has two characters but no kanji, and the blank after 令 is not
    // trimmed away as blanks around the letter are.
    const QString 二文字 = "年号名は 漢字 ２文字で 入力して下さい";
    QTest::newRow("one kanji") << "四行" << "新規" << 5 << 入("令", "R", "2019", "05", "01") << 二文字 << 誤 << 名;
    QTest::newRow("three kanji") << "四行" << "新規" << 5 << 入("令和元", "R", "2019", "05", "01") << 二文字 << 誤
                                 << 名;
    QTest::newRow("two half-width letters") << "四行" << "新規" << 5 << 入("RW", "R", "2019", "05", "01") << 二文字
                                            << 誤 << 名;
    QTest::newRow("kanji and a blank") << "四行" << "新規" << 5 << 入("令 ", "R", "2019", "05", "01") << 二文字 << 誤
                                       << 名;
    // 昭和 is refused as an old name with its own message, while 令和 in the 標準 table further down is
    // reported as registered.
    QTest::newRow("an old name") << "四行" << "新規" << 5 << 入("昭和", "R", "2019", "05", "01")
                                 << "年号名が間違っています\r\r既存の年号名は使えません。 新しい年号名を入力して下さい" << 誤
                                 << 名;
    // The width and the number of characters are judged first. A single half-width character that
    // is no capital, such as r or 7, gets the other message below.
    const QString 半角 = "記号は アルファベットの 半角の大文字 1文字で入力して下さい";
    QTest::newRow("full-width capital") << "四行" << "新規" << 5 << 入("令和", "Ｒ", "2019", "05", "01") << 半角 << 誤
                                        << 字;
    QTest::newRow("two letters") << "四行" << "新規" << 5 << 入("令和", "RE", "2019", "05", "01") << 半角 << 誤 << 字;
    QTest::newRow("no letter") << "四行" << "新規" << 5 << 入("令和", "  ", "2019", "05", "01") << 半角 << 誤 << 字;
    const QString 大文字 = "記号が間違っています\rアルファベットの大文字で 入力して下さい";
    QTest::newRow("lower-case letter") << "四行" << "新規" << 5 << 入("令和", "r", "2019", "05", "01") << 大文字 << 誤
                                       << 字;
    QTest::newRow("digit") << "四行" << "新規" << 5 << 入("令和", "7", "2019", "05", "01") << 大文字 << 誤 << 字;
    QTest::newRow("blanks around the letter pass") << "四行" << "新規" << 5 << 入("令和", " R ", "2019", "05", "01")
                                                   << "" << 0 << 0;
    QTest::newRow("an old letter") << "四行" << "新規" << 5 << 入("令和", "S", "2019", "05", "01")
                                   << "記号が間違っています\r\r既存の記号は使えません。 新しい記号を入力して下さい" << 誤
                                   << 字;
    QTest::newRow("three-digit year") << "四行" << "新規" << 5 << 入("令和", "R", "201", "05", "01")
                                      << "年数は ４桁で入力して下さい" << 誤 << 年;
    QTest::newRow("year with a letter") << "四行" << "新規" << 5 << 入("令和", "R", "20I9", "05", "01")
                                        << "年数は 数字で入力して下さい" << 誤 << 年;
    // The years on either side of the accepted range. 2009 itself gets through, as the 2009/02/30
    // row shows.
    QTest::newRow("2008") << "四行" << "新規" << 5 << 入("令和", "R", "2008", "05", "01") << "年数が間違っています"
                          << 誤 << 年;
    QTest::newRow("2151") << "四行" << "新規" << 5 << 入("令和", "R", "2151", "05", "01") << "年数が間違っています"
                          << 誤 << 年;
    QTest::newRow("month 13") << "四行" << "新規" << 5 << 入("令和", "R", "2019", "13", "01") << "月が間違っています"
                              << 誤 << 月;
    QTest::newRow("empty month") << "四行" << "新規" << 5 << 入("令和", "R", "2019", "", "01") << "月が間違っています"
                                 << 誤 << 月;
    QTest::newRow("day 32") << "四行" << "新規" << 5 << 入("令和", "R", "2019", "05", "32") << "日が間違っています"
                            << 誤 << 日;
    QTest::newRow("day 0") << "四行" << "新規" << 5 << 入("令和", "R", "2019", "05", "00") << "日が間違っています"
                           << 誤 << 日;
    // Year, month and day are each within range, so only the check of the complete date can catch
    // this one.
    QTest::newRow("2009/02/30") << "四行" << "新規" << 5 << 入("令和", "R", "2009", "02", "30")
                                << "年月日の 設定が 間違っています" << 誤 << 日;
    QTest::newRow("registered name") << "標準" << "新規" << 6 << 入("令和", "X", "2031", "01", "01")
                                     << "年号名 [ 令和 ]は 登録済み" << 無 << 名;
    QTest::newRow("registered letter") << "標準" << "新規" << 6 << 入("翠和", "R", "2031", "01", "01")
                                       << "年号の記号 [ R ]は 登録済み" << 無 << 名;
    // The letter is looked up as it is stored, without its blanks.
    QTest::newRow("registered letter with a blank") << "標準" << "新規" << 6 << 入("翠和", " R", "2031", "01", "01")
                                                    << "年号の記号 [ R ]は 登録済み" << 無 << 名;
    QTest::newRow("new era before the current one began")
        << "標準" << "新規" << 6 << 入("翠和", "X", "2018", "01", "01") << "次期年号の開始年月日 [ 2018/01/01 ]は 小さ過ぎます"
        << 無 << 名;
    // The running era's own name and letter are in the table already, so a lookup would refuse
    // every correction that leaves them as they are.
    QTest::newRow("correction: names are not looked up") << "標準" << "訂正" << 5 << 入("令和", "R", "2019", "06", "01")
                                                         << "" << 0 << 0;
  }
  void registrationChecks() {
    QFETCH(QString, table);
    QFETCH(QString, mode);
    QFETCH(int, no);
    QFETCH(QStringList, input);
    QFETCH(QString, message);
    QFETCH(int, style);
    QFETCH(int, box);
    年号表設定(table);
    const QStringList before = 表();
    const auto r = 登録点検(モード(mode), no, input[0], input[1], input[2], input[3], input[4]);
    if (message.isEmpty()) {
      // The text is taken from r only if it holds a refusal, so an accepted row never reads an
      // empty optional.
      QVERIFY2(!r, qPrintable(r ? r->メッセージ : QString()));
    } else {
      // QVERIFY leaves the test on failure, which keeps the lines below from reading an empty r.
      QVERIFY(r);
      QCOMPARE(r->メッセージ, message);
      QCOMPARE(r->形式, style);
      QCOMPARE(int(r->欄), box);
    }
    QCOMPARE(表(), before);  // checking writes nothing
  }

  // The era before the written one keeps at least one day, so the table
  // stays in end-date order.
  void firstDayAgainstThePreviousEras_data() {
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QDate>("first");
    QTest::addColumn<bool>("refused");
    // new era 6 after 令和 (from 2019/05/01)
    QTest::newRow("new: before 平成 ended") << "新規" << QDate(2019, 4, 29) << true;
    // A new era beginning on day d makes 令和 end on d - 1. For 2019/05/01 that is 2019/04/30,
    // before 令和 began; 2019/05/02 leaves it exactly one day.
    QTest::newRow("new: the day 平成 ended") << "新規" << QDate(2019, 4, 30) << true;
    QTest::newRow("new: the day 令和 began") << "新規" << QDate(2019, 5, 1) << true;
    QTest::newRow("new: the day after") << "新規" << QDate(2019, 5, 2) << false;
    // correcting era 5: 平成 must still end after 昭和 (1989/01/07)
    QTest::newRow("correct: before the end of era 3") << "訂正" << QDate(1988, 12, 31) << true;
    QTest::newRow("correct: the day era 3 ended") << "訂正" << QDate(1989, 1, 7) << true;
    // 平成 would end on 1989/01/07, the same day as 昭和, and so have no day left. From 1989/01/09 on
    // it keeps 1989/01/08.
    QTest::newRow("correct: the day after") << "訂正" << QDate(1989, 1, 8) << true;
    QTest::newRow("correct: 平成 keeps one day") << "訂正" << QDate(1989, 1, 9) << false;
  }
  void firstDayAgainstThePreviousEras() {
    QFETCH(QString, mode);
    QFETCH(QDate, first);
    QFETCH(bool, refused);
    年号表設定("標準");
    QString m = "前回";
    const bool 新規 = mode == "新規";
    // The number has to fit the mode: 6 is the next free era, 5 the running one. FUN点検 returns 1
    // for a refusal and writes m only then.
    const int r = FUN点検(モード(mode), 新規 ? 6 : 5, 新規 ? "翠和" : "令和", 新規 ? "X" : "R", first, m);
    QCOMPARE(r, refused ? 1 : 0);
    // In Qt's own date formats MM is the month and mm the minutes, unlike the formats FUN日付変換
    // takes.
    QCOMPARE(m, refused ? "次期年号の開始年月日 [ " + first.toString("yyyy/MM/dd") + " ]は 小さ過ぎます" : "前回");
  }

  // Follows a new era through storing, reading back and converting. Saving cuts the blanks off the
  // letter, takes the abbreviation 令 from the name, ends 平成 on the day before the first day and
  // gives the new row the open end 9000/12/31.
  void registerAndReadNewEra() {
    年号表設定("四行");
    // Must be in place before 年号表読込み runs below; otherwise the platform could supply 令和 and the
    // conversions would not show that the table is used.
    const era_calendar::差替え 平成まで(era_calendar::現行の暦().先頭(4));
    保存(区分::新規, 5, "令和", " R ", QDate(2019, 5, 1));
    QCOMPARE(表(), (QStringList{"1 M 明 明治 1912/07/29", "2 T 大 大正 1926/12/24", "3 S 昭 昭和 1989/01/07",
                               "4 H 平 平成 2019/04/30", "5 R 令 令和 9000/12/31"}));
    // The first day is not stored, so 20190501 comes from the end of 平成 plus one day.
    const 欄内容 r = 欄内容取得(区分::訂正);
    QCOMPARE((QStringList{QString::number(r.NO), r.年号名, r.記号, r.年 + r.月 + r.日}),
             (QStringList{"5", "令和", "R", "20190501"}));
    // Once loaded, the date conversion reads the new era from the table.
    年号表読込み();
    QCOMPARE(int(OS対応年号数), 4);
    QString err;
    QCOMPARE(FUN日付変換("R02/05/01", "yyyy/mm/dd", err), QString("2020/05/01"));
    QCOMPARE(FUN日付変換("2019/05/01", "gee", err), QString("R01"));
  }

  void correctTheCurrentEra() {
    年号表設定("標準");
    // Moving the first day to 2019/06/01 also moves the end of 平成 to 2019/05/31. The abbreviation
    // stays 令 because the new name begins with the same kanji.
    保存(区分::訂正, 5, "令話", "Q", QDate(2019, 6, 1));
    QCOMPARE(表().mid(3), (QStringList{"4 H 平 平成 2019/05/31", "5 Q 令 令話 9000/12/31"}));
  }

  // Saving and deleting touch two rows, the era and the one before it. If the second step fails,
  // the first must be undone, or the table would be left without a running era.
  void failedWriteChangesNothing() {
    年号表設定("標準");
    const QStringList before = 表();
    // era 5 would end before the missing era 6 is found
    QVERIFY_THROWS_EXCEPTION(db::DbError, 保存(区分::訂正, 6, "翠和", "X", QDate(2031, 1, 1)));
    QVERIFY_THROWS_EXCEPTION(db::DbError, 削除(6));
    // An invalid first day gives no last day for the era before, so it is refused with a different
    // exception than a database failure.
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, 保存(区分::新規, 6, "翠和", "X", QDate()));
    QCOMPARE(表(), before);
  }

  // Adding era 6 closes 令和 on 2030/12/31; deleting it must open 令和 again with 9000/12/31. The next
  // new era then gets number 6 once more.
  void deleteTheCurrentEra() {
    年号表設定("標準");
    保存(区分::新規, 6, "翠和", "X", QDate(2031, 1, 1));
    QCOMPARE(表().last(), QString("6 X 翠 翠和 9000/12/31"));
    QCOMPARE(年号名取得(6), QString("翠和"));
    削除(6);
    QCOMPARE(表().last(), QString("5 R 令 令和 9000/12/31"));
    QCOMPARE(欄内容取得(区分::新規).NO, 6);
  }

  // An era may be deleted only if the platform does not know it. The answer for 令和 therefore
  // changes with the calendar, while the table plays no part in these rows.
  void deletableEras_data() {
    QTest::addColumn<QString>("calendar");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("deletable");
    QTest::newRow("平成") << "現行" << "平成" << false;
    QTest::newRow("令和, platform knows it") << "現行" << "令和" << false;
    QTest::newRow("令和, platform ends with 平成") << "平成まで" << "令和" << true;
    QTest::newRow("an era no platform knows") << "現行" << "翠和" << true;
  }
  void deletableEras() {
    QFETCH(QString, calendar);
    QFETCH(QString, name);
    QFETCH(bool, deletable);
    // Declared outside the if so that the replacement is still in force when 削除可能 is called; an
    // object made inside the branch would end with it.
    std::optional<era_calendar::差替え> 暦;
    if (calendar == "平成まで") 暦.emplace(era_calendar::現行の暦().先頭(4));
    QCOMPARE(削除可能(name), deletable);
  }

  void listByNumber() {
    年号表設定("標準");
    // An end date stored with a time must still be listed as the bare date.
    db::exec(共通接続, "UPDATE 年号表 SET 終了西暦年月日 = '9000/12/31 00:00:00' WHERE NO = 5");
    const QList<年号表行> rows = 年号表一覧();
    QCOMPARE(rows.size(), 5);
    QCOMPARE(rows.first().NO, 1);
    QCOMPARE(rows.last().NO, 5);
    QCOMPARE(rows.last().記号 + rows.last().名 + rows.last().終了日, QString("R令和9000/12/31"));
  }

  // The box is padded to two digits and keeps the last two of a longer entry, so 123 leaves 23.
  // Text that is no number empties the box, and 登録点検 then refuses an empty month.
  void monthAndDayBoxes_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("left");
    QTest::newRow("one digit") << "5" << "05";
    QTest::newRow("two digits") << "12" << "12";
    QTest::newRow("three digits keep the last two") << "123" << "23";
    QTest::newRow("blanks around") << " 7 " << "07";
    QTest::newRow("letters") << "ab" << "";
    QTest::newRow("empty") << "" << "";
  }
  void monthAndDayBoxes() {
    QFETCH(QString, typed);
    QFETCH(QString, left);
    QCOMPARE(月日欄整形(typed), left);
  }
};

// As Q_OBJECT is used in a .cpp file, the moc file must follow the class, or the test would not
// link.
TRELMONT_TEST_GUILESS_MAIN(TestEraMaintenance)
#include "tst_era_maintenance.moc"
