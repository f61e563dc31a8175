/*
 * Runs the date conversion functions over rows of text, format and expected result, and checks
 * both the returned text and the reason left behind. A case first picks the platform calendar
 * through 暦設定, then sets the era table through 年号表設定, and only then converts, because the loading
 * step depends on the calendar. The loaded eras and 日付エラー文 outlive a row, so a case sets what it
 * relies on before it calls. Further tests cover the separators and padding of typed dates, the
 * hint text and the end of the preceding era.
 */
#include <QtTest>

#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "common/dates.h"
#include "common/eras.h"
#include "common/globals.h"
#include "platform/era_calendar.h"
#include "tests/support/fixture.h"
#include "tests/support/test_main.h"

namespace {

// The era tables the cases run on.
//  標準: the starter rows, 平成 ending 2019/04/30 and 令和 open.
//  第六: a sixth era X (翠和) after 令和, which ends 2030/12/31.
void 年号表設定(const QString& 表) {
  // Names the rows now in the table, so that a run of cases on the same table rewrites nothing.
  // This holds only while no case changes 年号表 by itself: the next call with the same name would
  // keep the changed rows.
  static QString 書いた表;
  // std::exchange records the new name and hands back the former one. Calls with 標準, 標準, 第六
  // therefore write, only reload, then write again.
  if (std::exchange(書いた表, 表) == 表) {
    年号表読込み();  // the platform calendar may have changed
    return;
  }
  // The delete and the inserts are committed together, so a failed insert cannot leave a table
  // with only some of its eras.
  db::Transaction t(共通接続);
  db::exec(共通接続, "DELETE FROM 年号表");
  // 9000/12/31 marks the era still running. With 第六, 令和 ends on 2030/12/31 instead, so X begins
  // the day after, on 2031/01/01.
  const QString 令和終了 = 表 == "第六" ? "2030/12/31" : "9000/12/31";
  const QVariantList 行[] = {
      {1, "M", "明", "明治", "1912/07/29"}, {2, "T", "大", "大正", "1926/12/24"},
      {3, "S", "昭", "昭和", "1989/01/07"}, {4, "H", "平", "平成", "2019/04/30"},
      {5, "R", "令", "令和", 令和終了},
  };
  for (const auto& r : 行) db::exec(共通接続, "INSERT INTO 年号表 VALUES (?, ?, ?, ?, ?)", r);
  if (表 == "第六") db::exec(共通接続, "INSERT INTO 年号表 VALUES (6, 'X', '翠', '翠和', '9000/12/31')");
  t.commit();
  年号表読込み();
}

// 現行: the platform knows 令和; 平成まで: its last era is 平成.
struct 暦設定 {
  // Empty for 現行, which leaves the platform calendar alone. Otherwise the replacement lasts as
  // long as this object, so a case must keep it in a named variable until its last conversion.
  std::optional<era_calendar::差替え> 差替え;
  explicit 暦設定(const QString& 暦) {
    // Keeps the first four eras, 明治 to 平成, so that 令和 can come only from the era table.
    if (暦 == "平成まで") 差替え.emplace(era_calendar::現行の暦().先頭(4));
  }
};

// The formats the screens pass, with their text for 2010/12/10.
std::vector<std::pair<const char*, const char*>> 書式例() {
  // The format doubles as the row's tag, so the formats should stay distinct. The blank at the end
  // of the last one is deliberate input: it shows whether an output is trimmed.
  return {
      {"yyyy/mm/dd", "2010/12/10"},
      {"yyyy/mm", "2010/12"},
      {"yyyymm", "201012"},
      {"yyyymmdd", "20101210"},
      {"yyyy", "2010"},
      {"yy/mm/dd", "10/12/10"},
      {"yyyy/1/1", "2010/1/1"},
      {"gee", "H22"},
      {"g ee", "H 22"},
      {"gee mm", "H22 12"},
      {"gee/mm", "H22/12"},
      {"g ee mm", "H 22 12"},
      {"gee mm dd", "H22 12 10"},
      {"geemmdd", "H221210"},
      {"g ee mm dd", "H 22 12 10"},
      {"mm", "12"},
      {"dd", "10"},
      {"mm/dd", "12/10"},
      {"mm.dd", "12.10"},
      {"g ee年 mm月", "H 22年 12月"},
      {"g ee年 mm月 dd日", "H 22年 12月 10日"},
      {"gee年mm月dd日", "H22年12月10日"},
      {"gee年 mm月 dd日", "H22年 12月 10日"},
      {"g ee年mm月dd日 以前", "H 22年12月10日 以前"},
      {"g ee年 mm月 dd日 〆", "H 22年 12月 10日 〆"},
      {"gee年mm月度", "H22年12月度"},
      {"gggee年mm月dd日", "平成22年12月10日"},
      {"ggg ee年mm月dd日", "平成 22年12月10日"},
      {"ggge年mm月", "平成22年12月"},
      {"ggg ee年 mm月 dd日 締め客", "平成 22年 12月 10日 締め客"},
      {"ggg ee 年 mm 月", "平成 22 年 12 月"},
      {"ggg ee年 mm月度 ", "平成 22年 12月度 "},
  };
}

// Placed in the reason before a call; finding it there afterwards shows that the conversion did
// not write to it.
const QString 前回 = QStringLiteral("前回の理由");
const QString 不可 = QStringLiteral("不可の日付です");

}  // namespace

// One TempBooks serves all the slots. Qt Test runs a slot once for each row its _data partner
// adds, between initTestCase and cleanupTestCase, so the table and the loaded eras carry over from
// row to row.
class TestDates : public QObject {
  Q_OBJECT
  std::unique_ptr<testsupport::TempBooks> books_;

 private slots:
  void initTestCase() { books_ = std::make_unique<testsupport::TempBooks>(); }
  void cleanupTestCase() { books_.reset(); }

  void conversions_data() {
    QTest::addColumn<QString>("calendar");
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("result");
    QTest::addColumn<QString>("reason");  // 前回: left unchanged
    const QString 例 = 日付入力例文();
    // All six columns are QString, so QTest cannot notice two swapped arguments; the order here
    // must follow the addColumn calls above.
    auto row = [](const char* tag, const QString& cal, const QString& tab, const QString& text, const QString& fmt,
                  const QString& res, const QString& why) {
      QTest::newRow(tag) << cal << tab << text << fmt << res << why;
    };
    const QString 現 = "現行", 旧 = "平成まで", 標 = "標準", 六 = "第六";
    const QString ymd = "yyyy/mm/dd";

    row("western slashes", 現, 標, "2010/12/10", ymd, "2010/12/10", 前回);
    row("western blanks", 現, 標, " 2010 12 10 ", ymd, "2010/12/10", 前回);
    row("western to era", 現, 標, "2010 12 10", "gee", "H22", 前回);
    // A missing day reads as the first of the month.
    row("western year and month", 現, 標, "2009/05", ymd, "2009/05/01", 前回);
    row("western 2200 is the limit", 現, 標, "2200/12/31", ymd, "2200/12/31", 前回);
    row("western above 2200", 現, 標, "2201/01/01", ymd, "ER", 不可);
    row("western no leap day", 現, 標, "2011/02/29", ymd, "ER", 不可);
    row("western month 13", 現, 標, "2010/13/01", ymd, "ER", 不可);
    row("western trailing text", 現, 標, "2010/12/10x", ymd, "ER", 不可);
    row("western eight digits", 現, 標, "20101210", ymd, "ER", 不可);
    // With neither an era nor a four-digit year the date cannot be placed, so the reason is the
    // whole hint text with its samples.
    row("two-digit year", 現, 標, "22/12/10", ymd, "ER", 例);
    row("leading slash", 現, 標, "/12/10", ymd, "ER", 例);
    // A journal's date text carries its time; it reads as the date.
    row("western with a time", 現, 標, "2027/01/01 09:24:17", ymd, "2027/01/01", 前回);
    row("western with a time to month", 現, 標, "2027/01/01 09:24:17", "yyyymm", "202701", 前回);
    row("western blanks with a time", 現, 標, "2027 01 01 9:24", "gee", "R09", 前回);
    row("era with a time", 現, 標, "R09/01/01 9:24", ymd, "2027/01/01", 前回);
    row("era kanji with a time", 現, 標, "令和9年1月1日 23:59:59", ymd, "2027/01/01", 前回);
    // The time is dropped only when it is valid in itself: an hour up to 23, minutes present, and
    // a blank between it and the day. Otherwise the whole text is refused, not just its tail.
    row("hour 24 is no time", 現, 標, "2027/01/01 24:00", ymd, "ER", 不可);
    row("time without a date", 現, 標, "2027/01/01 09", ymd, "ER", 不可);
    row("time glued to the day", 現, 標, "2027/01/0109:24", ymd, "ER", 不可);

    // The era may be given as letter, one-kanji abbreviation or full name, and its separators as
    // slashes, blanks or 年月日; the result is the same western date.
    row("era letter", 現, 標, "H22/12/10", ymd, "2010/12/10", 前回);
    row("era blanks", 現, 標, "H 22 12 10", ymd, "2010/12/10", 前回);
    row("era double blank", 現, 標, "H22  12 10", ymd, "2010/12/10", 前回);
    row("era name kanji", 現, 標, "平成22年12月10日", ymd, "2010/12/10", 前回);
    row("era abbreviation", 現, 標, "平22/12/10", ymd, "2010/12/10", 前回);
    row("era one-digit parts", 現, 標, "H22/1/1", ymd, "2010/01/01", 前回);
    row("era year and month", 現, 標, "H22/12", ymd, "2010/12/01", 前回);
    row("era name year and month", 現, 標, "平成22年12月", ymd, "2010/12/01", 前回);
    // Year and month are enough, but a year alone is not, although FUN年月日補完 would fill it up to
    // H22/01/01.
    row("era year alone", 現, 標, "H22", ymd, "ER", 不可);
    row("empty", 現, 標, "", ymd, "ER", 不可);
    row("blanks only", 現, 標, "   ", ymd, "ER", 不可);
    row("four parts", 現, 標, "H22/12/10/5", ymd, "ER", 例);
    row("lower-case letter", 現, 標, "h22/12/10", ymd, "ER", "認識されない年号です");
    row("unknown name", 現, 標, "HH22/12/10", ymd, "ER", "認識されない年号です");
    // Era input names the part that is wrong, where the same mistake in western input gives only
    // the general 不可.
    row("month 13", 現, 標, "H22/13/01", ymd, "ER", "月の入力間違い");
    row("30 February", 現, 標, "H22/02/30", ymd, "ER", "日にちの入力間違い");
    row("31 April", 現, 標, "H22/04/31", ymd, "ER", "日にちの入力間違い");
    row("day with a letter", 現, 標, "H22/12/1x", ymd, "ER", "日にちの入力間違い");
    // Era years run from 1 to 99; both neighbours of that range are refused.
    row("era year 0", 現, 標, "H00/12/10", ymd, "ER", "年数の入力間違い");
    row("era year 100", 現, 標, "H100/01/01", ymd, "ER", "年数の入力間違い");
    // Day 29 is within reach for February, so the day check lets it pass and the failure shows
    // only for the complete date, hence 不可 and not the day message. H23 is 2011; H24 is 2012, a
    // leap year.
    row("era no leap day", 現, 標, "H23/02/29", ymd, "ER", 不可);
    row("era leap day", 現, 標, "H24/02/29", ymd, "2012/02/29", 前回);
    // Two neighbouring days on either side of an era change: 1989/01/07 is still S64, 1989/01/08
    // is already H01.
    row("昭和 last day", 現, 標, "S64/01/07", "gee", "S64", 前回);
    row("平成 first day", 現, 標, "1989/01/08", "gee", "H01", 前回);

    // Twenty digits exceed even a 64-bit integer. Such a part must be refused as out of range and
    // must not wrap round to a value that looks valid.
    row("overflowing month", 現, 標, "H22/99999999999999999999/01", ymd, "ER", "月の入力間違い");
    row("overflowing era year", 現, 標, "H99999999999999999999/01/01", ymd, "ER", "年数の入力間違い");
    row("overflowing western month", 現, 標, "2010/99999999999999999999/01", ymd, "ER", 不可);
    row("overflowing western year", 現, 標, "99999999999/01/01", ymd, "ER", 不可);

    // An empty result is not an error: a failure returns ER and sets a reason, while these two
    // formats give no text and leave the reason alone.
    row("capital format", 現, 標, "2010/12/10", "YYYY/MM/DD", "", 前回);
    row("empty format", 現, 標, "H22/12/10", "", "", 前回);
    row("capital reads as small", 現, 標, "H22/12/10", "yyyy/mm/DD", "2010/12/10", 前回);

    // 令和 on a platform that knows it, and on one whose last era is 平成.
    for (const QString& cal : {現, 旧}) {
      // Both passes add the same cases, so the prefix keeps their tags apart in the test log.
      const QByteArray p = (cal == 現 ? "known " : "table ");
      auto r = [&](const char* tag, const QString& text, const QString& fmt, const QString& res, const QString& why) {
        QTest::newRow((p + tag).constData()) << cal << 標 << text << fmt << res << why;
      };
      // 令和 1 is 2019, so the western year is the era year plus 2018: R02 gives 2020.
      r("令和 2", "R02/05/01", ymd, "2020/05/01", 前回);
      r("令和 1", "R01/05/01", ymd, "2019/05/01", 前回);
      r("令和 leap day", "R02/02/29", ymd, "2020/02/29", 前回);
      r("令和 no leap day", "R03/02/29", ymd, "ER", 不可);
      r("令和 name", "令和2年5月1日", ymd, "2020/05/01", 前回);
      r("令和 era to era", "令02 5 1", "gee mm dd", "R02 05 01", 前回);
      r("平成 last day", "2019/04/30", "gee", "H31", 前回);
      r("令和 first day", "2019/05/01", "gee", "R01", 前回);
      r("令和 full", "2020/05/01", "gggee年mm月dd日", "令和02年05月01日", 前回);
      // A single e writes the year without padding, 2年 where ee gives 02年. The next row shows that
      // it still writes both digits of 12.
      r("令和 short year", "2020/05/01", "ggge年mm月", "令和2年05月", 前回);
      r("令和 12", "2030/12/25", "ggge年mm月", "令和12年12月", 前回);
      r("令和 99", "2117/12/31", "gee", "R99", 前回);
    }
    // The era table refuses an era year of 100 or more.
    row("table 令和 100", 旧, 標, "2118/01/01", "gee", "ER", 不可);

    // A sixth era known only from the table, beginning on 1 January.
    for (const QString& cal : {現, 旧}) {
      const QByteArray p = (cal == 現 ? "sixth " : "sixth, 令和 too from table, ");
      auto r = [&](const char* tag, const QString& text, const QString& fmt, const QString& res, const QString& why) {
        QTest::newRow((p + tag).constData()) << cal << 六 << text << fmt << res << why;
      };
      r("X 2", "X02/03/01", ymd, "2032/03/01", 前回);
      r("X 1 by name", "翠和1年1月1日", ymd, "2031/01/01", 前回);
      // A platform that knows 令和 would count this day as R13. The table's end date for 令和 has to
      // win, which gives X01.
      r("X first day", "2031/03/01", "gee", "X01", 前回);
      r("X full", "2031/01/01", "gggee年mm月dd日", "翠和01年01月01日", 前回);
      r("令和 last day", "2030/12/31", "gee", "R12", 前回);
      // X 1 is 2031, so X02 is the leap year 2032 and X03 is 2033, which has no 29 February.
      r("X leap day", "X02/02/29", ymd, "2032/02/29", 前回);
      r("X no leap day", "X03/02/29", ymd, "ER", 不可);
      r("X unknown lower case", "x02/03/01", ymd, "ER", "認識されない年号です");
    }
  }
  // The calendar is replaced before the table is set, since 年号表設定 reloads the eras even when the
  // rows are unchanged. In the other order the conversion would run on eras loaded for the
  // previous row's calendar.
  void conversions() {
    QFETCH(QString, calendar);
    QFETCH(QString, table);
    QFETCH(QString, text);
    QFETCH(QString, format);
    QFETCH(QString, result);
    QFETCH(QString, reason);
    const 暦設定 g(calendar);
    年号表設定(table);
    QString 理由 = 前回;
    QCOMPARE(FUN日付変換(text, format, 理由), result);
    QCOMPARE(理由, reason);
  }

  void formats_data() {
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("text");
    for (const auto& r : 書式例()) QTest::newRow(r.first) << QString(r.first) << QString(r.second);
  }
  // Western and era input for the same day must give the same text, so the output depends on the
  // date and the format, not on how the date was typed.
  void formats() {
    QFETCH(QString, format);
    QFETCH(QString, text);
    年号表設定("標準");
    for (const QString& in : QStringList{"2010/12/10", "H22/12/10"}) {
      QString 理由 = 前回;
      QCOMPARE(FUN日付変換(in, format, 理由), text);
    }
  }

  // Dates after the platform's last era are written from the era table; the
  // texts must be those the platform writes, but trimmed.
  void tablePathWritesAsThePlatform_data() {
    QTest::addColumn<QString>("format");
    // Formats that begin with y are left out; what stays are the era formats and those with month
    // and day alone.
    for (const auto& r : 書式例())
      if (r.first[0] != 'y') QTest::newRow(r.first) << QString(r.first);
  }
  void tablePathWritesAsThePlatform() {
    QFETCH(QString, format);
    // The first day of 令和, a leap day, a two-digit era year and the last year the table can write,
    // R99.
    for (const QString& date : QStringList{"2019/05/01", "2020/02/29", "2030/12/25", "2117/12/31"}) {
      QString 理由 = 前回;
      // Needed in each pass: the block below leaves the eras loaded for a calendar that ends with
      // 平成.
      年号表設定("標準");
      const QString 既知 = FUN日付変換(date, format, 理由);
      QString 表から;
      {
        era_calendar::差替え 平成まで(era_calendar::現行の暦().先頭(4));
        年号表設定("標準");
        // Proves that the replacement took effect. Without it both texts could come from the
        // platform and the comparison would show nothing.
        QCOMPARE(OS年号有効終了日, QDate(2019, 4, 30));
        表から = FUN日付変換(date, format, 理由);
      }
      // For the format ending in a blank, the platform keeps that blank and the table path does
      // not.
      QCOMPARE(表から, 既知.trimmed());
      QCOMPARE(理由, 前回);
    }
  }

  // Here 00 stands for an unknown month or day and is carried into the result. The input text is
  // rewritten in place with its separators made uniform, also when the conversion fails. A failure
  // returns エラー but does not always set a reason, so callers must go by the result.
  void inputConversion_data() {
    QTest::addColumn<QString>("calendar");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("result");
    QTest::addColumn<QString>("normalised");
    QTest::addColumn<QString>("reason");  // 日付エラー文 afterwards; 前回: unchanged
    auto row = [](const char* tag, const QString& cal, const QString& text, const QString& fmt, const QString& res,
                  const QString& norm, const QString& why) {
      QTest::newRow(tag) << cal << text << fmt << res << norm << why;
    };
    const QString 現 = "現行", 旧 = "平成まで";
    row("unknown day", 現, "S45/3/00", "g ee mm dd", "S 45 03 00", "S45/3/00", 前回);
    // Only the two-digit 00 means unknown; a single 0 is a typing mistake.
    row("lone zero day", 現, "S45/3/0", "g ee mm dd", "エラー", "S45/3/0", "日にちの入力間違い");
    row("kanji separators not taken", 現, "S45年3月00日", "g ee mm dd", "エラー", "S45年3月00日", 前回);
    row("western unknown day", 現, "2010/05/00", "yyyy/mm/dd", "2010/05/00", "2010/05/00", 前回);
    row("western year below 1800", 現, "1799/05/00", "yyyy/mm/dd", "エラー", "1799/05/00", 前回);
    row("era to era, unknown day", 現, "H22/05/00", "g ee mm dd", "H 22 05 00", "H22/05/00", 前回);
    // 昭和 1 is 1926, so S45 is 1970, and both zero parts pass through.
    row("unknown month and day", 現, "S45 00 00", "yyyy/mm/dd", "1970/00/00", "S45/00/00", 前回);
    row("unknown day, era name", 現, "H22/05/00", "gggee年mm月dd日", "平成22年05月00日", "H22/05/00", 前回);
    row("western to era, unknown parts", 現, "2010/00/00", "g ee mm dd", "H 22 00 00", "2010/00/00", 前回);
    row("nothing unknown", 現, " H 22 5 10", "g ee mm dd", "H 22 05 10", "H22/5/10", 前回);
    row("name prefix", 現, "平成 22 5 10", "yyyy/mm/dd", "2010/05/10", "平成22/5/10", 前回);
    // The year cannot be left unknown in this way, as there is no western year to write for it.
    row("unknown era year to western", 現, "H00/05/01", "yyyy/mm/dd", "エラー", "H00/05/01", 前回);
    row("30 February", 現, "H22/02/30", "yyyy/mm/dd", "エラー", "H22/02/30", 前回);
    // All three parts are required here, whereas FUN日付変換 takes year and month and assumes the
    // first day.
    row("two parts", 現, "H22/05", "yyyy/mm/dd", "エラー", "H22/05", 前回);
    row("no leap day", 現, "H23/02/29", "yyyy/mm/dd", "エラー", "H23/02/29", 不可);
    row("令和 known", 現, "R02/05/00", "g ee mm dd", "R 02 05 00", "R02/05/00", 前回);
    row("令和 from table", 旧, "R02/05/00", "g ee mm dd", "R 02 05 00", "R02/05/00", 前回);
    row("令和 from table, name", 旧, "R02/00/00", "gggee年mm月dd日", "令和02年00月00日", "R02/00/00", 前回);
    row("令和 from table, western", 旧, "R02/05/00", "yyyy/mm/dd", "2020/05/00", "R02/05/00", 前回);
    // one-character parts, each read as the two-digit part it stands for
    row("western, one-digit parts", 現, "2010 3 5", "g ee mm dd", "H 22 03 05", "2010/3/5", 前回);
    row("western lone zero month", 現, "2010/0/05", "yyyy/mm/dd", "エラー", "2010/0/05", 不可);
    row("era lone zero month", 現, "H5/0/10", "g ee mm dd", "エラー", "H5/0/10", "月の入力間違い");
    row("one-digit era year", 現, "H5/00/1", "yyyy/mm/dd", "1993/00/01", "H5/00/1", 前回);
    row("abbreviation, one digit", 現, "平5 3 00", "gggee年mm月dd日", "平成05年03月00日", "平5/3/00", 前回);
    row("令和 from table, one digit", 旧, "R2 5 00", "gggee年mm月dd日", "令和02年05月00日", "R2/5/00", 前回);
    // 昭和 1 ran only from 1926/12/25 to the end of that year, so this date lies in a year of seven
    // days.
    row("one-digit era year to the end", 現, "S1/12/31", "g ee mm dd", "S 01 12 31", "S1/12/31", 前回);
  }
  void inputConversion() {
    QFETCH(QString, calendar);
    QFETCH(QString, text);
    QFETCH(QString, format);
    QFETCH(QString, result);
    QFETCH(QString, normalised);
    QFETCH(QString, reason);
    const 暦設定 g(calendar);
    年号表設定("標準");
    // The reason is a global here, not an argument, so it is reset to keep a former row's message
    // from passing as this row's.
    日付エラー文 = 前回;
    QCOMPARE(FUN日付入力変換(text, format), result);
    QCOMPARE(text, normalised);
    QCOMPARE(日付エラー文, reason);
  }

  // Texts that need no change come back as they are, the others as before.
  void separatorsAndPadding_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("normalised");  // FUN区切り正規化
    QTest::addColumn<QString>("completed");   // FUN年月日補完 of that
    QTest::newRow("canonical era") << "H22/12/10" << "H22/12/10" << "H22/12/10";
    QTest::newRow("canonical western") << "2010/12/10" << "2010/12/10" << "2010/12/10";
    QTest::newRow("blanks") << " H 22 12 10 " << "H22/12/10" << "H22/12/10";
    // A slash between era and year is removed, since it would otherwise make the era count as a
    // part of its own.
    QTest::newRow("slash after the era") << "H/22/5/1" << "H22/5/1" << "H22/05/01";
    QTest::newRow("double slash") << "2010//12/10" << "2010/12/10" << "2010/12/10";
    // Once the leading slash is gone, 12 stands in the year's place and 10 in the month's, so
    // completion adds a day.
    QTest::newRow("leading slash") << "/12/10" << "12/10" << "12/10/01";
    QTest::newRow("one digit parts") << "H1/2/3" << "H1/2/3" << "H01/02/03";
    QTest::newRow("abbreviation") << "平22/12/10" << "平22/12/10" << "H22/12/10";
    QTest::newRow("name") << "平成22/12/10" << "平成22/12/10" << "H22/12/10";
    QTest::newRow("year and month") << "H22/12" << "H22/12" << "H22/12/01";
    QTest::newRow("year alone") << "H22" << "H22" << "H22/01/01";
    // Completion fills up missing parts but refuses nothing: a fourth part, an empty day and an
    // era without a year all come through for the conversion to judge.
    QTest::newRow("four parts") << "H22/12/10/9" << "H22/12/10/9" << "H22/12/10/9";
    QTest::newRow("empty day") << "H22/12/" << "H22/12/" << "H22/12/";
    QTest::newRow("letters only") << "HH" << "HH" << "HH/01/01";
    QTest::newRow("trailing slash doubled") << "H22/12//" << "H22/12/" << "H22/12/";
  }
  void separatorsAndPadding() {
    QFETCH(QString, text);
    QFETCH(QString, normalised);
    QFETCH(QString, completed);
    年号表設定("標準");
    QCOMPARE(FUN区切り正規化(text), normalised);
    // Completion gets the expected text, which the line before has just matched with the real one.
    // Turning 平 or 平成 into H needs the era table loaded above.
    QCOMPARE(FUN年月日補完(normalised), completed);
  }

  // The conversion rows compare the reason with 日付入力例文() itself, so the wording is pinned down
  // only here.
  void hintTextIsThreeLinesJoinedByDoubleCarriageReturns() {
    const QStringList lines = 日付入力例文().split("\r\r");
    QCOMPARE(lines, QStringList({"邦暦 又は 西暦で 入力してください", "例 [  H10/12/10 ] OR [  H10 12 10 ]",
                                 "例 [ 2010/12/10 ] OR [ 2010 12 10 ]"}));
    QVERIFY(!日付入力例文().contains('\n'));
  }

  // The day after the returned date is the first day of the era that holds the given date. 明治 has
  // no row before it, so a fixed 1868/09/08 stands in, and a date not later than that gives an
  // invalid QDate.
  void previousEraEnd_data() {
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QDate>("end");
    QTest::newRow("first era") << QDate(1900, 1, 1) << QDate(1868, 9, 8);
    QTest::newRow("last day of 昭和") << QDate(1989, 1, 7) << QDate(1926, 12, 24);
    QTest::newRow("first day of 平成") << QDate(1989, 1, 8) << QDate(1989, 1, 7);
    QTest::newRow("令和") << QDate(2020, 5, 1) << QDate(2019, 4, 30);
    QTest::newRow("before the first era") << QDate(1868, 9, 8) << QDate();
  }
  void previousEraEnd() {
    QFETCH(QDate, date);
    QFETCH(QDate, end);
    年号表設定("標準");
    QCOMPARE(FUN前年号終了日(date), end);
  }
};

// The class sits in a .cpp file, so its moc file has to be included after it; without that the
// meta-object behind Q_OBJECT would be undefined at link time.
TRELMONT_TEST_GUILESS_MAIN(TestDates)
#include "tst_dates.moc"
