#pragma once
// Where the program keeps its own files and where the books live by default.
#include <QString>

namespace paths {

// The program folder: $TRELMONT_HOME, else ~/.local/share/trelmont/.
// Always ends in "/".
QString プログラムフォルダ();

// The default data folder, "~/DB_DATA13/".
QString 既定データ領域();

// Both verdicts below come from one reading of the folder's mount in
// /proc/self/mountinfo, or in the file $TRELMONT_MOUNTINFO names (tests).

// A data folder reached over the network: a path beginning with two slashes
// or two backslashes, or one that lies on a network file system.
bool ネットワーク領域(const QString& path);

// Whether a folder's file system carries a file's locks to every machine
// that mounts it. FUSE file systems (sshfs and the like), NFS without its
// lock manager for POSIX locks (nolock, local_lock=posix or all) and CIFS
// without byte-range locks
// (nobrl) lock on this machine only: a book there may serve one workstation.
struct 共有施錠 {
  bool 施錠可 = true;
  QString ファイルシステム;  // the mount's type: "fuse.sshfs", "nfs4", "ext4", ...
  QString マウント先;        // the mount point the folder lies under
};
// From text in the format of /proc/self/mountinfo and an absolute path.
共有施錠 共有施錠判定(const QString& mountinfo, const QString& path);
// For a folder of this machine (one not made yet by the folder it will be
// made in, links resolved).
共有施錠 共有施錠判定(const QString& path);

// The path with a trailing "/" (a backslash is accepted as the separator too).
QString 末尾区切り付き(const QString& path);

// The nearest existing folder of a path (the path itself, or its parents).
QString 最寄りの既存フォルダ(const QString& path);

}  // namespace paths
