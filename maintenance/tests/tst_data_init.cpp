/*
 * Runs the book initialisation in data_init against a temporary book and compares what is left in
 * tables, settings, globals and files with literal expected values. The book tests share one path:
 * open a TempBooks, fill it with 使用中の帳簿, adjust the inputs from 標準入力, call di::初期化実行, then read
 * rows back with 行一覧. The fixture writes through the shared connection 共通接続, so the TempBooks has
 * to exist before the fixture is called. The smaller tests at the top call the date, number and
 * year helpers directly and need no book.
 */
#include <QDir>
#include <QFile>
#include <QtTest>

#include "common/globals.h"
#include "common/month_areas.h"
#include "common/month_totals.h"
#include "common/printer_file.h"
#include "common/settings.h"
#include "maintenance/data_init.h"
#include "platform/db.h"
#include "platform/paths.h"
#include "tests/support/fixture.h"
#include "tests/support/responder.h"
#include "tests/support/test_main.h"

using namespace testsupport;
namespace di = data_init;

namespace {

void 実行(const QString& sql, const QVariantList& v = {}) { db::exec(共通接続, sql, v); }

// A used book: month areas March to June 2020 (closing 3/31), journals in
// March (the opening) and April, products A, B, C with opening stock for A
// and B, customers, suppliers, masters, a saved list, templates, own name.
void 使用中の帳簿() {
  月度設定("202003", "202006", "0331", 0);
  // Each header gets two lines of 1000, one with 貸借区分 1 and one with -1, so each journal balances.
  // June has a month area but no journal.
  for (const auto& [番号, 日付, 月] : {std::tuple{"09999999", "2020/03/31", "202003"},
                                       std::tuple{"10000000", "2020/04/10", "202004"},
                                       std::tuple{"10000001", "2020/05/02", "202005"}}) {
    実行("INSERT OR REPLACE INTO 主仕訳 (仕訳番号, 日付, 摘要文, 伝票番号, 処理年月) VALUES (?, ?, 'x', '1', ?)", {番号, 日付, 月});
    実行("INSERT INTO 仕訳帳 (仕訳番号, 科目ID, 貸借区分, 金額, 処理年月) VALUES (?, '1111', 1, 1000, ?)", {番号, 月});
    実行("INSERT INTO 仕訳帳 (仕訳番号, 科目ID, 貸借区分, 金額, 処理年月) VALUES (?, '4111', -1, 1000, ?)", {番号, 月});
  }
  for (const char* id : {"A", "B", "C"})
    実行("INSERT INTO MT_商品 (商品ID, 品名, 仕入単価, 売り価格, 税込売価, 記録要不要, 備考, 登録年月, 仮登録印, 分類1ID, "
         "分類2ID, 分類3ID, かな名, 管理, 備考2, Bコード, 表示, 課税区分, ポイント値) VALUES (?, ?, 100, 150, 165, 1, "
         "'備', '202003', '', '0001', '0000', '0000', 'ｶﾅ', 1, '備2', ?, 1, '課税一般', '5')",
         {id, QStringLiteral("品") + id, QStringLiteral("B") + id});
  // 数量 carries its own sign while 貸借区分 stays 1, so stock is the plain sum of 数量. The rows below
  // leave A at 5 - 1 = 4, B at 7 - 2 = 5 and C at 3, figures that keptRegisters expects as the new
  // opening stock.
  auto 出納 = [](const char* 番号, const char* id, double 数, const char* 月) {
    実行("INSERT INTO 商品出納帳 (仕訳番号, 商品ID, 数量, 貸借区分, 処理年月) VALUES (?, ?, ?, 1, ?)", {番号, id, 数, 月});
  };
  出納("09999999", "A", 5, "202003");
  出納("09999999", "B", 7, "202003");
  出納("10000000", "A", -1, "202004");
  出納("10000000", "B", -2, "202004");
  出納("10000000", "C", 3, "202004");
  実行("INSERT INTO MT_顧客台帳 (顧客ID, 氏名, 登録年月) VALUES ('100001', '山田', '202003')");
  実行("INSERT INTO 顧客家族 (顧客ID, 名前) VALUES ('100001', '花子')");
  実行("INSERT INTO 保有商品 (顧客ID, 品名) VALUES ('100001', 'テレビ')");
  実行("INSERT INTO 購入記録 (顧客ID, 品名) VALUES ('100001', 'テレビ')");
  実行("INSERT INTO MT_仕入先台帳 (仕先ID, 会社名, 登録年月) VALUES ('200001', '問屋', '202003')");
  実行("INSERT INTO MT_分類1 VALUES ('0001', 'ｸﾀﾞﾓﾉ', '果物')");
  実行("INSERT INTO MT_分類2 VALUES ('0001', 'ｱ', '甲')");
  実行("INSERT INTO 担当者 (担当ID, 担当者名) VALUES (91, '鈴木')");
  実行("INSERT INTO 地区TBL (地区ID, 地区名) VALUES (91, '北')");
  実行("INSERT INTO 部門A (部門ID, 部門名, 並順, 予備) VALUES (7, '家電', 1, '1')");
  // A saved list, one whose table was dropped by hand, one naming a system table.
  実行("CREATE TABLE 得意客 (顧客ID TEXT)");
  // All three titles have to go, but the tables behind them differ: 得意客 is dropped, 消えた表 has no
  // table to drop and must not stop the run, and MT_商品 must survive although a list names it.
  実行("INSERT INTO 抽出済み題名 (フアイル名) VALUES ('得意客'), ('消えた表'), ('MT_商品')");
  実行("CREATE TABLE 全顧客 (顧客ID TEXT)");
  実行("INSERT INTO 簡単入力用仕訳データ (登録番号, 処理項目, 相手先コード) VALUES (1, '現金売上', ' '), "
       "(2, '掛売上', '100001'), (3, '経費', '')");
  実行("INSERT INTO 請求書自社名データ (ID, コメント) VALUES (0, '自分の店')");
  実行("INSERT INTO 請求書ロゴデータ (ID) VALUES (1)");
  設定値書込み("自社社名", "自分の店");
  設定値書込み("バーコードMAX", "57");
  設定値書込み("分類1", "品種");
  // The heading lives in the stored setting and in this global. Both are set, so a test can see
  // whether the run resets, keeps or restores the two together.
  分類1見出し = "品種";
  プリンター名保存("主機", "請求機", "納品機", "見積機", "仮機", "レシート機");
}

// Inputs for a new start in April 2021 with closing day 3/31. 旧最初処理年月 has to match the first month
// area of the fixture, 202003. 処理年度 is the business year of the month before the start: March 2021
// closes year 2021, so April opens 2022. 残す is not touched here, and a test that wants a register
// kept sets its flag.
di::実行入力 標準入力() {
  di::実行入力 in;
  in.旧最初処理年月 = "202003";
  in.開始年 = 2021;
  in.開始月 = 4;
  in.決算月 = "3";
  in.決算日 = "31";
  in.締切法 = 0;
  in.年度方式 = 0;
  in.請求書締日 = "20";
  in.処理年度 = 2021;
  return in;
}

// Every table of the book with its rows, in a stable order.
QStringList 全体() {
  // The schema text goes in first, so a dropped trigger or a changed table definition shows up as
  // a difference even when the rows are equal.
  QStringList out = 行一覧("SELECT type, name, sql FROM main.sqlite_master ORDER BY name");
  QStringList 表;
  {
    // The names are collected in a block of their own, so this query is finished before the tables
    // are read one by one.
    db::Query q(共通接続, "SELECT name FROM main.sqlite_master WHERE type = 'table' ORDER BY name");
    while (q.next()) 表 << q.text(0);
  }
  // SELECT without ORDER BY promises no order, so the rows are sorted here. The "== " line ties
  // rows to their table; without it a row that moved between neighbouring tables could go
  // unnoticed.
  for (const QString& t : 表) {
    out << "== " + t;
    QStringList rows = 行一覧("SELECT * FROM " + db::識別子(t));
    rows.sort();
    out << rows;
  }
  return out;
}

// A file that cannot be opened gives the same empty array as an empty file, so a before and after
// comparison does not tell the two apart.
QByteArray ファイル(const QString& p) {
  QFile f(p);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Compares the kept monthly totals and stock figures with the lines they are built from; an empty
// list means no difference. A failing QCOMPARE returns from this helper alone, so the calling test
// carries on after it, though it is still marked as failed.
void 月計一致() {
  QCOMPARE(科目月計照合(共通接続), QStringList());
  QCOMPARE(商品月計照合(共通接続), QStringList());
  QCOMPARE(在庫額月計照合(共通接続), QStringList());
  QCOMPARE(商品在庫計照合(共通接続), QStringList());
}

}  // namespace

// Slots ending in _data supply the rows for the slot of the same name. Tests that need a book
// create their own TempBooks, so they don't build on rows left by an earlier test.
class DataInitTest : public QObject {
  Q_OBJECT

 private slots:
  void fiscalDisplay_data() {
    QTest::addColumn<int>("Y");
    QTest::addColumn<int>("M");
    QTest::addColumn<int>("C");
    QTest::addColumn<int>("D");
    QTest::addColumn<int>("method");
    QTest::addColumn<int>("option");
    QTest::addColumn<QString>("year");
    QTest::addColumn<QString>("period");
    QTest::addColumn<QString>("area");
    QTest::addColumn<QString>("before");
    QTest::addColumn<int>("beforeYear");
    // The business year runs from 2008/04/01 to 2009/03/31, and option 0 names it after the
    // closing year, 2009. The day before the start, 2008/03/31, closes the previous year, so
    // beforeYear is 2008.
    QTest::newRow("2008/4 method 0 option 0") << 2008 << 4 << 3 << 31 << 0 << 0 << "2009"
                                              << "2008/04/01 から   2009/03/31" << "4月 1日 から   4月 30日"
                                              << "2008/03/31" << 2008;
    // Same dates as above, but option 1 names a year after the one it starts in, so both numbers
    // drop by one: 2008 and 2007.
    QTest::newRow("2008/4 method 0 option 1") << 2008 << 4 << 3 << 31 << 0 << 1 << "2008"
                                              << "2008/04/01 から   2009/03/31" << "4月 1日 から   4月 30日"
                                              << "2008/03/31" << 2007;
    QTest::newRow("closing 12, start 1") << 2008 << 1 << 12 << 31 << 0 << 0 << "2008"
                                         << "2008/01/01 から   2008/12/31" << "1月 1日 から   1月 31日"
                                         << "2007/12/31" << 2007;
    // A start in the middle of a business year: 2008/11/30 lies between 2008/04/01 and 2009/03/31,
    // so the day before the start keeps the same year, 2009.
    QTest::newRow("start 12 after closing 3") << 2008 << 12 << 3 << 31 << 0 << 0 << "2009"
                                              << "2008/04/01 から   2009/03/31" << "12月 1日 から   12月 31日"
                                              << "2008/11/30" << 2009;
    // The start month is the last month of its year, so the period reaches back to 2007/04/01. The
    // day before is 2008/02/29, which also checks the leap day.
    QTest::newRow("start month = closing month") << 2008 << 3 << 3 << 31 << 0 << 0 << "2008"
                                                 << "2007/04/01 から   2008/03/31" << "3月 1日 から   3月 31日"
                                                 << "2008/02/29" << 2008;
    // With method 1 a month ends on the closing day inside it: April runs from 3/21 to 4/20, and
    // the day before the start is 2008/03/20.
    QTest::newRow("method 1 day 20") << 2008 << 4 << 3 << 20 << 1 << 0 << "2009"
                                     << "2008/03/21 から   2009/03/20" << "3月 21日 から   4月 20日" << "2008/03/20"
                                     << 2008;
    // With method 2 a month starts after the closing day inside it: April runs from 4/11 to 5/10.
    // The day before, 2008/04/10, is already past 2008/03/11, the first day of the business year,
    // so beforeYear is 2009 and not 2008.
    QTest::newRow("method 2 day 10") << 2008 << 4 << 3 << 10 << 2 << 0 << "2009"
                                     << "2008/03/11 から   2009/03/10" << "4月 11日 から   5月 10日" << "2008/04/10"
                                     << 2009;
    QTest::newRow("method 2 start 12") << 2008 << 12 << 3 << 10 << 2 << 0 << "2009"
                                       << "2008/03/11 から   2009/03/10" << "12月 11日 から   1月 10日"
                                       << "2008/12/10" << 2009;
    // With method 1 January begins in the previous calendar year, on 12/21, so the day before the
    // start is 2008/12/20 although Y is 2009.
    QTest::newRow("method 1 start 1") << 2009 << 1 << 3 << 20 << 1 << 0 << "2009"
                                      << "2008/03/21 から   2009/03/20" << "12月 21日 から   1月 20日"
                                      << "2008/12/20" << 2009;
    // Closing day 31 stands for the end of the month and is cut to the real length of February,
    // here 28 days in 2009.
    QTest::newRow("closing month 2, leap year end") << 2008 << 4 << 2 << 31 << 0 << 0 << "2009"
                                                    << "2008/03/01 から   2009/02/28" << "4月 1日 から   4月 30日"
                                                    << "2008/03/31" << 2009;
    QTest::newRow("closing 2, before-area in February") << 2009 << 3 << 2 << 31 << 0 << 0 << "2010"
                                                        << "2009/03/01 から   2010/02/28"
                                                        << "3月 1日 から   3月 31日" << "2009/02/28" << 2009;
    // Without a method the month range stays empty, while year and period are still worked out.
    // The day before becomes 2007/12/20, which lies in the year ending 2008/03/20, hence 2008.
    QTest::newRow("no method") << 2008 << 4 << 3 << 20 << -1 << 0 << "2009" << "2008/03/21 から   2009/03/20" << ""
                               << "2007/12/20" << 2008;
    // Without a year option the year text is empty. The test turns it into 0 with toInt and passes
    // that on, and the previous year comes out as 0 - 1 = -1.
    QTest::newRow("no year option") << 2008 << 4 << 3 << 31 << 0 << -1 << "" << "2008/04/01 から   2009/03/31"
                                    << "4月 1日 から   4月 30日" << "2008/03/31" << -1;
  }
  void fiscalDisplay() {
    QFETCH(int, Y);
    QFETCH(int, M);
    QFETCH(int, C);
    QFETCH(int, D);
    QFETCH(int, method);
    QFETCH(int, option);
    const di::期間表示 r = di::期間計算(Y, M, C, D, method, option);
    QVERIFY(r.変更);
    QTEST(r.事業年度, "year");
    QTEST(r.期間, "period");
    QTEST(r.月度範囲, "area");
    QCOMPARE(r.月度, QString::number(M) + "月度");
    QDate 立上日;
    // The business year from the first call is input to the second, which fills 立上日 with the day
    // before the start and returns the year that day belongs to. An error in 期間計算 can therefore
    // show up in beforeYear as well.
    const int y = di::FUN立上月事業年度算出(r.事業年度.toInt(), Y, M, C, D, method, 立上日);
    QTEST(立上日.toString("yyyy/MM/dd"), "before");
    QTEST(y, "beforeYear");
  }

  // 変更 must be false when the year, closing day or closing month is 0, and also for a start month
  // of 13, which is no month at all.
  void displayKeptForAZero() {
    QVERIFY(!di::期間計算(0, 4, 3, 31, 0, 0).変更);
    QVERIFY(!di::期間計算(2008, 4, 3, 0, 0, 0).変更);
    QVERIFY(!di::期間計算(2008, 4, 0, 31, 0, 0).変更);
    QVERIFY(!di::期間計算(2008, 13, 3, 31, 0, 0).変更);
  }

  void numberBoxes_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("value");
    QTest::addColumn<bool>("inRange");
    QTest::newRow("blank") << "" << 0 << true;
    QTest::newRow("letters") << "ab" << 0 << true;
    QTest::newRow("leading number") << "12ab" << 12 << true;
    QTest::newRow("rounded") << "3.6" << 4 << true;
    QTest::newRow("16-bit max") << "32767" << 32767 << true;
    // The value is 0 here just as it is for blank or letters, so a caller can tell an overflow
    // from an empty box only by the flag.
    QTest::newRow("beyond 16 bits") << "99999" << 0 << false;
  }
  void numberBoxes() {
    QFETCH(QString, text);
    // Starts as false, so a row that expects true passes only if the call really sets the flag.
    bool 範囲内 = false;
    QTEST(di::数値読み(text, &範囲内), "value");
    QTEST(範囲内, "inRange");
  }

  void yearCheck_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("result");
    QTest::addColumn<QString>("message");
    QTest::newRow("blank") << "  " << 1 << "データが入力されてません";
    QTest::newRow("two digits") << "08" << 1 << "文字数の間違い (４桁で入力して下さい)";
    QTest::newRow("1999") << "1999" << 1 << "年数の間違い (小さ過ぎます)";
    QTest::newRow("2101") << "2101" << 1 << "年数の間違い (大き過ぎます)";
    // Four characters long, so it gets past the length check and reaches the check for digits.
    QTest::newRow("letter") << "20a8" << 1 << "年数の間違い (数字で入力して下さい)";
    // The blanks around the year don't count towards the four characters, and a valid year returns
    // 0 without a message.
    QTest::newRow("2008") << " 2008 " << 0 << "";
  }
  void yearCheck() {
    QFETCH(QString, text);
    QFETCH(QString, message);
    MsgResponder answers;
    QTEST(di::FUN年点検(text), "result");
    QCOMPARE(answers.本文一覧(), message.isEmpty() ? QStringList() : QStringList{message});
  }

  void everyBoxUnticked() {
    TempBooks books;
    使用中の帳簿();
    MsgResponder answers;
    // The run moves 最新処理年月 to the new start month but must leave the processing date and the
    // current month alone, so both are saved for comparison.
    const QString 処理日 = 処理日付, 現在 = 現在処理年月;
    const di::実行結果 r = di::初期化実行(標準入力());
    QCOMPARE(answers.件数(), 0);
    QCOMPARE(r.開始前月, "202103");
    // Two month areas remain: the month before the start, which holds the opening journal, and the
    // start month. With year option 0 March 2021 closes year 2021 and April opens 2022.
    QCOMPARE(行一覧("SELECT 処理年月, 処理年度, 決算月日, 締切法 FROM 各月度の締日税率年度 ORDER BY 処理年月"),
             QStringList({"202103|2021|0331|0", "202104|2022|0331|0"}));
    QCOMPARE(最新処理年月, "202104");
    QCOMPARE(処理日付, 処理日);
    QCOMPARE(現在処理年月, 現在);
    // No journal in March 2021 of the old book: the area's first day.
    QCOMPARE(行一覧("SELECT * FROM 主仕訳 WHERE 仕訳番号 = '09999999'"),
             QStringList{"09999999|2021/03/01|繰越し額|--------|202103||"});
    // The month before the start closes the year: the month addition writes
    // its (empty) year-end transfer in the start month, nothing else is left.
    QCOMPARE(行一覧("SELECT 仕訳番号, 摘要文, 処理年月 FROM 主仕訳 WHERE 仕訳番号 <> '09999999'"),
             QStringList{"10000000|前期の当期利益を先期繰越金に振替|202104"});
    // The opening journal 09999999 has a header but no lines when no register is kept.
    QCOMPARE(行一覧("SELECT count(*) FROM 仕訳帳 WHERE 仕訳番号 <> '10000000'"), QStringList{"0"});
    QCOMPARE(行一覧("SELECT * FROM MT_顧客台帳"),
             QStringList{"100000|ﾌﾘｰｷｬｸ|フリー客|0|0000000|||||0| ||||0000000|| ||202103|1"});
    QCOMPARE(行一覧("SELECT * FROM MT_仕入先台帳"),
             QStringList{"200000|ﾌﾘｰｼｲﾚ|フリー仕入先|0000000||0| |0000000||  |0|202103|1"});
    QCOMPARE(行一覧("SELECT count(*) FROM MT_商品 UNION ALL SELECT count(*) FROM 商品出納帳"), QStringList({"0", "0"}));
    QCOMPARE(行一覧("SELECT * FROM 部門A ORDER BY 部門ID"), QStringList({"1|部門1|1|1", "2|部門2|2|1", "3|部門3|3|1"}));
    QCOMPARE(行一覧("SELECT count(*) FROM 担当者 UNION ALL SELECT count(*) FROM 地区TBL UNION ALL SELECT count(*) "
                    "FROM 顧客家族 UNION ALL SELECT count(*) FROM 保有商品 UNION ALL SELECT count(*) FROM 購入記録"),
             QStringList({"0", "0", "0", "0", "0"}));
    QCOMPARE(行一覧("SELECT * FROM MT_分類1"), QStringList{"0000|-----|     "});
    QCOMPARE(行一覧("SELECT * FROM MT_分類2"), QStringList{"0000|---------|     "});
    QCOMPARE(行一覧("SELECT * FROM MT_分類3"), QStringList{"0000|-----|     "});
    QCOMPARE(行一覧("SELECT * FROM MT_続柄"), QStringList{"0000|-------|     "});
    // Lists: the user's table dropped, the system table kept; 全顧客 gone.
    QCOMPARE(行一覧("SELECT name FROM sqlite_master WHERE name IN ('得意客', '全顧客', 'MT_商品')"),
             QStringList{"MT_商品"});
    QCOMPARE(行一覧("SELECT count(*) FROM 抽出済み題名"), QStringList{"0"});
    // Templates: the one naming a party goes, the blank and empty codes stay.
    QCOMPARE(行一覧("SELECT 登録番号 FROM 簡単入力用仕訳データ ORDER BY 登録番号"), QStringList({"1", "3"}));
    QCOMPARE(FUN設定値読込み("バーコードMAX"), "0");
    QCOMPARE(FUN設定値読込み("デモ用データ有無"), " ");
    QCOMPARE(FUN設定値読込み("請求書締め日"), "20");
    QCOMPARE(FUN設定値読込み("年度設定方式"), "終了月の年");
    QCOMPARE(FUN設定値読込み("分類1"), "分類1");
    QCOMPARE(分類1見出し, "分類1");
    // Own name: the sample block, no logo, twenty blank settings.
    QCOMPARE(行一覧("SELECT ID, コメント, POSX, POSY, サイズ, 書体, 色, 表示有無 FROM 請求書自社名データ ORDER BY ID"),
             QStringList({"0|親切な店|23.5|5.5|14.5|ＭＳ ゴシック|8388863|1",
                          "1|㈲****商会|17.9|11.9|18|ＭＳ ゴシック|0|1",
                          "2|東京都中央区*****|25.2|20.6|9|ＭＳ ゴシック|0|1",
                          "3|電話 123-4567|25.6|25.9|10|ＭＳ ゴシック|0|1",
                          "4|社名欄は自社に合わせて編集して下さい|10|32|9|ＭＳ ゴシック|16653842|1"}));
    QCOMPARE(行一覧("SELECT count(*) FROM 請求書ロゴデータ"), QStringList{"0"});
    // Four groups of five settings make the twenty. Each must hold a single blank, which differs
    // from an empty string in this comparison.
    for (const char* 組 : {"自社", "葉書", "レシート", "領収書"})
      for (const char* 項 : {"郵便番号", "住所1", "住所2", "社名", "電話"})
        QCOMPARE(FUN設定値読込み(QString::fromUtf8(組) + QString::fromUtf8(項)), " ");
    // Role printers: all seven records blank.
    for (const char* r : {"主", "レシート", "請求書", "納品書", "見積書", "仮納品書"}) QCOMPARE(FUNプリンター名取得(r), "");
    const QByteArray f = ファイル(paths::プログラムフォルダ() + "各プリンター.dat");
    QCOMPARE(f.size(), 7 * 255);
    // The seventh record starts at byte 6 * 255 = 1530. It is read directly because the six role
    // names above don't cover it: 240 blanks, then 6 zero bytes. The last 9 bytes of the record
    // are not compared.
    QCOMPARE(f.mid(6 * 255, 246), QByteArray(240, ' ') + QByteArray(6, '\0'));
    // The totals' triggers are back: a line written now is counted.
    実行("INSERT INTO 仕訳帳 (仕訳番号, 科目ID, 貸借区分, 金額, 処理年月) VALUES ('09999999', '1111', 1, 10, '202103')");
    QCOMPARE(行一覧("SELECT count(*) FROM 科目月計"), QStringList{"1"});
    // Tables the run does not touch.
    QVERIFY(行一覧("SELECT count(*) FROM MT_勘定科目").value(0).toInt() > 0);
    // Called after the extra line of 10, so the totals must agree with that line too and not just
    // with an empty book.
    月計一致();
  }

  // The start month is numbered by the year option the run writes, never
  // by the one the book had: the option is written before the month is
  // added, so the first business year starts in the start month.
  void startMonthTakesTheNewYearNumbering_data() {
    QTest::addColumn<QString>("before");
    QTest::addColumn<int>("option");
    QTest::addColumn<QString>("closingMonth");
    QTest::addColumn<int>("startMonth");
    QTest::addColumn<int>("yearBefore");
    QTest::addColumn<QStringList>("areas");
    // Each row stores one year option in the book and passes the opposite one to the run, so
    // numbering by the old option would give different years. Here option 1 puts April 2021 in
    // year 2021 and March in 2020.
    QTest::newRow("March, to the start month's year") << "終了月の年" << 1 << "3" << 4 << 2020
                                                     << QStringList{"202103|2020", "202104|2021"};
    QTest::newRow("March, to the closing month's year") << "開始月の年" << 0 << "3" << 4 << 2021
                                                       << QStringList{"202103|2021", "202104|2022"};
    // With a December closing the business year is the calendar year, so the start month is
    // January 2021 and the month before it belongs to 2020.
    QTest::newRow("December, to the closing month's year") << "開始月の年" << 0 << "12" << 1 << 2020
                                                          << QStringList{"202012|2020", "202101|2021"};
  }
  void startMonthTakesTheNewYearNumbering() {
    QFETCH(QString, before);
    QFETCH(int, option);
    QFETCH(QString, closingMonth);
    QFETCH(int, startMonth);
    QFETCH(int, yearBefore);
    QFETCH(QStringList, areas);
    TempBooks books;
    使用中の帳簿();
    設定値書込み("年度設定方式", before);
    di::実行入力 in = 標準入力();
    in.年度方式 = option;
    in.決算月 = closingMonth;
    in.開始月 = startMonth;
    in.処理年度 = yearBefore;
    MsgResponder answers;
    di::初期化実行(in);
    QCOMPARE(行一覧("SELECT 処理年月, 処理年度 FROM 各月度の締日税率年度 ORDER BY 処理年月"), areas);
    // An entry such as "202104|2021" holds the month in its first six characters and the year from
    // position 7 on.
    const QString 開始 = areas.at(1).left(6);
    QCOMPARE(FUN年度開始年月(開始), 開始);
    // The months the shop adds later stay in that year up to its closing.
    QString 月 = 開始;
    // Eleven steps from the start month reach the last month of that business year, for example
    // 202104 to 202203. One step further must give the next year number.
    for (int i = 0; i < 11; ++i) 月 = FUN翌月(月);
    QCOMPARE(FUN処理年度(月), areas.at(1).mid(7));
    QCOMPARE(FUN処理年度(FUN翌月(月)), QString::number(areas.at(1).mid(7).toInt() + 1));
  }

  void keptRegisters() {
    TempBooks books;
    使用中の帳簿();
    // 商品月計 must follow the moved rows.
    di::実行入力 in = 標準入力();
    // 分類3 is left unticked. 自社名 covers the own-name block, the logo row and the 自社社名 setting, all
    // checked below.
    in.残す.顧客台帳 = in.残す.仕入先台帳 = in.残す.商品台帳 = in.残す.自社名 = true;
    in.残す.分類1 = in.残す.分類2 = true;
    // A product registered after the first month that never moved.
    実行("INSERT INTO MT_商品 (商品ID, 品名, 登録年月) VALUES ('D', '品D', '202005')");
    MsgResponder answers;
    // Whole rows are saved before the run, so a change to any column of a kept register, 登録年月
    // included, fails the comparison.
    const QStringList 商品前 = 行一覧("SELECT * FROM MT_商品 ORDER BY 商品ID");
    const QStringList 顧客前 = 行一覧("SELECT * FROM MT_顧客台帳 ORDER BY 顧客ID");
    const QStringList 仕入先前 = 行一覧("SELECT * FROM MT_仕入先台帳 ORDER BY 仕先ID");
    const QStringList 自社名前 = 行一覧("SELECT * FROM 請求書自社名データ ORDER BY rowid");
    di::初期化実行(in);
    QCOMPARE(行一覧("SELECT * FROM MT_顧客台帳 ORDER BY 顧客ID"), 顧客前);
    // Keeping the customers also keeps their family and owned goods, but the purchase records are
    // cleared all the same.
    QCOMPARE(行一覧("SELECT count(*) FROM 顧客家族 UNION ALL SELECT count(*) FROM 保有商品 UNION ALL SELECT count(*) "
                    "FROM 購入記録"),
             QStringList({"1", "1", "0"}));
    QCOMPARE(行一覧("SELECT * FROM MT_仕入先台帳 ORDER BY 仕先ID"), 仕入先前);
    // Every product stays, each with its stock at the new start as its
    // opening stock, C too, which came after the old first month.
    QCOMPARE(行一覧("SELECT 仕訳番号, 商品ID, 数量, 貸借区分, 摘要文, 処理年月 FROM 商品出納帳 ORDER BY 商品ID"),
             QStringList({"09999999|A|4|1|繰越し額|202103", "09999999|B|5|1|繰越し額|202103",
                          "09999999|C|3|1|繰越し額|202103", "09999999|D|0|1|繰越し額|202103"}));
    QCOMPARE(行一覧("SELECT * FROM MT_商品 ORDER BY 商品ID"), 商品前);
    // A kept master with its own "0000" keeps it; one without gets it.
    QCOMPARE(行一覧("SELECT * FROM MT_分類1 ORDER BY 分類1ID"), QStringList({"0000|-----|     ", "0001|ｸﾀﾞﾓﾉ|果物"}));
    QCOMPARE(行一覧("SELECT * FROM MT_分類2 ORDER BY 分類2ID"), QStringList({"0000|---------|     ", "0001|ｱ|甲"}));
    QCOMPARE(FUN設定値読込み("分類1"), "品種");
    QCOMPARE(分類1見出し, "品種");
    QCOMPARE(行一覧("SELECT * FROM 請求書自社名データ ORDER BY rowid"), 自社名前);
    QCOMPARE(行一覧("SELECT count(*) FROM 請求書ロゴデータ"), QStringList{"1"});
    QCOMPARE(FUN設定値読込み("自社社名"), "自分の店");
    // The customer register kept: the all-customer work table stays as the
    // lists leave it.
    QCOMPARE(行一覧("SELECT count(*) FROM sqlite_master WHERE name = '全顧客'"), QStringList{"1"});
    月計一致();
  }

  // The opening stock is the stock at the new start: the movements up to
  // the month before it (a start before the old first month carries the
  // old opening stock); a movement naming no product adds nothing.
  void productRebuildCases_data() {
    QTest::addColumn<int>("startYear");
    QTest::addColumn<int>("startMonth");
    QTest::addColumn<QStringList>("stock");
    // All movements count: A is 5 + 2 - 1 - 1 = 5.
    QTest::newRow("after the old book") << 2021 << 4 << QStringList{"A|5|202103", "B|5|202103", "C|3|202103"};
    // A start in May counts up to April, so the May sale is left out and A is 5 + 2 - 1 = 6.
    QTest::newRow("inside the old book") << 2020 << 5 << QStringList{"A|6|202004", "B|5|202004", "C|3|202004"};
    // Here only the old opening movements count: A is 5 + 2 = 7, and C, which first moved in
    // April, gets 0.
    QTest::newRow("before the old book") << 2020 << 1 << QStringList{"A|7|201912", "B|7|201912", "C|0|201912"};
  }
  void productRebuildCases() {
    QFETCH(int, startYear);
    QFETCH(int, startMonth);
    QFETCH(QStringList, stock);
    TempBooks books;
    使用中の帳簿();
    // A second opening movement of A, one that names no product, a sale in May.
    実行("INSERT INTO 商品出納帳 (仕訳番号, 商品ID, 数量, 貸借区分, 処理年月) VALUES ('09999999', 'A', 2, 1, '202003')");
    実行("INSERT INTO 商品出納帳 (仕訳番号, 商品ID, 数量, 貸借区分, 処理年月) VALUES ('09999999', '', 1, 1, '202003')");
    // Both 数量 and 貸借区分 are -1 here. The expected 5 for A shows that 数量 is added as it stands;
    // multiplied by 貸借区分 it would give 7.
    実行("INSERT INTO 商品出納帳 (仕訳番号, 商品ID, 数量, 貸借区分, 処理年月) VALUES ('10000001', 'A', -1, -1, '202005')");
    di::実行入力 in = 標準入力();
    in.残す.商品台帳 = true;
    in.開始年 = startYear;
    in.開始月 = startMonth;
    MsgResponder answers;
    di::初期化実行(in);
    QCOMPARE(行一覧("SELECT 商品ID FROM MT_商品 ORDER BY 商品ID"), QStringList({"A", "B", "C"}));
    QCOMPARE(行一覧("SELECT 商品ID, 数量, 処理年月 FROM 商品出納帳 ORDER BY 商品ID"), stock);
    // Temporary tables last as long as the connection, so work tables left behind would still be
    // there for another run on the same one.
    QCOMPARE(行一覧("SELECT count(*) FROM sqlite_temp_master WHERE name IN ('MT_商品_仮', '開始在庫')"), QStringList{"0"});
    月計一致();
  }

  // With no opening rows the stock can fall below zero: A -1 and B -2 are carried over as they
  // are, and a product is not dropped for lack of an opening row.
  void emptyFirstMonthKeepsTheProducts() {
    TempBooks books;
    使用中の帳簿();
    実行("DELETE FROM 商品出納帳 WHERE 処理年月 = '202003'");
    di::実行入力 in = 標準入力();
    in.残す.商品台帳 = true;
    MsgResponder answers;
    di::初期化実行(in);
    QCOMPARE(行一覧("SELECT 商品ID, 数量 FROM 商品出納帳 ORDER BY 商品ID"), QStringList({"A|-1", "B|-2", "C|3"}));
    QCOMPARE(行一覧("SELECT 商品ID FROM MT_商品 ORDER BY 商品ID"), QStringList({"A", "B", "C"}));
    月計一致();
  }

  void sampleBookLosesPicturesAndLetters_data() {
    QTest::addColumn<QString>("flag");
    QTest::addColumn<bool>("cleared");
    QTest::newRow("sample book") << "デモ用データ" << true;
    QTest::newRow("own book") << " " << false;
  }
  void sampleBookLosesPicturesAndLetters() {
    QFETCH(QString, flag);
    QFETCH(bool, cleared);
    TempBooks books;
    使用中の帳簿();
    設定値書込み("デモ用データ有無", flag);
    QDir().mkpath(データ領域パス + "ZUG");
    QFile p(データ領域パス + "ZUG/見本.jpg");
    QVERIFY(p.open(QIODevice::WriteOnly));
    p.write("x");
    p.close();
    for (const char* t : {"DM挨拶文データ", "DM画像データ", "DM共通文データ", "DM個別文データ", "DM用紙向きデータ"})
      実行("INSERT INTO " + QString::fromUtf8(t) + " DEFAULT VALUES");
    MsgResponder answers;
    di::初期化実行(標準入力());
    // Only the sample book loses its pictures. The folder itself stays in both cases, as the next
    // check shows.
    QCOMPARE(QFile::exists(データ領域パス + "ZUG/見本.jpg"), !cleared);
    QVERIFY(QDir(データ領域パス + "ZUG").exists());
    for (const char* t : {"DM挨拶文データ", "DM画像データ", "DM共通文データ", "DM個別文データ", "DM用紙向きデータ"})
      QCOMPARE(行一覧("SELECT count(*) FROM " + QString::fromUtf8(t)), QStringList{cleared ? "0" : "1"});
    // The flag ends up blank for either kind of book, so after the run the book no longer counts
    // as a sample.
    QCOMPARE(FUN設定値読込み("デモ用データ有無"), " ");
  }

  void pictureFolderOnlyBesideTheOpenBook() {
    TempBooks books;
    QTemporaryDir other;
    QDir().mkpath(other.path() + "/ZUG");
    QFile f(other.path() + "/ZUG/a.bmp");
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.close();
    // A folder that holds another book file is no picture folder of ours.
    QFile::copy(books.bookFile(), other.path() + "/財務.MDB");
    // The refusal has to be reported by the return value and leave the picture in place.
    QVERIFY(!di::画像フォルダー消去(other.path() + "/ZUG/"));
    QVERIFY(QFile::exists(other.path() + "/ZUG/a.bmp"));
    QDir().mkpath(books.dataFolder() + "ZUG");
    QFile g(books.dataFolder() + "ZUG/b.bmp");
    QVERIFY(g.open(QIODevice::WriteOnly));
    g.close();
    QVERIFY(di::画像フォルダー消去(books.dataFolder() + "ZUG/"));
    QVERIFY(!QFile::exists(books.dataFolder() + "ZUG/b.bmp"));
  }

  void failureLeavesEverythingAsItWas_data() {
    QTest::addColumn<QString>("step");
    for (const char* s : {"月度", "帳簿", "抽出リスト", "顧客", "商品", "自社名", "分類", "仮コード", "月度追加", "年度設定",
                          "確定"})
      QTest::newRow(s) << QString::fromUtf8(s);
  }
  void failureLeavesEverythingAsItWas() {
    QFETCH(QString, step);
    TempBooks books;
    使用中の帳簿();
    // Marks the book as a sample, which makes its pictures due for deletion. The file created
    // below must still be there after a failure.
    設定値書込み("デモ用データ有無", "デモ用データ");
    QDir().mkpath(データ領域パス + "ZUG");
    QFile p(データ領域パス + "ZUG/見本.jpg");
    QVERIFY(p.open(QIODevice::WriteOnly));
    p.close();
    // Taken once the fixture is complete and just before the run, so any difference afterwards
    // comes from the run.
    const QStringList 前 = 全体();
    const QByteArray 印刷前 = ファイル(paths::プログラムフォルダ() + "各プリンター.dat");
    const QString 最新 = 最新処理年月;
    di::実行入力 in = 標準入力();
    // Keeping the products sends the run through the stock rebuild, so the failures also hit a
    // book whose movements are being rewritten.
    in.残す.商品台帳 = true;
    // The run reports each step by name through this hook. Throwing at the chosen name stands in
    // for a failed write at that point; other steps go on as usual.
    di::段階通知 = [step](const QString& s) {
      if (s == step) throw db::DbError(db::ErrorKind::Other, 1, "書込み失敗");
    };
    MsgResponder answers;
    QVERIFY_THROWS_EXCEPTION(db::DbError, di::初期化実行(in));
    // The hook is shared by the whole program, so it is cleared before later tests start their own
    // runs.
    di::段階通知 = nullptr;
    // No transaction may stay open; otherwise the reads below could see changes that are not yet
    // settled.
    QCOMPARE(共通接続.transactionDepth(), 0);
    QCOMPARE(全体(), 前);
    QCOMPARE(ファイル(paths::プログラムフォルダ() + "各プリンター.dat"), 印刷前);
    QVERIFY(QFile::exists(データ領域パス + "ZUG/見本.jpg"));
    // A database rollback does not reach program variables, so the latest month and the heading
    // are checked separately from the tables.
    QCOMPARE(最新処理年月, 最新);
    QCOMPARE(分類1見出し, "品種");
    QCOMPARE(answers.件数(), 0);
    月計一致();
  }
};

// The test class is declared in a .cpp file, so the .moc include below is needed to bring in the
// code generated for Q_OBJECT.
TRELMONT_TEST_GUILESS_MAIN(DataInitTest)
#include "tst_data_init.moc"
