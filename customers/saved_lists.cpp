/*
 * Builds inquiry results in a TEMP table, keeps them as named list tables in main, and clears
 * direct-mail layouts with their pictures. An inquiry fills its work table with 抽出テーブル作成, has the
 * name checked by FUN保存先名点検, and hands both to 抽出済みリスト保存, which copies the table and lets 抽出済み題名登録
 * write the catalogue row in the same transaction. The listing functions and FUN抽出区分取得 read that
 * catalogue. For layouts, rows are deleted and committed first and files removed afterwards,
 * because a rollback cannot bring a file back.
 */
#include "customers/saved_lists.h"

#include <QDir>
#include <QFile>
#include <QSet>

#include "common/globals.h"
#include "common/settings.h"
#include "masters/list_table_names.h"
#include "platform/beep.h"
#include "platform/db.h"
#include "platform/msgbox.h"
#include "platform/paths.h"

using namespace msgbox;

namespace {

QString 引用(const QString& 名) { return db::識別子(名); }

QStringList 列一覧(const QString& スキーマ, const QString& 表) {
  QStringList 列;
  db::Query q(共通接続, "SELECT name FROM pragma_table_info(?, ?) ORDER BY cid", {表, スキーマ});
  while (q.next()) 列 << q.text(0);
  return 列;
}

// Ignores case, as SQLite does for ASCII column names.
bool 列有り(const QStringList& 列, const QString& 名) {
  for (const QString& c : 列)
    if (c.compare(名, Qt::CaseInsensitive) == 0) return true;
  return false;
}

[[noreturn]] void 保存不可(const QString& 名) {
  throw db::DbError(db::ErrorKind::Other, 0, QStringLiteral("保存先 [ %1 ] は 抽出済みリストでは 有りません").arg(名));
}

const QString 画像フォルダ() { return データ領域パス + QStringLiteral("ZUG/"); }

std::uint64_t 版_ = 0;

}  // namespace

std::uint64_t 抽出テーブル版() { return 版_; }

void 抽出テーブル作成(const QString& 区分, const QString& 表名, const QString& 選択句, const QString& 残り,
                  const QVariantList& 値) {
  const QString 表 = "temp." + 引用(表名);
  // Raised before the drop, so a build that fails later counts as well: by then the earlier rows
  // may be gone.
  ++版_;
  db::exec(共通接続, "DROP TABLE IF EXISTS " + 表);
  const QString 問合せ = 選択句 + " " + 残り;
  // The instalment kind takes ID2 from 割賦ID instead of the row order, so it skips the one-pass
  // build.
  if (区分 != QStringLiteral("クレジット欄")) {
    // The columns and declared types the query gives a table, without
    // running it.
    db::exec(共通接続, "CREATE TEMP TABLE " + 引用(表名) + " AS SELECT * FROM (" + 問合せ + ") LIMIT 0", 値);
    QStringList 名, 型;
    {
      // The inner block ends this query before the table is dropped; SQLite refuses DROP TABLE
      // while a read is still open on the connection.
      db::Query q(共通接続, "SELECT name, type FROM pragma_table_info(?, 'temp') ORDER BY cid", {表名});
      while (q.next()) {
        名 << q.text(0);
        型 << q.text(1);
      }
    }
    const bool 個人 = 列有り(名, "抽出個人"), 個別 = 列有り(名, "抽出個別");
    // Taken when the query delivers both marks or neither, and no ID2. With a single mark, or an
    // ID2 of its own, the table is built by the slower steps below.
    if (個人 == 個別 && !列有り(名, "ID2")) {
      // One pass: ID2 is the rowid, left out of the insert and so numbered
      // as the rows go in in the query's order, and the marks are written
      // with the rows. A query that delivers the marks feeds the insert
      // itself.
      QStringList 定義, 列;
      for (int i = 0; i < 名.size(); ++i) {
        定義 << (型[i].isEmpty() ? 引用(名[i]) : 引用(名[i]) + " " + 型[i]);
        列 << 引用(名[i]);
      }
      if (!個人) {
        定義 << QStringLiteral("抽出個人 INTEGER") << QStringLiteral("抽出個別 INTEGER");
        列 << QStringLiteral("抽出個人") << QStringLiteral("抽出個別");
      }
      // ID2 is defined but not added to 列, so the insert leaves it to SQLite, which numbers an
      // empty table's rows 1, 2, 3.
      定義 << QStringLiteral("ID2 INTEGER PRIMARY KEY");
      db::exec(共通接続, "DROP TABLE " + 表);
      db::exec(共通接続, "CREATE TEMP TABLE " + 引用(表名) + " (" + 定義.join(", ") + ")");
      const QString 入れ先 = "INSERT INTO " + 表 + " (" + 列.join(", ") + ") ";
      // The two constants match the marks appended last to 列; a query that brings its own marks
      // already has as many columns as 列.
      db::exec(共通接続, 個人 ? 入れ先 + 問合せ : 入れ先 + "SELECT 元.*, 1, 1 FROM (" + 問合せ + ") AS 元", 値);
      return;
    }
    // The empty trial table has to go, because the next CREATE uses the same name.
    db::exec(共通接続, "DROP TABLE " + 表);
  }
  // Rows go in as the query delivers them, so rowid is the query's order.
  db::exec(共通接続, "CREATE TEMP TABLE " + 引用(表名) + " AS " + 選択句 + " " + 残り, 値);
  QStringList 列 = 列一覧("temp", 表名);
  // A query may deliver the three columns itself, saving a pass over the rows.
  const bool 個人有り = 列有り(列, "抽出個人") && 列有り(列, "抽出個別");
  for (const char* c : {"抽出個人", "抽出個別"}) {
    const QString n = QString::fromUtf8(c);
    if (!列有り(列, n)) db::exec(共通接続, "ALTER TABLE " + 表 + " ADD COLUMN " + 引用(n) + " INTEGER");
  }
  // If even one mark was missing, both are set to 1, overwriting the one the query delivered.
  if (!個人有り) db::exec(共通接続, "UPDATE " + 表 + " SET 抽出個人 = 1, 抽出個別 = 1");
  const bool ID2有り = 列有り(列, "ID2");
  if (!ID2有り) db::exec(共通接続, "ALTER TABLE " + 表 + " ADD COLUMN ID2 INTEGER");
  // Applies even when the query brought an ID2; for the other kinds a delivered ID2 stays as it
  // is.
  if (区分 == QStringLiteral("クレジット欄")) db::exec(共通接続, "UPDATE " + 表 + " SET ID2 = 割賦ID");
  else if (!ID2有り) db::exec(共通接続, "UPDATE " + 表 + " SET ID2 = rowid");
}

void 抽出済みリスト保存(const QString& 抽出元, const QString& 項目, const QString& 作業表, const QString& リスト名) {
  if (リスト名.trimmed().isEmpty() || リスト名::システム表(リスト名)) 保存不可(リスト名);
  {
    db::Transaction t(共通接続);
    const QString 旧表 = リスト名::リスト実表(リスト名);
    const QString 同名 = リスト名::同名表(リスト名);
    // 同名 is whatever table folds to the name, 旧表 the one that belongs to a list. When they differ,
    // the table is something else and must not be dropped.
    if (!同名.isEmpty() && 同名 != 旧表) 保存不可(リスト名);
    // Dropped under its stored spelling, which may differ from リスト名; the new table takes リスト名 as
    // given.
    if (!旧表.isEmpty()) db::exec(共通接続, "DROP TABLE main." + 引用(旧表));
    db::exec(共通接続, "CREATE TABLE main." + 引用(リスト名) + " AS SELECT * FROM temp." + 引用(作業表));
    抽出済み題名登録(抽出元, 項目, QString(), リスト名);
    t.commit();
  }
  beep::鳴らす();
}

void 抽出済み題名登録(const QString& 抽出元, const QString& 項目, const QString& 重ね元, const QString& リスト名,
                    const QDateTime& 時刻) {
  const QDateTime 日時 = リスト名 == QStringLiteral("全顧客") ? 時刻.addYears(-10) : 時刻;
  // Year first, zero-padded and on the 24-hour clock, so sorting the text in 抽出済みリスト一覧 sorts by
  // time.
  const QString 日付 = 日時.toString(QStringLiteral("yyyy/MM/dd hh:mm:ss"));
  const QString 元 = 重ね元.isEmpty() ? QStringLiteral(" ") : 重ね元;
  const QString 項 = 項目.isEmpty() ? QStringLiteral(" ") : 項目;
  db::Transaction t(共通接続);
  // An existing row is updated in place and keeps its rowid: a list saved again holds its position
  // in 重ね元リスト一覧 while its new 日付 moves it up in 抽出済みリスト一覧.
  const QString 既存 = リスト名::登録名(リスト名);
  if (既存.isEmpty())
    db::exec(共通接続,
             "INSERT INTO 抽出済み題名 (フアイル名, 抽出元テーブル, 重ね元ファイル, 項目, 日付) VALUES (?, ?, ?, ?, ?)",
             {リスト名, 抽出元, 元, 項, 日付});
  else
    db::exec(共通接続,
             "UPDATE 抽出済み題名 SET フアイル名 = ?, 抽出元テーブル = ?, 重ね元ファイル = ?, 項目 = ?, 日付 = ? "
             "WHERE rowid = (SELECT rowid FROM 抽出済み題名 WHERE フアイル名 = ? ORDER BY rowid LIMIT 1)",
             {リスト名, 抽出元, 元, 項, 日付, 既存});
  t.commit();
}

int16_t FUNテーブル有無点検(const QString& 表名) {
  try {
    const QString 表 = リスト名::同名表(表名);
    if (表.isEmpty()) return 1;
    // Running the statement is the test; no row is fetched, so an empty table gives 0 as well.
    db::Query q(共通接続, "SELECT * FROM main." + 引用(表) + " LIMIT 1");
    return 0;
  } catch (const db::DbError&) {
    return 1;
  }
}

int16_t FUN使用不可テーブル名点検(const QString& リスト名) { return リスト名::システム表(リスト名) ? 1 : 0; }

int16_t FUN保存先名点検(QString& リスト名) {
  const QString 名 = リスト名.trimmed();
  const auto 箱 = [](const QString& 本文, int 形式) {
    beep::鳴らす();
    return MsgBox(本文, 形式);
  };
  if (名.isEmpty()) {
    箱(QStringLiteral("ファイル名が有りません"), vbOKOnly);
    return 1;
  }
  // Used in the messages alone; the checks work on the trimmed name.
  const QString 表示名 = リスト名::全角形(名);
  const QString 不可 = "保存先ファイルに [ " + 表示名 + " ] は　使用できません\r\r別の　ファイル名にしてください";
  if (FUN使用不可テーブル名点検(名) == 1) {
    箱(不可, vbOKOnly);
    return 1;
  }
  int 答え;
  if (FUNテーブル有無点検(名) == 0) {
    // A table of that name exists but belongs to no list, so it is refused; a list's table leads
    // to the question about replacing it.
    if (リスト名::リスト実表(名).isEmpty()) {
      箱(不可, vbOKOnly);
      return 1;
    }
    答え = 箱("表示中の表を 宛名印刷用リストとして 保存します\r\r既に 保存されて有る［ " + 表示名 +
                 " ］の リストは \r\r新しく 抽出されるリストに 置き換わります\r\rよろしいですか",
             vbYesNo);
  } else {
    答え = 箱("表示中の表を 宛名印刷用リストとして 保存します\r\rファイル名は　[ " + 表示名 + " ] の 名前で 保存されます",
             vbYesNo);
  }
  return 答え == vbYes ? 0 : 1;
}

// Plain CREATE TABLE, so the call fails when the list already exists; 全顧客確保 therefore looks first.
void 全顧客リスト作成(const QString& リスト名) {
  const QString 表 = "main." + 引用(リスト名);
  const auto 列 = [](const char* ID2) {
    // The casts give the marks and ID2 an integer column type; a bare 1 would leave the new column
    // without one.
    return QStringLiteral(
               "SELECT 顧客ID, 顧客かな名, 氏名, 新住所 AS 住所, CAST(1 AS INTEGER) AS 抽出個人, "
               "CAST(1 AS INTEGER) AS 抽出個別, CAST(%1 AS INTEGER) AS ID2, 地区ID AS 地区コード, 客層, "
               "TRIM(電話番号2) AS 電話番号, TRIM(郵便番号) AS 郵便番号, TRIM(家族数) AS 家族数, 訪問順 FROM MT_顧客台帳")
        .arg(QLatin1String(ID2));
  };
  db::Transaction t(共通接続);
  // The columns as the select types them; then the rows in the list's
  // order, which a fresh table numbers 1, 2, ... as they go in: ID2 is that
  // number, without a window over the rows. The stand-in is as wide as
  // most numbers, so the numbering rewrites each row in its place.
  db::exec(共通接続, "CREATE TABLE " + 表 + " AS " + 列("NULL") + " LIMIT 0");
  // 32767 is the largest number SQLite stores in two bytes. The ORDER BY belongs here, as it
  // decides the rowid and thereby ID2.
  db::exec(共通接続, "INSERT INTO " + 表 + " " + 列("32767") + " ORDER BY 訪問順, 顧客ID");
  db::exec(共通接続, "UPDATE " + 表 + " SET ID2 = rowid");
  抽出済み題名登録(QStringLiteral("MT_顧客台帳"), QString(), QString(), リスト名);
  t.commit();
}

void 全顧客確保() {
  const auto 有る = [] {
    return db::scalar(共通接続, "SELECT count(*) FROM main.sqlite_master WHERE type = 'table' AND name = '全顧客'")
               .toInt() > 0;
  };
  // The usual case, the list being there, ends here without opening a transaction.
  if (有る()) return;
  db::Transaction t(共通接続);
  if (!有る()) 全顧客リスト作成(QStringLiteral("全顧客"));
  t.commit();
}

QStringList 抽出済みリスト一覧() {
  QStringList 名;
  // The stored time stops at whole seconds; for equal times the later row comes first.
  db::Query q(共通接続, "SELECT フアイル名 FROM 抽出済み題名 ORDER BY 日付 DESC, rowid DESC");
  while (q.next()) 名 << q.text(0);
  return 名;
}

QStringList 重ね元リスト一覧() {
  QStringList 名;
  db::Query q(共通接続, "SELECT フアイル名 FROM 抽出済み題名 ORDER BY rowid");
  while (q.next())
    if (q.text(0) != QStringLiteral("全顧客")) 名 << q.text(0);
  return 名;
}

QString FUN抽出区分取得(const QString& リスト名) {
  const QString 名 = リスト名::登録名(リスト名);
  if (名.isEmpty()) return {};
  db::Query q(共通接続, "SELECT 抽出元テーブル, 項目 FROM 抽出済み題名 WHERE フアイル名 = ? ORDER BY rowid LIMIT 1", {名});
  if (!q.next()) return {};
  const QString 元 = q.text(0);
  const QString 項 = q.text(1);
  // Lists from the register come in two kinds that 項目 alone tells apart.
  if (元 == QStringLiteral("MT_顧客台帳"))
    return 項 == QStringLiteral("お買上累計") ? QStringLiteral("買上累計") : QStringLiteral("顧客基本");
  if (元 == QStringLiteral("購入記録")) return QStringLiteral("購入記録");
  if (元 == QStringLiteral("保有商品")) return QStringLiteral("保有記録");
  if (元 == QStringLiteral("クレジット欄") || 元 == QStringLiteral("ｸﾚｼﾞｯﾄ欄")) return QStringLiteral("クレジット");
  if (元 == QStringLiteral("顧客家族")) return QStringLiteral("顧客家族");
  return {};
}

QStringList DM文面行削除(const QString& 文面名) {
  QStringList 画像;
  {
    // Read before the deletes, which remove the very rows that name the pictures.
    db::Query q(共通接続, "SELECT DISTINCT 画像ファイル名 FROM DM画像データ WHERE F_NAME = ?", {文面名});
    while (q.next())
      if (!q.text(0).trimmed().isEmpty()) 画像 << q.text(0);
  }
  for (const char* 表 : {"DM用紙向きデータ", "DM画像データ", "DM共通文データ", "DM挨拶文データ", "DM個別文データ"})
    db::exec(共通接続, "DELETE FROM " + 引用(QString::fromUtf8(表)) + " WHERE F_NAME = ?", {文面名});
  return 画像;
}

確定後失敗 DM文面削除(const QString& 文面名) {
  QStringList 画像;
  {
    // The block closes this transaction before the clean-up opens its own.
    db::Transaction t(共通接続);
    画像 = DM文面行削除(文面名);
    t.commit();
  }
  確定後失敗 後;
  確定後手順(後, 画像整理手順, [&] { 未使用画像ファイル削除(画像); });
  beep::鳴らす();
  return 後;
}

void 未使用画像ファイル削除(const QStringList& 候補) {
  // Nothing to check, so no lock is taken.
  if (候補.isEmpty()) return;
  // The lock keeps another workstation from naming a file between the count
  // and the deletion.
  db::Transaction t(共通接続);
  QString 小切手画像;
  try {
    小切手画像 = FUN設定値読込み(QStringLiteral("小切手社名図形")).trimmed();
  } catch (const db::DbError&) {
  }
  // Case-folded on both sides, so "LOGO.BMP" among the candidates matches a stock "logo.bmp" and
  // is kept.
  QSet<QString> 備付け;
  const QDir 元(paths::プログラムフォルダ());
  for (const QString& n : 元.entryList({"*.wmf", "*.jpg", "*.bmp"}, QDir::Files)) 備付け.insert(n.toCaseFolded());
  const QString フォルダ = 画像フォルダ();
  for (const QString& 名 : 候補) {
    // A name with a folder in it is never a file of ZUG itself.
    if (名.contains(u'/') || 名.contains(u'\\') || 名 == QStringLiteral("..") || 名 == QStringLiteral(".")) continue;
    if (名 == 小切手画像 || 備付け.contains(名.toCaseFolded())) continue;
    // Counted after the layout's rows are gone, so a remaining use comes from another layout or a
    // logo.
    if (FUN画像使用数(名) > 0) continue;
    QFile::remove(フォルダ + 名);
  }
  // No row was changed here; the commit just ends the lock.
  t.commit();
}

int FUN画像使用数(const QString& ファイル名) {
  // Both counts come from one statement and so from one state of the database: two layout rows and
  // one logo row give 3.
  return db::scalar(共通接続,
                    "SELECT (SELECT count(*) FROM DM画像データ WHERE 画像ファイル名 = ?) + "
                    "(SELECT count(*) FROM 請求書ロゴデータ WHERE ファイル名 = ?)",
                    {ファイル名, ファイル名})
      .toInt();
}
