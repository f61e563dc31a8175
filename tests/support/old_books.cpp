/*
 * Turns the current starter book back into older ones by running plain SQL against 共通接続 and
 * writing the flat files that the older layouts kept beside the book. 段階前 undoes one step at a
 * time, and 最古形 chains those undo steps from newest to oldest. The statements assume the tables
 * and indexes they drop still exist, so a step is undone once per fresh book. 全内容 flattens the
 * resulting schema and rows into one string that can be compared before and after a run.
 */
#include "tests/support/old_books.h"

#include <QFile>
#include <QStringList>
#include <cstring>

#include "common/globals.h"
#include "platform/db.h"
#include "platform/records.h"
#include "platform/text.h"
#include "tests/support/old_books_late.h"

namespace testsupport::旧帳簿 {

namespace {

void 実行(const QString& sql) { db::exec(共通接続, sql); }

}  // namespace

// Each index is dropped before its name is created again, since SQLite refuses a duplicate name;
// IDX_商品出納帳_処理年月_仕客ID is only dropped.
void 前回索引形() {
  db::Transaction t(共通接続);
  for (const char* sql : {"DROP INDEX IDX_保有商品_顧客ID", "CREATE INDEX IDX_保有商品_顧客ID ON 保有商品 (顧客ID)",
                          "DROP INDEX IDX_購入記録_顧客ID", "CREATE INDEX IDX_購入記録_顧客ID ON 購入記録 (顧客ID)",
                          "DROP INDEX IDX_商品出納帳_仕訳番号",
                          "CREATE INDEX IDX_商品出納帳_仕訳番号 ON 商品出納帳 (仕訳番号, 商品ID, 数量, 貸借区分, 仕客ID, 処理年月)",
                          "DROP INDEX IDX_商品出納帳_処理年月_仕客ID", "DROP INDEX IDX_仕訳帳_処理年月_仕訳番号",
                          "CREATE INDEX IDX_仕訳帳_処理年月_仕訳番号 ON 仕訳帳 (処理年月, 仕訳番号, 科目ID, 貸借区分, 金額)"})
    実行(QString::fromUtf8(sql));
  t.commit();
}

void 領域ファイル書込み(const QString& 名, const QByteArray& 中身) {
  QFile f(データ領域パス + 名);
  if (f.open(QIODevice::WriteOnly)) f.write(中身);
}

// The 174 bytes are 12 codes of 4 (0-47), 12 doubles of 8 (48-143) and 30 bytes of text. Lists
// shorter than 12 are filled with empty codes and 0.0, so {} gives a blank record. An amount at
// index 7, the second credit, lands at 48 + 7 * 8 = 104.
QByteArray 簡単仕訳記録(const QStringList& 科目, const std::vector<double>& 金額, const QString& 文) {
  QByteArray r(174, '\0');
  for (int k = 0; k < 12; ++k) records::文字書き(r, k * 4, 4, 科目.value(k));
  for (int k = 0; k < 12; ++k) {
    const double v = k < int(金額.size()) ? 金額[k] : 0.0;
    std::memcpy(r.data() + 48 + k * 8, &v, 8);
  }
  records::文字書き(r, 144, 30, 文);
  return r;
}

// Keep this in step with the cases of 段階前: a number without a case, such as 3, falls to the
// default and changes nothing.
const std::vector<int>& 対応段階() {
  static const std::vector<int> v = {2, 4, 5, 6, 7, 8, 9, 10};
  return v;
}

void 段階前(int 番号) {
  switch (番号) {
    case 2: {
      実行("DROP TABLE 各種設定値");
      QByteArray 最大(32, '\0');
      records::整数16書き(最大, 0, 150);
      records::整数16書き(最大, 2, 2000);
      records::整数16書き(最大, 4, 300);
      領域ファイル書込み("最大数.dat", 最大);
      領域ファイル書込み("社名ﾃﾞｰﾀ.dat", cp932::符号化("\"山田商店\",\"東京都\"\r\n\"03-1234\",\"\",\"末行\",\"六\"\r\n"));
      QByteArray 用紙(32, ' ');
      records::文字書き(用紙, 0, 32, "40");
      領域ファイル書込み("用紙長.dat", 用紙);
      // Five records of 32 bytes end to end, so 担当3 starts at byte 64.
      QByteArray 担当(32 * 5, ' ');
      for (int i = 0; i < 5; ++i) {
        QByteArray r(32, ' ');
        records::文字書き(r, 0, 32, QStringLiteral("担当%1").arg(i + 1));
        担当.replace(i * 32, 32, r);
      }
      領域ファイル書込み("担当者名.dat", 担当);
      break;
    }
    case 4:
      実行("DELETE FROM 各種設定値 WHERE 設定項目 = 'RND'");
      break;
    case 5:
      実行("DROP TABLE MT_分類3");
      実行("ALTER TABLE MT_商品 ADD COLUMN 分類品種ID TEXT(4)");
      break;
    case 6:
      実行("DROP TABLE ラベル設定値");
      break;
    case 7:
      実行("DROP TABLE 抽出済み題名");
      実行("CREATE TABLE 抽出済み題名 (NO INTEGER, 日付 TEXT, フアイル名 TEXT(50), 抽出元テーブル TEXT(50), "
           "WSQL1 TEXT(255))");
      実行("CREATE TABLE 旧リスト (顧客ID TEXT(10))");
      // a row naming a table of the program's own, one an old step still
      // converts, and one naming no table at all
      実行("INSERT INTO 抽出済み題名 (NO, フアイル名) VALUES (1, '旧リスト'), (2, 'MT_顧客台帳'), (3, '商品外売上'), "
           "(4, '無い表'), (5, '')");
      実行("CREATE TABLE 商品外売上 (仕訳番号 TEXT(8))");
      break;
    case 8: {
      実行("DROP TABLE 簡単入力用仕訳データ");
      実行("DROP TABLE 販売主力商品リスト");
      QByteArray f;
      f += 簡単仕訳記録({"1111", "", "", "", "", "", "4111", "", "", "", "", ""}, {1200, 0, 0, 0, 0, 0, 1200.5}, "現金売上");
      f += 簡単仕訳記録({}, {}, "空");
      f += 簡単仕訳記録({"5111", "5112", "", "", "", "", "", "1111", "", "", "", ""}, {300, 400, 0, 0, 0, 0, 0, 700},
                          "仕入");
      領域ファイル書込み("簡単仕訳.dat", f);
      break;
    }
    case 9:
      実行("ALTER TABLE 摘要文 DROP COLUMN 摘要文かな");
      break;
    case 10:
      実行("DROP TABLE 活動使用部品等");
      実行("DROP TABLE 活動情報");
      実行("DELETE FROM 各種設定値 WHERE 設定項目 = '最新記録仕訳番号'");
      break;
    default:
      break;
  }
}

// Step 2 comes last because it drops 各種設定値, from which step 10 still deletes a row.
void 最古形() {
  for (int n : {10, 9, 8, 7, 6}) 段階前(n);
  const auto& 後期 = 後期対応段階();
  for (auto it = 後期.rbegin(); it != 後期.rend(); ++it) 後期段階前(*it);
  段階前(2);
}

QString 全内容() {
  QStringList out;
  QStringList 表;
  {
    db::Query q(共通接続, "SELECT type, name, sql FROM sqlite_master WHERE name NOT LIKE 'sqlite_%' ORDER BY type, name");
    while (q.next()) {
      out << q.text(0) + " " + q.text(1) + " " + q.text(2);
      if (q.text(0) == "table") 表 << q.text(1);
    }
  }
  for (const QString& t : 表) {
    // a table kept in its key's order has no rowid and reads in that order
    const bool 行番号 =
        db::scalar(共通接続, "SELECT wr FROM pragma_table_list WHERE schema = 'main' AND name = ?", {t}).toInt() == 0;
    db::Query q(共通接続, "SELECT * FROM " + db::識別子(t) + (行番号 ? " ORDER BY rowid" : ""));
    while (q.next()) {
      QStringList 行;
      // NULL and empty text both come out as "", so a change from one to the other does not show.
      for (int i = 0; i < q.columnCount(); ++i) 行 << q.value(i).toString();
      out << t + ": " + 行.join('|');
    }
  }
  return out.join('\n');
}

}  // namespace testsupport::旧帳簿
