/*
 * Installs, fills and searches the postal-code table MT_住所_ALL. 取込み copies the rows of a starter
 * database into 共通接続 and widens the master columns in the same transaction. 郵便番号一覧取込 instead fills
 * a given connection from a text list, which passes 郵便番号一覧点検 before 郵便番号一覧解析 splits it into rows.
 * 検索 chooses the columns to look in from the kind of text typed.
 */
#include "masters/postal_dictionary.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QStringDecoder>
#include <algorithm>

#include "common/globals.h"
#include "common/half_width_kana.h"
#include "platform/db.h"
#include "platform/file_read.h"
#include "platform/format.h"
#include "platform/paths.h"

namespace 住所辞書 {

namespace {

// Covers null strings too. In SQL, one NULL operand of || would make the whole joined text NULL,
// and 検索 joins these columns.
QString 空白化(const QString& s) { return s.isEmpty() ? QStringLiteral(" ") : s; }

bool 表あり(db::Connection& c, const QString& 表) {
  return db::scalar(c, "SELECT COUNT(*) FROM sqlite_master WHERE type = 'table' AND name = ?", {表}).toInt() > 0;
}

// Returns a reference to one static list, so separate calls for begin() and end() yield iterators
// of the same list.
const QStringList& 都道府県() {
  static const QStringList 一覧 = {
      "北海道", "青森県", "岩手県", "宮城県", "秋田県", "山形県", "福島県", "茨城県", "栃木県", "群馬県",
      "埼玉県", "千葉県", "東京都", "神奈川県", "新潟県", "富山県", "石川県", "福井県", "山梨県", "長野県",
      "岐阜県", "静岡県", "愛知県", "三重県", "滋賀県", "京都府", "大阪府", "兵庫県", "奈良県", "和歌山県",
      "鳥取県", "島根県", "岡山県", "広島県", "山口県", "徳島県", "香川県", "愛媛県", "高知県", "福岡県",
      "佐賀県", "長崎県", "熊本県", "大分県", "宮崎県", "鹿児島県", "沖縄県"};
  return 一覧;
}

}  // namespace

状態 辞書状態() {
  // The table must be looked up first, because a query on a missing table is an error.
  if (!表あり(共通接続, "MT_住所_ALL")) return 状態::無し;
  return db::scalar(共通接続, "SELECT EXISTS (SELECT 1 FROM MT_住所_ALL)").toInt() ? 状態::有り : 状態::空;
}

void 郵便番号辞書テーブル作成() {
  // Both imports insert without naming columns, so this column order must match their value lists.
  db::exec(共通接続,
           "CREATE TABLE MT_住所_ALL (郵便番号 TEXT(10), かな名1 TEXT(100), かな名2 TEXT(100), 府県名 TEXT(100), "
           "市区町 TEXT(100), 町字 TEXT(100))");
}

// SQLite cannot change a column's type in place, so the values wait in 仮FLD while the column is
// dropped and added anew. The index has to go first, as SQLite refuses to drop an indexed column.
// No transaction is opened here; 取込み holds one around these steps, which keeps a failure halfway
// from losing the values.
void マスターフィールド拡張(const QString& 表, const QString& 列, const QString& 索引, int 幅) {
  const QString t = db::識別子(表), c = db::識別子(列), 型 = QStringLiteral("TEXT(%1)").arg(幅);
  db::exec(共通接続, "ALTER TABLE " + t + " ADD COLUMN 仮FLD " + 型);
  db::exec(共通接続, "UPDATE " + t + " SET 仮FLD = " + c);
  if (!索引.isEmpty()) db::exec(共通接続, "DROP INDEX IF EXISTS " + db::識別子(索引));
  db::exec(共通接続, "ALTER TABLE " + t + " DROP COLUMN " + c);
  db::exec(共通接続, "ALTER TABLE " + t + " ADD COLUMN " + c + " " + 型);
  db::exec(共通接続, "UPDATE " + t + " SET " + c + " = 仮FLD");
  db::exec(共通接続, "ALTER TABLE " + t + " DROP COLUMN 仮FLD");
}

void 住所マスターフィールド長変更2() {
  struct 拡張 {
    const char *表, *列, *索引;
    int 幅;
  };
  static const 拡張 一覧[] = {
      {"MT_分類1", "分類1ID", "", 10}, {"MT_分類1", "かな1名", "", 100}, {"MT_分類1", "分類1名", "", 100},
      {"MT_分類2", "分類2ID", "", 10}, {"MT_分類2", "かな2名", "", 100}, {"MT_分類2", "分類2名", "", 100},
      {"MT_分類3", "分類3ID", "", 10}, {"MT_分類3", "かな3名", "", 100}, {"MT_分類3", "分類3名", "", 100},
      {"MT_続柄", "続柄ID", "IDX_MT_続柄", 10}, {"MT_続柄", "続柄かな名", "", 100}, {"MT_続柄", "続柄名", "", 100},
  };
  for (const 拡張& e : 一覧)
    マスターフィールド拡張(QString::fromUtf8(e.表), QString::fromUtf8(e.列), QString::fromUtf8(e.索引), e.幅);
}

QString 取込元ファイル() { return paths::プログラムフォルダ() + 帳簿ファイル名; }

// With "追加" the table must already exist; with any other 区分 it must not, since creating it again
// fails. Database errors of both halves reach the caller as 取込エラー, with the original exception
// kept in 原因.
int 取込み(const QString& 元ファイル, const QString& 区分, const std::function<void(int, int)>& 進捗) {
  if (!QFileInfo::exists(元ファイル)) throw 取込エラー{"住所辞書の元データ [ " + 元ファイル + " ] が有りません"};
  // The source is read completely into memory and closed before the book is touched, so an
  // unreadable source changes nothing.
  QList<行> 行一覧;
  try {
    db::Connection 元;
    元.open(元ファイル, db::OpenMode::ReadOnly);
    if (!表あり(元, "MT_住所_ALL")) throw 取込エラー{"住所辞書の元データに MT_住所_ALL が有りません"};
    db::Query q(元, "SELECT 郵便番号, かな名1, かな名2, 府県名, 市区町, 町字 FROM MT_住所_ALL ORDER BY rowid");
    while (q.next())
      行一覧.append({q.value(0).toString(), q.text(1), q.text(2), q.text(3), q.text(4), q.text(5)});
  } catch (const db::DbError& e) {
    throw 取込エラー{e.text(), std::current_exception()};
  }
  try {
    db::Transaction t(共通接続);
    if (区分 != "追加") 郵便番号辞書テーブル作成();
    住所マスターフィールド長変更2();
    const int 件数 = int(行一覧.size());
    int i = 0;
    for (const 行& r : 行一覧) {
      db::exec(共通接続, "INSERT INTO MT_住所_ALL VALUES (?, ?, ?, ?, ?, ?)",
               {r.郵便番号, 空白化(r.かな名1), 空白化(r.かな名2), 空白化(r.府県名), 空白化(r.市区町), 空白化(r.町字)});
      // Called before the commit, so even the last progress report does not yet mean the rows are
      // kept.
      if (進捗) 進捗(++i, 件数);
    }
    t.commit();
    return 件数;
  } catch (const db::DbError& e) {
    throw 取込エラー{e.text(), std::current_exception()};
  }
}

QList<検索行> 検索(const QString& s) {
  static const QString 列 =
      "SELECT 郵便番号, かな名1 || ' ' || かな名2, 府県名 || ' ' || 市区町 || ' ' || 町字 FROM MT_住所_ALL WHERE ";
  QString 条件;
  // The bound values must match the question marks of the chosen condition: one by default, two in
  // the kana branch.
  QVariantList 値{s};
  if (vb::IsNumeric(s)) {
    // instr takes the text literally, so % and _ are no wildcards. Position 1 means a prefix:
    // "100" finds 1000001 but not 2100001.
    条件 = "instr(郵便番号, ?) = 1";
  } else if (!s.isEmpty() && s[0] >= QChar(u'ｦ') && s[0] <= QChar(u'ﾝ')) {
    条件 = "instr(かな名1 || かな名2, ?) > 0";
  } else if (FUN仮名のみ(s)) {
    // A reading typed with an input method: its half-width form against the
    // readings, and as typed against the addresses, which may be kana too.
    条件 = "(instr(かな名1 || かな名2, ?) > 0 OR instr(府県名 || 市区町 || 町字, ?) > 0)";
    値 = {FUN読み検索形(s), s};
  } else {
    条件 = "instr(府県名 || 市区町 || 町字, ?) > 0";
  }
  QList<検索行> 結果;
  // Without the table the query below would fail, so the result is simply empty.
  if (辞書状態() == 状態::無し) return 結果;
  db::Query q(共通接続, 列 + 条件 + " ORDER BY rowid", 値);
  while (q.next()) 結果.append({q.text(0), q.text(1), q.text(2)});
  return 結果;
}

// Works in two passes, because the city names that split an address may stand anywhere in the
// list. From "1000000 /東京都千代田区/" the first pass learns 千代田区 for 東京都; the second then splits
// "1000001 /東京都千代田区千代田/" into 東京都, 千代田区 and 千代田.
QList<行> 郵便番号一覧解析(const QStringList& 行一覧) {
  static const QRegularExpression 形(QStringLiteral("^(\\d{7})\\s+/(.+)/\\s*$"));
  struct 素 {
    QString 番号, 府県, 残り;
  };
  QList<素> 素一覧;
  // The list holds one entry per municipality without a town, under a code
  // ending in "00": those name the cities the other entries begin with.
  QSet<QString> 市区町村;
  for (const QString& 行文字 : 行一覧) {
    const auto m = 形.match(行文字);
    if (!m.hasMatch()) continue;
    // One code may carry several addresses between its slashes, and each becomes a row of its own.
    // Text after a ";" within an address is a note and is dropped.
    for (QString 住所 : m.captured(2).split('/', Qt::SkipEmptyParts)) {
      住所 = 住所.section(';', 0, 0).trimmed();
      QString 府県;
      for (const QString& p : 都道府県())
        if (住所.startsWith(p)) {
          府県 = p;
          break;
        }
      const QString 残り = 住所.mid(府県.size());
      // The prefecture is part of the key, so a city name learned in one prefecture does not split
      // addresses in another.
      if (m.captured(1).endsWith("00") && !残り.isEmpty() && QStringLiteral("市区町村").contains(残り.back()))
        市区町村.insert(府県 + "|" + 残り);
      素一覧.append({m.captured(1), 府県, 残り});
    }
  }
  // Fallback for cities the list does not name. Its alternatives are tried in order, so 横浜市中区本町
  // gives 横浜市中区 and not just 横浜市.
  static const QRegularExpression 既定(QStringLiteral("^(.+?郡.+?[町村]|.+?市.{1,5}?区|.+?[市区町村])"));
  QList<行> 結果;
  for (const 素& e : 素一覧) {
    QString 市;
    // Tries the longest beginning first, so a city with its ward wins over the city alone. Known
    // names go before the pattern, which would cut 四日市市 after its first 市.
    for (qsizetype n = e.残り.size(); n > 0 && 市.isEmpty(); --n)
      if (市区町村.contains(e.府県 + "|" + e.残り.left(n))) 市 = e.残り.left(n);
    // Without a match the city stays empty and the whole remainder becomes the town.
    if (市.isEmpty()) 市 = 既定.match(e.残り).captured(1);
    結果.append({e.番号, QString(), QString(), e.府県, 市, e.残り.mid(市.size())});
  }
  return 結果;
}

// Stops at the first problem and returns its description; an empty string means the list is
// accepted. Lines are numbered from 1, counting blank and comment lines, so the number fits what
// an editor shows.
QString 郵便番号一覧点検(const QByteArray& 中身) {
  QStringDecoder utf8(QStringDecoder::Utf8);
  const QString 文 = utf8(中身);
  if (utf8.hasError()) return QStringLiteral("not UTF-8 text (a list converted from the wrong code?)");
  static const QRegularExpression 形(QStringLiteral("^(\\d{7})\\s+/(.+)/\\s*$"));
  const QStringList 行一覧 = 文.split('\n');
  int 件数 = 0;
  for (qsizetype i = 0; i < 行一覧.size(); ++i) {
    const QString 行文字 = 行一覧[i].trimmed();
    if (行文字.isEmpty() || 行文字.startsWith(';')) continue;
    const QString 何行目 = QStringLiteral("line %1: ").arg(i + 1);
    const auto m = 形.match(行文字);
    if (!m.hasMatch()) return 何行目 + QStringLiteral("not \"code /address/\": ") + 行文字.left(60);
    for (const QString& 住所 : m.captured(2).split('/', Qt::SkipEmptyParts)) {
      const QString 先頭 = 住所.section(';', 0, 0).trimmed();
      const bool 府県有り = std::any_of(都道府県().begin(), 都道府県().end(),
                                      [&](const QString& p) { return 先頭.startsWith(p); });
      if (!府県有り) return 何行目 + QStringLiteral("an address without its prefecture: ") + 先頭.left(60);
    }
    // Counts lines with a code, not addresses; it only serves to refuse a list without entries.
    ++件数;
  }
  if (件数 == 0) return QStringLiteral("no postal-code entry");
  return {};
}

// The table must already exist in c. Unlike in 取込み, a database error while writing is not turned
// into 取込エラー. The result counts addresses, so a line with two of them adds two.
int 郵便番号一覧取込(db::Connection& c, const QString& ファイル) {
  // The national list is some ten megabytes; far more is no such list.
  QByteArray 中身;
  try {
    中身 = file_read::読む(ファイル, 64 << 20);
  } catch (const file_read::読めない& e) {
    throw 取込エラー{"cannot read " + ファイル + " : " + e.内容(), std::current_exception()};
  }
  // A list in another form would fill the dictionary with garbage: refused.
  if (const QString 不備 = 郵便番号一覧点検(中身); !不備.isEmpty()) throw 取込エラー{ファイル + ": " + 不備};
  const QList<行> 一覧 = 郵便番号一覧解析(QString::fromUtf8(中身).split('\n'));
  db::Transaction t(c);
  for (const 行& r : 一覧)
    db::exec(c, "INSERT INTO MT_住所_ALL VALUES (?, ?, ?, ?, ?, ?)",
             {r.郵便番号, 空白化(r.かな名1), 空白化(r.かな名2), 空白化(r.府県名), 空白化(r.市区町), 空白化(r.町字)});
  t.commit();
  return int(一覧.size());
}

}  // namespace 住所辞書
