// The DM screen's engine: print targets in both views and orders, page
// totals, the grid loaders, the label fitting and the label and name-list
// runs on a recording printer, and the sheet layouts.
#include <QRegularExpression>
#include <QtTest>
#include <cmath>

#include "common/byte_width.h"
#include "common/eras.h"
#include "common/globals.h"
#include "customers/saved_lists.h"
#include "direct_mail/address_labels.h"
#include "direct_mail/dm_letters.h"
#include "direct_mail/dm_targets.h"
#include "direct_mail/label_sheets.h"
#include "direct_mail/tests/dm_fixture.h"
#include "masters/list_table_names.h"
#include "platform/db.h"
#include "platform/printing.h"
#include "tests/support/fixture.h"
#include "tests/support/test_main.h"

using namespace printing;

using namespace DM試験;

namespace {

// Each target becomes one string, so a single QCOMPARE checks content, order and numbering
// together. In the address view ID2 is empty and leaves two bars in a row, as in "1|100002||青木花子".
QStringList 行(const std::vector<印刷対象者>& t) {
  QStringList r;
  for (const 印刷対象者& x : t) r << x.連番 + "|" + x.顧客ID + "|" + x.ID2 + "|" + x.氏名;
  return r;
}

// The targets as the statements that sorted them in SQLite gave them: the
// reference for the targets sorted outside SQLite.
QStringList 並べた文での対象(const QString& 表, bool 宛名専用, DM並び 並び, const QString& 区分) {
  // The table name is quoted as an identifier and joined into the text, because SQLite can bind
  // values but not table names.
  const QString L = db::識別子(表);
  const bool 家族 = !宛名専用 && 区分 == "顧客家族";
  const bool クライアント = 運用形態 == "クライアント";
  const QString 担当 = クライアント ? " AND T.担当ID = ?" : "";
  // The address view uses IN, so a customer comes once however many of his rows are marked; the
  // other view joins and gives a target per marked row. The two go by different marks, 抽出個人 and
  // 抽出個別. For a family member, "山田 太郎" has its blank at place 3, so substr keeps "山田 " and the
  // member's name follows. Without a blank instr is 0, substr gives nothing, and the member's name
  // stands alone, as for 青木花子 and 一郎.
  QString sql = 宛名専用 ? "SELECT T.顧客ID, T.氏名 FROM MT_顧客台帳 AS T WHERE T.顧客ID IN (SELECT 顧客ID FROM " + L +
                               " WHERE 抽出個人 = 1)" + 担当
                         : QString("SELECT T.顧客ID, ") +
                               (家族 ? "substr(T.氏名, 1, instr(T.氏名, ' ')) || ifnull(L.名前, '')" : "NULL") +
                               ", L.ID2 FROM " + L + " AS L, MT_顧客台帳 AS T WHERE L.抽出個別 = 1 AND T.顧客ID = L.顧客ID" +
                               担当;
  // 無し adds no ORDER BY, and neither does 購入額順 in the address view; there the reference is the
  // order in which SQLite happens to deliver the rows. Neither the collation ja nor Val is built
  // into SQLite, so the statement must run on a connection that has both registered.
  if (並び == DM並び::訪問順) sql += " ORDER BY T.訪問順";
  else if (並び == DM並び::アイウエオ順) sql += " ORDER BY T.顧客かな名 COLLATE ja";
  else if (並び == DM並び::購入額順 && !宛名専用)
    sql += 区分 == "買上累計"     ? " ORDER BY Val(L.お買上累計) DESC"
           : 区分 == "クレジット" ? " ORDER BY L.商品価格 DESC"
                                  : " ORDER BY Val(L.購入価格) DESC";
  QStringList r;
  // The bound values must match the question marks in the text: one staff number in client mode,
  // none otherwise.
  db::Query q(共通接続, sql, クライアント ? QVariantList{QString::number(本機担当ID)} : QVariantList{});
  // 連番 is counted here, after filtering and sorting, so it has no gaps. Outside the family lists
  // the name is the placeholder 無し, which the label code takes to mean the register's own name.
  while (q.next())
    r << QString::number(r.size() + 1) + "|" + q.text(0).trimmed() + "|" + (宛名専用 ? QString() : q.text(2)) + "|" +
             (宛名専用 ? q.text(1).trimmed() : 家族 ? q.text(1).trimmed() : QString("無し"));
  return r;
}

}  // namespace

// Every test gets fresh books and a fresh recording printer from init, so tests may change tables
// freely. What outlives a test is the global state, such as 運用形態 and 本機担当ID.
class TestDmPrint : public QObject {
  Q_OBJECT
  std::unique_ptr<testsupport::TempBooks> books_;
  // Shared with the printing layer through システムプリンター設定, so that a test can read back from here
  // what the code under test drew.
  std::shared_ptr<記録プリンター一覧> 一覧_;
  記録出力先& 紙() { return *一覧_->記録先("記録"); }
  // Counts ended documents, not begun ones, so a job left open does not appear in the number.
  int 文書数() {
    int n = 0;
    for (const 記録& r : 紙().一覧) n += r.種類 == 記録::文書終了;
    return n;
  }

 private slots:
  void init() {
    books_ = std::make_unique<testsupport::TempBooks>();
    一覧_ = std::make_shared<記録プリンター一覧>(QStringList{"記録"}, "記録");
    システムプリンター設定(一覧_);
    運用形態 = "サーバー";
    年号表読込み();
    店();
  }
  // QtTest runs this even when a check has failed and left the test early, so client mode cannot
  // leak into the next test. 本機担当ID is not put back; a test that goes to client mode sets it
  // itself.
  void cleanup() {
    システムプリンター設定(nullptr);
    運用形態 = "サーバー";
    books_.reset();
  }

  void targets_data() {
    QTest::addColumn<QString>("list");
    QTest::addColumn<bool>("address");
    QTest::addColumn<int>("order");
    QTest::addColumn<QStringList>("rows");
    const int 訪問 = int(DM並び::訪問順), かな = int(DM並び::アイウエオ順), 額 = int(DM並び::購入額順);
    QTest::newRow("register, visit order") << "基本" << false << 訪問
                                           << QStringList{"1|100002|2|無し", "2|100001|1|無し"};
    QTest::newRow("register, kana order") << "基本" << false << かな << QStringList{"1|100002|2|無し", "2|100001|1|無し"};
    // 1000 before 999: numeric, not text order.
    QTest::newRow("totals by amount") << "累計" << false << 額
                                      << QStringList{"1|100002|2|無し", "2|100001|1|無し", "3|100003|3|無し"};
    // 100001 has two marked records and comes twice. The record of 100002, ID2 3, has 抽出個別 0 and
    // is missing here, yet the customer appears in the address view below, which looks at 抽出個人.
    QTest::newRow("records, a target per marked row") << "購入" << false << 額
                                                      << QStringList{"1|100001|1|無し", "2|100001|2|無し"};
    QTest::newRow("records, a target per customer") << "購入" << true << 訪問
                                                    << QStringList{"1|100002||青木花子", "2|100001||山田 太郎"};
    // The family name up to its half-width blank, then the member's name.
    QTest::newRow("family members") << "家族" << false << 訪問
                                    << QStringList{"1|100002|2|一郎", "2|100001|1|山田 花子", "3|100001|3|山田 次郎"};
    QTest::newRow("instalments by price") << "割賦" << false << 額 << QStringList{"1|100002|7|無し"};
    QTest::newRow("all customers") << "全顧客" << true << 訪問
                                   << QStringList{"1|100000||フリー客", "2|100002||青木花子", "3|100003||加藤 次郎",
                                                  "4|100001||山田 太郎"};
  }
  void targets() {
    QFETCH(QString, list);
    QFETCH(bool, address);
    QFETCH(int, order);
    QFETCH(QStringList, rows);
    // Of the lists used here only 全顧客 has to be made ready before it can be read.
    if (list == "全顧客") 全顧客確保();
    QCOMPARE(行(印刷対象者算出(list, address, DM並び(order))), rows);
    // The count is worked out without the targets, so it has to agree with their number in each
    // view.
    QCOMPARE(印刷対象者数(list, address), int32_t(rows.size()));
  }

  // Gojūon order, not that of character codes, both where SQLite sorts (a
  // short list) and where the register is matched in memory (a long one).
  void kanaOrderIsGojuon_data() {
    QTest::addColumn<QString>("list");
    QTest::addColumn<QStringList>("ids");
    QTest::newRow("short list, sorted by SQLite") << "短い" << QStringList{"100003", "100002", "100001"};
    QTest::newRow("long list, sorted in memory")
        << "長い" << QStringList{"100003", "100002", "100001", "100011", "100012", "100013", "100014", "100015",
                                 "100016", "100017"};
  }
  void kanaOrderIsGojuon() {
    QFETCH(QString, list);
    QFETCH(QStringList, ids);
    // The readings are chosen so that the two orders differ. By character code ｺﾊﾞﾔｼ comes before
    // ｺﾞﾄｳ, since the half-width voicing mark has a higher code than ﾊ; in gojūon order と comes
    // before は, so ｺﾞﾄｳ stands between ｺｲｹ and ｺﾊﾞﾔｼ.
    実行("UPDATE MT_顧客台帳 SET 顧客かな名 = CASE 顧客ID WHEN '100001' THEN 'ｺﾊﾞﾔｼ' WHEN '100002' THEN 'ｺﾞﾄｳ' "
         "ELSE 'ｺｲｹ' END");
    // Seven more customers put the two lists on either side of half the register's length: the
    // short one has three rows, the long one ten. Their readings begin with ﾜ, so they follow the
    // other three in both orders.
    for (int i = 1; i <= 7; ++i)
      実行("INSERT INTO MT_顧客台帳 (顧客ID, 顧客かな名, 氏名, 訪問順, 担当ID) VALUES (?, ?, ?, ?, '1')",
           {QString::number(100010 + i), QStringLiteral("ﾜﾀﾞ%1").arg(i), QStringLiteral("和田%1").arg(i), 10 + i});
    実行("CREATE TABLE 短い (顧客ID TEXT, ID2 INTEGER, 抽出個人 INTEGER, 抽出個別 INTEGER)");
    実行("INSERT INTO 短い SELECT 顧客ID, 訪問順, 1, 1 FROM MT_顧客台帳 WHERE 顧客ID BETWEEN '100001' AND '100003' ORDER BY 訪問順");
    抽出済み題名登録("MT_顧客台帳", "氏名", "", "短い");
    // WHERE 0 copies the columns and their affinities but no rows. 顧客ID therefore stays text in
    // the long list too, which the match in memory depends on.
    実行("CREATE TABLE 長い AS SELECT * FROM 短い WHERE 0");
    実行("INSERT INTO 長い SELECT 顧客ID, 訪問順, 1, 1 FROM MT_顧客台帳 WHERE 顧客ID <> '100000' ORDER BY 訪問順");
    抽出済み題名登録("MT_顧客台帳", "氏名", "", "長い");
    for (const bool 宛名 : {false, true}) {
      QStringList 対象;
      for (const 印刷対象者& t : 印刷対象者算出(list, 宛名, DM並び::アイウエオ順)) 対象 << t.顧客ID;
      QCOMPARE(対象, ids);
      QCOMPARE(印刷対象者数(list, 宛名), int32_t(ids.size()));
      int16_t f = 0;
      QStringList 格子;
      // Cell 2 holds 顧客ID in both grids, though the address grid has it in cell 0 as well. value()
      // gives an empty string for a row that is too short, so such a row fails the comparison
      // instead of stopping the program.
      for (const QStringList& r : DM格子読込み(宛名 ? DM読込み::宛名印刷用 : DM読込み::基本抽出, list,
                                                 DM並び::アイウエオ順, f)
                                      .行)
        格子 << r.value(2);
      QCOMPARE(f, int16_t(0));
      QCOMPARE(格子, ids);
    }
  }

  // Staff 1 has 100001 and 100003, so 100002 drops out and the numbering closes up to 1 and 2.
  // Targets, count and grid each have to apply the same limit, or the totals on the screen would
  // not match what is printed.
  void clientSeesItsOwnCustomers() {
    運用形態 = "クライアント";
    本機担当ID = 1;
    QCOMPARE(行(印刷対象者算出("累計", false, DM並び::訪問順)), (QStringList{"1|100003|3|無し", "2|100001|1|無し"}));
    QCOMPARE(印刷対象者数("累計", false), 2);
    int16_t f = 0;
    QCOMPARE(int(DM格子読込み(DM読込み::お買上額, "累計", DM並び::訪問順, f).行.size()), 2);
  }

  void refusesANameThatIsNoList() {
    QVERIFY_THROWS_EXCEPTION(db::DbError, 印刷対象者算出("MT_顧客台帳", false, DM並び::訪問順));
    QVERIFY_THROWS_EXCEPTION(db::DbError, 印刷対象者算出("x\"; DROP TABLE 基本; --", false, DM並び::訪問順));
    // 基本 still has its two rows, so the name with a statement inside it was not run as SQL.
    QCOMPARE(int(印刷対象者算出("基本", false, DM並び::訪問順).size()), 2);
  }

  void pages_data() {
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("per");
    QTest::addColumn<int>("pages");
    // An empty list still counts as one page, so the total never reads 0. Otherwise the quotient
    // is rounded up: 22 / 21 gives 2.
    QTest::newRow("none") << 0 << 21 << 1;
    QTest::newRow("one sheet") << 21 << 21 << 1;
    QTest::newRow("22 on 3x7") << 22 << 21 << 2;
    QTest::newRow("100 names") << 100 << 100 << 1;
    QTest::newRow("101 names") << 101 << 100 << 2;
  }
  void pages() {
    QFETCH(int, n);
    QFETCH(int, per);
    QFETCH(int, pages);
    QCOMPARE(DM総頁数(n, per), pages);
  }

  // The start is page × entries per page, and a value past the total becomes total + 1. With 42
  // targets, page 2 starts at 42 and is kept, while page 3 would start at 63 and gives 43.
  void pageStarts() {
    QCOMPARE(FUN次開始値算出(0, 42, 21), 0);
    QCOMPARE(FUN次開始値算出(1, 42, 21), 21);
    QCOMPARE(FUN次開始値算出(2, 42, 21), 42);
    QCOMPARE(FUN次開始値算出(3, 42, 21), 43);
  }

  // Past the 65,000 entries and the 16-bit count of old.
  void aLongListIsCountedInFull() {
    実行("CREATE TABLE 大 (顧客ID TEXT, ID2 INTEGER, 抽出個人 INTEGER, 抽出個別 INTEGER)");
    // The recursive query counts from 1 to 70000 and gives one row for each number, all for the
    // same customer, so the length comes from the list and not from the register.
    実行("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 70000) "
         "INSERT INTO 大 SELECT '100001', i, 1, 1 FROM n");
    抽出済み題名登録("MT_顧客台帳", "氏名", "", "大");
    const auto t = 印刷対象者算出("大", false, DM並び::訪問順);
    QCOMPARE(int(t.size()), 70000);
    QCOMPARE(t.back().連番, QString("70000"));
    // 70000 / 21 is 3333.3 and rounds up to 3334, while 70000 / 100 is exact and must not gain a
    // page.
    QCOMPARE(DM総頁数(int64_t(t.size()), 21), 3334);
    QCOMPARE(DM総頁数(int64_t(t.size()), 100), 700);
  }

  // Against the statements that sorted in SQLite, on a register and lists
  // full of ties, NULLs, values of every storage class, customers listed
  // more than once, interleaved, or missing from the register. A list of at
  // least half the register's length is matched against the register read
  // once, a shorter one or one whose 顧客ID has numeric affinity row by row.
  void targetsAsTheSortingStatementsGave_data() {
    QTest::addColumn<QString>("list");
    QTest::newRow("long, records") << "長";
    QTest::newRow("long, totals") << "長累計";
    QTest::newRow("long, instalments") << "長割賦";
    QTest::newRow("short") << "短";
    QTest::newRow("numeric customer IDs") << "数";
    QTest::newRow("register") << "基本";
    QTest::newRow("family") << "家族";
    QTest::newRow("all customers") << "全顧客";
  }
  void targetsAsTheSortingStatementsGave() {
    QFETCH(QString, list);
    // Visit order ties (5), a NULL, a real and a text among the numbers;
    // kana ties and a NULL; staff 1 and 2.
    const QVariantList 顧客[] = {
        {"100004", "ｲﾄｳ", "伊藤 一", 5, "1"},        {"100005", "ｲﾄｳ", "伊藤 二", 5, "2"},
        {"100006", QVariant(), "上田 三", QVariant(), "1"}, {"100007", "ｴﾓﾄ", "江本 四", 2.5, "1"},
        {"100008", "ｵｶﾞﾜ", "小川 五", "x", "2"},      {"100009", "ｱｵｷ", "青木 六", 5, "1"},
        {"100010", "ｶﾄｳ", "加藤 七", -1, "2"},        {"100011", "ｷﾀ", "北 八", 5, "1"},
    };
    for (const auto& c : 顧客)
      実行("INSERT INTO MT_顧客台帳 (顧客ID, 顧客かな名, 氏名, 訪問順, 担当ID) VALUES (?,?,?,?,?)", c);
    // SQLite keeps a blob as a blob under any column affinity and never finds it equal to a text,
    // so a match in memory must compare the storage class as well as the bytes.
    実行("INSERT INTO MT_顧客台帳 (顧客ID, 顧客かな名, 氏名, 訪問順, 担当ID) VALUES (x'313939', 'ﾌﾞﾛﾌﾞ', '塊', 5, '1')");
    // 顧客ID without a type: the integer 100003, the text with a blank and
    // the text '199' meet no customer, the blob meets the blob.
    実行("CREATE TABLE 長 (顧客ID, ID2, 抽出個人, 抽出個別, 購入価格 TEXT, お買上累計, 商品価格)");
    // The marks vary too: ID2 4 is marked only for the list view, ID2 5 only for the address view,
    // and ID2 7 has 抽出個人 2, which is not 1 and so does not count. In 商品価格 descending order puts
    // the text 'x' before every number and NULL last, as SQLite ranks storage classes.
    実行("INSERT INTO 長 VALUES ('100009', 1, 1, 1, '1000', 5, 7), ('100004', 2, 1, 1, '999', 5, 'x'), "
         "('100011', 3, 1, 1, NULL, NULL, 7), ('100004', 4, 0, 1, '1000', 6, 7.0), ('100005', 5, 1, 0, '2', 1, 7), "
         "('100006', 6, 1, 1, 'abc', 2, NULL), ('100007', 7, 2, 1, '1,000', 3, 6.5), ('100008', 8, 1, 1, '5', 4, 8), "
         "(100003, 9, 1, 1, '7', 5, 9), ('100004 ', 10, 1, 1, '7', 5, 9), ('199999', 11, 1, 1, '7', 5, 9), "
         "(NULL, 12, 1, 1, '7', 5, 9), ('100010', 'a', 1, 1, '1000', 5, 7), ('100001', 14, 1, 1, '1000', 5, 7), "
         "(x'313939', 15, 1, 1, '3', 5, 7), ('100009', 16, 1, 1, '1000', 5, 7), ('100002', 17, 1, 1, '0', 0, 0), "
         "('199', 18, 1, 1, '3', 5, 7)");
    抽出済み題名登録("購入記録", "品名", "", "長");
    // The same rows again under other registrations, so that ordering by amount reads another
    // column: お買上累計 here, 商品価格 in 長割賦.
    実行("CREATE TABLE 長累計 AS SELECT * FROM 長");
    抽出済み題名登録("MT_顧客台帳", "お買上累計", "", "長累計");
    実行("CREATE TABLE 長割賦 AS SELECT * FROM 長");
    抽出済み題名登録("クレジット欄", "品名", "", "長割賦");
    // Two rows against a register of at least twelve customers, well under half its length.
    実行("CREATE TABLE 短 AS SELECT * FROM 長 WHERE ID2 IN (2, 16)");
    抽出済み題名登録("購入記録", "品名", "", "短");
    // The INTEGER column turns the numeric texts into numbers, and SQLite then compares them with
    // the register's IDs as numbers. So 100003, which meets no customer in 長, meets one here; a
    // match by text would lose it.
    実行("CREATE TABLE 数 (顧客ID INTEGER, ID2, 抽出個人, 抽出個別, 購入価格)");
    実行("INSERT INTO 数 SELECT 顧客ID, ID2, 抽出個人, 抽出個別, 購入価格 FROM 長");
    抽出済み題名登録("購入記録", "品名", "", "数");
    全顧客確保();
    const QString 区分 = FUN抽出区分取得(list);
    // 並べた文での対象 writes its own SQL and needs the table behind the list's name. 全顧客 is used as a
    // table name as it stands.
    const QString 表 = list == "全顧客" ? list : リスト名::リスト実表(list);
    for (const QString 形態 : {"サーバー", "クライアント"}) {
      運用形態 = 形態;
      本機担当ID = 1;
      for (const bool 宛名 : {false, true})
        for (const DM並び 並び : {DM並び::訪問順, DM並び::アイウエオ順, DM並び::購入額順, DM並び::無し}) {
          // An order by a column the list lacks fails both ways.
          const auto 読む = [](const auto& f) {
            // A database error becomes a one-entry list, so two failures compare as equal, and a
            // failure on one side alone shows up as a difference. Any other exception passes
            // through and fails the test.
            try {
              return f();
            } catch (const db::DbError&) {
              return QStringList{"DbError"};
            }
          };
          const QStringList 期待 = 読む([&] { return 並べた文での対象(表, 宛名, 並び, 区分); });
          QCOMPARE(読む([&] { return 行(印刷対象者算出(list, 宛名, 並び)); }), 期待);
        }
    }
    運用形態 = "サーバー";
  }

  // The grid's rows, sorted outside SQLite, come as the statement that
  // sorted them there gave them, ties as the targets have them (the list's
  // rows in its order, the address view's customers by 顧客ID): readings
  // hard for the Japanese order (long vowels, voiced and small kana,
  // half-width kana, kanji without a reading, none), visit orders of every
  // storage class, a customer on the list twice, amounts that tie.
  void gridRowsComeAsTheSortingStatementGave_data() {
    QTest::addColumn<QString>("list");
    QTest::newRow("register") << "並基本";
    QTest::newRow("totals") << "並累計";
  }
  void gridRowsComeAsTheSortingStatementGave() {
    QFETCH(QString, list);
    const QVariantList 顧客[] = {
        {"100004", "ｺｰﾋｰ", 5},         {"100005", "ｺｳﾋｰ", 5},     {"100006", QVariant(), QVariant()},
        {"100007", "コーヒー", 2.5},   {"100008", "ｷｬﾍﾞﾂ", "x"},  {"100009", "ｷﾔﾉﾝ", -1},
        {"100010", "佐藤", 5},         {"100011", "ﾊﾟﾝ", 7},      {"100012", "ﾊﾞﾝ", 7},
        {"100013", "ﾊﾝ", QVariant()}, {"100014", "ｺｰﾋｰ", 1},     {"100015", "ｼﾞｭｰｽ", 0},
        {"100016", "", 3},            {"100017", "ｼｭｳ", 5},
    };
    for (const auto& c : 顧客)
      実行("INSERT INTO MT_顧客台帳 (顧客ID, 顧客かな名, 氏名, 訪問順, 担当ID) VALUES (?, ?, '客', ?, '1')", c);
    // お買上累計 has no type, so 1.5, the text '3' and NULL keep their storage classes. With a numeric
    // type the '3' would turn into a number and sort among the others.
    実行("CREATE TABLE 並基本 (顧客ID TEXT, ID2 INTEGER, 抽出個人 INTEGER, 抽出個別 INTEGER, お買上累計, ポイント数)");
    実行("INSERT INTO 並基本 VALUES ('100010', 1, 1, 1, 5, 0), ('100004', 2, 1, 1, 7, 0), ('100013', 3, 0, 1, NULL, 0), "
         "('100006', 4, 1, 0, 7, 0), ('100008', 5, 1, 1, 1.5, 0), ('100014', 6, 1, 1, 7, 0), ('100004', 7, 1, 0, 2, 0), "
         "('100012', 8, 1, 1, '3', 0), ('100011', 9, 1, 1, 5, 0), ('100005', 10, 1, 1, -4, 0), ('100009', 11, 0, 1, 5, 0), "
         "('100007', 12, 1, 1, 0, 0), ('100015', 13, 1, 1, 5, 0), ('100016', 14, 1, 1, 7, 0), ('100017', 15, 1, 1, 5, 0), "
         "('100001', 16, 1, 1, 5, 0), ('100002', 17, 1, 1, 5, 0), ('100003', 18, 1, 1, 5, 0), ('199999', 19, 1, 1, 5, 0)");
    抽出済み題名登録("MT_顧客台帳", "氏名", "", "並基本");
    実行("CREATE TABLE 並累計 AS SELECT * FROM 並基本");
    抽出済み題名登録("MT_顧客台帳", "お買上累計", "", "並累計");
    const bool 累計 = list == "並累計";
    for (const bool 宛名 : {false, true})
      for (const DM並び 並び : {DM並び::訪問順, DM並び::アイウエオ順, DM並び::購入額順}) {
        // Only the list view of the totals has an amount to sort by; the remaining combinations
        // have no reference statement.
        if (並び == DM並び::購入額順 && (宛名 || !累計)) continue;
        const QString 鍵 = 並び == DM並び::訪問順 ? "T.訪問順"
                           : 並び == DM並び::アイウエオ順 ? "T.顧客かな名 COLLATE ja"
                                                        : "L.お買上累計 DESC";
        // The second sort key settles ties, which SQLite may otherwise return in any order.
        // DISTINCT folds the two rows of 100004 into one, since both have 抽出個人 1. There is no
        // condition on the marks, because the grid also shows unmarked rows for the user to mark.
        const QString sql =
            宛名 ? "SELECT DISTINCT T.顧客ID, L.抽出個人, T.氏名, T.新住所, T.郵便番号, T.顧客かな名, T.訪問順, T.客層 FROM " +
                       list + " AS L, MT_顧客台帳 AS T WHERE T.顧客ID = L.顧客ID ORDER BY " + 鍵 + ", T.顧客ID"
                 : "SELECT L.ID2, T.顧客ID FROM " + list + " AS L, MT_顧客台帳 AS T WHERE T.顧客ID = L.顧客ID ORDER BY " + 鍵 +
                       ", L.rowid";
        QStringList 期待;
        db::Query q(共通接続, sql);
        while (q.next()) 期待 << q.text(0) + "|" + q.text(宛名 ? 0 : 1);
        int16_t f = 0;
        const DM読込み 読込み = 宛名 ? DM読込み::宛名印刷用 : 累計 ? DM読込み::お買上額 : DM読込み::基本抽出;
        QStringList 格子;
        for (const QStringList& r : DM格子読込み(読込み, list, 並び, f).行) 格子 << r.value(0) + "|" + r.value(2);
        QCOMPARE(f, int16_t(0));
        // Guards against two short or empty results agreeing. Of the 19 rows 199999 meets no
        // customer, which leaves 18 in the list view and 17 in the address view, where 100004
        // counts once.
        QVERIFY(期待.size() > 12);
        QCOMPARE(格子, 期待);
      }
  }

  void loaders_data() {
    QTest::addColumn<int>("loader");
    QTest::addColumn<QString>("list");
    QTest::addColumn<QStringList>("heads");
    QTest::addColumn<QStringList>("first");
    QTest::addColumn<bool>("amountOrder");
    // Globals that the grids show as column headings; they have to be set before the rows run.
    分類1見出し = "大分類";
    分類2見出し = "小分類";
    QTest::newRow("records") << int(DM読込み::購入記録) << "購入"
                             << QStringList{"ID2", "抽出個別", "顧客ID", "氏名", "品名", "大分類", "購入年月日", "購入価格",
                                            "小分類", "客層"}
                             << QStringList{"3", "0", "100002", "青木花子", "冷蔵庫", "家電", "R 08 03 02", "120,000",
                                            "大型", ""}
                             << true;
    QTest::newRow("totals") << int(DM読込み::お買上額) << "累計"
                            << QStringList{"ID2", "抽出個別", "顧客ID", "氏名", "お買上累計", "ﾎﾟｲﾝﾄ数", "新住所",
                                           "顧客かな名", "訪問順"}
                            << QStringList{"2", "1", "100002", "青木花子", "1,000", "12", "大阪府", "ｱｵｷ", "1"} << true;
    // Only 商品価格 and 支払総額 get thousands separators; the monthly and bonus sums stay plain. A first
    // payment of zero shows as "0", unlike a zero total in the お買上額 grid, which is an empty cell.
    QTest::newRow("instalments") << int(DM読込み::クレジット) << "割賦"
                                 << QStringList{"ID2", "抽出個別", "顧客ID", "氏名", "品名", "大分類", "支払方式", "商品価格",
                                                "支払総額", "支払回数", "初回金", "月々払い額", "ボーナス額", "開始年月",
                                                "終了年月", "ボーナス月１", "ボーナス月２"}
                                 << QStringList{"7", "1", "100002", "青木花子", "洗濯機", "家電", "均等", "150,000",
                                                "160,000", "24", "0", "5000", "10000", "R 06 01", "R 07 12", "7", "12"}
                                 << true;
    QTest::newRow("family") << int(DM読込み::家族名) << "家族"
                            << QStringList{"ID2", "抽出個別", "顧客ID", "氏名", "住所", "郵便番号", "顧客かな名", "訪問順"}
                            << QStringList{"2", "1", "100002", "一郎", "大阪府", "530-0001", "ｱｵｷ", "1"} << false;
    QTest::newRow("address, a customer once")
        << int(DM読込み::宛名印刷用) << "購入"
        << QStringList{"顧客ID", "抽出個人", "顧客ID", "氏名", "住所", "郵便番号", "顧客かな名", "訪問順", "客層"}
        << QStringList{"100002", "1", "100002", "青木花子", "大阪府", "530-0001", "ｱｵｷ", "1", ""} << false;
  }
  void loaders() {
    QFETCH(int, loader);
    QFETCH(QString, list);
    QFETCH(QStringList, heads);
    QFETCH(QStringList, first);
    QFETCH(bool, amountOrder);
    int16_t f = 0;
    const DM格子 g = DM格子読込み(DM読込み(loader), list, DM並び::訪問順, f);
    QCOMPARE(f, int16_t(0));
    QCOMPARE(g.見出し, heads);
    QVERIFY(!g.行.empty());
    QCOMPARE(g.行.front(), first);
    QCOMPARE(g.購入額順可, amountOrder);
    if (loader == int(DM読込み::購入記録)) {
      QCOMPARE(int(g.行.size()), 3);
      // Both rows belong to 100001 and tie in visit order, so the check does not say which of them
      // holds the unreadable date. Such a date gives an empty cell and does not set the flag.
      QVERIFY(g.行[1][6].isEmpty() || g.行[2][6].isEmpty());  // a date it cannot read
    }
  }

  void pointsColumnFollowsTheSetting() {
    int16_t f = 0;
    // ﾎﾟｲﾝﾄ数 is entry 5 of 見出し, but its width is entry 6 of 幅: the two are one apart. The column
    // is hidden by a width of 0 and stays in the rows, so cell numbers do not depend on the
    // setting.
    QCOMPARE(DM格子読込み(DM読込み::お買上額, "累計", DM並び::訪問順, f).幅[6], 0.0);
    実行("UPDATE 各種設定値 SET 設定値 = '有' WHERE 設定項目 = 'ポイント利用有無'");
    QCOMPARE(DM格子読込み(DM読込み::お買上額, "累計", DM並び::訪問順, f).幅[6], 1000.0);
    // A zero amount is an empty cell.
    const DM格子 g = DM格子読込み(DM読込み::お買上額, "累計", DM並び::訪問順, f);
    QCOMPARE(g.行[1][4], QString());
  }

  void faultyListsSetTheFlag() {
    int16_t f = 0;
    // A list without the loader's columns, and one without a table.
    QVERIFY(DM格子読込み(DM読込み::クレジット, "基本", DM並び::訪問順, f).行.empty());
    QCOMPARE(f, int16_t(1));
    実行("DROP TABLE 累計");
    // A new flag, since f is already 1 and could not show that this call sets it.
    int16_t g = 0;
    DM格子読込み(DM読込み::お買上額, "累計", DM並び::訪問順, g);
    QCOMPARE(g, int16_t(1));
    // The address loader reports a missing table by throwing, not through the flag, so its callers
    // need to handle both ways.
    QVERIFY_THROWS_EXCEPTION(db::DbError, DM格子読込み(DM読込み::宛名印刷用, "累計", DM並び::訪問順, g));
  }

  void startingSizes_data() {
    QTest::addColumn<double>("w");
    QTest::addColumn<double>("h");
    QTest::addColumn<double>("a");
    QTest::addColumn<double>("n");
    QTest::newRow("170 wide") << 170.0 << 90.0 << 34.0 << 44.0;
    QTest::newRow("35 x 27") << 35.0 << 27.0 << 9.0 << 16.0;
    QTest::newRow("70 x 42.3") << 70.0 << 42.3 << 14.0 << 20.0;
    // Height counts as well as width: at 170 mm wide, 45 mm high gives 18 and 22 where 90 mm high
    // gives 34 and 44.
    QTest::newRow("170 x 45") << 170.0 << 45.0 << 18.0 << 22.0;
    QTest::newRow("30 x 20") << 30.0 << 20.0 << 7.0 << 11.0;
  }
  void startingSizes() {
    QFETCH(double, w);
    QFETCH(double, h);
    QFETCH(double, a);
    QFETCH(double, n);
    double x, y;
    ラベルに対応フォント設定(w, h, x, y);
    QCOMPARE(x, a);
    QCOMPARE(y, n);
  }

  // An address split over the label's lines never breaks inside a house
  // number or a building's number; read together the lines are the address.
  void addressLinesKeepNumbersWhole_data() {
    QTest::addColumn<QString>("address");
    QTest::addColumn<double>("width");
    QTest::newRow("千代田1-2-3") << "東京都千代田区千代田1-2-3" << 40.0;
    QTest::newRow("full-width") << "東京都千代田区神田駿河台１－２－３" << 45.0;
    QTest::newRow("room number") << "大阪府大阪市北区梅田3-4-5梅田ハイツ1203号室" << 50.0;
    QTest::newRow("three lines") << "北海道札幌市中央区北一条西12-34-56グランドマンション札幌北一条西館1001" << 40.0;
  }
  void addressLinesKeepNumbersWhole() {
    QFETCH(QString, address);
    QFETCH(double, width);
    QString 一, 二, 三;
    double sz = 14;
    住所の編集(address, 一, 二, 三, width, sz);
    QCOMPARE(一 + 二 + 三, address);
    // An address that stayed on one line would pass the break check without testing it.
    QVERIFY2(!二.isEmpty(), qPrintable(一));
    // The third line, which takes the rest, fits the label at the size left.
    const long 行幅 = std::lrint(2 * double(float(0.8 * width)) / (sz / 2.83));
    QVERIFY2(FUNバイト長(三) <= 行幅, qPrintable(三 + " " + QString::number(行幅)));
    const QRegularExpression 数字(QStringLiteral("[0-9０-９\\-－]"));
    const QStringList 行々{一, 二, 三};
    // A break is wrong only when digits or hyphens stand on both sides of it: "1-2" / "-3" fails,
    // "千代田" / "1-2-3" passes. An empty next line ends the loop.
    for (int i = 0; i + 1 < 3 && !行々[i + 1].isEmpty(); ++i)
      QVERIFY2(!数字.match(行々[i].right(1)).hasMatch() || !数字.match(行々[i + 1].left(1)).hasMatch(),
               qPrintable(行々.join(" / ")));
  }

  void fitting() {
    // 50 full-width characters in a 70 mm cell from 14 points.
    QString 一, 二, 三;
    double sz = 14;
    // At 10 points a line holds 32 half-width units, so three lines take 48 full-width characters,
    // too few for 50. At 9 points it holds 35, so 17 characters fit and the lines get 17, 17 and
    // 16.
    住所の編集(QString(50, u'東'), 一, 二, 三, 70, sz);
    QCOMPARE(sz, 9.0);
    QCOMPARE(一.size(), 17);
    QCOMPARE(二.size(), 17);
    QCOMPARE(三.size(), 16);
    // Fits on one line once the blanks are gone: the size stays.
    sz = 14;
    住所の編集("東京都　千代田区 1", 一, 二, 三, 70, sz);
    QCOMPARE(一, QString("東京都千代田区1"));
    QVERIFY(二.isEmpty() && 三.isEmpty());
    QCOMPARE(sz, 14.0);
    sz = 20;
    文字列横サイズ調整(70, "山田 様", sz);
    QCOMPARE(sz, 20.0);
    // The loops stop at their limits.
    sz = 1000;
    // A hundred characters cannot fit 1 mm at any size tried, so the loop gives up after coming
    // down by 300; the height loop below gives up after 150. The size returned is therefore no
    // proof that the text fits.
    文字列横サイズ調整(1, QString(100, u'東'), sz);
    QCOMPARE(sz, 700.0);
    sz = 400;
    氏名縦サイズ調整(10, sz);
    QCOMPARE(sz, 250.0);
    QString v = "1-2－3ーー4";
    // The text is changed in place, one character for one: half-width hyphen, full-width hyphen
    // and long vowel mark all become the same dash, and the length stays.
    縦不向き文字入換え(v);
    QCOMPARE(v, QString("1‐2‐3‐‐4"));
  }

  void magnification_data() {
    QTest::addColumn<double>("w");
    QTest::addColumn<double>("h");
    QTest::addColumn<float>("m");
    QTest::newRow("30 x 20") << 30.0 << 20.0 << 1.0f;
    // Both sides have to grow before the bars do: 31 x 20 stays at 1.0, and 31 x 26 reaches 1.2.
    QTest::newRow("31 x 20") << 31.0 << 20.0 << 1.0f;
    QTest::newRow("31 x 26") << 31.0 << 26.0 << 1.2f;
    QTest::newRow("19 x 50") << 19.0 << 50.0 << 0.8f;
    QTest::newRow("70 x 42.3") << 70.0 << 42.3 << 2.0f;
  }
  void magnification() {
    QFETCH(double, w);
    QFETCH(double, h);
    QFETCH(float, m);
    QCOMPARE(バーコード倍率(w, h), m);
  }

  void names() {
    QString a, b;
    // 17 characters are split into 9 and 8, and the second part already carries 様. Up to 16 the
    // name stays whole, the second part is empty and no 様 is added, so the caller has to add it.
    氏名分割(QString(17, u'山'), a, b);
    QCOMPARE(a.size(), 9);
    QCOMPARE(b, QString(8, u'山') + "　様");
    氏名分割(QString(16, u'山'), a, b);
    QCOMPARE(a.size(), 16);
    QVERIFY(b.isEmpty());
  }

  // 22 labels on 3 × 7: two sheets, each its own job; the preview one sheet.
  void labelSheetsAreJobs() {
    std::vector<印刷対象者> t;
    for (int i = 0; i < 22; ++i) t.push_back({QString::number(i + 1), "1", "", "100001", "無し"});
    const ラベル設定 s = 宛名ラベル設定データー読込み("3");
    QCOMPARE(s.段数, int16_t(7));
    ラベル書式 f{"ＭＳ 明朝", false, true, false};
    QCOMPARE(宛名ラベル連続印刷(Printer(), t, s, ラベル種類::横書き, f, 1, true), 2);
    QCOMPARE(文書数(), 2);
    // The recorder keeps everything since init, so it is emptied before the next run is counted.
    紙().一覧.clear();
    QCOMPARE(宛名ラベル連続印刷(Printer(), t, s, ラベル種類::横書き, f, 2, false), 1);
    QCOMPARE(文書数(), 1);
    int 名 = 0;
    for (const 記録& r : 紙().文字一覧()) 名 += r.文字列 == "山田 太郎 様";
    QCOMPARE(名, 1);  // page 2 holds target 22 alone
    auto 先 = std::make_shared<プレビュー出力先>(QSizeF(11800, 11720));
    キャンバス 画面(先);
    f.印刷 = false;
    QCOMPARE(宛名ラベル連続印刷(画面, t, s, ラベル種類::横書き, f, 1, true), 1);
  }

  void acrossLabelPlaces() {
    ラベル書式 f{"ＭＳ 明朝", false, true, false};
    // 70 mm: indent 282; 40 mm: 226.8.
    宛名ラベル一名分(ラベル種類::横書き, "100001", Printer(), 0, 0, 70, 42.3f, f, "無し");
    宛名ラベル一名分(ラベル種類::横書き, "100001", Printer(), 0, 0, 40, 42.3f, f, "無し");
    Printer().EndDoc();
    const QList<記録> 文 = 紙().文字一覧();
    QCOMPARE(文[0].文字列, QString("123-4567"));
    // Positions on the printer include a shift of -282, here in x and for vertical labels also in
    // y. The indent agrees with a tenth of the width in twips, held at 282: 40 mm gives 226.8,
    // while 70 mm would give 396.9.
    QCOMPARE(文[0].位置.x(), -282.0 + 282);
    QCOMPARE(文[1].文字列, QString("東京都千代田区"));
    QCOMPARE(文.last().文字列, QString("山田 太郎 様"));
    QVERIFY(qAbs(文.last().位置.x() - (-282 + 226.8)) < 0.01);
    // A stored family name replaces the register's.
    紙().一覧.clear();
    宛名ラベル一名分(ラベル種類::横書き, "100001", Printer(), 0, 0, 70, 42.3f, f, "山田 花子");
    QCOMPARE(紙().文字一覧().last().文字列, QString("山田 花子 様"));
    // A customer the register lacks: empty texts, no failure.
    宛名ラベル一名分(ラベル種類::横書き, "999999", Printer(), 0, 0, 70, 42.3f, f, "無し");
    QCOMPARE(紙().文字一覧().last().文字列, QString(" 様"));
    Printer().EndDoc();
  }

  // The code on a label: its first three characters, "-", its last four,
  // as the letters print it; no code, no lone "-".
  void labelPostalCode_data() {
    QTest::addColumn<QString>("番号");
    QTest::addColumn<QString>("印字");
    QTest::addColumn<QString>("手紙");  // the letters' field
    QTest::newRow("seven digits") << "1234567" << "123-4567" << "123-4567";
    QTest::newRow("with a hyphen") << "123-4567" << "123-4567" << "123-4567";
    // With fewer than seven digits the two parts overlap: "123" serves as both its first three and
    // its last four characters, and "12345" gives "123" and "2345".
    QTest::newRow("three digits") << "123" << "123-123" << "123-123";
    QTest::newRow("five digits") << "12345" << "123-2345" << "123-2345";
    // Here the two differ: the label leaves the field empty, while the letters keep the hyphen
    // between whatever is left, even between blanks.
    QTest::newRow("empty") << "" << "" << "-";
    QTest::newRow("blanks") << "       " << "" << "   -    ";
  }
  void labelPostalCode() {
    QFETCH(QString, 番号);
    QFETCH(QString, 印字);
    QFETCH(QString, 手紙);
    実行("UPDATE MT_顧客台帳 SET 郵便番号 = ? WHERE 顧客ID = '100001'", {番号});
    QString 氏名, 住所, 郵便番号;
    宛名印刷用住所氏名取得("100001", 氏名, 住所, 郵便番号);
    QCOMPARE(郵便番号, 印字);
    QCOMPARE(dm_letter::FUN郵便番号("100001"), 手紙);
  }

  void verticalLabel() {
    ラベル書式 f{"ＭＳ 明朝", false, true, false};
    宛名ラベル一名分(ラベル種類::縦書き, "100002", Printer(), 0, 0, 70, 42.3f, f, "無し");
    Printer().EndDoc();
    const QList<記録> 文 = 紙().文字一覧();
    // The postal code down its column, last character first.
    QStringList 番号;
    // The code 530-0001 is drawn as eight separate texts in full-width characters, so the address
    // starts at entry 8.
    for (int i = 0; i < 8; ++i) 番号 << 文[i].文字列;
    QCOMPARE(番号.join(""), QString("１０００－０３５"));
    QVERIFY(文[0].書式.縦書き面());
    for (int i = 1; i < 8; ++i) QVERIFY(文[i].位置.y() > 文[i - 1].位置.y());
    QCOMPARE(文[8].文字列, QString("大阪府"));
    QCOMPARE(文[8].書式.フォント名, QString("@ＭＳ 明朝"));
    const double H = 42.3 * 56.7;
    // The address starts 13 % down the label and the name 55 %, less the printer's shift of 282.
    // With H about 2398 twips, that is 30 and 1037.
    QVERIFY(qAbs(文[8].位置.y() - (-282 + 0.13 * H)) < 0.5);
    QCOMPARE(文.last().文字列, QString("青木花子 様"));
    QVERIFY(qAbs(文.last().位置.y() - (-282 + 0.55 * H)) < 0.5);
  }

  // On the preview the columns stand one and a half characters of the
  // starting size in, at the preview's 39.4 twips a millimetre.
  void verticalLabelPreviewOffset() {
    auto 先 = std::make_shared<記録出力先>();
    キャンバス c(先);
    ラベル書式 f{"ＭＳ 明朝", false, false, false};
    宛名ラベル一名分(ラベル種類::縦書き, "100002", c, 0, 0, 70, 42.3f, f, "無し");
    double a = 0, n = 0;
    ラベルに対応フォント設定(70, 42.3, a, n);
    const QList<記録> 文 = 先->文字一覧();
    QCOMPARE(文[8].文字列, QString("大阪府"));
    // For 70 x 42.3 the starting size is 14, so the margin is 275.8 twips and the offset about
    // 292.4, together 568.2. The printer's shift of 282 does not apply on the preview.
    const double tx = 0.1 * 70 * 39.4, o = 1.5 * 39.4 * a / 2.83;
    QVERIFY2(qAbs(文[8].位置.x() - (tx + o)) < 0.01, qPrintable(QString::number(文[8].位置.x())));
    QVERIFY(qAbs(文.last().位置.x() - (tx + o)) < 0.01);
  }

  void barcodeLabel() {
    ラベル書式 f{"ＭＳ 明朝", true, true, false};
    宛名ラベル一名分(ラベル種類::バーコード, "100001", Printer(), 0, 0, 31, 26, f, "無し");
    Printer().EndDoc();
    QString 数字;
    // The leading digit alone, the others each after a blank for its sign.
    for (const 記録& r : 紙().文字一覧())
      if (r.文字列.size() == 1 || (r.文字列.size() == 2 && r.文字列[0] == u' ')) 数字 += r.文字列.back();
    // The customer ID is filled with zeros to twelve digits, 000000100001, and the EAN-13 check
    // digit follows: 1 × 1 + 1 × 3 = 4, and 6 completes the ten.
    QCOMPARE(数字, QString("0000001000016"));
    int 模様 = 0;
    for (const 記録& r : 紙().一覧) 模様 += r.種類 == 記録::塗り箱;
    QCOMPARE(模様, 97);  // the EAN-13 modules, dark and light, and a white line after each side guard
    QCOMPARE(紙().文字一覧().last().書式.フォント名, QString("@ＭＳ 明朝"));
  }

  void nameList() {
    std::vector<印刷対象者> t;
    for (int i = 0; i < 250; ++i) t.push_back({QString::number(i + 1), "1", "", "100001", i == 1 ? "山田 花子" : "無し"});
    Printer().ScaleLeft = -1000;
    // Starting from page 2 and running on to the end: 250 names at 100 a page make three pages, so
    // two are printed.
    QCOMPARE(氏名のみ一覧印刷(Printer(), t, true, 2, true, "R 08年 05月", "名簿"), 2);
    QCOMPARE(文書数(), 2);
    QStringList 頁;
    QStringList 連番;
    for (const 記録& r : 紙().文字一覧()) {
      if (r.文字列.startsWith("[  P.")) 頁 << r.文字列;
      // Numbers are four characters wide and those of the left column stand at x 0, which tells
      // them from the other texts. Both 101 and 250 fall in that column.
      if (r.位置.x() == 0 && r.文字列.size() == 4 && r.文字列.trimmed().toInt() > 0) 連番 << r.文字列.trimmed();
    }
    // The page number is the one within the whole list, not within the run.
    QCOMPARE(頁, (QStringList{"[  P.  2   ]", "[  P.  3   ]"}));
    QVERIFY(!連番.isEmpty());
    QCOMPARE(連番.first(), QString("101"));
    QCOMPARE(連番.last(), QString("250"));
    QCOMPARE(連番表示(7), QString("   7"));
    QCOMPARE(連番表示(123), QString(" 123"));
    // Page 1 with the stored name of target 2; entry 11 beside entry 1.
    紙().一覧.clear();
    QCOMPARE(氏名のみ一覧印刷(Printer(), t, true, 1, false, "R 08年 05月", "名簿"), 1);
    const QList<記録> 文 = 紙().文字一覧();
    // Gives the place of the first matching text, or (-1, -1) when it was not drawn, so x() >= 0
    // means that the text is there.
    const auto 位置 = [&](const QString& s) {
      for (const 記録& r : 文)
        if (r.文字列 == s) return r.位置;
      return QPointF(-1, -1);
    };
    QVERIFY(位置("山田 花子 様").x() >= 0);
    QCOMPARE(位置("  11").y(), 位置("   1").y());
    QCOMPARE(位置("  11").x(), 50 * 100.0);
    QCOMPARE(位置("  21").y(), 14 * 250.0);
    // Without targets nothing is printed and the result is 0, although DM総頁数 shows one page for an
    // empty list.
    QCOMPARE(氏名のみ一覧印刷(Printer(), {}, true, 1, false, "", ""), 0);
  }

  void sheetLayouts() {
    QCOMPARE(ラベル一覧().size(), 8);
    // Entry 3 is sheet 03, so the numbers start at 00 and the eight sheets end at 07, which makes
    // 8 the free one.
    QCOMPARE(ラベル一覧()[3], QString("03   [巾:70 * 高:42.3]  3行 * 7段"));
    QCOMPARE(空きラベル番号(), 8);
    ラベル設定 s;
    s.列数 = 3;
    s.幅 = 70;
    QCOMPARE(横合計(s), 210.0f);
    s.左余白 = 0.5f;
    QCOMPARE(短小数(横合計(s)), QString("210.5"));
    s.上余白 = 1;
    // Height and row count keep the defaults of ラベル設定, 42.3 and 7: 7 × 42.3 + 1 = 297.1.
    QCOMPARE(短小数(縦合計(s)), QString("297.1"));
    ラベル設定値保存(8, s);
    QCOMPARE(ラベル一覧().last(), QString("08    [ 幅:70 * 高:42.3 ]   3行 * 7段"));
    const auto r = ラベル設定行(8);
    QVERIFY(r);
    QCOMPARE(r->左余白, 0.5f);
    QCOMPARE(r->段数, int16_t(7));
    // Saving under a number in use replaces its row; a second row for sheet 8 would make the
    // loaded layout ambiguous.
    s.列数 = 2;
    ラベル設定値保存(8, s);
    QCOMPARE(int(db::scalar(共通接続, "SELECT count(*) FROM ラベル設定値 WHERE NO = 8").toInt()), 1);
    QCOMPARE(宛名ラベル設定データー読込み("08").列数, int16_t(2));
    ラベル設定値削除(8);
    // A number without a row: the fallback sheet.
    const ラベル設定 d = 宛名ラベル設定データー読込み("42");
    QCOMPARE(d.列数, int16_t(3));
    QCOMPARE(d.段数, int16_t(7));
    QCOMPARE(d.高さ, 42.3f);
  }
};

TRELMONT_TEST_MAIN(TestDmPrint)
#include "tst_dm_print.moc"
