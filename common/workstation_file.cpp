#include "common/workstation_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <cerrno>
#include <ctime>
#include <optional>
#include <utility>

#include "platform/paths.h"
#include "platform/records.h"

namespace dbps {

namespace {

struct 番号控え {
  QString パス;
  QByteArray 名;  // the path as the file system takes it
  struct stat 状態 {};
  int16_t 番号 = 0;
  bool 有効 = false;
  // The file held open while its times are too recent to keep the number:
  // each call then reads the record through it, not opening the file anew.
  int fd = -1;
  dev_t fd装置 = 0;
  ino_t fd番号 = 0;
  void 閉じる() {
    if (fd >= 0) ::close(fd);
    fd = -1;
  }
};

番号控え& 控え() {
  static 番号控え c;
  return c;
}

bool 同時刻(const timespec& a, const timespec& b) { return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec; }

bool 同じ版(const struct stat& a, const struct stat& b) {
  return a.st_dev == b.st_dev && a.st_ino == b.st_ino && a.st_size == b.st_size && 同時刻(a.st_mtim, b.st_mtim) &&
         同時刻(a.st_ctim, b.st_ctim);
}

std::function<qint64()>& 時計() {
  static std::function<qint64()> f;
  return f;
}

qint64 今() {
  if (時計()) return 時計()();
  timespec t{};
  clock_gettime(CLOCK_REALTIME, &t);
  return qint64(t.tv_sec);
}

// File times move in coarse ticks: a file changed in the last seconds may
// change again under the same times, so such a state is never kept.
bool 落ち着いた(const struct stat& s) {
  constexpr qint64 余裕 = 3;
  const qint64 t = 今();
  return qint64(s.st_mtim.tv_sec) + 余裕 < t && qint64(s.st_ctim.tv_sec) + 余裕 < t;
}

// Record 3's number through the descriptor held on the file 状態 describes
// (opened when there is none or it is another file); none when that fails,
// and the caller reads the file the plain way, which says why.
std::optional<int16_t> 開いたまま読む(番号控え& c, const struct stat& 状態) {
  if (c.fd >= 0 && (c.fd装置 != 状態.st_dev || c.fd番号 != 状態.st_ino)) c.閉じる();
  if (c.fd < 0) {
    c.fd = ::open(c.名.constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (c.fd < 0) return std::nullopt;
    struct stat f {};
    if (::fstat(c.fd, &f) != 0 || !S_ISREG(f.st_mode) || f.st_dev != 状態.st_dev || f.st_ino != 状態.st_ino) {
      c.閉じる();
      return std::nullopt;
    }
    c.fd装置 = f.st_dev;
    c.fd番号 = f.st_ino;
  }
  char rec[記録長] = {};
  const off_t pos = off_t(2) * 記録長;
  std::size_t got = 0;
  while (got < sizeof rec) {
    const ssize_t r = ::pread(c.fd, rec + got, sizeof rec - got, pos + off_t(got));
    if (r < 0 && errno == EINTR) continue;
    if (r < 0) {
      c.閉じる();
      return std::nullopt;
    }
    if (r == 0) break;  // past the end, or a record cut short: zeros
    got += std::size_t(r);
  }
  return records::整数16読み(QByteArray::fromRawData(rec, 記録長), 32);
}

}  // namespace

QString ファイルパス() { return paths::プログラムフォルダ() + QStringLiteral("DBPS.dat"); }

DBPS記録 読込み(int n) {
  records::RecordFile f(ファイルパス(), 記録長);
  const QByteArray rec = f.読込み(n);
  return {records::文字読み(rec, 0, 32), records::整数16読み(rec, 32)};
}

void 書込み(int n, const DBPS記録& r) {
  records::RecordFile f(ファイルパス(), 記録長);
  QByteArray rec(記録長, '\0');
  records::文字書き(rec, 0, 32, r.文字欄);
  records::整数16書き(rec, 32, r.数値欄);
  控え().有効 = false;
  f.書込み(n, rec);
}

int16_t 端末番号() {
  番号控え& c = 控え();
  const QString パス = ファイルパス();
  if (パス != c.パス) {
    c.有効 = false;
    c.閉じる();
    c.パス = パス;
    c.名 = QFile::encodeName(パス);
  }
  struct stat s {};
  // The times are taken before the read: a change between the two is read
  // again at the next call.
  const bool 見えた = ::stat(c.名.constData(), &s) == 0;
  if (見えた && c.有効 && 同じ版(c.状態, s)) return c.番号;
  c.有効 = false;
  // The number alone: its name's text is not decoded at every call.
  std::optional<int16_t> 読めた;
  if (見えた && S_ISREG(s.st_mode)) 読めた = 開いたまま読む(c, s);
  const int16_t n = 読めた ? *読めた : records::整数16読み(records::RecordFile(c.パス, 記録長).読込み(3), 32);
  if (見えた && 落ち着いた(s)) {
    c.状態 = s;
    c.番号 = n;
    c.有効 = true;
    c.閉じる();
  }
  return n;
}

std::function<qint64()> 時計設定(std::function<qint64()> f) { return std::exchange(時計(), std::move(f)); }

}  // namespace dbps
