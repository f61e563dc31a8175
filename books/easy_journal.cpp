/*
 * Stores, renumbers, lists and exchanges journal templates, each a set of table rows sharing one
 * 登録番号. Reads and inserts go through one column list and one row struct, over the shared
 * connection 共通接続 or a separate connection to the exchange file. The list needs 該当番号抽出 to run
 * first, since 一覧行読込み selects through the view it builds, and 一覧行作成 then turns those rows into
 * display lines. An import runs from 交換ファイル読込み to 雛形取込み, which has 取込み点検 sort out unusable
 * templates before it touches the table. Renumbering parks rows on negative numbers so that
 * templates never merge on the way.
 */
#include "books/easy_journal.h"

#include <QDir>
#include <QFileInfo>
#include <cmath>
#include <filesystem>
#include <limits>
#include <system_error>

#include "common/calculator.h"
#include "common/failure_text.h"
#include "common/globals.h"
#include "common/byte_width.h"
#include "common/lookups.h"
#include "common/text_helpers.h"
#include "platform/db.h"
#include "platform/format.h"

namespace 簡単仕訳 {

std::function<void(int)> 取込み行前;

namespace {

// The order here is a contract: 行読取り reads by position, and 行値 supplies the insert's ten
// placeholders in the same order. A change to one needs the same change in the others.
const QString 列 = QStringLiteral(
    "登録番号, 処理項目, 摘要文, 説明項目, 借方科目, 貸方科目, 借方金額, 貸方金額, 相手先コード, 掛摘要文");

雛形行 行読取り(const db::Query& q) {
  雛形行 r;
  r.登録番号 = q.integer(0);
  r.処理項目 = q.text(1);
  r.摘要文 = q.text(2);
  r.説明項目 = q.text(3);
  r.借方科目 = q.text(4);
  r.貸方科目 = q.text(5);
  r.借方金額 = q.text(6);
  r.貸方金額 = q.text(7);
  r.相手先コード = q.text(8);
  r.掛摘要文 = q.text(9);
  return r;
}

QVariantList 行値(const 雛形行& r) {
  return {r.登録番号, r.処理項目, r.摘要文, r.説明項目, r.借方科目, r.貸方科目,
          r.借方金額, r.貸方金額, r.相手先コード, r.掛摘要文};
}

// Built from 列 during static initialisation, so it has to stay below 列 in this file.
const QString 雛形追加文 =
    "INSERT INTO 簡単入力用仕訳データ (" + 列 + ") VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)";

void 行追加(db::Connection& c, const 雛形行& r) { db::exec(c, 雛形追加文, 行値(r)); }

// A number below every stored one, for rows parked during a renumbering.
int 仮番号基点() {
  const int 最小 = db::scalar(共通接続, "SELECT ifnull(min(登録番号), 0) FROM 簡単入力用仕訳データ").toInt();
  // Capping at 0 keeps the result negative: a smallest number of 1001 or an empty table gives -1,
  // and a smallest of -3 gives -4.
  return std::min(最小, 0) - 1;
}

// DISTINCT yields one entry per template however many rows it has, and the ascending order lets
// callers hand out new numbers by counting. 条件 is pasted into the SQL, so it must be a complete
// WHERE clause or empty.
std::vector<int> 番号一覧(const QString& 条件 = {}) {
  std::vector<int> 番号;
  db::Query q(共通接続, "SELECT DISTINCT 登録番号 FROM 簡単入力用仕訳データ " + 条件 + " ORDER BY 登録番号");
  while (q.next()) 番号.push_back(int(q.integer(0)));
  return 番号;
}

// Applies 旧 → 新 for every pair at once: each number parked below all
// stored ones first, then given its new number.
void 番号付替え(const std::vector<std::pair<int, int>>& 対応) {
  if (対応.empty()) return;
  // Taken once, before any row is parked, because parked rows would lower the minimum. With base
  // -1, the pairs 1003→1001 and 1005→1002 pass through -1 and -2. Rows outside 対応 are not moved,
  // so the caller must make sure that no new number belongs to one of them.
  const int 基点 = 仮番号基点();
  for (size_t k = 0; k < 対応.size(); ++k)
    db::exec(共通接続, "UPDATE 簡単入力用仕訳データ SET 登録番号 = ? WHERE 登録番号 = ?",
             {基点 - int(k), 対応[k].first});
  for (size_t k = 0; k < 対応.size(); ++k)
    db::exec(共通接続, "UPDATE 簡単入力用仕訳データ SET 登録番号 = ? WHERE 登録番号 = ?",
             {対応[k].second, 基点 - int(k)});
}

// Only an empty text is replaced; a text that already consists of blanks stays as it is.
QString 空白化(const QString& s) { return s.isEmpty() ? QStringLiteral(" ") : s; }
QString 零化(const QString& s) { return s.isEmpty() ? QStringLiteral("0") : s; }

QString 交換ファイルパス(const QString& フォルダー) { return QDir(フォルダー).filePath(交換ファイル名); }

}  // namespace

QString FUN最大新番号設定() {
  const QVariant v = db::scalar(共通接続, "SELECT max(登録番号) AS 最大番号 FROM 簡単入力用仕訳データ");
  return QString::number((v.isNull() ? 0 : v.toLongLong()) + 1);
}

// Counts numbers rather than rows, because a template usually spans several rows.
int 登録件数() {
  return db::scalar(共通接続, "SELECT count(DISTINCT 登録番号) FROM 簡単入力用仕訳データ").toInt();
}

QString FUN登録可否() { return 登録件数() >= 最大登録数 ? QStringLiteral("不可") : QStringLiteral("可"); }

// Takes in positive numbers only, so rows at zero or below stay where they are. 1001, 1003 and
// 2500 become 1001, 1002 and 1003. As every positive number is in the mapping, no target can meet
// a template left outside it.
void 全番号整理() {
  db::Transaction t(共通接続);
  std::vector<std::pair<int, int>> 対応;
  int 計 = 0;
  for (int n : 番号一覧("WHERE 登録番号 > 0")) 対応.push_back({n, 1001 + 計++});
  番号付替え(対応);
  t.commit();
}

void 範囲番号整理(const std::function<void(int)>& 進捗) {
  db::Transaction t(共通接続);
  std::vector<std::pair<int, int>> 対応;
  int 計 = 0;
  const std::vector<int> 番号 = 番号一覧("WHERE 登録番号 BETWEEN 1001 AND 2000");
  size_t k = 0;
  // Steps through all 1000 numbers, not just the used ones, so 進捗 runs evenly from 1 to 1000. It
  // is called before any row is renumbered, as the mapping is applied after the loop. A new number
  // is never above the old one, so results stay inside the range and cannot reach templates beyond
  // 2000.
  for (int i = 1001; i <= 2000; ++i) {
    if (k < 番号.size() && 番号[k] == i) {
      対応.push_back({i, 1001 + 計++});
      ++k;
    }
    if (進捗) 進捗(i - 1000);
  }
  番号付替え(対応);
  t.commit();
}

void データ並替え(const QString&, int 移動先, int 移動元) {
  if (移動先 == 移動元) return;
  db::Transaction t(共通接続);
  // Parking the moved template first frees its place for the shift. Moving 1005 to 1002 parks
  // 1005, raises 1002–1004 to 1003–1005, then sets the parked rows to 1002. Moving 1002 to 1005
  // lowers 1003–1005 to 1002–1004 instead.
  const int 仮 = 仮番号基点();
  db::exec(共通接続, "UPDATE 簡単入力用仕訳データ SET 登録番号 = ? WHERE 登録番号 = ?", {仮, 移動元});
  if (移動先 > 移動元)
    db::exec(共通接続,
             "UPDATE 簡単入力用仕訳データ SET 登録番号 = 登録番号 - 1 WHERE 登録番号 >= ? AND 登録番号 <= ?",
             {移動元, 移動先});
  else
    db::exec(共通接続,
             "UPDATE 簡単入力用仕訳データ SET 登録番号 = 登録番号 + 1 WHERE 登録番号 >= ? AND 登録番号 < ?",
             {移動先, 移動元});
  db::exec(共通接続, "UPDATE 簡単入力用仕訳データ SET 登録番号 = ? WHERE 登録番号 = ?", {移動先, 仮});
  t.commit();
}

// Returns a bare condition whose OR parts have no outer brackets, so it has to be bracketed before
// being combined with AND. Codes are compared as text. A NULL account counts as a blank, which
// sorts before the digits: it fails the ranges with a lower bound but passes the comparisons with
// '2000' alone.
QString 抽出条件(const QString& 表示区分) {
  const QString 借 = QStringLiteral("ifnull(借方科目, ' ')"), 貸 = QStringLiteral("ifnull(貸方科目, ' ')");
  // The lower bound belongs to the range and the upper does not: for 5000 to 6000, '5999' matches
  // and '6000' does not.
  const auto 範囲 = [](const QString& c, const char* 下, const char* 上) {
    return QStringLiteral("(%1 >= '%2' AND %1 < '%3')").arg(c, QString::fromLatin1(下), QString::fromLatin1(上));
  };
  if (表示区分 == "Option経費発生") return 範囲(借, "5000", "6000") + " OR " + 範囲(借, "7100", "8000");
  if (表示区分 == "Option収益発生")
    return 範囲(貸, "5300", "5400") + " OR " + 範囲(貸, "6100", "7000") + " OR " + 範囲(貸, "8100", "9000");
  if (表示区分 == "Option資産増加") return 借 + " < '2000'";
  if (表示区分 == "Option資産減少") return 貸 + " < '2000'";
  if (表示区分 == "Option負債増加") return 範囲(貸, "2000", "3000");
  if (表示区分 == "Option負債減少") return 範囲(借, "2000", "3000");
  // An unlisted option yields no condition, which 該当番号抽出 takes as every template.
  return {};
}

// The view selects numbers, not rows, so one matching row brings in its whole template. Being a
// view, it also follows later changes to the table without a rebuild. SQLite allows no bound
// parameters in a view, hence the condition with its literals written into the SQL.
void 該当番号抽出(const QString& 表示区分) {
  const QString 条件 = 抽出条件(表示区分);
  QString sql = QStringLiteral("SELECT DISTINCT 登録番号 FROM main.簡単入力用仕訳データ");
  if (!条件.isEmpty()) sql += " WHERE " + 条件;
  // Each workstation filters for itself: a view of this connection.
  db::Transaction t(共通接続);
  db::exec(共通接続, "DROP VIEW IF EXISTS temp.簡単入力用抽出番号");
  db::exec(共通接続, "CREATE TEMP VIEW 簡単入力用抽出番号 AS " + sql);
  t.commit();
}

std::vector<雛形行> 雛形読込み(int 登録番号) {
  std::vector<雛形行> 行;
  db::Query q(共通接続, "SELECT " + 列 + " FROM 簡単入力用仕訳データ WHERE 登録番号 = ? ORDER BY rowid", {登録番号});
  while (q.next()) 行.push_back(行読取り(q));
  return 行;
}

// Leaves a gap in the numbers; nothing is renumbered until one of the compactions runs.
void 雛形削除(int 登録番号) {
  db::Transaction t(共通接続);
  db::exec(共通接続, "DELETE FROM 簡単入力用仕訳データ WHERE 登録番号 = ?", {登録番号});
  t.commit();
}

// An empty 行 amounts to a delete. The number passed in may not survive the call, since the
// compaction runs at the end: saved under 1007 beside 1001 to 1003, the template ends up as 1004.
// Callers should not go on using the old number.
void 雛形書込み(int 登録番号, const std::vector<雛形行>& 行) {
  db::Transaction t(共通接続);
  db::exec(共通接続, "DELETE FROM 簡単入力用仕訳データ WHERE 登録番号 = ?", {登録番号});
  for (雛形行 r : 行) {
    // The caller's rows may carry any number; the copy is stamped with the template's own.
    r.登録番号 = 登録番号;
    行追加(共通接続, r);
  }
  全番号整理();
  t.commit();
}

// Leaving out 自番号 keeps a template from clashing with its own rows when it is saved again or is
// only partly inserted.
bool 同名摘要文有無(const QString& 摘要文, int 自番号) {
  return db::scalar(共通接続, "SELECT count(*) FROM 簡単入力用仕訳データ WHERE 摘要文 = ? AND 登録番号 <> ?",
                    {摘要文, 自番号})
             .toInt() > 0;
}

// The account orders sort single rows, so rows of one template can end up apart. 一覧行作成 then starts
// a new run, with number and memo, each time the number changes. An unknown 並び順 falls back to
// number order.
std::vector<雛形行> 一覧行読込み(const QString& 並び順) {
  QString 順 = QStringLiteral("登録番号, rowid");
  if (並び順 == "Option借方科目順") 順 = QStringLiteral("借方科目, 登録番号, rowid");
  if (並び順 == "Option貸方科目順") 順 = QStringLiteral("貸方科目, 登録番号, rowid");
  std::vector<雛形行> 行;
  db::Query q(共通接続, "SELECT " + 列 +
                            " FROM main.簡単入力用仕訳データ WHERE 登録番号 IN "
                            "(SELECT 登録番号 FROM 簡単入力用抽出番号) ORDER BY " + 順);
  while (q.next()) 行.push_back(行読取り(q));
  return 行;
}

QString 無い科目の文(const QString& 科目ID) {
  return "科目コード [ " + 科目ID.trimmed() + " ] は 勘定科目に 登録されていません";
}

std::vector<一覧行> 一覧行作成(const std::vector<雛形行>& 行, bool& 色切替) {
  std::vector<一覧行> 線;
  // Remembers each looked-up code for the length of this call, including those without a name, so
  // a repeated code costs one lookup.
  QHash<QString, QString> 科目名;
  const auto 名前 = [&科目名](const QString& id) {
    const QString k = id.trimmed();
    if (k.isEmpty()) return QString();
    auto it = 科目名.find(k);
    if (it == 科目名.end()) it = 科目名.insert(k, FUN科目名取得(k));
    return *it;
  };
  const auto 金額 = [](QString s) { return 金額書式(FUNコンマ除去数値(s)); };
  // A code the chart has lost keeps its place in the list, said as such.
  const auto 科目 = [&名前](const QString& id, QString& 名, QString& 注意) {
    名 = 名前(id);
    const QString k = id.trimmed();
    if (k.isEmpty() || !名.trimmed().isEmpty()) return;
    名 = k;
    注意 = 無い科目の文(k);
  };
  bool 前あり = false;
  qint64 前番号 = 0;
  for (const 雛形行& r : 行) {
    一覧行 l;
    科目(r.借方科目, l.借方科目名, l.借方注意);
    l.借方金額 = 金額(r.借方金額);
    科目(r.貸方科目, l.貸方科目名, l.貸方注意);
    l.貸方金額 = 金額(r.貸方金額);
    // 前あり makes the first row open a run even when its number is 0, the initial value of 前番号.
    if (!前あり || r.登録番号 != 前番号) {
      色切替 = !色切替;
      l.色付き = 色切替;
      l.番号 = QString::number(r.登録番号);
      QString 摘要 = r.摘要文.trimmed();
      if (摘要.isEmpty()) 摘要 = QStringLiteral(" ");
      l.摘要文 = 摘要.left(15);
      線.push_back(l);
      // A memo of 40 characters shows 15 on the first line and 20 on the second; the last 5 are
      // not displayed. The extra line carries the memo and tint only.
      if (摘要.size() > 15) {
        一覧行 続き;
        続き.摘要文 = 摘要.mid(15, 20);
        続き.色付き = 色切替;
        線.push_back(続き);
      }
    } else {
      l.色付き = 色切替;
      線.push_back(l);
    }
    前あり = true;
    前番号 = r.登録番号;
  }
  return 線;
}

// ---------------------------------------------------------------- exchange file

QString 交換フォルダー() { return QDir::home().filePath(QStringLiteral("A_KANTAN")); }
QString 控えフォルダー() { return データ領域パス + QStringLiteral("DATAHIKAE"); }

// Must come before 簡単仕訳用mdbテーブル作成, which opens the file created here and adds the second table. An
// existing file is refused rather than overwritten.
void 勘定科目マスターテーブル作成(const QString& 作成先フォルダー) {
  const QString f = 交換ファイルパス(作成先フォルダー);
  失敗説明::別ファイルで(f, true, [&] {
    if (QFileInfo::exists(f)) throw db::DbError(db::ErrorKind::Other, 0, f + " は 既に有ります");
    db::Connection c;
    c.create(f);
    db::exec(c, "CREATE TABLE MT_勘定科目 (科目ID TEXT(4), 科目かな名 TEXT(10), 科目名 TEXT(12))");
    c.close();
  });
}

void 簡単仕訳用mdbテーブル作成(const QString& 作成先フォルダー) {
  const QString f = 交換ファイルパス(作成先フォルダー);
  失敗説明::別ファイルで(f, true, [&] {
    db::Connection c;
    c.open(f);
    db::exec(c,
             "CREATE TABLE 簡単入力用仕訳データ (登録番号 INTEGER, 処理項目 TEXT(20), 摘要文 TEXT(50), "
             "説明項目 TEXT(100), 借方科目 TEXT(5), 貸方科目 TEXT(5), 借方金額 TEXT(10), 貸方金額 TEXT(10), "
             "相手先コード TEXT(10), 掛摘要文 TEXT(50))");
    c.close();
  });
}

namespace {

// Empties the file's table and fills it with 行, read from the book before:
// a failure of the file is told as the file, one of the book as the book.
void 交換表書込み(const QString& 作成先フォルダー, const QString& 表, const QString& 追加文,
                  const std::vector<QVariantList>& 行) {
  const QString f = 交換ファイルパス(作成先フォルダー);
  失敗説明::別ファイルで(f, true, [&] {
    db::Connection c;
    c.open(f);
    // The delete and all inserts share one transaction, committed only after the last row, so the
    // table is not left half filled.
    db::Transaction t(c);
    db::exec(c, "DELETE FROM " + 表);
    for (const QVariantList& v : 行) db::exec(c, 追加文, v);
    t.commit();
    c.close();
  });
}

}  // namespace

void 送信用勘定科目データコピー(const QString& 作成先フォルダー) {
  std::vector<QVariantList> 科目;
  {
    // The kana column is 科目カナ名 in the book but 科目かな名 in the exchange file; values are matched by
    // position.
    db::Query q(共通接続, "SELECT 科目ID, 科目カナ名, 科目名 FROM MT_勘定科目 ORDER BY 科目ID");
    while (q.next()) 科目.push_back({q.value(0), q.value(1), q.value(2)});
  }
  交換表書込み(作成先フォルダー, "MT_勘定科目", "INSERT INTO MT_勘定科目 (科目ID, 科目かな名, 科目名) VALUES (?, ?, ?)",
               科目);
}

void 送信用簡単仕訳用データコピー(const QString& 作成先フォルダー) {
  std::vector<QVariantList> 行;
  {
    db::Query q(共通接続, "SELECT " + 列 + " FROM 簡単入力用仕訳データ ORDER BY rowid");
    while (q.next()) {
      雛形行 r = 行読取り(q);
      // Empty texts leave as one blank and empty amounts as "0", so the file holds no empty field
      // in these columns.
      for (QString* s : {&r.処理項目, &r.摘要文, &r.説明項目, &r.借方科目, &r.貸方科目, &r.相手先コード, &r.掛摘要文})
        if (s->isEmpty()) *s = QStringLiteral(" ");
      r.借方金額 = 零化(r.借方金額);
      r.貸方金額 = 零化(r.貸方金額);
      行.push_back(行値(r));
    }
  }
  交換表書込み(作成先フォルダー, "簡単入力用仕訳データ", 雛形追加文, 行);
}

void 交換ファイル書出し(const QString& 作成先フォルダー) {
  // Only the file's existence is tested, not its tables: a file already there must contain both,
  // or the refill fails.
  if (!QFileInfo::exists(交換ファイルパス(作成先フォルダー))) {
    勘定科目マスターテーブル作成(作成先フォルダー);
    簡単仕訳用mdbテーブル作成(作成先フォルダー);
  }
  送信用勘定科目データコピー(作成先フォルダー);
  送信用簡単仕訳用データコピー(作成先フォルダー);
}

std::vector<雛形行> 交換ファイル読込み(const QString& フォルダー) {
  const QString f = 交換ファイルパス(フォルダー);
  return 失敗説明::別ファイルで(f, false, [&] {
    db::Connection c;
    c.open(f, db::OpenMode::ReadOnly);
    std::vector<雛形行> 行;
    {
      db::Query q(c, "SELECT " + 列 + " FROM 簡単入力用仕訳データ ORDER BY 登録番号, rowid");
      while (q.next()) {
        雛形行 r = 行読取り(q);
        // An SQLite column declared INTEGER can still hold text or a fraction such as 1.5. Such a
        // row keeps the original text for the message and gets number 0, and 取込み点検 excludes it by
        // 不正な番号.
        if (q.type(0) != db::Query::Type::Integer) {
          r.不正な番号 = q.text(0);
          r.登録番号 = 0;
        }
        for (QString* s : {&r.処理項目, &r.摘要文, &r.説明項目, &r.借方科目, &r.貸方科目, &r.相手先コード, &r.掛摘要文})
          *s = 空白化(*s);
        r.借方金額 = 零化(r.借方金額);
        r.貸方金額 = 零化(r.貸方金額);
        行.push_back(r);
      }
    }
    c.close();
    return 行;
  });
}

void 簡単仕訳用データの控え作成() {
  namespace fs = std::filesystem;
  const fs::path 控え = fs::path(控えフォルダー().toStdString());
  const fs::path 作業 = 控え / "作成中";
  std::error_code ec;
  // Clears what an interrupted run may have left, so the export below starts without a file and
  // creates both tables anew. Errors are ignored here, while create_directories on the next line
  // throws.
  fs::remove_all(作業, ec);
  fs::create_directories(作業);
  try {
    交換ファイル書出し(QString::fromStdString(作業.string()));
  } catch (const 失敗説明::別ファイルの失敗& e) {
    // The work folder is no place the shop knows: the backup's own.
    throw 失敗説明::別ファイルの失敗(QDir(控えフォルダー()).filePath(交換ファイル名), e.書込み, e.元);
  }
  // The previous backup stays until the new one is complete.
  fs::rename(作業 / 交換ファイル名.toStdString(), 控え / 交換ファイル名.toStdString());
  // The backup is already in place by now, so a failure to remove the work folder is ignored.
  fs::remove_all(作業, ec);
}

namespace {

// Tabs and line breaks count as control characters too.
bool 制御文字有り(const QString& s) {
  for (const QChar c : s)
    if (c.unicode() < 0x20 || c.unicode() == 0x7f) return true;
  return false;
}

// What in one row would corrupt the book: characters no box can hold, an
// amount that is no number.
QString 行の損傷(const 雛形行& r) {
  const std::pair<const QString*, const char*> 文字欄[] = {
      {&r.処理項目, "処理項目"}, {&r.摘要文, "摘要文"},         {&r.説明項目, "説明文"},    {&r.借方科目, "借方科目"},
      {&r.貸方科目, "貸方科目"}, {&r.相手先コード, "相手先コード"}, {&r.掛摘要文, "掛摘要文"}};
  for (const auto& [s, 名] : 文字欄)
    if (制御文字有り(*s)) return QString::fromUtf8(名) + QStringLiteral("に 使えない文字が 有ります");
  // An amount left empty in the file arrives here as "0" from 交換ファイル読込み and so passes.
  for (const QString* a : {&r.借方金額, &r.貸方金額}) {
    const QString t = a->trimmed();
    double v = 0;
    if (!vb::IsNumeric(t, &v) || !std::isfinite(v)) return "金額 [ " + t + " ] が 正しくありません";
  }
  return {};
}

// What the book takes as it is but the template editor refuses on a save or
// no reader uses: told so the owner knows before opening the template.
QStringList 取込み後の注意(const std::vector<雛形行>& 行, size_t 先頭, size_t 末尾, const QString& 摘要文) {
  QStringList 注意;
  const QString 摘要 = 摘要文.trimmed();
  if (摘要.isEmpty()) 注意 << QStringLiteral("摘要文が 空白です (使う前に 再編集で 摘要文を 入れて下さい)");
  // This limit counts characters, while the one for the description below counts bytes.
  if (摘要.size() > 50) 注意 << QStringLiteral("摘要文が 50文字を 超えています");
  if (FUNバイト長(行[先頭].説明項目.trimmed()) > 72)
    注意 << QStringLiteral("説明文が 長すぎます (再編集で 保存する前に 短くして下さい)");
  if (末尾 - 先頭 > 6) 注意 << QStringLiteral("7行目から後は 使われません");
  QStringList 無い科目;
  for (size_t i = 先頭; i < 末尾; ++i)
    for (const QString* c : {&行[i].借方科目, &行[i].貸方科目}) {
      const QString id = c->trimmed();
      if (!id.isEmpty() && !無い科目.contains(id) && FUN科目名取得(id).trimmed().isEmpty()) 無い科目 << id;
    }
  for (const QString& id : 無い科目) 注意 << "科目コード [ " + id + " ] は 勘定科目に 登録されていません";
  return 注意;
}

}  // namespace

std::vector<取込み雛形> 取込み点検(const QString& 取込み区分, const std::vector<雛形行>& 行) {
  constexpr qint64 最大 = std::numeric_limits<int>::max();
  const bool 追加 = 取込み区分 == "追加";
  // The add numbers on from the book's greatest number, one for each template it takes.
  qint64 新番号 = 追加 ? FUN最大新番号設定().toLongLong() : 0;
  std::vector<取込み雛形> 雛形;
  // Groups neighbouring rows only, so 行 must arrive sorted by number, as 交換ファイル読込み delivers it.
  for (size_t 先頭 = 0; 先頭 < 行.size();) {
    size_t 末尾 = 先頭 + 1;
    while (末尾 < 行.size() && 行[末尾].登録番号 == 行[先頭].登録番号) ++末尾;
    取込み雛形 t{先頭, 末尾, {}};
    const qint64 n = 行[先頭].登録番号;
    const QString 名 = "登録番号 [ " + QString::number(n) + " ] ";
    for (size_t i = 先頭; i < 末尾 && t.除外理由.isEmpty(); ++i)
      if (行[i].不正な番号) t.除外理由 = "登録番号 [ " + *行[i].不正な番号 + " ] は 使えない番号です";
    // The replace and the restore keep the file's numbers; a template's number is positive.
    if (t.除外理由.isEmpty() && !追加 && (n < 1 || n > 最大)) t.除外理由 = 名 + "は 使えない番号です";
    for (size_t i = 先頭; i < 末尾 && t.除外理由.isEmpty(); ++i)
      if (const QString 誤り = 行の損傷(行[i]); !誤り.isEmpty()) t.除外理由 = 名 + "の " + 誤り;
    // The number is used up only when no earlier reason applied, so excluded templates consume
    // none. With 2147483646 as the greatest in the book, the first accepted template gets
    // 2147483647 and the next is kept out.
    if (t.除外理由.isEmpty() && 追加 && 新番号++ > 最大) t.除外理由 = 名 + "に 付ける 新しい番号が 有りません";
    雛形.push_back(t);
    先頭 = 末尾;
  }
  return 雛形;
}

取込み結果 雛形取込み(const QString& 取込み区分, const std::vector<雛形行>& 行) {
  const std::vector<取込み雛形> 雛形 = 取込み点検(取込み区分, 行);
  取込み結果 結果;
  結果.ファイル件数 = int(雛形.size());
  db::Transaction t(共通接続);
  const bool 追加 = 取込み区分 == "追加";
  if (!追加) db::exec(共通接続, "DELETE FROM 簡単入力用仕訳データ");
  for (const 取込み雛形& g : 雛形) {
    if (!g.除外理由.isEmpty()) {
      結果.注記 << "ファイルの " + g.除外理由 + " (取込みませんでした)";
      continue;
    }
    // Asked afresh for each template: the rows just inserted have raised the maximum, so numbers
    // run on without a counter.
    const qint64 番号 = 追加 ? FUN最大新番号設定().toLongLong() : 行[g.先頭].登録番号;
    QString 摘要, 新しい名;
    // Each row's trimmed memo is checked against the table, which already includes templates added
    // earlier in this import, so duplicates within the file are caught as well. "家賃" becomes
    // "家賃の2"; cutting to 47 characters keeps the result at 49 or fewer, within the limit of 50.
    for (size_t i = g.先頭; i < g.末尾; ++i) {
      if (取込み行前) 取込み行前(int(i));
      雛形行 r = 行[i];
      r.登録番号 = 番号;
      r.摘要文 = 空白化(r.摘要文.trimmed());
      // A blank memo is a memo too: it clashes with another blank one.
      if (追加 && 同名摘要文有無(r.摘要文, int(番号))) 新しい名 = r.摘要文 = r.摘要文.left(47).trimmed() + "の2";
      if (i == g.先頭) 摘要 = r.摘要文;
      行追加(共通接続, r);
    }
    ++結果.件数;
    const QString 名 = "登録番号 [ " + QString::number(番号) + " ] ";
    if (!新しい名.isEmpty())
      結果.注記 << 名 + "の 摘要文は 同じ摘要文が 有るので [ " + 新しい名 + " ] に しました";
    // Passes the memo as stored, after any renaming, while the other checks look at the rows as
    // read from the file.
    for (const QString& 注意 : 取込み後の注意(行, g.先頭, g.末尾, 摘要)) 結果.注記 << 名 + "の " + 注意;
  }
  t.commit();
  return 結果;
}

}  // namespace 簡単仕訳
