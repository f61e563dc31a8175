/*
 * Copies one direct-mail layout, rows and picture files together, between the book (共通接続) and the
 * exchange file of a folder. Both directions read the layout's rows and check its picture names
 * first, then write header, pictures and texts to the target in one transaction. Picture files lie
 * outside that transaction, so 画像控え records them and its destructor undoes them unless 確定 was set
 * after the commit. 持出し writes into tables that it does not create, so 交換ファイル準備 has to run before
 * it.
 */
#include "direct_mail/dm_exchange.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QVariant>

#include "common/globals.h"
#include "platform/db.h"

namespace dm_exchange {

namespace {

// DM用紙向きデータ is left out because its 区分TBL holds the layout's kind, which both copies read and
// write.
const QStringList 区分列を外す表{"DM画像データ", "DM共通文データ", "DM挨拶文データ", "DM個別文データ"};
const QStringList 五表{"DM用紙向きデータ", "DM画像データ", "DM共通文データ", "DM挨拶文データ", "DM個別文データ"};

// The header has no 用紙サイズ here and the individual lines no 共通文組番号, so neither value travels with a
// layout.
const char* 交換表定義 =
    "CREATE TABLE DM用紙向きデータ (区分TBL TEXT(100), F_NAME TEXT(100), 用紙向き TEXT(10), 登録日時 TEXT);"
    "CREATE TABLE DM共通文データ (F_NAME TEXT(100), NO INTEGER, コメント TEXT(100), POSX REAL, POSY REAL, "
    "サイズ REAL, 書体 TEXT(50), 色 REAL, 表示有無 INTEGER);"
    "CREATE TABLE DM個別文データ (F_NAME TEXT(100), NO INTEGER, コメント TEXT(100), POSX REAL, POSY REAL, "
    "サイズ REAL, 書体 TEXT(50), 色 REAL, 表示有無 INTEGER);"
    "CREATE TABLE DM画像データ (F_NAME TEXT(100), NO INTEGER, 画像ファイル名 TEXT(250), POSX REAL, POSY REAL, "
    "サイズX REAL, サイズY REAL, 表示有無 INTEGER);"
    "CREATE TABLE DM挨拶文データ (F_NAME TEXT(100), NO INTEGER, コメント TEXT(255), POSX REAL, POSY REAL, "
    "サイズ REAL, 書体 TEXT(50), 色 REAL, 表示有無 INTEGER)";

// One list serves both the SELECT and the INSERT, so values go back in the order they were read.
// The copies address index 2 directly (the text here, the file name in 画像列); a column put before
// it would shift that.
const QString 文列 = QStringLiteral("F_NAME, NO, コメント, POSX, POSY, サイズ, 書体, 色, 表示有無");
const QString 画像列 = QStringLiteral("F_NAME, NO, 画像ファイル名, POSX, POSY, サイズX, サイズY, 表示有無");

QString 帳簿画像フォルダ() { return 末尾付き(データ領域パス) + QStringLiteral("ZUG/"); }

// "yyyy/mm/dd hh:nn:ss" (or a date alone) as the grids show it.
QString 日時表示(const QString& s) {
  const QString t = s.trimmed();
  // Too short for a date: shown as stored. Otherwise "yyyy/mm/dd 09:30:00" becomes "yyyy mm dd
  // 09:30", and a date alone ends in "00:00".
  if (t.size() < 10) return t;
  QString d = t.left(10);
  d.replace(u'/', u' ').replace(u'-', u' ');
  const QString 時 = t.size() >= 16 ? t.mid(11, 5) : QStringLiteral("00:00");
  return d + u' ' + 時;
}

using 行 = QVariantList;

// 表 and 列 go into the SQL as text and come from constants of this file; only 名 is bound. The
// header table has no NO to sort by. With 上限 the rows of the lowest NO are kept, and -1 reads them
// all.
QVector<行> 行読込み(db::Connection& c, const QString& 表, const QString& 列, const QString& 名, int 上限 = -1) {
  QString sql = "SELECT " + 列 + " FROM " + db::識別子(表) + " WHERE F_NAME = ?";
  if (表 != QStringLiteral("DM用紙向きデータ")) sql += " ORDER BY NO";
  if (上限 > 0) sql += " LIMIT " + QString::number(上限);
  db::Query q(c, sql, {名});
  QVector<行> r;
  while (q.next()) {
    行 v;
    for (int i = 0; i < q.columnCount(); ++i) v << q.value(i);
    r << v;
  }
  return r;
}

// One placeholder is made per value, so v must hold as many values as 列 has names, in the same
// order.
void 行追加(db::Connection& c, const QString& 表, const QString& 列, const 行& v) {
  QStringList ph;
  for (int i = 0; i < v.size(); ++i) ph << QStringLiteral("?");
  db::exec(c, "INSERT INTO " + db::識別子(表) + " (" + 列 + ") VALUES (" + ph.join(", ") + ")", v);
}

// A table the file lacks gives no rows and so false, and the caller then skips its ALTER TABLE.
bool 列有り(db::Connection& c, const QString& 表, const QString& 列) {
  db::Query q(c, "SELECT name FROM pragma_table_info(?)", {表});
  while (q.next())
    if (q.text(0) == 列) return true;
  return false;
}

// The files a copy made and the files it moved aside, undone on a failure.
struct 画像控え {
  QStringList 作成;
  QList<QPair<QString, QString>> 退避;  // original, aside
  // Stays false on every exit by exception, which makes undoing the default.
  bool 確定 = false;
  ~画像控え() {
    if (確定) {
      for (const auto& p : 退避) QFile::remove(p.second);
      return;
    }
    // The copies go first: QFile::rename does not overwrite, so a file moved aside could not
    // return while its copy still holds the name.
    for (const QString& f : 作成) QFile::remove(f);
    for (const auto& p : 退避) QFile::rename(p.second, p.first);
  }
};

void 画像複写(const QString& 元, const QString& 先, 画像控え& 控え) {
  if (!QFileInfo(元).isFile())
    throw 交換エラー(QStringLiteral("画像ファイル [ ") + QFileInfo(元).fileName() + QStringLiteral(" ] が 見つかりません"));
  if (QFileInfo::exists(先)) {
    // Replaced only where the caller decided so: moved aside until the commit.
    const QString 脇 = 先 + QStringLiteral(".退避中");
    // A file left here under the aside name would make the rename fail.
    QFile::remove(脇);
    if (!QFile::rename(先, 脇))
      throw 交換エラー(QStringLiteral("画像ファイル [ ") + QFileInfo(先).fileName() + QStringLiteral(" ] を 置き換えられません"));
    // Recorded before the copy is tried, so a failed copy still brings the old file back.
    控え.退避 << qMakePair(先, 脇);
  }
  if (!QFile::copy(元, 先))
    throw 交換エラー(QStringLiteral("画像ファイル [ ") + QFileInfo(元).fileName() + QStringLiteral(" ] を 複写できません"));
  // Recorded only once the copy succeeded, so the undo does not delete a file that was not made
  // here.
  控え.作成 << 先;
}

void 名前点検(const QString& 名) {
  if (!画像名妥当(名))
    throw 交換エラー(QStringLiteral("画像ファイル名 [ ") + 名 + QStringLiteral(" ] は 使えません\r\r何も 書込みませんでした"));
}

// Turns the empty answer of FUNファイル名の変更 into an exception, which rolls the rows back and lets 画像控え
// remove the pictures copied so far.
QString 衝突名(const QString& 名, const QString& フォルダ, const QStringList& 使用中) {
  const QString n = FUNファイル名の変更(名, フォルダ, 使用中);
  if (n.isEmpty())
    throw 交換エラー(QStringLiteral("画像ファイル [ ") + 名 + QStringLiteral(" ] の 保存名が 作れません\r\r何も 書込みませんでした"));
  return n;
}

bool 使用中か(const QString& フォルダ, const QString& 名, const QStringList& 使用中) {
  return QFileInfo::exists(フォルダ + 名) || 使用中.contains(名);
}

// Without a paper size NULL is selected in its place, so the column numbers below hold for both
// files. 登録日時 sorts as text, which follows time for zero-padded values; rowid puts the later of
// two equal times first.
QVector<一覧行> 一覧読込み(db::Connection& c, bool 用紙有り) {
  db::Query q(c, QStringLiteral("SELECT F_NAME, 区分TBL, 用紙向き, ") +
                     (用紙有り ? QStringLiteral("用紙サイズ") : QStringLiteral("NULL")) +
                     ", 登録日時 FROM DM用紙向きデータ ORDER BY 登録日時 DESC, rowid DESC");
  QVector<一覧行> r;
  while (q.next()) {
    一覧行 x{q.text(0), q.text(1), q.text(2), q.text(3), 日時表示(q.text(4))};
    if (x.用紙サイズ.trimmed().isEmpty()) x.用紙サイズ = QStringLiteral("A4");
    r << x;
  }
  return r;
}

QString 交換ファイル(const QString& フォルダ) { return 末尾付き(フォルダ) + 交換ファイル名; }

}  // namespace

QString 末尾付き(const QString& フォルダ) {
  // An empty path stays empty, since a "/" added to it would name the root folder.
  if (フォルダ.isEmpty() || フォルダ.endsWith(u'/')) return フォルダ;
  return フォルダ + u'/';
}

bool 交換ファイル有無(const QString& フォルダ) { return QFileInfo(交換ファイル(フォルダ)).isFile(); }

QVector<一覧行> 帳簿一覧() { return 一覧読込み(共通接続, true); }

QVector<一覧行> 交換一覧(const QString& フォルダ) {
  db::Connection c;
  c.open(交換ファイル(フォルダ), db::OpenMode::ReadOnly);
  auto r = 一覧読込み(c, false);
  // The shared reader has turned the missing size into "A4"; it is blanked again because the
  // exchange file states none.
  for (auto& x : r) x.用紙サイズ.clear();
  return r;
}

// "logo.bmp" gives "logoA.bmp", then "logoAA.bmp"; "a.b.bmp" gives "aA.b.bmp". The name passed in
// is not tested itself, so callers ask only when it is taken.
QString FUNファイル名の変更(const QString& 名, const QString& フォルダ, const QStringList& 使用中) {
  QString n = 名;
  for (int i = 0; i < 11; ++i) {
    const qsizetype dot = n.indexOf(u'.');
    if (dot < 0) return {};
    n = n.left(dot) + QStringLiteral("A.") + n.mid(dot + 1);
    if (!使用中か(末尾付き(フォルダ), n, 使用中)) return n;
  }
  return {};
}

bool 画像名妥当(const QString& 名) {
  if (名.trimmed().isEmpty()) return false;
  // Names are joined to the folder by plain concatenation, so a separator would lead to another
  // folder.
  if (名.contains(u'/') || 名.contains(u'\\') || 名.contains(u'\0')) return false;
  if (名.size() >= 2 && 名[1] == u':') return false;  // a drive part
  // With no separator the name is one path part: only "." and ".." leave
  // the folder; dots inside a name ("logo..bmp") are a name's own.
  return 名 != QStringLiteral(".") && 名 != QStringLiteral("..");
}

void 交換ファイル準備(const QString& フォルダ) {
  const QString f = 末尾付き(フォルダ);
  if (!交換ファイル有無(f)) {
    db::Connection c;
    c.create(交換ファイル(f));
    db::Transaction t(c);
    db::execScript(c, QString::fromUtf8(交換表定義));
    t.commit();
  } else {
    db::Connection c;
    c.open(交換ファイル(f));
    db::Transaction t(c);
    // Only a column that is found is dropped, so preparing the same file again leaves its tables
    // unchanged.
    for (const QString& 表 : 区分列を外す表)
      if (列有り(c, 表, QStringLiteral("区分TBL")))
        db::exec(c, "ALTER TABLE " + db::識別子(表) + " DROP COLUMN 区分TBL");
    t.commit();
  }
  if (!QDir().mkpath(f + QStringLiteral("ZUG")))
    throw 交換エラー(QStringLiteral("フォルダー [ ") + f + QStringLiteral("ZUG ] を 作成できません"));
}

bool FUN同名のファイル有無点検(const QString& フォルダ, const QString& 文面名) {
  db::Connection c;
  c.open(交換ファイル(フォルダ), db::OpenMode::ReadOnly);
  return db::scalar(c, "SELECT count(*) FROM DM用紙向きデータ WHERE F_NAME = ?", {文面名}).toInt() > 0;
}

void 持出し(const QString& 文面名, const QString& フォルダ, bool 上書き) {
  const QString f = 末尾付き(フォルダ);
  const QString 先画像 = f + QStringLiteral("ZUG/");
  // The book's rows first: nothing is written before all are read.
  const auto 見出し = 行読込み(共通接続, "DM用紙向きデータ", "区分TBL, F_NAME, 用紙向き, 登録日時", 文面名, 1);
  if (見出し.isEmpty())
    throw 交換エラー(QStringLiteral("文面データ [ ") + 文面名 + QStringLiteral(" ] が 見つかりません"));
  const auto 画像 = 行読込み(共通接続, "DM画像データ", 画像列, 文面名);
  const auto 共通 = 行読込み(共通接続, "DM共通文データ", 文列, 文面名);
  // Greetings stop at 3 rows and individual lines at 10, the counts a layout has.
  const auto 挨拶 = 行読込み(共通接続, "DM挨拶文データ", 文列, 文面名, 3);
  const auto 個別 = 行読込み(共通接続, "DM個別文データ", 文列, 文面名, 10);
  for (const 行& p : 画像) 名前点検(p[2].toString());
  if (!QDir().mkpath(先画像))
    throw 交換エラー(QStringLiteral("フォルダー [ ") + 先画像 + QStringLiteral(" ] を 作成できません"));

  db::Connection c;
  c.open(交換ファイル(f));
  // Declared outside the block, so the transaction has ended before the destructor touches any
  // file.
  画像控え 控え;
  {
    db::Transaction t(c);
    if (上書き)
      for (const QString& 表 : 五表) db::exec(c, "DELETE FROM " + db::識別子(表) + " WHERE F_NAME = ?", {文面名});
    // Works on a copy of the header; a missing 登録日時 becomes the current time, which the
    // newest-first list sorts by.
    行 h = 見出し.first();
    if (h[3].isNull() || h[3].toString().trimmed().isEmpty())
      h[3] = QDateTime::currentDateTime().toString(QStringLiteral("yyyy/MM/dd hh:mm:ss"));
    行追加(c, "DM用紙向きデータ", "区分TBL, F_NAME, 用紙向き, 登録日時", h);
    QStringList 使用中;
    for (行 p : 画像) {
      const QString 旧 = p[2].toString();
      QString 新 = 旧;
      // Replacing keeps the layout's own names, unless another layout of
      // the file names the same file: that one must stay as it is.
      const bool 他が使う =
          上書き && db::scalar(c, "SELECT count(*) FROM DM画像データ WHERE 画像ファイル名 = ? AND F_NAME <> ?", {旧, 文面名})
                            .toInt() > 0;
      // When two rows both name "logo.bmp" and the layout is being replaced, the first keeps the
      // name and the second becomes "logoA.bmp". A file already in ZUG keeps its name from being
      // used unless this layout alone names it and is replaced.
      if (使用中.contains(新) || ((!上書き || 他が使う) && 使用中か(先画像, 新, 使用中))) 新 = 衝突名(旧, 先画像, 使用中);
      画像複写(帳簿画像フォルダ() + 旧, 先画像 + 新, 控え);
      使用中 << 新;
      // The row must name the file as written, not as it is called in the book.
      p[2] = 新;
      行追加(c, "DM画像データ", 画像列, p);
    }
    for (const 行& r : 共通) 行追加(c, "DM共通文データ", 文列, r);
    for (const 行& r : 挨拶) 行追加(c, "DM挨拶文データ", 文列, r);
    for (行 r : 個別) {
      if (r[2].isNull()) r[2] = QString("");
      行追加(c, "DM個別文データ", 文列, r);
    }
    t.commit();
  }
  // Reached only when the commit did not throw; from here the destructor discards the old files
  // instead of restoring them.
  控え.確定 = true;
}

bool 交換ファイル記録有り(const QString& フォルダ) {
  db::Connection c;
  c.open(交換ファイル(フォルダ), db::OpenMode::ReadOnly);
  return db::scalar(c, "SELECT count(*) FROM DM用紙向きデータ").toInt() > 0;
}

void 取込み(const QString& 文面名, const QString& フォルダ) {
  const QString f = 末尾付き(フォルダ);
  const QString 元画像 = f + QStringLiteral("ZUG/");
  QVector<行> 見出し, 画像, 共通, 挨拶, 個別;
  {
    // This connection lives only within the block: the whole layout is in memory before the book
    // is written.
    db::Connection c;
    c.open(交換ファイル(f), db::OpenMode::ReadOnly);
    見出し = 行読込み(c, "DM用紙向きデータ", "区分TBL, F_NAME, 用紙向き, 登録日時", 文面名, 1);
    画像 = 行読込み(c, "DM画像データ", 画像列, 文面名);
    共通 = 行読込み(c, "DM共通文データ", 文列, 文面名);
    挨拶 = 行読込み(c, "DM挨拶文データ", 文列, 文面名, 3);
    個別 = 行読込み(c, "DM個別文データ", 文列, 文面名, 10);
  }
  if (見出し.isEmpty())
    throw 交換エラー(QStringLiteral("[ ") + 文面名 + QStringLiteral(" ] の 文面データが 有りません"));
  for (const 行& p : 画像) 名前点検(p[2].toString());
  const QString 先画像 = 帳簿画像フォルダ();
  if (!QDir().mkpath(先画像))
    throw 交換エラー(QStringLiteral("フォルダー [ ") + 先画像 + QStringLiteral(" ] を 作成できません"));

  画像控え 控え;
  {
    db::Transaction t(共通接続);
    // Stops the import before a row is added or a picture copied, so an existing layout of that
    // name stays as it is.
    if (db::scalar(共通接続, "SELECT count(*) FROM DM用紙向きデータ WHERE F_NAME = ?", {文面名}).toInt() > 0)
      throw 交換エラー(QStringLiteral("既に [ ") + 文面名 + QStringLiteral(" ] のファイルは 登録済みです"));
    行追加(共通接続, "DM用紙向きデータ", "区分TBL, F_NAME, 用紙向き, 登録日時", 見出し.first());
    QStringList 使用中;
    for (行 p : 画像) {
      const QString 旧 = p[2].toString();
      // A taken name is changed rather than replaced, so the book's existing pictures stay with
      // the layouts that use them.
      const QString 新 = 使用中か(先画像, 旧, 使用中) ? 衝突名(旧, 先画像, 使用中) : 旧;
      画像複写(元画像 + 旧, 先画像 + 新, 控え);
      使用中 << 新;
      p[2] = 新;
      行追加(共通接続, "DM画像データ", 画像列, p);
    }
    for (const 行& r : 共通) 行追加(共通接続, "DM共通文データ", 文列, r);
    for (const 行& r : 挨拶) 行追加(共通接続, "DM挨拶文データ", 文列, r);
    for (行 r : 個別) {
      // The book keeps an empty text as one blank, so both null and empty are converted here.
      if (r[2].isNull() || r[2].toString().isEmpty()) r[2] = QStringLiteral(" ");
      行追加(共通接続, "DM個別文データ", 文列, r);
    }
    t.commit();
  }
  控え.確定 = true;
}

}  // namespace dm_exchange
