#include "platform/paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include "platform/file_read.h"

namespace paths {

QString 末尾区切り付き(const QString& path) {
  if (path.isEmpty()) return path;
  if (path.endsWith('/') || path.endsWith('\\')) return path;
  return path + '/';
}

QString プログラムフォルダ() {
  const QString env = qEnvironmentVariable("TRELMONT_HOME");
  if (!env.isEmpty()) return 末尾区切り付き(env);
  return QDir::homePath() + "/.local/share/trelmont/";
}

QString 既定データ領域() {
  return QDir::homePath() + "/DB_DATA13/";
}

QString 最寄りの既存フォルダ(const QString& path) {
  QString p = QDir::cleanPath(QString(path).replace('\\', '/'));
  while (!p.isEmpty()) {
    QFileInfo fi(p);
    if (fi.exists() && fi.isDir()) return p;
    const QString parent = fi.path();
    if (parent == p || parent == ".") break;
    p = parent;
  }
  return QDir::rootPath();
}

namespace {

// mountinfo writes a blank, tab, newline or backslash of a path as \ooo.
QString 八進復号(const QString& s) {
  if (!s.contains(u'\\')) return s;
  const QByteArray in = s.toUtf8();
  QByteArray out;
  for (qsizetype i = 0; i < in.size(); ++i) {
    bool ok = false;
    const int c = in[i] == '\\' && i + 3 < in.size() ? in.mid(i + 1, 3).toInt(&ok, 8) : 0;
    if (ok) {
      out += char(c);
      i += 3;
    } else {
      out += in[i];
    }
  }
  return QString::fromUtf8(out);
}

bool 配下(const QString& path, const QString& mount) {
  if (mount == u'/') return path.startsWith(u'/');
  return path == mount || path.startsWith(mount + u'/');
}

// The mount a folder lies under, as mountinfo lists it.
struct マウント {
  QString 型;  // "fuse.sshfs", "nfs4", "ext4", ...; empty where the list named none
  QStringList 選択肢;  // the mount's and its super block's options
  QString 先;
};

マウント マウント判定(const QString& mountinfo, const QString& path) {
  const QString p = path.size() > 1 && path.endsWith(u'/') ? path.chopped(1) : path;
  マウント result;
  qsizetype best = -1;
  for (const QStringView line : QStringView(mountinfo).split(u'\n', Qt::SkipEmptyParts)) {
    // id parent dev root mount-point options [optional...] - type source super-options
    const QStringList f = line.toString().split(u' ', Qt::SkipEmptyParts);
    const qsizetype sep = f.indexOf(QStringLiteral("-"), 6);
    if (f.size() < 6 || sep < 0 || sep + 1 >= f.size()) continue;
    const QString mount = 八進復号(f[4]);
    // the longest mount point the folder lies under; a later mount on the
    // same point hides an earlier one
    if (!配下(p, mount) || mount.size() < best) continue;
    best = mount.size();
    QStringList options = f[5].split(u',');
    if (sep + 3 < f.size()) options += f[sep + 3].split(u',');
    result = {f[sep + 1], options, mount};
  }
  return result;
}

// For a folder of this machine (one not made yet by the folder it will be
// made in, links resolved): from /proc/self/mountinfo, or from the file
// $TRELMONT_MOUNTINFO names.
マウント マウント判定(const QString& path) {
  const QString forced = qEnvironmentVariable("TRELMONT_MOUNTINFO");
  // /proc files report no size: read to the end, within a bound far past
  // any machine's mounts
  QString list;
  try {
    list = QString::fromUtf8(file_read::読む(forced.isEmpty() ? QStringLiteral("/proc/self/mountinfo") : forced, 16 << 20));
  } catch (const file_read::読めない&) {
    return {};
  }
  const QString folder = QFileInfo(最寄りの既存フォルダ(path)).canonicalFilePath();
  return マウント判定(list, folder.isEmpty() ? path : folder);
}

bool 施錠する(const マウント& m) {
  const QString& fs = m.型;
  if (fs == "fuse" || fs.startsWith("fuse.")) return false;
  if (fs == "nfs" || fs == "nfs4") {
    // local_lock=flock keeps flock() here but sends POSIX locks, SQLite's, to
    // the server
    for (const QString& o : m.選択肢)
      if (o == "nolock" || o == "local_lock=all" || o == "local_lock=posix") return false;
    return true;
  }
  if (fs == "cifs" || fs == "smb3") return !m.選択肢.contains("nobrl");
  return true;
}

共有施錠 施錠判定(const マウント& m) { return {施錠する(m), m.型, m.先}; }

}  // namespace

bool ネットワーク領域(const QString& path) {
  if (path.startsWith("//") || path.startsWith("\\\\")) return true;
  if (path.isEmpty()) return false;
  const QString fs = マウント判定(path).型;
  return fs == "cifs" || fs == "smb3" || fs == "smbfs" || fs == "nfs" || fs == "nfs4" || fs == "fuse.sshfs";
}

共有施錠 共有施錠判定(const QString& mountinfo, const QString& path) { return 施錠判定(マウント判定(mountinfo, path)); }

共有施錠 共有施錠判定(const QString& path) { return 施錠判定(マウント判定(path)); }

}  // namespace paths
