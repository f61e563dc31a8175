/*
 * Brings an older book file up to the present layout through a numbered list of steps; the early
 * and closing steps are written here, with the table and column helpers they share. A step
 * typically looks at the tables, columns or settings rows on 共通接続 and adds what is lacking, so a
 * book that has them already passes unchanged. 文脈() carries what steps share with their caller:
 * progress callbacks, the driver's finding about the settings table, and file work put off until
 * later. Order matters: the settings table comes before the rows written to it, and the version is
 * written last.
 */
#include "maintenance/upgrade_steps.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QSet>
#include <cmath>
#include <cstring>
#include <optional>

#include "common/globals.h"
#include "common/housekeeping.h"
#include "common/settings.h"
#include "maintenance/restore.h"
#include "maintenance/upgrade.h"
#include "maintenance/upgrade_steps_late.h"
#include "maintenance/upgrade_steps_older_layouts.h"
#include "masters/list_table_names.h"
// The barcode, invoice-design, ledger-column and tax steps.
#include "maintenance/upgrade_steps_barcode_tax.h"
#include "platform/db.h"
#include "platform/event_pump.h"
#include "platform/msgbox.h"
#include "platform/program_end.h"
#include "platform/records.h"
#include "platform/text.h"

using namespace msgbox;

namespace 更新 {

namespace {

// SQL cannot bind an identifier with "?", so table and column names that arrive as arguments are
// quoted here before they go into a statement.
QString 名(const QString& s) { return db::識別子(s); }

// What a table keeps beside its columns, made again after a rebuild.
QStringList 付属定義(const QString& 表) {
  // Indexes that SQLite makes by itself for a key have no SQL text, so the NULL test leaves them
  // out: there is nothing to run again. Sorting by type puts indexes before triggers.
  QStringList out;
  db::Query q(共通接続,
              "SELECT sql FROM sqlite_master WHERE type IN ('index', 'trigger') AND tbl_name = ? AND sql IS NOT NULL "
              "ORDER BY type, rowid",
              {表});
  while (q.next()) out << q.text(0);
  return out;
}

struct 既存列 {
  QString 名前, 型, 既定;
  bool 非NULL;
  int 主キー;
};

// "notnull" is quoted because NOTNULL is an SQL keyword. The cid order is the column order of the
// table, which 再構築 keeps for the columns it carries over.
std::vector<既存列> 列一覧(const QString& 表) {
  std::vector<既存列> out;
  db::Query q(共通接続, "SELECT name, type, dflt_value, \"notnull\", pk FROM pragma_table_info(?) ORDER BY cid", {表});
  while (q.next()) out.push_back({q.text(0), q.text(1), q.text(2), q.integer(3) != 0, int(q.integer(4))});
  return out;
}

// The table made anew without 除く and, when 追加 has a name, with 追加 last
// holding 値式; every index and trigger still valid is made again.
void 再構築(const QString& 表, const QString& 除く, const 列定義& 追加, const QString& 値式) {
  const auto 列 = 列一覧(表);
  // Read before the drop below: DROP TABLE takes the table's indexes and triggers with it, and
  // their text could not be found afterwards.
  const QStringList 付属 = 付属定義(表);
  QStringList 定義, 移す, 元;
  QStringList 主キー;
  for (const 既存列& c : 列) {
    if (c.名前.compare(除く, Qt::CaseInsensitive) == 0) continue;
    // A column that 追加 redefines is skipped here and comes back last with its new type. 値式 may
    // still name the old column, because the SELECT below reads the old table.
    if (!追加.名前.isEmpty() && c.名前.compare(追加.名前, Qt::CaseInsensitive) == 0) continue;
    QString d = 名(c.名前) + (c.型.isEmpty() ? QString() : " " + c.型);
    if (c.非NULL) d += " NOT NULL";
    if (!c.既定.isEmpty()) d += " DEFAULT " + c.既定;
    定義 << d;
    移す << 名(c.名前);
    元 << 名(c.名前);
    if (c.主キー > 0) 主キー << 名(c.名前);
  }
  if (!追加.名前.isEmpty()) {
    定義 << 名(追加.名前) + " " + 追加.型 + (追加.既定.isEmpty() ? QString() : " DEFAULT " + 追加.既定);
    移す << 名(追加.名前);
    元 << 値式;
  }
  // The key is declared for the table as a whole, which also serves keys of several columns. In
  // SQLite a single INTEGER column named this way is still the alias of the rowid.
  if (!主キー.isEmpty()) 定義 << "PRIMARY KEY (" + 主キー.join(", ") + ")";
  const QString 新 = 表 + "__再構築";
  // A copy left under this name would make the CREATE TABLE fail.
  db::exec(共通接続, "DROP TABLE IF EXISTS " + 名(新));
  db::exec(共通接続, "CREATE TABLE " + 名(新) + " (" + 定義.join(", ") + ")");
  // Where no integer key fixes them, rowids are given out anew in the old order: rows 3, 7 and 9
  // become 1, 2 and 3. Code that reads by rowid therefore still sees the same sequence.
  db::exec(共通接続, "INSERT INTO " + 名(新) + " (" + 移す.join(", ") + ") SELECT " + 元.join(", ") + " FROM " + 名(表) +
                         " ORDER BY rowid");
  db::exec(共通接続, "DROP TABLE " + 名(表));
  // Views and other tables' triggers name the table, not the copy: the
  // rename leaves them as they are and they find the new table by name.
  db::exec(共通接続, "PRAGMA legacy_alter_table = ON");
  try {
    db::exec(共通接続, "ALTER TABLE " + 名(新) + " RENAME TO " + 名(表));
  } catch (...) {
    db::exec(共通接続, "PRAGMA legacy_alter_table = OFF");
    throw;
  }
  db::exec(共通接続, "PRAGMA legacy_alter_table = OFF");
  for (const QString& sql : 付属) {
    // When a column is only redefined, 除く is empty and the column still exists, so an index or
    // trigger that cannot be made is a real error and goes to the caller.
    try {
      db::exec(共通接続, sql);
    } catch (const db::DbError&) {
      // An index or trigger on the dropped column has nothing left to name.
      if (除く.isEmpty()) throw;
    }
  }
}

}  // namespace

QString 領域ファイル(const QString& 名) { return restore::大小無視ファイル(データ領域パス, 名); }

// Made on the first call and kept for the life of the process. Callers share this one object by
// reference, so callbacks and put-off work set in one place are seen in the others, and stay until
// someone replaces them.
実行文脈& 文脈() {
  static 実行文脈 c;
  return c;
}

// Without an application object, as in a run with no window, there are no events to handle and the
// call does nothing.
void 待機() {
  if (QCoreApplication::instance()) 事象::描画処理();
}

// The text is set first and painting handled after it, so the window can show the message before
// the long statement that usually follows blocks the thread.
void 状態(const QString& 文) {
  if (文脈().状態表示) 文脈().状態表示(文);
  待機();
}

// A view of the same name does not count. NOCASE follows SQLite, which ignores the case of ASCII
// letters in table names. An invalid QVariant means that no row was found.
bool 表有無(const QString& 表) {
  return db::scalar(共通接続, "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ? COLLATE NOCASE", {表})
      .isValid();
}

// Gives the declared type in capitals without blanks, so "Text (50)" reads as "TEXT(50)" and 列幅
// can match it. The result is empty both for a missing column and for one declared without a type;
// 列有無 tells them apart.
QString 列型(const QString& 表, const QString& 列) {
  const QVariant v =
      db::scalar(共通接続, "SELECT type FROM pragma_table_info(?) WHERE name = ? COLLATE NOCASE", {表, 列});
  return v.isValid() ? v.toString().toUpper().remove(' ') : QString();
}

bool 列有無(const QString& 表, const QString& 列) {
  return db::scalar(共通接続, "SELECT 1 FROM pragma_table_info(?) WHERE name = ? COLLATE NOCASE", {表, 列}).isValid();
}

// "TEXT(50)" has 8 characters, so mid(5, 2) gives "50" and the result is 50. A plain TEXT, another
// type or a missing column gives 0. SQLite does not enforce the width: here it serves as a mark of
// which layout the column has.
int 列幅(const QString& 表, const QString& 列) {
  const QString t = 列型(表, 列);
  if (!t.startsWith("TEXT(") || !t.endsWith(')')) return 0;
  return t.mid(5, t.size() - 6).toInt();
}

// 既定 is pasted in as SQL, so a text default brings its own quotes: "''" means an empty text, while
// an empty 既定 means no DEFAULT clause. No key is declared. A table that exists already makes the
// statement fail, hence the callers' 表有無 tests.
void 表作成(const QString& 表, const std::vector<列定義>& 列) {
  QStringList d;
  for (const 列定義& c : 列) d << 名(c.名前) + " " + c.型 + (c.既定.isEmpty() ? QString() : " DEFAULT " + c.既定);
  db::exec(共通接続, "CREATE TABLE " + 名(表) + " (" + d.join(", ") + ")");
}

// Rows already in the table read the default in the new column, or NULL when there is none. Adding
// a column twice is an error, so callers test for it first.
void 列追加(const QString& 表, const 列定義& c) {
  db::exec(共通接続, "ALTER TABLE " + 名(表) + " ADD COLUMN " + 名(c.名前) + " " + c.型 +
                         (c.既定.isEmpty() ? QString() : " DEFAULT " + c.既定));
}

// SQLite refuses DROP COLUMN for a key column or one that an index or trigger still names. The
// table is then copied without the column, and those indexes and triggers that no longer fit are
// left out.
void 列削除(const QString& 表, const QString& 列) {
  try {
    db::Transaction t(共通接続);
    db::exec(共通接続, "ALTER TABLE " + 名(表) + " DROP COLUMN " + 名(列));
    t.commit();
  } catch (const db::DbError&) {
    再構築(表, 列, {}, {});
  }
}

// The column ends up last in its table, declared by 新型 alone, so code that reads the table must go
// by column names and not by position. 値式 is SQL evaluated for each old row and may use the old
// column. The column must exist if 値式 names it.
void 列再定義(const QString& 表, const QString& 列, const QString& 新型, const QString& 値式) {
  再構築(表, {}, {列, 新型}, 値式);
}

// With 端末 set, only rows under NO 'A0' count; otherwise a row with this item under any NO is
// enough.
bool 設定行有無(const QString& 項目, bool 端末) {
  const QString sql = 端末 ? "SELECT 1 FROM 各種設定値 WHERE NO = 'A0' AND 設定項目 = ? LIMIT 1"
                           : "SELECT 1 FROM 各種設定値 WHERE 設定項目 = ? LIMIT 1";
  return db::scalar(共通接続, sql, {項目}).isValid();
}

// The rows form one group and the first stands for all: if its item is present, none of the group
// is written, even if a later one is missing. A new setting therefore needs a group of its own,
// not a place at the end of an old one.
void 設定行点検(const std::vector<設定行>& 行, bool 端末) {
  if (行.empty() || 設定行有無(行.front().項目, 端末)) return;
  for (const 設定行& r : 行) 設定値追加(r.NO, r.項目, r.値);
}

// 上限 is the greatest declared width that still gets widened. With 上限 10 and 幅 20, TEXT(10) is
// rebuilt as TEXT(20), and a second run finds 20 and leaves it. For that, 幅 must be above 上限. A
// column without a width counts as 0 and is widened too. The values lose blanks at both ends.
void 幅拡張(const QString& 表, const QString& 列, int 上限, int 幅) {
  if (!列有無(表, 列) || 列幅(表, 列) > 上限) return;
  列再定義(表, 列, QStringLiteral("TEXT(%1)").arg(幅), "TRIM(" + 名(列) + ")");
}

// 仮列 in 目印表 is the mark that the conversion is done. It is added after the last column, so its
// presence means that the whole list was gone through; tables or columns the book lacks are passed
// over. 目印表 itself must exist. CAST keeps NULL as NULL and turns text that is no number into 0.0.
void 倍精度化(const std::vector<倍精度列>& 列, const QString& 目印表, const QString& 仮列) {
  if (列有無(目印表, 仮列)) return;
  for (const 倍精度列& c : 列) {
    if (!列有無(c.表, c.列)) continue;
    列再定義(c.表, c.列, "REAL", "CAST(" + 名(c.列) + " AS REAL)");
  }
  列追加(目印表, {仮列, "REAL"});
}

// --- step 1 ---

void フォルダー属性解除段階() {
  QString f = データ領域パス;
  if (f.endsWith('/')) f.chop(1);
  フォルダー属性解除(f);
}

// --- steps 2 and 4 ---

namespace {

// The starting value of a settings item, from the list a new book is filled with. An item not in
// that list gives a single blank, not an empty text.
QString 立上値(const QString& 項目) {
  static const QHash<QString, QString> 値 = [] {
    QHash<QString, QString> h;
    for (const 設定既定値& d : 全体設定既定値()) h.insert(d.設定項目, d.設定値);
    return h;
  }();
  return 値.value(項目, QStringLiteral(" "));
}

// A record-file of the data folder, or nothing when the file is missing.
std::optional<QByteArray> 旧ファイル(const QString& ファイル) {
  QFile f(領域ファイル(ファイル));
  // An empty file still counts as present: it gives an empty array, and 記録 then supplies a record
  // of zero bytes.
  if (!f.exists() || !f.open(QIODevice::ReadOnly)) return std::nullopt;
  return f.readAll();
}

// Records count from 1: with a length of 32, record 2 starts at byte 32. A record cut short by the
// end of the data, or lying beyond it, is filled up with zero bytes, so reads at fixed offsets
// stay inside the array.
QByteArray 記録(const QByteArray& 全体, int n, int 長さ) {
  QByteArray r = 全体.mid((n - 1) * 長さ, 長さ);
  r.append(QByteArray(長さ - r.size(), '\0'));
  return r;
}

// Fields of a sequential text file: commas and line ends separate them,
// double quotes enclose a field that holds either.
QStringList 順次項目(const QString& 本文) {
  QStringList out;
  QString cur;
  // 引用 is true between quotes, where commas and line ends are plain text. 持つ remembers that the
  // field had quotes, so its blanks are kept and an empty "" still counts as a field. The line "A,
  // B", C gives the two fields [A, B] and [C].
  bool 引用 = false, 持つ = false;
  for (int i = 0; i < 本文.size(); ++i) {
    const QChar c = 本文[i];
    if (引用) {
      if (c == '"') 引用 = false;
      else cur += c;
      continue;
    }
    if (c == '"') {
      引用 = true;
      持つ = true;
    } else if (c == ',' || c == '\n' || c == '\r') {
      // CR LF is one line end; taken as two, it would add an empty field after each line.
      if (c == '\r' && i + 1 < 本文.size() && 本文[i + 1] == '\n') ++i;
      out << (持つ ? cur : cur.trimmed());
      cur.clear();
      持つ = false;
    } else {
      cur += c;
    }
  }
  // The last field may lack a line end. After a final separator nothing is pending, so no empty
  // field is added.
  if (!cur.isEmpty() || 持つ) out << (持つ ? cur : cur.trimmed());
  return out;
}

}  // namespace

void 各種設定値テーブル作成() {
  // Steps 2 and 4 both come here; the test makes the second call harmless to values already
  // stored.
  if (表有無("各種設定値")) return;
  状態("各種設定値 を 作成中　");
  表作成("各種設定値", {{"NO", "TEXT(3)"}, {"設定項目", "TEXT(50)"}, {"設定値", "TEXT(100)"}, {"初期値", "TEXT(100)"}});

  // The starter defaults hold unless the old file exists; then its first record replaces all
  // three, as 16-bit integers at bytes 0, 2 and 4.
  QString 仕入先 = 立上値("仕入先最大数"), 顧客 = 立上値("顧客先最大数"), 科目 = 立上値("勘定科目最大数");
  if (const auto b = 旧ファイル("最大数.dat")) {
    const QByteArray r = 記録(*b, 1, 32);
    仕入先 = QString::number(records::整数16読み(r, 0));
    顧客 = QString::number(records::整数16読み(r, 2));
    科目 = QString::number(records::整数16読み(r, 4));
  }
  設定値追加("01", "仕入先最大数", 仕入先);
  設定値追加("02", "顧客先最大数", 顧客);
  設定値追加("04", "勘定科目最大数", 科目);
  設定値追加("05", "仕入累計清算月", "3");
  設定値追加("06", "売上累計清算月", "12");

  QStringList 社名;
  if (const auto b = 旧ファイル("社名ﾃﾞｰﾀ.dat")) 社名 = 順次項目(cp932::復号(*b));
  // i from 0 to 5 gives NO "07" to "12" and the items 請求書社名0 to 請求書社名5. value(i) gives an empty
  // text where the file had fewer fields or was missing.
  for (int i = 0; i < 6; ++i) 設定値追加(QStringLiteral("%1").arg(7 + i, 2, 10, QChar('0')), QStringLiteral("請求書社名%1").arg(i), 社名.value(i));
  設定値追加("13", "請求書社名6", " ");
  // The old program read six fields only: the first comment was never filled.
  設定値追加("14", "請求書コメント1", " ");
  設定値追加("15", "請求書コメント2", " ");
  設定値追加("16", "請求書コメント3", " ");

  QString 行数 = 立上値("請求書用紙行数");
  if (const auto b = 旧ファイル("用紙長.dat")) 行数 = cp932::復号(記録(*b, 1, 32));
  設定値追加("17", "請求書用紙行数", 行数);

  const auto 担当 = 旧ファイル("担当者名.dat");
  for (int i = 1; i <= 5; ++i) {
    const QString 項目 = QStringLiteral("担当者名%1").arg(i);
    // i from 1 to 5 gives NO "18" to "22". The name is the first six bytes of its 32-byte record,
    // cut before decoding because the limit is in bytes: six bytes hold three double-byte
    // characters.
    設定値追加(QString::number(17 + i), 項目, 担当 ? cp932::復号(記録(*担当, i, 32).left(6)) : 立上値(項目));
  }
  設定値追加("27", "請求書用紙種類", "指定無し");
  設定値追加("28", "請求書客名欄TOP", "4");
  設定値追加("29", "請求書客名欄LEFT", "3");
  // Left empty on purpose of order: バージョン記入 fills it as the last step.
  設定値追加("90", "バージョンNO", "");
}

void 設定値テーブル作成段階() {
  // Goes by what the driver found before the run, not by a fresh look at the book.
  if (文脈().設定値テーブル有無 == "無し") 各種設定値テーブル作成();
}

void 各種設定値テーブル点検() {
  // Step 2 has made the table already when the driver reported "無し", so the question appears only
  // if the table is still lacking here. Answering no ends the program before this step has changed
  // anything.
  if (!表有無("各種設定値")) {
    const int 答 = MsgBox(
        "現在の データの形式は 旧形式です\r\rデータを 新システム用に 変換をします\r\r"
        "変換後は 旧システムでは 読込みは 出来なくなります\r\r新形式に 変換しますか?",
        vbYesNo + vbExclamation);
    if (答 == vbNo) {
      MsgBox("システムを終了します", vbOKOnly);
      program_end::endProgram();
    }
    各種設定値テーブル作成();
    MsgBox("新システム用に データの形式変換を 終了しました", vbOKOnly);
  }
  // A table just made by 各種設定値テーブル作成 holds item 27 already, so this group adds nothing to it,
  // while the groups from 30 on are not part of that table and are added below.
  設定行点検({{"27", "請求書用紙種類", "指定無し"}, {"28", "請求書客名欄TOP", "4"}, {"29", "請求書客名欄LEFT", "3"}});
  設定行点検({{"30", "RND", "0"}});
  設定行点検({{"31", "選択仕入先五十音順", "0"}, {"32", "選択顧客五十音順", "0"}, {"33", "選択顧客AB客", "0"}});
  // 選択文字サイズ has to lead this group: the items of 35 and 36 are blank and could not tell whether
  // the group is there.
  設定行点検({{"34", "選択文字サイズ", "9"}, {"35", " ", "0"}, {"36", " ", "0"}});
  設定行点検({{"37", "宛名ラベル規定値", "0"}});
}

// --- steps 5 and 6 ---

void 分類A_テーブル点検() {
  // Either table is enough to leave the book alone: one that has MT_分類3 gets no MT_分類A.
  if (表有無("MT_分類3") || 表有無("MT_分類A")) return;
  表作成("MT_分類A", {{"分類AID", "TEXT(4)"}, {"分類Aかな名", "TEXT(10)"}, {"分類A名", "TEXT(12)"}});
  if (!db::scalar(共通接続, "SELECT 1 FROM MT_分類A WHERE 分類AID = '0000'").isValid())
    db::exec(共通接続, "INSERT INTO MT_分類A (分類AID, 分類Aかな名, 分類A名) VALUES ('0000', '---------', '     ')");
  // Products with no class, NULL or blank, are pointed at the row '0000' made above, so that their
  // key finds a row in MT_分類A.
  if (列有無("MT_商品", "分類品種ID"))
    db::exec(共通接続, "UPDATE MT_商品 SET 分類品種ID = '0000' WHERE 分類品種ID IS NULL OR TRIM(分類品種ID) = ''");
}

// Entry 0 is the setting in use and starts with the same measures as entry 1. The text repeats the
// width, height and counts, so change both together. In it 行 is the number of labels across (最大列数)
// and 段 the number down (最大段数): entry 5 has 2 and 6 and reads "2行 * 6段".
const std::vector<ラベル配置>& ラベル配置一覧() {
  static const std::vector<ラベル配置> v = {
      {0, 21.5, 42.3, 0, 6, 0, 70, 0, 3, "[巾:70 * 高:42.3]  3行 * 6段    現在設定値"},
      {1, 21.5, 42.3, 0, 6, 0, 70, 0, 3, "[巾:70 * 高:42.3]  3行 * 6段"},
      {2, 21.17, 38.1, 2.5, 6, 19, 53.34, 2.5, 3, "[巾:53.34 * 高:38.1]  3行 * 6段"},
      {3, 0, 42.3, 0, 7, 0, 70, 0, 3, "[巾:70 * 高:42.3]  3行 * 7段"},
      {4, 27, 30.75, 0, 8, 10, 63, 0, 3, "[巾:63 * 高:30.75]  3行 * 8段"},
      {5, 20, 42.3, 0, 6, 20, 83.8, 3.8, 2, "[巾:83.8 * 高:42.3]  2行 * 6段"},
      {6, 25, 48, 0, 5, 10, 89, 2, 2, "[巾:89 * 高:48]  2行 * 5段"},
      {7, 32, 25.4, 0, 9, 10, 45.2, 2.5, 4, "[巾:45.2 * 高:25.4]  4行 * 9段"},
  };
  return v;
}

void ラベル設定値_テーブル点検() {
  // An existing table is left whole, so measures changed in it are not overwritten.
  if (表有無("ラベル設定値")) return;
  表作成("ラベル設定値", {{"NO", "INTEGER"},
                          {"トップマージン", "REAL"},
                          {"ラベル高さ", "REAL"},
                          {"縦間隔", "REAL"},
                          {"最大段数", "INTEGER"},
                          {"左マージン", "REAL"},
                          {"ラベル幅", "REAL"},
                          {"横間隔", "REAL"},
                          {"最大列数", "INTEGER"},
                          {"ラベル種類", "TEXT(80)"}});
  if (db::scalar(共通接続, "SELECT 1 FROM ラベル設定値 WHERE NO = 0").isValid()) return;
  for (const ラベル配置& l : ラベル配置一覧())
    db::exec(共通接続,
             "INSERT INTO ラベル設定値 (NO, トップマージン, ラベル高さ, 縦間隔, 最大段数, 左マージン, ラベル幅, 横間隔, "
             "最大列数, ラベル種類) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
             {l.NO, l.トップマージン, l.ラベル高さ, l.縦間隔, l.最大段数, l.左マージン, l.ラベル幅, l.横間隔, l.最大列数,
              QString::fromUtf8(l.ラベル種類)});
}

// --- steps 7 and 8 ---

namespace {

void 旧抽出済みデータ削除() {
  QStringList 名前;
  {
    // The names are gathered and the query closed before the first drop: SQLite refuses DROP TABLE
    // while a read on the same connection is still open.
    db::Query q(共通接続, "SELECT フアイル名 FROM 抽出済み題名 ORDER BY rowid");
    while (q.next()) 名前 << q.text(0);
  }
  for (const QString& n : 名前) {
    // A stored name reaches SQL only as a list table of the book, quoted.
    const QString 表 = リスト名::リスト実表(n);
    if (表.isEmpty()) continue;
    // A list that cannot be dropped is passed over, so the others still go.
    try {
      db::exec(共通接続, "DROP TABLE " + 名(表));
    } catch (const db::DbError&) {
    }
  }
  try {
    db::exec(共通接続, "DROP TABLE 抽出済み題名");
  } catch (const db::DbError&) {
  }
}

// Turns each 174-byte record into up to six rows that share the 登録番号 1000 + i. A record holds 12
// account codes of 4 bytes (0 to 47), 12 doubles (48 to 143) and a text of 30 bytes (144 to 173).
// Codes and amounts 0 to 5 are the debit side, 6 to 11 the credit side, so entry j pairs with j +
// 6.
void 簡単仕訳用データ書き写し() {
  const QString ファイル = 領域ファイル("簡単仕訳.dat");
  QByteArray 全体;
  {
    QFile f(ファイル);
    if (f.open(QIODevice::ReadOnly)) 全体 = f.readAll();
  }
  // Rounded, not cut: 520 bytes give 2.99 and so 3 records, the last filled up by 記録, while 400
  // bytes give 2.3 and so 2. A missing file gives 0 and the loop does not run.
  const int 件数 = int(std::nearbyint(全体.size() / 174.0));
  // Amounts are stored as text with up to 15 significant digits, so 1200.0 becomes "1200". The
  // test for zero also catches a negative zero.
  auto 金額文 = [](double v) { return v == 0 ? QStringLiteral("0") : QString::number(v, 'g', 15); };
  if (件数 > 0) 状態("簡単仕訳 を 変換中　");
  for (int i = 1; i <= 件数; ++i) {
    if (文脈().件数表示) 文脈().件数表示(QString::number(i));
    if (文脈().進捗表示) 文脈().進捗表示(件数 + 1, i);
    待機();
    const QByteArray r = 記録(全体, i, 174);
    QString 科目[12], 金額[12];
    for (int k = 0; k < 12; ++k) {
      科目[k] = records::文字読み(r, k * 4, 4);
      double v;
      // Copied by bytes because a double inside a byte array need not be aligned. The last one
      // ends at 48 + 88 + 8 = 144, where the text begins.
      std::memcpy(&v, r.constData() + 48 + k * 8, 8);
      金額[k] = 金額文(v);
    }
    const QString 文 = cp932::復号(r.mid(144, 30));
    for (int j = 0; j < 6; ++j) {
      // A pair without either code is an unused line of the record. With one code missing the row
      // is kept, and a blank stands in for that code.
      if (科目[j].isEmpty() && 科目[j + 6].isEmpty()) continue;
      db::exec(共通接続,
               "INSERT INTO 簡単入力用仕訳データ (登録番号, 処理項目, 摘要文, 説明項目, 借方科目, 貸方科目, 借方金額, "
               "貸方金額) VALUES (?, ' ', ?, ?, ?, ?, ?, ?)",
               {1000 + i, 文, 文, 科目[j].isEmpty() ? QStringLiteral(" ") : 科目[j],
                科目[j + 6].isEmpty() ? QStringLiteral(" ") : 科目[j + 6], 金額[j], 金額[j + 6]});
    }
  }
  // The old file is not removed here but handed to 後処理: a run that fails later leaves the book as
  // it was, and the next one must be able to read this file again. The path is captured by value
  // because the local is gone by then.
  if (QFile::exists(ファイル)) 文脈().後処理.push_back([ファイル] { QFile::remove(ファイル); });
}

}  // namespace

void 抽出済み題名_テーブル点検() {
  if (表有無("抽出済み題名")) {
    // WSQL8, the last column of the present layout, marks a current table. An older one is not
    // converted: its lists are dropped with it and an empty table takes its place.
    if (列有無("抽出済み題名", "WSQL8")) return;
    旧抽出済みデータ削除();
  }
  std::vector<列定義> 列 = {{"NO", "INTEGER", "0"},          {"日付", "TEXT"},
                            {"フアイル名", "TEXT(50)"},      {"抽出元テーブル", "TEXT(50)"},
                            {"重ね元ファイル", "TEXT(50)"},  {"項目", "TEXT(50)"},
                            {"条件", "TEXT(50)"},            {"条件FRM", "TEXT(50)"},
                            {"データ1", "TEXT(50)", "''"},   {"データ2", "TEXT(50)", "''"},
                            {"データ3", "TEXT(50)", "''"},   {"開始年月", "TEXT(20)"},
                            {"終了年月", "TEXT(20)"}};
  for (int i = 1; i <= 8; ++i) 列.push_back({QStringLiteral("WSQL%1").arg(i), "TEXT(255)", "''"});
  表作成("抽出済み題名", 列);
}

void 簡単仕訳用データ_テーブル点検() {
  if (!表有無("簡単入力用仕訳データ")) {
    表作成("簡単入力用仕訳データ", {{"登録番号", "INTEGER"},
                                    {"処理項目", "TEXT(20)"},
                                    {"摘要文", "TEXT(50)", "''"},
                                    {"説明項目", "TEXT(100)", "''"},
                                    {"借方科目", "TEXT(5)"},
                                    {"貸方科目", "TEXT(5)"},
                                    {"借方金額", "TEXT(10)"},
                                    {"貸方金額", "TEXT(10)"},
                                    {"相手先コード", "TEXT(10)", "''"},
                                    {"掛摘要文", "TEXT(50)", "''"}});
    簡単仕訳用データ書き写し();
    if (!表有無("販売主力商品リスト")) 表作成("販売主力商品リスト", {{"品種ID", "TEXT(4)"}, {"A", "TEXT(12)"}});
  }
  // A table just made above has the column and takes the first branch, where the copied rows stay
  // because their 相手先コード is the default ''. An older table gets both columns as a pair; its rows
  // hold NULL in them.
  if (列有無("簡単入力用仕訳データ", "相手先コード")) {
    db::exec(共通接続, "DELETE FROM 簡単入力用仕訳データ WHERE 相手先コード = '1'");
  } else {
    列追加("簡単入力用仕訳データ", {"相手先コード", "TEXT(10)"});
    列追加("簡単入力用仕訳データ", {"掛摘要文", "TEXT(50)"});
  }
}

// --- steps 9 and 10 ---

void 摘要文データ_テーブル点検() {
  if (列有無("摘要文", "摘要文かな")) return;
  列追加("摘要文", {"摘要文かな", "TEXT(50)"});
  // The added column has no default and would read NULL in the old rows; they get an empty text
  // instead.
  db::exec(共通接続, "UPDATE 摘要文 SET 摘要文かな = ''");
}

void 活動情報_テーブル点検() {
  if (表有無("活動情報")) return;
  std::vector<列定義> 列 = {{"登録番号", "TEXT(8)"}, {"顧客ID", "TEXT(10)"}, {"仕訳番号", "TEXT(8)"},
                            {"日付", "TEXT(10)"}};
  // Adds a text column of width w and beside it an INTEGER column with "K" after the name: 組("色",
  // 20) gives 色 TEXT(20) and 色K INTEGER.
  auto 組 = [&](const char* n, int w) {
    列.push_back({QString::fromUtf8(n), QStringLiteral("TEXT(%1)").arg(w)});
    列.push_back({QString::fromUtf8(n) + "K", "INTEGER"});
  };
  組("区分", 50);
  組("品種", 10);
  組("型式", 50);
  組("色", 20);
  組("見込度", 20);
  組("メーカー名", 20);
  組("作業内容", 100);
  列.push_back({"金額", "TEXT(10)"});
  組("保証期間有無", 50);
  組("購入店", 20);
  組("備考", 100);
  組("担当者", 100);
  列.push_back({"処理年月", "TEXT(8)"});
  表作成("活動情報", 列);
  if (!表有無("活動使用部品等"))
    表作成("活動使用部品等", {{"登録番号", "TEXT(8)"},
                              {"仕訳番号", "TEXT(8)"},
                              {"使用部品技術料等", "TEXT(50)"},
                              {"使用部品技術料等K", "INTEGER"},
                              {"数量", "INTEGER"},
                              {"価格", "INTEGER"}});
  if (!設定行有無("最新記録仕訳番号")) 設定値追加("38", "最新記録仕訳番号", "10000001");
}

// --- after step 113, and step 114 ---

void 月計と索引の補完() {
  // A key the program reads that no step brings (one the older program
  // wrote only on first use) comes with the starter book's default.
  QSet<QString> 既存;
  {
    // Rows whose NO begins with A are left out, so an item present only there still gets its
    // global row. NULL has to be asked for by name: NULL NOT LIKE 'A%' is not true, and the item
    // would seem to be missing.
    db::Query q(共通接続, "SELECT DISTINCT 設定項目 FROM 各種設定値 WHERE NO IS NULL OR NO NOT LIKE 'A%'");
    while (q.next()) 既存.insert(q.text(0));
  }
  for (const 設定既定値& d : 全体設定既定値())
    if (!既存.contains(d.設定項目)) 設定値追加(d.NO, d.設定項目, d.設定値);
  鍵と索引の補完();
}

// The driver decides by this version whether a book is current, so it may be written only when the
// other steps are through.
void バージョン記入() { 設定値書込み("バージョンNO", 帳簿バージョン()); }

// --- the list ---

const std::vector<段階>& 段階一覧() {
  // The order of the entries is part of their meaning: later steps build on tables and columns
  // that earlier ones bring, and 114 must stay last. Entries 32 and 72 run the same function,
  // which therefore has to bear a second run. The text is a label and need not match the function,
  // as in 59, 84 and 97.
  static const std::vector<段階> v = {
      {1, "フォルダー属性解除", フォルダー属性解除段階},
      {2, "各種設定値テーブル作成", 設定値テーブル作成段階},
      {3, "商品外売上テーブル点検", 商品外売上テーブル点検},
      {4, "各種設定値テーブル点検", 各種設定値テーブル点検},
      {5, "分類A_テーブル点検", 分類A_テーブル点検},
      {6, "ラベル設定値_テーブル点検", ラベル設定値_テーブル点検},
      {7, "抽出済み題名_テーブル点検", 抽出済み題名_テーブル点検},
      {8, "簡単仕訳用データ_テーブル点検", 簡単仕訳用データ_テーブル点検},
      {9, "摘要文データ_テーブル点検", 摘要文データ_テーブル点検},
      {10, "活動情報_テーブル点検", 活動情報_テーブル点検},
      {11, "顧客マスター電話番号2点検", 顧客マスター電話番号2点検},
      {12, "小切手社名点検", 小切手社名点検},
      {13, "新分類マスターテーブルの有無点検", 新分類マスターテーブルの有無点検},
      {14, "マスターコード4桁変更", マスターコード4桁変更},
      {15, "顧客マスター担当者欄点検", 顧客マスター担当者欄点検},
      {16, "仕入先台帳訪問順_フィールド点検", 仕入先台帳訪問順_フィールド点検},
      {17, "新_予定表テーブル点検", 新_予定表テーブル点検},
      {18, "各かな名_品名_フィールド拡張と購入記録購入年月日修正", 各かな名_品名_フィールド拡張と購入記録購入年月日修正},
      {19, "葉書用データー点検", 葉書用データー点検},
      {20, "請求書控え点検", 請求書控え点検},
      {21, "割賦金利表テーブル点検", 割賦金利表テーブル点検},
      {22, "摘要文ID_フィールド点検", 摘要文ID_フィールド点検},
      {23, "顧客台帳締め日欄フィールド点検", 顧客台帳締め日欄フィールド点検},
      {24, "〆日設定有無点検", 〆日設定有無点検},
      {25, "基本自社名用データー点検", 基本自社名用データー点検},
      {26, "保有商品欄_購入記録欄_クレジット欄_商品ID用フィールド点検", 保有商品欄_購入記録欄_クレジット欄_商品ID用フィールド点検},
      {27, "摘要コメント自動挿入設定値点検", 摘要コメント自動挿入設定値点検},
      {28, "バックアップ先点検", バックアップ先点検},
      {29, "商品出納帳_品売価_倍精度フィールドの点検", 商品出納帳_品売価_倍精度フィールドの点検},
      {30, "税差異計算法設定値点検", 税差異計算法設定値点検},
      {31, "顧客活動情報登録有無設定値点検", 顧客活動情報登録有無設定値点検},
      {32, "主力で使う口座名点検", 主力で使う口座名点検},
      {33, "各決算月の当期利益_振替仕訳処理", 各決算月の当期利益_振替仕訳処理},
      {34, "フォーム初期値テーブル点検", フォーム初期値テーブル点検},
      {35, "部門Aテーブル点検", 部門Aテーブル点検},
      {36, "初期表品とマスター_一覧表示チェック項目点検", 初期表品とマスター_一覧表示チェック項目点検},
      {37, "金利表支払回数_フィールド点検", 金利表支払回数_フィールド点検},
      {38, "バーコードラベル設定値_テーブル点検", バーコードラベル設定値_テーブル点検},
      {39, "顧客保有商品登録自動起動設定", 顧客保有商品登録自動起動設定},
      {40, "担当_部門_並び順_単位TBL_フィールド点検", 担当_部門_並び順_単位TBL_フィールド点検},
      {41, "手動在庫入力フィールド有無点検", 手動在庫入力フィールド有無点検},
      {42, "郵便番号フィールド有無点検", 郵便番号フィールド有無点検},
      {43, "地区テーブル点検", 地区テーブル点検},
      {44, "単位TBL_予備フィールド点検", 単位TBL_予備フィールド点検},
      {45, "請求書の枠色太さ設定の有無点検", 請求書の枠色太さ設定の有無点検},
      {46, "請求書自社名データ_テーブル_有無点検", 請求書自社名データ_テーブル_有無点検},
      {47, "レシート用社名データー点検", レシート用社名データー点検},
      {48, "レシートプリンター初回印刷_メモ用各種設定値点検", レシートプリンター初回印刷_メモ用各種設定値点検},
      {49, "商品内訳メモテーブル点検", 商品内訳メモテーブル点検},
      {50, "COMポート設定値の有無点検", COMポート設定値の有無点検},
      {51, "カスタマディスプレィ利用設定値の有無点検", カスタマディスプレィ利用設定値の有無点検},
      {52, "顧客家族欄の利用設定値の有無点検", 顧客家族欄の利用設定値の有無点検},
      {53, "掛元帳_活動使用部品_商品IDフィールド点検", 掛元帳_活動使用部品_商品IDフィールド点検},
      {54, "請求書ゼロ円金額表示有無_各種設定値点検", 請求書ゼロ円金額表示有無_各種設定値点検},
      {55, "商品マスター_商品出納帳_課税区分フィールド点検", 商品マスター_商品出納帳_課税区分フィールド点検},
      {56, "販売価格入力優先順位設定値の有無点検", 販売価格入力優先順位設定値の有無点検},
      {57, "商品検索既定フィールド_各種設定値点検", 商品検索既定フィールド_各種設定値点検},
      {58, "バーコードラベル新_テーブル点検", バーコードラベル新_テーブル点検},
      {59, "商品出納帳他_数量フィールド倍精度に変更", 数量倍精度化段階},
      {60, "請求書小計の摘要文表示有無_各種設定値点検", 請求書小計の摘要文表示有無_各種設定値点検},
      {61, "商品出納帳_並順_フィールド点検", 商品出納帳_並順_フィールド点検},
      {62, "消費税端数処理項目有無_各種設定値点検", 消費税端数処理項目有無_各種設定値点検},
      {63, "仕訳帳_消費税対応科目ID_フィールド点検", 仕訳帳_消費税対応科目ID_フィールド点検},
      {64, "消費税率_テーブル点検", 消費税率_テーブル点検},
      {65, "税率MEM_テーブル点検", 税率MEM_テーブル点検},
      {66, "商品出納帳課税率フィールド追加", 商品出納帳課税率フィールド追加},
      {67, "課税区分TBL_テーブル点検", 課税区分TBL_テーブル点検},
      {68, "売掛振替_自動科目設定用項目_点検追加", 売掛振替_自動科目設定用項目_点検追加},
      {69, "商品マスター課税を課税一般に変更", 商品マスター課税を課税一般に変更},
      {70, "領収書用データー点検", 領収書用データー点検},
      {71, "顧客呼出方式点検", 顧客呼出方式点検},
      {72, "主力で使う口座名点検", 主力で使う口座名点検},
      {73, "自動設定用科目の項目追加", 自動設定用科目の項目追加},
      {74, "勘定科目変更禁止フィールド有無点検", 勘定科目変更禁止フィールド有無点検},
      {75, "バーコード印刷用プリンターの選択_各種設定値点検", バーコード印刷用プリンターの選択_各種設定値点検},
      {76, "売価掛率_テーブル点検", 売価掛率_テーブル点検},
      {77, "ポイントフィールド有無点検", ポイントフィールド有無点検},
      {78, "商品出納帳ポイントフィールド有無点検", 商品出納帳ポイントフィールド有無点検},
      {79, "DM共通文データ_テーブル_有無点検", DM共通文データ_テーブル_有無点検},
      {80, "納品書発行設定値点検", 納品書発行設定値点検},
      {81, "納品書の発行既定値点検", 納品書の発行既定値点検},
      {82, "商品出納帳_商品メモフィールド有無点検", 商品出納帳_商品メモフィールド有無点検},
      {83, "消費税計上既定値_有無点検", 消費税計上既定値_有無点検},
      {84, "旧バックアップ先データを新バックアップ先用にコンバート弟二段", 旧バックアップ先変換},
      {85, "ZUGフォルダーの有無点検", ZUGフォルダーの有無点検},
      {86, "購入記録_税込価格フィールド有無点検", 購入記録_税込価格フィールド有無点検},
      {87, "請求書商品税込み表示_点検", 請求書商品税込み表示_点検},
      {88, "保有商品登録最大数設定値点検", 保有商品登録最大数設定値点検},
      {89, "請求書の旧ロゴIDの点検", 請求書の旧ロゴIDの点検},
      {90, "レシートの発行既定値点検", レシートの発行既定値点検},
      {91, "納品書税込表示有無点検", 納品書税込表示有無点検},
      {92, "商品出納帳_請求書用品名フィールド有無点検", 商品出納帳_請求書用品名フィールド有無点検},
      {93, "見積書テーブル点検", 見積書テーブル点検},
      {94, "見積書発行設定値点検", 見積書発行設定値点検},
      {95, "仮納品書テーブル点検", 仮納品書テーブル点検},
      {96, "仮納品書発行設定値点検", 仮納品書発行設定値点検},
      {97, "商品内訳メモの販売単価フィールドを倍制度に変換", 商品内訳メモ税込単価倍精度化},
      {98, "宛名_DM印刷葉書サイズ設定点検", 宛名_DM印刷葉書サイズ設定点検},
      {99, "見積書_仮納品書の売上済みフィールド有無点検", 見積書_仮納品書の売上済みフィールド有無点検},
      {100, "保有家族日付変換", 保有家族日付変換},
      {101, "年号表テーブル有無点検", 年号表テーブル有無点検},
      {102, "勘定科目のフィールド長変更", 勘定科目のフィールド長変更},
      {103, "起動時の日付セット選択_点検", 起動時の日付セット選択_点検},
      {104, "新自動設定科目テーブル点検", 新自動設定科目テーブル点検},
      {105, "売掛元帳の摘要文フィールド長変更", 売掛元帳の摘要文フィールド長変更},
      {106, "買掛元帳の摘要文フィールド長変更", 買掛元帳の摘要文フィールド長変更},
      {107, "主仕訳テーブルに見積書ID_仮納品書IDの追加点検", 主仕訳テーブルに見積書ID_仮納品書IDの追加点検},
      {108, "年度設定方式値の有無点検", 年度設定方式値の有無点検},
      {109, "抽出済みファイルのバージョンアップ", 抽出済みファイルのバージョンアップ},
      {110, "在庫合せ用TBLの点検", 在庫合せ用TBLの点検},
      {111, "個別文テーブルセット文_フィールド点検", 個別文テーブルセット文_フィールド点検},
      {112, "文面区分TBLフィールド点検", 文面区分TBLフィールド点検},
      {113, "文面_用紙サイズ_フィールド点検", 文面_用紙サイズ_フィールド点検},
      {114, "設定値書込み", バージョン記入},
  };
  return v;
}

}  // namespace 更新
