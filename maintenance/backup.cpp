#include "maintenance/backup.h"

#include "maintenance/media_check.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>
#include <QSet>
#include <QStorageInfo>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <optional>
#include <stdexcept>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include "common/failure_text.h"
#include "common/globals.h"
#include "common/housekeeping.h"
#include "platform/db.h"
#include "platform/file_copy.h"
#include "platform/file_read.h"
#include "platform/msgbox.h"
#include "platform/paths.h"
#include "platform/records.h"
#include "platform/text.h"

using namespace msgbox;

namespace backup {

std::function<void()> 主画面位置保存;
std::function<void(const QString& 段階)> 実行障害点;

namespace {

const QString 改行 = QStringLiteral("\r");
const QString 改行2 = QStringLiteral("\r\r");
const QString 改行3 = QStringLiteral("\r\r\r");

QByteArray 符号(const QString& p) { return QFile::encodeName(p); }

// A file holding one folder's path on its first line: a path and its line end.
constexpr qint64 道の記録の上限 = 8192;

// The first line with its end, as a line read gives it.
QByteArray 一行目(const QByteArray& d) {
  const qsizetype n = d.indexOf('\n');
  return n < 0 ? d : d.left(n + 1);
}

QString 区切り除去(const QString& フォルダ) {
  QString f = フォルダ;
  while (f.size() > 1 && (f.endsWith('/') || f.endsWith('\\'))) f.chop(1);
  return f;
}

bool ネットワーク名(const QString& p) { return p.startsWith("//") || p.startsWith("\\\\"); }

// The classic error numbers the checks tell apart, from errno.
int 誤り番号(int e) {
  switch (e) {
    case ENOENT:
    case ENOTDIR: return 76;  // path not found
    case EACCES:
    case EPERM:
    case EROFS: return 70;  // permission denied
    case EIO: return 57;    // device input/output error
    case ENXIO:
    case ENODEV:
    case ENOMEDIUM: return 71;  // device not ready
    case ENOSPC: return 61;     // disk full
    default: return 75;         // path or file access error
  }
}

QString 誤り内訳(int e) { return QString::fromLocal8Bit(std::strerror(e)); }

bool 権限の拒否(int e) { return e == EACCES || e == EPERM; }

// The folder refused to this user on a disk that takes writes (a folder
// of another user, a share's folder): not a write-protected drive.
bool 利用者の拒否(const QString& フォルダ, int e) {
  if (!権限の拒否(e)) return false;
  struct statvfs st {};
  return ::statvfs(符号(paths::最寄りの既存フォルダ(フォルダ)).constData(), &st) != 0 || !(st.f_flag & ST_RDONLY);
}

// A destination that refused the backup's probe, in the shop's words with
// the folder; the system's number and text behind the detail button. The
// program goes on: the shop may choose another destination.
int16_t 先の拒否(const QString& フォルダ, int e, const QString& 見出し, const QString& 場所) {
  const QString 先 = paths::末尾区切り付き(フォルダ);
  const QString 文 = 利用者の拒否(フォルダ, e)
                        ? "この 利用者には フォルダーへの 書込みが 許されていません" + 改行2 + "フォルダー [ " +
                              QDir::toNativeSeparators(QDir::cleanPath(フォルダ)) + " ]" + 改行2 +
                              "フォルダーの 持ち主 または 管理者に 書込みを 許可してもらうか、" + 改行 +
                              "他の フォルダーに バックアップして下さい"
                        : 失敗説明::書けない文(失敗説明::ファイルの原因(e), 先);
  失敗説明::通知(文, 見出し + 改行 + "エラー番号 = " + QString::number(誤り番号(e)) + 改行 + 誤り内訳(e) + 改行2 + 場所,
                 QStringLiteral("バックアップ 出来ませんでした"));
  return 1;
}

// The mount point of the storage that holds the path (or would hold it).
QString 装置名(const QString& フォルダ) {
  const QStorageInfo si(paths::最寄りの既存フォルダ(フォルダ));
  return si.isValid() ? si.rootPath() : QStringLiteral("/");
}

// ---- destination files ----

bool 空き記録(const QByteArray& rec) {
  if (rec.isEmpty() || rec.at(0) == '\0') return true;
  return records::文字読み(rec, 0, 記録長).isEmpty();
}

}  // namespace

QString 一覧ファイルパス() { return paths::プログラムフォルダ() + "backup_Path_3.dat"; }
QString 既定値ファイルパス() { return paths::プログラムフォルダ() + QStringLiteral("backup_既定値.dat"); }

QString 組込み既定バックアップ先() { return QDir::homePath() + "/BACKUP_DB_DATA/" + 帳簿ファイル名; }

QStringList 登録先一覧() {
  records::RecordFile f(一覧ファイルパス(), 記録長);
  QStringList out;
  for (int n = 1; n <= 記録数; ++n) {
    const QByteArray rec = f.読込み(n);
    out << (空き記録(rec) ? QString() : records::文字読み(rec, 0, 記録長));
  }
  return out;
}

void 登録先書込み(int n, const QString& パス) {
  records::RecordFile f(一覧ファイルパス(), 記録長);
  QByteArray rec(記録長, ' ');
  records::文字書き(rec, 0, 記録長, パス);
  f.書込み(n, rec);
}

QString FUN既存バックアップ先パスの有無確認(const QString& パス) {
  const QString p = パス.trimmed();
  for (const QString& v : 登録先一覧())
    if (!v.isEmpty() && QString::compare(v, p, Qt::CaseInsensitive) == 0) return QStringLiteral("有り");
  return QStringLiteral("無し");
}

void 既定値書込み(const QString& パス) {
  // a FIFO would hold the open for ever, a device take the line
  file_read::通常ファイル点検(既定値ファイルパス());
  QFile f(既定値ファイルパス());
  if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
    throw records::FileError(QStringLiteral("%1 に書き込めません: %2").arg(f.fileName(), f.errorString()), f.fileName());
  const QByteArray line = cp932::符号化(パス) + "\r\n";
  if (f.write(line) != line.size() || !f.flush())
    throw records::FileError(QStringLiteral("%1 に書き込めません: %2").arg(f.fileName(), f.errorString()), f.fileName());
}

void バックアップ先の保存(const QString& パス, const QString& 種類) {
  const QStringList 値 = 登録先一覧();
  bool 登録済 = 値.contains(パス);  // exact, letter case counts
  if (!登録済) {
    for (int i = 0; i < 記録数; ++i) {
      if (値[i].isEmpty()) {
        登録先書込み(i + 1, パス);
        登録済 = true;
        break;
      }
    }
  }
  if (!登録済) {
    MsgBox("既に １０件 登録済み" + 改行2 + "１０件以上は 登録出来ません");
    return;
  }
  if (種類 == "既定値") 既定値書込み(パス);
}

QString FUN既定値読込み() {
  if (const std::optional<QByteArray> d = file_read::有れば読む(既定値ファイルパス(), 道の記録の上限)) {
    const QByteArray line = 一行目(*d);
    if (!line.isEmpty()) {
      // Read as one value: leading blanks dropped, ends at a comma or the line end.
      QString v = cp932::復号(line);
      const qsizetype end = v.indexOf(QRegularExpression("[,\r\n]"));
      if (end >= 0) v.truncate(end);
      qsizetype start = 0;
      while (start < v.size() && (v[start] == ' ' || v[start] == '\t')) ++start;
      return v.mid(start);
    }
  }
  QString 最初;
  for (const QString& v : 登録先一覧()) {
    if (!v.isEmpty()) {
      最初 = v;
      break;
    }
  }
  既定値書込み(最初);
  return 最初;
}

一覧表示 バックアップ先リスト作成() {
  一覧表示 r;
  for (const QString& v : 登録先一覧())
    if (!v.isEmpty()) r.項目 << v;
  if (r.項目.isEmpty()) {
    const QString 既定 = 組込み既定バックアップ先();
    バックアップ先の保存(既定, "既定値");
    r.項目 << 既定;
  }
  r.表示 = FUN既定値読込み();
  return r;
}

bool バックアップ先削除(const QString& 表示文) {
  const QString 既定 = 組込み既定バックアップ先();
  QStringList 値 = 登録先一覧();
  int 既定位置 = -1;
  for (int i = 0; i < 記録数; ++i) {
    if (既定位置 < 0 && QString::compare(値[i], 既定, Qt::CaseInsensitive) == 0) 既定位置 = i;
  }
  int 他の空き = 0;
  for (int i = 0; i < 記録数; ++i)
    if (i != 既定位置 && 値[i].isEmpty()) ++他の空き;
  if (既定位置 >= 0 && 他の空き == 記録数 - 1) {
    const QString 名 = "[ " + 表示文 + " ]";
    MsgBox(名 + "の バックアップ名は 復帰用です" + 改行3 + 名 + "の" + 改行2 + "バックアップ名が一つだけしか登録されていない時は" +
           改行2 + "削除しても復帰してしまいます" + 改行3 + "他のバックアップ名を 追加登録して置く事で 削除可能になります");
    return false;
  }
  if (MsgBox(表示文 + " の　バックアップ先を削除します", vbYesNo) != vbYes) return false;
  for (int i = 0; i < 記録数; ++i) {
    if (!値[i].isEmpty() && 値[i] == 表示文) {
      登録先書込み(i + 1, QString());
      値[i].clear();
      break;
    }
  }
  const QString 現既定 = FUN既定値読込み().trimmed();
  bool 残る = false;
  for (const QString& v : 値)
    if (!v.isEmpty() && QString::compare(v, 現既定, Qt::CaseInsensitive) == 0) 残る = true;
  if (!残る) {
    QString 新既定;
    for (const QString& v : 値) {
      // the first destination on local storage; network paths are skipped
      if (!v.isEmpty() && !ネットワーク名(v) && v.startsWith('/')) {
        新既定 = v;
        break;
      }
    }
    既定値書込み(新既定);
  }
  return true;
}

int16_t FUNバックアップ先ファイル名の誤りの点検(const QString& パス, const QString& 種類) {
  const QString 名 = 種類 == "バックアップ" ? QStringLiteral("バックアップ先名")
                     : 種類 == "復元"       ? QStringLiteral("復元先名")
                                            : QString();
  if (!ネットワーク名(パス) && !パス.startsWith('/')) {
    MsgBox("[ " + パス + " ] は " + 名 + "が 間違っています" + 改行2 + "ドライブ名が 有りません");
    return 1;
  }
  const qsizetype last = qMax(パス.lastIndexOf('/'), パス.lastIndexOf('\\'));
  if (QString::compare(パス.mid(last + 1), 帳簿ファイル名, Qt::CaseInsensitive) != 0) {
    MsgBox(名 + "が 間違っています" + 改行2 + 名 + "(パス名)の 最後が [ /" + 帳簿ファイル名 + " ]で なければなりません");
    return 1;
  }
  return 0;
}

QString FUNディレクトリー取得(const QString& パス) {
  for (const QChar sep : {QChar('/'), QChar('\\')}) {
    const qsizetype at = パス.indexOf(QString(sep) + 帳簿ファイル名, 0, Qt::CaseInsensitive);
    if (at >= 0) return パス.left(at + 1);
  }
  return {};
}

QString Funドライブイメージ(const QString& パス) {
  if (ネットワーク名(パス)) return QStringLiteral("TV1.wmf");
  if (!パス.startsWith('/')) return {};
  const QStorageInfo si(paths::最寄りの既存フォルダ(パス));
  if (!si.isValid()) return {};
  const QByteArray fs = si.fileSystemType();
  if (fs == "iso9660" || fs == "udf") return QStringLiteral("CD.wmf");
  if (paths::ネットワーク領域(si.rootPath()) || fs == "tmpfs" || fs == "ramfs") return {};
  const QString root = si.rootPath();
  if (root.startsWith("/media/") || root.startsWith("/run/media/") || root.startsWith("/mnt/"))
    return QStringLiteral("Zipドライブ.WMF");
  return QStringLiteral("ハードディスク.WMF");
}

// ---- checks ----

namespace {

// Makes and removes the probe folder; errno of a failure, 0 when it worked.
int 試験フォルダ作成削除(const QString& 場所) {
  const QByteArray p = 符号(paths::末尾区切り付き(場所) + "DBDATA_TEST");
  if (::mkdir(p.constData(), 0777) != 0) {
    const int e = errno;
    struct stat st {};
    // a probe folder left behind earlier is used as it is
    if (e != EEXIST || ::stat(p.constData(), &st) != 0 || !S_ISDIR(st.st_mode)) return e;
  }
  if (::rmdir(p.constData()) != 0) return errno;
  return 0;
}

bool 読取り専用(const QFileInfo& fi) { return !(fi.permissions() & QFileDevice::WriteOwner); }

}  // namespace

int16_t funディスケットの有無or書込み点検(const QString& フォルダ, bool バックアップモード) {
  const QString R = 装置名(フォルダ);
  if (!ネットワーク名(フォルダ) && ::funメディアの有無点検(フォルダ) == 1) {
    MsgBox(R + "ドライブ に メディアが ｾｯﾄ されてません" + 改行 + "ｾｯﾄして下さい", vbCritical);
    return 1;
  }
  if (バックアップモード) {
    const bool ネット = ネットワーク名(フォルダ) || paths::ネットワーク領域(フォルダ);
    // A network folder is probed inside itself; local storage in the nearest
    // folder that exists (its mount point may not be ours to write).
    const int 行 = ネット ? 2000 : 2100;
    const int e = 試験フォルダ作成削除(ネット ? フォルダ : paths::最寄りの既存フォルダ(フォルダ));
    if (e != 0) {
      const int n = 誤り番号(e);
      const QString 内訳 = 誤り内訳(e);
      QString 文;
      QString 題名;
      if (利用者の拒否(フォルダ, e))
        return 先の拒否(paths::最寄りの既存フォルダ(フォルダ), e, "エラー行 = " + QString::number(行),
                        paths::末尾区切り付き(paths::最寄りの既存フォルダ(フォルダ)) + "DBDATA_TEST");
      if (行 == 2100 && n == 70)
        文 = "ﾄﾞﾗｲﾌﾞ " + R + " の ドライブは 書き込み禁止に なつてます" + 改行 + "書き込み可能状態に ｾｯﾄし直して下さい";
      else if (行 == 2100 && n == 71)
        文 = R + "ドライブ に メディアが ｾｯﾄ されてません" + 改行 + "ｾｯﾄして下さい";
      else if (行 == 2100 && n == 57)
        文 = R + "ドライブ の メディアは　ﾌｫｰﾏｯﾄ されてません" + 改行 + "ｾｯﾄし直して下さい";
      else if (行 == 2100 && n == 75)
        文 = R + "ドライブ の " + 内訳 + 改行2 + "データを書き込む事が出来ません" + 改行2 +
             "CD-R 及び CD-RW ,DVD-R ,DVD-RW には　Sorvaneではバックアップ出来ません。";
      else if (行 == 2000 && n == 76)
        文 = "ネットワーク先のフォルダー が　見つかりません " + 改行2 + 内訳;
      else if (行 == 2100 && n == 76)
        文 = R + "ドライブ が　見つかりません " + 内訳;
      else if (失敗説明::ファイルの原因(e) == 失敗説明::書込み原因::空き不足) {
        // no byte or no inode left for the probe folder: the disk is full
        失敗説明::通知(失敗説明::書けない文(失敗説明::書込み原因::空き不足, paths::末尾区切り付き(フォルダ)),
                       "エラー行 = " + QString::number(行) + 改行 + "エラー番号 = " + QString::number(n) + 改行 + 内訳,
                       QStringLiteral("バックアップ 出来ませんでした"));
        return 1;
      } else {
        題名 = QStringLiteral("予想されないエラー");
        文 = "エラー行 = " + QString::number(行) + 改行 + "エラー番号 = " + QString::number(n) + 改行 + 内訳;
      }
      MsgBox(文, vbCritical, 題名);
      return 1;
    }
    const QFileInfo 帳簿(paths::末尾区切り付き(フォルダ) + 帳簿ファイル名);
    if (!帳簿.exists()) return 0;  // no earlier backup here
    if (読取り専用(帳簿)) {
      MsgBox("バックアップ先に 読取り専用の 帳簿データが 存在してます。" + 改行2 + "読取り専用属性を 解除してから" + 改行2 +
             "再度 バックアップ を実行して下さい");
      return 1;
    }
  }
  const QString 絵 = paths::末尾区切り付き(フォルダ) + "ZUG/";
  if (QFileInfo(絵).isDir()) フォルダー属性解除(絵);
  return 0;
}

namespace {

// A name refused where an ASCII one is taken: the disk cannot hold the
// book's Japanese file names (FAT mounted without UTF-8 names refuses them
// with EPERM or EINVAL). 場所 is a folder that exists.
bool 日本語名を拒む(const QString& 場所, int e) {
  if (e != EPERM && e != EINVAL && e != EILSEQ) return false;
  const QByteArray p = 符号(paths::末尾区切り付き(場所) + QStringLiteral("TRELMONT.TST"));
  const int fd = ::open(p.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  if (fd < 0) return false;
  ::close(fd);
  ::unlink(p.constData());
  return true;
}

void 日本語名不可通知(const QString& 場所, const QString& 名前, int e) {
  失敗説明::通知("[ " + QDir::toNativeSeparators(QDir::cleanPath(場所)) + " ] の ディスクは 日本語の ファイル名を 受け付けません" +
                     改行2 + "帳簿データ ( " + 帳簿ファイル名 + " ) の ファイル名が 日本語のため バックアップ出来ません" + 改行2 +
                     "日本語の ファイル名が 使える形式 ( exFAT や NTFS など ) で フォーマットされた ディスクか、" + 改行 +
                     "日本語の ファイル名が 使えるように マウントされた ディスクに バックアップして下さい",
                 "エラー番号 = " + QString::number(誤り番号(e)) + 改行 + 誤り内訳(e) + 改行2 + 名前,
                 QStringLiteral("バックアップ 出来ませんでした"));
}

}  // namespace

int16_t フォルダーの有無点検修正(const QString& フォルダ) {
  const QString 見出し = QStringLiteral("フォルダーの有無点検中");
  const QString ファイル = paths::末尾区切り付き(フォルダ) + QStringLiteral("仮点検.dat");
  for (int 回 = 0;; ++回) {
    const int fd = ::open(符号(ファイル).constData(), O_WRONLY | O_CREAT | O_CLOEXEC, 0666);
    if (fd >= 0) {
      ::close(fd);
      break;
    }
    const int e = errno;
    if (e == ENOSPC) return 0;  // no room even for the probe: the room check that follows says so
    if (回 == 0 && 誤り番号(e) == 76) {
      // one level only: the parent must exist
      if (::mkdir(符号(区切り除去(フォルダ)).constData(), 0777) != 0) {
        const int m = errno;
        const QString 親 = QFileInfo(区切り除去(フォルダ)).absolutePath();
        if (日本語名を拒む(親, m)) {
          日本語名不可通知(親, 区切り除去(フォルダ), m);
          return 1;
        }
        // a parent missing too names the folder the shop typed
        return 先の拒否(m == ENOENT || m == ENOTDIR ? フォルダ : 親, m, 見出し, 区切り除去(フォルダ));
      }
      continue;
    }
    if (日本語名を拒む(フォルダ, e)) {
      日本語名不可通知(フォルダ, ファイル, e);
      return 1;
    }
    return 先の拒否(フォルダ, e, 見出し, ファイル);
  }
  try {
    records::RecordFile f(ファイル, 32);
    QByteArray rec(32, '\0');
    records::文字書き(rec, 0, 8, QStringLiteral("テスト"));
    f.書込み(1, rec);
  } catch (const records::FileError& e) {
    QFile::remove(ファイル);
    // A disk with no room left takes the file but not its bytes: the folder
    // is there and writable, and the room check that follows tells the shop
    // how much room the backup needs.
    if (e.番号() == ENOSPC || e.番号() == EDQUOT ||
        失敗説明::フォルダの原因(フォルダ) == 失敗説明::書込み原因::空き不足)
      return 0;
    return 先の拒否(フォルダ, e.番号() != 0 ? e.番号() : EIO, 見出し, ファイル);
  }
  if (::unlink(符号(ファイル).constData()) != 0) {
    const int e = errno;
    return 先の拒否(フォルダ, e, 見出し, ファイル);
  }
  return 0;
}

namespace {

qint64 フォルダ容量(const QString& フォルダ) {
  qint64 total = 0;
  QDirIterator it(フォルダ, QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks, QDirIterator::Subdirectories);
  while (it.hasNext()) {
    it.next();
    total += it.fileInfo().size();
  }
  return total;
}

// VB's "#,###": thousands separators, nothing for zero.
QString 桁区切り(qint64 n) { return n == 0 ? QString() : QLocale(QLocale::English).toString(n); }

}  // namespace

int16_t Funドライブサイズ点検(const QString& フォルダ) {
  const qint64 S = フォルダ容量(データ領域パス);
  const QStorageInfo si(paths::最寄りの既存フォルダ(フォルダ));
  if (!si.isValid() || !si.isReady()) {
    失敗説明::通知("バックアップ先の ドライブの 空き容量を 読めません" + 改行2 + "フォルダー [ " +
                       QDir::toNativeSeparators(QDir::cleanPath(フォルダ)) + " ]" + 改行2 +
                       "ディスク または ネットワークの 接続を 確かめて下さい",
                   QStringLiteral("ドライブサイズ点検中\rエラー番号 = 71"), QStringLiteral("バックアップ 出来ませんでした"));
    return 1;
  }
  const qint64 A = si.bytesAvailable();
  // The previous backup stays until the new copy is complete, so the whole
  // copy must fit beside it.
  if (S > A) {
    MsgBox("バックアップ先の空き容量が足りません" + 改行 + 桁区切り(S / 1024) + " Kバイト以上の空きスペースが必要です",
           vbCritical);
    return 1;
  }
  return 0;
}

int16_t funデーターの有無点検(const QString& フォルダ) {
  const QDir d(区切り除去(フォルダ));
  if (フォルダ.isEmpty() || !d.exists()) return 1;
  for (const QString& name : d.entryList(QDir::Files | QDir::Hidden | QDir::System))
    if (name == 帳簿ファイル名 || name.toUpper() == 帳簿ファイル名) return 0;
  return 1;
}

QString FUN最終更新日時調べ(const QString& ファイル) {
  const QFileInfo fi(ファイル);
  if (!fi.exists()) return QStringLiteral("エラー");
  return fi.lastModified().toString("yyyy/MM/dd H:mm:ss");
}

namespace {

// The root of a local storage (a mount point) cannot take a backup directly.
bool 装置の根元(const QString& F) {
  if (ネットワーク名(F)) return false;
  const QString f = QDir::cleanPath(F);
  if (f == "/") return true;
  const QFileInfo fi(f);
  if (!fi.isDir()) return false;
  const QStorageInfo si(f);
  return si.isValid() && QDir::cleanPath(si.rootPath()) == QFileInfo(f).canonicalFilePath() &&
         !paths::ネットワーク領域(f);
}

bool 帳簿そのもの(const QString& D, const QString& F) {
  if (QString::compare(QDir::cleanPath(D), QDir::cleanPath(帳簿ファイルパス()), Qt::CaseInsensitive) == 0) return true;
  const QFileInfo a(区切り除去(F));
  const QFileInfo b(区切り除去(データ領域パス));
  return a.exists() && b.exists() && a.canonicalFilePath() == b.canonicalFilePath();
}

}  // namespace

int16_t バックアップ先の点検(const QString& D) {
  if (FUNバックアップ先ファイル名の誤りの点検(D, "バックアップ") == 1) return 1;
  const QString F = FUNディレクトリー取得(D);
  if (装置の根元(F)) {
    MsgBox("[ " + 区切り除去(F) + " ] ドライブに　直接バックアップは　出来ません。" + 改行2 + "フォルダーを 指定してバックアップして下さい" +
           改行2 + "フォルダー無い場合はフォルダーを作成後 バックアップして下さい");
    return 1;
  }
  if (帳簿そのもの(D, F)) {
    MsgBox("コピー元とバックアップ先が同じです");
    return 1;
  }
  if (funディスケットの有無or書込み点検(F, true) == 1) return 1;
  if (フォルダーの有無点検修正(F) == 1) return 1;
  if (Funドライブサイズ点検(F) == 1) return 1;
  if (funデーターの有無点検(F) == 1) {
    const int a = MsgBox("ハードディスクの 帳簿 ﾃﾞｰﾀｰを" + 改行 + "バックアップ先 [ " + F + " ] へ ﾊﾞｯｸｱｯﾌﾟ(ｺﾋﾟｰ)します" + 改行 +
                             "よろしいですか",
                         vbYesNo + vbExclamation);
    return a == vbYes ? 0 : 1;
  }
  const QString T = FUN最終更新日時調べ(D);
  if (T == "エラー") {
    MsgBox("バックアップ先 [ " + D + " ] は 間違っています");
    return 1;
  }
  const int a = MsgBox("バックアップ先 [ " + F + " ] には " + 改行2 + "[ " + T + " ]に" + 改行2 + "バックアップされたデーターが有ります。" +
                           改行3 + "既に有る これらのデーターは 上書きされ" + 改行2 + "書き換えらます" + 改行2 +
                           "(帳簿・データファイル・ZUGの画像 以外の ファイルは そのまま残ります)" + 改行2 + "よろしいですか?",
                       vbYesNo + vbExclamation, QStringLiteral("既存のデータ－が有ります。"));
  return a == vbYes ? 0 : 1;
}

// ---- the run ----

namespace {

[[noreturn]] void 失敗する(const QString& 対象, int e) { throw file_copy::ファイルエラー(対象, e); }

void フォルダ作成(const QString& p) {
  if (::mkdir(符号(区切り除去(p)).constData(), 0777) != 0 && errno != EEXIST) 失敗する(p, errno);
  if (!QFileInfo(区切り除去(p)).isDir()) 失敗する(p, ENOTDIR);
}

// The live book file through SQLite's online backup, then checked.
void 帳簿複写(const QString& 写し) {
  try {
    db::オンライン複写(共通接続, 帳簿ファイルパス(), 写し, "integrity_check");
  } catch (const db::DbError& e) {
    // the copy that could not be made, never the book it is read from
    if (QFileInfo::exists(帳簿ファイルパス()) && !QFileInfo::exists(写し)) throw db::複写エラー(写し, e.text(), e.number());
    throw;
  }
}

// What the data folder gives to a backup: top-level files and the picture
// folder's tree, as paths relative to the data folder.
// The pictures a backup copies into ZUG (name filters ignore case).
const QStringList バックアップの絵 = {"*.wmf", "*.jpg", "*.jpeg", "*.bmp", "*.png", "*.gif"};

struct 複写元 {
  QStringList ファイル;      // top level, the book file apart
  QStringList 絵フォルダ;    // ZUG and its sub-folders, parents first
  QStringList 絵ファイル;    // files under ZUG
};

複写元 複写元一覧(const QString& F) {
  複写元 r;
  const QString 元 = データ領域パス;
  const QString 先正規 = QFileInfo(区切り除去(F)).canonicalFilePath();
  auto 先の中 = [&](const QString& path) {
    const QString c = QFileInfo(path).canonicalFilePath();
    return !先正規.isEmpty() && (c == 先正規 || c.startsWith(先正規 + '/'));
  };
  const QString 帳簿 = 帳簿ファイル名;
  const QStringList 付随 = {帳簿 + "-journal", 帳簿 + "-wal", 帳簿 + "-shm"};
  for (const QFileInfo& fi : QDir(元).entryInfoList(QDir::Files | QDir::Hidden, QDir::Name)) {
    const QString name = fi.fileName();
    if (name == 帳簿) continue;
    bool skip = false;
    // a journal beside the live book belongs to it, never to the copy
    for (const QString& j : 付随)
      if (QString::compare(name, j, Qt::CaseInsensitive) == 0) skip = true;
    if (!skip) r.ファイル << name;
  }
  const QString 絵 = 元 + "ZUG";
  if (QFileInfo(絵).isDir() && !先の中(絵)) {
    r.絵フォルダ << "ZUG";
    QDirIterator it(絵, QDir::Dirs | QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    QStringList dirs, files;
    while (it.hasNext()) {
      const QString p = it.next();
      if (先の中(p)) continue;
      const QString rel = QDir(元).relativeFilePath(p);
      if (it.fileInfo().isDir()) dirs << rel;
      else if (it.fileInfo().isFile()) files << rel;
    }
    std::sort(dirs.begin(), dirs.end());  // parents sort before their children
    r.絵フォルダ << dirs;
    r.絵ファイル = files;
  }
  return r;
}

void 置換え(const QString& 元, const QString& 先) {
  if (::rename(符号(元).constData(), 符号(先).constData()) != 0) 失敗する(先, errno);
}

// What the backup wrote is not found again where it went (the stick pulled
// or its mount gone during the copy): 詳細 says what was looked for.
struct 先で見つからない {
  QString 詳細;
  QString 半端な写し = {};  // a file there that is not what was written, to remove
};

bool 消えた(int e) { return e == ENOENT || e == ENOTDIR || e == ENODEV || e == ENXIO || e == ESTALE || e == ENOTCONN; }

// The renames into a folder reach the disk with the folder's own flush.
void フォルダ同期(const QString& フォルダ) {
  const int fd = ::open(符号(区切り除去(フォルダ)).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) {
    const int e = errno;
    if (消えた(e)) throw 先で見つからない{フォルダ + " : " + 誤り内訳(e)};
    失敗する(フォルダ, e);
  }
  const int r = ::fsync(fd);
  const int e = errno;
  ::close(fd);
  // a file system that keeps no folder of its own to flush says so
  if (r != 0 && e != EINVAL && e != ENOSYS && e != ENOTSUP) 失敗する(フォルダ, e);
}

// The folder itself, as the run found it at its start.
struct 識別 {
  dev_t 装置 = 0;
  ino_t 番号 = 0;
};
識別 フォルダ識別(const QString& フォルダ) {
  struct stat st {};
  if (::stat(符号(区切り除去(フォルダ)).constData(), &st) != 0) {
    const int e = errno;
    if (消えた(e)) throw 先で見つからない{フォルダ + " : " + 誤り内訳(e)};
    失敗する(フォルダ, e);
  }
  return {st.st_dev, st.st_ino};
}

qint64 大きさ(const QString& ファイル) {
  struct stat st {};
  if (::stat(符号(ファイル).constData(), &st) != 0) 失敗する(ファイル, errno);
  return qint64(st.st_size);
}

// The copy found again under the destination: the folder the run began
// in, each file at the size it was written, and the book's header that of
// a book as large as its file.
void 先で確かめる(const QString& F, const 識別& 始め, const QList<std::pair<QString, qint64>>& 書いた) {
  const 識別 今 = フォルダ識別(F);
  if (今.装置 != 始め.装置 || 今.番号 != 始め.番号) throw 先で見つからない{F + " : another folder stands there now"};
  for (const auto& [名, 長さ] : 書いた) {
    struct stat st {};
    if (::stat(符号(F + 名).constData(), &st) != 0) {
      const int e = errno;
      if (消えた(e)) throw 先で見つからない{F + 名 + " : " + 誤り内訳(e)};
      失敗する(F + 名, e);
    }
    if (qint64(st.st_size) != 長さ)
      throw 先で見つからない{F + 名 + QStringLiteral(" : %1 bytes, %2 written").arg(st.st_size).arg(長さ), F + 名};
  }
  QFile f(F + 帳簿ファイル名);
  if (!f.open(QIODevice::ReadOnly)) throw 先で見つからない{f.fileName() + " : " + f.errorString()};
  const QByteArray h = f.read(100);
  if (h.size() != 100 || !h.startsWith(QByteArrayLiteral("SQLite format 3\0")))
    throw 先で見つからない{f.fileName() + " : no book's header", f.fileName()};
  const auto 数 = [&h](int at, int n) {
    quint64 v = 0;
    for (int i = 0; i < n; ++i) v = v << 8 | quint8(h.at(at + i));
    return v;
  };
  const quint64 頁 = 数(16, 2) == 1 ? 65536 : 数(16, 2);
  if (頁 * 数(28, 4) != quint64(f.size()))
    throw 先で見つからない{f.fileName() + QStringLiteral(" : header of %1 pages of %2 bytes, file of %3 bytes")
                                            .arg(数(28, 4))
                                            .arg(頁)
                                            .arg(f.size()),
                          f.fileName()};
}

}  // namespace

namespace {

QString 前回先ファイルパス() { return paths::プログラムフォルダ() + QStringLiteral("backup_前回先.dat"); }

}  // namespace

QString 前回バックアップ先() {
  const std::optional<QByteArray> d = file_read::有れば読む(前回先ファイルパス(), 道の記録の上限);
  return d ? cp932::復号(一行目(*d)).trimmed() : QString();
}

namespace {

// The failure being handled in the shop's words, the work folder told as
// the backup folder and what lies in it (a picture in ZUG) where the backup
// puts it; its own number and text, with the file's full path, go to 詳細
// behind the box's detail button.
QString 失敗の説明(QString& 詳細, const QString& 作業, const QString& F) {
  失敗説明::説明 d = 失敗説明::説明を作る(std::current_exception());
  const QString 作 = QDir::toNativeSeparators(QDir::cleanPath(作業));
  d.何.replace(QRegularExpression(QStringLiteral("\\[ ") + QRegularExpression::escape(作) + QStringLiteral("(?=[/ ])")),
               QStringLiteral("[ ") + QDir::toNativeSeparators(QDir::cleanPath(F)));
  詳細 = 失敗説明::番号と内訳(d);
  return d.何;
}

}  // namespace

namespace {

using 書いた一覧 = QList<std::pair<QString, qint64>>;

// 1. The new copy, complete and checked, beside the old one in the work
// folder; each file flushed to the disk as it is written. Gives each file
// with the size it was written at.
書いた一覧 新しい写しを作る(const 複写元& 元, const QString& 作業) {
  フォルダ作成(作業);
  帳簿複写(作業 + 帳簿ファイル名);
  if (実行障害点) 実行障害点(QStringLiteral("帳簿複写後"));
  for (const QString& name : 元.ファイル) file_copy::複写(データ領域パス + name, 作業 + name);
  for (const QString& d : 元.絵フォルダ) フォルダ作成(作業 + d);
  for (const QString& f : 元.絵ファイル) file_copy::複写(データ領域パス + f, 作業 + f);
  書いた一覧 書いた;
  for (const QString& f : 元.絵ファイル + 元.ファイル + QStringList{帳簿ファイル名}) 書いた.append({f, 大きさ(作業 + f)});
  return 書いた;
}

// 2. Nothing in the way of the new copy's names.
void 邪魔な名前点検(const 複写元& 元, const QString& F) {
  for (const QString& d : 元.絵フォルダ) {
    const QFileInfo t(F + d);
    if (t.exists() && !t.isDir()) 失敗する(F + d, ENOTDIR);
  }
  for (const QString& f : 元.絵ファイル + 元.ファイル + QStringList{帳簿ファイル名}) {
    const QFileInfo t(F + f);
    if (t.exists() && t.isDir()) 失敗する(F + f, EISDIR);
  }
}

// 3. Each name replaced in one step, the book file last; the renames on
// the disk too, then the whole copy found again there: only that is a
// backup.
void 置き換えて確かめる(const 複写元& 元, const QString& 作業, const QString& F, const 識別& 始め,
                        const 書いた一覧& 書いた) {
  for (const QString& d : 元.絵フォルダ) フォルダ作成(F + d);
  for (const QString& f : 元.絵ファイル) 置換え(作業 + f, F + f);
  for (const QString& name : 元.ファイル) 置換え(作業 + name, F + name);
  置換え(作業 + 帳簿ファイル名, F + 帳簿ファイル名);
  QDir(区切り除去(作業)).removeRecursively();
  if (実行障害点) 実行障害点(QStringLiteral("置換え後"));
  for (const QString& d : 元.絵フォルダ) フォルダ同期(F + d);
  フォルダ同期(F);
  先で確かめる(F, 始め, 書いた);
}

// 4. What the previous backup had and the new one lacks goes: only the
// kinds of file a backup writes (books and exchange files, .dat files, the
// pictures of ZUG). The folder may be one the user keeps other files in;
// those stay.
void 前回の残りを消す(const 複写元& 元, const QString& F) {
  QSet<QString> 新(元.ファイル.begin(), 元.ファイル.end());
  新.insert(帳簿ファイル名);
  const QStringList 書く種類 = {"*.mdb", "*.dat"};
  for (const QString& name : QDir(F).entryList(書く種類, QDir::Files | QDir::Hidden | QDir::System))
    if (!新.contains(name)) QFile::remove(F + name);
  const QSet<QString> 新絵(元.絵ファイル.begin(), 元.絵ファイル.end());
  for (const QString& name : QDir(F + "ZUG").entryList(バックアップの絵, QDir::Files | QDir::Hidden | QDir::System))
    if (!新絵.contains("ZUG/" + name)) QFile::remove(F + "ZUG/" + name);
}

// Whether the failure being handled is one the run tells the shop of: a
// file's, the book copy's or the book's. Any other goes on up.
bool 言う失敗か() {
  try {
    throw;
  } catch (const file_copy::ファイルエラー&) {
    return true;
  } catch (const db::複写エラー&) {
    return true;
  } catch (const db::DbError&) {
    return true;
  } catch (...) {
    return false;
  }
}

// The copy not found again where it went; half a copy is no backup, and a
// restore must not take it. Gives the words; 半端 what could not be removed.
QString 見つからない説明(const 先で見つからない& e, const QString& F, QString& 詳細, QString& 半端) {
  詳細 = e.詳細;
  if (!e.半端な写し.isEmpty() && !QFile::remove(e.半端な写し) && QFileInfo::exists(e.半端な写し)) 半端 = e.半端な写し;
  return "バックアップ先 [ " + QDir::toNativeSeparators(QDir::cleanPath(F)) + " ] に 書いた データが 見つかりません" + 改行2 +
         "バックアップ中に ディスクが 外されたか、接続が 切れた 可能性が有ります" + 改行2 +
         "ディスクを 確かめてから もう一度 バックアップして下さい";
}

// The refusal, with the work folder taken away. A disk that went read-only
// during the copy keeps what was written: named, so the shop removes it
// once the disk takes writes again.
void 失敗を言う(QString 理由, const QString& 詳細, QString 半端, const QString& 作業, const QString& F) {
  if (!F.isEmpty() && QFileInfo(区切り除去(作業)).isDir() && !QDir(区切り除去(作業)).removeRecursively() &&
      QFileInfo::exists(区切り除去(作業)))
    半端 = 区切り除去(作業);
  if (!半端.isEmpty())
    理由 += 改行2 + "書きかけの 写し [ " + QDir::toNativeSeparators(半端) + " ] を 消せませんでした" + 改行2 +
            "これは バックアップでは ありません" + 改行 + "ディスクが 書き込める状態に 戻ってから 消して下さい";
  失敗説明::通知("バックアップ 出来ませんでした" + 改行2 + 理由, 詳細);
}

// Where the restore screen looks first; the backup stands without it.
void 前回先を記す(const QString& 先) {
  QFile f(前回先ファイルパス());
  bool 普通 = false;
  try {
    普通 = !QFileInfo::exists(f.fileName()) || file_read::通常ファイル点検(f.fileName());
  } catch (const file_read::読めない&) {
    // a FIFO or a device there: not written, as a file that cannot be
  }
  if (普通 && f.open(QIODevice::WriteOnly | QIODevice::Truncate)) f.write(cp932::符号化(先) + "\r\n");
}

}  // namespace

int16_t バックアップ実行(const QString& 先, const std::function<void()>& 終了時) {
  const QString F = paths::末尾区切り付き(FUNディレクトリー取得(先));
  const QString 作業 = F + 作業フォルダ名 + "/";
  std::optional<QString> 理由;
  QString 詳細;
  QString 半端;  // what the run wrote and could not remove
  try {
    if (FUNディレクトリー取得(先).isEmpty()) 失敗する(先, ENOENT);
    const bool 前回有り = funデーターの有無点検(F) == 0;
    if (QFileInfo(区切り除去(作業)).isDir()) QDir(区切り除去(作業)).removeRecursively();  // left by a run cut short
    const 複写元 元 = 複写元一覧(F);
    const 識別 始め = フォルダ識別(F);
    const 書いた一覧 書いた = 新しい写しを作る(元, 作業);
    邪魔な名前点検(元, F);
    置き換えて確かめる(元, 作業, F, 始め, 書いた);
    if (前回有り) 前回の残りを消す(元, F);
  } catch (const 先で見つからない& e) {
    理由 = 見つからない説明(e, F, 詳細, 半端);
  } catch (...) {
    if (!言う失敗か()) throw;
    理由 = 失敗の説明(詳細, 作業, F);
  }
  if (理由) {
    if (終了時) 終了時();
    失敗を言う(*理由, 詳細, 半端, 作業, F);
    return 1;
  }
  前回先を記す(先);
  if (終了時) 終了時();
  MsgBox("バックアップ 完了です", vbExclamation);
  return 0;
}

}  // namespace backup
