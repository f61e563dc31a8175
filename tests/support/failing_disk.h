#pragma once
// A disk that fails, under SQLite's own file layer.
#include <QByteArray>
#include <QByteArrayView>
#include <QFile>
#include <QList>
#include <QString>
#include <cerrno>
#include <sqlite3.h>
#include <unistd.h>
#include <utility>

namespace testsupport {

// A disk that fails: while it lives, the default file layer of SQLite gives
// an input/output error on every write and sync (and, 読みも, every read)
// of the files whose names begin with 対象; everything else goes through.
// A read past the first page and a write fail as a real disk's do: SQLite's
// own unix layer reads or writes and the system answers EIO; a sync fails
// with EIO as its last error.
class 壊れかけの円盤 {
 public:
  // The bytes of one file a bad sector holds: only reads that touch them
  // fail; writes go through.
  struct 読めない所 {
    qint64 位置;
    qint64 長さ;
  };
  // What fails of the files under 対象: their writes and syncs, or only
  // their syncs (the data reached the disk's cache, the flush did not).
  enum 失敗 { 書込みと同期, 同期だけ };

  explicit 壊れかけの円盤(const QString& 対象, bool 読みも, 失敗 何 = 書込みと同期) {
    対象_() = QFile::encodeName(対象);
    読みも_() = 読みも;
    書込みも_() = 何 == 書込みと同期;
    同期も_() = true;
    所_() = {0, 0};
    据える();
  }
  // Only reads of 所 in the file 対象 fail, as on a disk with one bad
  // sector under a page of the book.
  壊れかけの円盤(const QString& 対象, 読めない所 所) {
    対象_() = QFile::encodeName(対象);
    読みも_() = false;
    書込みも_() = false;
    同期も_() = false;
    所_() = 所;
    据える();
  }

 private:
  void 据える() {
    元_() = sqlite3_vfs_find(nullptr);
    vfs_ = *元_();
    vfs_.zName = "trelmont-failing-disk";
    vfs_.szOsFile = int(sizeof(包み)) + 元_()->szOsFile;
    vfs_.xOpen = &開く;
    const std::pair<const char*, sqlite3_syscall_ptr> 偽物[] = {
        {"read", reinterpret_cast<sqlite3_syscall_ptr>(&偽read)},
        {"pread", reinterpret_cast<sqlite3_syscall_ptr>(&偽pread)},
        {"pread64", reinterpret_cast<sqlite3_syscall_ptr>(&偽pread64)},
        {"write", reinterpret_cast<sqlite3_syscall_ptr>(&偽write)},
        {"pwrite", reinterpret_cast<sqlite3_syscall_ptr>(&偽pwrite)},
        {"pwrite64", reinterpret_cast<sqlite3_syscall_ptr>(&偽pwrite64)}};
    for (const auto& [name, 偽] : 偽物) {
      sqlite3_syscall_ptr 元 = 元_()->xGetSystemCall(元_(), name);
      if (!元) continue;
      元の呼出し_.append({name, 元});
      元_()->xSetSystemCall(元_(), name, 偽);
    }
    sqlite3_vfs_register(&vfs_, 1);
  }

 public:
  ~壊れかけの円盤() {
    sqlite3_vfs_register(元_(), 1);
    sqlite3_vfs_unregister(&vfs_);
    for (const auto& [name, 元] : 元の呼出し_) 元_()->xSetSystemCall(元_(), name, 元);
  }
  壊れかけの円盤(const 壊れかけの円盤&) = delete;
  壊れかけの円盤& operator=(const 壊れかけの円盤&) = delete;

 private:
  struct 包み {
    sqlite3_file 基;
    bool 壊す;
    bool 本体;       // the file 対象 itself, not a journal beside it
    int 同期の誤り;  // errno of the last sync that failed here
    sqlite3_file* 中() { return reinterpret_cast<sqlite3_file*>(this + 1); }
  };
  static QByteArray& 対象_() { static QByteArray s; return s; }
  static bool& 読みも_() { static bool b; return b; }
  static bool& 書込みも_() { static bool b; return b; }
  static bool& 同期も_() { static bool b; return b; }
  static 読めない所& 所_() { static 読めない所 r; return r; }
  static sqlite3_vfs*& 元_() { static sqlite3_vfs* v; return v; }
  static 包み* 包(sqlite3_file* f) { return reinterpret_cast<包み*>(f); }
  static const sqlite3_io_methods* 手(sqlite3_file* f) { return 包(f)->中()->pMethods; }
  static int 閉じる(sqlite3_file* f) { return 手(f) ? 手(f)->xClose(包(f)->中()) : SQLITE_OK; }
  // the system's reads of the unix layer, failing while 読み損ない_ is set
  static bool& 読み損ない_() { static thread_local bool b = false; return b; }
  static ssize_t 偽read(int fd, void* b, size_t n) {
    if (読み損ない_()) return errno = EIO, -1;
    return ::read(fd, b, n);
  }
  static ssize_t 偽pread(int fd, void* b, size_t n, off_t o) {
    if (読み損ない_()) return errno = EIO, -1;
    return ::pread(fd, b, n, o);
  }
  static ssize_t 偽pread64(int fd, void* b, size_t n, off64_t o) {
    if (読み損ない_()) return errno = EIO, -1;
    return ::pread64(fd, b, n, o);
  }
  static bool& 書き損ない_() { static thread_local bool b = false; return b; }
  static ssize_t 偽write(int fd, const void* b, size_t n) {
    if (書き損ない_()) return errno = EIO, -1;
    return ::write(fd, b, n);
  }
  static ssize_t 偽pwrite(int fd, const void* b, size_t n, off_t o) {
    if (書き損ない_()) return errno = EIO, -1;
    return ::pwrite(fd, b, n, o);
  }
  static ssize_t 偽pwrite64(int fd, const void* b, size_t n, off64_t o) {
    if (書き損ない_()) return errno = EIO, -1;
    return ::pwrite64(fd, b, n, o);
  }
  static int 読む(sqlite3_file* f, void* b, int n, sqlite3_int64 o) {
    const 読めない所 r = 所_();
    // the first page still reads, as on a disk with a bad sector further in
    読み損ない_() = 包(f)->壊す && (r.長さ > 0 ? 包(f)->本体 && o < r.位置 + r.長さ && o + n > r.位置 : 読みも_() && o > 0);
    const int rc = 手(f)->xRead(包(f)->中(), b, n, o);
    読み損ない_() = false;
    return rc;
  }
  static int 書く(sqlite3_file* f, const void* b, int n, sqlite3_int64 o) {
    書き損ない_() = 包(f)->壊す && 書込みも_();
    const int rc = 手(f)->xWrite(包(f)->中(), b, n, o);
    書き損ない_() = false;
    return rc;
  }
  static int 切る(sqlite3_file* f, sqlite3_int64 n) { return 手(f)->xTruncate(包(f)->中(), n); }
  static int 同期(sqlite3_file* f, int x) {
    if (包(f)->壊す && 同期も_()) {
      包(f)->同期の誤り = EIO;
      errno = EIO;
      return SQLITE_IOERR_FSYNC;
    }
    return 手(f)->xSync(包(f)->中(), x);
  }
  static int 大きさ(sqlite3_file* f, sqlite3_int64* n) { return 手(f)->xFileSize(包(f)->中(), n); }
  static int 錠(sqlite3_file* f, int x) { return 手(f)->xLock(包(f)->中(), x); }
  static int 解錠(sqlite3_file* f, int x) { return 手(f)->xUnlock(包(f)->中(), x); }
  static int 予約(sqlite3_file* f, int* x) { return 手(f)->xCheckReservedLock(包(f)->中(), x); }
  static int 制御(sqlite3_file* f, int op, void* a) {
    const int rc = 手(f)->xFileControl(包(f)->中(), op, a);
    // the sync's error is the file's last, as the unix layer keeps its own
    if (op == SQLITE_FCNTL_LAST_ERRNO && rc == SQLITE_OK && *static_cast<int*>(a) == 0) *static_cast<int*>(a) = 包(f)->同期の誤り;
    return rc;
  }
  static int 区画(sqlite3_file* f) { return 手(f)->xSectorSize(包(f)->中()); }
  static int 特性(sqlite3_file* f) { return 手(f)->xDeviceCharacteristics(包(f)->中()); }
  static int 開く(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* f, int flags, int* out) {
    // no shared memory, no memory mapping: every byte goes by xRead and xWrite
    static const sqlite3_io_methods 方法 = {1,   &閉じる, &読む, &書く, &切る, &同期, &大きさ, &錠,
                                           &解錠, &予約,   &制御, &区画, &特性, nullptr, nullptr, nullptr,
                                           nullptr, nullptr, nullptr};
    包み* w = 包(f);
    w->基.pMethods = nullptr;
    const int rc = 元_()->xOpen(元_(), name, w->中(), flags, out);
    if (rc != SQLITE_OK) return rc;
    w->壊す = name && QByteArray(name).startsWith(対象_());
    w->本体 = name && QByteArray(name) == 対象_();
    w->同期の誤り = 0;
    w->基.pMethods = &方法;
    return rc;
  }
  sqlite3_vfs vfs_{};
  QList<std::pair<const char*, sqlite3_syscall_ptr>> 元の呼出し_;
};

}  // namespace testsupport
