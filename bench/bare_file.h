#pragma once
// The bare file work a bench's figure is set against: the bytes of a file
// copied by the kernel, with or without the sync.
#include <QFile>
#include <QString>
#include <fcntl.h>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

// The bytes of 元 into 先 from offset 0 by the kernel's own copy; 先 is
// created when missing and not truncated.
inline void 素の複写(const QString& 元, const QString& 先, bool 同期) {
  const int in = ::open(QFile::encodeName(元).constData(), O_RDONLY | O_CLOEXEC);
  const int out = ::open(QFile::encodeName(先).constData(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
  if (in < 0 || out < 0) throw std::runtime_error("open");
  struct stat st {};
  ::fstat(in, &st);
  loff_t a = 0, b = 0;
  while (a < st.st_size) {
    const ssize_t n = ::copy_file_range(in, &a, out, &b, size_t(st.st_size - a), 0);
    if (n <= 0) throw std::runtime_error("copy_file_range");
  }
  if (同期 && ::fdatasync(out) != 0) throw std::runtime_error("fdatasync");
  ::close(in);
  ::close(out);
}

inline void 同期(const QString& f) {
  const int fd = ::open(QFile::encodeName(f).constData(), O_RDWR | O_CLOEXEC);
  ::fdatasync(fd);
  ::close(fd);
}
