#include "shell/book_holder.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QHostInfo>
#include <QSaveFile>
#include <QStringList>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace 使用中印 {

namespace {

const QString 時刻形 = QStringLiteral("yyyy/MM/dd HH:mm:ss");

QString 起動ID() {
  QFile f(QStringLiteral("/proc/sys/kernel/random/boot_id"));
  return f.open(QIODevice::ReadOnly) ? QString::fromLatin1(f.readAll()).trimmed() : QString();
}

// Process pid as its stat gives it (fields 3 and 22, after the name in
// parentheses, which may hold blanks): its state letter and its start in
// clock ticks since the boot; none when it is gone.
struct 処理状態 {
  char 状態 = 0;
  qint64 始動 = 0;
};
std::optional<処理状態> 処理の状態(qint64 pid) {
  QFile f(QStringLiteral("/proc/%1/stat").arg(pid));
  if (!f.open(QIODevice::ReadOnly)) return std::nullopt;
  const QByteArray stat = f.read(4096);
  const qsizetype end = stat.lastIndexOf(')');
  if (end < 0) return std::nullopt;
  const QList<QByteArray> fields = stat.mid(end + 1).simplified().split(' ');
  if (fields.size() <= 19 || fields.at(0).isEmpty()) return std::nullopt;
  return 処理状態{fields.at(0).at(0), fields.at(19).toLongLong()};
}

qint64 始動時刻(qint64 pid) {
  const std::optional<処理状態> s = 処理の状態(pid);
  return s ? s->始動 : 0;
}

QByteArray 文(const 印& m) {
  return ("端末 = " + m.端末 + "\n開始 = " + m.開始.toString(時刻形) + "\nPID = " + QString::number(m.PID) +
          "\n起動 = " + m.起動ID + "\n始動 = " + QString::number(m.始動) + "\n")
      .toUtf8();
}

}  // namespace

bool 印::読めた() const { return !端末.isEmpty() && PID > 0; }

bool 印::同じ端末() const { return !端末.isEmpty() && 端末 == QHostInfo::localHostName(); }

bool 印::自分() const {
  return 同じ端末() && PID == ::getpid() && 起動ID == 使用中印::起動ID() && (始動 == 0 || 始動 == この処理().始動);
}

bool 印::生存() const {
  if (!同じ端末() || PID <= 0 || 起動ID != 使用中印::起動ID()) return false;
  if (::kill(pid_t(PID), 0) != 0 && errno != EPERM) return false;
  const std::optional<処理状態> s = 処理の状態(PID);
  // ended, its parent not yet told
  if (s && (s->状態 == 'Z' || s->状態 == 'X')) return false;
  // a mark written before marks held the start time: the PID alone
  return 始動 == 0 || (s && 始動 == s->始動);
}

QString 印::保持者() const {
  return "端末 [ " + (端末.isEmpty() ? QStringLiteral("不明") : 端末) + " ] (PID " + QString::number(PID) + ") が " +
         (開始.isValid() ? 開始.toString("yyyy/MM/dd HH:mm") : QStringLiteral("不明な 時刻")) + " から";
}

印 この処理() {
  static const qint64 自分の始動 = 始動時刻(::getpid());
  return {QHostInfo::localHostName(), QDateTime::currentDateTime(), qint64(::getpid()), 起動ID(), 自分の始動, std::nullopt};
}

名の呼出し& 呼出し() {
  static 名の呼出し f;
  return f;
}

namespace {

int 名をlink(const char* 元, const char* 先) { return 呼出し().link ? 呼出し().link(元, 先) : ::link(元, 先); }
int 名をstat(const char* パス, struct stat* st) { return 呼出し().stat ? 呼出し().stat(パス, st) : ::stat(パス, st); }
int 名をlstat(const char* パス, struct stat* st) { return 呼出し().lstat ? 呼出し().lstat(パス, st) : ::lstat(パス, st); }

// Writes bytes whole to a file made exclusively, and onto its disk.
bool 書いて閉じる(int fd, const QByteArray& bytes) {
  bool ok = ::write(fd, bytes.constData(), size_t(bytes.size())) == bytes.size() && ::fsync(fd) == 0;
  ok = ::close(fd) == 0 && ok;
  return ok;
}

// A file system that makes no hard links (FAT, some shares)
bool 結べない(int e) { return e == EPERM || e == ENOTSUP || e == EOPNOTSUPP || e == ENOSYS || e == EXDEV; }

// Where no link can be made: an exclusive create, then the write. A reader
// may meet the mark empty meanwhile, and takes that for a mark in use.
作成結果 二段で作成(const QByteArray& path, const QByteArray& bytes) {
  const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (fd < 0) return errno == EEXIST ? 作成結果::有る : 作成結果::作れない;
  if (書いて閉じる(fd, bytes)) return 作成結果::作った;
  ::unlink(path.constData());
  return 作成結果::作れない;
}

}  // namespace

// The mark is written whole under a name of its own and then linked to its
// name, which fails where the name exists: on sshfs, NFS and CIFS as on a
// local disk the server makes the link or refuses it in one step, so no
// reader ever meets the mark half made.
作成結果 作成(const QString& ファイル) {
  const QByteArray path = QFile::encodeName(ファイル);
  const QByteArray bytes = 文(この処理());
  const QByteArray tmp = path + '.' + QByteArray::number(::getpid()) + '-' +
                         QByteArray::number(QRandomGenerator::global()->generate(), 16) + ".tmp";
  const int fd = ::open(tmp.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (fd < 0) return QFileInfo::exists(ファイル) ? 作成結果::有る : 作成結果::作れない;
  if (!書いて閉じる(fd, bytes)) {
    ::unlink(tmp.constData());
    return 作成結果::作れない;
  }
  if (作成途中()) 作成途中()();
  const int rc = 名をlink(tmp.constData(), path.constData());
  const int e = errno;
  // NFS may answer a link it made with EEXIST when its reply was lost and
  // the request sent again: two names on the file say it was made
  struct stat st {};
  const bool 結んだ = rc == 0 || (::stat(tmp.constData(), &st) == 0 && st.st_nlink == 2);
  ::unlink(tmp.constData());
  if (結んだ) return 作成結果::作った;
  if (e == EEXIST) return 作成結果::有る;
  if (結べない(e)) return 二段で作成(path, bytes);
  return QFileInfo::exists(ファイル) ? 作成結果::有る : 作成結果::作れない;
}

std::optional<qint64> 古さ秒(const QString& ファイル, int* 番号) {
  const QByteArray path = QFile::encodeName(ファイル);
  struct stat mark {};
  if (名をstat(path.constData(), &mark) != 0) {
    if (番号) *番号 = errno;
    return std::nullopt;
  }
  // the folder's own clock, which another machine's may not agree with
  const QByteArray probe = path + '.' + QByteArray::number(::getpid()) + ".clock";
  qint64 now = QDateTime::currentSecsSinceEpoch();
  const int fd = ::open(probe.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd >= 0) {
    struct stat st {};
    if (::fstat(fd, &st) == 0) now = st.st_mtime;
    ::close(fd);
    ::unlink(probe.constData());
  }
  return now - qint64(mark.st_mtime);
}

std::function<void()>& 作成途中() {
  static std::function<void()> f;
  return f;
}

std::optional<印> 読込み(const QString& ファイル) {
  QByteArray bytes;
  try {
    struct stat 名 {};
    if (名をstat(QFile::encodeName(ファイル).constData(), &名) != 0 && errno != ENOENT && errno != ENOTDIR) {
      const int e = errno;
      throw file_read::読めない(ファイル, e == EACCES || e == EPERM ? file_read::原因::権限無し : file_read::原因::読取り失敗, e, 0);
    }
    const std::optional<QByteArray> d = file_read::有れば読む(ファイル, 上限バイト);
    if (!d) {
      // Nothing to read: no mark. A share may still list a name removed
      // through another mount for a while, its old attributes with it: a
      // mark going, not a mark. A link to nowhere is a name taken, and
      // never goes by itself: what it points to is not found.
      struct stat st {};
      if (名をlstat(QFile::encodeName(ファイル).constData(), &st) != 0 || !S_ISLNK(st.st_mode)) return std::nullopt;
      throw file_read::読めない(ファイル, file_read::原因::無い, ENOENT, 0);
    }
    bytes = *d;
  } catch (const file_read::読めない& e) {
    印 m;
    m.障害 = e;
    return m;
  }
  印 m;
  for (const QString& line : QString::fromUtf8(bytes).split(u'\n')) {
    const qsizetype eq = line.indexOf(QStringLiteral(" = "));
    if (eq < 0) continue;
    const QString key = line.left(eq), value = line.mid(eq + 3).trimmed();
    if (key == "端末") m.端末 = value;
    else if (key == "開始") m.開始 = QDateTime::fromString(value, 時刻形);
    else if (key == "PID") m.PID = value.toLongLong();
    else if (key == "起動") m.起動ID = value;
    else if (key == "始動") m.始動 = value.toLongLong();
  }
  return m;
}

namespace {

// Clears the name of what is no mark there (a link, a FIFO, a device, an
// empty folder), so that a mark can take it; a regular file stays.
void 印でない物を除く(const QString& ファイル) {
  struct stat st {};
  if (::lstat(QFile::encodeName(ファイル).constData(), &st) != 0 || S_ISREG(st.st_mode)) return;
  除く(ファイル);
}

}  // namespace

bool 除く(const QString& ファイル, int* 番号) {
  const QByteArray path = QFile::encodeName(ファイル);
  struct stat st {};
  // the link itself, never what it points to
  const int rc = ::lstat(path.constData(), &st) != 0 ? -1
                 : S_ISDIR(st.st_mode)               ? ::rmdir(path.constData())
                                                     : ::unlink(path.constData());
  if (rc == 0 || errno == ENOENT) return true;
  if (番号) *番号 = errno;
  return false;
}

bool 上書き(const QString& ファイル) {
  // QSaveFile writes through a link to where it points (a device, another
  // folder): what is no mark goes first, and only a regular file or nothing
  // is written over
  印でない物を除く(ファイル);
  struct stat st {};
  if (::lstat(QFile::encodeName(ファイル).constData(), &st) == 0 && !S_ISREG(st.st_mode)) return false;
  // a file this user may not write (another user's, left by a start with
  // sudo) is not written over: it goes first where the folder allows, and
  // the mark is made anew
  for (bool 除いた = false;; 除いた = true) {
    QSaveFile f(ファイル);
    if (f.open(QIODevice::WriteOnly)) {
      f.write(文(この処理()));
      return f.commit();
    }
    if (除いた || !QFileInfo::exists(ファイル) || ::unlink(QFile::encodeName(ファイル).constData()) != 0) return false;
  }
}

void 自分なら削除(const QString& ファイル) {
  if (ファイル.isEmpty()) return;
  const std::optional<印> m = 読込み(ファイル);
  if (m && m->自分()) QFile::remove(ファイル);
}

}  // namespace 使用中印
