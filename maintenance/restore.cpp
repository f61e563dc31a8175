#include "maintenance/restore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextStream>

#include <cerrno>
#include <cstdio>
#include <optional>
#include <stdexcept>

#include "common/globals.h"
#include "common/housekeeping.h"
#include "common/os_version.h"
#include "maintenance/backup.h"
#include "platform/db.h"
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

QStringList 一覧(const QString& フォルダ, const QStringList& 種類) {
  return QDir(フォルダ).entryList(種類, QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

bool 付随ファイル(const QString& name) {
  const QString b = 帳簿ファイル名;
  for (const QString& s : {QStringLiteral("-journal"), QStringLiteral("-wal"), QStringLiteral("-shm")})
    if (QString::compare(name, b + s, Qt::CaseInsensitive) == 0) return true;
  return false;
}

void 複写(const QString& 元, const QString& 先) {
  QFile::remove(先);
  QFile in(元);
  if (!in.copy(先)) throw 失敗(元 + " → " + 先 + " : " + in.errorString());
}

void 改名(const QString& 元, const QString& 先) {
  if (std::rename(QFile::encodeName(元).constData(), QFile::encodeName(先).constData()) != 0)
    throw 失敗(先 + " : " + QString::fromLocal8Bit(std::strerror(errno)));
}

void フォルダ作成(const QString& p) {
  if (!QDir().mkpath(p)) throw 失敗(p + " : フォルダーを作成出来ません");
}

void 帳簿写し(const QString& 元, const QString& 先, const char* 点検 = "integrity_check") {
  try {
    db::オンライン複写(共通接続, 元, 先, QString::fromLatin1(点検));
  } catch (const db::複写エラー& e) {
    throw 失敗(e.対象 + " : " + e.内容);
  }
}

// A new folder beside the data folder, on its file system.
QString 新フォルダ(const QString& 接頭) {
  QDir 親(区切り除去(データ領域パス));
  親.cdUp();
  QTemporaryDir t(親.absolutePath() + "/." + 接頭 + "-XXXXXX");
  if (!t.isValid()) throw 失敗(親.absolutePath() + " : " + t.errorString());
  t.setAutoRemove(false);
  return paths::末尾区切り付き(t.path());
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

// The previous data back from the holding copy.
void 元に戻す(const QString& 退避) {
  帳簿書込み(退避 + 帳簿ファイル名);
  領域の対象を削除();
  QDir().mkpath(データ領域パス + "ZUG");
  for (const QString& n : 一覧(退避, 上位の種類))
    if (QString::compare(n, 帳簿ファイル名, Qt::CaseInsensitive) != 0) 複写(退避 + n, データ領域パス + n);
  for (const QString& n : 一覧(退避 + "ZUG", 絵の種類)) 複写(退避 + "ZUG/" + n, データ領域パス + "ZUG/" + n);
}

bool 同名(const QString& a, const QString& b) { return QString::compare(a, b, Qt::CaseInsensitive) == 0; }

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

int16_t FUN新旧データの確認点検(const QString& フォルダ) {
  QFile f(paths::末尾区切り付き(フォルダ) + QStringLiteral("社名ﾃﾞｰﾀ.dat"));
  if (!f.open(QIODevice::ReadOnly)) return 1;
  // values part at commas and at line ends, as the old reader took them
  const QString all = cp932::復号(f.readAll()).trimmed();
  return all.split(QRegularExpression(QStringLiteral("\\r?\\n|,"))).size() >= 6 ? 0 : 1;
}

QString データ領域退避() {
  const QString P = 新フォルダ("trelmont-hold");
  try {
    フォルダ作成(P + "ZUG");
    // the live book, checked as the backup checks its copy
    帳簿写し(帳簿ファイルパス(), P + 帳簿ファイル名, "quick_check");
    for (const QString& f : 領域の対象()) 複写(データ領域パス + f, P + f);
  } catch (...) {
    退避フォルダー削除(P);
    throw;
  }
  return P;
}

void 退避フォルダー削除(const QString& フォルダ) {
  if (フォルダ.isEmpty()) return;
  QDir(区切り除去(フォルダ)).removeRecursively();
}

int16_t FUN復元_もと点検(const QString& T) {
  if (backup::FUNバックアップ先ファイル名の誤りの点検(T, "復元") == 1) return 1;
  const QString S = backup::FUNディレクトリー取得(T);
  if (backup::funディスケットの有無or書込み点検(S, false) == 1) return 1;
  if (backup::funデーターの有無点検(S) != 0) {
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
  // or the restore would empty another folder.
  if (!共通接続.isOpen() || 正規(帳簿ファイルパス()) != QFileInfo(共通接続.file()).canonicalFilePath()) {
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
    } catch (const db::DbError& e) {
      MsgBox("復元もと [ " + T + " ] の 帳簿は 開けません" + 改行2 + e.text() + 改行2 + "復元は 出来ません", vbCritical);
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

int16_t 復元実行(const QString& T) {
  const QString S = paths::末尾区切り付き(backup::FUNディレクトリー取得(T));
  const bool 新形式 = FUN新旧データの確認点検(区切り除去(S)) == 1;
  QString 退避, 準備;
  std::optional<QString> 理由;
  bool 書換え開始 = false;

  // 1. The holding copy; a failure stops before anything changes.
  try {
    段階("退避");
    退避 = データ領域退避();
  } catch (const 失敗& e) {
    理由 = e.文;
  } catch (const std::exception& e) {
    理由 = QString::fromUtf8(e.what());
  }
  if (理由) {
    MsgBox("復元 出来ませんでした" + 改行2 + "現在のデータの 控えが 作れません" + 改行2 + *理由 + 改行2 +
               "データは 変更していません",
           vbCritical);
    return 1;
  }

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

    // 3. The book written into the live file, the other files moved in.
    書換え開始 = true;
    段階("書戻し");
    帳簿書込み(準備 + 帳簿ファイル名);
    領域の対象を削除();
    フォルダ作成(データ領域パス + "ZUG");
    段階("配置");
    for (const QString& n : 一覧(準備, {"*"}))
      if (!同名(n, 帳簿ファイル名)) 改名(準備 + n, データ領域パス + n);
    for (const QString& n : 一覧(準備 + "ZUG", {"*"})) 改名(準備 + "ZUG/" + n, データ領域パス + "ZUG/" + n);
  } catch (const 失敗& e) {
    理由 = e.文;
  } catch (const db::DbError& e) {
    理由 = e.text();
  } catch (const std::exception& e) {
    理由 = QString::fromUtf8(e.what());
  }
  退避フォルダー削除(準備);

  if (理由) {
    if (!書換え開始) {
      退避フォルダー削除(退避);
      MsgBox("復元 出来ませんでした" + 改行2 + *理由 + 改行2 + "データは 変更していません", vbCritical);
      return 1;
    }
    try {
      元に戻す(退避);
    } catch (const std::exception& e) {
      MsgBox("復元 出来ませんでした" + 改行2 + *理由 + 改行2 + "元のデータに 戻す事も 出来ませんでした" + 改行2 +
                 "元のデータの控えは [ " + 退避 + " ] に 有ります",
             vbCritical);
      return 1;
    }
    退避フォルダー削除(退避);
    MsgBox("復元 出来ませんでした" + 改行2 + *理由 + 改行2 + "元のデータに 戻しました", vbCritical);
    return 1;
  }

  フォルダー属性解除(区切り除去(データ領域パス));
  MsgBox("復元 完了です", vbExclamation);
  退避フォルダー削除(退避);
  try {
    db::exec(共通接続, "DROP TABLE IF EXISTS 全顧客");
  } catch (const db::DbError&) {
    // a table that cannot be dropped is left
  }
  return 0;
}

}  // namespace restore
