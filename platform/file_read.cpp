/*
 * Reads a whole file into memory after two checks of its kind, one on the path before the open and
 * one on the open descriptor. Both turn the file mode into a cause through 種類の原因, and failed calls
 * turn errno into one through errnoの原因. A refusal leaves as a 読めない, whose texts are built from the
 * cause, errno and bound it carries.
 */
#include "platform/file_read.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace file_read {

namespace {

QString 何(原因 c) {
  switch (c) {
    case 原因::無い: return QStringLiteral("missing");
    case 原因::フォルダ: return QStringLiteral("a folder");
    case 原因::特殊ファイル: return QStringLiteral("not a regular file");
    case 原因::大き過ぎ: return QStringLiteral("over its bound");
    case 原因::権限無し: return QStringLiteral("no permission");
    case 原因::読取り失敗: return QStringLiteral("read failed");
  }
  return {};
}

原因 errnoの原因(int e) {
  // ENOTDIR means that a parent in the path is itself a file, so nothing can lie there either.
  if (e == ENOENT || e == ENOTDIR) return 原因::無い;
  if (e == EACCES || e == EPERM) return 原因::権限無し;
  if (e == EISDIR) return 原因::フォルダ;
  return 原因::読取り失敗;
}

// What lies at the path by its mode: nothing said for a regular file.
std::optional<原因> 種類の原因(mode_t m) {
  if (S_ISREG(m)) return std::nullopt;
  if (S_ISDIR(m)) return 原因::フォルダ;
  return 原因::特殊ファイル;
}

}  // namespace

読めない::読めない(const QString& f, 原因 c, int n, qint64 b)
    : std::runtime_error((f + " : " + 何(c)).toStdString()), ファイル(f), 理由(c), 番号(n), 上限(b) {}

QString 読めない::原因文() const {
  switch (理由) {
    case 原因::無い: return QStringLiteral("ファイルが 見つかりません");
    case 原因::フォルダ: return QStringLiteral("ファイルの 場所に フォルダーが 置かれています");
    case 原因::特殊ファイル: return QStringLiteral("ファイルの 場所に 普通の ファイルでない物 (パイプ・装置) が 置かれています");
    case 原因::大き過ぎ:
      // Rounded up to whole KB: a bound of 1500 bytes is shown as 2 KB.
      return QStringLiteral("ファイルが 大き過ぎます (%1 KB まで)").arg((上限 + 1023) / 1024);
    case 原因::権限無し: return QStringLiteral("この 利用者には ファイルの 読込みが 許されていません");
    case 原因::読取り失敗: return QStringLiteral("ファイルを 読み込めません");
  }
  return {};
}

QString 読めない::文面() const {
  const QFileInfo fi(QDir::cleanPath(ファイル));
  return QStringLiteral("ファイルを 読み込めませんでした\r\r") + 原因文() + QStringLiteral("\r\rファイル [ ") +
         fi.fileName() + QStringLiteral(" ]\rフォルダー [ ") + QDir::toNativeSeparators(fi.absolutePath()) +
         QStringLiteral(" ]");
}

QString 読めない::内容() const {
  QString t = ファイル + " : " + 何(理由);
  if (番号 != 0) t += " (" + qt_error_string(番号) + ")";
  if (理由 == 原因::大き過ぎ) t += QStringLiteral(" (bound %1 bytes)").arg(上限);
  return t;
}

bool 通常ファイル点検(const QString& パス, フォルダなら フォルダ) {
  struct stat st {};
  if (::stat(QFile::encodeName(パス).constData(), &st) != 0) {
    // Kept at once, since later calls may overwrite errno.
    const int e = errno;
    const 原因 c = errnoの原因(e);
    if (c == 原因::無い) return false;
    throw 読めない(パス, c, e, 0);
  }
  const std::optional<原因> c = 種類の原因(st.st_mode);
  if (!c) return true;
  if (*c == 原因::フォルダ && フォルダ == フォルダなら::無し) return false;
  throw 読めない(パス, *c, 0, 0);
}

QByteArray 読む(const QString& パス, qint64 上限) {
  // A folder throws inside the check by default, so false here means only a missing file.
  if (!通常ファイル点検(パス)) throw 読めない(パス, 原因::無い, ENOENT, 上限);
  // Not blocking: should a FIFO take the file's place after the check, the
  // open returns at once and the mode below refuses it.
  const int fd = ::open(QFile::encodeName(パス).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (fd < 0) {
    const int e = errno;
    throw 読めない(パス, errnoの原因(e), e, 上限);
  }
  // Closes the descriptor on every way out, the throws below included.
  struct 閉じる {
    int fd;
    ~閉じる() { ::close(fd); }
  } 後{fd};
  struct stat st {};
  if (::fstat(fd, &st) != 0) throw 読めない(パス, 原因::読取り失敗, errno, 上限);
  if (const auto c = 種類の原因(st.st_mode)) throw 読めない(パス, *c, 0, 上限);
  if (st.st_size > 上限) throw 読めない(パス, 原因::大き過ぎ, 0, 上限);
  // One byte past the bound tells a file that grew (or reports no size).
  QByteArray r;
  // The spare byte lets a file of 100 bytes end in a 101-byte buffer: the next read returns 0 with
  // no growth.
  r.resize(qsizetype(std::min<qint64>(上限, std::max<qint64>(st.st_size, 0)) + 1));
  qint64 got = 0;
  for (;;) {
    if (got == r.size()) {
      if (got > 上限) throw 読めない(パス, 原因::大き過ぎ, 0, 上限);
      // With a bound of 1000, a full 101 bytes grows to 1001, not 4298. The buffer always gains
      // room here, as got is at most the bound; a read of zero bytes would look like the end of
      // the file.
      r.resize(qsizetype(std::min<qint64>(上限 + 1, got * 2 + 4096)));
    }
    const ssize_t n = ::read(fd, r.data() + got, size_t(r.size() - got));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) throw 読めない(パス, 原因::読取り失敗, errno, 上限);
    if (n == 0) break;
    got += n;
  }
  if (got > 上限) throw 読めない(パス, 原因::大き過ぎ, 0, 上限);
  r.truncate(qsizetype(got));
  return r;
}

std::optional<QByteArray> 有れば読む(const QString& パス, qint64 上限) {
  try {
    return 読む(パス, 上限);
  } catch (const 読めない& e) {
    // Also covers a file removed between the check and the open; other causes go on to the caller.
    if (e.理由 == 原因::無い) return std::nullopt;
    throw;
  }
}

}  // namespace file_read
