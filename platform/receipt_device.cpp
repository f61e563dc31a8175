#include "platform/receipt_device.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QElapsedTimer>
#include <QSerialPortInfo>
#include <QThread>
#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include "platform/print_queue.h"
#include "platform/printing.h"
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <map>
#include <utility>

namespace receipt_device {

namespace {

送り先 既定解決(const QString& 機器名) {
  送り先 r;
  const QString n = 機器名.trimmed();
  if (n.isEmpty() || n == printing::内蔵PDF名) return r;
  if (n.startsWith(u'/')) r.デバイスファイル = n;
  else r.待ち行列 = n;
  return r;
}

送り先解決& 解決() {
  static 送り先解決 f;
  return f;
}

struct 監視 {
  QString 機器名;
  誤り 最後;
};
std::map<int32_t, 監視>& 監視中() {
  static std::map<int32_t, 監視> m;
  return m;
}
int32_t 次のハンドル = 1;

// The receipt printer's device refused: which device and why.
機器エラー 送れない(const QString& 先, const QString& 理由) {
  return 機器エラー(QStringLiteral("レシートプリンター[ %1 ]に 送れません").arg(先), 理由);
}

// How long a device may keep the counter waiting: to be opened (a FIFO no
// one reads, a serial port without carrier) or to take the next bytes.
constexpr int 待ち限度ms = 3000;

QString 理由(int 番号) { return QString::fromLocal8Bit(std::strerror(番号)); }

// A device file as a descriptor that never blocks. A plain file (tests) is
// appended to; a port (a character device, a FIFO) is a stream with no end
// to seek to. An open that would wait is tried again until the limit.
class 装置 {
 public:
  explicit 装置(const QString& パス) : パス_(パス) {
    const QByteArray p = QFile::encodeName(パス);
    const int 付加 = QFileInfo(パス).isFile() ? O_APPEND : 0;
    QElapsedTimer t;
    t.start();
    for (;;) {
      fd_ = ::open(p.constData(), O_WRONLY | O_CREAT | O_NONBLOCK | O_NOCTTY | O_CLOEXEC | 付加, 0666);
      if (fd_ >= 0) break;
      const int e = errno;
      const bool 待てる = e == ENXIO || e == EAGAIN || e == EINTR || e == EBUSY;
      if (!待てる) throw 送れない(パス, 理由(e));
      if (t.elapsed() >= 待ち限度ms)
        throw 送れない(パス, QStringLiteral("%1秒待っても開けません: %2").arg(待ち限度ms / 1000).arg(理由(e)));
      QThread::msleep(100);
    }
    生モード();
  }
  ~装置() { ::close(fd_); }
  装置(const 装置&) = delete;
  装置& operator=(const 装置&) = delete;

  // Writes everything, one piece between the cuts of the raster at a time:
  // a band (no longer than a pipe takes at once) goes in one write, so a
  // pipe takes it whole or not at all. Gives up when the device takes
  // nothing for the limit, saying how much it took.
  void 書く(const QByteArray& バイト) {
    qsizetype 済 = 0;
    for (const qsizetype 末 : 切れ目(バイト)) {
      QElapsedTimer 待ち;
      待ち.start();
      while (済 < 末) {
        const ssize_t n = ::write(fd_, バイト.constData() + 済, size_t(末 - 済));
        if (n > 0) {
          済 += n;
          待ち.restart();
          continue;
        }
        const int e = n < 0 ? errno : EAGAIN;
        if (e == EINTR) continue;
        if (e != EAGAIN) throw 送れない(パス_, 理由(e)).届いた分(済);
        const qint64 残り = 待ち限度ms - 待ち.elapsed();
        if (残り <= 0)
          throw 送れない(パス_, QStringLiteral("%1秒待っても受け付けません").arg(待ち限度ms / 1000)).届いた分(済);
        pollfd p{fd_, POLLOUT, 0};
        if (::poll(&p, 1, int(残り)) < 0 && errno != EINTR) throw 送れない(パス_, 理由(errno)).届いた分(済);
      }
    }
  }

 private:
  // A serial port passes the bytes as they are: no output processing (a
  // LF of the raster would become CR LF), no echo, eight bits; the speed
  // and the flow control stay as the shop set them.
  void 生モード() {
    if (!::isatty(fd_)) return;
    termios t{};
    if (::tcgetattr(fd_, &t) != 0) throw 送れない(パス_, 理由(errno));
    t.c_oflag &= ~tcflag_t(OPOST);
    t.c_lflag &= ~tcflag_t(ECHO | ECHONL | ICANON | ISIG | IEXTEN);
    t.c_iflag &= ~tcflag_t(IGNBRK | BRKINT | PARMRK | ISTRIP | INLCR | IGNCR | ICRNL);
    t.c_cflag = (t.c_cflag & ~tcflag_t(CSIZE | PARENB)) | CS8;
    t.c_cc[VMIN] = 1;
    t.c_cc[VTIME] = 0;
    if (::tcsetattr(fd_, TCSANOW, &t) != 0) throw 送れない(パス_, 理由(errno));
  }
  QString パス_;
  int fd_ = -1;
};

void ファイルへ(const QString& パス, const QByteArray& バイト) { 装置(パス).書く(バイト); }

void 待ち行列へ(const QString& 名前, const QByteArray& バイト) {
  try {
    print_queue::生データ送信(名前, QStringLiteral("Trelmont"), バイト);
  } catch (const printing::印刷エラー& e) {
    // The queue's own words say more than "cannot send" (refused, not there).
    throw 機器エラー(e.案内(), e.詳細());
  }
}

}  // namespace

bool 装置ファイル名(const QString& 機器名) { return 機器名.trimmed().startsWith(u'/'); }

bool 装置ファイル有り(const QString& 機器名) { return 装置ファイル名(機器名) && QFileInfo::exists(機器名.trimmed()); }

namespace {
生判定& 判定() {
  static 生判定 f;
  return f;
}
装置一覧& 一覧関数() {
  static 装置一覧 f;
  return f;
}

QStringList 機械の装置() {
  // USB printer class devices (usblp) and the parallel ports, then the serial
  // ports the system knows hardware behind.
  QStringList r;
  for (const QString& d : {QStringLiteral("/dev/usb"), QStringLiteral("/dev")}) {
    const QStringList 名 = QDir(d).entryList({QStringLiteral("lp*")}, QDir::System | QDir::Files, QDir::Name);
    for (const QString& n : 名) r << d + u'/' + n;
  }
  QStringList 直列;
  for (const QSerialPortInfo& i : QSerialPortInfo::availablePorts()) 直列 << i.systemLocation();
  直列.sort();
  return r + 直列;
}
}  // namespace

生判定 生待ち行列判定設定(生判定 新) { return std::exchange(判定(), std::move(新)); }

bool 生待ち行列(const QString& 待ち行列) {
  const QString n = 待ち行列.trimmed();
  if (n.isEmpty() || n == printing::内蔵PDF名 || 装置ファイル名(n)) return false;
  return 判定() && 判定()(n);
}

bool ESCPOS直結(const QString& 機器名) { return 装置ファイル名(機器名) || 生待ち行列(機器名); }

装置一覧 装置一覧設定(装置一覧 新) { return std::exchange(一覧関数(), std::move(新)); }

QStringList 装置ファイル一覧() { return 一覧関数() ? 一覧関数()() : 機械の装置(); }

void 送り先点検(const QString& 機器名) {
  const 送り先 d = 送り先取得(機器名);
  if (!d.有り()) throw 機器エラー(QStringLiteral("プリンター[ %1 ]には 送れません").arg(機器名));
  if (d.デバイスファイル.isEmpty()) {
    // A raw queue answers from its state, without a job.
    const print_queue::状態 st = print_queue::状態取得(d.待ち行列);
    if (!st.使用可()) throw 機器エラー(st.案内(d.待ち行列), st.説明());
    return;
  }
  装置 f(d.デバイスファイル);
}

送り先解決 送り先設定(送り先解決 新) {
  送り先解決 前 = std::move(解決());
  解決() = std::move(新);
  return 前;
}

送り先 送り先取得(const QString& 機器名) { return 解決() ? 解決()(機器名) : 既定解決(機器名); }

QByteArray 初期化() { return QByteArray("\x1b\x40", 2); }

QByteArray ドロワーパルス(uint8_t ドロワー番号, uint8_t パルス) {
  // On time in 2 ms units; the off time as long again lets the solenoid rest.
  // ESC p carries one byte a time, so codes above 5 take the longest it can.
  const char t = char(std::min(int(パルス) * 50, 255));
  QByteArray b("\x1b\x70", 2);
  b.append(char(ドロワー番号 == 2 ? 1 : 0)).append(t).append(t);
  return b;
}

QByteArray 用紙カット() { return QByteArray("\x1d\x56\x42\x00", 4); }

QByteArray 制御文字(QChar 文字) {
  switch (文字.unicode()) {
    case u'g': return 初期化();
    case u'B': return ドロワーパルス(1, 1) + 用紙カット();
    case u'6': return 用紙カット();
    default: return {};
  }
}

QList<qsizetype> 切れ目(const QByteArray& バイト) {
  QList<qsizetype> r;
  for (qsizetype i = 0; i + 8 <= バイト.size();) {
    if (バイト[i] == 0x1d && バイト[i + 1] == 0x76 && バイト[i + 2] == 0x30) {
      if (i > 0 && (r.isEmpty() || r.last() < i)) r << i;
      const int xb = uchar(バイト[i + 4]) | uchar(バイト[i + 5]) << 8;
      const int 行 = uchar(バイト[i + 6]) | uchar(バイト[i + 7]) << 8;
      i = std::min(バイト.size(), i + 8 + qsizetype(xb) * 行);
      r << i;
    } else {
      ++i;
    }
  }
  if (r.isEmpty() || r.last() < バイト.size()) r << バイト.size();
  return r;
}

void 送信(const QString& 機器名, const QByteArray& バイト) {
  const 送り先 d = 送り先取得(機器名);
  if (!d.有り()) throw 機器エラー(QStringLiteral("プリンター[ %1 ]には 制御文字を送れません").arg(機器名));
  if (バイト.isEmpty()) return;
  if (!d.デバイスファイル.isEmpty()) ファイルへ(d.デバイスファイル, バイト);
  else 待ち行列へ(d.待ち行列, バイト);
}

int32_t BiOpenMonPrinter(int32_t 種類, const QString& 機器名) {
  if (種類 != 種類_プリンター名) return ERR_TYPE;
  if (!送り先取得(機器名).有り()) return ERR_NO_PRINTER;
  const int32_t h = 次のハンドル++;
  監視中()[h] = {機器名, {}};
  return h;
}

int32_t BiOpenDrawer(int32_t ハンドル, uint8_t ドロワー番号, uint8_t パルス) {
  const auto it = 監視中().find(ハンドル);
  if (it == 監視中().end()) return ERR_HANDLE;
  if ((ドロワー番号 != 1 && ドロワー番号 != 2) || パルス < 1 || パルス > 8) return ERR_PARAM;
  it->second.最後 = {};
  try {
    送信(it->second.機器名, ドロワーパルス(ドロワー番号, パルス));
  } catch (const 機器エラー& e) {
    it->second.最後 = {e.案内(), e.詳細()};
    return ERR_ACCESS;
  }
  return 正常;
}

int32_t BiCloseMonPrinter(int32_t ハンドル) { return 監視中().erase(ハンドル) ? 正常 : ERR_HANDLE; }

誤り 最後の誤り(int32_t ハンドル) {
  const auto it = 監視中().find(ハンドル);
  return it == 監視中().end() ? 誤り{} : it->second.最後;
}

}  // namespace receipt_device
