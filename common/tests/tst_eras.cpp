/*
 * Checks how 年号表 is loaded into the global era arrays, and what the era lookup and the month texts
 * make of them afterwards. A case picks a table and, where it matters, a shortened platform
 * calendar, writes the rows, calls 年号表読込み() and then reads the globals. The arrays keep their
 * contents between cases, so a case that depends on them loads or clears them first. The calendar
 * only decides how many eras count as known; names and end dates come from the table.
 */
#include <QtTest>

#include <memory>
#include <optional>
#include <stdexcept>

#include "common/eras.h"
#include "common/globals.h"
#include "platform/era_calendar.h"
#include "tests/support/fixture.h"
#include "tests/support/test_main.h"

namespace {

using 行一覧 = QList<QVariantList>;  // NO, 年号名1, 年号名2, 年号名3, 終了西暦年月日

// The three rows that the tables share, except the one that starts with an unknown era. Each row
// has the column order of 年号表, because it is bound to the INSERT as it stands.
const 行一覧 明治から昭和 = {
    {1, "M", "明", "明治", "1912/07/29"},
    {2, "T", "大", "大正", "1926/12/24"},
    {3, "S", "昭", "昭和", "1989/01/07"},
};

// The tables the cases load. Rows go in newest first, so the load has to order them.
行一覧 年号表(const QString& 名) {
  行一覧 r = 明治から昭和;
  if (名 == "四行") {  // a book made before 令和: 平成 is the current era
    r << QVariantList{4, "H", "平", "平成", "9000/12/31"};
  } else if (名 == "未知の途中") {  // an era the platform does not know, then one it knows
    r << QVariantList{4, "Q", "九", "九和", "2000/12/31"} << QVariantList{5, "H", "平", "平成", "9000/12/31"};
  } else if (名 == "未知の先頭") {
    // Assigned, not appended: the unknown era has to be row 1, so the shared rows are dropped.
    r = {{1, "Q", "九", "九和", "9000/12/31"}};
  } else {
    // 標準 is not tested for by name. It falls through to the last branch and gets five rows, and so
    // does any name not listed here, including a misspelt one.
    r << QVariantList{4, "H", "平", "平成", "2019/04/30"};
    if (名 == "第六") {
      r << QVariantList{5, "R", "令", "令和", "2030/12/31"} << QVariantList{6, "X", "翠", "翠和", "9000/12/31"};
    } else if (名 == "八行") {
      r << QVariantList{5, "R", "令", "令和", "2030/12/31"} << QVariantList{6, "X", "翠", "翠和", "2040/12/31"}
        << QVariantList{7, "Y", "黄", "黄和", "2050/12/31"} << QVariantList{8, "Z", "紫", "紫和", "9000/12/31"};
    } else {
      r << QVariantList{5, "R", "令", "令和", "9000/12/31"};
    }
  }
  return r;
}

void 年号表設定(const QString& 名) {
  db::Transaction t(共通接続);
  db::exec(共通接続, "DELETE FROM 年号表");
  const 行一覧 rows = 年号表(名);
  for (auto it = rows.rbegin(); it != rows.rend(); ++it)
    db::exec(共通接続, "INSERT INTO 年号表 VALUES (?, ?, ?, ?, ?)", *it);
  t.commit();
}

// Holds the shortened calendar for as long as the object lives, so a test must keep it in a named
// variable. Any name but 平成まで leaves the optional empty and the platform calendar in force.
struct 暦設定 {
  std::optional<era_calendar::差替え> 差替え;
  explicit 暦設定(const QString& 暦) {
    if (暦 == "平成まで") 差替え.emplace(era_calendar::現行の暦().先頭(4));
  }
};

}  // namespace

class TestEras : public QObject {
  Q_OBJECT
  std::unique_ptr<testsupport::TempBooks> books_;

 private slots:
  void initTestCase() { books_ = std::make_unique<testsupport::TempBooks>(); }
  void cleanupTestCase() { books_.reset(); }

  // Reads the rows that come with a new book, so it has to stay ahead of the cases that replace
  // them. QtTest runs slots in the order of their declaration.
  void starterBookHasFiveEras() {
    年号表読込み();
    QCOMPARE(OS対応年号数, int16_t(5));
    QCOMPARE(年号名配列[5][1] + 年号名配列[5][2] + 年号名配列[5][3], QString("R令令和"));
    QCOMPARE(年号終了日配列[4], QDate(2019, 4, 30));
  }

  // "known" counts the rows from the first on whose letter the platform knows, and "lastKnownEnd"
  // is the end date of the last one counted. The five starter rows with a calendar ending at 平成
  // give 4 and 2019/04/30, yet all five letters are loaded.
  void load_data() {
    QTest::addColumn<QString>("calendar");
    QTest::addColumn<QString>("table");
    QTest::addColumn<int>("known");
    QTest::addColumn<QDate>("lastKnownEnd");
    QTest::addColumn<QString>("letters");  // 年号名配列(1..7, 1) joined
    QTest::addColumn<QString>("ends");     // 年号終了日配列(0..7), "-" for a null date
    // The first date stands at index 0 and belongs to no row; it is the same whatever the table
    // holds. Row n ends at index n, so era 5 begins on the day after entry 4.
    const QString 標準終了 = "1868/09/08 1912/07/29 1926/12/24 1989/01/07 2019/04/30 9000/12/31 - -";
    QTest::newRow("starter rows") << "現行" << "標準" << 5 << QDate(9000, 12, 31) << "MTSHR" << 標準終了;
    QTest::newRow("starter rows, platform ends with 平成")
        << "平成まで" << "標準" << 4 << QDate(2019, 4, 30) << "MTSHR" << 標準終了;
    QTest::newRow("four rows") << "平成まで" << "四行" << 4 << QDate(9000, 12, 31) << "MTSH"
                               << "1868/09/08 1912/07/29 1926/12/24 1989/01/07 9000/12/31 - - -";
    QTest::newRow("four rows, platform knows 令和") << "現行" << "四行" << 4 << QDate(9000, 12, 31) << "MTSH"
                                                 << "1868/09/08 1912/07/29 1926/12/24 1989/01/07 9000/12/31 - - -";
    QTest::newRow("sixth era") << "現行" << "第六" << 5 << QDate(2030, 12, 31) << "MTSHRX"
                               << "1868/09/08 1912/07/29 1926/12/24 1989/01/07 2019/04/30 2030/12/31 9000/12/31 -";
    // Row 5 holds H, which the platform knows, but Q in row 4 has already ended the count at 3.
    // The arrays still take all five rows.
    QTest::newRow("counting stops at the first unknown letter")
        << "現行" << "未知の途中" << 3 << QDate(1989, 1, 7) << "MTSQH"
        << "1868/09/08 1912/07/29 1926/12/24 1989/01/07 2000/12/31 9000/12/31 - -";
    QTest::newRow("platform knows none") << "現行" << "未知の先頭" << 0 << QDate() << "Q"
                                         << "1868/09/08 9000/12/31 - - - - - -";
  }
  void load() {
    QFETCH(QString, calendar);
    QFETCH(QString, table);
    QFETCH(int, known);
    QFETCH(QDate, lastKnownEnd);
    QFETCH(QString, letters);
    QFETCH(QString, ends);
    const 暦設定 g(calendar);
    // A bigger table first: the load must clear what it held.
    年号表設定("第六");
    年号表読込み();
    年号表設定(table);
    年号表読込み();
    QCOMPARE(int(OS対応年号数), known);
    QCOMPARE(OS年号有効終了日, lastKnownEnd);
    QString 記号;
    QStringList 終了;
    for (std::size_t i = 0; i < 8; ++i) {
      if (i > 0) 記号 += 年号名配列[i][1];
      終了 << (年号終了日配列[i].isNull() ? "-" : 年号終了日配列[i].toString("yyyy/MM/dd"));
      // Column 0 of the names stays empty; letter, first kanji and full name are in columns 1 to
      // 3.
      QVERIFY(年号名配列[i][0].isEmpty());
    }
    QCOMPARE(記号, letters);
    QCOMPARE(終了.join(' '), ends);
    const 行一覧 rows = 年号表(table);
    for (int i = 0; i < int(rows.size()); ++i) {
      QCOMPARE(年号名配列[std::size_t(i + 1)][2], rows[i][2].toString());
      QCOMPARE(年号名配列[std::size_t(i + 1)][3], rows[i][3].toString());
    }
    // The entry after the last row must be empty. With five rows this is index 6, where the larger
    // table loaded first had put 翠和. The largest table here has six rows, so the index stays
    // within 7.
    QVERIFY(年号名配列[std::size_t(rows.size() + 1)][3].isEmpty());
  }

  // The arrays have room for rows 1 to 7, and the eighth throws. The rows before it are already
  // stored, as the Y at index 7 shows, so a failed load leaves the arrays changed.
  void moreThanSevenErasFail() {
    年号表設定("八行");
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, 年号表読込み());
    QCOMPARE(年号名配列[7][1], QString("Y"));
  }

  // Only an exact letter, one-kanji form or full name counts. Case, character width and mixtures
  // such as "H平" are not evened out.
  void eraKnown_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("answer");
    QTest::newRow("name") << "平成" << "有対応";
    QTest::newRow("abbreviation") << "平" << "有対応";
    QTest::newRow("letter") << "H" << "有対応";
    QTest::newRow("令和 from the table") << "令和" << "有対応";
    QTest::newRow("lower-case letter") << "h" << "未対応";
    QTest::newRow("full-width letter") << "Ｈ" << "未対応";
    QTest::newRow("letter of no era") << "X" << "未対応";
    QTest::newRow("kanji of no era") << "翠" << "未対応";
    QTest::newRow("letter and kanji") << "H平" << "未対応";
    QTest::newRow("name is not matched as a letter") << "HH" << "未対応";
    QTest::newRow("code 255") << QString(QChar(0xFF)) << "未対応";
  }
  void eraKnown() {
    QFETCH(QString, name);
    QFETCH(QString, answer);
    年号表設定("標準");
    年号表読込み();
    QCOMPARE(FUN年号対応(name, "Sorvane"), answer);
  }

  // An empty name is an error of the caller and throws, unlike an unknown name, which gets 未対応.
  void eraKnownNeedsAName() {
    年号表設定("標準");
    年号表読込み();
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, FUN年号対応("", "Sorvane"));
  }

  void monthTexts_data() {
    QTest::addColumn<QString>("calendar");
    QTest::addColumn<QString>("month");
    QTest::addColumn<QString>("year");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("reason");
    // A successful conversion leaves the reason text alone, so the text set beforehand must
    // survive. Only a bad month replaces it.
    const QString 前回 = "前回の理由", 不可 = "不可の日付です";
    QTest::newRow("平成") << "現行" << "200905" << "H21" << "H 21年 05月" << 前回;
    // The first day of the month decides the era. 1989/01/01 is before the end of 昭和 on 01/07, so
    // January gives S64 although 平成 began in that month.
    QTest::newRow("first day of 1989 is 昭和") << "現行" << "198901" << "S64" << "S 64年 01月" << 前回;
    QTest::newRow("April 2019") << "現行" << "201904" << "H31" << "H 31年 04月" << 前回;
    // The year counts from the era's first: 2019 is 31 in an era that began in 1989 and 01 in one
    // that began in 2019. The entry 2019/04/30 separates April from May.
    QTest::newRow("May 2019") << "現行" << "201905" << "R01" << "R 01年 05月" << 前回;
    QTest::newRow("May 2019, 令和 from table") << "平成まで" << "201905" << "R01" << "R 01年 05月" << 前回;
    QTest::newRow("2030, 令和 from table") << "平成まで" << "203012" << "R12" << "R 12年 12月" << 前回;
    QTest::newRow("month 13") << "現行" << "200913" << "ER" << "ER" << 不可;
    QTest::newRow("month 0") << "現行" << "200900" << "ER" << "ER" << 不可;
  }
  void monthTexts() {
    QFETCH(QString, calendar);
    QFETCH(QString, month);
    QFETCH(QString, year);
    QFETCH(QString, shown);
    QFETCH(QString, reason);
    const 暦設定 g(calendar);
    年号表設定("標準");
    年号表読込み();
    日付エラー文 = "前回の理由";
    QCOMPARE(FUN年月和暦年(month), year);
    QCOMPARE(FUN年月和暦表示(month), shown);
    QCOMPARE(日付エラー文, reason);
  }

  // Until the table is loaded there are no eras: era texts fail, Western ones work.
  void beforeLoadingNoEraIsKnown() {
    // Earlier cases have filled the globals, so the state before any load is set up by hand. All
    // four era globals have to be emptied together, as the lookups read them.
    for (auto& 行 : 年号名配列) 行.fill(QString());
    年号終了日配列.fill(QDate());
    OS対応年号数 = 0;
    OS年号有効終了日 = QDate();
    日付エラー文.clear();
    QCOMPARE(FUN年月和暦年("200905"), QString("ER"));
    QCOMPARE(日付エラー文, QString("不可の日付です"));
    QCOMPARE(FUN年号対応("H", "Sorvane"), QString("未対応"));
  }
};

TRELMONT_TEST_GUILESS_MAIN(TestEras)
#include "tst_eras.moc"
