/*
 * Brings the tables, columns and settings rows of an older book up to a newer layout, working on
 * the shared connection. A step as a rule probes for one table, column or setting and leaves when
 * it is found, so that one probe answers for the whole step. The steps build on each other: the
 * codes padded in step 14 sit in the masters made in step 13, and step 37 extends the rate table
 * of step 21. Rows to be renumbered or converted are first read into a vector, so that no query is
 * open on a table while it is written or dropped.
 */
#include <QStringList>
#include <vector>

#include "common/globals.h"
#include "common/settings.h"
#include "maintenance/upgrade_steps.h"
#include "maintenance/upgrade_steps_older_layouts.h"
#include "masters/list_table_names.h"
#include "platform/beep.h"
#include "platform/db.h"
#include "platform/paths.h"

namespace 更新 {

namespace {

QString 名(const QString& s) { return db::識別子(s); }
void 実行(const QString& sql, const QVariantList& p = {}) { db::exec(共通接続, sql, p); }

// True when the column was added now: only a column a step adds gets the
// step's fill; one a partly upgraded book already has keeps its data.
bool 無ければ列追加(const QString& 表, const 列定義& c) {
  // A table the book lacks also gives false, so callers can name it without a check and will not
  // try to fill it.
  if (!表有無(表) || 列有無(表, c.名前)) return false;
  列追加(表, c);
  return true;
}

// Re-declares a column with the trimmed values, moved last.
void 切詰め拡張(const QString& 表, const QString& 列, const QString& 型) {
  if (!列有無(表, 列)) return;
  列再定義(表, 列, 型, "TRIM(" + 名(列) + ")");
}

// One column as SQLite reports it. 既定 is the default as SQL text, quotes included, so it can go
// straight back into a column definition; 主キー is true for each member of a composite key.
struct 既存列 {
  QString 名前, 型, 既定;
  bool 非NULL;
  bool 主キー;
};

std::vector<既存列> 列一覧(const QString& 表) {
  std::vector<既存列> out;
  db::Query q(共通接続, "SELECT name, type, dflt_value, \"notnull\", pk FROM pragma_table_info(?) ORDER BY cid", {表});
  while (q.next()) out.push_back({q.text(0), q.text(1), q.text(2), q.integer(3) != 0, q.integer(4) != 0});
  return out;
}

// Makes the table again from its columns alone: no key left that names
// another table. The column re-declared is the last one outside the
// primary key, which keeps its place.
void 外部キー除去(const QString& 表) {
  const auto 列 = 列一覧(表);
  // One re-declared column is enough, hence the return inside the loop. A table whose columns all
  // belong to the primary key is left as it is.
  for (auto c = 列.rbegin(); c != 列.rend(); ++c) {
    if (c->主キー) continue;
    // The type string has to carry NOT NULL and the default along, or the re-declared column would
    // lose them.
    QString 型 = c->型.isEmpty() ? QStringLiteral("TEXT") : c->型;
    if (c->非NULL) 型 += " NOT NULL";
    if (!c->既定.isEmpty()) 型 += " DEFAULT " + c->既定;
    列再定義(表, c->名前, 型, 名(c->名前));
    return;
  }
}

}  // namespace

// Builds a second table with the number column, copies the rows over, drops the original and takes
// its name. Columns keep their name, type, NOT NULL and default; an old primary key is not
// repeated, since a table can have just one.
void 自動番号列付き再構築(const QString& 表, const QString& 列, const QString& 後ろ) {
  const auto 既存 = 列一覧(表);
  QStringList 付属;
  {
    // Dropping the table takes its indexes and triggers with it, so their SQL is saved first.
    // Indexes SQLite made by itself have no SQL and are left out.
    db::Query q(共通接続,
                "SELECT sql FROM sqlite_master WHERE type IN ('index', 'trigger') AND tbl_name = ? AND sql IS NOT NULL "
                "ORDER BY type, rowid",
                {表});
    while (q.next()) 付属 << q.text(0);
  }
  const QString 番号 = 名(列) + " INTEGER PRIMARY KEY AUTOINCREMENT";
  QStringList 定義, 移す;
  if (後ろ.isEmpty()) 定義 << 番号;
  for (const 既存列& c : 既存) {
    QString d = 名(c.名前) + (c.型.isEmpty() ? QString() : " " + c.型);
    if (c.非NULL) d += " NOT NULL";
    if (!c.既定.isEmpty()) d += " DEFAULT " + c.既定;
    定義 << d;
    移す << 名(c.名前);
    // SQLite ignores the case of ASCII letters in column names, and so does this comparison.
    if (!後ろ.isEmpty() && c.名前.compare(後ろ, Qt::CaseInsensitive) == 0) 定義 << 番号;
  }
  // A column name in 後ろ that the table does not have also puts the number column last, so the
  // table gets one in every case.
  if (後ろ == "*" || (!後ろ.isEmpty() && !定義.contains(番号))) 定義 << 番号;
  const QString 新 = 表 + "__番号付き";
  実行("DROP TABLE IF EXISTS " + 名(新));
  実行("CREATE TABLE " + 名(新) + " (" + 定義.join(", ") + ")");
  // The number column is left out of the list, so SQLite counts from 1 in rowid order: rows 3, 7
  // and 9 become 1, 2 and 3.
  実行("INSERT INTO " + 名(新) + " (" + 移す.join(", ") + ") SELECT " + 移す.join(", ") + " FROM " + 名(表) +
       " ORDER BY rowid");
  実行("DROP TABLE " + 名(表));
  // At this point views and triggers elsewhere may name a table that has just been dropped. The
  // legacy mode renames without checking or rewriting them, where the newer behaviour could fail
  // on them.
  実行("PRAGMA legacy_alter_table = ON");
  try {
    実行("ALTER TABLE " + 名(新) + " RENAME TO " + 名(表));
  } catch (...) {
    // The setting belongs to the connection and would outlast the error, so it is put back before
    // the error goes on.
    実行("PRAGMA legacy_alter_table = OFF");
    throw;
  }
  実行("PRAGMA legacy_alter_table = OFF");
  // The saved SQL names the original table, so it can run only after the rename.
  for (const QString& sql : 付属) 実行(sql);
}

// --- step 11 ---

電話二形 電話番号分割(const QString& 番号) {
  QString s = 番号.trimmed();
  // A blank number becomes a single space in both forms, not an empty string.
  if (s.isEmpty()) return {" ", " "};
  s.remove('-');
  電話二形 r{s, s};
  // "012-345-6789" gives "0123456789" and "012345-6789". With four characters or fewer there is
  // nothing to split off, and both forms are equal.
  if (s.size() > 4) r.電話番号2 = s.left(s.size() - 4) + "-" + s.right(4);
  return r;
}

namespace {

// Rewrites 電話番号 as well as filling 電話番号2, so the hyphens typed into the old column are gone
// afterwards.
void 新電話フィールドへ書き込み(const QString& 表) {
  std::vector<std::pair<qint64, QString>> 行;
  {
    db::Query q(共通接続, "SELECT rowid, 電話番号 FROM " + 名(表) + " ORDER BY rowid");
    while (q.next()) 行.emplace_back(q.integer(0), q.text(1));
  }
  for (const auto& [id, 番号] : 行) {
    const 電話二形 r = 電話番号分割(番号);
    実行("UPDATE " + 名(表) + " SET 電話番号 = ?, 電話番号2 = ? WHERE rowid = ?", {r.電話番号, r.電話番号2, id});
  }
}

}  // namespace

void 顧客マスター電話番号2点検() {
  // The customer register decides for both registers; the supplier register is rewritten only if
  // its column is added in this run.
  if (列有無("MT_顧客台帳", "電話番号2")) return;
  列追加("MT_顧客台帳", {"電話番号2", "TEXT(50)"});
  const bool 仕入先 = 無ければ列追加("MT_仕入先台帳", {"電話番号2", "TEXT(50)"});
  新電話フィールドへ書き込み("MT_顧客台帳");
  if (仕入先) 新電話フィールドへ書き込み("MT_仕入先台帳");
}

// --- step 12 ---

void 小切手社名点検() {
  組点検({{"51", "小切手住所", "東京都千代田区丸の内1-1-1"},
          {"52", "小切手社名", "株式会社　見本商店"},
          {"53", "小切手役職名", "代表取締役"},
          {"54", "小切手代表社名", "見本　太郎"}});
  // The positions form a group of their own, so a book that already has the names above can still
  // receive them.
  組点検({{"57", "小切手金額欄位置X", "615"},
          {"58", "小切手金額欄位置Y", "1185"},
          {"59", "小切手振出枠位置X", "585"},
          {"60", "小切手振出枠位置Y", "2145"},
          {"61", "小切手振出年位置X", "720"},
          {"62", "小切手振出年位置Y", "0"},
          {"63", "小切手振出月位置X", "1447"},
          {"64", "小切手振出月位置Y", "0"},
          {"65", "小切手振出日位置X", "2160"},
          {"66", "小切手振出日位置Y", "0"},
          {"67", "小切手会社名位置X", "3930"},
          {"68", "小切手会社名位置Y", "2000"}});
}

// --- step 13 ---

namespace {

// Columns are paired by their place in the two lists, which must be equally long. If the book
// lacks the old master, the new one stays empty.
void 旧マスター写し(const QString& 旧表, const QStringList& 旧列, const QString& 新表, const QStringList& 新列) {
  if (!表有無(旧表)) return;
  QStringList 旧;
  for (const QString& c : 旧列) 旧 << 名(c);
  QStringList 新;
  for (const QString& c : 新列) 新 << 名(c);
  実行("INSERT INTO " + 名(新表) + " (" + 新.join(", ") + ") SELECT " + 旧.join(", ") + " FROM " + 名(旧表) +
       " ORDER BY rowid");
}

struct 列移動 {
  const char* 表;
  std::vector<std::pair<列定義, QString>> 追加;  // new column, old column
};

}  // namespace

// The order matters here: the new masters are filled from the old ones, foreign keys are removed,
// columns are moved, and the old masters are dropped at the very end, when nothing reads or names
// them.
void 新分類マスターテーブルの有無点検() {
  if (表有無("MT_分類1")) return;
  for (int n = 1; n <= 3; ++n) {
    const QString i = QString::number(n);
    表作成("MT_分類" + i, {{"分類" + i + "ID", "TEXT(5)", "''"},
                            {"かな" + i + "名", "TEXT(10)", "''"},
                            {"分類" + i + "名", "TEXT(12)", "''"}});
  }
  旧マスター写し("MT_品種", {"品種ID", "品種カナ名", "品種名"}, "MT_分類1", {"分類1ID", "かな1名", "分類1名"});
  旧マスター写し("MT_ﾒｰｶｰ名", {"メーカー名ID", "メーカーかな名", "メーカー名"}, "MT_分類2",
                 {"分類2ID", "かな2名", "分類2名"});
  旧マスター写し("MT_分類A", {"分類AID", "分類Aかな名", "分類A名"}, "MT_分類3", {"分類3ID", "かな3名", "分類3名"});

  // No table may keep a key that names an old master or an old column.
  QStringList 参照表;
  {
    // The names are collected before the first rebuild, because rebuilding changes the schema this
    // query is reading.
    db::Query q(共通接続,
                "SELECT m.name FROM sqlite_master m WHERE m.type = 'table' AND EXISTS "
                "(SELECT 1 FROM pragma_foreign_key_list(m.name)) ORDER BY m.name");
    while (q.next()) 参照表 << q.text(0);
  }
  // While foreign keys are enforced, SQLite rejects writes to a table whose key names a dropped
  // master.
  for (const QString& t : 参照表) 外部キー除去(t);

  const std::vector<列移動> 移動 = {
      {"MT_商品",
       {{{"分類1ID", "TEXT(5)"}, "品種ID"},
        {{"分類2ID", "TEXT(5)"}, "ﾒｰｶｰ名ID"},
        {{"分類3ID", "TEXT(5)"}, "分類品種ID"},
        {{"品名", "TEXT(25)"}, "型式"}}},
      {"保有商品", {{{"分類1ID", "TEXT(5)"}, "品種ID"}, {{"分類2ID", "TEXT(5)"}, "ﾒｰｶｰ名ID"}, {{"品名", "TEXT(25)"}, "型式"}}},
      {"購入記録", {{{"分類1ID", "TEXT(5)"}, "品種ID"}, {{"分類2ID", "TEXT(5)"}, "ﾒｰｶｰ名ID"}, {{"品名", "TEXT(25)"}, "型式"}}},
      {"クレジット欄", {{{"分類1ID", "TEXT(5)"}, "品種ID"}, {{"品名", "TEXT(25)"}, "型式"}}},
      {"販売主力商品リスト", {{{"分類1ID", "TEXT(5)"}, "品種ID"}}},
      {"活動情報", {{{"品名", "TEXT(25)"}, "型式"}, {{"品名K", "INTEGER"}, "型式K"}}},
  };
  // Works in three passes per table: add the new columns, copy the values, drop the old columns.
  // An old column is thus still there when its value is needed.
  for (const 列移動& m : 移動) {
    const QString 表 = QString::fromUtf8(m.表);
    if (!表有無(表)) continue;
    for (const auto& [新, 旧] : m.追加)
      if (!列有無(表, 新.名前)) 列追加(表, 新);
    for (const auto& [新, 旧] : m.追加) {
      if (!列有無(表, 旧)) continue;
      // TRIM returns text, so an INTEGER value is copied as it is.
      const QString 値 = 新.型 == "INTEGER" ? 名(旧) : "TRIM(" + 名(旧) + ")";
      実行("UPDATE " + 名(表) + " SET " + 名(新.名前) + " = " + 値);
    }
    for (const auto& [新, 旧] : m.追加)
      if (列有無(表, 旧)) 列削除(表, 旧);
  }

  // Saved lists copy the old columns: they are discarded.
  if (表有無("抽出済み題名")) {
    QStringList 一覧;
    {
      db::Query q(共通接続, "SELECT フアイル名 FROM 抽出済み題名 ORDER BY rowid");
      while (q.next()) 一覧 << q.text(0);
    }
    for (const QString& n : 一覧) {
      const QString 表 = リスト名::リスト実表(n);
      // The title row goes even when no table name can be found for the list.
      実行("DELETE FROM 抽出済み題名 WHERE フアイル名 = ?", {n});
      if (表.isEmpty()) continue;
      // A list table that cannot be dropped, such as one already gone, does not hold up the rest
      // of the step.
      try {
        実行("DROP TABLE " + 名(表));
      } catch (const db::DbError&) {
      }
    }
  }
  設定行点検({{"45", "分類1", "品種"}});
  設定行点検({{"46", "分類2", "メーカー"}});
  設定行点検({{"47", "分類3", "分類３"}});
  for (const char* t : {"MT_品種", "MT_ﾒｰｶｰ名", "MT_分類A"}) 実行("DROP TABLE IF EXISTS " + 名(QString::fromUtf8(t)));
}

// --- step 14 ---

namespace {

// Examples: "012" becomes "0012", "0000" stays, and NULL or blank becomes "0". Codes of one or two
// characters are left alone.
void 四桁化(const QString& 表, const QString& 列, bool 置換) {
  if (!表有無(表) || !列有無(表, 列)) return;
  const QString c = 名(列);
  // Only the three-digit codes get their zero: a code of four already (the
  // "0000" placeholder among them) stays as it is.
  実行("UPDATE " + 名(表) + " SET " + c + " = CASE WHEN LENGTH(TRIM(" + c + ")) = 3 THEN '0' || TRIM(" + c +
       ") WHEN " + c + " IS NULL OR TRIM(" + c + ") = '' THEN '0' ELSE " + c + " END");
  // Has to follow the update above, which turns blanks into "0": with 置換 set, a blank thus ends as
  // "0000", and so does a "0" that was stored before.
  if (置換) 実行("UPDATE " + 名(表) + " SET " + c + " = '0000' WHERE TRIM(" + c + ") = '0'");
}

}  // namespace

void マスターコード4桁変更() {
  if (!表有無("MT_分類1")) return;
  // The first code of MT_分類1 speaks for the whole book: if it has four characters, no table is
  // touched.
  const QVariant 先頭 = db::scalar(共通接続, "SELECT 分類1ID FROM MT_分類1 ORDER BY rowid LIMIT 1");
  // An empty master tells nothing of the codes' width: left alone.
  if (!先頭.isValid() || 先頭.toString().trimmed().size() == 4) return;
  const struct {
    const char* 表;
    const char* 列;
    bool 置換;
  } 列一覧_[] = {
      {"MT_分類1", "分類1ID", false},   {"MT_続柄", "続柄ID", false},      {"MT_分類2", "分類2ID", false},
      {"MT_分類3", "分類3ID", false},   {"MT_商品", "分類1ID", false},     {"クレジット欄", "分類1ID", false},
      {"保有商品", "分類1ID", false},   {"購入記録", "分類1ID", true},     {"商品外売上", "品種", true},
      {"販売主力商品リスト", "分類1ID", false}, {"顧客家族", "続柄ID", false}, {"MT_商品", "分類2ID", false},
      {"購入記録", "分類2ID", false},   {"保有商品", "分類2ID", false},    {"MT_商品", "分類3ID", false},
  };
  // Tables and columns the book does not have are skipped inside 四桁化, so the list can name them
  // all.
  for (const auto& c : 列一覧_) 四桁化(QString::fromUtf8(c.表), QString::fromUtf8(c.列), c.置換);
  待機();

  if (!表有無("抽出済み題名")) return;
  std::vector<std::pair<QString, QString>> リスト;
  {
    db::Query q(共通接続, "SELECT フアイル名, 抽出元テーブル FROM 抽出済み題名 ORDER BY rowid");
    while (q.next()) リスト.emplace_back(q.text(0), q.text(1).trimmed());
  }
  // A saved list holds copies of its source table's codes, so it gets the same columns padded with
  // the same 置換 choice as that table above.
  for (const auto& [n, 元] : リスト) {
    const QString 表 = リスト名::リスト実表(n);
    if (表.isEmpty()) continue;
    if (元 == "保有商品") {
      四桁化(表, "分類1ID", false);
      四桁化(表, "分類2ID", false);
    } else if (元 == "購入記録") {
      四桁化(表, "分類1ID", true);
      四桁化(表, "分類2ID", false);
    } else if (元 == "顧客家族") {
      四桁化(表, "続柄ID", false);
    } else if (元 == "クレジット欄") {
      四桁化(表, "分類1ID", false);
    }
  }
}

// --- step 15 ---

void 顧客マスター担当者欄点検() {
  if (列有無("MT_顧客台帳", "担当ID")) return;
  列追加("MT_顧客台帳", {"担当ID", "TEXT(5)"});
  無ければ列追加("抽出済み題名", {"担当ID", "TEXT(5)"});
  if (!表有無("担当者"))
    表作成("担当者", {{"担当ID", "INTEGER", "0"}, {"担当者名", "TEXT(20)", "''"}, {"予備", "TEXT(20)", "''"}});
  待機();
  for (int i = 1; i <= 5; ++i) {
    // A staff row that is already there keeps its name; only the absent numbers from 1 to 5 are
    // taken from the settings.
    if (db::scalar(共通接続, "SELECT 1 FROM 担当者 WHERE 担当ID = ?", {i}).isValid()) continue;
    実行("INSERT INTO 担当者 (担当ID, 担当者名) VALUES (?, ?)",
         {i, FUN設定値読込み(QStringLiteral("担当者名%1").arg(i))});
  }
  // An older book's clear password is read as it stands: nothing to convert.
  設定行点検({{"72", "営業マン設定用PSW", ""}});
}

// --- step 16 ---

void 仕入先台帳訪問順_フィールド点検() {
  if (!表有無("MT_仕入先台帳") || 列有無("MT_仕入先台帳", "訪問順")) return;
  列追加("MT_仕入先台帳", {"訪問順", "INTEGER"});
  // The last five characters of the ID are read as a number and raised by one: an ID ending in
  // "00012" gets 13. Text that does not start with a number counts as 0 and gives 1.
  実行("UPDATE MT_仕入先台帳 SET 訪問順 = CAST(SUBSTR(TRIM(仕先ID), -5) AS INTEGER) + 1");
}

// --- step 17 ---

QString 旧毎月日(const QString& 日付) {
  // "5日" and "５ 日" both give "05". The second trim removes a space left in front of 日, which would
  // otherwise count towards the two characters allowed.
  QString s = 日付.trimmed();
  if (s.endsWith(u'日')) s.chop(1);
  s = s.trimmed();
  if (s.isEmpty() || s.size() > 2) return {};
  int n = 0;
  for (const QChar c : s) {
    int d;
    if (c >= u'0' && c <= u'9') d = c.unicode() - u'0';
    else if (c >= u'０' && c <= u'９') d = c.unicode() - u'０';
    else return {};
    // Builds the number digit by digit, which lets half and full width mix: "1５" goes from 1 to 1
    // * 10 + 5 = 15.
    n = n * 10 + d;
  }
  if (n < 1 || n > 31) return {};
  // Days 28 to 31 are all stored as "31"; smaller days get two digits, so 7 becomes "07".
  return n >= 28 ? QStringLiteral("31") : QStringLiteral("%1").arg(n, 2, 10, QChar('0'));
}

void 新_予定表テーブル点検() {
  // The absence of 予定_日常 also triggers the move of the monthly rows, so both old tables are
  // carried over in the same run.
  if (!表有無("予定_日常")) {
    const std::vector<列定義> 日常 = {
        {"予定ID", "TEXT(10)", "''"}, {"年月日", "TEXT", "''"},     {"開始時刻", "TEXT(10)", "''"},
        {"終了時刻", "TEXT(10)", "''"}, {"用件種類", "TEXT(50)", "''"}, {"担当者", "TEXT(20)", "''"},
        {"用件内訳", "TEXT(150)", "''"}, {"予定メモ", "TEXT(150)", "''"}, {"相手先", "TEXT(150)", "''"},
        {"完了日時", "TEXT", "''"}};
    表作成("予定_日常", 日常);
    if (!表有無("予定_毎月"))
      表作成("予定_毎月", {{"予定ID", "TEXT(10)"}, {"日", "TEXT(10)"}, {"開始時刻", "TEXT(10)"},
                           {"終了時刻", "TEXT(10)"}, {"用件種類", "TEXT(50)"}, {"担当者", "TEXT(20)"},
                           {"用件内訳", "TEXT(150)"}, {"予定メモ", "TEXT(150)"}, {"相手先", "TEXT(150)"},
                           {"完了日時", "TEXT"}});
    if (表有無("予定表")) {
      std::vector<std::pair<QVariant, QVariant>> 行;
      {
        // The braces end the query before the old table is dropped; SQLite refuses to drop a table
        // that is still being read.
        db::Query q(共通接続, "SELECT 日付, 予定内容 FROM 予定表 ORDER BY rowid");
        while (q.next()) 行.emplace_back(q.value(0), q.value(1));
      }
      int n = 0;
      for (const auto& [日, 内容] : 行)
        実行("INSERT INTO 予定_日常 (予定ID, 年月日, 開始時刻, 終了時刻, 用件内訳) VALUES (?, ?, '09:00', '09:00', ?)",
             {QStringLiteral("%1").arg(++n, 8, 10, QChar('0')), 日, 内容});
      実行("DROP TABLE 予定表");
    }
    if (表有無("予定表毎月")) {
      // The monthly rows whose day can be read come along; the others go
      // with the table.
      std::vector<std::pair<QString, QVariant>> 行;
      {
        db::Query q(共通接続, "SELECT 日付, 予定内容 FROM 予定表毎月 ORDER BY rowid");
        while (q.next()) {
          // Unreadable days are left out before numbering, so the new IDs run from 00000001
          // without gaps.
          const QString 日 = 旧毎月日(q.text(0));
          if (!日.isEmpty()) 行.emplace_back(日, q.value(1));
        }
      }
      int n = 0;
      for (const auto& [日, 内容] : 行)
        実行("INSERT INTO 予定_毎月 (予定ID, 日, 開始時刻, 終了時刻, 用件内訳, 担当者) "
             "VALUES (?, ?, '09:00', '09:00', ?, '0')",
             {QStringLiteral("%1").arg(++n, 8, 10, QChar('0')), 日, 内容});
      実行("DROP TABLE 予定表毎月");
    }
  }
  // Stands outside the block above, so the setting is checked even in a book that has the new
  // tables.
  設定行点検({{"70", "起動時予定表示", "1"}});
}

// --- step 18 ---

void 各かな名_品名_フィールド拡張と購入記録購入年月日修正() {
  // かな名 in the product master marks the whole step as done, including the changes to the other
  // tables.
  if (!表有無("MT_商品") || 列有無("MT_商品", "かな名")) return;
  列追加("MT_商品", {"かな名", "TEXT(40)"});
  切詰め拡張("MT_商品", "品名", "TEXT(40)");
  切詰め拡張("保有商品", "品名", "TEXT(40)");
  切詰め拡張("購入記録", "品名", "TEXT(40)");
  切詰め拡張("クレジット欄", "品名", "TEXT(40)");
  切詰め拡張("MT_顧客台帳", "顧客かな名", "TEXT(40)");
  切詰め拡張("MT_顧客台帳", "メモ", "TEXT(100)");
  切詰め拡張("MT_仕入先台帳", "仕先かな名", "TEXT(40)");

  無ければ列追加("MT_顧客台帳", {"会社電話", "TEXT(20)"});
  無ければ列追加("MT_顧客台帳", {"携帯電話", "TEXT(20)"});
  無ければ列追加("MT_顧客台帳", {"メール", "TEXT(100)"});
  if (表有無("クレジット欄")) {
    // The two amounts exist already and are re-declared as INTEGER with their values kept; the
    // columns below are added where the book lacks them.
    for (const char* c : {"月々払い額", "ボーナス額"})
      if (列有無("クレジット欄", c)) 列再定義("クレジット欄", c, "INTEGER", 名(c));
    無ければ列追加("クレジット欄", {"支払方式", "TEXT(50)"});
    for (const char* c : {"商品価格", "消費税", "頭金", "金利", "金利税", "差引残高", "支払総額", "支払回数", "初回金"})
      無ければ列追加("クレジット欄", {c, "INTEGER"});
    無ければ列追加("クレジット欄", {"ボーナス月A", "TEXT(5)"});
    無ければ列追加("クレジット欄", {"ボーナス月B", "TEXT(5)"});
    無ければ列追加("クレジット欄", {"メモ", "TEXT(100)"});
    // The rebuild copies the columns it finds, those just added included, and with 後ろ empty puts
    // 割賦ID first.
    if (!列有無("クレジット欄", "割賦ID")) 自動番号列付き再構築("クレジット欄", "割賦ID", {});
  }
  // Brings letter dates to the digit form: "H050401" keeps its last six characters and becomes
  // "4050401".
  if (列有無("購入記録", "購入年月日"))
    実行("UPDATE 購入記録 SET 購入年月日 = '4' || SUBSTR(購入年月日, -6) WHERE 購入年月日 LIKE 'H%'");
  設定行点検({{"76", "品名IMEMODE", "0"}});
}

// --- step 21 ---

void 割賦金利表テーブル点検() {
  if (表有無("金利表")) return;
  表作成("金利表",
         {{"ID番号", "TEXT(10)"}, {"区分", "TEXT(80)"}, {"並順", "INTEGER"}, {"メモ", "TEXT(100)"}, {"利率", "TEXT(20)"}});
  // The rates come from the starter book beside the program; a program
  // folder without it stops the run.
  db::Connection 元;
  // Opened read-only on a connection of its own, so the starter book is not changed and its query
  // can stay open while rows are inserted into the work copy.
  元.open(paths::プログラムフォルダ() + 帳簿ファイル名, db::OpenMode::ReadOnly);
  // If the starter book has no rate table, the new one stays empty.
  if (!db::scalar(元, "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = '金利表'").isValid()) return;
  db::Query q(元, "SELECT ID番号, 区分, 並順, メモ, 利率 FROM 金利表 ORDER BY rowid");
  while (q.next())
    実行("INSERT INTO 金利表 (ID番号, 区分, 並順, メモ, 利率) VALUES (?, ?, ?, ?, ?)",
         {q.value(0), q.value(1), q.value(2), q.value(3), q.value(4)});
}

// --- step 22 ---

void 摘要文ID_フィールド点検() {
  if (!表有無("摘要文") || 列有無("摘要文", "ID")) return;
  列追加("摘要文", {"ID", "TEXT(6)"});
  std::vector<qint64> 行;
  {
    // Rows with the same 番号 fall back to rowid order, which makes the numbering definite: 10, 20,
    // 20 receive the IDs "1", "2", "3".
    db::Query q(共通接続, "SELECT rowid FROM 摘要文 ORDER BY 番号, rowid");
    while (q.next()) 行.push_back(q.integer(0));
  }
  for (size_t i = 0; i < 行.size(); ++i) 実行("UPDATE 摘要文 SET ID = ? WHERE rowid = ?", {QString::number(i + 1), 行[i]});
}

// --- step 23 ---

void 顧客台帳締め日欄フィールド点検() {
  if (列有無("MT_顧客台帳", "締日")) return;
  列追加("MT_顧客台帳", {"締日", "TEXT(10)"});
  実行("UPDATE MT_顧客台帳 SET 締日 = '00'");
  // Takes the closing date of the latest month and uses its last two digits: "0331" gives "31".
  // With no row or a blank date the fallback below also gives "31".
  QString 月日 = db::scalar(共通接続, "SELECT 決算月日 FROM 各月度の締日税率年度 ORDER BY 処理年月 DESC LIMIT 1")
                     .toString()
                     .trimmed();
  if (月日.isEmpty()) 月日 = "0031";
  // A key already there keeps its value.
  設定行点検({{"30", "請求書締め日", 月日.right(2)}});
}

// --- step 26 ---

void 保有商品欄_購入記録欄_クレジット欄_商品ID用フィールド点検() {
  // Every run: owned goods marked with the product ID 9999999 go.
  if (列有無("保有商品", "商品ID")) {
    実行("DELETE FROM 保有商品 WHERE 商品ID = '9999999'");
    return;
  }
  状態("保有商品欄、購入記録欄、クレジット欄に商品ID設定");
  無ければ列追加("商品出納帳", {"製造番号", "TEXT(30)"});
  // The three flags record which tables gain the column in this run; a table that had it already
  // keeps its product IDs.
  const bool 保有 = 無ければ列追加("保有商品", {"商品ID", "TEXT(10)"});
  const bool 購入 = 無ければ列追加("購入記録", {"商品ID", "TEXT(10)"});
  無ければ列追加("購入記録", {"製造番号", "TEXT(30)"});
  const bool 割賦 = 無ければ列追加("クレジット欄", {"商品ID", "TEXT(10)"});
  QStringList 表;
  if (保有) 表 << "保有商品";
  if (割賦) 表 << "クレジット欄";
  if (購入) 表 << "購入記録";
  // Set before the matching, so a row that matches no sale ends with '000000'.
  for (const QString& t : 表) 実行("UPDATE " + 名(t) + " SET 商品ID = '000000'");

  // The products the journal shows as sold, by name and first class, one
  // sales line after another in journal order, each shown: a later line
  // takes the place of an earlier one of the same name and class, as
  // writing each line into the three tables would leave them.
  struct 販売行 {
    QString 仕訳番号;
    QVariant 商品ID, 品名, 分類1ID;
  };
  std::vector<販売行> 行;
  {
    db::Query q(共通接続, "SELECT g.仕訳番号, g.商品ID, p.品名, p.分類1ID FROM 商品出納帳 g JOIN MT_商品 p ON p.商品ID = "
                          "g.商品ID WHERE g.貸借区分 < 0 ORDER BY g.仕訳番号, g.rowid");
    while (q.next()) 行.push_back({q.text(0), q.value(1), q.value(2), q.value(3)});
  }
  実行("DROP TABLE IF EXISTS temp.販売商品照合");
  // The key on name and class makes a later sales line replace an earlier one: products 000101 and
  // then 000205 under one name and class leave 000205.
  実行("CREATE TEMP TABLE 販売商品照合 (品名 TEXT, 分類1ID TEXT, 商品ID TEXT, PRIMARY KEY (品名, 分類1ID))");
  // the bar's value is left where it stands (a value below 0), as it always was
  if (文脈().進捗表示) 文脈().進捗表示(int(行.size()) + 1, -1);
  for (size_t i = 0; i < 行.size(); ++i) {
    if (文脈().件数表示) 文脈().件数表示(行[i].仕訳番号);
    if (文脈().進捗表示) 文脈().進捗表示(-1, int(i) + 1);
    待機();
    // SQLite lets NULL repeat in such a key, so lines with a NULL name or class pile up, but the
    // equality tests below do not match them.
    実行("INSERT OR REPLACE INTO temp.販売商品照合 (品名, 分類1ID, 商品ID) VALUES (?, ?, ?)",
         {行[i].品名, 行[i].分類1ID, 行[i].商品ID});
  }
  for (const QString& t : 表) {
    待機();
    // Without the EXISTS test, a row with no match would have its '000000' overwritten by NULL.
    実行("UPDATE " + 名(t) + " SET 商品ID = (SELECT m.商品ID FROM temp.販売商品照合 m WHERE m.品名 = " + 名(t) +
         ".品名 AND m.分類1ID = " + 名(t) + ".分類1ID) WHERE EXISTS (SELECT 1 FROM temp.販売商品照合 m WHERE m.品名 = " +
         名(t) + ".品名 AND m.分類1ID = " + 名(t) + ".分類1ID)");
  }
  実行("DROP TABLE temp.販売商品照合");
  beep::鳴らす();
}

// --- step 29 ---

void 商品出納帳_品売価_倍精度フィールドの点検() {
  if (!表有無("商品出納帳")) return;
  実行("INSERT INTO 商品出納帳 (仕訳番号, 販売金額) VALUES ('99999999', ?)", {1.99999});
  実行("DELETE FROM 商品出納帳 WHERE 仕訳番号 = '99999999'");
  // A value keeps its double only in a column declared as one: SQLite
  // stores every number in full, so the declaration tells the precision.
  const QString 型 = 列型("商品出納帳", "販売金額");
  if (型 == "REAL" || 型 == "FLOAT" || 型 == "DOUBLE") return;
  // The cast changes the stored values too: 500 becomes 500.0 and text without a number becomes
  // 0.0, while NULL stays NULL.
  列再定義("商品出納帳", "販売金額", "REAL", "CAST(販売金額 AS REAL)");
}

// --- step 37 ---

void 金利表支払回数_フィールド点検() {
  // Without the rate table there is nothing to extend.
  if (!表有無("金利表") || 列有無("金利表", "回数")) return;
  列追加("金利表", {"回数", "TEXT(5)"});
  std::vector<std::pair<qint64, QString>> 行;
  {
    db::Query q(共通接続, "SELECT rowid, メモ FROM 金利表 ORDER BY rowid");
    while (q.next()) 行.emplace_back(q.integer(0), q.text(1));
  }
  for (const auto& [id, メモ] : 行) {
    bool 数 = false;
    メモ.trimmed().toDouble(&数);
    // A メモ that reads as a number is taken over as the count: "36" gives "36", and a remark in
    // words gives an empty text. メモ itself is not changed.
    実行("UPDATE 金利表 SET 回数 = ? WHERE rowid = ?", {数 ? メモ : QString(""), id});
  }
  実行("UPDATE 金利表 SET 区分 = TRIM(区分)");
}

// --- steps 39 to 44 ---

void 顧客保有商品登録自動起動設定() {
  if (設定行有無("保有商品登録自動起動")) return;
  設定値追加("95", "保有商品登録自動起動", "1");
  // Looked at only when the first setting was absent, since the step has returned otherwise.
  if (!設定行有無("保有商品登録低限金額")) 設定値追加("95", "保有商品登録低限金額", "20000");
}

void 担当_部門_並び順_単位TBL_フィールド点検() {
  // 並順 in 担当者 decides for all three tables; the loop then skips a table that is absent or already
  // has the column.
  if (!表有無("担当者") || 列有無("担当者", "並順")) return;
  for (const auto& [表, 鍵] : {std::pair{"担当者", "担当ID"}, {"単位TBL", "単位ID"}, {"部門A", "部門ID"}}) {
    if (!表有無(表) || 列有無(表, "並順")) continue;
    列追加(表, {"並順", "INTEGER"});
    std::vector<qint64> 行;
    {
      db::Query q(共通接続, "SELECT rowid FROM " + 名(表) + " ORDER BY " + 名(鍵) + ", rowid");
      while (q.next()) 行.push_back(q.integer(0));
    }
    // Positions follow the key order and start at 1, so the keys 3, 5 and 9 get 1, 2 and 3.
    for (size_t i = 0; i < 行.size(); ++i)
      実行("UPDATE " + 名(表) + " SET 並順 = ? WHERE rowid = ?", {qint64(i + 1), 行[i]});
  }
}

void 手動在庫入力フィールド有無点検() { 無ければ列追加("各月度の締日税率年度", {"在庫額", "INTEGER"}); }

void 郵便番号フィールド有無点検() {
  if (列有無("MT_顧客台帳", "郵便番号")) return;
  // The address columns each register gets now, and only those, are
  // filled from the legacy address table.
  QStringList 顧客 = {"郵便番号"}, 仕入先;
  列追加("MT_顧客台帳", {"郵便番号", "TEXT(10)"});
  // A column goes on the list only when it is added here, so an address column that was there
  // before is not overwritten. 地区ID is added without a fill.
  if (無ければ列追加("MT_顧客台帳", {"住所かな", "TEXT(100)"})) 顧客 << "住所かな";
  if (無ければ列追加("MT_顧客台帳", {"新住所", "TEXT(100)"})) 顧客 << "新住所";
  無ければ列追加("MT_顧客台帳", {"地区ID", "TEXT(5)"});
  if (無ければ列追加("MT_仕入先台帳", {"郵便番号", "TEXT(10)"})) 仕入先 << "郵便番号";
  if (無ければ列追加("MT_仕入先台帳", {"住所かな", "TEXT(100)"})) 仕入先 << "住所かな";
  if (無ければ列追加("MT_仕入先台帳", {"新住所", "TEXT(100)"})) 仕入先 << "新住所";
  if (!表有無("MT_住所A")) return;
  for (const auto& [t, 列] : {std::pair{"MT_顧客台帳", 顧客}, std::pair{"MT_仕入先台帳", 仕入先}}) {
    const QString 表 = 名(QString::fromUtf8(t));
    // 住所ID is the link to the old address table; a register without it, or with no new column, has
    // nothing to fill.
    if (列.isEmpty() || !列有無(t, "住所ID")) continue;
    QStringList 代入;
    if (列.contains("郵便番号")) 代入 << "郵便番号 = a.郵便番号";
    // Joining text with NULL gives NULL in SQL, so COALESCE keeps the address when one part is
    // NULL; the separating space stays even if the second part is empty.
    if (列.contains("新住所")) 代入 << "新住所 = TRIM(COALESCE(a.住所, '')) || ' ' || TRIM(COALESCE(a.住所B, ''))";
    if (列.contains("住所かな")) 代入 << "住所かな = COALESCE(a.住所かな名, '')";
    // Rows whose 住所ID is not in the old address table keep their new columns as they were added.
    実行("UPDATE " + 表 + " SET " + 代入.join(", ") + " FROM MT_住所A a WHERE " + 表 + ".住所ID = a.住所ID");
  }
}

void 地区テーブル点検() {
  if (表有無("地区TBL")) return;
  表作成("地区TBL", {{"地区ID", "INTEGER"}, {"地区名", "TEXT(50)"}, {"並順", "INTEGER"}, {"予備", "TEXT(20)"}});
}

void 単位TBL_予備フィールド点検() { 無ければ列追加("単位TBL", {"予備", "TEXT(20)"}); }

}  // namespace 更新
