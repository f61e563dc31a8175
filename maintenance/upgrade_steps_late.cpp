/*
 * Brings older books to the later layout: adds tables and columns, retypes number columns,
 * supplies settings rows and converts backup and picture files beside the book. Steps that change
 * tables look for a mark first, such as a table or column, and return when it is there, so a
 * second run does not fill data again. Database work goes through 共通接続; steps 84 and 85 only queue
 * functions in 文脈().後処理. The order counts: step 109 rewrites values in a table step 79 creates,
 * and step 113 adds a column to it.
 */
#include "maintenance/upgrade_steps_late.h"

#include <sqlite3.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <cerrno>
#include <cmath>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

#include "common/globals.h"
#include "common/lookups.h"
#include "common/settings.h"
#include "maintenance/upgrade.h"
#include "maintenance/upgrade_steps.h"
#include "masters/list_table_names.h"
#include "platform/db.h"
#include "platform/file_copy.h"
#include "platform/paths.h"
#include "platform/records.h"
#include "platform/text.h"

namespace 更新 {

namespace {

// Placeholders bind values only, so a table or column name joined into SQL text goes through here
// first.
QString 名(const QString& s) { return db::識別子(s); }
void 実行(const QString& sql, const QVariantList& p = {}) { db::exec(共通接続, sql, p); }

// True when the column was added now: only a column a step adds gets the
// step's fill; one a partly upgraded book already has keeps its data.
bool 列不足追加(const QString& 表, const 列定義& 列) {
  // A missing table also gives false, so callers need no table check of their own before deciding
  // on the fill.
  if (!表有無(表) || 列有無(表, 列.名前)) return false;
  列追加(表, 列);
  return true;
}

}  // namespace

// --- step 59 ---

void 数量倍精度化段階() {
  // 入出庫数仮 is this step's mark. It is added after the other four tables are retyped, so finding it
  // means they were done.
  if (列有無("購入記録", "入出庫数仮")) return;
  // A book made double already (a new book has no mark) keeps its layout.
  bool 済み = true;
  // One column of another type, say INTEGER in 商品内訳メモ, sends the whole book through the
  // conversion. An empty type does not count against it.
  for (const auto& [t, c] : {std::pair{"商品出納帳", "数量"}, {"活動使用部品等", "数量"}, {"商品内訳メモ", "数量"},
                             {"商品内訳メモ仮", "数量"}, {"購入記録", "入出庫数"}}) {
    const QString 型 = 列型(QString::fromUtf8(t), QString::fromUtf8(c));
    if (!型.isEmpty() && 型 != "REAL" && 型 != "DOUBLE") 済み = false;
  }
  if (済み) return;
  // The type is not asked again here: a column already REAL is redefined too, and the cast leaves
  // its values as they are.
  for (const char* t : {"商品出納帳", "活動使用部品等", "商品内訳メモ", "商品内訳メモ仮"}) {
    const QString 表 = QString::fromUtf8(t);
    if (列有無(表, "数量")) 列再定義(表, "数量", "REAL", "CAST(数量 AS REAL)");
  }
  // Without this column no mark can be left; a later run then ends at the type check above.
  if (!列有無("購入記録", "入出庫数")) return;
  // The mark column also receives a copy of the quantities before 入出庫数 is redefined, and it stays
  // in the table afterwards.
  列追加("購入記録", {"入出庫数仮", "REAL"});
  実行("UPDATE 購入記録 SET 入出庫数仮 = 入出庫数");
  列再定義("購入記録", "入出庫数", "REAL", "CAST(入出庫数 AS REAL)");
}

// --- steps 76-78 ---

void 売価掛率_テーブル点検() {
  if (!表有無("売価掛率TBL")) 表作成("売価掛率TBL", {{"客層", "TEXT(5)"}, {"掛率", "REAL"}});
}

void ポイントフィールド有無点検() {
  // ポイント値 marks the whole step: when it is there, neither 購入記録 nor the settings row is looked at.
  if (列有無("MT_商品", "ポイント値")) return;
  列追加("MT_商品", {"ポイント値", "TEXT(10)"});
  // The points are kept as text, so the fill is '0' and not a number. A ポイント数 column found already
  // in place is not reset.
  if (列不足追加("購入記録", {"ポイント数", "TEXT(10)"})) 実行("UPDATE 購入記録 SET ポイント数 = '0'");
  設定行点検({{"972", "ポイント利用有無", "無"}});
}

void 商品出納帳ポイントフィールド有無点検() {
  if (列有無("商品出納帳", "ポイント数")) return;
  列追加("商品出納帳", {"ポイント数", "TEXT(10)"});
  // Without this fill the existing ledger rows would hold NULL. It needs no condition, because the
  // guard returned if the column was there.
  実行("UPDATE 商品出納帳 SET ポイント数 = '0'");
}

// --- step 79 ---

void DM共通文データ_テーブル_有無点検() {
  // This table is the mark for all five. The other four are checked one by one, since a book may
  // have some of them without this one.
  if (表有無("DM共通文データ")) return;
  // The common, individual and greeting texts share these nine columns; only the width of コメント
  // changes, 100 or, for the greetings, 255.
  auto 文 = [](int 幅) {
    return std::vector<列定義>{{"F_NAME", "TEXT(100)"}, {"NO", "INTEGER"},  {"コメント", QStringLiteral("TEXT(%1)").arg(幅)},
                               {"POSX", "REAL"},        {"POSY", "REAL"},   {"サイズ", "REAL"},
                               {"書体", "TEXT(50)"},    {"色", "REAL"},     {"表示有無", "INTEGER"}};
  };
  if (!表有無("DM用紙向きデータ"))
    表作成("DM用紙向きデータ", {{"区分TBL", "TEXT(100)"}, {"F_NAME", "TEXT(100)"}, {"用紙向き", "TEXT(10)"}});
  表作成("DM共通文データ", 文(100));
  if (!表有無("DM個別文データ")) 表作成("DM個別文データ", 文(100));
  if (!表有無("DM画像データ"))
    表作成("DM画像データ", {{"F_NAME", "TEXT(100)"},
                            {"NO", "INTEGER"},
                            {"画像ファイル名", "TEXT(250)"},
                            {"POSX", "REAL"},
                            {"POSY", "REAL"},
                            {"サイズX", "REAL"},
                            {"サイズY", "REAL"},
                            {"表示有無", "INTEGER"}});
  if (!表有無("DM挨拶文データ")) 表作成("DM挨拶文データ", 文(255));
}

// --- steps 80-83 ---

void 納品書発行設定値点検() {
  設定行点検({{"A0", "納品書の発行有無", "1"},
              {"A0", "納品書の用紙種類", "A4"},
              {"A0", "納品書の用紙向き", "縦"},
              {"A0", "納品書の控え印刷有無", "0"}},
             true);
}

void 納品書の発行既定値点検() { 設定行点検({{"A0", "納品書の発行既定値", "0"}}, true); }

void 商品出納帳_商品メモフィールド有無点検() {
  // Comes before the column guard, so a book that already has 商品メモ still gets this settings row.
  設定行点検({{"062", "仕入売上処理新旧FLAG", "旧"}});
  if (列有無("商品出納帳", "商品メモ")) return;
  列追加("商品出納帳", {"商品メモ", "TEXT(100)"});
  // Remembers whether the column is new. If 購入記録 had 商品メモ before, its memos must not be
  // overwritten with 製造番号 below.
  const bool 購入 = 列不足追加("購入記録", {"商品メモ", "TEXT(100)"});
  if (列有無("商品出納帳", "製造番号")) 実行("UPDATE 商品出納帳 SET 商品メモ = 製造番号");
  if (購入 && 列有無("購入記録", "製造番号")) 実行("UPDATE 購入記録 SET 商品メモ = 製造番号");
}

void 消費税計上既定値_有無点検() {
  設定行点検({{"063", "売上の消費税計上既定値", "1"}, {"063", "仕入の消費税計上既定値", "0"}});
}

// --- steps 84 and 85: files outside the book, after the upgraded book is in place ---

namespace {

// A destination of the older file names a folder; today's destinations name
// the book file's copy in it.
QString 帳簿先(const QString& フォルダ) {
  // An empty destination stays empty, so that a bare file name does not turn an unused slot into a
  // used one.
  if (フォルダ.isEmpty()) return {};
  if (フォルダ.endsWith(帳簿ファイル名, Qt::CaseInsensitive)) return フォルダ;
  QString f = フォルダ;
  // The separator follows the path's own style: D:\bk gets a backslash, /mnt/bk a slash, and a
  // path with both kinds or neither gets a slash.
  if (!f.endsWith('/') && !f.endsWith('\\')) f += f.contains('\\') && !f.contains('/') ? '\\' : '/';
  return f + 帳簿ファイル名;
}

// Replaces the file with 中身 whole, or throws and leaves it as it was.
void 全部書込み(const QString& ファイル, const QByteArray& 中身) {
  // QSaveFile writes to a temporary file and puts it in place at commit. A short write throws
  // before the commit, so the old content remains.
  QSaveFile f(ファイル);
  if (!f.open(QIODevice::WriteOnly) || f.write(中身) != 中身.size() || !f.commit())
    throw records::FileError(QStringLiteral("%1 に書き込めません: %2").arg(ファイル, f.errorString()));
}

// Moves the three destinations of the older file into the first three slots of the list and writes
// the default file, but only while the list has no destination yet.
void 旧バックアップ先書換え() {
  const QString 旧 = paths::プログラムフォルダ() + "backup_Path_2.dat";
  const QString 一覧 = paths::プログラムフォルダ() + "backup_Path_3.dat";
  const QString 既定 = paths::プログラムフォルダ() + QStringLiteral("backup_既定値.dat");
  QByteArray r;
  {
    QFile f(旧);
    if (f.open(QIODevice::ReadOnly)) r = f.read(700);
  }
  if (!r.isEmpty()) {
    // Padding to 700 bytes lets the fixed offsets be read from a shorter file: the chosen number
    // at byte 0, then three texts of 100 bytes at 2, 102 and 202.
    r.append(QByteArray(700 - r.size(), '\0'));
    QString 先[3];
    for (int i = 0; i < 3; ++i) 先[i] = records::文字読み(r, 2 + i * 100, 100).trimmed();
    const int 選択 = records::整数16読み(r, 0);
    if (!先[0].isEmpty() || !先[1].isEmpty() || !先[2].isEmpty()) {
      QByteArray 現;
      {
        QFile f(一覧);
        if (f.open(QIODevice::ReadOnly)) 現 = f.readAll();
      }
      int 空き = 0;
      // The list is ten records of 100 bytes. A record counts as free when it is missing, starts
      // with a zero byte or is blank; a short last one is padded before it is read.
      for (int n = 0; n < 10; ++n) {
        const QByteArray rec = 現.mid(n * 100, 100);
        if (rec.isEmpty() || rec.at(0) == '\0' || records::文字読み(rec + QByteArray(100 - rec.size(), ' '), 0, 100).trimmed().isEmpty())
          ++空き;
      }
      // One used slot is enough to leave the list and the default alone, so destinations entered
      // since are not replaced.
      if (空き == 10) {
        // The default names the destination as its record holds it: a
        // path longer than the record is cut there, the same in both.
        QByteArray 新(300, ' ');
        QString 記録先[3];
        for (int i = 0; i < 3; ++i) {
          QByteArray rec(100, ' ');
          records::文字書き(rec, 0, 100, 帳簿先(先[i]));
          記録先[i] = records::文字読み(rec, 0, 100);
          新.replace(i * 100, 100, rec);
        }
        // Only the first 300 bytes are new; whatever the list holds behind them is carried over
        // unchanged.
        if (現.size() > 300) 新 += 現.mid(300);
        // The old choice stands if it is 0 to 2 and its destination is filled; otherwise the first
        // filled one is taken. With 選択 2, 先[2] empty and 先[1] filled, the result is 1 if 先[0] is
        // empty too. The check above ensures one is filled, so the index is not negative when
        // used.
        int 既定番号 = 選択 >= 0 && 選択 < 3 && !先[選択].isEmpty() ? 選択 : -1;
        for (int i = 0; i < 3 && 既定番号 < 0; ++i)
          if (!先[i].isEmpty()) 既定番号 = i;
        // The older file goes only once both files are written whole; the
        // list last, so a run that stops short converts again next time.
        全部書込み(既定, cp932::符号化(記録先[既定番号]) + "\r\n");
        全部書込み(一覧, 新);
      }
    }
  }
  // Also reached when nothing was converted, because the list was in use or the older file named
  // no destination.
  QFile::remove(旧);
}

bool 画像か(const QString& ファイル) {
  const QString s = QFileInfo(ファイル).suffix().toLower();
  return s == "wmf" || s == "jpg" || s == "bmp";
}

// Each operation goes on past its own failure; the first failure is thrown
// at the end, so the run says it and the next start tries again. A picture
// leaves the top of the data folder only once its copy is whole.
void 画像フォルダー整理() {
  std::optional<file_copy::ファイルエラー> 失敗;
  auto 記録 = [&](const QString& 対象, int e) {
    if (!失敗) 失敗.emplace(対象, e);
  };
  const QString 領域 = データ領域パス;
  const QString 画像 = 領域 + "ZUG";
  // A failure here does not end the work: it is recorded, and the copies below then report their
  // own errors, of which only the first is kept.
  if (!QFileInfo(画像).isDir() && ::mkdir(QFile::encodeName(画像).constData(), 0777) != 0) 記録(画像 + "/", errno);
  QDir zug(画像);
  // Reads the folder anew at each call, because the loops below change it. Where the file system
  // tells case apart, several spellings of one name can come back.
  auto 同名 = [&](const QString& n) {
    QStringList out;
    for (const QString& f : zug.entryList(QDir::Files | QDir::Hidden))
      if (f.compare(n, Qt::CaseInsensitive) == 0) out << f;
    return out;
  };
  auto 削除 = [&](const QString& f) {
    if (::unlink(QFile::encodeName(f).constData()) != 0) 記録(f, errno);
  };
  // The list of names is complete before the loop starts, so removing files inside it does not
  // disturb the walk.
  for (const QString& f : QDir(領域).entryList(QDir::Files | QDir::Hidden)) {
    if (!画像か(f)) continue;
    // a name spelt otherwise is the same file on the older system
    for (const QString& g : 同名(f))
      if (g != f) QFile::remove(zug.filePath(g));
    try {
      file_copy::複写(領域 + f, zug.filePath(f));
    } catch (const file_copy::ファイルエラー& e) {
      // The continue skips the removal below, so a picture whose copy failed stays in the data
      // folder.
      記録(e.対象, e.番号);
      continue;
    }
    削除(領域 + f);
  }
  // Runs after the move, so these nine pictures go from ZUG whether they were there before or came
  // from the data folder just now.
  for (const char* n : {"Sorvane.BMP", "CD.wmf", "DVD.wmf", "TV1.wmf", "Zipドライブ.wmf", "コンピューター本体.WMF",
                        "ハードディスク.wmf", "ﾌﾛｯﾋﾟｰディスク.wmf", "請求書用.wmf"})
    for (const QString& g : 同名(QString::fromUtf8(n))) 削除(zug.filePath(g));
  if (失敗) throw *失敗;
}

}  // namespace

// The step itself touches no file; it only queues the function. Step 84 queues before step 85, so
// the destinations stand ahead of the pictures in the list.
void 旧バックアップ先変換() { 文脈().後処理.push_back(旧バックアップ先書換え); }
void ZUGフォルダーの有無点検() { 文脈().後処理.push_back(画像フォルダー整理); }

// --- steps 86-91 ---

namespace {

// Halves go to the even whole number, as the older engine rounded.
void 偶数丸め(sqlite3_context* ctx, int, sqlite3_value** v) {
  // sqlite3_value_double reads NULL as 0, so NULL is passed through by hand; a missing amount
  // would otherwise become 0.
  if (sqlite3_value_type(v[0]) == SQLITE_NULL) {
    sqlite3_result_null(ctx);
    return;
  }
  // nearbyint follows the current rounding mode, by default to even: 2.5 gives 2 and 3.5 gives 4.
  sqlite3_result_int64(ctx, static_cast<sqlite3_int64>(std::nearbyint(sqlite3_value_double(v[0]))));
}

}  // namespace

void 購入記録_税込価格フィールド有無点検() {
  if (列有無("購入記録", "税込価格")) return;
  列追加("購入記録", {"税込価格", "TEXT(10)"});
  // '*' is left on purchases with no ledger row of the same 商品ID and 仕訳番号, and on all of them when
  // the book lacks 税込金額.
  実行("UPDATE 購入記録 SET 税込価格 = '*'");
  if (!表有無("商品出納帳") || !列有無("商品出納帳", "税込金額")) return;
  // SQLite keeps such functions per connection, so it must be registered on 共通接続 before the UPDATE
  // that calls it.
  sqlite3_create_function_v2(共通接続.handle(), "偶数丸め", 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr, 偶数丸め,
                             nullptr, nullptr, nullptr);
  実行("UPDATE 購入記録 SET 税込価格 = CAST(偶数丸め(g.税込金額) AS TEXT) FROM 商品出納帳 g "
       "WHERE 購入記録.商品ID = g.商品ID AND 購入記録.仕訳番号 = g.仕訳番号");
}

void 請求書商品税込み表示_点検() { 設定行点検({{"17", "請求書商品税込み表示", "0"}}); }
void 保有商品登録最大数設定値点検() { 設定行点検({{"896", "保有商品登録最大数", "20"}}); }

void 請求書の旧ロゴIDの点検() {
  // An ID above 4 is what tells the old numbering; a book without one, or with no logo rows, is
  // left as it is.
  if (!表有無("請求書ロゴデータ") || !db::scalar(共通接続, "SELECT 1 FROM 請求書ロゴデータ WHERE ID > 4").isValid()) return;
  QStringList 名前;
  {
    db::Query q(共通接続, "SELECT ファイル名 FROM 請求書ロゴデータ ORDER BY rowid");
    while (q.next()) 名前 << q.text(0);
  }
  // New IDs count from 0 in rowid order: rows with IDs 5, 6 and 7 and different file names become
  // 0, 1 and 2. The names were read to the end first, so the updates do not run into an open read.
  for (int i = 0; i < 名前.size(); ++i) 実行("UPDATE 請求書ロゴデータ SET ID = ? WHERE ファイル名 = ?", {i, 名前[i]});
}

void レシートの発行既定値点検() { 設定行点検({{"A0", "レシートの発行既定値", "0"}}, true); }
void 納品書税込表示有無点検() { 設定行点検({{"A0", "納品書の税込表示", "0"}}, true); }

// --- steps 92-99 ---

void 商品出納帳_請求書用品名フィールド有無点検() { 列不足追加("商品出納帳", {"請求書用品名", "TEXT(100)"}); }

namespace {

void 社名枠太さ比点検() {
  if (設定行有無("請求書社名枠線太さ比")) return;
  // The leading number of the old ratio, written as the older program
  // wrote numbers: a blank before a value of zero or more.
  const QString 旧 = 設定行有無("請求書枠太さ比") ? FUN設定値読込み("請求書枠太さ比").trimmed() : QString();
  // Takes a sign, digits and points and stops at the first other character: "3mm" gives 3, while
  // an empty or wordy value gives 0.
  int i = 0;
  if (i < 旧.size() && (旧[i] == '-' || 旧[i] == '+')) ++i;
  while (i < 旧.size() && (旧[i].isDigit() || 旧[i] == '.')) ++i;
  const double v = 旧.left(i).toDouble();
  QString s = QString::number(std::fabs(v), 'g', 15);
  // Drops the zero before the point: 0.5 becomes " .5", -0.5 becomes "-.5" and 3 becomes " 3". A
  // plain 0 has no point and stays " 0".
  if (s.startsWith("0.")) s = s.mid(1);
  設定値追加("96", "請求書社名枠線太さ比", (v < 0 ? "-" : " ") + s);
}

// Creates the three tables of one kind of slip. The heading table is made without a check, because
// both callers call only when it is missing; the other two are checked here.
void 伝票表作成(const QString& 見出し, const QString& 明細, const QString& メモ) {
  表作成(見出し, {{"見積ID", "TEXT(8)"},    {"見積件名", "TEXT(100)"}, {"日付", "TEXT(20)"},
                 {"担当者ID", "INTEGER"},   {"顧客ID", "TEXT(10)"},    {"顧客名", "TEXT(50)"},
                 {"かな名", "TEXT(50)"},    {"郵便番号", "TEXT(10)"},  {"電話番号", "TEXT(20)"},
                 {"住所", "TEXT(100)"},     {"受渡期日", "TEXT(100)"}, {"受渡場所", "TEXT(100)"},
                 {"取引方法", "TEXT(100)"}, {"有効期限", "TEXT(100)"}, {"処理年月", "TEXT(8)"}});
  if (!表有無(明細))
    表作成(明細, {{"見積ID", "TEXT(8)"},     {"商品ID", "TEXT(10)"},       {"販売金額", "REAL"},
                 {"税込金額", "REAL"},       {"課税率", "REAL"},           {"数量", "INTEGER"},
                 {"貸借区分", "INTEGER"},    {"商品メモ", "TEXT(100)"},    {"請求書用品名", "TEXT(100)"},
                 {"単位", "TEXT(10)"},       {"並順", "INTEGER"},          {"処理年月", "TEXT(8)"}});
  if (!表有無(メモ))
    表作成(メモ, {{"見積ID", "TEXT(8)"},    {"品種ID", "TEXT(5)"},     {"商品ID", "TEXT(10)"}, {"税込単価", "REAL"},
                 {"コメント", "TEXT(100)"}, {"数量", "INTEGER"},       {"税抜価格", "REAL"},   {"税込価格", "REAL"},
                 {"メモ", "TEXT(50)"},      {"記憶", "INTEGER"}});
  // Steps 93 and 95 both come through here; whichever is second finds the settings row and adds
  // nothing.
  社名枠太さ比点検();
}

// 頭 is the start of each item name: 見積書 gives 見積書の用紙種類 and so on, which keeps the two kinds of
// slip apart under the same NO.
void 発行設定点検(const QString& 頭) {
  設定行点検({{"981", 頭 + "の用紙種類", "A4"},
              {"981", 頭 + "の用紙向き", "縦"},
              {"981", 頭 + "の控え印刷有無", "0"},
              {"981", 頭 + "の税込表示", "0"}});
}

}  // namespace

void 見積書テーブル点検() {
  if (!表有無("見積書TBL")) 伝票表作成("見積書TBL", "見積書商品TBL", "見積商品内訳メモ");
}
void 仮納品書テーブル点検() {
  if (!表有無("仮納品書TBL")) 伝票表作成("仮納品書TBL", "仮納品書商品TBL", "仮納品商品内訳メモ");
}
void 見積書発行設定値点検() { 発行設定点検("見積書"); }
void 仮納品書発行設定値点検() { 発行設定点検("仮納品書"); }

void 商品内訳メモ税込単価倍精度化() {
  // 税込単価仮 is the mark of step 97 and lives in the work table only, though it answers for the other
  // memo tables too.
  if (列有無("商品内訳メモ仮", "税込単価仮")) return;
  if (列有無("商品内訳メモ仮", "税込単価")) {
    列追加("商品内訳メモ仮", {"税込単価仮", "REAL"});
    // SQLite's cast takes the leading number of a text: '1200' becomes 1200.0, and a text without
    // one becomes 0.0. The column is then redefined from this copy.
    実行("UPDATE 商品内訳メモ仮 SET 税込単価仮 = CAST(税込単価 AS REAL)");
    列再定義("商品内訳メモ仮", "税込単価", "REAL", "税込単価仮");
  }
  // Without the work table there is no mark: a column already REAL is
  // left as it is, so later runs change nothing.
  const bool 目印可 = 表有無("商品内訳メモ仮");
  for (const char* t : {"商品内訳メモ", "見積商品内訳メモ"}) {
    const QString 表 = QString::fromUtf8(t);
    if (列有無(表, "税込単価") && (目印可 || 列型(表, "税込単価") != "REAL"))
      列再定義(表, "税込単価", "REAL", "CAST(税込単価 AS REAL)");
  }
}

void 宛名_DM印刷葉書サイズ設定点検() {
  設定行点検({{"982", "宛名印刷葉書自社名有無", "1"},
              {"982", "DM印刷葉書自社名有無", "1"},
              {"982", "DM印刷葉書年賀普通区分", "年賀"},
              {"982", "DM印刷文面用紙サイズ", "葉書"}});
}

void 見積書_仮納品書の売上済みフィールド有無点検() {
  // The column in 仮納品書TBL decides for both tables. If that table is missing, the calls below pass
  // over it and can still add the column to 見積書TBL.
  if (列有無("仮納品書TBL", "売上完了済")) return;
  列不足追加("仮納品書TBL", {"売上完了済", "TEXT(10)"});
  列不足追加("見積書TBL", {"売上完了済", "TEXT(10)"});
}

// --- steps 101-108 ---

void 年号表テーブル有無点検() {
  if (表有無("年号表")) return;
  // 終了西暦年月日 is the last day of the era, so the next one starts the day after: 昭和 ends on
  // 1989/01/07 and 平成 begins on 1989/01/08. Year, month and day at fixed width make text order the
  // same as date order.
  表作成("年号表", {{"NO", "INTEGER"}, {"年号名1", "TEXT(10)"}, {"年号名2", "TEXT(10)"}, {"年号名3", "TEXT(10)"},
                    {"終了西暦年月日", "TEXT"}});
  // The eras as a new book has them: 平成 closed, 令和 the open one.
  実行("INSERT INTO 年号表 VALUES (1, 'M', '明', '明治', '1912/07/29'), (2, 'T', '大', '大正', '1926/12/24'), "
       "(3, 'S', '昭', '昭和', '1989/01/07'), (4, 'H', '平', '平成', '2019/04/30'), (5, 'R', '令', '令和', '9000/12/31')");
}

void 勘定科目のフィールド長変更() { 幅拡張("MT_勘定科目", "科目名", 12, 20); }
void 売掛元帳の摘要文フィールド長変更() { 幅拡張("売掛元帳", "摘要文", 40, 100); }
void 買掛元帳の摘要文フィールド長変更() { 幅拡張("買掛元帳", "摘要文", 40, 100); }

void 起動時の日付セット選択_点検() { 設定行点検({{"71", "起動時の日付選択", "0"}}); }

// Turns the old table on its side. It had a row per 処理 with the columns 科目ID_0 to 科目ID_5; the new
// one has a column per 処理 and six rows, 並順 '0' to '5'. 科目ID_2 of 売上 thus lands in column 売上 of row
// '2'.
void 新自動設定科目テーブル点検() {
  if (表有無("自動設定用_科目")) return;
  static const QStringList 処理列 = {"売上",     "仕入",       "売掛入金",   "売掛振替",   "買掛支払",
                                     "買掛振替", "他入金",     "他出金",     "当座の入金", "当座の出金",
                                     "口座の入金", "口座の出金", "在庫調整"};
  std::vector<列定義> 列 = {{"並順", "TEXT(5)"}};
  for (const QString& p : 処理列) 列.push_back({p, "TEXT(10)"});
  列.push_back({"売上相手科目", "TEXT(10)"});
  表作成("自動設定用_科目", 列);
  // The VALUES list goes by position: 並順, the thirteen kinds and 売上相手科目. A kind added to 処理列 needs
  // one more blank here.
  for (int k = 0; k < 6; ++k)
    実行("INSERT INTO 自動設定用_科目 VALUES (?, ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ')",
         {QString::number(k)});
  if (表有無("自動設定用科目")) {
    db::Query q(共通接続, "SELECT * FROM 自動設定用科目 ORDER BY rowid");
    std::vector<std::pair<QString, QVariantList>> 行;
    while (q.next()) {
      QVariantList v;
      for (int k = 0; k < 6; ++k) v << q.value(QStringLiteral("科目ID_%1").arg(k));
      行.push_back({q.value("処理").toString(), v});
    }
    // The rows were gathered before any update. They apply in rowid order, so of two rows with the
    // same 処理 the later one stands.
    for (const auto& [処理, 値] : 行) {
      // The kind names a column: only the table's own kinds reach the SQL.
      const int i = 処理列.indexOf(処理);
      if (i < 0) continue;
      for (int k = 0; k < 6; ++k)
        実行("UPDATE 自動設定用_科目 SET " + 名(処理列[i]) + " = ? WHERE 並順 = ?",
             {値[k].isNull() ? QVariant(QStringLiteral(" ")) : QVariant(値[k].toString()), QString::number(k)});
    }
  }
  // The fixed accounts of the work copy, looked up by name as the reload of
  // the fixed-account IDs does.
  auto 科目 = [](const char* n) { return FUN科目ID取得(QString::fromUtf8(n)); };
  // Must follow the copy above, since it reads the 売上 column just filled. A row whose 売上 is the ID
  // of 掛 売 上 gets the ID of 売 掛 金; a blank or any other account gives a blank.
  実行("UPDATE 自動設定用_科目 SET 売上相手科目 = CASE 売上 WHEN ? THEN ? WHEN ? THEN ? WHEN ? THEN ? ELSE ' ' END",
       {科目("現金売上"), 科目("現    金"), 科目("掛 売 上"), 科目("売 掛 金"), 科目("割賦売上"), 科目("割賦売掛金")});
}

void 主仕訳テーブルに見積書ID_仮納品書IDの追加点検() {
  if (列有無("主仕訳", "見積書ID")) return;
  列追加("主仕訳", {"見積書ID", "TEXT(8)"});
  列不足追加("主仕訳", {"仮納品書ID", "TEXT(8)"});
}

QString FUN年度方式算出() {
  if (!表有無("各月度の締日税率年度")) return {};
  // Grouping leaves one row per fiscal year and closing date with its newest month; the first in
  // falling order is the newest month of the book.
  db::Query q(共通接続,
              "SELECT MAX(処理年月), 処理年度, 決算月日 FROM 各月度の締日税率年度 GROUP BY 処理年度, 決算月日 "
              "ORDER BY MAX(処理年月) DESC LIMIT 1");
  if (!q.next()) return {};
  // The year is the first four characters and the month the last two, so it does not matter
  // whether a separator stands between them.
  const QString 月 = q.text(0).trimmed();
  const int y = 月.left(4).toInt(), m = 月.right(2).toInt();
  const int a = int(q.text(1).trimmed().toDouble());
  const int b = q.text(2).trimmed().left(2).toInt();
  // A month up to the closing month lies in the calendar year in which the fiscal year ends. With
  // closing month 3 and the newest month April 2024, a stored year 2024 gives 開始月の年 and 2025 gives
  // 終了月の年. With closing month 12 both numberings agree, and a matching year gives 終了月の年.
  return (m <= b) == (a == y) ? QStringLiteral("終了月の年") : QStringLiteral("開始月の年");
}

void 年度設定方式値の有無点検() {
  if (設定行有無("年度設定方式")) return;
  // The method is worked out from the book's own months so that its stored fiscal years keep their
  // meaning; the general default serves only when there is no month area.
  QString 方式 = FUN年度方式算出();
  if (方式.isEmpty())
    for (const 設定既定値& d : 全体設定既定値())
      if (d.設定項目 == QStringLiteral("年度設定方式")) 方式 = d.設定値;
  設定値追加("061", "年度設定方式", 方式);
}

// --- steps 109-113 ---

void 抽出済みファイルのバージョンアップ() {
  if (表有無("抽出済み題名")) {
    QStringList 表;
    {
      db::Query q(共通接続, "SELECT フアイル名 FROM 抽出済み題名 ORDER BY rowid");
      while (q.next()) {
        const QString n = q.text(0);
        if (n == QStringLiteral("全顧客")) continue;
        // A row naming no list table of the book is passed over: stopping
        // here would leave the book never upgradable.
        const QString t = リスト名::リスト実表(n);
        if (!t.isEmpty() && !表.contains(t)) 表 << t;
      }
    }
    // Several saved names may lead to the same table, which is why 表 holds each table once.
    for (const QString& t : 表) {
      if (列有無(t, "ID2")) continue;
      列追加(t, {"ID2", "INTEGER"});
      // ID2 counts 1, 2, 3 in rowid order without gaps: rowids 3, 7 and 9 get 1, 2 and 3.
      実行("UPDATE " + 名(t) + " SET ID2 = r.n FROM (SELECT rowid AS 行, ROW_NUMBER() OVER (ORDER BY rowid) AS n FROM " +
           名(t) + ") r WHERE " + 名(t) + ".rowid = r.行");
    }
  }
  // 登録日時 marks the second half and is added last, after the old table names in 区分TBL have become
  // kind names. The list tables above are handled before this return.
  if (!表有無("DM用紙向きデータ") || 列有無("DM用紙向きデータ", "登録日時")) return;
  static const char* const 対[][2] = {{"TEMP_お買上額ポイント数集計", "買上累計"},
                                      {"TEMP_抽出済みクレジットデータ", "クレジット"},
                                      {"TEMP_抽出済み購入記録", "購入記録"},
                                      {"TEMP_抽出済み保有記録", "保有記録"},
                                      {"TEMP_抽出済み顧客家族", "顧客家族"},
                                      {"TEMP_通常の抽出済みデータ", "顧客基本"}};
  if (列有無("DM用紙向きデータ", "区分TBL"))
    for (const auto& p : 対)
      実行("UPDATE DM用紙向きデータ SET 区分TBL = ? WHERE 区分TBL = ?", {QString::fromUtf8(p[1]), QString::fromUtf8(p[0])});
  列追加("DM用紙向きデータ", {"登録日時", "TEXT"});
}

void 在庫合せ用TBLの点検() {
  if (表有無("在庫合せ用TBL")) return;
  表作成("在庫合せ用TBL", {{"商品ID", "TEXT(10)"}, {"品名", "TEXT(40)"},   {"仕入単価", "INTEGER"},
                           {"分類1ID", "TEXT(5)"}, {"処理年月", "TEXT(8)"}, {"帳簿数", "INTEGER"},
                           {"実在数量", "INTEGER"}, {"棚卸日時", "TEXT"},   {"作成日時", "TEXT"}});
}

// No fill follows, so existing rows hold NULL in the new column; a book without the table is
// passed over.
void 個別文テーブルセット文_フィールド点検() { 列不足追加("DM個別文データ", {"共通文組番号", "TEXT(10)"}); }

void 文面区分TBLフィールド点検() {
  // DM共通文データ decides for all four tables. Those made by step 79 have no 区分TBL, so such a book ends
  // here; DM用紙向きデータ is not in the list and keeps its own.
  if (!列有無("DM共通文データ", "区分TBL")) return;
  for (const char* t : {"DM画像データ", "DM共通文データ", "DM挨拶文データ", "DM個別文データ"}) {
    const QString 表 = QString::fromUtf8(t);
    if (列有無(表, "区分TBL")) 列削除(表, "区分TBL");
  }
}

void 文面_用紙サイズ_フィールド点検() { 列不足追加("DM用紙向きデータ", {"用紙サイズ", "TEXT(10)"}); }

}  // namespace 更新
