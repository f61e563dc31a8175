#pragma once
// Stand-ins for a receipt printer that takes raw bytes: the printer behind a
// raw socket queue (a listener on 127.0.0.1 that the print server connects
// to, one connection a job), a printer's device file (a FIFO) and a serial
// port (a pseudo-terminal). Each
// reads on a thread of its own, so a writer that fills the kernel's buffer
// never waits on the test's own thread.
#include <QByteArray>
#include <QList>
#include <QString>
#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cerrno>
#include <mutex>
#include <thread>

namespace testsupport {

namespace detail {
// Reads what is there on fd, waiting at most 50 ms for it; false at the end
// of the stream.
inline bool 読み足す(int fd, QByteArray& 先, const std::atomic<bool>& 止め) {
  pollfd p{fd, POLLIN, 0};
  const int r = ::poll(&p, 1, 50);
  if (r <= 0) return !止め;
  char buf[65536];
  const ssize_t n = ::read(fd, buf, sizeof buf);
  if (n > 0) {
    先.append(buf, n);
    return true;
  }
  if (n < 0 && (errno == EINTR || errno == EAGAIN)) return true;
  return false;
}
// Keeps reading fd on a thread of its own until 止め, everything read
// added to 全部 under m.
inline std::thread 読み続ける(int fd, const std::atomic<bool>& 止め, std::mutex& m, QByteArray& 全部) {
  return std::thread([fd, &止め, &m, &全部] {
    QByteArray b;
    while (!止め) {
      b.clear();
      読み足す(fd, b, 止め);
      if (b.isEmpty()) continue;
      std::lock_guard<std::mutex> l(m);
      全部 += b;
    }
  });
}
}  // namespace detail

// The device behind a raw queue: every connection is one job, read to its
// end; the jobs in the order they came. On the port given (a printer
// switched on again behind its queue), else on one of its own; a slow
// printer reads 一度 bytes every 間ms milliseconds.
class 生受信 {
 public:
  explicit 生受信(quint16 ポート = 0, int 一度 = 0, int 間ms = 0) : 一度_(一度), 間ms_(間ms) {
    fd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const int 再 = 1;
    if (fd_ >= 0) ::setsockopt(fd_, SOL_SOCKET, SO_REUSEADDR, &再, sizeof 再);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(ポート);
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t n = sizeof a;
    if (fd_ < 0 || ::bind(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 || ::listen(fd_, 8) != 0 ||
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &n) != 0)
      return;
    port_ = ntohs(a.sin_port);
    thread_ = std::thread([this] { 受付(); });
  }
  ~生受信() {
    止め_ = true;
    if (thread_.joinable()) thread_.join();
    if (fd_ >= 0) ::close(fd_);
  }
  生受信(const 生受信&) = delete;
  生受信& operator=(const 生受信&) = delete;

  bool ok() const { return port_ != 0; }
  quint16 ポート() const { return port_; }
  // The jobs whose connection has ended.
  QList<QByteArray> 受信済み() const {
    std::lock_guard<std::mutex> l(m_);
    return 済_;
  }

 private:
  void 受付() {
    while (!止め_) {
      pollfd p{fd_, POLLIN, 0};
      if (::poll(&p, 1, 50) <= 0) continue;
      const int c = ::accept4(fd_, nullptr, nullptr, SOCK_CLOEXEC);
      if (c < 0) continue;
      QByteArray b;
      if (一度_ > 0) {
        char buf[4096];
        for (;;) {
          const ssize_t n = ::recv(c, buf, size_t(std::min<int>(一度_, int(sizeof buf))), 0);
          if (n > 0) b.append(buf, n);
          else if (n == 0 || (errno != EINTR && errno != EAGAIN)) break;
          if (止め_) break;
          std::this_thread::sleep_for(std::chrono::milliseconds(間ms_));
        }
      } else {
        while (detail::読み足す(c, b, 止め_)) {
        }
      }
      ::close(c);
      std::lock_guard<std::mutex> l(m_);
      済_ << b;
    }
  }
  int 一度_ = 0, 間ms_ = 0;
  int fd_ = -1;
  quint16 port_ = 0;
  std::atomic<bool> 止め_{false};
  mutable std::mutex m_;
  QList<QByteArray> 済_;
  std::thread thread_;
};

// A printer that takes the connection and never reads it: the kernel
// accepts the print server's connection and holds what fits its buffers,
// so a job larger than that stays sending, and the jobs behind it wait.
class 読まない受信 {
 public:
  読まない受信() {
    fd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t n = sizeof a;
    if (fd_ < 0 || ::bind(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 || ::listen(fd_, 8) != 0 ||
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &n) != 0)
      return;
    port_ = ntohs(a.sin_port);
  }
  ~読まない受信() {
    if (fd_ >= 0) ::close(fd_);
  }
  読まない受信(const 読まない受信&) = delete;
  読まない受信& operator=(const 読まない受信&) = delete;
  bool ok() const { return port_ != 0; }
  quint16 ポート() const { return port_; }

 private:
  int fd_ = -1;
  quint16 port_ = 0;
};

// A printer's device file: a FIFO kept open for reading (and for writing, so
// a writer that closes it is no end), everything written to it kept.
class FIFO受信 {
 public:
  explicit FIFO受信(QString パス) : path_(std::move(パス)) {
    const QByteArray p = path_.toLocal8Bit();
    if (::mkfifo(p.constData(), 0600) != 0) return;
    fd_ = ::open(p.constData(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
    if (fd_ >= 0) thread_ = detail::読み続ける(fd_, 止め_, m_, 全部_);
  }
  ~FIFO受信() {
    止め_ = true;
    if (thread_.joinable()) thread_.join();
    if (fd_ >= 0) ::close(fd_);
    ::unlink(path_.toLocal8Bit().constData());
  }
  FIFO受信(const FIFO受信&) = delete;
  FIFO受信& operator=(const FIFO受信&) = delete;

  bool ok() const { return fd_ >= 0; }
  QString パス() const { return path_; }
  QByteArray 受信済み() const {
    std::lock_guard<std::mutex> l(m_);
    return 全部_;
  }

 private:
  QString path_;
  int fd_ = -1;
  std::atomic<bool> 止め_{false};
  mutable std::mutex m_;
  QByteArray 全部_;
  std::thread thread_;
};

// A serial port: the far side of a pseudo-terminal, left in the terminal's
// line mode at 19200 baud as a port no one has set up; what is written to
// the port is kept as it came out.
class 端末受信 {
 public:
  端末受信() {
    master_ = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (master_ < 0 || ::grantpt(master_) != 0 || ::unlockpt(master_) != 0) return;
    path_ = QString::fromLocal8Bit(::ptsname(master_));
    // Held open so the port's settings stay between the writer's opens.
    slave_ = ::open(path_.toLocal8Bit().constData(), O_RDWR | O_NOCTTY | O_CLOEXEC);
    termios t{};
    if (slave_ < 0 || ::tcgetattr(slave_, &t) != 0) return;
    t.c_oflag |= OPOST | ONLCR;
    t.c_lflag |= ICANON | ECHO;
    ::cfsetospeed(&t, B19200);
    ::cfsetispeed(&t, B19200);
    if (::tcsetattr(slave_, TCSANOW, &t) != 0) return;
    thread_ = detail::読み続ける(master_, 止め_, m_, 全部_);
  }
  ~端末受信() {
    止め_ = true;
    if (thread_.joinable()) thread_.join();
    if (slave_ >= 0) ::close(slave_);
    if (master_ >= 0) ::close(master_);
  }
  端末受信(const 端末受信&) = delete;
  端末受信& operator=(const 端末受信&) = delete;

  bool ok() const { return thread_.joinable(); }
  QString パス() const { return path_; }
  QByteArray 受信済み() const {
    std::lock_guard<std::mutex> l(m_);
    return 全部_;
  }
  // The port's settings as they are now.
  termios 設定() const {
    termios t{};
    ::tcgetattr(slave_, &t);
    return t;
  }

 private:
  QString path_;
  int master_ = -1, slave_ = -1;
  std::atomic<bool> 止め_{false};
  mutable std::mutex m_;
  QByteArray 全部_;
  std::thread thread_;
};

}  // namespace testsupport
