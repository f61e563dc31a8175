#include "shell/book_holder.h"

#include <QFile>
#include <QHostInfo>
#include <QSaveFile>
#include <QStringList>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace 使用中印 {

namespace {

const QString 時刻形 = QStringLiteral("yyyy/MM/dd HH:mm:ss");

QString 起動ID() {
  QFile f(QStringLiteral("/proc/sys/kernel/random/boot_id"));
  return f.open(QIODevice::ReadOnly) ? QString::fromLatin1(f.readAll()).trimmed() : QString();
}

// The start of process pid in clock ticks since the boot (field 22 of its
// stat, after the name in parentheses, which may hold blanks); 0 when gone.
qint64 始動時刻(qint64 pid) {
  QFile f(QStringLiteral("/proc/%1/stat").arg(pid));
  if (!f.open(QIODevice::ReadOnly)) return 0;
  const QByteArray stat = f.read(4096);
  const qsizetype end = stat.lastIndexOf(')');
  if (end < 0) return 0;
  const QList<QByteArray> fields = stat.mid(end + 1).simplified().split(' ');
  return fields.size() > 19 ? fields.at(19).toLongLong() : 0;
}

QByteArray 文(const 印& m) {
  return ("端末 = " + m.端末 + "\n開始 = " + m.開始.toString(時刻形) + "\nPID = " + QString::number(m.PID) +
          "\n起動 = " + m.起動ID + "\n始動 = " + QString::number(m.始動) + "\n")
      .toUtf8();
}

}  // namespace

bool 印::同じ端末() const { return !端末.isEmpty() && 端末 == QHostInfo::localHostName(); }

bool 印::自分() const {
  return 同じ端末() && PID == ::getpid() && 起動ID == 使用中印::起動ID() && (始動 == 0 || 始動 == この処理().始動);
}

bool 印::生存() const {
  if (!同じ端末() || PID <= 0 || 起動ID != 使用中印::起動ID()) return false;
  if (::kill(pid_t(PID), 0) != 0 && errno != EPERM) return false;
  // a mark written before marks held the start time: the PID alone
  return 始動 == 0 || 始動 == 始動時刻(PID);
}

QString 印::保持者() const {
  return "端末 [ " + (端末.isEmpty() ? QStringLiteral("不明") : 端末) + " ] (PID " + QString::number(PID) + ") が " +
         (開始.isValid() ? 開始.toString("yyyy/MM/dd HH:mm") : QStringLiteral("不明な 時刻")) + " から";
}

印 この処理() {
  static const qint64 自分の始動 = 始動時刻(::getpid());
  return {QHostInfo::localHostName(), QDateTime::currentDateTime(), qint64(::getpid()), 起動ID(), 自分の始動};
}

作成結果 作成(const QString& ファイル) {
  const int fd = ::open(QFile::encodeName(ファイル).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (fd < 0) return errno == EEXIST ? 作成結果::有る : 作成結果::作れない;
  const QByteArray bytes = 文(この処理());
  const bool ok = ::write(fd, bytes.constData(), size_t(bytes.size())) == bytes.size();
  ::close(fd);
  if (ok) return 作成結果::作った;
  ::unlink(QFile::encodeName(ファイル).constData());
  return 作成結果::作れない;
}

std::optional<印> 読込み(const QString& ファイル) {
  QFile f(ファイル);
  if (!f.open(QIODevice::ReadOnly)) {
    if (!f.exists()) return std::nullopt;
    return 印{};
  }
  印 m;
  for (const QString& line : QString::fromUtf8(f.readAll()).split(u'\n')) {
    const qsizetype eq = line.indexOf(QStringLiteral(" = "));
    if (eq < 0) continue;
    const QString key = line.left(eq), value = line.mid(eq + 3).trimmed();
    if (key == "端末") m.端末 = value;
    else if (key == "開始") m.開始 = QDateTime::fromString(value, 時刻形);
    else if (key == "PID") m.PID = value.toLongLong();
    else if (key == "起動") m.起動ID = value;
    else if (key == "始動") m.始動 = value.toLongLong();
  }
  return m;
}

bool 上書き(const QString& ファイル) {
  QSaveFile f(ファイル);
  if (!f.open(QIODevice::WriteOnly)) return false;
  f.write(文(この処理()));
  return f.commit();
}

void 自分なら削除(const QString& ファイル) {
  if (ファイル.isEmpty()) return;
  const std::optional<印> m = 読込み(ファイル);
  if (m && m->自分()) QFile::remove(ファイル);
}

}  // namespace 使用中印
