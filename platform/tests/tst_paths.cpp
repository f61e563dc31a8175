#include <QtTest>

#include "platform/paths.h"
#include "tests/support/mount_list.h"
#include "tests/support/test_main.h"

namespace {

// A machine's mounts as the kernel lists them: the root, /home, and the
// shop's data folder mounted under /srv/shop by the line of the case.
QString マウント一覧(const QString& 行) {
  return QStringLiteral(
             "22 1 8:1 / / rw,relatime shared:1 - ext4 /dev/sda1 rw,errors=remount-ro\n"
             "30 22 8:2 / /home rw,relatime shared:2 - ext4 /dev/sda2 rw\n") +
         行 + u'\n';
}

}  // namespace

class TestPaths : public QObject {
  Q_OBJECT
 private slots:
  // Which mounts carry a book's locks to every workstation: the type and the
  // options of the mount the folder lies under decide.
  void sharedLocking_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<bool>("locks");
    QTest::addColumn<QString>("fs");
    const QString f = QStringLiteral("/srv/shop/DB_DATA13/");
    QTest::newRow("local disk") << "" << f << true << "ext4";
    QTest::newRow("sshfs") << "40 22 0:45 / /srv/shop rw,nosuid,nodev,relatime shared:30 - fuse.sshfs "
                              "shop@server:/data rw,user_id=0,group_id=0"
                           << f << false << "fuse.sshfs";
    QTest::newRow("other fuse file system")
        << "40 22 0:45 / /srv/shop rw,relatime - fuse.rclone remote: rw,user_id=0,group_id=0" << f << false
        << "fuse.rclone";
    QTest::newRow("bare fuse") << "40 22 0:45 / /srv/shop rw,relatime - fuse srv rw,user_id=0" << f << false
                               << "fuse";
    QTest::newRow("nfs with its lock manager")
        << "40 22 0:46 / /srv/shop rw,relatime - nfs server:/data rw,vers=3,hard,proto=tcp,local_lock=none,addr=10.0.0.2"
        << f << true << "nfs";
    QTest::newRow("nfs nolock")
        << "40 22 0:46 / /srv/shop rw,relatime - nfs server:/data rw,vers=3,hard,nolock,proto=tcp,local_lock=all,addr=10.0.0.2"
        << f << false << "nfs";
    QTest::newRow("nfs4 local_lock=posix")
        << "40 22 0:46 / /srv/shop rw,relatime - nfs4 server:/data rw,vers=4.2,local_lock=posix,addr=10.0.0.2" << f
        << false << "nfs4";
    QTest::newRow("nfs4 local_lock=all")
        << "40 22 0:46 / /srv/shop rw,relatime - nfs4 server:/data rw,vers=4.2,local_lock=all,addr=10.0.0.2" << f
        << false << "nfs4";
    // flock() stays on this machine, POSIX locks (SQLite's) reach the server
    QTest::newRow("nfs local_lock=flock")
        << "40 22 0:46 / /srv/shop rw,relatime - nfs server:/data rw,vers=3,hard,local_lock=flock,addr=10.0.0.2" << f
        << true << "nfs";
    QTest::newRow("nfs4 default") << "40 22 0:46 / /srv/shop rw,relatime - nfs4 server:/data rw,vers=4.2,local_lock=none"
                                  << f << true << "nfs4";
    QTest::newRow("samba share") << "40 22 0:47 / /srv/shop rw,relatime - cifs //server/shop rw,vers=3.1.1,cache=strict"
                                 << f << true << "cifs";
    QTest::newRow("samba share nobrl")
        << "40 22 0:47 / /srv/shop rw,relatime - cifs //server/shop rw,vers=3.1.1,nobrl,cache=strict" << f << false
        << "cifs";
    QTest::newRow("smb3 nobrl") << "40 22 0:47 / /srv/shop rw - smb3 //server/shop rw,nobrl" << f << false << "smb3";
    // a word that only begins like an option is no such option
    QTest::newRow("nolockfoo is no nolock")
        << "40 22 0:46 / /srv/shop rw - nfs server:/data rw,vers=3,nolockfoo,local_lock=none" << f << true << "nfs";
    QTest::newRow("folder beside the mount") << "40 22 0:45 / /srv/shop rw - fuse.sshfs s:/d rw" << "/srv/shopping/"
                                             << true << "ext4";
    QTest::newRow("the mount point itself") << "40 22 0:45 / /srv/shop rw - fuse.sshfs s:/d rw" << "/srv/shop"
                                            << false << "fuse.sshfs";
    QTest::newRow("mount point with a blank")
        << "40 22 0:45 / /srv/shop\\040data rw - fuse.sshfs s:/d rw" << "/srv/shop data/DB_DATA13/" << false
        << "fuse.sshfs";
    QTest::newRow("optional fields before the separator")
        << "40 22 0:45 / /srv/shop rw shared:30 master:2 propagate_from:1 - fuse.sshfs s:/d rw" << f << false
        << "fuse.sshfs";
    // the later mount on the same point hides the earlier
    QTest::newRow("local disk mounted over sshfs")
        << "40 22 0:45 / /srv/shop rw - fuse.sshfs s:/d rw\n41 40 8:3 / /srv/shop rw - ext4 /dev/sdb1 rw" << f << true
        << "ext4";
    QTest::newRow("sshfs under a deeper mount")
        << "40 22 0:45 / /srv rw - fuse.sshfs s:/d rw\n41 40 8:3 / /srv/shop rw - xfs /dev/sdb1 rw" << f << true
        << "xfs";
  }
  void sharedLocking() {
    QFETCH(QString, line);
    QFETCH(QString, folder);
    QFETCH(bool, locks);
    QFETCH(QString, fs);
    const paths::共有施錠 v = paths::共有施錠判定(マウント一覧(line), folder);
    QCOMPARE(v.施錠可, locks);
    QCOMPARE(v.ファイルシステム, fs);
  }

  void sharedLockingNamesTheMountPoint() {
    const paths::共有施錠 v = paths::共有施錠判定(
        マウント一覧("40 22 0:45 / /srv/shop\\040data rw - fuse.sshfs s:/d rw"), "/srv/shop data/DB_DATA13/");
    QCOMPARE(v.マウント先, QString("/srv/shop data"));
  }

  // Nothing to read (no /proc, an empty list): nothing is claimed.
  void sharedLockingWithoutAList() {
    const paths::共有施錠 v = paths::共有施錠判定(QString(), "/srv/shop/");
    QVERIFY(v.施錠可);
    QVERIFY(v.ファイルシステム.isEmpty());
  }

  // The folder of this machine is looked up in the list the environment names.
  void sharedLockingReadsTheNamedList() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString folder = QFileInfo(dir.path()).canonicalFilePath();
    paths::共有施錠 v;
    {
      const testsupport::sshfs上の領域 sshfs(folder);
      // a data folder not made yet is judged by the folder it will be made in
      v = paths::共有施錠判定(folder + "/DB_DATA13/");
    }
    QVERIFY(!v.施錠可);
    QCOMPARE(v.マウント先, folder);
  }

  // A network folder is told by the same mount: the type the list names.
  void networkFolderReadsTheNamedList_data() {
    QTest::addColumn<QString>("fs");
    QTest::addColumn<QString>("options");
    QTest::addColumn<bool>("network");
    QTest::newRow("sshfs") << "fuse.sshfs" << "rw,user_id=0" << true;
    QTest::newRow("nfs4") << "nfs4" << "rw,vers=4.2" << true;
    QTest::newRow("samba share") << "cifs" << "rw,vers=3.1.1" << true;
    QTest::newRow("smb3 nobrl") << "smb3" << "rw,nobrl" << true;
    QTest::newRow("other fuse file system") << "fuse.rclone" << "rw" << false;
    QTest::newRow("local disk") << "xfs" << "rw" << false;
  }
  void networkFolderReadsTheNamedList() {
    QFETCH(QString, fs);
    QFETCH(QString, options);
    QFETCH(bool, network);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    testsupport::マウント一覧 mounts;
    mounts.追加(dir.path(), fs, options);
    QCOMPARE(paths::ネットワーク領域(dir.path() + "/DB_DATA13/"), network);
    QCOMPARE(paths::共有施錠判定(dir.path() + "/DB_DATA13/").ファイルシステム, fs);
    QVERIFY(!paths::ネットワーク領域(QDir::tempPath() + "/elsewhere/"));
    QVERIFY(paths::ネットワーク領域("//server/shop/DB_DATA13/"));
  }
};

TRELMONT_TEST_GUILESS_MAIN(TestPaths)
#include "tst_paths.moc"
