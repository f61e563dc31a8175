#pragma once
// A folder put on a small file system of its own for the test (tmpfs), to
// be filled to a chosen level, or made read-only by a bind mount over it.
// Mounting needs root (CI runs the suite as root); elsewhere 使える() is
// false and 理由() says why, for the test's skip.
#include <QByteArray>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/mount.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace testsupport {

class 小領域 {
 public:
  enum 種類 { 小さな, 読取専用 };
  // 大きさ: the file system's size in bytes (小さな); 索引数, when given,
  // its number of inodes (files and folders). What the folder holds
  // is carried onto the new file system (小さな) or stays seen through the
  // bind mount (読取専用).
  小領域(const QString& フォルダ, 種類 k = 小さな, qint64 大きさ = 4 << 20, int 索引数 = 0)
      : フォルダ_(QDir::cleanPath(フォルダ)) {
    if (::geteuid() != 0) {
      理由_ = QStringLiteral("mounting a file system for the test needs root");
      return;
    }
    QDir().mkpath(フォルダ_);
    const QByteArray p = QFile::encodeName(フォルダ_);
    if (k == 読取専用) {
      if (::mount(p.constData(), p.constData(), nullptr, MS_BIND, nullptr) != 0) {
        失敗("bind mount");
        return;
      }
      有り_ = true;
      if (::mount(nullptr, p.constData(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) != 0) {
        失敗("read-only remount");
        return;
      }
      return;
    }
    // What the folder holds goes onto the new file system as it is.
    QMap<QString, QByteArray> 中身;
    QStringList 中のフォルダ;
    QDirIterator it(フォルダ_, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
      const QString f = it.next();
      const QString rel = QDir(フォルダ_).relativeFilePath(f);
      if (it.fileInfo().isDir()) {
        中のフォルダ << rel;
        continue;
      }
      QFile in(f);
      if (in.open(QIODevice::ReadOnly)) 中身.insert(rel, in.readAll());
    }
    QByteArray opt = "size=" + QByteArray::number(大きさ) + ",mode=0777";
    if (索引数 > 0) opt += ",nr_inodes=" + QByteArray::number(索引数);
    if (::mount("tmpfs", p.constData(), "tmpfs", 0, opt.constData()) != 0) {
      失敗("tmpfs mount");
      return;
    }
    有り_ = true;
    for (const QString& d : 中のフォルダ) QDir().mkpath(フォルダ_ + "/" + d);
    for (auto i = 中身.cbegin(); i != 中身.cend(); ++i) {
      const QString f = フォルダ_ + "/" + i.key();
      QDir().mkpath(QFileInfo(f).absolutePath());
      QFile out(f);
      if (!out.open(QIODevice::WriteOnly) || out.write(i.value()) != i.value().size()) {
        理由_ = QStringLiteral("cannot carry %1 onto the small file system").arg(i.key());
        return;
      }
    }
  }
  ~小領域() {
    if (有り_) ::umount2(QFile::encodeName(フォルダ_).constData(), MNT_DETACH);
  }
  小領域(const 小領域&) = delete;
  小領域& operator=(const 小領域&) = delete;

  bool 使える() const { return 有り_ && 理由_.isEmpty(); }
  QString 理由() const { return 理由_; }

  qint64 空き() const {
    struct statvfs st {};
    if (::statvfs(QFile::encodeName(フォルダ_).constData(), &st) != 0) return -1;
    return qint64(st.f_bavail) * qint64(st.f_frsize);
  }

  // Fills the file system until at most 残り bytes are free (a block's
  // worth less where the block size does not divide it): one filler file
  // in a hidden folder at the top, which 空ける() removes.
  bool 詰める(qint64 残り) {
    QDir().mkpath(フォルダ_ + "/.詰め物");
    const QString f = フォルダ_ + "/.詰め物/塊";
    const int fd = ::open(QFile::encodeName(f).constData(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0666);
    if (fd < 0) return false;
    static const QByteArray 塊(1 << 16, '\0');
    bool ok = true;
    for (qint64 余り = 空き() - 残り; ok && 余り > 0; 余り = 空き() - 残り) {
      const qint64 n = std::min<qint64>(余り, 塊.size());
      ok = ::write(fd, 塊.constData(), size_t(n)) == n;
    }
    ::close(fd);
    return ok || errno == ENOSPC;
  }
  qint64 空き索引() const {
    struct statvfs st {};
    if (::statvfs(QFile::encodeName(フォルダ_).constData(), &st) != 0) return -1;
    return qint64(st.f_favail);
  }
  // Uses inodes until at most 残り are free, bytes left free: empty files
  // in the filler folder, which 空ける() removes.
  bool 索引を詰める(qint64 残り = 0) {
    QDir().mkpath(フォルダ_ + "/.詰め物");
    for (int i = 0; 空き索引() > 残り; ++i) {
      const int fd = ::open(QFile::encodeName(フォルダ_ + "/.詰め物/" + QString::number(i)).constData(),
                            O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
      if (fd < 0) return errno == ENOSPC;
      ::close(fd);
    }
    return true;
  }
  void 空ける() { QDir(フォルダ_ + "/.詰め物").removeRecursively(); }

 private:
  void 失敗(const char* 何) { 理由_ = QStringLiteral("%1 failed: %2").arg(QString::fromLatin1(何), QString::fromLocal8Bit(std::strerror(errno))); }

  QString フォルダ_;
  QString 理由_;
  bool 有り_ = false;
};

// Skips the running test when the folder could not be mounted.
#define 小領域必須(領域)                                   \
  do {                                                     \
    if (!(領域).使える()) QSKIP(qPrintable((領域).理由())); \
  } while (0)

}  // namespace testsupport
