/*
 * Checks how activity records are numbered, stored, listed, deleted and printed, by comparing
 * table rows and recorded print output with exact values. Each test builds a TempBooks before
 * anything else, since the helpers and the calls under test work through the shared 共通接続. A record
 * comes from 記録, goes through 活動情報保存, which writes the drawn number back into it, and is then read
 * with 行一覧, the list query or a printout. Numbers start at 10000001 in a fresh book, so the
 * expected ones follow from the order of the saves.
 */
#include <QtTest>

#include "books/journal_delete.h"
#include "common/globals.h"
#include "customers/activities.h"
#include "customers/activity_print.h"
#include "platform/db.h"
#include "platform/printing.h"
#include "tests/support/fixture.h"
#include "tests/support/test_main.h"

using testsupport::TempBooks;
using testsupport::行一覧;

namespace {

// 担当 matters only to the client case of the list test, where customers of another 担当ID must drop
// out.
void 顧客追加(const QString& ID, const QString& 氏名, const QString& 担当 = "1") {
  db::exec(共通接続, "INSERT INTO MT_顧客台帳 (顧客ID, 氏名, 顧客かな名, 担当ID) VALUES (?, ?, 'ｶﾅ', ?)", {ID, 氏名, 担当});
}

// 処理年月 stays 202604 whatever 日付 says, so a test that needs another month sets it afterwards. 登録番号
// is left unset, which makes the first save draw a number.
活動記録 記録(const QString& 顧客, const QString& 区分, const QString& 日付 = "2026/04/10") {
  活動記録 r;
  r.顧客ID = 顧客;
  r.区分 = 区分;
  r.日付 = 日付;
  r.処理年月 = "202604";
  return r;
}

int 件数(const QString& sql, const QVariantList& v = {}) { return db::scalar(共通接続, sql, v).toInt(); }

// 活動一覧SQL作成 fills the bound values while it builds the text, so it must run before the query is
// made. The number is read by position, column 6, and a changed column order in that select would
// break this helper.
QStringList 番号一覧(const 活動一覧条件& c) {
  QVariantList a;
  const QString sql = 活動一覧SQL作成(c, a);
  QStringList r;
  db::Query q(共通接続, sql, a);
  while (q.next()) r << q.text(6);
  return r;
}

// Each comparison adds 0 or 1, so the sum is the number of documents started, that is, of print
// jobs.
int 文書数(const printing::記録出力先& p) {
  int n = 0;
  for (const printing::記録& r : p.一覧) n += r.種類 == printing::記録::文書開始;
  return n;
}

}  // namespace

class TestActivities : public QObject {
  Q_OBJECT
 private slots:
  void storesFormsAndNumbers() {
    TempBooks books;
    顧客追加("100001", "山田");
    活動記録 r = 記録("100001", " 修理 ");
    r.金額 = "1,234";
    r.部品[0] = {"", "部品A", "12.5", "1,234.5"};
    r.部品[3] = {"", "", "0", ""};         // a quantity alone is a row
    r.部品[5] = {"100002", "", "", ""};    // a product ID alone is not
    r.部品[29] = {"", "技術料", "", "-500"};
    活動情報保存(r);
    QCOMPARE(r.登録番号, QString("10000001"));
    // Texts left empty come back as one space, while the spaces typed around 修理 are kept. The
    // amount loses its comma.
    QCOMPARE(行一覧("SELECT 登録番号, 顧客ID, 仕訳番号, 区分, 品種, 品名, 金額, 担当者, 備考, 処理年月 FROM 活動情報"),
             QStringList{"10000001|100001| | 修理 | | |1234| | |202604"});
    // Eleven flag columns are added up, so 11 stands for a 1 in each of them.
    QCOMPARE(行一覧("SELECT 区分K + 品種K + 色K + 見込度K + メーカー名K + 作業内容K + 保証期間有無K + 購入店K + 備考K + "
                    "担当者K + 品名K FROM 活動情報"),
             QStringList{"11"});
    // Three of the four filled rows are stored, in their order and without the gaps between them.
    // 1,234.5 becomes 1235, so the half goes up and not to the even 1234. The row with only a
    // quantity of 0 gets a blank name and a price of 0.
    QCOMPARE(行一覧("SELECT 使用部品技術料等, 数量, 価格, 商品ID, 使用部品技術料等K FROM 活動使用部品等 ORDER BY rowid"),
             QStringList({"部品A|12.5|1235| |1", " |0|0| |1", "技術料|0|-500| |1"}));
    活動記録 二 = 記録("100001", "訪問");
    活動情報保存(二);
    QCOMPARE(二.登録番号, QString("10000002"));
    // The check returns the name of the field that is too long, or an empty string when all fit:
    // 50 full-width characters pass in 区分, 51 do not.
    QCOMPARE(活動桁超過項目(記録("100001", QString(51, u'あ'))), QString("区分"));
    QCOMPARE(活動桁超過項目(記録("100001", QString(50, u'あ'))), QString());
  }

  // A second workstation draws its number inside its own save, so a number
  // read before another save never comes back twice.
  void twoConnectionsGetTwoNumbers() {
    TempBooks books;
    db::Connection 別;
    別.open(books.bookFile());
    // Reading the next number reserves nothing. The save of a on the other connection still gets
    // this same number, and b then draws 10000002.
    const QString 先読み = FUN最大登録番号設定(別);
    活動記録 a = 記録("100001", "修理");
    活動情報保存(a);
    活動記録 b = 記録("100002", "修理");
    活動情報保存(別, b);
    QCOMPARE(先読み, a.登録番号);
    QCOMPARE(b.登録番号, QString("10000002"));
    try {
      // The table itself must refuse a number that is already stored, whatever path the insert
      // takes.
      db::exec(別, "INSERT INTO 活動情報 (登録番号, 区分) VALUES ('10000002', 'x')");
      QFAIL("a doubled number was stored");
    } catch (const db::DbError& e) {
      QCOMPARE(e.kind(), db::ErrorKind::Constraint);
    }
    別.close();
  }

  void resaveReplacesItsPartsRows() {
    TempBooks books;
    活動記録 r = 記録("100001", "修理");
    r.部品[0] = {"", "a", "1", "100"};
    r.部品[1] = {"", "b", "1", "200"};
    活動情報保存(r);
    // Clearing the flag by hand shows that a second save writes it again, since 1 is expected
    // below.
    db::exec(共通接続, "UPDATE 活動情報 SET 区分K = 0");
    // This leaves a gap between rows 0 and 2. The save must drop b, and reading back must close
    // the gap, so c returns at index 1 with a count of 2.
    r.部品[1] = {};
    r.部品[2] = {"", "c", "2", "300"};
    r.処理年月 = "202605";
    活動情報保存(r);
    QCOMPARE(r.登録番号, QString("10000001"));
    QCOMPARE(行一覧("SELECT 登録番号, 区分K, 処理年月 FROM 活動情報"), QStringList{"10000001|1|202605"});
    QCOMPARE(行一覧("SELECT 使用部品技術料等 FROM 活動使用部品等 ORDER BY rowid"), QStringList({"a", "c"}));
    活動記録 読 = {};
    int n = 0;
    QVERIFY(活動情報読込み("10000001", 読, &n));
    QCOMPARE(n, 2);
    QCOMPARE(読.部品[1].名称, QString("c"));
  }

  // A save that fails halfway keeps what was stored.
  void failedResaveKeepsTheStoredRecord() {
    TempBooks books;
    活動記録 r = 記録("100001", "修理");
    r.部品[0] = {"", "a", "1", "100"};
    活動情報保存(r);
    // The trigger fails the parts insert for the name 'ng' only. Header and parts must therefore
    // be saved as one unit, or 変更 would stay behind with the old parts.
    db::exec(共通接続,
             "CREATE TRIGGER 故障 BEFORE INSERT ON 活動使用部品等 WHEN NEW.使用部品技術料等 = 'ng' "
             "BEGIN SELECT RAISE(ABORT, 'disk'); END");
    r.区分 = "変更";
    r.部品[0] = {"", "ng", "1", "1"};
    QVERIFY_THROWS_EXCEPTION(db::DbError, 活動情報保存(r));
    QCOMPARE(行一覧("SELECT 区分 FROM 活動情報"), QStringList{"修理"});
    QCOMPARE(行一覧("SELECT 使用部品技術料等 FROM 活動使用部品等"), QStringList{"a"});
    // The same failure on a record not yet stored must leave no header without its parts, so the
    // count stays 1.
    活動記録 新 = 記録("100001", "新規");
    新.部品[0] = {"", "ng", "", ""};
    QVERIFY_THROWS_EXCEPTION(db::DbError, 活動情報保存(新));
    QCOMPARE(件数("SELECT COUNT(*) FROM 活動情報"), 1);
  }

  void deleteAndSlipDeleteRemoveRecordsWithParts() {
    TempBooks books;
    活動記録 a = 記録("100001", "修理"), b = 記録("100001", "売上"), c = 記録("100001", "訪問");
    a.部品[0] = b.部品[0] = c.部品[0] = {"", "x", "1", "1"};
    b.仕訳番号 = "20000001";
    活動情報保存(a);
    活動情報保存(b);
    活動情報保存(c);
    // The first delete goes by 登録番号, the second by the slip number that only b carries. Both must
    // take the parts rows along.
    活動情報削除(a.登録番号);
    関連活動情報削除("20000001");
    QCOMPARE(行一覧("SELECT 登録番号 FROM 活動情報"), QStringList{c.登録番号});
    QCOMPARE(行一覧("SELECT 登録番号 FROM 活動使用部品等"), QStringList{c.登録番号});
  }

  void listFiltersAndScopes_data() {
    QTest::addColumn<bool>("individual");
    QTest::addColumn<QString>("column");
    QTest::addColumn<bool>("word");
    QTest::addColumn<QStringList>("values");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("contains");
    QTest::addColumn<bool>("client");
    QTest::addColumn<QStringList>("expected");
    // An empty value list means no filter on values.
    const QStringList 無;
    QTest::newRow("一人 全部") << true << "区分" << false << 無 << "" << false << false
                             << QStringList({"10000001", "10000002", "10000004"});
    QTest::newRow("全顧客 全部") << false << "区分" << false << 無 << "" << false << false
                               << QStringList({"10000001", "10000002", "10000003", "10000004"});
    QTest::newRow("二つの値") << false << "区分" << false << QStringList({"定期修理", "訪問"}) << "" << false << false
                            << QStringList({"10000002", "10000003"});
    // Without 含む the word must stand at the start, so 修 finds 修理 but not 定期修理. The next case finds
    // both.
    QTest::newRow("前方一致") << false << "区分" << true << 無 << "修" << false << false << QStringList({"10000001"});
    QTest::newRow("含む") << false << "区分" << true << 無 << "修" << true << false
                        << QStringList({"10000001", "10000002"});
    QTest::newRow("部品で") << false << "使用部品技術料等" << true << 無 << "電" << false << false
                          << QStringList({"10000001"});
    // With the parts column chosen, records without parts rows are left out even when nothing is
    // filtered.
    QTest::newRow("部品 全部") << false << "使用部品技術料等" << false << 無 << "" << false << false
                             << QStringList({"10000001", "10000003"});
    QTest::newRow("クライアント") << false << "区分" << false << 無 << "" << false << true
                                << QStringList({"10000001", "10000002", "10000004"});
    // A column name that is not in the list must not reach the SQL. 訪問 still finds record 3, so
    // the filter falls back to 区分.
    QTest::newRow("列名でない項目") << false << "x; DROP TABLE 活動情報" << false << QStringList{"訪問"} << ""
                                  << false << false << QStringList({"10000003"});
  }
  void listFiltersAndScopes() {
    QFETCH(bool, individual);
    QFETCH(QString, column);
    QFETCH(bool, word);
    QFETCH(QStringList, values);
    QFETCH(QString, text);
    QFETCH(bool, contains);
    QFETCH(bool, client);
    QFETCH(QStringList, expected);
    TempBooks books;
    顧客追加("100001", "山田", "1");
    顧客追加("100002", "佐藤", "2");
    活動記録 a = 記録("100001", "修理", "2026/04/01"), b = 記録("100001", "定期修理", "2026/04/02"),
             c = 記録("100002", "訪問", "2026/04/03"), d = 記録("100001", "集金", "2026/04/04");
    a.部品[0] = {"", "電池", "1", "100"};
    c.部品[0] = {"", "技術料", "1", "100"};
    // The loop goes over pointers because the save writes the number into the record. The order
    // gives a to d the numbers 10000001 to 10000004 that the data rows expect.
    for (活動記録* r : {&a, &b, &c, &d}) 活動情報保存(*r);
    活動一覧条件 k;
    k.個別 = individual;
    // The customer is set in every case, and 個別 alone decides whether it narrows the list.
    k.顧客ID = "100001";
    k.項目 = column;
    k.語句 = word;
    k.選択値 = values;
    k.語句文字 = text;
    k.含む = contains;
    k.クライアント = client;
    k.担当ID = 1;
    QCOMPARE(番号一覧(k), expected);
  }

  void valueListStopsAtTheMonth() {
    TempBooks books;
    活動記録 a = 記録("100001", "修理"), b = 記録("100001", "訪問"), c = 記録("100001", "");
    // A month after the 202604 asked for keeps 訪問 out of the value list.
    b.処理年月 = "202606";
    c.区分 = "集金";
    c.見込度 = "A";
    a.部品[0] = {"", "電池", "", ""};
    for (活動記録* r : {&a, &b, &c}) 活動情報保存(*r);
    QStringList v = 活動区分値一覧("区分", "202604");
    // Sorted first, so the test does not depend on the order of the values.
    v.sort();
    QCOMPARE(v, QStringList({"修理", "集金"}));
    v = 活動区分値一覧("見込度", "202604");
    v.sort();
    QCOMPARE(v, QStringList({" ", "A"}));
    QCOMPARE(活動区分値一覧("使用部品技術料等", "202604"), QStringList{"電池"});
  }

  // 28 one-line records to a page, each page its own job; a long text takes
  // two lines; the printer is left portrait at its size.
  void listPrintPagesAndWraps() {
    TempBooks books;
    顧客追加("100001", "山田");
    QStringList 番号;
    for (int i = 0; i < 29; ++i) {
      活動記録 r = 記録("100001", "修理");
      if (i == 0) r.作業内容 = "あいうえおかきくけこさしすせそ";  // 30 bytes
      活動情報保存(r);
      番号 << r.登録番号;
    }
    // A number without a record must be skipped without using up a line, or the page break checked
    // below would move.
    番号.insert(5, "99999999");  // deleted elsewhere since it was listed
    auto 先 = std::make_shared<printing::記録出力先>();
    printing::キャンバス P(先);
    P.FontSize = 11;
    活動一覧表印刷(P, 番号);
    QCOMPARE(文書数(*先), 2);
    QCOMPARE(P.FontSize, 11.0);
    QCOMPARE(P.Orientation, int(printing::縦向き));
    QList<double> 日付行;
    QStringList 作業;
    for (const printing::記録& r : 先->文字一覧()) {
      if (r.文字列 == "2026/04/10") 日付行 << r.位置.y();
      // This x position is the 作業内容 column, whose heading is caught as well.
      if (r.位置.x() == 30 * 120) 作業 << r.文字列;
      QCOMPARE(r.書式.フォントサイズ, 9.0);
    }
    QCOMPARE(日付行.size(), 29);
    QCOMPARE(日付行[0], 900.0);
    QCOMPARE(日付行[1], 1500.0);   // after the wrapped record
    QCOMPARE(日付行[27], 900.0);   // the second page from line 3
    // The wrap comes after 12 full-width characters, 24 bytes, which leaves three for the second
    // line.
    QCOMPARE(作業.mid(0, 3), QStringList({"作業内容", "あいうえおかきくけこさし", "すせそ"}));
  }

  void detailPrintSheets() {
    TempBooks books;
    顧客追加("100001", "山田");
    活動記録 r = 記録("100001", "修理", "2010/12/10");
    for (int i = 0; i < 16; ++i) r.部品[i] = {"", "部品" + QString::number(i + 1), "2", "1000"};
    活動情報保存(r);
    auto 先 = std::make_shared<printing::記録出力先>();
    printing::キャンバス P(先);
    活動詳細印刷(P, r.登録番号);
    QCOMPARE(文書数(*先), 2);
    QStringList 文;
    double 部品16 = 0, 部品15 = 0;
    for (const printing::記録& t : 先->文字一覧()) {
      文 << t.文字列;
      if (t.文字列 == "部品16") 部品16 = t.位置.y();
      if (t.文字列 == "部品15") 部品15 = t.位置.y();
    }
    QVERIFY(文.contains("日　　付 : 2010年 12月 10日"));
    // No amount was entered, and it prints as blanks, not as 0.
    QVERIFY(文.contains("金    額 :          "));
    QCOMPARE(部品15, 51 * 300.0);
    QCOMPARE(部品16, 4 * 300.0);
    // Prices are padded on the left to ten places and quantities to six.
    QVERIFY(文.contains("     1,000"));
    QVERIFY(文.contains("     2"));
  }
};

TRELMONT_TEST_MAIN(TestActivities)
#include "tst_activities.moc"
