/*
 * Drives a drawer through a device file. Each door call opens the node, sends a one-byte command
 * and closes it again, so no descriptor is held between calls; only the status query waits for a
 * reply.
 */
#include "drawer_usb/usb_drawer.h"

#include <QFile>
#include <QFileInfo>
#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>

namespace ulmaro {

namespace {

// EINTR is retried because a signal arriving before the byte is taken would otherwise be reported
// as a failed write.
bool 全部書く(int fd, char c) {
  for (;;) {
    const ssize_t n = ::write(fd, &c, 1);
    if (n == 1) return true;
    if (n < 0 && errno == EINTR) continue;
    return false;
  }
}

}  // namespace

デバイスファイルドロワー::デバイスファイルドロワー(QString デバイス, int 応答待ちミリ秒)
    : デバイス_(std::move(デバイス)), 応答待ち_(応答待ちミリ秒) {}

int32_t デバイスファイルドロワー::InitFRIUSBLibrary() {
  return 0;
}

int32_t デバイスファイルドロワー::SetFRIUSBCallbackProc(台数通知 通知) {
  通知_ = std::move(通知);
  return 0;
}

int32_t デバイスファイルドロワー::GetDeviceCount() {
  return !デバイス_.isEmpty() && QFileInfo::exists(デバイス_) ? 1 : 0;
}

int デバイスファイルドロワー::開く() const {
  const QByteArray path = QFile::encodeName(デバイス_);
  // O_NOCTTY keeps a serial node from becoming the process's controlling terminal.
  const int fd = ::open(path.constData(), O_RDWR | O_NOCTTY | O_APPEND | O_CLOEXEC);
  if (fd < 0) return -1;
  // A serial node would otherwise echo, translate line ends and hold bytes
  // back until a line is complete.
  if (::isatty(fd)) {
    termios t{};
    if (::tcgetattr(fd, &t) == 0) {
      ::cfmakeraw(&t);
      ::tcsetattr(fd, TCSANOW, &t);
    }
  }
  return fd;
}

int32_t デバイスファイルドロワー::OpenFRIDoor() {
  if (デバイス_.isEmpty()) return 装置未設定;
  const int fd = 開く();
  if (fd < 0) return 装置なし;
  const bool ok = 全部書く(fd, 開放指令);
  ::close(fd);
  return ok ? 0 : 書込失敗;
}

int32_t デバイスファイルドロワー::GetFRIDoorStatus() {
  if (デバイス_.isEmpty()) return 装置未設定;
  const int fd = 開く();
  if (fd < 0) return 装置なし;
  // Stands when the wait times out, poll fails or the read brings no byte.
  int32_t result = 応答なし;
  if (!全部書く(fd, 状態指令)) {
    result = 書込失敗;
  } else {
    pollfd p{fd, POLLIN, 0};
    int ready;
    do ready = ::poll(&p, 1, 応答待ち_);
    while (ready < 0 && errno == EINTR);
    char c = 0;
    // Only one byte is read: '0' gives 0, '1' gives 1, and 'X' gives 応答不正 (6).
    if (ready > 0 && (p.revents & POLLIN) && ::read(fd, &c, 1) == 1)
      result = c == '0' ? 0 : c == '1' ? 1 : 応答不正;
  }
  ::close(fd);
  return result;
}

int32_t デバイスファイルドロワー::CloseFRIUSBLibrary() {
  通知_ = nullptr;
  return 0;
}

}  // namespace ulmaro
