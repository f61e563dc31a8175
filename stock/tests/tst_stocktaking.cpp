#include <QtTest>
#include <QDir>
#include <QScopeGuard>
#include <cmath>

#include "books/fixed_accounts.h"
#include "books/journal_lines.h"
#include "books/tests/goods_totals_fixture.h"
#include "common/eras.h"
#include "common/globals.h"
#include "common/month_totals.h"
#include "common/settings.h"
#include "platform/format.h"
#include "platform/printing.h"
#include "stock/stocktaking.h"
#include "tests/support/stock_rows.h"
#include "tests/support/fixture.h"
#include "tests/support/responder.h"
#include "tests/support/test_main.h"

using namespace stock_test;
using namespace 棚卸し;

namespace {

const QDateTime 今 = QDateTime::fromString("2026/04/15 10:00:00", "yyyy/MM/dd HH:mm:ss");

void 準備(const QString& 決算月日 = "0331", int 締切法 = 0) {
  testsupport::月度設定("202601", "202604", 決算月日, 締切法);
  最新処理年月 = 現在処理年月 = "202604";
  年号表読込み();
  固定科目ID設定();
  時計 = [] { return 今; };
  処理待ち = nullptr;
  db::Transaction t(共通接続);
  // The starter book's opening journal stands in no month of these sheets.
  db::exec(共通接続, "UPDATE 主仕訳 SET 処理年月 = '202512', 日付 = '2025/12/31 00:00:00'");
  分類("0001", "酒");
  分類("0002", "器");
  t.commit();
}

QString 行(const QString& 月, const QString& id) {
  db::Query q(共通接続,
              "SELECT 帳簿数, 実在数量, 棚卸日時, 作成日時 FROM 在庫合せ用TBL WHERE 処理年月 = ? AND 商品ID = ?", {月, id});
  if (!q.next()) return "無し";
  return q.text(0) + "|" + q.text(1);
}

QString 日時(const QString& 月) { return FUN棚卸日時(月); }

int 行番号(const 調整表& 表, const QString& id) {
  for (int i = 1; i < 表.表行数; ++i)
    if (表.行参照(i).商品ID == id) return i;
  return -1;
}

int 件数(const QString& sql, const QVariantList& v = {}) { return db::scalar(共通接続, sql, v).toInt(); }

// Products with their moves ("202601:5,202604:-5"; none when empty).
struct 品 {
  QString id, 分類ID, 名;
  double 単価;
  QString 動き;
};
void 品揃え(std::initializer_list<品> 品々) {
  for (const 品& p : 品々) 商品(p.id, p.分類ID, p.名, p.単価);
  for (const 品& p : 品々) 動き一式(p.id, p.動き);
}

// n products of 酒 with book 10 at price 100 in 202601, counted 10 + i + 1.
調整表 違算表(int n, int 符号 = 1) {
  db::Transaction t(共通接続);
  for (int i = 0; i < n; ++i) {
    const QString id = QString::number(200001 + i);
    商品(id, "0001", QString("品%1").arg(i, 3, 10, QChar(u'0')), 100);
    記帳({id, "202601", 10, "2026/01/10"});
  }
  t.commit();
  在庫調整テーブル新規作成("202604");
  for (int i = 0; i < n; ++i) 棚卸表に記録("202604", QString::number(200001 + i), 10 + 符号 * (i + 1));
  在庫調整テーブル再作成("202604");
  調整表 表;
  調整表読込み("202604", true, 表);
  return 表;
}

}  // namespace

class TestStocktaking : public QObject {
  Q_OBJECT
 private slots:
  void cleanup() {
    時計 = [] { return QDateTime::currentDateTime(); };
    保存工程通知 = nullptr;
  }

  // The adjustment sheet and the count sheet in gojūon order of names.
  void kanaOrderIsGojuon() {
    testsupport::TempBooks books;
    五十音順の品揃え();
    在庫調整テーブル新規作成("202604");
    QStringList 棚卸;
    for (const 棚卸表行データ& r : 棚卸表読込み("202604", "五十音順")) 棚卸 << r.商品ID;
    QCOMPARE(棚卸, 五十音順の商品ID);
    調整表 表;
    QVERIFY(調整表読込み("202604", true, 表));
    QStringList 調整;
    for (const 調整表行& r : 表.行)
      if (r.行種別 == 2) 調整 << r.商品ID;
    QCOMPARE(調整, 五十音順の商品ID);
  }

  // Which products a new sheet holds and with what book quantity.
  void newSheetKeepsStockOrRecentMoves_data() {
    QTest::addColumn<QString>("動き");
    QTest::addColumn<int>("管理");
    QTest::addColumn<QString>("結果");
    QTest::newRow("在庫有り") << "202601:5" << 1 << "5|5";
    QTest::newRow("当月に売切れ") << "202601:5,202604:-5" << 1 << "0|0";
    QTest::newRow("前月に売切れ") << "202601:5,202603:-5" << 1 << "0|0";
    QTest::newRow("二月前に売切れ") << "202601:5,202602:-5" << 1 << "無し";
    QTest::newRow("在庫管理外") << "202601:5" << 0 << "無し";
    QTest::newRow("端数は偶数へ") << "202601:2.5" << 1 << "2|2";
    QTest::newRow("マイナス在庫") << "202602:-3" << 1 << "-3|-3";
    QTest::newRow("端数は偶数へ_切上げ") << "202601:3.5" << 1 << "4|4";
    QTest::newRow("マイナス端数は偶数へ") << "202602:-2.5" << 1 << "-2|-2";
  }
  void newSheetKeepsStockOrRecentMoves() {
    QFETCH(QString, 動き);
    QFETCH(int, 管理);
    QFETCH(QString, 結果);
    testsupport::TempBooks books;
    準備();
    商品("100001", "0001", "純米酒", 1200, 管理);
    動き一式("100001", 動き);
    在庫調整テーブル新規作成("202604");
    QCOMPARE(行("202604", "100001"), 結果);
  }

  void emptySheetIsMadeAgain() {
    testsupport::TempBooks books;
    準備();
    在庫調整テーブル新規作成("202604");
    QCOMPARE(FUN調整用データの有無("202604"), 0);
  }

  // The count date of a new sheet.
  void newSheetCountDate_data() {
    QTest::addColumn<QString>("月");
    QTest::addColumn<bool>("当月仕訳");
    QTest::addColumn<QString>("期待");
    QTest::newRow("最新月で仕訳無し") << "202604" << false << "2026/04/15 10:00:00";
    QTest::newRow("最新月で仕訳有り") << "202604" << true << "2026/04/12 23:59:59";
    QTest::newRow("前の月") << "202603" << false << "2026/03/12 23:59:59";
  }
  void newSheetCountDate() {
    QFETCH(QString, 月);
    QFETCH(bool, 当月仕訳);
    QFETCH(QString, 期待);
    testsupport::TempBooks books;
    準備();
    商品("100001", "0001", "純米酒", 1200);
    記帳({"100001", "202603", 5, "2026/03/12"});
    if (当月仕訳) 記帳({"100001", "202604", 1, "2026/04/12"});
    在庫調整テーブル新規作成(月);
    QCOMPARE(日時(月), 期待);
    QCOMPARE(FUN作成日時(月), QString("2026/04/15 10:00:00"));
  }

  void newestMonthOfAnotherCalendarMonthTakesTheLastJournal() {
    testsupport::TempBooks books;
    準備();
    時計 = [] { return 今.addMonths(1); };
    在庫調整テーブル新規作成("202604");
    商品("100001", "0001", "純米酒", 1200);
    記帳({"100001", "202603", 5, "2026/03/12"});
    在庫調整テーブル新規作成("202604");
    QCOMPARE(日時("202604"), QString("2026/04/01 23:59:59"));
  }

  // A remake keeps the counts, follows the books up to the end of the count
  // day and keeps counted goods that dropped out.
  void remakeKeepsCounts() {
    testsupport::TempBooks books;
    準備();
    品揃え({{"100001", "0001", "純米酒", 1200, "202601:10"},
           {"100002", "0001", "猪口", 50, "202601:4"},
           {"100003", "0002", "徳利", 80, ""},
           {"100004", "0002", "盃", 90, ""}});
    在庫調整テーブル新規作成("202604");
    QCOMPARE(日時("202604"), QString("2026/04/15 10:00:00"));
    棚卸表に記録("202604", "100001", 8);
    棚卸表に記録("202604", "100003", 2);  // not on the sheet: a bare row
    QCOMPARE(件数("SELECT COUNT(*) FROM 在庫合せ用TBL WHERE 商品ID = '100003' AND 品名 IS NULL"), 1);
    記帳({"100002", "202604", -4, "2026/04/15"});  // sold out on the count day
    記帳({"100001", "202604", 5, "2026/04/16"});   // after the count day
    記帳({"100004", "202604", 3, "2026/04/14"});   // enters the sheet
    在庫調整テーブル再作成("202604");
    QCOMPARE(日時("202604"), QString("2026/04/15 23:59:59"));
    QCOMPARE(FUN作成日時("202604"), QString("2026/04/15 10:00:00"));
    QCOMPARE(行("202604", "100001"), QString("10|8"));
    QCOMPARE(行("202604", "100002"), QString("0|4"));
    QCOMPARE(行("202604", "100003"), QString("0|2"));
    QCOMPARE(行("202604", "100004"), QString("3|0"));
    棚卸表に記録("202604", "100003", 0);
    在庫調整テーブル再作成("202604");
    QCOMPARE(行("202604", "100003"), QString("無し"));
  }

  // The remake counts only the journals dated up to the count day; a product
  // whose last lines fall after it is judged by the lines it has left.
  void remakeLeavesOutLinesAfterTheCountDay_data() {
    QTest::addColumn<QString>("動き");
    QTest::addColumn<double>("数量");
    QTest::addColumn<QString>("日付");
    QTest::addColumn<QString>("結果");
    QTest::newRow("後の売切れは除く") << "202601:5" << -5.0 << "2026/04/20" << "5|5";
    QTest::newRow("当日は含む") << "202601:5" << -1.0 << "2026/04/15" << "4|5";
    QTest::newRow("後の動きだけの月は最終月でない") << "202602:4,202602:-4" << 3.0 << "2026/04/20" << "無し";
    QTest::newRow("前月の動きで残る") << "202603:2,202603:-2" << 3.0 << "2026/04/20" << "0|0";
    QTest::newRow("当日までの端数は偶数へ") << "202601:3.5" << -1.0 << "2026/04/15" << "2|4";
    QTest::newRow("後の動きだけの品は載らない") << "" << 3.0 << "2026/04/20" << "無し";
  }
  void remakeLeavesOutLinesAfterTheCountDay() {
    QFETCH(QString, 動き);
    QFETCH(double, 数量);
    QFETCH(QString, 日付);
    QFETCH(QString, 結果);
    testsupport::TempBooks books;
    準備();
    品揃え({{"100001", "0001", "純米酒", 1200, 動き},
           {"100002", "0001", "猪口", 50, "202601:1"}});  // the second keeps the sheet and its count date
    在庫調整テーブル新規作成("202604");
    QCOMPARE(日時("202604"), QString("2026/04/15 10:00:00"));
    記帳({"100001", "202604", 数量, 日付});
    在庫調整テーブル再作成("202604");
    QCOMPARE(行("202604", "100001"), 結果);
  }

  // The sheet of an earlier month: the later month's lines, dated after the
  // count day too, are not in its totals and are not taken off; a line
  // without a product in a late journal changes nothing.
  void remakeOfAnEarlierMonth() {
    testsupport::TempBooks books;
    準備();
    品揃え({{"100001", "0001", "純米酒", 1200, "202601:5"}});
    記帳({"100001", "202603", 1, "2026/03/15"});
    在庫調整テーブル新規作成("202603");
    QCOMPARE(日時("202603"), QString("2026/03/15 23:59:59"));
    const QString 番号 = 記帳({"100001", "202603", -1, "2026/03/20"});
    記帳({QString(), "202603", -3, "2026/03/20", "100000", "店頭", 番号, 2});
    記帳({"100001", "202604", -2, "2026/04/10"});
    在庫調整テーブル再作成("202603");
    QCOMPARE(行("202603", "100001"), QString("6|6"));
  }

  // The late journals are found whatever text their numbers hold.
  void remakeLeavesOutLateJournalsOfAnyNumber_data() {
    QTest::addColumn<QString>("番号");
    QTest::newRow("数字") << "20000001";
    QTest::newRow("引用符と円記号") << "J\"\\1";
    QTest::newRow("改行") << "J\n1";
  }
  void remakeLeavesOutLateJournalsOfAnyNumber() {
    QFETCH(QString, 番号);
    testsupport::TempBooks books;
    準備();
    品揃え({{"100001", "0001", "純米酒", 1200, "202601:5"}});
    在庫調整テーブル新規作成("202604");
    記帳({"100001", "202604", -5, "2026/04/20", "100000", "店頭", 番号});
    記帳({"100001", "202604", -1, "2026/04/15"});
    在庫調整テーブル再作成("202604");
    QCOMPARE(行("202604", "100001"), QString("4|5"));
  }

  // A remake gives the month's rows the rowids after the last row left, the
  // goods in product order and then the counted goods that dropped out,
  // whether the month's rows are the last ones of the table or not.
  void remakeRowOrder_data() {
    QTest::addColumn<QString>("前後");
    QTest::newRow("最後の月") << "";
    QTest::newRow("後に別の月") << "後";
    QTest::newRow("前に隙間") << "隙間";
  }
  void remakeRowOrder() {
    QFETCH(QString, 前後);
    testsupport::TempBooks books;
    準備();
    品揃え({{"100003", "0001", "純米酒", 1200, "202601:10"},
           {"100001", "0002", "徳利", 80, "202601:3"},
           {"100002", "0001", "猪口", 50, "202601:4"},
           {"100004", "0001", "盃", 90, ""}});
    在庫調整テーブル新規作成("202603");
    在庫調整テーブル新規作成("202604");
    棚卸表に記録("202604", "100004", 6);  // a found product, off the books
    if (前後 == "後") 在庫調整テーブル新規作成("202602");
    if (前後 == "隙間") db::exec(共通接続, "DELETE FROM 在庫合せ用TBL WHERE 処理年月 = '202603'");
    const auto 並び = [] {
      return testsupport::行一覧("SELECT rowid, 商品ID, 帳簿数, 実在数量 FROM 在庫合せ用TBL WHERE 処理年月 = '202604' "
                                 "ORDER BY rowid");
    };
    const qint64 下 =
        db::scalar(共通接続, "SELECT ifnull(MAX(rowid), 0) FROM 在庫合せ用TBL WHERE 処理年月 <> '202604'").toLongLong();
    QStringList 期待;
    const QStringList 行々 = {"100001|3|3", "100002|4|4", "100003|10|10", "100004|0|6"};
    for (int i = 0; i < 行々.size(); ++i) 期待 << QString::number(下 + 1 + i) + "|" + 行々[i];
    在庫調整テーブル再作成("202604");
    QCOMPARE(並び(), 期待);
    // Made again unchanged, and after one more count.
    const QStringList 一回目 = 並び();
    在庫調整テーブル再作成("202604");
    QCOMPARE(並び(), 一回目);
    棚卸表に記録("202604", "100002", 1);
    在庫調整テーブル再作成("202604");
    QStringList 二回目 = 一回目;
    二回目[1] = 二回目[1].section(u'|', 0, 2) + "|1";
    QCOMPARE(並び(), 二回目);
  }

  // A sheet made on its count day and remade after the month's journals,
  // dated before, on and after that day, against the plain sums of the lines
  // up to the end of the day: the grouped query over every line, its keep
  // rule and its rounding, with no month totals in between.
  void remakeFollowsThePlainSums_data() {
    QTest::addColumn<QString>("棚卸日");
    QTest::addColumn<bool>("重複");
    QTest::addColumn<QString>("載る行");  // one row the sums give, as a check of the book itself
    QTest::addColumn<QString>("載らない品");
    QTest::newRow("月初") << "2026/04/01" << false << "100006|1" << "100005";
    QTest::newRow("月半ば") << "2026/04/15" << false << "100006|2" << "100007";
    QTest::newRow("月末") << "2026/04/30" << false << "100007|0" << "100004";
    QTest::newRow("月半ば_同じ品の行が二つ") << "2026/04/15" << true << "100012|0" << "100005";
  }
  void remakeFollowsThePlainSums() {
    QFETCH(QString, 棚卸日);
    QFETCH(bool, 重複);
    QFETCH(QString, 載る行);
    QFETCH(QString, 載らない品);
    testsupport::TempBooks books;
    準備();
    const QDateTime 当日 = QDateTime::fromString(棚卸日 + " 10:00:00", "yyyy/MM/dd HH:mm:ss");
    時計 = [当日] { return 当日; };
    {
      db::Transaction t(共通接続);
      for (int i = 1; i <= 13; ++i)
        商品(QString::number(100000 + i), i % 2 ? "0001" : "0002", QString("品%1").arg(i), 10 * i, i == 9 ? 0 : 1);
      動き一式("100001", "202601:10");
      動き一式("100002", "202602:4,202603:-1");  // nothing this month
      動き一式("100003", "202601:5");  // stock, last moved long ago
      動き一式("100004", "202601:2,202602:-2");  // sold out two months back
      動き一式("100005", "202602:1,202602:-1");
      動き一式("100006", "202601:1.25");
      動き一式("100008", "202601:1");
      動き一式("100009", "202601:3");  // not stock-managed
      動き一式("100011", "202603:-3");  // minus stock
      動き一式("100012", "202601:2");
      t.commit();
    }
    在庫調整テーブル新規作成("202604");
    QCOMPARE(日時("202604"), 棚卸日 + " 10:00:00");
    棚卸表に記録("202604", "100001", 7);
    追加("202604", "100010", 2);  // found on the shelf, off the books
    // A second row of a product, as two workstations' counts could leave.
    if (重複) db::exec(共通接続, "INSERT INTO 在庫合せ用TBL (処理年月, 商品ID, 実在数量) VALUES ('202604', '100003', 9)");
    {
      db::Transaction t(共通接続);
      for (const 動き& m : std::initializer_list<動き>{{"100001", "202604", -2, "2026/04/01"},
                                                      {"100001", "202604", -1, "2026/04/15"},
                                                      {"100001", "202604", -3, "2026/04/16"},
                                                      {"100001", "202604", 1, "2026/04/30"},
                                                      {"100005", "202604", 6, "2026/04/20"},
                                                      {"100006", "202604", 1.25, "2026/04/15"},
                                                      {"100006", "202604", 0.5, "2026/04/18"},
                                                      {"100007", "202604", 0.5, "2026/04/20"},
                                                      {"100007", "202604", -0.5, "2026/04/21"},
                                                      {"100008", "202603", 4, "2026/04/20"},  // a March journal dated later
                                                      {"100011", "202604", 3, "2026/04/16"},
                                                      {"100012", "202604", -2, "2026/04/15"},
                                                      // finer than the month totals keep: they round it away
                                                      {"100013", "202604", 0.0000004, "2026/04/20"},
                                                      {"100013", "202604", 0.0000004, "2026/04/21"}})
        記帳(m);
      t.commit();
    }
    在庫調整テーブル再作成("202604");
    const auto 月の行 = [] {
      return testsupport::行一覧("SELECT rowid, 商品ID, 品名, 仕入単価, 分類1ID, 処理年月, 帳簿数, 実在数量, 棚卸日時, "
                                 "作成日時 FROM 在庫合せ用TBL WHERE 処理年月 = '202604' ORDER BY rowid");
    };
    const QStringList 一回目 = 月の行();
    在庫調整テーブル再作成("202604");
    QCOMPARE(月の行(), 一回目);

    QStringList 期待{"100010|0"};  // the found goods stay with book quantity 0
    db::Query q(共通接続,
                "SELECT p.商品ID, SUM(s.数量), MAX(s.処理年月) FROM MT_商品 p JOIN 商品出納帳 s ON s.商品ID = p.商品ID "
                "JOIN 主仕訳 m ON m.仕訳番号 = s.仕訳番号 WHERE p.管理 = 1 AND s.処理年月 <= '202604' AND m.日付 <= ? "
                "GROUP BY p.商品ID",
                {棚卸日 + " 23:59:59"});
    while (q.next())
      if (q.number(1) != 0 || q.text(2) == "202604" || q.text(2) == "202603")
        期待 << q.text(0) + "|" + QString::number(qint64(std::nearbyint(q.number(1))));
    QStringList 実際 = testsupport::行一覧("SELECT 商品ID, 帳簿数 FROM 在庫合せ用TBL WHERE 処理年月 = '202604'");
    期待.sort();
    実際.sort();
    QCOMPARE(実際, 期待);
    QVERIFY(実際.contains(載る行));
    QCOMPARE(行("202604", 載らない品), QString("無し"));
    QCOMPARE(行("202604", "100001").section(u'|', 1), QString("7"));
    QCOMPARE(行("202604", "100003"), QString("5|5"));  // the first row's count
    QCOMPARE(行("202604", "100010"), QString("0|2"));
  }

  void remakeFailureKeepsTheCounts() {
    testsupport::TempBooks books;
    準備();
    品揃え({{"100001", "0001", "純米酒", 1200, "202601:10"}});
    在庫調整テーブル新規作成("202604");
    棚卸表に記録("202604", "100001", 7);
    bool 失敗 = true;
    処理待ち = [&] {
      if (失敗) throw std::runtime_error("stop");
    };
    QVERIFY_THROWS_EXCEPTION(std::runtime_error, 在庫調整テーブル再作成("202604"));
    処理待ち = nullptr;
    QCOMPARE(行("202604", "100001"), QString("10|7"));
  }

  void purgeRemovesAgreeingAndOldSheets() {
    testsupport::TempBooks books;
    準備();
    品揃え({{"100001", "0001", "純米酒", 1200, "202601:10"}});
    在庫調整テーブル新規作成("202602");  // agrees
    在庫調整テーブル新規作成("202603");
    棚卸表に記録("202603", "100001", 9);  // a difference, made today
    時計 = [] { return 今.addDays(-31); };
    在庫調整テーブル新規作成("202604");
    棚卸表に記録("202604", "100001", 9);  // a difference, but too old
    時計 = [] { return 今; };
    不用月度のデータ削除();
    QCOMPARE(FUN調整用データの有無("202602"), 0);
    QCOMPARE(FUN調整用データの有無("202603"), 1);
    QCOMPARE(FUN調整用データの有無("202604"), 0);
  }

  // Typing into the difference (違算) or the counted (実在) box of a line
  // with book quantity 10 at 100 yen.
  void countEntry_data() {
    QTest::addColumn<bool>("違算欄");
    QTest::addColumn<QString>("文字");
    QTest::addColumn<QString>("違算数");
    QTest::addColumn<QString>("実在数");
    QTest::addColumn<int>("記録");
    QTest::newRow("空の違算") << true << "" << "" << "10" << 10;
    QTest::newRow("空の実在") << false << "" << "-10" << "0" << 0;
    QTest::newRow("桁区切り") << false << "1,200" << "1,190" << "1200" << 1200;
    QTest::newRow("2.5") << false << "2.5" << "-8" << "2" << 2;
    QTest::newRow("3.5") << false << " 3.5 " << "-6" << "4" << 4;
    QTest::newRow("違算を入力") << true << "5" << "5" << "15" << 15;
    QTest::newRow("マイナス") << false << "-3" << "-13" << "-3" << -3;
    QTest::newRow("文字") << false << "abc" << "" << "10" << -999;
    QTest::newRow("小数点二つ") << true << "1.2.3" << "" << "10" << -999;
  }
  void countEntry() {
    QFETCH(bool, 違算欄);
    QFETCH(QString, 文字);
    QFETCH(QString, 違算数);
    QFETCH(QString, 実在数);
    QFETCH(int, 記録);
    testsupport::TempBooks books;
    準備();
    品揃え({{"100001", "0001", "純米酒", 100, "202601:10"}, {"100002", "0001", "猪口", 50, "202601:4"}});
    在庫調整テーブル新規作成("202604");
    棚卸表に記録("202604", "100002", 2);
    調整表 表;
    QVERIFY(調整表読込み("202604", true, 表));
    const int L = 行番号(表, "100001");
    const 入力結果 r = 数量入力(表, L, 違算欄, 文字);
    if (記録 == -999) {
      QCOMPARE(r.結果, 入力結果::不正);
      QCOMPARE(表.行参照(L).実在数, QString("10"));
      return;
    }
    QCOMPARE(r.結果, 入力結果::記録);
    QCOMPARE(r.実在数量, 記録);
    QCOMPARE(表.行参照(L).違算数, 違算数);
    QCOMPARE(表.行参照(L).実在数, 実在数);
    // Totals: this line's amount and the other line's -100.
    const double 額 = (記録 - 10) * 100.0 - 100;
    QCOMPARE(表.違算額, vb::Format(額, "#,#0"));
    QCOMPARE(表.違算点数, QString(記録 == 10 ? "1" : "2"));
    QCOMPARE(表.行参照(表.表行数 - 1).違算金額, vb::Format(額, "#,#"));
  }

  void sheetLayout() {
    testsupport::TempBooks books;
    準備();
    品揃え({{"100001", "0001", QString(37, u'ｱ'), 100, "202601:2"},
           {"100002", "0001", "猪口", 0, "202601:4"},
           {"100003", "0002", "徳利", 10, "202601:1"},
           {"100004", "0002", "盃", 10, "202601:-1"}});
    在庫調整テーブル新規作成("202604");
    調整表 表;
    QVERIFY(調整表読込み("202604", true, 表));
    QStringList 名;
    for (int i = 1; i < 表.表行数; ++i) 名 << 表.行参照(i).表示名 + "/" + QString::number(表.行参照(i).行種別);
    QCOMPARE(名, QStringList({"酒/1", QString(25, u'ｱ') + "/2", "ｱｱ/2", "猪口/2", "小　計 /4", "/0", "器/1", "徳利/2",
                              "盃/2", "/0", "在 庫 合 計/0", "/0", "(ﾏｲﾅｽ在庫 分)/0", "(ﾌﾟﾗｽ在庫 分)/4"}));
    QCOMPARE(表.行参照(4).単価, QString());
    QCOMPARE(表.行参照(3).商品ID, QString());
    QCOMPARE(表.商品数, QString("4"));
    QCOMPARE(表.行参照(11).金額.trimmed(), QString("200"));
  }

  // The save: one voucher per 30 differences, the number shared.
  void saveVouchers_data() {
    QTest::addColumn<int>("違算数");
    QTest::addColumn<QString>("伝票番号");
    QTest::addColumn<int>("符号");
    QTest::addColumn<QList<int>>("行数");
    QTest::newRow("30") << 30 << "A-1" << 1 << QList<int>{30};
    QTest::newRow("31") << 31 << "" << 1 << QList<int>{30, 1};
    QTest::newRow("60") << 60 << "" << 1 << QList<int>{30, 30};
    QTest::newRow("不足") << 3 << "" << -1 << QList<int>{3};
  }
  void saveVouchers() {
    QFETCH(int, 違算数);
    QFETCH(QString, 伝票番号);
    QFETCH(int, 符号);
    QFETCH(QList<int>, 行数);
    testsupport::TempBooks books;
    準備();
    const 調整表 表 = 違算表(違算数, 符号);
    QCOMPARE(違算行数(表), 違算数);
    const 保存結果 r = 違算保存(表, "202604", "2026/04/15 10:00:00", 伝票番号);
    QCOMPARE(r.仕訳番号.size(), 行数.size());
    const QString 期待番号 = 伝票番号.isEmpty() ? "*" + r.仕訳番号.first().right(5) : 伝票番号;
    double 計 = 0;
    for (int v = 0; v < 行数.size(); ++v) {
      const QString& 番号 = r.仕訳番号[v];
      QCOMPARE(件数("SELECT COUNT(*) FROM 商品出納帳 WHERE 仕訳番号 = ? AND 仕客ID = '200000' AND 摘要文 = '在庫の過不足を調整'",
                  {番号}),
               行数[v]);
      db::Query m(共通接続, "SELECT 伝票番号, 日付, 摘要文, 処理年月 FROM 主仕訳 WHERE 仕訳番号 = ?", {番号});
      QVERIFY(m.next());
      QCOMPARE(m.text(0), 期待番号);
      QCOMPARE(m.text(1), QString("2026/04/15 23:59:59"));
      QCOMPARE(m.text(2), QString("在庫の過不足を調整"));
      QCOMPARE(m.text(3), QString("202604"));
      double 期待 = 0;
      for (int i = v * 30; i < v * 30 + 行数[v]; ++i) 期待 += 符号 * (i + 1) * 100.0;
      QCOMPARE(db::scalar(共通接続, "SELECT 金額 FROM 仕訳帳 WHERE 仕訳番号 = ? AND 科目ID = ? AND 貸借区分 = 1",
                          {番号, 商品科目ID}).toDouble(),
               期待);
      QCOMPARE(db::scalar(共通接続, "SELECT 金額 FROM 仕訳帳 WHERE 仕訳番号 = ? AND 科目ID = ? AND 貸借区分 = -1",
                          {番号, 残高科目ID}).toDouble(),
               期待);
      計 += 期待;
    }
    QCOMPARE(vb::Format(計, "#,#0"), 表.違算額);
    QCOMPARE(FUN設定値読込み("最新記録仕訳番号"), r.仕訳番号.last());
    // The remade sheet shows no difference any more.
    在庫調整テーブル再作成("202604");
    調整表 後;
    調整表読込み("202604", true, 後);
    QCOMPARE(違算行数(後), 0);
  }

  // The first save of a new month adds its area inside the save: the
  // housekeeping after the writes spares found goods never moved before,
  // and still removes products nothing uses.
  void firstSaveOfANewMonthKeepsItsGoods() {
    testsupport::TempBooks books;
    準備();
    商品("300001", "0001", "見つけた品", 200);
    商品("300002", "0001", "使わない品", 100);
    在庫調整テーブル新規作成("202605");
    追加("202605", "300001", 3);
    調整表 表;
    調整表読込み("202605", true, 表);
    QCOMPARE(違算行数(表), 1);
    const 保存結果 r = 違算保存(表, "202605", "2026/05/15 10:00:00", "");
    QCOMPARE(r.仕訳番号.size(), 1);
    QCOMPARE(件数("SELECT COUNT(*) FROM 各月度の締日税率年度 WHERE 処理年月 = '202605'"), 1);
    QCOMPARE(最新処理年月, QString("202605"));
    QCOMPARE(件数("SELECT COUNT(*) FROM MT_商品 WHERE 商品ID = '300002'"), 0);
    QCOMPARE(件数("SELECT COUNT(*) FROM 商品出納帳 s JOIN MT_商品 m ON m.商品ID = s.商品ID WHERE s.仕訳番号 = ? "
                  "AND s.商品ID = '300001' AND s.数量 = 3",
                  {r.仕訳番号.first()}),
             1);
  }

  void saveFailurePostsNothing() {
    testsupport::TempBooks books;
    準備();
    const 調整表 表 = 違算表(31);
    const int 前 = 件数("SELECT COUNT(*) FROM 主仕訳");
    const QString 前番号 = FUN設定値読込み("最新記録仕訳番号");
    保存工程通知 = [](int 伝票) {
      if (伝票 == 2) throw db::DbError(db::ErrorKind::Other, 10, "disk I/O error");
    };
    QVERIFY_THROWS_EXCEPTION(db::DbError, 違算保存(表, "202604", "2026/04/15", ""));
    QCOMPARE(件数("SELECT COUNT(*) FROM 主仕訳"), 前);
    QCOMPARE(件数("SELECT COUNT(*) FROM 商品出納帳 WHERE 摘要文 = '在庫の過不足を調整'"), 0);
    QCOMPARE(FUN設定値読込み("最新記録仕訳番号"), 前番号);
  }

  void saveQuestionText() {
    QCOMPARE(保存確認文("2", "1,500", "R 8年 4月", "R08年 04月 15日"),
             QString("違算品目 [ 2 ] 点\r\n\r\n違算額計 [ 1,500 ] 円\r\n\r\n月 度     [ R 8年 4月 ]\r\n\r\n"
                     "日 付     [ R08年 04月 15日 ]\r\n\r\nで 保存します\r\n\r\nよろしいですか"));
  }

  // Found goods.
  void addCount_data() {
    QTest::addColumn<QString>("文字");
    QTest::addColumn<int>("数");
    QTest::newRow("5") << "5" << 5;
    QTest::newRow("負") << "-2" << -2;
    QTest::newRow("16ビットを超える") << "32768" << 32768;
    QTest::newRow("上限") << "2,147,483,647" << 2147483647;
    QTest::newRow("下限") << "-2147483647" << -2147483647;
    QTest::newRow("範囲外") << "2147483648" << -99999;
    QTest::newRow("空") << " " << -99999;
    QTest::newRow("文字") << "ab" << -99999;
  }
  void addCount() {
    QFETCH(QString, 文字);
    QFETCH(int, 数);
    const auto v = 追加数読取り(文字);
    QCOMPARE(v.has_value(), 数 != -99999);
    if (v) QCOMPARE(*v, 数);
  }

  void addGoods() {
    testsupport::TempBooks books;
    準備();
    商品("100001", "0001", "純米酒", 1200);
    商品("100002", "0002", "猪口", 50);
    QCOMPARE(FUN追加前点検文("202604", "", ""), QString("追加する 商品が設定されてません"));
    // No sheet yet: the dates a new sheet would take.
    追加("202604", "100002", 5);
    QCOMPARE(行("202604", "100002"), QString("0|5"));
    QCOMPARE(日時("202604"), QString("2026/04/15 10:00:00"));
    QCOMPARE(FUN追加前点検文("202604", "100002", "猪口"),
             QString("猪口 の　商品は 既に 表に 存在します\r\r追加は不要です"));
    QCOMPARE(FUN追加前点検文("202604", "100001", "純米酒"), QString());
    追加("202604", "100001", 0);
    在庫調整テーブル再作成("202604");
    QCOMPARE(行("202604", "100002"), QString("0|5"));
    QCOMPARE(行("202604", "100001"), QString("無し"));
  }

  // The paper sheet: pages of at most 63 lines, each a document, the class
  // repeated on a continued page; nothing for an empty month.
  void countSheetPages() {
    testsupport::TempBooks books;
    準備();
    {
      db::Transaction t(共通接続);
      for (int i = 0; i < 70; ++i) {
        const QString id = QString::number(300001 + i);
        商品(id, i < 50 ? "0001" : "0002", i == 3 ? QString(32, u'ｱ') : QString("品%1").arg(i, 3, 10, QChar(u'0')), 100 + i);
        記帳({id, "202601", double(i + 1)});
      }
      t.commit();
    }
    在庫調整テーブル新規作成("202604");
    auto 先 = std::make_shared<printing::記録出力先>();
    printing::キャンバス c(先);
    c.FontSize = 11;
    棚卸表用紙印刷(c, "202604", "五十音順", true, {});
    QStringList 頁頭, 分類;
    int 文書 = 0, 線 = 0;
    for (const auto& r : 先->一覧) {
      if (r.種類 == printing::記録::文書終了) ++文書;
      if (r.種類 == printing::記録::線) ++線;
      if (r.種類 == printing::記録::文字 && r.文字列.startsWith("No.")) 頁頭 << r.文字列.trimmed();
      if (r.種類 == printing::記録::文字 && (r.文字列 == "酒" || r.文字列 == "器")) 分類 << r.文字列;
    }
    QCOMPARE(頁頭, QStringList({"No. 1", "No. 2"}));
    QCOMPARE(文書, 2);
    QCOMPARE(分類, QStringList({"酒", "器", "器"}));
    QVERIFY(線 > 0);

    auto 空 = std::make_shared<printing::記録出力先>();
    printing::キャンバス e(空);
    棚卸表用紙印刷(e, "202603", "五十音順", false, {});
    QVERIFY(空->一覧.isEmpty());
  }

  void countSheetScreenLines() {
    testsupport::TempBooks books;
    準備();
    品揃え({{"100001", "0001", QString(31, u'ｱ'), 0, "202601:2"},
           {"100002", "0001", "猪口", 50, "202601:0,202604:0"},
           {"100003", "0003", "徳利", 80, "202601:1"}});
    在庫調整テーブル新規作成("202604");
    const auto 行 = 棚卸表画面作成("202604", "五十音順");
    QStringList 種;
    for (size_t i = 1; i < 行.size(); ++i) 種 << 行[i].セル[0] + 行[i].セル[2] + "/" + QString::number(行[i].行種別);
    QCOMPARE(種, QStringList({"酒/1", QString(25, u'ｱ') + "/2", "ｱｱ/2", "猪口/3", "/1", "徳利/2"}));
    QCOMPARE(行[2].セル[3].trimmed(), QString());
    QCOMPARE(行[4].セル[4].trimmed(), QString("0"));
    QCOMPARE(行[4].セル[5], 実在数枠);
  }

  // The difference save writes the goods lines of the count: the goods and
  // stock value totals follow inside its transaction, as for every writer
  // in the books' goods totals tests.
  void totalsFollowEveryWriter_data() {
    QTest::addColumn<QString>("change");
    QTest::newRow("棚卸し違算保存") << QString("棚卸し違算保存");
  }
  void totalsFollowEveryWriter() {
    QFETCH(QString, change);
    testsupport::TempBooks books;
    商品月計試験::準備();
    const auto 時計戻し = qScopeGuard([] { 仕訳時計 = nullptr; });
    時計 = [] { return QDateTime(QDate(2026, 4, 15), QTime(10, 0, 0)); };
    QVERIFY2(商品月計照合(共通接続).isEmpty(), qPrintable(商品月計照合(共通接続).join('\n')));
    商品月計試験::在庫額点検();
    if (change == "棚卸し違算保存") {
      棚卸し::在庫調整テーブル新規作成("202604");
      棚卸し::棚卸表に記録("202604", "P1", 1);
      棚卸し::調整表 表;
      QVERIFY(棚卸し::調整表読込み("202604", true, 表));
      棚卸し::違算保存(表, "202604", "2026/04/15 10:00:00", "");
      QCOMPARE(商品月計試験::月計("P1", "202604"), QString("-5.0/3"));  // book 5, counted 1
    }
    QVERIFY2(商品月計照合(共通接続).isEmpty(), qPrintable(商品月計照合(共通接続).join('\n')));
    商品月計試験::在庫額点検();
  }
};

TRELMONT_TEST_MAIN(TestStocktaking)
#include "tst_stocktaking.moc"
