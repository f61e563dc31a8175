#pragma once
// A pseudo-terminal pair standing in for a serial device: the program opens
// the slave's path as its port, the test reads what arrived on the master.
#include <QByteArray>
#include <QString>
#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <cerrno>

namespace testsupport {

class PtyPair {
 public:
  PtyPair() {
    master_ = posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK);
    if (master_ < 0 || grantpt(master_) != 0 || unlockpt(master_) != 0) return;
    if (const char* name = ptsname(master_)) path_ = QString::fromLocal8Bit(name);
  }
  ~PtyPair() {
    if (master_ >= 0) ::close(master_);
  }
  PtyPair(const PtyPair&) = delete;
  PtyPair& operator=(const PtyPair&) = delete;

  bool ok() const { return !path_.isEmpty(); }
  QString slavePath() const { return path_; }

  // Everything that has arrived so far (the writer hands its bytes to the
  // driver before it returns, so nothing is waited for).
  QByteArray readAll() {
    QByteArray all;
    char buf[512];
    for (;;) {
      const ssize_t n = ::read(master_, buf, sizeof buf);
      if (n > 0) {
        all.append(buf, n);
        continue;
      }
      if (n < 0 && errno == EINTR) continue;
      break;
    }
    return all;
  }

 private:
  int master_ = -1;
  QString path_;
};

}  // namespace testsupport
