/*
 * Puts temporary books into the state before a late upgrade step, runs the step and checks the
 * columns, rows and files it leaves. The main test takes its step numbers from 旧::後期対応段階, seeds
 * rows in one switch, checks them in a second, then runs the step again and compares 旧::全内容.
 * Further tests take single steps through their edge cases, and the last two run the whole upgrade
 * through 更新実行. The tests share the connection 共通接続 and the upgrade context 更新::文脈, so each builds
 * its TempBooks before touching a book and the context is cleared around each run.
 */
#include <QDir>
#include <QFile>
#include <QtTest>

#include "books/fixed_accounts.h"
#include "common/failure_text.h"
#include "common/globals.h"
#include "common/month_totals.h"
#include "common/settings.h"
#include "maintenance/upgrade.h"
#include "maintenance/upgrade_steps.h"
#include "maintenance/upgrade_steps_late.h"
#include "platform/db.h"
#include "platform/records.h"
#include "platform/text.h"
#include "tests/support/fixture.h"
#include "tests/support/old_books.h"
#include "tests/support/old_books_late.h"
#include "tests/support/test_main.h"
#include "tests/support/upgrade_test_helpers.h"

namespace 旧 = testsupport::旧帳簿;
using testsupport::行一覧;
using namespace testsupport::更新試験;

namespace {

// Gives one "NO|設定値" text per row, such as "972|無". Comparing it with a one-element list therefore
// also proves that the step did not write the same item twice.
QStringList 設定値行(const QString& 項目) {
  return 行一覧("SELECT NO, 設定値 FROM 各種設定値 WHERE 設定項目 = ? ORDER BY rowid", {項目});
}

// Counts columns from the end: 0 is the last one, 1 the one before it. The checks use it to show
// that a step appends its new column and where a kept old column ends up.
QString 最終列(const QString& 表, int 後ろから = 0) {
  return 値("SELECT name FROM pragma_table_info(?) ORDER BY cid DESC LIMIT 1 OFFSET ?", {表, 後ろから}).toString();
}

// What the comparison with a new book looks at: per table, each column's
// name, declared width and affinity and key place; the indexes and
// triggers by name and definition.
struct 形 {
  // Table name, then column name, then a text of affinity, width and key place, such as "TEXT(10)
  // key1".
  QMap<QString, QMap<QString, QString>> 表;
  // The key is type and name, such as "index IDX_予定_日常_予定ID"; the value is the definition with its
  // white space collapsed, so line layout does not count as a difference.
  QMap<QString, QString> 付属;
};

// Follows SQLite's affinity rules, where the order of the tests matters: INT wins over what
// follows, so "FLOATING POINT" is INTEGER. A column without a type is BLOB, and a type that
// matches nothing, such as DATETIME, is NUMERIC.
QString 類縁(QString t) {
  t = t.toUpper();
  if (t.contains("INT")) return "INTEGER";
  if (t.contains("CHAR") || t.contains("CLOB") || t.contains("TEXT")) return "TEXT";
  if (t.isEmpty() || t.contains("BLOB")) return "BLOB";
  if (t.contains("REAL") || t.contains("FLOA") || t.contains("DOUB")) return "REAL";
  return "NUMERIC";
}

形 形読み(db::Connection& c) {
  形 f;
  QStringList 表;
  {
    // SQLite's own objects, among them the automatic indexes behind key constraints, have names
    // starting with sqlite_ and are left out. The block ends this query before the column queries
    // start on the same connection.
    db::Query q(c, "SELECT type, name, sql FROM sqlite_master WHERE name NOT LIKE 'sqlite_%' ORDER BY name");
    while (q.next()) {
      if (q.text(0) == "table") 表 << q.text(1);
      else if (!q.text(2).isEmpty()) f.付属.insert(q.text(0) + " " + q.text(1), q.text(2).simplified());
    }
  }
  for (const QString& t : 表) {
    db::Query q(c, "SELECT name, type, pk FROM pragma_table_info(?)", {t});
    while (q.next()) {
      // Dropping blanks makes "TEXT (10)" and "TEXT(10)" equal. A width is kept for TEXT alone:
      // "TEXT(10)" leaves "(10)", while a type such as VARCHAR(10) is compared by affinity without
      // its width.
      QString 型 = q.text(1).toUpper().remove(' ');
      const QString 幅 = 型.startsWith("TEXT(") ? 型.mid(4) : QString();
      // pk is the column's place in the primary key counted from 1, and 0 outside it, so a
      // compound key whose columns change order shows up as a difference.
      f.表[t].insert(q.text(0), 類縁(型) + 幅 + (q.integer(2) ? " key" + QString::number(q.integer(2)) : QString()));
    }
  }
  return f;
}


}  // namespace

// Qt Test pairs slots by name: X_data supplies the rows and X runs once per row, with init and
// cleanup around each run. Renaming one slot of a pair means renaming the other.
class TestUpgradeLateSteps : public QObject {
  Q_OBJECT
 private slots:
  void init() { 更新::文脈() = {}; }
  void cleanup() { 更新::文脈() = {}; }

  // Each step on the book of the shape before it gains its change; a second
  // run changes nothing.
  void lateStepOnItsBeforeState_data() {
    QTest::addColumn<int>("step");
    // The row is named after the step number, so a failure report says which step broke, and a
    // single step can be run by that name.
    for (int n : 旧::後期対応段階()) QTest::newRow(qPrintable(QString::number(n))) << n;
  }
  void lateStepOnItsBeforeState() {
    QFETCH(int, step);
    testsupport::TempBooks books;
    QVERIFY(旧::後期段階前(step));
    switch (step) {
      case 59:
        // One filled and one NULL quantity: the check expects "3" and an empty text, so a missing
        // quantity must not become 0 in the conversion.
        実行("INSERT INTO 商品出納帳 (仕訳番号, 商品ID, 数量) VALUES ('10000001', 'P1', 3), ('10000002', 'P1', NULL)");
        実行("INSERT INTO 購入記録 (顧客ID, 商品ID, 入出庫数) VALUES ('100001', 'P1', 3)");
        break;
      case 77:
        // The purchase row has to exist before the step adds ポイント数, since the check wants rows
        // already there to be filled with 0.
        実行("INSERT INTO 購入記録 (顧客ID, 商品ID) VALUES ('100001', 'P1')");
        break;
      case 82:
        実行("INSERT INTO 商品出納帳 (仕訳番号, 商品ID, 製造番号) VALUES ('10000001', 'P1', 'S-1'), ('10000002', 'P1', NULL)");
        実行("INSERT INTO 購入記録 (顧客ID, 商品ID, 製造番号) VALUES ('100001', 'P1', 'S-9')");
        break;
      case 86:
        // 1050.5 and 1051.5 tell the rounding rules apart: to the even number they give 1050 and
        // 1052, while rounding halves up would give 1051 and 1052. The fourth purchase names
        // journal 10000001 with goods P9, which that journal has no line for, so a match on the
        // journal number alone would be caught.
        実行("INSERT INTO 商品出納帳 (仕訳番号, 商品ID, 税込金額) VALUES ('10000001', 'P1', 1050.5), ('10000002', 'P2', 1051.5), "
             "('10000003', 'P3', NULL)");
        実行("INSERT INTO 購入記録 (顧客ID, 商品ID, 仕訳番号) VALUES ('1', 'P1', '10000001'), ('2', 'P2', '10000002'), "
             "('3', 'P3', '10000003'), ('4', 'P9', '10000001')");
        break;
      case 97:
        実行("INSERT INTO 商品内訳メモ仮 (仕訳番号, 税込単価) VALUES ('1', '105.5'), ('2', NULL)");
        実行("INSERT INTO 商品内訳メモ (仕訳番号, 税込単価) VALUES ('1', '210')");
        break;
      case 102:
        // The name has a blank at each end, which step 102 must trim while it widens the column.
        実行("INSERT INTO MT_勘定科目 (科目ID, 科目名) VALUES ('Z991', ' 現金売上 ')");
        break;
      case 108:
        実行("DELETE FROM 各月度の締日税率年度");
        // This is the one month area left, so it alone decides the mode: November 2004 in a year
        // closing in March 2005 is labelled 2004, the year of the starting month.
        実行("INSERT INTO 各月度の締日税率年度 (処理年月, 処理年度, 決算月日, 締切法) VALUES ('200411', '2004', '0331', 0)");
        break;
      default:
        break;
    }
    段階と後処理実行(step);
    switch (step) {
      case 59:
        for (const char* t : {"商品出納帳", "活動使用部品等", "商品内訳メモ"}) {
          QCOMPARE(更新::列型(t, "数量"), QString("REAL"));
          QCOMPARE(最終列(t), QString("数量"));
        }
        QCOMPARE(最終列("購入記録"), QString("入出庫数"));
        // The old column stays under the name 入出庫数仮, and the new one stands behind it holding the
        // same value.
        QCOMPARE(最終列("購入記録", 1), QString("入出庫数仮"));
        QCOMPARE(行一覧("SELECT 数量 FROM 商品出納帳 ORDER BY 仕訳番号"), (QStringList{"3", ""}));
        QCOMPARE(行一覧("SELECT 入出庫数仮, 入出庫数 FROM 購入記録"), QStringList{"3|3"});
        実行("UPDATE 商品出納帳 SET 数量 = 2.5");
        QCOMPARE(値("SELECT 数量 FROM 商品出納帳 LIMIT 1").toDouble(), 2.5);
        break;
      case 76:
        QCOMPARE(列名("売価掛率TBL"), (QStringList{"客層", "掛率"}));
        break;
      case 77:
        QCOMPARE(行一覧("SELECT ポイント数 FROM 購入記録"), QStringList{"0"});
        QCOMPARE(設定値行("ポイント利用有無"), QStringList{"972|無"});
        QVERIFY(更新::列有無("MT_商品", "ポイント値"));
        break;
      case 78:
        QCOMPARE(更新::列型("商品出納帳", "ポイント数"), QString("TEXT(10)"));
        break;
      case 79:
        QCOMPARE(列名("DM用紙向きデータ"), (QStringList{"区分TBL", "F_NAME", "用紙向き"}));
        QCOMPARE(列名("DM共通文データ"), (QStringList{"F_NAME", "NO", "コメント", "POSX", "POSY", "サイズ", "書体", "色", "表示有無"}));
        // These tables share their column names, but the width of コメント differs between them, which
        // is why the widths are checked separately below.
        QCOMPARE(列名("DM個別文データ"), 列名("DM共通文データ"));
        QCOMPARE(列名("DM挨拶文データ"), 列名("DM共通文データ"));
        QCOMPARE(列名("DM画像データ"),
                 (QStringList{"F_NAME", "NO", "画像ファイル名", "POSX", "POSY", "サイズX", "サイズY", "表示有無"}));
        QCOMPARE(更新::列幅("DM挨拶文データ", "コメント"), 255);
        QCOMPARE(更新::列幅("DM個別文データ", "コメント"), 100);
        break;
      case 80:
        QCOMPARE(行一覧("SELECT 設定項目, 設定値 FROM 各種設定値 WHERE NO = 'A0' ORDER BY rowid"),
                 (QStringList{"納品書の発行有無|1", "納品書の用紙種類|A4", "納品書の用紙向き|縦", "納品書の控え印刷有無|0"}));
        break;
      case 81:
        QCOMPARE(行一覧("SELECT 設定項目, 設定値 FROM 各種設定値 WHERE NO = 'A0'"), QStringList{"納品書の発行既定値|0"});
        break;
      case 82:
        // What stood in 製造番号 must be found in 商品メモ after the step, with the NULL row still giving
        // an empty text.
        QCOMPARE(行一覧("SELECT 商品メモ FROM 商品出納帳 ORDER BY 仕訳番号"), (QStringList{"S-1", ""}));
        QCOMPARE(行一覧("SELECT 商品メモ FROM 購入記録"), QStringList{"S-9"});
        QCOMPARE(設定値行("仕入売上処理新旧FLAG"), QStringList{"062|旧"});
        break;
      case 83:
        QCOMPARE(行一覧("SELECT NO, 設定項目, 設定値 FROM 各種設定値 WHERE 設定項目 LIKE '%消費税計上既定値' ORDER BY rowid"),
                 (QStringList{"063|売上の消費税計上既定値|1", "063|仕入の消費税計上既定値|0"}));
        break;
      case 84: {
        QVERIFY(!QFile::exists(books.programFolder() + "backup_Path_2.dat"));
        const QByteArray r = 中身(books.programFolder() + "backup_Path_3.dat");
        // Three fields of 100 bytes each, at offsets 0, 100 and 200. An empty destination keeps
        // its place, so the third one does not move up.
        QCOMPARE(r.size(), 300);
        QCOMPARE(records::文字読み(r, 0, 100), QString("/media/usb/BACKUP_DB_DATA/財務.MDB"));
        QCOMPARE(records::文字読み(r, 100, 100), QString());
        QCOMPARE(records::文字読み(r, 200, 100), QString("/srv/backup/財務.MDB"));
        // the chosen second destination is blank: the first one is the default
        QCOMPARE(cp932::復号(中身(books.programFolder() + "backup_既定値.dat")),
                 QString("/media/usb/BACKUP_DB_DATA/財務.MDB\r\n"));
        break;
      }
      case 85:
        QVERIFY(!QFile::exists(データ領域パス + "写真.Bmp"));
        QVERIFY(!QFile::exists(データ領域パス + "店.JPG"));
        QCOMPARE(中身(データ領域パス + "ZUG/写真.Bmp"), QByteArray("bmp"));
        QCOMPARE(中身(データ領域パス + "ZUG/店.JPG"), QByteArray("jpg"));
        // A file the step deletes instead of moving, whereas 残す.wmf in the same folder has to
        // survive.
        QVERIFY(!QFile::exists(データ領域パス + "ZUG/cd.WMF"));
        QVERIFY(QFile::exists(データ領域パス + "ZUG/残す.wmf"));
        break;
      case 86:
        // halves to the even number; no goods line keeps "*"
        QCOMPARE(行一覧("SELECT 税込価格 FROM 購入記録 ORDER BY 顧客ID"), (QStringList{"1050", "1052", "", "*"}));
        break;
      case 87:
        QCOMPARE(設定値行("請求書商品税込み表示"), QStringList{"17|0"});
        break;
      case 88:
        QCOMPARE(設定値行("保有商品登録最大数"), QStringList{"896|20"});
        break;
      case 89:
        QCOMPARE(行一覧("SELECT ID, ファイル名 FROM 請求書ロゴデータ ORDER BY rowid"),
                 (QStringList{"0|a.bmp", "1|o'b.bmp", "2|c.bmp"}));
        break;
      case 90:
        QCOMPARE(行一覧("SELECT 設定項目, 設定値 FROM 各種設定値 WHERE NO = 'A0'"), QStringList{"レシートの発行既定値|0"});
        break;
      case 91:
        QCOMPARE(行一覧("SELECT 設定項目, 設定値 FROM 各種設定値 WHERE NO = 'A0'"), QStringList{"納品書の税込表示|0"});
        break;
      case 92:
        QCOMPARE(更新::列幅("商品出納帳", "請求書用品名"), 100);
        break;
      case 93:
      case 95: {
        // Steps 93 and 95 make the same three tables under different name prefixes, so one body
        // serves both.
        const QString 頭 = step == 93 ? "見積" : "仮納品";
        QCOMPARE(列名(頭 + "書TBL").size(), 15);
        QCOMPARE(列名(頭 + "書商品TBL").size(), 12);
        QCOMPARE(列名(頭 + "商品内訳メモ").size(), 10);
        QCOMPARE(設定値行("請求書社名枠線太さ比").size(), 1);
        // Looks at the number and the leading blank of the value only; the exact ratio is covered
        // by ratioOfNameBlockFrame.
        QCOMPARE(設定値行("請求書社名枠線太さ比").front().left(4), QString("96| "));
        break;
      }
      case 94:
      case 96: {
        const QString 頭 = step == 94 ? "見積書" : "仮納品書";
        QCOMPARE(行一覧("SELECT NO, 設定項目, 設定値 FROM 各種設定値 WHERE 設定項目 LIKE ? ORDER BY rowid", {頭 + "の%"}),
                 (QStringList{"981|" + 頭 + "の用紙種類|A4", "981|" + 頭 + "の用紙向き|縦", "981|" + 頭 + "の控え印刷有無|0",
                              "981|" + 頭 + "の税込表示|0"}));
        break;
      }
      case 97:
        QCOMPARE(最終列("商品内訳メモ仮"), QString("税込単価"));
        QCOMPARE(最終列("商品内訳メモ仮", 1), QString("税込単価仮"));
        // Text "105.5" and the number 105.5 print alike, so typeof is what proves the conversion.
        // The NULL price must stay null and not become 0.
        QCOMPARE(行一覧("SELECT 税込単価仮, 税込単価, typeof(税込単価) FROM 商品内訳メモ仮 ORDER BY 仕訳番号"),
                 (QStringList{"105.5|105.5|real", "||null"}));
        for (const char* t : {"商品内訳メモ", "見積商品内訳メモ"}) {
          QCOMPARE(最終列(t), QString("税込単価"));
          QCOMPARE(更新::列型(t, "税込単価"), QString("REAL"));
        }
        QCOMPARE(値("SELECT typeof(税込単価) FROM 商品内訳メモ").toString(), QString("real"));
        break;
      case 98:
        QCOMPARE(行一覧("SELECT NO, 設定項目, 設定値 FROM 各種設定値 WHERE 設定項目 IN ('宛名印刷葉書自社名有無', "
                        "'DM印刷葉書自社名有無', 'DM印刷葉書年賀普通区分', 'DM印刷文面用紙サイズ') ORDER BY rowid"),
                 (QStringList{"982|宛名印刷葉書自社名有無|1", "982|DM印刷葉書自社名有無|1", "982|DM印刷葉書年賀普通区分|年賀",
                              "982|DM印刷文面用紙サイズ|葉書"}));
        break;
      case 99:
        QCOMPARE(最終列("見積書TBL"), QString("売上完了済"));
        QCOMPARE(最終列("仮納品書TBL"), QString("売上完了済"));
        break;
      case 101:
        // Sorting the end dates as text works because they are zero-padded with the year first.
        // The last era ends in the year 9000, which keeps it at the end.
        QCOMPARE(行一覧("SELECT NO, 年号名1, 年号名3, 終了西暦年月日 FROM 年号表 ORDER BY 終了西暦年月日"),
                 (QStringList{"1|M|明治|1912/07/29", "2|T|大正|1926/12/24", "3|S|昭和|1989/01/07", "4|H|平成|2019/04/30",
                              "5|R|令和|9000/12/31"}));
        break;
      case 102:
        QCOMPARE(更新::列幅("MT_勘定科目", "科目名"), 20);
        QCOMPARE(最終列("MT_勘定科目"), QString("科目名"));
        QCOMPARE(値("SELECT 科目名 FROM MT_勘定科目 WHERE 科目ID = 'Z991'").toString(), QString("現金売上"));
        // Only outer blanks are trimmed: the four blanks inside this name must still be there
        // after the step.
        QCOMPARE(値("SELECT count(*) FROM MT_勘定科目 WHERE 科目名 = '現    金'").toInt(), 1);
        break;
      case 103:
        QCOMPARE(設定値行("起動時の日付選択"), QStringList{"71|0"});
        break;
      case 104:
        QCOMPARE(行一覧("SELECT 並順, 売上, 仕入, 在庫調整, 買掛振替 FROM 自動設定用_科目 ORDER BY rowid"),
                 (QStringList{"0|4111|5111| | ", "1|4112| | | ", "2|4113| | | ", "3| | | | ", "4| | | | ", "5| | | | "}));
        // Builds "a IS NULL OR b IS NULL ..." over the columns after the first; the final " IS
        // NULL" completes the last term. A count of 0 means unused slots hold a blank, not NULL.
        QCOMPARE(値("SELECT count(*) FROM 自動設定用_科目 WHERE " + QStringList(列名("自動設定用_科目").mid(1)).join(" IS NULL OR ") +
                   " IS NULL")
                     .toInt(),
                 0);
        break;
      case 105:
      case 106: {
        const QString t = step == 105 ? "売掛元帳" : "買掛元帳";
        QCOMPARE(更新::列幅(t, "摘要文"), 100);
        QCOMPARE(最終列(t), QString("摘要文"));
        break;
      }
      case 107:
        QCOMPARE(更新::列型("主仕訳", "見積書ID"), QString("TEXT(8)"));
        QCOMPARE(更新::列型("主仕訳", "仮納品書ID"), QString("TEXT(8)"));
        // Entries written before the step get NULL in both new columns, not an empty text.
        QCOMPARE(値("SELECT count(*) FROM 主仕訳 WHERE 見積書ID IS NOT NULL OR 仮納品書ID IS NOT NULL").toInt(), 0);
        break;
      case 108:
        QCOMPARE(設定値行("年度設定方式"), QStringList{"061|開始月の年"});
        break;
      case 109:
        QCOMPARE(行一覧("SELECT 顧客ID, ID2 FROM 旧リスト1 ORDER BY rowid"), (QStringList{"A|1", "B|2", "C|3"}));
        QCOMPARE(行一覧("SELECT 区分TBL FROM DM用紙向きデータ WHERE F_NAME IN ('年賀', '礼状', '他') ORDER BY rowid"),
                 (QStringList{"顧客基本", "購入記録", "他"}));
        QCOMPARE(最終列("DM用紙向きデータ"), QString("登録日時"));
        break;
      case 110:
        QCOMPARE(列名("在庫合せ用TBL").size(), 9);
        break;
      case 111:
        QVERIFY(更新::列有無("DM個別文データ", "共通文組番号"));
        break;
      case 112:
        for (const char* t : {"DM画像データ", "DM共通文データ", "DM挨拶文データ", "DM個別文データ"}) QVERIFY(!更新::列有無(t, "区分TBL"));
        QVERIFY(更新::列有無("DM用紙向きデータ", "区分TBL"));
        break;
      case 113:
        QCOMPARE(更新::列型("DM用紙向きデータ", "用紙サイズ"), QString("TEXT(10)"));
        break;
    }
    // Taken after the checks, because some of them write to the book (step 59 sets a quantity of
    // 2.5). The second run is measured against the book as it stands here.
    const QString 一回目 = 旧::全内容();
    段階と後処理実行(step);
    QCOMPARE(旧::全内容(), 一回目);
  }

  // Step 84's destination files.
  void backupDestinations_data() {
    QTest::addColumn<QStringList>("old");     // パス1-3
    // Index from 0 of the destination that becomes the default: 1 picks "/b" in "missing file".
    // When that destination is blank, as in "chosen blank" and "with the name", the first one is
    // taken.
    QTest::addColumn<int>("chosen");
    QTest::addColumn<QByteArray>("current");  // backup_Path_3.dat before; "-" none
    // The three destinations expected afterwards. An empty list means that the step must leave
    // backup_Path_3.dat as it was and write no default file.
    QTest::addColumn<QStringList>("records");
    QTest::addColumn<QString>("fallback");
    const QByteArray 無 = "-";
    // Blank but for the seventh 100-byte field, bytes 600 to 699. One filled field, even beyond
    // the three that the old file supplies, makes the list count as in use.
    QByteArray 七(700, ' ');
    records::文字書き(七, 600, 100, "/x");
    QTest::newRow("blank") << QStringList{"", "", ""} << 0 << 無 << QStringList{} << QString();
    QTest::newRow("missing file") << QStringList{"/a/", "/b", ""} << 1 << 無 << QStringList{"/a/財務.MDB", "/b/財務.MDB", ""}
                                  << "/b/財務.MDB";
    QTest::newRow("record 7 in use") << QStringList{"/a/", "", ""} << 0 << 七 << QStringList{} << QString();
    // An existing list of nothing but blanks counts as free and is overwritten, unlike the one in
    // "record 7 in use".
    QTest::newRow("chosen blank") << QStringList{"/a  ", "", "/c"} << 1 << QByteArray(1000, ' ')
                                  << QStringList{"/a/財務.MDB", "", "/c/財務.MDB"} << "/a/財務.MDB";
    // A path that already ends in the book file's name, here in lower case, does not get the name
    // added a second time.
    QTest::newRow("with the name") << QStringList{"/d/財務.mdb", "", ""} << 2 << 無 << QStringList{"/d/財務.mdb", "", ""}
                                   << "/d/財務.mdb";
    // A folder of 95 bytes: with the book file's name the record cuts it,
    // and the default names it as the record holds it.
    const QString 長 = "/" + QString(94, 'a');
    // The folder takes 95 bytes, the slash makes 96 and 財務 adds 4 in cp932, which fills the
    // 100-byte field exactly, so ".MDB" is cut off.
    QTest::newRow("long folder") << QStringList{"/a", 長, ""} << 1 << 無 << QStringList{"/a/財務.MDB", 長 + "/財務", ""}
                                 << 長 + "/財務";
  }

  // Step 84 deletes the older file only once the list and the default are
  // written whole: where one cannot be written (a folder stands in its
  // place), the older file stays with its destinations.
  void backupDestinationsKeptWhenNotWritten_data() {
    QTest::addColumn<QString>("blocked");
    QTest::newRow("list") << "backup_Path_3.dat";
    QTest::newRow("default") << "backup_既定値.dat";
  }
  void backupDestinationsKeptWhenNotWritten() {
    QFETCH(QString, blocked);
    testsupport::TempBooks books;
    const QString p = books.programFolder();
    QByteArray r(700, ' ');
    records::整数16書き(r, 0, 0);
    records::文字書き(r, 2, 100, "/a/");
    { QFile f(p + "backup_Path_2.dat"); f.open(QIODevice::WriteOnly); f.write(r); }
    // Both files have to go first: mkpath cannot make a folder where a file of that name stands,
    // and a leftover of the other one would blur the result.
    QFile::remove(p + "backup_Path_3.dat");
    QFile::remove(p + "backup_既定値.dat");
    QVERIFY(QDir().mkpath(p + blocked));
    bool 失敗 = false;
    try {
      段階と後処理実行(84);
    } catch (const std::exception&) {
      失敗 = true;
    }
    更新::文脈() = {};
    QVERIFY(失敗);
    QCOMPARE(中身(p + "backup_Path_2.dat"), r);
  }
  // Step 85 moves every picture it can; one it cannot move stays at the
  // top of the data folder, and the step fails naming where, so the run
  // says it and tries again.
  void picturesKeptWhenNotMoved_data() {
    QTest::addColumn<QString>("blocked");  // "ZUG": a file stands there; else a folder in that picture's place
    QTest::addColumn<QStringList>("moved");
    // Text that the failure message must contain: the picture folder when nothing can be moved,
    // otherwise the one picture that stayed behind.
    QTest::addColumn<QString>("named");
    QTest::newRow("picture folder") << "ZUG" << QStringList{} << "/ZUG ]";
    QTest::newRow("one picture") << "ZUG/看板.jpg" << QStringList{"写真.Bmp", "店.JPG"} << "看板.jpg";
  }
  void picturesKeptWhenNotMoved() {
    QFETCH(QString, blocked);
    QFETCH(QStringList, moved);
    QFETCH(QString, named);
    testsupport::TempBooks books;
    const QStringList 絵{"写真.Bmp", "店.JPG", "看板.jpg"};
    // Each picture holds its own name as content, so the check after the move also notices two
    // files being swapped.
    for (const QString& f : 絵) 旧::領域ファイル書込み(f, f.toUtf8());
    if (blocked == "ZUG") 旧::領域ファイル書込み("ZUG", "");
    else QVERIFY(QDir().mkpath(データ領域パス + blocked));
    QString 何;
    try {
      段階と後処理実行(85);
    } catch (const std::exception&) {
      // The text must be built inside the handler, since std::current_exception returns an empty
      // pointer once the handler has ended.
      何 = 失敗説明::説明を作る(std::current_exception()).何;
    }
    更新::文脈() = {};
    QVERIFY2(何.contains(named), qPrintable(何));
    for (const QString& f : 絵) {
      // A picture is at the top of the data folder exactly when it is not listed as moved, so one
      // that was copied but not removed fails here.
      QCOMPARE(QFile::exists(データ領域パス + f), !moved.contains(f));
      if (moved.contains(f)) QCOMPARE(中身(データ領域パス + "ZUG/" + f), f.toUtf8());
    }
  }
  void backupDestinations() {
    QFETCH(QStringList, old);
    QFETCH(int, chosen);
    QFETCH(QByteArray, current);
    QFETCH(QStringList, records);
    QFETCH(QString, fallback);
    testsupport::TempBooks books;
    const QString p = books.programFolder();
    QByteArray r(700, ' ');
    // Layout of the old file: a 16-bit index at offset 0, then 100-byte destinations starting at
    // offsets 2, 102 and 202.
    records::整数16書き(r, 0, int16_t(chosen));
    for (int i = 0; i < 3; ++i) records::文字書き(r, 2 + i * 100, 100, old[i]);
    { QFile f(p + "backup_Path_2.dat"); f.open(QIODevice::WriteOnly); f.write(r); }
    QFile::remove(p + "backup_Path_3.dat");
    if (current != "-") { QFile f(p + "backup_Path_3.dat"); f.open(QIODevice::WriteOnly); f.write(current); }
    段階と後処理実行(84);
    QVERIFY(!QFile::exists(p + "backup_Path_2.dat"));
    const QByteArray now = 中身(p + "backup_Path_3.dat");
    if (records.isEmpty()) {
      // With "-" there was no file before, and the comparison then expects empty content.
      QCOMPARE(now, current == "-" ? QByteArray() : current);
      QVERIFY(!QFile::exists(p + "backup_既定値.dat"));
      return;
    }
    for (int i = 0; i < 3; ++i) QCOMPARE(records::文字読み(now, i * 100, 100), records[i]);
    QCOMPARE(cp932::復号(中身(p + "backup_既定値.dat")), fallback + "\r\n");
  }

  void fiscalYearMode_data() {
    QTest::addColumn<QStringList>("areas");  // 処理年月|処理年度|決算月日
    QTest::addColumn<QString>("mode");
    QTest::newRow("march closes march") << QStringList{"200503|2005|0331"} << "終了月の年";
    // With a closing date of 0331, November 2004 lies in the year from April 2004 to March 2005.
    // Labelled 2004 it follows the starting month; labelled 2005, as in the next row, the closing
    // month.
    QTest::newRow("november, start year") << QStringList{"200411|2004|0331"} << "開始月の年";
    QTest::newRow("november, end year") << QStringList{"200411|2005|0331"} << "終了月の年";
    // A year closing on 1231 starts and ends in the same calendar year, so the label 2004 fits
    // both modes and the closing month is the answer. A label of 2003 gives the other mode.
    QTest::newRow("december same") << QStringList{"200407|2004|1231"} << "終了月の年";
    QTest::newRow("december other") << QStringList{"200407|2003|1231"} << "開始月の年";
    // The areas disagree: 200312 alone would give the closing month's year, but the later 200411
    // decides.
    QTest::newRow("newest group decides") << QStringList{"200312|2003|1231", "200411|2004|0331"} << "開始月の年";
  }
  void fiscalYearMode() {
    QFETCH(QStringList, areas);
    QFETCH(QString, mode);
    testsupport::TempBooks books;
    実行("DELETE FROM 各月度の締日税率年度");
    for (const QString& a : areas) {
      const QStringList f = a.split('|');
      実行("INSERT INTO 各月度の締日税率年度 (処理年月, 処理年度, 決算月日, 締切法) VALUES (?, ?, ?, 0)", {f[0], f[1], f[2]});
    }
    // Calls the calculation directly; that step 108 stores its result is checked in the step test
    // and in fiscalYearModeRowCases.
    QCOMPARE(更新::FUN年度方式算出(), mode);
  }

  // No month area: the starter book's mode; a present row, even empty, stays.
  void fiscalYearModeRowCases() {
    testsupport::TempBooks books;
    // Read before the rows are deleted, because this starter value is what the step must write
    // back when there is no month area to work from.
    const QString 既定 = FUN設定値読込み("年度設定方式");
    実行("DELETE FROM 各月度の締日税率年度");
    実行("DELETE FROM 各種設定値 WHERE 設定項目 = '年度設定方式'");
    段階と後処理実行(108);
    QCOMPARE(設定値行("年度設定方式"), QStringList{"061|" + 既定});
    // The row exists but is empty. The step must go by the presence of the row, not by its value,
    // or it would overwrite this one.
    実行("UPDATE 各種設定値 SET 設定値 = '' WHERE 設定項目 = '年度設定方式'");
    段階と後処理実行(108);
    QCOMPARE(設定値行("年度設定方式"), QStringList{"061|"});
  }

  void accountWidths_data() {
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("after");
    QTest::addColumn<bool>("trimmed");
    QTest::newRow("12") << "TEXT(12)" << "TEXT(20)" << true;
    QTest::newRow("8") << "TEXT(8)" << "TEXT(20)" << true;
    // Just past the 12 that is still widened: at 13 the column keeps its type and the names keep
    // their outer blanks.
    QTest::newRow("13") << "TEXT(13)" << "TEXT(13)" << false;
  }
  void accountWidths() {
    QFETCH(QString, type);
    QFETCH(QString, after);
    QFETCH(bool, trimmed);
    testsupport::TempBooks books;
    更新::列再定義("MT_勘定科目", "科目名", type, "科目名");
    // Outer blanks, blanks inside the name and a NULL name in one go; only the outer blanks may
    // change.
    実行("INSERT INTO MT_勘定科目 (科目ID, 科目名) VALUES ('Z991', ' 現  金 '), ('Z992', NULL)");
    段階と後処理実行(102);
    QCOMPARE(更新::列型("MT_勘定科目", "科目名"), after);
    // ifnull makes a NULL name visible, as it would otherwise read the same as an empty text.
    QCOMPARE(行一覧("SELECT ifnull(科目名, 'NULL') FROM MT_勘定科目 WHERE 科目ID IN ('Z991', 'Z992') ORDER BY 科目ID"),
             (QStringList{trimmed ? "現  金" : " 現  金 ", "NULL"}));
  }

  // The counter account of each sales account.
  void autoAccountCounterparts() {
    testsupport::TempBooks books;
    // Fills the fixed account IDs used below. The check that follows stops the test if the cash
    // sales ID is blank, since a blank would pass for an unused slot.
    固定科目ID設定();
    QVERIFY(!現金売上科目ID.trimmed().isEmpty());
    旧::後期段階前(104);
    実行("DELETE FROM 自動設定用科目");
    // Six slots: the three known sales accounts, an account with no known counterpart, a blank and
    // a NULL. The last three must each end up as a single blank.
    実行("INSERT INTO 自動設定用科目 VALUES ('売上', ?, ?, ?, '9999', ' ', NULL)",
         {現金売上科目ID, 掛売上科目ID, 割賦売上科目ID});
    段階と後処理実行(104);
    QCOMPARE(行一覧("SELECT 売上相手科目 FROM 自動設定用_科目 ORDER BY 並順"),
             (QStringList{現金科目ID, 売掛金科目ID, 割賦売掛金科目ID, " ", " ", " "}));
    // an existing table is left whatever the old one holds
    実行("UPDATE 自動設定用科目 SET 科目ID_0 = '0000'");
    段階と後処理実行(104);
    QCOMPARE(値("SELECT 売上 FROM 自動設定用_科目 WHERE 並順 = '0'").toString(), 現金売上科目ID);
  }

  void savedLists() {
    testsupport::TempBooks books;
    実行("CREATE TABLE 有り (顧客ID TEXT(10), ID2 INTEGER)");
    実行("INSERT INTO 有り VALUES ('A', 7)");
    実行("CREATE TABLE 全顧客 (顧客ID TEXT(10))");
    // Three listed names whose tables must come out unchanged: 有り already has ID2 and keeps its 7
    // instead of being renumbered from 1, while 全顧客 and the ledger MT_顧客台帳 must not gain the
    // column.
    実行("INSERT INTO 抽出済み題名 (NO, フアイル名) VALUES (1, '全顧客'), (2, '有り'), (3, 'MT_顧客台帳')");
    段階と後処理実行(109);
    QCOMPARE(行一覧("SELECT * FROM 有り"), QStringList{"A|7"});
    QVERIFY(!更新::列有無("全顧客", "ID2"));
    QVERIFY(!更新::列有無("MT_顧客台帳", "ID2"));
  }

  void ratioOfNameBlockFrame_data() {
    QTest::addColumn<QString>("old");
    QTest::addColumn<QString>("ratio");
    // The ratio is written as a number with a blank in the place of a plus sign. The rows below
    // add that empty text counts as 0, that 0.5 loses its leading zero and that letters after the
    // number are ignored.
    QTest::newRow("3") << "3" << " 3";
    QTest::newRow("2.5") << "2.5" << " 2.5";
    QTest::newRow("empty") << "" << " 0";
    QTest::newRow("0.5") << "0.5" << " .5";
    QTest::newRow("-1.5x") << "-1.5x" << "-1.5";
  }
  void ratioOfNameBlockFrame() {
    QFETCH(QString, old);
    QFETCH(QString, ratio);
    testsupport::TempBooks books;
    旧::後期段階前(93);
    // Set after the book is put back to its earlier shape and before the step runs, because the
    // step derives the new ratio from this setting.
    設定値書込み("請求書枠太さ比", old);
    段階と後処理実行(93);
    QCOMPARE(値("SELECT 設定値 FROM 各種設定値 WHERE 設定項目 = '請求書社名枠線太さ比'").toString(), ratio);
  }

  // The oldest layout through all the steps has a new book's schema.
  void oldestLayoutHasTheNewSchema() {
    // The new book is read in its own block, so its TempBooks is gone before the old book is set
    // up on the same shared connection. Only the copied shape and setting names live on.
    形 新;
    QStringList 新キー;
    {
      testsupport::TempBooks books;
      新 = 形読み(共通接続);
      新キー = 行一覧("SELECT DISTINCT 設定項目 FROM 各種設定値 WHERE NO NOT LIKE 'A%' ORDER BY 1");
    }
    testsupport::TempBooks books;
    旧::最古形();
    // Gives January 2004 an amount and a quantity, so that the month totals compared further down
    // have something to add up.
    実行("INSERT INTO 仕訳帳 (仕訳番号, 科目ID, 貸借区分, 金額, 処理年月) VALUES ('10000001', '1111', 1, 500, '200401')");
    実行("INSERT INTO 商品出納帳 (仕訳番号, 商品ID, 数量, 処理年月) VALUES ('10000001', 'P1', 2, '200401')");
    更新実行("無し");
    const 形 今 = 形読み(共通接続);
    // What the old program's steps leave beyond a new book: markers of
    // done conversions and the old tables they read (step 3 makes 商品外売上
    // for the conversion that reads it).
    const QSet<QString> 余分列 = {"購入記録.入出庫数仮"};
    const QSet<QString> 余分表 = {"自動設定用科目", "商品外売上"};
    QStringList 差;
    for (auto it = 新.表.begin(); it != 新.表.end(); ++it) {
      // Left out here because the upgraded book must not have this table at all, which is checked
      // on its own below.
      if (it.key() == "商品内訳メモ仮") continue;
      if (!今.表.contains(it.key())) {
        差 << "表なし " + it.key();
        continue;
      }
      const auto& 列 = 今.表[it.key()];
      // A missing column reads as an empty text, which leaves two blanks before the slash, as in
      // "活動情報.品名  / TEXT(25)". The exemption list below has to match these texts to the letter.
      for (auto c = it->begin(); c != it->end(); ++c)
        if (列.value(c.key()) != c.value()) 差 << it.key() + "." + c.key() + " " + 列.value(c.key()) + " / " + c.value();
      for (auto c = 列.begin(); c != 列.end(); ++c)
        if (!it->contains(c.key()) && !余分列.contains(it.key() + "." + c.key())) 差 << "余分 " + it.key() + "." + c.key();
    }
    for (auto it = 今.表.begin(); it != 今.表.end(); ++it)
      if (!新.表.contains(it.key()) && !余分表.contains(it.key())) 差 << "余分表 " + it.key();
    // Indexes and triggers are compared by name in this direction only; a different definition or
    // an extra one is not reported.
    for (auto it = 新.付属.begin(); it != 新.付属.end(); ++it)
      if (!今.付属.contains(it.key())) 差 << "なし " + it.key();
    // The oldest fixture holds the before-states of the steps 対応段階 and
    // 後期対応段階 name; until it holds another step's, what that step would
    // have changed stays in the fixture's starter-book form.
    struct 未再現 {
      int 段階;
      QStringList 差;
    };
    static const std::vector<未再現> 前状態無し = {
        {13, {"活動情報.品名  / TEXT(25)", "活動情報.品名K  / INTEGER", "余分 活動情報.型式", "余分 活動情報.型式K",
              "販売主力商品リスト.分類1ID  / TEXT(5)", "余分 販売主力商品リスト.品種ID"}},
        {15, {"抽出済み題名.担当ID  / TEXT(5)"}},
        {53, {"活動使用部品等.商品ID  / TEXT(10)"}}};
    std::vector<int> 再現;
    for (int n : 旧::対応段階()) 再現.push_back(n);
    for (int n : 旧::後期対応段階()) 再現.push_back(n);
    for (const 未再現& u : 前状態無し) {
      // An exemption ends by itself once the fixture names the step: its differences are then no
      // longer removed and make the test fail.
      if (std::find(再現.begin(), 再現.end(), u.段階) != 再現.end()) continue;
      for (const QString& d : u.差) 差.removeAll(d);
    }
    QVERIFY2(差.isEmpty(), qPrintable(差.join('\n')));
    QVERIFY(!更新::表有無("商品内訳メモ仮"));
    QCOMPARE(科目月計照合(共通接続), QStringList{});
    QCOMPARE(商品月計照合(共通接続), QStringList{});
    QCOMPARE(値("PRAGMA integrity_check").toString(), QString("ok"));
    const QStringList キー = 行一覧("SELECT DISTINCT 設定項目 FROM 各種設定値 WHERE NO NOT LIKE 'A%' ORDER BY 1");
    QStringList 不足;
    // Checks one direction only: each setting of a new book must exist, while further settings in
    // the upgraded one are accepted.
    for (const QString& k : 新キー)
      if (!キー.contains(k)) 不足 << k;
    QVERIFY2(不足.isEmpty(), qPrintable(不足.join(',')));
    // a second run changes nothing
    const QString 一回目 = 旧::全内容();
    // The snapshot comes before this change of the version number, and the run that follows must
    // end with the same content as the snapshot.
    設定値書込み("バージョンNO", "12.0.0");
    更新実行("有り");
    QCOMPARE(旧::全内容(), 一回目);
  }

  // Keys nothing refers to are renumbered; a duplicated journal number
  // stops the run with the book untouched.
  void duplicatedKeys() {
    {
      testsupport::TempBooks books;
      // With the index in place the equal keys below could be refused.
      実行("DROP INDEX IDX_予定_日常_予定ID");
      実行("INSERT INTO 予定_日常 (予定ID) VALUES ('00000005'), ('00000005'), ('00000003')");
      設定値書込み("バージョンNO", "12.0.0");
      更新実行("有り");
      // The first holder keeps 00000005; the second gets the unused 00000006 with its leading
      // zeros, and 00000003 is untouched.
      QCOMPARE(行一覧("SELECT 予定ID FROM 予定_日常 ORDER BY rowid"), (QStringList{"00000005", "00000006", "00000003"}));
    }
    testsupport::TempBooks books;
    // Read before the rename, after which no table of this name is left to look up. The same
    // definition without its key clause then makes a table that accepts the duplicate numbers.
    const QString sql = 値("SELECT sql FROM sqlite_master WHERE name = '主仕訳'").toString();
    実行("ALTER TABLE 主仕訳 RENAME TO 主仕訳旧");
    QString 無鍵 = sql;
    無鍵.replace("PRIMARY KEY NOT NULL", "");
    実行(無鍵);
    実行("INSERT INTO 主仕訳 SELECT * FROM 主仕訳旧");
    実行("DROP TABLE 主仕訳旧");
    実行("INSERT INTO 主仕訳 (仕訳番号, 日付) VALUES ('10000007', '2004/01/05'), ('10000007', '2004/01/06')");
    設定値書込み("バージョンNO", "12.0.0");
    // Closed first so that the bytes read are the book as it stands on disk, with nothing pending
    // in the connection. The same is done before the comparison after the failed run.
    共通接続.close();
    const QByteArray 前 = 中身(books.bookFile());
    共通接続.open(books.bookFile());
    try {
      更新実行("有り");
      QFAIL("no failure");
    } catch (const 更新失敗& e) {
      // The message must name both the table and the number, so that a user can find the
      // duplicate.
      QVERIFY2(e.内容.contains("主仕訳") && e.内容.contains("10000007"), qPrintable(e.内容));
    }
    共通接続.close();
    QCOMPARE(中身(books.bookFile()), 前);
    共通接続.open(books.bookFile());
  }
};

TRELMONT_TEST_MAIN(TestUpgradeLateSteps)
#include "tst_upgrade_late_steps.moc"
