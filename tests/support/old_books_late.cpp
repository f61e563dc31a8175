/*
 * Puts a book back into the state that existed before one numbered upgrade step, so that the step
 * has something real to do. One function lists the step numbers and the other switches on a
 * number, mostly dropping columns, tables or settings keys, and sometimes planting rows or files.
 * All of it acts on shared state: the open book and the program and data folders. The cases are
 * not independent: 79 drops DM tables that 109 and 112 write to, so on a single book the higher
 * number must be undone first.
 */
#include "tests/support/old_books_late.h"

#include <QDir>
#include <QFile>

#include "common/globals.h"
#include "maintenance/upgrade_steps.h"
#include "platform/db.h"
#include "platform/paths.h"
#include "platform/records.h"
#include "tests/support/old_books.h"
#include "tests/support/upgrade_test_helpers.h"

namespace testsupport::旧帳簿 {

using namespace 更新試験;

namespace {

// The paper, direction, copy and tax-display keys a form gained in one step.
void 帳票設定削除(const QString& 帳票) {
  鍵削除({帳票 + "の用紙種類", 帳票 + "の用紙向き", 帳票 + "の控え印刷有無", 帳票 + "の税込表示"});
}

}  // namespace

// Must stay in step with the cases of the switch below: a number listed here without a case there
// would get false. 100 is in neither.
const std::vector<int>& 後期対応段階() {
  static const std::vector<int> v = {59, 76, 77, 78, 79, 80, 81, 82, 83, 84, 85, 86, 87, 88, 89, 90, 91, 92, 93,
                                     94, 95, 96, 97, 98, 99, 101, 102, 103, 104, 105, 106, 107, 108, 109, 110, 111, 112, 113};
  return v;
}

bool 後期段階前(int 番号) {
  switch (番号) {
    case 59:
      // Only tables that already have the column are redefined; the others are passed over.
      for (const char* t : {"商品出納帳", "活動使用部品等", "商品内訳メモ"})
        if (更新::列有無(QString::fromUtf8(t), "数量")) 更新::列再定義(QString::fromUtf8(t), "数量", "INTEGER", "数量");
      更新::列再定義("購入記録", "入出庫数", "INTEGER", "入出庫数");
      break;
    case 76:
      実行("DROP TABLE 売価掛率TBL");
      break;
    case 77:
      落とす("MT_商品", "ポイント値");
      落とす("購入記録", "ポイント数");
      鍵削除({"ポイント利用有無"});
      break;
    case 78:
      落とす("商品出納帳", "ポイント数");
      break;
    case 79:
      for (const char* t : {"DM用紙向きデータ", "DM共通文データ", "DM個別文データ", "DM画像データ", "DM挨拶文データ"})
        表削除(QString::fromUtf8(t));
      break;
    case 80:
    case 81:
    case 90:
    case 91:
      // a new book holds no workstation rows: nothing to take away
      break;
    case 82:
      落とす("商品出納帳", "商品メモ");
      落とす("購入記録", "商品メモ");
      鍵削除({"仕入売上処理新旧FLAG"});
      break;
    case 83:
      鍵削除({"売上の消費税計上既定値", "仕入の消費税計上既定値"});
      break;
    case 84: {
      // A fixed record of 700 bytes, blank-filled first so that stretches no field covers, such as
      // 402 to 601, hold spaces and not stray bytes. Each write gives offset and width: the text
      // at 102 ends where the one at 202 begins.
      QByteArray r(700, ' ');
      records::整数16書き(r, 0, 1);
      records::文字書き(r, 2, 100, "/media/usb/BACKUP_DB_DATA/   ");
      records::文字書き(r, 102, 100, "");
      records::文字書き(r, 202, 100, "/srv/backup");
      records::文字書き(r, 302, 100, "ハードディスク.WMF");
      records::文字書き(r, 602, 10, "設定済み");
      QFile f(paths::プログラムフォルダ() + "backup_Path_2.dat");
      if (f.open(QIODevice::WriteOnly)) f.write(r);
      QFile::remove(paths::プログラムフォルダ() + "backup_Path_3.dat");
      break;
    }
    case 85:
      領域ファイル書込み("写真.Bmp", "bmp");
      領域ファイル書込み("店.JPG", "jpg");
      // The folder is made before the two files that go into it.
      QDir().mkpath(データ領域パス + "ZUG");
      領域ファイル書込み("ZUG/cd.WMF", "old");
      領域ファイル書込み("ZUG/残す.wmf", "keep");
      break;
    case 86:
      落とす("購入記録", "税込価格");
      break;
    case 87:
      鍵削除({"請求書商品税込み表示"});
      break;
    case 88:
      鍵削除({"保有商品登録最大数"});
      break;
    case 89:
      実行("DELETE FROM 請求書ロゴデータ");
      // The doubled quote is SQL escaping, so row 2 holds o'b.bmp, a name with an apostrophe in
      // it. The IDs jump from 2 to 7, and the DELETE before leaves these three rows alone in the
      // table.
      実行("INSERT INTO 請求書ロゴデータ (ID, ファイル名) VALUES (1, 'a.bmp'), (2, 'o''b.bmp'), (7, 'c.bmp')");
      break;
    case 92:
      落とす("商品出納帳", "請求書用品名");
      break;
    case 93:
      for (const char* t : {"見積書TBL", "見積書商品TBL", "見積商品内訳メモ"}) 表削除(QString::fromUtf8(t));
      鍵削除({"請求書社名枠線太さ比"});
      break;
    case 94:
      帳票設定削除(QStringLiteral("見積書"));
      break;
    case 95:
      for (const char* t : {"仮納品書TBL", "仮納品書商品TBL", "仮納品商品内訳メモ"}) 表削除(QString::fromUtf8(t));
      // The case for 93 removes this same key, so either state can be made without the other.
      鍵削除({"請求書社名枠線太さ比"});
      break;
    case 96:
      帳票設定削除(QStringLiteral("仮納品書"));
      break;
    case 97:
      更新::列再定義("商品内訳メモ", "税込単価", "TEXT(10)", "税込単価");
      // The case for 93 drops this table, hence the check before touching it.
      if (更新::表有無("見積商品内訳メモ")) 更新::列再定義("見積商品内訳メモ", "税込単価", "TEXT(10)", "税込単価");
      実行("CREATE TABLE main.商品内訳メモ仮 (仕訳番号 TEXT(8), 税込単価 TEXT(10), 数量 INTEGER)");
      break;
    case 98:
      鍵削除({"宛名印刷葉書自社名有無", "DM印刷葉書自社名有無", "DM印刷葉書年賀普通区分", "DM印刷文面用紙サイズ"});
      break;
    case 99:
      落とす("仮納品書TBL", "売上完了済");
      落とす("見積書TBL", "売上完了済");
      break;
    case 101:
      実行("DROP TABLE 年号表");
      break;
    case 102:
      更新::列再定義("MT_勘定科目", "科目名", "TEXT(12)", "科目名");
      break;
    case 103:
      鍵削除({"起動時の日付選択"});
      break;
    case 104:
      // The two table names differ only by the underscore. The rows cover three accounts filled,
      // one filled, none filled, and a process name with all six filled.
      実行("DROP TABLE 自動設定用_科目");
      実行("CREATE TABLE 自動設定用科目 (処理 TEXT(20), 科目ID_0 TEXT(10), 科目ID_1 TEXT(10), 科目ID_2 TEXT(10), "
           "科目ID_3 TEXT(10), 科目ID_4 TEXT(10), 科目ID_5 TEXT(10))");
      実行("INSERT INTO 自動設定用科目 VALUES ('売上', '4111', '4112', '4113', NULL, NULL, NULL), "
           "('仕入', '5111', NULL, NULL, NULL, NULL, NULL), ('在庫調整', NULL, NULL, NULL, NULL, NULL, NULL), "
           "('無い処理', '1', '1', '1', '1', '1', '1')");
      break;
    case 105:
      更新::列再定義("売掛元帳", "摘要文", "TEXT(40)", "摘要文");
      break;
    case 106:
      更新::列再定義("買掛元帳", "摘要文", "TEXT(40)", "摘要文");
      break;
    case 107:
      落とす("主仕訳", "見積書ID");
      落とす("主仕訳", "仮納品書ID");
      break;
    case 108:
      鍵削除({"年度設定方式"});
      break;
    case 109:
      落とす("DM用紙向きデータ", "登録日時");
      実行("CREATE TABLE 旧リスト1 (顧客ID TEXT(10))");
      実行("INSERT INTO 旧リスト1 VALUES ('A'), ('B'), ('C')");
      // Title 2 names the table created just above with three rows, while no table is created here
      // for title 3.
      実行("INSERT INTO 抽出済み題名 (NO, フアイル名) VALUES (1, '全顧客'), (2, '旧リスト1'), (3, '消えた表')");
      実行("INSERT INTO DM用紙向きデータ (区分TBL, F_NAME) VALUES ('TEMP_通常の抽出済みデータ', '年賀'), "
           "('TEMP_抽出済み購入記録', '礼状'), ('他', '他')");
      break;
    case 110:
      実行("DROP TABLE 在庫合せ用TBL");
      break;
    case 111:
      落とす("DM個別文データ", "共通文組番号");
      break;
    case 112:
      // The reverse of most cases: here the earlier state has a column more, so it is added.
      for (const char* t : {"DM共通文データ", "DM挨拶文データ", "DM個別文データ"})
        実行("ALTER TABLE " + QString::fromUtf8(t) + " ADD COLUMN 区分TBL TEXT(100)");
      break;
    case 113:
      落とす("DM用紙向きデータ", "用紙サイズ");
      break;
    default:
      // An unknown number leaves the book untouched. The empty cases such as 80 break out and
      // return true, since they are known steps with nothing to prepare.
      return false;
  }
  return true;
}

}  // namespace testsupport::旧帳簿
