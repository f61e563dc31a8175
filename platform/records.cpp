#include "platform/records.h"

#include <QFile>
#include <sys/stat.h>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <QtEndian>
#include <cstring>

#include "platform/file_read.h"
#include "platform/text.h"

namespace records {

FileError::FileError(const QString& message) : std::runtime_error(message.toStdString()) {}

FileError::FileError(const QString& message, const QString& ファイル, const QString& 原因, int 番号)
    : std::runtime_error(message.toStdString()), file_(ファイル), cause_(原因), 番号_(番号) {}

namespace {

// Why a file could not be made or written, in the shop's words, where the
// cause is plain.
QString 書けない原因(int e) {
  switch (e) {
    case EACCES:
    case EPERM: return QStringLiteral("この 利用者には フォルダーへの 書込みが 許されていません");
    case EROFS: return QStringLiteral("読み取り専用のため 書き込めません");
    case ENOSPC:
    case EDQUOT: return QStringLiteral("ディスクの 空きが 足りないため 書き込めません");
    case ENOENT:
    case ENOTDIR: return QStringLiteral("フォルダーが 見つからないため 書き込めません");
    default: return {};
  }
}

// The open of a record file: never blocking on a FIFO, and refused when no
// regular file lies there (a device would read without end).
int 開く(const QString& path, int flags, const char* 何) {
  const int fd = ::open(QFile::encodeName(path).constData(), flags | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (fd < 0) {
    const int e = errno;
    const bool 書く = (flags & O_ACCMODE) != O_RDONLY;
    // an open for writing refused is the file's write, never its read
    const QString 原因 = (e == EACCES || e == EPERM) && 書く
                             ? QStringLiteral("この 利用者には ファイルへの 書込みが 許されていません")
                         : e == EACCES || e == EPERM ? file_read::読めない(path, file_read::原因::権限無し, e, 0).原因文()
                         : e == EISDIR               ? file_read::読めない(path, file_read::原因::フォルダ, e, 0).原因文()
                         : 書く                      ? 書けない原因(e)
                                                     : QString();
    throw FileError(QStringLiteral("%1 %2: %3").arg(path, QString::fromUtf8(何), qt_error_string(e)), path, 原因, e);
  }
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    const bool フォルダ = S_ISDIR(st.st_mode);
    ::close(fd);
    const file_read::読めない e(path, フォルダ ? file_read::原因::フォルダ : file_read::原因::特殊ファイル, 0, 0);
    throw FileError(QStringLiteral("%1 %2: not a regular file").arg(path, QString::fromUtf8(何)), path, e.原因文());
  }
  return fd;
}

}  // namespace

RecordFile::RecordFile(const QString& path, int recordLength) : path_(path), length_(recordLength) {
  const QByteArray name = QFile::encodeName(path_);
  struct stat st {};
  if (::lstat(name.constData(), &st) == 0) return;
  const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, 0666);
  if (fd < 0 && errno != EEXIST) {
    const int e = errno;
    throw FileError(QStringLiteral("%1 を作成できません: %2").arg(path_, qt_error_string(e)), path_, 書けない原因(e), e);
  }
  if (fd >= 0) ::close(fd);
}

QByteArray RecordFile::読込み(int n) const {
  QByteArray rec(length_, '\0');
  // One positioned read: the workstation's number is read this way at every
  // settings read while its file is fresh.
  const int fd = 開く(path_, O_RDONLY, "を読めません");
  const off_t pos = off_t(n - 1) * length_;
  qsizetype got = 0;
  while (got < length_) {
    const ssize_t r = ::pread(fd, rec.data() + got, size_t(length_ - got), pos + got);
    if (r < 0 && errno == EINTR) continue;
    if (r < 0) {
      const int e = errno;
      ::close(fd);
      throw FileError(QStringLiteral("%1 を読めません: %2").arg(path_, qt_error_string(e)), path_,
                      file_read::読めない(path_, file_read::原因::読取り失敗, e, 0).原因文());
    }
    if (r == 0) break;  // past the end, or a record cut short: zeros
    got += r;
  }
  ::close(fd);
  return rec;
}

void RecordFile::書込み(int n, const QByteArray& record) {
  QByteArray rec = record.left(length_);
  if (rec.size() < length_) rec.append(QByteArray(length_ - rec.size(), '\0'));
  const int fd = 開く(path_, O_RDWR, "に書き込めません");
  // One positioned write, its error the system's own; records between
  // read as zeros.
  const off_t pos = off_t(n - 1) * length_;
  qsizetype put = 0;
  int e = 0;
  while (put < rec.size()) {
    const ssize_t w = ::pwrite(fd, rec.constData() + put, size_t(rec.size() - put), pos + put);
    if (w < 0 && errno == EINTR) continue;
    if (w <= 0) {
      e = w < 0 ? errno : EIO;
      break;
    }
    put += w;
  }
  if (::close(fd) != 0 && e == 0 && errno != EINTR) e = errno;
  if (e != 0)
    throw FileError(QStringLiteral("%1 に書き込めません: %2").arg(path_, qt_error_string(e)), path_, 書けない原因(e), e);
}

QString 文字読み(const QByteArray& rec, int offset, int width) {
  return cp932::復号(rec.mid(offset, width)).trimmed();
}

void 文字書き(QByteArray& rec, int offset, int width, const QString& s) {
  QByteArray b = cp932::符号化(s);
  if (b.size() > width) {
    // cut at a character boundary so no half of a double-byte character stays
    int keep = 0;
    for (int len : cp932::文字別バイト長(s)) {
      if (keep + len > width) break;
      keep += len;
    }
    b = b.left(keep);
  }
  b.append(QByteArray(width - b.size(), ' '));
  std::memcpy(rec.data() + offset, b.constData(), static_cast<size_t>(width));
}

int16_t 整数16読み(const QByteArray& rec, int offset) {
  return qFromLittleEndian<qint16>(rec.constData() + offset);
}
void 整数16書き(QByteArray& rec, int offset, int16_t v) {
  qToLittleEndian<qint16>(v, rec.data() + offset);
}
uint16_t 符号無16読み(const QByteArray& rec, int offset) {
  return qFromLittleEndian<quint16>(rec.constData() + offset);
}
void 符号無16書き(QByteArray& rec, int offset, uint16_t v) {
  qToLittleEndian<quint16>(v, rec.data() + offset);
}
int32_t 整数32読み(const QByteArray& rec, int offset) {
  return qFromLittleEndian<qint32>(rec.constData() + offset);
}
void 整数32書き(QByteArray& rec, int offset, int32_t v) {
  qToLittleEndian<qint32>(v, rec.data() + offset);
}
float 実数32読み(const QByteArray& rec, int offset) {
  quint32 bits = qFromLittleEndian<quint32>(rec.constData() + offset);
  float f;
  std::memcpy(&f, &bits, sizeof f);
  return f;
}
void 実数32書き(QByteArray& rec, int offset, float v) {
  quint32 bits;
  std::memcpy(&bits, &v, sizeof bits);
  qToLittleEndian<quint32>(bits, rec.data() + offset);
}

}  // namespace records
