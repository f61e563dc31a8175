#include "maintenance/restore.h"

#include <QDir>
#include <QFile>
#include <QDateTime>
#include <QFileInfo>
#include <QLockFile>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTextStream>

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>

#include "common/failure_text.h"
#include "common/globals.h"
#include "common/housekeeping.h"
#include "common/os_version.h"
#include "maintenance/backup.h"
#include "platform/db.h"
#include "platform/file_read.h"
#include "platform/file_copy.h"
#include "platform/msgbox.h"
#include "platform/paths.h"
#include "platform/text.h"

using namespace msgbox;

namespace restore {

std::function<void(const QString&)> 障害点;

namespace {

const QString 改行2 = QStringLiteral("\r\r");

struct 失敗 : std::runtime_error {
  QString 文;
  explicit 失敗(const QString& s) : std::runtime_error(s.toStdString()), 文(s) {}
};

// Another failure in the shop's words; its own number and text go to 詳細,
// behind the box's detail button.
QString 理由文(const std::exception_ptr& e, QString& 詳細) {
  失敗説明::説明 d = 失敗説明::説明を作る(e);
  // The holding and staging folders beside the data folder are ours: the
  // shop is told the folder they lie in.
  if (const QString 作業 = 失敗説明::文中の作業フォルダ(d); !作業.isEmpty())
    失敗説明::作業場所を言い換え(d, 作業, QFileInfo(作業).path());
  詳細 = 失敗説明::番号と内訳(d);
  return d.何;
}

void 段階(const QString& name) {
  if (障害点) 障害点(name);
}

QString 区切り除去(const QString& p) { return p.endsWith('/') && p.size() > 1 ? p.chopped(1) : p; }

QString 正規(const QString& p) { return QFileInfo(区切り除去(p)).canonicalFilePath(); }

// The kinds of file a backup writes: books and exchange files, .dat files
// at the top; pictures in ZUG.
const QStringList 上位の種類 = {"*.mdb", "*.dat"};
const QStringList 絵の種類 = {"*.wmf", "*.jpg", "*.jpeg", "*.bmp", "*.png", "*.gif"};
const QStringList 上位の絵 = {"*.wmf", "*.bmp", "*.jpg", "*.gif"};

bool 同名(const QString& a, const QString& b) { return QString::compare(a, b, Qt::CaseInsensitive) == 0; }

QStringList 一覧(const QString& フォルダ, const QStringList& 種類) {
  return QDir(フォルダ).entryList(種類, QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

bool 付随ファイル(const QString& name) {
  const QString b = 帳簿ファイル名;
  for (const QString& s : {QStringLiteral("-journal"), QStringLiteral("-wal"), QStringLiteral("-shm")})
    if (QString::compare(name, b + s, Qt::CaseInsensitive) == 0) return true;
  return false;
}

// The file and the cause of a failure (a full disk, a read-only folder)
// reach the message through file_copy's error.
void 複写(const QString& 元, const QString& 先) { file_copy::複写(元, 先); }

void 改名(const QString& 元, const QString& 先) {
  if (std::rename(QFile::encodeName(元).constData(), QFile::encodeName(先).constData()) != 0)
    throw file_copy::ファイルエラー(先, errno);
}

// A folder that could not be made or locked says no reason of its own: a
// full, read-only or missing disk is read off the folder, to be told as
// the cause of a failed file write.
[[noreturn]] void 置けない(const QString& f, 失敗説明::書込み原因 原因, const QString& 技術文) {
  switch (原因) {
    case 失敗説明::書込み原因::空き不足: throw file_copy::ファイルエラー(f + "/", ENOSPC);
    case 失敗説明::書込み原因::読取り専用: throw file_copy::ファイルエラー(f + "/", EROFS);
    case 失敗説明::書込み原因::フォルダ無し: throw file_copy::ファイルエラー(f + "/", ENOENT);
    case 失敗説明::書込み原因::接続切れ: throw file_copy::ファイルエラー(f + "/", EIO);
    case 失敗説明::書込み原因::他: break;
  }
  throw 失敗(技術文);
}

[[noreturn]] void 置けない(const QString& フォルダ, const QString& 技術文) {
  const QString f = paths::最寄りの既存フォルダ(フォルダ);
  置けない(f, 失敗説明::フォルダの原因(f), 技術文);
}

void フォルダ作成(const QString& p) {
  if (!QDir().mkpath(p)) 置けない(p, p + " : フォルダーを作成出来ません");
}

void 帳簿写し(const QString& 元, const QString& 先, const db::複写方法& 方法) { db::オンライン複写(共通接続, 元, 先, 方法); }

void 帳簿写し(const QString& 元, const QString& 先, const char* 点検 = "integrity_check") {
  db::複写方法 方法;
  方法.点検 = QString::fromLatin1(点検);
  帳簿写し(元, 先, 方法);
}

// The folders of this program's runs beside the data folder, and the lock
// each live run holds on its folder: a folder whose lock no live process
// holds belongs to a run that ended or was killed.
const QStringList 作業フォルダの形 = {".trelmont-hold-*", ".trelmont-restore-*"};

std::map<QString, std::unique_ptr<QLockFile>>& 使用中の鍵() {
  static std::map<QString, std::unique_ptr<QLockFile>> m;
  return m;
}

QString 鍵の名(const QString& フォルダ) { return 区切り除去(フォルダ) + ".lock"; }
QString 保存印の名(const QString& フォルダ) { return 区切り除去(フォルダ) + ".keep"; }

QString 領域の親() {
  const QString 領域 = 区切り除去(データ領域パス);
  QDir 親(領域);
  親.cdUp();
  // A data folder at the top of a disk of its own (a second disk, a card)
  // keeps the work folders inside it: a file moves in one step only within
  // one file system.
  struct stat a {}, b {};
  if (::stat(QFile::encodeName(領域).constData(), &a) == 0 &&
      ::stat(QFile::encodeName(親.absolutePath()).constData(), &b) == 0 && a.st_dev != b.st_dev)
    return QFileInfo(領域).absoluteFilePath();
  return 親.absolutePath();
}

// A new folder beside the data folder, on its file system, locked while
// this run lives.
QString 新フォルダ(const QString& 接頭) {
  const QString 親 = 領域の親();
  QTemporaryDir t(親 + "/." + 接頭 + "-XXXXXX");
  if (!t.isValid()) 置けない(親, 親 + " : " + t.errorString());
  t.setAutoRemove(false);
  auto 鍵 = std::make_unique<QLockFile>(鍵の名(t.path()));
  鍵->setStaleLockTime(0);
  if (!鍵->tryLock(0)) {
    // read while the new folder still holds what it took: the last inode
    // of the disk is free again once it goes
    const 失敗説明::書込み原因 原因 = 失敗説明::フォルダの原因(親);
    QDir(t.path()).removeRecursively();
    置けない(親, 原因, 鍵の名(t.path()) + " : 作業フォルダーを 確保出来ません");
  }
  const QString p = paths::末尾区切り付き(t.path());
  使用中の鍵()[区切り除去(p)] = std::move(鍵);
  return p;
}

// The files of the kinds a backup writes, relative to the data folder
// (the book apart).
QStringList 領域の対象() {
  QStringList r;
  for (const QString& n : 一覧(データ領域パス, 上位の種類))
    if (QString::compare(n, 帳簿ファイル名, Qt::CaseInsensitive) != 0 && !付随ファイル(n)) r << n;
  for (const QString& n : 一覧(データ領域パス + "ZUG", 絵の種類)) r << "ZUG/" + n;
  return r;
}

void 領域の対象を削除() {
  for (const QString& f : 領域の対象()) QFile::remove(データ領域パス + f);
  QDir(データ領域パス + "TEMP画像").removeRecursively();
}

void 帳簿書込み(const QString& 写し) {
  db::Connection c;
  c.open(写し, db::OpenMode::ReadOnly);
  db::書戻し(c, 共通接続);
  c.close();
}

// The staged book must be a book: open, with the tables every layout has.
void 帳簿点検(const QString& 写し) {
  db::Connection c;
  c.open(写し, db::OpenMode::ReadOnly);
  for (const char* t : {"主仕訳", "仕訳帳", "MT_勘定科目"}) {
    const QVariant n =
        db::scalar(c, "SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = ?", {QString::fromUtf8(t)});
    if (n.toInt() == 0) throw 失敗(写し + " : 帳簿の表 [ " + QString::fromUtf8(t) + " ] が 有りません");
  }
  c.close();
}

// What a restore has still to do once the restored book is in place,
// recorded in the book itself so it is written with it: the staged files
// to move in (the names the data folder keeps) and the two folders to
// remove. A start that finds the record finishes the run. On a damaged
// book it also names the damaged book's kept copy: while the staged book
// has not taken the book's place, a start that finds the record there
// undoes the setting aside.
const QString 未了表 = QStringLiteral("復元未了作業");

void 未了記録(const QString& 写し, const QString& 準備, const QString& 退避, const QStringList& 置く,
              const QString& 破損) {
  db::Connection c;
  c.open(写し);
  db::Transaction t(c);
  db::exec(c, "DROP TABLE IF EXISTS " + 未了表);
  db::exec(c, "CREATE TABLE " + 未了表 + " (区分 TEXT, 値 TEXT)");
  db::exec(c, "INSERT INTO " + 未了表 + " VALUES ('準備', ?)", {準備});
  db::exec(c, "INSERT INTO " + 未了表 + " VALUES ('退避', ?)", {退避});
  if (!破損.isEmpty()) db::exec(c, "INSERT INTO " + 未了表 + " VALUES ('破損', ?)", {破損});
  for (const QString& f : 置く) db::exec(c, "INSERT INTO " + 未了表 + " VALUES ('置く', ?)", {f});
  t.commit();
  c.close();
}

// The staged files moved into the data folder, the files of the kinds a
// backup writes that the backup does not have removed. Each step can run
// again after a break: what was moved is not in the staging folder any
// more, and the names kept are never removed.
void 配置(const QString& 準備, const QStringList& 置く) {
  const QSet<QString> 残す(置く.begin(), 置く.end());
  for (const QString& f : 領域の対象())
    if (!残す.contains(f)) QFile::remove(データ領域パス + f);
  QDir(データ領域パス + "TEMP画像").removeRecursively();
  フォルダ作成(データ領域パス + "ZUG");
  段階("配置");
  for (const QString& f : 置く) {
    if (!QFileInfo::exists(準備 + f)) continue;
    改名(準備 + f, データ領域パス + f);
    段階("配置中");
  }
}

void 未了消去() {
  db::Transaction t(共通接続);
  db::exec(共通接続, "DROP TABLE IF EXISTS " + 未了表);
  t.commit();
}

// The staged files, relative to the staging folder (the book apart).
QStringList 準備の対象(const QString& 準備) {
  QStringList r;
  for (const QString& n : 一覧(準備, {"*"}))
    if (!同名(n, 帳簿ファイル名)) r << n;
  for (const QString& n : 一覧(準備 + "ZUG", {"*"})) r << "ZUG/" + n;
  return r;
}

// A book file set aside under a name that says it is damaged, with its
// journal: the journal of a damaged book must never meet the restored one.
QString 破損の名() {
  return 帳簿ファイルパス() + QStringLiteral(".破損-") + QDateTime::currentDateTime().toString("yyyyMMdd-hhmmss");
}

const QStringList 付随の種類 = {QStringLiteral("-journal"), QStringLiteral("-wal"), QStringLiteral("-shm")};

// The damaged book is kept under 破損 by a second name (the same file), its
// journal moved to go with it; the book's own name still holds it, so a
// break here leaves the start-up as it found it. True when 破損 was made.
bool 破損を残す(const QString& 破損) {
  const QString 帳簿 = 帳簿ファイルパス();
  if (!QFileInfo::exists(帳簿)) return false;
  if (::link(QFile::encodeName(帳簿).constData(), QFile::encodeName(破損).constData()) != 0 && !QFile::copy(帳簿, 破損))
    throw 失敗(破損 + " : 壊れた帳簿を 残せません");
  段階("破損");
  for (const QString& s : 付随の種類)
    if (QFileInfo::exists(帳簿 + s)) 改名(帳簿 + s, 破損 + s);
  段階("付随");
  return true;
}

// Back as the start-up found it: the damaged book under its own name.
void 破損を戻す(const QString& 破損, bool 残した, bool 置いた) {
  const QString 帳簿 = 帳簿ファイルパス();
  if (置いた) {
    if (残した) 改名(破損, 帳簿);
    else QFile::remove(帳簿);
  } else if (残した) {
    QFile::remove(破損);
  }
  if (残した)
    for (const QString& s : 付随の種類)
      if (QFileInfo::exists(破損 + s)) 改名(破損 + s, 帳簿 + s);
}

// The previous data back from the holding copy.
void 元に戻す(const QString& 退避, bool 帳簿も = true) {
  if (帳簿も) 帳簿書込み(退避 + 帳簿ファイル名);
  領域の対象を削除();
  QDir().mkpath(データ領域パス + "ZUG");
  for (const QString& n : 一覧(退避, 上位の種類))
    if (QString::compare(n, 帳簿ファイル名, Qt::CaseInsensitive) != 0) 複写(退避 + n, データ領域パス + n);
  for (const QString& n : 一覧(退避 + "ZUG", 絵の種類)) 複写(退避 + "ZUG/" + n, データ領域パス + "ZUG/" + n);
}

bool プログラムの絵(const QString& name) {
  for (const QString& p : プログラム画像())
    if (同名(p, name)) return true;
  return false;
}

}  // namespace

const QStringList& プログラム画像() {
  static const QStringList r = {"Sorvane.BMP",          "CD.wmf",          "DVD.wmf",
                                "TV1.wmf",              "Zipドライブ.wmf",  "コンピューター本体.WMF",
                                "ハードディスク.wmf",   "ﾌﾛｯﾋﾟｰディスク.wmf", "請求書用.wmf",
                                "帳簿.WMF"};
  return r;
}

QString 大小無視ファイル(const QString& フォルダ, const QString& 名) {
  const QString f = paths::末尾区切り付き(フォルダ);
  for (const QString& n : QDir(f).entryList(QDir::Files | QDir::Hidden | QDir::System))
    if (n.compare(名, Qt::CaseInsensitive) == 0) return f + n;
  return f + 名;
}

int16_t FUN新旧データの確認点検(const QString& フォルダ) {
  // "社名ﾃﾞｰﾀ.DAT" and "社名ﾃﾞｰﾀ.dat" alike: the upgrade reads it by the same rule.
  // a few lines of the shop's name; never a FIFO or a device
  const std::optional<QByteArray> d = file_read::有れば読む(大小無視ファイル(フォルダ, QStringLiteral("社名ﾃﾞｰﾀ.dat")), 1 << 20);
  if (!d) return 1;
  // values part at commas and at line ends, as the old reader took them
  const QString all = cp932::復号(*d).trimmed();
  return all.split(QRegularExpression(QStringLiteral("\\r?\\n|,"))).size() >= 6 ? 0 : 1;
}

namespace {

// The holding copy; without the book when 帳簿も is false (no sound book is
// open: the book file is set aside whole instead).
QString 退避作成(bool 帳簿も, 退避の用途 用途 = 退避の用途::書戻し用, const std::function<void()>& 写す間 = {}) {
  const QString P = 新フォルダ("trelmont-hold");
  try {
    フォルダ作成(P + "ZUG");
    // the live book, checked as the backup checks its copy (or, for a copy
    // only read, while it is copied)
    db::複写方法 方法;
    方法.点検 = QStringLiteral("quick_check");
    if (用途 == 退避の用途::読出し用) {
      方法.元を点検 = true;
      方法.同期 = false;
    }
    方法.写す間 = 写す間;
    if (帳簿も) 帳簿写し(帳簿ファイルパス(), P + 帳簿ファイル名, 方法);
    else if (写す間) 写す間();
    for (const QString& f : 領域の対象()) 複写(データ領域パス + f, P + f);
  } catch (...) {
    退避フォルダー削除(P);
    throw;
  }
  return P;
}

}  // namespace

QString データ領域退避(退避の用途 用途, const std::function<void()>& 写す間) { return 退避作成(true, 用途, 写す間); }

void 退避の中身削除(const QString& フォルダ) {
  if (!フォルダ.isEmpty()) QDir(区切り除去(フォルダ)).removeRecursively();
}

void 退避フォルダー削除(const QString& フォルダ) {
  if (フォルダ.isEmpty()) return;
  const QString p = 区切り除去(フォルダ);
  退避の中身削除(p);
  auto& 鍵 = 使用中の鍵();
  if (auto it = 鍵.find(p); it != 鍵.end()) {
    it->second->unlock();
    鍵.erase(it);
  }
  QFile::remove(鍵の名(p));
}

namespace {

// A FAT disk mounted without UTF-8 names lists the book's Japanese name
// with "?" for each character it cannot show: the name that stands there.
QString 読めない帳簿名(const QString& S) {
  const QString 拡張子 = "." + QFileInfo(帳簿ファイル名).suffix();
  for (const QString& n : QDir(S).entryList(QDir::Files | QDir::Hidden | QDir::System))
    if (n.contains(u'?') && n.endsWith(拡張子, Qt::CaseInsensitive)) return n;
  return {};
}

}  // namespace

int16_t FUN復元_もと点検(const QString& T) {
  if (backup::FUNバックアップ先ファイル名の誤りの点検(T, "復元") == 1) return 1;
  const QString S = backup::FUNディレクトリー取得(T);
  if (backup::funディスケットの有無or書込み点検(S, false) == 1) return 1;
  if (backup::funデーターの有無点検(S) != 0) {
    if (const QString 名 = 読めない帳簿名(S); !名.isEmpty()) {
      MsgBox("復元もと [ " + QDir::toNativeSeparators(区切り除去(S)) + " ] の ディスクでは 日本語の ファイル名が 読めません" +
                 改行2 + "帳簿データ ( " + 帳簿ファイル名 + " ) が [ " + 名 + " ] と 見えるため 復元出来ません" + 改行2 +
                 "日本語の ファイル名が 使えるように マウントし直すか、\r" +
                 "日本語の ファイル名が 使える形式 ( exFAT や NTFS など ) の ディスクに 写してから 復元して下さい",
             vbExclamation);
      return 1;
    }
    MsgBox("復元もと [ " + T + " ] には" + 改行2 + "データーは 記録されてません" + 改行2 + "復元もとを 再確認して下さい。",
           vbExclamation);
    return 1;
  }
  // The same folder under any name (a link, another spelling) is refused.
  const QString 領域 = 正規(データ領域パス);
  if (正規(S) == 領域 || S == データ領域パス) {
    MsgBox("復元もとが 間違っています。" + 改行2 + "復元もと と 復元先が 同じです");
    return 1;
  }
  // The folder Path_NAME.dat names must be the one whose book is open here,
  // or the restore would empty another folder. With no book open (the
  // start-up found it damaged or missing) the folder is the one it read.
  if (共通接続.isOpen() && 正規(帳簿ファイルパス()) != QFileInfo(共通接続.file()).canonicalFilePath()) {
    MsgBox("データ領域 [ " + データ領域パス + " ] は" + 改行2 + "開いている帳簿の 場所と 違います" + 改行2 +
               "復元は 出来ません",
           vbCritical);
    return 1;
  }
  const QString D = backup::FUN最終更新日時調べ(T);
  if (D == "エラー") {
    MsgBox("バックアップ先 [ " + T + " ] は 間違っています");
    return 1;
  }
  QString P, V;
  if (FUN新旧データの確認点検(区切り除去(S)) == 1) {
    int16_t r = 0;
    try {
      r = FUNバージョン比較(T, P, V);
    } catch (const db::DbError&) {
      QString 詳細;
      const QString 理由 = 理由文(std::current_exception(), 詳細);
      失敗説明::通知("復元もと [ " + T + " ] の 帳簿は 開けません" + 改行2 + 理由 + 改行2 + "復元は 出来ません", 詳細);
      return 1;
    }
    if (r == 1) {
      MsgBox("旧システムで　新バージョンの データを 復元する事は出来ません" + 改行2 + "Sorvaneの バージョンNO   " + P +
             改行2 + "データの バージョンNO   " + V + 改行2 +
             "復元もとデータの バージョンが 現在のSorvaneの バージョンより 新しくなっています");
      return 1;
    }
  }
  if (FUN_OSバージョン() <= QStringLiteral("1040010") && FUNバージョン数値化(V).toLongLong() < 10000000) {
    MsgBox("Windows 98以前の OS では " + 改行2 + "バージョン番号[ 10.0.0 ]以前の データを 復元する事は できません" + 改行2 +
           "復元しようとしたデータの バージョン番号[ " + (V.trimmed().isEmpty() ? QStringLiteral("無し") : V) + " ]");
    return 1;
  }
  if (MsgBox("ﾊﾞｯｸｱｯﾌﾟ元 [ " + S + " ] に " + 改行2 + "ﾊﾞｯｸｱｯﾌﾟされて有る すべての データーを" + 改行2 +
                 "ハードディスクの 帳簿へ 戻します。" + "\r\r\r" + "復元もとのファイルの最終更新日時" + 改行2 + "    (  " + D +
                 "  )",
             vbYesNo + vbInformation) == vbNo)
    return 1;
  return 0;
}

int16_t 復元実行(const QString& T, const std::function<void()>& 終了時) {
  const QString S = paths::末尾区切り付き(backup::FUNディレクトリー取得(T));
  const bool 新形式 = FUN新旧データの確認点検(区切り除去(S)) == 1;
  // No book open: the start-up found the book damaged or missing. Its file
  // is set aside and the checked backup put in its place.
  const bool 帳簿開 = 共通接続.isOpen();
  QString 退避, 準備, 破損;
  std::optional<QString> 理由;
  QString 詳細;
  bool 書換え開始 = false, 残した = false, 置いた = false;

  // 1. The holding copy; a failure stops before anything changes.
  try {
    段階("退避");
    退避 = 退避作成(帳簿開);
  } catch (const 失敗& e) {
    理由 = e.文;
  } catch (const std::exception&) {
    理由 = 理由文(std::current_exception(), 詳細);
  }
  auto 終わり = [&] {
    if (終了時) 終了時();
  };
  if (理由) {
    終わり();
    失敗説明::通知("復元 出来ませんでした" + 改行2 + "現在のデータの 控えが 作れません" + 改行2 + *理由 + 改行2 +
                       "データは 変更していません",
                   詳細);
    return 1;
  }

  QStringList 置く;
  try {
    // 2. The backup staged beside the data folder and checked as a book.
    準備 = 新フォルダ("trelmont-restore");
    段階("準備");
    フォルダ作成(準備 + "ZUG");
    帳簿写し(T, 準備 + 帳簿ファイル名);
    帳簿点検(準備 + 帳簿ファイル名);
    if (新形式) {
      QString P, V;
      if (FUNバージョン比較(準備 + 帳簿ファイル名, P, V) == 1)
        throw 失敗("データの バージョンNO   " + V + " は Sorvaneの バージョンNO   " + P + " より 新しくなっています");
      for (const QString& n : 一覧(S + "ZUG", 絵の種類)) 複写(S + "ZUG/" + n, 準備 + "ZUG/" + n);
      for (const QString& n : 一覧(S, 上位の絵)) 複写(S + n, 準備 + "ZUG/" + n);
      for (const QString& n : 一覧(S, {"*.mdb"}))
        if (!同名(n, 帳簿ファイル名) && !付随ファイル(n)) 複写(S + n, 準備 + "ZUG/" + n);
      for (const QString& n : 一覧(準備 + "ZUG", {"*"}))
        if (プログラムの絵(n)) QFile::remove(準備 + "ZUG/" + n);
    } else {
      // An older version's data folder whole, for the upgrade to read.
      for (const QString& n : 一覧(S, 上位の種類 + 上位の絵))
        if (!同名(n, 帳簿ファイル名) && !付随ファイル(n)) 複写(S + n, 準備 + n);
      for (const QString& n : 一覧(S + "ZUG", 絵の種類)) 複写(S + "ZUG/" + n, 準備 + "ZUG/" + n);
    }
    // What is left to do goes into the book that is written, so a break
    // after the write is finished at the next start.
    置く = 準備の対象(準備);
    if (!帳簿開) 破損 = 破損の名();
    未了記録(準備 + 帳簿ファイル名, 準備, 退避, 置く, 破損);

    // 3. The book written into the live file (or put in place of the
    // damaged one), then the other files moved in.
    書換え開始 = true;
    段階("書戻し");
    if (帳簿開) {
      帳簿書込み(準備 + 帳簿ファイル名);
    } else {
      残した = 破損を残す(破損);
      // one step from the damaged book to the restored one
      改名(準備 + 帳簿ファイル名, 帳簿ファイルパス());
      置いた = true;
      段階("改名");
      共通接続.open(帳簿ファイルパス());
    }
    段階("書戻し後");
    配置(準備, 置く);
    未了消去();
  } catch (const 失敗& e) {
    理由 = e.文;
  } catch (const std::exception&) {
    理由 = 理由文(std::current_exception(), 詳細);
  }
  退避フォルダー削除(準備);

  if (理由) {
    if (!書換え開始) {
      退避フォルダー削除(退避);
      終わり();
      失敗説明::通知("復元 出来ませんでした" + 改行2 + *理由 + 改行2 + "データは 変更していません", 詳細);
      return 1;
    }
    try {
      if (帳簿開) {
        元に戻す(退避);
      } else {
        共通接続.close();
        破損を戻す(破損, 残した, 置いた);
        元に戻す(退避, false);
      }
    } catch (const std::exception& e) {
      QFile(保存印の名(退避)).open(QIODevice::WriteOnly);
      終わり();
      失敗説明::通知("復元 出来ませんでした" + 改行2 + *理由 + 改行2 + "元のデータに 戻す事も 出来ませんでした" + 改行2 +
                         "元のデータの控えは [ " + 退避 + " ] に 有ります",
                     詳細);
      return 1;
    }
    退避フォルダー削除(退避);
    終わり();
    失敗説明::通知("復元 出来ませんでした" + 改行2 + *理由 + 改行2 + "元のデータに 戻しました", 詳細);
    return 1;
  }

  フォルダー属性解除(区切り除去(データ領域パス));
  終わり();
  MsgBox("復元 完了です" + (!残した ? QString() : 改行2 + "壊れていた帳簿は [ " + 破損 + " ] に 残しました"),
         vbExclamation);
  退避フォルダー削除(退避);
  try {
    db::exec(共通接続, "DROP TABLE IF EXISTS 全顧客");
  } catch (const db::DbError&) {
    // a table that cannot be dropped is left
  }
  return 0;
}

namespace {

struct 未了 {
  bool 有り = false;
  QString 準備, 退避, 破損;
  QStringList 置く;
};

// A restore's record in the book c.
未了 未了読込み(db::Connection& c) {
  未了 r;
  if (!c.isOpen()) return r;
  if (!db::scalar(c, "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ?", {未了表}).isValid()) return r;
  r.有り = true;
  db::Query q(c, "SELECT 区分, 値 FROM " + 未了表 + " ORDER BY rowid");
  while (q.next()) {
    if (q.text(0) == "準備") r.準備 = q.text(1);
    else if (q.text(0) == "退避") r.退避 = q.text(1);
    else if (q.text(0) == "破損") r.破損 = q.text(1);
    else if (q.text(0) == "置く") r.置く << q.text(1);
  }
  return r;
}

// The record of a restore broken off after its book was written, in the
// open book.
未了 未了読込み() { return 未了読込み(共通接続); }

// A run killed on a damaged book before its staged book took the book's
// place left the damaged book under its own name and, by the record in the
// staged book, a second name for it and perhaps its journal moved: both go
// back, so the start finds the damaged book as it was and a restore offered
// again keeps one copy. False when it could not be undone.
bool 破損の残りを戻す(const QString& 準備) {
  if (共通接続.isOpen()) return true;  // the book opened: the kept copy stays
  const QString 写し = 準備 + "/" + 帳簿ファイル名;
  if (!QFileInfo::exists(写し)) return true;
  未了 記録;
  try {
    db::Connection c;
    c.open(写し, db::OpenMode::ReadOnly);
    記録 = 未了読込み(c);
    c.close();
  } catch (const db::DbError&) {
    return true;  // no record: the run had not reached the setting aside
  }
  const QFileInfo 破損(記録.破損);
  if (記録.破損.isEmpty() || 破損.absolutePath() != QFileInfo(帳簿ファイルパス()).absolutePath() ||
      !破損.fileName().startsWith(帳簿ファイル名 + ".破損-") || !QFileInfo::exists(帳簿ファイルパス()))
    return true;
  try {
    破損を戻す(記録.破損, true, false);
  } catch (const std::exception&) {
    return false;  // the staging folder and its record stay for the next start
  }
  return true;
}

}  // namespace

void 未了復元完了() {
  const 未了 記録 = 未了読込み();
  if (!記録.有り) return;
  const QString& 準備 = 記録.準備;
  const QString& 退避 = 記録.退避;
  const QStringList& 置く = 記録.置く;
  try {
    if (!準備.isEmpty()) 配置(paths::末尾区切り付き(準備), 置く);
    フォルダー属性解除(区切り除去(データ領域パス));
    未了消去();
  } catch (const std::exception&) {
    // left recorded: the next start tries again
    QString 詳細;
    const QString 理由 = 理由文(std::current_exception(), 詳細);
    MsgBox("前回の 復元の 残りの作業が 出来ませんでした" + 改行2 + 理由, vbExclamation, {}, 詳細);
    return;
  }
  退避フォルダー削除(準備);
  退避フォルダー削除(退避);
  try {
    db::exec(共通接続, "DROP TABLE IF EXISTS 全顧客");
  } catch (const db::DbError&) {
  }
}

void 放置フォルダー削除() {
  const QString 親 = 領域の親();
  // The folders a broken-off restore still has to move in from or put back
  // stay until it is finished.
  QSet<QString> 未了の;
  const 未了 記録 = 未了読込み();
  for (const QString& f : {記録.準備, 記録.退避})
    if (!f.isEmpty()) 未了の << QFileInfo(区切り除去(f)).absoluteFilePath();
  for (const QString& n : QDir(親).entryList(作業フォルダの形, QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot)) {
    const QString p = 親 + "/" + n;
    if (使用中の鍵().count(p) || QFileInfo::exists(保存印の名(p)) || 未了の.contains(QFileInfo(p).absoluteFilePath()))
      continue;
    QLockFile 鍵(鍵の名(p));
    鍵.setStaleLockTime(0);
    if (!鍵.tryLock(0)) continue;  // a run of a program still running
    if (!破損の残りを戻す(p)) continue;
    QDir(p).removeRecursively();
    鍵.unlock();
  }
  // A lock left by a run killed after its folder went: a live run makes its
  // folder before the lock and removes it only at its end.
  QStringList 鍵の形;
  for (const QString& f : 作業フォルダの形) 鍵の形 << f + ".lock";
  for (const QString& n : QDir(親).entryList(鍵の形, QDir::Files | QDir::Hidden)) {
    const QString p = 親 + "/" + n.chopped(5);
    if (!QFileInfo::exists(p) && !使用中の鍵().count(p)) QFile::remove(親 + "/" + n);
  }
}

}  // namespace restore
