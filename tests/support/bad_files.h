#pragma once
// What may lie where the program expects one of its small files: a folder,
// a FIFO, a link to /dev/zero, a file over the reader's bound, a file the
// user may not read. A read that hangs on a FIFO is freed by opening its
// writing end, so a case fails instead of stopping the whole test program.
#include <QDir>
#include <QFile>
#include <QString>
#include <chrono>
#include <exception>
#include <fcntl.h>
#include <functional>
#include <future>
#include <sys/fsuid.h>
#include <sys/stat.h>
#include <unistd.h>

namespace testsupport {

enum class 悪いファイル { フォルダ, FIFO, 零装置, 大き過ぎ, 読めない };

inline const char* 悪いファイル名(悪いファイル k) {
  switch (k) {
    case 悪いファイル::フォルダ: return "a folder";
    case 悪いファイル::FIFO: return "a FIFO";
    case 悪いファイル::零装置: return "a link to /dev/zero";
    case 悪いファイル::大き過ぎ: return "over its bound";
    case 悪いファイル::読めない: return "unreadable";
  }
  return "";
}

// Puts the bad thing at パス (removing what was there); 大きさ is the size
// of the file over its bound.
inline bool 悪いファイルを置く(const QString& パス, 悪いファイル k, qint64 大きさ = 0) {
  const QByteArray p = QFile::encodeName(パス);
  QFile::remove(パス);
  QDir(パス).removeRecursively();
  switch (k) {
    case 悪いファイル::フォルダ: return QDir().mkpath(パス);
    case 悪いファイル::FIFO: return ::mkfifo(p.constData(), 0644) == 0;
    case 悪いファイル::零装置: return ::symlink("/dev/zero", p.constData()) == 0;
    case 悪いファイル::大き過ぎ: {
      QFile f(パス);
      return f.open(QIODevice::WriteOnly) && f.resize(大きさ);  // a sparse file: no disk taken
    }
    case 悪いファイル::読めない: {
      QFile f(パス);
      if (!f.open(QIODevice::WriteOnly) || f.write("x\r\n") != 3) return false;
      f.close();
      return ::chmod(p.constData(), 0) == 0;
    }
  }
  return false;
}

// Runs 読み on a thread of its own, as an ordinary user (nobody) for an
// unreadable file when run as root, and gives what it threw. Should it hang
// on the FIFO at パス, the FIFO is opened for writing and closed (the read
// then ends) and 詰まった is set.
inline std::exception_ptr 詰まらずに(const QString& パス, 悪いファイル k, const std::function<void()>& 読み,
                                     bool& 詰まった) {
  詰まった = false;
  auto f = std::async(std::launch::async, [&]() -> std::exception_ptr {
    const bool 他人 = k == 悪いファイル::読めない && ::geteuid() == 0;
    if (他人) {
      ::setfsgid(65534);
      ::setfsuid(65534);
    }
    std::exception_ptr r;
    try {
      読み();
    } catch (...) {
      r = std::current_exception();
    }
    if (他人) {
      ::setfsuid(0);
      ::setfsgid(0);
    }
    return r;
  });
  if (f.wait_for(std::chrono::seconds(30)) != std::future_status::ready && k == 悪いファイル::FIFO) {
    詰まった = true;
    const int fd = ::open(QFile::encodeName(パス).constData(), O_WRONLY | O_NONBLOCK);
    if (fd >= 0) ::close(fd);
  }
  return f.get();
}

}  // namespace testsupport
