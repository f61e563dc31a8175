/*
 * Runs the saved-list functions on a fresh temporary database for each test and checks the SQL
 * they build, the marks and catalogue rows they change, and the pages they print. 列名 and 顧客一覧 take
 * the same path: a list's name, its entry read by 題名読込み, then the generated statement. Printing
 * ends in a recording printer, installed as the system printer before each test, and 頁一覧 cuts its
 * flat record into pages that can be compared. Several tests change globals such as 運用形態 or the
 * caption strings, so init sets them anew each time.
 */
#include <QtTest>

#include "common/eras.h"
#include "common/globals.h"
#include "customers/saved_list_view.h"
#include "customers/saved_lists.h"
#include "customers/tests/saved_list_fixture.h"
#include "platform/db.h"
#include "platform/printing.h"
#include "tests/support/fixture.h"
#include "tests/support/pdf_pages.h"
#include "tests/support/test_main.h"

using namespace 抽出済み;
using namespace printing;

namespace {

// The names come from the statement itself and no row is fetched, so the result is the same for a
// list without rows.
QStringList 列名(const QString& 名) {
  const 題名 t = 題名読込み(名);
  const 表示文 s = fun_表示用SQL文(t.抽出元, t.項目, 名);
  db::Query q(共通接続, s.sql, s.値);
  QStringList r;
  for (int i = 0; i < q.columnCount(); ++i) r << q.columnName(i);
  return r;
}

QStringList 顧客一覧(const QString& 名) {
  const 題名 t = 題名読込み(名);
  const 表示文 s = fun_表示用SQL文(t.抽出元, t.項目, 名);
  db::Query q(共通接続, s.sql, s.値);
  QStringList r;
  while (q.next()) r << q.text("顧客ID");
  return r;
}

// Sorted by ID2 and not by visit order, so position 0 stands for the row with ID2 1 whatever order
// the list is shown in.
QList<int> 印(const QString& 表, const QString& 列) {
  QList<int> r;
  db::Query q(共通接続, "SELECT " + 列 + " FROM " + db::識別子(表) + " ORDER BY ID2");
  while (q.next()) r << q.value(0).toInt();
  return r;
}

// sqlite_master covers the main database only: a temp table of the same name is not found here.
bool 表有り(const QString& 名) {
  return db::scalar(共通接続, "SELECT count(*) FROM sqlite_master WHERE name = ?", {名}).toInt() > 0;
}

// A table of n rows, every row included, one column of each width.
印刷表 表(int 行数, const QList<double>& 幅, const QString& 値 = "x") {
  印刷表 t;
  for (int k = 0; k < 幅.size(); ++k) t.見出し << (k == 1 ? "顧客ID" : "列" + QString::number(k));
  t.幅 = 幅;
  for (int i = 0; i < 行数; ++i) {
    QStringList r;
    for (int k = 0; k < 幅.size(); ++k) r << (k == 1 ? QString::number(100001 + i) : 値);
    // The last column is the mark in 抽出個別, so it overwrites whatever the loop put there. At least
    // one width must be given, or last() has no element to return.
    r.last() = "1";
    t.行 << r;
    t.色 << 対象色;
  }
  return t;
}

struct 頁 {
  QList<記録> 文字;
};
// A page begins with the start of a document or with a page break, and text goes to the page
// opened last. Start, text, break, text gives two pages of one text each; text before any start is
// dropped.
QList<頁> 頁一覧(const 記録出力先& p) {
  QList<頁> r;
  for (const 記録& k : p.一覧) {
    if (k.種類 == 記録::文書開始 || k.種類 == 記録::改頁) r << 頁{};
    if (k.種類 == 記録::文字 && !r.isEmpty()) r.last().文字 << k;
  }
  return r;
}

}  // namespace

class TestSavedListView : public QObject {
  Q_OBJECT

  std::unique_ptr<testsupport::TempBooks> books_;
  // Held here as well as in the system printer setting, so a test can still read the record once
  // the printing is over.
  std::shared_ptr<記録プリンター一覧> 一覧_;
  記録出力先& 紙() { return *一覧_->記録先("記録"); }

 private slots:
  void initTestCase() { フォント置換(); }
  void init() {
    books_ = std::make_unique<testsupport::TempBooks>();
    分類1見出し = "品種";
    分類2見出し = "メーカー";
    運用形態 = "サーバー";
    本機担当ID = 1;
    年号表読込み();
    名簿試験::名簿を作る();
    一覧_ = std::make_shared<記録プリンター一覧>(QStringList{"記録"}, "記録");
    システムプリンター設定(一覧_);
  }
  // QtTest calls this after a failed check too, so a test that stopped while 運用形態 was クライアント does
  // not hand that on.
  void cleanup() {
    システムプリンター設定(nullptr);
    運用形態 = "サーバー";
    books_.reset();
  }

  void statementPerKind_data() {
    QTest::addColumn<QString>("list");
    QTest::addColumn<QStringList>("columns");
    // The tail shared by four of the five kinds. 基本 has to spell its own out, because 地区コード stands
    // between 訪問順 and 顧客かな名 there.
    const QStringList 末{"訪問順", "顧客かな名", "抽出個人", "抽出個別"};
    QTest::newRow("基本") << "基本"
                        << QStringList{"ID2", "顧客ID", "氏名", "住所", "客層", "電話番号", "郵便番号", "家族数",
                                       "訪問順", "地区コード", "顧客かな名", "抽出個人", "抽出個別"};
    QTest::newRow("家族") << "家族"
                        << QStringList{"ID2", "顧客ID", "氏名", "続柄名", "名前", "生年月日", "職業", "勤務先", "住所", "備考"} + 末;
    QTest::newRow("保有") << "保有"
                        << QStringList{"ID2", "顧客ID", "氏名", "住所", "品種", "品名", "購入年月日", "購入価格",
                                       "メーカー", "メモ", "備考"} + 末;
    QTest::newRow("割賦: 品種 under its caption")
        << "割賦" << QStringList{"ID2", "顧客ID", "氏名", "住所", "品種", "品名", "開始年月", "終了年月", "月々払い額", "ボーナス額"} + 末;
    QTest::newRow("お買上累計") << "累計"
                             << QStringList{"ID2", "顧客ID", "氏名", "住所", "お買上累計", "客層", "電話番号"} + 末;
  }
  void statementPerKind() {
    QFETCH(QString, list);
    QFETCH(QStringList, columns);
    QCOMPARE(列名(list), columns);
  }

  void aChangedCaptionHeadsTheInstalmentColumn() {
    // Set after init has created the lists, so the heading must follow the caption at the moment
    // the statement is built. Index 4 is the fifth column, after ID2, 顧客ID, 氏名 and 住所. Reading the
    // rows as well shows that the statement still runs under the new heading.
    分類1見出し = "商品種別";
    QCOMPARE(列名("割賦").at(4), QString("商品種別"));
    QCOMPARE(顧客一覧("割賦"), QStringList{"100001"});
  }

  void rowsInVisitOrderAndTheClientRule() {
    QCOMPARE(顧客一覧("基本"), (QStringList{"100002", "100001", "100003", "100009"}));
    抽出試験::実行("UPDATE MT_顧客台帳 SET 担当ID = '1' WHERE 顧客ID IN ('100001', '100003')");
    抽出試験::実行("UPDATE MT_顧客台帳 SET 担当ID = '2' WHERE 顧客ID = '100002'");
    // init set 本機担当ID to 1, so a client now sees 100001 and 100003 only: 100002 belongs to 2, and
    // 100009 has no register row that could match.
    運用形態 = "クライアント";
    QCOMPARE(顧客一覧("基本"), (QStringList{"100001", "100003"}));
    QCOMPARE(FUN抽出総数算出("基本"), 2);
    // Inverting on a client leaves the rows it does not show as they were.
    対象者反転("基本", 方式::DM用);
    // In ID2 order the rows are 100001, 100002, 100003, 100009. The client flips the first and
    // third from 1 to 0 and leaves the other two at 1.
    QCOMPARE(印("基本", "抽出個別"), (QList<int>{0, 1, 0, 1}));
    // The two rows still marked are not the client's, so they do not count for it.
    QCOMPARE(FUN対象者算出("基本", 方式::DM用), 0);
    運用形態 = "サーバー";
    対象者反転("基本", 方式::DM用);
    // A server flips all four rows, the ones the client left alone included: 0, 1, 0, 1 becomes 1,
    // 0, 1, 0.
    QCOMPARE(印("基本", "抽出個別"), (QList<int>{1, 0, 1, 0}));
  }

  void togglesAndCounts() {
    // 100009 is no longer in the register: shown, but not counted after a toggle.
    QCOMPARE(顧客一覧("基本").size(), 4);
    QCOMPARE(FUN抽出総数算出("基本"), 3);
    // In DM用 the toggle is per row: only ID2 2 changes, although row 1 belongs to the same
    // customer, and 抽出個人 stays as it was.
    手動抽出チェック("保有", 方式::DM用, "2", "100001");
    QCOMPARE(印("保有", "抽出個別"), (QList<int>{1, 0, 1}));
    QCOMPARE(印("保有", "抽出個人"), (QList<int>{1, 1, 1}));
    QCOMPARE(FUN対象者算出("保有", 方式::DM用), 2);
    // In 宛名専用 the toggle is per customer: naming row 1 clears 抽出個人 on both rows of 100001, which
    // leaves one customer counted.
    手動抽出チェック("保有", 方式::宛名専用, "1", "100001");
    QCOMPARE(印("保有", "抽出個人"), (QList<int>{0, 0, 1}));
    QCOMPARE(FUN対象者算出("保有", 方式::宛名専用), 1);
    // Taking out 100009 does not lower the count, as that row was never in it; taking out 100001
    // afterwards brings 3 down to 2.
    手動抽出チェック("基本", 方式::DM用, "4", "100009");
    QCOMPARE(FUN対象者算出("基本", 方式::DM用), 3);
    手動抽出チェック("基本", 方式::DM用, "1", "100001");
    QCOMPARE(FUN対象者算出("基本", 方式::DM用), 2);
  }

  void deletesOnlyACataloguedList() {
    QVERIFY(リスト削除("保有"));
    QVERIFY(!表有り("保有"));
    QVERIFY(!抽出済みリスト一覧().contains("保有"));
    // 主仕訳 is a table of the books without a catalogue row, so the call must return false and leave
    // the table standing.
    QVERIFY(!リスト削除("主仕訳"));
    QVERIFY(表有り("主仕訳"));
    // A list whose table is gone still loses its row.
    抽出試験::実行("DROP TABLE 購入");
    QVERIFY(リスト削除("購入"));
    QVERIFY(!抽出済みリスト一覧().contains("購入"));
    全顧客確保();
    QVERIFY(リスト削除("全顧客"));
    QVERIFY(!表有り("全顧客"));
  }

  void renameChecks_data() {
    QTest::addColumn<QString>("old");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    // Offset of the character to select in the typed name, or -1 where the message concerns the
    // name as a whole or there is none.
    QTest::addColumn<int>("selStart");
    QTest::addColumn<QString>("converted");
    QTest::newRow("全顧客 is fixed") << "全顧客" << "別名" << "[ 全顧客 ]の ファイル名は 変更できません" << -1 << "別名";
    QTest::newRow("blank") << "基本" << "  " << "新ファイル名が 設定されてません" << -1 << "";
    QTest::newRow("digit first") << "基本" << "1ab" << "数字で始まるファイルは 設定出来ません" << 0 << "1ab";
    // This name breaks two rules; the digit rule answers first, so the selection is at 0 and not
    // at the hyphen.
    QTest::newRow("digit before the character check") << "基本" << "1-" << "数字で始まるファイルは 設定出来ません" << 0
                                                       << "1-";
    QTest::newRow("underscore first") << "基本" << "_ab" << "不適格文字が含まれています" << 0 << "_ab";
    QTest::newRow("hyphen") << "基本" << "a-b" << "不適格文字が含まれています" << 1 << "a-b";
    QTest::newRow("corner bracket") << "基本" << "｢ab" << "不適格文字が含まれています" << 0 << "｢ab";
    QTest::newRow("fixed table") << "基本" << "MT_顧客台帳" << "[ MT_顧客台帳 ]の　ファイル名は使用できません" << -1
                                 << "MT_顧客台帳";
    // Names are compared with width and case folded: full-width small ｍｔ＿ meets MT_, and below,
    // half-width ﾎﾟｲﾝﾄ meets the list ポイント.
    QTest::newRow("a table folded") << "基本" << "ｍｔ＿顧客台帳" << "[ ｍｔ＿顧客台帳 ]の　ファイル名は使用できません"
                                    << -1 << "ｍｔ＿顧客台帳";
    QTest::newRow("another list in width") << "基本" << "ﾎﾟｲﾝﾄ" << "[ ﾎﾟｲﾝﾄ ]の　ファイル名は使用できません" << -1 << "ﾎﾟｲﾝﾄ";
    QTest::newRow("全顧客 while dropped") << "基本" << "全顧客" << "[ 全顧客 ]の　ファイル名は使用できません" << -1
                                      << "全顧客";
    QTest::newRow("katakana") << "基本" << "ｱｲｳ" << "" << -1 << "ｱｲｳ";
    // Outer blanks are cut off and the inner half-width one becomes full-width. Half-width
    // katakana in the row above is accepted without being widened.
    QTest::newRow("kanji, blank made full-width") << "基本" << " 春の 案内 " << "" << -1 << "春の　案内";
    QTest::newRow("underscore later") << "基本" << "a_b" << "" << -1 << "a_b";
  }
  void renameChecks() {
    QFETCH(QString, old);
    QFETCH(QString, typed);
    QFETCH(QString, message);
    QFETCH(int, selStart);
    QFETCH(QString, converted);
    // Gives the row with half-width ﾎﾟｲﾝﾄ a list to collide with. The check after it makes sure
    // that 全顧客 is refused as a name even though no such table exists.
    名簿試験::表を作る("ポイント", "MT_顧客台帳", "氏名", "顧客ID, ID2", "");
    QVERIFY(!表有り("全顧客"));
    // 新 goes in as typed and comes back converted; 文, s and l are filled by the call.
    QString 新 = typed, 文;
    int s = -1, l = 0;
    QCOMPARE(FUN保存前の点検(old, 新, 文, s, l), int16_t(message.isEmpty() ? 0 : 1));
    QCOMPARE(文, message);
    QCOMPARE(s, selStart);
    // A refusal without a selection leaves the converted name unchecked, so the last column of
    // those rows has no effect.
    if (message.isEmpty() || selStart >= 0) QCOMPARE(新, converted);
  }

  void renameMovesTableAndRowTogether() {
    // A temp table on the same connection has to come through the rename with its row, which is
    // read back below.
    抽出試験::実行("CREATE TEMP TABLE TEMP_抽出済みデータ AS SELECT 1 AS a");
    名簿名変更("基本", "春の　案内");
    QVERIFY(!表有り("基本") && 表有り("春の　案内"));
    QVERIFY(抽出済みリスト一覧().contains("春の　案内"));
    QVERIFY(!抽出済みリスト一覧().contains("基本"));
    QCOMPARE(顧客一覧("春の　案内").size(), 4);
    QCOMPARE(db::scalar(共通接続, "SELECT a FROM temp.TEMP_抽出済みデータ").toInt(), 1);
    // A catalogue that refuses the update leaves both under the old name.
    抽出試験::実行("CREATE TEMP TRIGGER 拒否 BEFORE UPDATE ON 抽出済み題名 BEGIN SELECT RAISE(ABORT, 'locked'); END");
    // The trigger aborts the catalogue update. RAISE(ABORT) undoes only its own statement, so a
    // table renamed before it would need a rollback to be found as 保有 again.
    QVERIFY_THROWS_EXCEPTION(db::DbError, 名簿名変更("保有", "夏"));
    QVERIFY(表有り("保有") && !表有り("夏"));
    QVERIFY(抽出済みリスト一覧().contains("保有"));
  }

  void cellFormats_data() {
    QTest::addColumn<QString>("heading");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("printed");
    // Each heading has its own width: 80,000 is padded on the left to 10 characters, 5,000 to 7, a
    // telephone number to 12. A zero amount becomes 10 blanks, not "0".
    QTest::newRow("amount") << "購入価格" << "80000" << "    80,000";
    QTest::newRow("zero amount") << "お買上累計" << "0" << QString(10, u' ');
    QTest::newRow("monthly") << "月々払い額" << "5000" << "  5,000";
    QTest::newRow("postal code") << "郵便番号" << "1234567" << "123-4567";
    // no code: the column's blanks, no lone "-"
    QTest::newRow("no postal code") << "郵便番号" << "" << QString(8, u' ');
    QTest::newRow("blank postal code") << "郵便番号" << "       " << QString(8, u' ');
    QTest::newRow("visit order") << "訪問順" << "3" << "   3";
    QTest::newRow("tier") << "客層" << "5" << "  5";
    QTest::newRow("telephone") << "電話番号" << "03-1111" << "     03-1111";
    // 2020 is year 2 of Reiwa and 2024 year 6. An unreadable date prints as 9 blanks, but an
    // unreadable month as ER.
    QTest::newRow("date") << "購入年月日" << "2020/01/01" << "R 02 01 01";
    QTest::newRow("bad date") << "生年月日" << "abc" << QString(9, u' ');
    QTest::newRow("month") << "開始年月" << "2024/01" << "R 06 01";
    QTest::newRow("bad month") << "終了年月" << "x" << "ER";
    QTest::newRow("other") << "氏名" << "山田" << "山田";
  }
  void cellFormats() {
    QFETCH(QString, heading);
    QFETCH(QString, value);
    QFETCH(QString, printed);
    QCOMPARE(FUNデータ成型(value, heading), printed);
  }

  void orientationByWidth_data() {
    QTest::addColumn<double>("width");
    QTest::addColumn<QString>("orientation");
    QTest::newRow("9500") << 9500.0 << "縦";
    QTest::newRow("9501") << 9501.0 << "横";
    QTest::newRow("14399") << 14399.0 << "横";
    QTest::newRow("14400") << 14400.0 << "不可";
  }
  void orientationByWidth() {
    QFETCH(double, width);
    QFETCH(QString, orientation);
    // The three widths add up to the width under test: for 9500 they are 0, 900 and 8600. 9500 is
    // the last total that stands upright and 14400 the first that is refused.
    QCOMPARE(FUN印刷向き(表(1, {0, 900, width - 900})), orientation);
  }

  void pagesOfRows_data() {
    QTest::addColumn<double>("width");
    QTest::addColumn<int>("rows");
    QTest::addColumn<QList<int>>("perPage");
    QTest::newRow("portrait 50") << 9500.0 << 50 << QList<int>{50};
    QTest::newRow("portrait 51") << 9500.0 << 51 << QList<int>{50, 1};
    QTest::newRow("landscape 34") << 12000.0 << 34 << QList<int>{34};
    QTest::newRow("landscape 69") << 12000.0 << 69 << QList<int>{34, 34, 1};
  }
  void pagesOfRows() {
    QFETCH(double, width);
    QFETCH(int, rows);
    QFETCH(QList<int>, perPage);
    const 印刷表 t = 表(rows, {0, 900, width - 900});
    印刷プレビュー(Printer(), t, "基本", true);
    const QList<頁> p = 頁一覧(紙());
    QList<int> 行数;
    for (const 頁& x : p) {
      int n = 0;
      // Column 0 has no width, so 顧客ID prints at x 0, once per row. The rows start at 4 * 270 =
      // 1080 twips, and the limit keeps the heading above them out of the count.
      for (const 記録& k : x.文字)
        if (k.位置.x() == 0 && k.位置.y() >= 4 * 270) ++n;
      行数 << n;
    }
    QCOMPARE(行数, perPage);
    QCOMPARE(FUNページ数確認(t), int(perPage.size()));
    const bool 縦 = width <= 9500;
    QCOMPARE(紙().一覧.first().用紙.Orientation, 縦 ? int(縦向き) : int(横向き));
    if (p.size() > 1) {
      // Every page repeats the header, its number at the right.
      QList<記録> 番号;
      for (const 記録& k : p[1].文字)
        if (k.文字列 == "P. 2") 番号 << k;
      QCOMPARE(番号.size(), 1);
      QCOMPARE(番号[0].位置, QPointF(縦 ? 9500 : 14300, 270));
      QCOMPARE(p[1].文字[0].文字列, QString("[ 基本 ]"));
      // Both cases with more than one page leave a single row for the last one (51 = 50 + 1, 69 =
      // 34 + 34 + 1), so its last text stands on the first row line.
      QCOMPARE(p.last().文字.last().位置.y(), 4 * 270.0);
    }
    QCOMPARE(紙().一覧.first().種類, 記録::文書開始);
    for (const 記録& k : p[0].文字) QCOMPARE(k.書式.フォント名, QString("ＭＳ 明朝"));
  }

  void twoLineRowsNarrowColumnsAndColours() {
    // The columns begin at 0, 900, 990 and 2090: the one 90 wide is not printed but still takes
    // its room, which is why 住所 is looked for at 990 below.
    印刷表 t = 表(4, {0, 900, 90, 1100, 500});
    t.見出し[3] = "住所";
    t.行[0][3] = QString(12, u'長');  // 24 bytes in an allowance of 10
    t.色[1] = 対象外色;
    // Row 2 is left out by its colour, row 3 follows it, and row 4 has 対象色 again and prints.
    t.色[2] = 0x00FF00;  // another colour keeps the row before's decision
    印刷プレビュー(Printer(), t, "基本", true);
    const QList<記録> 文字 = 頁一覧(紙()).first().文字;
    QStringList 住所;
    QList<double> 行;
    for (const 記録& k : 文字) {
      if (k.位置.x() == 990) 住所 << k.文字列;
      if (k.位置.x() == 0 && k.位置.y() > 3 * 270) 行 << k.位置.y();
      // The 90-twip column prints neither heading nor values.
      QVERIFY(k.位置.x() != 900);
    }
    // 24 bytes in an allowance of 10: ten bytes, then a rest cut to as many characters.
    QCOMPARE(住所, (QStringList{"住所", QString(5, u'長'), QString(5, u'長'), "x"}));
    // The second line sits 50 twips above line 5; rows 2 and 3 are left out, row 4 on line 6.
    QCOMPARE(行, (QList<double>{4 * 270.0, 6 * 270.0}));
    bool 第二行 = false;
    for (const 記録& k : 文字) 第二行 |= k.位置 == QPointF(990, 5 * 270 - 50);
    QVERIFY(第二行);
    // The estimate counts every row marked in 抽出個別, whatever its colour.
    QCOMPARE(FUNページ数確認(表(60, {0, 900, 900})), 2);
  }

  void aHundredAndTwentyRowsToPdf_data() {
    QTest::addColumn<double>("width");
    QTest::addColumn<int>("pages");
    // 120 rows make 50 + 50 + 20 upright and 34 + 34 + 34 + 18 across.
    QTest::newRow("portrait") << 9000.0 << 3;
    QTest::newRow("landscape") << 13000.0 << 4;
  }
  void aHundredAndTwentyRowsToPdf() {
    QFETCH(double, width);
    QFETCH(int, pages);
    QTemporaryDir dir;
    auto pdf = std::make_shared<PDF出力先>("PDF", dir.path() + "/");
    キャンバス c(pdf);
    // The fixed columns take 900 + 1500 + 3400 = 5800 twips, and the last one fills up to the
    // width under test.
    印刷表 t = 表(120, {0, 900, 1500, 3400, width - 5800}, "山田太郎");
    t.見出し = QStringList{"ID2", "顧客ID", "氏名", "住所", "備考"};
    印刷プレビュー(c, t, "全顧客", true);
    const QString f = pdf->最終ファイル();
    QCOMPARE(testsupport::PDF頁寸法(f).size(), pages);
    // The temporary directory goes with the test, so setting this variable keeps a copy to look
    // at. Its value is used as a prefix, followed by the width and .pdf; QFile::copy does not
    // replace an existing file.
    if (qEnvironmentVariableIsSet("SAVED_LIST_PDF"))
      QFile::copy(f, qEnvironmentVariable("SAVED_LIST_PDF") + QString::number(int(width)) + ".pdf");
  }
};

TRELMONT_TEST_MAIN(TestSavedListView)
#include "tst_saved_list_view.moc"
