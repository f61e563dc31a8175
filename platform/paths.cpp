#include "platform/paths.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStorageInfo>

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
std::function<bool(const QString&)>& 判定() {
  static std::function<bool(const QString&)> f;
  return f;
}
}  // namespace

void ネットワーク領域判定設定(std::function<bool(const QString&)> f) { 判定() = std::move(f); }

bool ネットワーク領域(const QString& path) {
  if (判定()) return 判定()(path);
  if (path.startsWith("//") || path.startsWith("\\\\")) return true;
  if (path.isEmpty()) return false;
  const QByteArray fs = QStorageInfo(最寄りの既存フォルダ(path)).fileSystemType();
  return fs == "cifs" || fs == "smb3" || fs == "smbfs" || fs == "nfs" || fs == "nfs4" ||
         fs == "fuse.sshfs";
}

}  // namespace paths
