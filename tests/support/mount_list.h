#pragma once
// While it lives, the program reads its mounts from a list of its own: the
// root on a local disk, and each folder added on the file system given,
// without a server, ssh or FUSE.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QTemporaryDir>

#include "tests/support/seam.h"

namespace testsupport {

class マウント一覧 {
 public:
  マウント一覧() {
    // readable by any user, as /proc's is: a case may check file access as another
    QFile::setPermissions(dir_.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup |
                                           QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther);
    書く();
  }
  // フォルダー (one not made yet too) on a file system of 型 mounted with
  // 選択肢; "/" puts every folder of the machine on it. A later mount on
  // the same folder hides an earlier one.
  void 追加(const QString& フォルダー, const QString& 型, const QString& 選択肢) {
    QString 残り;
    QString 有る = QDir::cleanPath(フォルダー);
    while (!QFileInfo(有る).isDir() && 有る.size() > 1) {
      残り.prepend(u'/' + QFileInfo(有る).fileName());
      有る = QFileInfo(有る).path();
    }
    const QString 先 = QDir::cleanPath(QFileInfo(有る).canonicalFilePath() + 残り);
    行々_ += QStringLiteral("%1 22 0:%1 / %2 rw,nosuid,nodev,relatime - %3 server:/data %4\n")
                 .arg(40 + 行々_.count(u'\n'))
                 .arg(先, 型, 選択肢);
    書く();
  }
  マウント一覧(const マウント一覧&) = delete;
  マウント一覧& operator=(const マウント一覧&) = delete;

 private:
  void 書く() {
    QFile list(dir_.filePath(QStringLiteral("mountinfo")));
    if (!list.open(QIODevice::WriteOnly)) return;
    list.write(("22 1 8:1 / / rw - ext4 /dev/sda1 rw\n" + 行々_).toUtf8());
  }
  QTemporaryDir dir_;
  QString 行々_;
  暫定 一覧_{環境変数{"TRELMONT_MOUNTINFO"}, dir_.filePath(QStringLiteral("mountinfo")).toLocal8Bit()};
};

// The folder given on sshfs: a network folder whose locks stay on this
// machine.
struct sshfs上の領域 : マウント一覧 {
  explicit sshfs上の領域(const QString& フォルダー) { 追加(フォルダー, "fuse.sshfs", "rw,user_id=0,group_id=0"); }
};

// Every folder on a samba share, whose locks reach every workstation.
struct ネットワーク上の機械 : マウント一覧 {
  ネットワーク上の機械() { 追加("/", "cifs", "rw,vers=3.1.1"); }
};

}  // namespace testsupport
