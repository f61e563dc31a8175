#pragma once
// A workstation's mark in a file of its own: which machine, since when and
// which process. It appears under its name only whole, by a link that fails
// where the name exists, which a share that carries no locks still carries
// out atomically on its server, so of two workstations only one makes it.
#include <QDateTime>
#include <QString>
#include <functional>
#include <optional>

#include "platform/file_read.h"

struct stat;

namespace 使用中印 {

// A mark says a host, a time and a process: a file larger than this is no
// mark, and is not read further.
inline constexpr qint64 上限バイト = 1024;

struct 印 {
  QString 端末;  // the host name
  QDateTime 開始;
  qint64 PID = 0;
  QString 起動ID;  // the host's boot: a PID of an earlier boot is no process now
  // When the process started, in clock ticks since the boot (0: not known):
  // a PID freed since may belong to a process started later.
  qint64 始動 = 0;
  // Why the file could not be read (another user's, a folder, a FIFO or a
  // device in its place, past the bound); none when it was read.
  std::optional<file_read::読めない> 障害;

  // Names a host and a process: a mark cut short, or made in two steps on a
  // file system without links and met between them, does not.
  bool 読めた() const;
  bool 同じ端末() const;
  bool 自分() const;  // this very process
  // On this machine, since its last boot, by a process that still runs and
  // started when the mark says.
  bool 生存() const;
  // "端末 [ host ] (PID n) が yyyy/MM/dd HH:mm から"
  QString 保持者() const;
};

// This process, now.
印 この処理();

enum class 作成結果 { 作った, 有る, 作れない };
// Makes the file holding this process's mark unless it exists.
作成結果 作成(const QString& ファイル);
// The mark a file holds; a file that exists but says nothing readable
// (cut short while it was made) gives a mark with no host, and one that
// cannot be read a mark with no host and its 障害.
std::optional<印> 読込み(const QString& ファイル);
// How long ago the file was last written, by its folder's clock; none when
// it is gone or cannot be examined, 番号 then the system's error (ENOENT:
// gone).
std::optional<qint64> 古さ秒(const QString& ファイル, int* 番号 = nullptr);
// Takes away whatever lies by the name, never through a link: a file, a
// link, a FIFO, a device or an empty folder. False, 番号 the system's error,
// where something stays.
bool 除く(const QString& ファイル, int* 番号 = nullptr);
// Writes this process's mark over whatever the file holds: a link, a FIFO,
// a device or an empty folder in its place is taken away first, never
// written through, and so is a file this user may not write; false where
// the mark could not be written.
bool 上書き(const QString& ファイル);
// Test seam: the system's calls on a mark's own name, so a test plays what
// a share may answer there (a removed name still reported for a while, a
// mark that cannot be examined); the system's own calls when unset.
struct 名の呼出し {
  std::function<int(const char* 元, const char* 先)> link;
  std::function<int(const char* パス, struct stat* st)> stat;
  std::function<int(const char* パス, struct stat* st)> lstat;
};
名の呼出し& 呼出し();
// Test seam: called inside 作成 between making the file and its mark
// appearing whole under its name.
std::function<void()>& 作成途中();
// Removes the file when it holds this process's mark.
void 自分なら削除(const QString& ファイル);

}  // namespace 使用中印
