/*
 * Copies files, reporting failures as ファイルエラー with the file and errno, and gives files the
 * permissions the process umask allows. 複写 removes a target it could not finish, and 記述子 closes
 * what is still open when the function leaves.
 */
#include "platform/file_copy.h"

#include <QFile>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <mutex>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/file_read.h"

namespace file_copy {

ファイルエラー::ファイルエラー(const QString& ファイル, int errno番号)
    : std::runtime_error((ファイル + " : " + QString::fromLocal8Bit(std::strerror(errno番号))).toStdString()),
      対象(ファイル),
      番号(errno番号) {}

QString ファイルエラー::内容() const { return QString::fromLocal8Bit(std::strerror(番号)); }

namespace {

struct 記述子 {
  int fd = -1;
  ~記述子() {
    if (fd >= 0) ::close(fd);
  }
};

}  // namespace

unsigned int 現在のumask() {
  // The kernel reports it; umask() itself can only be read by setting it.
  try {
    const QByteArray d = file_read::読む(QStringLiteral("/proc/self/status"), 1 << 20);
    const qsizetype at = d.indexOf("\nUmask:");
    if (at >= 0) {
      bool ok = false;
      // The value is octal: "0022" gives 022, from which umaskに従う derives mode 0644.
      const unsigned int m = d.mid(at + 7, d.indexOf('\n', at + 1) - at - 7).trimmed().toUInt(&ok, 8);
      if (ok) return m & 0777;
    }
  } catch (const file_read::読めない&) {
  }
  // Reading by setting changes the umask for a moment; the lock keeps a second caller here from
  // taking 022 as the real value.
  static std::mutex 鍵;
  const std::lock_guard l(鍵);
  const mode_t m = ::umask(022);
  ::umask(m);
  return m & 0777;
}

void umaskに従う(const QString& ファイル) {
  ::chmod(QFile::encodeName(ファイル).constData(), mode_t(0666 & ~現在のumask()));
}

void 複写(const QString& 元, const QString& 先) {
  const QByteArray a = QFile::encodeName(元), b = QFile::encodeName(先);
  記述子 in;
  in.fd = ::open(a.constData(), O_RDONLY | O_CLOEXEC);
  // Thrown before the old target is removed, so an unreadable source leaves it in place.
  if (in.fd < 0) throw ファイルエラー(元, errno);
  ::unlink(b.constData());
  記述子 out;
  out.fd = ::open(b.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (out.fd < 0) throw ファイルエラー(先, errno);
  // What was begun goes again when the copy fails: half a file is no copy.
  auto 失敗 = [&](const QString& 対象, int e) {
    ::close(out.fd);
    out.fd = -1;
    ::unlink(b.constData());
    throw ファイルエラー(対象, e);
  };
  char buf[1 << 16];
  for (;;) {
    const ssize_t n = ::read(in.fd, buf, sizeof buf);
    if (n < 0) {
      if (errno == EINTR) continue;
      失敗(元, errno);
    }
    if (n == 0) break;
    // A write may take fewer bytes than asked, so the loop sends the rest.
    for (ssize_t done = 0; done < n;) {
      const ssize_t w = ::write(out.fd, buf + done, size_t(n - done));
      if (w < 0) {
        if (errno == EINTR) continue;
        失敗(先, errno);
      }
      done += w;
    }
  }
  if (::fsync(out.fd) != 0) 失敗(先, errno);
  // Taken out of 記述子 first so the descriptor is closed only once, while the result of closing can
  // still be checked.
  const int fd = out.fd;
  out.fd = -1;
  if (::close(fd) != 0) {
    // Kept because unlink may overwrite errno.
    const int e = errno;
    ::unlink(b.constData());
    throw ファイルエラー(先, e);
  }
}

}  // namespace file_copy
