#pragma once
// While it lives, the program reads its mounts from a list of its own, in
// which the folder given is an sshfs mount: a file system whose locks stay
// on this machine, without an ssh server or FUSE.
#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QTemporaryDir>

namespace testsupport {

class sshfs上の領域 {
 public:
  explicit sshfs上の領域(const QString& フォルダー) {
    const QString mount = QFileInfo(フォルダー).canonicalFilePath();
    QFile list(dir_.filePath(QStringLiteral("mountinfo")));
    if (!list.open(QIODevice::WriteOnly)) return;
    list.write(("22 1 8:1 / / rw - ext4 /dev/sda1 rw\n40 22 0:45 / " + mount +
                " rw,nosuid,nodev,relatime - fuse.sshfs shop@server:/data rw,user_id=0,group_id=0\n")
                   .toUtf8());
    list.close();
    qputenv("TRELMONT_MOUNTINFO", list.fileName().toLocal8Bit());
  }
  ~sshfs上の領域() { qunsetenv("TRELMONT_MOUNTINFO"); }
  sshfs上の領域(const sshfs上の領域&) = delete;
  sshfs上の領域& operator=(const sshfs上の領域&) = delete;

 private:
  QTemporaryDir dir_;
};

}  // namespace testsupport
