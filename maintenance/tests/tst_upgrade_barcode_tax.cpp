/*
 * Tests the book-upgrade steps that bring in barcode labels, consumption tax and the settings
 * around them. 段階前 takes a fresh starter book back to the state before a given step, 段階実行 runs
 * that step, and the checks read the tables back as rows joined with '|'. 対象段階 drives both the
 * per-step test and the test that a starter book stays as it was. Step 38, which turns old 商品外売上
 * lines into products and goods-ledger movements, gets tests of its own for amounts, product IDs,
 * progress, refusals and rollback. The fixed account IDs are set before the steps are prepared,
 * since the rows written for step 35 use them.
 */
#include <QtTest>

#include "books/fixed_accounts.h"
#include "common/globals.h"
#include "common/schema_scripts.h"
#include "common/settings.h"
#include "maintenance/upgrade.h"
#include "maintenance/upgrade_steps.h"
#include "maintenance/upgrade_steps_barcode_tax.h"
#include "platform/db.h"
#include "platform/msgbox.h"
#include "platform/program_end.h"
#include "tests/support/fixture.h"
#include "tests/support/old_books.h"
#include "tests/support/responder.h"
#include "tests/support/test_main.h"
#include "tests/support/upgrade_test_helpers.h"

namespace 旧 = testsupport::旧帳簿;
using testsupport::行一覧;
using namespace testsupport::更新試験;

namespace {

// The fourteen keys step 45 writes, in the order it writes them. The order matters here too:
// firstTableDecides takes the first four with mid(0, 4) and counts on 請求書枠色, the key the step
// probes, being the fifth.
const QStringList 請求書枠鍵 = {"請求書枠太さ比",      "請求書項目フォント名", "請求書社名枠色",       "請求書社名枠内色",
                                "請求書枠色",          "請求書項目枠内色",     "請求書項目文字色",     "請求書固定文字色",
                                "請求書コメント位置X1", "請求書コメント位置X2", "請求書コメント位置X3", "請求書コメント色1",
                                "請求書コメント色2",   "請求書コメント色3"};

// The legacy table of old books, with the old rows given.
void 商品外売上作成(const QList<QVariantList>& 行) {
  // Dropped first so that a test can call this after バーコード前, which already leaves an empty table.
  // A row holds seven values in the order of the INSERT below; 貸借区分 and 記憶 are not given and stay
  // NULL, so the conversion has to find the side of a line by other means.
  表削除("商品外売上");
  実行("CREATE TABLE 商品外売上 (仕訳番号 TEXT(8), 品種 TEXT(4), コメント TEXT(40), 数量 INTEGER, 貸借区分 INTEGER, "
       "仕客ID TEXT(10), 記憶 INTEGER, 処理年月 TEXT(8), 金額 INTEGER)");
  for (const QVariantList& r : 行)
    実行("INSERT INTO 商品外売上 (仕訳番号, 品種, コメント, 数量, 仕客ID, 処理年月, 金額) VALUES (?, ?, ?, ?, ?, ?, ?)", r);
}

// A book of the generation before the barcode labels: what step 38 brings
// taken away, the old per-month rate and the old automatic accounts added.
void バーコード前() {
  // The layout, phrase, label store and unit tables go together with the product and ledger
  // columns, because step 38 brings them as one. Leaving some behind would give a half-upgraded
  // book.
  在庫額月計削除();
  for (const char* t : {"バーコードラベル設定値", "バーコードラベル保存TBL", "BC摘要文", "単位TBL"}) 表削除(t);
  for (const char* c : {"税込売価", "管理", "備考2", "Bコード", "表示"}) 落とす("MT_商品", c);
  実行("ALTER TABLE MT_商品 ADD COLUMN 滞留月数 INTEGER");
  実行("ALTER TABLE MT_商品 ADD COLUMN 零更新回数 INTEGER");
  落とす("商品出納帳", "税込金額");
  落とす("商品出納帳", "S_Bコード");
  // The column is added only if it is absent, since a second ADD COLUMN of the same name is an
  // error in SQLite. The rows are then replaced, so that the two months inserted below alone
  // decide the rate.
  if (!更新::列有無("各月度の締日税率年度", "消費税率")) 実行("ALTER TABLE 各月度の締日税率年度 ADD COLUMN 消費税率 REAL");
  実行("DELETE FROM 各月度の締日税率年度");
  // an older month of another rate: the newest one counts for every row
  実行("INSERT INTO 各月度の締日税率年度 (処理年月, 処理年度, 決算月日, 締切法, 消費税率) VALUES "
       "('202303', '2022', '0331', 0, 0.03), ('202404', '2024', '0331', 0, 0.05)");
  鍵削除({"バーコードラベル規定値", "バーコード利用有無", "バーコードラベル削除日数", "バーコードMAX", "管理商品登録時優先値"});
  // "無" is the old wording of the flag; step 38 turns it into "0".
  設定値書込み("請求書〆日印字", "無");
  表削除("自動設定用科目");
  実行("CREATE TABLE 自動設定用科目 (処理 TEXT(20), 科目ID_0 TEXT(5), 科目ID_1 TEXT(5), 科目ID_2 TEXT(5), 科目ID_3 TEXT(5), "
       "科目ID_4 TEXT(5), 科目ID_5 TEXT(5))");
  // Two purchase rows on purpose. Step 38 rewrites the one with '9999' in the second account to
  // the payables and cash accounts and clears the rest of it, while the plain '5111' row has to
  // come through untouched.
  実行("INSERT INTO 自動設定用科目 VALUES ('現金売上', '1111', '4111', '', '', '', ''), "
       "('仕入', '5111', '9999', '1', '2', '3', '4'), ('仕入', '5111', '', '', '', '', '')");
  商品外売上作成({});
}

// The before-states of the steps on a starter book.
void 段階前(int n) {
  // A step without a case falls to default and runs on an untouched starter book, where it has
  // nothing to do. A new step in 対象段階 therefore needs a case here and one in stepOnItsBeforeState,
  // or its test passes without checking its change.
  switch (n) {
    case 3:
      表削除("バーコードラベル設定値");
      break;
    case 34:
      表削除("フォーム初期値");
      break;
    case 35:
      // 部門1 is put back as text so that the step has to change its type. The four lines cover a
      // text value on a sales account, a text value on cash, a digit and a NULL; the old values
      // are not carried over, as even '3' ends as 9999.
      表削除("部門A");
      落とす("仕訳帳", "部門1");
      実行("ALTER TABLE 仕訳帳 ADD COLUMN 部門1 TEXT(10)");
      実行("INSERT INTO 仕訳帳 (仕訳番号, 科目ID, 金額, 部門1) VALUES ('10000001', ?, 100, 'x'), ('10000001', ?, 100, 'y'), "
           "('10000002', ?, 50, '3'), ('10000003', ?, 70, NULL)",
           {現金売上科目ID, 現金科目ID, 掛売上科目ID, 割賦売上科目ID});
      鍵削除({"部門区分利用"});
      break;
    case 36:
      鍵削除({"マスター一覧表示", "初期表品一覧表示"});
      break;
    case 38:
      バーコード前();
      break;
    case 45:
      鍵削除(請求書枠鍵);
      break;
    case 46:
      表削除("請求書自社名データ");
      表削除("請求書ロゴデータ");
      for (int i = 0; i < 6; ++i) 設定値書込み(QStringLiteral("請求書社名%1").arg(i), i == 3 ? QString() : QStringLiteral("社%1行").arg(i));
      break;
    case 48:
    case 50:
    case 51:
      // another workstation's row is not workstation 0's
      設定値追加("A1", n == 48 ? "レシート初回印刷FLAG" : n == 50 ? "COMポート設定値" : "カスタマディスプレィ利用", "7");
      break;
    case 49:
      表削除("商品内訳メモ");
      表削除("商品内訳メモ仮");
      break;
    case 52:
      鍵削除({"顧客家族欄利用", "顧客保有商品欄利用"});
      break;
    case 54:
      鍵削除({"請求書ゼロ円金額表示有無"});
      break;
    case 56:
      鍵削除({"販売価格入力優先順位"});
      break;
    case 57:
      鍵削除({"商品検索既定フィールド"});
      break;
    case 60:
      鍵削除({"請求書小計の摘要文表示有無"});
      break;
    case 62:
      鍵削除({"消費税端数処理"});
      break;
    case 53:
      for (const char* t : {"買掛元帳", "売掛元帳", "活動使用部品等"}) 落とす(t, "商品ID");
      break;
    case 55:
      // Both columns have to go: step 55 adds its class columns only when the goods ledger has
      // neither a rate nor a class, as ledgerColumnProbes shows.
      落とす("商品出納帳", "課税率");
      落とす("MT_商品", "課税区分");
      break;
    case 58:
      // The store table is dropped and made anew by the upgrade's own function, so that the rows
      // below meet the columns step 58 reads. Only rows whose 印刷済 is exactly '済' count as printed:
      // 100001 and 100004 go to the normal table, while NULL, '' and '未' go to the editing table.
      表削除("バーコードラベル通常TBL");
      表削除("バーコードラベル編集用TBL");
      表削除("バーコードラベル保存TBL");
      更新::バーコードラベル印刷数テーブル作成();
      実行("INSERT INTO バーコードラベル保存TBL (商品コード, 分類1ID, 型式, 仕入単価, 売単価, 税込単価, 容量, 摘要1, 摘要2, 摘要3, "
           "バーコード, 印刷枚数, 管理, 印刷済, 登録日付, 販売済み) VALUES "
           "('100001', '0001', '型A', 100, 200, 210, NULL, 'a', NULL, 'c', '2000000000015', 2, 1, '済', NULL, '済'), "
           "('100002', '0001', '型B', 100, NULL, 210, '1L', NULL, '', 'c', '2000000000022', 1, 0, NULL, '2024/01/01', NULL), "
           "('100003', '0001', '型C', 100, 300, 315, '', NULL, 'b', NULL, '2000000000039', 1, 1, '', '2024/01/02', NULL), "
           "('100004', '0001', '型D', 100, NULL, 315, '2L', 'x', 'y', 'z', '2000000000046', 1, 1, '済', '2024/01/03', NULL), "
           "('100005', '0001', '型E', 100, 300, 315, '', NULL, NULL, NULL, '2000000000053', 1, 1, '未', '2024/01/04', NULL)");
      break;
    case 61:
      // The column goes before the rows are written, so they carry no order and the step has to
      // number them from the order of insertion.
      落とす("商品出納帳", "並順");
      // Two journals' lines written in turns, one of them on a journal of no number.
      実行("INSERT INTO 商品出納帳 (仕訳番号, 商品ID, 数量) VALUES ('10000001', '100001', 1), ('10000002', '100001', 1), "
           "('10000001', '100002', 1), (NULL, '100003', 1), ('10000001', '100001', 1), (NULL, '100004', 1)");
      break;
    case 63:
      落とす("仕訳帳", "税対応科目ID");
      break;
    case 64:
      表削除("消費税率TBL");
      // The old rate column comes back because step 64 does two things: it fills the rate table
      // and removes this column from the monthly rows.
      実行("ALTER TABLE 各月度の締日税率年度 ADD COLUMN 消費税率 REAL");
      break;
    case 65:
      表削除("税率MEMTBL");
      break;
    case 66:
      // Values for the change from class to rate: '課税' with or without blanks around it gives 5,
      // '非税' gives 0, and '免税' and NULL both give NULL.
      落とす("商品出納帳", "課税率");
      実行("ALTER TABLE 商品出納帳 ADD COLUMN 課税区分 TEXT(6)");
      実行("INSERT INTO 商品出納帳 (仕訳番号, 商品ID, 課税区分) VALUES ('10000001', 'a', '課税'), ('10000002', 'b', ' 課税 '), "
           "('10000003', 'c', '非税'), ('10000004', 'd', '免税'), ('10000005', 'e', NULL)");
      break;
    case 67:
      表削除("課税区分TBL");
      break;
    case 69:
      // Only the exact text '課税' is renamed to '課税一般'. The fourth row has a leading blank and
      // stays as it is, unlike in step 66, where blanks around the word do not matter.
      実行("INSERT INTO MT_商品 (商品ID, 品名, 課税区分) VALUES ('900001', 'a', '課税'), ('900002', 'b', '課税一般'), "
           "('900003', 'c', '非課税'), ('900004', 'd', ' 課税')");
      break;
    default:
      break;
  }
}

// Shared by the per-step test and starterBookIsLeftAlone, so a step added here is checked for its
// change, for a second run and for leaving a starter book alone.
const std::vector<int> 対象段階 = {3,  34, 35, 36, 38, 45, 46, 48, 49, 50, 51, 52, 53, 54,
                                   55, 56, 57, 58, 60, 61, 62, 63, 64, 65, 66, 67, 69};

}  // namespace

// Qt Test runs the private slots as tests, calling init before each one and before each data row.
// The tests work on a TempBooks of their own and reach the book through the shared connection
// 共通接続.
class TestUpgradeBarcodeTax : public QObject {
  Q_OBJECT
 private slots:
  void init() {
    // The context is shared by the tests, and some of them put lambdas in it that hold references
    // to their local variables. Without this reset a later test would call them after those
    // variables are gone.
    更新::文脈() = {};
  }

  // Each step on its before-state brings its change; a second run of it
  // changes nothing.
  void stepOnItsBeforeState_data() {
    QTest::addColumn<int>("step");
    for (int n : 対象段階) QTest::newRow(qPrintable(QString::number(n))) << n;
  }
  void stepOnItsBeforeState() {
    QFETCH(int, step);
    testsupport::TempBooks books;
    // Must come before 段階前: the ledger lines for step 35 are written with the account IDs this
    // sets.
    固定科目ID設定();
    段階前(step);
    段階実行(step);
    switch (step) {
      case 3:
        // The table checked is not the one the before-state dropped: the absence of the label
        // layout table is what tells step 3 that the book is an old one.
        QCOMPARE(列名("商品外売上"), (QStringList{"仕訳番号", "品種", "コメント", "数量", "貸借区分", "仕客ID", "記憶", "処理年月", "金額"}));
        QCOMPARE(件数("SELECT count(*) FROM 商品外売上"), 0);
        break;
      case 34:
        QCOMPARE(列名("フォーム初期値"), (QStringList{"FormName", "T", "L", "W", "H", "表示状態"}));
        break;
      case 35:
        QCOMPARE(列名("部門A"), (QStringList{"部門ID", "部門名", "予備"}));
        QCOMPARE(更新::列型("仕訳帳", "部門1"), QString("INTEGER"));
        // The three sales accounts get 9999 and cash gets NULL, whatever was there before. typeof
        // shows that the values are stored as integers and not as text that only looks like them.
        QCOMPARE(行一覧("SELECT 科目ID, ifnull(部門1, 'NULL'), typeof(部門1) FROM 仕訳帳 ORDER BY rowid"),
                 (QStringList{現金売上科目ID + "|9999|integer", 現金科目ID + "|NULL|null", 掛売上科目ID + "|9999|integer",
                              割賦売上科目ID + "|9999|integer"}));
        QCOMPARE(設定行("部門区分利用"), QStringList{"91|部門区分利用|1|1"});
        break;
      case 36:
        QCOMPARE(設定行("マスター一覧表示"), QStringList{"92|マスター一覧表示|0|0"});
        QCOMPARE(設定行("初期表品一覧表示"), QStringList{"92|初期表品一覧表示|0|0"});
        break;
      case 38:
        QCOMPARE(件数("SELECT count(*) FROM バーコードラベル設定値"), 3);
        QCOMPARE(件数("SELECT count(*) FROM BC摘要文"), 100);
        QCOMPARE(件数("SELECT count(*) FROM 単位TBL"), 12);
        QCOMPARE(設定("管理商品登録時優先値"), QString("1"));
        break;
      case 45:
        // The fourteen rows were just added at the end, so they are the ones with a rowid above
        // the highest less 14. This also checks the order in which they were written, which a
        // search by key would not show.
        QCOMPARE(行一覧("SELECT NO, 設定項目, 設定値, 初期値 FROM 各種設定値 WHERE rowid > (SELECT max(rowid) - 14 FROM 各種設定値) "
                        "ORDER BY rowid"),
                 (QStringList{"96|請求書枠太さ比|3|3", "96|請求書項目フォント名|ＭＳ 明朝|ＭＳ 明朝", "96|請求書社名枠色|0|0",
                              "96|請求書社名枠内色|14737632|14737632", "96|請求書枠色|0|0", "96|請求書項目枠内色|14737632|14737632",
                              "96|請求書項目文字色|0|0", "96|請求書固定文字色|0|0", "14|請求書コメント位置X1|0|0",
                              "15|請求書コメント位置X2|0|0", "16|請求書コメント位置X3|0|0", "14|請求書コメント色1|0|0",
                              "15|請求書コメント色2|0|0", "16|請求書コメント色3|0|0"}));
        break;
      case 46:
        // Rows 0 to 5 come from the old 請求書社名0 to 5 and are shown; rows 6 to 9 are new
        // placeholders with 表示有無 0. The positions go through printf because they are stored in
        // single precision and would otherwise print with stray digits.
        QCOMPARE(行一覧("SELECT ID, コメント, POSX, printf('%.4f', POSY), サイズ, 書体, 色, 表示有無 FROM 請求書自社名データ ORDER BY rowid"),
                 (QStringList{"0|社0行|5|3.5000|12|ＭＳ 明朝|0|1", "1|社1行|5|8.6000|12|ＭＳ 明朝|0|1",
                              "2|社2行|5|15.2000|15|ＭＳ 明朝|0|1", "3| |5|22.4000|9|ＭＳ 明朝|0|1",
                              "4|社4行|5|26.6000|9|ＭＳ 明朝|0|1", "5|社5行|5|30.8000|9|ＭＳ 明朝|0|1",
                              "6|社名6|5|33.8000|9|ＭＳ 明朝|0|0", "7|社名7|15|33.8000|9|ＭＳ 明朝|0|0",
                              "8|社名8|25|33.8000|9|ＭＳ 明朝|0|0", "9|社名9|35|33.8000|9|ＭＳ 明朝|0|0"}));
        // single precision, as the old columns held it
        QCOMPARE(db::scalar(共通接続, "SELECT POSY FROM 請求書自社名データ WHERE ID = 1").toDouble(), double(8.6f));
        QCOMPARE(列名("請求書ロゴデータ"),
                 (QStringList{"ID", "ファイル名", "フォルダ", "POSX", "POSY", "サイズX", "サイズY", "表示有無"}));
        QCOMPARE(件数("SELECT count(*) FROM 請求書ロゴデータ"), 0);
        break;
      case 48:
      case 50:
      case 51: {
        const QString 鍵 = step == 48 ? "レシート初回印刷FLAG" : step == 50 ? "COMポート設定値" : "カスタマディスプレィ利用";
        // The A1 row with its 7 comes first, unchanged, and the A0 row is added after it. Its
        // value is 0 for the receipt flag of step 48 and 1 for the keys of steps 50 and 51.
        QCOMPARE(設定行(鍵), (QStringList{"A1|" + 鍵 + "|7|7", "A0|" + 鍵 + "|" + (step == 48 ? "0" : "1") + "|" + (step == 48 ? "0" : "1")}));
        break;
      }
      case 49:
        // The two tables have the same column names but not the same types: 税込単価 is REAL in the
        // memo table and text in its 仮 twin.
        QCOMPARE(列名("商品内訳メモ"), (QStringList{"仕訳番号", "品種ID", "商品ID", "税込単価", "コメント", "数量", "税抜価格", "税込価格", "メモ", "記憶"}));
        QCOMPARE(列名("商品内訳メモ仮"), 列名("商品内訳メモ"));
        QCOMPARE(更新::列型("商品内訳メモ", "税込単価"), QString("REAL"));
        QCOMPARE(更新::列型("商品内訳メモ仮", "税込単価"), QString("TEXT(10)"));
        break;
      case 52:
        QCOMPARE(設定行("顧客家族欄利用"), QStringList{"892|顧客家族欄利用|1|1"});
        QCOMPARE(設定行("顧客保有商品欄利用"), QStringList{"893|顧客保有商品欄利用|1|1"});
        break;
      case 54:
        QCOMPARE(設定行("請求書ゼロ円金額表示有無"), QStringList{"291|請求書ゼロ円金額表示有無|0|0"});
        break;
      case 56:
        QCOMPARE(設定行("販売価格入力優先順位"), QStringList{"061|販売価格入力優先順位|税込み価格|税込み価格"});
        break;
      case 57:
        QCOMPARE(設定行("商品検索既定フィールド"), QStringList{"951|商品検索既定フィールド|品名|品名"});
        break;
      case 60:
        QCOMPARE(設定行("請求書小計の摘要文表示有無"), QStringList{"291|請求書小計の摘要文表示有無|1|1"});
        break;
      case 62:
        QCOMPARE(設定行("消費税端数処理"), QStringList{"061|消費税端数処理|四捨五入|四捨五入"});
        break;
      case 53:
        for (const char* t : {"買掛元帳", "売掛元帳", "活動使用部品等"}) {
          QCOMPARE(更新::列型(t, "商品ID"), QString("TEXT(10)"));
          QCOMPARE(列名(t).last(), QString("商品ID"));
        }
        break;
      case 55:
        QCOMPARE(更新::列型("MT_商品", "課税区分"), QString("TEXT(6)"));
        QCOMPARE(更新::列型("商品出納帳", "課税区分"), QString("TEXT(6)"));
        break;
      case 58:
        QCOMPARE(列名("バーコードラベル通常TBL"), (QStringList{"商品コード", "型式", "仕入単価", "売単価", "税込単価", "容量", "摘要1", "摘要2",
                                                             "摘要3", "バーコード", "管理", "販売時仕訳ID", "登録日付"}));
        // The editing table has the first eleven columns and lacks 販売時仕訳ID and 登録日付, which belong
        // to printed labels alone.
        QCOMPARE(列名("バーコードラベル編集用TBL"), 列名("バーコードラベル通常TBL").mid(0, 11));
        // printed: blanks for empty texts, never sold; the price stays empty
        QCOMPARE(行一覧("SELECT 商品コード, ifnull(売単価, 'NULL'), quote(容量), quote(摘要1), quote(摘要2), quote(摘要3), 管理, "
                        "quote(販売時仕訳ID), quote(登録日付) FROM バーコードラベル通常TBL ORDER BY rowid"),
                 (QStringList{"100001|200|' '|'a'|' '|'c'|1|' '|' '", "100004|NULL|'2L'|'x'|'y'|'z'|1|' '|'2024/01/03'"}));
        // the others as they were
        QCOMPARE(行一覧("SELECT 商品コード, ifnull(売単価, 'NULL'), quote(容量), quote(摘要1), quote(摘要2), quote(摘要3) "
                        "FROM バーコードラベル編集用TBL ORDER BY rowid"),
                 (QStringList{"100002|NULL|'1L'|NULL|''|'c'", "100003|300|''|NULL|'b'|NULL", "100005|300|''|NULL|NULL|NULL"}));
        // The step copies the labels and does not move them, so the five source rows are still
        // there.
        QCOMPARE(件数("SELECT count(*) FROM バーコードラベル保存TBL"), 5);
        break;
      case 61:
        QCOMPARE(更新::列型("商品出納帳", "並順"), QString("INTEGER"));
        // Each journal's lines are numbered from 0 in the order they were
        // written, as a posting numbers its lines.
        QCOMPARE(行一覧("SELECT ifnull(仕訳番号, '-'), 商品ID, quote(並順) FROM 商品出納帳 ORDER BY rowid"),
                 (QStringList{"10000001|100001|0", "10000002|100001|0", "10000001|100002|1", "-|100003|0",
                              "10000001|100001|2", "-|100004|1"}));
        break;
      case 63:
        QCOMPARE(更新::列型("仕訳帳", "税対応科目ID"), QString("TEXT(10)"));
        break;
      case 64:
        // The rates are fractions here, 0.05 for 5 percent, while 課税率 in the goods ledger, checked
        // under step 66, holds the percent figure 5.
        QCOMPARE(行一覧("SELECT 税率ID, 税率, 施行年月日, 区分ID FROM 消費税率TBL ORDER BY rowid"),
                 (QStringList{"1|0|1990/04/01|2", "2|0.05|1997/04/01|1", "3|0.08|2014/04/01|1", "4|0.1|2019/10/01|1"}));
        QVERIFY(!更新::列有無("各月度の締日税率年度", "消費税率"));
        break;
      case 65:
        QCOMPARE(列名("税率MEMTBL"), (QStringList{"仕訳番号", "税率", "予備"}));
        break;
      case 66:
        QCOMPARE(行一覧("SELECT 商品ID, ifnull(課税率, 'NULL') FROM 商品出納帳 ORDER BY rowid"),
                 (QStringList{"a|5", "b|5", "c|0", "d|NULL", "e|NULL"}));
        QVERIFY(!更新::列有無("商品出納帳", "課税区分"));
        QCOMPARE(更新::列型("商品出納帳", "課税率"), QString("REAL"));
        break;
      case 67:
        QCOMPARE(行一覧("SELECT 区分ID, 区分名, 並順, quote(予備) FROM 課税区分TBL ORDER BY rowid"),
                 (QStringList{"1|課税一般|1|''", "2|非課税|2|''"}));
        // SQLite gives a default as its SQL text, so an empty-string default reads as two quote
        // marks; a column without a default would read as NULL.
        QCOMPARE(db::scalar(共通接続, "SELECT dflt_value FROM pragma_table_info('課税区分TBL') WHERE name = '予備'").toString(), QString("''"));
        break;
      case 69:
        QCOMPARE(行一覧("SELECT 課税区分 FROM MT_商品 WHERE 商品ID LIKE '9%' ORDER BY 商品ID"),
                 (QStringList{"課税一般", "課税一般", "非課税", " 課税"}));
        break;
    }
    // The whole content is compared and not just the tables checked above, so a second run that
    // adds a duplicate setting anywhere is noticed.
    const QString 一回目 = 旧::全内容();
    段階実行(step);
    QCOMPARE(旧::全内容(), 一回目);
  }

  // On a starter book every one of these steps leaves the book as it was,
  // but the device rows of workstation 0 a new book does not carry.
  void starterBookIsLeftAlone() {
    testsupport::TempBooks books;
    固定科目ID設定();
    const QString 前 = 旧::全内容();
    // Steps 48, 50 and 51 are left out because they would add their A0 rows here and change the
    // book.
    for (int n : 対象段階)
      if (n != 48 && n != 50 && n != 51) 段階実行(n);
    QCOMPARE(旧::全内容(), 前);
  }

  // Step 35's department cases.
  void departmentCases_data() {
    QTest::addColumn<bool>("hasDepartments");
    QTest::addColumn<bool>("hasColumn");
    QTest::addColumn<bool>("salesAccountMissing");
    QTest::newRow("column of another type") << false << true << false;
    QTest::newRow("no column") << false << false << false;
    QTest::newRow("a sales account missing") << false << true << true;
    QTest::newRow("departments there") << true << true << false;
  }
  void departmentCases() {
    QFETCH(bool, hasDepartments);
    QFETCH(bool, hasColumn);
    QFETCH(bool, salesAccountMissing);
    testsupport::TempBooks books;
    固定科目ID設定();
    段階前(35);
    if (salesAccountMissing) {
      // Renaming the credit-sales account makes the lookup by name fail. The ID is then eight
      // blanks, which match no ledger line, so that line ends with a NULL department where the
      // others have 9999.
      実行("UPDATE MT_勘定科目 SET 科目名 = '売上その他' WHERE 科目名 = '掛 売 上'");
      固定科目ID設定();
      QCOMPARE(掛売上科目ID, QString(8, ' '));
    }
    // 段階前 has left a text column 部門1 and no 部門A; these two lines turn that into the case of the
    // data row.
    if (!hasColumn) 落とす("仕訳帳", "部門1");
    if (hasDepartments) 実行("CREATE TABLE 部門A (部門ID INTEGER, 部門名 TEXT(20), 予備 TEXT(20))");
    段階実行(35);
    if (hasDepartments) {
      // An existing 部門A stops the whole step: the column keeps its old text type and the setting
      // removed by 段階前 is not written.
      QCOMPARE(更新::列型("仕訳帳", "部門1"), QString("TEXT(10)"));
      QVERIFY(設定行("部門区分利用").isEmpty());
      return;
    }
    // The outcome is the same whether the column had another type or was absent; only the missing
    // sales account changes it, in the third line.
    QCOMPARE(行一覧("SELECT ifnull(部門1, 'NULL') FROM 仕訳帳 ORDER BY rowid"),
             (QStringList{"9999", "NULL", salesAccountMissing ? "NULL" : "9999", "9999"}));
  }

  // Step 36 looks for the master-list key alone.
  void step36CompanionRule() {
    testsupport::TempBooks books;
    // With the master-list key gone the step writes both keys, though the other one is still
    // there, so that one ends up twice. With the master-list key present it writes neither, even
    // when the other is gone.
    鍵削除({"マスター一覧表示"});
    段階実行(36);
    QCOMPARE(設定行("初期表品一覧表示").size(), 2);
    鍵削除({"初期表品一覧表示"});
    段階実行(36);
    QVERIFY(設定行("初期表品一覧表示").isEmpty());
  }

  // Step 3 keeps the rows of a book that has the legacy table.
  void step3KeepsOldRows() {
    testsupport::TempBooks books;
    // The table is made again with one row after the before-state, so step 3 is due but meets a
    // table that already holds data.
    段階前(3);
    商品外売上作成({{"10000001", "0001", "電球", 2, "100001", "202404", 300}});
    段階実行(3);
    QCOMPARE(行一覧("SELECT 仕訳番号, コメント, 金額 FROM 商品外売上"), QStringList{"10000001|電球|300"});
  }

  // Step 38 on a pre-barcode book, end to end.
  void barcodeIntroductionEndToEnd() {
    testsupport::TempBooks books;
    // A step reports failure by throwing; catching it here puts the message of the exception in
    // the test result.
    try {
      導入確認(books);
    } catch (const std::exception& e) {
      QFAIL(e.what());
    }
  }
  // The conversion's amounts, signs and quantities.
  void conversionLines_data() {
    QTest::addColumn<QString>("party");
    QTest::addColumn<int>("amount");
    QTest::addColumn<int>("quantity");
    QTest::addColumn<QString>("line");     // 貸借区分|販売金額|税込金額|数量
    QTest::addColumn<QString>("product");  // 仕入単価|売り価格|税込売価
    // A party of the 1xxxxx kind gives a sale with side -1, one of the 2xxxxx kind or none a
    // purchase with side 1. A sale's quantity is negated, and a negative amount negates it again:
    // 2 sold for -20 gives -2, then 2. A sale of 0 gets quantity 0, but a purchase of 0 keeps its
    // 4. The product takes the amount without its sign and not divided by the quantity. At 5
    // percent 10 gives 10.5, and here that becomes 11.
    QTest::newRow("sale") << "100001" << 10 << 2 << "-1|10|11|-2" << "0|10|11";
    QTest::newRow("walk-in sale") << "100000" << 30 << 1 << "-1|30|32|-1" << "0|30|32";
    QTest::newRow("sale of 0") << "100001" << 0 << 5 << "-1|0|0|0" << "0|0|0";
    QTest::newRow("negative sale") << "100001" << -20 << 2 << "-1|-20|-21|2" << "0|20|21";
    QTest::newRow("negative sale, negative quantity") << "100001" << -20 << -2 << "-1|-20|-21|-2" << "0|20|21";
    QTest::newRow("purchase") << "200001" << 250 << 3 << "1|0|0|3" << "250|0|0";
    QTest::newRow("purchase of 0") << "200001" << 0 << 4 << "1|0|0|4" << "0|0|0";
    QTest::newRow("negative purchase") << "200001" << -250 << 3 << "1|0|0|-3" << "250|0|0";
    QTest::newRow("no party") << "" << 100 << 1 << "1|0|0|1" << "100|0|0";
  }
  void conversionLines() {
    QFETCH(QString, party);
    QFETCH(int, amount);
    QFETCH(int, quantity);
    QFETCH(QString, line);
    QFETCH(QString, product);
    testsupport::TempBooks books;
    固定科目ID設定();
    段階前(38);
    商品外売上作成({{"10000011", "0001", "品", quantity, party, "202404", amount}});
    段階実行(38);
    QCOMPARE(行一覧("SELECT 貸借区分, 販売金額, 税込金額, 数量 FROM 商品出納帳 WHERE 仕訳番号 = '10000011'"), QStringList{line});
    // 管理 = 0 marks the products the conversion made; those already in the master get 1.
    QCOMPARE(行一覧("SELECT 仕入単価, 売り価格, 税込売価 FROM MT_商品 WHERE 管理 = 0"), QStringList{product});
  }

  // Product IDs and the classification of lines without one.
  void conversionProducts_data() {
    QTest::addColumn<QStringList>("ids");  // the master's IDs before
    QTest::addColumn<bool>("other");       // an "その他" classification
    QTest::addColumn<QStringList>("made");  // 商品ID|分類1ID of the new products
    // The next ID starts from the highest one in text order. For "99999" and "100200" that is
    // "99999", so 100000 follows. For "9" and "10" it is "9"; 10 is taken, so 11 is used. "ABC"
    // counts as 0 and gives 1, and an empty master starts at 100001. A line without a class gets
    // the class named その他 if there is one, else 0000.
    QTest::newRow("empty master") << QStringList{} << false << QStringList{"100001|0000", "100002|0001"};
    QTest::newRow("other class") << QStringList{"100005"} << true << QStringList{"100006|0099", "100007|0001"};
    QTest::newRow("text order") << QStringList{"99999", "100200"} << false << QStringList{"100000|0000", "100001|0001"};
    QTest::newRow("taken next") << QStringList{"9", "10"} << false << QStringList{"11|0000", "12|0001"};
    QTest::newRow("letters") << QStringList{"ABC"} << false << QStringList{"1|0000", "2|0001"};
  }
  void conversionProducts() {
    QFETCH(QStringList, ids);
    QFETCH(bool, other);
    QFETCH(QStringList, made);
    testsupport::TempBooks books;
    固定科目ID設定();
    段階前(38);
    for (const QString& id : ids) 実行("INSERT INTO MT_商品 (商品ID, 品名) VALUES (?, '品')", {id});
    if (other) 実行("INSERT INTO MT_分類1 (分類1ID, 分類1名) VALUES ('0099', 'その他')");
    // "品" exists already: still a new product, shared by its two lines
    // without a class; another class is another product
    商品外売上作成({{"10000011", "0000", "品", 1, "100001", "202404", 10},
                    {"10000012", "    ", "品", 1, "100001", "202404", 20},
                    {"10000013", "0001", "品", 1, "100001", "202404", 30}});
    // Gives the second line the その他 class outright. It must still share the product of the first
    // line, whose 0000 is replaced by that same class.
    if (other) 実行("UPDATE 商品外売上 SET 品種 = '0099' WHERE 仕訳番号 = '10000012'");
    段階実行(38);
    QCOMPARE(行一覧("SELECT 商品ID || '|' || 分類1ID FROM MT_商品 WHERE 管理 = 0 ORDER BY rowid"), made);
    const QString 先 = made.first().section('|', 0, 0);
    // The first two lines point to the first new product and the third to the last one. The
    // journal number filter keeps to the lines written above.
    QCOMPARE(行一覧("SELECT 商品ID FROM 商品出納帳 WHERE 仕訳番号 > '10000010' ORDER BY rowid"),
             (QStringList{先, 先, made.last().section('|', 0, 0)}));
    QCOMPARE(件数("SELECT count(*) FROM MT_商品 WHERE 管理 = 1"), ids.size());
  }

  // An empty legacy table leaves the bar's maximum and sets its value to 0.
  void conversionProgress() {
    testsupport::TempBooks books;
    固定科目ID設定();
    段階前(38);
    QList<std::pair<int, int>> 進捗;
    // Records the maximum and value of each call; with no lines to convert one call is expected,
    // with -1 for a maximum to be left alone.
    更新::文脈().進捗表示 = [&](int m, int v) { 進捗 << std::pair{m, v}; };
    段階実行(38);
    QCOMPARE(進捗, (QList<std::pair<int, int>>{{-1, 0}}));
  }

  // Step 38's settings groups: each group's probed key decides alone.
  void barcodeSettingsGroups() {
    testsupport::TempBooks books;
    // The keys are removed and some put back with odd values, so that kept and newly written rows
    // can be told apart. 規定値 is present and stays at 02 alone. 削除日数 is absent, so its group is
    // written whole and MAX appears twice, 55 and 1. The receipt key exists only for A1, which
    // does not count for A0.
    鍵削除({"バーコードラベル規定値", "バーコード利用有無", "バーコードラベル削除日数", "バーコードMAX"});
    設定値追加("93", "バーコードラベル規定値", "02");
    設定値追加("93", "バーコードMAX", "55");
    設定値追加("A1", "レシート印刷有無", "0");
    // The function is called directly and not through 段階実行, so the test opens and commits the
    // transaction itself before reading the rows back.
    db::Transaction t(共通接続);
    更新::バーコードラベル既定値_利用有無値書込み();
    t.commit();
    QCOMPARE(設定行("バーコードラベル規定値"), QStringList{"93|バーコードラベル規定値|02|02"});
    QCOMPARE(設定行("バーコードMAX"), (QStringList{"93|バーコードMAX|55|55", "93|バーコードMAX|1|1"}));
    QCOMPARE(設定行("バーコードラベル削除日数"), QStringList{"93|バーコードラベル削除日数|365|365"});
    QCOMPARE(設定行("レシート印刷有無"), (QStringList{"A1|レシート印刷有無|0|0", "A0|レシート印刷有無|1|1"}));
    QCOMPARE(設定行("売上処理繰返し"), QStringList{"A0|売上処理繰返し|0|0"});
  }

  // The closing-date print flag: only "無" means no.
  void closingDateFlag_data() {
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    // A "0" becomes "1" here, so the function cannot be run twice on a book: "無" would give "0"
    // and then "1". Step 38 has to skip it on a book that is already converted, which the second
    // run in 導入確認 checks.
    QTest::newRow("無") << "無" << "0";
    QTest::newRow("有") << "有" << "1";
    QTest::newRow("blank") << " " << "1";
    QTest::newRow("0") << "0" << "1";
    QTest::newRow("無 with a blank") << "無 " << "1";
  }
  void closingDateFlag() {
    QFETCH(QString, before);
    QFETCH(QString, after);
    testsupport::TempBooks books;
    実行("UPDATE 各種設定値 SET 設定値 = ? WHERE 設定項目 = '請求書〆日印字'", {before});
    更新::請求書締め日値変更();
    QCOMPARE(設定("請求書〆日印字"), after);
  }

  // The step and its failure: a book without the old purchase row stops the
  // run, the message shown after the step's work has been rolled back.
  void barcodeFailureRollsBack() {
    testsupport::TempBooks books;
    固定科目ID設定();
    段階前(38);
    // Removes both purchase rows, so the step fails when it comes to the automatic accounts, after
    // the layout tables have been made. That gives the rollback something to undo.
    実行("DELETE FROM 自動設定用科目 WHERE 処理 = '仕入'");
    設定値書込み("バージョンNO", "9.0.00");
    // The connection is closed while the file is read, so that the bytes are those of a book at
    // rest; the same is done before the comparison at the end.
    共通接続.close();
    QFile f(books.bookFile());
    f.open(QIODevice::ReadOnly);
    const QByteArray 前 = f.readAll();
    f.close();
    共通接続.open(books.bookFile());
    testsupport::MsgResponder msgs;
    std::optional<QString> 表示時の表;
    msgs.答え({msgbox::vbOK});
    // the work copy goes with the refusal: it is held open from before the
    // step, to be read after it
    db::Connection 写し;
    // Called before each step; only at step 38 is the work copy opened, so the earlier steps are
    // already in it and step 38 is not.
    更新::文脈().段階前 = [&](int n) {
      if (n == 38) 写し.open(データ領域パス + "TEMPFOLDER/財務.MDB", db::OpenMode::ReadOnly);
    };
    try {
      更新実行("有り");
      QFAIL("no failure");
    } catch (const 更新失敗& e) {
      QCOMPARE(e.段階, 38);
      QVERIFY(!QFileInfo::exists(データ領域パス + "TEMPFOLDER"));
      // the work copy kept the step's rollback: no layout table in it
      表示時の表 = db::scalar(写し, "SELECT count(*) FROM sqlite_master WHERE name IN ('バーコードラベル設定値', '単位TBL', 'BC摘要文')").toString();
      // The details name the table at fault, so the user can see what stopped the upgrade.
      QVERIFY(e.詳細.contains("自動設定用科目"));
    }
    QCOMPARE(*表示時の表, QString("0"));
    // The hook refers to the local 写し and is taken out before that goes away.
    更新::文脈().段階前 = nullptr;
    // The upgrade works on a copy, so after a refusal the user's own book must be the same byte
    // for byte, including the steps before 38 that had succeeded.
    共通接続.close();
    f.open(QIODevice::ReadOnly);
    QCOMPARE(f.readAll(), 前);
    共通接続.open(books.bookFile());
  }

  // A quantity beyond 16 bits or a missing value stops the conversion.
  void conversionRefusals_data() {
    QTest::addColumn<QVariant>("quantity");
    QTest::addColumn<QVariant>("comment");
    // 40000 is above 32767, the highest 16-bit signed value. The second row has a valid quantity
    // and a NULL comment, which would have become the product's name.
    QTest::newRow("quantity") << QVariant(40000) << QVariant("品");
    QTest::newRow("no comment") << QVariant(1) << QVariant();
  }
  void conversionRefusals() {
    QFETCH(QVariant, quantity);
    QFETCH(QVariant, comment);
    testsupport::TempBooks books;
    固定科目ID設定();
    段階前(38);
    商品外売上作成({{"10000011", "0001", comment, quantity, "100001", "202404", 10}});
    // Taken after the legacy line is in place. The step makes tables and columns besides
    // converting lines, so an equal content means that these were undone as well.
    const QString 前 = 旧::全内容();
    bool 止まった = false;
    try {
      段階実行(38);
    } catch (const std::exception&) {
      止まった = true;
    }
    QVERIFY(止まった);
    QCOMPARE(旧::全内容(), 前);
  }

  // Steps 53 and 55 probe one column for all they add.
  void ledgerColumnProbes() {
    testsupport::TempBooks books;
    // Only one of the three ledgers loses its column. Step 53 looks at a single ledger for all
    // three, finds the column there and does nothing.
    落とす("売掛元帳", "商品ID");
    段階実行(53);
    QVERIFY(!更新::列有無("売掛元帳", "商品ID"));
    // a goods ledger with a rate or with a class gets no class
    落とす("MT_商品", "課税区分");
    段階実行(55);
    QVERIFY(!更新::列有無("MT_商品", "課税区分"));
    // The rate is swapped for a class, so the second run of step 55 meets the other condition that
    // holds it back.
    落とす("商品出納帳", "課税率");
    実行("ALTER TABLE 商品出納帳 ADD COLUMN 課税区分 TEXT(6)");
    段階実行(55);
    QVERIFY(!更新::列有無("MT_商品", "課税区分"));
    // a missing goods ledger stops step 61 before it changes anything
    表削除("商品出納帳");
    QVERIFY_THROWS_EXCEPTION(db::DbError, 更新::商品出納帳_並順_フィールド点検());
  }

  // Tax steps on books that have what they bring.
  void taxStepsKeepWhatIsThere() {
    testsupport::TempBooks books;
    // Leftovers that steps 64, 66 and 67 would deal with if they were due. Their new table or
    // column is already there, so the old columns must stay and the deleted class row must not
    // come back.
    実行("ALTER TABLE 各月度の締日税率年度 ADD COLUMN 消費税率 REAL");
    実行("ALTER TABLE 商品出納帳 ADD COLUMN 課税区分 TEXT(6)");
    実行("DELETE FROM 課税区分TBL WHERE 区分ID = 2");
    const QString 前 = 旧::全内容();
    for (int n : {64, 65, 66, 67, 69}) 段階実行(n);
    QCOMPARE(旧::全内容(), 前);
  }

  // Breakdown memos and the own-name block: a book with the first table
  // gets nothing, whatever the second.
  void firstTableDecides() {
    testsupport::TempBooks books;
    表削除("請求書ロゴデータ");
    段階実行(46);
    QVERIFY(!更新::表有無("請求書ロゴデータ"));
    // Nothing is dropped for this one: the starter book has to come without 商品内訳メモ仮, and step 49
    // must not add it while 商品内訳メモ is there.
    段階実行(49);
    QVERIFY(!更新::表有無("商品内訳メモ仮"));
    // the frame colour present: none of the other invoice keys come
    鍵削除(請求書枠鍵.mid(0, 4));
    段階実行(45);
    QVERIFY(設定行("請求書枠太さ比").isEmpty());
    // the frame colour missing: all fourteen, the present ones twice
    鍵削除({"請求書枠色"});
    段階実行(45);
    // The first four keys had been removed, so they come once; 請求書項目枠内色 was still there and comes
    // a second time.
    QCOMPARE(設定行("請求書枠太さ比").size(), 1);
    QCOMPARE(設定行("請求書項目枠内色").size(), 2);
  }
 private:
  // A private method and not a slot, so Qt Test does not take it for a test. A failed check
  // returns from here only, and exceptions go to the caller, which reports them.
  void 導入確認(testsupport::TempBooks&) {
    固定科目ID設定();
    段階前(38);
    実行("INSERT INTO MT_分類1 (分類1ID, 分類1名) VALUES ('0099', 'その他')");
    // The highest ID is 100008, so new products start at 100009. 既存 and 電球 also appear among the
    // legacy lines, to show that an old product of the same name is not reused, and the NULL price
    // must give a NULL tax-included price.
    実行("INSERT INTO MT_商品 (商品ID, 品名, 分類1ID, 売り価格, 滞留月数) VALUES ('100005', '既存', '0001', 10, 3), "
         "('100007', '電球', '0099', 30, 1), ('100008', '空', '0001', NULL, 0)");
    実行("INSERT INTO 商品出納帳 (仕訳番号, 商品ID, 販売金額, 数量, 貸借区分) VALUES ('10000001', '100005', 10, -1, -1), "
         "('10000002', '100007', 30, 2, 1), ('10000003', '100008', NULL, 1, 1)");
    // The first two lines become one product, as 0000 turns into the その他 class 0099; it keeps the
    // 10 of the first line and not the 30 of the second. The blank class of the last line becomes
    // 0099 as well.
    商品外売上作成({{"10000011", "0000", "電球", 2, "100001", "202404", 10},
                    {"10000012", "0099", "電球", 1, "100002", "202404", 30},
                    {"10000013", "0001", "電池", 3, "200001", "202403", 250},
                    {"10000014", "    ", "既存", 1, "100000", "202404", 100}});
    QStringList 進捗;
    更新::文脈().状態表示 = [&](const QString& s) { 進捗 << s; };
    段階実行(38);
    QCOMPARE(進捗, QStringList(更新::バーコード導入進捗文().begin(), 更新::バーコード導入進捗文().end()));
    QCOMPARE(進捗.at(6), QString("MT商品にバーコード_他４つのフィールド追加中"));
    QCOMPARE(進捗.at(5), QString("バーコードラベル既定値_利用有無値書込み中"));

    // layouts: 49 columns, three presets, single-precision widths
    const QStringList 列 = 列名("バーコードラベル設定値");
    QCOMPARE(列.size(), 49);
    QCOMPARE(列.first(), QString("NO"));
    QCOMPARE(列.last(), QString("摘要3有無"));
    QCOMPARE(列.at(9), QString("バーコードサイズ"));
    QCOMPARE(行一覧("SELECT NO, ラベル種類, 摘要3有無, バーコードサイズ, 品名FC, quote(品名FN) FROM バーコードラベル設定値 ORDER BY rowid"),
             (QStringList{"1|[巾:60 * 高:45]  3行 * 6段 |1|0|0|''", "2|[巾:53.34 * 高:38.1]  3行 * 6段|0|0|0|''",
                          "3|[巾:70 * 高:42.3]  3行 * 7段|1|0|0|''"}));
    QCOMPARE(db::scalar(共通接続, "SELECT ラベル幅 FROM バーコードラベル設定値 WHERE NO = 2").toDouble(), double(53.34f));
    // Shows that the check above can fail: 53.34 has no exact binary form, so its single and
    // double values differ, and a width stored in double precision would be noticed.
    QVERIFY(double(53.34f) != 53.34);
    QCOMPARE(db::scalar(共通接続, "SELECT BCordFS FROM バーコードラベル設定値 WHERE NO = 3").toDouble(), double(1.6f));
    // phrases and label store
    QCOMPARE(行一覧("SELECT 番号, 摘要文, 摘要文かな, ID FROM BC摘要文 WHERE ID IN ('1', '5', '10', '100') ORDER BY rowid"),
             (QStringList{"0001|賞味期限|ｼｮｳﾐｷｹﾞﾝ|1", "0005| | |5", "0010|２５０ﾜｯﾄ|250ﾜｯﾄ|10", "0100| | |100"}));
    // 95 of the 100 phrases are blank, one blank in both texts, so five come with words.
    QCOMPARE(件数("SELECT count(*) FROM BC摘要文 WHERE 摘要文 = ' ' AND 摘要文かな = ' '"), 95);
    QCOMPARE(件数("SELECT count(*) FROM バーコードラベル保存TBL"), 0);
    QCOMPARE(db::scalar(共通接続, "SELECT dflt_value FROM pragma_table_info('バーコードラベル保存TBL') WHERE name = 'バーコード'").toString(), QString("''"));
    QCOMPARE(列名("バーコードラベル保存TBL").size(), 17);
    // the phrase rows and layouts equal those a new book carries
    {
      // Builds a new book's schema in memory from the scripts. An upgraded book and a new one have
      // to carry the same phrases and layouts, so a change to the step must be made in the scripts
      // too, and the other way round.
      db::Connection 新;
      新.create(":memory:");
      for (const QString& name : 帳簿スキーマ::スクリプト一覧()) db::execScript(新, 帳簿スキーマ::スクリプト(name));
      // 行一覧 takes no connection and reads the book under test, so the new book needs a reader of
      // its own that joins values with '|' in the same way.
      auto 行 = [&](const QString& sql) {
        QStringList out;
        db::Query q(新, sql);
        while (q.next()) {
          QStringList r;
          for (int i = 0; i < q.columnCount(); ++i) r << q.value(i).toString();
          out << r.join('|');
        }
        return out;
      };
      const QString 摘要 = "SELECT 番号, 摘要文, 摘要文かな, ID FROM BC摘要文 ORDER BY rowid";
      // every column, the single-precision ones to four places
      QStringList 式;
      for (const QString& r : 行("SELECT name, type FROM pragma_table_info('バーコードラベル設定値') ORDER BY cid"))
        式 << (r.section('|', 1) == "REAL" ? "printf('%.4f', " + r.section('|', 0, 0) + ")" : r.section('|', 0, 0));
      // The columns come from the new book's table, so one added there later is compared without a
      // change here. REAL columns are rounded to four places, as 53.34 held in single precision on
      // one side only would otherwise differ.
      const QString 配置 = "SELECT " + 式.join(", ") + " FROM バーコードラベル設定値 ORDER BY rowid";
      QCOMPARE(行一覧(摘要), 行(摘要));
      QCOMPARE(行一覧(配置), 行(配置));
      QCOMPARE(列名("バーコードラベル設定値"), 行("SELECT name FROM pragma_table_info('バーコードラベル設定値') ORDER BY cid"));
    }
    // units
    QCOMPARE(行一覧("SELECT 単位ID || 単位名 FROM 単位TBL ORDER BY rowid"),
             (QStringList{"1g", "2Kg", "3cm", "4m", "5㎡", "6個", "7台", "8枚", "9箱", "10ケース", "11尾", "12冊"}));
    // product columns: the old two gone, five new, old products stock-managed
    QVERIFY(!更新::列有無("MT_商品", "滞留月数"));
    QVERIFY(!更新::列有無("MT_商品", "零更新回数"));
    QCOMPARE(列名("MT_商品").mid(列名("MT_商品").size() - 5), (QStringList{"税込売価", "管理", "備考2", "Bコード", "表示"}));
    // the newest month's 5 %, halves to even: 10 gives 10, 30 gives 32
    QCOMPARE(行一覧("SELECT 商品ID, ifnull(税込売価, 'NULL'), 管理 FROM MT_商品 WHERE 商品ID IN ('100005', '100007', '100008') ORDER BY 商品ID"),
             (QStringList{"100005|10|1", "100007|32|1", "100008|NULL|1"}));
    // 30 at 0.05 gives 31.5 and so 32; the older month's 0.03 would give 30.9 and so 31, which
    // shows that the newest month is used. The 10 gives 10.5 and becomes 10 for these existing
    // rows, while a converted line of 10 becomes 11.
    QCOMPARE(行一覧("SELECT 仕訳番号, ifnull(税込金額, 'NULL'), S_Bコード FROM 商品出納帳 WHERE 仕訳番号 < '10000010' ORDER BY rowid"),
             (QStringList{"10000001|10| ", "10000002|32| ", "10000003|NULL| "}));
    // converted movements
    QCOMPARE(行一覧("SELECT 仕訳番号, 商品ID, 販売金額, 税込金額, 数量, 摘要文, 貸借区分, 仕客ID, S_Bコード, 処理年月 FROM 商品出納帳 "
                    "WHERE 仕訳番号 > '10000010' ORDER BY rowid"),
             (QStringList{"10000011|100009|10|11|-2|電球|-1|100001| |202404", "10000012|100009|30|32|-1|電球|-1|100002| |202404",
                          "10000013|100010|0|0|3|電池|1|200001| |202403", "10000014|100011|100|105|-1|既存|-1|100000| |202404"}));
    // the new products: not stock-managed, the prices of their first line
    QCOMPARE(行一覧("SELECT 商品ID, 品名, 仕入単価, 売り価格, 税込売価, 記録要不要, 備考, 仮登録印, 分類1ID, 分類2ID, 分類3ID, かな名, "
                    "登録年月, 管理, 備考2, quote(Bコード), quote(表示) FROM MT_商品 WHERE 管理 = 0 ORDER BY 商品ID"),
             (QStringList{"100009|電球|0|10|11|0| | |0099|0000|0000| |202404|0| |''|NULL",
                          "100010|電池|250|0|0|0| | |0001|0000|0000| |202403|0| |''|NULL",
                          "100011|既存|0|100|105|0| | |0099|0000|0000| |202404|0| |''|NULL"}));
    // The conversion reads the legacy table and leaves its lines in place.
    QCOMPARE(件数("SELECT count(*) FROM 商品外売上"), 4);
    // settings, the closing-date flag, the automatic accounts
    QCOMPARE(行一覧("SELECT NO, 設定項目, 設定値 FROM 各種設定値 WHERE NO IN ('93', '94', 'A0') ORDER BY rowid"),
             (QStringList{"93|バーコードラベル規定値|01", "93|バーコード利用有無|1", "93|バーコードラベル削除日数|365", "93|バーコードMAX|1",
                          "A0|売上処理繰返し|0", "A0|レシート印刷有無|1", "94|管理商品登録時優先値|1"}));
    QCOMPARE(設定("請求書〆日印字"), QString("0"));
    // One purchase row is rewritten, the plain one is kept, and a row for 在庫調整 with the balance
    // account is added at the end.
    QCOMPARE(行一覧("SELECT * FROM 自動設定用科目 ORDER BY rowid"),
             (QStringList{"現金売上|1111|4111||||", "仕入|" + 買掛金科目ID + "|" + 現金科目ID + "||||",
                          "仕入|5111|||||", "在庫調整|" + 残高科目ID + "|||||"}));
    // a second run changes nothing
    const QString 一回目 = 旧::全内容();
    // The four legacy lines are still there, so a second run that did not see the book as
    // converted would add their products and movements again.
    段階実行(38);
    QCOMPARE(旧::全内容(), 一回目);
  }
};

// The moc file is included after this because the class with Q_OBJECT is declared in a .cpp;
// without it the program would not link.
TRELMONT_TEST_MAIN(TestUpgradeBarcodeTax)
#include "tst_upgrade_barcode_tax.moc"
