/*
 * Checks which dates the screens accept, how three typed texts become one date, how a date is
 * stepped and which texts the menu shows, all without widgets. Books screens get their limits from
 * the month areas, other screens a wide fixed period. The lower limit is the last day refused,
 * while the upper limit is the last day accepted. Month areas, the latest month and 日付エラー文 are
 * shared by all the tests, so a test that depends on them sets them first, mostly through 月度設定.
 */
#include <QtTest>

#include <memory>

#include "common/date_boxes.h"
#include "common/eras.h"
#include "common/globals.h"
#include "tests/support/fixture.h"
#include "tests/support/responder.h"
#include "tests/support/test_main.h"

namespace {

using testsupport::月度設定;

QString 文字(const QDate& d) { return d.toString("yyyy/MM/dd"); }

// One screen of each kind: 帳簿 is held to the period of the books, 見積 to the wide one.
const QString 帳簿 = "会計_振替入力";
const QString 見積 = "見積書作成";

}  // namespace

class TestDateLimits : public QObject {
  Q_OBJECT
  std::unique_ptr<testsupport::TempBooks> books_;
  testsupport::BeepCounter beepCounter_;
  // Bound to the counter declared above it; init() sets it back to 0 before each row.
  int& beeps_ = beepCounter_.count;

 private slots:
  void initTestCase() {
    books_ = std::make_unique<testsupport::TempBooks>();
    年号表読込み();
  }
  void cleanupTestCase() {
    books_.reset();
  }
  void init() { beeps_ = 0; }

  void booksScreens_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("books");
    QTest::newRow("sales and purchases") << "会計_仕入売上処理" << true;
    QTest::newRow("receivables and payables") << "会計_売掛買掛処理" << true;
    QTest::newRow("other cash and bank") << "会計_他現金当座入出金" << true;
    QTest::newRow("transfers") << "会計_振替入力" << true;
    QTest::newRow("quotes") << "見積書作成" << false;
    QTest::newRow("date-entry dialog") << "年月日入力" << false;
    // The whole name has to match. A comparison of the beginning only would put this screen under
    // the limits of the books.
    QTest::newRow("a name that only begins alike") << "会計_振替入力2" << false;
  }
  void booksScreens() {
    QFETCH(QString, name);
    QFETCH(bool, books);
    QCOMPARE(帳簿入力画面か(name), books);
  }

  void periods_data() {
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("closing");
    QTest::addColumn<int>("method");
    QTest::addColumn<QString>("lower");
    QTest::addColumn<QString>("upper");
    // The first area 202304 gives the lower limit 2023/04/30. The latest area is 202405, and the
    // month after it gives the upper limit 2024/06/30.
    QTest::newRow("books, month end") << 帳簿 << "0331" << 0 << "2023/04/30" << "2024/06/30";
    QTest::newRow("books, method 1 on the 20th") << 帳簿 << "0320" << 1 << "2023/04/20" << "2024/06/20";
    // With method 2 an area closes in the following month, so 202406 ends on 2024/07/20 and not on
    // 06/20. The lower limit is the same as with method 1.
    QTest::newRow("books, method 2 on the 20th") << 帳簿 << "0320" << 2 << "2023/04/20" << "2024/07/20";
    // A closing day of 27 gives the same limits as closing at the month's end.
    QTest::newRow("books, method 1 on the 27th: month ends") << 帳簿 << "0327" << 1 << "2023/04/30" << "2024/06/30";
    QTest::newRow("other, month end") << 見積 << "0331" << 0 << "1870/01/01" << "2087/01/31";
    QTest::newRow("other, method 1") << 見積 << "0320" << 1 << "1870/01/01" << "2087/01/31";
    // Only the upper limit depends on the method here: method 2 moves it on by one month, to the
    // end of February 2087.
    QTest::newRow("other, method 2") << 見積 << "0320" << 2 << "1870/01/01" << "2087/02/28";
  }
  void periods() {
    QFETCH(QString, screen);
    QFETCH(QString, closing);
    QFETCH(int, method);
    QFETCH(QString, lower);
    QFETCH(QString, upper);
    月度設定("202304", "202405", closing, method);
    const 入力期間 p = FUN入力期間(screen);
    QCOMPARE(文字(p.下限), lower);
    QCOMPARE(文字(p.上限), upper);
  }

  // The limits are worked out at each call and not kept, so a new or deleted month area counts at
  // once.
  void periodFollowsTheMonthAreas() {
    月度設定("202304", "202405", "0331", 0);
    QCOMPARE(文字(帳簿入力期間().上限), QString("2024/06/30"));
    db::exec(共通接続, "INSERT INTO 各月度の締日税率年度 (処理年月, 処理年度, 決算月日, 締切法) VALUES "
                       "('202406', '2024', '0331', 0)");
    // The global moves on together with the new row, as the latest area is now 202406 and July
    // becomes the last month allowed.
    最新処理年月 = "202406";
    QCOMPARE(文字(帳簿入力期間().上限), QString("2024/07/31"));
    // The lower limit follows the earliest area left. The table is not put back; later tests that
    // need it fill it again with 月度設定.
    db::exec(共通接続, "DELETE FROM 各月度の締日税率年度 WHERE 処理年月 = '202304'");
    QCOMPARE(文字(帳簿入力期間().下限), QString("2023/05/31"));
  }

  // Without month areas there are no limits to check against. That is an exception even for a
  // proper date, not the "ER" given for a wrong entry.
  void emptyMonthTableFails() {
    db::exec(共通接続, "DELETE FROM 各月度の締日税率年度");
    QVERIFY_THROWS_EXCEPTION(db::DbError, 帳簿入力期間());
    QString err;
    QVERIFY_THROWS_EXCEPTION(db::DbError, FUN年月日合成("R06", "01", "10", err));
  }

  void join_data() {
    QTest::addColumn<QString>("latest");  // month areas from 202304 on, month end
    QTest::addColumn<QStringList>("boxes");
    QTest::addColumn<QString>("result");
    QTest::addColumn<QString>("error");
    // A reason left from an earlier call. Rows that succeed expect it unchanged, so callers must
    // go by the result and not by the error text.
    const QString 前回 = "前回の理由";
    // The closing date is itself refused, and the message names the day after it, 05/01, as the
    // first one allowed.
    QTest::newRow("closing date of the first month area")
        << "202405" << QStringList{"R05", "04", "30"} << "ER"
        << "入力した日付 [ R05 04 30 ] は 使えません\r\rR05年 05月 01日 以降の 日付でなければ いけません";
    QTest::newRow("the day after it") << "202405" << QStringList{"R05", "05", "01"} << "2023/05/01" << 前回;
    QTest::newRow("last day of the month after the latest")
        << "202405" << QStringList{"R06", "06", "30"} << "2024/06/30" << 前回;
    QTest::newRow("the day after that")
        << "202405" << QStringList{"R06", "07", "01"} << "ER"
        << "入力した日付 [ R06 07 01 ] は まだ 使えない日付です\r\rR06年 06月 30日 以前の 日付でなければ いけません";
    // A Western year is taken as it is, and one-digit months and days are padded in the result.
    QTest::newRow("Western year in the box") << "202405" << QStringList{"2024", "1", "5"} << "2024/01/05" << 前回;
    QTest::newRow("no such day") << "202405" << QStringList{"R06", "02", "30"} << "ER" << "日にちの入力間違い";
    QTest::newRow("unknown era") << "202405" << QStringList{"Q06", "02", "01"} << "ER" << "認識されない年号です";
  }
  void join() {
    QFETCH(QString, latest);
    QFETCH(QStringList, boxes);
    QFETCH(QString, result);
    QFETCH(QString, error);
    月度設定("202304", latest, "0331", 0);
    // Set anew for each row, since a refused row before it has overwritten the text.
    日付エラー文 = "前回の理由";
    QCOMPARE(FUN年月日合成(boxes[0], boxes[1], boxes[2], 日付エラー文), result);
    QCOMPARE(日付エラー文, error);
  }

  // Every screen joins with the books' period; the caller's error text may
  // be another variable than 日付エラー文.
  void joinIntoAnotherErrorText() {
    月度設定("202304", "202405", "0331", 0);
    // Starts empty, so the text found afterwards can only have come through the parameter.
    QString err;
    QCOMPARE(FUN年月日合成("R06", "02", "30", err), QString("ER"));
    QCOMPARE(err, QString("日にちの入力間違い"));
  }

  void step_data() {
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QStringList>("boxes");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<int>("by");
    QTest::addColumn<QStringList>("written");  // empty: nothing written
    QTest::addColumn<int>("beeps");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QStringList>("monthDay");  // 月 and 日 afterwards
    // Stands for "nothing written" in one column and "no message" in another.
    const QStringList 無;
    // Month areas 202304..202405, month end: books dates 2023/05/01 to 2024/06/30.
    QTest::newRow("a day forward") << 帳簿 << QStringList{"R06", "03", "10"} << "日" << 1
                                   << QStringList{"R06", "03", "11"} << 0 << 無 << QStringList{"03", "10"};
    // 2024 is a leap year, so the day before 1 March is the 29th.
    QTest::newRow("a day back") << 帳簿 << QStringList{"R06", "03", "01"} << "日" << -1
                                << QStringList{"R06", "02", "29"} << 0 << 無 << QStringList{"03", "01"};
    // 31 February doesn't exist, so the day is cut to the 29th, without the beep and message that
    // a typed 31st would bring.
    QTest::newRow("a month from the 31st into a shorter month")
        << 帳簿 << QStringList{"R06", "01", "31"} << "月" << 1 << QStringList{"R06", "02", "29"} << 0 << 無
        << QStringList{"01", "31"};
    QTest::newRow("a year back") << 帳簿 << QStringList{"R06", "05", "15"} << "年" << -1
                                 << QStringList{"R05", "05", "15"} << 0 << 無 << QStringList{"05", "15"};
    // A refused step returns no value at all, so the caller has nothing to write and only the beep
    // is noticed.
    QTest::newRow("+1 on the upper limit") << 帳簿 << QStringList{"R06", "06", "30"} << "日" << 1 << 無 << 1 << 無
                                           << QStringList{"06", "30"};
    QTest::newRow("+1 month past the upper limit") << 帳簿 << QStringList{"R06", "06", "01"} << "月" << 1 << 無 << 1
                                                   << 無 << QStringList{"06", "01"};
    // The target 2023/04/30 equals the lower limit, and that day is already refused.
    QTest::newRow("-1 onto the lower limit") << 帳簿 << QStringList{"R05", "05", "01"} << "日" << -1 << 無 << 1 << 無
                                             << QStringList{"05", "01"};
    QTest::newRow("-1 to the first allowed day") << 帳簿 << QStringList{"R05", "05", "02"} << "日" << -1
                                                 << QStringList{"R05", "05", "01"} << 0 << 無
                                                 << QStringList{"05", "02"};
    // R01 begins on 2019/05/01, so the era is chosen again after the step: the day before is
    // H31/04/30.
    QTest::newRow("into the era before") << 見積 << QStringList{"R01", "05", "01"} << "日" << -1
                                         << QStringList{"H31", "04", "30"} << 0 << 無 << QStringList{"05", "01"};
    QTest::newRow("other screen: beyond the books period")
        << 見積 << QStringList{"R06", "06", "30"} << "日" << 1 << QStringList{"R06", "07", "01"} << 0 << 無
        << QStringList{"06", "30"};
    // M03 is 1870, so the target is the fixed lower limit itself, refused just as for the books.
    QTest::newRow("other screen: onto 1870/01/01") << 見積 << QStringList{"M03", "01", "02"} << "日" << -1 << 無 << 1
                                                   << 無 << QStringList{"01", "02"};
    // R69 is 2087, so the start is the last day accepted with this closing method.
    QTest::newRow("other screen: past 2087/01/31") << 見積 << QStringList{"R69", "01", "31"} << "日" << 1 << 無 << 1
                                                   << 無 << QStringList{"01", "31"};
    // Letters are read as 1, and the caller's own month variable is changed to "01". The day
    // variable keeps 15, as the step shows only in the returned value.
    QTest::newRow("letters in the month box") << 帳簿 << QStringList{"R06", "ab", "15"} << "日" << 1
                                              << QStringList{"R06", "01", "16"} << 0 << 無 << QStringList{"01", "15"};
    QTest::newRow("letters in the day box") << 帳簿 << QStringList{"R06", "03", "x"} << "月" << -1
                                            << QStringList{"R06", "02", "01"} << 0 << 無 << QStringList{"03", "01"};
    // A unit that is none of day, month or year moves nothing; the date comes back padded while
    // the caller's texts stay "3" and "9".
    QTest::newRow("another unit writes the date again") << 帳簿 << QStringList{"R06", "3", "9"} << "週" << 1
                                                        << QStringList{"R06", "03", "09"} << 0 << 無
                                                        << QStringList{"3", "9"};
    // The limits are applied to steps of one. Two days on from 06/30 gives 07/02, past the upper
    // limit, with no beep.
    QTest::newRow("a larger step is not held to the limits")
        << 帳簿 << QStringList{"R06", "06", "30"} << "日" << 2 << QStringList{"R06", "07", "02"} << 0 << 無
        << QStringList{"06", "30"};
    // The cut day goes both into the returned boxes and into the caller's variable, and no step
    // follows: the result is the 30th, not 1 May.
    QTest::newRow("day 31 of a 30-day month") << 帳簿 << QStringList{"R06", "04", "31"} << "日" << 1
                                              << QStringList{"R06", "04", "30"} << 1
                                              << QStringList{"日にちの入力間違い"} << QStringList{"04", "30"};
    // With an unknown era the month's length can't be judged, so even day 31 of April comes back
    // as typed.
    QTest::newRow("unknown era keeps the typed texts")
        << 帳簿 << QStringList{"Q06", "04", "31"} << "日" << 1 << QStringList{"Q06", "04", "31"} << 1
        << QStringList{"認識されない年号です"} << QStringList{"04", "31"};
  }
  void step() {
    QFETCH(QString, screen);
    QFETCH(QStringList, boxes);
    QFETCH(QString, unit);
    QFETCH(int, by);
    QFETCH(QStringList, written);
    QFETCH(int, beeps);
    QFETCH(QStringList, shown);
    QFETCH(QStringList, monthDay);
    月度設定("202304", "202405", "0331", 0);
    testsupport::MsgResponder r;
    // Copies the call may change; monthDay checks what it left in them.
    QString 月 = boxes[1], 日 = boxes[2];
    const auto out = 日付増減(screen, boxes[0], 月, 日, unit, by);
    // No value is turned into an empty list, to be compared with 無.
    QCOMPARE((out ? QStringList{out->年, out->月, out->日} : QStringList{}), written);
    QCOMPARE(beeps_, beeps);
    QCOMPARE(r.本文一覧(), shown);
    QCOMPARE((QStringList{月, 日}), monthDay);
  }

  void menuTexts_data() {
    QTest::addColumn<QString>("closing");
    QTest::addColumn<int>("method");
    QTest::addColumn<QString>("date");
    QTest::addColumn<QStringList>("texts");  // 年, 月, 日, 年度, 月度
    QTest::newRow("calendar months") << "0331" << 0 << "2026/04/15" << QStringList{"R08", "04", "15", "R08", "04"};
    // An area that closes on the 20th ends on 20 April, so the 25th already belongs to area 05
    // while the date itself stays in April.
    QTest::newRow("after the 20th: next month area") << "0320" << 1 << "2026/04/25"
                                                     << QStringList{"R08", "04", "25", "R08", "05"};
    // 年度 is the year of the month area, not of the date: 25 December of R07 lies in area 01 of
    // R08.
    QTest::newRow("into the next year") << "0320" << 1 << "2025/12/25" << QStringList{"R07", "12", "25", "R08", "01"};
    // With method 2 the March area runs to 20 April, so the 10th still counts as 03.
    QTest::newRow("method 2: the month before") << "0320" << 2 << "2026/04/10"
                                                << QStringList{"R08", "04", "10", "R08", "03"};
    // The date may also come with an era year, and the area's year then keeps the same era.
    QTest::newRow("era date") << "0331" << 0 << "H31/04/30" << QStringList{"H31", "04", "30", "H31", "04"};
  }
  void menuTexts() {
    QFETCH(QString, closing);
    QFETCH(int, method);
    QFETCH(QString, date);
    QFETCH(QStringList, texts);
    // Wide enough to cover the dates of all the rows, from April 2019 to April 2026.
    月度設定("201901", "202612", closing, method);
    const メニュー日付 t = メニュー日付文字(date);
    QCOMPARE((QStringList{t.年, t.月, t.日, t.年度, t.月度}), texts);
  }
};

TRELMONT_TEST_GUILESS_MAIN(TestDateLimits)
#include "tst_date_limits.moc"
